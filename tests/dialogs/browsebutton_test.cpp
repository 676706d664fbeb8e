// The browse buttons of the backup, compare-folders, recover, merge-lines, encrypted folders and
// several-paths dialogs: the chooser each opens, the variable its answer goes into, what a cancel
// leaves, and the dialog shown again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "dialogs/backupdlg.h"
#include "dialogs/compdir.h"
#include "dialogs/encryptdlg.h"
#include "dialogs/mergelines.h"
#include "dialogs/multopen.h"
#include "dialogs/recover.h"
#include "support/ui_script.h"

namespace {

TEST(BrowseButtons, EachPutsItsChoiceAndShowsTheDialogAgain) {
    struct Case {
        const char* pushed;    // the variable naming the button pushed
        const char* button;    // its value
        void (*commit)(SessionContext*);
        const char* var;       // the variable the choice goes into
        const char* chosen;    // the chooser's answer ("" cancelled)
        const char* after;     // the variable after (it held "C:\\before")
        const char* asked;     // the file chooser's request (null: the folder chooser)
        const char* again;     // the dialog shown again (null: shown by the task below)
    } cases[] = {
        {"BackupNew.BtnPushed", "From", DlgBackupNewCommit, "BackupNew.From", "C:\\f", "C:\\f", nullptr, "BackupNew"},
        {"BackupNew.BtnPushed", "To", DlgBackupNewCommit, "BackupNew.To", "", "C:\\before", nullptr, "BackupNew"},
        {"CompDir.BtnPushed", "1", DlgCompDirCommit, "ZCOMPDIR.PATHA", "C:\\a", "C:\\a", nullptr, nullptr},
        {"CompDir.BtnPushed", "2", DlgCompDirCommit, "ZCOMPDIR.PATHB", "", "C:\\before", nullptr, nullptr},
        {"RecoverOptions.BtnPushed", "Browse", DlgRecoverOptionsCommit, "RecoverOptions.Path", "C:\\r", "C:\\r",
         nullptr, "RecoverOptions"},
        {"RecoverOptions.BtnPushed", "Browse", DlgRecoverOptionsCommit, "RecoverOptions.Path", "", "C:\\before",
         nullptr, "RecoverOptions"},
        // The common folder of the merge is emptied by a cancel; a From file is kept.
        {"MergeLines.BtnPushed", "0", DlgMergeLinesCommit, "MergeLines.AllSamePath", "C:\\m", "C:\\m", nullptr,
         "mergelines"},
        {"MergeLines.BtnPushed", "0", DlgMergeLinesCommit, "MergeLines.AllSamePath", "", "", nullptr, "mergelines"},
        {"MergeLines.BtnPushed", "3", DlgMergeLinesCommit, "MergeLines.FromFile3", "C:\\m\\f.txt", "C:\\m\\f.txt",
         "Navigate to path, then select file|@|0", "mergelines"},
        {"MergeLines.BtnPushed", "3", DlgMergeLinesCommit, "MergeLines.FromFile3", "", "C:\\before",
         "Navigate to path, then select file|@|0", "mergelines"},
        // The encrypted folders' dialogs keep the folder there was when the chooser is cancelled.
        {"EncryptPathOn.BtnPushed", "Browse", DlgEncryptPathOnCommit, "EncryptPathOn.Path", "C:\\e", "C:\\e",
         nullptr, "EncryptPathOn"},
        {"EncryptPathOn.BtnPushed", "Browse", DlgEncryptPathOnCommit, "EncryptPathOn.Path", "", "C:\\before",
         nullptr, "EncryptPathOn"},
        {"EncryptPathOff.BtnPushed", "Browse", DlgEncryptPathOffCommit, "EncryptPathOff.Path", "C:\\e", "C:\\e",
         nullptr, "EncryptPathOff"},
        {"EncryptPathOff.BtnPushed", "Browse", DlgEncryptPathOffCommit, "EncryptPathOff.Path", "", "C:\\before",
         nullptr, "EncryptPathOff"},
        // A path row of the File Lists of several paths: the dialog is asked for again.
        {"MultOpen.BtnPushed", "2", DlgMultopenCommit, "ZMULTOPEN.PATH.2", "C:\\p", "C:\\p", nullptr, nullptr},
        {"MultOpen.BtnPushed", "2", DlgMultopenCommit, "ZMULTOPEN.PATH.2", "", "C:\\before", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        TestSession t;
        std::vector<DialogStep> steps;
        size_t at = 0;
        DialogStepsInstall(&steps, &at);
        VarPut(t.s, c.var, "C:\\before");
        VarPut(t.s, c.pushed, c.button);
        VarPut(t.s, "ZENCHELPMSGDONE", "TRUE");  // the encryption notice was read before
        TaskNew(t.s, "dialog", "shown");
        Ui().folderChosen = c.chosen;
        Ui().folderBrowses.clear();
        Ui().openFiles.clear();
        Ui().dialogs.clear();
        const std::string chosen = c.chosen;
        Ui().onOpenFile = [&](SessionContext*, UiOpenFileRequest* r) {
            StrCopyField(r->file, r->fileSize, chosen.c_str());
            return chosen.empty() ? 0 : 1;
        };
        c.commit(t.s);
        const std::string what = std::string(c.var) + " chosen '" + c.chosen + "'";
        EXPECT_STREQ(VarGet(t.s, c.var), c.after) << what;
        if (c.asked) {
            std::string asked = c.asked;
            asked.replace(asked.find('@'), 1, t.s->installDir);
            EXPECT_EQ(Ui().openFiles, std::vector<std::string>{asked}) << what;
            EXPECT_TRUE(Ui().folderBrowses.empty()) << what;
        } else {
            EXPECT_EQ(Ui().folderBrowses.size(), 1u) << what;
            EXPECT_TRUE(Ui().openFiles.empty()) << what;
        }
        if (c.again) EXPECT_EQ(Ui().dialogs, std::vector<std::string>{c.again}) << what;
        else EXPECT_TRUE(Ui().dialogs.empty()) << what;
        EXPECT_EQ(UiMessagesJoined(), "") << what;
        Ui().onOpenFile = nullptr;
        t.TasksEnd();
    }
}

}  // namespace
