// SORT in a File List: every key in both directions, ties, the header form and refusals.
#include "filelist/dirsort.h"
#include "flist_fixture.h"

namespace {

struct FListSort_ : FListFixture {
    // Sets the last-write time of a file or folder to midnight of the day given.
    void Stamp(const std::string& rel, int year, int month, int day) {
        HANDLE h = CreateFileA((root + "\\" + rel).c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE,
                               nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        ASSERT_NE(h, INVALID_HANDLE_VALUE) << rel;
        SYSTEMTIME st = {};
        st.wYear = static_cast<WORD>(year);
        st.wMonth = static_cast<WORD>(month);
        st.wDay = static_cast<WORD>(day);
        st.wHour = 12;
        FILETIME ft;
        SystemTimeToFileTime(&st, &ft);
        ASSERT_TRUE(SetFileTime(h, nullptr, nullptr, &ft));
        CloseHandle(h);
    }
    // Two folders and four files with sizes, dates and extensions that each key orders differently.
    FList* Tree() {
        Dir("zdir");
        Dir("mdir");
        Write("b.txt", std::string(5000, 'b'));
        Write("A.dat", std::string(10, 'a'));
        Write("~c", std::string(300, 'c'));
        Write("d.TXT", std::string(5000, 'd'));
        Stamp("zdir", 2018, 5, 1);
        Stamp("mdir", 2023, 5, 1);
        Stamp("~c", 2019, 1, 1);
        Stamp("b.txt", 2020, 1, 1);
        Stamp("A.dat", 2021, 1, 1);
        Stamp("d.TXT", 2022, 1, 1);
        SetFileAttributesA((root + "\\b.txt").c_str(), FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY);
        FList* fl = Open();
        EXPECT_NE(fl, nullptr);
        return fl;
    }
    void TearDown() override {
        SetFileAttributesA((root + "\\b.txt").c_str(), FILE_ATTRIBUTE_NORMAL);
        FListFixture::TearDown();
    }
    static std::string Joined(FList* fl) {
        std::string out;
        for (const std::string& n : Shown(fl)) out += (out.empty() ? "" : " ") + n;
        return out;
    }
};

TEST_F(FListSort_, EveryKeyInBothDirections) {
    FList* fl = Tree();
    ASSERT_NE(fl, nullptr);
    for (DListNode* n = fl->dirList->files.head; n; n = n->next) {
        DirEntry* e = reinterpret_cast<DirEntry*>(n);
        if (strcmp(e->name, "A.dat") == 0) e->action = DIRACT_COPY;
        if (strcmp(e->name, "d.TXT") == 0) e->action = DIRACT_BROWSE;
    }
    char attrs[8] = "";
    for (DListNode* n = fl->dirList->files.head; n; n = n->next) {
        DirEntry* e = reinterpret_cast<DirEntry*>(n);
        if (strcmp(e->name, "b.txt") == 0) DirEntryAttrLetters(e, attrs);
    }
    ASSERT_EQ(attrs[1], 'R');
    // Each case starts from name order, so ties show what each key does with the order it found.
    static const struct {
        const char* operand;
        const char* order;
    } cases[] = {
        {"", "/mdir /zdir ~c A.dat b.txt d.TXT"},
        {"name d", "/zdir /mdir d.TXT b.txt A.dat ~c"},
        {"EXT", "/mdir /zdir ~c A.dat b.txt d.TXT"},
        {"ext descend", "/mdir /zdir d.TXT b.txt A.dat ~c"},
        {"SIZE", "/mdir /zdir A.dat ~c d.TXT b.txt"},
        {"SIZE D", "/mdir /zdir b.txt d.TXT ~c A.dat"},
        {"DATE", "/zdir /mdir ~c b.txt A.dat d.TXT"},
        {"D DATE", "/mdir /zdir d.TXT A.dat b.txt ~c"},
        {"ACTION", "/mdir /zdir d.TXT A.dat ~c b.txt"},
        {"ACTION D", "/mdir /zdir ~c b.txt A.dat d.TXT"},
        {"PATH D", "/mdir /zdir ~c A.dat b.txt d.TXT"},
    };
    for (const auto& c : cases) {
        PcmdExecute(t.s, "SORT NAME");
        PcmdExecute(t.s, (std::string("SORT ") + c.operand).c_str());
        EXPECT_EQ(Joined(fl), c.order) << c.operand;
        EXPECT_EQ(fl->topIndex, 0);
    }
    // Read-only sorts after the plain archive letters ascending, before them descending.
    PcmdExecute(t.s, "SORT NAME");
    PcmdExecute(t.s, "SORT ATTR");
    EXPECT_EQ(Shown(fl).back(), "b.txt");
    PcmdExecute(t.s, "SORT NAME");
    PcmdExecute(t.s, "SORT ATTR D");
    EXPECT_EQ(Shown(fl)[2], "b.txt");
}

TEST_F(FListSort_, HeaderFormRefusalsAndRefresh) {
    FList* fl = Tree();
    ASSERT_NE(fl, nullptr);
    PcmdExecute(t.s, "SORT size d");
    EXPECT_STREQ(VarGet(t.s, "ZFLIST.SORT"), "Size");
    EXPECT_STREQ(VarGet(t.s, "ZFLIST.SORTAD"), "D");
    EXPECT_STREQ(fl->sort, "Size");
    const std::string sized = Joined(fl);
    static const struct {
        const char* cmd;
        const char* said;
    } refused[] = {
        {"SORT BOGUS", "File List, SORT, invalid parameter 'BOGUS'"},
        {"SORT NAME SIZE", "File List, SORT, only allowed to sort one field."},
    };
    for (const auto& r : refused) {
        Ui().messages.clear();
        fl->topIndex = 2;
        PcmdExecute(t.s, r.cmd);
        EXPECT_NE(Said().find(r.said), std::string::npos) << r.cmd << ": " << Said();
        EXPECT_EQ(Joined(fl), sized) << r.cmd;
        EXPECT_EQ(fl->topIndex, 2) << r.cmd << ": a refused sort keeps the view";
    }
    // REFRESH reads the folder again and keeps the key and direction in force.
    PcmdExecute(t.s, "REFRESH");
    fl = FListCurrent(t.s);
    EXPECT_EQ(Joined(fl), sized);
    EXPECT_STRNE(t.s->titleText, "File List Sorting");
}

// Names that begin with something other than a letter sort before A ascending and after Z descending,
// whatever their byte value.
TEST(DirListSort, NonLettersGroupOutsideTheAlphabet) {
    static const char* const names[] = {"zeta", "~tilde", "Alpha", "1one", "beta"};
    std::vector<DirEntry> entries(5);
    DList chain = {};
    for (int i = 0; i < 5; ++i) {
        entries[i].name = const_cast<char*>(names[i]);
        DListAppend(&chain, &entries[i].link);
    }
    auto order = [&] {
        std::string out;
        for (DListNode* n = chain.head; n; n = n->next) out += std::string(reinterpret_cast<DirEntry*>(n)->name) + " ";
        return out;
    };
    DirListSortByName(nullptr, &chain, "A");
    EXPECT_EQ(order(), "1one ~tilde Alpha beta zeta ");
    DirListSortByName(nullptr, &chain, "Descend");
    EXPECT_EQ(order(), "zeta beta Alpha ~tilde 1one ");
    DListAppendAll(nullptr, &chain);
}

}  // namespace
