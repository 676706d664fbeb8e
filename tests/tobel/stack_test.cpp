#include <cstring>

#include "edit/editrec.h"
#include "tobel/core/chrome_te.h"
#include "tobel/core/stack_te.h"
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

}  // namespace
