// File List filters (ANYWHERE, EXTYPE), MAKEDIR and the option commands on real folders.
#include "core/ossvc.h"
#include "filelist/flistbatch.h"
#include "flist_fixture.h"

namespace {

struct FListBatch_ : FListFixture {
    FList* Files(std::initializer_list<const char*> names) {
        for (const char* n : names) Write(n);
        FList* fl = Open();
        EXPECT_NE(fl, nullptr);
        Ui().messages.clear();
        return fl;
    }
};

TEST_F(FListBatch_, AnywhereKeepsNamesHoldingTheSegmentOutsideTheExtension) {
    FList* fl = Files({"ABC.txt", "x.abc", "my file.c", "zabcq", "q.c"});
    Dir("abcdir");
    PcmdExecute(t.s, "ANYWHERE abc");
    EXPECT_EQ((std::vector<std::string>{"ABC.txt", "zabcq"}), Shown(fl));
    EXPECT_EQ(1, fl->locked);
    // A quoted segment may hold a blank; one that no name holds reads the list again.
    fl->locked = 0;
    PcmdExecute(t.s, "REFRESH");
    PcmdExecute(t.s, "ANYWHERE \"y f\"");
    EXPECT_EQ((std::vector<std::string>{"/abcdir", "my file.c"}), Shown(fl));  // folders are not filtered
    fl->locked = 0;
    PcmdExecute(t.s, "ANYWHERE 'nothing here'");
    EXPECT_EQ(6u, Shown(fl).size());
    EXPECT_EQ("No files found with ''nothing here'' anywhere in the file name.", Said());
    Ui().messages.clear();
    PcmdExecute(t.s, "ANYWHERE");
    EXPECT_EQ("ANYWHERE requires one parameter:\n\nP1 = file-name-segment", Said());
}

TEST_F(FListBatch_, ExtypeExcludesOneType) {
    FList* fl = Files({"x.BAK", "y.bak", "z.c", "bak"});
    PcmdExecute(t.s, "EXTYPE bak");
    EXPECT_EQ((std::vector<std::string>{"bak", "z.c"}), Shown(fl));
    PcmdExecute(t.s, "EXTYPE zz");
    EXPECT_EQ("PCMDFLIST32: Target filetype not found in any files:", Said());
}

TEST_F(FListBatch_, MakeDirCreatesAndShowsTheFolder) {
    FList* fl = Files({"a.c", "file"});
    PcmdExecute(t.s, "MAKEDIR sub");
    EXPECT_TRUE(PathIsDirectory((root + "\\sub").c_str()));
    EXPECT_EQ((std::vector<std::string>{"/sub", "a.c", "file"}), Shown(fl));
    EXPECT_EQ("", Said());
    const std::string full = root + "\\full";
    PcmdExecute(t.s, ("MAKEDIR " + full).c_str());
    EXPECT_TRUE(PathIsDirectory(full.c_str()));
    const struct {
        const char* operand;
        std::string said;
    } refusals[] = {
        {"sub", "Directory already exists:\n" + root + "\\sub"},
        {"file", "File with same name as directory already exists:\n" + root + "\\file"},
        {"", "MAKEDIR requires one parameter:\n\nP1 = directory-name"},
    };
    for (const auto& r : refusals) {
        Ui().messages.clear();
        PcmdExecute(t.s, (std::string("MAKEDIR ") + r.operand).c_str());
        EXPECT_EQ(r.said, Said()) << r.operand;
    }
    // A recursive list needs a full path; a locked one creates the folder without showing it.
    strcpy(fl->recurs, "TRUE");
    Ui().messages.clear();
    PcmdExecute(t.s, "MAKEDIR other");
    EXPECT_EQ("MAKEDIR must have fully qualified path when requested in recursive list", Said());
    EXPECT_FALSE(PathIsDirectory((root + "\\other").c_str()));
    strcpy(fl->recurs, "FALSE");
    fl->locked = 1;
    Ui().messages.clear();
    PcmdExecute(t.s, "MAKEDIR other");
    EXPECT_TRUE(PathIsDirectory((root + "\\other").c_str()));
    EXPECT_EQ("PCMDFLIST165: File List is locked, new directory not displayed.", Said());
}

TEST_F(FListBatch_, OptionCommands) {
    Files({"a.c"});
    PcmdExecute(t.s, "CONFIRM off");
    EXPECT_STREQ("No confirm", VarGet(t.s, "ZFLIST.OPTION.CONFIRMDELETE"));
    PcmdExecute(t.s, "CONFIRM ON");
    EXPECT_STREQ("Confirm individual files", VarGet(t.s, "ZFLIST.OPTION.CONFIRMDELETE"));
    PcmdExecute(t.s, "CONFIRM maybe");
    EXPECT_EQ("CONFIRM requires one parameter:\n\nP1 = ON | OFF", Said());
    PcmdExecute(t.s, "IMACRO mymac");
    PcmdExecute(t.s, "XMACRO");
    EXPECT_STREQ("mymac", VarGet(t.s, "ZFLIST.OPTION.IMACRO"));
    EXPECT_STREQ("", VarGet(t.s, "ZFLIST.OPTION.XMACRO"));
    std::string user, all, inst;
    t.OptionDirsSplit(&user, &all, &inst);
    PcmdExecute(t.s, "MAXRECLEN 4096");
    EXPECT_NE(FileRead(user + "\\vynoptions.flist.txt").find("MAXRECLEN 4096"), std::string::npos);
    PcmdExecute(t.s, "MAXRECLEN");
    EXPECT_STREQ("", VarGet(t.s, "ZFLIST.OPTION.MAXRECLEN"));
    EXPECT_EQ(FileRead(user + "\\vynoptions.flist.txt").find("MAXRECLEN 4096"), std::string::npos);
}

}  // namespace
