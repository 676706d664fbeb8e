// Multi-file FIND, CHANGE and EXCLUDE and SETEOR in a File List of a real temporary tree: result
// levels and hit counts, the bytes the files hold afterwards, files that cannot be opened, ESC.
#include "core/ossvc.h"
#include "edit/editrec.h"
#include "filelist/flistcmds.h"
#include "filelist/flistfind.h"
#include "flist_fixture.h"

namespace {

struct FListFind_ : FListFixture {
    void SetUp() override {
        FListFixture::SetUp();
        VarPut(t.s, "ZPATH.TEMP", t.dir.c_str());
        VarPut(t.s, "ZEDIT.PROMPTONEXIT", "TRUE");
        VarPut(t.s, "ZEDIT.UNDO", "TRUE");
    }
    void TearDown() override {
        for (const char* f : {"ro.txt", "r2.txt"}) SetFileAttributesA((root + "\\" + f).c_str(), FILE_ATTRIBUTE_NORMAL);
        FListFixture::TearDown();
    }
    // A folder and four files: alpha in a and c (twice in c), beta in a and d, gamma in b.
    FList* Tree() {
        Dir("sub");
        Write("a.txt", "alpha\r\nbeta\r\n");
        Write("b.txt", "gamma\r\n");
        Write("c.txt", "alpha alpha\r\nzz\r\n");
        Write("d.txt", "beta\r\n");
        FList* fl = Open();
        EXPECT_NE(nullptr, fl);
        return fl;
    }
    DirEntry* Entry(FList* fl, const char* name) {
        for (DListNode* n = fl->dirList->files.head; n; n = n->next)
            if (!strcmp(reinterpret_cast<DirEntry*>(n)->name, name)) return reinterpret_cast<DirEntry*>(n);
        ADD_FAILURE() << "no entry " << name;
        return nullptr;
    }
    std::string Disk(const std::string& rel) { return FileRead(root + "\\" + rel); }
    std::string Log() { return FileRead(t.dir + "\\VYNmsglog.txt"); }
    // The edit task on top (the browsed message log), or "".
    std::string TopEditName() {
        TaskNode* top = TaskTop(t.s);
        return top && top->edit ? top->edit->fileName : "";
    }
};

// As in an edit, FIND without ALL stops at a file's first hit: the action column shows 1Find; with
// ALL it counts every occurrence of the file.
TEST_F(FListFind_, TheActionColumnCountsEveryHitWithAll) {
    std::string text;
    for (int i = 0; i < 99; ++i) text += "a hit\r\n";
    Write("many.txt", text);
    FList* fl = Open();
    ASSERT_NE(nullptr, fl);
    char word[16];
    PcmdExecute(t.s, "FIND hit");
    const DirEntry* e = Entry(fl, "many.txt");
    DirActionRowWord(e->action, e->hits, word, sizeof word);
    EXPECT_STREQ("1Find", word);
    PcmdExecute(t.s, "END");
    PcmdExecute(t.s, "FIND hit all");
    DirActionRowWord(e->action, e->hits, word, sizeof word);
    EXPECT_STREQ("99Find", word);
}

TEST_F(FListFind_, FindKeepsTheFilesThatHoldTheStringLevelByLevel) {
    FList* fl = Tree();
    ASSERT_NE(nullptr, fl);
    PcmdExecute(t.s, "FIND alpha all");
    EXPECT_EQ((std::vector<std::string>{"a.txt", "c.txt"}), Shown(fl));
    EXPECT_EQ(1, Entry(fl, "a.txt")->hits);
    EXPECT_EQ(2, Entry(fl, "c.txt")->hits);
    EXPECT_EQ(DIRACT_FIND, Entry(fl, "c.txt")->action);
    EXPECT_EQ(1, fl->level);
    EXPECT_EQ(1, fl->locked);
    EXPECT_STREQ("FIND  alpha all", fl->levelText);
    EXPECT_EQ(2, fl->shownFiles);
    EXPECT_EQ(0, fl->shownDirs);
    EXPECT_EQ("show File List FIND", Ui().progress.front());
    EXPECT_EQ("hide", Ui().progress.back());
    EXPECT_EQ("", Said());
    EXPECT_EQ("FALSE", std::string(VarGet(t.s, "ZSUPPRESSIANDX")));

    // A second FIND narrows the result; SEARCH is the same command; blanks around go.
    PcmdExecute(t.s, "SEARCH   beta  ");
    EXPECT_EQ(std::vector<std::string>{"a.txt"}, Shown(fl));
    EXPECT_EQ(2, fl->level);
    EXPECT_STREQ("FIND  beta", fl->levelText);
    // Nothing found: the list, the level and the lock stay, the result text goes.
    PcmdExecute(t.s, "FIND qqq");
    EXPECT_EQ("PCMDFLIST33: Target string not found in any files:", Said());
    EXPECT_EQ(std::vector<std::string>{"a.txt"}, Shown(fl));
    EXPECT_EQ(2, fl->level);
    EXPECT_STREQ("", fl->levelText);

    PcmdExecute(t.s, "END");
    EXPECT_EQ((std::vector<std::string>{"a.txt", "c.txt"}), Shown(fl));
    PcmdExecute(t.s, "END");
    EXPECT_EQ((std::vector<std::string>{"/sub", "a.txt", "b.txt", "c.txt", "d.txt"}), Shown(fl));
    EXPECT_EQ(0, fl->locked);
    // Files and their bytes are as they were.
    EXPECT_EQ("alpha alpha\r\nzz\r\n", Disk("c.txt"));
}

// A FIND browses each file in the background: what an unfinished save left beside a file is not
// reported there (the file is not written; an open to see or save it tells).
TEST_F(FListFind_, FindSaysNothingOfWhatAnUnfinishedSaveLeft) {
    Write("a.txt", "alpha\r\n");
    Write("a.txt.vynsave", "half\r\n");
    Write("b.txt", "alpha\r\n");
    Write("b.txt.safe", "old\r\n");
    FList* fl = Open();
    ASSERT_NE(nullptr, fl);
    PcmdExecute(t.s, "FIND alpha");
    EXPECT_EQ((std::vector<std::string>{"a.txt", "b.txt"}), Shown(fl));
    EXPECT_EQ("", Said());
    EXPECT_EQ(std::string::npos, Log().find("did not finish"));
}

// The whole file is searched: a string far down a long file is found.
TEST_F(FListFind_, ALongFileIsSearchedToItsEnd) {
    std::string text;
    for (int i = 1; i <= 3000; i++) text += "line " + std::to_string(i) + (i == 2900 ? " needle" : "") + "\r\n";
    Write("long.txt", text);
    Write("short.txt", "no\r\n");
    FList* fl = Open();
    ASSERT_NE(nullptr, fl);
    EXPECT_EQ(1, FListFind(t.s, "needle"));
    EXPECT_EQ(std::vector<std::string>{"long.txt"}, Shown(fl));
}

TEST_F(FListFind_, FindWithoutOperandTakesTheHandedOverStrings) {
    FList* fl = Tree();
    ASSERT_NE(nullptr, fl);
    VarPut(t.s, "ZFLIST.FIND.1", "gamma");
    VarPut(t.s, "ZFLIST.FIND.2", "beta");
    EXPECT_EQ(3, FListFind(t.s, ""));
    EXPECT_EQ((std::vector<std::string>{"a.txt", "b.txt", "d.txt"}), Shown(fl));
    EXPECT_STREQ("FIND  gamma  beta", fl->levelText);
    EXPECT_STREQ("", VarGet(t.s, "ZFLIST.FIND.1"));
    EXPECT_STREQ("", VarGet(t.s, "ZFLIST.FIND.2"));
    // Such a list closes with the first END.
    PcmdExecute(t.s, "END");
    EXPECT_EQ(nullptr, TaskTop(t.s));
}

TEST_F(FListFind_, RefusalsChangeNothing) {
    static const struct {
        const char* command;
        const char* said;
    } cases[] = {
        {"FIND", "FIND requires at least one parameter:"},
        {"CHANGE", "CHANGE requires at least two parameters:"},
        {"EXCLUDE", "EXCLUDE requires at least one parameter:"},
        {"SETEOR LF", "OK to change 'EndOfRecord' type for ALL files in this File List?"},  // answered No
    };
    FList* fl = Tree();
    ASSERT_NE(nullptr, fl);
    for (const auto& c : cases) {
        Ui().messages.clear();
        PcmdExecute(t.s, c.command);
        EXPECT_EQ(c.said, Said().substr(0, Said().find('\n'))) << c.command;
        EXPECT_EQ(0, fl->level) << c.command;
        EXPECT_EQ(5, fl->shownDirs + fl->shownFiles) << c.command;
        EXPECT_EQ(FileRead(root + "\\a.txt"), "alpha\r\nbeta\r\n");
    }
    // A pending line command makes the guarded commands refuse with their own word.
    StrCopyField(Entry(fl, "b.txt")->pending, "C");
    for (const char* word : {"FIND", "CHANGE", "EXCLUDE"}) {
        Ui().messages.clear();
        PcmdExecute(t.s, (std::string(word) + " alpha beta").c_str());
        EXPECT_EQ(std::string("Can not execute primary command  '") + word + "'  when line commands are pending.", Said());
    }
    EXPECT_EQ(0, fl->level);
    EXPECT_TRUE(Ui().progress.empty());
}

TEST_F(FListFind_, ChangeRewritesEveryFileThatHoldsTheString) {
    Write("x.txt", "foo one\r\nno\r\nfoofoo\r\n");
    Write("y.txt", "nothing\r\n");
    Write("z.txt", "a foo\nfoo\n");
    Write("e.txt", "");
    FList* fl = Open();
    ASSERT_NE(nullptr, fl);
    Ui().answers = {UI_ANSWER_NO};
    PcmdExecute(t.s, "CHANGE foo bar");
    EXPECT_EQ("FileList: change ALL occurences in ALL files?", Said());
    EXPECT_EQ("foo one\r\nno\r\nfoofoo\r\n", Disk("x.txt"));
    EXPECT_EQ(0, fl->level);

    Ui().messages.clear();
    Ui().answers = {UI_ANSWER_YES};
    EXPECT_EQ(2, FListChange(t.s, "foo bar"));
    // The bytes sed 's/foo/bar/g' writes for each file; the others are untouched.
    EXPECT_EQ("bar one\r\nno\r\nbarbar\r\n", Disk("x.txt"));
    EXPECT_EQ("a bar\nbar\n", Disk("z.txt"));
    EXPECT_EQ("nothing\r\n", Disk("y.txt"));
    EXPECT_EQ("", Disk("e.txt"));
    EXPECT_EQ((std::vector<std::string>{"x.txt", "z.txt"}), Shown(fl));
    EXPECT_EQ(3, Entry(fl, "x.txt")->hits);
    EXPECT_EQ(DIRACT_CHANGE, Entry(fl, "z.txt")->action);
    EXPECT_STREQ("CHANGE  foo bar", fl->levelText);
    EXPECT_EQ(1, fl->level);
    EXPECT_EQ(1, fl->locked);
    // Quiet: no "File saved", no question on exit; the options are back as they were.
    EXPECT_EQ("FileList: change ALL occurences in ALL files?", Said());
    EXPECT_STREQ("TRUE", VarGet(t.s, "ZEDIT.PROMPTONEXIT"));
    EXPECT_STREQ("TRUE", VarGet(t.s, "ZEDIT.UNDO"));
    EXPECT_EQ(nullptr, TaskTop(t.s)->edit);

    // Nothing left to change: PCMDFLIST30 and the level goes back.
    Ui().messages.clear();
    Ui().answers = {UI_ANSWER_YES};
    EXPECT_EQ(0, FListChange(t.s, "foo bar"));
    EXPECT_NE(std::string::npos, Said().find("PCMDFLIST30: Target string not found in any files:"));
    EXPECT_EQ(1, fl->level);
    EXPECT_EQ((std::vector<std::string>{"x.txt", "z.txt"}), Shown(fl));
}

// The list shows each changed file as the change left it on disk: its size, its time and the total.
TEST_F(FListFind_, ChangeShowsTheSizesAndTimesOfTheFilesItRewrote) {
    Write("a.txt", "alpha\r\nbeta\r\n");
    Write("b.txt", "gamma\r\n");
    const HANDLE h = CreateFileA((root + "\\a.txt").c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, h);
    FILETIME old;
    SYSTEMTIME then = {2001, 2, 0, 3, 4, 5, 6, 0};
    SystemTimeToFileTime(&then, &old);
    SetFileTime(h, nullptr, nullptr, &old);
    CloseHandle(h);
    FList* fl = Open();
    ASSERT_NE(nullptr, fl);
    ASSERT_EQ(13u, Entry(fl, "a.txt")->size);
    ASSERT_EQ(2001, Entry(fl, "a.txt")->year);
    ASSERT_EQ(20u, fl->shownBytes);
    Ui().answers = {UI_ANSWER_YES};
    EXPECT_EQ(1, FListChange(t.s, "alpha alphabet"));
    ASSERT_EQ("alphabet\r\nbeta\r\n", Disk("a.txt"));
    DirEntry* a = Entry(fl, "a.txt");
    EXPECT_EQ(16u, a->size);
    EXPECT_NE(2001, a->year);
    EXPECT_EQ(16u, fl->shownBytes);  // the change's result level shows a.txt alone
    char row[512];
    FListRowText(t.s, a, row);
    EXPECT_NE(std::string::npos, std::string(row).find(" 16 ")) << row;
    PcmdExecute(t.s, "END");
    EXPECT_EQ(0, fl->level);
    EXPECT_EQ(23u, fl->shownBytes);
}

TEST_F(FListFind_, ChangeOfSelectedFilesOnlyShowsTheWholeListAfterwards) {
    for (const char* f : {"p.txt", "q.txt", "r.txt"}) Write(f, "old\r\n");
    FList* fl = Open();
    ASSERT_NE(nullptr, fl);
    Entry(fl, "p.txt")->selected = 1;
    Entry(fl, "r.txt")->selected = 1;
    Ui().answers = {UI_ANSWER_YES};
    EXPECT_EQ(2, FListChange(t.s, "old new"));
    EXPECT_EQ("FileList: change ALL occurences in selected files only?", Said());
    EXPECT_EQ("new\r\n", Disk("p.txt"));
    EXPECT_EQ("old\r\n", Disk("q.txt"));
    EXPECT_EQ("new\r\n", Disk("r.txt"));
    EXPECT_EQ((std::vector<std::string>{"p.txt", "q.txt", "r.txt"}), Shown(fl));
    EXPECT_EQ(0, fl->level);
    EXPECT_EQ(DIRACT_CHANGE, Entry(fl, "r.txt")->action);
    EXPECT_EQ(1, Entry(fl, "r.txt")->hits);
    EXPECT_EQ(DIRACT_NONE, Entry(fl, "q.txt")->action);
    EXPECT_EQ(0, Entry(fl, "p.txt")->selected);
}

TEST_F(FListFind_, ChangeLeavesAReadOnlyFileAloneAndLogsWhy) {
    Write("ok.txt", "old\r\n");
    Write("ro.txt", "old\r\n");
    SetFileAttributesA((root + "\\ro.txt").c_str(), FILE_ATTRIBUTE_READONLY);
    FList* fl = Open();
    ASSERT_NE(nullptr, fl);
    Ui().answers = {UI_ANSWER_YES, UI_ANSWER_YES};
    EXPECT_EQ(1, FListChange(t.s, "old new"));
    EXPECT_EQ("new\r\n", Disk("ok.txt"));
    EXPECT_EQ("old\r\n", Disk("ro.txt"));
    EXPECT_EQ(std::vector<std::string>{"ok.txt"}, Shown(fl));
    // Whether the open or the save refused it, the reason is in the log, and the log is shown.
    EXPECT_NE(std::string::npos, Log().find("ro.txt"));
    EXPECT_EQ("VYNmsglog.txt", TopEditName());
}

TEST_F(FListFind_, AFileThatCannotBeOpenedEndsTheRunAndTheLogIsBrowsed) {
    static const struct {
        const char* command;
        const char* logged;  // besides the reason
        std::vector<std::string> shown;
    } cases[] = {
        {"FIND alpha", "File List FIND terminated due to error, correct error and try again.", {"a.txt"}},
        {"EXCLUDE alpha", "File List EXCLUDE terminated due to error, correct error and try again.", {"b.txt", "c.txt"}},
        {"CHANGE alpha omega", "File not found:", {"a.txt"}},
    };
    for (const auto& c : cases) {
        TearDown();
        Ui().messages.clear();
        Write("a.txt", "alpha\r\n");
        Write("b.txt", "alpha\r\n");
        Write("c.txt", "alpha\r\n");
        FList* fl = Open();
        ASSERT_NE(nullptr, fl);
        DeleteFileA((root + "\\b.txt").c_str());
        Ui().answers = {UI_ANSWER_YES};
        PcmdExecute(t.s, c.command);
        // Only a was worked on; the missing file is not made; the log is up without a question.
        EXPECT_EQ(c.command[0] == 'C' ? "FileList: change ALL occurences in ALL files?" : "", Said()) << c.command;
        EXPECT_NE(std::string::npos, Log().find(c.logged)) << c.command;
        EXPECT_NE(std::string::npos, Log().find("b.txt")) << c.command;
        EXPECT_EQ(0, FileExists((root + "\\b.txt").c_str())) << c.command;
        EXPECT_EQ("alpha\r\n", Disk("c.txt")) << c.command;
        EXPECT_EQ(c.command[0] == 'C' ? "omega\r\n" : "alpha\r\n", Disk("a.txt")) << c.command;
        EXPECT_EQ("VYNmsglog.txt", TopEditName()) << c.command;
        PcmdExecute(t.s, "CANCEL");
        ASSERT_EQ(fl, FListCurrent(t.s));
        EXPECT_EQ(c.shown, Shown(fl)) << c.command;
        DeleteFileA((root + "\\a.txt").c_str());
        DeleteFileA((root + "\\c.txt").c_str());
    }
}

TEST_F(FListFind_, AnOperandTheEngineRefusesEndsTheRunAtTheFirstFile) {
    FList* fl = Tree();
    ASSERT_NE(nullptr, fl);
    EXPECT_EQ(-1, FListFind(t.s, "alpha 9 3"));
    EXPECT_EQ("", Said());
    EXPECT_NE(std::string::npos, Log().find("File List FIND terminated due to error, correct error and try again."));
    EXPECT_NE(std::string::npos, Log().find("COL start value  9  is greater than COL end value  3"));
    EXPECT_EQ("VYNmsglog.txt", TopEditName());
    PcmdExecute(t.s, "CANCEL");
    ASSERT_EQ(fl, FListCurrent(t.s));
    EXPECT_EQ(0, fl->level);
    EXPECT_EQ(5, fl->shownDirs + fl->shownFiles);
}

TEST_F(FListFind_, ExcludeDropsTheFilesThatHoldTheString) {
    FList* fl = Tree();
    ASSERT_NE(nullptr, fl);
    PcmdExecute(t.s, "EXCLUDE alpha");
    EXPECT_EQ((std::vector<std::string>{"/sub", "b.txt", "d.txt"}), Shown(fl));
    EXPECT_STREQ("EXCLUDE  alpha", fl->levelText);
    EXPECT_EQ(0, fl->level);
    EXPECT_EQ(0, fl->locked);
    PcmdExecute(t.s, "EXCLUDE qqq");
    EXPECT_EQ("PCMDFLIST31: Target string not found in any files:", Said());
    // Every shown file holds it: an empty list.
    PcmdExecute(t.s, "EXCLUDE a");
    EXPECT_EQ(std::vector<std::string>{"/sub"}, Shown(fl));
    EXPECT_EQ(0, fl->shownFiles);
    PcmdExecute(t.s, "RESET X");
    EXPECT_EQ(4, fl->shownFiles);
}

TEST_F(FListFind_, EscStopsAfterTheCurrentFile) {
    // ESC is waiting once the escapeAt-th file has been worked on.
    static int escapes, escapeAt;
    escapes = 0, escapeAt = 1;
    g_ui.mainEscapeTaken = [](SessionContext*) { return ++escapes == escapeAt ? 1 : 0; };
    Write("m.txt", "old\r\n");
    Write("n.txt", "old\r\n");
    Write("o.txt", "old\r\n");
    FList* fl = Open();
    ASSERT_NE(nullptr, fl);
    Ui().answers = {UI_ANSWER_YES};
    EXPECT_EQ(1, FListChange(t.s, "old new"));
    // The message is in the log, which is offered.
    EXPECT_NE(std::string::npos, Log().find("ID: PCMDFLIST25"));
    EXPECT_NE(std::string::npos, Log().find("File List CHANGE cancelled via ESC key"));
    EXPECT_NE(std::string::npos, Said().find("1 messages were logged during File List CHANGE."));
    EXPECT_EQ("new\r\n", Disk("m.txt"));
    EXPECT_EQ("old\r\n", Disk("n.txt"));
    EXPECT_EQ(std::vector<std::string>{"m.txt"}, Shown(fl));
    PcmdExecute(t.s, "END");
    escapes = 0, escapeAt = 2;
    Ui().messages.clear();
    EXPECT_EQ(1, FListFind(t.s, "old"));
    EXPECT_NE(std::string::npos, Log().find("File List FIND cancelled via ESC key"));
    EXPECT_EQ(std::vector<std::string>{"n.txt"}, Shown(fl));
}

TEST_F(FListFind_, SetEorRewritesTheTerminatorsOfEveryShownFile) {
    Write("a.txt", "one\r\ntwo\r\n");
    Write("b.txt", "x\r\n");
    Write("r2.txt", "ro\r\n");
    SetFileAttributesA((root + "\\r2.txt").c_str(), FILE_ATTRIBUTE_READONLY);
    FList* fl = Open();
    ASSERT_NE(nullptr, fl);
    Ui().answers = {UI_ANSWER_NO};
    FListSetEor(t.s, "LF");
    EXPECT_EQ("one\r\ntwo\r\n", Disk("a.txt"));
    EXPECT_TRUE(Ui().progress.empty());
    Ui().messages.clear();
    Ui().answers = {UI_ANSWER_YES};
    PcmdExecute(t.s, "SETEOR LF");
    EXPECT_EQ("one\ntwo\n", Disk("a.txt"));
    EXPECT_EQ("x\n", Disk("b.txt"));
    EXPECT_EQ("ro\r\n", Disk("r2.txt"));
    EXPECT_EQ(DIRACT_SETEOR, Entry(fl, "a.txt")->action);
    EXPECT_EQ(DIRACT_NONE, Entry(fl, "r2.txt")->action);
    EXPECT_NE(std::string::npos, Said().find("PCMDFLIST270: Files changed by SETEOR"));
    EXPECT_EQ("show File List SETEOR", Ui().progress.front());
    EXPECT_EQ("FALSE", std::string(VarGet(t.s, "ZSUPPRESSIANDX")));
    // An operand of the wrong form is said once, before the question; a file whose profile does
    // not fit its type is not changed.
    for (const char* bad : {"SETEOR", "SETEOR XX"}) {
        Ui().messages.clear();
        PcmdExecute(t.s, bad);
        EXPECT_EQ("Correct form: SETEOR  CR | LF | CR+LF  [MIXEXTOK]", Said()) << bad;
    }
    Write("f.dat", "f\r\n");
    PcmdExecute(t.s, "REFRESH");
    for (DirEntry* e : {Entry(fl, "a.txt"), Entry(fl, "b.txt")}) e->excluded = 1;
    FListCounts(fl);
    Ui().messages.clear();
    Ui().answers = {UI_ANSWER_YES};
    PcmdExecute(t.s, "SETEOR CR+LF");
    EXPECT_EQ("f\r\n", Disk("f.dat"));
    EXPECT_NE(std::string::npos, Said().find("PCMDFLIST265: No files in this list qualified for change by SETEOR."));
    EXPECT_EQ("x\n", Disk("b.txt"));
}

// More files than the readers hold ahead: every file is searched with its own bytes, the hits
// stay with their entries and the result keeps the File List's order.
TEST_F(FListFind_, FindOverManyFilesKeepsTheListOrder) {
    std::vector<std::string> want;
    for (int i = 0; i < 700; ++i) {
        char name[16];
        snprintf(name, sizeof name, "f%03d.txt", i);
        const int hits = i % 7 == 3 ? i % 3 + 1 : 0;
        std::string text = "line " + std::to_string(i) + "\r\n";
        for (int h = 0; h < hits; ++h) text += "a needle here\r\n";
        Write(name, text);
        if (hits) want.push_back(name);
    }
    FList* fl = Open();
    ASSERT_NE(nullptr, fl);
    PcmdExecute(t.s, "FIND needle all");
    EXPECT_EQ(want, Shown(fl));
    for (const std::string& name : want) {
        const int i = std::stoi(name.substr(1, 3));
        EXPECT_EQ(i % 3 + 1, Entry(fl, name.c_str())->hits) << name;
    }
}

}  // namespace
