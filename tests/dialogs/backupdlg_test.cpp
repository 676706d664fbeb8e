// The backup path dialogs on the scripted seam: the list rows, New and Edit with their checks, a
// backup directory made from *, replacement of a source's pair, the order of the pairs with *
// last, Delete, and the BackupPaths group written.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/optgroups.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "dialogs/backupdlg.h"
#include "dialogs/dialogcmd.h"
#include "support/ui_script.h"

namespace {

using Fields = std::map<std::string, std::string>;
using Step = DialogStep;

struct BackupDialogs {
    TestSession t;
    std::vector<Step> steps;
    size_t at = 0;
    std::string a, b;  // two source directories
    BackupDialogs() {
        OptBackupPathsReset();
        a = t.Path("a");
        b = t.Path("b");
        CreateDirectoryA(a.c_str(), nullptr);
        CreateDirectoryA(b.c_str(), nullptr);
        DialogStepsInstall(&steps, &at);
    }
    ~BackupDialogs() { OptBackupPathsReset(); }
    std::string Group() { return FileRead(t.Path("VynOptions.BackupPaths.txt")); }
    std::vector<std::string> Pairs() {
        std::vector<std::string> out;
        for (BackupPathPair* p = *OptBackupPathsHead(); p; p = p->next) out.push_back(std::string(p->sourcePath) + ">" + p->backupPath);
        return out;
    }
};

Step New(const std::string& from, const std::string& to) {
    return {"BackupNew", {{"BackupNew.From", from}, {"BackupNew.To", to}, {"BackupNew.BtnPushed", "OK"}}, 0};
}

TEST(BackupDialogs, NewPairsKeptInOrderWithTheAnySourceLast) {
    BackupDialogs f;
    const std::string bk = f.t.Path("bk");
    CreateDirectoryA(bk.c_str(), nullptr);
    f.steps = {New("*", bk)};
    DialogCommand(f.t.s, "BACKUPNEW");
    f.steps.push_back(New(f.b, "*"));
    DialogCommand(f.t.s, "BACKUPNEW");
    f.steps.push_back(New(f.a + "  ", bk));
    DialogCommand(f.t.s, "BACKUPNEW");
    // The source a again: its pair is replaced.
    f.steps.push_back(New(f.a, f.a));
    DialogCommand(f.t.s, "BACKUPNEW");
    EXPECT_EQ(UiMessagesJoined(), "");
    EXPECT_NE(GetFileAttributesA((f.b + "\\.VynBackupFiles").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(f.Pairs(), (std::vector<std::string>{f.a + ">" + f.a, f.b + ">" + f.b + "\\.VynBackupFiles", "*>" + bk}));
    EXPECT_EQ(f.Group(), "\"" + f.a + "\" \"" + f.a + "\"\r\n\"" + f.b + "\" \"" + f.b + "\\.VynBackupFiles\"\r\n\"*\" \"" + bk + "\"\r\n");
    EXPECT_STREQ(VarGet(f.t.s, "ZBACKUP.NEW.FROM"), f.a.c_str());

    // The list pads the sources so the arrows line up; Delete of a row removes its pair.
    const std::string anyRow = "*" + std::string(f.a.size() - 1, ' ') + " --> " + bk;
    f.steps.push_back(
        {"backup", {{"Backup.BtnPushed", "Delete"}, {"Backup.List.Reply.0", "1"}, {"Backup.List.Reply.1", anyRow}}, 0});
    DialogCommand(f.t.s, "BACKUP");
    EXPECT_EQ(VarGet(f.t.s, "Backup.List.3"), "*" + std::string(f.a.size() - 1, ' ') + " --> " + bk);
    EXPECT_EQ(VarGet(f.t.s, "Backup.List.1"), f.a + " --> " + f.a);
    EXPECT_EQ(f.Pairs().size(), 2u);
    EXPECT_EQ(f.Group().find("\"*\""), std::string::npos);
    // Delete with nothing selected: the row the last showing selected is not deleted again.
    const std::string earlier = VarGet(f.t.s, "Backup.List.1");
    f.steps.push_back(
        {"backup", {{"Backup.BtnPushed", "Delete"}, {"Backup.List.Reply.0", "0"}, {"Backup.List.Reply.1", earlier}}, 0});
    DialogCommand(f.t.s, "BACKUP");
    EXPECT_EQ(f.Pairs().size(), 2u);
}

TEST(BackupDialogs, NewRefusalsShowTheDialogAgain) {
    struct Case {
        std::string from, to, message;
    };
    BackupDialogs f;
    FileWrite(f.t.Path("file.txt"), "x");
    const std::vector<Case> cases = {
        {"", f.b, "FROM path required."},
        {"*", "*", "'From' path can not be same as 'To' path."},
        {f.t.Path("file.txt"), f.b, "'" + f.t.Path("file.txt") + "' is not a valid path"},
        {f.a, "", "TO path required."},
        {f.a, f.t.Path("no\\deeper"), "Unable to create path:\n\n" + f.t.Path("no\\deeper")},
    };
    for (const Case& c : cases) {
        Ui().messages.clear();
        f.at = 0;
        TaskNew(f.t.s, "dialog", "backup");
        f.steps = {New(c.from, c.to), {"BackupNew", {}, 3}};
        DialogCommand(f.t.s, "BACKUPNEW");
        EXPECT_EQ(f.at, 2u) << c.message;
        EXPECT_EQ(UiMessagesJoined(), c.message);
        // The second showing kept the values typed.
        EXPECT_EQ(VarGet(f.t.s, "BackupNew.From"), c.from);
        EXPECT_EQ(f.Group(), "<missing>");
        // The cancel of the second showing brought the list below back.
        ASSERT_EQ(f.t.s->taskList.count, 1u);
        EXPECT_STREQ(TaskTop(f.t.s)->name, "backup");
        TaskFreeTop(f.t.s);
    }
}

}  // namespace
