// The command and file histories: what is kept and in which order, the named sets, the file shared
// by instances, the static lists, and the RPCMD dialog's recall, run and removal; the stores of file
// names read as a list's rows, in each way an edition keeps them, and the rows of the favourites and
// of the recent-file history with the file each row stands for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/edition.h"
#include "core/filerows.h"
#include "core/histfile.h"
#include "core/history.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "shell/dispatch.h"
#include "shell/rpcmd.h"
#include "support/edition_scope.h"
#include "support/ui_script.h"

namespace {

// Copies the slots in order, slot 0 first, up to the first empty one or VYN_HISTORY_ENTRIES. An
// entry behind a gap would not be seen, so comparing the result also shows that the used slots lie
// together at the front.
std::vector<std::string> Entries(char** e) {
    std::vector<std::string> out;
    for (int i = 0; i < VYN_HISTORY_ENTRIES && e[i][0]; i++) out.push_back(e[i]);
    return out;
}

TEST(PcmdHistory, KeepsOnlyLinesWorthRecalling) {
    struct Case {
        const char* line;
        bool kept;
    } cases[] = {
        {"", false},        {"12", false},         {"123", false},       {"ab", false},
        {"SWAP", false},    {"swap", false},       {"RPCMD", false},     {"rfind", false},
        {"up", false},      {"SWAP LIST", true},   {"down;up", true},    {"FIND abc", true},
        {"SAVE", true},     {"x10", true},
    };
    // A new session for each line makes the count either 0 or 1, whatever the lines before it did.
    // The pairs in the table mark the borders: "123" is dropped but "x10" kept, "SWAP" dropped but
    // "SWAP LIST" kept, "up" dropped but "down;up" kept.
    for (const Case& c : cases) {
        TestSession t;
        PcmdHistoryRecord(t.s, c.line);
        EXPECT_EQ(t.s->commandHistoryCount, c.kept ? 1 : 0) << c.line;
    }
    TestSession t;
    // 255 characters is the longest line kept. The line of 256 is dropped whole, not cut, or there
    // would be a first entry before the other was recorded.
    PcmdHistoryRecord(t.s, std::string(256, 'a').c_str());
    PcmdHistoryRecord(t.s, std::string(255, 'a').c_str());
    EXPECT_EQ(Entries(t.s->commandHistory), std::vector<std::string>{std::string(255, 'a')});
}

TEST(PcmdHistory, NewestFirstOnceEachAndThirtyTwoAtMost) {
    TestSession t;
    PcmdHistoryRecord(t.s, "find a");
    PcmdHistoryRecord(t.s, "find b");
    // Recording "find a" again moves it from the second place to the front, so the count stays at
    // 2.
    PcmdHistoryRecord(t.s, "find a");
    EXPECT_EQ(Entries(t.s->commandHistory), (std::vector<std::string>{"find a", "find b"}));
    EXPECT_EQ(t.s->commandHistoryCount, 2);
    PcmdHistoryRecord(t.s, "FIND A");  // exact comparison: another line
    EXPECT_EQ(t.s->commandHistoryCount, 3);

    TestSession u;
    // One line more than the 32 slots hold: "cmd 33" goes in at the front and "cmd 1" falls off
    // the end.
    for (int i = 1; i <= 33; i++) PcmdHistoryRecord(u.s, ("cmd " + std::to_string(i)).c_str());
    auto e = Entries(u.s->commandHistory);
    ASSERT_EQ(e.size(), 32u);
    EXPECT_EQ(e.front(), "cmd 33");
    EXPECT_EQ(e.back(), "cmd 2");
    EXPECT_STREQ(PcmdHistoryNext(u.s), "cmd 33");
    EXPECT_STREQ(PcmdHistoryNext(u.s), "cmd 32");
    // The two calls above gave "cmd 33" and "cmd 32"; these thirty give "cmd 31" down to "cmd 2",
    // the oldest, so the next call starts over.
    for (int i = 0; i < 30; i++) PcmdHistoryNext(u.s);
    EXPECT_STREQ(PcmdHistoryNext(u.s), "cmd 33");  // back to the newest after the oldest
}

TEST(PcmdHistory, RetrieveStepsThroughTheHistoryOrOpensTheDialog) {
    TestSession t;
    for (const char* line : {"FIND a", "FIND b", "FIND c"}) PcmdHistoryRecord(t.s, line);
    // Without ZRETRIEVEPCMDHISTORY it is RPCMD: the history dialog.
    PcmdExecute(t.s, "RETRIEVE");
    // The dialog opens and the command field stays empty, although three lines are there to be
    // recalled.
    EXPECT_EQ(Ui().dialogs, std::vector<std::string>{"rpcmd"});
    EXPECT_EQ(Ui().cmdField, "");
    VarPut(t.s, "ZRETRIEVEPCMDHISTORY", "TRUE");
    struct Step {
        const char* command;
        const char* field;
    } steps[] = {
        {"RETRIEVE", "FIND c"},      {"RETRIEVE", "FIND b"},      {"RETRIEVE", "FIND a"},
        {"RETRIEVE", "FIND c"},      {"RETRIEVE back", "FIND c"}, {"RETRIEVE BACK", "FIND a"},
        {"RETRIEVE BACK", "FIND b"}, {"RETRIEVE", "FIND b"},
    };
    // All steps share one position in the history. RETRIEVE gives the entry there and moves on to
    // an older one; BACK first moves one newer, then gives the entry. After the fourth step shows
    // "FIND c" the position is at "FIND b", so back gives "FIND c" again, the next BACK wraps
    // round to the oldest, "FIND a", and the one after gives "FIND b". The last RETRIEVE reads
    // that same position, hence "FIND b" twice.
    for (const Step& st : steps) {
        // Emptied before each step, so that the focus found afterwards was set by this command and
        // not by an earlier one.
        Ui().focus.clear();
        PcmdExecute(t.s, st.command);
        EXPECT_EQ(Ui().cmdField, st.field) << st.command;
        ASSERT_FALSE(Ui().focus.empty()) << st.command;
        EXPECT_EQ(Ui().focus.back(), "cmdfield") << st.command;
    }
}

TEST(PcmdHistory, NamedSetsRoundTripAndRefuseBadNames) {
    TestSession t;
    for (const char* c : {"find one", "change a b", "locate 10"}) PcmdHistoryRecord(t.s, c);
    auto saved = Entries(t.s->commandHistory);
    PcmdHistorySave(t.s, "set1");
    EXPECT_EQ(std::string(VarGet(t.s, "PopupMsg.MsgID")), "CMDHISTORY10");
    EXPECT_EQ(Ui().dialogs.back(), "PopupMsg");
    // Changes the history after the save, so that the restore has something to undo.
    PcmdHistoryRecord(t.s, "other line");
    // The blanks round the name are dropped: the set saved as "set1" is found.
    PcmdHistoryRestore(t.s, " set1 ");
    EXPECT_EQ(Entries(t.s->commandHistory), saved);
    EXPECT_EQ(t.s->commandHistoryCount, 3);
    EXPECT_EQ(std::string(VarGet(t.s, "PopupMsg.MsgID")), "CMDHISTORY05");

    Ui().messages.clear();
    PcmdHistorySave(t.s, "a-b");
    PcmdHistorySave(t.s, "");
    PcmdHistoryRestore(t.s, "nosuch");
    // A set that does not exist is reported through PopupMsg, while the two refused saves use
    // plain messages; that is why only two messages are counted below.
    EXPECT_EQ(std::string(VarGet(t.s, "PopupMsg.MsgID")), "CMDHISTORY07");
    ASSERT_EQ(Ui().messages.size(), 2u);
    EXPECT_EQ(Ui().messages[0],
              "CMDHISTORYSAVE:  'history-name'  characters must come from set a-z, A-Z, 0-9\n\nNo blanks or "
              "punctuation allowed.");
    EXPECT_EQ(Ui().messages[1], "CMDHISTORYSAVE requires one parameter:\n\nP1 = history-name");
    // Neither the refused saves nor the failed restore touched the history restored before.
    EXPECT_EQ(Entries(t.s->commandHistory), saved);
}

// Recording compares names without regard to case, and the place of the match decides the form
// kept. At entry 1 nothing changes; further down, the entry moves to the front in the new
// spelling. Each change is written to VynFileHistory.txt, and loading replaces the list in memory
// with what that file holds, which is how instances share one history.
TEST(FileHistory, OneEntryPerFileSharedThroughTheFile) {
    TestSession t;
    FileHistoryRecord(t.s, "C:\\a\\x.txt");
    FileHistoryRecord(t.s, "C:\\A\\X.TXT");  // entry 1 already: its first form stays
    FileHistoryRecord(t.s, "C:\\b\\y.txt");
    FileHistoryRecord(t.s, "c:\\a\\x.txt");  // moves to the front in the form given
    EXPECT_EQ(Entries(t.s->fileHistory), (std::vector<std::string>{"c:\\a\\x.txt", "C:\\b\\y.txt"}));
    EXPECT_EQ(FileRead(t.Path("VynFileHistory.txt")), "c:\\a\\x.txt\r\nC:\\b\\y.txt\r\n");

    // Another instance took an entry out and added one: this one follows the file.
    FileWrite(t.Path("VynFileHistory.txt"), "C:\\c\\z.txt\r\n");
    // The load replaces the two entries in memory and does not merge them with the file's.
    FileHistoryLoad(t.s);
    EXPECT_EQ(Entries(t.s->fileHistory), std::vector<std::string>{"C:\\c\\z.txt"});
    // The new entry goes on top of the one just loaded, so the file keeps what the other instance
    // put there.
    FileHistoryRecord(t.s, "C:\\d\\w.txt");
    EXPECT_EQ(FileRead(t.Path("VynFileHistory.txt")), "C:\\d\\w.txt\r\nC:\\c\\z.txt\r\n");

    // A file that cannot be read changes nothing.
    DeleteFileA(t.Path("VynFileHistory.txt").c_str());
    FileHistoryLoad(t.s);
    EXPECT_EQ(Entries(t.s->fileHistory).size(), 2u);

    // Unlike recording, removal wants the exact spelling.
    FileHistoryRemove(t.s, "c:\\d\\w.txt");  // case counts: not removed
    EXPECT_EQ(Entries(t.s->fileHistory).size(), 2u);
    FileHistoryRemove(t.s, "C:\\d\\w.txt");
    EXPECT_EQ(Entries(t.s->fileHistory), std::vector<std::string>{"C:\\c\\z.txt"});
    // Writes the history as the static list named Recent, in the same form of one name to a line.
    FileHistoryToRecent(t.s);
    EXPECT_EQ(FileRead(t.Path("VynStaticLst.Recent.txt")), "C:\\c\\z.txt\r\n");
}

TEST(StaticLists, RowsInFileOrderOrSortedByName) {
    TestSession t;
    FileWrite(t.Path("VynStaticLst.Recent.txt"), "C:\\a\\x.txt\r\nC:\\bb\\x.txt\r\nnoslash\r\nC:\\c\\long.txt\r\n");
    // With sorting off, the rows follow the file. "noslash" has no directory to show and gets no
    // row, so the count is 3. The names are padded to the longest, "long.txt", which lines up "In:
    // ".
    VarPut(t.s, "ZRECENTSORT", "FALSE");
    EXPECT_EQ(RecentListDlg(t.s, "Recent", "Recent"), 0);
    EXPECT_EQ(std::string(VarGet(t.s, "Recent.List.0")), "3");
    EXPECT_EQ(std::string(VarGet(t.s, "Recent.List.1")), "x.txt    In: C:\\a\\");
    EXPECT_EQ(std::string(VarGet(t.s, "Recent.List.2")), "x.txt    In: C:\\bb\\");
    EXPECT_EQ(std::string(VarGet(t.s, "Recent.List.3")), "long.txt In: C:\\c\\");
    EXPECT_EQ(std::string(VarGet(t.s, "ZPATH.STATICLIST")), t.dir);

    // Sorted: equal names go before the first equal one unless it is the last.
    FileWrite(t.Path("VynStaticLst.Mine.txt"),
              "*** Vyn Static List ***\r\nC:\\a\\x.txt\r\nC:\\b\\x.txt\r\nC:\\c\\x.txt\r\nC:\\d\\a.txt\r\n");
    // This list is sorted although ZRECENTSORT is still FALSE. C:\b goes after C:\a, because the
    // equal entry was then the last; C:\c finds C:\a no longer last and goes before it; a.txt goes
    // to the top. The heading line gives no row.
    EXPECT_EQ(RecentListDlg(t.s, "Dlg", "Mine"), 0);
    EXPECT_EQ(std::string(VarGet(t.s, "Dlg.List.1")), "a.txt In: C:\\d\\");
    EXPECT_EQ(std::string(VarGet(t.s, "Dlg.List.2")), "x.txt In: C:\\c\\");
    EXPECT_EQ(std::string(VarGet(t.s, "Dlg.List.3")), "x.txt In: C:\\a\\");
    EXPECT_EQ(std::string(VarGet(t.s, "Dlg.List.4")), "x.txt In: C:\\b\\");

    StaticListCreate(t.s);
    EXPECT_EQ(FileRead(t.Path("VynStaticLst.FAVORITES.txt")), "*** Vyn Static List ***");
    // The list was created as FAVORITES and is found as Favorites, since Windows file names ignore
    // case. A list holding the heading alone gives no rows but still returns 0; a list without a
    // file returns -1.
    EXPECT_EQ(RecentListDlg(t.s, "Favorites", "Favorites"), 0);
    EXPECT_EQ(std::string(VarGet(t.s, "Favorites.List.0")), "0");
    EXPECT_EQ(RecentListDlg(t.s, "Favorites", "Nosuch"), -1);

    VarPutInt(t.s, "Favorites.List.0", 2);
    VarPut(t.s, "Favorites.List.1", "x.txt    In: C:\\a\\");
    VarPut(t.s, "Favorites.List.2", "no marker");
    // Goes the other way, from rows to file: "x.txt    In: C:\a\" is put together again as
    // C:\a\x.txt, and the row without "In: " is left out.
    FavoritesDlg(t.s);
    EXPECT_EQ(FileRead(t.Path("VynStaticLst.Favorites.txt")), "*** Vyn Static List ***\r\nC:\\a\\x.txt\r\n");
    // Adding a file that is already in the list takes it out, and case does not count in the
    // match.
    StaticListAdd(t.s, "Favorites", "c:\\A\\X.TXT");
    EXPECT_EQ(FileRead(t.Path("VynStaticLst.Favorites.txt")), "*** Vyn Static List ***\r\n");
    // A x'1A' in the list ends no read: the entries after it are written back too.
    FileWrite(t.Path("VynStaticLst.Favorites.txt"), "*** Vyn Static List ***\r\nC:\\a\x1A\r\nC:\\b\\y.txt\r\nC:\\c\\z.txt\r\n");
    // Again an entry already listed, so it is taken out. It stands after the x'1A', so it could
    // not be found if reading stopped there.
    StaticListAdd(t.s, "Favorites", "C:\\c\\z.txt");
    EXPECT_EQ(FileRead(t.Path("VynStaticLst.Favorites.txt")), "*** Vyn Static List ***\r\nC:\\a\x1A\r\nC:\\b\\y.txt\r\n");
}

// By name, the names are compared upper-cased: a name beginning with '_' comes after the letters,
// and names differing in case alone keep the rule of equal names.
TEST(StaticLists, ByNameTheNamesAreComparedUpperCased) {
    TestSession t;
    // Upper-cased, 'B' sorts before '_', while a small 'b' would sort after it. B.TXT therefore
    // goes before _b.txt; b.txt then equals B.TXT, which is no longer the last, and goes before
    // it.
    FileWrite(t.Path("VynStaticLst.Mine.txt"), "C:\\u\\_b.txt\r\nC:\\a\\B.TXT\r\nC:\\c\\b.txt\r\nC:\\d\\a.txt\r\n");
    ASSERT_EQ(RecentListDlg(t.s, "Dlg", "Mine"), 0);
    std::vector<std::string> rows;
    for (int i = 1; i <= 4; i++) rows.push_back(VarGet(t.s, ("Dlg.List." + std::to_string(i)).c_str()));
    EXPECT_EQ(rows, (std::vector<std::string>{"a.txt  In: C:\\d\\", "b.txt  In: C:\\c\\", "B.TXT  In: C:\\a\\",
                                              "_b.txt In: C:\\u\\"}));
}

// The dialog as the user answers it: a popup verb (or none) and the chosen row.
void Answer(const char* verb, const char* row) {
    // Stands in for the dialog: it starts a task and leaves the replies in variables. The code
    // that opened the dialog has to end that task, which the TaskTop checks look for. The two
    // pointers are captured as they are, so the strings must outlive the hook; the tests pass
    // literals. A null row means nothing was selected and gives a count of "0".
    Ui().onDialog = [verb, row](SessionContext* s, const char* name) {
        TaskNew(s, "dialog", name);
        VarPut(s, "RPCMD.POPUP.REPLY", verb);
        VarPut(s, "RPCMD.PCMDLIST.REPLY.0", row ? "1" : "0");
        VarPut(s, "RPCMD.PCMDLIST.REPLY.1", row ? row : "");
        return 0;
    };
}

TEST(Rpcmd, RecallsRunsAgainAndRemoves) {
    TestSession t;
    // "find b" is recorded twice but kept once, which leaves three entries.
    for (const char* c : {"find a", "find b", "find a x", "find b"}) PcmdHistoryRecord(t.s, c);
    Answer("", "find a x");
    PcmdExecute(t.s, "RPCMD");
    EXPECT_EQ(Ui().dialogs, std::vector<std::string>{"rpcmd"});
    EXPECT_EQ(std::string(VarGet(t.s, "RPCMD.PCMDLIST.1")), "find b");
    // Three entries fill rows 1 to 3; the rows from there up to 32 are filled with "-".
    EXPECT_EQ(std::string(VarGet(t.s, "RPCMD.PCMDLIST.4")), "-");
    EXPECT_EQ(std::string(VarGet(t.s, "RPCMD.PCMDLIST.0")), "32");
    EXPECT_EQ(Ui().cmdField, "find a x");
    EXPECT_EQ(TaskTop(t.s), nullptr);

    Answer("X - Remove", "find a");
    Ui().posted.clear();
    DlgRpcmdOpen(t.s);
    // Only the exact line "find a" goes; "find a x", which begins the same way, stays. RPCMD is
    // then posted, so the dialog comes up again.
    EXPECT_EQ(Entries(t.s->commandHistory), (std::vector<std::string>{"find b", "find a x"}));
    EXPECT_EQ(Ui().posted, std::vector<std::string>{"RPCMD"});

    Answer("Execute", "find a x");
    DlgRpcmdOpen(t.s);
    // Running a recalled line records it anew, which moves it to the front.
    EXPECT_EQ(Entries(t.s->commandHistory), (std::vector<std::string>{"find a x", "find b"}));

    Ui().messages.clear();
    // Two answers that name no command: a filler row, and no row at all. Each has its own message.
    Answer("", "-");
    DlgRpcmdOpen(t.s);
    Answer("", nullptr);
    DlgRpcmdOpen(t.s);
    EXPECT_EQ(Ui().messages, (std::vector<std::string>{"Not allowed to apply line command to null entry.",
                                                       "Select a single command entry before applying operation."}));
    // The dialog's task is ended after a refused answer too.
    EXPECT_EQ(TaskTop(t.s), nullptr);
}

using Rows = std::vector<std::string>;

// Runs the same calls, HistoryAdd and then HistoryEntries, against files, stacks and a static
// list; only the forms installed in the edition and the store asked for differ.
TEST(HistoryEntries, EachWayOfKeepingAStore) {
    // The last field decides where an added entry goes: with 1, as for Paths.txt, on top; with 0,
    // as for Types.txt, after the others.
    static const HistoryForm kInFiles[HISTORY_STORES] = {
        {HISTORY_IN_FILE, "Fav.txt", 8, 0}, {HISTORY_IN_FILE, "Paths.txt", 8, 1}, {HISTORY_IN_FILE, "Types.txt", 8, 0}};
    struct Case {
        const char* name;
        const HistoryForm* forms;  // null: the shared forms
        int store;
        std::vector<const char*> added;  // through HistoryAdd, in order
        Rows rows;
    } cases[] = {
        {"a file's, the last added on top", kInFiles, HISTORY_PATHS, {"C:\\one", "D:\\two"}, {"D:\\two", "C:\\one"}},
        {"a file's, in the order added", kInFiles, HISTORY_TYPES, {"*.cbl", "*.txt"}, {"*.cbl", "*.txt"}},
        {"an empty file's", kInFiles, HISTORY_PATHS, {}, {}},
        {"a stack's, the last pushed first", nullptr, HISTORY_PATHS, {"C:\\one", "D:\\two", "C:\\one"}, {"C:\\one", "D:\\two"}},
        {"an empty stack's", nullptr, HISTORY_TYPES, {}, {}},
        {"a static list's: none", nullptr, HISTORY_FAVORITES, {}, {}},
    };
    const EditionRecord* before = &Edition();
    for (const Case& c : cases) {
        TestSession t;
        // Each case changes a copy, so the record installed before stays as it was and can be put
        // back.
        EditionRecord edition = *before;
        edition.historyForms = c.forms;
        EditionInstall(&edition);
        VarPut(t.s, "ZFLIST.PATH.SIZE", "10");
        VarPut(t.s, "ZFLIST.TYPE.SIZE", "10");
        // The stack case adds C:\one twice: the second push brings it back to the top and it is
        // listed once.
        for (const char* entry : c.added) HistoryAdd(t.s, c.store, entry);
        EXPECT_EQ(HistoryEntries(t.s, c.store), c.rows) << c.name;
        // The copy lives only for this pass of the loop, so the earlier record has to be back
        // before it ends. The check above is an EXPECT, which does not return early and skip this.
        EditionInstall(before);
    }
}

// A file's entries end at the first empty one, whatever follows it.
TEST(HistoryEntries, AFilesEntriesEndAtTheFirstEmptyOne) {
    static const HistoryForm kInFiles[HISTORY_STORES] = {
        {HISTORY_IN_FILE, "Fav.txt", 8, 0}, {HISTORY_IN_FILE, "Paths.txt", 8, 1}, {HISTORY_IN_FILE, "Types.txt", 8, 1}};
    const EditionRecord* before = &Edition();
    TestSession t;
    EditionRecord edition = *before;
    edition.historyForms = kInFiles;
    EditionInstall(&edition);
    int count = 0;
    // The slots are filled directly, because adding through HistoryAdd would leave no gap. Slot 1
    // stays empty, so the entry in slot 2 is not listed.
    char* const* slots = HistorySlots(t.s, HISTORY_PATHS, &count);
    StrCopyField(slots[0], 256, "C:\\one");
    StrCopyField(slots[2], 256, "E:\\after the gap");
    EXPECT_EQ(HistoryEntries(t.s, HISTORY_PATHS), Rows{"C:\\one"});
    EditionInstall(before);
}

// Names cut past 10 characters, two blanks before "In: ".
const FileRowsForm kForm = {10, "  ", 0, 0, 1};

// Installs an edition that keeps the histories in files before each test. FileOf folds a row
// lookup's return code and its buffer into one string, so that a single comparison checks both.
struct StoreRows : ::testing::Test {
    TestSession t;
    SessionContext* s = t.s;
    EditionScope scope;
    void SetUp() override {
        scope.edition.historyForms = kHistoriesInFiles;
        scope.Install();
    }
    std::vector<std::string> Rows(const char* list, int upTo) {
        // The count comes first, then rows 1 to upTo. Asking for one row more than were written
        // shows what became of an old row there.
        std::vector<std::string> rows = {VarGet(s, (std::string(list) + ".0").c_str())};
        for (int i = 1; i <= upTo; i++) rows.push_back(VarGet(s, (std::string(list) + "." + std::to_string(i)).c_str()));
        return rows;
    }
    std::string FileOf(int (*rowFile)(SessionContext*, const char*, int, char*, int), int row) {
        // Preset to "x", so a failed lookup that left the buffer alone would give "-1:x" and not
        // "-1:".
        char out[256] = "x";
        return rowFile(s, "L", row, out, sizeof out) == 0 ? out : "-1:" + std::string(out);
    }
};

// By name, the row that was left beyond them emptied; the two cut rows lead to their own files.
TEST_F(StoreRows, FavoritesByNameWithLeftoverRowsEmptied) {
    int count = 0;
    char* const* slots = HistorySlots(s, HISTORY_FAVORITES, &count);
    ASSERT_EQ(count, 8);
    // Both long names have 14 characters and are cut to the same 10, "longnam...". The rows are
    // ordered by the whole names, so longname_1 comes first although it was stored last.
    const char* specs[] = {"C:\\z\\zeta.txt", "C:\\a\\longname_2.txt", "C:\\a\\longname_1.txt"};
    for (int i = 0; i < 3; i++) StrCopyField(slots[i], 256, specs[i]);
    // Stands for a row of an earlier, longer list; it must not survive below the three new ones.
    VarPut(s, "L.4", "left over");
    EXPECT_EQ(FavoriteRowsPut(s, kForm, "L"), 3);
    EXPECT_EQ(Rows("L", 4), (std::vector<std::string>{"3", "longnam...  In: C:\\a\\", "longnam...  In: C:\\a\\",
                                                       "zeta.txt    In: C:\\z\\", ""}));
    // Binds the form so that the call fits FileOf's plain function pointer. That works only while
    // the lambda captures nothing.
    auto file = [](SessionContext* s, const char* list, int row, char* out, int size) {
        return FavoriteRowFile(s, kForm, list, row, out, size);
    };
    // Rows 1 and 2 have the same text, so the lookup has to go by the row number as well.
    EXPECT_EQ(FileOf(file, 1), "C:\\a\\longname_1.txt");
    EXPECT_EQ(FileOf(file, 2), "C:\\a\\longname_2.txt");
    EXPECT_EQ(FileOf(file, 3), "C:\\z\\zeta.txt");
    EXPECT_EQ(FileOf(file, 4), "-1:");
}

// The history as its file holds it now, newest first or by name; none written for an empty one.
TEST_F(StoreRows, RecentFilesReadAnewInHistoryOrderOrByName) {
    // A count from before, to show that the -1 for an empty history leaves the list's variables
    // alone.
    VarPut(s, "L.0", "7");
    EXPECT_EQ(RecentRowsPut(s, kForm, "L", false), -1);
    EXPECT_STREQ(VarGet(s, "L.0"), "7") << "nothing written for an empty history";

    // The file is written behind the session's back and not loaded here; RecentRowsPut has to read
    // it itself.
    FileWrite(t.Path("VynFileHistory.txt"), "C:\\n\\new.txt\r\nC:\\o\\a.txt\r\n");
    for (bool byName : {false, true}) {
        SCOPED_TRACE(byName);
        EXPECT_EQ(RecentRowsPut(s, kForm, "L", byName), 2);
        const std::string newest = "new.txt  In: C:\\n\\", oldest = "a.txt    In: C:\\o\\";
        EXPECT_EQ(Rows("L", 2), byName ? (std::vector<std::string>{"2", oldest, newest})
                                       : (std::vector<std::string>{"2", newest, oldest}));
        char out[256];
        // The lookup gets the same byName as the rows were written with, since row 1 is new.txt in
        // one order and a.txt in the other. Row 3 is past the end and gives -1.
        ASSERT_EQ(RecentRowFile(s, kForm, "L", byName, 1, out, sizeof out), 0);
        EXPECT_STREQ(out, byName ? "C:\\o\\a.txt" : "C:\\n\\new.txt");
        EXPECT_EQ(RecentRowFile(s, kForm, "L", byName, 3, out, sizeof out), -1);
    }
}

}  // namespace
