// TobelEdition's general commands: the operand rules and messages of the commands, END and CANCEL
// on a dialog, and the cascade split's command line.
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "core/dialogstep.h"
#include "core/history.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "shell/dispatch.h"
#include "tobel/core/chrome_te.h"
#include "tobel/dialogs/dialogcmd_te.h"
#include "tobel/shell/gencmds_te.h"
#include "tobel/shell/macro_te.h"
#include "tobel/core/keys_te.h"
#include "tobel/core/stack_te.h"
#include "tobel/shell/ui_te.h"
#include "tobel_fixture.h"

namespace {

class GeneralCommands : public TobelTest {
protected:
    TextPanel* p = nullptr;
    void SetUp() override {
        TobelTest::SetUp();
        g_ui.dialogRun = DialogRunShownTe;
        Ui().answers.assign(50, UI_ANSWER_YES);  // messages with an id stay pop-ups
        VarPut(s, "ZPCMDLBLCOMMAND", "COMMAND ===>");
        VarPut(s, "ZPCMDLBLOPTION", "OPTION  ===>");
        PcmdLabelSetFor(s, 'C');
        p = Panel(30, 80);
        DLMChromeRedraw(p);
    }
    // Runs the command line as the router would hand it over.
    void Run(const std::string& line) {
        std::string word = line.substr(0, line.find(' '));
        std::string operand = line.size() > word.size() ? line.substr(line.find_first_not_of(' ', word.size())) : "";
        for (const PcmdTableEntry* r = GeneralCmdTableTe; r->word[0]; r++) {
            if (word == r->word) return GeneralPcmdSwitchTe(s, word.c_str(), operand.c_str(), r->code);
        }
        ADD_FAILURE() << word << " is not in the general table";
    }
};

// Operand rules and messages, each a line of input and what it leaves.
TEST_F(GeneralCommands, OperandsAreCheckedWithTheirMessages) {
    struct Case {
        const char* line;
        const char* message;  // a part of the last message ("" none)
        const char* var;      // a variable and the value the command leaves (null: none)
        const char* value;
    } cases[] = {
        {"BACKUP", "BACKUP command requires 1 parameter:", nullptr, nullptr},
        {"BACKUP always", "", "ZBACKUP", "ALWAYS"},
        {"BACKUP sometimes", "BACKUP mode must be one of: ALWAYS, NEVER, FILEPROF", "ZBACKUP", "ALWAYS"},
        {"SETNAME AB-1", "Session name must be alphanumeric", nullptr, nullptr},
        {"WINDOWSAVE", "WINDOWSAVE: requires one parameter:", nullptr, nullptr},
        {"WINDOWSAVE my pos", "WINDOWSAVE: name may not have blanks", nullptr, nullptr},
        {"DIAGNOSE nothing", "DIAGNOSE:  diagnostic 'NOTHING' not found.", nullptr, nullptr},
        {"DIAGNOSE encrypt", "", nullptr, nullptr},
        {"PFSHOW maybe", "PFSHOW: 'maybe' is not a valid parameter.", nullptr, nullptr},
        {"PFSHOW on", "", "ZPFSHOW.GLOBAL", "TRUE"},
        {"KEY shift", "KEY: 'shift' is not a valid parameter.", nullptr, nullptr},
        {"KEY", "KEY requires one parameter:", nullptr, nullptr},
        {"SUBMENU File", "SUBMENU names a sub-menu in a menu definition; it is not a command.", nullptr, nullptr},
        {"CONVERT", "CONVERT: files are converted with the conversion dialogs", nullptr, nullptr},
        {"PFSHOW", "", "ZPFSHOW.GLOBAL", "FALSE"},
        {"SPLITH", "SPLITH command is obsolete, use new command SPLIT", nullptr, nullptr},
        {"VARSET MY.VAR  two words", "", "MY.VAR", "two words"},
        {"UP", "UP command has no meaning in current context.", nullptr, nullptr},
        {"BOTTOM", "BOTTOM command has no meaning in current context.", nullptr, nullptr},
        {"DIALOG nosuch", "Dialog unknown:  NOSUCH", nullptr, nullptr},
        {"FONTLIST print", "", "ZFONTCONTEXT", "PRINT"},
        {"FONTLIST other", "", "ZFONTCONTEXT", "PRINT"},
        {"ENCRYPTSTRING 1234 hello", "", nullptr, nullptr},
        {"TOGGLESCROLL", "Button not operative in this context.", nullptr, nullptr},
        {"FLISTCOMBOSHOW", "Button not operative in this context.", nullptr, nullptr},
        {"FLISTCOMBOPROF", "Button not operative in this context.", nullptr, nullptr},
        {"CODFLISTPXBPATH", "Button not operative in this context.", nullptr, nullptr},
        {"FILELIST newest", "FILELIST, invalid parameter:\n\nnewest\n\nP1 = [ NEWSTANDARD | RESIZE | SHOW ]", nullptr, nullptr},
        {"FILELIST", "FILELIST, invalid parameter:", nullptr, nullptr},
        {"FILELIST resize", "", nullptr, nullptr},
        {"PANELID", "Panel ID is now ON", nullptr, nullptr},
        {"PANELID", "Panel ID is now OFF", nullptr, nullptr},
        {"POSSIZESHOW", "DESKTOP_X_EXTENT", nullptr, nullptr},
        {"OPTIONSRESTORE general", "Options already at default settings:\nGeneral", nullptr, nullptr},
        {"MAINMENU", "Pop-up menu  MAINMENU  has no entries.", nullptr, nullptr},
    };
    // The primary option panel is shown again by its MENU command, here only recorded.
    CommandsRecorded commands;
    PanelStackPush(s, "menu", "PRIMEOPTLEGACY");
    for (const Case& c : cases) {
        Ui().messages.clear();
        Run(c.line);
        if (*c.message) {
            EXPECT_NE(LastMessage().find(c.message), std::string::npos) << c.line << ": " << UiMessagesJoined();
        } else if (strncmp(c.line, "FONTLIST", 8) != 0) {
            EXPECT_TRUE(Ui().messages.empty()) << c.line << ": " << UiMessagesJoined();
        }
        if (c.var) {
            EXPECT_STREQ(VarGet(s, c.var), c.value) << c.line;
        }
    }
    // The string cipher comes back through its counterpart.
    std::string cipher = VarGet(s, "ZENCSTR");
    EXPECT_FALSE(cipher.empty());
    EXPECT_NE(cipher, "hello");
    Run("DECRYPTSTRING 1234 " + cipher);
    EXPECT_STREQ(VarGet(s, "ZCLRSTR"), "hello");
    // A long session name is cut to 31 characters.
    Run("SETNAME " + std::string(40, 'a'));
    EXPECT_EQ(std::string(s->sessionName), std::string(31, 'a'));
}

// END and CANCEL on a dialog whose answer is awaited: its task goes, and the panel goes back; END
// with no panel left ends the program.
TEST_F(GeneralCommands, EndLeavesTheDialogAndItsTask) {
    std::string dir = t.dir + "\\dlgs";
    CreateDirectoryA(dir.c_str(), nullptr);
    VarPut(s, "ZPATH.DIALOGS", dir.c_str());
    FileWrite(dir + "\\vyndialog.savedeletednew.txt",
              "DIALOG { TITLE=x }\nOBJ { TYPE=INPUT_TEXT ROW=1 COL=2 WIDTH=8 VAR=&FileType }\n");
    for (const char* verb : {"END", "CANCEL"}) {
        PanelStackPush(s, "menu", "PRIMEOPTLEGACY");
        ASSERT_EQ(DialogLaunch(s, "SAVEDELETEDNEW"), 0);
        ASSERT_TRUE(DialogTaskOnTop(s, "SaveDeletedNew"));
        Run(verb);
        EXPECT_FALSE(DialogTaskOnTop(s, "SaveDeletedNew")) << verb;
        EXPECT_EQ(DialogAnswerPending(s), 0) << verb;
        ASSERT_NE(PanelStackTop(), nullptr);
        EXPECT_STREQ(PanelStackTop()->kind, "menu") << verb;
        TaskFreeTopTe(s);
    }
    const int before = Ui().closeRequests;
    Run("END");
    EXPECT_EQ(Ui().closeRequests, before + 1);
}

// A dialog a macro showed blocks what would take the screen from it; END and CANCEL on it each
// end it, and what it blocked is allowed again.
TEST_F(GeneralCommands, EndOrCancelOfAMacrosDialogEndsWhatItBlocked) {
    VarPut(s, "ZPATH.DIALOGS", t.dir.c_str());
    FileWrite(t.Path("vyndialog.mine.txt"), "DIALOG { TITLE=Mine }\nOBJ { TYPE=STATIC ROW=1 COL=2 TEXT=Hello }\n");
    const std::string blocked = "The following action is blocked when a user dialog is active:\n\nNot allowed to OPEN a file";
    for (const char* verb : {"END", "CANCEL"}) {
        PanelStackPush(s, "menu", "PRIMEOPTLEGACY");
        char answer[64];
        VynServiceCallTe(s, "DIALOG", answer, sizeof answer, "mine", nullptr);
        ASSERT_STREQ(PanelStackTop()->name, "MINE") << verb;
        Run("OPEN");
        EXPECT_TRUE(Said("SESSION75", blocked)) << verb << ": " << LastMessage();
        Run(verb);
        EXPECT_STREQ(PanelStackTop()->kind, "menu") << verb;
        Ui().messages.clear();
        Run("OPEN");
        EXPECT_EQ(LastMessage().find(blocked), std::string::npos) << verb << ": " << LastMessage();
        PanelStackClear();
    }
}

// END on the help's member list: a list reached from the contents (the macro lists) gives way to
// the contents and is forgotten; another list gives way to the panel beneath it and is kept.
TEST_F(GeneralCommands, EndOnAHelpListLeadsBackAsItCame) {
    struct Case {
        const char* list;
        const char* after;  // ZLASTMEMBERLIST after END
        bool contents;      // the contents were asked for
    } cases[] = {{"CLIB", "", true}, {"VYNSERVICE", "", true}, {"CINTERP", "", true}, {"PCMDGEN", "PCMDGEN", false}};
    std::string dir = t.dir + "\\dlgs";
    CreateDirectoryA(dir.c_str(), nullptr);
    VarPut(s, "ZPATH.DIALOGS", dir.c_str());
    FileWrite(dir + "\\vyndialog.helptoc.txt", "DIALOG { TITLE=Contents }\nOBJ { TYPE=INPUT_TEXT ROW=1 COL=2 WIDTH=8 VAR=&Topic }\n");
    for (const Case& c : cases) {
        CommandsRecorded commands;
        PanelStackClear();
        PanelStackPush(s, "menu", "PRIMEOPTLEGACY");
        PanelStackPush(s, "dialog", "HELPMEMBERLIST");
        VarPut(s, "ZLASTMEMBERLIST", c.list);
        Ui().messages.clear();
        Run("END");
        EXPECT_STREQ(VarGet(s, "ZLASTMEMBERLIST"), c.after) << c.list;
        ASSERT_NE(PanelStackTop(), nullptr) << c.list;
        EXPECT_STREQ(PanelStackTop()->name, c.contents ? "HELPTOC" : "PRIMEOPTLEGACY") << c.list << ": " << UiMessagesJoined();
    }
}

// KEYS shows the menu of the key maps while the legacy menus are in use; with the menu bar it says
// where the key maps are.
TEST_F(GeneralCommands, KeysShowsTheKeyMapMenuOfTheLegacyStyle) {
    VarPut(s, "ZPATH.MENUS", t.dir.c_str());
    FileWrite(t.Path("vynmenu.keys.txt"), "TITLE=Keys\n1,Function,Function keys,NOP\n");
    PanelStackPush(s, "menu", "PRIMEOPTLEGACY");
    VarPut(s, "ZMENUSTYLE", "MenuBar");
    Ui().messages.clear();
    Run("KEYS");
    EXPECT_NE(LastMessage().find("KEYS command is not operational when menu style = 'MenuBar'."), std::string::npos);
    EXPECT_STREQ(PanelStackTop()->name, "PRIMEOPTLEGACY");
    VarPut(s, "ZMENUSTYLE", "Legacy");
    Run("KEYS");
    EXPECT_STREQ(PanelStackTop()->kind, "menu");
    EXPECT_STREQ(PanelStackTop()->name, "KEYS");
}

// The cascade split starts the program by its quoted path, so that blanks in it stay one word.
TEST_F(GeneralCommands, CascadeSplitQuotesTheProgramPath) {
    StrCopyField(s->programFile, "C:\\Program Files\\Vyn Tobel\\Bin\\TobelEdition.exe");
    Ui().processes.clear();
    Run("SPLIT c");
    ASSERT_EQ(Ui().processes.size(), 1u);
    EXPECT_EQ(Ui().processes[0].rfind("\"C:\\Program Files\\Vyn Tobel\\Bin\\TobelEdition.exe\" /s'window cascade'", 0), 0u)
        << Ui().processes[0];
}

// A browse button's command: the chosen folder goes into the dialog's variable, the fields typed
// so far are kept, and the dialog is shown again still awaiting its answer; a cancelled chooser
// changes nothing.
TEST_F(GeneralCommands, BrowseCommandsFillTheDialogAndShowItAgain) {
    std::string dir = t.dir + "\\dlgs";
    CreateDirectoryA(dir.c_str(), nullptr);
    VarPut(s, "ZPATH.DIALOGS", dir.c_str());
    FileWrite(dir + "\\vyndialog.backupnew.txt",
              "DIALOG { TITLE=x }\nOBJ { TYPE=INPUT_TEXT ROW=1 COL=2 WIDTH=20 VAR=&From }\n"
              "OBJ { TYPE=INPUT_TEXT ROW=2 COL=2 WIDTH=20 VAR=&To }\n"
              "OBJ { TYPE=BUTTON ROW=3 COL=2 WIDTH=8 TEXT=From... COMMAND=CODBACKUPFROM }\n");
    PanelStackPush(s, "menu", "PRIMEOPTLEGACY");
    ASSERT_EQ(DialogLaunch(s, "BACKUPNEW"), 0);
    DLMObjSetText(DLMObjFind(p, "DLG_INFIELD_2"), "C:\\typed");
    Ui().folderChosen = "";
    Run("CODBACKUPFROM");
    EXPECT_STREQ(VarGet(s, "BackupNew.From"), "");
    Ui().folderChosen = "C:\\chosen";
    Run("CODBACKUPFROM");
    EXPECT_STREQ(VarGet(s, "BackupNew.From"), "C:\\chosen");
    EXPECT_STREQ(VarGet(s, "BackupNew.To"), "C:\\typed");
    char text[PANEL_MAX_COLS + 1];
    DLMObjTextGet(DLMObjFind(p, "DLG_INFIELD_1"), text);
    EXPECT_STREQ(text, "C:\\chosen");
    DLMObjTextGet(DLMObjFind(p, "DLG_INFIELD_2"), text);
    EXPECT_STREQ(text, "C:\\typed");
    EXPECT_STREQ(PanelStackTop()->name, "BACKUPNEW");
    EXPECT_EQ(Te()->panelStack.count, 2u);
    EXPECT_EQ(DialogAnswerPending(s), 1);
}

// OPTIONSRESTORE removes the user's copy of the group its word names; the next start reads the
// defaults.
TEST_F(GeneralCommands, OptionsRestoreRemovesTheUsersGroupFile) {
    struct Case {
        const char* word;
        const char* file;
    } cases[] = {{"FILELIST", "vynoptions.flist.txt"}, {"keysalt", "vynoptions.altkeys.txt"},
                 {"SAVEDELETEDTYPES", "vynoptions.savedeletedtypes.txt"}};
    for (const Case& c : cases) {
        const std::string path = std::string(s->userOptionsDir) + "\\" + c.file;
        FileWrite(path, "x\n");
        Run(std::string("OPTIONSRESTORE ") + c.word);
        EXPECT_EQ(GetFileAttributesA(path.c_str()), INVALID_FILE_ATTRIBUTES) << c.word << ": " << UiMessagesJoined();
    }
    FileWrite(std::string(s->userOptionsDir) + "\\vynoptions.editor.txt", "x\n");
    Run("OPTIONSRESTORE nosuchgroup");
    EXPECT_NE(GetFileAttributesA((std::string(s->userOptionsDir) + "\\vynoptions.editor.txt").c_str()),
              INVALID_FILE_ATTRIBUTES);
}

// RETRIEVE puts the next older command of the history into the command field (the newest again
// after the oldest), RETRIEVE BACK the one before (the oldest before the newest), and an empty
// history empties the field; each time the caret goes to the field. With ZRETRIEVEPCMDHISTORY TRUE
// it shows the history dialog instead, and the field stays as it is.
TEST_F(GeneralCommands, RetrieveFillsTheCommandFieldFromTheHistory) {
    // The edition's own screen hooks: the command field and the caret are the panel's.
    HWND w = TeTestWindow(s);
    g_ui.cmdFieldSet = TeCmdFieldSet;
    g_ui.focus = TeFocus;
    auto field = [&] {
        char text[PANEL_MAX_COLS + 1];
        PcmdFieldTextGet(p, text);
        std::string t = text;
        while (!t.empty() && t.back() == ' ') t.pop_back();
        return t;
    };
    const PanelObj* cmd = DLMObjFind(p, "PCMDINFIELD");
    ASSERT_NE(cmd, nullptr);
    PanelStackPush(s, "menu", "PRIMEOPTLEGACY");
    struct Step {
        const char* command;
        const char* field;
    } empty[] = {{"RETRIEVE", ""}, {"RETRIEVE BACK", ""}},
      steps[] = {{"RETRIEVE", "FIND c"},      {"RETRIEVE", "FIND b"},      {"RETRIEVE x", "FIND a"},
                 {"RETRIEVE", "FIND c"},      {"RETRIEVE back", "FIND c"}, {"RETRIEVE BACK", "FIND a"},
                 {"RETRIEVE BACK", "FIND b"}, {"RETRIEVE", "FIND b"}};
    auto walk = [&](const Step* first, const Step* last) {
        for (const Step* st = first; st != last; st++) {
            PcmdFieldSet(p, "typed");
            DLMCaretSet(p, 10, 1);
            Run(st->command);
            EXPECT_EQ(field(), st->field) << st->command;
            EXPECT_EQ(p->caretRow, cmd->row) << st->command;
            EXPECT_EQ(p->caretCol, cmd->col) << st->command;
        }
    };
    walk(std::begin(empty), std::end(empty));
    for (const char* line : {"FIND a", "FIND b", "FIND c"}) PcmdHistoryRecord(s, line);
    walk(std::begin(steps), std::end(steps));

    VarPut(s, "ZPATH.DIALOGS", ShippedDialogsDir().c_str());
    VarPut(s, "ZRETRIEVEPCMDHISTORY", "TRUE");
    PcmdFieldSet(p, "typed");
    Run("RETRIEVE");
    EXPECT_EQ(PanelTopText(), "dialog:RPCMD") << UiMessagesJoined();
    EXPECT_EQ(field(), "typed");
    TaskFreeTopTe(s);
    s->mainWindow = nullptr;
    DestroyWindow(w);
}

// The words that stand for a dialog show it over the panel they were typed on.
TEST_F(GeneralCommands, DialogWordsShowTheirDialog) {
    const struct {
        const char* line;
        const char* shown;
    } cases[] = {{"ENCRYPT", "dialog:ENCRYPT"},       {"DECRYPT", "dialog:DECRYPT"},   {"GENOPTIONS", "dialog:GENOPT"},
                 {"PATHS", "dialog:PATHS"},           {"MULTILIST", "dialog:MULTOPEN"}, {"PRINTSTYLE", "dialog:PSTLLIST"},
                 {"COLORS", "dialog:CLRLIST"}};
    VarPut(s, "ZPATH.DIALOGS", ShippedDialogsDir().c_str());
    VarPut(s, "ZENCHELPMSGDONE", "TRUE");  // the notice before the first encryption was read
    for (const auto& c : cases) {
        PanelStackClear();
        PanelStackPush(s, "menu", "PRIMEOPTLEGACY");
        Ui().messages.clear();
        Run(c.line);
        EXPECT_EQ(PanelTopText(), c.shown) << c.line << ": " << UiMessagesJoined();
        while (TaskTop(s)) TaskFreeTop(s);
    }
}

// MENUSTYLE only at the primary option panel: MENUBAR as typed chooses the menu bar (and its row
// on the panel), anything else the legacy menus; the Display option group is written.
TEST_F(GeneralCommands, MenuStyleChoosesTheBarAsTypedOnly) {
    PanelStackPush(s, "menu", "PRIMEOPTLEGACY");
    PanelStackPush(s, "menu", "OTHER");
    Ui().messages.clear();
    Run("MENUSTYLE MENUBAR");
    EXPECT_EQ(LastMessage(), "Only allowed to use MENUSTYLE command at primary option panel or idle screen.");
    TaskFreeTopTe(s);
    CommandsRecorded commands;
    VarPut(s, "ZPATH.DIALOGS", ShippedDialogsDir().c_str());
    Run("MENUSTYLE MENUBAR");
    EXPECT_STREQ(VarGet(s, "ZMENUSTYLE"), "MenuBar");
    EXPECT_EQ(Te()->menuBarStyle, 1);
    EXPECT_EQ(p->chromeLayout, 2);
    // The style's primary option panel, alone on the stack in place of the one before.
    EXPECT_EQ(PanelStackText(), "dialog:PRIMEOPTMENUBAR ");
    EXPECT_EQ(std::string(VarGet(s, "ZPRIMETITLE")).find("Primary Option Panel"), std::string::npos);
    EXPECT_NE(GetFileAttributesA((std::string(s->userOptionsDir) + "\\vynoptions.display.txt").c_str()),
              INVALID_FILE_ATTRIBUTES);
    Run("MENUSTYLE menubar");
    EXPECT_STREQ(VarGet(s, "ZMENUSTYLE"), "Legacy");
    EXPECT_EQ(p->chromeLayout, 1);
    EXPECT_EQ(commands.Last(), "menu PrimeOptLegacy");
}

}  // namespace
