/*
 * Handles the main window's messages through the global session; work that needs the session is
 * skipped while it is null. A move or size first records the geometry in the session, and a size
 * then has each bar laid out again. Closing destroys the window, which in turn ends the message
 * loop.
 */
#include "core/kalver/mainwnd.h"

#include "core/session.h"
#include "core/services.h"

int MainWndTasksEnd(SessionContext* s) {
    // No task kinds exist yet: nothing can refuse to end.
    return 1;
}

static void MainWndGeometryTake(SessionContext* s, HWND w) {
    WINDOWPLACEMENT wp = {};
    wp.length = sizeof wp;
    GetWindowPlacement(w, &wp);
    s->maximized = wp.showCmd == SW_SHOWMAXIMIZED ? 1 : 0;
    s->minimized = wp.showCmd == SW_SHOWMINIMIZED ? 1 : 0;
    // Maximized or minimized, only the flags change: the last normal position and size stay in the
    // session.
    if (s->maximized || s->minimized) return;
    RECT r, c;
    GetWindowRect(w, &r);
    GetClientRect(w, &c);
    // The position is the outer frame's, the size is the client area's, so the four values do not
    // form one rectangle.
    s->windowX = r.left;
    s->windowY = r.top;
    s->windowWidth = c.right;
    s->windowHeight = c.bottom;
}

LRESULT CALLBACK MainWndProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    SessionContext* s = g_session;
    switch (msg) {
    case WM_CLOSE:
        if (s && !MainWndTasksEnd(s)) return 0;
        DestroyWindow(w);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    case WM_MOVE:
    case WM_SIZE:
        if (s && s->mainWindow == w) {
            MainWndGeometryTake(s, w);
            if (msg == WM_SIZE) {
                MenuBarLayout(s);
                CmdAreaLayout(s);
                PfShowLayout(s);
                StatusLineLayout(s);
            }
        }
        break;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(w, &ps);
        if (s) {
            // The separator under the menu bar.
            RECT c;
            GetClientRect(w, &c);
            MoveToEx(dc, 0, s->menuBarHeight, nullptr);
            LineTo(dc, c.right, s->menuBarHeight);
        }
        EndPaint(w, &ps);
        return 0;
    }
    default:
        break;
    }
    return DefWindowProcA(w, msg, wp, lp);
}
