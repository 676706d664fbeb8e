// Cursor movement, keyboard selection, edge scrolling, caret and scroll-bar positions.
#include <windows.h>

#include <cstring>

#include "core/calls.h"
#include "core/edition.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/ui.h"
#include "edit/lineprim.h"
#include "edit/cursor.h"
#include "edit/editrec.h"
#include "edit/selection.h"
#include "edit/editstate.h"
#include "edit/editwnd.h"
#include "edit/line.h"
#include "edit/load.h"
#include "edit/profile.h"
#include "edit/typing.h"

// Turns cursor keys and mouse points into changes of cursorRow, cursorCol, horizOffset and
// frame[0] on the edit record. Rows and columns count from 1 on the screen; a column right of
// prefixWidth shows text position cursorCol - prefixWidth + horizOffset. The one-step movers call
// SelectStart while the cursor is still on its old cell, then step or scroll at the edge, then
// call SelectFollow to stretch the selection to the new cell. A vertical scroll replaces frame[0]
// and rebuilds the frame, so the cursor's row must be looked up again. EditCaretPlace turns the
// resulting state into caret and scroll positions.
static int Rows(EditRecord* e) {
    int r = e->session->textRows;
    return r > EDIT_FRAME_ROWS ? EDIT_FRAME_ROWS : r;
}
static void Moved(EditRecord* e) { e->cursorMoved = 1; }

// Edge scrolls invalidate the view and hand the focus back unless the edit window has it.
static void ScrollDone(EditRecord* e) {
    e->repaintAll = 1;
    if (e->fieldBarShown) EditFieldbarRepaint(e);
    if (e->focusPlace == 3)
        Moved(e);
    else
        EditCmdFieldFocusGive(e);
}

// The last row that shows a line (HEX mode: the last row of the last whole group).
static int LastRow(EditRecord* e) {
    int rows = Rows(e);
    if (e->hexMode) {
        // With 26 rows and hexRowsPerLine 3 a group takes 4 rows: 26 / 4 * 4 - 3 = 21, the row on
        // which the sixth and last whole group begins.
        int g = e->hexRowsPerLine + 1;
        if (g > 0) rows = rows / g * g - e->hexRowsPerLine;
    }
    return rows;
}

// Makes the nearest shown line before frame[0] the new top. With toFirstRow the cursor goes to the
// line scrolled in, otherwise it stays with its own line, which now sits lower. At the start of
// the list nothing changes, not even the repaint flag.
void EditScrollUpLine(EditRecord* e, int toFirstRow) {
    LineRecord* top = e->frame[0];
    if (!top) return;
    // Hidden lines are passed over, and hex rows too, because a view has to begin with the line
    // they belong to.
    LineRecord* prev = top->prev;
    while (prev && (!LineIsShown(e, prev) || LineIsHexRow(prev))) prev = prev->prev;
    if (!prev) return;
    // Taken before frame[0] is replaced, as cursorRow names another line afterwards.
    LineRecord* cur = EditCursorLine(e);
    e->frame[0] = prev;
    EditFrameBuild(e);
    // A cursor line pushed out at the bottom gives row 0 from EditLineRow; the old row is kept
    // then, so the cursor stays in the view.
    if (toFirstRow)
        e->cursorRow = 1;
    else if (cur && e->cursorRow < Rows(e))
        e->cursorRow = EditLineRow(e, cur) ? EditLineRow(e, cur) : e->cursorRow;
    ScrollDone(e);
}

void EditScrollDownLine(EditRecord* e, int toLastRow) {
    LineRecord* top = e->frame[0];
    if (!top) return;
    LineRecord* last = EditFrameLastLine(e);
    // The last framed line has no successor, so more is loaded before top->next is read and the
    // new frame is built.
    if (last && !last->next) FileLoadChunk(e);
    LineRecord* cur = EditCursorLine(e);
    LineRecord* next = top->next;
    // The bottom line may head the view, but nothing can be scrolled in after it.
    if (top->type == LINE_BOTTOM) return;
    while (next && (!LineIsShown(e, next) || LineIsHexRow(next))) next = next->next;
    if (!next) return;
    e->frame[0] = next;
    EditFrameBuild(e);
    if (toLastRow) {
        // Near the end of the file the frame has empty rows below the bottom line. With LastRow 20
        // and five framed lines the cursor backs up to row 5.
        int r = LastRow(e);
        while (r > 1 && !e->frame[r - 1]) --r;
        e->cursorRow = r;
    } else if (cur && EditLineRow(e, cur)) {
        e->cursorRow = EditLineRow(e, cur);
    } else if (e->cursorRow > 1) {
        // Reached when the cursor row held no line or its line is no longer framed; row 1 stays,
        // since rows start at 1.
        --e->cursorRow;
    }
    ScrollDone(e);
}

void EditScrollLeftCol(EditRecord* e) {
    // The cursor goes to the first text column even when horizOffset is already 0.
    e->cursorCol = e->prefixWidth + 1;
    if (e->horizOffset > 0) --e->horizOffset;
    ScrollDone(e);
}

void EditScrollRightCol(EditRecord* e) {
    const int x = EditUsableColumns(e);
    // The left side is the text position under column x: prefix 7, x 80 and offset 0 give 73.
    // Scrolling goes on until that position is one past the record length, so the cursor can stand
    // behind the last character.
    if (e->horizOffset - e->prefixWidth + x <= EditMaxRecLen(e)) {
        e->cursorCol = x;
        ++e->horizOffset;
    }
    ScrollDone(e);
}

// ---------------------------------------------------------------------------------------------
// Keyboard selection

static int SelectionAllowedOn(EditRecord* e, LineRecord* l) {
    // An excluded marker counts as selectable only in editions without selNonDataRefused. Pending
    // prefix entries and HEX mode rule out key selection on any line.
    const int marker = l && l->type == LINE_EXCLUDED && !Edition().selNonDataRefused;
    return l && (l->type == LINE_DATA || marker) && !e->prefixEntries.head && !e->hexMode;
}

// The next shown data line after (dir 1) or before (dir -1) the line, or null.
static LineRecord* NextShownData(EditRecord* e, LineRecord* l, int dir) {
    for (l = dir > 0 ? l->next : l->prev; l; l = dir > 0 ? l->next : l->prev)
        if (l->type == LINE_DATA && LineIsShown(e, l)) return l;
    return nullptr;
}

// With both steps 0 it plants anchor and end at the cursor and takes over mode m. With a step it
// keeps the anchor and the stored selMode and moves just the end, so m no longer decides the kind
// of selection. Call it with zero steps before the cursor moves and with the step after.
void SelectionExtendKey(EditRecord* e, int colStep, int rowStep, int m) {
    LineRecord* l = EditCursorLine(e);
    if (!l) l = e->frame[0];
    if (!l) return;
    int d = e->cursorCol - e->prefixWidth + e->horizOffset;
    // With prefix 7, cursorCol 17 and horizOffset 20, d is 30; on a line of 12 characters it
    // becomes 13, the place just behind the text.
    if (d > l->textLength + 1) d = l->textLength + 1;
    if (d < 1) d = 1;
    if (e->cursorCol <= e->prefixWidth) {
        m = CURSOR_LINES;
        d = 1;
    }
    // The top line is accepted only when reached by going up and the bottom line only by going
    // down, so neither can be the anchor.
    if (!(l->type == LINE_DATA || l->type == LINE_EXCLUDED || (l->type == LINE_TOP && rowStep == -1) ||
          (l->type == LINE_BOTTOM && rowStep == 1)))
        return;
    if (colStep == 0 && rowStep == 0) {
        SelectionClear(e);
        // The marker stands in front of the lines it hides, so the anchor goes to the first of
        // those.
        if (l->type == LINE_EXCLUDED && l->next) l = l->next;
        e->selAnchorLine = e->selEndLine = l;
        e->selAnchorCol = e->selEndCol = m == CURSOR_LINES ? 1 : d;
        if (m == CURSOR_LINES) e->selEndCol = 128000;
        e->selMode = m;
        e->selectionActive = 1;
        e->selEndExclusive = m == CURSOR_LINES && Edition().selLinesEndExclusive;
    } else if (e->selAnchorLine) {
        if (colStep) e->selEndCol = d;
        if (rowStep && e->selEndExclusive) {
            // The line the cursor reached ends the selection without being part of it.
            e->selEndLine = l;
        } else if (rowStep) {
            LineRecord* end;
            if (l == e->selAnchorLine) {
                // Back on the anchor line a rectangle or lines selection ends; a stream goes on,
                // as it can cover part of one line.
                if (e->selMode != CURSOR_STREAM) {
                    SelectionClear(e);
                    return;
                }
                end = l;
            } else if (l == e->selEndLine) {
                // The cursor stands on the line that already ends the selection, so the end moves
                // one shown data line further in the same direction.
                end = NextShownData(e, l, rowStep);
                if (!end) {
                    SelectionClear(e);
                    return;
                }
            } else {
                end = l;
            }
            int col = d;
            // A stream that reaches the top line ends at column 1 of the line below it, one that
            // reaches the bottom line ends just behind the text of the line above it. The text is
            // covered up to the file's edge and the special line stays out.
            if (e->selMode == CURSOR_STREAM && end->type == LINE_TOP && end->next) {
                end = end->next;
                col = 1;
            } else if (e->selMode == CURSOR_STREAM && end->type == LINE_BOTTOM && end->prev) {
                end = end->prev;
                col = end->textLength + 1;
            }
            // Going down, the end becomes the last line of the hidden run, going up its first, so
            // the whole run lies between anchor and end either way.
            if (end->type == LINE_EXCLUDED) {
                // Over the lines hidden behind the marker.
                LineRecord* hidden = end->next;
                if (rowStep > 0) {
                    while (hidden && !hidden->visible && hidden->next && !hidden->next->visible) hidden = hidden->next;
                }
                if (hidden && !hidden->visible) end = hidden;
            }
            e->selEndLine = end;
            // A rectangle keeps its end column on a row step; only a column step changes it.
            if (e->selMode == CURSOR_LINES)
                e->selEndCol = 128000;
            else if (e->selMode == CURSOR_STREAM)
                e->selEndCol = col;
        }
    }
    SelectionSet(e);
    e->repaintAll = 1;
}

// ---------------------------------------------------------------------------------------------
// Cursor movers

static void SelectStart(EditRecord* e, int m) {
    // Runs before the cursor moves. A plain move drops the selection; a selecting one plants the
    // anchor on the old cell the first time, and later moves find selectionActive set and leave
    // the anchor alone.
    if (m == CURSOR_PLAIN) {
        if (e->selectionActive) SelectionClear(e);
        return;
    }
    if (!e->selectionActive && SelectionAllowedOn(e, EditCursorLine(e))) SelectionExtendKey(e, 0, 0, m);
}

// A key selection run onto a special line it may not take: cleared, with why.
static void SelectionNonDataRefuse(EditRecord* e, LineRecord* l) {
    SelectionClear(e);
    e->mouseSelecting = 0;
    if (l->type == LINE_EXCLUDED)
        MsgShow(e->session, "",
                "To include  'X'  marker line in selection, do one of the following,\n\n* Use ZZ line command to "
                "select block of lines including  'X'  marker line.\n\n* Use Z line command to select individual  "
                "'X'  marker line.");
    else
        MsgShow(e->session, "", "Not allowed to include non-data line in selection.");
}

static void SelectFollow(EditRecord* e, int m, int colStep, int rowStep) {
    if (m == CURSOR_PLAIN || !e->selectionActive) return;
    LineRecord* l = EditCursorLine(e);
    const int fileEnd = l && (l->type == LINE_TOP || l->type == LINE_BOTTOM);
    // Tested before SelectionAllowedOn, which would turn the line down without telling the user
    // why.
    if (l && l->type != LINE_DATA && !fileEnd && Edition().selNonDataRefused) return SelectionNonDataRefuse(e, l);
    // An exclusive end line is not part of the selection, so the top or bottom line may serve as
    // one, although SelectionAllowedOn would refuse it.
    if (fileEnd && rowStep && e->selEndExclusive) return SelectionExtendKey(e, 0, rowStep, m);
    if (!SelectionAllowedOn(e, l)) return;
    SelectionExtendKey(e, colStep, rowStep, m);
}

void CursorUp(EditRecord* e, int m) {
    SelectStart(e, m);
    LineRecord* l = EditCursorLine(e);
    if (m == CURSOR_PLAIN && l && l->type == LINE_TOP) {
        EditCmdFieldFocusGive(e);
        return;
    }
    if (e->cursorRow > 1) {
        // Rows count from 1 and the frame from 0: from row 5 the line above is frame[3].
        if (e->frame[e->cursorRow - 2]) {
            --e->cursorRow;
            Moved(e);
        }
    } else if (e->scrollVAtEdge) {
        EditScrollUpLine(e, 1);
    } else {
        // Without edge scrolling the cursor leaves the text here, and the early return keeps the
        // selection as it was.
        EditCmdFieldFocusGive(e);
        return;
    }
    SelectFollow(e, m, 0, -1);
}

void CursorDown(EditRecord* e, int m) {
    SelectStart(e, m);
    LineRecord* l = EditCursorLine(e);
    if (m == CURSOR_PLAIN && l && l->type == LINE_BOTTOM) {
        EditCmdFieldFocusGive(e);
        return;
    }
    const int last = LastRow(e);
    if (e->cursorRow < last) {
        // This is the line one row down: from row 5 it is frame[5], shown in row 6. Null means the
        // frame ends here and the cursor stays.
        if (e->frame[e->cursorRow]) {
            ++e->cursorRow;
            Moved(e);
        }
    } else if (e->hexMode && l && l->type != LINE_BOTTOM) {
        MsgShow(e->session, "CURSOR10", "At bottom of file, no more HEX lines.");
        EditCmdFieldFocusGive(e);
        return;
    } else if (e->scrollVAtEdge) {
        EditScrollDownLine(e, 1);
    } else {
        EditCmdFieldFocusGive(e);
        return;
    }
    SelectFollow(e, m, 0, 1);
}

void CursorLeft(EditRecord* e, int m) {
    const int p = e->prefixWidth, c = e->cursorCol;
    // Moving left in lines mode drops the selection instead of starting one. At the first text
    // column no selection starts, as there is no text cell to the left.
    if (m != CURSOR_PLAIN && c > p + 1) SelectStart(e, m == CURSOR_LINES ? CURSOR_PLAIN : m);
    else if (m == CURSOR_PLAIN) SelectStart(e, m);
    // At the first text column, text hidden on the left is scrolled in first; without a prefix
    // area the cursor wraps to the end of the row above; otherwise it steps into the prefix. The
    // wrap passes CURSOR_PLAIN and so ends an active selection.
    if (c == p + 1 && e->horizOffset > 0 && e->scrollHAtEdge) {
        EditScrollLeftCol(e);
    } else if (c == p + 1 && p < 1) {
        CursorUp(e, CURSOR_PLAIN);
        e->cursorCol = EditUsableColumns(e);
        Moved(e);
    } else if (c > 1) {
        e->cursorCol = c - 1;
        Moved(e);
    } else if (m == CURSOR_PLAIN) {
        CursorUp(e, CURSOR_PLAIN);
        e->cursorCol = EditUsableColumns(e);
        Moved(e);
    }
    LineRecord* l = EditCursorLine(e);
    if (m != CURSOR_LINES && l && l->type == LINE_DATA) SelectFollow(e, m, -1, 0);
}

void CursorRight(EditRecord* e, int m) {
    const int p = e->prefixWidth, c = e->cursorCol;
    const int x = EditUsableColumns(e);
    const int d = c - p + e->horizOffset;
    if (m != CURSOR_PLAIN && m != CURSOR_LINES) SelectStart(e, m);
    else if (m == CURSOR_PLAIN) SelectStart(e, m);
    // At the right edge the view scrolls while d is within the record length and edge scrolling is
    // on. Failing that, a plain move wraps to column 1 of the next row and a selecting move stays
    // put.
    if (c >= x && c > p) {
        if (d <= EditMaxRecLen(e) && e->scrollHAtEdge) {
            EditScrollRightCol(e);
        } else if (m == CURSOR_PLAIN) {
            CursorDown(e, CURSOR_PLAIN);
            e->cursorCol = 1;
            Moved(e);
        }
    } else if (c > p && d > EditMaxRecLen(e)) {
        // The cursor may stand one position behind the record length, but not further: with length
        // 80, d 81 is reachable and 82 is not.
        MsgShow(e->session, "", "Not allowed to move cursor beyond MaxRecLen.");
        return;
    } else {
        e->cursorCol = c + 1;
        Moved(e);
    }
    LineRecord* l = EditCursorLine(e);
    if (m != CURSOR_LINES && l && l->type == LINE_DATA) SelectFollow(e, m, 1, 0);
}

static LineRecord* PrevDataRow(EditRecord* e, int* row) {
    // Looks only at framed rows, so a word move never goes above the view; row changes only on a
    // hit.
    for (int r = *row - 1; r >= 1; --r)
        if (e->frame[r - 1] && e->frame[r - 1]->type == LINE_DATA) {
            *row = r;
            return e->frame[r - 1];
        }
    return nullptr;
}

// Finds the target position first, then gets there by repeated CursorLeft or CursorRight calls, so
// selection and edge scrolling work as for single keys.
void CursorWordLeft(EditRecord* e, int m) {
    LineRecord* l = EditCursorLine(e);
    if (!l || l->type != LINE_DATA) return;
    const int p = e->prefixWidth;
    if (e->cursorCol <= p && e->cursorCol > 1) {
        e->cursorCol = 1;
        Moved(e);
        return;
    }
    int d = e->cursorCol - p + e->horizOffset;
    if (e->cursorCol == 1 || (e->cursorCol == p + 1 && e->horizOffset == 0)) {
        int row = e->cursorRow;
        LineRecord* prev = PrevDataRow(e, &row);
        if (!prev) return;
        e->horizOffset = 0;
        e->cursorRow = row;
        e->cursorCol = p + 1;
        Moved(e);
        // Goes from the first text column to just behind the text one step at a time, which lets a
        // line wider than the view scroll.
        for (int i = 0; i < prev->textLength; ++i) CursorRight(e, m);
        return;
    }
    int target;
    if (d > l->textLength + 1) {
        target = l->textLength + 1;
    } else {
        // In "ab cd", d 6 has no blank before it, so it steps to 5 and back to 4, the start of
        // "cd". From d 4 the blank is passed first, giving 3, then the word, giving 1.
        target = d;
        while (target > 1 && l->Text()[target - 2] == ' ') --target;  // blanks before the cursor
        if (target == d && target > 1) --target;
        while (target > 1 && l->Text()[target - 2] != ' ') --target;
    }
    while (d > target) {
        // A step that scrolls changes the text position by one just like a step that moves the
        // cursor, so counting d down is enough.
        CursorLeft(e, m);
        --d;
    }
}

void CursorWordRight(EditRecord* e, int m) {
    LineRecord* l = EditCursorLine(e);
    if (!l || l->type != LINE_DATA) return;
    const int p = e->prefixWidth;
    if (e->cursorCol <= p) {
        e->cursorCol = p + 1;
        Moved(e);
        return;
    }
    int d = e->cursorCol - p + e->horizOffset;
    if (d > l->textLength) {
        // Behind the text the cursor jumps to the next data line in the view, with no selection
        // following; if none is framed it stays.
        for (int r = e->cursorRow + 1; r <= Rows(e) && e->frame[r - 1]; ++r)
            if (e->frame[r - 1]->type == LINE_DATA) {
                e->horizOffset = 0;
                e->cursorRow = r;
                e->cursorCol = p + 1;
                Moved(e);
                return;
            }
        return;
    }
    // In "ab cd", d 1 passes the word to 3 and the blank to 4. From the last word the target is
    // one behind the text.
    int target = d;
    while (target <= l->textLength && l->Text()[target - 1] != ' ') ++target;
    while (target <= l->textLength && l->Text()[target - 1] == ' ') ++target;
    while (d < target) {
        CursorRight(e, m);
        ++d;
    }
}

void CursorToLastRow(EditRecord* e) {
    LineRecord* last = EditFrameLastLine(e);
    while (last && LineIsHexRow(last) && last->prev) last = last->prev;
    // An empty frame gives row 0, for which EditCursorLine returns null.
    e->cursorRow = last ? EditLineRow(e, last) : 0;
    Moved(e);
}

// ---------------------------------------------------------------------------------------------
// Caret, scroll bars, mouse

void EditCaretPlace(SessionContext* s) {
    EditRecord* e = EditOfTopTask(s);
    if (!e) return;
    LineRecord* top = e->frame[0];
    int v = 0;
    if (top && top->type == LINE_BOTTOM) {
        v = 100;
    } else if (top && top->type != LINE_TOP) {
        // The top line's record number over the last one's: the first data line from the top on
        // gives the place, found within the few lines a view shows.
        LineRecord* at = top;
        for (int i = 0; at && at->type != LINE_DATA && i < EDIT_FRAME_ROWS; ++i) at = at->next;
        // Without a data line in reach pos is 0. Record 250 of 1000 gives 25 percent; pos is
        // capped at the last number so that the result stays within 100.
        const long long pos = at && at->type == LINE_DATA ? LineNumberOf(e, at) : 0;
        const long long shown = EditLastNumber(e);
        v = shown > 0 ? static_cast<int>(100 * (pos > shown ? shown : pos) / shown) : 0;
    }
    e->vScrollPercent = v;
    e->hScrollPercent = static_cast<int>(100LL * e->horizOffset / EditMaxRecLen(e));
    UiPositionShow(e, v, e->hScrollPercent);
    CallStatusLineUpdate(s);
    // Row or column 0 means the cursor is on no cell, as MousePointToCell can leave it, so the
    // caret is not placed.
    if (e->cursorRow > 0 && e->cursorCol > 0) UiCaretPlace(e, e->cursorRow, e->cursorCol);
}

void MousePointToCell(EditRecord* e, int x, int y) {
    SessionContext* s = e->session;
    // Two pixels are margin: with charWidth 8, x 9 is column 1 and x 10 column 2. A point at or
    // left of 0, or a width not yet known, gives column 0.
    int col = x > 0 && s->charWidth > 0 ? (x - 2) / s->charWidth + 1 : 0;
    int row = y > 0 && s->rowHeight > 0 ? (y - 2) / s->rowHeight + 1 : 0;
    if (col > s->textColumns) col = s->textColumns;
    if (row > s->textRows) row = s->textRows;
    if (row > EDIT_FRAME_ROWS) row = EDIT_FRAME_ROWS;
    const int p = e->prefixWidth;
    // Keeps a click within the record length: with length 80, prefix 7 and offset 0 the column is
    // at most 87.
    if (col > p && col - p + e->horizOffset > EditMaxRecLen(e)) col = EditMaxRecLen(e) - e->horizOffset + p;
    while (row > 1 && !e->frame[row - 1]) --row;
    e->cursorCol = col;
    // By now the row has backed up over empty rows, so a click below the last line lands on that
    // line.
    EditCursorRowSet(e, row);
    Moved(e);
}
