// What a search leaves behind goes again exactly: the highlights and the padding of FIND, CHANGE
// and EXCLUDE mixes are gone after RESET, and the file saved is the file opened; UNDO of a CHANGE
// ALL on long lines gives back every byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edit/edit_open_fixture.h"
#include "edit/hits.h"
#include "edit/load_fixture.h"
#include "edit/paint.h"
#include "support/ui_script.h"

namespace {

const std::vector<std::string> kLines = {"ab cd", "x", "", "abab ab", "  x ab", "zz", "ab"};

// The file as SAVE writes it when nothing was done (the file's trailing-blank rule applies), and
// the texts the load gave the lines.
struct Untouched {
    std::string saved;
    std::vector<std::string> texts;
};
Untouched UntouchedEdit() {
    OpenEdit o(kLines);
    Untouched u;
    for (LineRecord* l = o.Top(); l; l = l->next)
        if (l->type == LINE_DATA) u.texts.push_back(LineText(l));
    o.e->modified = 1;
    o.Cmd("SAVE");
    u.saved = FileRead(o.t.Path("a.txt"));
    return u;
}

// Cells of the text area painted in the found colours, over every row of the view.
int FoundCells(OpenEdit& o) {
    uint8_t ffg, fbg;
    ColorSelectorIndexes(o.t.s, CLR_FOUND, &ffg, &fbg);
    uint8_t efg, ebg;
    ColorSelectorIndexes(o.t.s, CLR_EDIT, &efg, &ebg);
    if (ffg == efg && fbg == ebg) ADD_FAILURE() << "the found colours cannot be told from the Edit colours";
    int found = 0;
    EditFrameBuild(o.e);
    for (int row = 1; row <= o.t.s->textRows; ++row) {
        PaintRow r;
        EditPaintRow(o.e, row, &r);
        if (!r.hasLine) continue;
        for (int i = o.e->prefixWidth; i < r.count; ++i) found += r.fg[i] == ffg && r.bg[i] == fbg;
    }
    return found;
}

struct MixCase {
    const char* name;
    std::vector<const char*> commands;
};

TEST(SearchMarks, ResetAndSaveGiveTheFileBackByteForByte) {
    const MixCase cases[] = {
        {"blank FIND ALL pads and highlights", {"FIND ' ' ALL"}},
        {"a string ending in a blank, then RFIND", {"FIND 'b ' ALL", "RFIND", "RFIND"}},
        {"FIND FIRST and NEXT", {"FIND ab FIRST", "FIND ab NEXT", "FIND ab NEXT"}},
        {"EXCLUDE of blanks, then FIND shows lines again", {"EXCLUDE ' ' ALL", "FIND x ALL"}},
        {"a change and its way back", {"CHANGE 'a' '#' ALL", "CHANGE '#' 'a' ALL"}},
        {"growing and shrinking changes", {"CHANGE 'ab' 'abcd' ALL", "CHANGE 'abcd' 'ab' ALL"}},
        {"a blank-sensitive change that changes nothing", {"CHANGE '  ' '  ' ALL"}},
        {"everything at once",
         {"FIND a ALL", "EXCLUDE 'zz' ALL", "FIND ' ' ALL", "CHANGE 'b' 'b' ALL", "RFIND", "EXCLUDE ' ' ALL"}},
    };
    const Untouched untouched = UntouchedEdit();
    ASSERT_EQ(kLines, untouched.texts);
    for (const MixCase& c : cases) {
        SCOPED_TRACE(c.name);
        OpenEdit o(kLines);
        o.t.s->colorSelectors[CLR_FOUND][0] = 14;
        o.t.s->colorSelectors[CLR_FOUND][1] = 4;
        for (const char* command : c.commands) o.Cmd(command);
        o.Cmd("RESET");
        EXPECT_EQ(0, FoundCells(o));
        EXPECT_EQ(0, EditHitLines(o.e));
        std::vector<std::string> texts;
        for (LineRecord* l = o.Top(); l; l = l->next) {
            EXPECT_FALSE(l->findHit);
            if (l->type == LINE_DATA) texts.push_back(LineText(l));
        }
        EXPECT_EQ(kLines, texts);  // no padding is left
        o.e->modified = 1;
        o.Cmd("SAVE");
        EXPECT_EQ(untouched.saved, FileRead(o.t.Path("a.txt")));
    }
}

// A FIND's highlights stand where its hits are until the next FIND or RESET takes them.
TEST(SearchMarks, HighlightsFollowTheHitsAndGo) {
    OpenEdit o(kLines);
    o.t.s->colorSelectors[CLR_FOUND][0] = 14;
    o.t.s->colorSelectors[CLR_FOUND][1] = 4;
    o.Cmd("FIND ab ALL");
    EXPECT_EQ(2 * 6, FoundCells(o));  // six hits of two columns
    EXPECT_EQ(4, EditHitLines(o.e));
    o.Cmd("FIND zz");
    EXPECT_EQ(2, FoundCells(o));
    o.Cmd("RESET");
    EXPECT_EQ(0, FoundCells(o));
}

// CHANGE ALL on long lines, growing and shrinking, then UNDO: the lines are what they were.
TEST(SearchMarks, UndoOfAChangeAllOnLongLinesRestoresEveryByte) {
    std::string abc;
    for (int i = 0; i < 400; ++i) abc += "abcdefghijklmnopqrstuvwxyz";
    const std::vector<std::string> lines = {abc.substr(0, 9000), abc.substr(3, 7000), abc.substr(1, 5)};
    for (const char* change : {"CHANGE 'ab' 'abc' ALL", "CHANGE 'ab' 'a' ALL", "CHANGE 'abc' 'X' ALL"}) {
        SCOPED_TRACE(change);
        OpenEdit o(lines);
        VarPut(o.t.s, "ZEDIT.UNDO", "TRUE");
        auto profile = o.e->profile;
        profile->MaxRecLen = 20000;
        profile->boundsRight = 20000;
        o.Cmd(change);
        ASSERT_NE(lines[0], LineText(o.Data(1))) << o.Messages();
        o.Cmd("UNDO");
        for (size_t i = 0; i < lines.size(); ++i) EXPECT_TRUE(lines[i] == LineText(o.Data(static_cast<int>(i) + 1))) << i;
        o.e->modified = 1;
        o.Cmd("SAVE");
        std::string text;
        for (const std::string& l : lines) text += l + "\r\n";
        EXPECT_TRUE(text == FileRead(o.t.Path("a.txt")));
    }
}

// CHANGE ALL makes every change of a line at once; it comes to what the changes make one at a time
// (a CHANGE NEXT for each hit), within the bounds and past them, growing and shrinking.
TEST(ChangeAll, ManyChangesOfALineComeToTheChangesOneAtATime) {
    struct Case {
        const char* name;
        const char* from;
        const char* to;
        int right;  // right bound, 0 for none set
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"growing, no bound", "ab", "xyz", 0, {"ab ab ab ab", "abab", "x ab", "ab"}},
        {"shrinking, no bound", "abc", "q", 0, {"abc abc abcabc", "  abc  abc"}},
        {"growing into blanks before the bound", "ab", "xyz", 24,
         {"ab ab ab" + std::string(16, ' ') + "|beyond", "abab      ab"}},
        {"growing up to the bound over its trailing blanks", "ab", "xyz", 12, {"ab ab ab    ", "abab ab     "}},
        {"shrinking before the bound", "abc", "q", 20, {"abc abc abc abc abc  | beyond", "abcabc"}},
        {"growing stops at the first change the bound has no blanks for", "ab", "xyzw", 12, {"ab ab ab    "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> all, one;
        for (int once = 0; once < 2; ++once) {
            OpenEdit o(c.lines);
            // The texts as given, trailing blanks and all.
            for (size_t i = 0; i < c.lines.size(); ++i)
                LineSetText(o.e, o.Data(static_cast<int>(i) + 1), c.lines[i].data(), static_cast<int>(c.lines[i].size()));
            if (c.right) o.e->profile->boundsRight = c.right;
            const std::string change = std::string("CHANGE '") + c.from + "' '" + c.to + "'";
            if (once) {
                o.Cmd("TOP");
                for (int i = 0; i < 40; ++i) o.Cmd((change + " NEXT").c_str());
            } else {
                o.Cmd((change + " ALL").c_str());
            }
            (once ? one : all) = DataLines(o.e);
        }
        EXPECT_EQ(one, all);
        EXPECT_NE(c.lines, all);
    }
}

// UNDO of changes late in their lines (whose before-images keep only what follows the first
// change) gives back each line whole, under each rule for trailing blanks.
TEST(SearchMarks, UndoOfLateChangesUnderEachTrailingBlankRule) {
    const std::vector<std::string> lines = {"0123456789 abc", "0123456789 ab   ", "abc", "xx abc abc  x", ""};
    for (const char* rule : {"StripBlanksOnWrite", "PadBlanksOnWrite", "LeaveBlanksAsIs"}) {
        const std::pair<const char*, const char*> changes[] = {
            {"CHANGE 'abc' 'ABC' ALL", "abc"}, {"CHANGE 'abc' 'Q' ALL", "abc"},
            {"CHANGE 'ab' 'abcdef' ALL", "ab"}, {"CHANGE 'c' 'C' ALL", "c"}};
        for (const auto& [change, string1] : changes) {
            SCOPED_TRACE(std::string(rule) + ": " + change);
            OpenEdit o(lines);
            snprintf(o.e->profile->TrailingBlanksOption, sizeof o.e->profile->TrailingBlanksOption, "%s", rule);
            for (size_t i = 0; i < lines.size(); ++i)
                LineSetText(o.e, o.Data(static_cast<int>(i) + 1), lines[i].data(), static_cast<int>(lines[i].size()));
            std::vector<std::string> before = DataLines(o.e);
            o.Cmd(change);
            ASSERT_NE(before, DataLines(o.e)) << o.Messages();
            o.Cmd("UNDO");
            std::vector<std::string> after = DataLines(o.e);
            // The journal keeps a line as SAVE would write it: padded or stripped by the rule.
            for (std::string& t : before) {
                if (rule[0] == 'S') t.erase(t.find_last_not_of(' ') + 1);
                if (rule[0] == 'P' && t.size() < static_cast<size_t>(o.e->profile->MaxRecLen))
                    t.resize(static_cast<size_t>(o.e->profile->MaxRecLen), ' ');
            }
            for (size_t i = 0; i < lines.size(); ++i) {
                // A line the change left alone keeps its text as it was.
                if (lines[i].find(string1) == std::string::npos) before[i] = lines[i];
            }
            EXPECT_EQ(before, after);
        }
    }
}

}  // namespace
