// Selecting with the mouse in an edit, and scrolling while a selection is dragged to an edge.
#include "edit/autoscroll.h"

#include <cassert>

#include "core/calls.h"
#include "core/msg.h"
#include "core/pathsearch.h"
#include "core/session.h"
#include "core/vars.h"
#include "edit/cursor.h"
#include "edit/editrec.h"
#include "edit/line.h"
#include "edit/profile.h"
#include "edit/selection.h"

// Carries a mouse selection from press to release in the edit record. The press takes the anchor
// and mode from the cursor, not from x and y, and leaves the end line null; the first drag step to
// pass its range check sets the end, and a release without one drops the anchor. Drag steps move
// the cursor towards the pointer and return 1 at an edge, with a position that still counts as the
// edge for the next step.
void EditMousePress(EditRecord* e, int x, int y, int rect) {
    e->mouseX = x;
    e->mouseY = y;
    e->mouseButtonDown = 1;
    SelectionClear(e);
    e->repaintAll = 1;
    if (e->hexMode) return;
    LineRecord* l = EditCursorLine(e);
    if (!l || l->type != LINE_DATA) return;
    const int m = e->cursorCol <= e->prefixWidth ? CURSOR_LINES : rect ? CURSOR_RECT : CURSOR_STREAM;
    e->selAnchorLine = l;
    e->selEndLine = nullptr;
    e->selAnchorCol = m == CURSOR_LINES ? 1 : e->cursorCol - e->prefixWidth + e->horizOffset;
    e->selMode = m;
}

// Refusing also clears the button flag, so the message comes once per press and the later release
// does nothing.
int EditMouseDragAllowed(EditRecord* e) {
    if (!e->mouseButtonDown) return 0;
    const char* why = nullptr;
    if (e->prefixEntries.head)
        why = "Selection is not allowed when unprocessed line commands are present.";
    else if (e->hexMode)
        why = "Mouse selection is not allowed in HEX view.\n\nUse Z or ZZ line command to select whole lines.";
    if (!why) return 1;
    MsgShow(e->session, "", why);
    e->mouseButtonDown = 0;
    return 0;
}

void EditMouseRelease(EditRecord* e) {
    if (!e->mouseButtonDown) return;
    e->mouseButtonDown = 0;
    // An anchor without an end is a plain click, which must not leave a selection mode behind.
    if (e->selAnchorLine && !e->selEndLine) {
        e->selAnchorLine = nullptr;
        e->selMode = 0;
    }
}

void EditMouseDoubleClick(EditRecord* e) {
    SessionContext* s = e->session;
    if (VarIsTrue(s, "ZEDIT.DBLCLICKMACRO")) {
        char found[PATH_SEARCH_OUT];
        PathVarSearch(s, "ZPATH.MACROS", "DBLCLICK.C", found);
        CallPcmdExecute(s, found[0] ? "DBLCLICK" : "SELECT WORD");
    } else if (!e->hexMode) {
        CallPcmdExecute(s, "SELECT WORD");
    }
}

int EditAutoScrollPause(SessionContext* s) {
    long speed = VarGetInt(s, "ZEDIT.SCROLL.SPEED");
    if (speed < 0) speed = 0;
    if (speed > 9) speed = 9;
    // Speed 9 gives 0, speed 5 gives 40 and speed 0 gives 90.
    return static_cast<int>((9 - speed) * 10);
}

// The cursor's data column (1-based, the horizontal offset counted).
static int DataCol(EditRecord* e) { return e->cursorCol - e->prefixWidth + e->horizOffset; }

static int LineIs(EditRecord* e, int type) {
    LineRecord* l = EditCursorLine(e);
    return l && l->type == type;
}

int EditAutoScrollStepIn(EditRecord* e, int x, int y, int rect, EditCellSize cell, int* cx, int* cy) {
    SessionContext* s = e->session;
    const int cw = cell.width > 0 ? cell.width : 1, rh = cell.height > 0 ? cell.height : 1;
    const int width = s->textColumns * cw, height = s->textRows * rh;
    *cx = x;
    *cy = y;
    const int maxRec = e->profile ? e->profile->MaxRecLen : 128;
    // The cursor may stand one column past the longest record, but no further.
    if (x < 1 || y < 1 || x > width || y > height || DataCol(e) > maxRec + 1) return 0;
    const int mode = e->cursorCol <= e->prefixWidth ? CURSOR_LINES : rect ? CURSOR_RECT : CURSOR_STREAM;
    // The end starts at the cursor's place before this step moves it.
    if (e->selAnchorLine && !e->selEndLine) {
        e->selEndLine = EditCursorLine(e);
        e->selEndCol = DataCol(e);
    }
    // The cursor movers scroll at the edges of the view only when the options say so; a drag
    // always scrolls.
    const int32_t hEdge = e->scrollHAtEdge, vEdge = e->scrollVAtEdge;
    e->scrollHAtEdge = e->scrollVAtEdge = 1;
    int edge = 0;
    if (e->cursorCol > e->prefixWidth) {
        // The edge is the outer half cell: with 80 columns of 8, x above 636 scrolls and 637 is
        // handed back.
        if (x > width - cw / 2) {
            if (DataCol(e) <= maxRec) CursorRight(e, mode);
            edge = 1;
            *cx = width - cw / 2 + 1;  // still at the edge for the next step
        } else if (e->horizOffset > 0 && x < e->prefixWidth * cw + cw / 2) {
            // Back over the prefix area while the view is scrolled right: the view follows.
            CursorLeft(e, mode);
            edge = 1;
            *cx = e->prefixWidth * cw + cw / 2 > 1 ? e->prefixWidth * cw + cw / 2 - 1 : 1;
        } else {
            // Rounds up to a 1-based column: with cells 8 wide, x 17 gives column 3.
            const int col = (x + cw - 1) / cw;
            // Each move must move the cursor: one that scrolls instead ends the walk.
            if (col * cw > e->mouseX) {
                for (int c = e->cursorCol; c < col && DataCol(e) <= maxRec; c = e->cursorCol) {
                    CursorRight(e, mode);
                    if (e->cursorCol == c) break;
                }
            } else if (col * cw < e->mouseX) {
                // Stops at data column 1, so the walk does not enter the prefix area.
                for (int c = e->cursorCol; c > col && DataCol(e) >= 2; c = e->cursorCol) {
                    CursorLeft(e, mode);
                    if (e->cursorCol == c) break;
                }
            }
            // Keeps the right edge of the column reached, so further movement within that cell
            // walks nowhere.
            e->mouseX = col * cw;
        }
    }
    if (y < rh / 2) {
        if (!LineIs(e, LINE_TOP)) CursorUp(e, mode);
        edge = 1;
        *cy = rh / 2 > 1 ? rh / 2 - 1 : 1;
    } else if (y > height - rh / 2) {
        if (!LineIs(e, LINE_BOTTOM)) CursorDown(e, mode);
        edge = 1;
        *cy = height - rh / 2 + 1;
    } else if (!edge) {
        // Rows are walked only when neither direction is at an edge. The top and bottom lines
        // bound the walk, and a move that leaves the row unchanged ends it.
        const int row = (y + rh - 1) / rh;
        for (int r = e->cursorRow; r > row && !LineIs(e, LINE_TOP); r = e->cursorRow) {
            CursorUp(e, mode);
            if (e->cursorRow == r) break;
        }
        for (int r = e->cursorRow; r < row && !LineIs(e, LINE_BOTTOM); r = e->cursorRow) {
            CursorDown(e, mode);
            if (e->cursorRow == r) break;
        }
        e->mouseY = row * rh;
    }
    // The user's own edge options come back, since the forced scrolling is for this step only.
    e->scrollHAtEdge = hEdge;
    e->scrollVAtEdge = vEdge;
    assert(*cx >= 0 && *cy >= 0);
    return edge;
}

// A pointer outside the text area is pulled to its border, so the step scrolls there instead of
// being turned away by the range check.
int EditDragStep(EditRecord* e, int x, int y, int rect, EditCellSize cell, int* cx, int* cy) {
    const SessionContext* s = e->session;
    const int width = s->textColumns * cell.width, height = s->textRows * cell.height;
    x = x < 1 ? 1 : x > width ? width : x;
    y = y < 1 ? 1 : y > height ? height : y;
    return EditAutoScrollStepIn(e, x, y, rect, cell, cx, cy);
}
