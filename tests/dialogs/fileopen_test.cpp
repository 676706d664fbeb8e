// DIALOG FILEOPEN answered by the system's Open dialog: where the chooser starts, the mode the file
// chosen opens in, the folder and filter kept for the next open, a refused mode and a cancel.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "dialogs/dialogcmd.h"
#include "edit/editrec.h"
#include "support/ui_script.h"

namespace {

TEST(FileOpenChooser, OpensTheFileChosenInTheListModeFromTheRememberedFolder) {
    struct Case {
        const char* what;
        const char* mode;         // ZFLIST.MODE
        const char* remembered;   // ZLASTFILEOPENPATH before ("@" the test folder)
        const char* startsAt;     // the folder the chooser starts in ("@" the test folder, "*" the installation's)
        bool choose;              // the user picks the file (else cancels)
        char opened;              // mode of the edit on top, 0: none
        const char* message;      // what is said
    } cases[] = {
        {"edit from the folder kept", "Edit", "@", "@", true, 'E', ""},
        {"view, any case", "view", "@", "@", true, 'V', ""},
        {"browse", "Browse", "@", "@", true, 'B', ""},
        {"nothing kept: the installation's folder", "Edit", "", "*", true, 'E', ""},
        {"a folder on A: is not started from", "Edit", "A:\\old", "*", true, 'E', ""},
        {"cancelled: nothing opens, nothing is kept", "Edit", "C:\\kept", "C:\\kept", false, 0, ""},
        {"a mode of no verb is refused before the chooser", "Xerox", "C:\\kept", nullptr, true, 0,
         "DIALOG FILEOPEN:  ZFLIST.MODE must be Browse, Edit or View, not:  'Xerox'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestSession t;
        const std::string sub = t.Path("picked");
        CreateDirectoryA(sub.c_str(), nullptr);
        const std::string file = sub + "\\one two.txt";
        FileWrite(file, "x\r\n");
        // Files open as plain edits of a screen's size.
        VarPut(t.s, "ZPATH.FILEPROFILES", t.dir.c_str());
        VarPut(t.s, "ZEDIT.NOMATCHONFILEPROF", "SYSTEM");
        t.s->textRows = 20;
        t.s->textColumns = 80;
        TaskNew(t.s, "dialog", "BELOW");
        const auto folder = [&](const std::string& v) {
            if (v == "@") return t.dir;
            return v == "*" ? std::string(t.s->installDir) : v;
        };
        VarPut(t.s, "ZFLIST.MODE", c.mode);
        VarPut(t.s, "ZLASTFILEOPENPATH", folder(c.remembered).c_str());
        VarPut(t.s, "ZLASTFILEOPENFILTERINDEX", "2");
        Ui().onOpenFile = [&](SessionContext*, UiOpenFileRequest* r) {
            if (!c.choose) return 0;
            StrCopyField(r->file, r->fileSize, file.c_str());
            r->filterIndex = 3;
            return 1;
        };
        DialogCommand(t.s, "FILEOPEN");
        if (c.startsAt) EXPECT_EQ(Ui().openFiles, std::vector<std::string>{"File Open|" + folder(c.startsAt) + "|2"});
        else EXPECT_TRUE(Ui().openFiles.empty());
        EXPECT_EQ(UiMessagesJoined(), c.message);
        EditRecord* e = EditOfTopTask(t.s);
        if (c.opened) {
            ASSERT_TRUE(e);
            EXPECT_EQ(file, e->fullName);
            EXPECT_EQ(c.opened, e->mode);
            // The next open starts where this file was found, with the filter it was found by.
            EXPECT_EQ(std::string(VarGet(t.s, "ZLASTFILEOPENPATH")).rfind(sub, 0), 0u) << VarGet(t.s, "ZLASTFILEOPENPATH");
            EXPECT_STREQ(VarGet(t.s, "ZLASTFILEOPENFILTERINDEX"), "3");
        } else {
            EXPECT_EQ(e, nullptr);
            EXPECT_STREQ(VarGet(t.s, "ZLASTFILEOPENPATH"), c.remembered);
            EXPECT_STREQ(VarGet(t.s, "ZLASTFILEOPENFILTERINDEX"), "2");
        }
        Ui().onOpenFile = nullptr;
        t.TasksEnd();
    }
}

}  // namespace
