// UP, DOWN, LEFT and RIGHT over a 200-line file: amounts and modes move the top line, the cursor
// row and the horizontal offset; and no input re-enters the edit window while a box is up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui.h"
#include "core/vars.h"
#include "edit/autoscroll.h"
#include "edit/edit_open_fixture.h"
#include "edit/editwnd.h"
#include "edit/kalver/editwnd_kalver.h"
#include "editcmd/scroll.h"

namespace {

std::vector<std::string> Lines200() {
    std::vector<std::string> lines;
    for (int i = 1; i <= 200; ++i) lines.push_back("line" + std::to_string(i));
    return lines;
}

struct VerticalCase {
    const char* command;
    const char* mode;     // ZEDIT.SCROLL.V.MODE
    int top;              // data line on row 1 before (0: Top of File)
    int row;              // cursor row before (0: none)
    int editFocus;        // the edit area had the focus
    const char* newTop;   // top line after
    int newRow;           // cursor row after
    bool toCmdField;      // the focus was given to the command field
    const char* message;  // "" for none
};

// 20 text rows: a page is 20 lines.
const VerticalCase kVertical[] = {
    {"DOWN 5", "PAGE", 0, 0, 0, "D5", 0, true, ""},
    {"DOWN 5", "PAGE", 10, 8, 1, "D15", 3, false, ""},
    {"DOWN 5", "PAGE", 10, 4, 1, "D15", 1, true, ""},
    {"DOWN 1", "PAGE", 10, 8, 1, "D11", 7, false, ""},
    {"DOWN PAGE", "PAGE", 0, 0, 0, "D20", 0, true, ""},
    {"DOWN", "PAGE", 0, 0, 0, "D20", 0, true, ""},
    {"DOWN P", "CSR", 0, 0, 0, "D20", 0, true, ""},
    {"DOWN", "HALF", 0, 0, 0, "D10", 0, true, ""},
    {"DOWN DATA", "PAGE", 1, 5, 1, "D20", 1, false, ""},
    {"DOWN", "CSR", 1, 6, 1, "D6", 1, false, ""},
    {"DOWN CSR", "PAGE", 1, 1, 1, "D21", 1, true, ""},
    {"DOWN 500", "PAGE", 1, 0, 0, "BOF", 0, true, ""},
    {"UP 5", "PAGE", 50, 3, 1, "D45", 8, false, ""},
    {"UP 5", "PAGE", 50, 17, 1, "D45", 20, true, ""},
    {"UP HALF", "PAGE", 50, 3, 1, "D40", 13, false, ""},
    {"UP", "PAGE", 50, 0, 0, "D30", 0, true, ""},
    {"UP 80", "PAGE", 50, 0, 0, "TOF", 0, true, ""},
    {"UP CSR", "PAGE", 50, 5, 1, "D35", 20, false, ""},
    {"UP MAX", "PAGE", 50, 5, 1, "TOF", 5, true, ""},
    {"UP 5", "PAGE", 0, 1, 1, "TOF", 1, false, ""},
    {"UP XYZ", "PAGE", 50, 5, 1, "D50", 5, false, "Invalid scroll amount"},
    {"DOWN", "", 50, 5, 1, "D50", 5, false, "Invalid scroll amount"},
    {"DOWN", "Q", 50, 5, 1, "D50", 5, false, "Invalid scroll amount"},
};

TEST(ScrollCmd, VerticalAmountsAndModes) {
    for (const VerticalCase& c : kVertical) {
        SCOPED_TRACE(std::string(c.command) + " mode " + c.mode + " top " + std::to_string(c.top) + " row " +
                     std::to_string(c.row));
        OpenEdit o(Lines200());
        VarPut(o.t.s, "ZEDIT.SCROLL.V.MODE", c.mode);
        o.e->frame[0] = c.top ? o.Data(c.top) : o.Top();
        EditFrameBuild(o.e);
        o.e->cursorRow = c.row;
        o.e->focusPlace = c.editFocus ? 3 : 2;
        Ui().focus.clear();
        o.Cmd(c.command);
        EXPECT_EQ(c.newTop, o.Name(o.e->frame[0]));
        EXPECT_EQ(c.newRow, o.e->cursorRow);
        bool toCmd = false;
        for (const std::string& f : Ui().focus) toCmd = toCmd || f == "cmdfield";
        EXPECT_EQ(c.toCmdField, toCmd);
        EXPECT_EQ(c.message, o.Messages());
    }
}

// DOWN MAX runs BOTTOM: the last screenful with Bottom of File on the last row.
TEST(ScrollCmd, DownMaxShowsTheLastPage) {
    OpenEdit o(Lines200());
    o.Cmd("DOWN MAX");
    EXPECT_EQ("D182", o.Name(o.e->frame[0]));
    EXPECT_EQ("BOF", o.Name(o.e->frame[19]));
}

// Lines that are not shown are passed over and do not count.
TEST(ScrollCmd, ExcludedLinesAreNotCounted) {
    OpenEdit o(Lines200());
    for (int i = 3; i <= 12; ++i) o.Data(i)->visible = 0;
    o.e->frame[0] = o.Data(1);
    EditFrameBuild(o.e);
    o.Cmd("DOWN 4");
    EXPECT_EQ("D15", o.Name(o.e->frame[0]));
}

struct HorizontalCase {
    const char* command;
    int offset, col;        // before: offset and cursor column (screen, prefix included)
    int newOffset, newCol;  // after; -1 for the last offset (maximum record length - 1)
};

TEST(ScrollCmd, HorizontalAmountsAndModes) {
    OpenEdit probe(Lines200());
    const int p = probe.e->prefixWidth, w = EditScrollPageColumns(probe.e);
    ASSERT_GT(w, 20);
    const HorizontalCase cases[] = {
        {"RIGHT 10", 0, p + 15, 10, p + 5},
        {"RIGHT 10", 0, p + 3, 10, p + 1},
        {"LEFT 4", 10, p + 5, 6, p + 9},
        {"LEFT 40", 10, p + 5, 0, p + 15},
        {"RIGHT PAGE", 0, p + 1, w, p + 1},
        {"RIGHT HALF", 0, p + 1, w / 2, p + 1},
        {"RIGHT DATA", 0, p + 1, w - 1, p + 1},
        {"RIGHT MAX", 5, p + 9, -1, p + 1},
        {"LEFT MAX", 50, p + 9, 0, p + 1},
        {"RIGHT CSR", 0, p + 11, 10, p + 1},
        {"LEFT CSR", 100, p + 11, 100 - (w - 11), p + w},
        {"LEFT CSR", 3, p + 11, 0, p + w},
        {"LEFT ABC", 3, p + 11, 3, p + 11},
    };
    for (const HorizontalCase& c : cases) {
        SCOPED_TRACE(c.command + std::string(" offset ") + std::to_string(c.offset));
        OpenEdit o(Lines200());
        o.e->frame[0] = o.Data(1);
        EditFrameBuild(o.e);
        o.e->cursorRow = 2;
        o.e->horizOffset = c.offset;
        o.e->cursorCol = c.col;
        o.Cmd(c.command);
        EXPECT_EQ(c.newOffset < 0 ? o.e->profile->MaxRecLen - 1 : c.newOffset, o.e->horizOffset);
        EXPECT_EQ(c.newCol, o.e->cursorCol);
        EXPECT_EQ(strcmp(c.command, "LEFT ABC") == 0 ? "Invalid scroll amount" : "", o.Messages());
    }
}

// A scroll-bar repeat, a key repeat or a wheel turn that reaches the edit window while a box is
// up runs nothing: one box, whatever the box's own message loop delivers.
TEST(ScrollModal, InputWaitsForTheBoxThatIsUp) {
    OpenEdit o(Lines200());
    // A mode that gives a message: every page scroll opens a box.
    VarPut(o.t.s, "ZEDIT.SCROLL.V.MODE", "XYZ");
    o.e->frame[0] = o.Data(10);
    EditFrameBuild(o.e);
    int boxes = 0, depthInBox = 0;
    UiHooks saved = g_ui;
    static UiHooks* outer = nullptr;
    outer = &saved;
    static int* count = nullptr;
    static int* depth = nullptr;
    count = &boxes;
    depth = &depthInBox;
    g_ui.messageBox = [](SessionContext* s, const char* text, const char* caption, int style) -> int {
        ++*count;
        *depth = UiModalDepth();
        // What the box's message loop would deliver to the edit window meanwhile.
        EditWndProc(nullptr, WM_VSCROLL, SB_PAGEDOWN, 0);
        EditWndProc(nullptr, WM_VSCROLL, SB_LINEDOWN, 0);
        EditWndProc(nullptr, WM_KEYDOWN, VK_NEXT, 0);
        EditWndProc(nullptr, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), 0);
        EditWndProc(nullptr, WM_COMMAND, EDITWND_CMD_SCROLL_DOWN, 0);
        return outer->messageBox(s, text, caption, style);
    };
    EditWndProc(nullptr, WM_VSCROLL, SB_PAGEDOWN, 0);
    g_ui = saved;
    EXPECT_EQ(1, boxes);
    EXPECT_EQ(1, depthInBox);
    EXPECT_EQ(0, UiModalDepth());
    EXPECT_EQ("D10", o.Name(o.e->frame[0]));
    // With no box up the same input scrolls.
    EditWndProc(nullptr, WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ("D11", o.Name(o.e->frame[0]));
    EXPECT_EQ(0, UiInputRefused(WM_VSCROLL));
}

// Which messages wait for a box: input does, painting and sizing never do.
TEST(ScrollModal, InputMessagesRefusedOnlyWhileABoxIsUp) {
    TestSession t;
    static const UINT kInput[] = {WM_KEYDOWN, WM_CHAR, WM_SYSKEYDOWN, WM_LBUTTONDOWN, WM_MOUSEWHEEL,
                                  WM_VSCROLL, WM_HSCROLL, WM_TIMER, WM_COMMAND};
    static const UINT kOther[] = {WM_PAINT, WM_SIZE, WM_SETFOCUS, WM_KILLFOCUS};
    for (UINT m : kInput) EXPECT_EQ(0, UiInputRefused(m));
    UiHooks saved = g_ui;
    g_ui.messageBox = [](SessionContext*, const char*, const char*, int) -> int {
        for (UINT m : kInput) EXPECT_EQ(1, UiInputRefused(m)) << m;
        for (UINT m : kOther) EXPECT_EQ(0, UiInputRefused(m)) << m;
        return UI_ANSWER_OK;
    };
    UiMessageBox(nullptr, "x", "", UI_BOX_OK);
    g_ui = saved;
    EXPECT_EQ(0, UiModalDepth());
}

}  // namespace

namespace {

// The pause between two autoscroll steps; a speed outside 0 to 9 is taken as its nearest bound.
TEST(AutoScroll, PauseOfEachSpeed) {
    TestSession t;
    const struct {
        const char* speed;
        int pause;
    } cases[] = {{"9", 0}, {"0", 90}, {"5", 40}, {"15", 0}, {"-3", 90}, {"", 90}, {"abc", 90}};
    for (const auto& c : cases) {
        VarPut(t.s, "ZEDIT.SCROLL.SPEED", c.speed);
        EXPECT_EQ(c.pause, EditAutoScrollPause(t.s)) << c.speed;
    }
}

// A point held at the bottom edge moves the cursor down a row, and on the last row scrolls the view
// a line; the point given back stays at the edge, so the repetition goes on. A point inside moves
// the cursor to its row and does not repeat; a point outside the area is no step at all.
// A stream drag of cells 8 by 15 pressed on frame row `row` (the view from line 1), cursor
// column `col`.
void DragFrom(OpenEdit& o, int row, int col) {
    o.t.s->charWidth = 8;
    o.t.s->rowHeight = 15;
    o.e->frame[0] = o.Data(1);
    EditFrameBuild(o.e);
    o.e->focusPlace = 3;
    o.e->cursorRow = row;
    o.e->cursorCol = col;
    o.e->selAnchorLine = o.Data(row);
    o.e->selAnchorCol = 3;
    o.e->selMode = 2;
    o.e->mouseX = o.e->cursorCol * 8;
}

// The cells of the edit font DragFrom sets: 8 pixels wide, rows of 15.
const EditCellSize kCell{8, 15};

TEST(AutoScroll, StepsAtTheEdgesAndInside) {
    OpenEdit o(Lines200());
    DragFrom(o, 19, o.e->prefixWidth + 3);
    const int height = 20 * 15, x = o.e->cursorCol * 8 - 4;
    int cx = 0, cy = 0;
    EXPECT_EQ(1, EditAutoScrollStepIn(o.e, x, height - 2, 0, kCell, &cx, &cy));
    EXPECT_EQ(20, o.e->cursorRow);
    EXPECT_EQ("D1", o.Name(o.e->frame[0]));
    EXPECT_EQ(1, EditAutoScrollStepIn(o.e, cx, cy, 0, kCell, &cx, &cy));
    EXPECT_EQ("D2", o.Name(o.e->frame[0]));
    EXPECT_EQ(1, EditAutoScrollStepIn(o.e, cx, cy, 0, kCell, &cx, &cy));
    EXPECT_EQ("D3", o.Name(o.e->frame[0]));
    EXPECT_EQ(20, o.e->cursorRow);
    EXPECT_NE(nullptr, o.e->selEndLine);
    // Inside: the cursor goes to the row under the point, no repetition.
    EXPECT_EQ(0, EditAutoScrollStepIn(o.e, x, 5 * 15 - 3, 0, kCell, &cx, &cy));
    EXPECT_EQ(5, o.e->cursorRow);
    EXPECT_EQ("D3", o.Name(o.e->frame[0]));
    // At the top: up a row at a time, scrolling on the first row.
    o.e->cursorRow = 1;
    EXPECT_EQ(1, EditAutoScrollStepIn(o.e, x, 3, 0, kCell, &cx, &cy));
    EXPECT_EQ("D2", o.Name(o.e->frame[0]));
    EXPECT_LT(cy, 15 / 2);
    // Outside the area: nothing.
    EXPECT_EQ(0, EditAutoScrollStepIn(o.e, x, height + 40, 0, kCell, &cx, &cy));
    EXPECT_EQ(0, EditAutoScrollStepIn(o.e, 0, 40, 0, kCell, &cx, &cy));
    EXPECT_EQ("D2", o.Name(o.e->frame[0]));
    EXPECT_EQ("", o.Messages());
}

// A drag held past the area counts at its nearest edge: beyond the bottom it scrolls down, a row
// a step, as at the bottom edge.
TEST(AutoScroll, ADragPastTheAreaStepsAtItsEdge) {
    OpenEdit o(Lines200());
    DragFrom(o, 19, o.e->prefixWidth + 3);
    const int height = 20 * 15, x = o.e->cursorCol * 8 - 4;
    int cx = 0, cy = 0;
    EXPECT_EQ(1, EditDragStep(o.e, x, height + 40, 0, kCell, &cx, &cy));
    EXPECT_EQ(20, o.e->cursorRow);
    EXPECT_EQ(1, EditDragStep(o.e, x, height + 40, 0, kCell, &cx, &cy));
    EXPECT_EQ("D2", o.Name(o.e->frame[0]));
    EXPECT_LE(cy, height);
    EXPECT_EQ("", o.Messages());
}

// Dragged back over the prefix area while the view is scrolled right, the view follows a column at
// a time and the step repeats; unscrolled, the prefix area is no edge.
TEST(AutoScroll, TheLeftEdgeWhileScrolledRight) {
    OpenEdit o(Lines200());
    DragFrom(o, 5, o.e->prefixWidth + 1);
    o.e->horizOffset = 2;
    const int x = o.e->prefixWidth * 8 - 4, y = 5 * 15 - 7;
    int cx = 0, cy = 0;
    EXPECT_EQ(1, EditAutoScrollStepIn(o.e, x, y, 0, kCell, &cx, &cy));
    EXPECT_EQ(1, o.e->horizOffset);
    EXPECT_EQ(1, EditAutoScrollStepIn(o.e, cx, cy, 0, kCell, &cx, &cy));
    EXPECT_EQ(0, o.e->horizOffset);
    EXPECT_EQ(0, EditAutoScrollStepIn(o.e, cx, cy, 0, kCell, &cx, &cy));
    EXPECT_EQ(0, o.e->horizOffset);
}

}  // namespace
