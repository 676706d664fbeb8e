// The command router: what a word typed on each kind of panel reaches (its context's command, the
// general one, or a macro), the line's way through the router (macros, ':' and '.' segments, '='
// jumps, aliases), every word of the tables reaching a command, and the edit table's words running
// the shared Edit commands on the edit the panel shows.
#include <string>
#include <vector>

#include "core/alias.h"
#include "edit/editrec.h"
#include "shell/dispatch.h"
#include "tobel/shell/gencmds_te.h"
#include "tobel/shell/router_te.h"
#include "tobel/core/stack_te.h"
#include "edit_te_fixture.h"
#include "router_recorded.h"

namespace {

// The line's way: the macro and line-command steps recorded, the rest seen in their effects.
std::vector<std::string> g_steps;
int RecMacro(SessionContext*, const char* text) {
    g_steps.push_back(std::string("M ") + text);
    return 0;
}
void RecLineCmd(SessionContext*, EditRecord*, const char* text) { g_steps.push_back(std::string("L ") + text); }

struct RouterLine : TobelTest {
    EditRecord fakeEdit{};
    void SetUp() override {
        TobelTest::SetUp();
        g_steps.clear();
        g_pcmdSwitches.macro = RecMacro;
        g_pcmdSwitches.lineCmd = RecLineCmd;
        Panel(30, 100);
    }
    void TearDown() override {
        PcmdSwitchesReset();
        while (s->cmdAliases.head) AliasDelete(&s->cmdAliases, reinterpret_cast<AliasNode*>(s->cmdAliases.head));
        TobelTest::TearDown();
    }
    void On(const char* kind, EditRecord* edit = nullptr) {
        PanelStackClear();
        PanelStackPush(s, "menu", "PRIMEOPTLEGACY");
        PanelStackPush(s, kind, "x");
        PanelStackTop()->edit = edit;
    }
};

TEST_F(RouterLine, MacrosLineCommandsAndJumps) {
    struct Case {
        const char* what;
        const char* kind;
        bool edit;
        const char* line;
        std::vector<std::string> steps;
        const char* message;  // a text the messages hold, or ""
    } cases[] = {
        {"unknown verb in a File List: the segment as typed", "filelist", false, "mymac a b", {"M mymac a b"}, ""},
        {"SAVE in a dialog falls through to no table", "dialog", false, "save it", {"M save it"}, ""},
        {"':' segments go to the cursor line, ':' dropped", "task", true, ":CC", {"L CC"}, ""},
        {"a '.' stays: a label text", "task", true, "..A", {"L ..A"}, ""},
        {"two segments, the empty one dropped", "task", true, ":D;;mac1", {"L D", "M mac1"}, ""},
        {"no edit on the task panel", "task", false, ":D", {}, "Not in EDIT, command ignored."},
        {"':' on a File List is no line command", "filelist", false, ":x", {"M :x"}, ""},
        {"a refused jump shows the panel again", "menu", false, "=3.4 ABC", {},
         "Jumps not allowed with menu style 'MenuBar'"},
        {"UP on a menu: the general command's message", "menu", false, "up", {},
         "UP command has no meaning in current context."},
        {"TOP on a placeholder panel", "dummy", false, "TOP", {}, "TOP command has no meaning in current context."},
        {"FIND is no command on a menu", "menu", false, "find x", {"M find x"}, ""},
        {"an Edit word this edition lacks", "task", true, "xstack", {"M xstack"}, ""},
        {"ANNOTATION is not this edition's", "task", true, "annotation on", {"M annotation on"}, ""},
        {"nor are COLSALIGN and IMPORT", "task", true, "colsalign;import", {"M colsalign", "M import"}, ""},
        {"DELEOL on an edit is the general command", "task", true, "deleol", {}, ""},
        {"UP in a File List is its own command", "filelist", false, "UP 3", {}, ""},
        {"SEARCH is a File List word", "filelist", false, "SEARCH abc", {}, ""},
        {"RESET on a dialog is the dialog's", "dialog", false, "reset", {}, ""},
        {"a general word from a File List", "filelist", false, "SPLITV", {}, "SPLITV command is obsolete, use new command SPLIT"},
    };
    // The menu shown again after the refused jump.
    VarPut(s, "ZMENUSTYLE", "MenuBar");
    VarPut(s, "ZPATH.MENUS", t.dir.c_str());
    FileWrite(t.Path("vynmenu.x.txt"), "TITLE=X\n1,Option,Annotation,NOP\n");
    for (const Case& c : cases) {
        g_steps.clear();
        Ui().messages.clear();
        On(c.kind, c.edit ? &fakeEdit : nullptr);
        PcmdExecuteTe(s, c.line);
        EXPECT_EQ(g_steps, c.steps) << c.what;
        if (*c.message) {
            bool found = false;
            for (const std::string& m : Ui().messages) found = found || m.find(c.message) != std::string::npos;
            EXPECT_TRUE(found) << c.what << ": " << (Ui().messages.empty() ? "" : Ui().messages.back());
        }
        EXPECT_STREQ(PanelTopKind(), c.kind) << c.what;
    }
}

TEST_F(RouterLine, JumpsAreBlockedWhileAMacroDialogIsShown) {
    On("menu");
    Te()->userDialog = 1;
    PcmdExecuteTe(s, "=0.2");
    ASSERT_FALSE(Ui().messages.empty());
    EXPECT_NE(Ui().messages.back().find("SESSION75"), std::string::npos) << Ui().messages.back();
    EXPECT_NE(Ui().messages.back().find("Not allowed to jump to menu or function (e.g. '=0.x')"), std::string::npos);
    EXPECT_TRUE(g_steps.empty());
}

TEST_F(RouterLine, AliasesReplaceTheVerbAndMacrosGetTheSegmentAsTyped) {
    ASSERT_EQ(AliasAdd(s, &s->cmdAliases, "XX NOSUCHCMD", 0), 0);
    On("task", &fakeEdit);
    PcmdExecuteTe(s, "xx abc");
    EXPECT_EQ(g_steps, std::vector<std::string>({"M xx abc"}));
}

// Every word of the general table, typed alone on a menu, reaches a command: none runs as a macro
// and none says it is not available (a word of KalverEdition's table too runs the shared command).
TEST_F(RouterLine, EveryGeneralWordReachesACommand) {
    RouterRecord(false);  // the command lines the commands issue are only recorded
    Ui().folderChosen = "";
    for (const PcmdTableEntry* r = GeneralCmdTableTe; r->word[0]; r++) {
        g_steps.clear();
        Ui().messages.clear();
        On("menu");
        PcmdExecuteTe(s, r->word);
        EXPECT_TRUE(g_steps.empty()) << r->word;
        for (const std::string& m : Ui().messages) EXPECT_EQ(m.find("not available"), std::string::npos) << r->word << ": " << m;
        TaskFreeTop(s);
        while (TaskTop(s)) TaskFreeTop(s);
    }
}

// The words of the edit table run the shared Edit commands on the edit the panel shows, and what
// they change is what the user finds in the file.
using RouterEdit = TobelEditTest;
TEST_F(RouterEdit, EditWordsRunTheSharedCommandsOnTheShownEdit) {
    Open({"alpha one", "beta two", "gamma beta"});
    ASSERT_NE(e, nullptr);
    ASSERT_STREQ(PanelTopKind(), "task");
    PcmdExecuteTe(s, "FIND beta ALL");
    EXPECT_NE(Messages().find("Found target data 2 times, in 2 lines."), std::string::npos) << Messages();
    PcmdExecuteTe(s, "change beta delta all;save");
    EXPECT_EQ(FileRead(t.Path("a.txt")), "alpha one\r\ndelta two\r\ngamma delta\r\n");
    EXPECT_EQ(e->modified, 0);
}

}  // namespace
