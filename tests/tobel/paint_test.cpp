#include "edit/editrec.h"
#include "edit/line.h"
#include "tobel/core/paint_te.h"
#include "tobel_fixture.h"

namespace {

using Painter = TobelTest;

TEST_F(Painter, OutlineColourStepsPastTheBackgrounds) {
    const COLORREF white = RGB(255, 255, 255), black = RGB(0, 0, 0), gray = RGB(128, 128, 128), blue = RGB(0, 0, 128);
    struct Case {
        const char* name;
        COLORREF label, input;
        const char* result;
        int switched;
    } cases[] = {
        {"Gray", black, gray, "Red", 1},      // 6 is followed by 1
        {"White", white, black, "Gray", 1},   // White, then Black, both taken
        {"Red", black, white, "Red", 0},
        {"Green", RGB(0, 255, 0), blue, "Blue", 1},
        {"Purple", blue, white, "Gray", 0},   // an unknown name draws in gray
    };
    for (const Case& c : cases) {
        int switched = -1;
        int n = OutlineColourResolve(OutlineColourNumber(c.name), c.label, c.input, &switched);
        EXPECT_STREQ(OutlineColourName(n), c.result) << c.name;
        EXPECT_EQ(switched, c.switched) << c.name;
    }
}

TEST_F(Painter, OutlineSwitchIsReportedOnce) {
    // The built-in scheme: labels on black, inputs on white.
    s->palette[0] = RGB(0, 0, 0);
    s->palette[3] = RGB(255, 255, 255);
    VarPut(s, "ZOUTLINECOLOR", "White");
    Ui().answers = {UI_ANSWER_YES};
    OutlineColourCheck(s);
    EXPECT_STREQ(VarGet(s, "ZOUTLINECOLOR"), "Gray");
    ASSERT_EQ(Ui().messages.size(), 1u);
    EXPECT_NE(Ui().messages[0].find("ID:  PAINTEVENT5\n\nOutline color 'White' may not match dialog background or "
                                    "input background.\n\nOutline color switched to 'Gray'."),
              std::string::npos)
        << Ui().messages[0];
    OutlineColourCheck(s);
    EXPECT_EQ(Ui().messages.size(), 1u);
}

TEST_F(Painter, RowsOfAnUpdateRectangle) {
    struct Case {
        int top, bottom, menuBar, first, last;
    } cases[] = {
        {0, 800, 0, 1, 40},      // the whole client area
        {21, 40, 0, 2, 2},       // one row of 20 pixels
        {21, 40, 1, 1, 2},       // row 2 under the menu bar repaints row 1 too
        {41, 100, 0, 3, 5},
        {900, 950, 0, 1, 40},    // wholly below the last row: every row
        {790, 2000, 0, 40, 40},
    };
    for (const Case& c : cases) {
        int first, last;
        PaintRowsFor(c.top, c.bottom, 40, 20, c.menuBar, &first, &last);
        EXPECT_EQ(first, c.first) << c.top << ".." << c.bottom;
        EXPECT_EQ(last, c.last) << c.top << ".." << c.bottom;
    }
}

// The thumb's offset is worked out in 64 bits: a long file in a tall track never overflows.
TEST_F(Painter, ScrollThumbOffsetAndPlace) {
    struct Case {
        int64_t track, index, count;
        int offset;
    } cases[] = {
        {500, 50, 100, 250},
        {500, 1, 1000, 1},                         // below 2 becomes 1
        {500, 0, 100, 1},
        {500, 10, 0, 1},
        {2000, 2000000000, 2100000000, 1904},      // 2000 x 2e9 overflows 32 bits
        {500, 300, 100, 500},                      // never beyond the track
    };
    for (const Case& c : cases) EXPECT_EQ(ScrollThumbOffset(c.track, c.index, c.count), c.offset) << c.index;
    int top, bottom;
    ScrollThumbPlace(100, 300, 16, 10, &top, &bottom);
    EXPECT_EQ(top, 127);
    EXPECT_EQ(bottom, 132);
    // A thumb that would run into the down arrow's box is moved up above it.
    ScrollThumbPlace(100, 300, 16, 290, &top, &bottom);
    EXPECT_LT(bottom, 100 + 300 - 16 - 1);
    EXPECT_EQ(bottom - top, 5);
}

// The gap above a run takes its colour on File List entry lines past the line-command columns and
// on the function-key lines (there for the row's last run only); elsewhere it stays the panel's.
TEST_F(Painter, GapStripsOfListsAndKeyLines) {
    struct Case {
        int lastRun, flist, bottomBand, row, col, wanted;
    } cases[] = {
        {0, 1, 0, 8, 5, 1}, {0, 1, 0, 8, 4, 0}, {0, 1, 0, 7, 5, 0}, {1, 1, 0, 7, 5, 1}, {1, 1, 0, 6, 5, 0},
        {0, 0, 1, 20, 5, 0}, {1, 0, 1, 20, 2, 1}, {0, 1, 1, 20, 5, 0}, {0, 0, 0, 8, 5, 0}, {1, 0, 0, 8, 5, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GapStripWanted(c.lastRun, c.flist, c.bottomBand, c.row, 4, c.col), c.wanted)
            << c.lastRun << c.flist << c.bottomBand << " row " << c.row << " col " << c.col;
}

// An edit's thumb: at the top of the track on the top of file, at its end on the bottom of file,
// else by the number of the first data line shown among the file's lines.
TEST_F(Painter, EditThumbByTheFirstLineShown) {
    static EditRecord e;
    e = EditRecord{};
    LineRecord lines[6] = {};
    const uint8_t types[6] = {LINE_TOP, LINE_DATA, LINE_EXCLUDED, LINE_DATA, LINE_DATA, LINE_BOTTOM};
    const int numbers[6] = {0, 1, 0, 100, 200, 0};
    for (int i = 0; i < 6; i++) {
        lines[i].type = types[i];
        lines[i].lineNumber = numbers[i];
        lines[i].prev = i ? &lines[i - 1] : nullptr;
        lines[i].next = i < 5 ? &lines[i + 1] : nullptr;
    }
    e.lines.head = reinterpret_cast<DListNode*>(&lines[0]);
    e.lines.tail = reinterpret_cast<DListNode*>(&lines[5]);
    struct Case {
        int top, track, offset;
    } cases[] = {{0, 300, 1}, {5, 300, 300}, {5, 0, 1}, {1, 300, 1}, {2, 300, 150}, {3, 300, 150}, {4, 300, 300}};
    for (const Case& c : cases) {
        e.frame[0] = &lines[c.top];
        EXPECT_EQ(EditThumbOffset(&e, c.track), c.offset) << "top line " << c.top;
    }
    e.frame[0] = nullptr;
    EXPECT_EQ(EditThumbOffset(&e, 300), 1);
}

}  // namespace
