// TobelEdition's user command, variables, window and external command dialogs on the panel, from
// the shipped definitions: the new user command and the file its ENTER writes, the list's line
// commands, the variables edited, found and emptied (a key never shown), the saved window
// positions restored and deleted, and the window size and external command run at ENTER.
#include <string>
#include <vector>

#include "core/calls.h"
#include "listdlg_fixture.h"

namespace {

class UserCmdDialogs : public ListDialogs {
protected:
    std::string dirA, dirB;
    void SetUp() override {
        ListDialogs::SetUp();
        dirA = Path("cmdA");
        dirB = Path("cmdB");
        CreateDirectoryA(dirA.c_str(), nullptr);
        CreateDirectoryA(dirB.c_str(), nullptr);
        VarPut(s, "ZPATH.USERCOMMANDS", (dirA + ";" + dirB).c_str());
    }
    // The row of the list whose text begins with the word, 0 when none.
    int RowOf(const char* list, const std::string& word) {
        const std::vector<std::string> rows = Rows(list);
        for (size_t i = 0; i < rows.size(); i++)
            if (rows[i].compare(0, word.size(), word) == 0) return static_cast<int>(i) + 1;
        return 0;
    }
};

// UCMDNEW starts with an External command that is interpreted and stops; ENTER writes the file.
// In the list, E shows its fields again, S runs it once the list has gone, a marker row and an
// unknown command are refused, D deletes the file.
TEST_F(UserCmdDialogs, NewEditRunAndDelete) {
    DialogLaunch(s, "UCMDNEW");
    ASSERT_EQ(Top(), "dialog:USERCMD2") << UiMessagesJoined();
    EXPECT_STREQ(VarGet(s, "UserCmd2.Mode"), "External");
    EXPECT_STREQ(VarGet(s, "UserCmd2.Interpret"), "TRUE");
    EXPECT_STREQ(VarGet(s, "UserCmd2.Stop"), "TRUE");
    EXPECT_STREQ(VarGet(s, "UserCmd2.Batch"), "FALSE");
    Type(1, "lines");
    Type(2, "Show the function keys");
    Type(3, "DIALOG VARS");
    Type(4, "Macro");
    Enter();
    EXPECT_EQ(Top(), "menu:PRIMEOPTLEGACY") << UiMessagesJoined();
    const std::string file = dirA + "\\vynusercmd.lines.txt";
    EXPECT_EQ(FileRead(file), "Name=LINES\r\nDescription=Show the function keys\r\nCommand=DIALOG VARS\r\nMode=Macro\r\n"
                              "Interpret=TRUE\r\nStop=TRUE\r\nBatch=FALSE\r\n");

    DialogLaunch(s, "USERCMD");
    ASSERT_EQ(Top(), "dialog:USERCMD") << UiMessagesJoined();
    const int row = RowOf("UserCmd.List", "LINES");
    ASSERT_GT(row, 1) << "below its folder's marker row";
    EXPECT_EQ(DialogListEntryOf(s, "UserCmd.List", 1)[0], '<');

    LineCommand(1, "d");
    Enter();
    EXPECT_TRUE(Shown("Not allowed to apply operation to path entry: <...>")) << UiMessagesJoined();
    EXPECT_EQ(Top(), "dialog:USERCMD");
    LineCommand(row, "q");
    Enter();
    EXPECT_TRUE(Shown("'Q' line command not supported in this list"));
    LineCommand(row, "b");
    Enter();
    EXPECT_TRUE(Shown("'B' line command not supported in this list")) << "a letter between C and S not listed";
    Enter();
    EXPECT_TRUE(Shown("Specify line command before commiting dialog."));

    VarPut(s, "UserCmd2.Description", "stale");
    LineCommand(row, "e");
    Enter();
    ASSERT_EQ(Top(), "dialog:USERCMD2") << UiMessagesJoined();
    EXPECT_EQ(Field(1), "LINES");
    EXPECT_EQ(Field(2), "Show the function keys");
    EXPECT_EQ(Field(3), "DIALOG VARS");
    GeneralPcmdSwitchTe(s, "END", "", GCMD_END);
    ASSERT_EQ(Top(), "dialog:USERCMD");

    HandlerLines().clear();
    LineCommand(RowOf("UserCmd.List", "LINES"), "s");
    Enter();
    EXPECT_EQ(HandlerLines(), std::vector<std::string>{"DIALOG VARS"}) << UiMessagesJoined();
    ASSERT_EQ(Top(), "dialog:VARS");
    EXPECT_STREQ(reinterpret_cast<PanelStackEntry*>(PanelStackTop()->link.next)->kind, "menu")
        << "the list went before the command ran";

    DialogLaunch(s, "USERCMD");
    LineCommand(RowOf("UserCmd.List", "LINES"), "D");
    Enter();
    EXPECT_EQ(GetFileAttributesA(file.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(Top(), "dialog:USERCMD");
    EXPECT_EQ(RowOf("UserCmd.List", "LINES"), 0);
}

// C and R hand the command to the shared copy and rename dialogs.
TEST_F(UserCmdDialogs, CopyAndRenameHandOver) {
    FileWrite(dirB + "\\vynusercmd.two.txt", "Name=TWO\nDescription=d\nCommand=TOP\nMode=Macro\n");
    DialogLaunch(s, "USERCMD");
    const int row = RowOf("UserCmd.List", "TWO");
    ASSERT_GT(row, 0) << UiMessagesJoined();
    LineCommand(row, "c");
    Enter();
    EXPECT_STREQ(VarGet(s, "ZCOPYOBJ.TITLE"), "Copy User Command");
    EXPECT_STREQ(VarGet(s, "COPYOBJ.FROM"), "TWO");
    ASSERT_FALSE(Ui().posted.empty());
    EXPECT_EQ(Ui().posted.back(), "DIALOG COPYOBJ");
    LineCommand(row, "r");
    Enter();
    EXPECT_STREQ(VarGet(s, "ZRENAMEOBJ.TITLE"), "Rename User Command");
    EXPECT_STREQ(VarGet(s, "RENAMEOBJ.FROM"), "TWO");
    EXPECT_EQ(Ui().posted.back(), "DIALOG RENAMEOBJ");
}

using VarsDialogs = UserCmdDialogs;

// E on a row: VarEdit with the variable's own value (its leading blanks too) and its persistent
// flag; ENTER stores it and the list comes again. NO gives Persist FALSE. A key is never shown.
TEST_F(VarsDialogs, EditKeepsTheValueAndNeverShowsAKey) {
    VarPut(s, "MYVAR", "  spaced value");
    VarSetPersistent(s, "MYVAR", 1);
    VarPut(s, "MYOTHER", "x");
    VarPut(s, "Encrypt.Key", "secret");
    DialogLaunch(s, "VARS");
    ASSERT_EQ(Top(), "dialog:VARS") << UiMessagesJoined();
    const int row = RowOf("Vars.List", "MYVAR ");
    ASSERT_GT(row, 0);
    LineCommand(row, "e");
    Enter();
    ASSERT_EQ(Top(), "dialog:VAREDIT") << UiMessagesJoined();
    EXPECT_EQ(Field(1), "MYVAR");
    EXPECT_STREQ(VarGet(s, "VarEdit.Value"), VarGet(s, "MYVAR")) << "the variable's own value";
    EXPECT_STREQ(DLMObjFind(p, "DLG_INFIELD_3")->text, "ON ");
    Type(2, "new value");
    Enter();
    EXPECT_EQ(Top(), "dialog:VARS") << UiMessagesJoined();
    EXPECT_STREQ(VarGet(s, "MYVAR"), "new value");

    LineCommand(RowOf("Vars.List", "MYOTHER"), "S");
    Enter();
    ASSERT_EQ(Top(), "dialog:VAREDIT");
    EXPECT_STREQ(VarGet(s, "VarEdit.Persist"), "FALSE");
    GeneralPcmdSwitchTe(s, "END", "", GCMD_END);

    const int key = RowOf("Vars.List", "ENCRYPT.KEY");
    ASSERT_GT(key, 0);
    EXPECT_EQ(DialogListEntryOf(s, "Vars.List", key).find("secret"), std::string::npos);
    LineCommand(key, "e");
    Enter();
    EXPECT_TRUE(Shown("holds an encryption key")) << UiMessagesJoined();
    EXPECT_EQ(Top(), "dialog:VARS");
    EXPECT_STREQ(VarGet(s, "Encrypt.Key"), "secret");
    EXPECT_STRNE(VarGet(s, "VarEdit.Value"), "secret");
}

// D empties the variable and its flag; another command is refused and the list shown from its
// row; VARNEW makes a variable, an empty name refused (DLGVARS10) with the dialog kept.
TEST_F(VarsDialogs, DeleteRefuseAndNew) {
    for (int i = 0; i < 40; i++) VarPut(s, ("AVAR" + std::to_string(i)).c_str(), "v");
    VarPut(s, "MYVAR", "gone soon");
    VarSetPersistent(s, "MYVAR", 1);
    DialogLaunch(s, "VARS");
    const int row = RowOf("Vars.List", "MYVAR ");
    ASSERT_GT(row, 30);
    VarPut(s, "Vars.List.Top", std::to_string(row - 1).c_str());
    DialogListSetTop(s, row);
    LineCommand(row, "x");
    Enter();
    EXPECT_TRUE(Shown("'X' line command not supported in this list")) << UiMessagesJoined();
    EXPECT_EQ(VarGetInt(s, "Vars.List.Top"), row - 1);
    LineCommand(row, "d");
    Enter();
    EXPECT_STREQ(VarGet(s, "MYVAR"), "");
    EXPECT_EQ(RowOf("Vars.List", "MYVAR "), 0);
    EXPECT_EQ(Top(), "dialog:VARS");

    Enter("New");
    ASSERT_EQ(Top(), "dialog:VAREDIT") << UiMessagesJoined();
    Enter();
    EXPECT_TRUE(Shown("VAR name must be specified.")) << UiMessagesJoined();
    EXPECT_EQ(Top(), "dialog:VAREDIT");
    Type(1, "brandnew");
    Type(2, "fresh");
    CheckboxToggle(p, DLMObjFind(p, "DLG_INFIELD_3"));
    Enter();
    EXPECT_EQ(Top(), "dialog:VARS");
    EXPECT_STREQ(VarGet(s, "BRANDNEW"), "fresh");
    EXPECT_GT(RowOf("Vars.List", "BRANDNEW"), 0);
}

// Find shows the list from the first name that begins with the text typed; an unknown one says so.
TEST_F(VarsDialogs, FindShowsTheListFromTheName) {
    for (int i = 0; i < 40; i++) VarPut(s, ("AVAR" + std::to_string(i)).c_str(), "v");
    VarPut(s, "MYVAR", "here");
    DialogLaunch(s, "VARS");
    Enter("Find");
    ASSERT_EQ(Top(), "dialog:VARFIND") << UiMessagesJoined();
    Type(1, "myv");
    Enter();
    ASSERT_EQ(Top(), "dialog:VARS") << UiMessagesJoined();
    const int row = RowOf("Vars.List", "MYVAR ");
    EXPECT_EQ(VarGetInt(s, "Vars.List.Top"), row - 1);
    EXPECT_NE(DLMObjFind(p, ("LISTLCMD." + std::to_string(row)).c_str()), nullptr) << "shown from that row";
    Enter("Find");
    Type(1, "qqq");
    Enter();
    EXPECT_TRUE(Shown("Variable 'QQQ' not found.")) << UiMessagesJoined();
    EXPECT_EQ(Top(), "dialog:VARS");
    Enter("Find");
    Type(1, "");
    Enter();
    EXPECT_TRUE(Shown("FIND requires variable name."));
}

using WindowDialogs = ListDialogs;

// S restores a saved position through WINDOW NAME and goes back; D deletes its file and lists the
// rest, or goes back when it was the only one; another command is refused.
TEST_F(WindowDialogs, SavedPositionsRestoredAndDeleted) {
    FileWrite(Path("vynposition.home.txt"), "10 10 500 400\n");
    FileWrite(Path("vynposition.work.txt"), "20 20 600 500\n");
    DialogLaunch(s, "WINSAVED");
    ASSERT_EQ(Top(), "dialog:WINSAVED") << UiMessagesJoined();
    EXPECT_EQ(Rows("WinSaved.List"), (std::vector<std::string>{"HOME", "WORK"}));
    LineCommand(2, "z");
    Enter();
    EXPECT_TRUE(Shown("'Z' line command not supported in this list.")) << UiMessagesJoined();
    {
        CommandsRecorded recorded;
        LineCommand(2, "s");
        Enter();
        EXPECT_EQ(CommandsRecorded::Lines(), std::vector<std::string>{"WINDOW NAME WORK"});
    }
    EXPECT_EQ(Top(), "menu:PRIMEOPTLEGACY");

    DialogLaunch(s, "WINSAVED");
    LineCommand(1, "d");
    Enter();
    EXPECT_EQ(GetFileAttributesA(Path("vynposition.home.txt").c_str()), INVALID_FILE_ATTRIBUTES);
    ASSERT_FALSE(Ui().posted.empty());
    EXPECT_EQ(Ui().posted.back(), "DIALOG WINSAVED");
    EXPECT_EQ(Top(), "menu:PRIMEOPTLEGACY") << "the list's entry went for the one to come";
    DialogLaunch(s, "WINSAVED");
    ASSERT_EQ(Rows("WinSaved.List"), std::vector<std::string>{"WORK"});
    const size_t posted = Ui().posted.size();
    LineCommand(1, "d");
    Enter();
    EXPECT_EQ(Top(), "menu:PRIMEOPTLEGACY");
    EXPECT_EQ(Ui().posted.size(), posted) << "the only one: back, no list to come";
    EXPECT_EQ(GetFileAttributesA(Path("vynposition.work.txt").c_str()), INVALID_FILE_ATTRIBUTES);

    // A file another program holds open stays, and the list says so.
    FileWrite(Path("vynposition.held.txt"), "1 1 300 200\n");
    HANDLE held = CreateFileA(Path("vynposition.held.txt").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    DialogLaunch(s, "WINSAVED");
    LineCommand(1, "d");
    Enter();
    CloseHandle(held);
    EXPECT_TRUE(Shown("Unable to delete saved window position file")) << UiMessagesJoined();
    EXPECT_NE(GetFileAttributesA(Path("vynposition.held.txt").c_str()), INVALID_FILE_ATTRIBUTES);
}

// WINQUICKSIZE starts from 66 per cent, centred, and runs WINDOW with the fields at ENTER; a size
// outside 33 to 100 is refused by its field.
TEST_F(WindowDialogs, QuickSizeRunsWindow) {
    DialogLaunch(s, "WINQUICKSIZE");
    ASSERT_EQ(Top(), "dialog:WINQUICKSIZE") << UiMessagesJoined();
    EXPECT_EQ(Field(1), "66");
    EXPECT_EQ(Field(2), "66");
    EXPECT_EQ(Field(3), "Center");
    EXPECT_EQ(Field(4), "Center");
    Type(1, "20");
    Enter();
    EXPECT_TRUE(Shown("must be integer between 33 and 100")) << UiMessagesJoined();
    EXPECT_EQ(Top(), "dialog:WINQUICKSIZE");
    Type(1, "80");
    Type(3, "Top");
    CommandsRecorded recorded;
    Enter();
    EXPECT_EQ(CommandsRecorded::Lines().front(), "WINDOW VSIZE 66 HSIZE 80 VPOS Top HPOS Center");
}

// WINQUICKPOS: a place's button leaves the dialog and places the window there.
TEST_F(WindowDialogs, QuickPosButtonPlacesTheWindow) {
    DialogLaunch(s, "WINQUICKPOS");
    ASSERT_EQ(Top(), "dialog:WINQUICKPOS") << UiMessagesJoined();
    HandlerLines().clear();
    Enter("bottom right");
    ASSERT_FALSE(HandlerLines().empty()) << UiMessagesJoined();
    EXPECT_EQ(HandlerLines().front(), "END;WINDOW VPOS BOTTOM HPOS RIGHT");
    EXPECT_EQ(Top(), "menu:PRIMEOPTLEGACY") << UiMessagesJoined();
}

// XCMD: Interpret and Stop on, Batch off; ENTER without a command is refused by its field, with one
// it runs outside the editor as the boxes say.
TEST_F(WindowDialogs, ExternalCommandRuns) {
    static std::vector<std::string> runs;
    runs.clear();
    auto saved = g_calls.xcmdRun;
    g_calls.xcmdRun = [](SessionContext*, const char* c, const char* i, const char* st, const char* b) {
        runs.push_back(std::string(c) + "|" + i + "|" + st + "|" + b);
        return 0;
    };
    DialogLaunch(s, "XCMD");
    ASSERT_EQ(Top(), "dialog:XCMD") << UiMessagesJoined();
    EXPECT_STREQ(DLMObjFind(p, "DLG_INFIELD_2")->text, "ON ");
    EXPECT_STREQ(DLMObjFind(p, "DLG_INFIELD_4")->text, "OFF");
    Enter();
    EXPECT_TRUE(Shown("Required field 'Command', must be specified.")) << UiMessagesJoined();
    EXPECT_TRUE(runs.empty());
    Type(1, "dir /w");
    CheckboxToggle(p, DLMObjFind(p, "DLG_INFIELD_3"));
    Enter();
    EXPECT_EQ(runs, std::vector<std::string>{"dir /w|TRUE|FALSE|FALSE"});
    EXPECT_EQ(Top(), "menu:PRIMEOPTLEGACY");
    g_calls.xcmdRun = saved;
}

}  // namespace
