// The copymany commit on a real File List: the target checked, each queued entry copied through
// the one copy commit, the ESC key stopping the run at the entry it was pressed at.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "core/ossvc.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/copycommit.h"
#include "filelist/dirlist.h"
#include "filelist/flist.h"
#include "filelist/flistlcmd.h"
#include "filelist/flist_fixture.h"

namespace {

using CopyManyCommit = FListFixture;

int EscapePressed(SessionContext*) { return 1; }

// <R> stands for the tree listed.
TEST_F(CopyManyCommit, TheTargetEachEntryAndTheEscapeKeyAsTheUserSeesThem) {
    struct Case {
        const char* to;
        int escape;
        CopyManyStep step;
        const char* said;  // "" nothing
        bool copied;       // a.txt and b.txt are in out
    } cases[] = {
        {"nowhere", 0, COPYMANY_AGAIN, "FLIST70: 'TO' field must specify directory.", false},
        {"out", 0, COPYMANY_DONE, "", true},
        {"<R>\\out", 0, COPYMANY_DONE, "", true},
        // The run stops at the entry the key was pressed at, before it is copied.
        {"out", 1, COPYMANY_DONE, "FLIST67: Multi-file COPY cancelled via ESC key at file: a.txt", false},
    };
    Dir("out");
    Write("a.txt", "A");
    Write("b.txt", "B");
    const CopyCommitForm form{};
    const UiHooks saved = g_ui;
    for (const Case& c : cases) {
        for (const char* n : {"a.txt", "b.txt"}) DeleteFileA((root + "\\out\\" + n).c_str());
        FList* fl = Open();
        ASSERT_NE(fl, nullptr);
        for (DListNode* n = fl->dirList->files.head; n; n = n->next)
            FListLcmdQueueAdd(fl, reinterpret_cast<DirEntry*>(n), "C");
        std::string to = c.to;
        if (to.rfind("<R>", 0) == 0) to.replace(0, 3, root);
        VarPut(t.s, "ZCOPY.TO", to.c_str());
        VarPut(t.s, "ZCOPY.VERB", "COPY");
        VarPut(t.s, "ZCOPY.OVERWRITE", "NEVER");
        VarPut(t.s, "ZCOPY.NEWEXT", "x");
        Ui().messages.clear();
        if (c.escape) g_ui.mainEscapeTaken = EscapePressed;
        EXPECT_EQ(CopyManyCommitRun(t.s, fl, root.c_str(), form), c.step) << c.to;
        g_ui = saved;
        EXPECT_NE(Said().find(c.said), std::string::npos) << c.to << ": " << Said();
        if (!*c.said) EXPECT_EQ(Said(), "") << c.to;
        for (const char* n : {"a.txt", "b.txt"}) EXPECT_EQ(FileExists((root + "\\out\\" + n).c_str()) != 0, c.copied) << c.to << " " << n;
        if (c.step == COPYMANY_DONE) {
            EXPECT_EQ(fl->lcmdQueues[FLQ_C].head, nullptr) << c.to;
            EXPECT_STREQ(VarGet(t.s, "ZCOPY.NEWEXT"), "") << c.to;
        }
        FListLcmdQueueFree(fl, -1);
        TearDown();
    }
}

}  // namespace
