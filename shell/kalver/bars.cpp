// KalverEdition's status line (a static control along the bottom of the main window, in the edit
// font) and task bar (a strip under the menu bar).
#include "shell/kalver/bars.h"

#include <windows.h>

#include "core/session.h"
#include "edit/editwnd.h"

void KalverStatusTextSet(SessionContext* s, const char* text) {
    if (!s->statusWindow) return;
    if (s->editFont) SendMessageA(s->statusWindow, WM_SETFONT, reinterpret_cast<WPARAM>(s->editFont), FALSE);
    SetWindowTextA(s->statusWindow, text);
}

void KalverStatusTextGet(SessionContext* s, char* out, int size) {
    if (s->statusWindow) GetWindowTextA(s->statusWindow, out, size);
}

void KalverStatusLinePlace(SessionContext* s) {
    int y = s->windowHeight - s->statusLineHeight - 2 - PfBarHeight(s);
    if (s->statusWindow) MoveWindow(s->statusWindow, 2, y, s->windowWidth - 4, s->statusLineHeight, TRUE);
}

void KalverTaskBarPlace(SessionContext* s, int shown) {
    if (!s->taskBar) return;
    if (!shown) {
        MoveWindow(s->taskBar, 0, 0, 0, 0, TRUE);
        return;
    }
    RECT c;
    GetClientRect(s->mainWindow, &c);
    MoveWindow(s->taskBar, 0, s->menuBarHeight + 1, c.right, s->taskBarHeight, TRUE);
}
