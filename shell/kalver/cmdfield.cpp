// KalverEdition's command area: the subclassed command field and buttons, and the layout of the
// menu-bar buttons.
#include "shell/kalver/cmdfield.h"
#include "edit/kalver/editwnd_kalver.h"

#include "core/kalver/mainwnd.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "core/msg.h"
#include "core/optgroups.h"
#include "core/services.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "core/xlate.h"
#include "edit/editrec.h"
#include "edit/editstate.h"
#include "edit/typing.h"
#include "shell/menus.h"

#ifndef WM_MOUSEHWHEEL
#define WM_MOUSEHWHEEL 0x020E
#endif

static const char kMultiColumnMsg[] =
    "Use  F10(Left) / F11(Right)  keys or horizontal scroll bar in multicol File List.";

static uint32_t TopKind(SessionContext* s) {
    TaskNode* t = TaskTop(s);
    return t ? t->kind : 0;
}

static EditRecord* TopEdit(SessionContext* s) {
    TaskNode* t = TaskTop(s);
    return t && t->kind == TASK_EDIT ? static_cast<EditRecord*>(t->edit) : nullptr;
}

static void MessageEnd(SessionContext* s) {
    if (!s->messagePending) return;
    s->messagePending = 0;
    StatusLineIdle(s);
}

static void FieldText(SessionContext* s, char* out, int size) {
    out[0] = '\0';
    if (s->cmdField) GetWindowTextA(s->cmdField, out, size);
}

static LRESULT CallOld(WNDPROC old, HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    return old ? CallWindowProcA(old, w, msg, wp, lp) : DefWindowProcA(w, msg, wp, lp);
}

// PageUp / PageDown and the wheels: the scroll commands of the task on top.
static void FieldScroll(SessionContext* s, const char* verb, const char* amount) {
    char line[1100];
    snprintf(line, sizeof line, "%s %s", verb, amount);
    PcmdExecute(s, line);
}

static LRESULT FieldKeyDown(SessionContext* s, HWND w, WPARAM wp, LPARAM lp) {
    uint32_t kind = TopKind(s);
    bool pane = kind == TASK_EDIT || kind == TASK_FLIST;
    bool ctrl = GetKeyState(VK_CONTROL) < 0;
    EditRecord* e = TopEdit(s);
    char text[1024];
    switch (wp) {
    case VK_RETURN: {
        FieldText(s, text, 1023);
        int signal3270 = 0, signalCr = 0;
        EnterKeyClassify(s, (int)wp, lp, &signal3270, &signalCr);
        PcmdCarriageReturn(s, text, signal3270, signalCr);
        return 0;
    }
    case VK_BACK:
    case VK_DELETE:
        FieldText(s, text, sizeof text);
        if (e && e->selectionActive && !text[0] && !(wp == VK_DELETE && ctrl)) {
            PcmdExecute(s, "DELETE");
            return 0;
        }
        break;
    case VK_TAB:
        if (!pane) return 0;
        SendMessageA(w, WM_KEYDOWN, GetKeyState(VK_SHIFT) < 0 ? VK_UP : VK_DOWN, 0);
        return 0;
    case VK_PRIOR:
    case VK_NEXT: {
        if (!pane) break;
        MessageEnd(s);
        bool up = wp == VK_PRIOR;
        if (ctrl) {
            PcmdExecute(s, up ? "TOP" : "BOTTOM");
            return 0;
        }
        FieldText(s, text, sizeof text);
        if (!text[0]) {
            PcmdExecute(s, up ? "UP" : "DOWN");
            return 0;
        }
        SetWindowTextA(w, "");
        FieldScroll(s, up ? "UP" : "DOWN", text);
        return 0;
    }
    case VK_END:
        if (ctrl && e) {
            FieldText(s, text, sizeof text);
            if (!text[0]) {
                PostMessageA(w, WM_COMMAND, 249, 0);
                return 0;
            }
        }
        break;
    case VK_UP:
    case VK_DOWN:
        MessageEnd(s);
        if (e) {
            // Up: column 10 of the last of the consecutive rows that show a line; Down: row 1.
            int row = 1;
            if (wp == VK_UP)
                while (row < EDIT_FRAME_ROWS && row < s->textRows && e->frame[row]) row++;
            EditCursorRowSet(e, row);
            e->cursorCol = wp == VK_UP ? 10 : 1;
            e->focusPlace = 3;
            HWND area = EditAreaWindow(e);
            if (area) SetFocus(area);
            return 0;
        }
        if (kind == TASK_FLIST) {
            TaskNode* t = TaskTop(s);
            HWND pane = FListPaneWindow(static_cast<FList*>(t->flist));
            if (pane) SetFocus(pane);
            return 0;
        }
        break;
    case VK_INSERT:
        MsgShow(s, "", "Not allowed to change INSERT mode in current context.");
        return 0;
    default:
        if (wp >= VK_F1 && wp <= VK_F12) {
            PfKeyPress(s, (int)wp);
            return 0;
        }
        break;
    }
    return CallOld(s->oldProcCmdField, w, WM_KEYDOWN, wp, lp);
}

static LRESULT FieldKeyUp(SessionContext* s, HWND w, WPARAM wp, LPARAM lp) {
    if (wp != VK_CONTROL) return CallOld(s->oldProcCmdField, w, WM_KEYUP, wp, lp);
    if (KeyIsRightCtrlUp(lp)) {
        char text[1024];
        FieldText(s, text, 1023);
        int signal3270 = 0, signalCr = 0;
        RightCtrlClassify(s, &signal3270, &signalCr);
        bool combination = s->ctrlCombination != 0;
        s->ctrlCombination = 0;
        if (!combination) {
            PcmdCarriageReturn(s, text, signal3270, signalCr);
            if (signal3270 || signalCr) return 0;
        }
    } else if (KeyIsLeftCtrlUp(lp) && GetKeyState(VK_RCONTROL) >= 0) {
        // The right Ctrl key may still be held (some systems report a left release first): its
        // own release ends the combination then.
        s->ctrlCombination = 0;
    }
    return CallOld(s->oldProcCmdField, w, WM_KEYUP, wp, lp);
}

static LRESULT FieldChar(SessionContext* s, HWND w, WPARAM wp, LPARAM lp) {
    unsigned ch = (unsigned)wp & 0xFF;
    switch (ch) {
    case 3:    // Ctrl+C
    case 22:   // Ctrl+V
    case 24:   // Ctrl+X: the control copies, pastes or cuts
        s->ctrlCombination = 1;
        break;
    case 8:
    case 9:
    case 10:
    case 13:
        break;
    case 27:
        if (s->escPrefixOn) EscMarkShow(s, s->escPending ? 0 : 1);
        return 0;
    default:
        if (ch >= 1 && ch <= 26) {
            s->ctrlCombination = 1;
            KeyCtrlPress(s, (int)ch);
            return 0;
        }
        if (ch >= 32 && s->escPending) {
            KeyEscPress(s, (int)ch);
            return 0;
        }
        if (ch >= 128 && s->keyTranslation) {
            char in = (char)ch, out = (char)ch;
            XlateChar6(s, &in, &out);
            wp = (WPARAM)(unsigned char)out;
        }
        break;
    }
    return CallOld(s->oldProcCmdField, w, WM_CHAR, wp, lp);
}

static LRESULT FieldWheel(SessionContext* s, HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    uint32_t kind = TopKind(s);
    if (kind != TASK_EDIT && kind != TASK_FLIST) {
        if (msg == WM_MOUSEHWHEEL) return 0;
        return CallOld(s->oldProcCmdField, w, msg, wp, lp);
    }
    int delta = (short)HIWORD(wp);
    char amount[32];
    if (msg == WM_MOUSEWHEEL) {
        long lines = VarGetInt(s, "ZMOUSEWHEEL.VSCROLL");
        snprintf(amount, sizeof amount, "%ld", lines < 1 ? 1L : lines);
        FieldScroll(s, delta > 0 ? "UP" : "DOWN", amount);
        return 0;
    }
    long columns = VarGetInt(s, "ZMOUSEWHEEL.HSCROLL");
    if (columns >= 1) {
        snprintf(amount, sizeof amount, "%ld", columns);
        FieldScroll(s, delta > 0 ? "RIGHT" : "LEFT", amount);
    }
    return 0;
}

LRESULT CALLBACK CmdFieldProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    SessionContext* s = g_session;
    if (!s) return DefWindowProcA(w, msg, wp, lp);
    switch (msg) {
    case WM_SETFOCUS:
        if (EditRecord* e = TopEdit(s)) {
            if (e->windows) {
                e->cursorCol = 0;
                EditCursorRowSet(e, 0);
                e->focusPlace = 2;
                EditCaretPlace(s);
            }
        }
        break;
    case WM_KEYDOWN:
        return FieldKeyDown(s, w, wp, lp);
    case WM_KEYUP:
        return FieldKeyUp(s, w, wp, lp);
    case WM_CHAR:
        return FieldChar(s, w, wp, lp);
    case WM_SYSKEYDOWN:
        if (KeyAltPress(s, (int)wp, lp) == 0) return 0;
        if (KeySysFkeyRepost(w, (int)wp, lp) == 0) return 0;
        break;
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
        return FieldWheel(s, w, msg, wp, lp);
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
    if (msg == WM_LBUTTONUP) {
        char text[1024];
        FieldText(s, text, 1023);
        EditRecord* e = TopEdit(s);
        HWND area = e && EditCursorLine(e) ? EditAreaWindow(e) : nullptr;
        SetFocus(area ? area : s->cmdField);
        PcmdCarriageReturn(s, text, 1, 0);
    }
    return r;
}

LRESULT CALLBACK ScrollBtnProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    SessionContext* s = g_session;
    if (!s) return DefWindowProcA(w, msg, wp, lp);
    LRESULT r = CallOld(s->oldProcScrollField, w, msg, wp, lp);
    if (msg != WM_LBUTTONUP) return r;
    uint32_t kind = TopKind(s);
    const char* name = kind == TASK_EDIT ? "ZEDIT.SCROLL.V.MODE" : kind == TASK_FLIST ? "ZFLIST.OPTION.VSCROLL" : nullptr;
    if (!name || !*VarGet(s, name)) return r;
    VarPut(s, name, ScrollModeNext(VarGet(s, name)));
    if (kind == TASK_EDIT) OptEditorWrite(s);
    ScrollFieldShow(s);
    if (s->cmdField) SetFocus(s->cmdField);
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
        EditRecord* e = TopEdit(s);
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
        EditRecord* e = TopEdit(s);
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
