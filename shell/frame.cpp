// The main window's frame as the command area sees it: moving the window to its stored geometry,
// and the ESC-pending mark of the status line.
#include "shell/frame.h"

#include <cstring>

#include "core/session.h"
#include "core/ui.h"

void MainWndMove(SessionContext* s) { UiMainWindowMove(s); }

void EscMarkShow(SessionContext* s, int on) {
    s->escPending = on ? 1 : 0;
    if (!s->escPrefixOn) return;
    char text[255];
    UiStatusTextGet(s, text, sizeof text);
    const char* p = text;
    while (*p == ' ') p++;
    if (strncmp(p, "[ESC]", 5) == 0) p += 5;
    char shown[sizeof text + 8];
    StrCopyField(shown, s->escPending ? " [ESC]" : "");
    size_t n = strlen(shown);
    StrCopyField(shown + n, sizeof shown - n, p);
    UiStatusTextSet(s, shown);
}
