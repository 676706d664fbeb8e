// Copy, move and rename typed beside File List entries: one Copy dialog for a run's copies, the
// rest straight to its target, and the list rebuilt from the folder afterwards.
#include <gtest/gtest.h>

#include "core/ossvc.h"
#include "filelist/flistcmds.h"
#include "flist_fixture.h"

namespace {

struct FListCopy : FListFixture {
    std::vector<DialogStep> steps;
    size_t at = 0;
    void SetUp() override {
        FListFixture::SetUp();
        DialogStepsInstall(&steps, &at);
        VarPut(t.s, "ZSAVEDELETED", "FALSE");
        VarPut(t.s, "ZFLIST.OPTION.CONFIRMDELETE", "No confirm");
    }
    void Type(FList* fl, const char* name, const char* letters) {
        for (int i = 0;; ++i) {
            DirEntry* e = FListShownAt(fl, i);
            ASSERT_NE(nullptr, e) << name;
            if (strcmp(e->name, name) != 0) continue;
            strcpy(e->pending, letters);
            FListLcmdPendingSet(fl, e);
            return;
        }
    }
};

TEST_F(FListCopy, CopiesMoveAndRenameOfOneRun) {
    Write("a.txt", "A");
    Write("b.txt", "B");
    Write("c.txt", "C");
    Write("d.txt", "D");
    Dir("out");
    FList* fl = Open();
    ASSERT_NE(nullptr, fl);
    Type(fl, "a.txt", "C");
    Type(fl, "b.txt", "CM");  // only the first letter counts
    Type(fl, "c.txt", "M");
    Type(fl, "d.txt", "R");
    const std::string out = root + "\\out";
    steps = {{"Copy", {{"ZCOPY.TO", out}, {"Copy.BtnPushed", "OK"}}, 0},
             {"Rename", {{"Rename.NewName", "e.txt"}}, 0}};
    PcmdExecute(t.s, "FILELIST OPEN");
    EXPECT_EQ(2u, at);
    EXPECT_STREQ("PROMPT", VarGet(t.s, "ZCOPY.OVERWRITE"));
    EXPECT_EQ("A", FileRead(out + "\\a.txt"));
    EXPECT_EQ("B", FileRead(out + "\\b.txt"));
    EXPECT_EQ("C", FileRead(out + "\\c.txt"));
    EXPECT_EQ("A", FileRead(root + "\\a.txt"));
    EXPECT_EQ("B", FileRead(root + "\\b.txt"));
    EXPECT_FALSE(FileExists((root + "\\c.txt").c_str()));
    EXPECT_FALSE(FileExists((root + "\\d.txt").c_str()));
    EXPECT_EQ("D", FileRead(root + "\\e.txt"));
    ASSERT_EQ(fl, FListCurrent(t.s));
    EXPECT_EQ((std::vector<std::string>{"/out", "a.txt", "b.txt", "e.txt"}), Shown(fl));
    // A new run asks for its target again.
    Type(fl, "a.txt", "C");
    steps = {{"Copy", {}, 3}};
    at = 0;
    PcmdExecute(t.s, "FILELIST OPEN");
    EXPECT_EQ(1u, at);
}

}  // namespace
