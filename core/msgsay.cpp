// A formatted message shown through a given show function.
#include "core/msgsay.h"

#include <cstdarg>
#include <cstdio>

#include "core/msg.h"

void MsgSayF(SessionContext* s, MsgSay say, const char* msgId, const char* format, ...) {
    char text[MSG_TEXT_MAX + 2];
    va_list ap;
    va_start(ap, format);
    vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    (say ? say : MsgShow)(s, msgId, text);
}
