// KalverEdition's File List windows: creation, the frame's, list pane's and header controls' window
// procedures, the drawing of the cells, and the seam's forms for File Lists.
#include "filelist/kalver/flistwnd.h"

#include <windows.h>
#include <windowsx.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "core/calls.h"
#include "core/msg.h"
#include "core/kalver/layout.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "filelist/flist.h"
#include "filelist/flistbar.h"
#include "filelist/flistkeys.h"
#include "filelist/flistlayout.h"

static const char kFrameClass[] = "VynFlistGlobal";
static const char kPaneClass[] = "VynFlistList";  // both classes are registered at start-up

static FList* Current() { return g_session ? FListCurrent(g_session) : nullptr; }

// ---------------------------------------------------------------------------------------------
// Subclassed header controls: they take the focus place and hand Tab and keys to the File List.

static void HeaderUsed(SessionContext* s, FList* fl, int control);

static LRESULT CALLBACK HeaderProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    FList* fl = Current();
    WNDPROC prev = reinterpret_cast<WNDPROC>(GetPropA(w, "VynPrev"));
    if (!fl || UiInputRefused(msg)) return CallWindowProcA(prev, w, msg, wp, lp);
    switch (msg) {
    case WM_SETFOCUS:
        fl->focusCtrl = w;
        break;
    case WM_KEYDOWN:
        if (wp == VK_TAB) {
            FListKeyDown(g_session, FLIST_FROM_HEADER, VK_TAB, GetKeyState(VK_SHIFT) < 0, 0);
            return 0;
        }
        if (wp == VK_RETURN && w == fl->dirMaskEdit) {
            HeaderUsed(g_session, fl, FLC_DIRMASK);
            return 0;
        }
        if (wp >= VK_F1 && wp <= VK_F12) {
            FListKeyDown(g_session, FLIST_FROM_HEADER, static_cast<int>(wp), 0, 0);
            return 0;
        }
        break;
    case WM_CHAR:
        if (wp == '\t' || (wp == '\r' && w == fl->dirMaskEdit)) return 0;
        break;
    default: break;
    }
    return CallWindowProcA(prev, w, msg, wp, lp);
}

static HWND Control(FList* fl, const char* cls, const char* text, DWORD style, DWORD ex, int id, HINSTANCE inst) {
    HWND w = CreateWindowExA(ex, cls, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, fl->frame,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), inst, nullptr);
    if (w && g_session && g_session->editFont) SendMessageA(w, WM_SETFONT, reinterpret_cast<WPARAM>(g_session->editFont), FALSE);
    return w;
}

static void Subclass(HWND w, WNDPROC* keep) {
    if (!w) return;
    WNDPROC prev = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(HeaderProc)));
    SetPropA(w, "VynPrev", reinterpret_cast<HANDLE>(prev));
    if (keep && !*keep) *keep = prev;
}

int KalverFListWindowsCreate(SessionContext* s, FList* fl) {
    HINSTANCE inst = s->instance;
    if (!s->mainWindow) return 0;
    fl->frame = CreateWindowExA(0, kFrameClass, "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_CLIPCHILDREN, 0, 0, 0, 0,
                                s->mainWindow, nullptr, inst, nullptr);
    if (!fl->frame) return -1;
    const DWORD push = BS_DEFPUSHBUTTON, combo = WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST | CBS_AUTOHSCROLL;
    fl->backButton = Control(fl, "BUTTON", "<", push, 0, 4, inst);
    char pathText[300];
    snprintf(pathText, sizeof pathText, " %s", fl->path[0] ? fl->path : (fl->paths.head && !fl->paths.head->next) ? fl->paths.head->path : "... Multiple Paths ...");
    fl->pathText = Control(fl, "STATIC", pathText, 0, 0, 999, inst);
    fl->historyButton = Control(fl, "BUTTON", "<-", push, 0, 4, inst);
    fl->browseButton = Control(fl, "BUTTON", "New", push, 0, 4, inst);
    fl->typeCombo = Control(fl, "COMBOBOX", " ", combo, 0, 6, inst);
    fl->newTypeButton = Control(fl, "BUTTON", "New", push, 0, 4, inst);
    fl->dirMaskEdit = Control(fl, "EDIT", fl->dirMask, WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, 6, inst);
    fl->showCombo = Control(fl, "COMBOBOX", " ", combo, 0, 6, inst);
    fl->modeCombo = Control(fl, "COMBOBOX", " ", combo, 0, 6, inst);
    fl->sortCombo = Control(fl, "COMBOBOX", " ", combo, 0, 6, inst);
    fl->sortAdCombo = Control(fl, "COMBOBOX", " ", combo, 0, 6, inst);
    fl->profCombo = Control(fl, "COMBOBOX", " ", combo, 0, 6, inst);
    fl->recursCheck = Control(fl, "BUTTON", "Recurs", BS_AUTOCHECKBOX, 0, 5, inst);
    const int multi = fl->style[0] == 'M';
    if (multi) {
        fl->leftButton = Control(fl, "BUTTON", "<", push, 0, 4, inst);
        fl->rightButton = Control(fl, "BUTTON", ">", push, 0, 4, inst);
    }
    fl->listPane = Control(fl, kPaneClass, "", WS_BORDER, WS_EX_CLIENTEDGE, 9, inst);
    if (!multi) {
        fl->vScroll = Control(fl, "SCROLLBAR", "", SBS_VERT, 0, 7, inst);
        fl->hScroll = Control(fl, "SCROLLBAR", "", SBS_HORZ, 0, 8, inst);
        fl->cornerBox = Control(fl, "STATIC", "", WS_BORDER, 0, 0, inst);
        if (fl->vScroll) SetScrollRange(fl->vScroll, SB_CTL, 0, 100, FALSE);
        if (fl->hScroll) SetScrollRange(fl->hScroll, SB_CTL, 0, 100, FALSE);
    }
    if (!fl->backButton || !fl->pathText || !fl->historyButton || !fl->browseButton || !fl->typeCombo ||
        !fl->dirMaskEdit || !fl->newTypeButton || !fl->listPane ||
        (!multi && (!fl->vScroll || !fl->hScroll || !fl->cornerBox)) || (multi && (!fl->leftButton || !fl->rightButton)))
        return -1;
    for (HWND b : {fl->backButton, fl->historyButton, fl->browseButton, fl->newTypeButton, fl->leftButton, fl->rightButton})
        Subclass(b, &fl->buttonProc);
    for (HWND c : {fl->typeCombo, fl->showCombo, fl->modeCombo, fl->sortCombo, fl->sortAdCombo, fl->profCombo})
        Subclass(c, &fl->comboProc);
    Subclass(fl->dirMaskEdit, &fl->editProc);
    Subclass(fl->recursCheck, &fl->checkProc);
    return 0;
}

void KalverFListWindowsDestroy(FList* fl) {
    for (HMENU& m : fl->popupMenus)
        if (m) DestroyMenu(m), m = nullptr;
    // Destroying the frame destroys its children.
    if (fl->frame) DestroyWindow(fl->frame);
    fl->frame = nullptr;
}

static void Move(HWND w, const FListRect& r, int tall) {
    if (w) MoveWindow(w, r.x, r.y, r.width < 0 ? 0 : r.width, (r.height < 0 ? 0 : r.height) * (tall ? 8 : 1), TRUE);
}

void KalverFListWindowsLayout(FList* fl) {
    const FListRect* r = fl->ctrlRect;
    Move(fl->showCombo, r[FLR_SHOW], 1);
    Move(fl->modeCombo, r[FLR_MODE], 1);
    Move(fl->sortCombo, r[FLR_SORT], 1);
    Move(fl->sortAdCombo, r[FLR_SORTAD], 1);
    Move(fl->profCombo, r[FLR_PROF], 1);
    Move(fl->recursCheck, r[FLR_RECURS], 0);
    Move(fl->backButton, r[FLR_BACK], 0);
    Move(fl->pathText, r[FLR_PATH], 0);
    Move(fl->historyButton, r[FLR_HISTORY], 0);
    Move(fl->browseButton, r[FLR_BROWSE], 0);
    Move(fl->typeCombo, r[FLR_TYPE], 1);
    Move(fl->newTypeButton, r[FLR_NEWTYPE], 0);
    Move(fl->dirMaskEdit, r[FLR_DIRMASK], 0);
    Move(fl->leftButton, r[FLR_LEFT], 0);
    Move(fl->rightButton, r[FLR_RIGHT], 0);
    Move(fl->listPane, r[FLR_LIST], 0);
    Move(fl->vScroll, r[FLR_VSCROLL], 0);
    Move(fl->hScroll, r[FLR_HSCROLL], 0);
    Move(fl->cornerBox, r[FLR_CORNER], 0);
    if (fl->frame) MoveWindow(fl->frame, 0, fl->frameTop, fl->frameWidth, fl->frameHeight, TRUE);
}

void KalverFListFrameShow(FList* fl, int shown) {
    if (!fl->frame) return;
    if (shown) MoveWindow(fl->frame, 0, fl->frameTop, fl->frameWidth, fl->frameHeight, TRUE);
    else MoveWindow(fl->frame, 0, 0, 0, 0, TRUE);
}

void KalverFListRepaint(FList* fl) {
    if (fl->frame) InvalidateRect(fl->frame, nullptr, FALSE);
    if (fl->listPane) InvalidateRect(fl->listPane, nullptr, FALSE);
}

void KalverFListCaretPlace(FList* fl, int x, int y) {
    if (fl->listPane && GetFocus() == fl->listPane) SetCaretPos(x, y);
}

void KalverFListScrollBarsSet(FList* fl, int v, int h) {
    if (v >= 0 && fl->vScroll) SetScrollPos(fl->vScroll, SB_CTL, v, TRUE);
    if (h >= 0 && fl->hScroll) SetScrollPos(fl->hScroll, SB_CTL, h, TRUE);
}

// The window of a header control code, or null.
static HWND HeaderWindow(FList* fl, int control) {
    switch (control) {
    case FLC_SHOW: return fl->showCombo;
    case FLC_MODE: return fl->modeCombo;
    case FLC_SORT: return fl->sortCombo;
    case FLC_SORTAD: return fl->sortAdCombo;
    case FLC_PROF: return fl->profCombo;
    case FLC_TYPE: return fl->typeCombo;
    case FLC_RECURS: return fl->recursCheck;
    case FLC_BACK: return fl->backButton;
    case FLC_HISTORY: return fl->historyButton;
    case FLC_NEWPATH: return fl->browseButton;
    case FLC_NEWTYPE: return fl->newTypeButton;
    case FLC_LEFT: return fl->leftButton;
    case FLC_RIGHT: return fl->rightButton;
    case FLC_DIRMASK: return fl->dirMaskEdit;
    default: return nullptr;
    }
}

static int HeaderControlOf(FList* fl, HWND w) {
    for (int c = FLC_SHOW; c <= FLC_DIRMASK; ++c)
        if (w && HeaderWindow(fl, c) == w) return c;
    return FLC_NONE;
}

void KalverFListComboFill(FList* fl, int control, const char* const* items, int count, int selected) {
    HWND combo = HeaderWindow(fl, control);
    if (!combo) return;
    SendMessageA(combo, WM_SETREDRAW, FALSE, 0);
    SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    for (int i = 0; i < count; ++i) SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(items[i]));
    SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
    SendMessageA(combo, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(combo, nullptr, TRUE);
}

void KalverFListRecursSet(FList* fl, int checked) {
    if (fl->recursCheck) SendMessageA(fl->recursCheck, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

int KalverFListDirMaskGet(FList* fl, char* out, int size) {
    if (!fl->dirMaskEdit) return -1;
    GetWindowTextA(fl->dirMaskEdit, out, size);
    return 0;
}

void KalverFListDirMaskSet(FList* fl, const char* text) {
    if (fl->dirMaskEdit) SetWindowTextA(fl->dirMaskEdit, text);
}

// A header control was used: its value is noted for the apply, which the Enter key's handler runs
// (a command typed in the command field runs instead).
static void HeaderUsed(SessionContext* s, FList* fl, int control) {
    fl->headerUsed = control;
    HWND w = HeaderWindow(fl, control);
    if (control == FLC_RECURS)
        VarPut(s, "ZFLIST.CHECKBOX.CURRENT", SendMessageA(w, BM_GETCHECK, 0, 0) == BST_CHECKED ? "TRUE" : "FALSE");
    if (control >= FLC_SHOW && control <= FLC_TYPE) {
        char text[256] = "";
        LRESULT at = SendMessageA(w, CB_GETCURSEL, 0, 0);
        if (at != CB_ERR && SendMessageA(w, CB_GETLBTEXTLEN, static_cast<WPARAM>(at), 0) < static_cast<LRESULT>(sizeof text))
            SendMessageA(w, CB_GETLBTEXT, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(text));
        if (FListHeaderInForce(fl, control, text)) {
            fl->headerUsed = FLC_NONE;
            return;
        }
        VarPut(s, "ZFLIST.COMBO.CURRENT", text);
    }
    char command[1024] = "";
    UiCmdFieldGet(s, command, sizeof command);
    CallPcmdCarriageReturn(s, command, 1, 0);
}

void KalverFListPaneFocus(FList* fl) {
    if (fl->listPane && GetFocus() != fl->listPane) SetFocus(fl->listPane);
}

int KalverMainEscapeTaken(SessionContext* s) {
    // The key goes to the window with the focus (the command field or the list pane), all of them
    // inside the main window: an ESC waiting for any window of the program is taken; other keys wait.
    MSG m;
    if (!s->mainWindow) return 0;
    if (!PeekMessageA(&m, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE) || m.wParam != VK_ESCAPE) return 0;
    if (m.hwnd != s->mainWindow && !IsChild(s->mainWindow, m.hwnd)) return 0;
    PeekMessageA(&m, m.hwnd, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE);
    return 1;
}

// ---------------------------------------------------------------------------------------------
// Painting

static void RectFill(HDC dc, int x, int y, int w, int h, COLORREF c) {
    HBRUSH b = CreateSolidBrush(c);
    if (!b) return;
    RECT r = {x, y, x + w, y + h};
    FillRect(dc, &r, b);
    DeleteObject(b);
}

static void LabelPaint(HDC dc, SessionContext* s, const char* text, int x, const FListRect& ctl) {
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkColor(dc, RGB(241, 241, 241));
    TextOutA(dc, x, ctl.y + (ctl.height - s->textHeight) / 2, text, static_cast<int>(strlen(text)));
}

static void FramePaint(HWND w, FList* fl) {
    SessionContext* s = g_session;
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(w, &ps);
    HGDIOBJ old = s->editFont ? SelectObject(dc, s->editFont) : nullptr;
    const int cw = s->charWidth;
    const FListRect* r = fl->ctrlRect;
    LabelPaint(dc, s, "Path", cw, r[FLR_BACK]);
    LabelPaint(dc, s, "Name", cw, r[FLR_TYPE]);
    LabelPaint(dc, s, "Dirmask", r[FLR_NEWTYPE].x + r[FLR_NEWTYPE].width + cw, r[FLR_DIRMASK]);
    LabelPaint(dc, s, "Show", cw, r[FLR_SHOW]);
    LabelPaint(dc, s, "Mode", r[FLR_SHOW].x + r[FLR_SHOW].width + cw, r[FLR_MODE]);
    LabelPaint(dc, s, "Sort", r[FLR_MODE].x + r[FLR_MODE].width + cw, r[FLR_SORT]);
    LabelPaint(dc, s, "Prof", r[FLR_SORTAD].x + r[FLR_SORTAD].width + cw, r[FLR_PROF]);
    const int right = r[FLR_RECURS].x + r[FLR_RECURS].width;
    RectFill(dc, right, r[FLR_RECURS].y, fl->frameWidth - right, r[FLR_RECURS].height, RGB(241, 241, 241));
    if (old) SelectObject(dc, old);
    EndPaint(w, &ps);
}

static void PanePaint(HWND w, FList* fl) {
    SessionContext* s = g_session;
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(w, &ps);
    HGDIOBJ old = s->editFont ? SelectObject(dc, s->editFont) : nullptr;
    const int rowH = FListRowHeight(s, fl), margin = FListTopMargin(s, fl), pitch = FListPitch(fl);
    const int multi = fl->style[0] == 'M';
    static FListPaintCell cell;
    uint32_t lastBg = 0xFFFFFF;
    for (int col = 1;; ++col) {
        if (FListPaintCellGet(s, fl, col, 1, &cell) != 0) break;
        for (int row = 1; row <= fl->rowsPerPage; ++row) {
            if (FListPaintCellGet(s, fl, col, row, &cell) != 0) break;
            const int x = multi ? (col - 1) * pitch * s->charWidth : 0;
            const int y = (row - 1) * rowH + margin;
            const int n = static_cast<int>(strlen(cell.text));
            if (margin > 0) RectFill(dc, x - 1, y - margin, n * s->charWidth + 3, margin, cell.bg);
            SetTextColor(dc, cell.fg);
            SetBkColor(dc, cell.bg);
            TextOutA(dc, x, y, cell.text, n);
            lastBg = cell.bg;
        }
    }
    if (!multi) {
        RECT rc;
        GetClientRect(w, &rc);
        const int bottom = fl->rowsPerPage * rowH + margin;
        if (rc.bottom > bottom) RectFill(dc, 0, bottom, rc.right, rc.bottom - bottom, lastBg);
    }
    if (old) SelectObject(dc, old);
    EndPaint(w, &ps);
}

// ---------------------------------------------------------------------------------------------
// Window procedures

LRESULT CALLBACK FListFrameProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    FList* fl = Current();
    if (!fl || w != fl->frame) return DefWindowProcA(w, msg, wp, lp);
    if (UiInputRefused(msg)) return 0;
    SessionContext* s = g_session;
    switch (msg) {
    case WM_VSCROLL:
        FListVScrollBar(s, LOWORD(wp), HIWORD(wp));
        return 0;
    case WM_HSCROLL:
        FListHScrollBar(s, LOWORD(wp), HIWORD(wp));
        return 0;
    case WM_COMMAND: {
        HWND from = reinterpret_cast<HWND>(lp);
        const int control = HeaderControlOf(fl, from);
        if (control == FLC_NONE || control == FLC_DIRMASK) return 0;
        if (control > FLC_TYPE) {
            if (HIWORD(wp) == BN_CLICKED) HeaderUsed(s, fl, control);
            return 0;
        }
        // A choice counts when the list closes with it, or when the keys change a closed box; the
        // rows passed while the list is open do not, nor a choice equal to the one in force.
        const bool dropped = SendMessageA(from, CB_GETDROPPEDSTATE, 0, 0) != 0;
        if ((HIWORD(wp) == CBN_SELCHANGE && !dropped) || HIWORD(wp) == CBN_CLOSEUP) HeaderUsed(s, fl, control);
        return 0;
    }
    case WM_PAINT:
        if (fl->sortPending) {
            fl->sortPending = 0;
            char cmd[64];
            snprintf(cmd, sizeof cmd, "SORT %s %s", fl->sort, fl->sortAd);
            CallPcmdExecute(s, cmd);
        }
        FramePaint(w, fl);
        return 0;
    case WM_CLOSE:
        if (g_calls.pfKeyPress) g_calls.pfKeyPress(s, VK_F3);
        return 0;
    case WM_KEYUP:
        if (FListKeyUp(s, static_cast<int>(wp), lp) == 0) return 0;
        break;
    case WM_KEYDOWN:
        if (FListKeyDown(s, FLIST_FROM_OTHER, static_cast<int>(wp), GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0) == 0)
            return 0;
        break;
    default: break;
    }
    return DefWindowProcA(w, msg, wp, lp);
}

static void PopupShow(FList* fl, HWND w, int x, int y) {
    if (!fl->popupMenus[0]) {
        HMENU m = CreatePopupMenu();
        for (int i = 0; i < kFListPopupItemCount; ++i) {
            const FListPopupItem& it = kFListPopupItems[i];
            if (it.id >= 21 && !fl->recycleView) continue;
            if (it.text) AppendMenuA(m, MF_STRING, static_cast<UINT_PTR>(it.id), it.text);
            else AppendMenuA(m, MF_SEPARATOR, 0, nullptr);
        }
        fl->popupMenus[0] = m;
    }
    POINT p = {x, y};
    ClientToScreen(w, &p);
    TrackPopupMenu(fl->popupMenus[0], TPM_LEFTALIGN | TPM_LEFTBUTTON, p.x, p.y, 0, w, nullptr);
}

LRESULT CALLBACK FListPaneProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    FList* fl = Current();
    if (!fl || w != fl->listPane) return DefWindowProcA(w, msg, wp, lp);
    if (UiInputRefused(msg)) return 0;
    SessionContext* s = g_session;
    switch (msg) {
    case WM_PAINT:
        PanePaint(w, fl);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_SETFOCUS:
        if (fl->style[0] != 'M') {
            CreateCaret(w, nullptr, s->charWidth - 1, s->textHeight - 2);
            ShowCaret(w);
        }
        FListPaneFocusGot(s);
        return 0;
    case WM_KILLFOCUS:
        HideCaret(w);
        DestroyCaret();
        FListPaneFocusLost(s);
        return 0;
    case WM_KEYDOWN:
        if (FListKeyDown(s, FLIST_FROM_PANE, static_cast<int>(wp), GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0) == 0)
            return 0;
        break;
    case WM_KEYUP:
        if (FListKeyUp(s, static_cast<int>(wp), lp) == 0) return 0;
        break;
    case WM_CHAR:
        if (FListPaneChar(s, static_cast<int>(wp)) == 0) return 0;
        break;
    case WM_SYSKEYDOWN:
        if (g_calls.keyAltPress && g_calls.keyAltPress(s, static_cast<int>(wp), lp) == 0) return 0;
        break;
    case WM_LBUTTONDOWN:
        FListPaneClick(s, GET_X_LPARAM(lp), GET_Y_LPARAM(lp), (wp & MK_SHIFT) != 0, (wp & MK_CONTROL) != 0);
        return 0;
    case WM_MOUSEMOVE:
        if (wp & MK_LBUTTON) FListPaneDrag(s, GET_X_LPARAM(lp), GET_Y_LPARAM(lp));
        break;
    case WM_LBUTTONUP:
        fl->dragging = 0;
        return 0;
    case WM_LBUTTONDBLCLK:
        FListPaneDoubleClick(s);
        return 0;
    case WM_RBUTTONDOWN:
        PopupShow(fl, w, GET_X_LPARAM(lp), GET_Y_LPARAM(lp));
        return 0;
    case WM_MOUSEWHEEL:
        FListWheel(s, GET_WHEEL_DELTA_WPARAM(wp) / WHEEL_DELTA, 0);
        return 0;
    case 0x020E:  // WM_MOUSEHWHEEL
        FListWheel(s, GET_WHEEL_DELTA_WPARAM(wp) / WHEEL_DELTA, 1);
        return 0;
    case WM_COMMAND:
        if (HIWORD(wp) == 0 && lp == 0) FListPopupCommand(s, LOWORD(wp));
        return 0;
    default: break;
    }
    return DefWindowProcA(w, msg, wp, lp);
}

void FListUiInstallKalver() {
    g_ui.flistWindowsCreate = KalverFListWindowsCreate;
    g_ui.flistWindowsDestroy = KalverFListWindowsDestroy;
    g_ui.flistWindowsLayout = KalverFListWindowsLayout;
    g_ui.flistFrameShow = KalverFListFrameShow;
    g_ui.flistRepaint = KalverFListRepaint;
    g_ui.flistCaretPlace = KalverFListCaretPlace;
    g_ui.flistScrollBarsSet = KalverFListScrollBarsSet;
    g_ui.flistPaneFocus = KalverFListPaneFocus;
    g_ui.flistComboFill = KalverFListComboFill;
    g_ui.flistRecursSet = KalverFListRecursSet;
    g_ui.flistDirMaskGet = KalverFListDirMaskGet;
    g_ui.flistDirMaskSet = KalverFListDirMaskSet;
    g_ui.mainEscapeTaken = KalverMainEscapeTaken;
}
