// Line primitives (insert, delete, renumber, cursor placement) and the text line commands TJ, TS
// and S on small files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edit/edit_open_fixture.h"
#include "edit/lineprim.h"
#include "edit/load_fixture.h"
#include "edit/paint.h"
#include "edit/undo.h"
#include "shell/dispatch.h"

namespace {

TEST(LineInsert, AfterAnExcludedGroupTheNewLinesFollowIt) {
    OpenEdit o({"a", "b", "c", "d"});
    LineRecord* marker = o.SpecialBefore(o.Data(2), LINE_EXCLUDED, "--- 2 lines excluded ---");
    LineExcludedCountSet(marker, 2);
    o.Data(2)->visible = 0;
    o.Data(3)->visible = 0;
    o.CursorOn(o.Data(1));
    LineInsert(o.e, o.Data(1), 3);
    EXPECT_EQ("TOF D1 T5 (D2) (D3) D4 D5 D6 D7 BOF", o.Layout());
    EXPECT_EQ((std::vector<std::string>{"a", "b", "c", "", "", "", "d"}), DataLines(o.e));
    EXPECT_EQ("D4", o.Name(EditCursorLine(o.e)));
    EXPECT_EQ(1, o.e->modified);
    EXPECT_EQ(1, o.Data(4)->insertedUntyped);
}

TEST(LineInsert, BelowBottomIsRefused) {
    OpenEdit o({"a"});
    LineInsert(o.e, o.Bottom(), 1);
    EXPECT_EQ("TASKLINE5: Can't insert below this line.", o.Messages());
    EXPECT_EQ("TOF D1 BOF", o.Layout());
}

struct CursorCase {
    const char* above;
    uint32_t numberType;
    int horizOffset;
    int dataColumn;  // where the cursor goes, counted from 0
};

TEST(LineInsert, CursorGoesUnderTheTextAbove) {
    const CursorCase cases[] = {
        {"   abc", NUMTYPE_NONE, 0, 3},
        {"abc", NUMTYPE_NONE, 0, 0},
        {"      ", NUMTYPE_NONE, 0, 0},
        {"000100    move", NUMTYPE_COBOL, 0, 10},
        {"000100", NUMTYPE_COBOL, 0, 6},
        {"      x", NUMTYPE_NONE, 2, 6},
        {"          ", NUMTYPE_NONE, 2, 2},
    };
    for (const CursorCase& c : cases) {
        SCOPED_TRACE(c.above);
        OpenEdit o({c.above, "next"});
        o.e->profile->NumberType = c.numberType;
        o.e->horizOffset = c.horizOffset;
        o.CursorOn(o.Data(1));
        LineInsert(o.e, o.Data(1), 1);
        EXPECT_EQ(c.dataColumn - c.horizOffset + o.e->prefixWidth + 1, o.e->cursorCol);
    }
}

TEST(LineDelete, TopLineOfTheFrameMovesOnAndUndoRestores) {
    OpenEdit o({"a", "b", "c"});
    o.e->frame[0] = o.Data(1);
    EditFrameBuild(o.e);
    LineRecord* gone = o.Data(1);
    LineDelete(o.e, gone, 1, 0);
    EXPECT_EQ("D1", o.Name(o.e->frame[0]));
    EXPECT_EQ((std::vector<std::string>{"b", "c"}), DataLines(o.e));
    EXPECT_EQ(1, o.e->renumberPending);
    // The journal owns the record: UNDO puts it back before its successor.
    UndoApply(o.e);
    EXPECT_EQ((std::vector<std::string>{"a", "b", "c"}), DataLines(o.e));
    // Top and Bottom of File stay.
    LineDelete(o.e, o.Top(), 1, 0);
    LineDelete(o.e, o.Bottom(), 1, 0);
    EXPECT_EQ("TOF D1 D2 D3 BOF", o.Layout());
}

TEST(LineDelete, ForgetsEveryReference) {
    OpenEdit o({"a", "b"});
    VarPut(o.t.s, "ZEDIT.UNDO", "FALSE");
    LineRecord* l = o.Data(1);
    o.e->slots[SLOT_CC].first = l;
    o.e->entryLine = o.e->lastEnteredLine = l;
    o.e->lastFindHit = l;
    o.e->selAnchorLine = o.e->selEndLine = l;
    LineDelete(o.e, l, 1, 0);
    EXPECT_EQ(nullptr, o.e->slots[SLOT_CC].first);
    EXPECT_EQ(nullptr, o.e->entryLine);
    EXPECT_EQ(nullptr, o.e->lastEnteredLine);
    EXPECT_EQ(nullptr, o.e->lastFindHit);
    EXPECT_EQ(nullptr, o.e->selAnchorLine);
}

TEST(DataLinesRenumber, CountsOnFromTheFirstLine) {
    OpenEdit o({"a", "b", "c"});
    o.Top()->lineNumber = 10;
    o.SpecialBefore(o.Data(2), LINE_NOTE, "n");
    o.e->renumberPending = 1;
    DataLinesRenumber(o.e);
    EXPECT_EQ(0, o.e->renumberPending);
    EXPECT_EQ(11, o.Data(1)->lineNumber);
    EXPECT_EQ(12, o.Data(2)->lineNumber);
    EXPECT_EQ(13, o.Data(3)->lineNumber);
}

// ---------------------------------------------------------------------------------------------
// TJ

TEST(TextJoin, JoinsTheNextLine) {
    OpenEdit o({"hello  ", "   world", "tail"});
    int sequence = o.e->undoSequence;
    EXPECT_EQ(0, LcmdJoinRun(o.e, o.Data(1)));
    EXPECT_EQ((std::vector<std::string>{"hello world", "tail"}), DataLines(o.e));
    EXPECT_EQ(sequence + 1, o.e->undoSequence);
    // Nothing after the Bottom of File line: nothing to join.
    EXPECT_EQ(0, LcmdJoinRun(o.e, o.Bottom()));
    // Join with a special line, or in a RECFM F file, is refused.
    LineRecord* note = o.SpecialBefore(o.Data(2), LINE_NOTE, "n");
    (void)note;
    EXPECT_EQ(-1, LcmdJoinRun(o.e, o.Data(1)));
    EXPECT_EQ("Can't join non-text line.", o.Messages());
    Ui().messages.clear();
    o.e->profile->Recfm = 'F';
    EXPECT_EQ(-1, LcmdJoinRun(o.e, o.Data(1)));
    EXPECT_EQ("Can't join RECFM=F record.", o.Messages());
}

// ---------------------------------------------------------------------------------------------
// TS

struct SplitCase {
    const char* text;
    int column;
    int left, right;
    const char* first;
    const char* second;
    const char* message;
};

TEST(TextSplit, Table) {
    const SplitCase cases[] = {
        {"   abc def", 8, 1, 255, "   abc", "   def", ""},
        {"abcdef", 4, 1, 255, "abc", "def", ""},
        {"abc   def", 4, 1, 255, "abc", "def", ""},
        // Bounds 3..20: the second line keeps the indentation counted from the left bound.
        {"xx  abc def", 9, 3, 20, "xx  abc", "    def", ""},
        {"abcdef", 8, 1, 255, "abcdef", "", "TASKLINE15: No text right of SPLIT point, SPLIT ignored."},
        {"abcdef", 3, 4, 255, "abcdef", "", "TASKLINE20: SPLIT point outside BOUNDS, SPLIT ignored."},
        {"abcdef", 3, 1, 70000, "abcdef", "",
         "Line split not allowed when right bound is greater than MaxRecLen 64000."},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.text);
        OpenEdit o({c.text});
        o.e->profile->boundsLeft = c.left;
        o.e->profile->boundsRight = c.right;
        o.CursorOn(o.Data(1));
        LcmdSplitRun(o.e, o.Data(1), c.column);
        EXPECT_EQ(c.message, o.Messages());
        std::vector<std::string> want{c.first};
        if (!c.message[0]) want.push_back(c.second);
        EXPECT_EQ(want, DataLines(o.e));
    }
}

// Standard numbering: the sequence number in columns 73 to 80 stays in its columns on both lines;
// only the text within the bounds 1 to 72 moves.
TEST(TextSplit, NumberFieldRightOfTheBoundsStaysInPlace) {
    const std::string number = "00000100";
    OpenEdit o({"    abc def" + std::string(61, ' ') + number});
    FileProfile* p = o.e->profile;
    p->MaxRecLen = 80;
    p->boundsLeft = 1;
    p->boundsRight = 72;
    p->NumberType = NUMTYPE_STANDARD;
    p->NumberColStart = 73;
    p->NumberColEnd = 80;
    o.CursorOn(o.Data(1));
    LcmdSplitRun(o.e, o.Data(1), 9);
    EXPECT_EQ("", o.Messages());
    EXPECT_EQ((std::vector<std::string>{"    abc" + std::string(65, ' ') + number,
                                        "    def" + std::string(65, ' ') + number}),
              DataLines(o.e));
}

TEST(TextSplit, CursorMustBeOnTheLine) {
    OpenEdit o({"abc def", "x"});
    o.CursorOn(o.Data(2));
    LcmdSplitRun(o.e, o.Data(1), 5);
    EXPECT_EQ("TASKLINE25: Cursor must be on SPLIT line, SPLIT ignored.", o.Messages());
    EXPECT_EQ((std::vector<std::string>{"abc def", "x"}), DataLines(o.e));
}

TEST(TextSplit, OneUndoTakesItBack) {
    OpenEdit o({"abc def"});
    o.CursorOn(o.Data(1));
    LcmdSplitRun(o.e, o.Data(1), 5);
    ASSERT_EQ((std::vector<std::string>{"abc", "def"}), DataLines(o.e));
    UndoApply(o.e);
    EXPECT_EQ((std::vector<std::string>{"abc def"}), DataLines(o.e));
}

// ---------------------------------------------------------------------------------------------
// S

// A marker with its group: lines indented 0, 4 and 8, and blank lines.
struct Group : OpenEdit {
    LineRecord* marker;
    Group() : OpenEdit({"shown", "if a", "    b = 1", "", "        c", "end", "    d", "after"}) {
        marker = SpecialBefore(Data(2), LINE_EXCLUDED, "--- 6 lines excluded ---");
        for (int i = 2; i <= 7; ++i) Data(i)->visible = 0;
    }
    std::string Shown() {
        std::string out;
        for (int i = 2; i <= 7; ++i) out += Data(i)->visible ? '1' : '0';
        return out;
    }
};

struct ShowCase {
    int n;
    const char* modern;
    const char* shown;  // visibility of data lines 2..7
    const char* first;
};

TEST(IndentShow, Table) {
    const ShowCase cases[] = {
        {1, "FALSE", "100000", "D2"},
        {2, "FALSE", "100010", "D2"},
        {3, "FALSE", "110010", "D2"},
        {4, "FALSE", "110011", "D2"},
        {5, "FALSE", "111111", "D2"},  // c shown; the blank line between b and c goes with it
        {9, "FALSE", "111111", "D2"},
        {9, "TRUE", "101010", "D2"},   // one indentation level at a time, then the blank lines
    };
    for (const ShowCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + " " + c.modern);
        Group g;
        VarPut(g.t.s, "ZEDIT.LCMDSHOWMODERN", c.modern);
        LineRecord* first = LinesIndentShow(g.e, g.marker, c.n);
        EXPECT_EQ(c.shown, g.Shown());
        EXPECT_EQ(c.first, g.Name(first));
    }
}

TEST(IndentShow, BlankLinesComeLast) {
    OpenEdit o({"top", "", "  ", "x"});
    LineRecord* marker = o.SpecialBefore(o.Data(2), LINE_EXCLUDED, "--- 3 lines excluded ---");
    for (int i = 2; i <= 4; ++i) o.Data(i)->visible = 0;
    LineRecord* first = LinesIndentShow(o.e, marker, 2);
    EXPECT_EQ("D4", o.Name(first));
    EXPECT_EQ(1, o.Data(2)->visible);
    EXPECT_EQ(0, o.Data(3)->visible);
    EXPECT_EQ(1, o.Data(4)->visible);
}

// Numbers are counted lazily past the view: after repeats, deletions and an UNDO far apart in a
// long file, every line asked for gets its place among the data lines, in any order of asking, and
// the view shows it in the prefix.
TEST(DataLinesRenumber, LazyNumbersStayRightAcrossALongFile) {
    std::vector<std::string> texts;
    for (int i = 1; i <= 20000; ++i) texts.push_back("r" + std::to_string(i));
    OpenEdit o(texts);
    std::vector<std::string> expected = texts;
    auto run = [&](int at, const char* command) {
        o.Cmd(("LOCATE " + std::to_string(at)).c_str());
        o.e->cursorRow = 0;  // the line command goes on the view's first row
        PcmdLineCmdRun(o.t.s, o.e, command);
        if (command[0] == 'R') expected.insert(expected.begin() + at, expected[static_cast<size_t>(at - 1)]);
        if (command[0] == 'D') expected.erase(expected.begin() + (at - 1));
    };
    run(100, "R");
    run(15000, "D");
    run(5, "R");
    run(19990, "D");
    const std::string undone = expected[11999];
    run(12000, "D");
    o.Cmd("UNDO");  // the last deletion comes back
    expected.insert(expected.begin() + 11999, undone);
    const std::vector<std::string> got = DataLines(o.e);
    ASSERT_EQ(expected.size(), got.size()) << o.Messages();
    for (size_t i = 0; i < got.size(); ++i) ASSERT_EQ(expected[i], got[i]) << i << " " << o.Messages();
    std::vector<LineRecord*> data;
    for (LineRecord* l = o.Top(); l; l = l->next)
        if (l->type == LINE_DATA) data.push_back(l);
    for (size_t k : {size_t{19000}, size_t{3}, size_t{12000}, size_t{11999}, size_t{150}, size_t{19998}, size_t{7000}})
        EXPECT_EQ(static_cast<int>(k) + 1, LineNumberOf(o.e, data[k])) << k;
    // The view at record 15,000 shows the number in the prefix.
    VarPut(o.t.s, "ZEDIT.SHOWLINENUM", "TRUE");
    o.Cmd("LOCATE 15000");
    PaintRow row;
    EditPaintRow(o.e, 1, &row);
    EXPECT_EQ("15000", std::string(row.text, 5));
    EXPECT_EQ(expected[14999], LineText(o.e->frame[0]));
    DataLinesNumber(o.e, nullptr);
    EXPECT_EQ(0, o.e->renumberPending);
    for (size_t k = 0; k < data.size(); ++k) ASSERT_EQ(static_cast<int>(k) + 1, data[k]->lineNumber) << k;
}

// LOCATE reaches a record by its number from the nearest line whose number is known, and numbers
// past the last one counted are counted on the way: with changes pending before, in and after the
// view, every number asked for reaches the record in its place among the data lines.
TEST(DataLineNumbered, EveryNumberReachesItsRecordWhereverTheViewAndTheChangesAre) {
    std::vector<std::string> texts;
    for (int i = 1; i <= 3000; ++i) texts.push_back("r" + std::to_string(i));
    OpenEdit o(texts);
    struct Step {
        int at;               // the record on the view's first row
        const char* command;  // the line command typed there, or null
    };
    const Step steps[] = {{1500, "I"}, {2800, nullptr}, {10, "D"}, {2990, "R"}, {700, "D"}, {1, nullptr}, {2999, nullptr}};
    for (const Step& step : steps) {
        o.Cmd(("LOCATE " + std::to_string(step.at)).c_str());
        ASSERT_EQ(o.Data(step.at), o.e->frame[0]) << step.at;
        if (step.command) {
            o.e->cursorRow = 0;
            PcmdLineCmdRun(o.t.s, o.e, step.command);
        }
        const int last = static_cast<int>(DataLines(o.e).size());
        for (int n : {1, 2, step.at - 1, step.at, step.at + 1, step.at + 60, 1000, 2000, last - 1, last}) {
            if (n < 1 || n > last) continue;
            // The data line in the n-th place, found by a walk from the first line.
            ASSERT_EQ(o.Data(n), DataLineNumbered(o.e, n)) << "after " << step.at << ": " << n;
            ASSERT_EQ(n, LineNumberOf(o.e, o.Data(n))) << n;
        }
        EXPECT_EQ(nullptr, DataLineNumbered(o.e, last + 1));
        EXPECT_EQ(nullptr, DataLineNumbered(o.e, 0));
    }
}

}  // namespace
