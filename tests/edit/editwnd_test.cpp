// The edit windows' layout figures, the tool bar's tooltips, SHOWRAM and the internal command ids
// that need no window.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/tasks.h"
#include "core/vars.h"
#include "edit/clrspec.h"
#include "core/kalver/kwindows.h"
#include "core/ui.h"
#include "edit/editwnd.h"
#include "edit/kalver/editwnd_kalver.h"
#include "shell/dispatch.h"
#include "load_fixture.h"

namespace {

// Checks figures and texts that the edit windows work out from the record, the session and the
// options, without opening a window. Where a record is needed, TestEditNew builds a bare one, the
// case sets the few fields that matter, calls the function and frees the record. The window
// metrics in g_kalver and the hooks in g_ui and g_pcmdSwitches are global and outlive a case.
// KalverWindowsReset and PcmdSwitchesReset therefore stand around the calls that touch them, so
// that one case does not see what another left.
TEST(EditWndLayout, ShownAnnotationWidthFitsTheGrid) {
    struct Case {
        char mode;
        int columns;
        int expected;
    } cases[] = {{'E', 50, 25}, {'B', 50, 34}, {'E', 20, 0}, {'B', 20, 4}, {'V', 200, 40}};
    // Browse keeps 16 columns back (50 - 34 and 20 - 4) and Edit 25 (50 - 25), so 20 columns in
    // Edit give 0 and not a negative width. At 200 columns the requested 40 fit whole.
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
    // In the plain look all three figures equal the text height of 15. With ZHIGHVIZ the strip is
    // 36, two rows of 18, the button is 56, seven characters of 8, and the vertical bar gets no
    // width.
    for (const Case& c : cases) {
        TestSession t;
        t.s->textHeight = 15;
        t.s->rowHeight = 18;
        t.s->charWidth = 8;
        VarPut(t.s, "ZEDIT.SCROLLBARS", c.scrollbars);
        VarPut(t.s, "ZHIGHVIZ", c.highviz);
        KalverWindowsReset();
        EditStripMetricsSet(t.s);
        EXPECT_EQ(c.strip, g_kalver.stripHeight) << c.scrollbars << c.highviz;
        EXPECT_EQ(c.button, g_kalver.stripButtonWidth) << c.scrollbars << c.highviz;
        EXPECT_EQ(c.vbar, g_kalver.vbarWidth) << c.scrollbars << c.highviz;
    }
}

TEST(EditWndLayout, AWindowTooSmallKeepsThePreviousGrid) {
    TestSession t;
    KalverWindowsReset();
    g_ui.editAreaGrid = KalverEditAreaGrid;
    t.s->textColumns = 80;
    t.s->textRows = 24;
    t.s->charWidth = 8;
    t.s->rowHeight = 16;
    int cols = -1, rows = -1;
    EditWndGrid(t.s, &cols, &rows);  // no main window: nothing fits
    EXPECT_EQ(0, cols);
    EXPECT_EQ(0, rows);
    // A grid of 0 by 0 is not taken over, so the session keeps usable columns and rows. The field
    // bar height is set all the same: 20, the row height of 16 plus 4.
    EditWndLayout(t.s);
    EXPECT_EQ(80, t.s->textColumns);
    EXPECT_EQ(24, t.s->textRows);
    EXPECT_EQ(20, g_kalver.fieldbarHeight);
}

// KalverEdition's grid fills the client area the edition reports, less its bars.
TEST(EditWndLayout, GridFromTheClientSizeOfTheEdition) {
    struct Case {
        const char* toolbar;
        int width, height, menuBar, status;
        int cols, rows;
    } cases[] = {
        {"FALSE", 804, 500, 0, 0, 100, 30},  // 4 pixels of frame, 2 under the bars
        {"TRUE", 804, 500, 20, 18, 100, 26},
        {"FALSE", 3, 500, 0, 0, 0, 0},  // too narrow: nothing fits
    };
    // For the width, 804 - 4 = 800 pixels and 800 / 8 = 100 columns. At 3 pixels nothing is left
    // after the frame, and the rows become 0 too although the height would do.
    for (const Case& c : cases) {
        TestSession t;
        KalverWindowsReset();
        g_ui.editAreaGrid = KalverEditAreaGrid;
        t.s->charWidth = 8;
        t.s->rowHeight = 16;
        t.s->menuBarHeight = c.menuBar;
        t.s->statusLineHeight = c.status;
        VarPut(t.s, "ZEDIT.SCROLLBARS", "FALSE");
        // The second case has four rows fewer. Menu bar and status line take 38 pixels, which cost
        // three rows of 16 at most, so the tool bar takes height as well.
        VarPut(t.s, "ZSHOWTOOLBAR", c.toolbar);
        Ui().clientWidth = c.width;
        Ui().clientHeight = c.height;
        int cols = -1, rows = -1;
        EditWndGrid(t.s, &cols, &rows);
        EXPECT_EQ(c.cols, cols) << c.toolbar << " " << c.width;
        EXPECT_EQ(c.rows, rows) << c.toolbar << " " << c.width;
    }
}

// The scroll commands and the Enter of the edit window take their amount or command out of the
// command field (through the seam), and the deferred repaint is asked for afterwards.
std::vector<std::string> g_run;

// An amount or command taken from the field empties it. LEFT and a call with byOne do not use the
// field, so the 5 in it stays.
TEST(EditWndCommand, CommandFieldTextIsTakenAndTheRepaintAsked) {
    struct Case {
        const char* what;
        int id;
        LPARAM byOne;
        const char* field;
        const char* run;
        const char* after;  // the field afterwards
    } cases[] = {
        {"down by the field's amount", 106, 0, "5", "DOWN 5", ""},
        {"up without an amount", 105, 0, "", "UP", ""},
        {"one line leaves the field", 105, 1, "5", "UP 1", "5"},
        {"left takes no amount", 107, 0, "5", "LEFT", "5"},
        {"Enter runs the field's command", 103, 0, "TOP", "TOP", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestSession t;
        EditRecord* e = TestEditNew(t.s, 'V');
        // EditWndCommand gets only the session, so the record has to hang on the top task to be
        // found.
        TaskNew(t.s, "task", "a.txt")->edit = e;
        g_run.clear();
        // The recorder stands in for the edit commands. It captures nothing and writes to g_run,
        // which is emptied for each case.
        g_pcmdSwitches.edit = [](SessionContext*, const char* verb, const char* params, uint32_t) {
            g_run.push_back(std::string(verb) + (*params ? " " : "") + params);
        };
        Ui().cmdField = c.field;
        e->repaintAll = 1;
        EditWndCommand(t.s, c.id, c.byOne);
        PcmdSwitchesReset();
        EXPECT_EQ(std::vector<std::string>{c.run}, g_run);
        EXPECT_EQ(c.after, Ui().cmdField);
        // The deferred request was raised before the command; afterwards it is 0, and one area
        // repaint is recorded in its place.
        EXPECT_EQ(0, e->repaintAll);
        EXPECT_EQ(std::vector<std::string>{"area"}, Ui().edit);
        // The task goes first, so that no task points to a freed record.
        TaskFreeTop(t.s);
        EditFree(e);
    }
}

// A turn of the wheel scrolls by the options' amounts; a horizontal amount below 1 turns it off.
TEST(EditWndCommand, WheelScrollCommandsByTheOptions) {
    struct Case {
        int horizontal, delta;
        const char* amount;   // ZMOUSEWHEEL.VSCROLL or .HSCROLL
        const char* command;  // "" for none
    } cases[] = {
        {0, 120, "3", "UP 3"},     {0, -240, "3", "DOWN 3"},  {0, 120, "0", "UP 1"},  {0, -120, "", "DOWN 1"},
        {1, 120, "4", "RIGHT 4"},  {1, -120, "4", "LEFT 4"},  {1, 120, "0", ""},      {1, 120, "-5", ""},
    };
    // Only the sign of delta counts: -240 is twice -120 but still gives DOWN 3, not 6. A vertical
    // amount of 0 or an empty one becomes 1.
    for (const Case& c : cases) {
        TestSession t;
        VarPut(t.s, c.horizontal ? "ZMOUSEWHEEL.HSCROLL" : "ZMOUSEWHEEL.VSCROLL", c.amount);
        // The earlier text shows that the buffer is emptied when the result is 0.
        char command[32] = "old";
        EXPECT_EQ(WheelScrollCommand(t.s, c.horizontal, c.delta, command, sizeof command), *c.command ? 1 : 0)
            << c.horizontal << " " << c.amount;
        EXPECT_STREQ(command, c.command) << c.horizontal << " " << c.amount;
    }
}

// The ids 119 and 134 lie just outside the range with tips and give null.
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
    // A line costs 48 + 80 = 128 bytes, so three make 384.
    for (int i = 0; i < 3; ++i) {
        LineRecord* l = DataLineAdd(e, "x");
        LineIncreaseLength(e, l, 80);
    }
    EditStatsMsg(e);
    ASSERT_FALSE(Ui().messages.empty());
    // Each line: its block (record and the least body, 48 bytes) and the 80 bytes its text outgrew it to.
    EXPECT_EQ("Total lines = 3\nTotal RAM used = 384", Ui().messages.back());
    LineAnnotSet(nullptr, EditNthDataLine(e, 1), "note");
    EditStatsMsg(e);
    // One annotation adds a LineExtras and 256 bytes, however short its text of four characters
    // is.
    const std::string withNote = std::to_string(384 + sizeof(LineExtras) + 256);
    EXPECT_EQ("Total lines = 3\nTotal RAM used = " + withNote, Ui().messages.back());
    EditFree(e);
}

TEST(EditFieldbar, FieldNamesOverTheirColumns) {
    TestSession t;
    t.s->charWidth = 8;
    EditRecord* e = TestEditNew(t.s, 'V', 'E');
    e->prefixWidth = 9;
    FieldbarLabel labels[CLR_FIELDS];
    int drawn = -1;
    EXPECT_EQ(0, EditFieldbarLabels(e, labels, &drawn));  // no colorization: default paint
    EXPECT_EQ(0, drawn);

    ClrSpec* spec = ClrSpecNew("t");
    struct Field {
        int from, to;
        const char* name;
    } fields[] = {{1, 6, "Seq"}, {7, 7, "Undefined"}, {8, 72, "Code"}, {0, 4, "NoStart"}, {10, 9, "Back"},
                  {73, 80, ""}};
    // The result leaves out only Undefined, but drawn counts the labels filled in. NoStart begins
    // at 0, Back ends before it begins and the last field has no name, so just Seq and Code get a
    // label.
    for (const Field& f : fields) {
        ClrField& c = spec->fields[spec->fieldCount++];
        c.from = f.from;
        c.to = f.to;
        snprintf(c.name, sizeof c.name, "%s", f.name);
    }
    e->profile->clrEdit = spec;
    struct Case {
        int offset;
        int seqX, codeX;
    } cases[] = {{0, 9 * 8 + 2, 16 * 8 + 2}, {5, 4 * 8 + 2, 11 * 8 + 2}};
    // x is (prefixWidth + from - 1 - offset) * charWidth + 2. Code starts at column 8, which gives
    // (9 + 7) * 8 + 2 = 130, and 11 * 8 + 2 = 90 when scrolled by 5.
    for (const Case& c : cases) {
        e->horizOffset = c.offset;
        EXPECT_EQ(5, EditFieldbarLabels(e, labels, &drawn)) << c.offset;  // all but "Undefined"
        ASSERT_EQ(2, drawn) << c.offset;
        EXPECT_STREQ("Seq", labels[0].name);
        EXPECT_EQ(c.seqX, labels[0].x) << c.offset;
        EXPECT_STREQ("Code", labels[1].name);
        EXPECT_EQ(c.codeX, labels[1].x) << c.offset;
    }
    // Detached before it is freed, so the profile holds no dead pointer when EditFree runs.
    e->profile->clrEdit = nullptr;
    ClrSpecFree(spec);
    EditFree(e);
}

TEST(EditFieldbar, RulerOverDataAndAnnotationColumns) {
    struct Case {
        int maxRec, offset, annotWidth;
        const char* expected;
    } cases[] = {
        {30, 0, 0, "----+----1----+----2----+----3"},  // the record is narrower than the grid
        {80, 0, 0, "----+----1----+----2----+----3----+"},
        {80, 12, 0, "--+----2----+----3----+----4----+--"},
        {20, 0, 10, "----+----1----+----2 ----+----1----"},  // a blank, then the annotation's own ruler
    };
    // 44 columns less a prefix of 9 leave 35. Offset 12 starts the ruler at column 13, two dashes
    // before the plus of 15. With annotations, 20 record columns and a blank leave 14 for the
    // second ruler.
    for (const Case& c : cases) {
        TestSession t;
        t.s->textColumns = 44;
        EditRecord* e = TestEditNew(t.s, 'V', 'E');
        e->prefixWidth = 9;
        e->profile->MaxRecLen = c.maxRec;
        e->horizOffset = c.offset;
        if (c.annotWidth) {
            e->profile->AnnotationWidth = c.annotWidth;
            e->hasAnnotations = 1;
            e->annotationsShown = 1;
        }
        char out[64];
        EXPECT_EQ(static_cast<int>(strlen(c.expected)), EditFieldbarRuler(e, out, sizeof out)) << c.maxRec;
        EXPECT_STREQ(c.expected, out) << c.maxRec << " " << c.offset;
        EditFree(e);
    }
}

}  // namespace
