// Dialogs in two steps on the scripted seam: a dialog runner that returns as soon as a dialog is
// shown (as an edition drawing its dialogs on a panel does) and hands the answer over later; the
// pop-up of a message by id; the macro service call of the edition; the openers that must leave the
// task underneath alone when their dialog's definition is missing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/alias.h"
#include "core/calls.h"
#include "core/dialogstep.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/aliasdlg.h"
#include "dialogs/flistdlgs.h"
#include "dialogs/multopen.h"
#include "dialogs/namedlist.h"
#include "dialogs/prnstyledlg.h"
#include "dialogs/propsheet.h"
#include "dialogs/regextdlg.h"
#include "dialogs/savedeldlg.h"
#include "dialogs/usercmddlg.h"
#include "edit/locate.h"
#include "macro/macrorun.h"
#include "support/ui_script.h"

namespace {

std::string TopName(SessionContext* s) {
    TaskNode* t = TaskTop(s);
    return t ? t->name : "";
}

// The runner of an edition whose dialogs do not wait: the dialog's task is pushed (not again when
// it is on top already, as a dialog shown anew keeps its task) and the runner answers "shown".
int ShowOnly(SessionContext* s, const char* name) {
    if (!DialogTaskOnTop(s, name)) TaskNew(s, "dialog", name);
    return DLGRUN_SHOWN;
}

struct TwoStep : TestSession {
    TwoStep() { Ui().onDialog = ShowOnly; }
    ~TwoStep() { TasksEnd(); }
    std::string Group(const char* name) { return FileRead(Path(std::string("VynOptions.") + name + ".txt")); }
};

TEST(TwoStepDialogs, SharedOpenerCommitsOnTheLaterCallAndNotBefore) {
    struct Case {
        int answer;
        const char* aliasAfter;  // the alias the answer leaves, "" none
        const char* written;     // the group file after
    } cases[] = {
        {DLGRUN_OK, "SAVE", "QQ SAVE\r\n"},
        {DLGRUN_CANCEL, "", "<missing>"},
        {DLGRUN_HELP, "", "<missing>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        TwoStep t;
        TaskNew(t.s, "dialog", "AliasCmd");  // the list underneath the edit dialog
        DlgAEditCmdOpen(t.s);
        ASSERT_EQ(TopName(t.s), "AEditCmd");
        EXPECT_TRUE(DialogAnswerPending(t.s));
        // The user types while the dialog is shown; nothing is stored before the answer.
        VarPut(t.s, "AEditCmd.Alias", "qq");
        VarPut(t.s, "AEditCmd.Actual", "save");
        EXPECT_EQ(AliasFind(&t.s->cmdAliases, "QQ"), nullptr);
        EXPECT_EQ(t.Group("AliasCmds"), "<missing>");
        ASSERT_EQ(DialogAnswered(t.s, c.answer), 0);
        AliasNode* a = AliasFind(&t.s->cmdAliases, "QQ");
        EXPECT_EQ(a ? a->actual : "", std::string(c.aliasAfter));
        EXPECT_EQ(t.Group("AliasCmds"), c.written);
        // OK and cancel end the edit dialog and leave the list on top; help leaves it as it is.
        EXPECT_EQ(TopName(t.s), c.answer == DLGRUN_HELP ? "AEditCmd" : "AliasCmd");
        // The answer is taken once: a second one finds nothing waiting and runs nothing.
        EXPECT_FALSE(DialogAnswerPending(t.s));
        EXPECT_EQ(DialogAnswered(t.s, DLGRUN_OK), -1);
    }
}

TEST(TwoStepDialogs, AWaitingRunnerAnswersAtOnceAndAShownDialogWithoutItsTaskIsReported) {
    TwoStep t;
    std::vector<std::string> ran;
    static std::vector<std::string>* s_ran;
    s_ran = &ran;
    const DialogCommitFn commit = [](SessionContext*) { s_ran->push_back("commit"); };
    // KalverEdition's runner waits: the commit runs before the opener returns.
    Ui().onDialog = [](SessionContext* s, const char* name) {
        TaskNew(s, "dialog", name);
        return (int)DLGRUN_OK;
    };
    EXPECT_EQ(DialogOpen(t.s, "Probe", commit), DLGRUN_OK);
    EXPECT_EQ(ran, std::vector<std::string>{"commit"});
    EXPECT_FALSE(DialogAnswerPending(t.s));
    // A runner that says "shown" but pushed no task: the answer could never be taken, and the
    // user is told so; the opener sees a failure.
    TaskFreeTop(t.s);
    Ui().onDialog = [](SessionContext*, const char*) { return (int)DLGRUN_SHOWN; };
    EXPECT_EQ(DialogOpen(t.s, "Probe", commit), DLGRUN_FAILED);
    EXPECT_EQ(UiMessagesJoined(), "Dialog Probe was shown without its task; its answer cannot be taken.");
    EXPECT_EQ(ran.size(), 1u);
}

// A property sheet on a runner that does not wait: each answer comes as a call of its own, the
// editor's answer shows the sheet again, and the owner's step runs only when the sheet ends.
TEST(TwoStepDialogs, PropertySheetEditsOneAnswerAtATime) {
    TwoStep t;
    static int s_done;
    s_done = 0;
    TaskNew(t.s, "dialog", "EDOPT");
    PropSheet* sheet = PropSheetBegin(t.s, "Options", "OPTIONS");
    PropertyAdd(t.s, sheet, "Digits", "number,1,9", "3");
    sheet->done = [](SessionContext* s, PropSheet* sh) {
        s_done++;
        EXPECT_STREQ(sh->head->value, "7");
        EXPECT_TRUE(sh->head->changed);
        PropSheetFree(s, sh);
        TaskPop(s);
    };
    PropSheetRun(t.s, sheet);
    EXPECT_EQ(TopName(t.s), "propsheet");
    VarPut(t.s, "PropSheet.BtnPushed", "Edit");
    VarPut(t.s, "PropSheet.List.Reply.0", "1");
    VarPut(t.s, "PropSheet.List.Reply.1", "Digits   3");
    ASSERT_EQ(DialogAnswered(t.s, DLGRUN_OK), 0);
    EXPECT_EQ(TopName(t.s), "psnumber");
    EXPECT_STREQ(VarGet(t.s, "PsNumber.Value"), "3");
    EXPECT_STREQ(VarGet(t.s, "PsNumber.MinMax"), "Min=1   Max=9");
    VarPut(t.s, "PsNumber.Value", "7");
    ASSERT_EQ(DialogAnswered(t.s, DLGRUN_OK), 0);
    // The sheet is back, alone above its caller, with the new value listed.
    EXPECT_EQ(TopName(t.s), "propsheet");
    EXPECT_EQ(t.s->taskList.count, 2u);
    EXPECT_STREQ(VarGet(t.s, "PropSheet.List.1"), "Digits     7");
    EXPECT_EQ(s_done, 0);
    VarPut(t.s, "PropSheet.BtnPushed", "OK");
    ASSERT_EQ(DialogAnswered(t.s, DLGRUN_OK), 0);
    EXPECT_EQ(s_done, 1);
    EXPECT_EQ(TopName(t.s), "EDOPT");
    EXPECT_EQ(t.s->propSheet, nullptr);
}

struct PopupSeen {
    std::string id, text;
};
std::vector<PopupSeen>* g_popups;
int g_popupAnswer;

int RecordPopup(SessionContext*, const char* id, const char* text) {
    g_popups->push_back({id, text});
    return g_popupAnswer;
}

TEST(TwoStepDialogs, PopupByIdReachesTheSeamAndIsNeverLost) {
    std::vector<PopupSeen> popups;
    g_popups = &popups;
    {
        // The edition's own pop-up takes it.
        TwoStep t;
        g_ui.messagePopup = RecordPopup;
        g_popupAnswer = 0;
        MsgShow(t.s, "ID77", "Seventy-seven");
        ASSERT_EQ(popups.size(), 1u);
        EXPECT_EQ(popups[0].id, "ID77");
        EXPECT_EQ(popups[0].text, "Seventy-seven");
        EXPECT_TRUE(Ui().messages.empty());
        // It could not show it: a plain box carries it.
        g_popupAnswer = -1;
        MsgShow(t.s, "ID78", "Seventy-eight");
        EXPECT_EQ(popups.size(), 2u);
        EXPECT_EQ(UiMessagesJoined(), "ID78: Seventy-eight");
    }
    {
        // No pop-up in the seam: a plain box.
        TwoStep t;
        g_ui.messagePopup = nullptr;
        MsgShow(t.s, "ID79", "Seventy-nine");
        EXPECT_EQ(UiMessagesJoined(), "ID79: Seventy-nine");
    }
    {
        // The PopupMsg dialog on a runner that does not wait: the message stays shown with its
        // task until the answer, which ends it.
        TwoStep t;
        TaskNew(t.s, "task", "edit underneath");
        MsgShow(t.s, "ID80", "Eighty");
        EXPECT_TRUE(Ui().messages.empty());
        EXPECT_EQ(TopName(t.s), "PopupMsg");
        EXPECT_STREQ(VarGet(t.s, "PopupMsg.MsgID"), "ID80");
        EXPECT_STREQ(VarGet(t.s, "PopupMsg.Msg1"), "Eighty");
        EXPECT_EQ(DialogAnswered(t.s, DLGRUN_OK), 0);
        EXPECT_EQ(TopName(t.s), "edit underneath");
    }
}

std::vector<std::string>* g_services;

void RecordService(SessionContext*, const char* selector, char* result, int size, const char* p2, const char* p3) {
    g_services->push_back(std::string(selector) + "|" + (p2 ? p2 : "-") + "|" + (p3 ? p3 : "-"));
    snprintf(result, (size_t)size, "answer %d", (int)g_services->size());
}

struct MacroSession : TwoStep {
    MacroSession() {
        VarPut(s, "ZPATH.MACROS", dir.c_str());
        VarPut(s, "ZPATH.TEMP", dir.c_str());
        VarPut(s, "ZEDIT.NEWEDITS", "KeepInCurrentSession");
    }
    ~MacroSession() { MacroRootFree(s); }
};

TEST(TwoStepMacros, ServiceCallGoesThroughTheEditionsHook) {
    std::vector<std::string> services;
    g_services = &services;
    MacroSession t;
    g_ui.serviceCall = RecordService;
    FileWrite(t.Path("T.C"),
              "void main(void) {\nchar *a;\na = VYNSERVICE(\"vget\", \"X\");\n"
              "VYNSERVICE(\"DIALOG\");\nVYNSERVICE(\"VPUT\", \"OUT\", a);\n}\n");
    EXPECT_EQ(MacroRun(t.s, "t"), 0);
    EXPECT_EQ(services, (std::vector<std::string>{"VGET|X|-", "DIALOG|-|-", "VPUT|OUT|answer 1"}));
    EXPECT_STREQ(VarGet(t.s, "OUT"), "");  // the hook stood in for the shared VPUT
}

TEST(TwoStepMacros, DialogServiceLeavesTheAnswerForLaterAndNestedRunsAreRefusedWhereAsked) {
    MacroSession t;
    // The dialog is shown and the macro goes on; the answer then ends the dialog.
    FileWrite(t.Path("T.C"),
              "void main(void) {\nchar *a;\na = VYNSERVICE(\"DIALOG\", \"Ask\");\n"
              "VYNSERVICE(\"VPUT\", \"OUT\", a);\n}\n");
    VarPut(t.s, "OUT", "unset");
    EXPECT_EQ(MacroRun(t.s, "t"), 0);
    EXPECT_STREQ(VarGet(t.s, "OUT"), "");
    EXPECT_EQ(TopName(t.s), "Ask");
    EXPECT_EQ(DialogAnswered(t.s, DLGRUN_OK), 0);
    EXPECT_EQ(TopName(t.s), "");
    // A macro that runs another through a command: allowed unless the edition refuses nesting.
    FileWrite(t.Path("INNER.C"), "void main(void) {\nVYNSERVICE(\"VPUT\", \"INNER\", \"ran\");\n}\n");
    FileWrite(t.Path("T.C"), "void main(void) {\nVYNSERVICE(\"CMD\", \"inner\");\n}\n");
    g_calls.pcmdExecute = [](SessionContext* s, const char* line) { return MacroRun(s, line); };
    struct Case {
        int refused;
        const char* inner;
        const char* message;
    } cases[] = {
        {0, "ran", ""},
        {1, "", "Not allowed to call a macro from within a macro:\n\ninner"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refused);
        g_ui.nestedMacrosRefused = c.refused;
        VarPut(t.s, "INNER", "");
        Ui().messages.clear();
        EXPECT_EQ(MacroRun(t.s, "t"), 0);
        EXPECT_STREQ(VarGet(t.s, "INNER"), c.inner);
        EXPECT_EQ(UiMessagesJoined(), c.message);
    }
    // A run that is not nested is never refused.
    EXPECT_EQ(MacroRun(t.s, "inner"), 0);
    EXPECT_STREQ(VarGet(t.s, "INNER"), "ran");
}

// Openers whose definition is missing: the runner answers 4 having pushed nothing, and the edit,
// File List or dialog underneath stays on top, linked.
TEST(DialogOpeners, MissingDefinitionLeavesTheTaskUnderneath) {
    struct Case {
        const char* name;
        void (*open)(SessionContext*);
    } cases[] = {
        {"FLISTHELP", DlgFlistHelpOpen},         {"FlistLcmds", DlgFlistLcmdsOpen},
        {"FLISTOPTIONS", DlgFlistOptionsOpen},   {"multopen", DlgMultopenOpen},
        {"prnstyle", DlgPrnStyleOpen},           {"SaveDeletedTypes", DlgSaveDeletedTypesOpen},
        {"SaveDeletedNew", DlgSaveDeletedNewOpen}, {"RegExt", DlgRegExtOpen},
        {"usercmd", DlgUserCmdOpen},             {"DynListOpen", DlgDynListOpenOpen},
        {"DynListNew", DlgDynListNewOpen},      {"locate", LocateDialogRun},
    };
    for (const char* under : {"task", "filelist", "dialog"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " over " + under);
            TestSession t;
            std::vector<std::string> runs;
            Ui().onDialog = [&runs](SessionContext*, const char* name) {
                runs.push_back(name);
                return (int)DLGRUN_FAILED;
            };
            TaskNew(t.s, under, "underneath");
            c.open(t.s);
            EXPECT_EQ(runs, std::vector<std::string>{c.name});
            EXPECT_EQ(TopName(t.s), "underneath");
            EXPECT_EQ(t.s->taskList.count, 1u);
            // A dialog whose window could not be made has its own task on top: that one goes.
            Ui().onDialog = [](SessionContext* s, const char* name) {
                TaskNew(s, "dialog", name);
                return (int)DLGRUN_FAILED;
            };
            c.open(t.s);
            EXPECT_EQ(TopName(t.s), "underneath");
            TaskFreeTop(t.s);
        }
    }
}

}  // namespace
