// The browse buttons of the backup, compare-folders, recover, merge-lines, encryption, registered
// extensions, named lists and several-paths dialogs: the chooser each opens, the variable its answer
// goes into, what a cancel leaves, and the dialog shown again; and the browse buttons named by their
// command words, which way the dialog is shown again, a word no button has not taken.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "dialogs/backupdlg.h"
#include "dialogs/browsebutton.h"
#include "dialogs/compdir.h"
#include "dialogs/encryptdlg.h"
#include "dialogs/mergelines.h"
#include "dialogs/multopen.h"
#include "dialogs/namedlist.h"
#include "dialogs/recover.h"
#include "dialogs/regextdlg.h"
#include "support/ui_script.h"

namespace {

// The file chooser of any file, from the drive's root.
const char* const kAnyFile = "Navigate then select or specify a file|C:\\|0|*.*";

TEST(BrowseButtons, EachPutsItsChoiceAndShowsTheDialogAgain) {
    struct Case {
        const char* pushed;    // the variable naming the button pushed
        const char* button;    // its value
        void (*commit)(SessionContext*);
        const char* var;       // the variable the choice goes into
        const char* chosen;    // the chooser's answer ("" cancelled)
        const char* after;     // the variable after (it held "C:\\before")
        // The file chooser's request, "<title>|<folder>|<filter>|<name first shown>" (null: the
        // folder chooser; '@' the installation's folder).
        const char* asked;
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
         "Navigate to path, then select file|@|0|", "mergelines"},
        {"MergeLines.BtnPushed", "3", DlgMergeLinesCommit, "MergeLines.FromFile3", "", "C:\\before",
         "Navigate to path, then select file|@|0|", "mergelines"},
        // The encrypted folders' dialogs keep the folder there was when the chooser is cancelled.
        {"EncryptPathOn.BtnPushed", "Browse", DlgEncryptPathOnCommit, "EncryptPathOn.Path", "C:\\e", "C:\\e",
         nullptr, "EncryptPathOn"},
        {"EncryptPathOn.BtnPushed", "Browse", DlgEncryptPathOnCommit, "EncryptPathOn.Path", "", "C:\\before",
         nullptr, "EncryptPathOn"},
        {"EncryptPathOff.BtnPushed", "Browse", DlgEncryptPathOffCommit, "EncryptPathOff.Path", "C:\\e", "C:\\e",
         nullptr, "EncryptPathOff"},
        {"EncryptPathOff.BtnPushed", "Browse", DlgEncryptPathOffCommit, "EncryptPathOff.Path", "", "C:\\before",
         nullptr, "EncryptPathOff"},
        // A file to encrypt or decrypt: a cancel keeps the one named; Decrypt is then left.
        {"Encrypt.BtnPushed", "Browse", DlgEncryptCommit, "Encrypt.Filespec", "C:\\e.txt", "C:\\e.txt", kAnyFile,
         "Encrypt"},
        {"Encrypt.BtnPushed", "Browse", DlgEncryptCommit, "Encrypt.Filespec", "", "C:\\before", kAnyFile, "Encrypt"},
        {"Decrypt.BtnPushed", "Browse", DlgDecryptCommit, "Decrypt.Filespec", "C:\\d.txt", "C:\\d.txt", kAnyFile,
         "Decrypt"},
        {"Decrypt.BtnPushed", "Browse", DlgDecryptCommit, "Decrypt.Filespec", "", "C:\\before", kAnyFile, nullptr},
        // The program of a registered extension, from the programs.
        {"RegExtEdit.BtnPushed", "Browse", DlgRegExtEditCommit, "RegExtEdit.Execute", "C:\\p.exe", "C:\\p.exe",
         "Navigate then select or specify a file|C:\\|0|*.exe", "RegExtEdit"},
        {"RegExtEdit.BtnPushed", "Browse", DlgRegExtEditCommit, "RegExtEdit.Execute", "", "C:\\before",
         "Navigate then select or specify a file|C:\\|0|*.exe", "RegExtEdit"},
        // The folder of a new named list: the dialog is asked for again.
        {"DynListNew.BtnPushed", "Browse", DlgDynListNewCommit, "DynListNew.Path", "C:\\n", "C:\\n", nullptr, nullptr},
        {"DynListNew.BtnPushed", "Browse", DlgDynListNewCommit, "DynListNew.Path", "", "C:\\before", nullptr, nullptr},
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
        std::vector<std::string> shown;  // the name each file chooser first showed
        Ui().onOpenFile = [&](SessionContext*, UiOpenFileRequest* r) {
            shown.push_back(r->file);
            StrCopyField(r->file, r->fileSize, chosen.c_str());
            return chosen.empty() ? 0 : 1;
        };
        c.commit(t.s);
        const std::string what = std::string(c.var) + " chosen '" + c.chosen + "'";
        EXPECT_STREQ(VarGet(t.s, c.var), c.after) << what;
        if (c.asked) {
            std::string asked = c.asked;
            const size_t install = asked.find('@');
            if (install != std::string::npos) asked.replace(install, 1, t.s->installDir);
            std::vector<std::string> requests = Ui().openFiles;
            for (size_t i = 0; i < requests.size() && i < shown.size(); i++) requests[i] += "|" + shown[i];
            EXPECT_EQ(requests, std::vector<std::string>{asked}) << what;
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

namespace {

// How the dialog came back: "fields taken", "again" or "as shown", in order.
std::vector<std::string> g_steps;

int FieldsTaken(SessionContext*) {
    g_steps.push_back("fields taken");
    return 0;
}
void Again(SessionContext*) { g_steps.push_back("again"); }
void AsShown(SessionContext*) { g_steps.push_back("as shown"); }
const BrowseWordForm kForm = {{FieldsTaken, Again, false}, {nullptr, AsShown, true}};

TEST(BrowseWords, EachPutsItsChoiceAndShowsTheDialogAgainItsWay) {
    struct Case {
        const char* word;
        const char* chosen;   // the chooser's answer ("" cancelled)
        const char* var;      // the variable the choice goes into, and the second one showing it
        const char* field;
        const char* after;    // both variables after (each held "C:\\before")
        const char* asked;    // the file chooser's title (null: the folder chooser)
        std::vector<std::string> steps;
    } cases[] = {
        {"CODBACKUPFROM", "C:\\f", "BackupNew.From", nullptr, "C:\\f", nullptr, {"fields taken", "again"}},
        // A cancelled folder of the backup empties its field; a cancelled folder to compare changes nothing,
        // and nothing is shown again.
        {"CODBACKUPTO", "", "BackupNew.To", nullptr, "", nullptr, {"fields taken", "again"}},
        {"CODCOMPDIR2", "C:\\b", "ZCOMPDIR.PATHB", "CompDir.PathB", "C:\\b", nullptr, {"fields taken", "again"}},
        {"CODCOMPDIR1", "", "ZCOMPDIR.PATHA", "CompDir.PathA", "C:\\before", nullptr, {}},
        {"CODCMPFOLD", "C:\\o.txt", "ZCOMP.SPEC.OLD", "Compare.SpecOld", "C:\\o.txt", "File Compare",
         {"fields taken", "again"}},
        {"CODCNVVTOF", "C:\\v.txt", "ZCONVERT.FILE.OLD", nullptr, "C:\\v.txt", "File Convert",
         {"fields taken", "again"}},
        {"CODREGEXT", "", "RegExtEdit.Execute", nullptr, "C:\\before", "File Select", {}},
        // The file to encrypt comes back with the panel as it was shown: the key typed stays alone.
        {"CODENCFILE", "C:\\e.txt", "Encrypt.Filespec", nullptr, "C:\\e.txt", "Encrypt File", {"as shown"}},
        {"CODDECFILE", "", "Decrypt.Filespec", nullptr, "", "Decrypt File", {"as shown"}},
    };
    for (const Case& c : cases) {
        TestSession t;
        g_steps.clear();
        VarPut(t.s, c.var, "C:\\before");
        if (c.field) VarPut(t.s, c.field, "C:\\before");
        Ui().folderChosen = c.chosen;
        Ui().folderBrowses.clear();
        Ui().openFiles.clear();
        const std::string chosen = c.chosen;
        Ui().onOpenFile = [&](SessionContext*, UiOpenFileRequest* r) {
            StrCopyField(r->file, r->fileSize, chosen.c_str());
            return chosen.empty() ? 0 : 1;
        };
        EXPECT_EQ(BrowseWordRun(t.s, c.word, kForm), 1) << c.word;
        EXPECT_STREQ(VarGet(t.s, c.var), c.after) << c.word;
        if (c.field) EXPECT_STREQ(VarGet(t.s, c.field), c.after) << c.word;
        if (c.asked) {
            ASSERT_EQ(Ui().openFiles.size(), 1u) << c.word;
            EXPECT_EQ(Ui().openFiles[0].substr(0, Ui().openFiles[0].find('|')), c.asked) << c.word;
            EXPECT_TRUE(Ui().folderBrowses.empty()) << c.word;
        } else {
            EXPECT_EQ(Ui().folderBrowses.size(), 1u) << c.word;
            EXPECT_TRUE(Ui().openFiles.empty()) << c.word;
        }
        EXPECT_EQ(g_steps, c.steps) << c.word;
        Ui().onOpenFile = nullptr;
    }
}

TEST(BrowseWords, AWordNoButtonHasIsNotTaken) {
    TestSession t;
    g_steps.clear();
    Ui().folderBrowses.clear();
    Ui().openFiles.clear();
    for (const char* word : {"CODNOSUCH", "CODCOPY", "codbackupfrom", "", static_cast<const char*>(nullptr)})
        EXPECT_EQ(BrowseWordRun(t.s, word, kForm), 0) << (word ? word : "(null)");
    EXPECT_TRUE(Ui().folderBrowses.empty());
    EXPECT_TRUE(Ui().openFiles.empty());
    EXPECT_TRUE(g_steps.empty());
}

}  // namespace
