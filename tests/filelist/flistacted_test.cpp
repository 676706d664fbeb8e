// The files a File List's actions changed on disk, read again before their lines are drawn: the
// size a line shows after an edit or a touch, and the entries left as they were.
#include <gtest/gtest.h>

#include <string>

#include "core/vars.h"
#include "filelist/dirlist.h"
#include "filelist/flist.h"
#include "filelist/flistacted.h"
#include "flist_fixture.h"

namespace {

using FListActed = FListFixture;

TEST_F(FListActed, EditedAndTouchedFilesShowTheirNewSize) {
    const struct {
        int action;
        const char* show;
        int excluded;
        int showAction;
        bool readAgain;
    } cases[] = {
        {DIRACT_EDIT, "Dir+File", 0, 1, true},  {DIRACT_TOUCH, "FileOnly", 0, 1, true},
        {DIRACT_BROWSE, "Dir+File", 0, 1, false}, {DIRACT_EDIT, "DirOnly", 0, 1, false},
        {DIRACT_EDIT, "Dir+File", 1, 1, false}, {DIRACT_EDIT, "Dir+File", 0, 0, false},
    };
    for (const auto& c : cases) {
        Write("a.txt", "x");
        FList* fl = Open();
        ASSERT_NE(fl, nullptr);
        DirEntry* e = reinterpret_cast<DirEntry*>(fl->dirList->files.head);
        ASSERT_NE(e, nullptr);
        ASSERT_EQ(e->size, 1u);
        Write("a.txt", "longer");
        e->action = c.action;
        e->excluded = c.excluded;
        fl->showAction = c.showAction;
        fl->actionRefresh = 1;
        VarPut(t.s, "ZFLIST.SHOW", c.show);
        FListActedRefresh(t.s, fl);
        EXPECT_EQ(e->size, c.readAgain ? 6u : 1u) << c.action << " " << c.show << " " << c.excluded;
        e->excluded = 0;
        VarPut(t.s, "ZFLIST.SHOW", "Dir+File");
        TearDown();
    }
}

}  // namespace
