// The browse buttons named by their command words: the chooser each opens, the variables its answer
// goes into, and which way the dialog is shown again; a word no button has is not taken.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/session.h"
#include "core/vars.h"
#include "dialogs/browsebutton.h"
#include "support/ui_script.h"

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
