// The Favorites and Recent edits dialogs and the drive dialogs, answered through the scripted
// dialog runner: the list files and the file history after each commit, the files opened, the
// refusals, the drive rows from the recording drive seam and the stored network mappings.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/calls.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "dialogs/dialogcmd.h"
#include "dialogs/drivedlg.h"
#include "dialogs/recentdlg.h"
#include "edit/editrec.h"
#include "core/history.h"
#include "support/ui_script.h"

namespace {

using Fields = std::map<std::string, std::string>;

// Gives a test its own session, three files on disk and a task named BELOW to return to. The step
// list is handed over by address, so a test fills `steps` after construction, before it runs a
// command.
struct ListFixture {
    TestSession t;
    std::vector<DialogStep> steps;
    size_t at = 0;
    std::string a, b, c;  // three real files
    ListFixture() {
        a = t.Path("alpha.txt");
        // The space in this name makes the rows prove that a file name is not cut at its first
        // blank.
        b = t.Path("beta two.txt");
        c = t.Path("gamma.txt");
        for (const std::string& f : {a, b, c}) FileWrite(f, "x\r\n");
        // Files open as plain edits of a screen's size.
        VarPut(t.s, "ZPATH.FILEPROFILES", t.dir.c_str());
        VarPut(t.s, "ZEDIT.NOMATCHONFILEPROF", "SYSTEM");
        t.s->textRows = 20;
        t.s->textColumns = 80;
        // The stand-by task under the dialog: when Top() gives BELOW again, the dialog has left
        // nothing above it on the stack.
        TaskNew(t.s, "dialog", "BELOW");
        DialogStepsInstall(&steps, &at);
    }
    // The destructor body runs before the members are destroyed, so the tasks end while their
    // session still exists.
    ~ListFixture() { t.TasksEnd(); }
    // Reads the file from disk at each call, so the checks see what was saved and not what the
    // session holds in memory.
    std::string Favorites() { return FileRead(t.Path("VynStaticLst.Favorites.txt")); }
    // Writes the header and then one path per line, each closed by CRLF. The closing CRLF matters:
    // the add test expects a new path to follow the old text directly.
    void FavoritesWrite(const std::vector<std::string>& paths) {
        std::string text = std::string(kStaticListHeader) + "\r\n";
        for (const std::string& p : paths) text += p + "\r\n";
        FileWrite(t.Path("VynStaticLst.Favorites.txt"), text);
    }
    // The row the list shows for a path, found among the rows of the dialog's last run.
    std::string Row(const char* prefix, const std::string& path) {
        // The count is in element 0 and the rows are in 1 to n, so the loop starts at 1.
        long n = VarGetInt(t.s, (std::string(prefix) + ".List.0").c_str());
        for (long i = 1; i <= n; i++) {
            std::string row = VarGet(t.s, (std::string(prefix) + ".List." + std::to_string(i)).c_str());
            char p[VYN_PATH_MAX];
            // Compares the path rebuilt from the row, so the padding between the columns does not
            // matter. The && keeps p from being read when the row could not be taken apart.
            if (RecentRowPath(row.c_str(), p, sizeof p) == 0 && path == p) return row;
        }
        // ADD_FAILURE marks the test as failed but does not stop it; the empty row returned lets
        // the caller go on.
        ADD_FAILURE() << "no row for " << path;
        return "";
    }
    int Runs(const char* dialog) {
        int n = 0;
        // Each comparison adds 0 or 1. It is case-sensitive, so the name must be spelled as the
        // dialog runner logged it.
        for (const std::string& d : Ui().dialogs) n += d == dialog;
        return n;
    }
    std::string Top() { return TaskTop(t.s) ? TaskTop(t.s)->name : "<none>"; }
    void History(const std::vector<std::string>& newestFirst) {
        // Records from the back: for {a, b, c} the calls are c, b, a, which makes a the last
        // recorded and so the newest.
        for (auto it = newestFirst.rbegin(); it != newestFirst.rend(); ++it) FileHistoryRecord(t.s, it->c_str());
    }
};

// The first run of the list dialog selects the rows of these paths (found once the list is filled).
void SelectOnRun(ListFixture& f, const char* prefix, std::vector<std::string> paths) {
    // Copies the handler in place now, which the new one calls without a check. One must therefore
    // be set before this function is used; the tests build their fixture first.
    auto inner = Ui().onDialog;
    std::string pre = prefix;
    // The flag is shared because a lambda cannot change its by-value captures unless it is
    // mutable, and because copies of the handler must agree on whether the first run is over.
    auto done = std::make_shared<bool>(false);
    // The fixture is captured by reference and must outlive the runs of the handler, while the
    // prefix and the paths are copied.
    Ui().onDialog = [&f, inner, pre, paths, done](SessionContext* s, const char* name) {
        // Case is ignored because the variables are named "Favorites" and the dialog "FAVORITES".
        // Later runs get no selection from here.
        if (!*done && _stricmp(pre.c_str(), name) == 0) {
            *done = true;
            // Writes the number of selected rows into element 0 and then the row texts from 1, in
            // the order of `paths`. The tests that open files depend on that order.
            VarPutInt(s, (pre + ".List.REPLY.0").c_str(), (long)paths.size());
            for (size_t i = 0; i < paths.size(); i++)
                VarPut(s, (pre + ".List.REPLY." + std::to_string(i + 1)).c_str(), f.Row(pre.c_str(), paths[i]).c_str());
        }
        // The scripted step runs after the selection is in place and supplies the dialog's answer.
        return inner(s, name);
    };
}

}  // namespace

TEST(RecentRows, RowTurnsBackIntoItsPath) {
    struct Case {
        const char* row;
        int rc;
        const char* path;
    } cases[] = {
        {"a.txt In: C:\\data\\", 0, "C:\\data\\a.txt"},
        {"my file.txt    In:   C:\\d e\\  ", 0, "C:\\d e\\my file.txt"},
        {"In: C:\\x\\", 0, "C:\\x\\"},
        {"no marker C:\\x\\a.txt", -1, ""},
    };
    for (const Case& c : cases) {
        char out[VYN_PATH_MAX];
        EXPECT_EQ(c.rc, RecentRowPath(c.row, out, sizeof out)) << c.row;
        // The buffer is checked on failure too, and it starts uninitialised, so a row without the
        // marker must still leave an empty string in it.
        EXPECT_STREQ(c.path, out) << c.row;
    }
}

// ---------------------------------------------------------------------------------------------
// Favorites.

TEST(FavoritesDialog, FirstOpenMakesTheListAndNewAddsAFile) {
    ListFixture f;
    std::string chosen = f.b;
    std::string shown;  // the name the file chooser first showed
    Ui().onOpenFile = [chosen, &shown](SessionContext*, UiOpenFileRequest* r) {
        // The preset name has to be taken before the next line overwrites the same buffer with the
        // chosen path.
        shown = r->file;
        snprintf(r->file, r->fileSize, "%s", chosen.c_str());
        return 1;
    };
    // The first step answers 0 with New pressed; the second answers 3, which cancels the list when
    // it is shown again.
    f.steps = {{"FAVORITES", {{"Favorites.BtnPushed", "New"}}, 0}, {"FAVORITES", {}, 3}};
    DialogCommand(f.t.s, "FAVORITES");
    // Any file, from the drive's root.
    EXPECT_EQ(Ui().openFiles, std::vector<std::string>{"Navigate then select or specify a file|C:\\|0"});
    EXPECT_EQ(shown, "*.*");
    // Compares the whole text, so the new list must hold the header and the one path and nothing
    // else.
    EXPECT_EQ(std::string(kStaticListHeader) + "\r\n" + f.b + "\r\n", f.Favorites());
    // Two messages are expected here, one for the empty list and one for the added file, so each
    // is searched for in the joined text.
    std::string msgs = UiMessagesJoined();
    EXPECT_NE(std::string::npos, msgs.find("The FAVORITES list is currently empty.\n\nClick on  'New'  to add"));
    EXPECT_NE(std::string::npos, msgs.find("STATICLIST15: Added file to Favorites List:\n" + f.b)) << msgs;
    EXPECT_EQ(1, VarGetInt(f.t.s, "Favorites.List.0"));
    EXPECT_EQ(2, f.Runs("FAVORITES"));
    EXPECT_EQ("BELOW", f.Top());
}

// The duplicate is the last of the two listed files, so a search that stops one row early would
// let it through.
TEST(FavoritesDialog, NewRefusesAFileAlreadyListedAndCancelKeepsTheList) {
    for (bool cancelled : {false, true}) {
        SCOPED_TRACE(cancelled ? "chooser cancelled" : "duplicate (the last row)");
        ListFixture f;
        f.FavoritesWrite({f.a, f.c});
        const std::string before = f.Favorites();
        std::string chosen = f.c;
        Ui().onOpenFile = [chosen, cancelled](SessionContext*, UiOpenFileRequest* r) {
            // A cancelled chooser returns 0 and leaves the request's buffer as it was.
            if (cancelled) return 0;
            snprintf(r->file, r->fileSize, "%s", chosen.c_str());
            return 1;
        };
        f.steps = {{"FAVORITES", {{"Favorites.BtnPushed", "New"}}, 0}, {"FAVORITES", {}, 3}};
        DialogCommand(f.t.s, "FAVORITES");
        EXPECT_EQ(before, f.Favorites());
        EXPECT_EQ(cancelled ? "" : "File already in Favorites List:\n" + f.c, UiMessagesJoined());
        EXPECT_EQ(2, f.Runs("FAVORITES"));
        EXPECT_EQ("BELOW", f.Top());
    }
}

// KalverEdition's add of one file: a name without a folder and a file listed already are passed
// over, a list that cannot be read refuses it silently (the list shown again says so), else the
// file joins the list on disk and the user is told.
TEST(FavoritesDialog, AddOfAFileRefusesNoFolderAListedFileAndAnUnreadList) {
    struct Case {
        const char* what;
        bool listed;     // the list file holds a and c first (else there is none)
        int chosen;      // 0: a bare name, 1: b, 2: c
        int rc;
        const char* said;   // %s the file
        bool bJoins;
    } cases[] = {
        {"bare name", true, 0, -1, "", false},
        {"listed already", true, 2, -1, "File already in Favorites List:\n%s", false},
        {"new file", true, 1, 0, "STATICLIST15: Added file to Favorites List:\n%s", true},
        {"no list file", false, 1, -1, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ListFixture f;
        if (c.listed) f.FavoritesWrite({f.a, f.c});
        // Runs first so that the list is set up for the session before FavoriteAddRun is called
        // directly. The text in `before` is read after it, so only the add itself is measured.
        RecentListDlg(f.t.s, "Favorites", "FAVORITES");
        const std::string before = f.Favorites();
        const std::string path = c.chosen == 0 ? "beta.txt" : c.chosen == 1 ? f.b : f.c;
        EXPECT_EQ(c.rc, FavoriteAddRun(f.t.s, path.c_str(), kFavoriteAddShared));
        char said[VYN_PATH_MAX + 64];
        // A text without %s ignores the extra argument, so the cases with an empty text demand
        // that no message appears.
        snprintf(said, sizeof said, c.said, path.c_str());
        EXPECT_EQ(said, UiMessagesJoined());
        // A successful add leaves the old text untouched and puts the path at its end; a refused
        // one leaves the file the same byte for byte.
        EXPECT_EQ(c.bJoins ? before + f.b + "\r\n" : before, f.Favorites());
    }
}

TEST(FavoritesDialog, XcludeTakesTheSelectedFilesOutAndShowsTheRest) {
    ListFixture f;
    f.FavoritesWrite({f.a, f.b, f.c});
    f.steps = {{"FAVORITES", {{"Favorites.BtnPushed", "Xclude"}}, 0}, {"FAVORITES", {}, 3}};
    // Takes the first and the last row, so the one left is in the middle and both ends of the list
    // are covered.
    SelectOnRun(f, "Favorites", {f.a, f.c});
    DialogCommand(f.t.s, "FAVORITES");
    EXPECT_EQ(std::string(kStaticListHeader) + "\r\n" + f.b + "\r\n", f.Favorites());
    EXPECT_EQ(1, VarGetInt(f.t.s, "Favorites.List.0"));
    EXPECT_EQ(2, f.Runs("FAVORITES"));
    EXPECT_EQ("BELOW", f.Top());
}

// The mode comes from ZRECENTMODE: case does not matter ("browse" gives B) and an empty value
// means Edit. Once files are open, the list is not shown again.
TEST(FavoritesDialog, SelectOpensEachFileInTheRecentModeOrRefusesNoSelection) {
    struct Case {
        const char* mode;
        char expected;
    } cases[] = {{"View", 'V'}, {"browse", 'B'}, {"", 'E'}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        ListFixture f;
        f.FavoritesWrite({f.a, f.b, f.c});
        VarPut(f.t.s, "ZRECENTMODE", c.mode);
        f.steps = {{"FAVORITES", {}, 0}};
        // b is selected before a and the files open in that order, so a must be the edit on top.
        SelectOnRun(f, "Favorites", {f.b, f.a});
        DialogCommand(f.t.s, "FAVORITES");
        EXPECT_EQ(1, f.Runs("FAVORITES"));
        EditRecord* e = EditOfTopTask(f.t.s);
        // ASSERT_TRUE leaves the test when there is no edit, before the pointer is used below.
        ASSERT_TRUE(e);
        EXPECT_EQ(f.a, e->fullName);
        EXPECT_EQ(c.expected, e->mode);
    }
    ListFixture f;
    f.FavoritesWrite({f.a});
    // A popup verb with no row selected opens nothing: the user is told, and the list runs a
    // second time, where the script cancels it.
    f.steps = {{"FAVORITES", {{"Favorites.Popup.Reply", "Edit"}}, 0}, {"FAVORITES", {}, 3}};
    DialogCommand(f.t.s, "FAVORITES");
    EXPECT_EQ("Must select a file before applying operation.", UiMessagesJoined());
    EXPECT_EQ(2, f.Runs("FAVORITES"));
    EXPECT_EQ("BELOW", f.Top());
}

// ---------------------------------------------------------------------------------------------
// Recent edits.

TEST(RecentDialog, EmptyHistoryIsRefusedWithoutADialog) {
    ListFixture f;
    DialogCommand(f.t.s, "RECENT");
    EXPECT_EQ("Recent Edits list is empty.\n\nThe next time you Browse/Edit/View a file, it will be added to the list.",
              UiMessagesJoined());
    EXPECT_EQ(0, f.Runs("RECENT"));
}

TEST(RecentDialog, XcludeDropsTheFilesFromTheHistoryAndShowsTheRest) {
    ListFixture f;
    f.History({f.a, f.b, f.c});
    f.steps = {{"RECENT", {{"Recent.Popup.Reply", "Xclude"}}, 0}, {"RECENT", {}, 3}};
    SelectOnRun(f, "Recent", {f.a, f.b});
    DialogCommand(f.t.s, "RECENT");
    FileHistoryLoad(f.t.s);  // as saved
    EXPECT_EQ(f.c, f.t.s->fileHistory[0]);
    // c was the third entry and is now the first, with an empty slot behind it: the entries left
    // close up without gaps.
    EXPECT_STREQ("", f.t.s->fileHistory[1]);
    EXPECT_EQ(1, VarGetInt(f.t.s, "Recent.List.0"));
    EXPECT_EQ(2, f.Runs("RECENT"));
    EXPECT_EQ("BELOW", f.Top());
}

TEST(RecentDialog, ClearallEmptiesTheHistoryWithOrWithoutASelection) {
    for (bool selected : {false, true}) {
        SCOPED_TRACE(selected);
        ListFixture f;
        f.History({f.a, f.b});
        f.steps = {{"RECENT", {{"Recent.BtnPushed", "Clearall"}}, 0}};
        if (selected) SelectOnRun(f, "Recent", {f.a});
        DialogCommand(f.t.s, "RECENT");
        // Checked twice, in memory and again after a reload, because clearing just one of the two
        // would bring the old entries back or leave them on show.
        EXPECT_STREQ("", f.t.s->fileHistory[0]);
        FileHistoryLoad(f.t.s);
        EXPECT_STREQ("", f.t.s->fileHistory[0]);
        // Clearall ends the dialog, unlike Xclude, which shows the rest of the list again.
        EXPECT_EQ(1, f.Runs("RECENT"));
        EXPECT_EQ("BELOW", f.Top());
    }
}

// Without a verb, or with Select, ZRECENTMODE decides the mode; a popup verb overrides it, so
// "browse" opens in B although the variable says View. Info opens no edit and returns to the list.
TEST(RecentDialog, VerbsOpenOrReportAndDecideWhetherTheListShowsAgain) {
    struct Case {
        const char* what;
        Fields fields;
        const char* mode;
        int runs;
        const char* messages;
        char opened;  // mode of the edit on top, 0: none
    } cases[] = {
        {"select in View", {}, "View", 1, "", 'V'},
        {"select in Edit", {{"Recent.BtnPushed", "Select"}}, "", 1, "", 'E'},
        {"browse popup", {{"Recent.Popup.Reply", "browse"}}, "View", 1, "", 'B'},
        // Info shows each file's Property dialog (cancelled here), then the list again.
        {"info: each shown, list again", {{"Recent.Popup.Reply", "Info"}}, "", 2, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ListFixture f;
        f.History({f.a, f.b, f.c});
        VarPut(f.t.s, "ZRECENTMODE", c.mode);
        f.steps = {{"RECENT", c.fields, 0}, {"RECENT", {}, 3}};
        // Two files are selected, so Info needs two Property steps between the two runs of the
        // list.
        if (!c.opened) f.steps = {{"RECENT", c.fields, 0}, {"Property", {}, 3}, {"Property", {}, 3}, {"RECENT", {}, 3}};
        SelectOnRun(f, "Recent", {f.c, f.b});
        DialogCommand(f.t.s, "RECENT");
        EXPECT_EQ(c.runs, f.Runs("RECENT"));
        if (!c.opened) {
            EXPECT_EQ(c.messages, UiMessagesJoined());  // an open says its own things
        }
        EditRecord* e = EditOfTopTask(f.t.s);
        if (c.opened) {
            ASSERT_TRUE(e);
            // The selection is c and then b, so b opens last and lies on top.
            EXPECT_EQ(f.b, e->fullName);
            EXPECT_EQ(c.opened, e->mode);
        } else {
            EXPECT_EQ("BELOW", f.Top());
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Drives.

namespace {
// A decimal gigabyte, while the list divides by powers of 1024: 500 of these are shown as 465G.
// The ULL factor keeps the products in 64 bits.
const unsigned long long GB = 1000ULL * 1000 * 1000;

// Fakes three drives: C with a label, D small and without one, and E with no free space. Tests may
// add or change drives after construction, before they run the command.
struct DriveFixture {
    TestSession t;
    std::vector<DialogStep> steps;
    size_t at = 0;
    DriveFixture() {
        TaskNew(t.s, "dialog", "BELOW");
        DialogStepsInstall(&steps, &at);
        Ui().drives['C'] = {"NTFS", "System", 500 * GB, 120 * GB};
        Ui().drives['D'] = {"FAT", "", 8000ULL * 1024, 1000ULL * 1024};
        Ui().drives['E'] = {"UDF", "Disc 1", 20000ULL * 1024 * 1024, 0};
    }
    // Joins the rows with a bar after each, so one comparison covers their number, their order and
    // any blank at a row's end, such as after "FAT".
    std::string Rows(const char* prefix) {
        std::string all;
        long n = VarGetInt(t.s, (std::string(prefix) + ".List.0").c_str());
        for (long i = 1; i <= n; i++)
            all += std::string(VarGet(t.s, (std::string(prefix) + ".List." + std::to_string(i)).c_str())) + "|";
        return all;
    }
    int VolumeQueries() {
        int n = 0;
        // rfind with position 0 can match at the start alone, so this counts the queries that
        // begin with "volume" and passes over other kinds.
        for (const std::string& q : Ui().driveQueries) n += q.rfind("volume", 0) == 0;
        return n;
    }
};
}  // namespace

// The total picks the unit for all three figures: 9999K stays in K and 10000K turns to M; 9998M
// stays in M and 9999M turns to G. Total and free are rounded down, and the middle figure is their
// difference: 10000K with 5000K free gives 9M and 4M, hence 5M, though 5000K alone would round
// down to 4M.
TEST(DriveList, SizesAreShownInTheUnitTheTotalCalls) {
    struct Case {
        unsigned long long total, free;
        const char* text;
    } cases[] = {
        {500 * GB, 120 * GB, "  465G    354G    111G"},
        {8000ULL * 1024, 1000ULL * 1024, " 8000K   7000K   1000K"},
        {9999ULL * 1024, 0, " 9999K   9999K      0K"},
        {10000ULL * 1024, 5000ULL * 1024, "    9M      5M      4M"},
        {9998ULL * 1024 * 1024, 0, " 9998M   9998M      0M"},
        {9999ULL * 1024 * 1024, 0, "    9G      9G      0G"},
    };
    for (const Case& c : cases) {
        char out[64];
        DriveSizesText(c.total, c.free, out, sizeof out);
        EXPECT_STREQ(c.text, out) << c.total;
    }
}

TEST(DriveList, RowsListEveryDriveWithOrWithoutTheSpaceQuery) {
    for (bool bound : {true, false}) {
        SCOPED_TRACE(bound);
        DriveFixture f;
        // Switches the size query on or off before the command runs; without it the rows keep type
        // and label, the header loses its size columns, and one message is shown.
        Ui().driveSpaceBound = bound;
        f.steps = {{"DRIVELIST", {}, 3}};
        DialogCommand(f.t.s, "DRIVELIST");
        // Five rows: the three fake drives plus A and B, which get a fixed text although the
        // fixture defines neither.
        EXPECT_EQ(5, VarGetInt(f.t.s, "DriveList.List.0"));
        const std::string fixed = "A:   (Use Windows Explorer for info on this drive.)|"
                                  "B:   (Use Windows Explorer for info on this drive.)|";
        if (bound) {
            EXPECT_STREQ("Drv  Total   Alloc    Free  Type", VarGet(f.t.s, "DriveList.Header"));
            EXPECT_EQ(fixed + "C:    465G    354G    111G  NTFS  System|D:   8000K   7000K   1000K  FAT |"
                              "E:     19G     19G      0G  UDF   Disc 1|",
                      f.Rows("DriveList"));
            EXPECT_EQ("", UiMessagesJoined());
        } else {
            EXPECT_STREQ("Drv  Type", VarGet(f.t.s, "DriveList.Header"));
            EXPECT_EQ(fixed + "C:drive allocation information not available  NTFS  System|"
                              "D:drive allocation information not available  FAT |"
                              "E:drive allocation information not available  UDF   Disc 1|",
                      f.Rows("DriveList"));
            EXPECT_EQ("Use Windows Explorer for drive allocation information.", UiMessagesJoined());
        }
        EXPECT_STREQ("Dir+File", VarGet(f.t.s, "ZFLIST.SHOW"));
        EXPECT_EQ("BELOW", std::string(TaskTop(f.t.s)->name));
    }
}

// Follows the drive data over four openings: read at the first, kept after an answer without a
// choice and after a chosen drive, dropped by a cancel and read again at the last.
TEST(DriveList, ChosenRowOpensAFileListAndNoChoiceKeepsTheDrives) {
    DriveFixture f;
    f.steps = {{"DRIVELIST", {{"DriveList.List.Reply.0", "0"}}, 0}};
    CallPcmdExecute(f.t.s, "LISTDRIVE");
    EXPECT_EQ("You must select a drive before clicking on OPEN or pressing ENTER.", UiMessagesJoined());
    // The dialog does not show itself again directly: it posts its own command and ends, which is
    // why BELOW is on top. The ASSERT also guards the index below.
    ASSERT_EQ(1u, Ui().posted.size());
    EXPECT_EQ("DIALOG DRIVELIST", Ui().posted[0]);
    EXPECT_EQ("BELOW", std::string(TaskTop(f.t.s)->name));
    const int queries = f.VolumeQueries();
    // Shown again from the kept drives; then C: chosen: a File List of C:\ opens.
    f.steps.push_back({"DRIVELIST",
                       {{"DriveList.List.Reply.0", "1"}, {"DriveList.List.Reply.1", "C:    465G    354G    111G  NTFS"}},
                       0});
    // Set to TRUE beforehand so that the FALSE expected below proves that choosing a drive resets
    // it.
    VarPut(f.t.s, "ZFLIST.RECURS", "TRUE");
    DialogCommand(f.t.s, "DRIVELIST");
    // The count has not moved since the first opening, so the rows came from the kept data.
    EXPECT_EQ(queries, f.VolumeQueries());
    EXPECT_EQ(5, VarGetInt(f.t.s, "DriveList.List.0"));
    ASSERT_TRUE(TaskTop(f.t.s));
    EXPECT_EQ(TASK_FLIST, TaskTop(f.t.s)->kind);
    EXPECT_STREQ("C:\\", VarGet(f.t.s, "ZFLIST.PATH"));
    EXPECT_STREQ("C:\\", VarGet(f.t.s, "ZLAST.COD.PATH"));
    EXPECT_STREQ("*.*", VarGet(f.t.s, "ZFLIST.TYPE"));
    EXPECT_STREQ("*.*", VarGet(f.t.s, "ZLAST.COD.NAME"));
    EXPECT_STREQ("FALSE", VarGet(f.t.s, "ZFLIST.RECURS"));
    CallPcmdExecute(f.t.s, "END");
    EXPECT_EQ("BELOW", std::string(TaskTop(f.t.s)->name));
    // Cancelled: the next opening reads the drives anew.
    f.steps.push_back({"DRIVELIST", {}, 3});
    DialogCommand(f.t.s, "DRIVELIST");
    // This opening still used the kept drives; its cancel is what discards them, as the doubled
    // count after the next opening shows.
    EXPECT_EQ(queries, f.VolumeQueries());
    DialogCommand(f.t.s, "DRIVELIST");
    EXPECT_EQ(2 * queries, f.VolumeQueries());
    // Ends the tasks first, then frees the drive list, both while the fixture's session still
    // exists.
    f.t.TasksEnd();
    DriveListFree(f.t.s);
}

TEST(DriveToURL, AbsentLettersListedWithTheirMappings) {
    DriveFixture f;
    // With D, E and F present, the letters without a drive run from G to Z, which makes the 20
    // rows; G is row 1, so Y is row 19.
    Ui().drives['F'] = {"NTFS", "", 1, 1};
    Ui().drives['Y'] = {"CDFS", "", 0, 0};
    Ui().drives['Y'].readable = false;  // no disc: listed like an absent drive
    // A mapping is stored in a variable that ends in the drive's letter; letters without one are
    // listed as "not mapped".
    VarPut(f.t.s, "ZMAPNETWORKDRIVE.H", "\\\\srv\\share");
    f.steps = {{"DRIVETOURL", {}, 3}};
    DialogCommand(f.t.s, "DRIVETOURL");
    EXPECT_EQ(20, VarGetInt(f.t.s, "DriveToURL.List.0"));
    EXPECT_STREQ("G:  not mapped", VarGet(f.t.s, "DriveToURL.List.1"));
    EXPECT_STREQ("H:  \\\\srv\\share", VarGet(f.t.s, "DriveToURL.List.2"));
    EXPECT_STREQ("Y:  not mapped", VarGet(f.t.s, "DriveToURL.List.19"));
    EXPECT_STREQ("Z:  not mapped", VarGet(f.t.s, "DriveToURL.List.20"));
    EXPECT_EQ("BELOW", std::string(TaskTop(f.t.s)->name));
}

// The button and the popup lead to the same edit, which needs one selected row. With none chosen
// the user is told, and an unknown verb is passed over silently; both post the list's own command
// again.
TEST(DriveToURL, EditOfOneRowOpensTheMappingElseTheListShowsAgain) {
    struct Case {
        const char* what;
        Fields fields;
        const char* posted;
        const char* messages;
    } cases[] = {
        {"edit one", {{"DriveToURL.BtnPushed", "Edit"}, {"DriveToURL.List.Reply.0", "1"},
                      {"DriveToURL.List.Reply.1", "H:  \\\\srv\\share"}},
         "DIALOG DriveToURL2", ""},
        {"popup open", {{"DriveToURL.Popup.Reply", "Open"}, {"DriveToURL.List.Reply.0", "1"},
                        {"DriveToURL.List.Reply.1", "H:  \\\\srv\\share"}},
         "DIALOG DriveToURL2", ""},
        {"none chosen", {{"DriveToURL.BtnPushed", "Edit"}, {"DriveToURL.List.Reply.0", "0"}}, "DIALOG DriveToURL",
         "Select one entry, then apply action."},
        {"other verb", {{"DriveToURL.BtnPushed", "Zap"}, {"DriveToURL.List.Reply.0", "1"}}, "DIALOG DriveToURL", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DriveFixture f;
        f.steps = {{"DRIVETOURL", c.fields, 0}};
        CallPcmdExecute(f.t.s, "MAPNETWORKDRIVE");
        EXPECT_EQ(c.messages, UiMessagesJoined());
        // Calling back() on an empty vector is undefined, so the test must stop here if nothing
        // was posted.
        ASSERT_FALSE(Ui().posted.empty());
        EXPECT_EQ(c.posted, Ui().posted.back());
        bool edit = std::string(c.posted) == "DIALOG DriveToURL2";
        // For an edit the list's task stays on the stack beneath the mapping dialog; otherwise it
        // has ended and the posted command opens it anew.
        EXPECT_EQ(edit ? "DRIVETOURL" : "BELOW", std::string(TaskTop(f.t.s)->name));
        if (edit) {
            // The chosen row is split in two: "H:", with its colon, goes to the drive field and
            // the rest, without the blanks, to the URL field.
            EXPECT_STREQ("H:", VarGet(f.t.s, "DriveToURL2.Drive"));
            EXPECT_STREQ("\\\\srv\\share", VarGet(f.t.s, "DriveToURL2.URL"));
        }
    }
}

// A mapping must begin with two backslashes once leading blanks are dropped. Anything else is
// replaced by "not mapped", and that text is saved as well, so an earlier mapping would not
// survive a wrong entry.
TEST(DriveToURL, MappingStoredPersistentOnlyInServerForm) {
    struct Case {
        const char* typed;
        const char* stored;
        const char* messages;
    } cases[] = {
        {"  \\\\server\\share", "\\\\server\\share", ""},
        {"server\\share", "not mapped", "Server not in form:  \\\\server-name\n\nServer reset to 'not mapped'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        DriveFixture f;
        // Stands in for the list from which the mapping dialog is normally opened; it must be on
        // top again afterwards.
        TaskNew(f.t.s, "dialog", "DRIVETOURL");
        VarPut(f.t.s, "DriveToURL2.Drive", "G:");
        f.steps = {{"DriveToURL2", {{"DriveToURL2.URL", c.typed}}, 0}};
        DialogCommand(f.t.s, "DRIVETOURL2");
        EXPECT_EQ(c.messages, UiMessagesJoined());
        EXPECT_STREQ(c.stored, VarGet(f.t.s, "ZMAPNETWORKDRIVE.G"));
        // Reads the profile from disk to show that the value was saved and not just set in the
        // session.
        std::string saved = FileRead(f.t.Path("VynGlobalProfile.txt"));
        EXPECT_NE(std::string::npos, saved.find("ZMAPNETWORKDRIVE.G")) << saved;
        EXPECT_NE(std::string::npos, saved.find(c.stored)) << saved;
        EXPECT_EQ("DRIVETOURL", std::string(TaskTop(f.t.s)->name));
    }
    // Without a drive letter (the dialog opened on its own) nothing is stored, and it says so.
    DriveFixture f;
    TaskNew(f.t.s, "dialog", "DRIVETOURL");
    // The step clears the drive field itself, so the letter is missing although the URL is well
    // formed; the refusal is due to the letter alone.
    f.steps = {{"DriveToURL2", {{"DriveToURL2.Drive", ""}, {"DriveToURL2.URL", "\\\\srv\\x"}}, 0}};
    DialogCommand(f.t.s, "DRIVETOURL2");
    EXPECT_EQ("Drive '' is not one of D: to Z:; nothing mapped.", UiMessagesJoined());
    EXPECT_EQ(std::string::npos, FileRead(f.t.Path("VynGlobalProfile.txt")).find("ZMAPNETWORKDRIVE"));
}
