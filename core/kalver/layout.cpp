// KalverEdition's main window frame: the function-key bar's place and the separator lines.
#include "core/kalver/layout.h"

#include <windows.h>

#include "core/session.h"

void PfShowLayout(SessionContext* s) {
    // The function-key bar shows no rows yet.
    if (s->pfBar) MoveWindow(s->pfBar, 0, 0, 0, 0, TRUE);
}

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
