// Macros in TobelEdition: the service calls in this edition's form, one run at a time with
// ZINMACRO, and what follows a run's end (a pending dialog, a queued macro, the panel again).
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/edition.h"
#include "core/history.h"
#include "core/ui.h"
#include "macro/macrorun.h"
#include "macro/service.h"
#include "shell/dispatch.h"
#include "tobel/shell/gencmds_te.h"
#include "tobel/shell/macro_te.h"
#include "tobel/core/stack_te.h"
#include "tobel_fixture.h"

namespace {

struct MacroTe : TobelTest {
    void SetUp() override {
        TobelTest::SetUp();
        Panel(24, 80);
        VarPut(s, "ZPATH.MACROS", t.dir.c_str());
        VarPut(s, "ZPATH.TEMP", t.dir.c_str());
        g_ui.serviceCall = VynServiceCallTe;
        g_ui.nestedMacrosRefused = 1;
        g_pcmdSwitches.macro = MacroRunTe;
    }
    void TearDown() override {
        PcmdSwitchesReset();
        MacroRootFree(s);
        PanelStackClear();
        TobelTest::TearDown();
    }
    std::string Call(const char* selector, const char* p2 = nullptr, const char* p3 = nullptr) {
        char result[1024] = "unset";
        VynServiceCallTe(s, selector, result, sizeof result, p2, p3);
        return result;
    }
};

// Every refusal names its selector with its XMAC-VYNSERV id, and the answer stays empty.
TEST_F(MacroTe, ServiceRefusals) {
    struct Case {
        const char* selector;
        const char* p2;
        const char* p3;
        const char* id;
        const char* text;
    } cases[] = {
        {"CMD", nullptr, nullptr, "XMAC-VYNSERV5", "CMD requires one parameter."},
        {"cmd", "   ", nullptr, "XMAC-VYNSERV5", "CMD requires one parameter."},
        {"DIALOG", "", nullptr, "XMAC-VYNSERV10", "DIALOG requires one parameter."},
        {"QUEUEMACRO", nullptr, nullptr, "XMAC-VYNSERV20", "QUEUEMACRO requires one parameter."},
        {"QUEUEMACRO", "abcdefghijabcdefghijabcdefghijab x", nullptr, "XMAC-VYNSERV15",
         "Macro name length may not exceed 31 characters."},
        {"SLEEP", nullptr, nullptr, "XMAC-VYNSERV30", "SLEEP requires one parameter."},
        {"SLEEP", "5000", nullptr, "XMAC-VYNSERV25", "SLEEP duration must be less than 5 seconds."},
        {"VGET", "", nullptr, "XMAC-VYNSERV35", "VGET requires one parameter."},
        {"VPUT", "X", nullptr, "XMAC-VYNSERV40", "VPUT requires two parameters."},
        {"VPUT", nullptr, "v", "XMAC-VYNSERV40", "VPUT requires two parameters."},
        {"VDELETE", nullptr, nullptr, "XMAC-VYNSERV45", "VDELETE requires one parameter."},
        {"VPERSIST", "", nullptr, "XMAC-VYNSERV50", "VPERSIST requires one parameter."},
        {"MACRO", "x", nullptr, "XMAC-VYNSERV55", "'MACRO', is not supported."},
        {"nosuch", nullptr, nullptr, "XMAC-VYNSERV55", "'NOSUCH', is not supported."},
        {"ABCDEFGHIJABCDEFGHIJABCDEFGHIJAB", nullptr, nullptr, "XMAC-VYNSERV60",
         "'ABCDEFGHIJABCDEFGHIJABCDEFGHIJA', selector too long"},
    };
    for (const Case& c : cases) {
        Ui().answers.assign(1, UI_ANSWER_YES);  // stays a pop-up
        EXPECT_EQ(Call(c.selector, c.p2, c.p3), "") << c.selector;
        EXPECT_TRUE(Said(c.id, c.text)) << c.selector << ": " << LastMessage();
    }
    EXPECT_STREQ(MacroQueued(s), "");
}

// VGET, VPUT, VDELETE, VPERSIST and QUERY as the shared service does them; the history by number.
TEST_F(MacroTe, VariablesHistoryAndQueries) {
    EXPECT_EQ(Call("VPUT", "MYVAR", "value 1"), "");
    EXPECT_EQ(Call("VGET", "MYVAR"), "value 1");
    EXPECT_EQ(Call("vpersist", "MYVAR"), "");
    EXPECT_EQ(Call("VDELETE", "MYVAR"), "");
    EXPECT_EQ(Call("VGET", "MYVAR"), "");
    PcmdHistoryRecord(s, "FIND ONE");
    PcmdHistoryRecord(s, "FIND TWO");
    EXPECT_EQ(Call("VGET", "ZPCMDHISTORY.2"), "FIND ONE");
    EXPECT_EQ(Call("VGET", "ZPCMDHISTORY.1"), "FIND TWO");
    EXPECT_EQ(Call("VGET", "ZPCMDHISTORY.40"), "");
    EXPECT_EQ(Call("QUERY", "EDITION"), Edition().editionWord);
    EXPECT_EQ(Call("QUERY", "CONTEXT"), "IDLE");
    EXPECT_EQ(Call("ISIMACRO", "X"), "FALSE");  // no edit
}

// CMD runs on a menu, dialog, File List or edit panel (or none), and is recorded in the history
// when ZRECORDMACCMDS asks; on a placeholder panel it runs nothing. DIALOG marks a user dialog.
TEST_F(MacroTe, CommandsByPanelAndUserDialogs) {
    CommandsRecorded run;
    EXPECT_EQ(Call("CMD", "FIND ABC   "), "");
    EXPECT_EQ(run.Last(), "FIND ABC");
    PanelStackPush(s, "dummy", "dummy");
    run.Lines().clear();
    Call("CMD", "TOP");
    EXPECT_TRUE(run.Lines().empty());
    for (const char* kind : {"menu", "dialog", "filelist", "task"}) {
        PanelStackPush(s, kind, "x");
        Call("CMD", kind);
        EXPECT_EQ(run.Last(), kind);
    }
    VarPut(s, "ZRECORDMACCMDS", "TRUE");
    Call("CMD", "CHANGE A B ALL");
    EXPECT_STREQ(s->commandHistory[0], "CHANGE A B ALL");
    Call("CMD", "ENCRYPTSTRING 1 secret");
    EXPECT_STREQ(s->commandHistory[0], "CHANGE A B ALL");
    // DIALOG: the dialog is shown as a user dialog.
    VarPut(s, "ZPATH.DIALOGS", t.dir.c_str());
    FileWrite(t.Path("vyndialog.mine.txt"), "DIALOG { TITLE=Mine }\nOBJ { TYPE=STATIC ROW=1 COL=2 TEXT=Hello }\n");
    EXPECT_EQ(Call("DIALOG", "mine"), "");
    EXPECT_EQ(Te()->userDialog, 1);
    EXPECT_STREQ(PanelStackTop()->name, "MINE");
}

// DIALOG of a dialog that cannot be shown (no definition of that name) says so and blocks nothing:
// no user dialog is up, so OPEN is not refused for one.
TEST_F(MacroTe, ADialogThatCannotBeShownBlocksNothing) {
    VarPut(s, "ZPATH.DIALOGS", t.dir.c_str());
    PanelStackPush(s, "menu", "PRIMEOPTLEGACY");
    EXPECT_EQ(Call("DIALOG", "nosuch"), "");
    EXPECT_FALSE(Ui().messages.empty());
    EXPECT_STREQ(PanelStackTop()->kind, "menu");
    Ui().messages.clear();
    GeneralPcmdSwitchTe(s, "OPEN", "", GCMD_OPEN);
    EXPECT_EQ(LastMessage().find("blocked when a user dialog is active"), std::string::npos) << LastMessage();
}

// Command lines a macro runs: recorded; those naming the macro SECOND run it through the
// edition's macro switch.
std::vector<std::string> g_lines;
int RunOrRecord(SessionContext* s, const char* line) {
    g_lines.push_back(line);
    if (!_strnicmp(line, "second", 6)) MacroRunTe(s, line);
    return 0;
}

// A macro runs with ZINMACRO TRUE, one at a time; a macro it queued runs as soon as it ends; a
// dialog it left on the screen stays; otherwise the panel on top is shown again.
TEST_F(MacroTe, RunsOneAtATimeAndWhatFollowsTheEnd) {
    FileWrite(t.Path("FIRST.C"),
              "void main(void) {\n"
              "  VYNSERVICE(\"VPUT\", \"SEEN\", VYNSERVICE(\"VGET\", \"ZINMACRO\"));\n"
              "  VYNSERVICE(\"CMD\", \"second nested\");\n"
              "  VYNSERVICE(\"QUEUEMACRO\", \"second queued\");\n"
              "}\n");
    FileWrite(t.Path("SECOND.C"),
              "void main(int argc, char *argv[]) {\n"
              "  VYNSERVICE(\"VPUT\", \"RAN\", argv[1]);\n"
              "}\n");
    auto saved = g_calls.pcmdExecute;
    g_calls.pcmdExecute = RunOrRecord;
    g_lines.clear();
    PanelStackPush(s, "menu", "prime");
    EXPECT_EQ(MacroRunTe(s, "first"), 0) << UiMessagesJoined();
    EXPECT_STREQ(VarGet(s, "SEEN"), "TRUE");
    EXPECT_STREQ(VarGet(s, "ZINMACRO"), "FALSE");
    // The command inside the macro could not start another macro; the queued one ran after it, and
    // then the panel on top came again.
    EXPECT_NE(UiMessagesJoined().find("Not allowed to call a macro from within a macro:\n\nsecond nested"),
              std::string::npos)
        << UiMessagesJoined();
    EXPECT_STREQ(VarGet(s, "RAN"), "queued");
    EXPECT_STREQ(MacroQueued(s), "");
    EXPECT_EQ(g_lines, (std::vector<std::string>{"second nested", "second queued", "MENU PRIME"}));
    EXPECT_STREQ(PanelStackTop()->name, "PRIME");
    EXPECT_EQ(Te()->panelStack.count, 1u);

    // A dialog left pending: the macro's end leaves it on the screen, and the queue for later.
    FileWrite(t.Path("DLG.C"), "void main(void) {\n  VYNSERVICE(\"QUEUEMACRO\", \"second later\");\n}\n");
    VarPut(s, "ZMACDLGPENDING", "TRUE");
    g_lines.clear();
    MacroRunTe(s, "dlg");
    EXPECT_STREQ(VarGet(s, "ZMACDLGPENDING"), "FALSE");
    EXPECT_STREQ(MacroQueued(s), "second later");
    EXPECT_TRUE(g_lines.empty());
    MacroRunEndTe(s);
    EXPECT_EQ(g_lines, (std::vector<std::string>{"second later", "MENU PRIME"}));
    EXPECT_STREQ(VarGet(s, "RAN"), "later");
    // A macro that cannot be found runs nothing after it.
    g_lines.clear();
    EXPECT_EQ(MacroRunTe(s, "nosuch"), -1);
    EXPECT_TRUE(g_lines.empty());
    g_calls.pcmdExecute = saved;
}

}  // namespace
