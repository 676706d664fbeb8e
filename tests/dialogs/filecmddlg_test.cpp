// The COPYL command a CopyL answer builds: the operands of its fields, and a quote or ';' in the
// file's name adds nothing to it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/filecmddlg.h"
#include "dialogs/listwalk.h"
#include "shell/dispatch.h"
#include "support/ui_script.h"

namespace {

// The segments the command dispatcher makes of a command line.
std::vector<std::string> Segments(SessionContext* s, const std::string& line) {
    PcmdQueuePush(s, line.c_str());
    std::vector<std::string> out;
    for (;;) {
        std::string segment = PcmdQueuePop(s);
        if (segment.empty()) return out;
        out.push_back(segment);
    }
}

// The operands in order: the from-number (twice when no to-number is given), ASNOTES, the file;
// no to-number without a from-number; the name in double quotes, the quotes typed around it
// dropped, so that nothing of it is another operand or another command.
TEST(CopyLCommand, HoldsTheFieldsQuoted) {
    TestSession t;
    struct Case {
        const char *file, *from, *to, *notes, *command;
    } cases[] = {
        {"c:\\a b.txt", "5", "", "TRUE", "copyl 5 5 ASNOTES \"c:\\a b.txt\""},
        {"c:\\a.txt", "", "9", "FALSE", "copyl \"c:\\a.txt\""},
        {"c:\\a.txt", "3", "7", "true", "copyl 3 7 \"c:\\a.txt\""},
        {"'c:\\q.txt'", "", "", "FALSE", "copyl \"c:\\q.txt\""},
        {"c:\\it's; DIALOG ABOUT.txt", "", "", "FALSE", "copyl \"c:\\it's; DIALOG ABOUT.txt\""},
        {"'x'; DIALOG ABOUT; 'y'", "", "", "FALSE", "copyl \"x'; DIALOG ABOUT; 'y\""},
    };
    for (const Case& c : cases) {
        char command[512];
        ASSERT_EQ(CopyLCommandBuild(t.s, kDialectShared, c.file, c.from, c.to, c.notes, command, sizeof command), 0)
            << c.file;
        EXPECT_STREQ(command, c.command);
        EXPECT_EQ(Segments(t.s, command).size(), 1u) << command;
    }
    struct Refusal {
        const char *file, *from, *to, *shown;
    } refusals[] = {
        {"c:\\a\"; DIALOG ABOUT; \".txt", "", "", "A file name holds no double quote:  c:\\a\"; DIALOG ABOUT; \".txt"},
        {"c:\\a.txt", "5; DIALOG ABOUT", "", "Line number must be a whole number:  '5; DIALOG ABOUT'"},
        {"c:\\a.txt", "1", "x", "Line number must be a whole number:  'x'"},
    };
    for (const Refusal& r : refusals) {
        char command[512] = "untouched";
        Ui().messages.clear();
        EXPECT_EQ(CopyLCommandBuild(t.s, kDialectShared, r.file, r.from, r.to, "FALSE", command, sizeof command), -1)
            << r.file;
        EXPECT_NE(UiMessagesJoined().find(r.shown), std::string::npos) << UiMessagesJoined();
    }
}

}  // namespace
