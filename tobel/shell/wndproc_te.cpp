// The main window procedure: keeps the panel in step with the window, paints, closes in order, and
// routes keys, mouse, wheel, dropped files and posted commands to the panel's handlers.
#include "tobel/shell/wndproc_te.h"

#include <shellapi.h>

#include <cstdlib>
#include <cstring>

#include "core/calls.h"
#include "core/dialogstep.h"
#include "core/fonts.h"
#include "core/win32/fonts_win32.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "core/winpos.h"
#include "core/xlate.h"
#include "edit/autoscroll.h"
#include "edit/checkpoint.h"
#include "edit/cursor.h"
#include "edit/editrec.h"
#include "edit/editwnd.h"
#include "edit/line.h"
#include "shell/cmdarea.h"
#include "shell/keys.h"
#include "shell/mainframe.h"
#include "shell/win32/filedrop.h"
#include "tobel/edit/editarea_te.h"
#include "tobel/dialogs/dialogrun_te.h"
#include "tobel/filelist/flistlcmd_te.h"
#include "tobel/filelist/flistpanel_te.h"
#include "tobel/filelist/flistsel_te.h"
#include "tobel/filelist/flist_te.h"
#include "tobel/core/keys_te.h"
#include "tobel/shell/menu_te.h"
#include "tobel/core/paint_te.h"
#include "tobel/core/panel_te.h"
#include "tobel/shell/popup_te.h"
#include "tobel/core/sessionsvc_te.h"
#include "tobel/core/stack_te.h"
#include "tobel/core/session_te.h"

// The display font goes to the panel's cell metrics; the height adjust of its face applies.
static void DisplayFontApply(SessionContext* s, HFONT font, const char* face, int charWidth, int cellHeight) {
    TobelSession* t = Te();
    if (t->displayFont && t->displayFont != GetStockObject(SYSTEM_FIXED_FONT) && t->displayFont != font)
        DeleteObject(t->displayFont);
    t->displayFont = font;
    t->charWidth = charWidth > 0 ? charWidth : 8;
    const int cell = cellHeight > 0 ? cellHeight : 16;
    t->charHeight = FontHeightAdjust(s, "ZFONT.DISPLAY.HEIGHTADJUST", face, cell);
    if (t->charHeight < 1) t->charHeight = cell;
    FieldEffectApply(s);
}

void DisplayFontSet(SessionContext* s) {
    static const TextFontForm form = {"ZFONT.DISPLAY", "Unable to set font, '%s,%s,%s,%s', using default font.",
                                      DisplayFontApply};
    TextFontSet(s, form);
}

void DisplayFontRenew(SessionContext* s) {
    DisplayFontSet(s);
    RECT client;
    if (s->mainWindow && GetClientRect(s->mainWindow, &client)) MainWndPanelRenew(s, client.right, client.bottom);
}

int ScrollDelayMs(const char* speed) {
    // The speeds 1 to 5 are steps of their own; a larger number is the delay itself.
    static const int kStepMs[] = {250, 200, 150, 100, 50};
    char* end = nullptr;
    long n = strtol(speed ? speed : "", &end, 10);
    if (!speed || end == speed) return 1;
    if (n >= 1 && n <= 5) return kStepMs[n - 1];
    return n > 0 ? static_cast<int>(n) : 1;
}

void TeMainWindowMove(SessionContext* s) {
    HWND w = s->mainWindow;
    if (!w || IsZoomed(w) || IsIconic(w)) return;
    RECT outer, client;
    GetWindowRect(w, &outer);
    GetClientRect(w, &client);
    // The frame and caption as the window has them now.
    int dw = (outer.right - outer.left) - client.right, dh = (outer.bottom - outer.top) - client.bottom;
    MoveWindow(w, outer.left, outer.top, Te()->panelPixelWidth + dw, Te()->panelPixelHeight + dh, TRUE);
}

// A function key (1..12) with the shift states held, run as its number 1..48; altHeld for a key
// that came with Alt (a system key), whatever the key state says.
static void FKeyPress(SessionContext* s, int n, bool altHeld = false) {
    const bool shift = GetKeyState(VK_SHIFT) < 0, ctrl = GetKeyState(VK_CONTROL) < 0,
               alt = altHeld || GetKeyState(VK_MENU) < 0;
    if (!shift && ctrl) Te()->ctrlMark = 1;
    int number = PfKeyNumberFor(VK_F1 + n - 1, shift, ctrl, alt);
    InsertModeEndOnKey(s);
    PanelPfKeyRun(Te()->panel, number);
}

int TeCloseTasks(SessionContext* s) {
    TobelSession* t = Te();
    // The edits open now come back at the next start (with ZEDIT.STICKY.EDITS "TRUE").
    StickyEditsCheckpointWrite(s);
    t->closing = 1;
    // A dialog shown on the panel waits for no one: closing cancels it (its task with it), where a
    // dialog task left on top would keep the program open without a word.
    s->noTaskActivation = 1;
    for (TaskNode* top = TaskTop(s); top && top->kind == TASK_DIALOG; top = TaskTop(s)) {
        if (DialogAnswerPending(s)) DialogAnswered(s, DLGRUN_CANCEL);
        if (TaskTop(s) == top) TaskPop(s);
    }
    // Every task is asked, however many there are; one that refuses keeps the program open.
    if (MainWndTasksEnd(s) != 0) {
        t->closing = 0;
        s->noTaskActivation = 0;
        if (t->panelStack.head) PanelReshow(s);
        return -1;
    }
    PanelStackClear();
    return 0;
}

static void SizeChanged(SessionContext* s, int type, int width, int height) {
    const bool wasMin = s->minimized != 0, wasMax = s->maximized != 0;
    const bool min = type == SIZE_MINIMIZED, max = type == SIZE_MAXIMIZED;
    // While a user dialog is shown the window goes from one of its states to another, never to a
    // new size: a size in the state it is in is refused.
    if (Te()->userDialog && min == wasMin && max == wasMax) {
        UserDialogBlockedMsg(s, "Not allowed to change VYN window size");
        return;
    }
    s->minimized = min;
    s->maximized = max;
    if (Te()->userDialog) {
        if (!min && !wasMin) UserDialogBlockedMsg(s, "Main window size change ignored");
        return;
    }
    if (s->minimized) return;
    MainWndPanelRebuild(s, width, height, s->maximized);
    WinPosWrite(s, "Current");
}

static void AfterPaint(SessionContext* s) {
    TobelSession* t = Te();
    const int delay = ScrollDelayMs(VarGet(s, "ZVSCROLLSPEED"));
    if (t->paintDelay) {
        t->paintDelay = 0;
        Sleep(delay);
    }
    if (t->leftButton && t->repeatCommand[0] && GetKeyState(VK_SHIFT) < 0) {
        Sleep(delay);
        UiCommandPost(s, t->repeatCommand);
    }
    // A drag held at an edge of the edit scrolls on, a step after each paint, while the button is
    // down.
    if (t->dragAtEdge) {
        t->dragAtEdge = 0;
        if (t->leftButton && GetKeyState(VK_LBUTTON) < 0)
            PostMessageA(s->mainWindow, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(t->dragX, t->dragY));
    }
}

static void KeyDown(SessionContext* s, WPARAM vk, LPARAM lp) {
    TextPanel* p = Te()->panel;
    if (!p) return;
    const bool ctrl = GetKeyState(VK_CONTROL) < 0, shift = GetKeyState(VK_SHIFT) < 0;
    if (int f = PfKeyFromKeyData(static_cast<unsigned long>(lp))) {
        FKeyPress(s, f);
        return;
    }
    switch (vk) {
    case VK_BACK: PanelKeyBackspace(p); break;
    case VK_TAB: shift ? PanelKeyBackTab(p) : PanelKeyTab(p); break;
    case VK_RETURN:
        if (lp & (1 << 24)) PanelActionRun(p, Te()->numEnterAction);
        else PanelActionRun(p, ctrl ? Te()->ctrlEnterAction : Te()->enterAction);
        break;
    case VK_PRIOR: PanelKeyPage(p, 1, ctrl); break;
    case VK_NEXT: PanelKeyPage(p, 0, ctrl); break;
    case VK_END: ctrl ? CtrlKeyCommandRun(s, "ZCTRL.END") : PanelKeyEnd(p); break;
    case VK_HOME: PcmdFieldFocus(p); break;
    case VK_LEFT: PanelKeyLeft(p); break;
    case VK_RIGHT: PanelKeyRight(p); break;
    case VK_UP: PanelKeyUp(p); break;
    case VK_DOWN: PanelKeyDown(p); break;
    case VK_INSERT: CallPcmdExecute(s, "KEY INSERT"); break;
    case VK_DELETE: ctrl ? CtrlKeyCommandRun(s, "ZCTRL.DEL") : PanelKeyDelete(p); break;
    default: break;
    }
}

// Alt combinations; returns 1 when one applied.
static int SysKeyDown(SessionContext* s, WPARAM vk, LPARAM lp) {
    TextPanel* p = Te()->panel;
    if (!p) return 0;
    const bool single = (lp & 0xFFFF) == 1, altBit = (lp >> 29) & 1;
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    if (single && altBit) {
        if (vk >= VK_F1 && vk <= VK_F12) {
            FKeyPress(s, static_cast<int>(vk - VK_F1 + 1), true);
            return 1;
        }
        // A letter drops its menu of the menu bar where the bar has one; else a digit, a letter
        // (lower-cased) or a punctuation key runs its mapping.
        const bool letter = vk >= 'A' && vk <= 'Z', digit = vk >= '0' && vk <= '9';
        const char* menu = letter ? MenuBarMenuFor(static_cast<char>(vk)) : nullptr;
        if (!shift && Te()->menuBarStyle && menu) {
            MenuBarCmd(s, menu);
            return 1;
        }
        char key[2] = {AsciiLower(static_cast<char>(vk)), 0};
        if (const char* word = letter || digit ? key : KeyPunctName(static_cast<int>(vk))) {
            PanelKeyMapRun(p, shift ? "ALTSHIFT" : "ALT", word);
            return 1;
        }
    }
    if (vk == VK_F10 && !altBit) {
        PostMessageA(s->mainWindow, WM_KEYDOWN, VK_F10, lp);
        return 1;
    }
    return 0;
}

static void CharTyped(SessionContext* s, WPARAM ch, LPARAM lp) {
    TextPanel* p = Te()->panel;
    if (!p) return;
    if (char letter = CtrlLetter(static_cast<unsigned>(ch))) {
        Te()->ctrlMark = 1;
        char key[2] = {letter, 0};
        PanelKeyMapRun(p, GetKeyState(VK_SHIFT) < 0 ? "CTRLSHIFT" : "CTRL", key);
        return;
    }
    if (ch < 32) return;
    if (ch == '+' && lp == ((78 << 16) | 1)) {
        if (PanelActionRun(p, Te()->numPlusAction)) return;
    }
    // Typed into an ASCII-IBMPC file, a command or a field, a character takes the file's code.
    ch = static_cast<WPARAM>(XlateTypedChar(s, static_cast<int>(ch & 0xFF)));
    // Typing on an entry line ends a mouse selection of entries.
    if (FListTe* ft = FListOnPanel()) {
        if (ft->selectionActive && FListRowKind(ft, p->caretRow) == FROW_ENTRY) {
            FListSelectionClear(s);
            FListLcmdParse(s, ft);
            FListPanelBuild(s, ft);
        }
    }
    if (ch == ' ' && DLMObjIsCheckbox(p, p->caretRow, p->caretCol)) {
        CheckboxToggle(p, DLMObjAt(p, p->caretRow, p->caretCol));
        return;
    }
    PanelCharTyped(p, static_cast<char>(ch));
}

// A client point in the pixels of the edit area, whose first cell is the first line row's first.
static void EditAreaPoint(const EditRecord* e, int x, int y, int* ex, int* ey) {
    *ex = x + 1;
    *ey = y - (EditPanelRowOf(e, 1) - 1) * TeLineHeight() + 1;
}

// A left press in an edit: on a line row the edit cursor goes to the cell, the selection goes, and
// a drag from there selects (a rectangle with Ctrl held); elsewhere the edit cursor leaves the
// lines (it stands on the command line).
static void EditClick(SessionContext* s, int x, int y) {
    TextPanel* p = Te()->panel;
    EditRecord* e = EditCurrentTe();
    if (!e) return;
    if (EditCursorFromCaret(e, p)) {
        int ex, ey;
        EditAreaPoint(e, x, y, &ex, &ey);
        EditMousePress(e, ex, ey, GetKeyState(VK_CONTROL) < 0);
        SetCapture(s->mainWindow);
        EditCaretPlace(s);
        EditFlagsApply(s, e);
    } else {
        EditCursorOffLines(s, e);
    }
}

// The held left button moved: in an edit the selection follows it, row by row and column by
// column; held at an edge of the edit the view scrolls, a step after each paint.
static void MouseMove(SessionContext* s, int x, int y) {
    TobelSession* t = Te();
    t->dragAtEdge = 0;
    EditRecord* e = EditCurrentTe();
    if (!t->leftButton || !t->panel || !e || !e->mouseButtonDown) return;
    LineRecord* l = EditCursorLine(e);
    if (!l || (l->type != LINE_DATA && l->type != LINE_TOP && l->type != LINE_BOTTOM)) return;
    if (!EditMouseDragAllowed(e)) return;
    if (!e->selAnchorLine && !e->selectionActive) return;
    int ex, ey, cx, cy;
    EditAreaPoint(e, x, y, &ex, &ey);
    if (EditDragStep(e, ex, ey, GetKeyState(VK_CONTROL) < 0, EditCellSize{t->charWidth, TeLineHeight()}, &cx, &cy)) {
        t->paintDelay = 1;
        t->dragAtEdge = 1;
        t->dragX = x;
        t->dragY = y;
    }
    e->cursorMoved = 0;
    EditCaretPlace(s);
    EditFlagsApply(s, e);
}

static void LeftDown(SessionContext* s, int x, int y) {
    TobelSession* t = Te();
    TextPanel* p = t->panel;
    t->leftButton = 1;
    if (!p || !t->panelStack.head) return;
    if (PanelScrollBarClick(p, x, y)) return;
    const int row = DLMRowFromY(p, y), col = DLMColFromX(p, x);
    DLMCaretSet(p, row, col);
    // Buttons, check boxes and a choice's arrow act when the button comes up.
    if (DLMObjIsButton(p, row, col) || DLMObjIsCheckbox(p, row, col) || DLMObjIsChoiceArrow(p, row, col)) return;
    FListPanelClick(s, row, col, GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0);
    SetFocus(s->mainWindow);
    EditClick(s, x, y);
}

static void LeftUp(SessionContext* s, int x, int y) {
    TobelSession* t = Te();
    TextPanel* p = t->panel;
    t->leftButton = 0;
    t->dragAtEdge = 0;
    if (GetCapture() == s->mainWindow) ReleaseCapture();
    if (EditRecord* e = EditCurrentTe()) EditMouseRelease(e);
    if (!p || !t->panelStack.head) return;
    const int row = DLMRowFromY(p, y), col = DLMColFromX(p, x);
    if (DLMObjIsButton(p, row, col)) {
        PanelButtonPress(p, row, col);
    } else if (DLMObjIsCheckbox(p, row, col)) {
        PanelObj* box = DLMObjAt(p, row, col);
        CheckboxToggle(p, box);
        // A File List's check box carries the command that applies it.
        if (box->extra && FListOnPanel()) {
            PcmdFieldSet(p, box->extra);
            FListPanelInput(s);
        }
    } else if (DLMObjIsChoiceArrow(p, row, col)) {
        PanelObj* choice = DLMObjAt(p, row, col);
        PopupCellSet(s, row, choice->col + choice->displayWidth - 2);
        PopupMenuShow(s, "CHOICE");
    }
}

static void LeftDoubleClick(SessionContext* s, int x, int y) {
    TextPanel* p = Te()->panel;
    if (!p || PanelScrollBarClick(p, x, y)) return;
    const int row = DLMRowFromY(p, y), col = DLMColFromX(p, x);
    DLMCaretSet(p, row, col);
    const char* kind = PanelTopKind();
    if (!strcmp(kind, "dialog") && DialogListHit(s, row, col)) {
        // The entry is chosen as if S were typed beside it and Enter pressed.
        PanelObj* lcmd = DLMObjAt(p, row, 2);
        if (!lcmd || lcmd->type != POBJ_INPUT) return;
        DLMCaretSet(p, row, 2);
        DLMObjSetText(lcmd, "S");
        DLMRowsInvalidate(p, row, 1);
        PanelEnterAction(p);
    } else if (!strcmp(kind, "filelist")) {
        FListPanelDoubleClick(s, row, col);
    } else if (EditRecord* e = EditCurrentTe()) {
        if (!EditCursorFromCaret(e, p)) return;
        EditMouseDoubleClick(e);
        if ((e = EditCurrentTe()) != nullptr) EditFlagsApply(s, e);
    }
}

// The pop-up menu a right click asks for at the cell, as the command that shows it.
const char* PopupMenuFor(SessionContext* s, int row, int col) {
    TextPanel* p = Te()->panel;
    if (!p) return nullptr;
    if (FieldAtCaret(p)) return "POPUPMENU INPUTFIELD";
    const char* kind = PanelTopKind();
    if (!strcmp(kind, "dialog") && DialogListHit(s, row, col)) return "POPUPMENU DLGLIST";
    if (FListTe* ft = FListOnPanel())
        if (FListRowKind(ft, row) == FROW_ENTRY) return "POPUPMENU FILELIST";
    if (EditCurrentTe() && row >= p->firstEditRow && row <= p->lastEditRow) return "POPUPMENU EDIT";
    return nullptr;
}

static void RightDown(SessionContext* s, int x, int y) {
    TextPanel* p = Te()->panel;
    if (!p || !Te()->panelStack.head) return;
    const int row = DLMRowFromY(p, y), col = DLMColFromX(p, x);
    DLMCaretSet(p, row, col);
    PopupCellSet(s, row, col);
    // On a line of the edit the edit cursor goes there first: the pop-up's line commands act on it.
    if (!FieldAtCaret(p) && EditCursorFromCaret(EditCurrentTe(), p)) EditCaretPlace(s);
    if (const char* command = PopupMenuFor(s, row, col)) CallPcmdExecute(s, command);
    SetFocus(s->mainWindow);
}

int WheelCommand(SessionContext* s, const PanelStackEntry* top, int horizontal, int delta, char* out, int size) {
    out[0] = '\0';
    const bool scrolls = horizontal ? EditOfEntryTe(top) != nullptr
                                    : top && (!strcmp(top->kind, "dialog") || !strcmp(top->kind, "filelist") ||
                                              EditOfEntryTe(top));
    return scrolls && WheelScrollCommand(s, horizontal, delta, out, size);
}

static void Wheel(SessionContext* s, int delta, bool horizontal) {
    char command[32];
    if (WheelCommand(s, PanelStackTop(), horizontal, delta, command, sizeof command)) CallPcmdExecute(s, command);
}

LRESULT CALLBACK MainWndProcTe(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    SessionContext* s = g_session;
    if (!s || !s->mainWindow) return DefWindowProcA(w, msg, wp, lp);
    if (UiInputRefused(msg) && !(msg == WM_COMMAND && LOWORD(wp) == 0)) return DefWindowProcA(w, msg, wp, lp);
    TobelSession* t = Te();
    // The point of a move or a mouse message, in client pixels.
    const int x = static_cast<short>(LOWORD(lp)), y = static_cast<short>(HIWORD(lp));
    switch (msg) {
    case WM_MOVE: MainWndMoved(s, x, y); break;
    case WM_SIZE:
        SizeChanged(s, static_cast<int>(wp), LOWORD(lp), HIWORD(lp));
        if (t->userDialog) return 0;
        break;
    case WM_SETFOCUS: DLMCaretReset(t->panel); break;
    case WM_KILLFOCUS:
        HideCaret(w);
        DestroyCaret();
        break;
    case WM_PAINT:
        PanelPaint(s);
        AfterPaint(s);
        break;  // the default procedure validates what was not painted
    case WM_CLOSE:
        if (TeCloseTasks(s) != 0) {
            SetFocus(w);
            return 0;
        }
        PostQuitMessage(0);
        return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    case WM_KEYDOWN: KeyDown(s, wp, lp); return 0;
    case WM_KEYUP:
        if (wp == VK_CONTROL) {
            const bool act = KeyIsRightCtrlUp(lp) && !t->ctrlMark;
            t->ctrlMark = 0;
            if (act && PanelActionRun(t->panel, t->rightCtrlAction)) return 0;
        }
        break;
    case WM_CHAR: CharTyped(s, wp, lp); break;
    case WM_SYSKEYDOWN:
        if (SysKeyDown(s, wp, lp)) return 0;
        break;
    case WM_COMMAND:
        if (LOWORD(wp) == 0) {
            if (lp) PostedCommandRun(s, reinterpret_cast<const char*>(lp));
        } else if (LOWORD(wp) >= POPUP_FIRST_ID && LOWORD(wp) <= 199) {
            PopupMenuPick(s, LOWORD(wp));
        }
        return 0;
    case WM_MENUCHAR: {
        // The menu-bar pop-up's lines begin with their mnemonics.
        const int item = reinterpret_cast<HMENU>(lp) == PopupMenuCurrent()->menu ? PopupMenuMnemonic(LOWORD(wp)) : -1;
        if (item >= 0) return MAKELRESULT(item, MNC_EXECUTE);
        break;
    }
    case WM_LBUTTONDOWN: LeftDown(s, x, y); return 0;
    case WM_LBUTTONUP: LeftUp(s, x, y); break;
    case WM_MOUSEMOVE: MouseMove(s, x, y); return 0;
    case WM_LBUTTONDBLCLK: LeftDoubleClick(s, x, y); return 0;
    case WM_RBUTTONDOWN: RightDown(s, x, y); return 0;
    case WM_MOUSEWHEEL: Wheel(s, GET_WHEEL_DELTA_WPARAM(wp), false); return 0;
    case WM_MOUSEHWHEEL: Wheel(s, GET_WHEEL_DELTA_WPARAM(wp), true); return 0;
    case WM_DROPFILES: MainWndFilesDrop(s, reinterpret_cast<HDROP>(wp)); return 0;
    default: break;
    }
    return DefWindowProcA(w, msg, wp, lp);
}
