#include "tobel/paint.h"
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
    Ui().answers = {IDYES};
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

}  // namespace
