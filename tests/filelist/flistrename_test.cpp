// The File List rename commands on real folders: the names on disk, the questions and the rows.
#include <algorithm>

#include "filelist/flistcmds.h"
#include "flist_fixture.h"

namespace {

// Adds to the file list fixture a view of the folder that does not pass through the list, so a
// test can compare what is on disk with what the rows show. Both come down to short strings or
// vectors that a case can spell out.
struct FListRename_ : FListFixture {
    // The names in the folder as the file system holds them (case kept), sorted.
    std::vector<std::string> OnDisk() {
        std::vector<std::string> out;
        WIN32_FIND_DATAA fd;
        // The search handle is only closed on the path where the search began; a folder that
        // cannot be searched gives an empty result.
        HANDLE h = FindFirstFileA((root + "\\*").c_str(), &fd);
        if (h == INVALID_HANDLE_VALUE) return out;
        do {
            // The wildcard also matches the folder's own two dot entries, which are not files of
            // the case.
            if (strcmp(fd.cFileName, ".") && strcmp(fd.cFileName, "..")) out.push_back(fd.cFileName);
        } while (FindNextFileA(h, &fd));
        FindClose(h);
        // The order is by byte value, so capitals come before small letters: "B.TXT a.txt c".
        // Expected strings must be written in that order, not in the list's.
        std::sort(out.begin(), out.end());
        return out;
    }
    // Messages from opening the list are dropped, so what a test reads afterwards comes from its
    // own commands.
    FList* Files(std::initializer_list<const char*> names) {
        for (const char* n : names) Write(n);
        FList* fl = Open();
        EXPECT_NE(fl, nullptr);
        Ui().messages.clear();
        return fl;
    }
    static std::string Joined(const std::vector<std::string>& v) {
        std::string out;
        for (const std::string& n : v) out += (out.empty() ? "" : " ") + n;
        return out;
    }
};

// Each case: files in a fresh folder, the command, the answers given in turn, the folder after it
// and what the user was told (questions included).
struct RenameCase {
    std::vector<const char*> files;
    const char* command;
    // Must hold exactly one answer for each question asked, as leftovers fail the case. In
    // "RENPREFIX a b" the third answer is Cancel: a1 and a2 are renamed, a3 stays, and a4 is never
    // asked about.
    std::vector<int> answers;
    const char* after;
    // Null leaves the messages unchecked. A text that begins with a backslash is only a middle
    // part, completed with the case's folder; any other text must match in full.
    const char* said;
};

TEST_F(FListRename_, CommandsRenameWhatTheyAskAbout) {
    static const RenameCase cases[] = {
        {{"a.txt", "b.TXT", "c.dat"}, "RENEXT txt NONE", {UI_ANSWER_YES}, "a b.TXT c.dat",
         "OK to rename file?\n\n    Old name:  'a.txt'\n\n    New name:  'a'"},
        {{"README", "x.c"}, "RENEXT NONE txt", {UI_ANSWER_YES}, "README.txt x.c",
         "OK to rename file?\n\n    Old name:  'README'\n\n    New name:  'README.txt'"},
        {{"a.txt"}, "RENEXT .txt bak", {}, "a.txt", "RENEXT parameter  'old-ext'  can not contain dot(.) character."},
        {{"a.txt"}, "RENEXT txt b.k", {}, "a.txt", "RENEXT parameter  'new-ext'  can not contain dot(.) character."},
        {{"a.txt"}, "RENEXT txt", {}, "a.txt", "RENEXT requires two parameters:\n\nP1 = old-ext\nP2 = new-ext"},
        {{"a.txt"}, "RENEXT zzz yyy", {}, "a.txt", "PCMDFLIST215: No files renamed."},
        {{"a.txt", "b.txt"}, "RENEXT txt bak", {UI_ANSWER_NO, UI_ANSWER_YES}, "a.txt b.bak", nullptr},
        {{"x.y.z", "a"}, "RENPREFIX NONE new_", {UI_ANSWER_YES, UI_ANSWER_YES}, "new_a new_x.y.z", nullptr},
        {{"old_a.c", "b.c", "x.old_"}, "RENPREFIX old_", {UI_ANSWER_YES}, "a.c b.c x.old_",
         "OK to rename file?\n\nOld name:  old_a.c\n\nNew name:  a.c"},
        {{"a_v1.c", "a_v1", "b.c"}, "RENSUFFIX _v1 _v2", {UI_ANSWER_YES, UI_ANSWER_YES}, "a_v2 a_v2.c b.c", nullptr},
        {{"a.c"}, "RENSUFFIX \"none\" ' x'", {}, "a.c", "PCMDFLIST175: No files renamed."},
        {{"a.c"}, "RENPREFIX", {}, "a.c", "RENPREFIX command supports two parameters:\n\nP1 = old-prefix\n[P2 = new-prefix]"},
        // A failed rename names the file and the new name (both with their folder).
        {{"a_v1.c", "a.c"}, "RENSUFFIX _v1", {UI_ANSWER_YES}, "a.c a_v1.c", "\\a_v1.c\n\ncould not be renamed to\n\n"},
        {{"a1", "a2", "a3", "a4"}, "RENPREFIX a b", {UI_ANSWER_YES, UI_ANSWER_YES, UI_ANSWER_CANCEL}, "a3 a4 b1 b2", nullptr},
        {{"zab.c", "ab", "q.c"}, "RENANYWHERE ab XY", {UI_ANSWER_YES, UI_ANSWER_YES}, "XY q.c zXY.c", nullptr},
        {{"abc.txt"}, "RENANYWHERE abc", {}, "abc.txt", "RENANYWHERE not allowed to rename  'abc.txt'  to  '.txt'"},
        {{"x.abc", "y"}, "RENANYWHERE abc", {}, "x.abc y", "No files found with 'abc' anywhere in the file name."},
        {{"a.c"}, "RENANYWHERE", {}, "a.c",
         "RENANYWHERE command accepts two parameters:\n\nP1 = required, ...old-name-segment...\nP2 = optional, "
         "...new-name-segment..."},
    };
    int n = 0;
    for (const RenameCase& c : cases) {
        SCOPED_TRACE(c.command);
        // Each case works in its own folder, case1, case2 and so on. The root has to change before
        // the files are written and the list is opened, since both use it.
        root = t.Path("case" + std::to_string(++n));
        CreateDirectoryA(root.c_str(), nullptr);
        for (const char* f : c.files) Write(f);
        FList* fl = Open();
        ASSERT_NE(fl, nullptr);
        // Opening the list may leave messages, and the comparison below takes in the whole text.
        Ui().messages.clear();
        Ui().answers = c.answers;
        PcmdExecute(t.s, c.command);
        EXPECT_EQ(c.after, Joined(OnDisk()));
        if (c.said && c.said[0] == '\\') {
            // The folder varies from run to run, so it is joined in here. For a_v1.c the text
            // looked for is root\a_v1.c, "could not be renamed to", then root\a.c, a name already
            // taken by the other file.
            EXPECT_NE(Said().find(root + c.said + root + "\\a.c\n\nThe file keeps its name."), std::string::npos) << Said();
        } else if (c.said) {
            EXPECT_EQ(c.said, Said());
        }
        // An answer left over means the command asked fewer questions than the case expects.
        EXPECT_TRUE(Ui().answers.empty());
        fl->level = 0;
        PcmdExecute(t.s, "END");
    }
}

TEST_F(FListRename_, RowsFollowTheRenames) {
    FList* fl = Files({"zab.c", "ab", "q.c"});
    // The answers go to the files in list order: ab is renamed, then zab.c is refused and keeps
    // its name. q.c does not hold the segment, so no answer is needed for it.
    Ui().answers = {UI_ANSWER_YES, UI_ANSWER_NO};
    PcmdExecute(t.s, "RENANYWHERE ab long_name_segment");
    // Only the files that held the segment stay listed; the first has its new name.
    EXPECT_EQ((std::vector<std::string>{"long_name_segment", "zab.c"}), Shown(fl));
    // The new name long_name_segment has 17 characters, so the width kept for the name column must
    // grow with the rename.
    EXPECT_EQ(17, fl->longestFileName);
    // A list where no file holds the segment is read again.
    PcmdExecute(t.s, "RENANYWHERE qqq");
    // q.c, dropped by the first command, is back, which shows the folder was read again and not
    // just the remaining rows kept.
    EXPECT_EQ((std::vector<std::string>{"long_name_segment", "q.c", "zab.c"}), Shown(fl));
}

TEST_F(FListRename_, AllUpperAsksOnceAndRefreshes) {
    FList* fl = Files({"a.txt", "B.TXT", "c"});
    // Cancel must leave the disk untouched, so the same files serve for the second run.
    Ui().answers = {UI_ANSWER_CANCEL};
    PcmdExecute(t.s, "ALLUPPER");
    EXPECT_EQ("B.TXT a.txt c", Joined(OnDisk()));
    Ui().answers = {UI_ANSWER_OK};
    PcmdExecute(t.s, "ALLUPPER");
    EXPECT_EQ("A.TXT B.TXT C", Joined(OnDisk()));
    EXPECT_EQ((std::vector<std::string>{"A.TXT", "B.TXT", "C"}), Shown(fl));
    // The messages were not cleared between the two runs, so the question appears twice: once
    // cancelled, once accepted.
    EXPECT_EQ("Rename ALL files in current list to ALL uppercase? | Rename ALL files in current list to ALL uppercase?",
              Said());
    // A locked list renames on disk and keeps the old names on screen.
    fl->locked = 1;
    Ui().messages.clear();
    Ui().answers = {UI_ANSWER_OK};
    PcmdExecute(t.s, "ALLLOWER");
    EXPECT_EQ("a.txt b.txt c", Joined(OnDisk()));
    // Disk and screen differ on purpose here: the files are now in small letters while the rows
    // still hold the capitals from the run before.
    EXPECT_EQ((std::vector<std::string>{"A.TXT", "B.TXT", "C"}), Shown(fl));
    EXPECT_EQ("Rename ALL files in current list to ALL lowercase? | PCMDFLIST5: File List is locked, new names are not displayed.",
              Said());
}

TEST_F(FListRename_, NothingRenamedWhileLineCommandsPend) {
    FList* fl = Files({"a.txt"});
    DirEntry* a = FListShownAt(fl, 0);
    // The line command is written straight into the row and then made known to the list, as if the
    // user had typed D beside the file.
    strcpy(a->pending, "D");
    FListLcmdPendingSet(fl, a);
    PcmdExecute(t.s, "RENEXT txt bak");
    EXPECT_EQ("Can not execute primary command  'RENEXT'  when line commands are pending.", Said());
    EXPECT_EQ("a.txt", Joined(OnDisk()));
    PcmdExecute(t.s, "RESET");
}

}  // namespace
