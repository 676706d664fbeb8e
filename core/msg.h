// Every message to the user goes through MsgShow.
#pragma once

struct SessionContext;

const int MSG_TEXT_MAX = 1023;

void MsgShow(SessionContext* s, const char* msgId, const char* text);
// printf-style form: formats into a text of at most MSG_TEXT_MAX characters, then MsgShow.
void MsgShowF(SessionContext* s, const char* msgId, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
void MsgAskYesNo(SessionContext* s, const char* text);
void MsgAskYesNoCancel(SessionContext* s, const char* text);
