/*
 * Checks file copying and deletion, directory trees, file details, path text, command-line
 * quoting, process starts and drive queries, mostly against real files under the directory of a
 * TestSession. The user's side is scripted: a test puts answers into Ui().answers before the call,
 * then compares what was shown or started with Ui().messages, Ui().dialogs and Ui().processes.
 * Copies tell three outcomes apart: 0 for done, -1 for failed and -2 for an existing target that
 * was kept. Many tests run a table of cases, with a new session for each row where files or
 * answers matter. Tests that replace entries of the global g_ui or g_calls do so before the call
 * under test, and the Win32 tests move only the hooks they need into the scripted set.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <cctype>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "core/calls.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/runtimebuf.h"
#include "core/ui.h"
#include "core/vars.h"
#include "support/ui_script.h"

namespace {

// True for a directory as well as a file, so a test that needs a directory asks PathIsDirectory
// instead.
bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

bool ReadOnly(const std::string& path) {
    DWORD a = GetFileAttributesA(path.c_str());
    // The first comparison is needed because INVALID_FILE_ATTRIBUTES has all bits set: without it
    // a missing file would count as read-only.
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_READONLY);
}

void SetReadOnly(const std::string& path, bool on) {
    // Replaces the whole attribute set rather than one bit, so turning read-only on or off also
    // drops archive, hidden and system.
    SetFileAttributesA(path.c_str(), on ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL);
}

// Creates one level only and ignores failure, so parents must be made first and a directory that
// already exists is left as it is.
void MakeDir(const std::string& path) { CreateDirectoryA(path.c_str(), nullptr); }

// An open handle that shares nothing, so the file can be neither deleted nor written.
struct FileLock {
    HANDLE h;
    // With OPEN_EXISTING a missing path creates nothing and leaves h at INVALID_HANDLE_VALUE, so a
    // lock on a missing file is a harmless no-op. FileDelete.ReadOnlyAsksFirst uses this for its
    // unlocked rows.
    explicit FileLock(const std::string& path)
        : h(CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr)) {}
    // The lock ends with the scope. Tests close that scope before they read the file back, since a
    // read would also be shut out while the handle is open.
    ~FileLock() {
        if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
    }
};

// source\a.txt, source\sub\b.txt, source\sub\deeper\c.txt, and the dot entries that a tree copy
// passes over: source\.hidden.txt and source\.VynSideFiles\a.txt.ann.
void TreeMake(const std::string& root) {
    // Parents come before children because MakeDir makes a single level, and all directories come
    // before the files written into them.
    MakeDir(root);
    MakeDir(root + "\\sub");
    MakeDir(root + "\\sub\\deeper");
    MakeDir(root + "\\.VynSideFiles");
    FileWrite(root + "\\a.txt", "alpha");
    FileWrite(root + "\\sub\\b.txt", "beta");
    FileWrite(root + "\\sub\\deeper\\c.txt", "gamma");
    FileWrite(root + "\\.hidden.txt", "dot");
    FileWrite(root + "\\.VynSideFiles\\a.txt.ann", "note");
}

std::string LongName(size_t n) { return std::string(n, 'x'); }

}  // namespace

// ---- FileCopy

TEST(FileCopy, ModesAndAnswers) {
    struct Case {
        bool targetExists;
        const char* mode;
        int answer;  // the box's answer when asked; 0 when no question is expected
        int result;
        const char* targetAfter;
    } cases[] = {
        // A missing target is copied whatever the mode.
        {false, "PROMPT", 0, 0, "new"},
        {false, "ALWAYS", 0, 0, "new"},
        {false, "NEVER", 0, 0, "new"},
        {false, "sometimes", 0, 0, "new"},
        {true, "PROMPT", UI_ANSWER_YES, 0, "new"},
        {true, "PROMPT", UI_ANSWER_NO, -2, "old"},
        {true, "ALWAYS", 0, 0, "new"},
        {true, "NEVER", 0, -2, "old"},
        {true, "always", 0, -1, "old"},
        {true, "", 0, -1, "old"},
    };
    for (const Case& c : cases) {
        // A new session for each row: the exact comparison of Ui().messages below has no room for
        // messages from the row before.
        TestSession t;
        std::string src = t.Path("src.txt"), dst = t.Path("dst.txt");
        FileWrite(src, "new");
        if (c.targetExists) FileWrite(dst, "old");
        // Rows with answer 0 queue nothing, as their mode must settle the matter without a
        // question.
        if (c.answer) Ui().answers = {c.answer};
        SCOPED_TRACE(std::string(c.mode) + (c.targetExists ? " onto existing" : " onto missing"));
        EXPECT_EQ(FileCopy(t.s, src.c_str(), dst.c_str(), c.mode), c.result);
        EXPECT_EQ(FileRead(dst), c.targetAfter);
        EXPECT_EQ(FileRead(src), "new");
        // Stays empty for rows without an answer, so the comparison also fails when ALWAYS, NEVER
        // or an unknown mode puts up a question. For the PROMPT rows onto an existing file the
        // list holds exactly one question, naming the target.
        std::vector<std::string> asked;
        if (c.answer) asked = {"OK to overwrite:\n\n" + dst};
        EXPECT_EQ(Ui().messages, asked);
    }
}

TEST(FileCopy, StaleYesIsNotTakenForAnAnswer) {
    TestSession t;
    std::string src = t.Path("src.txt"), dst = t.Path("dst.txt");
    FileWrite(src, "new");
    FileWrite(dst, "old");
    VarPut(t.s, "ZYESNOANSWER", "YES");  // left from an earlier question
    Ui().answers = {0};                  // the box fails to show
    // A question that could not be shown counts as a refusal: the result is -2, as for No, and the
    // YES already in the variable must not let the copy through.
    EXPECT_EQ(FileCopy(t.s, src.c_str(), dst.c_str(), "PROMPT"), -2);
    EXPECT_EQ(FileRead(dst), "old");
}

TEST(FileCopy, FailuresLeaveBothFilesAlone) {
    TestSession t;
    std::string src = t.Path("src.txt"), dst = t.Path("dst.txt");
    // A missing source.
    EXPECT_EQ(FileCopy(t.s, t.Path("none.txt").c_str(), dst.c_str(), "ALWAYS"), -1);
    // A failed copy must not leave an empty target behind.
    EXPECT_FALSE(Exists(dst));
    // A read-only target.
    FileWrite(src, "new");
    FileWrite(dst, "old");
    SetReadOnly(dst, true);
    // ALWAYS answers only the overwrite question. The read-only attribute still stops the copy,
    // and the result is -1 for a failure, not the -2 of a file kept by choice.
    EXPECT_EQ(FileCopy(t.s, src.c_str(), dst.c_str(), "ALWAYS"), -1);
    SetReadOnly(dst, false);
    EXPECT_EQ(FileRead(dst), "old");
    // A file onto itself.
    EXPECT_EQ(FileCopy(t.s, src.c_str(), src.c_str(), "ALWAYS"), -1);
    EXPECT_EQ(FileRead(src), "new");
    // A directory as target.
    MakeDir(t.Path("dir"));
    EXPECT_EQ(FileCopy(t.s, src.c_str(), t.Path("dir").c_str(), "ALWAYS"), -1);
    EXPECT_TRUE(PathIsDirectory(t.Path("dir").c_str()));
    // Paths longer than 255 characters are refused.
    std::string longTarget = t.Path(LongName(260));
    EXPECT_EQ(FileCopy(t.s, src.c_str(), longTarget.c_str(), "ALWAYS"), -1);
    EXPECT_EQ(FileRead(src), "new");
}

// ---- FileDelete

TEST(FileDelete, FilesAndDirectories) {
    TestSession t;
    std::string f = t.Path("plain.txt");
    FileWrite(f, "x");
    EXPECT_EQ(FileDelete(t.s, f.c_str()), 0);
    EXPECT_FALSE(Exists(f));
    EXPECT_TRUE(Ui().messages.empty());

    // A directory is refused with OS15.
    std::string d = t.Path("dir");
    MakeDir(d);
    EXPECT_EQ(FileDelete(t.s, d.c_str()), -1);
    EXPECT_TRUE(PathIsDirectory(d.c_str()));
    // The refusal goes through the PopupMsg dialog, not a plain message box: the message's ID is
    // left in a session variable and the dialog's name in Ui().dialogs.
    EXPECT_STREQ(VarGet(t.s, "PopupMsg.MsgID"), "OS15");
    EXPECT_EQ(Ui().dialogs, std::vector<std::string>{"PopupMsg"});

    // A missing file says so.
    Ui().messages.clear();
    std::string missing = t.Path("missing.txt");
    EXPECT_EQ(FileDelete(t.s, missing.c_str()), -1);
    EXPECT_EQ(Ui().messages, std::vector<std::string>{"File not deleted:\n\n" + missing});

    // An over-long path.
    Ui().messages.clear();
    std::string longPath = t.Path(LongName(260));
    EXPECT_EQ(FileDelete(t.s, longPath.c_str()), -1);
    EXPECT_EQ(Ui().messages, std::vector<std::string>{"Drive+Path+Filename too long:\n" + longPath});
}

TEST(FileDelete, ReadOnlyAsksFirst) {
    struct Case {
        int answer;
        bool locked;
        int result;
        bool gone;
    } cases[] = {
        {UI_ANSWER_YES, false, 0, true},
        {UI_ANSWER_NO, false, -1, false},
        {UI_ANSWER_YES, true, -1, false},  // could not be deleted: it stays read-only
    };
    for (const Case& c : cases) {
        TestSession t;
        std::string f = t.Path("ro.txt");
        FileWrite(f, "keep");
        SetReadOnly(f, true);
        Ui().answers = {c.answer};
        // Declared outside the block so that the lock is gone before the checks below read the
        // file.
        int result;
        {
            // In unlocked rows this names a file that does not exist, which opens nothing, so both
            // kinds of row run the same code.
            FileLock lock(c.locked ? f : t.Path("none"));
            result = FileDelete(t.s, f.c_str());
        }
        SCOPED_TRACE(c.answer == UI_ANSWER_YES ? (c.locked ? "yes, locked" : "yes") : "no");
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(Exists(f), !c.gone);
        // Must be an ASSERT: the next line takes element 0, which an empty vector does not have.
        ASSERT_FALSE(Ui().messages.empty());
        EXPECT_EQ(Ui().messages[0], "Trying to delete READ/ONLY file, continue with DELETE?\n\n" + f);
        if (!c.gone) {
            // In the locked row the user said yes and the deletion still failed, so the attribute
            // must be found set afterwards even if it was lifted for the attempt.
            EXPECT_TRUE(ReadOnly(f));
            EXPECT_EQ(FileRead(f), "keep");
        }
        if (c.locked) {
            // The locked row gives two kinds of message: the question comes first and the failure
            // report last.
            EXPECT_EQ(Ui().messages.back(), "File not deleted:\n\n" + f);
        }
        // For the row whose file is gone this call simply fails, which does no harm.
        SetReadOnly(f, false);
    }
}

// ---- Directory trees

TEST(DirTree, CopyPassesOverDotNames) {
    TestSession t;
    std::string src = t.Path("src"), dst = t.Path("dst");
    TreeMake(src);
    MakeDir(dst);
    // NEVER still copies everything here because no file exists in the target yet; it only
    // protects files that are already there.
    EXPECT_EQ(DirTreeCopy(t.s, src.c_str(), dst.c_str(), "NEVER"), 0);
    EXPECT_EQ(FileRead(dst + "\\a.txt"), "alpha");
    EXPECT_EQ(FileRead(dst + "\\sub\\b.txt"), "beta");
    EXPECT_EQ(FileRead(dst + "\\sub\\deeper\\c.txt"), "gamma");
    EXPECT_FALSE(Exists(dst + "\\.hidden.txt"));
    EXPECT_FALSE(Exists(dst + "\\.VynSideFiles"));
    EXPECT_EQ(FileRead(src + "\\sub\\deeper\\c.txt"), "gamma");
    // A source that cannot be listed copies nothing and is no failure.
    EXPECT_EQ(DirTreeCopy(t.s, t.Path("none").c_str(), dst.c_str(), "ALWAYS"), 0);
}

TEST(DirTree, CopyOntoExistingFiles) {
    struct Case {
        const char* mode;
        int answer;
        // One kept file is enough to turn the result of the whole tree into -2, although the other
        // files are copied without a question.
        int result;
        const char* existingAfter;
    } cases[] = {
        {"ALWAYS", 0, 0, "beta"},
        {"NEVER", 0, -2, "old"},
        {"PROMPT", UI_ANSWER_NO, -2, "old"},
        {"PROMPT", UI_ANSWER_YES, 0, "beta"},
    };
    for (const Case& c : cases) {
        TestSession t;
        std::string src = t.Path("src"), dst = t.Path("dst");
        TreeMake(src);
        MakeDir(dst);
        MakeDir(dst + "\\sub");
        FileWrite(dst + "\\sub\\b.txt", "old");
        // One answer is enough: of the files copied from the tree only sub\b.txt already exists in
        // the target, so only one question can come up.
        if (c.answer) Ui().answers = {c.answer};
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(DirTreeCopy(t.s, src.c_str(), dst.c_str(), c.mode), c.result);
        EXPECT_EQ(FileRead(dst + "\\sub\\b.txt"), c.existingAfter);
        EXPECT_EQ(FileRead(src + "\\sub\\b.txt"), "beta");
    }
}

TEST(DirTree, CopyRefusesOverLongPaths) {
    TestSession t;
    std::string src = t.Path("src");
    TreeMake(src);
    // A target directory whose entries' paths would pass 255 characters.
    std::string dst = t.dir;
    // Each pass adds 21 characters, a backslash and 20 letters. From a start of 50 the length goes
    // 71, 92 and so on up to 239, where 239 + 21 = 260 ends the loop. The stop at 240 keeps each
    // directory below the 248 characters that CreateDirectoryA accepts, while leaving the target
    // close to the limit of 255.
    while (dst.size() + 21 <= 240) {
        dst += "\\" + LongName(20);
        MakeDir(dst);
    }
    // MakeDir hides its failures, so the target is checked here; otherwise the copy could fail for
    // another reason than the length.
    ASSERT_TRUE(PathIsDirectory(dst.c_str())) << dst;
    // With dst at 239 characters the name gets 16, and 239 + 1 + 16 = 256 is just over the limit.
    // The same name below the much shorter source directory still fits, so the file can be created
    // there.
    std::string name = LongName(255 - dst.size());  // one character too many with the backslash
    FileWrite(src + "\\" + name, "long");
    EXPECT_EQ(DirTreeCopy(t.s, src.c_str(), dst.c_str(), "ALWAYS"), -1);
    ASSERT_FALSE(Ui().messages.empty());
    // rfind with start position 0 can match only at the beginning, so this tests for the prefix
    // without depending on the path that follows.
    EXPECT_EQ(Ui().messages.back().rfind("Drive+Path+Filename too long:\n", 0), 0u);
    EXPECT_EQ(FileRead(src + "\\" + name), "long");
}

TEST(DirTree, DeleteRemovesEverything) {
    TestSession t;
    std::string d = t.Path("tree");
    TreeMake(d);
    EXPECT_EQ(DirTreeDelete(t.s, d.c_str()), 0);
    // This covers the whole tree, dot entries included, because Windows removes a directory only
    // when it is empty. Copying passes those entries over, but deletion must not.
    EXPECT_FALSE(Exists(d));
    EXPECT_TRUE(Ui().messages.empty());
}

TEST(DirTree, DeleteStopsAtAFileThatStays) {
    TestSession t;
    std::string d = t.Path("tree");
    TreeMake(d);
    std::string locked = d + "\\sub\\b.txt";
    int result;
    {
        FileLock lock(locked);
        result = DirTreeDelete(t.s, d.c_str());
    }
    EXPECT_EQ(result, -1);
    // Read only after the block has closed the lock, which shares nothing and would make this read
    // fail too.
    EXPECT_EQ(FileRead(locked), "beta");
    EXPECT_TRUE(PathIsDirectory(d.c_str()));
    // Exactly one message: the parent directories that have to stay as a result add no reports of
    // their own.
    EXPECT_EQ(Ui().messages, std::vector<std::string>{"File not deleted:\n\n" + locked});

    // A read-only file the user keeps.
    SetReadOnly(locked, true);
    Ui().messages.clear();
    Ui().answers = {UI_ANSWER_NO};
    EXPECT_EQ(DirTreeDelete(t.s, d.c_str()), -1);
    EXPECT_EQ(FileRead(locked), "beta");
    // The single message is the question itself. After a No there is no further report that the
    // file was not deleted.
    EXPECT_EQ(Ui().messages.size(), 1u);
    SetReadOnly(locked, false);

    // A directory that is not there.
    Ui().messages.clear();
    std::string none = t.Path("none");
    EXPECT_EQ(DirTreeDelete(t.s, none.c_str()), -1);
    EXPECT_EQ(Ui().messages, std::vector<std::string>{"Directory not deleted:\n\n" + none});
}

// ---- Examining files

TEST(FileExamine, AttrLetters) {
    struct Case {
        // The letters have fixed places, A, H, R, S, with a dot for a clear bit: archive and
        // system give A..S. Other bits, such as the one for directories, leave no trace.
        uint32_t mask;
        const char* letters;
    } cases[] = {
        {FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_SYSTEM, "A..S"},
        {FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY, "A.R."},
        {FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_DIRECTORY, ".H.."},
        {0, "...."},
        {0xFFFFFFFFu, "AHRS"},
    };
    for (const Case& c : cases) {
        // The text starts with a prefix to show that the letters are appended and do not replace
        // what is there.
        char text[16] = "x=";
        FileAttrLetters(text, sizeof text, c.mask);
        EXPECT_EQ(std::string(text), std::string("x=") + c.letters);
    }
    char small[6] = "ab";
    FileAttrLetters(small, sizeof small, 0);  // five characters do not fit in six bytes with "ab"
    // When the room is too small nothing is appended at all, not even some of the letters.
    EXPECT_STREQ(small, "ab");
}

TEST(FileExamine, InfoTextAndTimes) {
    TestSession t;
    std::string f = t.Path("five.txt");
    FileWrite(f, "12345");
    // An old last-write time, then touched: the year is now this year.
    HANDLE h = CreateFileA(f.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    SYSTEMTIME old = {};
    // SystemTimeToFileTime reads these fields as UTC. Noon keeps the date at 3 February in zones
    // less than twelve hours away as well, and the check below compares only the date.
    old.wYear = 2001, old.wMonth = 2, old.wDay = 3, old.wHour = 12;
    FILETIME ft;
    SystemTimeToFileTime(&old, &ft);
    // The two null pointers leave the creation and access times as they are.
    SetFileTime(h, nullptr, nullptr, &ft);
    // The handle was opened without sharing, so it has to be closed before FileTouch can open the
    // file.
    CloseHandle(h);

    char text[FILE_INFO_TEXT_MAX], mod[FILE_TIME_TEXT_MAX];
    FileModTimeText(f.c_str(), mod, sizeof mod);
    // The first nine characters are the date with its closing blank; month and day are written
    // without leading zeros.
    EXPECT_EQ(std::string(mod).substr(0, 9), "2001 2 3 ");
    FileInfoText(f.c_str(), text, sizeof text);
    // One or two digits for each part after the year, as these times are not padded, unlike those
    // of DateTimeNowText.
    const std::string time = "\\(\\d{4} \\d{1,2} \\d{1,2} \\d{1,2} \\d{1,2} \\d{1,2}\\)";
    // The modified time must equal the text from FileModTimeText. It can go into the pattern
    // unescaped because it consists of digits and blanks. The archive letter may be present or
    // not, so both forms are accepted.
    EXPECT_TRUE(std::regex_match(text, std::regex("Type=File Size=5 Attrs=[A.]\\.\\.\\. Created=" + time +
                                                  " Accessed=" + time + " Modified=\\(" + mod + "\\)")))
        << text;

    EXPECT_EQ(FileTouch(f.c_str()), 0);
    SYSTEMTIME now;
    GetLocalTime(&now);
    FileModTimeText(f.c_str(), mod, sizeof mod);
    // atoi stops at the first blank and so yields the year alone.
    EXPECT_EQ(atoi(mod), now.wYear) << mod;
    EXPECT_EQ(FileRead(f), "12345");

    FileInfoText(t.dir.c_str(), text, sizeof text);
    EXPECT_EQ(std::string(text).rfind("Type=Directory Size=0 Attrs=", 0), 0u) << text;

    // What cannot be examined gives empty texts; a touch needs an existing file it may open.
    std::string none = t.Path("none.txt");
    FileInfoText(none.c_str(), text, sizeof text);
    FileModTimeText(none.c_str(), mod, sizeof mod);
    EXPECT_STREQ(text, "");
    EXPECT_STREQ(mod, "");
    EXPECT_EQ(FileTouch(none.c_str()), -1);
    // A touch must not create the file it fails to find.
    EXPECT_FALSE(Exists(none));
    // Declared after the session and so destroyed before it, which closes the handle before the
    // session ends.
    FileLock lock(f);
    EXPECT_EQ(FileTouch(f.c_str()), -1);
}

TEST(FileExamine, SizeGet) {
    TestSession t;
    std::string f = t.Path("five.txt");
    FileWrite(f, "12345");
    EXPECT_EQ(FileSizeGet(t.s, f.c_str()), 5);
    FileWrite(f, "");
    // Zero is a valid size and comes without a message; only -1 means failure.
    EXPECT_EQ(FileSizeGet(t.s, f.c_str()), 0);
    EXPECT_TRUE(Ui().messages.empty());
    std::string none = t.Path("none.txt");
    EXPECT_EQ(FileSizeGet(t.s, none.c_str()), -1);
    EXPECT_EQ(Ui().messages, std::vector<std::string>{"Unable to retrieve file size for:\n\n" + none});
}

TEST(FileExamine, DateTimeNowText) {
    SYSTEMTIME now;
    GetLocalTime(&now);
    const char* text = DateTimeNowText();
    // The text lives in the shared RuntimeResultBuffer, so it lasts only until something else
    // writes there, and the caller must not free it.
    EXPECT_EQ(text, RuntimeResultBuffer);
    EXPECT_TRUE(std::regex_match(text, std::regex("\\d{4} \\d\\d \\d\\d \\d\\d \\d\\d \\d\\d"))) << text;
    EXPECT_EQ(atoi(text), now.wYear);
}

// ---- Paths

TEST(Paths, IsDirectory) {
    TestSession t;
    FileWrite(t.Path("f.txt"), "x");
    // A closing backslash is accepted after a directory but does not turn a file into one. Empty
    // and over-long paths answer 0 like missing ones.
    struct Case {
        std::string path;
        int result;
    } cases[] = {
        {"C:\\", 1},
        {t.dir, 1},
        {t.dir + "\\", 1},
        {t.Path("f.txt"), 0},
        {t.Path("f.txt\\"), 0},
        {t.Path("none"), 0},
        {"", 0},
        {t.Path(LongName(300)), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(PathIsDirectory(c.path.c_str()), c.result) << c.path;
}

TEST(Paths, Same) {
    TestSession t;
    std::string upper = t.dir;
    // The cast is needed because toupper is undefined for negative values, which a plain char can
    // hold for letters outside ASCII.
    for (char& c : upper) c = (char)toupper((unsigned char)c);
    // Letter case, a closing backslash and the parts "." and ".." make no difference. The
    // directory d and the file x are never created, so the answer cannot depend on their
    // existence. The last row shows that a common beginning is not enough.
    struct Case {
        std::string a, b;
        int same;
    } cases[] = {
        {t.dir, upper, 1},
        {t.dir, t.dir + "\\", 1},
        {t.dir + "\\.\\x", t.Path("x"), 1},
        {t.Path("d\\..\\x"), t.Path("x"), 1},
        {"C:\\", "c:\\", 1},
        {"C:\\", t.dir, 0},
        {t.Path("x"), t.Path("y"), 0},
        {t.Path("x"), t.Path("x.txt"), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.same, PathsSame(c.a.c_str(), c.b.c_str())) << c.a << " ~ " << c.b;
}

TEST(Paths, Resolve) {
    // Only a leading "." or ".." is worked out, and once, so in ..\..\y the second step stays in
    // the result. E:w loses its drive and is taken below dir, while D:\q replaces dir. Enclosing
    // quotes and a closing backslash are dropped, and ".." stops at a drive root or at a network
    // share, which then ends in a backslash.
    struct Case {
        const char *dir, *name, *out;
    } cases[] = {
        {"C:\\a\\b", "x", "C:\\a\\b\\x"},
        {"C:\\a\\b\\", "x", "C:\\a\\b\\x"},
        {"C:\\a\\b", ".", "C:\\a\\b"},
        {"C:\\a\\b", ".\\y", "C:\\a\\b\\y"},
        {"C:\\a\\b", "..", "C:\\a"},
        {"C:\\a\\b", "..\\y", "C:\\a\\y"},
        {"C:\\a\\b", "..\\..\\y", "C:\\a\\..\\y"},  // one step only
        {"C:\\a\\b", "\\z", "C:\\z"},
        {"C:\\a\\b", "D:\\q", "D:\\q"},
        {"C:\\a\\b", "E:w", "C:\\a\\b\\w"},
        {"C:\\a\\b", "\\\\srv\\share\\f", "\\\\srv\\share\\f"},
        {"C:\\a\\b", "\"x y\"", "C:\\a\\b\\x y"},
        {"C:\\a\\b", "\"D:\\q r\"", "D:\\q r"},
        {"C:\\a\\b", "'x'", "C:\\a\\b\\x"},
        {"C:\\a\\b", "sub\\", "C:\\a\\b\\sub"},
        {"C:\\", "..", "C:\\"},
        {"C:\\", ".", "C:\\"},
        {"C:\\a", "..", "C:\\"},
        {"\\\\srv\\share", "..", "\\\\srv\\share\\"},
        {"\\\\srv\\share\\d", "..", "\\\\srv\\share\\"},
    };
    for (const Case& c : cases) {
        char out[VYN_PATH_MAX];
        EXPECT_EQ(PathResolve(c.dir, c.name, out, sizeof out), 0) << c.dir << " + " << c.name;
        EXPECT_STREQ(out, c.out) << c.dir << " + " << c.name;
    }
    // A result longer than 255 characters is refused.
    std::string dir = "C:\\" + LongName(250);
    char out[VYN_PATH_MAX] = "old";
    // The directory has 3 + 250 = 253 characters. Adding a backslash and six letters gives 260,
    // which is refused, while a backslash and one letter give exactly 255, the longest result
    // allowed. The old content of out shows that a refusal empties it.
    EXPECT_EQ(PathResolve(dir.c_str(), "abcdef", out, sizeof out), -1);
    EXPECT_STREQ(out, "");
    EXPECT_EQ(PathResolve(dir.c_str(), "a", out, sizeof out), 0);
    EXPECT_EQ(strlen(out), 255u);
}

TEST(Paths, QualifiedAndRoot) {
    // A share counts as a root only with its closing backslash. One leading double quote and then
    // one single quote are passed over in that order only, so the same quotes the other way round
    // make the path unqualified.
    struct Case {
        const char* path;
        int qualified, root;
    } cases[] = {
        {"C:\\", 1, 1},
        {"c:\\x", 1, 0},
        {"C:x", 0, 0},
        {"\\x", 0, 0},
        {"\\\\srv\\share\\", 1, 1},
        {"\\\\srv\\share", 1, 0},
        {"\\\\srv\\share\\d\\", 1, 0},
        {"\"C:\\x", 1, 0},
        {"\"'C:\\x", 1, 0},
        {"'\"C:\\x", 0, 0},
        {"x", 0, 0},
        {"", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PathIsFullyQualified(c.path), c.qualified) << c.path;
        size_t n = strlen(c.path);
        // PathIsRoot takes a pointer to the last character as well. An empty path has none, and n
        // - 1 would point before the text, so that row skips the call.
        EXPECT_EQ(n ? PathIsRoot(c.path, c.path + n - 1) : 0, c.root) << c.path;
    }
}

TEST(Paths, TrimBlanks) {
    struct Case {
        const char *in, *out;
    } cases[] = {
        {"  c:/temp/x.txt  ", "c:\\temp\\x.txt"},
        {"   ", ""},
        {"", ""},
        {"a b", "a b"},
        {" //srv/share", "\\\\srv\\share"},
    };
    for (const Case& c : cases) {
        char text[64];
        // Copied first because the function changes the text in place and the table holds string
        // literals.
        strcpy(text, c.in);
        StrTrimBlanks(text);
        EXPECT_STREQ(text, c.out) << "[" << c.in << "]";
    }
    // A null pointer must be accepted and do nothing.
    StrTrimBlanks(nullptr);
    // The text form cuts the blanks alone: its slashes and inner blanks stay.
    for (const Case& c : {Case{"  a /b  ", "a /b"}, Case{"   ", ""}, Case{"", ""}, Case{"x", "x"}})
        EXPECT_EQ(StrBlanksCut(c.in), c.out) << "[" << c.in << "]";
}

// ---- Values put into command lines

// Each reader gets a file name as one operand: nothing of it ends the operand, starts a command
// or is taken as a variable; a double quote or a line end is refused by every one.
TEST(CmdValueQuote, EachReaderGetsTheNameWhole) {
    const struct {
        const char* value;
        // With 1 the result comes back without outer quotes, but the other rules still hold: for
        // CMDLINE_BATCH the value a b%.txt becomes a b%%.txt, and a line end is still refused.
        int quoted;
        // CMDLINE_PROGRAM adds quotes only where a character calls for them, so plain.txt stays
        // bare and an empty value stays empty. CMDLINE_BATCH and CMDLINE_EDITOR quote even
        // plain.txt, and only CMDLINE_BATCH doubles percent signs, which a batch file would
        // otherwise take as the start of a variable.
        CmdLineReader reader;
        int rc;
        const char* out;
    } cases[] = {
        {"C:\\d\\y&notepad&.txt", 0, CMDLINE_PROGRAM, 0, "\"C:\\d\\y&notepad&.txt\""},
        {"a|b.txt", 0, CMDLINE_PROGRAM, 0, "\"a|b.txt\""},
        {"a^b.txt", 0, CMDLINE_PROGRAM, 0, "\"a^b.txt\""},
        {"100%PATH%.txt", 0, CMDLINE_PROGRAM, 0, "\"100%PATH%.txt\""},
        {"a>b<c.txt", 0, CMDLINE_PROGRAM, 0, "\"a>b<c.txt\""},
        {"f(1).txt", 0, CMDLINE_PROGRAM, 0, "\"f(1).txt\""},
        {"my file.txt", 0, CMDLINE_PROGRAM, 0, "\"my file.txt\""},
        {"plain.txt", 0, CMDLINE_PROGRAM, 0, "plain.txt"},
        {"", 0, CMDLINE_PROGRAM, 0, ""},
        {"y&notepad&.txt", 1, CMDLINE_PROGRAM, 0, "y&notepad&.txt"},
        {"a\"&calc", 0, CMDLINE_PROGRAM, -1, ""},
        {"a\r\nb", 1, CMDLINE_PROGRAM, -1, ""},
        {"y&notepad&.txt", 0, CMDLINE_BATCH, 0, "\"y&notepad&.txt\""},
        {"100%PATH%^|.txt", 0, CMDLINE_BATCH, 0, "\"100%%PATH%%^|.txt\""},
        {"a b%.txt", 1, CMDLINE_BATCH, 0, "a b%%.txt"},
        {"plain.txt", 0, CMDLINE_BATCH, 0, "\"plain.txt\""},
        {"a\"b", 0, CMDLINE_BATCH, -1, ""},
        {"plain.txt", 0, CMDLINE_EDITOR, 0, "\"plain.txt\""},
        {"a b;EXIT&x|y^z%.txt", 0, CMDLINE_EDITOR, 0, "\"a b;EXIT&x|y^z%.txt\""},
        {"a b;EXIT.txt", 1, CMDLINE_EDITOR, 0, "a b;EXIT.txt"},
        {"a\"b", 0, CMDLINE_EDITOR, -1, ""},
        {"a\nEXIT", 0, CMDLINE_EDITOR, -1, ""},
    };
    for (const auto& c : cases) {
        // Starts out filled so that the refused rows prove the buffer is emptied.
        char out[64] = "x";
        EXPECT_EQ(CmdValueQuote(c.value, c.quoted, c.reader, out, sizeof out), c.rc) << c.value << " " << c.reader;
        EXPECT_STREQ(out, c.out) << c.value << " " << c.reader;
    }
    // A value that does not fit is refused, never cut.
    char small[7] = "x";
    // Five characters, two quotes and the terminator need 8 bytes, and there are 7.
    EXPECT_EQ(CmdValueQuote("a b.c", 0, CMDLINE_PROGRAM, small, sizeof small), -1);
    EXPECT_STREQ(small, "");
    // Four characters, two quotes and the terminator fill the 7 bytes exactly; one more is
    // refused. The quotes are added here although the name has nothing that calls for them.
    EXPECT_EQ(PathQuoteForCommand("abcd", small, sizeof small), 0);
    EXPECT_STREQ(small, "\"abcd\"");
    EXPECT_EQ(PathQuoteForCommand("abcde", small, sizeof small), -1);
}

// A name handed to a command with its verb stays one operand; a name too long for one runs nothing.
TEST(CmdValueQuote, CommandWithANameRunsItQuoted) {
    // Static so that the lambda below can reach it without a capture. It therefore outlives the
    // test and is cleared before use, which matters when tests are repeated in one process.
    static std::vector<std::string> run;
    const auto saved = g_calls.pcmdExecute;
    g_calls.pcmdExecute = [](SessionContext*, const char* line) {
        run.push_back(line);
        return 0;
    };
    run.clear();
    EXPECT_EQ(CallPcmdWithName(nullptr, "swapdirect", "C:\\d\\a b;EXIT.txt"), 0);
    // The limit counts the name alone: VYN_PATH_MAX - 1 characters still pass although verb, blank
    // and quotes come on top, and one more is refused.
    EXPECT_EQ(CallPcmdWithName(nullptr, "edit", std::string(VYN_PATH_MAX - 1, 'n').c_str()), 0);
    EXPECT_EQ(CallPcmdWithName(nullptr, "edit", std::string(VYN_PATH_MAX, 'n').c_str()), -1);
    EXPECT_EQ(CallPcmdWithName(nullptr, "edit", "a\"b"), -1);
    // g_calls is global, so the hook must be put back. The checks before this line are EXPECTs,
    // which do not leave the test early.
    g_calls.pcmdExecute = saved;
    // The two refused names are absent: they never reached the command hook.
    EXPECT_EQ(run, (std::vector<std::string>{"swapdirect \"C:\\d\\a b;EXIT.txt\"",
                                             "edit \"" + std::string(VYN_PATH_MAX - 1, 'n') + "\""}));
}

// ---- Processes

TEST(ProcessStart, QuotesTheProgram) {
    TestSession t;
    // Only the program is quoted. The arguments are passed on as given, with one blank between,
    // and empty arguments add no blank.
    EXPECT_EQ(ProcessStart(t.s, "C:\\Program Files\\Vyn\\Bin\\KalverEdition.exe", "/s'window cascade'"), 0);
    EXPECT_EQ(ProcessStart(t.s, "C:\\Vyn\\Bin\\KalverEdition.exe", ""), 0);
    std::vector<std::string> started = {"\"C:\\Program Files\\Vyn\\Bin\\KalverEdition.exe\" /s'window cascade'",
                                        "\"C:\\Vyn\\Bin\\KalverEdition.exe\""};
    EXPECT_EQ(Ui().processes, started);
    // Nothing to start.
    EXPECT_EQ(ProcessStart(t.s, "", "/h"), 0);
    EXPECT_EQ(ProcessStart(t.s, nullptr, nullptr), 0);
    EXPECT_EQ(Ui().processes.size(), 2u);
    EXPECT_TRUE(Ui().messages.empty());
    // A program name that cannot be quoted is not started.
    EXPECT_EQ(ProcessStart(t.s, "C:\\x\" & del y", ""), -1);
    EXPECT_EQ(Ui().processes.size(), 2u);
    EXPECT_EQ(Ui().messages.size(), 1u);
}

TEST(ProcessStart, FailureIsReported) {
    TestSession t;
    // Fails whatever it is given, so the message must show the complete line as it was built,
    // quotes included.
    g_ui.processStart = [](SessionContext*, const char*, const char*, int, DWORD*) { return -1; };
    EXPECT_EQ(ProcessStart(t.s, "C:\\none.exe", "/x"), -1);
    EXPECT_EQ(Ui().messages, std::vector<std::string>{"Unable to create process for:\n\n\"C:\\none.exe\" /x"});
}

// The real process start: a program that ends at once, or has no window, must not hold the caller.
TEST(ProcessStart, Win32FormReturns) {
    TestSession t;
    // UiInstallWin32 replaces the whole hook set, so the scripted set is saved, the real process
    // start picked out, and the rest put back. Messages are then still recorded and not shown in a
    // box that would wait for a user.
    UiHooks scripted = g_ui;
    UiInstallWin32();
    auto win32Start = g_ui.processStart;
    g_ui = scripted;
    g_ui.processStart = win32Start;

    char sys[MAX_PATH];
    GetSystemDirectoryA(sys, sizeof sys);
    std::string cmd = std::string(sys) + "\\cmd.exe";
    // From a folder whose name holds a blank.
    std::string spaced = t.Path("with space");
    MakeDir(spaced);
    ASSERT_TRUE(CopyFileA(cmd.c_str(), (spaced + "\\cmd.exe").c_str(), FALSE));
    EXPECT_EQ(ProcessStart(t.s, (spaced + "\\cmd.exe").c_str(), "/c exit 0"), 0);
    EXPECT_TRUE(Ui().messages.empty());

    // Starts at a value the program does not return, so the 3 below must come from its exit code,
    // which UI_WAIT_END makes available.
    DWORD code = 99;
    std::string line = "\"" + cmd + "\" /c exit 3";
    EXPECT_EQ(UiProcessStart(t.s, line.c_str(), nullptr, UI_WAIT_END, &code), 0);
    EXPECT_EQ(code, 3u);

    EXPECT_EQ(ProcessStart(t.s, t.Path("none.exe").c_str(), ""), -1);
    EXPECT_EQ(Ui().messages.size(), 1u);
}

// The real drive queries: the system drive has a volume and sizes; a letter no drive has is absent.
TEST(DriveQueries, Win32FormsReadTheSystemDrive) {
    TestSession t;
    UiHooks scripted = g_ui;
    UiInstallWin32();
    UiHooks win32 = g_ui;
    g_ui = scripted;
    g_ui.driveVolume = win32.driveVolume;
    g_ui.driveSpaceBind = win32.driveSpaceBind;
    g_ui.driveSpace = win32.driveSpace;

    char fs[128] = "x", vol[128] = "x";
    EXPECT_EQ(0, UiDriveVolume("C:\\", fs, sizeof fs, vol, sizeof vol));
    EXPECT_STRNE("", fs);
    // An ASSERT, since the size queries below depend on the binding having worked.
    ASSERT_EQ(1, UiDriveSpaceBind());
    uint64_t total = 0, freeBytes = 0;
    EXPECT_EQ(0, UiDriveSpace("C:\\", &total, &freeBytes));
    EXPECT_GT(total, 0u);
    EXPECT_LE(freeBytes, total);

    char absent = 0;
    // Looks from Y down to E and stops at the first letter whose bit in GetLogicalDrives is clear;
    // bit 0 is A, so Y is bit 24.
    for (char letter = 'Y'; letter > 'D' && !absent; letter--)
        if (!(GetLogicalDrives() & (1u << (letter - 'A')))) absent = letter;
    ASSERT_NE(0, absent);
    char root[4] = {absent, ':', '\\', '\0'};
    EXPECT_EQ(-1, UiDriveVolume(root, fs, sizeof fs, vol, sizeof vol));
    // fs still held the system drive's file system name, so an empty text shows that a failed
    // query clears its output. The total below must likewise fall back to 0.
    EXPECT_STREQ("", fs);
    EXPECT_EQ(-1, UiDriveSpace(root, &total, &freeBytes));
    EXPECT_EQ(0u, total);

    // Unset hooks: no drive, no query.
    g_ui = scripted;
    g_ui.driveVolume = nullptr;
    g_ui.driveSpaceBind = nullptr;
    // A missing volume hook answers like an absent drive, and a missing bind hook answers 0, which
    // tells the caller that sizes cannot be asked for.
    EXPECT_EQ(-1, UiDriveVolume("C:\\", fs, sizeof fs, vol, sizeof vol));
    EXPECT_EQ(0, UiDriveSpaceBind());
}
