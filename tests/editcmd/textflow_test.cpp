// Text flow typed as the TF line command: paragraph rules, end columns, messages, undo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/vars.h"
#include "edit/undo.h"
#include "editcmd/lcmd_fixture.h"
#include "editcmd/textflow.h"

namespace {

// One reflow case: the text and settings before, then the lines and the message expected after. An
// empty said means that no message may appear.
struct FlowCase {
    const char* name;
    std::vector<std::string> file;
    const char* typed;  // on line 1
    // Columns count from 1 and both bounds belong to the flowed area: left 4 keeps the "## " in
    // columns 1 to 3 out of the flow.
    int left, right;    // bounds
    bool fullStop;
    std::vector<std::string> after;
    std::string said;
};

// n must not be negative, since the cast would turn it into a huge length. The cases use it to
// hold "99" at column 21: 5 + 15 before the flow, 8 + 12 after it.
std::string Pads(int n) { return std::string(static_cast<size_t>(n), ' '); }

TEST(TextFlow, ParagraphRules) {
    // word100 is over the 96 limit, and its message quotes just 32 characters. word24 is within
    // the limit, but after "bb " it fills columns 4 to 27 and so crosses the right bound 20.
    const std::string word100(100, 'w'), word24(24, 'c');
    const std::vector<FlowCase> cases = {
        {"a narrower paragraph gets new lines; the blank line ends it",
         {"  one two three four five six seven", "  eight nine", "", "tail"}, "TF20", 1, 80, false,
         {"  one two three four", "  five six seven", "  eight nine", "", "tail"}, ""},
        {"a wider one leaves the surplus lines out (window width)",
         {"ab cd", "ef", "gh", "ij"}, "TF", 1, 80, false, {"ab cd ef gh ij"}, ""},
        {"a change of indentation ends the paragraph",
         {"aa bb", "cc", "  dd ee", "ff"}, "TF30", 1, 80, false, {"aa bb cc", "  dd ee", "ff"}, ""},
        {"two blanks after a sentence end count in the fit",
         {"One. Two three.", "Four"}, "TF11", 1, 80, true, {"One.  Two", "three.", "Four"}, ""},
        {"one blank after a full stop without the option",
         {"One. Two three.", "Four"}, "TF11", 1, 80, false, {"One. Two", "three. Four"}, ""},
        {"text right of the right bound stays in its line",
         {"aa bb" + Pads(15) + "99", "cc"}, "TF20", 1, 20, false, {"aa bb cc" + Pads(12) + "99"}, ""},
        {"text left of the left bound stays, also on a line the words no longer reach",
         {"## aa bb", "## cc dd", "## ee"}, "TF12", 4, 80, false, {"## aa bb cc", "## dd ee", "##"}, ""},
        {"a word over 96 characters ends the paragraph",
         {"aa bb", "cc " + word100, "dd"}, "TF150", 1, 200, false, {"aa bb", "cc " + word100, "dd"},
         "TEXTFLOW35: TF ended on word that exceeds max width allowed 96:\n\n" + std::string(32, 'w') + "..."},
        {"a word across the right bound ends the paragraph",
         {"aa", "bb " + word24, "dd"}, "TF20", 1, 20, false, {"aa", "bb " + word24, "dd"},
         "TEXTFLOW34: TF ended on word that spans right BOUND:  " + word24},
        {"end column left of the left bound", {"    aa", "    bb"}, "TF3", 5, 80, false, {"    aa", "    bb"},
         "TF ignored, end col 3 is left of left BOUND 5."},
        {"end column right of the right bound", {"aa", "bb"}, "TF60", 1, 40, false, {"aa", "bb"},
         "TF ignored, end col 60 is right of right BOUND 40."},
        {"an end column beyond the record length", {"aa", "bb"}, "TF90", 1, 80, false, {"aa bb"},
         "Requested width exceeds max allowed record length for this file type, using 80."},
        {"margin at the end column", {"          x", "y"}, "TF5", 1, 80, false, {"          x", "y"},
         "TEXTFLOW15: TF ignored, left margin matches or exceeds end col."},
    };
    for (const FlowCase& c : cases) {
        SCOPED_TRACE(c.name);
        LcmdEdit o(c.file);
        // The record length stays at 80 unless the right bound needs more, so TF90 is cut to 80
        // while the 103-character line of the TF150 case still fits.
        o.e->profile->MaxRecLen = c.right > 80 ? c.right : 80;
        o.e->profile->boundsLeft = c.left;
        o.e->profile->boundsRight = c.right;
        // Set in both directions, so no case rests on a default. With TF11, "three. Four" is
        // exactly 11 wide and fits; with two blanks it is 12, and "Four" gets its own line.
        VarPut(o.t.s, "ZEDIT.CHECKFULLSTOP", c.fullStop ? "TRUE" : "FALSE");
        o.Enter({{1, c.typed}});
        EXPECT_EQ(c.after, o.Lines());
        EXPECT_EQ(c.said, o.Said());
    }
}

// A line with a typed line command ends the paragraph; the lines before it are reflowed.
TEST(TextFlow, PendingLineCommandEndsParagraph) {
    LcmdEdit o({"aa", "bb", "cc", "dd"});
    LineCmdFieldSet(o.e, o.Data(3), "D");
    // The direct call leaves the D pending, so "cc" survives. "aa bb cc" would need 8 of the 40
    // columns, so width is not what stops the flow, and ending early still returns 0.
    EXPECT_EQ(0, TextFlow(o.e, o.Data(1), 40));
    EXPECT_EQ((std::vector<std::string>{"aa bb", "cc", "dd"}), o.Lines());
    EXPECT_EQ("TEXTFLOW30: TF ended by line with pending line command.", o.Said());
}

// One UNDO takes the whole reflow back; the file was marked modified.
TEST(TextFlow, OneUndoTakesItBack) {
    const std::vector<std::string> file = {"a b c d e f g h", "i j", "", "k"};
    LcmdEdit o(file);
    o.Enter({{1, "TF5"}});
    // "i" moves up from the second line to fill "g h i". Two lines become four, so the undo has to
    // remove added lines as well as restore text.
    EXPECT_EQ((std::vector<std::string>{"a b c", "d e f", "g h i", "j", "", "k"}), o.Lines());
    EXPECT_EQ(1, o.e->modified);
    UndoApply(o.e);
    EXPECT_EQ(file, o.Lines());
}

// The cursor goes to the first reflowed line; a paragraph that begins on the top line keeps the
// window's top on its first line.
TEST(TextFlow, CursorOnFirstReflowedLine) {
    LcmdEdit o({"x", "aa bb cc", "dd"});
    o.e->frame[0] = o.Data(2);
    EditFrameBuild(o.e);
    o.Enter({{2, "TF5"}});
    // Both new lines are exactly 5 wide.
    EXPECT_EQ((std::vector<std::string>{"x", "aa bb", "cc dd"}), o.Lines());
    EXPECT_EQ(o.Data(2), o.e->frame[0]);
    EXPECT_EQ(o.Data(2), EditCursorLine(o.e));
}

// In an EBCDIC file words are separated by x'40' and a sentence ends with an EBCDIC '.'.
TEST(TextFlow, EbcdicFile) {
    LcmdEdit o({"\xC1\x4B\x40\xC2", "\xC3"});
    o.e->profile->CharsetFile = CHARSET_EBCDIC;
    VarPut(o.t.s, "ZEDIT.CHECKFULLSTOP", "TRUE");
    o.Enter({{1, "TF20"}});
    // Two x'40' follow the x'4B', but one follows x'C2', which ends no sentence. An ASCII blank in
    // either gap would fail the comparison.
    EXPECT_EQ((std::vector<std::string>{"\xC1\x4B\x40\x40\xC2\x40\xC3"}), o.Lines());
}

}  // namespace
