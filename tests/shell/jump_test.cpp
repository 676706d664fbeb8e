// The jump to a numbered option and the legacy options of FUNCTION in a form of their own: what a
// key runs, the refusals with their messages and results, a verb that jumps, and what an option
// sets and opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "filelist/flistroot.h"
#include "shell/dispatch.h"
#include "shell/jump.h"
#include "support/ui_script.h"

namespace {

// What ran ("VERB params"), the messages ("id: text") and the dialogs opened, in order.
std::vector<std::string> g_ran;

// Stands in for the general command switch, so a verb that reaches it is noted and not carried
// out. The blank is added only when there are parameters, so a bare verb compares as "RETURN",
// with nothing after it. The parameters may be empty but not null, since their first character is
// read.
void RecordingGeneral(SessionContext*, const char* verb, const char* params, uint32_t) {
    g_ran.push_back(std::string(verb) + (*params ? " " : "") + params);
}
// An empty id leaves the entry starting with ": ", which is the form the expected jump refusals
// have.
void Said(SessionContext*, const char* id, const char* text) { g_ran.push_back(std::string(id) + ": " + text); }
int Opened(SessionContext*, const char* name) {
    g_ran.push_back("dialog " + std::string(name));
    return 0;
}

// A jump refused at present names its action; the screen shown again after a refused jump.
bool g_refusing = false;
// Leaves an entry only when it refuses, and the nonzero result is what holds the jump back. A case
// that expects an empty list while refusing therefore also shows that the hook was not asked.
int Refused(SessionContext*, const char* action) {
    if (g_refusing) g_ran.push_back(std::string("refused: ") + action);
    return g_refusing ? 1 : 0;
}
void ShownAgain(SessionContext*) { g_ran.push_back("shown again"); }

// The "Z" row is listed but has no command to run: jumping to it gives the message with result 0,
// while a key with no row, such as "3", gives the same message with -1. The table is handed over
// without a count, so the null command closes it.
const JumpRow kTable[] = {{"1", "NOP"}, {"2.A", "VARSET X two"}, {"Z", "not supported"}, {"", nullptr}};
const FListRootForm kRoot = {"ROOT.PATH", "ROOT.TYPE", nullptr, false};
const JumpForm kForm = {kTable, Said, &kRoot, Opened, Refused, ShownAgain};

struct Jump : ::testing::Test {
    TestSession t;
    // The list and the flag are globals that outlive a test, unlike the session, which is new with
    // each fixture object.
    void SetUp() override {
        g_ran.clear();
        g_refusing = false;
        g_pcmdSwitches.general = RecordingGeneral;
    }
    void TearDown() override {
        t.TasksEnd();
        PcmdSwitchesReset();
    }
};

TEST_F(Jump, AKeyEndsTheTasksThenRunsItsCommandOrIsRefused) {
    struct Case {
        const char* style;
        const char* key;
        bool taskStays;  // a task that RETURN does not end
        int result;
        std::vector<std::string> ran;
    } cases[] = {
        {"Legacy", "1", false, 0, {"RETURN", "NOP"}},
        {"Legacy", "2.a more", false, 0, {"RETURN", "VARSET X two"}},
        {"Legacy", "2.A", true, 0, {"RETURN"}},
        {"Legacy", "3", false, -1, {": Jump to '3' is not supported."}},
        {"Legacy", "z", false, 0, {": Jump to 'Z' is not supported."}},
        {"Legacy", nullptr, false, -1, {": Jump to '' is not supported."}},
        {"MenuBar", "1", false, -1, {": Jumps not allowed with menu style 'MenuBar'"}},
    };
    for (const Case& c : cases) {
        g_ran.clear();
        VarPut(t.s, "ZMENUSTYLE", c.style);
        // The recorder only notes RETURN and ends nothing, so this task is still there afterwards;
        // the expected list stops at RETURN and the command for "2.A" does not run.
        if (c.taskStays) TaskNew(t.s, "dialog", "stays");
        EXPECT_EQ(JumpRun(t.s, c.key, kForm), c.result) << (c.key ? c.key : "(null)");
        EXPECT_EQ(g_ran, c.ran) << (c.key ? c.key : "(null)");
        t.TasksEnd();
    }
}

// Result 1 means the verb was taken as a jump, even when it was refused; 0 leaves it to the
// caller. "=9" has no row, so the screen is shown again after the message, but "=Z" has one and
// gets the message alone.
TEST_F(Jump, AVerbOfAnEqualsSignJumpsUnlessRefused) {
    struct Case {
        const char* verb;
        bool refusing;
        int result;
        std::vector<std::string> ran;
    } cases[] = {
        {"=1", false, 1, {"RETURN", "NOP"}},
        {"=Z", false, 1, {": Jump to 'Z' is not supported."}},
        {"=9", false, 1, {": Jump to '9' is not supported.", "shown again"}},
        {"=1", true, 1, {"refused: Not allowed to jump to menu or function (e.g. '=0.x')"}},
        {"NOP", true, 0, {}},
        {"1", false, 0, {}},
    };
    VarPut(t.s, "ZMENUSTYLE", "Legacy");
    for (const Case& c : cases) {
        g_ran.clear();
        g_refusing = c.refusing;
        EXPECT_EQ(JumpVerbRun(t.s, c.verb, kForm), c.result) << c.verb;
        EXPECT_EQ(g_ran, c.ran) << c.verb;
    }
}

TEST_F(Jump, ALegacyOptionSetsTheFileListFieldsAndOpensItsList) {
    struct Case {
        const char* operand;
        const char* startRoot;
        const char* vars;  // ZFLIST.MODE ZFLIST.SHOW ROOT.PATH ZFLIST.DIRMASK
        std::vector<std::string> ran;
    } cases[] = {
        {" legacy_opt_1 more", "TRUE", "Browse - D:\\ -", {"FILELIST NEWSTANDARD"}},
        {"LEGACY_OPT_3A", "TRUE", "Edit DirOnly D:\\ *", {"FILELIST NEWSTANDARD"}},
        {"LEGACY_OPT_3B", "FALSE", "Edit FileOnly - -", {"FILELIST NEWSTANDARD"}},
        {"LEGACY_OPT_3C", "TRUE", "Edit Dir+File - -",
         {"FLIST215: The functions provided in Option 3.C of legacy VYN are provided via Option 3.D in this "
          "product.\n\nWhen Option 3.D is presented, fill in only one path and one search string.",
          "dialog MULTOPEN"}},
        {"LEGACY_OPT_4", "TRUE", "- - - -", {}},
        {nullptr, "TRUE", "- - - -", {}},
    };
    // Source of the "D:\" expected in ROOT.PATH for options 1 and 3A.
    StrCopyField(t.s->installRoot, "D:\\");
    const char* const names[] = {"ZFLIST.MODE", "ZFLIST.SHOW", "ROOT.PATH", "ZFLIST.DIRMASK"};
    for (const Case& c : cases) {
        g_ran.clear();
        // "-" marks a variable the option did not touch. Without this reset the "*" that 3A puts
        // in ZFLIST.DIRMASK would still be there when 3B is checked.
        for (const char* n : names) VarPut(t.s, n, "-");
        VarPut(t.s, "ZFLIST.OPTION.STARTROOT", c.startRoot);
        LegacyOptionRun(t.s, c.operand, kForm);
        std::string vars;
        for (const char* n : names) vars += std::string(vars.empty() ? "" : " ") + VarGet(t.s, n);
        EXPECT_EQ(vars, c.vars) << (c.operand ? c.operand : "(null)");
        EXPECT_EQ(g_ran, c.ran) << (c.operand ? c.operand : "(null)");
    }
}

}  // namespace
