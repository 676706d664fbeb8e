// The main window's frame as the command area sees it: the separator lines under the menu bar,
// moving the window to its stored geometry, and the ESC-pending mark of the status line.
#include "shell/frame.h"

#include <windows.h>

#include <cstring>

#include "core/session.h"

void MainWndSeparator(SessionContext* s) {
    if (!s->mainWindow) return;
    RECT c;
    GetClientRect(s->mainWindow, &c);
    HDC dc = GetDC(s->mainWindow);
    HPEN grey = CreatePen(PS_SOLID, 1, RGB(100, 100, 100));
    HGDIOBJ old = SelectObject(dc, grey);
    MoveToEx(dc, 0, s->menuBarHeight, nullptr);
    LineTo(dc, c.right, s->menuBarHeight);
    SelectObject(dc, GetStockObject(WHITE_PEN));
    MoveToEx(dc, 0, s->menuBarHeight + 1, nullptr);
    LineTo(dc, c.right, s->menuBarHeight + 1);
    SelectObject(dc, old);
    DeleteObject(grey);
    ReleaseDC(s->mainWindow, dc);
}

void MainWndMove(SessionContext* s) {
    if (!s->mainWindow) return;
    int frame = s->wideFrame ? 16 : 8;
    int x = s->windowX == 0 ? -8 : s->windowX;
    MoveWindow(s->mainWindow, x, s->windowY, s->windowWidth + frame, s->menuBarHeight + s->windowHeight + frame, TRUE);
}

void EscMarkShow(SessionContext* s, int on) {
    s->escPending = on ? 1 : 0;
    if (!s->escPrefixOn || !s->statusWindow) return;
    char text[255];
    GetWindowTextA(s->statusWindow, text, sizeof text);
    const char* p = text;
    while (*p == ' ') p++;
    if (strncmp(p, "[ESC]", 5) == 0) p += 5;
    char shown[sizeof text + 8];
    StrCopyField(shown, s->escPending ? " [ESC]" : "");
    size_t n = strlen(shown);
    StrCopyField(shown + n, sizeof shown - n, p);
    SetWindowTextA(s->statusWindow, shown);
}
