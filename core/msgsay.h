// A message formatted printf-style and shown through the show function a caller is handed, so that
// a shared step shows its messages in the running edition's way.
#pragma once
#include <cstdarg>

struct SessionContext;

// How a step shows a message with its id (null: MsgShow).
typedef void (*MsgSay)(SessionContext* s, const char* msgId, const char* text);

// Formats the text as MsgShowF does (one byte past what a message holds, so that a text too long is
// seen as such) and shows it through say.
void MsgSayF(SessionContext* s, MsgSay say, const char* msgId, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
// The same with the arguments as a va_list, for a step's own printf-style wrapper.
void MsgSayV(SessionContext* s, MsgSay say, const char* msgId, const char* format, va_list ap);
