// KalverEdition's status line (a static control along the bottom of the main window, in the edit
// font), task bar (a strip under the menu bar, with its tabs) and function-key label bar.
#include "shell/kalver/bars.h"

#include <windows.h>

#include "core/kalver/kwindows.h"
#include "core/colorsel.h"
#include "core/session.h"
#include "core/vars.h"
#include "core/pfbar.h"
#include "shell/pfbar.h"
#include "shell/taskbar.h"
#include "edit/editwnd.h"

void KalverStatusTextSet(SessionContext* s, const char* text) {
    if (!g_kalver.statusWindow) return;
    if (s->editFont) SendMessageA(g_kalver.statusWindow, WM_SETFONT, reinterpret_cast<WPARAM>(s->editFont), FALSE);
    SetWindowTextA(g_kalver.statusWindow, text);
}

void KalverStatusTextGet(SessionContext* s, char* out, int size) {
    if (g_kalver.statusWindow) GetWindowTextA(g_kalver.statusWindow, out, size);
}

void KalverStatusLinePlace(SessionContext* s) {
    int y = s->windowHeight - s->statusLineHeight - 2 - PfBarHeight(s);
    if (g_kalver.statusWindow) MoveWindow(g_kalver.statusWindow, 2, y, s->windowWidth - 4, s->statusLineHeight, TRUE);
}

void KalverTaskBarPlace(SessionContext* s) {
    if (!g_kalver.taskBar) return;
    int shown = 0;
    for (SListNode* n = s->taskTabList.head; n && !shown; n = n->next)
        shown = reinterpret_cast<TaskTabSlot*>(n)->kind != TASKTAB_NONE;
    int x = 1, tab = 0;
    for (SListNode* n = s->taskTabList.head; n && tab < VYN_TASK_TABS; n = n->next, tab++) {
        TaskTabSlot* t = reinterpret_cast<TaskTabSlot*>(n);
        HWND window = g_kalver.taskTabs[tab];
        if (!window) continue;
        if (!shown || t->kind == TASKTAB_NONE) {
            MoveWindow(window, 0, 0, 0, 0, TRUE);
            continue;
        }
        int w = static_cast<int>(t->length + 2) * s->charWidth;
        SetWindowTextA(window, t->text);
        MoveWindow(window, x, 1, w, g_kalver.taskBarHeight - 2, TRUE);
        InvalidateRect(window, nullptr, TRUE);
        x += w + 1;
    }
    if (!shown) {
        MoveWindow(g_kalver.taskBar, 0, 0, 0, 0, TRUE);
        return;
    }
    RECT c;
    GetClientRect(s->mainWindow, &c);
    MoveWindow(g_kalver.taskBar, 1, s->menuBarHeight + 1, c.right - 2, g_kalver.taskBarHeight, TRUE);
}

// ---------------------------------------------------------------------------------------------
// The tabs' window procedure: a click brings the tab's task to the top; the top task's tab is
// painted in the active colours, the others in the waiting ones.

static WNDPROC g_staticProc;

static void TaskTabPaint(SessionContext* s, HWND w, const TaskTabSlot* t) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(w, &ps);
    if (t->kind != TASKTAB_NONE) {
        int fg = 0, bg = 15;
        ColorSelectorPair(s, &fg, &bg, reinterpret_cast<const SListNode*>(t) == s->taskTabList.head ? 31 : 32);
        RECT r = {1, 1, static_cast<LONG>(t->length + 2) * s->charWidth - 4, g_kalver.taskBarHeight - 6};
        HBRUSH brush = CreateSolidBrush(s->palette[bg & 15]);
        FillRect(dc, &r, brush);
        DeleteObject(brush);
        HGDIOBJ old = SelectObject(dc, s->editFont);
        SetTextColor(dc, s->palette[fg & 15]);
        SetBkColor(dc, s->palette[bg & 15]);
        int y = VarIsTrue(s, "ZHIGHVIZ") ? (g_kalver.taskBarHeight - 6) / 4 : 2;
        TextOutA(dc, s->charWidth, y, t->text, static_cast<int>(t->length));
        SelectObject(dc, old);
    }
    EndPaint(w, &ps);
}

// The slot whose tab window is w, or null.
static TaskTabSlot* TaskTabOfWindow(SessionContext* s, HWND w) {
    int tab = 0;
    for (SListNode* n = s->taskTabList.head; n && tab < VYN_TASK_TABS; n = n->next, tab++)
        if (g_kalver.taskTabs[tab] == w) return reinterpret_cast<TaskTabSlot*>(n);
    return nullptr;
}

static LRESULT CALLBACK TaskTabProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    SessionContext* s = g_session;
    TaskTabSlot* t = s ? TaskTabOfWindow(s, w) : nullptr;
    if (!t) return CallWindowProcA(g_staticProc, w, msg, wp, lp);
    switch (msg) {
    case WM_NCHITTEST:
        return HTCLIENT;  // a static control lets clicks through to its parent otherwise
    case WM_LBUTTONUP:
        TaskTabClick(s, t);
        return 0;
    case WM_PAINT:
        TaskTabPaint(s, w, t);
        return 0;
    default:
        return CallWindowProcA(g_staticProc, w, msg, wp, lp);
    }
}

void KalverTaskTabsSubclass(SessionContext*) {
    for (HWND w : g_kalver.taskTabs) {
        if (!w) continue;
        WNDPROC old = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(TaskTabProc)));
        if (!g_staticProc) g_staticProc = old;
    }
}

// ---------------------------------------------------------------------------------------------
// The function-key label bar: a click on a key's button does what pressing the key does.

LRESULT CALLBACK PfShowWndProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_COMMAND && LOWORD(wp) < PF_KEYS && HIWORD(wp) == 0 && g_session) {
        PfButtonClick(g_session, LOWORD(wp) + 1);
        return 0;
    }
    return DefWindowProcA(w, msg, wp, lp);
}
