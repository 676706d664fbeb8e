#include <windows.h>

#include "core/services.h"
#include "core/session.h"

void MainTitleBase(SessionContext* s) { StrCopyField(s->baseTitle, "Vyn"); }

void MainTitleUpdate(SessionContext* s, const char* text) {
    if (s->mainWindow) SetWindowTextA(s->mainWindow, text ? text : s->baseTitle);
}
