// File List FIND and SEARCH: the shown files searched quietly, the result levels that END takes
// back, and the strings left by another dialog.
#include "flist_fixture.h"

#include <cstring>

#include "edit/editrec.h"

#include "filelist/flistfind.h"

namespace {

using FListFind_ = FListFixture;

int Hits(FList* fl, const char* name) {
    for (DListNode* n = fl->dirList->files.head; n; n = n->next) {
        DirEntry* e = reinterpret_cast<DirEntry*>(n);
        if (!strcmp(e->name, name)) return e->action == DIRACT_FIND ? e->hits : -1;
    }
    return -2;
}

// A tree: a.txt holds alpha and beta, b.txt beta, c.txt gamma, and a folder.
FList* Tree(FListFixture& f) {
    f.Dir("sub");
    f.Write("a.txt", "alpha\r\nbeta\r\n");
    f.Write("b.txt", "xbeta\r\n");
    f.Write("c.txt", "gamma\r\n");
    FList* fl = f.Open();
    Ui().messages.clear();
    return fl;
}

TEST_F(FListFind_, EachFindNarrowsTheListAndEachEndTakesOneBack) {
    FList* fl = Tree(*this);
    ASSERT_NE(nullptr, fl);
    PcmdExecute(t.s, "FIND beta");
    EXPECT_EQ("", Said());
    EXPECT_EQ((std::vector<std::string>{"a.txt", "b.txt"}), Shown(fl));
    EXPECT_EQ(1, Hits(fl, "a.txt"));
    EXPECT_EQ(-1, Hits(fl, "c.txt"));
    EXPECT_STREQ("FIND  beta", fl->levelText);
    EXPECT_EQ(1, fl->level);
    EXPECT_EQ(1, fl->locked);
    // SEARCH is FIND; it narrows again.
    EXPECT_EQ(1, FListFind(t.s, " alpha "));
    EXPECT_EQ(std::vector<std::string>{"a.txt"}, Shown(fl));
    EXPECT_STREQ("FIND  alpha", fl->levelText);
    PcmdExecute(t.s, "END");
    EXPECT_EQ((std::vector<std::string>{"a.txt", "b.txt"}), Shown(fl));
    EXPECT_EQ(1, fl->locked);
    PcmdExecute(t.s, "END");
    EXPECT_EQ((std::vector<std::string>{"/sub", "a.txt", "b.txt", "c.txt"}), Shown(fl));
    EXPECT_EQ(0, fl->locked);
    EXPECT_STREQ("", fl->levelText);
    PcmdExecute(t.s, "END");
    EXPECT_EQ(nullptr, TaskTop(t.s));
}

// The whole file is searched: a string far down a long file is found.
TEST_F(FListFind_, LongFileSearchedToItsEnd) {
    std::string text;
    for (int i = 1; i <= 3000; i++) text += "line " + std::to_string(i) + (i == 2900 ? " needle" : "") + "\r\n";
    Write("long.txt", text);
    Write("short.txt", "no\r\n");
    FList* fl = Open();
    ASSERT_NE(nullptr, fl);
    EXPECT_EQ(1, FListFind(t.s, "needle"));
    EXPECT_EQ(std::vector<std::string>{"long.txt"}, Shown(fl));
}

TEST_F(FListFind_, NothingFoundLeavesTheListAsItWas) {
    FList* fl = Tree(*this);
    ASSERT_NE(nullptr, fl);
    PcmdExecute(t.s, "SEARCH delta");
    EXPECT_EQ("PCMDFLIST33: Target string not found in any files:", Said());
    EXPECT_EQ((std::vector<std::string>{"/sub", "a.txt", "b.txt", "c.txt"}), Shown(fl));
    EXPECT_EQ(0, fl->level);
    EXPECT_EQ(0, fl->locked);
    EXPECT_STREQ("", fl->levelText);
    // Refused: no string, or a line command pending.
    Ui().messages.clear();
    EXPECT_EQ(0, FListFind(t.s, ""));
    EXPECT_EQ("FIND requires at least one parameter:\n\nP1 = ...string...", Said());
    Ui().messages.clear();
    strcpy(reinterpret_cast<DirEntry*>(fl->dirList->files.head)->pending, "b");
    EXPECT_EQ(0, FListFind(t.s, "beta"));
    EXPECT_EQ("Can not execute primary command  'FIND'  when line commands are pending.", Said());
    EXPECT_EQ(0, fl->level);
}

// A file that cannot be read stops the run: what was found so far stays, the log with the reason
// is browsed at once.
TEST_F(FListFind_, AFileThatCannotBeReadEndsTheRun) {
    FList* fl = Tree(*this);
    ASSERT_NE(nullptr, fl);
    VarPut(t.s, "ZPATH.TEMP", t.dir.c_str());
    ASSERT_TRUE(DeleteFileA((root + "\\b.txt").c_str()));
    EXPECT_EQ(-1, FListFind(t.s, "beta"));
    EXPECT_EQ(1, Hits(fl, "a.txt"));
    EXPECT_EQ(-1, Hits(fl, "c.txt"));
    TaskNode* top = TaskTop(t.s);
    ASSERT_NE(nullptr, top);
    ASSERT_NE(nullptr, top->edit);
    EXPECT_NE(std::string::npos, FileRead(top->edit->fullName).find("File List FIND terminated due to error"));
    EXPECT_EQ("", Said());
}

// The strings another dialog left: a file holding either stays; the variables are emptied and the
// first END closes the list.
TEST_F(FListFind_, StringsFromTheVariables) {
    FList* fl = Tree(*this);
    ASSERT_NE(nullptr, fl);
    VarPut(t.s, "ZFLIST.FIND.1", "gamma");
    VarPut(t.s, "ZFLIST.FIND.2", "alpha");
    EXPECT_EQ(2, FListFind(t.s, ""));
    EXPECT_EQ((std::vector<std::string>{"a.txt", "c.txt"}), Shown(fl));
    EXPECT_STREQ("FIND  gamma  alpha", fl->levelText);
    EXPECT_STREQ("", VarGet(t.s, "ZFLIST.FIND.1"));
    EXPECT_STREQ("", VarGet(t.s, "ZFLIST.FIND.2"));
    PcmdExecute(t.s, "END");
    EXPECT_EQ(nullptr, TaskTop(t.s));
}

}  // namespace
