// Line commands typed into the prefix area: one Enter over a small file, with the resulting lines,
// the pending blocks left and the exact messages; blocks over several Enters; conflicts; Browse;
// UNDO after each kind of block; the COLS ruler.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/memory.h"
#include "core/vars.h"
#include "edit/editstate.h"
#include "edit/typing.h"
#include "edit/undo.h"
#include "editcmd/lcmd_fixture.h"

namespace {

typedef std::vector<std::string> Lines;
typedef std::vector<std::pair<int, const char*>> Typed;

const char kConflictTail[] = "\n\nUse RESET to clear all line commands,\nor manually alter conflicting line commands.";

std::string Conflict(const char* verb, int line, const char* pending, int pendingLine) {
    return "Line command conflict:\n\n      " + std::string(verb) + "  on line  " + std::to_string(line) + "\n      " +
           pending + "  on line  " + std::to_string(pendingLine) + kConflictTail;
}

struct EnterCase {
    const char* name;
    Typed typed;
    Lines after;         // the data lines afterwards
    std::string said;    // every message, " | " between them
    std::string pending; // the report of what is left pending
};

const Lines kFile = {"a", "b", "c", "d", "e", "f", "g"};

TEST(LcmdEnter, OneEnterOverASmallFile) {
    const std::string asterisk = "Asterisk (*) line count can not be used with this line command.";
    const EnterCase cases[] = {
        {"C then A", {{1, "C"}, {3, "A"}}, {"a", "b", "c", "a", "d", "e", "f", "g"}, "", ""},
        {"CC block then A", {{2, "CC"}, {3, "cc"}, {5, "A"}}, {"a", "b", "c", "d", "e", "b", "c", "f", "g"}, "", ""},
        {"CC typed below its sister", {{3, "CC"}, {2, "CC"}, {7, "A"}},
         {"a", "b", "c", "d", "e", "f", "g", "b", "c"}, "", ""},
        {"C2 with B", {{4, "C2"}, {1, "B"}}, {"d", "e", "a", "b", "c", "d", "e", "f", "g"}, "", ""},
        {"A with a count", {{1, "C"}, {2, "A2"}}, {"a", "b", "a", "a", "c", "d", "e", "f", "g"}, "", ""},
        {"M then A", {{1, "M"}, {3, "A"}}, {"b", "c", "a", "d", "e", "f", "g"}, "", ""},
        {"MM then B", {{5, "MM"}, {6, "MM"}, {2, "B"}}, {"a", "e", "f", "b", "c", "d", "g"}, "", ""},
        {"D", {{2, "D"}}, {"a", "c", "d", "e", "f", "g"}, "", ""},
        {"D5", {{2, "D5"}}, {"a", "g"}, "", ""},
        {"D*", {{3, "D*"}}, {"a", "b"}, "", ""},
        {"DD", {{2, "DD"}, {4, "DD"}}, {"a", "e", "f", "g"}, "", ""},
        {"R3", {{1, "R3"}}, {"a", "a", "a", "a", "b", "c", "d", "e", "f", "g"}, "", ""},
        {"RR2", {{1, "RR2"}, {2, "RR"}}, {"a", "b", "a", "b", "a", "b", "c", "d", "e", "f", "g"}, "", ""},
        {"R on the last line", {{7, "R"}}, {"a", "b", "c", "d", "e", "f", "g", "g"}, "", ""},
        {"C* copies to the end", {{6, "C*"}, {1, "A"}}, {"a", "f", "g", "b", "c", "d", "e", "f", "g"}, "", ""},
        {"C5X is C5", {{1, "C5X"}, {7, "A"}}, {"a", "b", "c", "d", "e", "f", "g", "a", "b", "c", "d", "e"}, "", ""},
        {"A on Bottom of File", {{1, "C"}, {-1, "A"}}, {"a", "b", "c", "d", "e", "f", "g", "a"}, "", ""},
        {"B on Bottom of File", {{1, "C"}, {-1, "B"}}, {"a", "b", "c", "d", "e", "f", "g", "a"}, "", ""},
        {"A on Top of File", {{3, "C"}, {0, "A"}}, {"c", "a", "b", "c", "d", "e", "f", "g"}, "", ""},
        {"UC and LC", {{1, "UC2"}, {4, "UCC"}, {5, "UCC"}}, {"A", "B", "c", "D", "E", "f", "g"}, "", ""},
        {"CC waits for a destination", {{2, "CC"}, {3, "CC"}}, kFile, "",
         "'CC' block on line 2 needs 'A' or 'B' destination to complete copy\n"},
        {"a CC alone waits for its sister", {{2, "CC"}}, kFile, "", "'CC' on line 2 needs sister 'CC' to complete block\n"},
        {"A waits for a source", {{2, "A"}}, kFile, "",
         "'A' on line 2 needs 'C/CC' or 'M/MM' source to complete operation\n"},
        {"B on Top of File", {{0, "B"}}, kFile, "B  not allowed on  TOF Line.", ""},
        {"C on Bottom of File", {{-1, "C"}}, kFile, "C  not allowed on  BOF Line.", ""},
        {"CC*", {{1, "CC*"}}, kFile, asterisk, ""},
        {"C0", {{1, "C0"}}, kFile, "Invalid line command repeat count", ""},
        {"5C", {{1, "5C"}}, kFile, "Correct format for line command:  VERBnnn", ""},
        {"an unknown verb", {{1, "QQ"}}, kFile, "'QQ' is not a valid line command.", ""},
        {"an error stops every entry", {{1, "C"}, {2, "D"}, {3, "C0"}, {4, "A"}}, kFile,
         "Invalid line command repeat count", ""},
        {"two TS", {{1, "TS2"}, {3, "TS2"}}, kFile, "Not allowed to have multiple TS line commands.", ""},
        {"two destinations", {{1, "A"}, {3, "B"}}, kFile, Conflict("B", 3, "A", 1),
         "'A' on line 1 needs 'C/CC' or 'M/MM' source to complete operation\n"},
        {"C inside a CC block", {{2, "CC"}, {3, "C"}, {4, "CC"}}, kFile, Conflict("C", 3, "CC", 2),
         "'CC' on line 2 needs sister 'CC' to complete block\n"},
        {"DD over an X", {{1, "DD"}, {2, "X"}, {3, "DD"}}, kFile, Conflict("DD", 1, "X", 2),
         "'DD' on line 1 needs sister 'DD' to complete block\n"},
        {"D2 over an X", {{1, "D2"}, {2, "X"}}, kFile, Conflict("D", 1, "X", 2), ""},
        {"XX runs after D", {{2, "XX"}, {3, "D"}, {4, "XX"}}, {"a", "b", "d", "e", "f", "g"}, "", ""},
        {"A not allowed on BOF", {{7, "C"}, {-1, "A"}}, kFile, "A not allowed on BOF line.",
         "'C' on line 7 needs 'A' or 'B' destination to complete copy\n"},
        {"label name rules", {{1, ".1ab"}}, kFile,
         "Label name must be from set a-z, A-Z, 0-9.\n\nLetter Z or number not allowed as first character.", ""},
        {"label Z", {{1, ".zed"}}, kFile,
         "Label name must be from set a-z, A-Z, 0-9.\n\nLetter Z or number not allowed as first character.", ""},
        {"IN with a count", {{1, "IN2"}}, kFile, "IN line command, repeat count not allowed.", ""},
        {"F on a data line", {{1, "F"}}, kFile, "FIRST only allowed on excluded line.", ""},
        {"MU", {{1, "MU"}, {3, "A"}}, kFile, "MU/MUU line command not currently implemented.", ""},
        {"AN with its dialog cancelled", {{2, "AN"}}, kFile, "", ""},
        {"ANN waits for its sister", {{2, "ANN"}}, kFile, "", ""},
        {"TF on Top of File", {{0, "TF"}}, kFile, "TF  not allowed on  TOF Line.", ""},
    };
    for (const EnterCase& c : cases) {
        SCOPED_TRACE(c.name);
        LcmdEdit o(kFile);
        o.Enter(c.typed);
        EXPECT_EQ(c.after, o.Lines());
        EXPECT_EQ(c.said, o.Said());
        EXPECT_EQ(c.pending, o.Pending());
    }
}

TEST(LcmdEnter, RefusedEntriesChangeNothingAndKeepTheirText) {
    LcmdEdit o(kFile);
    o.Enter({{1, "C"}, {2, "CC*"}, {5, "A"}});
    EXPECT_EQ(kFile, o.Lines());
    EXPECT_EQ(0, o.e->modified);
    // The entries after the error were not run: they stay listed with their text.
    EXPECT_EQ("A", o.Field(5));
    EXPECT_EQ("C", o.Field(1));
    EXPECT_EQ(2u, o.e->prefixEntries.count);
    EXPECT_EQ("", o.Pending());
}

TEST(LcmdEnter, BlocksSpreadOverTwoEnters) {
    LcmdEdit o(kFile);
    o.Enter({{2, "CC"}});
    EXPECT_EQ("CC", o.Field(2));
    EXPECT_EQ(0u, o.e->prefixEntries.count);
    o.Enter({{4, "CC"}});
    EXPECT_EQ("'CC' block on line 2 needs 'A' or 'B' destination to complete copy\n", o.Pending());
    // A third CC while the block waits.
    o.Enter({{6, "CC"}});
    EXPECT_EQ("LCMDDISP110: C or CC  block already pending.\n\nUse RESET to clear all line commands, or manually alter "
              "conflicting line command.",
              o.Said());
    EXPECT_EQ(kFile, o.Lines());
    o.Type(6, " ");
    o.Enter({{7, "A"}});
    EXPECT_EQ((Lines{"a", "b", "c", "d", "e", "f", "g", "b", "c", "d"}), o.Lines());
    EXPECT_EQ("", o.Pending());
    EXPECT_EQ("", o.Field(2));
    EXPECT_EQ("", o.Field(4));
    EXPECT_EQ("", o.Said());
}

TEST(LcmdEnter, ACommandInsideAPendingBlockIsRefused) {
    LcmdEdit o(kFile);
    o.Enter({{2, "CC"}, {4, "CC"}});
    o.Enter({{3, "D"}});
    EXPECT_EQ(Conflict("D", 3, "CC", 2), o.Said());
    EXPECT_EQ(kFile, o.Lines());
    EXPECT_EQ("D", o.Field(3));
    EXPECT_EQ("'CC' block on line 2 needs 'A' or 'B' destination to complete copy\n", o.Pending());
    // The ends of an XX block begin with X themselves: an XX range is not checked for them.
    LcmdEdit x(kFile);
    x.Enter({{1, "XX"}, {3, "XX"}});
    EXPECT_EQ("", x.Said());
    EXPECT_EQ(0, x.Data(3)->visible);
}

TEST(LcmdEnter, TypingOverAPendingEndForgetsIt) {
    LcmdEdit o(kFile);
    o.Enter({{2, "CC"}});
    o.Type(2, "D");
    EXPECT_EQ("", o.Pending());
    o.Enter();
    EXPECT_EQ((Lines{"a", "c", "d", "e", "f", "g"}), o.Lines());
}

TEST(LcmdEnter, KeptDestinationsCopyAgain) {
    LcmdEdit o({"a", "b", "c"});
    o.Enter({{1, "CC"}, {2, "CC"}, {3, "AK"}});
    EXPECT_EQ((Lines{"a", "b", "c", "a", "b"}), o.Lines());
    EXPECT_EQ("'CC' block on line 1 needs 'A' or 'B' destination to complete copy\n", o.Pending());
    EXPECT_EQ("CC", o.Field(1));
    o.Enter({{5, "A"}});
    EXPECT_EQ((Lines{"a", "b", "c", "a", "b", "a", "b"}), o.Lines());
    EXPECT_EQ("", o.Pending());
    EXPECT_EQ("", o.Field(1));

    // A kept B copies a move block; a plain B then moves it.
    LcmdEdit m({"a", "b", "c"});
    m.Enter({{1, "MM"}, {2, "MM"}, {3, "BK"}});
    EXPECT_EQ((Lines{"a", "b", "a", "b", "c"}), m.Lines());
    m.Enter({{-1, "B"}});
    EXPECT_EQ((Lines{"a", "b", "c", "a", "b"}), m.Lines());
}

TEST(LcmdEnter, OverlayRepeatsAShortSource) {
    LcmdEdit o({"x", "ab", "  1", "   2", "    3", "     4", "      5"});
    o.Enter({{1, "CC"}, {2, "CC"}, {3, "OO"}, {7, "OO"}});
    EXPECT_EQ((Lines{"x", "ab", "x 1", "ab 2", "x   3", "ab   4", "x     5"}), o.Lines());
    EXPECT_EQ("", o.Pending());
    // A move source whose text meets other text stays where it is.
    LcmdEdit m({"zz", "q", "r"});
    m.Enter({{1, "M"}, {2, "O"}});
    EXPECT_EQ("LCMDDISP105: O/OO incomplete, M/MM lines not deleted.", m.Said());
    EXPECT_EQ((Lines{"zz", "qz", "r"}), m.Lines());
    LcmdEdit ok({" z", "q", "r"});
    ok.Enter({{1, "M"}, {2, "O"}});
    EXPECT_EQ((Lines{"qz", "r"}), ok.Lines());
    // The overlay and the deletion of the source are one UNDO step.
    UndoApply(ok.e);
    EXPECT_EQ((Lines{" z", "q", "r"}), ok.Lines());
}

TEST(LcmdEnter, ShiftsUseTheCountOrTheDefaultAmount) {
    LcmdEdit o({"      abc", "      def", "      ghi"});
    o.Enter({{1, "(3"}});
    EXPECT_EQ("   abc", o.Lines()[0]);
    VarPut(o.t.s, "ZEDIT.COLSHIFTAMOUNT", "0");
    o.Enter({{2, "(("}, {3, "(("}});
    EXPECT_EQ((Lines{"   abc", "    def", "    ghi"}), o.Lines());
    VarPut(o.t.s, "ZEDIT.COLSHIFTAMOUNT", "4");
    o.Enter({{2, "))"}, {3, "))"}});
    EXPECT_EQ((Lines{"   abc", "        def", "        ghi"}), o.Lines());
}

TEST(LcmdEnter, LabelsAreSetAndMove) {
    LcmdEdit o(kFile);
    o.Enter({{3, ".abc"}});
    EXPECT_EQ(".ABC     ", std::string(o.Data(3)->Label()));
    o.Enter({{6, ".abc"}});
    EXPECT_EQ("         ", std::string(o.Data(3)->Label()));
    EXPECT_EQ(".ABC     ", std::string(o.Data(6)->Label()));
    // A moved line takes its label along; with a count the first copy takes it.
    o.Enter({{6, "M"}, {1, "A3"}});
    EXPECT_EQ((Lines{"a", "f", "f", "f", "b", "c", "d", "e", "g"}), o.Lines());
    EXPECT_EQ(".ABC     ", std::string(o.Data(2)->Label()));
    EXPECT_EQ("         ", std::string(o.Data(4)->Label()));
}

TEST(LcmdEnter, SpecialLinesLeaveTheFileUnmodified) {
    LcmdEdit o({"a", "b"});
    o.e->profile->tabStops[0] = 3;
    o.e->profile->tabStops[1] = 6;
    o.e->profile->tabStops[2] = 0;
    o.e->profile->tabStopsRepeated = 0;
    strcpy(o.e->profile->MaskLine, "  mask");
    o.e->profile->boundsLeft = 2;
    o.e->profile->boundsRight = 5;
    o.Enter({{1, "BNDS"}, {2, "TABS"}, {-1, "COLS"}});
    EXPECT_EQ("TOF T3 D1 T11 D2 T4 BOF", o.Layout());
    EXPECT_EQ("", o.Said());
    // Only one of COLS and MASK on one line: the line holds one field.
    LcmdEdit p({"a"});
    p.e->profile->boundsLeft = 2;
    p.e->profile->boundsRight = 5;
    strcpy(p.e->profile->MaskLine, "  mask");
    p.Enter({{1, "BND"}, {-1, "MASK"}});
    EXPECT_EQ("TOF T3 D1 T9 BOF", p.Layout());
    LineRecord* bounds = p.Top()->next;
    EXPECT_EQ(" <  >", std::string(reinterpret_cast<char*>(bounds->Text()), bounds->textLength));
    LineRecord* mask = p.Bottom()->prev;
    EXPECT_EQ("  mask", std::string(reinterpret_cast<char*>(mask->Text()), mask->textLength));
    EXPECT_EQ(0, p.e->modified);
    EXPECT_EQ(0, o.e->modified);
    LineRecord* tabs = o.Data(2)->prev;
    EXPECT_EQ("  *  *", std::string(reinterpret_cast<char*>(tabs->Text()), tabs->textLength));
}

TEST(LcmdEnter, BrowseRefusesChangesAndGoesOn) {
    LcmdEdit o(kFile);
    o.e->mode = 'B';
    o.Enter({{1, "X"}, {2, "D"}, {3, "COLS"}, {4, "C"}});
    EXPECT_EQ("In BROWSE, line command not allowed:  D | In BROWSE, line command not allowed:  C", o.Said());
    EXPECT_EQ(kFile, o.Lines());
    EXPECT_EQ(0, o.Data(1)->visible);
    EXPECT_EQ(1, o.Data(2)->visible);
    EXPECT_EQ("", o.Field(2));
    EXPECT_EQ(LINE_COLS, o.Data(3)->prev->type);
    EXPECT_EQ(0u, o.e->prefixEntries.count);
}

TEST(LcmdEnter, ASelectionStopsTheRest) {
    LcmdEdit o(kFile);
    o.Enter({{2, "ZZ"}, {3, "ZZ"}, {5, "D"}});
    EXPECT_EQ("Line commands after active selection will be ignored.", o.Said());
    EXPECT_EQ(kFile, o.Lines());
    EXPECT_EQ(1, o.e->selectionActive);
    EXPECT_EQ(o.Data(2), o.e->selAnchorLine);
    EXPECT_EQ(o.Data(3), o.e->selEndLine);
    EXPECT_EQ("", o.Field(5));
    // A single Z on a special line is refused.
    LcmdEdit z({"a"});
    z.Enter({{1, "COLS"}});
    z.TypeOn(z.Data(1)->prev, "Z");
    z.Enter();
    EXPECT_EQ("Not allowed to select non-data line.", z.Said());
    EXPECT_EQ(0, z.e->selectionActive);
}

TEST(LcmdEnter, ExcludedLinesShowFirstAndLast) {
    LcmdEdit o({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"});
    o.Enter({{2, "X10"}});
    EXPECT_EQ("TOF D1 T5 (D2) (D3) (D4) (D5) (D6) (D7) (D8) (D9) (D10) (D11) D12 BOF", o.Layout());
    LineRecord* marker = o.Data(1)->next;
    EXPECT_EQ(10, marker->ExcludedCount());
    o.TypeOn(marker, "F3");
    o.Enter();
    EXPECT_EQ("TOF D1 D2 D3 D4 T5 (D5) (D6) (D7) (D8) (D9) (D10) (D11) D12 BOF", o.Layout());
    o.TypeOn(o.Data(4)->next, "L20");
    o.Enter();
    EXPECT_EQ("TOF D1 D2 D3 D4 D5 D6 D7 D8 D9 D10 D11 D12 BOF", o.Layout());
    // D on a marker deletes the lines it stands for.
    o.Enter({{3, "X2"}});
    o.TypeOn(o.Data(2)->next, "D");
    o.Enter();
    EXPECT_EQ((Lines{"a", "b", "e", "f", "g", "h", "i", "j", "k", "l"}), o.Lines());
    EXPECT_EQ("TOF D1 D2 D3 D4 D5 D6 D7 D8 D9 D10 BOF", o.Layout());
}

TEST(LcmdEnter, HexRowsComeAndGo) {
    LcmdEdit o({"AB", "", "c"});
    o.Enter({{1, "HX"}});
    EXPECT_EQ("TOF D1 T10 T10 D2 D3 BOF", o.Layout());
    LineRecord* high = o.Data(1)->next;
    EXPECT_EQ("44", std::string(reinterpret_cast<char*>(high->Text()), high->textLength));
    EXPECT_EQ(0, o.e->modified);
    o.Enter({{1, "HX"}});
    EXPECT_EQ("TOF D1 D2 D3 BOF", o.Layout());
    o.Enter({{2, "HX"}});
    EXPECT_EQ("HX/HXX does not display on empty lines.", o.Said());
    o.e->hexMode = 1;
    o.Enter({{3, "HX"}});
    EXPECT_EQ("HX line command not allowed when HEX ON active", o.Said());
    EXPECT_EQ("", o.Field(3));
}

TEST(LcmdEnter, TextEntryRefusals) {
    LcmdEdit o(kFile);
    o.e->profile->Recfm = 'F';
    o.Enter({{2, "TE"}});
    EXPECT_EQ("TE only allowed with RECFM=V files, TE ignored.", o.Said());
    EXPECT_EQ(kFile, o.Lines());
    o.e->profile->Recfm = 'V';
    o.Enter({{2, "TE5"}});
    EXPECT_EQ("TE width insufficient, TE ignored.", o.Said());
    o.Enter({{1, "CC"}});
    o.Enter({{4, "TF"}});
    EXPECT_EQ("LCMDFNC10: Can not process line command 'TF' on line 4 when line command 'CC' is pending on line "
              "1.\n\nUse RESET to clear pending line commands.",
              o.Said());
    EXPECT_EQ(kFile, o.Lines());
}

TEST(LcmdEnter, MakeDataTurnsNotesAndColsIntoData) {
    LcmdEdit o({"a", "b"});
    o.Enter({{2, "COLS"}});
    o.TypeOn(o.Data(2)->prev, "MD");
    o.Enter();
    EXPECT_EQ(3u, o.Lines().size());
    EXPECT_EQ(1, o.e->modified);
    UndoApply(o.e);
    EXPECT_EQ("TOF D1 T4 D2 BOF", o.Layout());
    o.Enter({{1, "MD"}});
    EXPECT_EQ("Only NOTE and COLS lines can be converted to data.", o.Said());
}

TEST(LcmdEnter, InsertsOpenAnInputArea) {
    LcmdEdit o({"a", "b"});
    strcpy(o.e->profile->MaskLine, " m");
    o.Enter({{1, "I2"}});
    EXPECT_EQ((Lines{"a", " m", " m", "b"}), o.Lines());
    EXPECT_EQ(o.Data(2), o.e->entryLine);
    EXPECT_EQ(o.Data(3), o.e->lastEnteredLine);
    EXPECT_EQ("", o.Field(1));
    // Enter on the last input line, typed into, continues the input with one more line, also
    // filled from the mask; the input line left as the mask made it goes.
    EditFrameBuild(o.e);
    o.e->cursorRow = 4;
    ASSERT_EQ(o.Data(3), EditCursorLine(o.e));
    LineOvertypeChars(o.e, o.Data(3), "x", 1, 1);
    EditPostInput(o.e);
    EXPECT_EQ((Lines{"a", "xm", " m", "b"}), o.Lines());
    EXPECT_EQ(o.Data(3), o.e->entryLine);
    // On Bottom of File the lines go after the last line; IN opens one line for notes.
    LcmdEdit n({"a"});
    n.Enter({{-1, "IN"}});
    EXPECT_EQ((Lines{"a", ""}), n.Lines());
    EXPECT_EQ(1, n.e->noteEntry);
    EXPECT_EQ("", n.Said());
}

// An insert and a deletion in one Enter, the deletion above or below: the cursor ends in the new
// input area, in its data, never on the line after a deleted range (nor on moved lines).
TEST(LcmdEnter, AnInsertKeepsTheCursorWhenADeletionRunsWithIt) {
    struct Deletion {
        const char* name;
        Typed above, below; // on lines before or after line 4, which carries the insert
    };
    const Deletion deletions[] = {
        {"D", {{2, "D"}}, {{5, "D"}}},
        {"D2", {{2, "D2"}}, {{5, "D2"}}},
        {"DD", {{1, "DD"}, {3, "DD"}}, {{5, "DD"}, {7, "DD"}}},
        {"M with A", {{2, "M"}, {3, "A"}}, {{5, "M"}, {6, "A"}}},  // the move deletes its source
    };
    const char* inserts[] = {"I", "I3", "IN", "TE"};
    for (const Deletion& d : deletions)
        for (const char* insert : inserts)
            for (int below = 0; below < 2; ++below) {
                SCOPED_TRACE(std::string(insert) + " with " + d.name + (below ? " below" : " above"));
                LcmdEdit o(kFile);
                o.e->profile->Recfm = 'V';
                Typed typed = below ? d.below : d.above;
                typed.push_back({4, insert});
                o.Enter(typed);
                EXPECT_EQ("", o.Said());
                ASSERT_NE(nullptr, o.e->entryLine);
                EXPECT_EQ(1u, o.e->entryLine->prev->textLength);
                EXPECT_EQ('d', o.e->entryLine->prev->Text()[0]);
                EXPECT_EQ(o.e->entryLine, EditCursorLine(o.e));
                EXPECT_GT(o.e->cursorCol, o.e->prefixWidth);
            }
}

// An inserted line left empty goes at the next interaction, from the file and from the screen: the
// frame shows the lines that stay, without a hole, and the whole window is painted again.
TEST(LcmdEnter, AnInsertedLineLeftEmptyLeavesTheScreen) {
    LcmdEdit o({"a", "b", "c"});
    o.Enter({{1, "I"}});
    ASSERT_EQ((Lines{"a", "", "b", "c"}), o.Lines());
    o.e->repaintAll = 0;
    o.e->cursorRow = 1; // the next interaction starts elsewhere: a command from the command field
    EditPostInput(o.e);
    EXPECT_EQ((Lines{"a", "b", "c"}), o.Lines());
    EXPECT_EQ(1, o.e->repaintAll);
    const char* shown[] = {"TOF", "D1", "D2", "D3", "BOF"};
    for (int row = 0; row < 5; ++row) EXPECT_EQ(shown[row], o.Name(o.e->frame[row])) << "row " << row;
    EXPECT_EQ(3, o.Data(3)->lineNumber - o.Top()->lineNumber);
}

TEST(LcmdEnter, TextSplitAndJoin) {
    LcmdEdit o({"abcdef", "gh"});
    o.Enter({{1, "TS4"}});
    EXPECT_EQ((Lines{"abc", "def", "gh"}), o.Lines());
    o.Enter({{1, "TJ"}});
    EXPECT_EQ((Lines{"abc def", "gh"}), o.Lines());
    LcmdEdit n({"a"});
    n.Enter({{1, "COLS"}});
    n.TypeOn(n.Data(1)->prev, "TS");
    n.Enter();
    EXPECT_EQ("TS not allowed on non-text line.", n.Said());
}

TEST(LcmdRanges, SpecialLinesInRanges) {
    // DD deletes the special lines of its range with the data lines.
    LcmdEdit d({"a", "b", "c"});
    d.SpecialBefore(d.Data(2), LINE_COLS, "----+");
    d.SpecialBefore(d.Data(2), LINE_NOTE, "note");
    d.Enter({{1, "DD"}, {2, "DD"}});
    EXPECT_EQ("TOF D1 BOF", d.Layout());
    EXPECT_EQ((Lines{"c"}), d.Lines());
    // CC copies only the data lines of its block.
    LcmdEdit c({"a", "b", "c"});
    c.SpecialBefore(c.Data(2), LINE_NOTE, "note");
    c.Enter({{1, "CC"}, {2, "CC"}, {3, "A"}});
    EXPECT_EQ("TOF D1 T10 D2 D3 D4 D5 BOF", c.Layout());
    // ZZ from a NOTE line selects from the first data line after it.
    LcmdEdit z({"a", "b", "c"});
    LineRecord* note = z.SpecialBefore(z.Data(2), LINE_NOTE, "note");
    z.TypeOn(note, "ZZ");
    z.Enter({{3, "ZZ"}});
    EXPECT_EQ(z.Data(2), z.e->selAnchorLine);
    EXPECT_EQ(z.Data(3), z.e->selEndLine);
    // HX on a NOTE line says why not.
    z.TypeOn(note, "HX");
    z.Enter();
    EXPECT_EQ("HX/HXX does not display on non-data lines.", z.Said());
}

TEST(LcmdRanges, RepeatCopiesAnExcludedGroupHidden) {
    LcmdEdit o({"a", "b", "c", "d"});
    o.Enter({{2, "X"}});
    EXPECT_EQ("TOF D1 T5 (D2) D3 D4 BOF", o.Layout());
    o.Enter({{1, "RR2"}, {3, "RR"}});
    EXPECT_EQ((Lines{"a", "b", "c", "a", "b", "c", "a", "b", "c", "d"}), o.Lines());
    EXPECT_EQ("TOF D1 T5 (D2) D3 D4 T5 (D5) D6 D7 T5 (D8) D9 D10 BOF", o.Layout());
    UndoApply(o.e);
    EXPECT_EQ((Lines{"a", "b", "c", "d"}), o.Lines());
}

TEST(LcmdPending, HelpShowsTheReport) {
    LcmdEdit o(kFile);
    o.Enter({{3, "CC"}});
    Ui().messages.clear();
    o.Cmd("HELP");
    EXPECT_EQ("'CC' on line 3 needs sister 'CC' to complete block\n", o.Said());
    EXPECT_TRUE(Ui().dialogs.empty());
}

// With no block pending, HELP without operands offers the Edit help pages to choose from.
TEST(LcmdPending, HelpWithoutBlocksOffersTheHelpPages) {
    LcmdEdit o(kFile);
    Ui().dialogs.clear();
    o.Cmd("HELP");
    EXPECT_EQ(Ui().dialogs, std::vector<std::string>{"EditHelp"});
    EXPECT_EQ("", o.Said());
}

TEST(LcmdRanges, MovesAndCopiesKeepExcludedGroupsAndHexRowsSound) {
    // A move whose destination is the marker at the start of the moved group is refused.
    LcmdEdit o({"a", "b", "c", "d"});
    o.Enter({{2, "X2"}});
    LineRecord* marker = o.Data(1)->next;
    ASSERT_EQ(LINE_EXCLUDED, marker->type);
    o.TypeOn(marker, "M");
    o.Enter({{1, "A"}});
    EXPECT_EQ("M/MM invalid destination.", o.Said());
    EXPECT_EQ((Lines{"a", "b", "c", "d"}), o.Lines());
    // A copied excluded group stays hidden behind a marker of its own.
    LcmdEdit c({"a", "b", "c", "d"});
    c.Enter({{2, "X"}});
    c.Enter({{1, "CC"}, {3, "CC"}, {4, "A"}});
    EXPECT_EQ("TOF D1 T5 (D2) D3 D4 D5 T5 (D6) D7 BOF", c.Layout());
    // A moved line leaves no hex rows behind.
    LcmdEdit h({"AB", "c", "d"});
    h.Enter({{1, "HX"}});
    h.Enter({{1, "M"}, {3, "A"}});
    EXPECT_EQ("TOF D1 D2 D3 BOF", h.Layout());
    EXPECT_EQ((Lines{"c", "d", "AB"}), h.Lines());
}

TEST(LcmdRanges, ARefusedKeptDestinationKeepsNothing) {
    LcmdEdit o(kFile);
    o.Enter({{1, "A"}, {3, "AK"}});
    EXPECT_EQ(Conflict("A", 3, "A", 1), o.Said());
    EXPECT_EQ(0, o.Data(3)->destinationHeld);
}

struct UndoCase {
    const char* name;
    Typed typed;
    Lines after;
};

TEST(LcmdUndo, OneUndoTakesBackEachKindOfBlock) {
    const Lines file = {"abc", "def", "ghi", "jkl"};
    const UndoCase cases[] = {
        {"C", {{1, "C"}, {3, "A"}}, {"abc", "def", "ghi", "abc", "jkl"}},
        {"CC", {{1, "CC"}, {2, "CC"}, {4, "A2"}}, {"abc", "def", "ghi", "jkl", "abc", "def", "abc", "def"}},
        {"M", {{1, "M"}, {3, "A"}}, {"def", "ghi", "abc", "jkl"}},
        {"MM", {{1, "MM"}, {2, "MM"}, {4, "A"}}, {"ghi", "jkl", "abc", "def"}},
        {"D", {{2, "D"}}, {"abc", "ghi", "jkl"}},
        {"DD", {{2, "DD"}, {3, "DD"}}, {"abc", "jkl"}},
        {"R", {{2, "R2"}}, {"abc", "def", "def", "def", "ghi", "jkl"}},
        {"RR", {{1, "RR"}, {2, "RR"}}, {"abc", "def", "abc", "def", "ghi", "jkl"}},
        {"UCC", {{1, "UCC"}, {2, "UCC"}}, {"ABC", "DEF", "ghi", "jkl"}},
        {"LC", {{1, "UC"}}, {"ABC", "def", "ghi", "jkl"}},
        {"))", {{1, "))"}, {2, "))"}}, {"  abc", "  def", "ghi", "jkl"}},
        {"TJ", {{1, "TJ2"}}, {"abc def ghi", "jkl"}},
    };
    for (const UndoCase& c : cases) {
        SCOPED_TRACE(c.name);
        LcmdEdit o(file);
        VarPut(o.t.s, "ZEDIT.COLSHIFTAMOUNT", "2");
        o.Enter(c.typed);
        EXPECT_EQ(c.after, o.Lines());
        UndoApply(o.e);
        EXPECT_EQ(file, o.Lines());
    }
}

TEST(LcmdPending, ReportNamesEveryPendingKind) {
    LcmdEdit o(kFile);
    o.Enter({{1, "(("}, {2, "C"}, {3, "MM"}, {4, "OO"}, {5, "XX"}});
    EXPECT_EQ("'((' on line 1 needs sister '((' to complete block\n"
              "'C' on line 2 needs 'A' or 'B' destination to complete copy\n"
              "'MM' on line 3 needs sister 'MM' to complete block\n"
              "'OO' on line 4 needs sister 'OO' to complete block\n"
              "'XX' on line 5 needs sister 'XX' to complete block\n",
              o.Pending());
    Ui().messages.clear();
    LcmdPendingReport(o.e);
    ASSERT_EQ(1u, Ui().messages.size());
    EXPECT_EQ(o.Pending(), Ui().messages[0]);
    EditResetCmd(o.e, nullptr);
    EXPECT_EQ("", o.Pending());
}

TEST(ColsLine, DecimalAndHexRulers) {
    LcmdEdit o({"a"});
    char buf[128];
    ASSERT_EQ(25, ColsLineText(o.t.s, o.e->profile, buf, 25));
    EXPECT_EQ("----+----10---+----20---+", std::string(buf, 25));
    ASSERT_EQ(100, ColsLineText(o.t.s, o.e->profile, buf, 100));
    EXPECT_EQ('1', buf[99]);
    EXPECT_EQ("0---+----90---+----1", std::string(buf + 80, 20));
    o.e->profile->NumberType = NUMTYPE_HEXOFFSET;
    ASSERT_EQ(40, ColsLineText(o.t.s, o.e->profile, buf, 40));
    EXPECT_EQ("----------++++++10--------++++++20------", std::string(buf, 40));
    // The ruler is that of the edit concerned, whatever edit comes first in the task list.
    EditRecord* other = EditStart(o.t.s, o.t.Path("other.txt").c_str(), 'E');
    ASSERT_NE(nullptr, other);
    ASSERT_EQ(other, EditOfTopTask(o.t.s));
    ASSERT_EQ(20, ColsLineText(o.t.s, o.e->profile, buf, 20));
    EXPECT_EQ("----------++++++10--", std::string(buf, 20));
    ASSERT_EQ(20, ColsLineText(o.t.s, other->profile, buf, 20));
    EXPECT_EQ("----+----10---+----2", std::string(buf, 20));
    std::vector<char> big(40000);
    EXPECT_EQ(32768, ColsLineText(o.t.s, o.e->profile, big.data(), 40000));
    EXPECT_EQ("COLS line length limited to 32768.", o.Said());
    EXPECT_EQ(32768, ColsLineText(o.t.s, o.e->profile, big.data(), 40000));
    EXPECT_EQ("", o.Said());
}

}  // namespace

namespace {

// Line commands that would pass the allocator's command line stop short of it and are taken back
// whole, with UNDO on or off: every line and the journal are as before, and the message names
// them; with the memory there the same commands run (some 3000 lines each).
TEST(LcmdMemory, BlocksPastTheMemoryLineAreTakenBackWhole) {
    const struct {
        const char* name;
        Typed typed;
    } cases[] = {
        {"R with a count", {{2, "R2999"}}},
        {"RR with a count", {{2, "RR999"}, {4, "RR"}}},
        {"CC to A with a count", {{1, "CC"}, {3, "CC"}, {6, "A999"}}},
        {"MM to B with a count", {{1, "MM"}, {3, "MM"}, {6, "B999"}}},
    };
    Lines file;
    for (int i = 0; i < 40; ++i) file.push_back("line " + std::to_string(i) + std::string(50, 'x'));
    for (const char* undo : {"TRUE", "FALSE"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " UNDO " + undo);
            LcmdEdit o(file);
            VarPut(o.t.s, "ZEDIT.UNDO", undo);
            o.Enter({{5, "D"}});  // a change the journal keeps when UNDO is on
            const Lines before = o.Lines();
            UndoEntry* head = o.e->undoHead;
            o.Said();
            const size_t line = g_memAccounting.bytesInUse + 8000;
            MemCommandLineSet(line);
            g_memAccounting.peakBytes = g_memAccounting.bytesInUse;
            o.Enter(c.typed);
            MemCommandLineSet(0);
            // Stopped at its next look, not run to its end and taken back then: a command that
            // runs on could reach the point where the program ends.
            EXPECT_LT(g_memAccounting.peakBytes, line + 2 * MEM_MAX_REQUEST);
            EXPECT_EQ(before, o.Lines());
            EXPECT_EQ(head, o.e->undoHead);
            EXPECT_EQ("Line commands stopped: not enough memory to finish it. The edit is as it was before Line commands.",
                      o.Said());
            o.Enter(c.typed);
            EXPECT_GT(o.Lines().size(), before.size() + 2900);
        }
    }
}

// X and XX give new markers to the runs they touch and leave the others as they were: a run that
// grows to meet another becomes one run with one marker counting both.
TEST(LcmdRanges, ExclusionsJoinTheRunsTheyTouch) {
    struct Case {
        const char* name;
        std::vector<std::vector<std::pair<int, const char*>>> enters;
        const char* layout;
        std::vector<int> counts;  // the markers' counts, in order
    };
    const Case cases[] = {
        {"one line", {{{3, "X"}}}, "TOF D1 D2 T5 (D3) D4 D5 D6 D7 D8 BOF", {1}},
        {"after a run", {{{2, "XX"}, {3, "XX"}}, {{4, "X"}}}, "TOF D1 T5 (D2) (D3) (D4) D5 D6 D7 D8 BOF", {3}},
        {"before a run", {{{4, "XX"}, {5, "XX"}}, {{3, "X"}}}, "TOF D1 D2 T5 (D3) (D4) (D5) D6 D7 D8 BOF", {3}},
        {"between two runs", {{{2, "X"}}, {{4, "X"}}, {{3, "X"}}}, "TOF D1 T5 (D2) (D3) (D4) D5 D6 D7 D8 BOF", {3}},
        {"apart from a run", {{{2, "X"}}, {{7, "XX"}, {8, "XX"}}}, "TOF D1 T5 (D2) D3 D4 D5 D6 T5 (D7) (D8) BOF",
         {1, 2}},
        {"an XX typed bottom end first", {{{6, "XX"}, {4, "XX"}}}, "TOF D1 D2 D3 T5 (D4) (D5) (D6) D7 D8 BOF", {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LcmdEdit o({"a", "b", "c", "d", "e", "f", "g", "h"});
        for (const auto& typed : c.enters) o.Enter(typed);
        EXPECT_EQ(c.layout, o.Layout());
        std::vector<int> counts;
        for (LineRecord* l = o.Top(); l; l = l->next)
            if (l->type == LINE_EXCLUDED) counts.push_back(l->ExcludedCount());
        EXPECT_EQ(c.counts, counts);
        EXPECT_EQ("", o.Said());
    }
}

}  // namespace
