#include <cstring>

#include "core/tasks.h"
#include "dialogs/listwalk.h"
#include "edit/editrec.h"
#include "tobel/core/chrome_te.h"
#include "tobel/core/stack_te.h"
#include "tobel/dialogs/dialogcmd_te.h"
#include "tobel/dialogs/dialogrun_te.h"
#include "tobel_fixture.h"

namespace {

using PanelStack = TobelTest;

std::string Stack() { return PanelStackText(); }

TEST_F(PanelStack, PushKeepsKindAndUpperCasedName) {
    PanelStackPush(s, "menu", "primeoptlegacy");
    PanelStackPush(s, "dialog", std::string(70, 'd').c_str());
    PanelStackPush(s, "menu", "primeoptlegacy");  // no duplicate check
    EXPECT_EQ(Stack(), "menu:PRIMEOPTLEGACY dialog:" + std::string(63, 'D') + " menu:PRIMEOPTLEGACY ");
    EXPECT_STREQ(PanelTopKind(), "menu");
    TaskFreeTopTe(s);
    TaskFreeTopTe(s);
    EXPECT_EQ(Stack(), "menu:PRIMEOPTLEGACY ");
    EXPECT_EQ(Ui().closeRequests, 0);
}

// Going back re-shows the new top by its own command; a placeholder pushed and gone back over
// leaves the stack as it was.
TEST_F(PanelStack, BackCommandsByKind) {
    struct Case {
        const char* kind;
        const char* name;
        int closing;
        const char* command;
    } cases[] = {
        {"menu", "mymenu", 0, "MENU MYMENU"},
        {"dialog", "copy", 0, "DIALOG COPY"},
        {"dialog", "copy", 1, ""},
        {"menu", "mymenu", 1, ""},
        {"filelist", "flist", 0, ""},
        {"task", "a.txt", 0, ""},
        {"dummy", "dummy", 0, ""},
    };
    for (const Case& c : cases) {
        PanelStackEntry e = {};
        StrCopyField(e.kind, c.kind);
        StrCopyField(e.name, c.name);
        StrUpper(e.name);
        char command[96];
        PanelBackCommand(&e, c.closing, command, sizeof command);
        EXPECT_STREQ(command, c.command) << c.kind << " closing " << c.closing;
    }
    PanelStackPush(s, "task", "a.txt");
    PanelStackPush(s, "filelist", "flist");
    PanelReshow(s);
    EXPECT_EQ(Stack(), "filelist:FLIST task:A.TXT ");
    PanelBack(s);
    EXPECT_EQ(Stack(), "task:A.TXT ");
    EXPECT_STREQ(VarGet(s, "ZFLIST.SHOW"), "Dir+File");
    EXPECT_STREQ(VarGet(s, "ZFLIST.RECURS"), "FALSE");
}

TEST_F(PanelStack, BackFromTheLastPanelEndsTheRun) {
    Te()->ctrlMark = 1;
    PanelStackPush(s, "task", "a.txt");
    PanelBack(s);
    EXPECT_EQ(Stack(), "");
    EXPECT_EQ(Ui().closeRequests, 1);
    EXPECT_EQ(Te()->ctrlMark, 0);
}

TEST_F(PanelStack, KeepAliveShowsThePrimaryOptionPanelOnce) {
    CommandsRecorded commands;
    Te()->commandLine = 1;
    Te()->keepAlive = 1;
    PanelStackPush(s, "filelist", "flist");
    PanelBack(s);
    EXPECT_EQ(CommandsRecorded::Lines(), std::vector<std::string>{"menu PrimeOptLegacy"});
    EXPECT_EQ(Ui().closeRequests, 0);
    EXPECT_EQ(Te()->keepAlive, 0);
    PanelBack(s);
    EXPECT_EQ(Ui().closeRequests, 1);
}

// Going back onto the help member list shows it for the stored selector, running no command; onto
// an edit sets the file-name variables from its file and puts the caret on the command field while
// the edit has no cursor row; a menu or dialog comes back by its command through the router.
TEST_F(PanelStack, BackOntoHelpListsEditsAndDialogs) {
    TextPanel* p = Panel(20, 80);
    VarPut(s, "ZPCMDLBLCURRENT", "COMMAND ===>");
    DLMChromeRedraw(p);
    CommandsRecorded commands;
    VarPut(s, "ZHELP.SELECTOR", "PCMDGEN");
    PanelStackPush(s, "dialog", "HELPMEMBERLIST");
    PanelReshow(s);
    EXPECT_STREQ(VarGet(s, "ZLASTMEMBERLIST"), "PCMDGEN");
    EXPECT_TRUE(CommandsRecorded::Lines().empty()) << commands.Last();
    static EditRecord edit;
    StrCopyField(edit.fullName, "C:\\work\\prog.cbl");
    edit.session = s;  // going back builds its rows from the session's grid
    PanelStackPush(s, "task", "PROG.CBL");
    PanelStackTop()->edit = &edit;
    DLMCaretSet(p, 10, 10);
    PanelReshow(s);
    EXPECT_STREQ(VarGet(s, "ZDSNNAME"), "prog.cbl");
    EXPECT_EQ(p->caretRow, 1);
    PanelStackPush(s, "dialog", "copy");
    PanelReshow(s);
    EXPECT_EQ(commands.Last(), "DIALOG COPY");
}

// The task list, top first: "dialog:NAME " for a dialog's task (upper-cased), "- " for any other.
std::string Tasks(SessionContext* s) {
    std::string out;
    for (DListNode* n = s->taskList.head; n; n = n->next) {
        const TaskNode* task = reinterpret_cast<const TaskNode*>(n);
        if (task->kind != TASK_DIALOG) {
            out += "- ";
            continue;
        }
        std::string name = task->name;
        for (char& c : name) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
        out += "dialog:" + name + " ";
    }
    return out;
}

// A dialog's panel goes with the task its opener left, and only a dialog's panel goes: named or
// the one on top, shown beneath or not, with or without a task waiting.
TEST_F(PanelStack, DialogPanelDropKeepsTasksInStep) {
    CommandsRecorded commands;  // going back onto the menu runs its command
    struct Case {
        const char* top;      // the kind of the entry on top of a menu
        bool task;            // a task waits for the dialog's answer
        const char* name;     // the dialog named (null: the one on top)
        int showBeneath;
        const char* stack;    // afterwards
        const char* tasks;
        const char* command;  // what showing the panel beneath ran
    } cases[] = {
        {"dialog", true, nullptr, 0, "menu:PRIMEOPTLEGACY ", "- ", ""},
        {"dialog", true, "savedeletednew", 1, "menu:PRIMEOPTLEGACY ", "- ", "MENU PRIMEOPTLEGACY"},
        {"dialog", false, "SAVEDELETEDNEW", 1, "menu:PRIMEOPTLEGACY ", "- ", "MENU PRIMEOPTLEGACY"},
        {"filelist", false, nullptr, 1, "filelist:SAVEDELETEDNEW menu:PRIMEOPTLEGACY ", "- ", ""},
        {"filelist", true, "SaveDeletedNew", 1, "filelist:SAVEDELETEDNEW menu:PRIMEOPTLEGACY ", "- ", ""},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.top) + (c.task ? " with its task, " : ", ") + (c.name ? c.name : "top");
        TaskNew(s, "edit", "A.TXT");
        if (c.task) TaskNew(s, "dialog", "SaveDeletedNew");
        PanelStackPush(s, "menu", "PRIMEOPTLEGACY");
        PanelStackPush(s, c.top, "SAVEDELETEDNEW");
        CommandsRecorded::Lines().clear();
        DialogPanelDrop(s, c.name, c.showBeneath);
        EXPECT_EQ(Stack(), c.stack) << what;
        EXPECT_EQ(Tasks(s), c.tasks) << what;
        EXPECT_EQ(commands.Last(), c.command) << what;
        while (TaskTop(s)) TaskFreeTop(s);
        PanelStackClear();
    }
}

// Whichever way a dialog shown by a shared opener goes, its task goes with its panel: committed by
// ENTER and cancelled, the panel beneath is on top; opened again in its own place, one panel and
// one task stand for it.
TEST_F(PanelStack, DialogPanelAndItsTaskGoTogether) {
    const std::string dir = t.dir + "\\dlgs";
    CreateDirectoryA(dir.c_str(), nullptr);
    VarPut(s, "ZPATH.DIALOGS", dir.c_str());
    FileWrite(dir + "\\vyndialog.savedeletednew.txt",
              "DIALOG { TITLE=x }\nOBJ { TYPE=INPUT_TEXT ROW=1 COL=2 WIDTH=8 VAR=&FileType }\n");
    TextPanel* p = Panel(20, 80);
    VarPut(s, "ZPCMDLBLCURRENT", "COMMAND ===>");
    DLMChromeRedraw(p);
    GeneralCommandsRouted routed;
    g_ui.dialogRun = DialogRunShownTe;  // the shared opener's task waits for the answer
    struct Way {
        const char* name;
        void (*go)(SessionContext* s);
        const char* stack;
        const char* tasks;
    } ways[] = {
        {"committed",
         [](SessionContext* s) {
             ASSERT_TRUE(DialogFieldType(1, "TXT"));
             DialogEnter(s);
         },
         "filelist:BENEATH ", ""},
        {"cancelled", [](SessionContext* s) { CallPcmdExecute(s, "CANCEL"); }, "filelist:BENEATH ", ""},
        {"opened again", [](SessionContext* s) { DialogShowAgain(s, kDialectTe, DLG_AGAIN_REOPEN, "SAVEDELETEDNEW"); },
         "dialog:SAVEDELETEDNEW filelist:BENEATH ", "dialog:SAVEDELETEDNEW "},
    };
    for (const Way& w : ways) {
        PanelStackPush(s, "filelist", "BENEATH");  // shown again by no command
        ASSERT_EQ(DialogLaunch(s, "SAVEDELETEDNEW"), 0) << w.name;
        ASSERT_EQ(Tasks(s), "dialog:SAVEDELETEDNEW ") << w.name;
        w.go(s);
        EXPECT_EQ(Stack(), w.stack) << w.name;
        EXPECT_EQ(Tasks(s), w.tasks) << w.name;
        while (TaskTop(s)) TaskFreeTop(s);
        PanelStackClear();
    }
}

}  // namespace
