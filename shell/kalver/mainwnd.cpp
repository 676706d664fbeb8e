// KalverEdition's main window: its window procedure, the drawing on it, and its forms of the
// seam's main-window services.
#include "shell/kalver/mainwnd.h"

#include <shellapi.h>


#include "core/kalver/keyrepost.h"
#include "core/kalver/layout.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "edit/editwnd.h"
#include "shell/cmdarea.h"
#include "shell/frame.h"
#include "core/history.h"
#include "shell/keys.h"
#include "shell/mainframe.h"
#include "shell/status.h"
#include "shell/taskbar.h"
#include "shell/title.h"
#include "shell/win32/filedrop.h"

// Posted to the main window after a size that had to be clamped: the move is made again once the
// sizing has been handled, so that a window manager that sized the frame itself follows it too.
const UINT MAINWND_MOVE_AGAIN = WM_APP + 1;

LRESULT CALLBACK MainWndProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    SessionContext* s = g_session;
    // Until CreateWindow has returned the session does not know its main window yet.
    if (!s || s->mainWindow != w) {
        if (msg == WM_DESTROY) PostQuitMessage(0);
        return DefWindowProcA(w, msg, wp, lp);
    }
    // Texts posted to run after the current command (WM_COMMAND 0) are kept; other input waits
    // for no modal box.
    if (UiInputRefused(msg) && !(msg == WM_COMMAND && LOWORD(wp) == 0)) return DefWindowProcA(w, msg, wp, lp);
    switch (msg) {
    case WM_KEYDOWN:
        if (wp >= VK_F1 && wp <= VK_F12) {
            PfKeyPress(s, static_cast<int>(wp));
            return 0;
        }
        MainWndEnterKey(s, msg, wp, lp);
        break;
    case WM_KEYUP:
        MainWndEnterKey(s, msg, wp, lp);
        break;
    case WM_CHAR:
        if (MainWndCharTake(s, static_cast<unsigned>(wp))) return 0;
        break;
    case WM_SYSKEYDOWN:
        if (KeyAltPress(s, static_cast<int>(wp), lp) == 0) return 0;
        if (KeySysFkeyRepost(w, static_cast<int>(wp), lp) == 0) return 0;
        break;
    case WM_COMMAND:
        if (LOWORD(wp) == 0) {
            if (lp) PostedCommandRun(s, reinterpret_cast<const char*>(lp));
            return 0;
        }
        if (TaskNode* top = TaskTop(s)) {
            if (top->kind == TASK_EDIT) EditWndCommand(s, LOWORD(wp), lp);
        }
        return 0;
    case WM_DROPFILES:
        MainWndFilesDrop(s, reinterpret_cast<HDROP>(wp));
        return 0;
    case WM_CLOSE:
        if (MainWndTasksEnd(s) == -1) {
            s->noTaskActivation = 0;
            // An open dialog keeps the focus: it is answered first.
            if (!TaskTop(s) || TaskTop(s)->kind != TASK_DIALOG) SetFocus(w);
            return 0;
        }
        PostQuitMessage(0);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    case WM_PAINT: {
        // Drawn between BeginPaint and EndPaint, so that erasing the background cannot wipe it.
        PAINTSTRUCT ps;
        BeginPaint(w, &ps);
        MainWndSeparator(s);
        if (!TaskTop(s)) MainWndLogo(s);
        EndPaint(w, &ps);
        return 0;
    }
    case WM_MOVE:
        MainWndMoved(s, static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp)));
        break;
    case WM_SIZE: {
        int sized = MainWndSized(s, static_cast<int>(wp), LOWORD(lp), HIWORD(lp));
        if (sized != 1) {
            CmdAreaLayout(s);
            PfShowLayout(s);
            StatusLineLayout(s);
            TaskBarUpdate(s);
        }
        if (sized == -1) PostMessageA(w, MAINWND_MOVE_AGAIN, 0, 0);
        break;
    }
    case MAINWND_MOVE_AGAIN:
        MainWndMove(s);
        return 0;
    case WM_ACTIVATE:
        if (!TaskTop(s)) MainTitleUpdate(s, s->baseTitle);
        if (LOWORD(wp) == WA_ACTIVE || LOWORD(wp) == WA_CLICKACTIVE) FileHistoryLoad(s);
        break;
    case WM_SETFOCUS:
        TaskFocus(s);
        break;
    default:
        break;
    }
    return DefWindowProcA(w, msg, wp, lp);
}

LRESULT CALLBACK ProgressWndProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_CLOSE) return 0;
    return DefWindowProcA(w, msg, wp, lp);
}

// ---------------------------------------------------------------------------------------------
// Drawing

void MainWndLogo(SessionContext* s) {
    if (!s->mainWindow) return;
    RECT segs[128];
    int n = MainWndLogoSegments(s, segs, 128);
    HDC dc = GetDC(s->mainWindow);
    HGDIOBJ old = SelectObject(dc, GetStockObject(BLACK_PEN));
    for (int i = 0; i < n; i++) {
        MoveToEx(dc, segs[i].left, segs[i].top, nullptr);
        LineTo(dc, segs[i].right, segs[i].bottom);
    }
    SelectObject(dc, old);
    ReleaseDC(s->mainWindow, dc);
}

// ---------------------------------------------------------------------------------------------
// The seam's forms

void KalverMainWindowMove(SessionContext* s) {
    if (!s->mainWindow) return;
    int frame = s->wideFrame ? 16 : 8;
    int x = s->windowX == 0 ? -8 : s->windowX;
    MoveWindow(s->mainWindow, x, s->windowY, s->windowWidth + frame, s->menuBarHeight + s->windowHeight + frame, TRUE);
}

