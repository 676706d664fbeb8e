// File List line commands answered in the dialogs they show on the panel, laid out from the
// shipped definitions: rename, information, copy and move of several files; and the File List's
// help dialog and END, each going back to the File List panel drawn again.
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/calls.h"
#include "core/ui.h"
#include "shell/dispatch.h"
#include "tobel/dialogs/dialogrun_te.h"
#include "tobel/dialogs/dialogcmd_te.h"
#include "tobel/filelist/flistcmds_te.h"
#include "tobel/filelist/flistlcmd_te.h"
#include "tobel/filelist/flistpanel_te.h"
#include "tobel/shell/gencmds_te.h"
#include "tobel/core/keys_te.h"
#include "flist_fixture.h"

namespace {

// The command router's part these tests need: DIALOG <name> through the edition's dialog launch
// (the re-show idiom runs it), every other line through the dispatcher.
int DialogRouting(SessionContext* s, const char* line) {
    if (!_strnicmp(line, "DIALOG ", 7)) return DialogLaunch(s, line + 7);
    return PcmdExecute(s, line);
}

class FListDialogs : public FListTeTest {
protected:
    void SetUp() override {
        FListTeTest::SetUp();
        // The edition's seam: dialogs on the panel, a File List's windows its panel.
        g_ui.dialogRun = DialogRunShownTe;
        g_ui.flistPaneOpen = [](SessionContext* s2, FList* fl) { return FListTeAttach(s2, fl); };
        g_ui.flistPaneClose = [](FList* fl) { FListTeDetach(Te()->s, fl); };
        g_ui.flistRepaint = [](FList* fl) { FListTeRepaint(Te()->s, fl); };
        g_calls.pcmdExecute = DialogRouting;
        Ui().answers.assign(50, UI_ANSWER_YES);
        const std::string dialogs = ShippedDialogsDir();
        ASSERT_FALSE(dialogs.empty()) << "TobelEdition's Dialogs folder is not in the build's install tree";
        VarPut(s, "ZPATH.DIALOGS", dialogs.c_str());
        VarPut(s, "ZMSGROW", "2 Bottom of window");
    }
    std::string Field(int n) { return DialogFieldText(n); }
    void FieldType(int n, const char* text) { ASSERT_TRUE(DialogFieldType(n, text)) << "field " << n; }
    void Enter() { PanelEnterWith(); }
    std::string Top() { return PanelTopText(); }
};

// R beside two files: each in turn in the rename dialog; a refused name keeps the dialog as typed,
// a good one renames and marks the entry, END skips the next, and the File List comes back.
TEST_F(FListDialogs, RenameInTurnThroughTheDialog) {
    Write("a.txt", "A");
    Write("b.txt", "B");
    ChromePanel();
    FListTe* ft = Open();
    ASSERT_NE(ft, nullptr);
    Type(ft, "a.txt", "r");
    Type(ft, "b.txt", "r");
    Enter();
    ASSERT_EQ(Top(), "dialog:RENAME") << Said();
    EXPECT_EQ(Field(1), "a.txt");
    FieldType(1, "bad:name");
    Enter();
    EXPECT_NE(Said().find("name element has invalid character"), std::string::npos) << Said();
    EXPECT_EQ(Top(), "dialog:RENAME");
    EXPECT_EQ(Field(1), "bad:name");
    EXPECT_TRUE(Exists("a.txt"));
    FieldType(1, "a2.txt");
    Enter();
    EXPECT_FALSE(Exists("a.txt"));
    EXPECT_EQ(FileRead(root + "\\a2.txt"), "A");
    ASSERT_EQ(Top(), "dialog:RENAME") << "the second entry's dialog";
    EXPECT_EQ(Field(1), "b.txt");
    GeneralPcmdSwitchTe(s, "END", "", GCMD_END);
    EXPECT_EQ(Top(), "filelist:FLIST");
    EXPECT_FALSE(TaskTop(s) && TaskTop(s)->kind == TASK_DIALOG);
    EXPECT_TRUE(Exists("b.txt"));
    EXPECT_EQ(Rows(ft), (std::vector<std::string>{"<top>", "a2.txt", "b.txt", "<bottom>"}));
    EXPECT_EQ(ft->rowEntry[1]->action, DIRACT_RENAME);
    EXPECT_NE(DLMObjFind(Te()->panel, "FLISTPXBPATH"), nullptr) << "the File List panel is drawn again";
}

// The rename dialog answered with the name as it was, or emptied: nothing renamed and nothing said;
// the entry gets no mark.
TEST_F(FListDialogs, RenameToTheSameNameOrNoneChangesNothing) {
    Write("a.txt", "A");
    ChromePanel();
    FListTe* ft = Open();
    ASSERT_NE(ft, nullptr);
    for (const char* typed : {"a.txt", ""}) {
        Ui().messages.clear();
        Type(ft, "a.txt", "r");
        Enter();
        ASSERT_EQ(Top(), "dialog:RENAME") << Said();
        FieldType(1, typed);
        Enter();
        EXPECT_EQ(Top(), "filelist:FLIST") << typed;
        EXPECT_EQ(FileRead(root + "\\a.txt"), "A") << typed;
        EXPECT_EQ(Said(), "") << typed;
        EXPECT_EQ(Rows(ft), (std::vector<std::string>{"<top>", "a.txt", "<bottom>"})) << typed;
        EXPECT_NE(ft->rowEntry[1]->action, DIRACT_RENAME) << typed;
    }
}

// I beside a file: its information dialog; a box ticked and OK sets the attribute on disk.
TEST_F(FListDialogs, InformationSetsTheTickedAttributes) {
    Write("f.txt", "F");
    ChromePanel();
    FListTe* ft = Open();
    ASSERT_NE(ft, nullptr);
    Type(ft, "f.txt", "i");
    Enter();
    ASSERT_EQ(Top(), "dialog:PROPERTY") << Said();
    EXPECT_EQ(Field(1), root + "\\f.txt");
    PanelObj* readOnly = DLMObjFind(Te()->panel, "DLG_INFIELD_4");
    ASSERT_NE(readOnly, nullptr);
    CheckboxToggle(Te()->panel, readOnly);
    Enter();
    const DWORD attrs = GetFileAttributesA((root + "\\f.txt").c_str());
    EXPECT_TRUE(attrs != INVALID_FILE_ATTRIBUTES && (attrs & FILE_ATTRIBUTE_READONLY)) << Said();
    EXPECT_EQ(Top(), "filelist:FLIST");
    SetFileAttributesA((root + "\\f.txt").c_str(), FILE_ATTRIBUTE_NORMAL);
}

// C beside two files: the copymany dialog; OK copies both, and no line command is left to run a
// second time.
TEST_F(FListDialogs, CopyManyRunsOnceThroughTheDialog) {
    Dir("out");
    Write("a.txt", "A");
    Write("b.txt", "B");
    ChromePanel();
    FListTe* ft = Open();
    ASSERT_NE(ft, nullptr);
    Type(ft, "a.txt", "c");
    Type(ft, "b.txt", "c");
    Enter();
    ASSERT_EQ(Top(), "dialog:COPYMANY") << Said();
    EXPECT_STREQ(VarGet(s, "ZCOPY.TITLE"), "Copy Files");
    FieldType(1, "out");
    Enter();
    EXPECT_EQ(FileRead(root + "\\out\\a.txt"), "A") << Said();
    EXPECT_EQ(FileRead(root + "\\out\\b.txt"), "B");
    EXPECT_EQ(Top(), "filelist:FLIST");
    EXPECT_EQ(std::string(VarGet(s, "ZCOPY.TO.CHOICE.1")), root + "\\out");
    for (int i = 0; i < ft->listRowCount && ft->rowKind[i] != FROW_NONE; ++i)
        if (ft->rowKind[i] == FROW_ENTRY) {
            EXPECT_STREQ(ft->rowEntry[i]->pending, "") << ft->rowEntry[i]->name;
        }
    // Enter again: nothing is copied again (the copies would be asked about).
    DeleteFileA((root + "\\out\\a.txt").c_str());
    Enter();
    EXPECT_FALSE(Exists("out\\a.txt"));
    EXPECT_EQ(Top(), "filelist:FLIST");
}

// M of a file onto a file that exists, with Overwrite NEVER: nothing moves, the source stays and
// the dialog is shown again for the user to choose otherwise.
TEST_F(FListDialogs, MoveOntoAKeptTargetKeepsTheSource) {
    Dir("out");
    Write("a.txt", "new");
    Write("out\\a.txt", "old");
    ChromePanel();
    FListTe* ft = Open();
    ASSERT_NE(ft, nullptr);
    Type(ft, "a.txt", "m");
    Enter();
    ASSERT_EQ(Top(), "dialog:COPY") << Said();
    FieldType(1, "out");
    FieldType(3, "NEVER");
    Enter();
    EXPECT_EQ(FileRead(root + "\\a.txt"), "new") << Said();
    EXPECT_EQ(FileRead(root + "\\out\\a.txt"), "old");
    EXPECT_EQ(Top(), "dialog:COPY");
    GeneralPcmdSwitchTe(s, "CANCEL", "", GCMD_CANCEL);
    EXPECT_EQ(Top(), "filelist:FLIST");
}

// HELP shows the File List's help dialog, whose OK goes back to the File List drawn again; END on
// the File List ends it and its panel.
TEST_F(FListDialogs, HelpGoesBackAndEndEndsTheList) {
    Write("a.txt");
    ChromePanel();
    PanelStackPush(s, "menu", "PRIMEOPTLEGACY");
    FListTe* ft = Open();
    ASSERT_NE(ft, nullptr);
    VarPut(s, "ZFLIST.SHOW", "FileOnly");
    FListPcmdSwitchTe(s, "", FLTE_HELP);
    ASSERT_EQ(Top(), "dialog:HELPFLIST") << Said();
    EXPECT_EQ(DLMObjFind(Te()->panel, "FLISTPXBPATH"), nullptr);
    Enter();
    EXPECT_EQ(Top(), "filelist:FLIST");
    EXPECT_NE(DLMObjFind(Te()->panel, "FLISTPXBPATH"), nullptr);
    EXPECT_STREQ(VarGet(s, "ZFLIST.SHOW"), "FileOnly") << "kept while a File List is current";
    EXPECT_STREQ(VarGet(s, "ZFLISTPATH"), root.c_str());
    GeneralPcmdSwitchTe(s, "END", "", GCMD_END);
    EXPECT_EQ(FListTeCurrent(), nullptr);
    EXPECT_EQ(FListCurrent(s), nullptr);
    EXPECT_EQ(Top(), "menu:PRIMEOPTLEGACY");
    EXPECT_STREQ(VarGet(s, "ZFLIST.SHOW"), "Dir+File");
}

using FListPanelCommands = FListDialogs;

// The general commands of the File List panel's buttons: the Show combo refused in a recursive
// list, the scroll amount stepped and shown on its button, the New and Browse folder choosers.
TEST_F(FListPanelCommands, ButtonsOfTheFileListPanel) {
    Dir("sub");
    Write("a.txt");
    Write("sub\\in.txt");
    VarPut(s, "ZSCROLLBTN", "TRUE");
    VarPut(s, "ZFLIST.OPTION.VSCROLL", "PAGE");
    ChromePanel();
    FListTe* ft = Open();
    ASSERT_NE(ft, nullptr);
    auto button = [&]() {
        PanelObj* b = DLMObjFind(Te()->panel, "SCROLLBTN");
        return b ? std::string(b->text) : std::string("<none>");
    };
    EXPECT_EQ(button(), " Scroll=PAGE ");
    GeneralPcmdSwitchTe(s, "TOGGLESCROLL", "", GCMD_TOGGLESCROLL);
    EXPECT_STREQ(VarGet(s, "ZFLIST.OPTION.VSCROLL"), "MAX");
    EXPECT_EQ(button(), " Scroll=MAX  ");
    EXPECT_NE(FileRead(std::string(s->userOptionsDir) + "\\vynoptions.flist.txt").find("MAX"), std::string::npos);
    GeneralPcmdSwitchTe(s, "TOGGLESCROLL", "", GCMD_TOGGLESCROLL);
    EXPECT_STREQ(VarGet(s, "ZFLIST.OPTION.VSCROLL"), "CSR");

    // The New button: a folder chosen is entered as the path, and the list shows it.
    Ui().folderChosen = root + "\\sub";
    GeneralPcmdSwitchTe(s, "CODFLISTPXBPATH", "", GCMD_CODFLISTPXBPATH);
    ASSERT_NE(FListTeCurrent(), nullptr);
    EXPECT_EQ(std::string(FListPathTe(FListTeCurrent())), root + "\\sub\\");
    EXPECT_EQ(Rows(FListTeCurrent()), (std::vector<std::string>{"<top>", "in.txt", "<bottom>"}));

    // Show refused in a recursive list.
    StrCopyField(FListTeCurrent()->fl->recurs, "TRUE");
    Ui().messages.clear();
    GeneralPcmdSwitchTe(s, "FLISTCOMBOSHOW", "", GCMD_FLISTCOMBOSHOW);
    EXPECT_EQ(LastMessage(), "Not allowed to change  'Show'  choice in recursive File List.");
    StrCopyField(FListTeCurrent()->fl->recurs, "FALSE");
}

// FILELIST NEWSTANDARD lists the path and type of the panel fields; FILELIST SHOW brings back the
// directories excluded from view.
TEST_F(FListPanelCommands, FileListFromTheFieldsAndDirectoriesShownAgain) {
    Dir("d1");
    Write("a.txt");
    Write("b.log");
    ChromePanel();
    VarPut(s, "ZFLISTPXBPATH", root.c_str());
    VarPut(s, "ZFLISTPXBEXT", "*.log");
    VarPut(s, "ZMULTILIST", "TRUE");
    GeneralPcmdSwitchTe(s, "FILELIST", "newstandard", GCMD_FILELIST);
    FListTe* ft = FListTeCurrent();
    ASSERT_NE(ft, nullptr) << Said();
    EXPECT_EQ(Rows(ft), (std::vector<std::string>{"<top>", "/d1", "b.log", "<bottom>"}));
    EXPECT_STREQ(VarGet(s, "ZMULTILIST"), "FALSE");
    ft->rowEntry[1]->excluded = 1;
    FListCountsTe(ft);
    FListPanelBuild(s, ft);
    EXPECT_EQ(Rows(ft), (std::vector<std::string>{"<top>", "b.log", "<bottom>"}));
    GeneralPcmdSwitchTe(s, "FILELIST", "SHOW", GCMD_FILELIST);
    EXPECT_EQ(Rows(ft), (std::vector<std::string>{"<top>", "/d1", "b.log", "<bottom>"}));
}

// CODCOPY, the copy dialog's Browse button: the folder chosen becomes the target shown again; a
// cancelled chooser leaves the target as it was.
TEST_F(FListPanelCommands, CopyBrowseFillsTheTarget) {
    Dir("out");
    Write("a.txt");
    ChromePanel();
    FListTe* ft = Open();
    ASSERT_NE(ft, nullptr);
    Type(ft, "a.txt", "c");
    Enter();
    ASSERT_EQ(Top(), "dialog:COPY") << Said();
    const std::string before = Field(1);
    Ui().folderChosen = "";
    GeneralPcmdSwitchTe(s, "CODCOPY", "", GCMD_CODCOPY);
    EXPECT_EQ(Top(), "dialog:COPY");
    EXPECT_EQ(Field(1), before);
    EXPECT_EQ(Ui().folderBrowses.size(), 1u);
    Ui().folderChosen = root + "\\out";
    GeneralPcmdSwitchTe(s, "CODCOPY", "", GCMD_CODCOPY);
    EXPECT_EQ(Top(), "dialog:COPY");
    EXPECT_EQ(Field(1), root + "\\out");
    Enter();
    EXPECT_TRUE(Exists("out\\a.txt")) << Said();
}

// BROWSE, EDIT or VIEW of a directory or of a wildcard name opens a File List panel in that mode;
// a directory becomes the File List fields' path and type.
TEST_F(FListPanelCommands, BrowseOfAFolderOrAMaskOpensAFileList) {
    Dir("d1");
    Write("a.txt");
    Write("b.log");
    ChromePanel();
    GeneralPcmdSwitchTe(s, "EDIT", root.c_str(), GCMD_EDIT);
    FListTe* ft = FListTeCurrent();
    ASSERT_NE(ft, nullptr) << Said();
    EXPECT_EQ(Top(), "filelist:FLIST");
    EXPECT_EQ(Rows(ft), (std::vector<std::string>{"<top>", "/d1", "a.txt", "b.log", "<bottom>"}));
    EXPECT_EQ(ft->modeChar, 'E');
    EXPECT_STREQ(VarGet(s, "ZFLISTPXBPATH"), root.c_str());
    EXPECT_STREQ(VarGet(s, "ZFLISTPXBEXT"), "*.*");
    GeneralPcmdSwitchTe(s, "VIEW", (root + "\\*.log").c_str(), GCMD_VIEW);
    FListTe* masked = FListTeCurrent();
    ASSERT_NE(masked, nullptr) << Said();
    ASSERT_NE(masked, ft);
    EXPECT_EQ(masked->modeChar, 'V');
    EXPECT_EQ(Rows(masked), (std::vector<std::string>{"<top>", "/d1", "b.log", "<bottom>"}));
}

}  // namespace
