// BOUNDS, SETEOR and XSTACK from commands on small files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edit/edit_open_fixture.h"
#include "edit/excluded.h"
#include "edit/load.h"
#include "edit/load_fixture.h"

namespace {

// Runs editor commands on small files opened through OpenEdit and compares the profile bounds,
// record terminator, line visibility and messages they leave behind. The table-driven tests open a
// new editor for each row, so no row depends on an earlier one. The XSTACK tests instead run a
// sequence of commands on one file, where the hidden lines and the stack carry over from step to
// step. There, Hide sets up a pattern of hidden lines and Hidden reads it back in the same
// notation.
std::string Bounds(OpenEdit& o) {
    return std::to_string(o.e->profile->boundsLeft) + "-" + std::to_string(o.e->profile->boundsRight);
}

struct BoundsCase {
    const char* command;
    uint32_t numberType;
    int colStart, colEnd;
    const char* after;    // bounds afterwards (they start at 3-70)
    const char* message;
};

TEST(Bounds, OperandsAndNumbering) {
    // Plain BOUNDS takes the widest range that leaves out the number columns: numbers in 1-6 give
    // 7-80, numbers in 73-80 give 1-72. NUMTYPE_COBSTD stops at 72 as well, although its row only
    // names columns 1-6. An asterisk keeps the current bound, so "* 40" gives 3-40, and "75 *" is
    // refused because 75 is past the kept 70.
    const BoundsCase cases[] = {
        {"BOUNDS", NUMTYPE_COBOL, 1, 6, "7-80", ""},
        {"BOUNDS", NUMTYPE_STANDARD, 73, 80, "1-72", ""},
        {"BOUNDS", NUMTYPE_COBSTD, 1, 6, "7-72", ""},
        {"BOUNDS", NUMTYPE_HEXOFFSET, 0, 0, "1-80", ""},
        {"BOUNDS", NUMTYPE_NONE, 0, 0, "1-80", ""},
        {"BOUNDS * 40", NUMTYPE_NONE, 0, 0, "3-40", ""},
        {"BOUNDS 5 *", NUMTYPE_NONE, 0, 0, "5-70", ""},
        {"BOUNDS 10  80", NUMTYPE_NONE, 0, 0, "10-80", ""},
        {"BOUNDS 10", NUMTYPE_NONE, 0, 0, "3-70", "BOUNDS: parm two must be number or asterisk."},
        {"BOUNDS 10 x", NUMTYPE_NONE, 0, 0, "3-70", "BOUNDS: parm two must be number or asterisk."},
        {"BOUNDS 0 20", NUMTYPE_NONE, 0, 0, "3-70", "BOUNDS: left bound may not be 0"},
        {"BOUNDS x 20", NUMTYPE_NONE, 0, 0, "3-70", "BOUNDS: parm one must be number or asterisk."},
        {"BOUNDS 50 40", NUMTYPE_NONE, 0, 0, "3-70", "BOUNDS: right bound must greater or equal to left bound"},
        {"BOUNDS 5 81", NUMTYPE_NONE, 0, 0, "3-70", "BOUNDS: right bound may not exceed max record length."},
        {"BOUNDS 75 *", NUMTYPE_NONE, 0, 0, "3-70", "BOUNDS: right bound must greater or equal to left bound"},
    };
    for (const BoundsCase& c : cases) {
        SCOPED_TRACE(c.command);
        OpenEdit o({"a"});
        FileProfile* p = o.e->profile;
        // The limit that lets "10  80" through and refuses "5 81".
        p->MaxRecLen = 80;
        p->boundsLeft = 3;
        p->boundsRight = 70;
        p->NumberType = c.numberType;
        p->NumberColStart = c.colStart;
        p->NumberColEnd = c.colEnd;
        o.Cmd(c.command);
        // A refused command must leave both bounds at 3-70, not just the faulty one.
        EXPECT_EQ(c.after, Bounds(o));
        EXPECT_EQ(c.message, o.Messages());
    }
}

// Every BOUNDS line is redrawn with the new marks; the profile file keeps the bounds.
TEST(Bounds, LinesRedrawnAndProfileWritten) {
    OpenEdit o({"a", "b"});
    o.e->profile->MaxRecLen = 80;
    // Both lines start with marks of the wrong width, so the check below passes only if the
    // command redraws each of them.
    LineRecord* b1 = o.SpecialBefore(o.Data(1), LINE_BOUNDS, "<  >");
    LineRecord* b2 = o.SpecialBefore(o.Data(2), LINE_BOUNDS, "<>");
    o.Cmd("BOUNDS 5 60");
    for (LineRecord* b : {b1, b2}) {
        // Bounds 5 and 60 make 4 blanks, "<", 54 blanks and ">", 60 characters in all.
        ASSERT_EQ(60, b->textLength);
        EXPECT_EQ("    <" + std::string(54, ' ') + ">", LineText(b));
    }
    // Read with no SAVE before it, so BOUNDS itself has to write the profile.
    std::string prof = FileRead(o.t.Path("VynFileProf.TXT.txt"));
    EXPECT_NE(std::string::npos, prof.find("60")) << prof;
}

struct EorCase {
    const char* command;
    char recfm;
    const char* terminator;  // afterwards
    int modified;
    const char* message;     // first line of the message
};

TEST(SetEor, TerminatorChoices) {
    const char* kTail = "\n\nEOR type not changed for file:\n\n      ";
    // The file starts out as CR+LF, so asking for CR+LF succeeds without a message but leaves
    // modified at 0.
    const EorCase cases[] = {
        {"SETEOR LF", 'V', "LF", 1, ""},
        {"seteor cr", 'V', "CR", 1, ""},
        {"SETEOR CR+LF", 'V', "CR+LF", 0, ""},
        {"SETEOR LF MIXEXTOK", 'V', "LF", 1, ""},
        {"SETEOR", 'V', "CR+LF", 0, "Correct form: SETEOR  CR | LF | CR+LF  [MIXEXTOK]"},
        {"SETEOR XY", 'V', "CR+LF", 0, "Correct form: SETEOR  CR | LF | CR+LF  [MIXEXTOK]"},
        {"SETEOR MIXEXTOK", 'V', "CR+LF", 0, "Correct form: SETEOR  CR | LF | CR+LF  [MIXEXTOK]"},
        {"SETEOR LF", 'F', "CR+LF", 0, "RECFM=F files do not have an EOR@"},
        {"SETEOR LF", 'R', "CR+LF", 0, "RECFM=RDP files do not have an EOR@"},
    };
    for (const EorCase& c : cases) {
        SCOPED_TRACE(c.command);
        OpenEdit o({"a", "b"});
        o.e->profile->Recfm = c.recfm;
        o.Cmd(c.command);
        EXPECT_EQ(c.terminator, std::string(o.e->loadBuffer->recordTerminator));
        EXPECT_EQ(c.modified, o.e->modified);
        std::string expected = c.message;
        // A trailing '@' in the table stands for the common ending, which includes a full file
        // name known only at run time. It is cut off and replaced by kTail and that name.
        if (!expected.empty() && expected.back() == '@') expected = expected.substr(0, expected.size() - 1) + kTail + o.e->fullName;
        EXPECT_EQ(expected, o.Messages());
    }
}

// A profile chosen for another extension needs MIXEXTOK; the chosen terminator is written by SAVE.
TEST(SetEor, ProfileOfAnotherTypeAndSave) {
    OpenEdit o({"a", "b"});
    StrCopyField(o.e->profile->profileName, "COB");
    o.Cmd("SETEOR LF");
    EXPECT_EQ("Active File Profile 'COB' does not match file extension 'TXT', use parameter MIXEXTOK to override."
              "\n\nEOR type not changed for file:\n\n      " + std::string(o.e->fullName),
              o.Messages());
    // The refused command must not mark the file as changed.
    EXPECT_EQ(0, o.e->modified);
    StrCopyField(o.e->profile->profileName, "TXT");
    o.Cmd("SETEOR LF");
    o.Cmd("SAVE");
    EXPECT_EQ("a\nb\n", FileRead(o.t.Path("a.txt")));
}

// 'x' for a hidden data line, '.' for a shown one.
std::string Hidden(OpenEdit& o) {
    std::string out;
    // Only data lines add a character, so markers for excluded lines do not shift the positions.
    for (LineRecord* l = o.Top(); l; l = l->next)
        if (l->type == LINE_DATA) out += l->visible ? '.' : 'x';
    return out;
}

// The pattern needs a character for every data line, as n is not checked against its end. The
// visible flags are set directly, so the excluded markers have to be rebuilt afterwards.
void Hide(OpenEdit& o, const char* pattern) {
    int n = 0;
    for (LineRecord* l = o.Top(); l; l = l->next)
        if (l->type == LINE_DATA) l->visible = pattern[n++] == 'x' ? 0 : 1;
    ExcludedMarkersRebuild(o.e);
}

TEST(Xstack, PushPopFlushAndRefusals) {
    OpenEdit o({"a", "b", "c", "d", "e", "f"});
    o.Cmd("XSTACK");
    o.Cmd("xstack foo");
    o.Cmd("XSTACK POP");
    o.Cmd("XSTACK PUSH");
    EXPECT_EQ(
        "XSTACK requires one parameter:\n\nP1 = PUSH | POP | FLUSH | "
        "XSTACK:  invalid parameter  'foo', specify valid parameter:\n\nPUSH  or  POP  or  FLUSH | "
        "XSTACK:  No EXCLUDE lines on stack. | XSTACK:  No EXCLUDED lines found.",
        o.Messages());
    Ui().messages.clear();

    // Two sets pushed; each POP shows everything and hides the newest set again.
    Hide(o, "xx..x.");
    o.Cmd("XSTACK PUSH");
    EXPECT_EQ("xx..x.", Hidden(o));  // PUSH changes nothing that is seen
    // The exact opposite of the first set: a POP that added its lines to those already hidden
    // would hide all six.
    Hide(o, "..xx.x");
    o.Cmd("XSTACK PUSH");
    o.Cmd("RESET");
    EXPECT_EQ("......", Hidden(o));
    o.Cmd("XSTACK POP");
    EXPECT_EQ("..xx.x", Hidden(o));
    // Each run of hidden lines, 3-4 and 6, gets its own T5 entry in front.
    EXPECT_EQ("TOF D1 D2 T5 (D3) (D4) D5 T5 (D6) BOF", o.Layout());
    o.Cmd("XSTACK POP");
    EXPECT_EQ("xx..x.", Hidden(o));
    o.Cmd("XSTACK POP");
    EXPECT_EQ("XSTACK:  No EXCLUDE lines on stack.", o.Messages());
    Ui().messages.clear();

    // PUSH needs hidden lines, and these are the ones left by the second POP; the failed third POP
    // must not have shown them.
    o.Cmd("XSTACK PUSH");
    o.Cmd("XSTACK FLUSH");
    o.Cmd("XSTACK POP");
    EXPECT_EQ("XSTACK:  No EXCLUDE lines on stack.", o.Messages());
}

// A saved line that left the file ends the POP, even when a new line has come in its place; the
// lines before it were hidden again.
TEST(Xstack, PopAfterASavedLineWasDeleted) {
    for (const char* undo : {"TRUE", "FALSE"}) {
        SCOPED_TRACE(undo);
        OpenEdit o({"a", "b", "c", "d"});
        VarPut(o.t.s, "ZEDIT.UNDO", undo);
        Hide(o, "xxx.");
        o.Cmd("XSTACK PUSH");
        o.Cmd("RESET");
        o.CursorOn(o.Data(3));
        o.Cmd("DELETE");
        o.CursorOn(o.Data(3));
        o.Cmd("DATALINE new");
        // "new" now stands third, where the deleted "c" was, so a POP that went by position would
        // hide it instead of stopping.
        EXPECT_EQ((std::vector<std::string>{"a", "b", "new", "d"}), DataLines(o.e));
        Ui().messages.clear();
        o.Cmd("XSTACK POP");
        EXPECT_EQ("XSTACK:  EXCLUDE line on stack but not in file, command aborted.", o.Messages());
        EXPECT_EQ("xx..", Hidden(o));
        Ui().messages.clear();
        // The aborted POP has still used up its set, so the stack is empty now.
        o.Cmd("XSTACK POP");
        EXPECT_EQ("XSTACK:  No EXCLUDE lines on stack.", o.Messages());
    }
}

}  // namespace
