// The CopyL dialog and the COPYL command it runs on the edit, and the open steps and Browse buttons
// of the compare dialogs.
#include <windows.h>

#include <string>
#include <vector>

#include "core/dialogstep.h"
#include "core/session.h"
#include "core/tasks.h"
#include "tobel/dialogs/copyl_te.h"
#include "shipped_dialogs_fixture.h"

namespace {

using CopyLAndCompare = ShippedDialogs;

// DIALOG COPYL needs an edit on top; ENTER leaves the dialog, keeps the file for the next run and
// runs the command; without a file the dialog comes again.
TEST_F(CopyLAndCompare, CopyLDialogRunsTheCommandOnTheEdit) {
    Ui().messages.clear();
    ASSERT_EQ(DialogLaunch(s, "COPYL"), 0);
    EXPECT_TRUE(Shown("ID:  DLGCOPYL5\n\nNo task active, can not launch COPYL dialog")) << UiMessagesJoined();
    EXPECT_EQ(Top(), "menu:PRIMEOPTLEGACY");

    TaskNode* edit = TaskNew(s, "task", "edit");  // an edit task on top (its record is not looked at)
    edit->edit = reinterpret_cast<EditRecord*>(edit);
    VarPut(s, "CopyL.FromLineNumber", "4");
    VarPut(s, "CopyL.AsNotes", "TRUE");
    ASSERT_EQ(DialogLaunch(s, "COPYL"), 0);
    ASSERT_EQ(Top(), "dialog:COPYL") << UiMessagesJoined();
    EXPECT_STREQ(VarGet(s, "CopyL.FromLineNumber"), "");
    EXPECT_STREQ(VarGet(s, "CopyL.AsNotes"), "FALSE");
    VarPut(s, "ZIMPORT.FILESPEC", "");
    HandlerLines().clear();
    EXPECT_EQ(DialogCommitDispatch(s, "COPYL"), 0);
    EXPECT_EQ(HandlerLines(), std::vector<std::string>{"DIALOG COPYL"});
    EXPECT_EQ(Top(), "dialog:COPYL");
    Type(1, "C:\\src\\lines.txt");
    Type(2, "2");
    Type(3, "8");
    HandlerLines().clear();
    Enter();
    // Going back onto the primary option panel shows its menu, then the command runs.
    EXPECT_EQ(HandlerLines(), (std::vector<std::string>{"MENU PRIMEOPTLEGACY", "copyl 2 8 \"C:\\src\\lines.txt\""}));
    EXPECT_EQ(Top(), "menu:PRIMEOPTLEGACY");
    EXPECT_EQ(VarFindOrCreate(s, "ZIMPORT.FILESPEC")->persistent, 1u);
    edit->edit = nullptr;
    TaskPop(s);
}

// COMPARE and COMPDIR fill their fields from the settings, Full and *.* standing for none; ENTER
// answers the shared compare steps. The file choosers of COMPARE start in ZDSNPATH and a cancel
// empties the file; the folder choosers of COMPDIR keep the folder when cancelled.
TEST_F(CopyLAndCompare, CompareDialogsFillFromTheSettingsAndBrowse) {
    VarPut(s, "ZCOMP.MODE", "");
    VarPut(s, "ZCOMP.SPEC.OLD", "C:\\x\\old.txt");
    VarPut(s, "ZCOMPDIR.FILETYPE", "");
    VarPut(s, "ZCOMPDIR.PATHA", "C:\\a");
    VarPut(s, "ZDSNPATH", "C:\\work");
    ASSERT_EQ(DialogLaunch(s, "COMPARE"), 0);
    ASSERT_EQ(Top(), "dialog:COMPARE") << UiMessagesJoined();
    EXPECT_STREQ(VarGet(s, "Compare.Mode"), "Full");
    EXPECT_EQ(Field(1), "C:\\x\\old.txt");
    EXPECT_EQ(DialogAnswerPending(s), 1);
    Type(2, "C:\\typed\\new.txt");
    Ui().openFiles.clear();
    Enter("Browse old");
    ASSERT_EQ(Ui().openFiles.size(), 1u);
    EXPECT_EQ(Ui().openFiles[0].rfind("File Compare|C:\\work|", 0), 0u) << Ui().openFiles[0];
    EXPECT_STREQ(VarGet(s, "ZCOMP.SPEC.OLD"), "");
    EXPECT_EQ(Field(1), "");
    EXPECT_EQ(Field(2), "C:\\typed\\new.txt");
    EXPECT_EQ(DialogAnswerPending(s), 1);
    // ENTER: the shared commit checks the fields and shows the dialog again for a missing file.
    Ui().messages.clear();
    Enter();
    EXPECT_TRUE(Shown("Old file must be fully qualified name.")) << UiMessagesJoined();
    EXPECT_STREQ(VarGet(s, "ZCOMP.SPEC.NEW"), "C:\\typed\\new.txt");

    ASSERT_EQ(DialogLaunch(s, "COMPDIR"), 0);
    ASSERT_EQ(Top(), "dialog:COMPDIR") << UiMessagesJoined();
    EXPECT_EQ(Field(4), "*.*");
    EXPECT_EQ(Field(1), "C:\\a");
    Ui().folderChosen = "";
    Enter("Browse A");
    EXPECT_STREQ(VarGet(s, "ZCOMPDIR.PATHA"), "C:\\a");
    EXPECT_EQ(Field(1), "C:\\a");
    Ui().folderChosen = "C:\\b";
    Enter("Browse B");
    EXPECT_STREQ(VarGet(s, "ZCOMPDIR.PATHB"), "C:\\b");
    EXPECT_EQ(Field(2), "C:\\b");
    EXPECT_EQ(Field(1), "C:\\a");
    EXPECT_EQ(DialogAnswerPending(s), 1);
}

}  // namespace
