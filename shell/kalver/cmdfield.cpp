// KalverEdition's command area: the subclassed command field and buttons, and the layout of the
// menu-bar buttons.
#include "shell/kalver/cmdfield.h"
#include "edit/cursor.h"
#include "edit/kalver/editwnd_kalver.h"

#include "core/kalver/mainwnd.h"

#include <windows.h>

#include <cstring>

#include "core/msg.h"
#include "core/services.h"
#include "core/session.h"
#include "core/tasks.h"
#include "edit/editrec.h"
#include "edit/editstate.h"
#include "edit/typing.h"
#include "shell/cmdarea.h"
#include "shell/menus.h"

#ifndef WM_MOUSEHWHEEL
#define WM_MOUSEHWHEEL 0x020E
#endif

static LRESULT CallOld(WNDPROC old, HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    return old ? CallWindowProcA(old, w, msg, wp, lp) : DefWindowProcA(w, msg, wp, lp);
}

LRESULT CALLBACK CmdFieldProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    SessionContext* s = g_session;
    if (!s) return DefWindowProcA(w, msg, wp, lp);
    switch (msg) {
    case WM_SETFOCUS:
        CmdFieldFocus(s);
        break;
    case WM_KEYDOWN:
        if (CmdFieldKeyDown(s, (int)wp, lp)) return 0;
        break;
    case WM_KEYUP:
        if (CmdFieldKeyUp(s, (int)wp, lp)) return 0;
        break;
    case WM_CHAR: {
        unsigned ch = (unsigned)wp;
        if (CmdFieldChar(s, &ch)) return 0;
        wp = (WPARAM)ch;
        break;
    }
    case WM_SYSKEYDOWN:
        if (KeyAltPress(s, (int)wp, lp) == 0) return 0;
        if (KeySysFkeyRepost(w, (int)wp, lp) == 0) return 0;
        break;
    case WM_LBUTTONUP:
        CmdFieldButtonUp(s);
        break;
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
        if (CmdFieldWheel(s, msg == WM_MOUSEHWHEEL, (short)HIWORD(wp))) return 0;
        break;
    case WM_COMMAND:
        EditWndCommand(s, LOWORD(wp), lp);
        return 0;
    default:
        break;
    }
    return CallOld(s->oldProcCmdField, w, msg, wp, lp);
}

LRESULT CALLBACK EndBtnProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    SessionContext* s = g_session;
    if (!s) return DefWindowProcA(w, msg, wp, lp);
    // "<" and "x" are buttons of one class: one previous procedure serves both.
    LRESULT r = CallOld(s->oldProcClearButton, w, msg, wp, lp);
    if (msg == WM_LBUTTONUP) PcmdExecute(s, "END");
    return r;
}

LRESULT CALLBACK RetrieveBtnProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    SessionContext* s = g_session;
    if (!s) return DefWindowProcA(w, msg, wp, lp);
    LRESULT r = CallOld(s->oldProcBackButton, w, msg, wp, lp);
    if (msg == WM_LBUTTONUP) {
        static const char kRetrieve[] = "RPCMD";
        PostMessageA(s->mainWindow, WM_COMMAND, 0, reinterpret_cast<LPARAM>(kRetrieve));
    }
    return r;
}

LRESULT CALLBACK Enter3270BtnProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    SessionContext* s = g_session;
    if (!s) return DefWindowProcA(w, msg, wp, lp);
    LRESULT r = CallOld(s->oldProcEnterButton, w, msg, wp, lp);
    if (msg == WM_LBUTTONUP) Enter3270BtnClick(s);
    return r;
}

LRESULT CALLBACK ScrollBtnProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    SessionContext* s = g_session;
    if (!s) return DefWindowProcA(w, msg, wp, lp);
    LRESULT r = CallOld(s->oldProcScrollField, w, msg, wp, lp);
    if (msg == WM_LBUTTONUP) ScrollBtnClick(s);
    return r;
}

LRESULT CALLBACK ClientWndProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    SessionContext* s = g_session;
    if (!s) return DefWindowProcA(w, msg, wp, lp);
    switch (msg) {
    case WM_CHAR: {
        unsigned ch = (unsigned)wp & 0xFF;
        if ((ch >= 1 && ch <= 7) || ch == 11 || ch == 12 || (ch >= 14 && ch <= 26)) {
            KeyCtrlPress(s, (int)ch);
            return 0;
        }
        if (ch == 27) {
            if (s->escPrefixOn) EscMarkShow(s, s->escPending ? 0 : 1);
            return 0;
        }
        if (ch >= 32 && s->escPending) {
            KeyEscPress(s, (int)ch);
            return 0;
        }
        break;
    }
    case WM_SYSKEYDOWN:
        if (KeyAltPress(s, (int)wp, lp) == 0) return 0;
        if (KeySysFkeyRepost(w, (int)wp, lp) == 0) return 0;
        break;
    case WM_KEYDOWN:
        if (wp >= VK_F1 && wp <= VK_F12) PfKeyPress(s, (int)wp);
        return 0;
    case WM_COMMAND:
        EditWndCommand(s, LOWORD(wp), lp);
        return 0;
    case WM_NOTIFY:
        if (EditToolbarTip(reinterpret_cast<NMHDR*>(lp))) return 0;
        break;
    case WM_SETFOCUS: {
        TaskNode* t = TaskTop(s);
        EditRecord* e = EditOfTopTask(s);
        HWND area = e ? EditAreaWindow(e) : nullptr;
        if (e && area && e->cursorRow >= 1) {
            e->focusPlace = 3;
            SetFocus(area);
        } else if (t && t->kind == TASK_EDIT) {
            if (e) e->focusPlace = 2;
            if (s->cmdField) SetFocus(s->cmdField);
        } else {
            HideCaret(w);
            DestroyCaret();
        }
        return 0;
    }
    case WM_CLOSE: {
        // A deferred refresh of the edit on top; the window itself is never closed.
        EditRecord* e = EditOfTopTask(s);
        if (e && e->repaintAll) {
            EditRowsInvalidate(e, 1, s->textRows, 0);
            e->repaintAll = 0;
        }
        if (e && e->cursorMoved) {
            EditCaretPlace(s);
            e->cursorMoved = 0;
        }
        return 0;
    }
    default:
        break;
    }
    return DefWindowProcA(w, msg, wp, lp);
}

void CmdAreaSubclass(SessionContext* s) {
    auto sub = [](HWND w, WNDPROC proc) -> WNDPROC {
        if (!w) return nullptr;
        return reinterpret_cast<WNDPROC>(SetWindowLongPtrA(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc)));
    };
    s->oldProcCmdField = sub(s->cmdField, CmdFieldProc);
    s->oldProcBackButton = sub(s->cmdBackButton, RetrieveBtnProc);
    s->oldProcEnterButton = sub(s->cmdEnterButton, Enter3270BtnProc);
    s->oldProcScrollField = sub(s->scrollField, ScrollBtnProc);
    s->oldProcClearButton = sub(s->cmdClearButton, EndBtnProc);
    sub(s->cmdPrevButton, EndBtnProc);
}

void MenuBarLayout(SessionContext* s) {
    int width = 9 * (s->charWidth > 0 ? s->charWidth : 8);
    int x = 1;
    for (HWND b : s->menuButtons) {
        if (!b) continue;
        // A button is named after its menu; Options and Help are always there, the others only
        // while their session menu exists and is available.
        char name[64] = "";
        GetWindowTextA(b, name, sizeof name);
        bool always = strcmp(name, "Options") == 0 || strcmp(name, "Help") == 0;
        SessionMenu* menu = always ? nullptr : SessionMenuFind(s, name);
        if (!always && !(menu && menu->available)) {
            MoveWindow(b, 0, 0, 0, 0, TRUE);
            continue;
        }
        MoveWindow(b, x, 1, width, s->menuBarHeight, TRUE);
        x += width;
    }
}
