// File List filters (ANYWHERE, EXTYPE), MAKEDIR and the option commands on real folders.
#include <algorithm>

#include "core/calls.h"
#include "core/ossvc.h"
#include "filelist/fileserv.h"
#include "core/ui.h"
#include "filelist/flistbatch.h"
#include "filelist/flistcmds.h"
#include "filelist/printdevice.h"
#include "flist_fixture.h"

namespace {

// Every test starts from real files in the fixture's folder. Files writes them before Open because
// the list is read from disk at that point, then clears the messages so that Said() holds just
// what the tested command reports.
struct FListBatch_ : FListFixture {
    FList* Files(std::initializer_list<const char*> names) {
        for (const char* n : names) Write(n);
        FList* fl = Open();
        EXPECT_NE(fl, nullptr);
        Ui().messages.clear();
        return fl;
    }
};

// The names cover the edges of the match: ABC.txt matches in another case, zabcq in mid-name and
// without an extension, while x.abc has the segment in its extension alone and must go.
TEST_F(FListBatch_, AnywhereKeepsNamesHoldingTheSegmentOutsideTheExtension) {
    FList* fl = Files({"ABC.txt", "x.abc", "my file.c", "zabcq", "q.c"});
    // Made after the list was opened, so it is missing from the first result and turns up once
    // REFRESH has read the folder again.
    Dir("abcdir");
    PcmdExecute(t.s, "ANYWHERE abc");
    EXPECT_EQ((std::vector<std::string>{"ABC.txt", "zabcq"}), Shown(fl));
    // A successful filter locks the list, so the test clears the flag by hand before it goes on
    // with the next command.
    EXPECT_EQ(1, fl->locked);
    // A quoted segment may hold a blank; one that no name holds reads the list again.
    fl->locked = 0;
    PcmdExecute(t.s, "REFRESH");
    PcmdExecute(t.s, "ANYWHERE \"y f\"");
    EXPECT_EQ((std::vector<std::string>{"/abcdir", "my file.c"}), Shown(fl));  // folders are not filtered
    fl->locked = 0;
    PcmdExecute(t.s, "ANYWHERE 'nothing here'");
    // Six is the five files plus abcdir: a segment without a hit brings back the full list instead
    // of leaving an empty one.
    EXPECT_EQ(6u, Shown(fl).size());
    // The operand keeps its own quotes inside those of the message, hence the doubled ones.
    EXPECT_EQ("No files found with ''nothing here'' anywhere in the file name.", Said());
    Ui().messages.clear();
    PcmdExecute(t.s, "ANYWHERE");
    EXPECT_EQ("ANYWHERE requires one parameter:\n\nP1 = file-name-segment", Said());
}

// At namespace scope because the recorder below is a lambda without captures, which can reach no
// local of the test.
std::vector<std::string> g_lines;  // primary-command lines a user command ran

// FOREACH runs the user command for every shown file, in list order, with the ZDSN variables set
// to it; the file service USERCMD sets them and opens the list of user commands.
TEST_F(FListBatch_, ForeachRunsTheUserCommandForEveryShownFile) {
    const std::string cmds = t.Path("cmds");
    CreateDirectoryA(cmds.c_str(), nullptr);
    VarPut(t.s, "ZPATH.USERCOMMANDS", cmds.c_str());
    // The part of the file name between the dots is the command's name. &ZDSN stands in quotes so
    // that a path with a blank stays one operand.
    FileWrite(cmds + "\\VynUserCmd.SHOW.txt", "Command=MSG \"&ZDSN\"\nMode=Macro\n");
    Dir("sub");
    // A blank and a semicolon in the names show that each path reaches the command whole: a line
    // split at ';' would give more than the two lines expected. They are written out of order to
    // prove that the run follows the list's sort.
    FList* fl = Files({"b c.txt", "a;x.c"});
    ASSERT_EQ((std::vector<std::string>{"/sub", "a;x.c", "b c.txt"}), Shown(fl));
    g_lines.clear();
    // Replaces the call through which a user command runs its line. The PcmdExecute calls of the
    // test itself do not pass through it, so FOREACH still runs for real and never appears in
    // g_lines.
    g_calls.pcmdExecute = [](SessionContext*, const char* line) {
        g_lines.push_back(line);
        return 0;
    };
    PcmdExecute(t.s, "FOREACH");
    EXPECT_EQ("FOREACH requires one parameter:\n\nP1 = user-command-name", Said());
    Ui().messages.clear();
    PcmdExecute(t.s, "FOREACH NONE");
    EXPECT_EQ("PCMDFLIST34: User command not found: NONE", Said());
    EXPECT_TRUE(g_lines.empty());
    Ui().messages.clear();
    // The lower-case operand finds the command stored as SHOW.
    PcmdExecute(t.s, "FOREACH show");
    EXPECT_EQ((std::vector<std::string>{"MSG \"" + root + "\\a;x.c\"", "MSG \"" + root + "\\b c.txt\""}), g_lines);
    EXPECT_EQ("", Said());
    // The declaration in the condition ends the loop at the null returned past the last shown
    // entry. Files carry the user-command mark, while the folder, which FOREACH passed over, keeps
    // action 0.
    for (int i = 0; DirEntry* e = FListShownAt(fl, i); i++) {
        EXPECT_EQ(e->isDir ? 0 : DIRACT_USERCMD, e->action) << e->name;
    }
    Ui().dialogs.clear();
    EXPECT_EQ(0, FileServ(t.s, (root + "\\a;x.c").c_str(), "USERCMD"));
    EXPECT_STREQ("a;x.c", VarGet(t.s, "ZDSNNAME"));
    EXPECT_EQ(std::vector<std::string>{"usercmd"}, Ui().dialogs);
}

// The file named bak has no extension and must stay; x.BAK and y.bak both go, so the type is
// compared without regard to case.
TEST_F(FListBatch_, ExtypeExcludesOneType) {
    FList* fl = Files({"x.BAK", "y.bak", "z.c", "bak"});
    PcmdExecute(t.s, "EXTYPE bak");
    EXPECT_EQ((std::vector<std::string>{"bak", "z.c"}), Shown(fl));
    PcmdExecute(t.s, "EXTYPE zz");
    EXPECT_EQ("PCMDFLIST32: Target filetype not found in any files:", Said());
}

TEST_F(FListBatch_, MakeDirCreatesAndShowsTheFolder) {
    // The file without an extension is there to collide with MAKEDIR file further down.
    FList* fl = Files({"a.c", "file"});
    PcmdExecute(t.s, "MAKEDIR sub");
    EXPECT_TRUE(PathIsDirectory((root + "\\sub").c_str()));
    EXPECT_EQ((std::vector<std::string>{"/sub", "a.c", "file"}), Shown(fl));
    EXPECT_EQ("", Said());
    // A full path is taken as it stands, whereas a bare name is resolved against the folder of the
    // list, as the paths in the refusals show.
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
    // The empty operand leaves "MAKEDIR " with a trailing blank, which has to count as no
    // parameter at all.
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
    // Put back first, since a recursive list would refuse the relative name before the lock came
    // into play. The same name can be used again because the refused command created nothing.
    strcpy(fl->recurs, "FALSE");
    fl->locked = 1;
    Ui().messages.clear();
    PcmdExecute(t.s, "MAKEDIR other");
    EXPECT_TRUE(PathIsDirectory((root + "\\other").c_str()));
    EXPECT_EQ("PCMDFLIST165: File List is locked, new directory not displayed.", Said());
}

TEST_F(FListBatch_, OptionCommands) {
    Files({"a.c"});
    // The operand is accepted in either case, and the variable receives the wording of the option
    // rather than ON or OFF.
    PcmdExecute(t.s, "CONFIRM off");
    EXPECT_STREQ("No confirm", VarGet(t.s, "ZFLIST.OPTION.CONFIRMDELETE"));
    PcmdExecute(t.s, "CONFIRM ON");
    EXPECT_STREQ("Confirm individual files", VarGet(t.s, "ZFLIST.OPTION.CONFIRMDELETE"));
    PcmdExecute(t.s, "CONFIRM maybe");
    EXPECT_EQ("CONFIRM requires one parameter:\n\nP1 = ON | OFF", Said());
    PcmdExecute(t.s, "IMACRO mymac");
    // Without an operand a macro option ends up empty, and that is no error.
    PcmdExecute(t.s, "XMACRO");
    EXPECT_STREQ("mymac", VarGet(t.s, "ZFLIST.OPTION.IMACRO"));
    EXPECT_STREQ("", VarGet(t.s, "ZFLIST.OPTION.XMACRO"));
    std::string user, all, inst;
    t.OptionDirsSplit(&user, &all, &inst);
    PcmdExecute(t.s, "MAXRECLEN 4096");
    // MAXRECLEN is also saved in the user's option file, so setting and clearing are checked there
    // as well as in the variable: a line left behind would outlive the cleared value.
    EXPECT_NE(FileRead(user + "\\vynoptions.flist.txt").find("MAXRECLEN 4096"), std::string::npos);
    PcmdExecute(t.s, "MAXRECLEN");
    EXPECT_STREQ("", VarGet(t.s, "ZFLIST.OPTION.MAXRECLEN"));
    EXPECT_EQ(FileRead(user + "\\vynoptions.flist.txt").find("MAXRECLEN 4096"), std::string::npos);
}

}  // namespace

namespace {

// The listing's lines (line feeds).
std::vector<std::string> Lines(const std::string& text) {
    // Splits at '\n' and keeps blank lines as empty strings. A last piece without a line feed
    // counts if it has text, so "a\n\nb" gives three lines and "a\n" gives one; the exact line
    // counts below depend on this.
    std::vector<std::string> out;
    size_t at = 0;
    for (size_t nl; (nl = text.find('\n', at)) != std::string::npos; at = nl + 1) out.push_back(text.substr(at, nl - at));
    if (at < text.size()) out.push_back(text.substr(at));
    return out;
}

TEST_F(FListBatch_, ListingFramesTitleRowsAndSummary) {
    Dir("d");
    FList* fl = Files({"a.c", "b.txt", "c.bak"});
    // Rewritten with known sizes after the list was opened, so REFRESH is needed before the
    // summary can add them up: 1234 + 5 = 1,239. EXTYPE then takes c.bak out of both the file
    // count and the bytes.
    Write("a.c", std::string(1234, 'a'));
    Write("b.txt", std::string(5, 'b'));
    PcmdExecute(t.s, "REFRESH");
    PcmdExecute(t.s, "EXTYPE bak");
    VarPut(t.s, "ZPATH.TEMP", t.dir.c_str());
    // The blanks around the name are dropped, and a name without a folder is written to
    // ZPATH.TEMP.
    PcmdExecute(t.s, "LISTTOFILE  mylist.txt ");
    std::vector<std::string> l = Lines(FileRead(t.Path("mylist.txt")));
    const std::string title = " " + root + "\\*.*";
    const std::string summary = " Dirs(1)  Files(2)  Bytes(1,239)  SorteBy(NAME)";
    // Twelve lines: five for the title frame (0 to 4), three rows (5 to 7) and four for the
    // summary frame (8 to 11).
    ASSERT_EQ(12u, l.size());
    EXPECT_EQ("", l[0]);
    // The rule is as long as the text after the slashes, its leading blank included, so it grows
    // with the path.
    EXPECT_EQ("//" + std::string(title.size(), '-'), l[1]);
    EXPECT_EQ("//" + title, l[2]);
    EXPECT_EQ(l[1], l[3]);
    EXPECT_EQ("", l[4]);
    EXPECT_EQ(" __ d ", l[5].substr(0, 6));
    EXPECT_EQ(" __ a.c ", l[6].substr(0, 8));
    EXPECT_EQ(" __ b.txt ", l[7].substr(0, 10));
    EXPECT_EQ("", l[8]);
    EXPECT_EQ("//" + std::string(summary.size(), '-'), l[9]);
    EXPECT_EQ("//" + summary, l[10]);
    EXPECT_EQ(l[9], l[11]);
    // LISTTOFILE browses what it wrote.
    ASSERT_NE(nullptr, TaskTop(t.s)->edit);
    // Closes the browse so that the File List is on top again and receives the SORT that follows.
    PcmdExecute(t.s, "END");
    ASSERT_EQ(fl, FListCurrent(t.s));
    // A full name is written where it says; a descending sort ends the summary without a blank.
    PcmdExecute(t.s, "SORT NAME D");
    const std::string full = t.Path("full.txt");
    PcmdExecute(t.s, ("LISTTOFILE " + full).c_str());
    l = Lines(FileRead(full));
    ASSERT_EQ(12u, l.size());
    EXPECT_EQ("// Dirs(1)  Files(2)  Bytes(1,239)  SorteBy(NAMEDESCENDING)", l[10]);
    PcmdExecute(t.s, "END");
    Ui().messages.clear();
    PcmdExecute(t.s, ("LISTTOFILE " + t.Path("missing\\x.txt")).c_str());
    EXPECT_EQ("Unable to write the File List listing:\n" + t.Path("missing\\x.txt"), Said());
}

TEST_F(FListBatch_, PrintPrintsTheListingAndDeletesIt) {
    Files({"a.c", "b.txt"});
    VarPut(t.s, "ZPATH.TEMP", t.dir.c_str());
    // With both margins at 0 and a page of 200 characters by 40 rows, set from the recorder's own
    // character and row sizes, the eleven lines of this listing fit on one page and page rows
    // match listing lines.
    FileWrite(t.Path("VynPrntStyle.T.txt"), "TopMarg=0\nLeftMarg=0\n");
    VarPut(t.s, "ZPATH.PRINTSTYLES", t.dir.c_str());
    VarPut(t.s, "ZPRNSTYLE", "T");
    PrintRecorder& r = PrintRecorderGet();
    r.pageWidth = 200 * r.charWidth;
    r.pageHeight = 40 * r.rowHeight;
    PcmdExecute(t.s, "PRINT");
    ASSERT_EQ(1u, r.pages.size()) << Said();
    std::vector<std::string> page = PrintPageText(r.pages[0]);
    ASSERT_GE(page.size(), 10u);
    EXPECT_EQ("// " + root + "\\*.*", page[2]);
    EXPECT_EQ(" __ a.c ", page[5].substr(0, 8));
    // The listing goes through a work file in ZPATH.TEMP, which must be gone once it is printed.
    EXPECT_FALSE(FileExists(t.Path("VynFileList.txt").c_str()));
}

}  // namespace

namespace {

// ESC stops a line-command run over many entries before the next one; the title shows the last
// entry done.
TEST_F(FListBatch_, EscStopsARunOverManyEntries) {
    FList* fl = Files({"a.txt", "b.txt", "c.txt"});
    // Static so that the lambda can use them without a capture. They are assigned separately
    // because an initialiser of a static would take effect on the first run alone.
    static int polls, escapeAt;
    polls = 0;
    escapeAt = 2;
    // Reports ESC on exactly one poll, the one numbered escapeAt.
    g_ui.mainEscapeTaken = [](SessionContext*) { return ++polls == escapeAt ? 1 : 0; };
    // The command text is stored in the entry before FListLcmdPendingSet is called for it. Entries
    // 0 and 2 are marked, a.txt and c.txt, leaving b.txt between them without a command.
    strcpy(FListShownAt(fl, 0)->pending, "XX");
    FListLcmdPendingSet(fl, FListShownAt(fl, 0));
    strcpy(FListShownAt(fl, 2)->pending, "XX");
    FListLcmdPendingSet(fl, FListShownAt(fl, 2));
    PcmdExecute(t.s, "FILELIST OPEN");
    // Poll 1 lets a.txt be excluded and poll 2 stops the run at b.txt, although that entry has no
    // command. So c.txt stays, its XX never carried out.
    EXPECT_EQ((std::vector<std::string>{"b.txt", "c.txt"}), Shown(fl));
    EXPECT_EQ("FLISTCMDS12: Multi-file XCLUDE cancelled via ESC key at file: b.txt", Said());  // as the pop-up shows it
    EXPECT_NE(std::string::npos, Ui().title.find("XCLUDE a.txt")) << Ui().title;
    // Selected files: the pop-up's word, stopped at the first.
    Ui().messages.clear();
    polls = 0;
    escapeAt = 1;
    // With a.txt gone the indexes have moved up: 0 is now b.txt and 1 is c.txt. Stopping at the
    // first poll must leave both shown.
    FListShownAt(fl, 0)->selected = 1;
    FListShownAt(fl, 1)->selected = 1;
    strcpy(fl->popupWord, "XCLUDE");
    PcmdExecute(t.s, "FILELIST OPEN");
    EXPECT_EQ((std::vector<std::string>{"b.txt", "c.txt"}), Shown(fl));
    EXPECT_EQ("FLISTCMDS26: Multi-file XCLUDE cancelled via ESC key at file: b.txt", Said());
    // The entry at which the run stopped loses its selection even though nothing was done to it.
    EXPECT_EQ(0, FListShownAt(fl, 0)->selected);
}

// A file or folder a service made joins each File List that lists its folder, in the list's sort,
// when the list shows its kind and its type takes it; others are left as they were.
TEST_F(FListBatch_, EntryRefreshAddsTheNewPathInTheListsSort) {
    const struct {
        const char* type;
        const char* show;
        const char* recurs;
        const char* sortAd;
        const char* made;  // relative to the listed folder; a trailing '/' makes a folder
        // Serves twice: as the expected number of lists changed, since one list of the folder is
        // open in each case, and as the number of entries that list gains.
        int changed;
        std::vector<std::string> shown;
    } cases[] = {
        {"*.*", "Dir+File", "FALSE", "A", "b.txt", 1, {"/sub", "a.txt", "b.txt", "c.txt"}},
        {"*.*", "Dir+File", "FALSE", "D", "b.txt", 1, {"/sub", "c.txt", "b.txt", "a.txt"}},
        {"*.txt", "Dir+File", "FALSE", "A", "b.log", 0, {"/sub", "a.txt", "c.txt"}},
        {"*.log;*.TXT", "Dir+File", "FALSE", "A", "b.Txt", 1, {"/sub", "a.txt", "b.Txt", "c.txt"}},
        {"*.*", "Dir+File", "FALSE", "A", "noext", 1, {"/sub", "a.txt", "c.txt", "noext"}},
        {"?.txt", "Dir+File", "FALSE", "A", "bb.txt", 0, {"/sub", "a.txt", "c.txt"}},
        {"*.*", "Dir+File", "FALSE", "A", "sub\\n.txt", 0, {"/sub", "a.txt", "c.txt"}},
        {"*.*", "Dir+File", "TRUE", "A", "sub\\n.txt", 1, {"/sub", "a.txt", "c.txt", "n.txt", "s.txt"}},
        {"*.*", "FileOnly", "FALSE", "A", "b/", 0, {"a.txt", "c.txt"}},
        {"*.*", "Dir+File", "FALSE", "A", "b/", 1, {"/b", "/sub", "a.txt", "c.txt"}},
        {"*.*", "DirOnly", "FALSE", "D", "z/", 1, {"/z", "/sub"}},
    };
    int i = 0;
    for (const auto& c : cases) {
        // Each case gets a folder of its own, c1, c2 and so on, so entries made by an earlier case
        // cannot show up in a later one.
        const std::string rel = "c" + std::to_string(++i);
        SCOPED_TRACE(rel + " " + c.type + " " + c.show + " recurs " + c.recurs + " " + c.sortAd + ": " + c.made);
        Dir(rel);
        Dir(rel + "\\sub");
        Write(rel + "\\a.txt");
        Write(rel + "\\c.txt");
        Write(rel + "\\sub\\s.txt");
        // Set before Open, which is itself told just the folder and the type.
        VarPut(t.s, "ZFLIST.SHOW", c.show);
        VarPut(t.s, "ZFLIST.RECURS", c.recurs);
        VarPut(t.s, "ZFLIST.SORTAD", c.sortAd);
        FList* fl = Open(rel, c.type);
        ASSERT_NE(nullptr, fl);
        const int before = fl->shownDirs + fl->shownFiles;
        std::string made = c.made;
        const bool folder = made.back() == '/';
        // The slash has to come off before the folder is made; the comma keeps that order and
        // holds both steps under the one if.
        if (folder) made.pop_back(), Dir(rel + "\\" + made);
        else Write(rel + "\\" + made, "hello");
        Ui().messages.clear();
        EXPECT_EQ(c.changed, FListEntryRefresh(t.s, (root + "\\" + rel + "\\" + made).c_str()));
        EXPECT_EQ(c.shown, Shown(fl));
        // The counters must move with the list. In the first case three entries become four, and
        // lastIndex, which counts from 0, becomes 3.
        EXPECT_EQ(before + c.changed, fl->shownDirs + fl->shownFiles);
        EXPECT_EQ(static_cast<int>(c.shown.size()) - 1, fl->lastIndex);
        if (c.changed) {
            DirEntry* e = FListEntryOfPath(t.s, fl, (root + "\\" + rel + "\\" + made).c_str());
            ASSERT_NE(nullptr, e);
            EXPECT_EQ(DIRACT_CREATE, e->action);
            // A new file shows the five bytes of "hello" and a folder shows 0; the year being set
            // proves that the date was filled in too.
            EXPECT_EQ(folder ? 0u : 5u, e->size);
            EXPECT_NE(0, e->year);
        }
        EXPECT_EQ("", Said());
        PcmdExecute(t.s, "END");
    }
}

// Every File List of the folder is served, a multi-path one too; an entry already there is read
// again, not doubled; a search's result list is not given new entries; a path that is not there is
// reported and changes nothing.
TEST_F(FListBatch_, EntryRefreshServesEveryListOfTheFolder) {
    Dir("one");
    Dir("two");
    Write("one\\a.txt", "a");
    Write("two\\b.txt", "b");
    FList* first = Open("one");
    // A second list of the same folder, so that a refresh which stopped at the first match would
    // be noticed.
    FList* second = Open("one");
    ASSERT_NE(nullptr, second);
    FList* multi = OpenMulti({"two", "one"});
    ASSERT_NE(nullptr, multi);
    ASSERT_NE(second, multi);
    ASSERT_EQ((std::vector<std::string>{"a.txt", "b.txt"}), Shown(multi));

    Write("one\\n.txt", "new");
    // Three lists change: first, second and the multi-path one, which sorts the new name in among
    // the entries of both its folders.
    EXPECT_EQ(3, FListEntryRefresh(t.s, (root + "\\one\\n.txt").c_str()));
    for (FList* fl : {first, second}) EXPECT_EQ((std::vector<std::string>{"a.txt", "n.txt"}), Shown(fl));
    EXPECT_EQ((std::vector<std::string>{"a.txt", "b.txt", "n.txt"}), Shown(multi));

    // Written again: the same entries, the new size.
    Write("one\\a.txt", "longer text");
    // The path is given in capitals and must still find the existing entry; otherwise a.txt would
    // be listed twice. The new size is the 11 characters of "longer text".
    EXPECT_EQ(3, FListEntryRefresh(t.s, (root + "\\ONE\\A.TXT").c_str()));
    for (FList* fl : {first, second, multi}) {
        const std::vector<std::string> shown = Shown(fl);
        EXPECT_EQ(1, static_cast<int>(std::count(shown.begin(), shown.end(), "a.txt")));
        EXPECT_EQ(11u, FListEntryOfPath(t.s, fl, (root + "\\one\\a.txt").c_str())->size);
    }

    // A result list keeps to its hits.
    second->level = 1;
    Write("one\\r.txt");
    // Two instead of three, because the list whose level is 1 is passed over while first and multi
    // take the new file.
    EXPECT_EQ(2, FListEntryRefresh(t.s, (root + "\\one\\r.txt").c_str()));
    EXPECT_EQ((std::vector<std::string>{"a.txt", "n.txt"}), Shown(second));
    second->level = 0;

    Ui().messages.clear();
    // This file was never written. The return value is 0, and first still shows r.txt from the
    // step before and nothing more.
    EXPECT_EQ(0, FListEntryRefresh(t.s, (root + "\\one\\gone.txt").c_str()));
    EXPECT_EQ("Unable to retrieve file size for:\n\n" + root + "\\one\\gone.txt", Said());
    EXPECT_EQ((std::vector<std::string>{"a.txt", "n.txt", "r.txt"}), Shown(first));
}

}  // namespace
