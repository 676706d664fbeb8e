// TobelEdition's drive dialogs (line commands on the shared rows) and its dynamic lists: the rows
// of the definition files, each line command, the definition written by DYNLISTNEW byte for byte
// and a list run.
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/history.h"
#include "dialogs/namedlist.h"
#include "tobel/dialogs/drivedlg_te.h"
#include "dialogs_fixture.h"

namespace {

class DriveDialogs : public TeDialogTest {
protected:
    void SetUp() override {
        TeDialogTest::SetUp();
        Ui().drives['C'] = {"NTFS", "System", 100ull << 30, 40ull << 30, true};
        Ui().drives['E'] = {"FAT32", "", 8ull << 30, 1ull << 30, true};
        s->driveListStale = 1;
    }
};

// S beside a drive posts a File List of its root (the dialog gone); another command is refused and
// the list shown again; ENTER with none says what to do.
TEST_F(DriveDialogs, DriveListSelectStartsAFileList) {
    Dialog("DRIVELIST");
    ASSERT_EQ(Top(), "dialog:DRIVELIST") << Said();
    ASSERT_EQ(Var("DriveList.List.0"), "4");
    EXPECT_EQ(Var("DriveList.List.4").substr(0, 2), "E:");
    Ui().messages.clear();
    Enter();
    EXPECT_EQ(Said(), "You must select a drive before clicking on OPEN or pressing ENTER.");
    EXPECT_EQ(Top(), "dialog:DRIVELIST");
    Ui().messages.clear();
    LineType(3, "d");
    Enter();
    EXPECT_EQ(Said(), "DLGDRIVELIST20: 'D' line command not supported in this list");
    EXPECT_EQ(Top(), "dialog:DRIVELIST");
    EXPECT_EQ(Te()->panelStack.count, 2u);
    VarPut(s, "ZFLIST.RECURS", "TRUE");
    VarPut(s, "ZFLIST.SHOW", "Dir");
    LineType(4, "s");
    Enter();
    EXPECT_EQ(Top(), "menu:PRIMEOPTLEGACY");
    EXPECT_EQ(Ui().posted, (std::vector<std::string>{"FILELIST NEWSTANDARD"}));
    EXPECT_EQ(Var("ZFLISTPXBPATH"), "E:\\");
    EXPECT_EQ(Var("ZFLISTPXBEXT"), "*.*");
    EXPECT_EQ(Var("ZFLIST.SHOW"), "Dir+File");
    EXPECT_EQ(Var("ZFLIST.RECURS"), "FALSE");
}

// S beside an absent drive letter opens DRIVETOURL2 for it with its mapping; any other command,
// or none, is refused with its own message and the list posted again.
TEST_F(DriveDialogs, DriveToUrlSelectsOneDrive) {
    VarPut(s, "ZMAPNETWORKDRIVE.F", "\\\\srv\\share");
    Dialog("DRIVETOURL");
    ASSERT_EQ(Top(), "dialog:DRIVETOURL") << Said();
    ASSERT_EQ(Var("DriveToURL.List.1"), "D:  not mapped");
    ASSERT_EQ(Var("DriveToURL.List.2"), "F:  \\\\srv\\share");
    LineType(2, "s");
    Enter();
    EXPECT_EQ(Var("DriveToURL2.Drive"), "F:");
    EXPECT_EQ(Var("DriveToURL2.URL"), "\\\\srv\\share");
    EXPECT_EQ(Ui().posted, (std::vector<std::string>{"DIALOG DriveToURL2"}));
    struct Case {
        const char* command;
        const char* said;
    } cases[] = {{"e", "DLGDRIVETOURL05: Only line command allowed is S(select)."},
                 {"", "DLGDRIVETOURL10: Select one entry, then apply action."}};
    for (const Case& c : cases) {
        Ui().messages.clear();
        Ui().posted.clear();
        Dialog("DRIVETOURL");
        if (*c.command) LineType(1, c.command);
        Enter();
        EXPECT_EQ(Said(), c.said);
        EXPECT_EQ(Ui().posted, (std::vector<std::string>{"DIALOG DriveToURL"}));
        EXPECT_EQ(Top(), "menu:PRIMEOPTLEGACY") << "the entry is dropped for the posted one";
        PanelStackPush(s, "dialog", "DRIVETOURL");
        GeneralPcmdSwitchTe(s, "CANCEL", "", GCMD_CANCEL);
    }
}

// ---------------------------------------------------------------------------------------------

class DynLists : public TeDialogTest {
protected:
    std::string dir;
    void SetUp() override {
        TeDialogTest::SetUp();
        dir = t.Path("lists");
        CreateDirectoryA(dir.c_str(), nullptr);
        VarPut(s, "ZPATH.DYNLIST", dir.c_str());
    }
    void List(const std::string& name, const std::string& text) {
        FileWrite(dir + "\\VynNamedLst." + name + ".txt", text);
    }
    std::string Row(int n) { return Var(("DynListOpen.List." + std::to_string(n)).c_str()); }
};

// The rows: the name padded to at least 22 characters, the description or the words for none; a
// second opening without a change keeps the rows, one after a change reads the files again.
TEST_F(DynLists, RowsBuiltOnceUntilAChange) {
    List("SRC", "Description=Sources\nPath=C:\\src\n");
    List("bare", "Path=C:\\\n");
    Dialog("DYNLISTOPEN");
    ASSERT_EQ(Top(), "dialog:DYNLISTOPEN") << Said();
    ASSERT_EQ(Var("DynListOpen.List.0"), "2");
    std::vector<std::string> rows = {Row(1), Row(2)};
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (std::vector<std::string>{"BARE                    No description available for this entry",
                                              "SRC                     Sources"}));
    EXPECT_EQ(Var("ZDYNLISTCOMPILED"), "TRUE");
    List("LATE", "Description=Late\n");
    GeneralPcmdSwitchTe(s, "CANCEL", "", GCMD_CANCEL);
    Dialog("DYNLISTOPEN");
    EXPECT_EQ(Var("DynListOpen.List.0"), "2") << "the rows are reused";
    const int src = Row(1).compare(0, 3, "SRC") == 0 ? 1 : 2;
    LineType(src, "r");
    Enter();
    EXPECT_EQ(Var("ZRENAMEOBJ.TITLE"), "Rename Dynamic List");
    EXPECT_EQ(Var("RENAMEOBJ.FROM"), "SRC");
    EXPECT_EQ(Ui().posted, (std::vector<std::string>{"DIALOG RENAMEOBJ"}));
    EXPECT_EQ(Var("ZDYNLISTCOMPILED"), "FALSE");
    GeneralPcmdSwitchTe(s, "CANCEL", "", GCMD_CANCEL);
    Dialog("DYNLISTOPEN");
    EXPECT_EQ(Var("DynListOpen.List.0"), "3") << "the rows are read again";
}

// No definitions: the dialog says how to make one and is still shown. D deletes a definition and
// shows the list again; an unknown command is refused.
TEST_F(DynLists, DeleteAndRefusals) {
    Dialog("DYNLISTOPEN");
    EXPECT_EQ(Said(), "DLGDYNLIST5: No Dynamic Lists found, use 'New' button to create. | DLG100: List is empty.");
    EXPECT_EQ(Top(), "dialog:DYNLISTOPEN");
    GeneralPcmdSwitchTe(s, "CANCEL", "", GCMD_CANCEL);
    List("ONE", "Description=One\n");
    VarPut(s, "ZDYNLISTCOMPILED", "FALSE");
    Ui().messages.clear();
    Dialog("DYNLISTOPEN");
    LineType(1, "z");
    Enter();
    EXPECT_EQ(Said(), "'Z' line command not supported in this list");
    EXPECT_EQ(Ui().posted, (std::vector<std::string>{"DIALOG DYNLISTOPEN"}));
    Dialog("DYNLISTOPEN");
    LineType(1, "d");
    Enter();
    EXPECT_EQ(GetFileAttributesA((dir + "\\VynNamedLst.ONE.txt").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(Var("ZDYNLISTCOMPILED"), "FALSE");
}

// E fills DYNLISTNEW from the definition (Sort, SortAD and Profile given when empty); Save writes
// every line of the definition in its order; a bad or empty name is refused with its own id.
TEST_F(DynLists, EditAndSaveWritesTheDefinition) {
    List("SRC", "Description=Sources\nPath=D:\\src\nType=*.cpp\nMode=View\nQueueCmd=sort name\n");
    Dialog("DYNLISTOPEN");
    LineType(1, "e");
    Enter();
    ASSERT_EQ(Top(), "dialog:DYNLISTNEW") << Said();
    EXPECT_EQ(Ui().title, "Edit Dynamic List");
    EXPECT_EQ(Var("DynListNew.DialogType"), "Edit");
    EXPECT_EQ(Field(1), "SRC");
    EXPECT_EQ(Field(3), "D:\\src");
    EXPECT_EQ(Var("DynListNew.Profile"), "[Auto]");
    EXPECT_EQ(Var("DynListNew.Sort"), "Name");
    FieldType(2, "All sources");
    Enter();
    EXPECT_EQ(FileRead(dir + "\\VynNamedLst.SRC.txt"),
              "Description=All sources\nPath=D:\\src\nType=*.cpp\nQueueCmd=sort name\nSort=Name\nSortAD=A\n"
              "Profile=[Auto]\nImacro=\nXmacro=\nMode=View\nShow=Dir+File\n");
    EXPECT_EQ(Top(), "dialog:DYNLISTOPEN") << "back to the list";
    EXPECT_EQ(Var("DynListOpen.List.1"), "SRC                     All sources");

    struct Case {
        const char* name;
        const char* said;
    } refusals[] = {{"my list", "DLGDYNLIST10: list name must be from set:  A to Z,  0 to 9,  -"},
                    {"", "DLGDYNLIST15: Dynamic File List name required."}};
    for (const Case& c : refusals) {
        Ui().messages.clear();
        Ui().posted.clear();
        GeneralPcmdSwitchTe(s, "DYNLISTNEW", "", GCMD_DYNLISTNEW);
        ASSERT_EQ(Top(), "dialog:DYNLISTNEW");
        EXPECT_EQ(Ui().title, "Create New Dynamic List");
        FieldType(1, c.name);
        Enter();
        EXPECT_EQ(Said(), c.said);
        EXPECT_EQ(Ui().posted, (std::vector<std::string>{"DIALOG DYNLISTNEW"}));
        GeneralPcmdSwitchTe(s, "CANCEL", "", GCMD_CANCEL);
    }
}

// A new list whose file exists asks first; no keeps the file.
TEST_F(DynLists, NewListAsksBeforeReplacingAFile) {
    List("SRC", "Description=Old\n");
    GeneralPcmdSwitchTe(s, "DYNLISTNEW", "", GCMD_DYNLISTNEW);
    FieldType(1, "src");
    Ui().answers.assign(1, UI_ANSWER_CANCEL);
    Enter();
    EXPECT_NE(Said().find("OK to overwrite existing Dynamic File List 'SRC'?"), std::string::npos) << Said();
    EXPECT_EQ(FileRead(dir + "\\VynNamedLst.SRC.txt"), "Description=Old\n");
}

// A new list after an edited one starts from the defaults: saved under a name alone, its file holds
// every key at its default, nothing of the list edited before.
TEST_F(DynLists, NewListAfterAnEditWritesTheDefaults) {
    List("SRC", "Description=Sources\nPath=D:\\src\nType=*.cpp\nMode=View\nQueueCmd=sort name\nSortAD=D\n");
    Dialog("DYNLISTOPEN");
    LineType(1, "e");
    Enter();
    ASSERT_EQ(Top(), "dialog:DYNLISTNEW") << Said();
    GeneralPcmdSwitchTe(s, "CANCEL", "", GCMD_CANCEL);
    GeneralPcmdSwitchTe(s, "DYNLISTNEW", "", GCMD_DYNLISTNEW);
    ASSERT_EQ(Top(), "dialog:DYNLISTNEW");
    EXPECT_EQ(Ui().title, "Create New Dynamic List");
    EXPECT_EQ(Field(1), "");
    FieldType(1, "fresh");
    Enter();
    EXPECT_EQ(FileRead(dir + "\\VynNamedLst.FRESH.txt"),
              "Description=\nPath=C:\\\nType=*.*\nQueueCmd=\nSort=Name\nSortAD=A\nProfile=\nImacro=\nXmacro=\n"
              "Mode=Edit\nShow=Dir+File\n");
}

// O runs the list: the File List options from the definition (bounds and record length cleared),
// FILELIST NEWSTANDARD, then the queued command, asked about by no question even when the lists'
// directory is the all-users one; the path and type histories stay as they were. A definition gone
// is refused by its reader.
TEST_F(DynLists, RunSetsTheFileListAndQueuesItsCommand) {
    List("SRC", "Path=D:\\src\nType=*.cpp\nSortAD=D\nQueueCmd=sort size\nShow=FileOnly\n");
    VarPut(s, "ZFLIST.OPTION.BOUNDS", "1 10");
    VarPut(s, "ZFLIST.OPTION.MAXRECLEN", "80");
    StrCopyField(s->allUsersOptionsDir, dir.c_str());
    int paths = 0, types = 0;
    const std::string pathBefore = HistorySlots(s, HISTORY_PATHS, &paths)[0];
    const std::string typeBefore = HistorySlots(s, HISTORY_TYPES, &types)[0];
    Dialog("DYNLISTOPEN");
    LineType(1, "o");
    Enter();
    EXPECT_EQ(Run(), (std::vector<std::string>{"FILELIST NEWSTANDARD", "sort size"}));
    EXPECT_EQ(HistorySlots(s, HISTORY_PATHS, &paths)[0], pathBefore);
    EXPECT_EQ(HistorySlots(s, HISTORY_TYPES, &types)[0], typeBefore);
    EXPECT_EQ(Var("ZFLISTPXBPATH"), "D:\\src");
    EXPECT_EQ(Var("ZFLISTPXBEXT"), "*.cpp");
    EXPECT_EQ(Var("ZFLIST.LASTSORT.FIELD"), "Name");
    EXPECT_EQ(Var("ZFLIST.LASTSORT.DIRECTION"), "D");
    EXPECT_EQ(Var("ZFLIST.PROF"), "[Auto]");
    EXPECT_EQ(Var("ZFLIST.SHOW"), "FileOnly");
    EXPECT_EQ(Var("ZFLIST.MODE"), "Edit");
    EXPECT_EQ(Var("ZFLIST.OPTION.BOUNDS"), "");
    EXPECT_EQ(Var("ZFLIST.OPTION.MAXRECLEN"), "");
    Ui().messages.clear();
    EXPECT_NE(DynListLaunch(s, kDynListFormTe, dir.c_str(), "GONE"), 0);
    EXPECT_EQ(Said(), "DLGDYNLIST20: Unable to open Dynamic File List definition file for read:\n\n" + dir +
                          "\\VynNamedLst.GONE.txt");
}

}  // namespace
