// The progress of a long operation; the running edition's screen shows it (core/ui.h), this says
// when it could not be shown.
#include "core/msg.h"
#include "core/session.h"
#include "core/ui.h"

void ProgressShow(SessionContext* s, const char* text) {
    if (UiProgressShow(s, text ? text : "") != 0) MsgShow(s, "", "Unable to create progress window");
}

void ProgressText(SessionContext* s, const char* text) { UiProgressText(s, text ? text : ""); }

void ProgressHide(SessionContext* s) { UiProgressHide(s); }
