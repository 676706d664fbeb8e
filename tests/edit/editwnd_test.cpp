// The edit windows' layout figures, the tool bar's tooltips, SHOWRAM and the internal command ids
// that need no window.
#include <gtest/gtest.h>

#include <string>

#include "core/services.h"
#include "core/vars.h"
#include "edit/editwnd.h"
#include "load_fixture.h"

namespace {

TEST(EditWndLayout, ShownAnnotationWidthFitsTheGrid) {
    struct Case {
        char mode;
        int columns;
        int expected;
    } cases[] = {{'E', 50, 25}, {'B', 50, 34}, {'E', 20, 0}, {'B', 20, 4}, {'V', 200, 40}};
    for (const Case& c : cases) {
        TestSession t;
        EditRecord* e = TestEditNew(t.s, 'V', c.mode);
        e->prefixWidth = 9;
        e->profile->annotationWidthRequested = 40;
        EXPECT_EQ(c.expected, EditAnnotWidthFit(e, c.columns)) << c.mode << " " << c.columns;
        EditFree(e);
    }
}

TEST(EditWndLayout, ScrollStripMetricsFollowTheOptions) {
    struct Case {
        const char* scrollbars;
        const char* highviz;
        int strip, button, vbar;
    } cases[] = {
        {"FALSE", "FALSE", 0, 0, 0},
        {"true", "FALSE", 0, 0, 0},  // only the exact word TRUE counts
        {"TRUE", "FALSE", 15, 15, 15},
        {"TRUE", "TRUE", 36, 56, 0},
    };
    for (const Case& c : cases) {
        TestSession t;
        t.s->textHeight = 15;
        t.s->rowHeight = 18;
        t.s->charWidth = 8;
        VarPut(t.s, "ZEDIT.SCROLLBARS", c.scrollbars);
        VarPut(t.s, "ZHIGHVIZ", c.highviz);
        EditStripMetricsSet(t.s);
        EXPECT_EQ(c.strip, t.s->stripHeight) << c.scrollbars << c.highviz;
        EXPECT_EQ(c.button, t.s->stripButtonWidth) << c.scrollbars << c.highviz;
        EXPECT_EQ(c.vbar, t.s->vbarWidth) << c.scrollbars << c.highviz;
    }
}

TEST(EditWndLayout, AWindowTooSmallKeepsThePreviousGrid) {
    TestSession t;
    t.s->textColumns = 80;
    t.s->textRows = 24;
    t.s->charWidth = 8;
    t.s->rowHeight = 16;
    int cols = -1, rows = -1;
    EditWndGrid(t.s, &cols, &rows);  // no main window: nothing fits
    EXPECT_EQ(0, cols);
    EXPECT_EQ(0, rows);
    EditWndLayout(t.s);
    EXPECT_EQ(80, t.s->textColumns);
    EXPECT_EQ(24, t.s->textRows);
    EXPECT_EQ(20, t.s->fieldbarHeight);
}

TEST(EditWndToolbar, TooltipsOfTheCommandIds) {
    EXPECT_STREQ("New", EditToolbarTipText(120));
    EXPECT_STREQ("Change", EditToolbarTipText(130));
    EXPECT_STREQ("Usercmd 'Run'", EditToolbarTipText(133));
    EXPECT_EQ(nullptr, EditToolbarTipText(119));
    EXPECT_EQ(nullptr, EditToolbarTipText(134));
}

TEST(EditStats, ShowramCountsRecordsAndBuffers) {
    TestSession t;
    EditRecord* e = TestEditNew(t.s, 'V');
    for (int i = 0; i < 3; ++i) {
        LineRecord* l = DataLineAdd(e, "x");
        LineTextGrow(e, l, 80);
    }
    EditStatsMsg(e);
    ASSERT_FALSE(Ui().messages.empty());
    EXPECT_EQ("Total lines = 3\nTotal RAM used = 528", Ui().messages.back());
    LineAnnotSet(nullptr, EditNthDataLine(e, 1), "note");
    EditStatsMsg(e);
    EXPECT_EQ("Total lines = 3\nTotal RAM used = 784", Ui().messages.back());
    EditFree(e);
}

}  // namespace
