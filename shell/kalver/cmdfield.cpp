// KalverEdition's command area: the subclassed command field and buttons, the layout of the
// menu-bar buttons, and the seam's forms for the command field and the command area.
#include "shell/kalver/cmdfield.h"

#include "core/kalver/keyrepost.h"
#include "core/kalver/kwindows.h"
#include "edit/editwnd.h"
#include "edit/cursor.h"
#include "edit/kalver/editwnd_kalver.h"

#include "shell/dispatch.h"
#include "shell/frame.h"
#include "shell/kalver/mainwnd.h"

#include <windows.h>

#include <cstring>

#include "core/calls.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "edit/editrec.h"
#include "edit/editstate.h"
#include "edit/editwnd.h"
#include "edit/typing.h"
#include "shell/cmdarea.h"
#include "shell/keys.h"
#include "shell/menus.h"

#ifndef WM_MOUSEHWHEEL
#define WM_MOUSEHWHEEL 0x020E
#endif

// Handles input and layout for the command area. CmdAreaSubclass puts the procedures here in front
// of the controls' own and keeps the former ones in g_kalver; each procedure acts on the messages
// it wants and hands the rest back through CallOld. It must run once, after the controls exist: a
// second run would save these procedures as their own predecessors, and they would call themselves
// without end. ClientWndProc belongs to a window class instead, so its rest goes to
// DefWindowProcA. The layout functions compute places from the font size and session variables,
// and hide a control by giving it zero size.
static LRESULT CallOld(WNDPROC old, HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    return old ? CallWindowProcA(old, w, msg, wp, lp) : DefWindowProcA(w, msg, wp, lp);
}

// A case that returns 0 keeps the message from the edit control; one that breaks lets the control
// handle it as well, as focus and mouse release need.
LRESULT CALLBACK CmdFieldProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    SessionContext* s = g_session;
    if (!s) return DefWindowProcA(w, msg, wp, lp);
    if (UiInputRefused(msg)) return 0;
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
        // CmdFieldChar may have replaced the character, so the edit control must get ch and not
        // the original wp.
        wp = (WPARAM)ch;
        break;
    }
    case WM_SYSKEYDOWN:
        // These two report a handled key with 0, the reverse of the CmdField functions above.
        if (KeyAltPress(s, (int)wp, lp) == 0) return 0;
        if (KeySysFkeyRepost(w, (int)wp, lp) == 0) return 0;
        break;
    case WM_LBUTTONUP:
        CmdFieldButtonUp(s);
        break;
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
        // The wheel distance is signed. Without the cast to short, a turn of -120 would arrive as
        // 65416.
        if (CmdFieldWheel(s, msg == WM_MOUSEHWHEEL, (short)HIWORD(wp))) return 0;
        break;
    case WM_COMMAND:
        EditWndCommand(s, LOWORD(wp), lp);
        return 0;
    default:
        break;
    }
    return CallOld(g_kalver.oldProcCmdField, w, msg, wp, lp);
}

LRESULT CALLBACK EndBtnProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    SessionContext* s = g_session;
    if (!s) return DefWindowProcA(w, msg, wp, lp);
    // "<" and "x" are buttons of one class: one previous procedure serves both.
    LRESULT r = CallOld(g_kalver.oldProcClearButton, w, msg, wp, lp);
    // The button's own procedure has run by now, so it has released the mouse and redrawn itself
    // before END changes what is on the screen.
    if (msg == WM_LBUTTONUP && !UiInputRefused(msg)) CallPcmdExecute(s, "END");
    return r;
}

LRESULT CALLBACK RetrieveBtnProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    SessionContext* s = g_session;
    if (!s) return DefWindowProcA(w, msg, wp, lp);
    LRESULT r = CallOld(g_kalver.oldProcBackButton, w, msg, wp, lp);
    if (msg == WM_LBUTTONUP && !UiInputRefused(msg)) {
        // Static because PostMessageA carries only the pointer: the main window reads the text
        // after this function has returned, when a local array would be gone.
        static const char kRetrieve[] = "RPCMD";
        PostMessageA(s->mainWindow, WM_COMMAND, 0, reinterpret_cast<LPARAM>(kRetrieve));
    }
    return r;
}

LRESULT CALLBACK Enter3270BtnProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    SessionContext* s = g_session;
    if (!s) return DefWindowProcA(w, msg, wp, lp);
    LRESULT r = CallOld(g_kalver.oldProcEnterButton, w, msg, wp, lp);
    if (msg == WM_LBUTTONUP && !UiInputRefused(msg)) Enter3270BtnClick(s);
    return r;
}

LRESULT CALLBACK ScrollBtnProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    SessionContext* s = g_session;
    if (!s) return DefWindowProcA(w, msg, wp, lp);
    LRESULT r = CallOld(g_kalver.oldProcScrollField, w, msg, wp, lp);
    if (msg == WM_LBUTTONUP && !UiInputRefused(msg)) ScrollBtnClick(s);
    return r;
}

LRESULT CALLBACK ClientWndProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    SessionContext* s = g_session;
    // While input is refused, messages still get their default handling here, whereas CmdFieldProc
    // swallows them.
    if (!s || UiInputRefused(msg)) return DefWindowProcA(w, msg, wp, lp);
    switch (msg) {
    case WM_CHAR: {
        unsigned ch = (unsigned)wp & 0xFF;
        // Ctrl with a letter arrives as 1 to 26, so Ctrl+C is 3. Left out are 8, 9, 10 and 13,
        // which Backspace, Tab and Enter also produce; 27 is Esc, handled next.
        if ((ch >= 1 && ch <= 7) || ch == 11 || ch == 12 || (ch >= 14 && ch <= 26)) {
            KeyCtrlPress(s, (int)ch);
            return 0;
        }
        if (ch == 27) {
            // Esc asks for the mark when none is pending and takes it away when one is, so a
            // second Esc cancels the first. With the prefix switched off, Esc is swallowed.
            if (s->escPrefixOn) EscMarkShow(s, s->escPending ? 0 : 1);
            return 0;
        }
        // After Esc the next printable character completes the prefix and is not treated as text.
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
        // Other keys end here too. Their characters still come as WM_CHAR, which TranslateMessage
        // posts from the message loop and not from this procedure.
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
        // A cursorRow of 1 or more puts the focus in the edit's text; otherwise it goes to that
        // edit's command field. The area window is checked because an edit record may not have
        // one.
        if (e && area && e->cursorRow >= 1) {
            EditAreaFocusGive(e);
        } else if (e) {
            EditCmdFieldFocusGive(e);
        } else if (t && t->kind == TASK_EDIT) {
            // The top task is an edit but has no record to ask, so the focus goes to the command
            // field through the general call.
            UiFocus(s, nullptr, UI_FOCUS_CMDFIELD);
        } else {
            // Nothing here takes typed text, so no caret may be left blinking in the window.
            HideCaret(w);
            DestroyCaret();
        }
        return 0;
    }
    case WM_CLOSE: {
        // A deferred refresh of the edit on top; the window itself is never closed.
        EditRecord* e = EditOfTopTask(s);
        if (e) EditFlagsApply(s, e);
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
    g_kalver.oldProcCmdField = sub(g_kalver.cmdField, CmdFieldProc);
    g_kalver.oldProcBackButton = sub(g_kalver.cmdBackButton, RetrieveBtnProc);
    g_kalver.oldProcEnterButton = sub(g_kalver.cmdEnterButton, Enter3270BtnProc);
    g_kalver.oldProcScrollField = sub(g_kalver.scrollField, ScrollBtnProc);
    g_kalver.oldProcClearButton = sub(g_kalver.cmdClearButton, EndBtnProc);
    // The former procedure is dropped because EndBtnProc calls the one saved for "x"; that button
    // must therefore be subclassed too.
    sub(g_kalver.cmdPrevButton, EndBtnProc);
}

void MenuBarLayout(SessionContext* s) {
    // At charWidth 8 each button is 72 pixels wide, and those shown start at 1, 73, 145 and so on.
    // x moves on only for a shown button, so hidden ones leave no gap.
    int width = 9 * (s->charWidth > 0 ? s->charWidth : 8);
    int x = 1;
    for (HWND b : g_kalver.menuButtons) {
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
        // Drawn anew at its place: the bits it had may be those of a button that moved over them.
        SetWindowPos(b, nullptr, x, 1, width, s->menuBarHeight, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
        InvalidateRect(b, nullptr, TRUE);
        x += width;
    }
}

// ---------------------------------------------------------------------------------------------
// The seam's forms for the command area (core/ui.h)

void KalverCmdFieldGet(SessionContext* s, char* out, int size) {
    // Without a command field out is left untouched, so the caller has to give it a value
    // beforehand.
    if (g_kalver.cmdField) GetWindowTextA(g_kalver.cmdField, out, size);
}

void KalverCmdFieldSet(SessionContext* s, const char* text) {
    if (g_kalver.cmdField) SetWindowTextA(g_kalver.cmdField, text);
}

void KalverScrollAmountShow(SessionContext* s, const char* caption) {
    if (g_kalver.scrollField) SetWindowTextA(g_kalver.scrollField, caption);
}

// Places the label group from the left and the buttons from the right edge inward; the command
// field gets what is left between them. All places except the frame's own are relative to the
// frame.
void KalverCmdAreaPlace(SessionContext* s) {
    if (!s->mainWindow) return;
    RECT client;
    GetClientRect(s->mainWindow, &client);
    int cw = s->charWidth > 0 ? s->charWidth : 8;
    int fontHeight = s->textHeight > 0 ? s->textHeight : 16;
    int areaHeight = g_kalver.cmdAreaHeight;
    // With a menu bar of 21 and a task bar of 24 pixels the frame starts at 45, or at 21 while no
    // task is open.
    int frameY = s->menuBarHeight + (TaskCount(s) > 0 ? g_kalver.taskBarHeight : 0);
    int frameWidth = client.right - 2;
    if (g_kalver.cmdFrame) MoveWindow(g_kalver.cmdFrame, 1, frameY, frameWidth, areaHeight, TRUE);

    bool highViz = VarIsTrue(s, "ZHIGHVIZ");
    uint32_t kind = TaskTop(s) ? TaskTop(s)->kind : 0;
    // A width of 0 stands for a button that is switched off; place then collapses it.
    int backWidth = VarIsTrue(s, "ZBACKBTN") ? (highViz ? 5 * cw : 3 * cw) : 0;
    int labelWidth = 8 * cw;
    int retrieveWidth = highViz ? 5 * cw : 4 * cw;
    int enterWidth = VarIsTrue(s, "Z3270ENTERBTN") ? 11 * cw : 0;
    // The scroll button appears only over an edit or a File List, and only while ZSCROLLBTN is on.
    int scrollWidth = VarIsTrue(s, "ZSCROLLBTN") && (kind == TASK_EDIT || kind == TASK_FLIST) ? 13 * cw : 0;
    int closeWidth = highViz ? 5 * cw : 5 * cw / 2 + 1;

    int buttonY = 2;
    int buttonHeight = areaHeight - 5;
    auto place = [](HWND w, int x, int y, int width, int height) {
        if (!w) return;
        if (width <= 0) MoveWindow(w, 0, 0, 0, 0, TRUE);
        else MoveWindow(w, x, y, width, height, TRUE);
    };
    place(g_kalver.cmdPrevButton, 2, buttonY, backWidth, buttonHeight);
    int labelX = backWidth + cw + 2;
    place(g_kalver.cmdLabel, labelX, (areaHeight - (fontHeight + 2)) / 2, labelWidth, fontHeight + 2);

    // Example with a client width of 1000, charWidth 8, all buttons on and no high visibility:
    // right is 994, "x" starts at 973, scroll at 867, Enter at 777 and retrieve at 743. The field
    // starts at 98 and is 743 - 98 - 6 = 639 wide.
    int right = frameWidth - 4;
    int closeX = right - closeWidth;
    place(g_kalver.cmdClearButton, closeX, buttonY, closeWidth, buttonHeight);
    int x = closeX;
    // The gap of 2 is taken only together with the button, so a hidden one leaves no space.
    if (scrollWidth) x -= 2 + scrollWidth;
    place(g_kalver.scrollField, x, buttonY, scrollWidth, buttonHeight);
    if (enterWidth) x -= 2 + enterWidth;
    place(g_kalver.cmdEnterButton, x, buttonY, enterWidth, buttonHeight);
    x -= 2 + retrieveWidth;
    place(g_kalver.cmdBackButton, x, buttonY, retrieveWidth, buttonHeight);

    int fieldX = labelX + labelWidth;
    int fieldWidth = x - fieldX - 6;
    // In a narrow window the two groups meet or overlap; the field is then hidden and not given a
    // negative width.
    if (fieldWidth < 0) fieldWidth = 0;
    place(g_kalver.cmdField, fieldX, (areaHeight - (fontHeight + 6)) / 2, fieldWidth, fontHeight + 6);
}

// Changes only the font. The places depend on charWidth and textHeight, so KalverCmdAreaPlace has
// to run again when those change.
void CmdAreaFontSet(SessionContext* s) {
    HWND controls[] = {g_kalver.cmdPrevButton, g_kalver.cmdLabel,    g_kalver.cmdField,      g_kalver.cmdBackButton,
                       g_kalver.cmdEnterButton, g_kalver.scrollField, g_kalver.cmdClearButton};
    for (HWND c : controls)
        if (c) SendMessageA(c, WM_SETFONT, reinterpret_cast<WPARAM>(s->editFont), TRUE);
    if (g_kalver.cmdLabel) SetWindowTextA(g_kalver.cmdLabel, "Command");
}
