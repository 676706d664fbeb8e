// FIND, RFIND and EXCLUDE on an edit without a window: hits, counts, messages, repeat and wrap,
// excluded lines and their markers, hit colouring.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edit/editrec.h"
#include "edit/excluded.h"
#include "edit/hits.h"
#include "edit/paint.h"
#include "editcmd/find.h"
#include "editcmd/find_fixture.h"

namespace {

// Runs the find, repeat-find and exclude commands on edits built in memory and checks what they
// leave behind: the cursor, the hit totals, the flags on the line records and the recorded
// messages. Where a test issues several commands on one edit, each starts from the cursor,
// remembered operands and hidden lines left by the one before, so their order decides the expected
// values. Recorded messages pile up, which is why a test clears them before checking a later
// command on its own. Hidden lines are compared as a layout string, in which [n] is a marker
// counting n lines and a bare number is a visible line.
std::vector<std::string> Numbered(int n, int special = 0, const char* text = "") {
    std::vector<std::string> lines;
    for (int i = 1; i <= n; ++i) lines.push_back(i == special ? std::string(text) : "line " + std::to_string(i));
    return lines;
}

// The cursor as "line:text column".
std::string Cursor(FindEdit& f) {
    // The cursor column is a screen column, so the prefix area comes off and the sideways scroll
    // goes on. With a prefix of 8 and an offset of 70, screen column 39 is text column 39 - 8 + 70
    // = 101.
    LineRecord* l = EditCursorLine(f.e);
    return std::to_string(f.Num(l)) + ":" + std::to_string(f.e->cursorCol - f.e->prefixWidth + f.e->horizOffset);
}

// The first line holds three hits and the third holds one, giving 4 times in 2 lines. The totals
// are kept in the edit record and also published as text in a variable.
TEST(FindCmd, AllCountsTimesAndLines) {
    FindEdit f({"x and x and x", "none", "one x"});
    EditFindCmd(f.e, "'x' all");
    EXPECT_EQ(f.Messages(), "FIND35: Found target data 4 times, in 2 lines.");
    EXPECT_EQ(f.e->hitCount, 4);
    EXPECT_EQ(f.e->hitLines, 2);
    EXPECT_STREQ(VarGet(f.t.s, "ZFIND.LAST.STRINGCOUNT"), "4");
    EXPECT_EQ(Cursor(f), "1:1");  // on the first hit
    EXPECT_TRUE(f.data[0]->findHit);
    EXPECT_FALSE(f.data[1]->findHit);
    // The operands are remembered as typed, with ALL still in them; turning ALL into a single step
    // is left to the repeat, see RepeatParmsRewrite below.
    EXPECT_STREQ(f.e->lastFindParms, "'x' all");
    // QUIET counts without a message.
    Ui().messages.clear();
    EditFindCmd(f.e, "'x' all quiet");
    EXPECT_EQ(f.Messages(), "");
    EXPECT_EQ(f.e->hitCount, 4);
}

// Only the annotations count here, not the matching data text of the first line, and each
// annotation counts once: "note abc abc" adds 1 and "ABC" adds 1, so the total is 2. The match
// ignores case.
TEST(FindCmd, AllInAnnotations) {
    FindEdit f({"abc", "def", "ghi"});
    LineAnnotSet(f.e, f.data[0], "note abc abc");
    LineAnnotSet(f.e, f.data[2], "ABC");
    EditFindCmd(f.e, "abc annotation all");
    EXPECT_EQ(f.Messages(), "FIND35: Found target annotation 2 times, in 2 lines.");
    EXPECT_TRUE(f.data[2]->findHit);
    EXPECT_FALSE(f.data[1]->findHit);
}

// The hits lie at 1:3, 1:7 and 3:1. Each step moves on from the cursor the previous step left, so
// a step can't be moved or dropped without changing those after it. In the last step 7 limits the
// one-character string to column 7, which passes over the hit at 1:3.
TEST(FindCmd, NextNextPrevFirstLast) {
    FindEdit f({"a x b x", "", "x"});
    struct Step {
        const char* operands;
        const char* cursor;
    } steps[] = {
        {"'x'", "1:3"}, {"'x'", "1:7"}, {"'x'", "3:1"}, {"'x' prev", "1:7"}, {"'x' prev", "1:3"},
        {"'x' last", "3:1"}, {"'x' first", "1:3"}, {"'x' 7", "1:7"},
    };
    for (const Step& st : steps) {
        EditFindCmd(f.e, st.operands);
        EXPECT_EQ(Cursor(f), st.cursor) << st.operands;
        // Without ALL the search stops at its first hit, so the count is 1 however many more hits
        // the lines hold.
        EXPECT_EQ(f.e->hitCount, 1) << st.operands;
    }
    EXPECT_EQ(f.Messages(), "");
}

// Typed into the command field (the cursor has no row there), FIND and RFIND go on from the last
// hit instead of starting over at the top of the screen.
TEST(FindCmd, FromTheCommandFieldGoesOnFromTheLastHit) {
    // Setting cursorRow to 0 before each command stands for typing in the command field. The
    // expected walk is 1:3, 1:7, 2:1 and, with PREV, back to 1:7; starting at the top of the
    // screen would give 1:3 again and again.
    FindEdit f({"a x b x", "x"});
    EditFindCmd(f.e, "'x'");
    EXPECT_EQ(Cursor(f), "1:3");
    f.e->cursorRow = 0;
    EditFindCmd(f.e, "'x'");
    EXPECT_EQ(Cursor(f), "1:7");
    f.e->cursorRow = 0;
    EditRfindCmd(f.e, "");
    EXPECT_EQ(Cursor(f), "2:1");
    f.e->cursorRow = 0;
    EditFindCmd(f.e, "'x' prev");
    EXPECT_EQ(Cursor(f), "1:7");
    EXPECT_EQ(f.Messages(), "");
}

// The verbose wording names the string in its quoted form, so plain zzz appears as 'zzz' and an
// exact string keeps its C. EMPTYLINE and expressions have wordings of their own without columns.
TEST(FindCmd, NotFoundMessages) {
    struct Case {
        const char* operands;
        bool verbose;
        const char* message;
    } cases[] = {
        {"zzz", false, "FIND50: Target string not found between cols 1 and 255"},
        {"zzz 3 9", false, "FIND50: Target string not found between cols 3 and 9"},
        {"zzz", true, "FIND50: 'zzz' not found between cols 1 and 255"},
        {"C'Zz'", true, "FIND50: C'Zz' not found between cols 1 and 255"},
        {"emptyline", false, "FIND50: EMPTYLINE not found."},
        {"EXP(ANY(zzz))", false, "FIND50: EXPRESSION not found."},
        {"zzz quiet", false, ""},
    };
    for (const Case& c : cases) {
        // A new edit for each case keeps the cursor and the verbose setting of one case out of the
        // next.
        FindEdit f({"abc", "def"});
        if (c.verbose) VarPut(f.t.s, "ZEDIT.FIND.VERBOSE", "TRUE");
        EditFindCmd(f.e, c.operands);
        EXPECT_EQ(f.Messages(), c.message) << c.operands;
        EXPECT_EQ(f.e->hitCount, 0);
    }
}

// In an EBCDIC file FIND translates its strings to the file's code and back; when a translate
// table cannot be loaded every FIND is refused with the table named, and nothing is searched
// for or remembered.
TEST(FindCmd, EbcdicFileRefusedWhenATranslateTableFails) {
    // The second argument makes the edit an EBCDIC one. The cursor is taken before any command, so
    // that each refusal can be checked against the untouched position.
    FindEdit f({"abc", "x abc"}, 1);
    const std::string cursor = Cursor(f);
    const struct {
        const char* missing;  // tables that cannot be loaded
        // The message names one table even if several are missing: with 2 and 4 both absent it
        // names 2.
        const char* named;
    } tables[] = {{"24", "2"}, {"1", "1"}};
    for (const auto& t : tables) {
        // Tables loaded for the previous round have to go first, or the ones meant to be missing
        // would still be there.
        XlateTblsReset();
        VarPut(f.t.s, "ZPATH.XLATETBLS", ShippedProfilesDir().c_str());
        for (int n = 1; n <= 4; n++) {
            // Loads tables 1 to 4 except those whose digit occurs in the missing string; for "24"
            // that leaves tables 1 and 3.
            if (!strchr(t.missing, '0' + n)) ASSERT_EQ(XlateTblLoad(f.t.s, XlateTblGet(n), n), 0);
        }
        // The path changes only after the wanted tables are loaded, so an attempt to load the
        // others during the commands below finds nothing.
        VarPut(f.t.s, "ZPATH.XLATETBLS", f.t.dir.c_str());  // holds no tables
        f.t.s->xlateFailShown = 0;
        const std::string refused =
            std::string("Error on initialization of display character Translate Table:  ") + t.named;
        // The operands cover a plain string, ALL, an expression, a hex string and a column range
        // with PREV. Even the hex string, which is given in file code already, is refused.
        const char* const finds[] = {"abc", "'abc' all", "EXP(ANY(abc))", "x'81'", "x 1 5 prev"};
        for (const char* operands : finds) {
            Ui().messages.clear();
            EditFindCmd(f.e, operands);
            EXPECT_EQ(Ui().messages.back(), refused) << operands;
            EXPECT_EQ(f.e->hitCount, 0) << operands;
            EXPECT_EQ(Cursor(f), cursor) << operands;
            EXPECT_FALSE(f.data[0]->findHit || f.data[1]->findHit) << operands;
            // Both remembered texts must stay empty, since a refused command must not become the
            // one that a later RFIND repeats.
            EXPECT_STREQ(f.e->findStr1, "") << operands;
            EXPECT_STREQ(f.e->lastFindParms, "") << operands;
        }
    }
}

// Running off the end takes two commands: the first reports it and sets rfindWrap, the second
// starts at the top and clears the flag again.
TEST(FindCmd, RfindRepeatsThenWraps) {
    FindEdit f({"abc", "x abc", "def"});
    EditFindCmd(f.e, "abc");
    EXPECT_EQ(Cursor(f), "1:1");
    EditRfindCmd(f.e, "");
    EXPECT_EQ(Cursor(f), "2:3");
    EXPECT_EQ(f.Messages(), "");
    // At the bottom: the message, the view stays; the next RFIND starts at the top.
    EditRfindCmd(f.e, "");
    EXPECT_EQ(f.Messages(), "FIND40: RFIND at bottom, target string not found.");
    EXPECT_EQ(Cursor(f), "2:3");
    EXPECT_TRUE(f.e->rfindWrap);
    EditRfindCmd(f.e, "");
    EXPECT_EQ(Cursor(f), "1:1");
    EXPECT_FALSE(f.e->rfindWrap);
}

// LAST is repeated as PREV, so the walk goes upwards from 2:3 to 1:1. The next repeat reports the
// top, and the one after it comes back in at the bottom, on 2:3.
TEST(FindCmd, RfindOfPrevWrapsToTheBottom) {
    FindEdit f({"abc", "x abc", "def"});
    VarPut(f.t.s, "ZEDIT.FIND.VERBOSE", "TRUE");
    EditFindCmd(f.e, "abc last");
    EXPECT_EQ(Cursor(f), "2:3");
    EditRfindCmd(f.e, "");
    EXPECT_EQ(Cursor(f), "1:1");
    EditRfindCmd(f.e, "");
    EXPECT_EQ(f.Messages(), "FIND40: RFIND at top, 'abc' not found.");
    EditRfindCmd(f.e, "");
    EXPECT_EQ(Cursor(f), "2:3");
}

TEST(FindCmd, RfindWithoutAnythingToRepeat) {
    FindEdit f({"abc"});
    EditRfindCmd(f.e, "");
    EXPECT_EQ(f.Messages(), "FIND30: No previous FIND.");
}

// The remembered operands are those of a CHANGE. RFIND searches for the first string alone and
// takes one hit at a time in spite of ALL, and the data lines must come out unchanged.
TEST(FindCmd, RfindOfAChangeOnlyFinds) {
    FindEdit f({"abc", "x abc"});
    FindLastChangeParmsSave(f.e, "abc xyz all");
    EditRfindCmd(f.e, "");
    EXPECT_EQ(Cursor(f), "1:1");
    EditRfindCmd(f.e, "");
    EXPECT_EQ(Cursor(f), "2:3");
    EXPECT_EQ(DataLines(f.e), (std::vector<std::string>{"abc", "x abc"}));
    EXPECT_EQ(f.Messages(), "");
}

// The first word has to be F or FIND in either case, and the rest is run and remembered as FIND
// operands without that word. Another word, or FIND with nothing after it, is refused.
TEST(FindCmd, RfindWithOperands) {
    FindEdit f({"abc", "x abc"});
    EditRfindCmd(f.e, "F 'abc'");
    EXPECT_EQ(Cursor(f), "1:1");
    EXPECT_STREQ(f.e->lastFindParms, "'abc'");
    EditRfindCmd(f.e, "find abc");
    EXPECT_EQ(Cursor(f), "2:3");
    EditRfindCmd(f.e, "XYZ abc");
    EXPECT_EQ(f.Messages(), "RFIND: invalid parameters.");
    Ui().messages.clear();
    EditRfindCmd(f.e, "FIND");
    EXPECT_EQ(f.Messages(), "RFIND: invalid parameters.");
}

// ALL and FIRST become NEXT, LAST becomes PREV and QUIET is dropped, so that a repeat moves by one
// hit and may report. Words count in all lower or all upper case, and the replacement takes the
// same case; mixed-case "All" stays. Only whole words outside quotes change. A dropped QUIET
// leaves the blank before it, hence the trailing blank in "abc NEXT ".
TEST(FindCmd, RepeatParmsRewrite) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"abc all", "abc next"},
        {"abc ALL quiet", "abc NEXT "},
        {"abc All", "abc All"},
        {"first abc", "next abc"},
        {"LAST abc QUIET", "PREV abc "},
        {"'all' C'first x' all", "'all' C'first x' next"},
        {"P'last' x'41' prev", "P'last' x'41' prev"},
        {"allx quietly", "allx quietly"},
    };
    for (const Case& c : cases) {
        char out[300];
        RepeatParmsRewrite(c.in, out, sizeof out);
        EXPECT_STREQ(out, c.out) << c.in;
    }
}

TEST(FindCmd, CursorPlacementBringsTheHitOntoTheScreen) {
    FindEdit f(Numbered(60, 50, "the target"));
    // The variable gives the screen row on which the line with the hit is placed when the view has
    // to move.
    VarPut(f.t.s, "ZEDIT.LINEPOSAFTERFIND", "5");
    EditFindCmd(f.e, "target");
    EXPECT_EQ(f.e->cursorRow, 5);
    EXPECT_EQ(Cursor(f), "50:5");
    // A hit right of the visible columns scrolls the view sideways.
    FindEdit g({std::string(100, 'a') + "zz"});
    g.t.s->textColumns = 40;
    g.e->prefixWidth = 8;
    EditFindCmd(g.e, "zz");
    // The two-character hit ends in column 101 + 2 - 1 = 102, and 40 screen columns less a prefix
    // of 8 leave 32 for text. An offset of 70 shows columns 71 to 102, just enough for the whole
    // hit.
    EXPECT_EQ(g.e->horizOffset, 101 + 2 - 1 - 32);
    EXPECT_EQ(Cursor(g), "1:101");
}

// With noDsnUpdate set, the search fills in the totals but neither places the cursor nor marks
// lines. The flag is put back before the checks.
TEST(FindCmd, BatchRunLeavesTheEditAlone) {
    FindEdit f({"x x", "x"});
    LineHitAdd(f.e, f.data[0], 1, 1);
    f.t.s->noDsnUpdate = 1;
    int rc = FindExecute(f.e, "'x' all quiet");
    f.t.s->noDsnUpdate = 0;
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(f.e->hitCount, 3);
    EXPECT_EQ(f.e->hitLines, 2);
    EXPECT_EQ(f.e->cursorRow, 0);
    EXPECT_EQ(f.Messages(), "");
    EXPECT_FALSE(f.data[1]->findHit);  // no colouring in a hidden edit
    // Column 0 is refused by the parser, and FindExecute passes that on as -1.
    EXPECT_EQ(FindExecute(f.e, "'x' 0"), -1);
    EXPECT_EQ(FindExecute(f.e, ""), -1);  // the record still holds the failed parse
}

// A hit takes the focus into the edit area through the seam; a batch run moves no focus.
TEST(FindCmd, AHitTakesTheFocusIntoTheEditArea) {
    FindEdit f({"abc", "x"});
    f.e->focusPlace = 2;
    Ui().focus.clear();
    EditFindCmd(f.e, "'x'");
    EXPECT_EQ(Ui().focus, (std::vector<std::string>{"editarea"})) << f.Messages();
    EXPECT_EQ(f.e->focusPlace, 3);

    // The starting value is set again because the command above changed it; otherwise an unchanged
    // focusPlace would prove nothing.
    f.e->focusPlace = 2;
    Ui().focus.clear();
    f.t.s->noDsnUpdate = 1;
    EXPECT_EQ(FindExecute(f.e, "'x' all quiet"), 0);
    f.t.s->noDsnUpdate = 0;
    EXPECT_TRUE(Ui().focus.empty());
    EXPECT_EQ(f.e->focusPlace, 2);
}

// Each search clears the marks of the one before it unless keepFindHighlights is set, in which
// case the marks of both strings stand together.
TEST(FindCmd, HighlightsResetUnlessKept) {
    FindEdit f({"abc", "def"});
    EditFindCmd(f.e, "abc");
    EXPECT_TRUE(f.data[0]->findHit);
    EXPECT_TRUE(LineHitAt(f.e, f.data[0], 1));
    EditFindCmd(f.e, "def");
    EXPECT_FALSE(f.data[0]->findHit);
    EXPECT_TRUE(f.data[1]->findHit);
    f.e->keepFindHighlights = 1;
    // FIRST is needed because the cursor is on the second line by now, and a plain search from
    // there would not reach the line above.
    EditFindCmd(f.e, "abc first");
    EXPECT_TRUE(f.data[0]->findHit);
    EXPECT_TRUE(f.data[1]->findHit);
}

// The painted row shows the found colours on the hit's columns and the Edit colours elsewhere.
TEST(FindCmd, HitColouring) {
    // The first index picks the colour pair, 1 for ordinary text and 4 for hits; the second picks
    // foreground (0) or background (1). Four different values show which pair each cell got.
    FindEdit f({"abcdef"});
    f.t.s->colorSelectors[1][0] = 7;
    f.t.s->colorSelectors[1][1] = 0;
    f.t.s->colorSelectors[4][0] = 14;
    f.t.s->colorSelectors[4][1] = 4;
    auto painted = [](FindEdit& g, LineRecord* l) {
        // The frame has to be built first, since the row of a line on the screen is looked up in
        // it.
        EditFrameBuild(g.e);
        PaintRow row;
        EditPaintRow(g.e, EditLineRow(g.e, l), &row);
        std::string fg, bg;
        for (int i = 0; i < 6; ++i) {
            // The colour arrays count from 0, so the cell at prefixWidth is text column 1, whereas
            // the cursor column counts from 1.
            fg += std::to_string(row.fg[g.e->prefixWidth + i]) + " ";
            bg += std::to_string(row.bg[g.e->prefixWidth + i]) + " ";
        }
        return fg + "/ " + bg;
    };
    // The parse fills the find record that the highlighting works from. The hit starts in column 3
    // and is 2 long, so the third and fourth cells change colour.
    FindParmsParse(f.e, "cd", 1, 1, 1);
    FindHitsHighlight(f.e, f.data[0], 3, 2);
    EXPECT_EQ(painted(f, f.data[0]), "7 7 14 14 7 7 / 0 0 4 4 0 0 ");
    FindHighlightsReset(f.e);
    EXPECT_EQ(painted(f, f.data[0]), "7 7 7 7 7 7 / 0 0 0 0 0 0 ");
    // Expressions paint the hit of every term.
    FindEdit g({"abcdef"});
    g.t.s->colorSelectors[1][0] = 7;
    g.t.s->colorSelectors[4][0] = 9;
    FindParmsParse(g.e, "EXP(ALL(b ef))", 1, 1, 1);
    int hc = 0;
    ASSERT_NE(FindLineScan(g.e, g.fp(), g.data[0], 1, &hc), nullptr);
    // The length passed is 0, yet both terms are painted at their own length: b in column 2, ef in
    // columns 5 and 6.
    FindHitsHighlight(g.e, g.data[0], hc, 0);
    std::string fg = painted(g, g.data[0]);
    // Only the foreground half is compared, because this edit sets no background colours.
    EXPECT_EQ(fg.substr(0, fg.find('/')), "7 9 7 7 9 9 ");
}

// The x occurs four times in three lines; the message counts lines, the record keeps both numbers.
// Hiding and showing lines must not mark the edit as modified.
TEST(ExcludeCmd, HidesLinesAndMarksThem) {
    FindEdit f({"x 1", "two", "x 3", "x 4 x", "five"});
    f.e->modified = 0;
    EditExcludeCmd(f.e, "'x' all");
    EXPECT_EQ(Layout(f), "[1] 2 [2] 5");
    EXPECT_EQ(f.Messages(), "FIND10: Excluded  3  lines");
    EXPECT_EQ(f.e->hitCount, 4);
    EXPECT_EQ(f.e->hitLines, 3);
    EXPECT_EQ(f.e->modified, 0);
    // A FIND that hits an excluded line shows it and splits the marker.
    Ui().messages.clear();
    EditFindCmd(f.e, "'4'");
    EXPECT_EQ(Layout(f), "[1] 2 [1] 4 5");
    EXPECT_EQ(f.e->modified, 0);
}

// Without ALL only the line of the next hit is hidden. In the cases that follow, an occurrence
// word alone does not replace the missing string.
TEST(ExcludeCmd, OneAtATimeAndRefusals) {
    FindEdit f({"x 1", "two", "x 3"});
    EditExcludeCmd(f.e, "'x'");
    EXPECT_EQ(Layout(f), "[1] 2 3");
    struct Case {
        const char* operands;
        const char* message;
    } cases[] = {
        {"emptyline", "EXCLUDE not allowed to specify EMPTYLINE parameter"},
        {"", "EXCLUDE required parameter STRING1 missing"},
        {"next", "EXCLUDE required parameter STRING1 missing"},
        {"zzz", "FIND50: Target string not found between cols 1 and 255"},
        {"zzz quiet", ""},
    };
    for (const Case& c : cases) {
        Ui().messages.clear();
        EditExcludeCmd(f.e, c.operands);
        EXPECT_EQ(f.Messages(), c.message) << c.operands;
    }
}

TEST(ExcludeCmd, AllLinesOrALabelRange) {
    FindEdit f(Numbered(6));
    memcpy(LineExtrasMake(f.data[1])->label, ".A", 2);
    memcpy(LineExtrasMake(f.data[3])->label, ".B", 2);
    EditExcludeCmd(f.e, "all .a .b");
    EXPECT_EQ(Layout(f), "1 [3] 5 6");
    EXPECT_EQ(f.Messages(), "");
    EditExcludeCmd(f.e, "all");
    EXPECT_EQ(Layout(f), "[6]");
    // Lines that were hidden already count as well: three of the six were.
    EXPECT_EQ(f.e->hitLines, 6);
}

TEST(ExcludedMarkers, RunsAndSplits) {
    FindEdit f(Numbered(25, 7, "seven"));
    // LineExclude only hides the line; the markers come from the rebuild after it, which joins
    // neighbouring hidden lines into one run. Line n is data[n - 1].
    for (int n : {5, 6, 7, 8, 9, 20, 21, 22}) LineExclude(f.e, f.data[n - 1]);
    ExcludedMarkersRebuild(f.e);
    EXPECT_EQ(Layout(f), "1 2 3 4 [5] 10 11 12 13 14 15 16 17 18 19 [3] 23 24 25");
    // Each marker stands right before its run.
    EXPECT_EQ(f.data[4]->prev->type, LINE_EXCLUDED);
    EXPECT_EQ(f.data[19]->prev->type, LINE_EXCLUDED);
    EditFindCmd(f.e, "seven");
    EXPECT_EQ(Layout(f), "1 2 3 4 [2] 7 [2] 10 11 12 13 14 15 16 17 18 19 [3] 23 24 25");
}

// A line command typed on a marker lives in the marker's record, so a rebuild that put a new
// record there would lose it. The test compares the pointer itself, not just the count.
TEST(ExcludedMarkers, PendingCommandOnAMarkerSurvives) {
    FindEdit f(Numbered(8));
    for (int n : {3, 4, 5}) LineExclude(f.e, f.data[n - 1]);
    ExcludedMarkersRebuild(f.e);
    LineRecord* marker = f.data[2]->prev;
    ASSERT_EQ(marker->type, LINE_EXCLUDED);
    memcpy(LineExtrasMake(marker)->lineCmd, "d", 1);
    LineUnexclude(f.e, f.data[4]);
    // Cleared after the preparations, so that the last check speaks for the rebuild alone.
    f.e->modified = 0;
    ExcludedMarkersRebuild(f.e);
    EXPECT_EQ(f.data[2]->prev, marker);  // still there, counting the shorter run
    EXPECT_EQ(marker->ExcludedCount(), 2);
    EXPECT_EQ(Layout(f), "1 2 [2] 5 6 7 8");
    EXPECT_EQ(f.e->modified, 0);
}

TEST(ExcludedMarkers, TopOfScreenMarkerIsReplaced) {
    FindEdit f(Numbered(10));
    for (int n : {4, 5, 6}) LineExclude(f.e, f.data[n - 1]);
    ExcludedMarkersRebuild(f.e);
    f.e->frame[0] = f.data[3]->prev;  // the screen begins with the marker
    EditFrameBuild(f.e);
    ExcludedMarkersRebuild(f.e);
    ASSERT_EQ(f.e->frame[0]->type, LINE_EXCLUDED);
    EXPECT_EQ(f.e->frame[0]->next, f.data[3]);
}

TEST(FindCmd, Duplines) {
    FindEdit f({"same", "other", "same", "also", "also", "alone"});
    EditExcludeCmd(f.e, "all");
    Ui().messages.clear();
    EditFindCmd(f.e, "duplines");
    EXPECT_EQ(f.Messages(), "FIND201: 4 duplicate lines found");
    EXPECT_EQ(Layout(f), "1 [1] 3 4 5 [1]");
}

// Any number of excluded lines is compared: far more than one block of the allocator can list.
TEST(FindCmd, DuplinesOnFortyThousandLines) {
    std::vector<std::string> lines;
    for (int i = 0; i < 40000; ++i)  // every fourth line has one twin; the others are unique
        lines.push_back(i % 4 == 0 ? "dup " + std::to_string(i / 4 % 5000) : "unique " + std::to_string(i));
    FindEdit f(lines);
    EditExcludeCmd(f.e, "all");
    Ui().messages.clear();
    EditFindCmd(f.e, "duplines");
    EXPECT_EQ(f.Messages(), "FIND201: 10000 duplicate lines found");
    // Totals are checked instead of single lines, so that a failure gives two numbers and not
    // thousands of reports.
    int shown = 0, wrong = 0;
    for (int i = 0; i < 40000; ++i) {
        shown += f.data[i]->visible;
        wrong += f.data[i]->visible != (i % 4 == 0);
    }
    EXPECT_EQ(shown, 10000);
    EXPECT_EQ(wrong, 0);
}

}  // namespace
