// A formatted message shown through a given show function.
#include "core/msgsay.h"

#include <cstdio>

#include "core/msg.h"

// Formats printf-style text into a bounded local buffer and passes it on, MsgShow standing in for
// a null say; the variadic form forwards its arguments here.
void MsgSayV(SessionContext* s, MsgSay say, const char* msgId, const char* format, va_list ap) {
    char text[MSG_TEXT_MAX + 2];
    vsnprintf(text, sizeof text, format, ap);
    (say ? say : MsgShow)(s, msgId, text);
}

void MsgSayF(SessionContext* s, MsgSay say, const char* msgId, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    MsgSayV(s, say, msgId, format, ap);
    va_end(ap);
}
