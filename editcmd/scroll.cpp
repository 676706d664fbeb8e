// UP, DOWN, LEFT and RIGHT: moving the view of an edit by an amount or a scroll mode.
#include "editcmd/scroll.h"

#include <cassert>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "core/calls.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/vars.h"
#include "edit/cursor.h"
#include "edit/editrec.h"
#include "edit/editstate.h"
#include "edit/line.h"
#include "edit/load.h"
#include "edit/profile.h"
#include "edit/typing.h"

namespace {

// Moves an edit's view by a parsed amount. The amount text, or a mode variable when there is none,
// becomes a ScrollAmount, which VerticalScroll turns into a number of lines and HorizontalScroll
// into a number of columns. Longer vertical moves pick a new top line in frame[0] and rebuild the
// frame from it; horizontal ones change horizOffset. TopMove and HorizontalMove shift the cursor
// against the view, so that it stays on its text where it can, and FocusAfter then settles who has
// the focus.
enum ScrollKind { SCROLL_INVALID, SCROLL_LINES, SCROLL_CSR, SCROLL_DATA, SCROLL_HALF, SCROLL_MAX, SCROLL_PAGE };

struct ScrollAmount {
    ScrollKind kind;
    int count;  // SCROLL_LINES: the number at the start of the amount
};

// The amount: the parameter, or the mode variable's value without one; at most 15 characters,
// judged by the first.
ScrollAmount AmountParse(EditRecord* e, const char* amount, const char* modeVar) {
    char text[16];
    StrCopyField(text, amount ? amount : VarGet(e->session, modeVar));
    StrUpper(text);
    const char* p = text;
    while (*p == ' ') ++p;
    ScrollAmount a = {SCROLL_INVALID, 0};
    if (isdigit(static_cast<unsigned char>(*p))) {
        long n = 0;
        // Once the number has seven digits the rest are skipped, so it stays below 10000000 and
        // fits an int: 123456789 gives 1234567. The loop ends at the first other character, so 12X
        // scrolls by 12.
        for (; isdigit(static_cast<unsigned char>(*p)); ++p)
            if (n < 1000000) n = n * 10 + (*p - '0');
        a = {SCROLL_LINES, static_cast<int>(n)};
    } else if (*p == 'C') {
        a.kind = SCROLL_CSR;
    } else if (*p == 'D') {
        a.kind = SCROLL_DATA;
    } else if (*p == 'H') {
        a.kind = SCROLL_HALF;
    } else if (*p == 'M') {
        a.kind = SCROLL_MAX;
    } else if (*p == 'P') {
        a.kind = SCROLL_PAGE;
    }
    if (a.kind == SCROLL_INVALID) MsgShow(e->session, "", "Invalid scroll amount");
    return a;
}

int ScreenRows(EditRecord* e) {
    int r = e->session->textRows;
    return r > EDIT_FRAME_ROWS ? EDIT_FRAME_ROWS : r;
}

// Screen rows taken by one file line: in HEX mode the line and its hexRowsPerLine hex rows, so 3
// when that is 2. Amounts count lines, so they are multiplied by this before TopMove, which counts
// rows.
int Group(EditRecord* e) { return e->hexMode ? e->hexRowsPerLine + 1 : 1; }

// The focus after a scroll: to the command field when asked, else it stays in the edit area when
// that had it (only the cursor is drawn again).
void FocusAfter(EditRecord* e, bool toCmdField) {
    if (toCmdField || e->focusPlace != 3)
        EditCmdFieldFocusGive(e);
    else
        e->cursorMoved = 1;
}

// Moves the top line up (steps < 0) or down over shown lines, the cursor row following its line.
void TopMove(EditRecord* e, int steps) {
    LineRecord* top = e->frame[0];
    if (!top) return;
    const int rows = ScreenRows(e), page = EditScrollPageRows(e);
    int done = 0;
    if (steps < 0) {
        for (int i = 0; i < -steps; ++i) {
            LineRecord* prev = top->prev;
            while (prev && !LineIsShown(e, prev)) prev = prev->prev;
            if (!prev) break;
            top = prev;
            // Each line the top goes up pushes the cursor's line one row down; the cursor follows
            // it as far as the last row and stays there.
            if (e->cursorRow >= 1 && e->cursorRow < rows) ++e->cursorRow;
        }
    } else {
        for (int i = 0; i < steps && top->type != LINE_BOTTOM; ++i) {
            LineRecord* next = top->next;
            while (next && !LineIsShown(e, next)) next = next->next;
            // No shown line follows among those read so far, but the file may not be fully read:
            // one more chunk is loaded and the search starts again from top. If that brings no
            // shown line either, the move ends short of steps.
            if (!next) {
                FileLoadChunk(e);
                next = top->next;
                while (next && !LineIsShown(e, next)) next = next->next;
                if (!next) break;
            }
            top = next;
            if (e->cursorRow > 1) --e->cursorRow;
            // Loading keeps pace with a long move, one chunk after each page of steps, so that
            // lines are there below the new top.
            if (++done % page == 0) FileLoadChunk(e);
        }
    }
    e->frame[0] = top;
    EditFrameBuild(e);
    e->repaintAll = 1;
}

// Scrolls from the cursor's line, or from the top line when the cursor is on none. Nothing happens
// at the TOP line going up or at the BOTTOM line going down; this is decided before the amount is
// read, so an invalid amount gives no message there.
void VerticalScroll(EditRecord* e, const char* amountText, bool up) {
    SessionContext* s = e->session;
    e->rfindWrap = e->rchangeWrap = 0;
    LineRecord* ref = EditCursorLine(e);
    if (!ref) ref = e->frame[0];
    if (!ref) return;
    if (up && ref->type == LINE_TOP) return;
    if (!up && ref->type == LINE_BOTTOM) return;
    if (!up) FileLoadChunk(e);
    const ScrollAmount a = AmountParse(e, amountText, "ZEDIT.SCROLL.V.MODE");
    if (a.kind == SCROLL_INVALID) return;
    const int page = EditScrollPageRows(e);
    const int row = e->cursorRow;
    int lines = 0;
    bool toCmdField = false;
    switch (a.kind) {
    case SCROLL_MAX:
        CallPcmdExecute(s, up ? "TOP" : "BOTTOM");
        FocusAfter(e, true);
        return;
    case SCROLL_CSR:
        if (up) {
            // The frame begins with TOP and the cursor is on BOTTOM, so nothing is left to scroll
            // up to and only the cursor moves, to row 1.
            if (e->frame[0] && e->frame[0]->type == LINE_TOP && ref->type == LINE_BOTTOM) {
                e->cursorRow = 1;
                e->cursorMoved = 1;
                FocusAfter(e, false);
                return;
            }
            if (row >= 1 && row < ScreenRows(e)) {
                int r = row;
                if (e->hexMode) {
                    // Off the hex rows, and counted in line groups.
                    while (r > 1 && e->frame[r - 1] && LineIsHexRow(e->frame[r - 1])) --r;
                    e->cursorRow = r;
                    // From rows to line groups, the unit of page: with two hex rows a line, groups
                    // start in rows 1, 4 and 7, and row 7 gives (7 - 1) / 3 + 1 = 3.
                    r = (r - 1) / Group(e) + 1;
                }
                if (r < page) {
                    TopMove(e, -(page - r) * Group(e));
                    CursorToLastRow(e);
                    FocusAfter(e, false);
                    EditHexRowsTrim(e);
                    return;
                }
            }
            lines = page;
            toCmdField = true;
        } else {
            if (row >= 2) {
                // The cursor's line becomes the top line. From a hex row the walk goes back to the
                // data line above it, or the frame would begin in the middle of a group.
                LineRecord* l = EditCursorLine(e);
                while (l && LineIsHexRow(l) && l->prev) l = l->prev;
                if (l) e->frame[0] = l;
                EditFrameBuild(e);
                e->cursorRow = 1;
                e->cursorMoved = 1;
                e->repaintAll = 1;
                FocusAfter(e, false);
                EditHexRowsTrim(e);
                return;
            }
            lines = page;
            toCmdField = true;
        }
        break;
    case SCROLL_LINES:
        lines = a.count;
        // The command field gets the focus when the cursor's line leaves the view. With a page of
        // 20 and the cursor in row 15, UP 5 still has it in row 20 and UP 6 pushes it out; DOWN 14
        // has it in row 1 and DOWN 15 drops it.
        toCmdField = up ? row + lines > page : row <= lines;
        break;
    case SCROLL_PAGE:
        lines = page;
        toCmdField = true;
        break;
    case SCROLL_HALF:
        lines = page / 2;
        toCmdField = up ? row + lines > page : row <= lines;
        break;
    case SCROLL_DATA:
        // One line of the old view stays in the new one; a page of a single line still moves by
        // one.
        lines = page > 1 ? page - 1 : 1;
        break;
    default: return;
    }
    if (lines == 1 && !e->hexMode) {
        if (up)
            EditScrollUpLine(e, 0);
        else
            EditScrollDownLine(e, 0);
    } else if (lines > 0) {
        TopMove(e, (up ? -lines : lines) * Group(e));
    }
    FocusAfter(e, toCmdField);
    EditHexRowsTrim(e);
}

// Shifts the view left (shift < 0) or right by up to |shift| columns; returns the columns moved.
void HorizontalMove(EditRecord* e, int shift) {
    const int p = e->prefixWidth, w = EditScrollPageColumns(e);
    const int maxOffset = e->profile ? e->profile->MaxRecLen - 1 : 127;
    if (shift < 0) {
        // Never past offset 0: a shift of -25 at offset 10 moves 10 columns. The cursor goes right
        // with its text, but not beyond the last data column p + w.
        int by = -shift < e->horizOffset ? -shift : e->horizOffset;
        e->horizOffset -= by;
        if (e->cursorCol > p) {
            e->cursorCol += by;
            if (e->cursorCol > p + w) e->cursorCol = p + w;
        }
    } else {
        // The largest offset, MaxRecLen - 1, leaves the record's last column as the first one
        // shown. A cursor in the data stops at p + 1 and does not slide into the prefix.
        for (int i = 0; i < shift && e->horizOffset < maxOffset; ++i) {
            ++e->horizOffset;
            if (e->cursorCol > p + 1) --e->cursorCol;
        }
    }
    assert(e->horizOffset >= 0);
}

void HorizontalScroll(EditRecord* e, const char* amountText, bool left) {
    const ScrollAmount a = AmountParse(e, amountText, "ZEDIT.SCROLL.H.MODE");
    if (a.kind == SCROLL_INVALID) return;
    const int p = e->prefixWidth, w = EditScrollPageColumns(e), c = e->cursorCol;
    switch (a.kind) {
    case SCROLL_LINES: HorizontalMove(e, left ? -a.count : a.count); break;
    case SCROLL_PAGE: HorizontalMove(e, left ? -w : w); break;
    case SCROLL_HALF: HorizontalMove(e, left ? -(w / 2) : w / 2); break;
    case SCROLL_DATA: HorizontalMove(e, left ? -(w - 1) : w - 1); break;
    case SCROLL_MAX:
        e->horizOffset = left ? 0 : (e->profile ? e->profile->MaxRecLen - 1 : 127);
        if (e->horizOffset < 0) e->horizOffset = 0;
        e->cursorCol = p + 1;
        break;
    case SCROLL_CSR:
        if (left) {
            // Moves by what it takes to bring the column under the cursor to the last one shown:
            // with prefix 8, 72 data columns and the cursor in column 20, that is 8 + 72 - 20 =
            // 60. A cursor in the prefix or already in the last column asks for a full width.
            HorizontalMove(e, -((p < c && c < p + w) ? p + w - c : w));
            e->cursorCol = p + w;
        } else {
            // The column under the cursor becomes the first one shown: prefix 8 and cursor column
            // 20 give 11. A cursor already there, or in the prefix, moves a full width.
            HorizontalMove(e, c > p + 1 ? c - p - 1 : w);
        }
        break;
    default: return;
    }
    e->cursorMoved = 1;
    e->repaintAll = 1;
    if (e->fieldBarShown) EditFieldbarRepaint(e);
    FocusAfter(e, false);
}

}  // namespace

int EditScrollPageRows(EditRecord* e) {
    int rows = ScreenRows(e);
    if (e->hexMode) rows /= Group(e);
    // At least 1 even when the screen is smaller than one hex group, because TopMove divides by
    // the page.
    return rows < 1 ? 1 : rows;
}

int EditScrollPageColumns(EditRecord* e) {
    const SessionContext* s = e->session;
    int c = s->textColumns;
    const int annot = e->profile ? e->profile->AnnotationWidth : 0;
    // Annotations take their width from the data columns; a width that would use up the whole
    // screen line counts as 16.
    if (e->annotationsShown && e->hasAnnotations && annot > 0) c -= annot < c ? annot : 16;
    const int maxRec = e->profile ? e->profile->MaxRecLen : 128;
    int w = c - e->prefixWidth;
    if (maxRec < w) w = maxRec;
    return w < 1 ? 1 : w;
}

void EditUpCmd(EditRecord* e, const char* amount) { VerticalScroll(e, amount, true); }
void EditDownCmd(EditRecord* e, const char* amount) { VerticalScroll(e, amount, false); }
void EditLeftCmd(EditRecord* e, const char* amount) { HorizontalScroll(e, amount, true); }
void EditRightCmd(EditRecord* e, const char* amount) { HorizontalScroll(e, amount, false); }
