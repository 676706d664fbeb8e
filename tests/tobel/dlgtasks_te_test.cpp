// TobelEdition's save-deleted types list, the question before a SORT and the task list, on the
// panel from the shipped definitions: the rows they show, the line commands and answers at ENTER,
// and the files and settings these leave.
#include <string>
#include <vector>

#include "core/optgroups.h"
#include "edit/line.h"
#include "edit/save.h"
#include "edit/load_fixture.h"
#include "listdlg_fixture.h"
#include "tobel/filelist/flist_te.h"

namespace {

LineRecord* DataLineFirst(EditRecord* e) {
    for (LineRecord* l = LineFirst(&e->lines); l; l = l->next)
        if (l->type == LINE_DATA) return l;
    return nullptr;
}

using SaveDeletedDialog = ListDialogs;

// D beside a type takes it off and writes the group at once; the list comes again without it. A
// command other than D is refused and nothing is written.
TEST_F(SaveDeletedDialog, DeleteWritesTheGroupAndListsAgain) {
    VarPut(s, "ZSAVEDELETED", "TRUE");
    ASSERT_EQ(SaveDeletedTypeAdd(s, "cbl"), 0);
    ASSERT_EQ(SaveDeletedTypeAdd(s, "TXT"), 0);
    ASSERT_EQ(SaveDeletedTypeAdd(s, "H"), 0);
    DialogLaunch(s, "SAVEDELETEDTYPES");
    ASSERT_EQ(Top(), "dialog:SAVEDELETEDTYPES") << UiMessagesJoined();
    EXPECT_EQ(Rows("SaveDeletedTypes.List"), (std::vector<std::string>{"CBL", "TXT", "H"}));
    LineCommand(1, "x");
    Enter();
    EXPECT_TRUE(Shown("'X' line command not supported in this list")) << UiMessagesJoined();
    EXPECT_EQ(GetFileAttributesA(Path("vynoptions.savedeletedtypes.txt").c_str()), INVALID_FILE_ATTRIBUTES);
    LineCommand(2, "d");
    Enter();
    EXPECT_EQ(FileRead(Path("vynoptions.savedeletedtypes.txt")), "SaveDeleted=TRUE\r\nCBL\r\nH\r\n");
    EXPECT_EQ(Top(), "dialog:SAVEDELETEDTYPES");
    EXPECT_EQ(Rows("SaveDeletedTypes.List"), (std::vector<std::string>{"CBL", "H"}));
    EXPECT_EQ(PanelStackTop()->link.next ? reinterpret_cast<PanelStackEntry*>(PanelStackTop()->link.next)->kind
                                         : std::string(),
              "menu")
        << "the list shown again takes the place of the old one";
    Enter();
    EXPECT_TRUE(Shown("Specify line command before commiting dialog."));
}

using SortQuestion = ListDialogs;

// The first SORT asks, starting from "SAVE file - then SORT"; "Do not SAVE" with the box ticked
// sorts the edit and leaves the file; the next SORT sorts at once, without the question.
TEST_F(SortQuestion, AnswerKeptSortsWithoutAsking) {
    EditRecord* e = EditShown("s.txt", "c\r\na\r\nb\r\n");
    ASSERT_NE(e, nullptr);
    VarPut(s, "ZSORTPARMS", "");
    DialogLaunch(s, "SORTACTION");
    ASSERT_EQ(Top(), "dialog:SORTACTION") << UiMessagesJoined();
    EXPECT_EQ(Field(1), "SAVE file - then SORT");
    EXPECT_STREQ(VarGet(s, "ZSORTACTION"), "SAVE file - then SORT");
    Type(1, "do not save file - then sort");
    PanelObj* box = DLMObjFind(p, "DLG_INFIELD_2");
    ASSERT_NE(box, nullptr);
    CheckboxToggle(p, box);
    Enter();
    EXPECT_EQ(Top(), "task:S.TXT") << UiMessagesJoined();
    EXPECT_TRUE(Shown("Sort complete.")) << UiMessagesJoined();
    EXPECT_EQ(FileRead(Path("s.txt")), "c\r\na\r\nb\r\n");
    EXPECT_STREQ(VarGet(s, "ZSORTACTION"), "Do not SAVE file - then SORT");
    EXPECT_STREQ(VarGet(s, "ZSORTNOSHOW"), "TRUE");
    EXPECT_EQ(HandlerLines(), std::vector<std::string>{}) << "no SAVE";

    // The next SORT: descending, at once.
    VarPut(s, "ZSORTPARMS", "D 1 1");
    DialogLaunch(s, "SORTACTION");
    EXPECT_EQ(Top(), "task:S.TXT");
    EXPECT_EQ(FileRead(Path("s.txt")), "c\r\na\r\nb\r\n");
    EXPECT_EQ(DataLines(e), (std::vector<std::string>{"c", "b", "a"}));
}

// "SAVE file - then SORT" saves the file as it was before sorting, and sorts nothing when the save
// fails; Cancel says SORT01 and remembers nothing, not even with the box ticked.
TEST_F(SortQuestion, SaveThenSortAndCancel) {
    EditRecord* e = EditShown("t.txt", "b\r\na\r\n");
    ASSERT_NE(e, nullptr);
    LineRecord* first = DataLineFirst(e);
    ASSERT_NE(first, nullptr);
    LineSetText(e, first, "z", 1);
    e->modified = 1;
    VarPut(s, "ZSORTPARMS", "");
    VarPut(s, "ZBACKUP", "NEVER");
    SaveFailInject(SAVE_FAIL_CREATE, 0);
    DialogLaunch(s, "SORTACTION");
    Enter();
    SaveFailInject(SAVE_FAIL_NONE, 0);
    EXPECT_EQ(Top(), "task:T.TXT");
    EXPECT_TRUE(Shown("File not written, your original file is unchanged:")) << UiMessagesJoined();
    EXPECT_FALSE(Shown("Sort complete.")) << UiMessagesJoined();
    EXPECT_EQ(FileRead(Path("t.txt")), "b\r\na\r\n");
    EXPECT_EQ(DataLines(e), (std::vector<std::string>{"z", "a"}));

    Ui().messages.clear();
    DialogLaunch(s, "SORTACTION");
    Enter();
    EXPECT_EQ(FileRead(Path("t.txt")), "z\r\na\r\n") << UiMessagesJoined();
    EXPECT_TRUE(Shown("Sort complete.")) << UiMessagesJoined();
    EXPECT_EQ(DataLines(e), (std::vector<std::string>{"a", "z"}));
    EXPECT_STREQ(VarGet(s, "ZSORTNOSHOW"), "");

    VarPut(s, "ZSORTACTION", "Do not SAVE file - then SORT");
    DialogLaunch(s, "SORTACTION");
    ASSERT_EQ(Top(), "dialog:SORTACTION");
    Type(1, "Cancel this SORT");
    CheckboxToggle(p, DLMObjFind(p, "DLG_INFIELD_2"));
    Enter();
    EXPECT_EQ(Top(), "task:T.TXT");
    EXPECT_TRUE(Shown("SORT cancelled")) << UiMessagesJoined();
    EXPECT_STREQ(VarGet(s, "ZSORTNOSHOW"), "");
    EXPECT_STREQ(VarGet(s, "ZSORTACTION"), "Do not SAVE file - then SORT");
}

// A remembered answer that is none of the three sorts nothing and asks again next time.
TEST_F(SortQuestion, UnknownRememberedAnswerIsRefused) {
    EditRecord* e = EditShown("u.txt", "b\r\na\r\n");
    ASSERT_NE(e, nullptr);
    VarPut(s, "ZSORTNOSHOW", "TRUE");
    VarPut(s, "ZSORTACTION", "Sort sometimes");
    DialogLaunch(s, "SORTACTION");
    EXPECT_TRUE(Shown("'Sort sometimes' is none of the answers")) << UiMessagesJoined();
    EXPECT_STREQ(VarGet(s, "ZSORTNOSHOW"), "");
    EXPECT_EQ(Top(), "task:U.TXT");
}

// The task list: every edit and File List of the panel stack, top first, the edits' arrows lined
// up after the longest name and a long name cut; a single edit has no list.
class TaskListDialog : public ListDialogs {
protected:
    void SetUp() override {
        ListDialogs::SetUp();
        FListTeStateReset();
        g_ui.flistPaneOpen = [](SessionContext* s2, FList* fl) { return FListTeAttach(s2, fl); };
        g_ui.flistPaneClose = [](FList* fl) { FListTeDetach(Te()->s, fl); };
        g_ui.flistRepaint = [](FList* fl) { FListTeRepaint(Te()->s, fl); };
        VarPut(s, "ZFLIST.SHOW", "Dir+File");
        VarPut(s, "ZFLIST.MODE", "Browse");
        VarPut(s, "ZFLIST.RECURS", "FALSE");
        VarPut(s, "ZFLIST.DIRMASK", "*");
    }
    void TearDown() override {
        while (FListTeCurrent()) FListDestroyTe(s, FListTeCurrent());
        FListTeStateReset();
        ListDialogs::TearDown();
    }
};

TEST_F(TaskListDialog, RowsOfEditsAndFileLists) {
    ASSERT_NE(EditShown("a.txt", "a\r\n"), nullptr);
    DialogLaunch(s, "TASKLIST");
    EXPECT_TRUE(Shown("Must have two or more active File Lists and/or Edits to have a task list.")) << UiMessagesJoined();
    EXPECT_EQ(Top(), "task:A.TXT");

    const std::string dir = Path("tree");
    CreateDirectoryA(dir.c_str(), nullptr);
    FListStartTe(s, dir.c_str(), "*.*");
    ASSERT_NE(FListTeCurrent(), nullptr);
    const std::string longName = "a-file-name-of-thirty-chars.txt";
    ASSERT_NE(EditShown(longName, "x\r\n", 'B'), nullptr);
    ASSERT_NE(EditShown("bb.txt", "b\r\n", 'V'), nullptr);
    DialogLaunch(s, "tasklist");
    ASSERT_EQ(Top(), "dialog:TASKLIST") << UiMessagesJoined();
    // The longest name would take the arrows past 32 characters: they stand where the cut name ends.
    EXPECT_EQ(Rows("TaskList.List"), (std::vector<std::string>{
                                         "View    bb.txt                   --> " + Path("bb.txt"),
                                         "Browse  a-file-name-of-thirty... --> " + Path(longName),
                                         "Flist   " + dir,
                                         "Edit    a.txt                    --> " + Path("a.txt"),
                                     }));
    EXPECT_STREQ(VarGet(s, "TaskList.List.Top"), "0");
}

// S beside an edit shows it through swapdirect, any command beside a File List through swapflist,
// the name quoted; another command beside an edit is refused and the list shown from its row.
TEST_F(TaskListDialog, LineCommandsSwitch) {
    ASSERT_NE(EditShown("one;x.txt", "1\r\n"), nullptr);
    const std::string dir = Path("my dir");
    CreateDirectoryA(dir.c_str(), nullptr);
    FListStartTe(s, dir.c_str(), "*.*");
    ASSERT_NE(EditShown("two.txt", "2\r\n"), nullptr);
    DialogLaunch(s, "TASKLIST");
    ASSERT_EQ(Top(), "dialog:TASKLIST") << UiMessagesJoined();
    ASSERT_EQ(Rows("TaskList.List").size(), 3u);

    LineCommand(3, "e");
    Enter();
    EXPECT_TRUE(Shown("'E' not supported in this list, use File List for full line command set")) << UiMessagesJoined();
    EXPECT_STREQ(VarGet(s, "TaskList.List.Top"), "2");
    EXPECT_EQ(Top(), "dialog:TASKLIST");
    EXPECT_EQ(HandlerLines(), std::vector<std::string>{});
    PanelObj* lcmd = DLMObjFind(p, "LISTLCMD.3");
    ASSERT_NE(lcmd, nullptr);
    EXPECT_STREQ(lcmd->text, " ") << "the refused command is gone";

    DLMObjSetText(lcmd, "s");
    {
        CommandsRecorded recorded;
        Enter();
        EXPECT_EQ(recorded.Last(), "swapdirect \"" + Path("one;x.txt") + "\"");
    }
    DialogLaunch(s, "TASKLIST");
    LineCommand(2, "x");
    {
        CommandsRecorded recorded;
        Enter();
        EXPECT_EQ(recorded.Last(), "swapflist \"" + dir + "\"");
    }
}

// An edit's row that names no file after its arrow, or has no arrow, is refused under its id and
// the list shown from that row; nothing is switched to.
TEST_F(TaskListDialog, AnEditRowWithoutItsFileIsRefused) {
    ASSERT_NE(EditShown("one.txt", "1\r\n"), nullptr);
    ASSERT_NE(EditShown("two.txt", "2\r\n"), nullptr);
    for (const std::string row : {"Edit    one.txt --> ", "Edit    one.txt"}) {
        DialogLaunch(s, "TASKLIST");
        ASSERT_EQ(Top(), "dialog:TASKLIST") << UiMessagesJoined();
        VarPut(s, "TaskList.List.2", row.c_str());
        LineCommand(2, "s");
        Ui().messages.clear();
        CommandsRecorded recorded;
        Enter();
        EXPECT_TRUE(Said("DLGTASKLIST15", "No file name on '" + row + "'")) << UiMessagesJoined();
        EXPECT_STREQ(VarGet(s, "TaskList.List.Top"), "1");
        EXPECT_EQ(Top(), "dialog:TASKLIST");
        EXPECT_EQ(recorded.Last(), "");
    }
}

}  // namespace
