// The main window's logic without a window: size limits, the edit font and its metrics, sizing,
// ending every task on close and the placement of the idle drawing.
#include <gtest/gtest.h>
#include <windows.h>
#include <shlobj.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/kalver/kwindows.h"
#include "core/fonts.h"
#include "core/kalver/fonts_kalver.h"
#include "core/win32/fonts_win32.h"
#include "core/memory.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "edit/editrec.h"
#include "shell/dispatch.h"
#include "shell/mainframe.h"
#include "shell/generalcmdcodes.h"
#include "shell/kalver/mainwnd.h"
#include "shell/win32/filedrop.h"
#include "support/ui_script.h"

namespace {

// ---------------------------------------------------------------------------------------------
// MainWndSizeClamp

struct ClampCase {
    const char* what;
    int minW, minH, maxW, maxH;
    // The size handed to MainWndSizeClamp through pointers. The same two variables then hold the
    // size to use, so the outputs are compared with them and not with a returned size.
    int inW, inH;
    // The result is 0 when the size stands as it came and -1 when either dimension was changed.
    // The out sizes are expected in both cases.
    int result, outW, outH;
    const char* note;  // the one message shown, or null for none
};

// Each text ends in its own newline, because two of them can be joined into one message when both
// dimensions are out of range.
const char* const kMinW = "Vyn main window at minimum width allowed.\n";
const char* const kMinH = "Vyn main window at minimum depth allowed.\n";
const char* const kMaxW = "Vyn main window at maximum width allowed.\n";
const char* const kMaxH = "Vyn main window at maximum depth allowed.\n";

// A size past a limit is brought back to 8 pixels inside it, not onto it. With a minimum width of
// 508, 507 becomes 516, and with a maximum height of 3208, 3209 becomes 3200. A size exactly on a
// limit is within range and stays. The two dimensions are judged apart, so 10 by 9000 gives 516 by
// 3200.
TEST(MainWndSizeClamp, TableOfSizes) {
    // The joined texts fix the order within the one message: minimum width, minimum height,
    // maximum width, maximum height. That is why the wide and low case has the height text before
    // the width text.
    std::string minBoth = std::string(kMinW) + kMinH;
    std::string narrowTall = std::string(kMinW) + kMaxH;
    std::string wideLow = std::string(kMinH) + kMaxW;
    std::string bigBoth = std::string(kMaxW) + kMaxH;
    // The last two rows have one limit below 1, which turns off the whole clamp. With a minimum
    // width of 0, a height of 10 stays 10 although the minimum height is 248.
    const ClampCase cases[] = {
        {"inside", 508, 248, 3196, 3208, 800, 600, 0, 800, 600, nullptr},
        {"exactly at the minimum", 508, 248, 3196, 3208, 508, 248, 0, 508, 248, nullptr},
        {"exactly at the maximum", 508, 248, 3196, 3208, 3196, 3208, 0, 3196, 3208, nullptr},
        {"one pixel narrow", 508, 248, 3196, 3208, 507, 600, -1, 516, 600, kMinW},
        {"too low", 508, 248, 3196, 3208, 800, 100, -1, 800, 256, kMinH},
        {"too small both ways", 508, 248, 3196, 3208, 200, 150, -1, 516, 256, minBoth.c_str()},
        {"too wide", 508, 248, 3196, 3208, 4000, 600, -1, 3188, 600, kMaxW},
        {"too tall", 508, 248, 3196, 3208, 800, 3209, -1, 800, 3200, kMaxH},
        {"too big both ways", 508, 248, 3196, 3208, 5000, 5000, -1, 3188, 3200, bigBoth.c_str()},
        {"narrow and tall", 508, 248, 3196, 3208, 10, 9000, -1, 516, 3200, narrowTall.c_str()},
        {"wide and low", 508, 248, 3196, 3208, 9000, 0, -1, 3188, 256, wideLow.c_str()},
        {"limits unknown", 0, 248, 3196, 3208, 10, 10, 0, 10, 10, nullptr},
        {"a limit below one", 508, 248, 3196, -5, 10, 10, 0, 10, 10, nullptr},
    };
    for (const ClampCase& c : cases) {
        SCOPED_TRACE(c.what);
        TestSession t;
        SessionContext* s = t.s;
        s->minWidth = c.minW;
        s->minHeight = c.minH;
        s->maxWidth = c.maxW;
        s->maxHeight = c.maxH;
        // Marker values that no case can produce as a size. They tell whether the clamp wrote the
        // session's window size or left it alone.
        s->windowWidth = 1;
        s->windowHeight = 2;
        int w = c.inW, h = c.inH;
        EXPECT_EQ(c.result, MainWndSizeClamp(s, &w, &h));
        EXPECT_EQ(c.outW, w);
        EXPECT_EQ(c.outH, h);
        if (c.note) {
            // Exactly one message is expected even when both dimensions were corrected, so a user
            // sees one box for one resize.
            ASSERT_EQ(1u, Ui().messages.size());
            EXPECT_EQ(c.note, Ui().messages[0]);
            // A corrected size is also stored in the session. A size that was in range is not
            // stored by the clamp, which the other branch checks with the markers 1 and 2.
            EXPECT_EQ(c.outW, s->windowWidth);
            EXPECT_EQ(c.outH, s->windowHeight);
        } else {
            EXPECT_TRUE(Ui().messages.empty());
            EXPECT_EQ(1, s->windowWidth);
            EXPECT_EQ(2, s->windowHeight);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Metrics of the edit font

struct MetricCase {
    const char* what;
    const char* face;
    // Width and height of the character cell as the font reports them, before any height
    // adjustment or line leading.
    int cw, h;
    // The three option values as text, put into the session's variables before the metrics are
    // set. An empty text stands for an option that is not in use.
    const char* highViz;
    const char* adjust;
    const char* leading;
    // Text height is the cell height plus the adjustment, and row height adds the leading to that.
    // The PF row follows the row height, while the status line follows the text height, so leading
    // does not reach the status line.
    int textHeight, rowHeight, pfRowHeight, statusLineHeight, menuBarHeight;
    // The window limits follow from the cell: 63.5 to 399.5 characters wide and 15.5 to 200.5 rows
    // high, with each half rounded down. Width 8 gives 508 and 3196, and row height 16 gives 248
    // and 3208.
    int minW, maxW, minH, maxH;
    const char* message;
};

const char* const kAdjustForm =
    "Correct form for font height adjust is:\n\nfont-face-name,adjust-value\n\nAdjust value must be signed + or -";
const char* const kAdjustSign = "Font height adjust value must be signed + or -";

TEST(EditFontMetrics, TableOfFonts) {
    // With high visibility the PF row and the menu bar are both twice the row height, so a leading
    // of 2 makes them 2 * 18 = 36. The adjustment's form is checked in steps: a missing comma is
    // reported for whichever face is named, as the face cannot be parted from the value, but a
    // missing sign is reported just when the face is the one being set.
    const MetricCase cases[] = {
        {"plain 8x16", "Courier", 8, 16, "", "", "", 16, 16, 20, 20, 7, 508, 3196, 248, 3208, nullptr},
        {"odd cell halves round down", "Courier", 7, 13, "", "", "", 13, 13, 17, 17, 7, 444, 2796, 201, 2606,
         nullptr},
        {"line leading adds to the row only", "Courier", 8, 16, "", "", "3", 16, 19, 23, 20, 7, 508, 3196, 294,
         3809, nullptr},
        {"negative leading ignored", "Courier", 8, 16, "", "", "-2", 16, 16, 20, 20, 7, 508, 3196, 248, 3208,
         nullptr},
        {"leading that is no number ignored", "Courier", 8, 16, "", "", "abc", 16, 16, 20, 20, 7, 508, 3196, 248,
         3208, nullptr},
        {"high visibility doubles bars", "Courier", 8, 16, "TRUE", "", "", 16, 16, 32, 20, 32, 508, 3196, 248, 3208,
         nullptr},
        {"high visibility with leading", "Courier", 8, 16, "TRUE", "", "2", 16, 18, 36, 20, 36, 508, 3196, 279,
         3609, nullptr},
        {"high visibility only when exactly TRUE", "Courier", 8, 16, "true", "", "", 16, 16, 20, 20, 7, 508, 3196,
         248, 3208, nullptr},
        {"adjust up for the same face", "Courier New", 8, 16, "", "Courier New,+2", "", 18, 18, 22, 22, 7, 508,
         3196, 279, 3609, nullptr},
        {"adjust down for the same face", "Courier New", 8, 16, "", "Courier New,-3", "", 13, 13, 17, 17, 7, 508,
         3196, 201, 2606, nullptr},
        {"adjust of another face changes nothing", "Courier", 8, 16, "", "Courier New,+2", "", 16, 16, 20, 20, 7,
         508, 3196, 248, 3208, nullptr},
        {"face compared exactly", "Courier New", 8, 16, "", "courier new,+2", "", 16, 16, 20, 20, 7, 508, 3196,
         248, 3208, nullptr},
        {"adjust without a sign", "Courier New", 8, 16, "", "Courier New,2", "", 16, 16, 20, 20, 7, 508, 3196, 248,
         3208, kAdjustSign},
        {"unsigned adjust of another face is not checked", "Courier", 8, 16, "", "Courier New,2", "", 16, 16, 20,
         20, 7, 508, 3196, 248, 3208, nullptr},
        {"adjust without a comma", "Courier New", 8, 16, "", "Courier New+2", "", 16, 16, 20, 20, 7, 508, 3196,
         248, 3208, kAdjustForm},
        {"adjust then leading", "Courier New", 8, 16, "", "Courier New,+2", "1", 18, 19, 23, 22, 7, 508, 3196, 294,
         3809, nullptr},
    };
    for (const MetricCase& c : cases) {
        SCOPED_TRACE(c.what);
        TestSession t;
        SessionContext* s = t.s;
        VarPut(s, "ZHIGHVIZ", c.highViz);
        VarPut(s, "ZFONT.EDIT.HEIGHTADJUST", c.adjust);
        VarPut(s, "ZEDIT.LINELEADING", c.leading);
        // A marker for the menu bar height. It has to come through as 7 unless high visibility is
        // on, since the metrics set that height in no other case here.
        s->menuBarHeight = 7;
        EditFontMetricsSet(s, c.face, c.cw, c.h);
        EXPECT_EQ(c.cw, s->charWidth);
        EXPECT_EQ(c.textHeight, s->textHeight);
        EXPECT_EQ(c.rowHeight, s->rowHeight);
        EXPECT_EQ(c.pfRowHeight, s->pfRowHeight);
        EXPECT_EQ(c.statusLineHeight, s->statusLineHeight);
        EXPECT_EQ(c.menuBarHeight, s->menuBarHeight);
        EXPECT_EQ(c.minW, s->minWidth);
        EXPECT_EQ(c.maxW, s->maxWidth);
        EXPECT_EQ(c.minH, s->minHeight);
        EXPECT_EQ(c.maxH, s->maxHeight);
        if (c.message) {
            // A malformed adjustment is reported once and then ignored: those rows expect the same
            // metrics as the plain 8 by 16 cell.
            ASSERT_EQ(1u, Ui().messages.size());
            EXPECT_EQ(c.message, Ui().messages[0]);
        } else {
            EXPECT_TRUE(Ui().messages.empty());
        }
    }
}

// ---------------------------------------------------------------------------------------------
// EditFontSet with real fonts

TEST(EditFontSet, MakesTheFontAndDerivesEveryMetricFromIt) {
    TestSession t;
    // g_kalver is shared by the whole process, so font handles from an earlier test would still be
    // in it. The check for a null menu font below depends on this reset.
    KalverWindowsReset();
    SessionContext* s = t.s;
    VarPut(s, "ZFONT.EDIT", "Courier New,10,Normal,DEFAULT");
    // The map is filled with a nonzero byte and marked as in use, so that the clearing done by
    // EditFontSet can be seen. On a fresh map the checks at the end would prove nothing.
    memset(s->displayCodeMap, 0x41, sizeof s->displayCodeMap);
    s->displayCodeMapUsed = 1;
    EditFontSet(s);
    EXPECT_TRUE(Ui().messages.empty());
    ASSERT_NE(nullptr, s->editFont);
    // The stock fixed font is what a failed creation falls back to, so a different handle,
    // together with the absence of messages, shows that the requested font was made.
    EXPECT_NE(GetStockObject(SYSTEM_FIXED_FONT), s->editFont);
    // The progress display shares the edit font's handle and has no font of its own, so the handle
    // has to stay valid for both users.
    EXPECT_EQ(s->editFont, g_kalver.progressFont);
    EXPECT_EQ(nullptr, g_kalver.menuFont);  // the menu font follows the edit font only with high visibility
    ASSERT_GT(s->charWidth, 0);
    ASSERT_GT(s->textHeight, 0);
    EXPECT_EQ(s->textHeight, s->rowHeight);
    // The formulas are repeated here from the measured cell, because the real size of the font
    // depends on the machine the test runs on.
    EXPECT_EQ(63 * s->charWidth + s->charWidth / 2, s->minWidth);
    EXPECT_EQ(200 * s->rowHeight + s->rowHeight / 2, s->maxHeight);
    // No display codes are listed for the face: the map is out of force and empty.
    EXPECT_EQ(0u, s->displayCodeMapUsed);
    // ASSERT stops at the first nonzero byte, so a map that was not cleared gives one failure and
    // not one for each entry.
    for (uint8_t c : s->displayCodeMap) ASSERT_EQ(0, c);
}

// Setting the font a second time in the same session has to derive the metrics anew from the new
// cell. The real heights vary between machines, so just the direction of the change is checked.
TEST(EditFontSet, BiggerPointSizeGivesTallerRowsAndLargerLimits) {
    TestSession t;
    SessionContext* s = t.s;
    VarPut(s, "ZFONT.EDIT", "Courier New,10");
    EditFontSet(s);
    int row10 = s->rowHeight, max10 = s->maxHeight;
    VarPut(s, "ZFONT.EDIT", "Courier New,20");
    EditFontSet(s);
    EXPECT_GT(s->rowHeight, row10);
    EXPECT_GT(s->maxHeight, max10);
}

// High visibility has two effects here: the menu buttons take over the edit font's handle, and the
// menu bar and PF row become twice the row height so that the larger text fits.
TEST(EditFontSet, HighVisibilityGivesTheMenuButtonsTheEditFont) {
    TestSession t;
    KalverWindowsReset();
    SessionContext* s = t.s;
    VarPut(s, "ZFONT.EDIT", "Courier New,10,Bold,ANSI");
    VarPut(s, "ZHIGHVIZ", "TRUE");
    EditFontSet(s);
    EXPECT_EQ(s->editFont, g_kalver.menuFont);
    EXPECT_EQ(2 * s->rowHeight, s->menuBarHeight);
    EXPECT_EQ(2 * s->rowHeight, s->pfRowHeight);
}

// Fixedsys is answered with the stock font by choice, not as a fallback, which is why no message
// may appear although the handle is the same one a failure gives.
TEST(EditFontSet, FixedsysTakesTheSystemFixedFont) {
    TestSession t;
    SessionContext* s = t.s;
    VarPut(s, "ZFONT.EDIT", "Fixedsys,9,Normal,OEM");
    EditFontSet(s);
    EXPECT_TRUE(Ui().messages.empty());
    EXPECT_EQ(GetStockObject(SYSTEM_FIXED_FONT), s->editFont);
    EXPECT_GT(s->charWidth, 0);
}

struct BadFontCase {
    // The option's text: face, size, weight and character set, parted by commas. Fields at the end
    // may be left out.
    const char* spec;
    const char* message;
};

// A font needs a face and a size above zero. If either is missing, the session gets the stock
// fixed font, usable metrics and one message, while the display code map stays in force, in
// contrast to a font that was made.
TEST(EditFontSet, NoFontFallsBackToTheFixedFontAndKeepsTheCodeMap) {
    // The message shows the fields as they were read, not the raw option. Blanks around a field
    // are gone, so ' big ' shows as 'big', missing fields show as nothing between commas, and the
    // character set is not part of it.
    const BadFontCase cases[] = {
        {"Courier New", "Unable to set edit font, 'Courier New,,', using default font."},
        {"Courier New,0,Bold", "Unable to set edit font, 'Courier New,0,Bold', using default font."},
        {"Courier New, big ,Normal", "Unable to set edit font, 'Courier New,big,Normal', using default font."},
        {",10,Normal,DEFAULT", "Unable to set edit font, ',10,Normal', using default font."},
        {"", "Unable to set edit font, ',,', using default font."},
    };
    for (const BadFontCase& c : cases) {
        SCOPED_TRACE(c.spec);
        TestSession t;
        SessionContext* s = t.s;
        VarPut(s, "ZFONT.EDIT", c.spec);
        // One entry and the in-use flag are set beforehand, so that a map cleared on the failure
        // path would be noticed.
        s->displayCodeMap[65] = 193;
        s->displayCodeMapUsed = 1;
        EditFontSet(s);
        ASSERT_EQ(1u, Ui().messages.size());
        EXPECT_EQ(c.message, Ui().messages[0]);
        EXPECT_EQ(GetStockObject(SYSTEM_FIXED_FONT), s->editFont);
        EXPECT_GT(s->charWidth, 0);
        EXPECT_GT(s->minWidth, 0);
        EXPECT_EQ(193, s->displayCodeMap[65]);
        EXPECT_EQ(1u, s->displayCodeMapUsed);
    }
}

// The text font as another edition makes it: its own option and message, and its own use of the
// font made, the edit font's fields untouched.
struct AppliedFont {
    // The handle passed to the apply function. It belongs to the test from then on, which deletes
    // it unless it is a stock font.
    HFONT font = nullptr;
    std::string face;
    int charWidth = 0, cellHeight = 0, calls = 0;
};
// Global because the apply function is a plain function pointer and cannot carry state of its own.
// Each case sets it back before the call.
AppliedFont g_applied;

// Stands in the form where the edit font's own apply step would be. It stores what it is given and
// touches nothing in the session, so a change to the session's edit font could come just from
// TextFontSet itself. The face is kept in a string of its own to be compared after the call.
void AppliedFontRecord(SessionContext*, HFONT font, const char* face, int charWidth, int cellHeight) {
    g_applied.font = font;
    g_applied.face = face;
    g_applied.charWidth = charWidth;
    g_applied.cellHeight = cellHeight;
    g_applied.calls++;
}

TEST(TextFontSet, AnotherFormReadsItsOptionSaysItsMessageAndAppliesItsWay) {
    // The message has four places here, so the character set is shown too, while the edit font's
    // message stops after the third field. The empty option therefore gives three commas.
    const TextFontForm form = {"ZFONT.DISPLAY", "Unable to set font, '%s,%s,%s,%s', using default font.",
                               AppliedFontRecord};
    struct Case {
        const char* spec;
        // The expected result: 1 when the requested font was made, 0 when the stock font took its
        // place. The apply function runs once in both cases.
        int made;
        const char* message;  // null: none
    } cases[] = {
        {"Courier New,10,Bold,OEM", 1, nullptr},
        {"Courier New,0,Bold,OEM", 0, "Unable to set font, 'Courier New,0,Bold,OEM', using default font."},
        {"", 0, "Unable to set font, ',,,', using default font."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spec);
        TestSession t;
        SessionContext* s = t.s;
        g_applied = AppliedFont();
        VarPut(s, "ZFONT.DISPLAY", c.spec);
        // The edit font's option names a different font. If TextFontSet read this one in place of
        // the form's option, the first case would get the stock font and the wrong face.
        VarPut(s, "ZFONT.EDIT", "Fixedsys,9");
        EXPECT_EQ(c.made, TextFontSet(s, form));
        EXPECT_EQ(1, g_applied.calls);
        if (c.message) {
            ASSERT_EQ(1u, Ui().messages.size());
            EXPECT_EQ(c.message, Ui().messages[0]);
            EXPECT_EQ(GetStockObject(SYSTEM_FIXED_FONT), g_applied.font);
        } else {
            EXPECT_TRUE(Ui().messages.empty());
            EXPECT_EQ("Courier New", g_applied.face);
            EXPECT_NE(GetStockObject(SYSTEM_FIXED_FONT), g_applied.font);
        }
        EXPECT_GT(g_applied.charWidth, 0);
        EXPECT_GT(g_applied.cellHeight, 0);
        // The session starts with no edit font and has to end with none, because storing the
        // handle is the task of the form's apply function.
        EXPECT_EQ(nullptr, s->editFont);  // the edit font is the other form's
        // A font made for the test is released here, since the recording function gives it to no
        // session. The stock font belongs to the system and is left alone.
        if (g_applied.font && g_applied.font != GetStockObject(SYSTEM_FIXED_FONT)) DeleteObject(g_applied.font);
    }
}

// The size is the second field as text, with blanks around it removed and no check that it is a
// number, so 'x9' comes back as it is. A missing or empty field gives an empty string.
TEST(FontSpecSizeText, TheSizeAsWritten) {
    const char* const cases[][2] = {
        {"Courier,10,Normal,DEFAULT", "10"}, {"Courier, 12 ,Bold", "12"}, {"Courier", ""},
        {"Courier,", ""},                    {",x9", "x9"},              {"a,,b", ""},
    };
    for (const auto& c : cases) {
        char out[32];
        FontSpecSizeText(c[0], out, sizeof out);
        EXPECT_STREQ(c[1], out) << c[0];
    }
    // Room for two characters and the terminator: '12345' has to be cut to '12' and still be
    // terminated.
    char tiny[3];
    FontSpecSizeText("Courier,12345", tiny, sizeof tiny);
    EXPECT_STREQ("12", tiny);
}

// ---------------------------------------------------------------------------------------------
// Sizing

EditRecord* EditTaskAdd(SessionContext* s, const char* name, int col, int row) {
    // A new task goes on top of the list, so the last edit added is the active one. The edit
    // record is allocated here and has to be released with EditTasksFree before the session ends.
    TaskNode* t = TaskNew(s, "task", name);
    EditRecord* e = MemNew<EditRecord>();
    e->session = s;
    e->mode = 'E';
    e->cursorCol = col;
    e->cursorRow = row;
    t->edit = e;
    return e;
}

void EditTasksFree(SessionContext* s) {
    while (TaskNode* t = TaskTop(s)) {
        // The record is freed while its task still exists, because the pointer to it is held in
        // the task and would be lost once TaskFreeTop has run.
        if (t->edit) MemFree(t->edit);
        TaskFreeTop(s);
    }
}

// Minimizing reports a size of 0 by 0. MainWndSized returns 1 and changes the two state flags but
// not the stored size, so the 700 is still there when the window is restored.
TEST(MainWndSized, MinimizeOnlyKeepsTheState) {
    TestSession t;
    SessionContext* s = t.s;
    s->maximized = 1;
    s->windowWidth = 700;
    EXPECT_EQ(1, MainWndSized(s, SIZE_MINIMIZED, 0, 0));
    EXPECT_EQ(1u, s->minimized);
    EXPECT_EQ(0u, s->maximized);
    EXPECT_EQ(700, s->windowWidth);
}

TEST(MainWndSized, StoresTheClampedSizeAndWritesThePosition) {
    TestSession t;
    SessionContext* s = t.s;
    // The metrics give a minimum width of 508, and a width of 100 is below it. Without this call
    // there would be nothing to clamp against.
    EditFontMetricsSet(s, "Courier", 8, 16);
    s->minimized = 1;
    // The result -1 comes from the clamp: the width was corrected to 516 and the height of 600 was
    // in range. The caller learns from it that the window does not yet have the stored size.
    EXPECT_EQ(-1, MainWndSized(s, SIZE_RESTORED, 100, 600));
    EXPECT_EQ(0u, s->minimized);
    EXPECT_EQ(0u, s->maximized);
    EXPECT_EQ(508 + 8, s->windowWidth);
    EXPECT_EQ(600, s->windowHeight);
    ASSERT_EQ(1u, Ui().messages.size());
    EXPECT_EQ(kMinW, Ui().messages[0]);
    // The position file is written after the clamp, so it holds the corrected width of 516 and not
    // the 100 that was reported.
    std::string pos = FileRead(t.Path("VynPosition.Current.txt"));
    EXPECT_NE(std::string::npos, pos.find("X_EXTENT=516")) << pos;
}

// The same metrics are in force as in the test before, and 100 by 100 is below both minimums, yet
// the size is stored as it came, because the system chooses the size of a maximized window.
TEST(MainWndSized, MaximizedIsNotClamped) {
    TestSession t;
    SessionContext* s = t.s;
    EditFontMetricsSet(s, "Courier", 8, 16);
    EXPECT_EQ(0, MainWndSized(s, SIZE_MAXIMIZED, 100, 100));
    EXPECT_EQ(1u, s->maximized);
    EXPECT_EQ(100, s->windowWidth);
    EXPECT_TRUE(Ui().messages.empty());
}

TEST(MainWndSized, WithoutMetricsNothingIsClamped) {
    TestSession t;
    SessionContext* s = t.s;
    // The limits are filled in by hand, but EditFontMetricsSet has not run. Limits alone do not
    // start the clamp, so a size that arrives before the font is set passes through unchanged.
    s->minWidth = 508;
    s->minHeight = 248;
    s->maxWidth = 3196;
    s->maxHeight = 3208;
    EXPECT_EQ(0, MainWndSized(s, SIZE_RESTORED, 100, 100));
    EXPECT_EQ(100, s->windowWidth);
    EXPECT_TRUE(Ui().messages.empty());
}

TEST(MainWndSized, EveryEditCursorStaysInsideTheGrid) {
    TestSession t;
    SessionContext* s = t.s;
    EditFontMetricsSet(s, "Courier", 8, 16);
    // The grid is set by hand, and the cursors are held to these figures. Columns and rows count
    // from 1 to the grid's size, so 81 and 31 are just outside and become 80 and 30.
    s->textColumns = 80;
    s->textRows = 30;
    EditRecord* below = EditTaskAdd(s, "below", 120, 50);
    EditRecord* inside = EditTaskAdd(s, "inside", 12, 7);
    EditRecord* top = EditTaskAdd(s, "top", 81, 31);
    // The size is within the limits, so the result is 0. The cursors of the edits further down the
    // list are corrected as well, as they would otherwise be outside the grid once their task
    // comes to the top.
    EXPECT_EQ(0, MainWndSized(s, SIZE_RESTORED, 800, 600));
    EXPECT_EQ(80, below->cursorCol);
    EXPECT_EQ(30, below->cursorRow);
    EXPECT_EQ(12, inside->cursorCol);
    EXPECT_EQ(7, inside->cursorRow);
    EXPECT_EQ(80, top->cursorCol);
    EXPECT_EQ(30, top->cursorRow);
    EXPECT_EQ(1, top->repaintAll);   // the active edit is drawn anew
    EXPECT_EQ(0, below->repaintAll);
    EditTasksFree(s);
}

// ---------------------------------------------------------------------------------------------
// Moving

struct MoveCase {
    // The position of the client area's upper left corner, the caption height and the window state
    // before the move.
    int clientX, clientY, caption, maximized;
    int windowX, windowY;
    bool written;
};

// The caption height comes off y first, then a frame of 8 comes off each coordinate that is still
// at least 8. A y of 150 gives 150 - 19 - 8 = 123, while 26 gives 7 and keeps it, because taking
// off the frame would make it negative. Coordinates that are negative from the start lose the
// caption but not the frame.
TEST(MainWndMoved, FrameAndCaptionTakenOff) {
    const MoveCase cases[] = {
        {100, 150, 19, 0, 92, 123, true},  {8, 27, 19, 0, 0, 0, true},   {7, 26, 19, 0, 7, 7, true},
        {0, 19, 19, 0, 0, 0, true},        {-4, -4, 19, 0, -4, -23, true}, {-32000, -32000, 0, 0, -32000, -32000, true},
        {300, 300, 19, 1, 292, 273, false},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.clientX << "," << c.clientY << " maximized " << c.maximized);
        TestSession t;
        SessionContext* s = t.s;
        s->captionHeight = c.caption;
        s->maximized = c.maximized;
        MainWndMoved(s, c.clientX, c.clientY);
        EXPECT_EQ(c.windowX, s->windowX);
        EXPECT_EQ(c.windowY, s->windowY);
        std::string path = t.Path("VynPosition.Current.txt");
        std::string pos = FileRead(path);
        // Carriage returns are removed so that each value can be searched for together with the
        // newline after it. Without that newline, a search for 92 would also match 923.
        pos.erase(std::remove(pos.begin(), pos.end(), '\r'), pos.end());
        if (c.written) {
            EXPECT_NE(std::string::npos, pos.find("X_POS=" + std::to_string(c.windowX) + "\n")) << pos;
            EXPECT_NE(std::string::npos, pos.find("Y_POS=" + std::to_string(c.windowY) + "\n")) << pos;
        } else {
            // A maximized window keeps the position it had before.
            EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(path.c_str()));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Dropped files

std::vector<std::string> g_edits;

// Takes the place of the general command switch and keeps the parameters of each edit command.
// Other command codes are ignored, and a null parameter is kept as an empty string.
void RecordEdit(SessionContext* s, const char* verb, const char* params, uint32_t code) {
    if (code == PCMD_GEN_EDIT) g_edits.push_back(params ? params : "");
}

// A drop record of wide names, as the shell makes one.
HDROP DropMake(const std::vector<std::wstring>& names) {
    // Room for the header, each name with its terminator, and one more character for the empty
    // name that ends the list.
    size_t size = sizeof(DROPFILES) + sizeof(wchar_t);
    for (const std::wstring& n : names) size += (n.size() + 1) * sizeof(wchar_t);
    // GHND gives zeroed memory, and the loop below does not write the last character, so the
    // list's final terminator comes from this flag.
    HGLOBAL h = GlobalAlloc(GHND, size);
    DROPFILES* d = static_cast<DROPFILES*>(GlobalLock(h));
    // The offset from the start of the record to the first name, in bytes. The names follow the
    // header directly, and fWide tells the reader that they are wide characters.
    d->pFiles = sizeof(DROPFILES);
    d->fWide = TRUE;
    wchar_t* p = reinterpret_cast<wchar_t*>(reinterpret_cast<char*>(d) + sizeof(DROPFILES));
    for (const std::wstring& n : names) {
        memcpy(p, n.c_str(), (n.size() + 1) * sizeof(wchar_t));
        p += n.size() + 1;
    }
    GlobalUnlock(h);
    return static_cast<HDROP>(h);
}

TEST(MainWndFilesDrop, EachFileIsEditedInTheOrderOfTheDrop) {
    TestSession t;
    g_edits.clear();
    // The switch is global, so each of these tests sets it back with PcmdSwitchesReset straight
    // after the drop.
    g_pcmdSwitches.general = RecordEdit;
    MainWndFilesDrop(t.s, DropMake({L"C:\\data\\b.cbl", L"C:\\data\\a.cbl", L"C:\\My Files\\c.txt"}));
    PcmdSwitchesReset();
    // Each path is handed over in double quotes, which keeps a name with a blank, such as the
    // third one, a single parameter.
    EXPECT_EQ((std::vector<std::string>{"\"C:\\data\\b.cbl\"", "\"C:\\data\\a.cbl\"", "\"C:\\My Files\\c.txt\""}), g_edits);
}

TEST(MainWndFilesDrop, ASemicolonOrQuoteInANameDoesNotSplitTheCommand) {
    TestSession t;
    g_edits.clear();
    g_pcmdSwitches.general = RecordEdit;
    // The quotes also have to protect a semicolon, an apostrophe and an ampersand inside a path.
    // Two names in must give exactly two edit commands out.
    MainWndFilesDrop(t.s, DropMake({L"C:\\data\\x;y.txt", L"C:\\it's & a;b\\z.txt"}));
    PcmdSwitchesReset();
    EXPECT_EQ((std::vector<std::string>{"\"C:\\data\\x;y.txt\"", "\"C:\\it's & a;b\\z.txt\""}), g_edits);
}

TEST(MainWndFilesDrop, ANameTheCodePageCannotHoldIsRefusedByNameNeverOpenedAsAMask) {
    TestSession t;
    g_edits.clear();
    g_pcmdSwitches.general = RecordEdit;
    // The first name holds a character outside the code page, which turns into a question mark
    // when converted, and a question mark in a file name is a wildcard. That file is refused with
    // a message, and the drop goes on with the next name.
    MainWndFilesDrop(t.s, DropMake({L"C:\\data\\a\u4E2D.txt", L"C:\\data\\z.txt"}));
    PcmdSwitchesReset();
    EXPECT_EQ((std::vector<std::string>{"\"C:\\data\\z.txt\""}), g_edits);
    EXPECT_STREQ(VarGet(t.s, "PopupMsg.MsgID"), "CMDLINE10");
    EXPECT_STREQ(VarGet(t.s, "PopupMsg.Msg2"), "C:\\data\\a?.txt");
}

// ---------------------------------------------------------------------------------------------
// Keys and characters that reach the main window

TEST(MainWndEnterKey, OnlyTheChosen3270EnterKeyEndsTheShortMessage) {
    // Bit 24 of a key message's data marks an extended key. It tells the right Ctrl key from the
    // left and the keypad's Enter from the main one, as each pair shares one virtual key code.
    const LPARAM extended = 1 << 24;
    struct {
        const char* enterKey;
        UINT msg;
        WPARAM key;
        LPARAM data;
        bool ends;
    } cases[] = {
        {"Enter", WM_KEYDOWN, VK_RETURN, 0, true},
        {"NumKeypadEnter", WM_KEYDOWN, VK_RETURN, extended, true},
        {"RightCtrl", WM_KEYUP, VK_CONTROL, extended, true},
        {"RightCtrl", WM_KEYUP, VK_CONTROL, 0, false},          // the left Ctrl key
        {"RightCtrl", WM_KEYDOWN, VK_CONTROL, extended, false},  // pressed, not yet released
        {"RightCtrl", WM_KEYDOWN, VK_RETURN, 0, false},
        {"CtrlEnter", WM_KEYDOWN, VK_RETURN, 0, false},
        {"Enter", WM_KEYUP, VK_CONTROL, extended, false},
        {"Enter", WM_KEYUP, VK_RETURN, 0, false},
        {"Enter", WM_KEYDOWN, 'A', 0, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.enterKey << " msg " << c.msg << " key " << c.key << " data " << c.data);
        TestSession t;
        SessionContext* s = t.s;
        // The name of the key chosen as the 3270 Enter key. RightCtrl acts when it is released,
        // the Enter keys when they are pressed, so the same key with the other message has to
        // leave the short message standing.
        StrCopyField(s->enterKeyName, c.enterKey);
        Ui().status = " FIND10: String not found";
        s->messagePending = 1;
        MainWndEnterKey(s, c.msg, c.key, c.data);
        EXPECT_EQ(c.ends ? 0u : 1u, s->messagePending);
        // The message line goes back to its idle text only when the message ended.
        EXPECT_EQ(!c.ends, Ui().status == " FIND10: String not found");
    }
}

// ESC sets a pending state that the next character uses up. NUL, backspace, tab, line feed and
// carriage return are left to the default procedure and do not end that state, so after them the
// prefix still waits. With the prefix switched off, ESC is passed on like a letter.
TEST(MainWndCharTake, EscPrefixAndControlCharacters) {
    struct {
        const char* what;
        uint32_t prefixOn;
        std::vector<unsigned> typed;
        std::vector<int> taken;  // per character: 1 used up, 0 left to the default procedure
        uint32_t pendingAfter;
    } cases[] = {
        {"ESC starts the prefix", 1, {27}, {1}, 1},
        {"a second ESC clears it", 1, {27, 27}, {1, 1}, 0},
        {"ESC then a letter runs its ESC mapping", 1, {27, 'a'}, {1, 1}, 0},
        {"a letter without the prefix is typed", 1, {'a', 'b'}, {0, 0}, 0},
        {"prefix off: ESC is an ordinary key", 0, {27, 'a'}, {0, 0}, 0},
        {"editing controls go on while the prefix waits", 1, {27, 0, 8, 9, 10, 13}, {1, 0, 0, 0, 0, 0}, 1},
        {"a CTRL letter without a mapping goes on", 1, {1, 26}, {0, 0}, 0},
        {"only the low byte counts", 1, {0x100 + 27}, {1}, 1},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestSession t;
        SessionContext* s = t.s;
        s->escPrefixOn = c.prefixOn;
        std::vector<int> taken;
        // The characters go through one session in turn, because the pending state set by one
        // decides what happens to the next. Character 0x100 + 27 counts as ESC, as its low byte is
        // 27.
        for (unsigned ch : c.typed) taken.push_back(MainWndCharTake(s, ch));
        EXPECT_EQ(c.taken, taken);
        EXPECT_EQ(c.pendingAfter, s->escPending);
    }
}

// ---------------------------------------------------------------------------------------------
// Ending every task on close

struct EndScript {
    int endCalls = 0;
    std::vector<std::string> ended;
};
// Global because the command switch is a plain function without state of its own. ScriptedEnd
// clears it at the start of each test.
EndScript g_end;

// END as the edits and File Lists answer it: a task named "refuse" keeps its edit (its save
// question was cancelled), a dialog task ends nothing, anything else ends.
void ScriptedGeneral(SessionContext* s, const char* verb, const char* params, uint32_t code) {
    if (code != PCMD_GEN_END) return;
    // Counted before the answer is decided, so endCalls includes the refusals, while the list of
    // ended tasks holds just those that were taken off.
    g_end.endCalls++;
    TaskNode* top = TaskTop(s);
    if (!top || top->kind == TASK_DIALOG || strcmp(top->name, "refuse") == 0) return;
    // The name is stored before TaskPop, as the task must not be read after it has been taken off
    // the list.
    g_end.ended.push_back(top->name);
    TaskPop(s);
}

// Installs the scripted END for the length of a test and puts the usual switches back on leaving
// it, also when an ASSERT ends the test early.
struct ScriptedEnd {
    ScriptedEnd() {
        g_end = EndScript();
        g_pcmdSwitches.general = ScriptedGeneral;
    }
    ~ScriptedEnd() { PcmdSwitchesReset(); }
};

std::vector<std::string> TaskNames(SessionContext* s) {
    std::vector<std::string> names;
    // The cast relies on the list link being at the very start of TaskNode. The names come out
    // from the top of the list down, so the newest task is first.
    for (DListNode* n = s->taskList.head; n; n = n->next) names.push_back(reinterpret_cast<TaskNode*>(n)->name);
    return names;
}

TEST(MainWndTasksEnd, NoTaskLeftEndsAtOnce) {
    TestSession t;
    ScriptedEnd end;
    EXPECT_EQ(0, MainWndTasksEnd(t.s));
    // The flag is set even with nothing to end. It stays set after the call, and the tests below
    // expect the same whether the tasks ended or not.
    EXPECT_EQ(1u, t.s->noTaskActivation);
    EXPECT_EQ(0, g_end.endCalls);
}

TEST(MainWndTasksEnd, TwoCleanEditsAndAFileListAllEnd) {
    TestSession t;
    SessionContext* s = t.s;
    ScriptedEnd end;
    TaskNew(s, "task", "edit1");
    TaskNew(s, "filelist", "list");
    TaskNew(s, "task", "edit2");
    // Tasks are ended from the top down, each one being the active task when it gets its END,
    // which gives the reverse of the order in which they were added.
    EXPECT_EQ(0, MainWndTasksEnd(s));
    EXPECT_EQ((std::vector<std::string>{"edit2", "list", "edit1"}), g_end.ended);
    EXPECT_EQ(nullptr, TaskTop(s));
}

TEST(MainWndTasksEnd, AnEditThatRefusesKeepsTheProgramOpen) {
    TestSession t;
    SessionContext* s = t.s;
    ScriptedEnd end;
    TaskNew(s, "task", "kept");
    TaskNew(s, "task", "refuse");
    TaskNew(s, "filelist", "list");
    TaskNew(s, "task", "clean");
    // The walk stops at the first refusal. 'clean' and 'list' end, 'refuse' declines, and 'kept'
    // beneath it is not asked, which makes three END commands in all.
    EXPECT_EQ(-1, MainWndTasksEnd(s));
    // The tasks ended before it stay ended, the refusing edit is active, nothing of the
    // placeholder is left behind.
    EXPECT_EQ((std::vector<std::string>{"clean", "list"}), g_end.ended);
    EXPECT_EQ((std::vector<std::string>{"refuse", "kept"}), TaskNames(s));
    EXPECT_EQ(3, g_end.endCalls);
    EXPECT_EQ(1u, s->noTaskActivation);  // the close handler clears it
    while (TaskTop(s)) TaskFreeTop(s);
}

// A dialog whose modal run waits for its answer keeps the program and its tasks: the close comes
// from inside the run, as from the dialog's own message loop.
TEST(MainWndTasksEnd, AnOpenDialogKeepsTheProgramAndItsTasks) {
    TestSession t;
    SessionContext* s = t.s;
    ScriptedEnd end;
    TaskNew(s, "task", "edit");
    TaskNew(s, "filelist", "list");
    int closed = 0;
    // The callback plays the part of the dialog's message loop: it puts the dialog's task on top
    // and then asks for the close while UiDialogRun has not yet returned.
    Ui().onDialog = [&](SessionContext* ds, const char* name) {
        TaskNew(ds, "dialog", name);
        closed = MainWndTasksEnd(ds);
        return 3;
    };
    UiDialogRun(s, "FIND");
    EXPECT_EQ(-1, closed);
    // The refusal is decided before a single END is sent. Otherwise the list and the edit beneath
    // could be gone while their dialog is still waiting.
    EXPECT_EQ(0, g_end.endCalls);
    EXPECT_EQ((std::vector<std::string>{"FIND", "list", "edit"}), TaskNames(s));
    // An edition that says its dialog on top refuses is not asked past it either.
    g_ui.taskCloseRefused = [](SessionContext*, const TaskNode* top) { return top->kind == TASK_DIALOG ? 1 : 0; };
    // The modal run is over by now, so this refusal comes from the hook and not from an open run.
    // The next test shows that such a dialog is closed when no hook objects.
    EXPECT_EQ(-1, MainWndTasksEnd(s));
    EXPECT_EQ(0, g_end.endCalls);
    while (TaskTop(s)) TaskFreeTop(s);
}

// A dialog shown without a modal run (its answer comes later), a menu or a placeholder on top ends
// with the program, and every task beneath is asked as without it.
TEST(MainWndTasksEnd, AShownDialogMenuOrPlaceholderOnTopIsClosedAndTheTasksBeneathAsked) {
    const char* const kinds[] = {"dialog", "menu", "dummy"};
    for (const char* kind : kinds) {
        SCOPED_TRACE(kind);
        TestSession t;
        SessionContext* s = t.s;
        ScriptedEnd end;
        TaskNew(s, "task", "kept");
        TaskNew(s, "task", "refuse");
        // One task of this kind lies in the middle and one on top, so both have to be cleared away
        // before the refusing edit can be reached.
        TaskNew(s, kind, "below");
        TaskNew(s, "filelist", "list");
        TaskNew(s, kind, "top");
        EXPECT_EQ(-1, MainWndTasksEnd(s));
        // The scripted END would have recorded a menu or placeholder by name and left a dialog
        // where it was. That just 'list' is recorded, and both are gone, shows that
        // MainWndTasksEnd removes them itself without sending END.
        EXPECT_EQ((std::vector<std::string>{"list"}), g_end.ended);
        EXPECT_EQ((std::vector<std::string>{"refuse", "kept"}), TaskNames(s));
        while (TaskTop(s)) TaskFreeTop(s);

        // With no task left that refuses, the same kind on top must not keep the program open: the
        // edit beneath ends and the list is empty.
        TaskNew(s, "task", "edit");
        TaskNew(s, kind, "top");
        EXPECT_EQ(0, MainWndTasksEnd(s));
        EXPECT_EQ(nullptr, TaskTop(s));
    }
}

TEST(MainWndTasksEnd, EveryTaskIsAskedPastSixtyFour) {
    TestSession t;
    SessionContext* s = t.s;
    ScriptedEnd end;
    TaskNew(s, "task", "refuse");
    // 70 tasks lie above the refusing one, so a walk that stopped at 64 would not reach it and
    // would leave lists behind.
    for (int i = 0; i < 70; i++) TaskNew(s, "filelist", ("list" + std::to_string(i)).c_str());
    EXPECT_EQ(-1, MainWndTasksEnd(s));
    // 70 lists that end and one refusal make 71 commands.
    EXPECT_EQ(71, g_end.endCalls);
    EXPECT_EQ((std::vector<std::string>{"refuse"}), TaskNames(s));
    while (TaskTop(s)) TaskFreeTop(s);

    for (int i = 0; i < 70; i++) TaskNew(s, "filelist", ("list" + std::to_string(i)).c_str());
    EXPECT_EQ(0, MainWndTasksEnd(s));
    EXPECT_EQ(nullptr, TaskTop(s));
}

// ---------------------------------------------------------------------------------------------
// The idle drawing

struct Box {
    // The box starts inside out, so the first point sets all four sides. The values are far beyond
    // a window's coordinates but small enough to be negated without overflow. With no segments it
    // stays inside out.
    int left = 1 << 30, top = 1 << 30, right = -(1 << 30), bottom = -(1 << 30);
};

// Collects the extent of the drawing. Each RECT is used as a line from left, top to right, bottom,
// and such a line may run in either direction, so both ends are tried for the minimum and the
// maximum.
Box LogoBox(SessionContext* s, int* count) {
    RECT segs[256];
    *count = MainWndLogoSegments(s, segs, 256);
    Box b;
    for (int i = 0; i < *count; i++) {
        const RECT& r = segs[i];
        for (int x : {r.left, r.right}) b.left = std::min(b.left, x), b.right = std::max(b.right, x);
        for (int y : {r.top, r.bottom}) b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
    }
    return b;
}

struct LogoCase {
    // The window's size, the number and height of the PF rows at the bottom, and the menu bar's
    // height at the top.
    int width, height, pfRows, pfRowHeight, menuBar;
};

TEST(MainWndLogo, CentredBelowTheMenuBarAndScaledToTheHeight) {
    const LogoCase cases[] = {
        {800, 600, 0, 20, 21}, {1200, 600, 0, 20, 21}, {800, 600, 4, 24, 21}, {600, 400, 2, 20, 40},
    };
    for (const LogoCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " pf " << c.pfRows);
        TestSession t;
        SessionContext* s = t.s;
        s->windowWidth = c.width;
        s->windowHeight = c.height;
        s->pfRowCount = c.pfRows;
        s->pfRowHeight = c.pfRowHeight;
        s->menuBarHeight = c.menuBar;
        int n = 0;
        Box b = LogoBox(s, &n);
        ASSERT_GT(n, 10);
        // The letters are measured in units of three fiftieths of the height above the PF rows,
        // rounded down. 600 without PF rows gives 36, and 600 with four rows of 24 leaves 504 and
        // gives 30.
        int unit = 3 * (c.height - c.pfRows * c.pfRowHeight) / 50;
        EXPECT_GT(b.top, c.menuBar);
        EXPECT_LT(b.bottom, c.height - c.pfRows * c.pfRowHeight);
        EXPECT_GE(b.left, 0);
        EXPECT_LE(b.right, c.width);
        // The sum of left and right is twice the drawing's centre, so it is compared with the
        // whole width. This avoids halving an odd number.
        EXPECT_LE(std::abs((b.left + b.right) - c.width), unit);  // centred within a unit
        // Two rows of letters four units high, one unit apart.
        EXPECT_NEAR(9 * unit, b.bottom - b.top, 2);
    }
}

// Four PF rows of 30 take 120 of a height of 100, which leaves less than nothing. The count has to
// be 0 then, as a negative height would give a negative unit.
TEST(MainWndLogo, NothingToDrawWithoutRoom) {
    TestSession t;
    SessionContext* s = t.s;
    s->windowWidth = 800;
    s->windowHeight = 100;
    s->pfRowCount = 4;
    s->pfRowHeight = 30;
    int n = 0;
    LogoBox(s, &n);
    EXPECT_EQ(0, n);
}

}  // namespace
