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
#include "core/memory.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "filelist/flist.h"
#include "filelist/flistbar.h"
#include "filelist/flistkeys.h"
#include "filelist/flistlayout.h"
#include "filelist/flistpopup.h"

// Builds the Win32 windows of a File List, places and paints them, and turns their messages into
// calls on the shared File List code. FListUiInstallKalver enters the functions in g_ui. Creation
// comes first, since the rest work through the FListPane record it allocates, and the layout must
// have filled ctrlRect before the frame's labels are painted from it. Keys, clicks and scrolling
// go to the FList handlers, while the use of a header control is noted in headerUsed and applied
// through the command field's carriage return.
static const char kFrameClass[] = "VynFlistGlobal";
static const char kPaneClass[] = "VynFlistList";  // both classes are registered at start-up

static FList* Current() { return g_session ? FListCurrent(g_session) : nullptr; }

// The windows of a File List; a File List without windows reads as one whose windows are all null.
static FListPane& W(FList* fl) {
    if (fl && fl->pane) return *fl->pane;
    static FListPane none;
    // Cleared on every call, so that something written through the reference for a list without a
    // pane is not read back by the next caller.
    none = FListPane();
    return none;
}

HWND FListPaneWindow(FList* fl) { return fl ? W(fl).listPane : nullptr; }

// The File List whose frame or list pane w is: what is painted under a dialog or menu, whose task
// is on top, is still the list's own picture.
static FList* FListOfWindow(HWND w) {
    if (!g_session) return nullptr;
    for (DListNode* d = g_session->flistList.head; d; d = d->next) {
        FList* fl = reinterpret_cast<FList*>(d);  // the link is the File List's first field
        // The pane test keeps a null w from matching the null handles of the empty record W gives
        // for a list without windows.
        if (fl->pane && (W(fl).frame == w || W(fl).listPane == w)) return fl;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Subclassed header controls: they take the focus place and hand Tab and keys to the File List.

static void HeaderUsed(SessionContext* s, FList* fl, int control, const char* typed = nullptr);

// The text field Enter applies: the directory mask, the path, or the type box's own field (the
// type typed); FLC_NONE for other controls.
static int TextFieldOf(FList* fl, HWND w) {
    if (w == W(fl).dirMaskEdit) return FLC_DIRMASK;
    if (w == W(fl).pathText) return FLC_PATH;
    // In a combo box that takes typing, the focus and the keys belong to its inner edit window, so
    // it is that window's parent that is compared. The combo box itself gives FLC_NONE.
    if (W(fl).typeCombo && GetParent(w) == W(fl).typeCombo) return FLC_TYPE;
    return FLC_NONE;
}

// Enter (or the apply key) in a text field: its text is applied.
static void TextFieldApply(FList* fl, HWND w) {
    char typed[256] = "";
    // Only the type's text travels with the call. The mask and the path stay in their fields,
    // where KalverFListFieldGet can read them.
    if (TextFieldOf(fl, w) == FLC_TYPE) GetWindowTextA(w, typed, sizeof typed);
    HeaderUsed(g_session, fl, TextFieldOf(fl, w), typed);
}

// Stands in front of the own procedure of every control given to Subclass. That procedure is kept
// in the window property VynPrev and gets each message not used up here; without a current File
// List, or when UiInputRefused says so, it gets the message at once.
static LRESULT CALLBACK HeaderProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    FList* fl = Current();
    WNDPROC prev = reinterpret_cast<WNDPROC>(GetPropA(w, "VynPrev"));
    if (!fl || UiInputRefused(msg)) return CallWindowProcA(prev, w, msg, wp, lp);
    switch (msg) {
    case WM_SETFOCUS:
        // Noted and then passed on, because the control still needs the message for its own caret
        // and focus drawing.
        W(fl).focusCtrl = w;
        break;
    case WM_KEYDOWN:
        if (wp == VK_TAB) {
            FListKeyDown(g_session, FLIST_FROM_HEADER, VK_TAB, GetKeyState(VK_SHIFT) < 0, 0);
            return 0;
        }
        if (wp == VK_RETURN && TextFieldOf(fl, w) != FLC_NONE) {
            TextFieldApply(fl, w);
            return 0;
        }
        if (wp >= VK_F1 && wp <= VK_F12) {
            FListKeyDown(g_session, FLIST_FROM_HEADER, static_cast<int>(wp), 0, 0);
            return 0;
        }
        break;
    case WM_KEYUP:
        // The release of the right Ctrl key applies a text field as Enter does, when it is the
        // apply key and no Ctrl combination was typed while it was held.
        if (wp == VK_CONTROL && TextFieldOf(fl, w) != FLC_NONE) {
            SessionContext* s = g_session;
            int s3270 = 0, sCr = 0;
            // Both results start at 0 and are filled in only for a right Ctrl released without a
            // combination, so any other release falls through to the control's own procedure.
            if (CallKeyIsRightCtrlUp(lp) && !s->ctrlCombination) CallRightCtrlClassify(s, &s3270, &sCr);
            // Reset at each Ctrl release in a text field, or a combination typed during one hold
            // would also block the next plain press.
            s->ctrlCombination = 0;
            if (s3270 || sCr) {
                TextFieldApply(fl, w);
                return 0;
            }
        }
        break;
    case WM_CHAR:
        // The character message follows the key press already handled above; a single-line edit
        // field would answer a Tab or Enter character with a beep. Enter on a button or a choice
        // box still goes through.
        if (wp == '\t' || (wp == '\r' && TextFieldOf(fl, w) != FLC_NONE)) return 0;
        break;
    default: break;
    }
    return CallWindowProcA(prev, w, msg, wp, lp);
}

// Creates a child at size zero; KalverFListWindowsLayout gives it its place later. For a child
// window the menu argument carries the control id. Several controls share one id (the buttons have
// 4), so FListFrameProc tells them apart by window handle and not by id.
static HWND Control(FList* fl, const char* cls, const char* text, DWORD style, DWORD ex, int id, HINSTANCE inst) {
    HWND w = CreateWindowExA(ex, cls, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, W(fl).frame,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), inst, nullptr);
    if (w && g_session && g_session->editFont) SendMessageA(w, WM_SETFONT, reinterpret_cast<WPARAM>(g_session->editFont), FALSE);
    return w;
}

// The property holds the earlier procedure of this very window, which HeaderProc calls. The keep
// field takes only the first one of a group of like controls and is not overwritten by the later
// ones. A null window is skipped, so callers may pass controls the list's style does not have.
static void Subclass(HWND w, WNDPROC* keep) {
    if (!w) return;
    WNDPROC prev = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(HeaderProc)));
    SetPropA(w, "VynPrev", reinterpret_cast<HANDLE>(prev));
    if (keep && !*keep) *keep = prev;
}

// Returns 0 when the windows stand, and also when there is no main window to put them in; the pane
// is then not allocated here. On -1 the windows made so far stay recorded in fl->pane, where
// KalverFListWindowsDestroy finds them.
int KalverFListWindowsCreate(SessionContext* s, FList* fl) {
    HINSTANCE inst = s->instance;
    if (!s->mainWindow) return 0;
    if (!fl->pane) fl->pane = MemNew<FListPane>();
    if (!fl->pane) return -1;
    // WS_CLIPCHILDREN keeps the frame's own painting off the controls lying on it.
    W(fl).frame = CreateWindowExA(0, kFrameClass, "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_CLIPCHILDREN, 0, 0, 0, 0,
                                s->mainWindow, nullptr, inst, nullptr);
    if (!W(fl).frame) return -1;
    const DWORD push = BS_DEFPUSHBUTTON, combo = WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST | CBS_AUTOHSCROLL;
    W(fl).backButton = Control(fl, "BUTTON", "<", push, 0, 4, inst);
    // The path and the type take typing: Enter lists the directory or the files of the type typed.
    W(fl).pathText = Control(fl, "EDIT", "", WS_TABSTOP | ES_AUTOHSCROLL, 0, 999, inst);
    W(fl).historyButton = Control(fl, "BUTTON", "<-", push, 0, 4, inst);
    W(fl).browseButton = Control(fl, "BUTTON", "New", push, 0, 4, inst);
    // The drop-down styles are values of a two-bit field, not separate flags: CBS_DROPDOWNLIST is
    // 3 and CBS_DROPDOWN is 2. The old value is masked out first, since 3 | 2 would stay 3 and
    // leave a box that takes no typing.
    W(fl).typeCombo = Control(fl, "COMBOBOX", " ", (combo & ~CBS_DROPDOWNLIST) | CBS_DROPDOWN, 0, 6, inst);
    W(fl).newTypeButton = Control(fl, "BUTTON", "New", push, 0, 4, inst);
    W(fl).dirMaskEdit = Control(fl, "EDIT", fl->dirMask, WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, 6, inst);
    W(fl).showCombo = Control(fl, "COMBOBOX", " ", combo, 0, 6, inst);
    W(fl).modeCombo = Control(fl, "COMBOBOX", " ", combo, 0, 6, inst);
    W(fl).sortCombo = Control(fl, "COMBOBOX", " ", combo, 0, 6, inst);
    W(fl).sortAdCombo = Control(fl, "COMBOBOX", " ", combo, 0, 6, inst);
    W(fl).profCombo = Control(fl, "COMBOBOX", " ", combo, 0, 6, inst);
    W(fl).recursCheck = Control(fl, "BUTTON", "Recurs", BS_AUTOCHECKBOX, 0, 5, inst);
    // The style decides which controls exist: a multi-column list gets the two side buttons, any
    // other the scroll bars and the box in their corner. The handles of the other kind stay null.
    const int multi = fl->style[0] == 'M';
    if (multi) {
        W(fl).leftButton = Control(fl, "BUTTON", "<", push, 0, 4, inst);
        W(fl).rightButton = Control(fl, "BUTTON", ">", push, 0, 4, inst);
    }
    W(fl).listPane = Control(fl, kPaneClass, "", WS_BORDER, WS_EX_CLIENTEDGE, 9, inst);
    if (!multi) {
        W(fl).vScroll = Control(fl, "SCROLLBAR", "", SBS_VERT, 0, 7, inst);
        W(fl).hScroll = Control(fl, "SCROLLBAR", "", SBS_HORZ, 0, 8, inst);
        W(fl).cornerBox = Control(fl, "STATIC", "", WS_BORDER, 0, 0, inst);
        // Both bars run from 0 to 100 however long the list is, so the positions given to
        // KalverFListScrollBarsSet have to be on that scale.
        if (W(fl).vScroll) SetScrollRange(W(fl).vScroll, SB_CTL, 0, 100, FALSE);
        if (W(fl).hScroll) SetScrollRange(W(fl).hScroll, SB_CTL, 0, 100, FALSE);
    }
    // The show, mode, sort, direction and profile boxes and the Recurs box are not demanded here:
    // the functions that place, fill or subclass them test for a null handle.
    if (!W(fl).backButton || !W(fl).pathText || !W(fl).historyButton || !W(fl).browseButton || !W(fl).typeCombo ||
        !W(fl).dirMaskEdit || !W(fl).newTypeButton || !W(fl).listPane ||
        (!multi && (!W(fl).vScroll || !W(fl).hScroll || !W(fl).cornerBox)) || (multi && (!W(fl).leftButton || !W(fl).rightButton)))
        return -1;
    for (HWND b : {W(fl).backButton, W(fl).historyButton, W(fl).browseButton, W(fl).newTypeButton, W(fl).leftButton, W(fl).rightButton})
        Subclass(b, &W(fl).buttonProc);
    for (HWND c : {W(fl).typeCombo, W(fl).showCombo, W(fl).modeCombo, W(fl).sortCombo, W(fl).sortAdCombo, W(fl).profCombo})
        Subclass(c, &W(fl).comboProc);
    Subclass(W(fl).dirMaskEdit, &W(fl).editProc);
    Subclass(W(fl).pathText, &W(fl).editProc);
    // The type box's inner edit window gets HeaderProc as well, since Enter, Tab and the right
    // Ctrl key arrive there while a type is typed.
    Subclass(FindWindowExA(W(fl).typeCombo, nullptr, "Edit", nullptr), &W(fl).editProc);
    Subclass(W(fl).recursCheck, &W(fl).checkProc);
    return 0;
}

void KalverFListWindowsDestroy(FList* fl) {
    // A popup menu is not attached to a window, so destroying the frame would leave it behind. For
    // a list without a pane this walks the empty record and finds nothing.
    for (HMENU& m : W(fl).popupMenus)
        if (m) DestroyMenu(m), m = nullptr;
    // Destroying the frame destroys its children.
    if (W(fl).frame) DestroyWindow(W(fl).frame);
    // Freed only after DestroyWindow, which sends messages to the window procedures before it
    // returns, and these still read the pane's handles.
    if (fl->pane) MemFree(fl->pane);
    fl->pane = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Where the controls stand: three header rows in character cells of the edit font, the list pane
// below them with the scroll bars (single-column style) or the "<" and ">" buttons (multi-column).

static int StyleM(const FList* fl) { return fl->style[0] == 'M'; }

// Works out each rectangle in pixels inside the frame from the character width and text height.
// With a text height of 16 a control is 24 high, the three header rows start at 1, 25 and 50, and
// the list at 3 * 16 + 28 = 76. A control that is not wanted gets an empty rectangle. Widths may
// come out negative in a narrow window; Move turns them into 0.
void FListRectsCompute(SessionContext* s, const FList* fl, FListRect out[FLR_COUNT]) {
    auto Rect = [out](int i, int x, int y, int w, int h) { out[i] = {x, y, w, h}; };
    const int cw = s->charWidth, ch = s->textHeight, W = fl->widthChars, FW = W * cw;
    const int hv = fl->highViz;
    const int sb = hv ? 4 * cw : 2 * cw;
    const int bh = ch + 8;
    int a, b;
    // The second row is shared between the type part (a) and the mask part (b), which together
    // fill the width less 5 cells while there is room. 100 cells give 56 and 39, 60 cells give 28
    // and 27, and from 43 cells down the parts stay at 20 and 19.
    if (W - 5 >= 78) a = W - 44, b = 39;
    else if (W - 5 >= 39) a = (W - 5 + 1) / 2, b = (W - 5) / 2;
    else a = 20, b = 19;
    Rect(FLR_BACK, 6 * cw + 2, 1, 3 * cw, bh);
    Rect(FLR_PATH, 9 * cw + 4, 2, FW - 18 * cw - 6, ch + 6);
    Rect(FLR_HISTORY, FW - 9 * cw, 1, 4 * cw, bh);
    Rect(FLR_BROWSE, FW - 5 * cw + 2, 1, 5 * cw, bh);
    Rect(FLR_TYPE, 6 * cw + 2, ch + 9, (a - 6) * cw, bh);
    Rect(FLR_NEWTYPE, 6 * cw + 3 + (a - 6) * cw, ch + 9, 5 * cw, bh);
    Rect(FLR_DIRMASK, 22 * cw + 3 + (a - 6) * cw, ch + 9, (b - 11) * cw, bh);
    const int y3 = 2 * ch + 18;
    Rect(FLR_SHOW, 6 * cw + 2, y3, 11 * cw, bh);
    Rect(FLR_MODE, 25 * cw + 3, y3, 9 * cw, bh);
    Rect(FLR_SORT, 42 * cw + 3, y3, 9 * cw, bh);
    Rect(FLR_SORTAD, 51 * cw + 3, y3, 4 * cw, bh);
    Rect(FLR_PROF, 63 * cw + 3, y3, 10 * cw, bh);
    Rect(FLR_RECURS, 76 * cw + 3, y3, 9 * cw, bh);
    const int yL = 3 * ch + 28;
    const int hL = FListPaneHeight(s, fl);
    if (StyleM(fl)) {
        // The "<" and ">" buttons, each while there is something to scroll to on its side.
        const int aw = (hv ? 5 : 3) * cw;
        Rect(FLR_LIST, aw + 2, yL, FW - 2 * aw - 4, hL);
        Rect(FLR_VSCROLL, 0, 0, 0, 0);
        Rect(FLR_HSCROLL, 0, 0, 0, 0);
        Rect(FLR_CORNER, 0, 0, 0, 0);
        // An empty rectangle takes the button out of sight without destroying it, so it can return
        // when the list has been scrolled.
        if (fl->hOffset != 0) Rect(FLR_LEFT, 2, yL, aw, hL);
        else Rect(FLR_LEFT, 0, 0, 0, 0);
        // The two side buttons take 3 cells each, or 5 each with highViz, which is the 6 or 10
        // subtracted. At 100 cells and a name width of 20 this gives 93 / 22 = 4 columns.
        int columns = (fl->widthChars - (hv ? 10 : 6) - 1) / (fl->nameWidth + 2);
        if (columns < 1) columns = 1;
        // With 30 rows, 4 columns and a top index of 0, the right button shows once lastIndex is
        // above 120. The floor of one column above keeps a very narrow list from counting none.
        if (fl->rowsPerPage * columns + fl->topIndex < fl->lastIndex) Rect(FLR_RIGHT, FW - aw, yL, aw, hL);
        else Rect(FLR_RIGHT, 0, 0, 0, 0);
    } else {
        Rect(FLR_LIST, 2, yL, FW - sb - 3, hL);
        Rect(FLR_VSCROLL, FW - sb + 1, yL, sb, hL);
        Rect(FLR_HSCROLL, 2, yL + 1 + hL, FW - sb - 1, sb);
        Rect(FLR_CORNER, FW - sb, yL + hL, sb + 1, sb + 1);
        Rect(FLR_LEFT, 0, 0, 0, 0);
        Rect(FLR_RIGHT, 0, 0, 0, 0);
    }
}

static void Move(HWND w, const FListRect& r, int tall) {
    // The height given to a combo box includes its opened list, so tall multiplies it by 8: a box
    // 24 high is placed with 192, and its closed part keeps its own height.
    if (w) MoveWindow(w, r.x, r.y, r.width < 0 ? 0 : r.width, (r.height < 0 ? 0 : r.height) * (tall ? 8 : 1), TRUE);
}

void KalverFListWindowsLayout(FList* fl) {
    if (!fl->pane || !g_session) return;
    // Computed again at every layout, because the side buttons depend on hOffset and topIndex,
    // which scrolling changes. The result is kept in the pane for FramePaint, which places its
    // labels by it.
    FListRectsCompute(g_session, fl, W(fl).ctrlRect);
    const FListRect* r = W(fl).ctrlRect;
    Move(W(fl).showCombo, r[FLR_SHOW], 1);
    Move(W(fl).modeCombo, r[FLR_MODE], 1);
    Move(W(fl).sortCombo, r[FLR_SORT], 1);
    Move(W(fl).sortAdCombo, r[FLR_SORTAD], 1);
    Move(W(fl).profCombo, r[FLR_PROF], 1);
    Move(W(fl).recursCheck, r[FLR_RECURS], 0);
    Move(W(fl).backButton, r[FLR_BACK], 0);
    Move(W(fl).pathText, r[FLR_PATH], 0);
    Move(W(fl).historyButton, r[FLR_HISTORY], 0);
    Move(W(fl).browseButton, r[FLR_BROWSE], 0);
    Move(W(fl).typeCombo, r[FLR_TYPE], 1);
    Move(W(fl).newTypeButton, r[FLR_NEWTYPE], 0);
    Move(W(fl).dirMaskEdit, r[FLR_DIRMASK], 0);
    Move(W(fl).leftButton, r[FLR_LEFT], 0);
    Move(W(fl).rightButton, r[FLR_RIGHT], 0);
    Move(W(fl).listPane, r[FLR_LIST], 0);
    Move(W(fl).vScroll, r[FLR_VSCROLL], 0);
    Move(W(fl).hScroll, r[FLR_HSCROLL], 0);
    Move(W(fl).cornerBox, r[FLR_CORNER], 0);
    if (W(fl).frame) MoveWindow(W(fl).frame, 0, fl->frameTop, fl->frameWidth, fl->frameHeight, TRUE);
}

// Hides by shrinking the frame to nothing. The children keep their places and their visible style,
// so showing it again takes only the frame's recorded size and no new layout.
void KalverFListFrameShow(FList* fl, int shown) {
    if (!W(fl).frame) return;
    if (shown) MoveWindow(W(fl).frame, 0, fl->frameTop, fl->frameWidth, fl->frameHeight, TRUE);
    else MoveWindow(W(fl).frame, 0, 0, 0, 0, TRUE);
}

void KalverFListRepaint(FList* fl) {
    // The frame clips its children, so the list pane has to be invalidated on its own. No erase is
    // asked for: the painting covers the old cells, which avoids flicker.
    if (W(fl).frame) InvalidateRect(W(fl).frame, nullptr, FALSE);
    if (W(fl).listPane) InvalidateRect(W(fl).listPane, nullptr, FALSE);
}

void KalverFListCaretPlace(FList* fl, int row, int col) {
    SessionContext* s = g_session;
    // A thread has one caret, owned by the window with the focus; without this test another
    // window's caret would be moved.
    if (!s || !W(fl).listPane || GetFocus() != W(fl).listPane) return;
    // Rows and columns count from 1. With 8 pixels a character, rows of 18 and a top margin of 2,
    // row 3 and column 5 come to x 32 and y 38.
    SetCaretPos((col - 1) * s->charWidth, (row - 1) * FListRowHeight(s, fl) + FListTopMargin(s, fl));
}

void KalverFListScrollBarsSet(FList* fl, int v, int h) {
    // A negative position leaves that bar as it is, so one bar can be moved without knowing the
    // other's value.
    if (v >= 0 && W(fl).vScroll) SetScrollPos(W(fl).vScroll, SB_CTL, v, TRUE);
    if (h >= 0 && W(fl).hScroll) SetScrollPos(W(fl).hScroll, SB_CTL, h, TRUE);
}

// The window of a header control code, or null.
static HWND HeaderWindow(FList* fl, int control) {
    switch (control) {
    case FLC_SHOW: return W(fl).showCombo;
    case FLC_MODE: return W(fl).modeCombo;
    case FLC_SORT: return W(fl).sortCombo;
    case FLC_SORTAD: return W(fl).sortAdCombo;
    case FLC_PROF: return W(fl).profCombo;
    case FLC_TYPE: return W(fl).typeCombo;
    case FLC_RECURS: return W(fl).recursCheck;
    case FLC_BACK: return W(fl).backButton;
    case FLC_HISTORY: return W(fl).historyButton;
    case FLC_NEWPATH: return W(fl).browseButton;
    case FLC_NEWTYPE: return W(fl).newTypeButton;
    case FLC_LEFT: return W(fl).leftButton;
    case FLC_RIGHT: return W(fl).rightButton;
    case FLC_DIRMASK: return W(fl).dirMaskEdit;
    case FLC_PATH: return W(fl).pathText;
    default: return nullptr;
    }
}

static int HeaderControlOf(FList* fl, HWND w) {
    // Relies on the control codes from FLC_SHOW to FLC_PATH being consecutive. The test of w keeps
    // a null window from matching a control this list does not have.
    for (int c = FLC_SHOW; c <= FLC_PATH; ++c)
        if (w && HeaderWindow(fl, c) == w) return c;
    return FLC_NONE;
}

void KalverFListChoicesShow(FList* fl, int control, const char* const* items, int count, int selected) {
    HWND combo = HeaderWindow(fl, control);
    if (!combo) return;
    // Drawing is held back while the box is emptied and refilled, so the steps in between do not
    // show. Turning it on again does not repaint by itself, hence the InvalidateRect at the end.
    SendMessageA(combo, WM_SETREDRAW, FALSE, 0);
    SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    for (int i = 0; i < count; ++i) SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(items[i]));
    // A selection set by message raises no CBN_SELCHANGE, so filling the box is not taken for a
    // choice by the user.
    SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
    SendMessageA(combo, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(combo, nullptr, TRUE);
}

// The text fields of the header: the directory mask and the path.
static HWND TextField(FList* fl, int control) {
    return control == FLC_DIRMASK || control == FLC_PATH ? HeaderWindow(fl, control) : nullptr;
}

// The Recurs box is ticked for "TRUE"; a text field holds its text.
void KalverFListFieldSet(FList* fl, int field, const char* value) {
    if (field == FLC_RECURS && W(fl).recursCheck)
        SendMessageA(W(fl).recursCheck, BM_SETCHECK, strcmp(value, "TRUE") == 0 ? BST_CHECKED : BST_UNCHECKED, 0);
    // Setting the text does notify the frame, but FListFrameProc ignores notifications from the
    // mask and the path, so nothing is applied.
    if (HWND w = TextField(fl, field)) SetWindowTextA(w, value);
}

// Only the text fields are read back.
int KalverFListFieldGet(FList* fl, int field, char* out, int size) {
    HWND w = TextField(fl, field);
    // For a control that is not a text field, out is left untouched; callers must look at the
    // result before they read it.
    if (!w) return -1;
    GetWindowTextA(w, out, size);
    return 0;
}

// A header control was used: its value is noted for the apply, which the Enter key's handler runs
// (a command typed in the command field runs instead). A type typed into the type box comes as
// typed; a choice box's value is the item chosen.
static void HeaderUsed(SessionContext* s, FList* fl, int control, const char* typed) {
    fl->headerUsed = control;
    HWND w = HeaderWindow(fl, control);
    if (control == FLC_RECURS)
        VarPut(s, "ZFLIST.CHECKBOX.CURRENT", SendMessageA(w, BM_GETCHECK, 0, 0) == BST_CHECKED ? "TRUE" : "FALSE");
    // Depends on the choice boxes having the codes from FLC_SHOW through FLC_TYPE, with no other
    // control between them.
    if (control >= FLC_SHOW && control <= FLC_TYPE) {
        char text[256] = "";
        LRESULT at = SendMessageA(w, CB_GETCURSEL, 0, 0);
        // Typed text goes before the selected item; an empty field falls back to the item.
        // CB_GETLBTEXT takes no buffer size, so the length is asked first: at most 255 characters
        // fit beside the closing null.
        if (typed && *typed)
            StrCopyField(text, typed);
        else if (at != CB_ERR && SendMessageA(w, CB_GETLBTEXTLEN, static_cast<WPARAM>(at), 0) < static_cast<LRESULT>(sizeof text))
            SendMessageA(w, CB_GETLBTEXT, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(text));
        // A value already in force ends here, with the note in headerUsed taken back, or the next
        // Enter would find a control waiting to be applied.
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
    if (W(fl).listPane && GetFocus() != W(fl).listPane) SetFocus(W(fl).listPane);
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
    // Centres the text on its control's height: a control 24 high and text 16 high put the label 4
    // pixels below the control's top.
    TextOutA(dc, x, ctl.y + (ctl.height - s->textHeight) / 2, text, static_cast<int>(strlen(text)));
}

// Labels stand at the left edge or one character after the control before them, so they follow the
// rectangles of the last layout. BeginPaint and EndPaint must both run even if nothing is drawn,
// or Windows keeps sending WM_PAINT.
static void FramePaint(HWND w, FList* fl) {
    SessionContext* s = g_session;
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(w, &ps);
    HGDIOBJ old = s->editFont ? SelectObject(dc, s->editFont) : nullptr;
    const int cw = s->charWidth;
    const FListRect* r = W(fl).ctrlRect;
    LabelPaint(dc, s, "Path", cw, r[FLR_BACK]);
    LabelPaint(dc, s, "Name", cw, r[FLR_TYPE]);
    LabelPaint(dc, s, "Dirmask", r[FLR_NEWTYPE].x + r[FLR_NEWTYPE].width + cw, r[FLR_DIRMASK]);
    LabelPaint(dc, s, "Show", cw, r[FLR_SHOW]);
    LabelPaint(dc, s, "Mode", r[FLR_SHOW].x + r[FLR_SHOW].width + cw, r[FLR_MODE]);
    LabelPaint(dc, s, "Sort", r[FLR_MODE].x + r[FLR_MODE].width + cw, r[FLR_SORT]);
    LabelPaint(dc, s, "Prof", r[FLR_SORTAD].x + r[FLR_SORTAD].width + cw, r[FLR_PROF]);
    const int right = r[FLR_RECURS].x + r[FLR_RECURS].width;
    // Covers the rest of the third row, from the Recurs box to the frame's right edge, which no
    // control or label paints.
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
    COLORREF lastBg = 0xFFFFFF;
    // The loop has no bound of its own: it ends at the first column whose row 1 FListPaintCellGet
    // refuses. A refusal further down ends only that column.
    for (int col = 1;; ++col) {
        if (FListPaintCellGet(s, fl, col, 1, &cell) != 0) break;
        for (int row = 1; row <= fl->rowsPerPage; ++row) {
            if (FListPaintCellGet(s, fl, col, row, &cell) != 0) break;
            // Multi-column cells start one pitch apart: with a pitch of 22 characters of 8 pixels,
            // column 3 begins at 2 * 22 * 8 = 352.
            const int x = multi ? (col - 1) * pitch * s->charWidth : 0;
            const int y = (row - 1) * rowH + margin;
            const int n = static_cast<int>(strlen(cell.text));
            // The cell names palette indexes; the palette gives the colours.
            const COLORREF fg = s->palette[cell.fg & 15], bg = s->palette[cell.bg & 15];
            // TextOutA paints the background only behind the text itself, so the strip between two
            // rows is filled separately in the row's own colour.
            if (margin > 0) RectFill(dc, x - 1, y - margin, n * s->charWidth + 3, margin, bg);
            SetTextColor(dc, fg);
            SetBkColor(dc, bg);
            TextOutA(dc, x, y, cell.text, n);
            lastBg = bg;
        }
    }
    if (!multi) {
        RECT rc;
        GetClientRect(w, &rc);
        const int bottom = fl->rowsPerPage * rowH + margin;
        // The part below the last row is filled with the last cell's background, white if no cell
        // was painted. It has to be done here because FListPaneProc answers WM_ERASEBKGND without
        // erasing.
        if (rc.bottom > bottom) RectFill(dc, 0, bottom, rc.right, rc.bottom - bottom, lastBg);
    }
    if (old) SelectObject(dc, old);
    EndPaint(w, &ps);
}

// ---------------------------------------------------------------------------------------------
// Window procedures

LRESULT CALLBACK FListFrameProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    FList* fl = Current();
    if (!fl && msg == WM_PAINT) {
        if (FList* under = FListOfWindow(w)) {
            FramePaint(w, under);
            return 0;
        }
    }
    // While CreateWindowExA runs, the frame's handle is not yet in the pane, so the creation
    // messages take this way to the default procedure, which they need.
    if (!fl || w != W(fl).frame) return DefWindowProcA(w, msg, wp, lp);
    if (UiInputRefused(msg)) return 0;
    SessionContext* s = g_session;
    switch (msg) {
    case WM_VSCROLL:
        // The scroll bars are children of the frame, so their messages come here. The thumb
        // position has only 16 bits, ample for a range of 0 to 100.
        FListVScrollBar(s, LOWORD(wp), HIWORD(wp));
        return 0;
    case WM_HSCROLL:
        FListHScrollBar(s, LOWORD(wp), HIWORD(wp));
        return 0;
    case WM_COMMAND: {
        HWND from = reinterpret_cast<HWND>(lp);
        const int control = HeaderControlOf(fl, from);
        // Edit fields notify at every change of their text; the mask and the path are applied from
        // HeaderProc instead, on Enter or the apply key.
        if (control == FLC_NONE || control == FLC_DIRMASK || control == FLC_PATH) return 0;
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
            // Reset before the command runs, since a sort may cause another paint, which would
            // otherwise start the same sort again.
            fl->sortPending = 0;
            char cmd[64];
            snprintf(cmd, sizeof cmd, "SORT %s %s", fl->sort, fl->sortAd);
            CallPcmdExecute(s, cmd);
        }
        FramePaint(w, fl);
        return 0;
    case WM_CLOSE:
        // A request to close acts as the F3 key and does not reach the default procedure, which
        // would destroy the frame while the File List still refers to it.
        if (g_calls.pfKeyPress) g_calls.pfKeyPress(s, VK_F3);
        return 0;
    case WM_KEYUP:
        // The key handlers answer 0 for a key they used; any other result lets Windows handle it.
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
    // The menu is built at the first right click and kept for the pane's life, so later clicks
    // show the items offered that first time. An item without text becomes a separator.
    if (!W(fl).popupMenus[0]) {
        HMENU m = CreatePopupMenu();
        for (const FListPopupItem* it : FListPopupOffered(fl, nullptr)) {
            if (it->text) AppendMenuA(m, MF_STRING, static_cast<UINT_PTR>(it->id), it->text);
            else AppendMenuA(m, MF_SEPARATOR, 0, nullptr);
        }
        W(fl).popupMenus[0] = m;
    }
    POINT p = {x, y};
    // The click is in the pane's own coordinates, while TrackPopupMenu wants screen ones. The item
    // chosen comes back to the pane as WM_COMMAND.
    ClientToScreen(w, &p);
    TrackPopupMenu(W(fl).popupMenus[0], TPM_LEFTALIGN | TPM_LEFTBUTTON, p.x, p.y, 0, w, nullptr);
}

LRESULT CALLBACK FListPaneProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    FList* fl = Current();
    if (!fl && (msg == WM_PAINT || msg == WM_ERASEBKGND)) {
        if (FList* under = FListOfWindow(w)) {
            if (msg == WM_PAINT) PanePaint(w, under);
            // Paint is answered with 0 and erase with 1, which tells Windows that the background
            // needs no erasing.
            return msg == WM_ERASEBKGND;
        }
    }
    if (!fl || w != W(fl).listPane) return DefWindowProcA(w, msg, wp, lp);
    if (UiInputRefused(msg)) return 0;
    SessionContext* s = g_session;
    switch (msg) {
    case WM_PAINT:
        PanePaint(w, fl);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_SETFOCUS:
        // Only the single-column style has a caret. It is made on gaining the focus and destroyed
        // on losing it, because the windows of a thread share one; the calls under WM_KILLFOCUS
        // have no effect when none was made.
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
        // The coordinates are taken as signed values: on several monitors or during a drag a plain
        // LOWORD would turn a small negative position into a large positive one.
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
        // One notch of the wheel is 120, so a delta of 240 passes 2 and one of -120 passes -1.
        FListWheel(s, GET_WHEEL_DELTA_WPARAM(wp) / WHEEL_DELTA, 0);
        return 0;
    case 0x020E:  // WM_MOUSEHWHEEL
        FListWheel(s, GET_WHEEL_DELTA_WPARAM(wp) / WHEEL_DELTA, 1);
        return 0;
    case WM_COMMAND:
        // A menu choice has 0 in both the high word and lp; a notification from a control carries
        // its window in lp and is dropped.
        if (HIWORD(wp) == 0 && lp == 0) FListPopupCommand(s, LOWORD(wp));
        return 0;
    default: break;
    }
    return DefWindowProcA(w, msg, wp, lp);
}

// Until this has run, calls through these g_ui entries do not reach the windows here. The entries
// belong together, since each of the others works on the pane that flistPaneOpen allocates, so an
// edition should not replace only some of them.
void FListUiInstallKalver() {
    g_ui.flistPaneOpen = KalverFListWindowsCreate;
    g_ui.flistPaneClose = KalverFListWindowsDestroy;
    g_ui.flistPanePlace = KalverFListWindowsLayout;
    g_ui.flistPaneShow = KalverFListFrameShow;
    g_ui.flistRepaint = KalverFListRepaint;
    g_ui.flistCaretPlace = KalverFListCaretPlace;
    g_ui.flistPositionShow = KalverFListScrollBarsSet;
    g_ui.flistPaneFocus = KalverFListPaneFocus;
    g_ui.flistFieldChoices = KalverFListChoicesShow;
    g_ui.flistFieldSet = KalverFListFieldSet;
    g_ui.flistFieldGet = KalverFListFieldGet;
}
