// A line holds at most the longest text a text buffer may have: an edit that would make a line
// longer is refused with TextBufAlloc's message, and the file is as it was, whatever the edit was:
// a typed character, a paste, a CHANGE or line commands (what a command changed before the refusal
// is taken back with it).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "edit/typing.h"
#include "editcmd/clip_fixture.h"
#include "editcmd/lcmd_fixture.h"

namespace {

// The longest text the tests allow: a line can reach it in a few keystrokes. The session's reset
// puts the real one back.
const int kLongest = 300;

std::string Repeated(char c, int n) { return std::string(static_cast<size_t>(n), c); }

struct RoomCase {
    const char* name;
    std::vector<std::string> lines;
    int rightBound;  // the profile's right bound and record length
    std::function<void(LcmdEdit&)> edit;
    int requested;  // the length the refusal names
};

TEST(TextRoom, AnEditPastTheLongestTextIsRefusedAndTheFileStaysAsItWas) {
    const RoomCase cases[] = {
        {"a typed character inserted", {Repeated('a', kLongest)}, 1000,
         [](LcmdEdit& o) {
             o.t.s->insertMode = 1;
             CursorAt(o, 1, 1);
             EditCharType(o.e, 'x');
         },
         kLongest + 1},
        {"a typed character past the end", {"ab", Repeated('a', kLongest)}, 1000,
         [](LcmdEdit& o) {
             o.t.s->insertMode = 0;
             o.e->horizOffset = kLongest - 20;
             CursorAt(o, 2, kLongest + 1);
             EditCharType(o.e, 'x');
         },
         kLongest + 1},
        {"a paste into a line", {"short", Repeated('b', kLongest - 1)}, 1000,
         [](LcmdEdit& o) {
             ClipSet("xyz");
             CursorAt(o, 2, 1);
             o.Cmd("PASTE");
         },
         kLongest + 2},
        {"a paste of lines, the second too long", {"one", "two"}, 1000,
         [](LcmdEdit& o) {
             ClipSet("new\r\n" + Repeated('c', kLongest + 1) + "\r\n");
             CursorAt(o, 1, 1);
             o.Cmd("PASTE");
         },
         kLongest + 1},
        {"a CHANGE ALL, its second line too long", {"q", "q" + Repeated('a', kLongest - 1)}, 1000,
         [](LcmdEdit& o) { o.Cmd("CHANGE 'q' 'qq' ALL"); }, kLongest + 1},
        {"a CHANGE ALL, a line of two hits too long", {"q", "q" + Repeated('a', kLongest - 2) + "q"}, 1000,
         [](LcmdEdit& o) { o.Cmd("CHANGE 'q' 'qq' ALL"); }, kLongest + 2},
        {"TJ after a TJ that fits", {"ab", "cd", Repeated('e', 150), Repeated('f', 200)}, 1000,
         [](LcmdEdit& o) { o.Enter({{1, "TJ"}, {3, "TJ"}}); }, 150 + 1 + 200},
        {"a column shift to a right bound past it", {"ab", "cd"}, kLongest + 100,
         [](LcmdEdit& o) { o.Enter({{1, "))"}, {2, "))"}}); }, kLongest + 100},
    };
    for (const RoomCase& c : cases) {
        SCOPED_TRACE(c.name);
        LcmdEdit o(c.lines);
        ASSERT_NE(nullptr, o.e);
        o.e->profile->MaxRecLen = c.rightBound;
        o.e->profile->boundsRight = c.rightBound;
        TextBufMaxSet(kLongest);
        const std::string file = FileRead(o.e->fullName);
        o.Said();

        c.edit(o);
        const std::string refusal = "TextBufAlloc: length requested " + std::to_string(c.requested) +
                                    ", must be between 1 and " + std::to_string(kLongest) + ", can not continue.";
        EXPECT_EQ(o.Said(), refusal);
        EXPECT_EQ(o.Lines(), c.lines);
        o.e->modified = 1;  // the lines are written as they stand
        o.Cmd("SAVE");
        EXPECT_EQ(FileRead(o.e->fullName), file);
    }
}

// Below the limit the same edits go through: the refusal is the limit's alone.
TEST(TextRoom, TheSameEditsWithinTheLongestTextAreMade) {
    LcmdEdit o({"q", "q" + Repeated('a', kLongest - 2), Repeated('e', 100), Repeated('f', 100)});
    ASSERT_NE(nullptr, o.e);
    o.e->profile->MaxRecLen = 1000;
    o.e->profile->boundsRight = 1000;
    TextBufMaxSet(kLongest);
    o.Said();
    o.Cmd("CHANGE 'q' 'qq' ALL");
    o.Enter({{3, "TJ"}});
    EXPECT_EQ(o.Lines(), (std::vector<std::string>{"qq", "qq" + Repeated('a', kLongest - 2), Repeated('e', 100) + " " + Repeated('f', 100)}));
    EXPECT_EQ(o.Said().find("TextBufAlloc"), std::string::npos);
}

}  // namespace
