// Directory lists: the entry helpers and scans of generated trees (masks, limits, recursion).
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <cstring>
#include <string>
#include <vector>

#include "core/vars.h"
#include "filelist/dirlist.h"
#include "filelist/dirsort.h"
#include "support/ui_script.h"

namespace {

// Holds one session and one folder to scan per test. The tests put files and folders into it with
// Write and Dir, build lists of it with DirListBuild, and compare the chains either sorted through
// Names or in the order they are linked.
struct DirListFixture : ::testing::Test {
    TestSession t;
    std::string root;
    void SetUp() override {
        // A message box arrives here as the dialog PopupMsg, with its text in session variables.
        // It is kept as "ID: text", so a test can compare messages such as "DIRLIST10: ..."
        // through UiMessagesJoined. Every dialog, message boxes included, is answered with 3.
        Ui().onDialog = [](SessionContext* s, const char* dialog) {
            if (dialog && strcmp(dialog, "PopupMsg") == 0)
                Ui().messages.push_back(std::string(VarGet(s, "PopupMsg.MsgID")) + ": " + VarGet(s, "PopupMsg.Msg1"));
            return 3;
        };
        root = t.Path("scan");
        CreateDirectoryA(root.c_str(), nullptr);
    }
    void Write(const std::string& rel) { FileWrite(root + "\\" + rel, "x"); }
    // CreateDirectoryA makes one level only and the result is not checked, so a test has to name a
    // parent before its children, as in "a", "a\\a1", "a\\a1\\deep".
    void Dir(const std::string& rel) { CreateDirectoryA((root + "\\" + rel).c_str(), nullptr); }
    // Gives the names of a chain sorted by byte value, for tests where the order of the scan does
    // not matter. Expected lists must be written in that order, capitals before small letters:
    // "PAGE.HTML", "noext", "page.htm". The base is cut from the paths only when withPath is set.
    static std::vector<std::string> Names(const DList& chain, bool withPath = false, const std::string& base = "") {
        std::vector<std::string> out;
        for (DListNode* n = chain.head; n; n = n->next) {
            // The chain links DListNode members, and the cast back to DirEntry works only while
            // the link is the entry's first member. The other loops over chains in these tests
            // rely on the same layout.
            DirEntry* e = reinterpret_cast<DirEntry*>(n);
            std::string p = withPath ? std::string(e->path).substr(base.size()) : "";
            out.push_back(p + e->name);
        }
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST(DirEntryHelpers, ExtensionsWidthsAttributesAndActionNames) {
    // The extension is what follows the last dot, also when the dot leads the name. A backslash
    // does not stop the search, so "dir.d\\file" gives "d\\file": the helper expects a bare name.
    // The 64 digits of the fifth case would not fit the 64-byte buffer with their terminator, and
    // the result is empty rather than cut short.
    const struct {
        const char* name;
        const char* ext;
    } exts[] = {{"archive.tar.gz", "gz"}, {"README", ""}, {"name.", ""}, {".profile", "profile"},
                {"a.0123456789012345678901234567890123456789012345678901234567890123", ""},
                {"dir.d\\file", "d\\file"}};
    for (const auto& c : exts) {
        char out[64];
        FileNameExt(c.name, out);
        EXPECT_STREQ(c.ext, out) << c.name;
    }
    // The width counts the digits and one separator per group of three: 999 takes 3, 1000 takes 4
    // + 1 = 5, and 4294967295 takes 10 + 3 = 13. That last case is the largest uint32_t, so the
    // count must not overflow on the way there.
    const struct {
        uint32_t n;
        int width;
    } widths[] = {{0, 1}, {9, 1}, {10, 2}, {999, 3}, {1000, 5}, {99999, 6}, {100000, 7}, {1000000, 9},
                  {10000000, 10}, {100000000, 11}, {4294967295u, 13}};
    for (const auto& c : widths) EXPECT_EQ(c.width, NumFormatWidth(c.n)) << c.n;

    DirEntry e = {};
    char a[8];
    DirEntryAttrLetters(&e, a);
    // With no attribute flag set the letters are ZZZZ and not four dots. Once readOnly is set, R
    // stands in the second place and the other places turn to dots.
    EXPECT_STREQ("ZZZZ", a);
    e.readOnly = 1;
    DirEntryAttrLetters(&e, a);
    EXPECT_STREQ(".R..", a);

    char name[32] = "";
    e.action = DIRACT_CHANGE;
    DirEntryActionName(&e, name);
    EXPECT_STREQ("CHANGE", name);
    // Emptied again because the buffer still holds CHANGE. The check therefore accepts a helper
    // that writes an empty string as well as one that leaves the buffer alone when the action has
    // no name to show.
    name[0] = 0;
    e.action = DIRACT_CREATE;
    DirEntryActionName(&e, name);
    EXPECT_STREQ("", name);
    char word[32];
    // A number above zero is put directly before the action's word, without a blank. The two calls
    // after this one, one with number 0 and one with an action value of 99, both give a row of
    // nine dots.
    DirActionRowWord(DIRACT_FIND, 12, word, sizeof word);
    EXPECT_STREQ("12Find", word);
    DirActionRowWord(DIRACT_DECRYPT, 0, word, sizeof word);
    EXPECT_STREQ(".........", word);
    DirActionRowWord(99, 0, word, sizeof word);
    EXPECT_STREQ(".........", word);
}

TEST(DirEntryHelpers, DateKeysOrderDates) {
    DirEntry zero = {}, d2040 = {}, d2050 = {}, mar = {}, feb = {};
    // Both years lie beyond the range of a signed 32-bit count of seconds since 1970, which ends
    // in 2038. A key cut to 32 bits would wrap and could sort 2050 before 2040 or before an entry
    // without a date.
    d2040.year = 2040, d2040.month = 6, d2040.day = 1;
    d2050.year = 2050, d2050.month = 1, d2050.day = 1;
    feb.year = 2024, feb.month = 2, feb.day = 29, feb.hour = 23;
    mar.year = 2024, mar.month = 3, mar.day = 1;
    EXPECT_LT(DirEntryDateSeconds(&d2040), DirEntryDateSeconds(&d2050));
    EXPECT_LT(DirEntryDateSeconds(&zero), DirEntryDateSeconds(&d2040));
    // 29 February 23:00 to 1 March 00:00 is one hour. A key that took every February as 28 days,
    // or every month as the same length, would not give 3600.
    EXPECT_EQ(3600, DirEntryDateSeconds(&mar) - DirEntryDateSeconds(&feb));
    DirEntry split = {};
    // A negative time is one the split cannot show, and the date fields of the zeroed entry stay
    // zero.
    DirEntryTimeSplit(&split, -1);
    EXPECT_EQ(0, split.year);
    DirEntryTimeSplit(&split, 86400 * 365);
    EXPECT_EQ(1971, split.year);
}

TEST(DirEntryHelpers, SortedInsertionReverseAndMoves) {
    // Case is ignored when names are compared, so "A" and "a" count as equal and stay in order of
    // arrival, as do the two "b". "B2" follows them because it goes on after the shared letter.
    // The result is A,a,b,b,B2,c.
    const char* names[] = {"b", "A", "c", "a", "B2", "b"};
    DirEntry entries[6] = {};
    DList list = {};
    for (int i = 0; i < 6; ++i) {
        // The entries live on the stack and their names are string literals, so the list functions
        // called here may link and unlink them but must not free them or write to the names.
        entries[i].name = const_cast<char*>(names[i]);
        DirListInsertByName(&list, &entries[i]);
    }
    std::string order;
    for (DListNode* n = list.head; n; n = n->next) order += std::string(reinterpret_cast<DirEntry*>(n)->name) + ",";
    EXPECT_EQ("A,a,b,b,B2,c,", order);
    // Equal names keep their order of arrival.
    EXPECT_EQ(&entries[0], reinterpret_cast<DirEntry*>(list.head->next->next));
    DListReverse(&list);
    order.clear();
    for (DListNode* n = list.head; n; n = n->next) order += std::string(reinterpret_cast<DirEntry*>(n)->name) + ",";
    EXPECT_EQ("c,B2,b,b,a,A,", order);
    // The outer ends are checked apart from the order, since the loop above follows only the next
    // links and would not notice a stale prev at the new head.
    EXPECT_EQ(nullptr, list.head->prev);
    EXPECT_EQ(nullptr, list.tail->next);
    DList other = {};
    // Appending moves the nodes and does not copy them. The source is left empty with a count of
    // 0, which keeps one entry from being reachable through two lists.
    DListAppendAll(&other, &list);
    EXPECT_EQ(0u, list.count);
    EXPECT_EQ(6u, other.count);
    // Without a target the source is still emptied, and its nodes belong to no list afterwards.
    DListAppendAll(nullptr, &other);
    EXPECT_EQ(nullptr, other.head);
}

TEST(FListMask, MatchTable) {
    struct Case {
        const char* mask;
        const char* name;
        int match;
    } cases[] = {
        {"*TEST*", "MYTESTS", 1}, {"*test*", "mytests", 1}, {"*.C", "A.B.C", 1},  {"A*B", "AXBB", 1},
        {"A*B", "AXBX", 0},       {"*?X", "X", 1},          {"A?", "A", 0},        {"A?", "AB", 1},
        {"ab*cd*ef", "abXcdYcdZef", 1}, {"*X*Y", "XXYXY", 1}, {"*", "", 1},       {"?", "", 0},
        {"*.TXT", "A.TXT.BAK", 0}, {"A*", "BA", 0},         {"**B", "AB", 1},      {"ABC", "ABCD", 0},
        {"*??X", "X", 1},          {"A*?", "A", 1},         {"*?*X", "AX", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(FileMaskMatch(c.mask, c.name), c.match) << c.mask << " / " << c.name;
}

// Name and extension are tested apart, which is why "*.*" takes "noext" here while FileMaskMatch
// refuses the same pair. An empty mask takes everything, and an empty extension part, as in "*.",
// does not filter. Only the last extension counts, so "*.txt" refuses "a.txt.bak".
TEST(FListMask, TakesByBaseAndExtension) {
    struct Case {
        const char* mask;
        const char* name;
        int takes;
    } cases[] = {
        {"*.txt", "a.txt", 1},  {"*.txt", "a.txt.bak", 0}, {"te*.c", "test.c", 1}, {"te*.c", "test.h", 0},
        {"*.*", "noext", 1},    {"*", "a.b", 1},           {"", "x", 1},           {"*TEST*.*", "MYTESTS.DAT", 1},
        {"*.C", "PROG", 0},     {"PROG.*", "prog.o", 1},    {"*.", "a.txt", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(FileMaskTakes(c.mask, c.name), c.takes) << c.mask << " / " << c.name;
    // The base ends at the last dot unless that dot leads the name. ".profile" thus stays whole
    // here, although FileNameExt reports "profile" as its extension.
    struct Strip {
        const char* name;
        const char* base;
    } strips[] = {{"a.b.c", "a.b"}, {".profile", ".profile"}, {"noext", "noext"}, {"..x.y", "..x"}, {"a.", "a"}};
    for (const Strip& c : strips) {
        char out[64];
        FileNameStripExt(c.name, out);
        EXPECT_STREQ(out, c.base) << c.name;
    }
}

// The two mask forms walk alike and differ where a '?' follows a '*' and where a ".*" closes the mask.
TEST(FListMask, DirectoryAndFileFormsDifferOnlyWhereTheyShould) {
    // The first four rows are where the two forms part. DirMaskMatches wants one character for a
    // '?' after a '*', so "*?X" refuses "X", and it lets a closing ".*" match a name without a
    // dot. FileMaskMatch does the opposite in both cases. The last four rows must agree, and they
    // show that both ignore case.
    struct Case {
        const char* mask;
        const char* name;
        int dir, file;
    } cases[] = {
        {"*?X", "X", 0, 1},     {"A*?", "A", 0, 1},     {"x.*", "x", 1, 0},     {"*.*", "noext", 1, 0},
        {"*.C", "A.B.C", 1, 1}, {"A*B", "AXBX", 0, 0},  {"**B", "ab", 1, 1},    {"a?c", "ABC", 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DirMaskMatches(c.mask, c.name), c.dir) << c.mask << " / " << c.name;
        EXPECT_EQ(FileMaskMatch(c.mask, c.name), c.file) << c.mask << " / " << c.name;
    }
}

TEST_F(DirListFixture, MasksFilterByExtension) {
    for (const char* f : {"PAGE.HTML", "page.htm", "x.hxm", "y.txt", "noext"}) Write(f);
    // The Windows search also compares 8.3 short names, so "*.HTM" would find PAGE.HTML through a
    // short name ending in .HTM, and the list's own extension filter takes it out again. The
    // "*.H?M" row has PAGE.HTML in its result, so this test needs a volume that creates short
    // names.
    const struct {
        const char* mask;
        std::vector<std::string> files;
    } cases[] = {{"*.HTM", {"page.htm"}},
                 // No extension filter with a wildcard in the extension: the search's own match
                 // (the short name PAGE~1.HTM) stands.
                 {"*.H?M", {"PAGE.HTML", "page.htm", "x.hxm"}},
                 {"*.*", {"PAGE.HTML", "noext", "page.htm", "x.hxm", "y.txt"}},
                 {"p*", {"PAGE.HTML", "page.htm"}}};
    for (const auto& c : cases) {
        // A null list starts a new one, and a list passed in is added to and returned. After the
        // path come the file mask and the directory mask, then a flag for collecting directories,
        // one for files and one for recursion. The caller frees the result with DirListFree.
        DirList* l = DirListBuild(t.s, nullptr, root.c_str(), c.mask, "", 0, 1, 0);
        EXPECT_EQ(c.files, Names(l->files)) << c.mask;
        EXPECT_EQ(0u, l->dirs.count);
        EXPECT_EQ(static_cast<int>(c.files.size()), l->fileCount);
        DirListFree(l);
    }
}

TEST_F(DirListFixture, LimitStopsTheScanAndIsReportedOncePerRun) {
    for (int i = 0; i < 10; ++i) Write("f" + std::to_string(i) + ".txt");
    // Zero, a negative number, a word and an empty value are no usable limits, and the default of
    // 10000 is used in their place, so all ten files are listed.
    for (const char* bad : {"0", "-4", "many", ""}) {
        VarPut(t.s, "ZFLIST.OPTION.MAXENTRIES", bad);
        DirList* l = DirListBuild(t.s, nullptr, root.c_str(), "*.*", "", 0, 1, 0);
        EXPECT_EQ(10000, l->limit) << bad;
        EXPECT_EQ(10u, l->files.count);
        DirListFree(l);
    }
    VarPut(t.s, "ZFLIST.OPTION.MAXENTRIES", "3");
    DirList* l = DirListBuild(t.s, nullptr, root.c_str(), "*.*", "", 0, 1, 0);
    EXPECT_EQ(3u, l->files.count);
    EXPECT_EQ(3, l->entryCount);
    // The second build stops at three entries as the first did, but the joined messages below
    // still hold a single DIRLIST10.
    DirList* again = DirListBuild(t.s, nullptr, root.c_str(), "*.*", "", 0, 1, 0);
    EXPECT_EQ(3u, again->files.count);
    EXPECT_EQ("DIRLIST10: File List limited to 3 files, click on menu OPTIONS, item FILE LIST to change",
              UiMessagesJoined());
    DirListFree(l);
    DirListFree(again);
}

TEST_F(DirListFixture, RecursionCollectsEveryDirectoryDepthFirst) {
    // Two of these folders must not appear in the result: "hs", which is made hidden and system
    // below, and "RECYCLER", which is left out by its name. "b\\skip.me" is there to show that a
    // dot in a folder's name does not exclude it.
    for (const char* d : {"a", "a\\a1", "a\\a1\\deep", "b", "b\\skip.me", "hs", "RECYCLER"}) Dir(d);
    SetFileAttributesA((root + "\\hs").c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
    Write("hsfile.txt");
    SetFileAttributesA((root + "\\hsfile.txt").c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
    DirList* l = DirListBuild(t.s, nullptr, root.c_str(), "", "*", 1, 0, 1);
    std::vector<std::string> order;
    // Walked by hand and not through Names, because Names sorts and the order of the chain is what
    // is tested. A folder comes before its own subfolders, and these before its next sibling: a,
    // a\\a1, a\\a1\\deep, b.
    for (DListNode* n = l->dirs.head; n; n = n->next) {
        DirEntry* e = reinterpret_cast<DirEntry*>(n);
        order.push_back(std::string(e->path).substr(root.size()) + e->name);
    }
    std::vector<std::string> want = {"\\a", "\\a\\a1", "\\a\\a1\\deep", "\\b", "\\b\\skip.me"};
    EXPECT_EQ(want, order);
    // The entries come from several folders, so mixedPaths is set. The file list below holds
    // entries of one folder only and leaves it at 0.
    EXPECT_EQ(1, l->mixedPaths);
    // A hidden system file is listed; the same directory was not.
    DirList* files = DirListBuild(t.s, nullptr, root.c_str(), "*.*", "", 0, 1, 0);
    EXPECT_EQ(std::vector<std::string>{"hsfile.txt"}, Names(files->files));
    EXPECT_EQ(0, files->mixedPaths);
    // A second directory pass of the same path into one list reads it once.
    DirList* twice = DirListBuild(t.s, nullptr, root.c_str(), "", "*.*", 1, 0, 0);
    twice = DirListBuild(t.s, twice, root.c_str(), "", "*.*", 1, 0, 0);
    // One pass finds "a" and "b", as "hs" and "RECYCLER" are left out. Had the second pass read
    // the folder again, the count would be 4.
    EXPECT_EQ(2u, twice->dirs.count);
    DirListFree(l);
    DirListFree(files);
    DirListFree(twice);
    SetFileAttributesA((root + "\\hs").c_str(), FILE_ATTRIBUTE_NORMAL);
    SetFileAttributesA((root + "\\hsfile.txt").c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(DirListFixture, ADirectoryPrefixOfTheFileMaskHidesOtherDirectories) {
    for (const char* d : {"src", "srv", "sr", "doc"}) Dir(d);
    DirList* l = DirListBuild(t.s, nullptr, root.c_str(), "SR?*.c", "*", 1, 0, 1);
    std::vector<std::string> shown;
    for (DListNode* n = l->dirs.head; n; n = n->next)
        if (!reinterpret_cast<DirEntry*>(n)->excluded) shown.push_back(reinterpret_cast<DirEntry*>(n)->name);
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ((std::vector<std::string>{"sr", "src", "srv"}), shown);
    DirListFree(l);
}

TEST_F(DirListFixture, NamesOfAnotherListAndUnlinkedEntries) {
    Write("Foo.TXT");
    Dir("foo.txt.d");
    DirList* a = DirListBuild(t.s, nullptr, root.c_str(), "*.*", "*", 1, 1, 0);
    DirList* b = DirListBuild(t.s, nullptr, root.c_str(), "*.*", "*", 1, 1, 0);
    DirEntry* f = reinterpret_cast<DirEntry*>(a->files.head);
    // The answer is 0 when the other list is the same list or is null. A directory entry also gets
    // 0, even though list b holds a directory of the same name.
    EXPECT_EQ(0, DirListHasName(a, a, f));
    EXPECT_EQ(1, DirListHasName(a, b, f));
    EXPECT_EQ(0, DirListHasName(a, nullptr, f));
    DirEntry* d = reinterpret_cast<DirEntry*>(a->dirs.head);
    EXPECT_EQ(0, DirListHasName(a, b, d));
    // Setting the name must bring the fields derived from it along: the extension becomes "name"
    // and the length 13.
    DirEntryNameSet(f, "x.longer.name");
    EXPECT_STREQ("name", f->ext);
    EXPECT_EQ(13, f->nameLen);
    // Unlinking takes the entry out of the chain and lowers both counts, leaving one entry, the
    // directory. DirListFree no longer reaches the entry, so it is freed on its own below. Freeing
    // it while still linked would leave the list pointing at released memory.
    DirEntryUnlink(f);
    EXPECT_EQ(0, a->fileCount);
    EXPECT_EQ(1, a->entryCount);
    DirEntryFree(f);
    DirListFree(a);
    DirListFree(b);
}

// An entry read again takes the size and time the file has now; one whose file is gone keeps them.
TEST_F(DirListFixture, StatRefreshReadsSizeAndTimeAgain) {
    Write("grow.txt");
    DirList* l = DirListBuild(t.s, nullptr, root.c_str(), "*.*", "*", 0, 1, 0);
    DirEntry* e = reinterpret_cast<DirEntry*>(l->files.head);
    ASSERT_NE(e, nullptr);
    FileWrite(root + "\\grow.txt", "twelve bytes");
    HANDLE h = CreateFileA((root + "\\grow.txt").c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    // The fields are year, month, day of week, day and hour. The day of week is ignored by
    // SystemTimeToFileTime. Noon UTC on the third is far enough from the ends of the month that
    // local time shows February 2001 in every zone.
    SYSTEMTIME st = {2001, 2, 0, 3, 12, 0, 0, 0};
    FILETIME ft;
    SystemTimeToFileTime(&st, &ft);
    SetFileTime(h, nullptr, nullptr, &ft);
    // The handle was opened without sharing, so it is closed before the entry is refreshed and
    // before the file is deleted.
    CloseHandle(h);
    DirEntryStatRefresh(e);
    EXPECT_EQ(e->size, 12u);
    EXPECT_EQ(e->year, 2001);
    EXPECT_EQ(e->month, 2);
    DeleteFileA((root + "\\grow.txt").c_str());
    // The file is gone now. The refresh must leave the earlier size and time alone and not
    // overwrite them with zeros.
    DirEntryStatRefresh(e);
    EXPECT_EQ(e->size, 12u);
    EXPECT_EQ(e->year, 2001);
    DirListFree(l);
}

// The mask test of one name takes what a scan of the folder with that mask lists (names whose short
// form is the name itself), and the entry of one path read alone equals the scan's entry of it.
TEST_F(DirListFixture, OneNameMatchedAndReadAsTheScanDoes) {
    const std::vector<std::string> names = {"page.htm", "PAGE.TXT", "a.c", "ab.c", "noext", "x.y.z", "aXa"};
    for (const std::string& n : names) Write(n);
    // The masks cover a closing ".*" on a name without a dot, a name with two dots, and a lone "?"
    // that takes none of the names, where both sides must come out empty.
    for (const char* mask : {"*.htm", "P*", "*.*", "*", "?.c", "a*", "*a*", "noext.*", "*.z", "x.*", "?"}) {
        SCOPED_TRACE(mask);
        DirList* l = DirListBuild(t.s, nullptr, root.c_str(), mask, "", 0, 1, 0);
        std::vector<std::string> taken;
        for (const std::string& n : names)
            if (DirMaskMatches(mask, n.c_str())) taken.push_back(n);
        std::sort(taken.begin(), taken.end());
        EXPECT_EQ(Names(l->files), taken);
        DirListFree(l);
    }

    Dir("sub");
    DirList* l = DirListBuild(t.s, nullptr, root.c_str(), "*.*", "*", 1, 1, 0);
    for (DList* chain : {&l->dirs, &l->files})
        for (DListNode* n = chain->head; n; n = n->next) {
            const DirEntry* scanned = reinterpret_cast<DirEntry*>(n);
            SCOPED_TRACE(scanned->name);
            // The entry read alone names the list as its owner but is not linked into its chains.
            // DirListFree would not release it, hence the DirEntryFree at the end of each round.
            DirEntry* e = DirEntryRead(l, root.c_str(), scanned->name);
            ASSERT_NE(nullptr, e);
            EXPECT_STREQ(scanned->path, e->path);
            EXPECT_STREQ(scanned->name, e->name);
            EXPECT_STREQ(scanned->ext, e->ext);
            EXPECT_EQ(l, e->owner);
            EXPECT_EQ(nullptr, e->link.next);
            const int32_t a[] = {scanned->isDir, static_cast<int32_t>(scanned->size), scanned->year, scanned->month, scanned->day,
                                 scanned->hour, scanned->minute, scanned->second, scanned->archive, scanned->readOnly};
            const int32_t b[] = {e->isDir, static_cast<int32_t>(e->size), e->year, e->month, e->day,
                                 e->hour, e->minute, e->second, e->archive, e->readOnly};
            EXPECT_TRUE(std::equal(std::begin(a), std::end(a), std::begin(b)));
            DirEntryFree(e);
        }
    const std::string tooLong(256, 'n');
    // Three names that must give null: a file that does not exist, a pattern, and a name longer
    // than Windows allows for one path component. The pattern matters because "a.c" and "ab.c" are
    // there, and a search that took it as a wildcard would return one of them.
    for (const std::string& missing : {std::string("gone.txt"), std::string("*.c"), tooLong})
        EXPECT_EQ(nullptr, DirEntryRead(l, root.c_str(), missing.c_str())) << missing;
    DirListFree(l);
}

}  // namespace

namespace {

// File passes served from what the recursive directory pass read give the entries, order and
// counts that searching each directory again gives.
TEST_F(DirListFixture, CapturedFilePassesMatchFreshSearches) {
    for (const char* d : {"b", "b\\inner", "a", "c.d"}) Dir(d);
    for (const char* f : {"z.txt", "b\\one.c", "b\\inner\\two.h", "a\\three", "c.d\\PAGE.HTML", "top.c"}) Write(f);
    std::vector<std::string> runs[2];
    int counts[2][2];
    for (int capture = 0; capture < 2; ++capture) {
        // Capture has to be on before the recursive directory pass, since that pass reads the
        // files which the later file passes are served from. The first round runs without it and
        // supplies the reference.
        if (capture) DirListCaptureBegin();
        DirList* l = DirListBuild(t.s, nullptr, root.c_str(), "", "*", 1, 0, 1);
        for (const char* mask : {"*.*", "*"}) {
            l = DirListBuild(t.s, l, root.c_str(), mask, "", 0, 1, 0);
            // File passes add to the files chain and return the list they were given, so the dirs
            // chain can be walked while l is assigned again. The path of an entry ends in a
            // backslash, so path and name can simply be joined.
            for (DListNode* d = l->dirs.head; d; d = d->next) {
                DirEntry* e = reinterpret_cast<DirEntry*>(d);
                l = DirListBuild(t.s, l, (std::string(e->path) + e->name).c_str(), mask, "", 0, 1, 0);
            }
        }
        for (DListNode* n = l->files.head; n; n = n->next) {
            DirEntry* e = reinterpret_cast<DirEntry*>(n);
            // Kept in chain order and not sorted, so the comparison of the two runs also covers
            // the order of the entries.
            runs[capture].push_back(std::string(e->path).substr(root.size()) + e->name + " " + std::to_string(e->size));
        }
        counts[capture][0] = l->fileCount;
        counts[capture][1] = l->entryCount;
        DirListFree(l);
        if (capture) DirListCaptureEnd();
    }
    EXPECT_EQ(12u, runs[0].size());  // each file once per mask
    EXPECT_EQ(runs[0], runs[1]);
    EXPECT_EQ(counts[0][0], counts[1][0]);
    EXPECT_EQ(counts[0][1], counts[1][1]);
}

// Sorted, the lists the walk builds (file passes served from what the recursive directory pass
// read) hold the entries in the order lists of fresh searches of each directory hold them: a
// table of masks, recursion and every sort key in both directions, ties included (equal sizes,
// extensions and times keep the order the walk found).
TEST_F(DirListFixture, SortedWalksMatchFreshSearches) {
    for (const char* d : {"src", "src\\deep", "doc", "x.dir"}) Dir(d);
    const char* files[] = {"a.c", "B.H", "readme", "src\\one.c", "src\\two.txt", "src\\deep\\three.c", "src\\deep\\Four.C",
                           "doc\\guide.txt", "doc\\NOTES", "x.dir\\y.c", "~t.c", "1.txt"};
    int i = 0;
    // The sizes run 11, 21, 1 and repeat, so the twelve files fall into three groups of four equal
    // sizes. Without such ties the SIZE sorts could not show whether equal entries keep their
    // order.
    for (const char* f : files) FileWrite(root + "\\" + f, std::string(static_cast<size_t>(++i % 3 * 10 + 1), 'q'));
    auto listed = [&](const DList& chain) {
        std::vector<std::string> out;
        for (DListNode* n = chain.head; n; n = n->next) {
            const DirEntry* e = reinterpret_cast<const DirEntry*>(n);
            out.push_back(std::string(e->path).substr(root.size()) + e->name + " " + std::to_string(e->size));
        }
        return out;
    };
    const char* sorts[] = {"NAME", "NAME D", "EXT", "EXT D", "SIZE", "SIZE D", "DATE", "DATE D", "PATH", "PATH D"};
    for (const char* mask : {"*.*", "*.c", "r*"}) {
        for (int recursive : {0, 1}) {
            for (const char* sort : sorts) {
                SCOPED_TRACE(std::string(mask) + (recursive ? " recursive " : " ") + sort);
                // The first index is the run, fresh or captured, and the second the chain: 0 for
                // directories, 1 for files.
                std::vector<std::string> got[2][2];
                for (int capture : {0, 1}) {
                    if (capture) DirListCaptureBegin();
                    DirList* l = DirListBuild(t.s, nullptr, root.c_str(), "", "*", 1, 0, recursive);
                    l = DirListBuild(t.s, l, root.c_str(), mask, "", 0, 1, 0);
                    if (recursive) {
                        std::vector<std::string> subs;
                        for (DListNode* d = l->dirs.head; d; d = d->next)
                            subs.push_back(std::string(reinterpret_cast<DirEntry*>(d)->path) + reinterpret_cast<DirEntry*>(d)->name);
                        for (const std::string& sub : subs) l = DirListBuild(t.s, l, sub.c_str(), mask, "", 0, 1, 0);
                    }
                    // Capture ends before the list is sorted and read, so the entries must not
                    // depend on what the capture kept.
                    if (capture) DirListCaptureEnd();
                    EXPECT_EQ(0, DirListSort(t.s, l, sort));
                    got[capture][0] = listed(l->dirs);
                    got[capture][1] = listed(l->files);
                    DirListFree(l);
                }
                EXPECT_EQ(got[0][0], got[1][0]);
                EXPECT_EQ(got[0][1], got[1][1]);
                // Two empty lists would compare equal and prove nothing. Each mask takes at least
                // one file of the top folder, so this holds without recursion too.
                EXPECT_FALSE(got[1][1].empty());
            }
        }
    }
}

// Names the code page cannot hold are left out with one message naming the first: listed, their '?'
// would act as a wildcard, and a look-alike letter (c for \u0109) would name another file, which a
// DELETE of the entry would then remove.
TEST_F(DirListFixture, NamesTheCodePageCannotHoldAreLeftOutAndNamed) {
    // Under the UTF-8 code page, 65001, every name could be held and none would be left out, so
    // the test stops here on such a system.
    ASSERT_LE(GetACP(), 1258u) << "the test expects a single-byte ANSI code page";
    for (const char* f : {"c.txt", "plain.txt", "sub\\inner.txt"}) {
        if (strchr(f, '\\')) Dir("sub");
        Write(f);
    }
    // Widened byte by byte, which gives the right path only while the root consists of ASCII
    // characters.
    const std::wstring wroot(root.begin(), root.end());
    // Created through the wide call because an ANSI path cannot express these names. Two go into
    // the top folder and one into "sub"; a folder with such a name follows below.
    for (const wchar_t* f : {L"\\\u4e2d.txt", L"\\\u0109.txt", L"\\sub\\\u4e2d\u6587.txt"}) {
        HANDLE h = CreateFileW((wroot + f).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
        ASSERT_NE(h, INVALID_HANDLE_VALUE);
        CloseHandle(h);
    }
    ASSERT_TRUE(CreateDirectoryW((wroot + L"\\\u4e2ddir").c_str(), nullptr));
    // As a File List reads a tree: the folders first, then the files of each folder; with and
    // without the files kept from the folder pass.
    for (int capture = 0; capture < 2; ++capture) {
        SCOPED_TRACE(capture ? "files kept from the folder pass" : "files searched");
        Ui().messages.clear();
        if (capture) DirListCaptureBegin();
        DirList* l = DirListBuild(t.s, nullptr, root.c_str(), "", "*", 1, 0, 1);
        l = DirListBuild(t.s, l, root.c_str(), "*.*", "", 0, 1, 0);
        l = DirListBuild(t.s, l, (root + "\\sub").c_str(), "*.*", "", 0, 1, 0);
        EXPECT_EQ(std::vector<std::string>{"sub"}, Names(l->dirs));
        EXPECT_EQ((std::vector<std::string>{"c.txt", "inner.txt", "plain.txt"}), Names(l->files));
        EXPECT_EQ(3, l->fileCount);
        EXPECT_EQ(4, l->entryCount);
        std::vector<std::string> said;
        // The message goes on to name the first entry left out, so it is cut before " not listed"
        // and only the count is compared. There is one message per pass: the folder pass leaves
        // out 1 name, the top folder's files 2, and the files of "sub" 1.
        for (const std::string& m : Ui().messages) said.push_back(m.substr(0, m.find(" not listed")));
        EXPECT_EQ(said, (std::vector<std::string>{"DIRLIST15: 1 name is", "DIRLIST15: 2 names are",
                                                  "DIRLIST15: 1 name is"}));
        DirListFree(l);
        if (capture) DirListCaptureEnd();
    }
}

// The split of a file time matches the run-time library's local time, whichever order the times
// come in (a kept zone offset must never serve a time of another quarter hour).
TEST(DirEntryHelpers, TimeSplitMatchesTheLocalTimeOfTheLibrary) {
    // Clears what earlier calls have kept, so the first time below is split without a zone offset
    // left by another test.
    DirListStateReset();
    // Several neighbours lie on either side of a quarter hour, such as 899 and 900, or 1711846799
    // and 1711846800. Later entries jump far ahead and back again, and 1711846800 comes a second
    // time, so an offset kept from the previous time would show up as a wrong hour.
    const int64_t times[] = {0,          1,          899,        900,        86399,      86400,
                             951782400,  951868799,  1711846799, 1711846800, 1711850400, 1729990800,
                             1729994400, 4102444800, 1711846800, 59,         2147483647, 4133980799};
    for (int64_t t : times) {
        DirEntry e = {};
        DirEntryTimeSplit(&e, t);
        __time64_t t64 = t;
        struct tm tmv;
        ASSERT_EQ(0, _localtime64_s(&tmv, &t64)) << t;
        // The library counts years from 1900 and months from 0, while the entry holds the calendar
        // values.
        EXPECT_EQ(tmv.tm_year + 1900, e.year) << t;
        EXPECT_EQ(tmv.tm_mon + 1, e.month) << t;
        EXPECT_EQ(tmv.tm_mday, e.day) << t;
        EXPECT_EQ(tmv.tm_hour, e.hour) << t;
        EXPECT_EQ(tmv.tm_min, e.minute) << t;
        EXPECT_EQ(tmv.tm_sec, e.second) << t;
    }
}

// The scans list what a plain search of each directory finds, field by field and in its order:
// a table of masks, directory and file passes, and recursion over a generated tree.
TEST_F(DirListFixture, ScansListWhatThePlainSearchFinds) {
    for (const char* d : {"src", "src\\deep", "src\\deep\\er", "doc", "x.dir"}) Dir(d);
    const char* files[] = {"a.c", "B.H", "readme", "src\\one.c", "src\\two.txt", "src\\deep\\three.c",
                           "src\\deep\\er\\four.C", "doc\\guide.txt", "doc\\NOTES", "x.dir\\y.c", "ro.c"};
    int i = 0;
    // Each file gets its own size, 37, 74, 111 and so on, so a size attached to the wrong entry is
    // noticed.
    for (const char* f : files) FileWrite(root + "\\" + f, std::string(static_cast<size_t>(++i * 37), 'q'));
    SetFileAttributesA((root + "\\ro.c").c_str(), FILE_ATTRIBUTE_READONLY);
    SetFileAttributesA((root + "\\B.H").c_str(), FILE_ATTRIBUTE_HIDDEN);
    // What a plain search of one directory for a pattern finds, as the scan must show it.
    auto entryText = [](const std::string& dir, const std::string& name, DWORD attrs, DWORD size, FILETIME wt) {
        DirEntry e = {};
        // A FILETIME counts steps of 100 nanoseconds from 1601. Dividing by 10000000 gives
        // seconds, and 11644473600 is the number of seconds from 1601 to 1970. The arithmetic
        // needs 64 bits, as the high half is shifted up by 32.
        int64_t t = ((static_cast<int64_t>(wt.dwHighDateTime) << 32) | wt.dwLowDateTime) / 10000000 - 11644473600LL;
        __time64_t t64 = t;
        struct tm tmv = {};
        _localtime64_s(&tmv, &t64);
        char text[600];
        snprintf(text, sizeof text, "%s|%s|%lu|%c%c%c%c|%d-%d-%d %d:%d:%d", dir.c_str(), name.c_str(),
                 (attrs & FILE_ATTRIBUTE_DIRECTORY) ? 0ul : static_cast<unsigned long>(size),
                 (attrs & FILE_ATTRIBUTE_ARCHIVE) ? 'A' : '.', (attrs & FILE_ATTRIBUTE_READONLY) ? 'R' : '.',
                 (attrs & FILE_ATTRIBUTE_SYSTEM) ? 'S' : '.', (attrs & FILE_ATTRIBUTE_HIDDEN) ? 'H' : '.',
                 tmv.tm_year + 1900, tmv.tm_mon + 1, tmv.tm_mday, tmv.tm_hour, tmv.tm_min, tmv.tm_sec);
        (void)e;
        return std::string(text);
    };
    // The reference: directories depth first (recursive) or the top ones, files of the top
    // directory and then of each listed directory in that order, each in the search's own order.
    std::function<void(const std::string&, bool, std::vector<std::string>&, std::vector<std::string>&)> plain =
        [&](const std::string& dir, bool recursive, std::vector<std::string>& dirs, std::vector<std::string>& rel) {
            WIN32_FIND_DATAA fd;
            HANDLE h = FindFirstFileA((dir + "*.*").c_str(), &fd);
            if (h == INVALID_HANDLE_VALUE) return;
            do {
                if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || !strcmp(fd.cFileName, ".") ||
                    !strcmp(fd.cFileName, ".."))
                    continue;
                // The folder is recorded before the call goes down into it, which gives the
                // depth-first order expected of the list. Its full path goes into rel at the same
                // position, so the file passes can follow that order.
                dirs.push_back(entryText(dir.substr(root.size()), fd.cFileName, fd.dwFileAttributes, 0, fd.ftLastWriteTime));
                rel.push_back(dir + fd.cFileName + "\\");
                if (recursive) plain(dir + fd.cFileName + "\\", true, dirs, rel);
            } while (FindNextFileA(h, &fd));
            FindClose(h);
        };
    // This takes the search's matches as they are, without the list's extension filter. The two
    // agree because no file in the tree has a longer extension that starts with one of the masks'
    // extensions.
    auto plainFiles = [&](const std::string& dir, const std::string& mask, std::vector<std::string>& out) {
        WIN32_FIND_DATAA fd;
        HANDLE h = FindFirstFileA((dir + mask).c_str(), &fd);
        if (h == INVALID_HANDLE_VALUE) return;
        do {
            if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
            out.push_back(entryText(dir.substr(root.size()), fd.cFileName, fd.dwFileAttributes, fd.nFileSizeLow,
                                    fd.ftLastWriteTime));
        } while (FindNextFileA(h, &fd));
        FindClose(h);
    };
    auto listed = [&](const DList& chain) {
        std::vector<std::string> out;
        for (DListNode* n = chain.head; n; n = n->next) {
            const DirEntry* e = reinterpret_cast<const DirEntry*>(n);
            char text[600];
            snprintf(text, sizeof text, "%s|%s|%lu|%c%c%c%c|%d-%d-%d %d:%d:%d", std::string(e->path).substr(root.size()).c_str(),
                     e->name, static_cast<unsigned long>(e->size), e->archive ? 'A' : '.', e->readOnly ? 'R' : '.',
                     e->system ? 'S' : '.', e->hidden ? 'H' : '.', e->year, e->month, e->day, e->hour, e->minute,
                     e->second);
            out.push_back(text);
        }
        return out;
    };
    const struct {
        const char* mask;
        int recursive;
        int capture;
    } cases[] = {{"*.*", 0, 0}, {"*.*", 1, 0}, {"*.*", 1, 1}, {"*.c", 1, 1}, {"*.c", 0, 0}, {"*.txt", 1, 0},
                 {"r*", 1, 1},  {"*", 1, 1},   {"*.H", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mask) + (c.recursive ? " recursive" : "") + (c.capture ? " captured" : ""));
        const std::string top = root + "\\";
        std::vector<std::string> wantDirs, wantFiles, dirPaths;
        plain(top, c.recursive != 0, wantDirs, dirPaths);
        plainFiles(top, c.mask, wantFiles);
        if (c.recursive)
            for (const std::string& d : dirPaths) plainFiles(d, c.mask, wantFiles);
        // As a File List builds: the directory phase, then a file pass per directory.
        if (c.capture) DirListCaptureBegin();
        DirList* l = DirListBuild(t.s, nullptr, root.c_str(), "", "*", 1, 0, c.recursive);
        l = DirListBuild(t.s, l, root.c_str(), c.mask, "", 0, 1, 0);
        if (c.recursive) {
            // The paths are copied out first, so the file passes do not run while the dirs chain
            // is being walked.
            std::vector<std::string> subs;
            for (DListNode* d = l->dirs.head; d; d = d->next)
                subs.push_back(std::string(reinterpret_cast<DirEntry*>(d)->path) + reinterpret_cast<DirEntry*>(d)->name);
            for (const std::string& sub : subs) l = DirListBuild(t.s, l, sub.c_str(), c.mask, "", 0, 1, 0);
        }
        if (c.capture) DirListCaptureEnd();
        EXPECT_EQ(listed(l->dirs), wantDirs);
        EXPECT_EQ(listed(l->files), wantFiles);
        EXPECT_EQ(l->dirCount, static_cast<int>(wantDirs.size()));
        EXPECT_EQ(l->fileCount, static_cast<int>(wantFiles.size()));
        DirListFree(l);
    }
    // DeleteFileA fails on a read-only file, so the attribute is cleared before the folder is
    // cleaned up.
    SetFileAttributesA((root + "\\ro.c").c_str(), FILE_ATTRIBUTE_NORMAL);
}

}  // namespace
