#include "core/msg.h"

#include <windows.h>

#include <cstdarg>
#include <cstdio>

#include "core/session.h"
#include "core/ui.h"
#include "core/vars.h"

static HWND MsgOwner(SessionContext* s) { return s ? s->mainWindow : nullptr; }

void MsgShow(SessionContext* s, const char* msgId, const char* text) {
    // A message without id gets a plain message box.
    UiMessageBox(MsgOwner(s), text ? text : "", "Vyn", MB_OK);
}

void MsgShowF(SessionContext* s, const char* msgId, const char* format, ...) {
    char text[MSG_TEXT_MAX + 1];
    va_list ap;
    va_start(ap, format);
    vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    MsgShow(s, msgId, text);
}

void MsgAskYesNo(SessionContext* s, const char* text) {
    int r = UiMessageBox(MsgOwner(s), text ? text : "", "Vyn", MB_YESNO | MB_ICONQUESTION);
    VarPut(s, "ZYESNOANSWER", r == IDYES ? "YES" : "NO");
}

void MsgAskYesNoCancel(SessionContext* s, const char* text) {
    int r = UiMessageBox(MsgOwner(s), text ? text : "", "Vyn", MB_YESNOCANCEL | MB_ICONQUESTION);
    VarPut(s, "ZYESNOCANCELANSWER", r == IDYES ? "YES" : r == IDNO ? "NO" : "CANCEL");
}
