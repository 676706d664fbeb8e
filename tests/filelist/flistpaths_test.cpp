// Every open File List stays true to a file an edit has saved or shredded: the entry takes the new
// size, date and totals, or leaves the list.
#include "core/ossvc.h"
#include "edit/editrec.h"
#include "edit/line.h"
#include "edit/lineprim.h"
#include "edit/load.h"
#include "filelist/encryptedit.h"
#include "filelist/flistpaths.h"
#include "flist_fixture.h"

namespace {

struct FListPaths_ : FListFixture {
    DirEntry* Entry(FList* fl, const char* name) {
        for (int i = 0;; ++i) {
            DirEntry* e = FListShownAt(fl, i);
            if (!e || !strcmp(e->name, name)) return e;
        }
    }
};

// END after a save: both File Lists of the folder show the file's new size and total; the date of
// an entry made older comes back to the file's.
TEST_F(FListPaths_, AnEditSavedAtItsEndUpdatesEveryListedEntry) {
    Write("a.txt", "x\r\n");
    Write("b.txt", "yy\r\n");
    FList* first = Open();
    FList* second = Open();
    ASSERT_TRUE(first && second && first != second);
    Entry(first, "a.txt")->year = 1999;
    EditRecord* e = EditStart(t.s, (root + "\\a.txt").c_str(), 'E');
    ASSERT_NE(e, nullptr);
    LineRecord* l = EditNthDataLine(e, 1);
    LineSetText(e, l, "longer line", 11);
    e->modified = 1;
    ASSERT_EQ(1, EditEnd(e, EDIT_END_SAVE));
    for (FList* fl : {first, second}) {
        DirEntry* a = Entry(fl, "a.txt");
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(13u, a->size);
        EXPECT_NE(1999, a->year);
        FListCounts(fl);
        EXPECT_EQ(13u + 4u, fl->shownBytes);
    }
    EXPECT_EQ("longer line\r\n", FileRead(root + "\\a.txt"));
}

// A new file saved at the end of its edit joins both File Lists of its folder, counted; a new file
// left empty is deleted and listed nowhere.
TEST_F(FListPaths_, ANewFileSavedAtItsEndJoinsEveryList) {
    Write("b.txt", "yy\r\n");
    FList* first = Open();
    FList* second = Open();
    ASSERT_TRUE(first && second && first != second);
    EditRecord* e = EditStart(t.s, (root + "\\new.txt").c_str(), 'E');
    ASSERT_NE(e, nullptr);
    LineRecord* fresh = LineNew(e, "fresh", 5);
    fresh->type = LINE_DATA;
    LineInsertBefore(e, LineLast(&e->lines), fresh);
    e->modified = 1;
    ASSERT_EQ(1, EditEnd(e, EDIT_END_SAVE));
    ASSERT_EQ("fresh\r\n", FileRead(root + "\\new.txt"));
    for (FList* fl : {first, second}) {
        EXPECT_EQ((std::vector<std::string>{"b.txt", "new.txt"}), Shown(fl));
        DirEntry* n = Entry(fl, "new.txt");
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(7u, n->size);
        FListCounts(fl);
        EXPECT_EQ(2, fl->shownFiles);
        EXPECT_EQ(4u + 7u, fl->shownBytes);
    }

    e = EditStart(t.s, (root + "\\empty.txt").c_str(), 'E');
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(1, EditEnd(e, EDIT_END_SAVE));
    EXPECT_FALSE(FileExists((root + "\\empty.txt").c_str()));
    for (FList* fl : {first, second}) EXPECT_EQ((std::vector<std::string>{"b.txt", "new.txt"}), Shown(fl));
}

// The clear file of an edit that was to be encrypted at its end, ended unsaved, is shredded and
// leaves every File List.
TEST_F(FListPaths_, AShreddedClearFileLeavesEveryList) {
    Write("clear.txt", "secret\r\n");
    Write("other.txt", "o\r\n");
    FList* first = Open();
    FList* second = Open();
    ASSERT_TRUE(first && second);
    EditRecord* e = EditStart(t.s, (root + "\\clear.txt").c_str(), 'E');
    ASSERT_NE(e, nullptr);
    FileLoadClose(e);
    EXPECT_EQ(0, EditEncryptOnEnd(e, 0));
    EXPECT_FALSE(FileExists((root + "\\clear.txt").c_str()));
    for (FList* fl : {first, second}) {
        EXPECT_EQ(std::vector<std::string>{"other.txt"}, Shown(fl));
        FListCounts(fl);
        EXPECT_EQ(1, fl->shownFiles);
    }
    e->modified = 0;
    EditEnd(e, EDIT_END_SAVE);
}

}  // namespace
