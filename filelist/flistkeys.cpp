// What the File List's windows do with keys, characters, the mouse, the wheels and the scroll
// bars; the window procedures stay a thin switch over these.
#include "filelist/flistkeys.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>

#include "core/calls.h"
#include "core/msg.h"
#include "core/tasks.h"
#include "core/session.h"
#include "core/ui.h"
#include "core/vars.h"
#include "edit/editwnd.h"
#include "edit/scrollkey.h"
#include "filelist/dirlist.h"
#include "filelist/flist.h"
#include "filelist/flistcmds.h"
#include "filelist/flistlayout.h"
#include "filelist/flistrange.h"

// Turns keyboard, character, mouse, wheel and scroll bar input into cursor moves, entry selection,
// pending line commands and primary commands for the current File List. Handlers fetch the list
// with FListCurrent and do nothing when there is none. They share the list's cursorRow and
// cursorCol, counted from 1, where 0 means that the cursor is outside the rows. Scrolling mostly
// goes through CallPcmdExecute, after which the handler sets or recomputes the cursor, then
// refreshes the rows and places the caret. Style 'M' (multi-column) moves by selecting entries and
// has no prefix field; the single-column style moves a caret through rows and prefix cells.
static int StyleM(const FList* fl) { return fl->style[0] == 'M'; }

// Rows of the page that show an entry.
static int RowsInUse(const FList* fl) {
    // The last page may be partly filled: with topIndex 5, lastIndex 9 and 20 rows per page, 5
    // rows are in use. The cap covers longer lists, and an empty list with lastIndex -1 and
    // topIndex 0 gives 0.
    int n = fl->lastIndex - fl->topIndex + 1;
    return n < fl->rowsPerPage ? n : fl->rowsPerPage;
}

// The position is zeroed before the focus moves; FListPaneFocusGot takes 0,0 as "no position" and
// starts again at 1,1.
static void CursorOut(SessionContext* s, FList* fl) {
    fl->cursorRow = fl->cursorCol = 0;
    UiFocus(s, nullptr, UI_FOCUS_CMDFIELD);
}

// Moves one step down in the order header, rows, command field. It scrolls only when the cursor is
// on the last row in use and more entries follow the page, and each move within the rows goes back
// to the first prefix cell.
void FListCursorDown(SessionContext* s, int from) {
    FList* fl = FListCurrent(s);
    if (!fl) return;
    if (from == FLIST_FROM_HEADER) {
        fl->cursorRow = fl->cursorCol = 1;
        UiFListPaneFocus(fl);
    } else if (from == FLIST_FROM_PANE) {
        if (fl->cursorRow < RowsInUse(fl)) {
            fl->cursorRow++;
            fl->cursorCol = 1;
        } else if (fl->topIndex + fl->rowsPerPage <= fl->lastIndex) {
            CallPcmdExecute(s, "DOWN 1");
            // The new entry comes in at the bottom, so the cursor belongs on the last row whatever
            // the scroll command did to it.
            fl->cursorRow = fl->rowsPerPage;
        } else {
            CursorOut(s, fl);
        }
    } else {
        return;
    }
    FListCaretPlace(s);
}

// The reverse of FListCursorDown, except that it doesn't scroll: from row 1 the cursor leaves for
// the command field even when entries lie above the page.
void FListCursorUp(SessionContext* s, int from) {
    FList* fl = FListCurrent(s);
    if (!fl) return;
    // The list may have become shorter than the cursor row, so the row is brought back into use
    // before it is compared.
    if (fl->cursorRow > RowsInUse(fl)) fl->cursorRow = RowsInUse(fl), fl->cursorCol = 1;
    if (from == FLIST_FROM_PANE && fl->cursorRow > 1) {
        fl->cursorRow--;
        fl->cursorCol = 1;
    } else if (from == FLIST_FROM_PANE || from == FLIST_FROM_HEADER) {
        fl->cursorRow = fl->cursorCol = 1;
        CursorOut(s, fl);
        // CursorOut zeroes the position, so it is set again here: leaving upward keeps row 1,
        // column 1, while leaving downward keeps 0,0.
        fl->cursorRow = fl->cursorCol = 1;
    } else {
        return;
    }
    FListCaretPlace(s);
}

// A status-window short message goes before a cursor key acts.
static void ShortMsgReset(SessionContext* s) {
    if (s->messagePending) CallStatusLineIdle(s);
}

// PgUp and PgDn in single-column style: the command field's text is the amount; a short message
// stays when the field gives it.
static const ScrollKeyForm kPageKeyForm = {
    .messageEnd = ShortMsgReset, .messageKeptWithAmount = 1, .messageEndOnCtrl = 1, .amountMax = 256};

// Up and Down in multi-column style: the cursor entry is the selected entry.
static void MultiMove(SessionContext* s, FList* fl, int down, int shift) {
    ShortMsgReset(s);
    // With the cursor outside the rows, the move starts from the first entry of the page.
    DirEntry* cur = FListEntryAtRow(fl, fl->cursorRow > 0 ? fl->cursorRow : 1, fl->cursorCol > 0 ? fl->cursorCol : 1);
    DirEntry* to = cur ? (down ? FListShownNext(fl, cur) : FListShownPrev(fl, cur)) : nullptr;
    if (!to) return;
    // Shift onto an entry already selected means the move turns back, so the entry being left is
    // dropped. With A, B and C selected and the cursor on C, Shift+Up deselects C and goes to B.
    if (to->selected && shift) {
        cur->selected = 0;
    } else {
        // The scroll comes before the cursor is computed, so that the target is on the page when
        // FListEntryCursor turns it into a row and column.
        if (down && FListCursorAtLastColumn(fl)) CallPcmdExecute(s, "RIGHT");
        if (!down && fl->cursorRow == 1 && fl->cursorCol == 1 && fl->hOffset > 0) CallPcmdExecute(s, "LEFT");
        if (!shift) {
            FListSelectClear(fl);
            UiFListPaneFocus(fl);
        }
        to->selected = 1;
    }
    FListEntryCursor(fl, to, &fl->cursorRow, &fl->cursorCol);
    FListRowsRefresh(s, fl, 1);
    FListCaretPlace(s);
}

// Returns 0 when the key was dealt with, and 1 when there is no File List or the key isn't handled
// here. The from argument tells which window had the key, since Tab, Enter and Delete act
// differently in the header and in the pane.
int FListKeyDown(SessionContext* s, int from, int vk, int shift, int ctrl) {
    FList* fl = FListCurrent(s);
    if (!fl) return 1;
    const int m = StyleM(fl);
    switch (vk) {
    case VK_BACK:
        FListLcmdType(s, '\b');
        return 0;
    case VK_TAB:
        if (m && from == FLIST_FROM_PANE) {
            MultiMove(s, fl, !shift, 0);
            return 0;
        }
        if (shift) FListCursorUp(s, from);
        else FListCursorDown(s, from);
        return 0;
    case VK_RETURN: {
        char text[1024] = "";
        UiCmdFieldGet(s, text, sizeof text);
        int apply = 0, cr = 0;
        // The hook decides whether Enter runs the command field or only moves the cursor down;
        // without a hook it always runs the field. If neither flag is set, the key has no effect.
        if (g_calls.enterKeyClassify) g_calls.enterKeyClassify(s, vk, 0, &apply, &cr);
        else apply = 1;
        if (apply) CallPcmdCarriageReturn(s, text, 1, 0);
        else if (cr) FListCursorDown(s, from);
        return 0;
    }
    case VK_PRIOR:
    case VK_NEXT:
        if (m) {
            MsgShow(s, "", "Use  F10(Left) / F11(Right)  keys or horizontal scroll bar in multicol File List.");
            return 0;
        }
        PageKeyRun(s, kPageKeyForm, vk == VK_PRIOR, ctrl);
        return 0;
    case VK_HOME:
        UiFocus(s, nullptr, UI_FOCUS_CMDFIELD);
        return 0;
    case VK_LEFT:
    case VK_RIGHT: {
        const int right = vk == VK_RIGHT;
        if (!m) {
            const int okRow = fl->cursorRow >= 1 && fl->cursorRow <= fl->rowsPerPage;
            // The cursor has three places: the two prefix cells and the position after them. Right
            // is allowed from 1 and 2, Left from 2 and 3.
            const int okCol = right ? (fl->cursorCol == 1 || fl->cursorCol == 2) : (fl->cursorCol == 2 || fl->cursorCol == 3);
            if (!okRow || !okCol) {
                MsgSound(s);
                return 0;
            }
            fl->cursorCol += right ? 1 : -1;
            FListCaretPlace(s);
            return 0;
        }
        if (fl->cursorRow == 0) return 0;
        const int pitch = FListPitch(fl);
        if (!right && fl->hOffset == 0 && fl->cursorCol <= 1) return 0;
        if (!right && fl->cursorCol <= 1) {
            CallPcmdExecute(s, "LEFT");
        } else if (right && fl->cursorCol + pitch > (fl->widthChars / pitch - 1) * pitch + 1) {
            CallPcmdExecute(s, "RIGHT");
        } else {
            fl->cursorCol += right ? pitch : -pitch;
        }
        // Looked up after the move or scroll, so it is the entry now at that position. A place
        // without an entry leaves the selection as it was.
        DirEntry* e = FListEntryAtRow(fl, fl->cursorRow, fl->cursorCol);
        if (!e) return 0;
        if (!shift) FListSelectClear(fl);
        UiFListPaneFocus(fl);
        e->selected = 1;
        FListEntryCursor(fl, e, &fl->cursorRow, &fl->cursorCol);
        FListRowsRefresh(s, fl, 1);
        FListCaretPlace(s);
        return 0;
    }
    case VK_UP:
    case VK_DOWN:
        if (m) {
            MultiMove(s, fl, vk == VK_DOWN, shift);
            return 0;
        }
        ShortMsgReset(s);
        if (vk == VK_UP) {
            // Unlike Tab, the arrow keys keep the cursor column, so a column of prefix cells can
            // be walked through. At row 1 with entries above, the list scrolls and the cursor
            // stays on row 1.
            if (fl->cursorRow > 1) fl->cursorRow--;
            else if (fl->cursorRow == 1 && fl->topIndex > 0) CallPcmdExecute(s, "UP 1"), fl->cursorRow = 1;
            else CursorOut(s, fl);
        } else {
            if (fl->cursorRow < RowsInUse(fl)) fl->cursorRow++;
            else if (fl->topIndex + fl->rowsPerPage <= fl->lastIndex) CallPcmdExecute(s, "DOWN 1"), fl->cursorRow = fl->rowsPerPage;
            else CursorOut(s, fl);
        }
        // A cursor coming into the rows from 0,0 has no column yet.
        if (fl->cursorRow > 0 && fl->cursorCol == 0) fl->cursorCol = 1;
        FListCaretPlace(s);
        return 0;
    case VK_INSERT:
        MsgShow(s, "", "Not allowed to change INSERT mode in current context.");
        return 0;
    case VK_DELETE:
        if (from == FLIST_FROM_PANE) FListLcmdDelete(s);
        else MsgSound(s);
        return 0;
    default:
        if (vk >= VK_F1 && vk <= VK_F12) {
            if (g_calls.pfKeyPress) g_calls.pfKeyPress(s, vk);
            return 0;
        }
        return 1;
    }
}

// Right Ctrl acts when it is released, and only if it wasn't used with another key in between;
// FListPaneChar sets ctrlCombination for that. Each Ctrl release clears the flag, so one
// combination can't suppress a later press. Returns 1 for other keys.
int FListKeyUp(SessionContext* s, int vk, LPARAM keyFlags) {
    if (vk != VK_CONTROL || !FListCurrent(s)) return 1;
    if (CallKeyIsRightCtrlUp(keyFlags) && !s->ctrlCombination) {
        int s3270 = 0, sCr = 0;
        CallRightCtrlClassify(s, &s3270, &sCr);
        if (s3270 || sCr) {
            char text[1024] = "";
            UiCmdFieldGet(s, text, sizeof text);
            CallPcmdCarriageReturn(s, text, s3270, sCr);
        }
    }
    s->ctrlCombination = 0;
    return 0;
}

int FListPaneChar(SessionContext* s, int c) {
    FList* fl = FListCurrent(s);
    if (!fl) return 1;
    // FListKeyDown already acts on Backspace, Tab and Enter; handling their characters too would
    // do the work twice.
    if (c == '\b' || c == '\t' || c == '\n' || c == '\r') return 1;
    // Must be tested before the control range below, which would otherwise take Esc (27) for a
    // Ctrl combination.
    if (c == 27) {
        if (s->escPrefixOn) CallEscMarkShow(s, !s->escPending);
        return 0;
    }
    if (c == ' ' && !StyleM(fl)) {
        FListLcmdType(s, c);
        return 0;
    }
    if (c == ' ' && StyleM(fl)) {
        FListSelectClear(fl);
        UiFocus(s, nullptr, UI_FOCUS_CMDFIELD);
        FListRowsRefresh(s, fl, 1);
        return 0;
    }
    // Ctrl with a letter arrives as a code below 32, such as 1 for Ctrl+A. The flag keeps the
    // coming Ctrl release from acting as a key of its own.
    if (c > 0 && c < 32) {
        s->ctrlCombination = 1;
        if (g_calls.keyCtrlPress) g_calls.keyCtrlPress(s, c);
        return 0;
    }
    if (s->escPending) {
        if (g_calls.keyEscPress) g_calls.keyEscPress(s, c);
        return 0;
    }
    if (!StyleM(fl)) FListLcmdType(s, c);
    return 0;
}

// The entry of the cursor row whose prefix field is typed into; null (after a beep) when the
// cursor is not on an entry row of the page.
static DirEntry* PrefixEntry(SessionContext* s, FList* fl) {
    DirEntry* e = nullptr;
    if (fl->cursorRow >= 1 && fl->cursorRow <= fl->rowsPerPage) e = FListEntryAtRow(fl, fl->cursorRow, 1);
    // Rows below the last entry are refused: with topIndex 5 and lastIndex 9, row 6 would be index
    // 10.
    if (e && fl->topIndex + fl->cursorRow - 1 > fl->lastIndex) e = nullptr;
    if (!e) MsgSound(s);
    return e;
}

// The two cells of a pending text, blanks where it is shorter.
static void CellsGet(const DirEntry* e, char* first, char* second) {
    *first = e->pending[0] ? e->pending[0] : ' ';
    *second = e->pending[0] && e->pending[1] ? e->pending[1] : ' ';
}

// Both cells are stored, blanks included, so an emptied field holds two blanks and not an empty
// string. The pending state is updated before the rows are redrawn from it.
static void CellsPut(SessionContext* s, FList* fl, DirEntry* e, char first, char second) {
    e->pending[0] = first;
    e->pending[1] = second;
    e->pending[2] = 0;
    FListLcmdPendingSet(fl, e);
    FListRowsRefresh(s, fl, 1);
    FListCaretPlace(s);
}

// Deletes at the cursor without moving it. With "AB", column 1 gives "B" and a blank because the
// second cell moves left, and column 2 gives "A" and a blank. Column 3 lies past the field and
// beeps.
void FListLcmdDelete(SessionContext* s) {
    FList* fl = FListCurrent(s);
    if (!fl) return;
    if (StyleM(fl)) {
        MsgSound(s);  // a multi-column list has no prefix field
        return;
    }
    DirEntry* e = PrefixEntry(s, fl);
    if (!e) return;
    if (fl->cursorCol != 1 && fl->cursorCol != 2) {
        MsgSound(s);
        return;
    }
    char first, second;
    CellsGet(e, &first, &second);
    if (fl->cursorCol == 1) first = second;
    CellsPut(s, fl, e, first, ' ');
}

void FListLcmdType(SessionContext* s, int c) {
    FList* fl = FListCurrent(s);
    if (!fl) return;
    if (StyleM(fl)) {
        MsgSound(s);
        return;
    }
    FListSelectClear(fl);
    DirEntry* e = PrefixEntry(s, fl);
    if (!e) return;
    if (c == '\b') {
        if (fl->cursorCol != 2 && fl->cursorCol != 3) {
            MsgSound(s);
            return;
        }
        // Backspace is a step left followed by a delete there: with "AB" and the cursor at 3, it
        // goes to 2 and leaves "A".
        fl->cursorCol--;
        FListLcmdDelete(s);
        return;
    }
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (c != ' ' && c != '/' && !letter) {
        MsgShowF(s, "", "'%c'  is not a valid line command in File List", c);
        return;
    }
    if (fl->cursorCol != 1 && fl->cursorCol != 2) {
        MsgSound(s);
        return;
    }
    char first, second;
    CellsGet(e, &first, &second);
    // A letter typed in column 2 goes to the first cell when that is blank, so a command never
    // starts with a gap. On an empty field, typing D twice gives "D" with the cursor at 2, then
    // "DD" with it at 3, where a third letter beeps.
    if (fl->cursorCol == 1) first = static_cast<char>(c);
    else if (first != ' ') second = static_cast<char>(c);
    else first = static_cast<char>(c);
    // The cursor goes on to the second cell after a first letter, past the field after a second;
    // it stays where an emptied field is.
    if (second == ' ' && first != ' ') fl->cursorCol = 2;
    else if (second != ' ') fl->cursorCol++;
    CellsPut(s, fl, e, first, second);
}

void FListPaneFocusGot(SessionContext* s) {
    FList* fl = FListCurrent(s);
    if (!fl) return;
    // Only a cursor without a position is moved to the first row; one set before the focus came,
    // as by a click, stays.
    if (fl->cursorRow == 0 && fl->cursorCol == 0) fl->cursorRow = fl->cursorCol = 1;
    FListCaretPlace(s);
    if (fl->resizePending) {
        // Cleared before the command is sent, so a further focus change doesn't send it again.
        fl->resizePending = 0;
        PostedCommandSend(s, "FILELIST RESIZE");
    }
}

void FListPaneFocusLost(SessionContext* s) {
    FList* fl = FListCurrent(s);
    if (!fl) return;
    fl->cursorRow = fl->cursorCol = 0;
    fl->dragging = 0;
}

// A Shift+click or a drag runs from the first entry selected; with none, the target alone.
static const FListRangeForm kRangeShared = {.nearestFile = 0, .targetAlone = 1};

static void DirRefuse(SessionContext* s) {
    UiMessageBox(s, "Not allowed to select more than one directory.", "VYN Message", UI_BOX_OK);
}

// The last mouse position in the pane while dragging: the direction of the next move.
static int s_dragLastY;

void FListPaneClick(SessionContext* s, int x, int y, int shift, int ctrl) {
    FList* fl = FListCurrent(s);
    if (!fl || !fl->mouseSelect || s->charWidth <= 0) return;
    const int rowH = FListRowHeight(s, fl);
    // Pixels become cells counted from 1: with charWidth 8, x = 35 gives column 5.
    const int col = x / s->charWidth + 1, row = rowH > 0 ? y / rowH + 1 : 1;
    if (row > fl->rowsPerPage) return;
    DirEntry* e = FListEntryAtRow(fl, row, col);
    if (!e || (!StyleM(fl) && row > RowsInUse(fl))) return;
    fl->dragging = 1;
    s_dragLastY = y;
    // In single-column style a click in the first four columns is for typing a line command: it
    // clears the selection and places the cursor, but selects nothing.
    if (!StyleM(fl) && col <= 4) {
        FListSelectClear(fl);
    } else if (FListFirstSelected(fl) && (shift || ctrl)) {
        if (e->isDir && !e->selected) DirRefuse(s);
        else if (shift && !e->selected) FListSelectRange(fl, e, kRangeShared);
        else e->selected = 1;
    } else {
        FListSelectClear(fl);
        e->selected = 1;
    }
    if (StyleM(fl)) {
        DirEntry* first = FListFirstSelected(fl);
        if (first) FListEntryCursor(fl, first, &fl->cursorRow, &fl->cursorCol);
    } else {
        fl->cursorRow = row;
        fl->cursorCol = 1;
    }
    UiFListPaneFocus(fl);
    FListRowsRefresh(s, fl, 1);
    FListCaretPlace(s);
}

void FListPaneDrag(SessionContext* s, int x, int y) {
    FList* fl = FListCurrent(s);
    if (!fl || !fl->dragging || !fl->mouseSelect || s->charWidth <= 0) return;
    const int rowH = FListRowHeight(s, fl);
    const int col = x / s->charWidth + 1, row = rowH > 0 ? y / rowH + 1 : 1;
    // The direction must be taken before the stored position is overwritten.
    const int up = y < s_dragLastY;
    s_dragLastY = y;
    if (row < 1 || row > fl->rowsPerPage) return;
    DirEntry* e = FListEntryAtRow(fl, row, col);
    if (!e || (!StyleM(fl) && (col < 5 || row > RowsInUse(fl)))) return;
    // Dragging on the first or last row scrolls by one. The entry was looked up before this, so
    // the one selected below is the one that was under the pointer before the scroll.
    if (!StyleM(fl) && row == 1 && fl->topIndex > 0) CallPcmdExecute(s, "UP 1");
    else if (!StyleM(fl) && row == fl->rowsPerPage) CallPcmdExecute(s, "DOWN 1");
    if (e->isDir) {
        if (!e->selected) DirRefuse(s);
        return;
    }
    int others = 0;
    for (DirEntry* x = FListShownNext(fl, nullptr); x && !others; x = FListShownNext(fl, x))
        others = x != e && x->selected;
    if (others) {
        DirEntry* prev = FListShownPrev(fl, e);
        // With entries 3 to 6 selected and the pointer moving up onto 5, both neighbours are
        // selected, so 6 is dropped and 3 to 5 remain. At an end of the run one neighbour is
        // unselected, and the range is extended instead.
        DirEntry* next = FListShownNext(fl, e);
        // Inside a run of selected entries the drag turns back: the run shrinks by one.
        if (e->selected && prev && prev->selected && next && next->selected) (up ? next : prev)->selected = 0;
        else FListSelectRange(fl, e, kRangeShared);
    } else {
        e->selected = 1;
    }
    if (StyleM(fl)) {
        FListEntryCursor(fl, e, &fl->cursorRow, &fl->cursorCol);
    } else {
        fl->cursorRow = row;
        fl->cursorCol = 1;
    }
    FListRowsRefresh(s, fl, 1);
    FListCaretPlace(s);
}

void FListPaneDoubleClick(SessionContext* s) {
    FList* fl = FListCurrent(s);
    if (fl) CallPcmdExecute(s, "FILELIST OPEN");
}

void FListWheel(SessionContext* s, int notches, int horizontal) {
    FList* fl = FListCurrent(s);
    if (!fl || notches == 0) return;
    if (StyleM(fl)) {
        MsgShow(s, "", "Use  F10(Left) / F11(Right)  or horizontal scroll buttons in multicol File List.");
        return;
    }
    char cmd[64];
    const int count = notches < 0 ? -notches : notches;
    // One command per notch, so -3 runs up to three; the command is built anew each time, and the
    // first refusal ends the loop.
    for (int i = 0; i < count; ++i) {
        if (!WheelScrollCommand(s, horizontal, notches, cmd, sizeof cmd)) return;
        CallPcmdExecute(s, cmd);
    }
}

void FListVScrollBar(SessionContext* s, int code, int pos) {
    FList* fl = FListCurrent(s);
    if (!fl || StyleM(fl)) return;
    switch (code) {
    case SB_LINEUP: CallPcmdExecute(s, "UP 1"); break;
    case SB_LINEDOWN: CallPcmdExecute(s, "DOWN 1"); break;
    case SB_PAGEUP: ScrollKeyRun(s, kPageKeyForm, "UP"); break;
    case SB_PAGEDOWN: ScrollKeyRun(s, kPageKeyForm, "DOWN"); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
        // The thumb position is a percentage of the last index: 50 with lastIndex 199 gives entry
        // 99.
        int top = pos * fl->lastIndex / 100;
        // While the thumb is tracked, several positions can give the same top entry; these need no
        // redraw.
        if (top == fl->topIndex) break;
        fl->topIndex = top;
        FListRowsRefresh(s, fl, 1);
        UiFListPositionShow(fl, top == 0 ? 0 : pos, -1);
        fl->cursorRow = fl->cursorCol = 0;
        UiFocus(s, nullptr, UI_FOCUS_CMDFIELD);
        FListCaretPlace(s);
        break;
    }
    default: break;
    }
}

static int32_t s_hScrollRefusalShown;

void FListHScrollBar(SessionContext* s, int code, int pos) {
    FList* fl = FListCurrent(s);
    if (!fl) return;
    if (StyleM(fl)) {
        MsgShowOnce(s, &s_hScrollRefusalShown, "PROCFLIST05", "%s", "Horizontal scroll not allowed in current context");
        return;
    }
    switch (code) {
    case SB_LINELEFT: CallPcmdExecute(s, "LEFT 1"); break;
    case SB_LINERIGHT: CallPcmdExecute(s, "RIGHT 1"); break;
    case SB_PAGELEFT: CallPcmdExecute(s, "LEFT"); break;
    case SB_PAGERIGHT: CallPcmdExecute(s, "RIGHT"); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        if (fl->widthChars - fl->nameWidth > 0) {
            fl->hOffset = pos * (fl->widthChars - fl->nameWidth) / 100;
            FListRowsRefresh(s, fl, 1);
            FListHScrollSync(s);
        }
        break;
    default: break;
    }
}

// A null text marks an item without a command word; FListPopupCommand ignores its id.
const FListPopupItem kFListPopupItems[] = {
    {1, "Edit"},   {2, "Browse"}, {3, "View"},    {4, "Copy..."}, {5, "Move..."},  {6, "Delete"},
    {7, "Shred"},  {8, "Rename"}, {9, "Print"},   {10, "Info"},   {11, "Xclude"},  {12, nullptr},
    {13, "Encrypt"}, {14, "Open"}, {15, "Touch"}, {16, "UserCmd"}, {17, nullptr},  {18, "CutX"},
    {19, "CopyX"}, {20, "PasteX"}, {21, nullptr}, {22, "Restore"},
};
const int kFListPopupItemCount = static_cast<int>(sizeof kFListPopupItems / sizeof kFListPopupItems[0]);

void FListPopupCommand(SessionContext* s, int id) {
    FList* fl = FListCurrent(s);
    if (!fl) return;
    // Cleared first, so an unknown id or one without text leaves the word empty and nothing runs.
    // Otherwise the word must be in place before FILELIST OPEN is executed, as the command text
    // doesn't carry it.
    fl->popupWord[0] = 0;
    for (int i = 0; i < kFListPopupItemCount; ++i)
        if (kFListPopupItems[i].id == id && kFListPopupItems[i].text) StrCopyField(fl->popupWord, kFListPopupItems[i].text);
    if (fl->popupWord[0]) CallPcmdExecute(s, "FILELIST OPEN");
}
