// The alias and backup-path lists' line commands with the option files they write, the BackupNew
// folder buttons, the Backspace style and the Attributes filter of a File List.
#include <windows.h>

#include <string>

#include "core/alias.h"
#include "core/edition.h"
#include "core/optgroups.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "dialogs/backupdlg.h"
#include "filelist/flist.h"
#include "tobel/shell/edition_te.h"
#include "tobel/filelist/flist_te.h"
#include "shipped_dialogs_fixture.h"

namespace {

class OptionLists : public ShippedDialogs {
protected:
    std::string Options(const char* group) { return FileRead(t.dir + "\\vynoptions." + group + ".txt"); }
};

// D deletes the alias of its row, the group file is written after each, and the list comes again;
// another command is refused, the rows after it are not visited, and the list comes again too.
TEST_F(OptionLists, AliasListsDeleteByLineCommand) {
    for (const char* a : {"XX EDIT", "YY BROWSE", "ZZ VIEW"}) ASSERT_EQ(AliasAdd(s, &s->cmdAliases, a, 1), 0);
    ASSERT_EQ(DialogLaunch(s, "ALIASCMD"), 0);
    ASSERT_EQ(Top(), "dialog:ALIASCMD") << UiMessagesJoined();
    EXPECT_STREQ(VarGet(s, "AliasCmd.List.2"), "YY              BROWSE");
    LineCommand(2, "d");
    Enter();
    EXPECT_EQ(AliasFind(&s->cmdAliases, "YY"), nullptr);
    EXPECT_EQ(Options("aliascmds").find("YY"), std::string::npos) << Options("aliascmds");
    EXPECT_NE(Options("aliascmds").find("ZZ"), std::string::npos);
    EXPECT_EQ(Top(), "dialog:ALIASCMD");
    EXPECT_STREQ(VarGet(s, "AliasCmd.List.0"), "2");
    EXPECT_EQ(Te()->panelStack.count, 2u);
    // Commands beside two rows (a macro's): both go.
    VarPut(s, "ZLISTLCMD.1", "D");
    VarPut(s, "ZLISTLCMD.2", "D");
    EXPECT_EQ(DialogCommitDispatch(s, "ALIASCMD"), 0);
    EXPECT_EQ(s->cmdAliases.head, nullptr);
    EXPECT_STREQ(VarGet(s, "AliasCmd.List.0"), "0");

    for (const char* a : {"P1 COBOL", "P2 JCL"}) ASSERT_EQ(AliasAdd(s, &s->profAliases, a, 0), 0);
    ASSERT_EQ(DialogLaunch(s, "ALIASPRF"), 0);
    VarPut(s, "ZLISTLCMD.1", "e");
    VarPut(s, "ZLISTLCMD.2", "D");
    Ui().messages.clear();
    EXPECT_EQ(DialogCommitDispatch(s, "ALIASPRF"), 0);
    EXPECT_TRUE(Shown("ID:  DLGALPRF5\n\n'E' line command not supported in this list")) << UiMessagesJoined();
    EXPECT_NE(AliasFind(&s->profAliases, "P2"), nullptr);
    EXPECT_EQ(Top(), "dialog:ALIASPRF");
    EXPECT_STREQ(VarGet(s, "ZLISTLCMD.2"), "");  // shown again with no command pending
}

// E on row 1 shows BackupNew with its paths; D on row 2 deletes that pair and rewrites the group;
// the list comes again once the message loop is back. Another letter is refused.
TEST_F(OptionLists, BackupListEditsAndDeletesPairs) {
    std::string a = Path("srcA"), b = Path("srcB"), to = Path("backups");
    for (const std::string& d : {a, b, to}) CreateDirectoryA(d.c_str(), nullptr);
    ASSERT_EQ(BackupPairAdd(s, a.c_str(), to.c_str()), 0);
    ASSERT_EQ(BackupPairAdd(s, b.c_str(), to.c_str()), 0);
    OptBackupPathsWrite();
    ASSERT_EQ(DialogLaunch(s, "BACKUP"), 0);
    ASSERT_EQ(Top(), "dialog:BACKUP") << UiMessagesJoined();
    VarPut(s, "ZLISTLCMD.1", "e");
    VarPut(s, "ZLISTLCMD.2", "d");
    Ui().posted.clear();
    EXPECT_EQ(DialogCommitDispatch(s, "BACKUP"), 0);
    EXPECT_STREQ(VarGet(s, "BackupNew.From"), a.c_str());
    EXPECT_STREQ(VarGet(s, "BackupNew.To"), to.c_str());
    EXPECT_EQ(Options("backuppaths").find(b), std::string::npos) << Options("backuppaths");
    EXPECT_NE(Options("backuppaths").find(a), std::string::npos);
    ASSERT_EQ(Ui().posted, std::vector<std::string>{"DIALOG BACKUP"});
    EXPECT_EQ(Top(), "dialog:BACKUP");  // BackupNew made way for the list to come again
    EXPECT_FALSE(DialogTaskOnTop(s, "BackupNew"));
    // An unknown letter, and ENTER without any command.
    Ui().messages.clear();
    Ui().posted.clear();
    VarPut(s, "ZLISTLCMD.1", "x");
    EXPECT_EQ(DialogCommitDispatch(s, "BACKUP"), 0);
    EXPECT_TRUE(Shown("Unkbown line command 'X'")) << UiMessagesJoined();
    EXPECT_EQ(Ui().posted, std::vector<std::string>{"DIALOG BACKUP"});
    PanelStackPush(s, "dialog", "BACKUP");
    Ui().messages.clear();
    EXPECT_EQ(DialogCommitDispatch(s, "BACKUP"), 0);
    EXPECT_TRUE(Shown("Specify line command before commiting dialog.")) << UiMessagesJoined();
}

// The folder buttons of BackupNew: the chosen folder fills its field, a cancelled chooser empties
// it; the dialog shows again with the other field as typed.
TEST_F(OptionLists, BackupNewFolderButtons) {
    VarPut(s, "BackupNew.From", "C:\\old");
    ASSERT_EQ(DialogLaunch(s, "BACKUPNEW"), 0);
    Type(2, "C:\\typed");
    Ui().folderChosen = "C:\\chosen";
    Enter("To...");
    EXPECT_STREQ(VarGet(s, "BackupNew.To"), "C:\\chosen");
    EXPECT_EQ(Field(1), "C:\\old");
    Ui().folderChosen = "";
    Enter("From...");
    EXPECT_STREQ(VarGet(s, "BackupNew.From"), "");
    EXPECT_EQ(Field(1), "");
    EXPECT_EQ(Field(2), "C:\\chosen");
    EXPECT_EQ(Top(), "dialog:BACKUPNEW");
    EXPECT_EQ(DialogAnswerPending(s), 1);
}

// BACKSPACE shows ZBACKSPACE; ENTER stores the style as the edit keys compare it, writes the Misc
// options with it and goes back.
TEST_F(OptionLists, BackspaceStyleIsStoredInMiscOptions) {
    EditionInstall(TobelEditionRecord());  // whose Misc options keep the style
    VarPut(s, "ZBACKSPACE", "NONDESTRUCTIVE");
    ASSERT_EQ(DialogLaunch(s, "BACKSPACE"), 0);
    EXPECT_EQ(Field(1), "NONDESTRUCTIVE");
    Type(1, "destructive");
    Enter();
    EXPECT_STREQ(VarGet(s, "ZBACKSPACE"), "DESTRUCTIVE");
    EXPECT_NE(Options("misc").find("BACKSPACE DESTRUCTIVE\r\n"), std::string::npos) << Options("misc");
    EXPECT_EQ(Top(), "menu:PRIMEOPTLEGACY");
    // Read back at the next start.
    VarPut(s, "ZBACKSPACE", "");
    OptMiscRead(s);
    EXPECT_STREQ(VarGet(s, "ZBACKSPACE"), "DESTRUCTIVE");
}

// ATTRIBUTES is a dialog of a File List panel: elsewhere it says so; on one, ENTER sets the filter
// of the boxes ticked (at least one) and the File List is listed anew.
TEST_F(OptionLists, AttributesFilterTheFileList) {
    Ui().messages.clear();
    ASSERT_EQ(DialogLaunch(s, "ATTRIBUTES"), 0);
    EXPECT_EQ(Top(), "menu:PRIMEOPTLEGACY");
    EXPECT_TRUE(Shown("DLGATTRIBUTES5")) << UiMessagesJoined();

    FListTeStateReset();
    const char* vars[][2] = {{"ZFLIST.SHOW", "Dir+File"}, {"ZFLIST.MODE", "Browse"}, {"ZFLIST.RECURS", "FALSE"},
                             {"ZFLIST.DIRMASK", "*"},     {"ZFLIST.LASTSORT.FIELD", "Name"},
                             {"ZFLIST.LASTSORT.DIRECTION", "A"}, {"ZSCROLLBAR.V", "FALSE"}};
    for (auto& v : vars) VarPut(s, v[0], v[1]);
    s->charWidth = 8;
    s->textHeight = s->rowHeight = 15;
    const std::string root = Path("tree");
    CreateDirectoryA(root.c_str(), nullptr);
    FileWrite(root + "\\a.txt", "x");
    const DWORD attributes = GetFileAttributesA((root + "\\a.txt").c_str());
    FListStartTe(s, root.c_str(), "*.*");
    FListTe* ft = FListTeCurrent();
    ASSERT_NE(ft, nullptr) << UiMessagesJoined();
    ASSERT_EQ(DialogLaunch(s, "ATTRIBUTES"), 0);
    ASSERT_EQ(Top(), "dialog:ATTRIBUTES") << UiMessagesJoined();
    for (const char* box : {"Archive", "ReadOnly", "System", "Hidden"})
        VarPut(s, (std::string("Attributes.Attr.") + box).c_str(), "FALSE");
    Ui().messages.clear();
    Enter();
    EXPECT_TRUE(Shown("ID:  DLGATTRIBUTES10\n\nMust check at least one attribute.")) << UiMessagesJoined();
    EXPECT_EQ(Top(), "dialog:ATTRIBUTES");
    VarPut(s, "Attributes.Attr.ReadOnly", "TRUE");
    ft->fl->refreshNeeded = 0;
    Enter();
    EXPECT_STREQ(VarGet(s, "ZFLIST.OPTION.ATTR.READONLY"), "MustBeOn");
    EXPECT_STREQ(VarGet(s, "ZFLIST.OPTION.ATTR.ARCHIVE"), "Ignore");
    EXPECT_STREQ(PanelTopKind(), "filelist");
    EXPECT_EQ(GetFileAttributesA((root + "\\a.txt").c_str()), attributes);  // the files keep theirs
    while (FListTeCurrent()) FListDestroyTe(s, FListTeCurrent());
    t.TasksEnd();
    FListTeStateReset();
}

}  // namespace
