// KalverEdition's main window frame: the function-key bar with its buttons, and the separator lines.
#include "core/kalver/layout.h"

#include <windows.h>

#include "core/kalver/kwindows.h"
#include "core/pfbar.h"
#include "core/session.h"

void PfShowLayout(SessionContext* s) {
    if (!g_kalver.pfBar) return;
    RECT c = {};
    // Without a main window the rectangle stays all zero, so the bar is laid out for a width of 0.
    if (s->mainWindow) GetClientRect(s->mainWindow, &c);
    static PfButtonPlace places[PF_KEYS];
    int height = PfBarLayout(s, c.right, places);
    for (int i = 0; i < PF_KEYS; i++) {
        HWND b = g_kalver.pfButtons[i];
        if (!b) continue;
        const PfButtonPlace& p = places[i];
        if (!p.shown) {
            // An unused key's button is shrunk to nothing rather than hidden, so a later layout
            // only has to give it a size again.
            MoveWindow(b, 0, 0, 0, 0, FALSE);
            continue;
        }
        SetWindowTextA(b, p.caption);
        MoveWindow(b, p.x, p.y, p.w, p.h, TRUE);
    }
    // With a client bottom of 600 and a height of 40, the bar starts at 559 and covers rows 559 to
    // 598, leaving the last row free.
    if (height == 0) MoveWindow(g_kalver.pfBar, 0, 0, 0, 0, TRUE);
    else MoveWindow(g_kalver.pfBar, 0, c.bottom - height - 1, c.right, height, TRUE);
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
    // Deselects the white stock pen; grey left the context at the second SelectObject, so it can
    // be deleted.
    SelectObject(dc, old);
    DeleteObject(grey);
    ReleaseDC(s->mainWindow, dc);
}
