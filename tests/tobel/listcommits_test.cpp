// One commit serves both editions' answers: each list dialog answered as KalverEdition's runner
// leaves its answer (a verb and the selected row) and as TobelEdition's engine leaves it (a line
// command beside the row), with each edition's form; the files and variables left are checked.
#include <windows.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/alias.h"
#include "core/edition.h"
#include "core/history.h"
#include "core/msg.h"
#include "core/optgroups.h"
#include "dialogs/dialogcmd.h"
#include "shell/dispatch.h"
#include "shipped_dialogs_fixture.h"

namespace {

// What a case leaves, read from the session (its options directory is dir).
using Left = std::function<std::string(SessionContext* s, const std::string& dir)>;

std::string FileOf(const std::string& dir, const char* name) { return FileRead(dir + "\\" + name); }
// Any failure of the attribute query reads as "gone", not just a missing file, and a directory of
// that name would read as "there".
std::string Exists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES ? "gone" : "there";
}

// Filled by position in Cases(), so the order of the fields is part of every entry: a field put in
// the middle shifts the values after it.
struct Case {
    // Also names the case's own directory in the TobelEdition test, so it has to be unique and
    // free of characters that Windows refuses in file names.
    const char* name;
    // Runs before the dialog is opened, because the list shown has to contain the row already.
    std::function<void(SessionContext* s, const std::string& dir)> setup;
    // Kept in capitals: the TobelEdition test compares it exactly with the name of the panel on
    // top.
    const char* dialog;  // the DIALOG name in both editions
    // Empty when the two editions name the variable differently; ListOf then picks the name. It
    // must not be null, since its first character is read.
    const char* list;    // the list variable of its rows
    // Case matters in the match, and a short beginning is enough: "YY" finds the row of "YY
    // BROWSE".
    const char* row;     // the row answered: the first that begins so
    const char* verb;    // KalverEdition: the button pushed
    const char* lcmd;    // TobelEdition: the line command typed
    Left left;
    std::string kalver;  // what is left in KalverEdition
    // The marker is "=" and not an empty string, because empty is a real result: the deleted
    // variable leaves "".
    std::string tobel;   // in TobelEdition ("=": as in KalverEdition)
};

// Builds a new vector on each call, so the two tests share no case data. The entries keep plain
// pointers for their names and answers, which is sound because these are string literals.
std::vector<Case> Cases() {
    std::vector<Case> cases;
    cases.push_back({"alias deleted",
                     [](SessionContext* s, const std::string&) {
                         for (const char* a : {"XX EDIT", "YY BROWSE"}) AliasAdd(s, &s->cmdAliases, a, 1);
                     },
                     "ALIASCMD", "AliasCmd.List", "YY", "Delete", "d",
                     [](SessionContext* s, const std::string& dir) {
                         // Checks the file and the session together: had the alias gone from the
                         // file alone, the result would be "XX EDIT\r\n" followed by "YY".
                         return FileOf(dir, "VynOptions.AliasCmds.txt") + (AliasFind(&s->cmdAliases, "YY") ? "YY" : "");
                     },
                     "XX EDIT\r\n", "="});
    cases.push_back({"path association deleted",
                     [](SessionContext* s, const std::string&) {
                         VarPut(s, "ZPATH.ASSOCIATE.PATH1", "SRC");
                         VarPut(s, "ZPATH.ASSOCIATE.PROF1", "COBOL");
                         VarPut(s, "ZPATH.ASSOCIATE.PATH2", "JCL");
                         VarPut(s, "ZPATH.ASSOCIATE.PROF2", "JCL");
                     },
                     "PATHASSOCIATE", "PathAssociate.List", "SRC", "Delete", "D",
                     [](SessionContext* s, const std::string&) {
                         // The second pair has to move up into the freed first place. With SRC
                         // gone, PATH1 holds JCL and PATH2 is empty, which gives "JCL/"; a mere
                         // blanking of the first pair would give "/JCL".
                         return std::string(VarGet(s, "ZPATH.ASSOCIATE.PATH1")) + "/" + VarGet(s, "ZPATH.ASSOCIATE.PATH2");
                     },
                     "JCL/", "="});
    cases.push_back({"registered extension deleted",
                     [](SessionContext* s, const std::string& dir) {
                         // Points the profiles directory at the case's own directory, where the
                         // check looks for the RegExt file.
                         VarPut(s, "ZPATH.FILEPROFILES", dir.c_str());
                         VarPut(s, "ZREGEXT.0", "2");
                         for (int n = 1; n <= 2; n++) {
                             const std::string k = std::to_string(n);
                             // Only the extension differs between the two entries, so it alone
                             // tells which one survived.
                             VarPut(s, ("ZREGEXT.EXTENSION." + k).c_str(), n == 1 ? "LOG" : "TXT");
                             VarPut(s, ("ZREGEXT.INTERPRET." + k).c_str(), "FALSE");
                             VarPut(s, ("ZREGEXT.EXECUTE." + k).c_str(), "C:\\tools\\view.exe");
                         }
                     },
                     "REGEXT", "RegExt.List", "LOG", "Delete", "D",
                     [](SessionContext* s, const std::string& dir) {
                         // The count and the file are checked in one string: two entries less the
                         // LOG one give "1 ", then the TXT block alone.
                         return std::string(VarGet(s, "ZREGEXT.0")) + " " + FileOf(dir, "RegExt");
                     },
                     "1 Extension=TXT\r\nInterpret=FALSE\r\nExecute=C:\\tools\\view.exe\r\n\r\n", "="});
    cases.push_back({"save-deleted type taken out",
                     [](SessionContext* s, const std::string&) {
                         // Two types are added so that the check shows the other one staying. The
                         // whole file is compared, including the SaveDeleted line that this setup
                         // does not set itself.
                         SaveDeletedTypeAdd(s, "CBL");
                         SaveDeletedTypeAdd(s, "TXT");
                     },
                     "SAVEDELETEDTYPES", "SaveDeletedTypes.List", "CBL", "Delete", "D",
                     [](SessionContext*, const std::string& dir) { return FileOf(dir, "VynOptions.SaveDeletedTypes.txt"); },
                     "SaveDeleted=FALSE\r\nTXT\r\n", "="});
    cases.push_back({"message rule deleted",
                     [](SessionContext* s, const std::string&) {
                         MsgRuleAdd(s, "FIND10", "ShowShortMsg");
                         MsgRuleAdd(s, "SAVE20", "ShowShortMsg");
                     },
                     "MESSAGES", "Messages.List", "FIND10", "Delete", "D",
                     [](SessionContext*, const std::string& dir) { return FileOf(dir, "VynOptions.Messages.txt"); },
                     "MsgID=SAVE20  Action=ShowShortMsg\r\n", "="});
    // The value is not empty, so a deletion that did nothing would show as "kept?" against the
    // expected "".
    cases.push_back({"variable deleted",
                     [](SessionContext* s, const std::string&) { VarPut(s, "AAAMINE", "kept?"); },
                     "VARS", "Vars.List", "AAAMINE", "Delete", "D",
                     [](SessionContext* s, const std::string&) { return std::string(VarGet(s, "AAAMINE")); }, "", "="});
    cases.push_back({"saved window deleted",
                     [](SessionContext*, const std::string& dir) {
                         FileWrite(dir + "\\VynPosition.ALPHA.txt", "1 2 3 4\n");
                         // The second window is the control: "gone there" fails if the deletion
                         // takes more than the chosen row.
                         FileWrite(dir + "\\VynPosition.BETA.txt", "1 2 3 4\n");
                     },
                     "WINSAVED", "WinSaved.List", "ALPHA", "Delete", "D",
                     [](SessionContext*, const std::string& dir) {
                         return Exists(dir + "\\VynPosition.ALPHA.txt") + " " + Exists(dir + "\\VynPosition.BETA.txt");
                     },
                     "gone there", "="});
    cases.push_back({"user command deleted",
                     [](SessionContext* s, const std::string& dir) {
                         VarPut(s, "ZPATH.USERCOMMANDS", dir.c_str());
                         FileWrite(dir + "\\VynUserCmd.MINE.txt", "Name=MINE\nCommand=notepad\n");
                     },
                     "USERCMD", "UserCmd.List", "MINE", "Delete", "D",
                     [](SessionContext*, const std::string& dir) { return Exists(dir + "\\VynUserCmd.MINE.txt"); },
                     "gone", "="});
    cases.push_back({"named list deleted",
                     [](SessionContext* s, const std::string& dir) {
                         VarPut(s, "ZPATH.DYNLIST", dir.c_str());
                         FileWrite(dir + "\\VynNamedLst.MYLIST.txt", "Description=mine\nPath=C:\\\n");
                     },
                     "DYNLISTOPEN", "DynListOpen.List", "MYLIST", "Delete", "D",
                     [](SessionContext*, const std::string& dir) { return Exists(dir + "\\VynNamedLst.MYLIST.txt"); },
                     "gone", "="});
    cases.push_back({"command taken out of the history",
                     [](SessionContext* s, const std::string&) {
                         // The newest command stands first, so "find two" begins at index 0. Once
                         // it is taken out, "find one" must have moved up to that index.
                         for (const char* c : {"find one", "find two"}) PcmdHistoryRecord(s, c);
                     },
                     "RPCMD", "RPCMD.PCMDLIST", "find two", "Xclude", "X",
                     [](SessionContext* s, const std::string&) { return std::string(s->commandHistory[0]); },
                     "find one", "="});
    // The list name is left empty for ListOf to fill in. The row is looked up by "two.txt", so the
    // rows must begin with the file name and not with the path that was recorded.
    cases.push_back({"recent file taken out",
                     [](SessionContext* s, const std::string&) {
                         FileHistoryRecord(s, "C:\\a\\one.txt");
                         FileHistoryRecord(s, "C:\\b\\two.txt");
                     },
                     "RECENT", "", "two.txt", "Xclude", "X",
                     [](SessionContext*, const std::string& dir) { return FileOf(dir, "VynFileHistory.txt"); },
                     "C:\\a\\one.txt\r\n", "="});
    // The favourites as each edition keeps them: KalverEdition's static list, TobelEdition's slots.
    cases.push_back({"favourite taken out",
                     [](SessionContext* s, const std::string& dir) {
                         // Both files are written whichever edition is being tested, so that the
                         // check can also see that the other edition's file was left alone.
                         FileWrite(dir + "\\VynStaticLst.FAVORITES.txt",
                                   "*** Vyn Static List ***\r\nC:\\a\\one.txt\r\nC:\\b\\two.txt\r\n");
                         FileWrite(dir + "\\VynFavorites.txt", "C:\\a\\one.txt\r\nC:\\b\\two.txt\r\n");
                         // Comes after the writes, so that the favourites are on disk before the
                         // session loads them.
                         HistoryLoad(s, HISTORY_FAVORITES);
                     },
                     "FAVORITES", "Favorites.List", "one.txt", "Xclude", "X",
                     [](SessionContext*, const std::string& dir) {
                         // The bar separates the two files. KalverEdition must drop one.txt to the
                         // left of it and TobelEdition to the right, with the other side
                         // unchanged, so this case needs two expected texts.
                         return FileOf(dir, "VynStaticLst.FAVORITES.txt") + "|" + FileOf(dir, "VynFavorites.txt");
                     },
                     "*** Vyn Static List ***\r\nC:\\b\\two.txt\r\n|C:\\a\\one.txt\r\nC:\\b\\two.txt\r\n",
                     "*** Vyn Static List ***\r\nC:\\a\\one.txt\r\nC:\\b\\two.txt\r\n|C:\\b\\two.txt\r\n"});
    return cases;
}

// The list variable of a case: the Recent list's rows are named differently in each edition.
const char* ListOf(const Case& c, bool tobel) {
    if (*c.list) return c.list;
    return tobel ? "ZMRULIST" : "Recent.List";
}

// For the alias case "=" gives "XX EDIT\r\n" in both editions; for the favourite, TobelEdition
// gets its own text.
std::string Expected(const Case& c, bool tobel) { return tobel && c.tobel != "=" ? c.tobel : c.kalver; }

// The number of the case's row in the list shown (0 when none begins so).
int RowOf(SessionContext* s, const Case& c, bool tobel) {
    const std::string list = ListOf(c, tobel);
    // Element 0 of a list variable holds the number of rows, and the rows themselves count from 1.
    // That leaves 0 free to mean that no row was found.
    const long count = VarGetInt(s, (list + ".0").c_str());
    for (long n = 1; n <= count; n++)
        if (!strncmp(VarGet(s, (list + "." + std::to_string(n)).c_str()), c.row, strlen(c.row))) return static_cast<int>(n);
    return 0;
}

// KalverEdition's runner: the dialog answered once with the verb on the row; shown again, cancelled.
TEST(ListCommits, KalverAnswersOfAVerbOnTheSelectedRow) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        // A new session for each case, so no alias, history or variable of an earlier case can
        // reach this one.
        TestSession t;
        c.setup(t.s, t.dir);
        bool answered = false;
        // The hook stands in for the user and is called while the DIALOG command below runs. It
        // refers to this pass's case and flag, so it is set anew for each case.
        Ui().onDialog = [&](SessionContext* s, const char* name) {
            // Message pop-ups are answered before the flag is looked at, so one that comes up
            // first does not use up the single answer meant for the list dialog.
            if (!_stricmp(name, "PopupMsg")) return 4;
            TaskNew(s, "dialog", name);
            // Without this the verb would be given again at the next showing, when the row it
            // looks for should already be gone.
            if (answered) return 3;
            answered = true;
            // The variable is named after the dialog the hook was called for, as in
            // <name>.Popup.Reply.
            VarPut(s, (std::string(name) + ".Popup.Reply").c_str(), c.verb);
            const std::string list = ListOf(c, false);
            const int row = RowOf(s, c, false);
            // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot
            // stand in a function that returns an int.
            EXPECT_NE(row, 0) << "no row " << c.row;
            // The selection is itself a list: a count of 1, then the full text of the selected
            // row, not its number.
            VarPut(s, (list + ".Reply.0").c_str(), "1");
            VarPut(s, (list + ".Reply.1").c_str(), VarGet(s, (list + "." + std::to_string(row)).c_str()));
            return 0;
        };
        PcmdExecute(t.s, (std::string("DIALOG ") + c.dialog).c_str());
        // Tells a dialog that never came up from one whose answer was handled wrongly.
        EXPECT_TRUE(answered);
        // Read before the tasks are ended, while the session is still as the command left it.
        EXPECT_EQ(c.left(t.s, t.dir), Expected(c, false)) << UiMessagesJoined();
        t.TasksEnd();
    }
}

using ListCommitsTe = ShippedDialogs;

// TobelEdition's engine: the dialog on the panel, the line command beside the row, ENTER.
TEST_F(ListCommitsTe, TobelAnswersOfALineCommandBesideTheRow) {
    // Unlike the test above, all cases run in the fixture's one session, so session state can
    // carry over. Rows are therefore found by their text and not by a fixed number.
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        const std::string dir = t.Path(c.name);
        CreateDirectoryA(dir.c_str(), nullptr);
        // Set before the setup runs, so that option files written from there on go to this case's
        // directory and not to the previous one's.
        StrCopyField(s->userOptionsDir, dir.c_str());
        c.setup(s, dir);
        // The ASSERT lines end the whole test, so a dialog that does not open also keeps the later
        // cases from running.
        ASSERT_EQ(DialogLaunch(s, c.dialog), 0);
        ASSERT_EQ(Top(), std::string("dialog:") + c.dialog) << UiMessagesJoined();
        const int row = RowOf(s, c, true);
        ASSERT_NE(row, 0) << "no row " << c.row;
        // Only enters the command beside the row; it is carried out by the ENTER that follows.
        LineCommand(row, c.lcmd);
        Enter();
        EXPECT_EQ(c.left(s, dir), Expected(c, true)) << UiMessagesJoined();
        while (PanelStackTop() && strcmp(PanelStackTop()->name, "PRIMEOPTLEGACY") != 0) TaskFreeTopTe(s);
        // Done once the panels above the primary menu are closed, so the next case does not start
        // on this one's dialog.
        t.TasksEnd();
    }
}

}  // namespace
