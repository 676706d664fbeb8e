#include "core/kalver/mainwnd.h"
#include "core/session.h"

void MenuBarLayout(SessionContext* s) {
    int x = 0;
    int h = s->menuBarHeight;
    for (HWND b : s->menuButtons) {
        if (!b) continue;
        char text[32];
        int n = GetWindowTextA(b, text, sizeof text);
        int width = (n + 2) * (s->charWidth > 0 ? s->charWidth : 8);
        MoveWindow(b, x, 0, width, h - 1, TRUE);
        x += width;
    }
}

void TaskBarUpdate(SessionContext* s) {
    RECT c;
    GetClientRect(s->mainWindow, &c);
    if (s->taskBar) MoveWindow(s->taskBar, 0, s->menuBarHeight + 1, c.right, s->taskBarHeight, TRUE);
}

void CmdAreaLayout(SessionContext* s) {
    RECT c;
    GetClientRect(s->mainWindow, &c);
    int top = s->menuBarHeight + 1 + s->taskBarHeight;
    int h = s->cmdAreaHeight;
    MoveWindow(s->cmdFrame, 0, top, c.right, h, TRUE);
    int cw = s->charWidth > 0 ? s->charWidth : 8;
    int ch = s->textHeight > 0 ? s->textHeight : 16;
    int y = (h - ch - 6) / 2;
    int x = 4;
    auto place = [&](HWND wnd, int width) {
        MoveWindow(wnd, x, y, width, ch + 6, TRUE);
        x += width + 4;
    };
    place(s->cmdPrevButton, 3 * cw);
    place(s->cmdLabel, 8 * cw);
    int rest = c.right - x - (4 + 3 * cw + 10 * cw + 3 * cw + 3 * cw + 20);
    place(s->cmdField, rest > 10 * cw ? rest : 10 * cw);
    place(s->cmdBackButton, 3 * cw);
    place(s->cmdEnterButton, 10 * cw);
    place(s->scrollField, 3 * cw);
    place(s->cmdClearButton, 3 * cw);
}

void PfShowLayout(SessionContext* s) {
    // The function-key bar shows no rows yet.
    if (s->pfBar) MoveWindow(s->pfBar, 0, 0, 0, 0, TRUE);
}

void StatusLineLayout(SessionContext* s) {
    RECT c;
    GetClientRect(s->mainWindow, &c);
    int h = (s->textHeight > 0 ? s->textHeight : 16) + 6;
    if (s->statusWindow) MoveWindow(s->statusWindow, 0, c.bottom - h, c.right, h, TRUE);
}

void StatusLineIdle(SessionContext* s) {
    if (s->statusWindow) SetWindowTextA(s->statusWindow, "");
}
