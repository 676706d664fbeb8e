// LOCATE by line number, column, label and kind of line; label resolution; the scroll bar's jump.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "edit/edit_open_fixture.h"
#include "edit/load_fixture.h"
#include "edit/locate.h"
#include "editcmd/findparms.h"

namespace {

std::vector<std::string> TenLines() {
    std::vector<std::string> v;
    for (int i = 1; i <= 10; ++i) v.push_back("line " + std::to_string(i));
    return v;
}

void LabelSet(LineRecord* l, const char* label) {
    LineLabelClear(nullptr, l);
    memcpy(LineExtrasMake(l)->label, label, strlen(label));
}

struct LocateCase {
    const char* parms;
    const char* top;      // the frame's top line afterwards
    const char* message;  // all messages, "" for none
};

// Marks: label .A on line 3, .LONG on line 9, line 6 changed, line 8 with a typed line command,
// line 5 excluded behind a marker, the last FIND hit on line 7; the cursor on no row.
TEST(Locate, Table) {
    const LocateCase cases[] = {
        {"0", "TOF", ""},
        {"3", "D3", ""},
        {"  4", "D4", ""},
        {"999999", "BOF", ""},
        {"4294967299", "BOF", ""},  // far beyond what an int counts, not line 3
        {"99999999999999999999999", "BOF", ""},
        {".A", "D3", ""},
        {".a", "D3", ""},
        {".LONG", "D9", ""},
        {".LON", "TOF", "LINE127: Label not found: .LON"},
        {".ZF", "D1", ""},
        {".zl", "D10", ""},
        {".ZLAST", "D10", ""},
        {".ZC", "TOF", ""},
        {".ZX", "TOF", "LINE127: Label not found: .ZX"},
        {".B,3", "TOF", "LINE127: Label not found: .B"},
        {"CHANGE", "D6", ""},
        {"chg", "D6", ""},
        {"CMD", "D8", ""},
        {"COMMAND", "D8", ""},
        {"LABEL", "D3", ""},
        {"l", "D3", ""},
        {"NX", "D1", ""},
        {"SPECIAL", "T5", ""},
        {"X", "T5", ""},
        {"FIND", "D7", ""},
        {"", "TOF", "LOCATE requires one parameter."},
        {"QQ 3", "TOF", "LOCATE invalid parameter:  QQ 3"},
        {"5 x", "TOF", "Invalid col number."},
        {"5 1x", "TOF", "Invalid col number."},
        {"5 64001", "TOF", "Col number greater than maximum record length."},
    };
    for (const LocateCase& c : cases) {
        SCOPED_TRACE(c.parms);
        OpenEdit o(TenLines());
        EditRecord* e = o.e;
        ASSERT_NE(nullptr, e);
        LabelSet(o.Data(3), ".A");
        LabelSet(o.Data(9), ".LONG");
        o.Data(6)->changed = 1;
        LineCmdFieldSet(e, o.Data(8), "CC");
        LineRecord* marker = o.SpecialBefore(o.Data(5), LINE_EXCLUDED, "--- 1 line excluded ---");
        LineExcludedCountSet(marker, 1);
        o.Data(5)->visible = 0;
        e->lastFindHit = o.Data(7);
        e->cursorRow = 0;
        int rc = LocateExec(e, c.parms);
        EXPECT_EQ(c.message[0] ? -1 : 0, rc);
        EXPECT_EQ(c.top, o.Name(e->frame[0]));
        EXPECT_EQ(c.message, o.Messages());
    }
}

// Searches for a kind of line start after the cursor line and do not wrap.
TEST(Locate, KindSearchStartsAfterCursorAndDoesNotWrap) {
    OpenEdit o(TenLines());
    o.Data(2)->changed = 1;
    o.Data(6)->changed = 1;
    o.CursorOn(o.Data(2));
    EXPECT_EQ(0, LocateExec(o.e, "CH"));
    EXPECT_EQ("D6", o.Name(o.e->frame[0]));
    o.CursorOn(o.Data(6));
    EXPECT_EQ(-1, LocateExec(o.e, "CH"));
    EXPECT_EQ("LINE115: CHANGE line not found.", o.Messages());
    EXPECT_EQ("D6", o.Name(o.e->frame[0]));
}

TEST(Locate, SpecialWithoutSpecialLinesFindsBottom) {
    OpenEdit o(TenLines());
    o.CursorOn(o.Data(4));
    EXPECT_EQ(0, LocateExec(o.e, "S"));
    EXPECT_EQ("BOF", o.Name(o.e->frame[0]));
}

TEST(Locate, ColumnPutsCursorOnFirstRow) {
    OpenEdit o(TenLines());
    o.e->horizOffset = 30;
    o.e->cursorMoved = 0;
    EXPECT_EQ(0, LocateExec(o.e, "5 12"));
    EXPECT_EQ("D5", o.Name(o.e->frame[0]));
    EXPECT_EQ(1, o.e->cursorRow);
    EXPECT_EQ(o.e->prefixWidth + 12, o.e->cursorCol);
    EXPECT_EQ(0, o.e->horizOffset);
    EXPECT_EQ(1, o.e->cursorMoved);
    EXPECT_EQ(3, o.e->focusPlace);
    EXPECT_EQ(o.Data(5), EditCursorLine(o.e));
}

TEST(Locate, WithoutColumnLeavesTheCursorAndFocusesTheCommandField) {
    OpenEdit o(TenLines());
    o.e->cursorRow = 0;
    o.e->cursorCol = 9;
    EXPECT_EQ(0, LocateExec(o.e, "7"));
    EXPECT_EQ(0, o.e->cursorRow);
    EXPECT_EQ(9, o.e->cursorCol);
    EXPECT_EQ(2, o.e->focusPlace);
}

TEST(Locate, HiddenTargetIsShown) {
    OpenEdit o(TenLines());
    o.Data(4)->visible = 0;
    EXPECT_EQ(0, LocateExec(o.e, "4"));
    EXPECT_EQ(1, o.Data(4)->visible);
    EXPECT_EQ("D4", o.Name(o.e->frame[0]));
}

// A file read in chunks is read far enough for the line asked for.
TEST(Locate, ReadsChunksUntilTheLineIsThere) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 1500; ++i) lines.push_back("r" + std::to_string(i));
    OpenEdit o(lines);
    EXPECT_EQ(0, LocateExec(o.e, "1200"));
    EXPECT_EQ("r1200", LineText(o.e->frame[0]));
    EXPECT_EQ(0, LocateExec(o.e, "999999"));
    EXPECT_EQ("BOF", o.Name(o.e->frame[0]));
    EXPECT_EQ(1500, static_cast<int>(DataLines(o.e).size()));
}

// With automatic numbering and ZEDIT.LOCATELITERAL, the number is read in the number columns.
TEST(Locate, LiteralSequenceNumbers) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 5; ++i) {
        char seq[9];
        snprintf(seq, sizeof seq, "%08d", i * 100);
        lines.push_back(std::string(72, 'a' + i) + seq);
    }
    OpenEdit o(lines);
    FileProfile* p = o.e->profile;
    p->NumberType = NUMTYPE_STANDARD;
    p->NumberAuto = NUMAUTO_INCR;
    p->NumberColStart = 73;
    p->NumberColEnd = 80;
    VarPut(o.t.s, "ZEDIT.LOCATELITERAL", "TRUE");
    EXPECT_EQ(0, LocateExec(o.e, "300"));
    EXPECT_EQ("D3", o.Name(o.e->frame[0]));
    EXPECT_EQ(-1, LocateExec(o.e, "3"));
    EXPECT_EQ("LINE130: Literal line number '3' not found in cols 73 through 80", o.Messages());
    // Without the variable the number counts data lines.
    VarPut(o.t.s, "ZEDIT.LOCATELITERAL", "FALSE");
    Ui().messages.clear();
    EXPECT_EQ(0, LocateExec(o.e, "2"));
    EXPECT_EQ("D2", o.Name(o.e->frame[0]));
}

// The LOCATE command reaches LocateExec through the switch; without operands it runs the dialog.
TEST(Locate, CommandAndDialog) {
    OpenEdit o(TenLines());
    o.Cmd("LOCATE 6");
    EXPECT_EQ("D6", o.Name(o.e->frame[0]));
    Ui().onDialog = [](SessionContext* s, const char* name) {
        VarPut(s, "Locate.LineNumber", "2");
        return 0;
    };
    o.Cmd("LOCATE");
    ASSERT_FALSE(Ui().dialogs.empty());
    EXPECT_EQ("locate", Ui().dialogs.back());
    EXPECT_EQ("D2", o.Name(o.e->frame[0]));
    EXPECT_NE(nullptr, EditOfTopTask(o.t.s));  // the edit task stays on top
    Ui().onDialog = [](SessionContext* s, const char* name) {
        VarPut(s, "Locate.LineNumber", "9");
        return 3;
    };
    o.Cmd("LOCATE");
    EXPECT_EQ("D2", o.Name(o.e->frame[0]));
}

struct LabelCase {
    const char* name;
    const char* line;
};

TEST(LabelLineFind, Table) {
    const LabelCase cases[] = {
        {".A", "D2"},   {".AB", "D4"},  {".ABC", "none"}, {".a", "none"},  {"A", "none"},
        {"", "none"},   {".ZF", "D1"},  {".ZFIRST", "D1"}, {".ZL", "D5"},  {".ZLAST", "D5"},
        {".ZC", "D3"},  {".ZCSR", "D3"}, {".ZQ", "none"},  {".Z", "none"},  {".MAXLEN78", "D5"},
    };
    OpenEdit o({"1", "2", "3", "4", "5"});
    LabelSet(o.Data(2), ".A");
    LabelSet(o.Data(4), ".AB");
    LabelSet(o.Data(5), ".MAXLEN78");
    o.CursorOn(o.Data(3));
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.line, o.Name(LabelLineFind(o.e, c.name)));
    }
    EXPECT_EQ("none", o.Name(LabelLineFind(o.e, nullptr)));
    // The cursor on no row: the frame's top line.
    o.e->cursorRow = 0;
    EXPECT_EQ("TOF", o.Name(LabelLineFind(o.e, ".ZC")));
}

TEST(LabelLineFind, EmptyFileHasNoFirstOrLastLine) {
    OpenEdit o({});
    EXPECT_EQ(nullptr, LabelLineFind(o.e, ".ZF"));
    EXPECT_EQ(nullptr, LabelLineFind(o.e, ".ZL"));
}

TEST(EditTopToShownLine, CountsShownLinesOnly) {
    OpenEdit o(TenLines());
    o.Data(2)->visible = 0;
    o.Data(3)->visible = 0;
    EditTopToShownLine(o.e, 0);
    EXPECT_EQ("TOF", o.Name(o.e->frame[0]));
    EditTopToShownLine(o.e, 3);  // TOF, D1, D4
    EXPECT_EQ("D4", o.Name(o.e->frame[0]));
    EXPECT_EQ(1, o.e->cursorRow);
    EditTopToShownLine(o.e, 500);
    EXPECT_EQ("BOF", o.Name(o.e->frame[0]));
}

// The last data line's reserved label in both its forms and any case; nothing else.
TEST(LabelIsZLast, Table) {
    const struct {
        const char* name;
        int last;
    } cases[] = {{".ZLAST", 1}, {".ZL", 1}, {".zlast", 1}, {".Zl", 1}, {".ZLASTX", 0}, {".ZLA", 0},
                 {".ZF", 0},    {"ZLAST", 0}, {"", 0},      {".Z", 0}};
    for (const auto& c : cases) EXPECT_EQ(c.last, LabelIsZLast(c.name)) << c.name;
    EXPECT_EQ(0, LabelIsZLast(nullptr));
}

}  // namespace
