// The PATHS, PathHistory, PFShow and genoptions dialogs answered through the scripted dialog
// runner: the variables, the Misc and General option files after each commit, the refusals and
// the task list left behind.
#include <gtest/gtest.h>

#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "core/optgroups.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "dialogs/dialogcmd.h"
#include "dialogs/pathsdlg.h"
#include "filelist/flist_fixture.h"
#include "support/ui_script.h"

namespace {

using Fields = std::map<std::string, std::string>;

// A session with a dialog task below the ones the dialogs push, and the user's answers.
struct DlgFixture {
    TestSession t;
    std::vector<DialogStep> steps;
    size_t at = 0;
    DlgFixture() {
        // This task lies under whatever a dialog pushes. If a dialog removed one task too many,
        // BELOW would be gone; if it left its own behind, a second name would show in Tasks().
        TaskNew(t.s, "dialog", "BELOW");
        DialogStepsInstall(&steps, &at);
    }
    // A file that does not exist gives "<missing>", so a group that was not written can be told
    // from one written empty.
    std::string Group(const char* name) {
        std::string path = t.Path(std::string("VynOptions.") + name + ".txt");
        return GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES ? "<missing>" : FileRead(path);
    }
    std::string Tasks() {
        std::string all;
        // Walks the list from its head. The cast from link to task holds only while the link is
        // the first member of TaskNode.
        for (DListNode* n = t.s->taskList.head; n; n = n->next)
            all += (all.empty() ? "" : " ") + std::string(reinterpret_cast<TaskNode*>(n)->name);
        return all;
    }
    std::string Posted() {
        std::string all;
        for (const std::string& p : Ui().posted) all += (all.empty() ? "" : " | ") + p;
        return all;
    }
};

// The option file text with the line of each keyword given a new value.
std::string LinesSet(std::string text, const std::map<std::string, std::string>& lines) {
    for (const auto& l : lines) {
        // Searching with the line break before and the blank after keeps a keyword from matching
        // inside a longer one. The first line has no break before it and is tried separately at
        // position 0. In "A 1\r\nB 2\r\n" the search for B hits at 3, moves on by 2 to 5, and the
        // three characters up to the next break are replaced.
        size_t at = text.find("\r\n" + l.first + " ");
        if (at == std::string::npos && text.compare(0, l.first.size() + 1, l.first + " ") == 0) at = 0;
        else if (at != std::string::npos) at += 2;
        // A missing keyword fails the test without stopping it, and the line is then skipped,
        // because replacing at npos would throw.
        EXPECT_NE(at, std::string::npos) << l.first;
        if (at == std::string::npos) continue;
        size_t end = text.find("\r\n", at);
        text.replace(at, end - at, l.first + " " + l.second);
    }
    return text;
}

// ---------------------------------------------------------------------------------------------
// Paths.

TEST(PathsDialog, ValidListsStoredAndWrittenInvalidOnesRefused) {
    // Each list is judged on its own, but the file is written only if all three pass. With one
    // macro directory missing, the dialogs and templates lists take effect, ZPATH.MACROS keeps
    // C:\old2, the Misc file stays as it was and PATHS is posted again. An empty list and a
    // trailing ';' are accepted, while an empty element between two ';' is refused.
    struct Case {
        const char* what;
        const char* dialogs;   // "@" stands for the test folder
        const char* macros;
        const char* templates;
        int result;
        const char* message;   // "@" stands for the test folder
        bool stored[3];        // which lists took effect
        bool written;          // the Misc group rewritten
        const char* posted;    // popped (the dialog below shown again) or dropped and shown again
    } cases[] = {
        {"all valid, a file, a trailing ';' and an empty list", "@", "@\\sub;@\\f.txt;", "", 0, "",
         {true, true, true}, true, "DIALOG BELOW"},
        {"one macro directory missing", "@\\sub", "@;@\\missing", "@", 0, "Not a valid path:\n@\\missing",
         {true, false, true}, false, "DIALOG PATHS"},
        {"an empty element between two ';'", "@;;@\\sub", "", "@", 0, "Not a valid path:\n",
         {false, true, true}, false, "DIALOG PATHS"},
        {"two lists refused, each said", "@\\no1", "@", "@\\no2", 0, "Not a valid path:\n@\\no1 | Not a valid path:\n@\\no2",
         {false, true, false}, false, "DIALOG PATHS"},
        {"cancelled", "@\\no1", "@", "", 3, "", {false, false, false}, false, "DIALOG BELOW"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DlgFixture f;
        // Only sub and f.txt are created; the names missing, no1 and no2 in the cases must stay
        // absent for their refusals to happen.
        CreateDirectoryA(f.t.Path("sub").c_str(), nullptr);
        FileWrite(f.t.Path("f.txt"), "x");
        // Expands "@" inside the loop because the folder belongs to this case's session. It serves
        // both the typed lists and the expected messages.
        auto at = [&](const char* text) {
            std::string out;
            for (const char* p = text; *p; p++) out += *p == '@' ? f.t.dir : std::string(1, *p);
            return out;
        };
        const char* vars[] = {"ZPATH.DIALOGS", "ZPATH.MACROS", "ZPATH.TEMPLATES"};
        const std::string old[] = {"C:\\old1", "C:\\old2", "C:\\old3"};
        for (int i = 0; i < 3; i++) VarPut(f.t.s, vars[i], old[i].c_str());
        // The old lists are written first, so that the file has the three PATH lines for LinesSet
        // to replace and an unwanted rewrite would show as a difference.
        OptMiscWrite(f.t.s);
        const std::string before = f.Group("Misc");
        const std::string typed[] = {at(c.dialogs), at(c.macros), at(c.templates)};
        f.steps = {{"paths", {{"Paths.Dialogs", typed[0]}, {"Paths.Macros", typed[1]}, {"Paths.Templates", typed[2]}}, c.result}};
        DialogCommand(f.t.s, "PATHS");
        // The dialog's own field keeps the typed text even when the list is refused or the dialog
        // cancelled, so the user finds it again on return.
        EXPECT_STREQ(VarGet(f.t.s, "Paths.Templates"), typed[2].c_str());
        EXPECT_EQ(UiMessagesJoined(), at(c.message));
        for (int i = 0; i < 3; i++) EXPECT_STREQ(VarGet(f.t.s, vars[i]), (c.stored[i] ? typed[i] : old[i]).c_str()) << vars[i];
        EXPECT_EQ(f.Group("Misc"), c.written ? LinesSet(before, {{"PATHDIALOGS", typed[0]}, {"PATHMACROS", typed[1]},
                                                                   {"PATHTEMPLATES", typed[2]}})
                                             : before);
        EXPECT_EQ(f.Posted(), c.posted);
        // Even where PATHS is to be shown again, its old task is already gone; the posted command
        // brings it back.
        EXPECT_EQ(f.Tasks(), "BELOW");
    }
}

TEST(PathsDialog, ShownWithTheListsInForce) {
    DlgFixture f;
    VarPut(f.t.s, "ZPATH.MACROS", "C:\\m1;C:\\m2");
    // Nothing is typed and the dialog is cancelled, so the field values checked below can only
    // come from filling it before it was shown.
    f.steps = {{"paths", {}, 3}};
    DialogCommand(f.t.s, "PATHS");
    EXPECT_STREQ(VarGet(f.t.s, "Paths.Macros"), "C:\\m1;C:\\m2");
    EXPECT_STREQ(VarGet(f.t.s, "Paths.Dialogs"), "");
    EXPECT_EQ(f.Tasks(), "BELOW");
}

// ---------------------------------------------------------------------------------------------
// General options.

TEST(GenOptionsDialog, OkCopiesAllNineBackAndRewritesTheGroupCancelWritesNothing) {
    // The three arrays run in parallel: index i is one setting's variable, its dialog field and
    // its starting value. The field names serve as the keywords of the General file as well, so
    // the spelling and case must match there too.
    const char* vars[] = {"ZMSGSOUND", "ZMOUSEWHEEL.VSCROLL", "ZMOUSEWHEEL.HSCROLL", "ZWINDOWS10", "ZWANTTASKLIST",
                          "ZRETRIEVEPCMDHISTORY", "ZRECORDMACCMDS", "ZRECENTSORT", "ZHELPUSENOTEPAD"};
    const char* fields[] = {"MsgSound", "MouseWheel.Vscroll", "MouseWheel.Hscroll", "Windows10", "WantTaskList",
                            "RetrievePcmdHistory", "RecordMacCmds", "RecentSort", "HelpUseNotepad"};
    const char* start[] = {"Sound2", "3", "-2", "TRUE", "FALSE", "TRUE", "FALSE", "TRUE", "FALSE"};
    struct Case {
        const char* what;
        Fields typed;  // by field name
        int result;
        bool written;
        int unset = -1;  // the setting whose line the options file lacks, held as its default
    } cases[] = {
        {"only the wheel rows changed", {{"MouseWheel.Vscroll", "7"}}, 0, true},
        {"the sound unset, nothing typed", {}, 0, true, 0},
        {"sound and two switches", {{"MsgSound", "Sound4"}, {"WantTaskList", "TRUE"}, {"HelpUseNotepad", "TRUE"}}, 0, true},
        {"cancelled", {{"MouseWheel.Vscroll", "9"}, {"Windows10", "FALSE"}}, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DlgFixture f;
        for (int i = 0; i < 9; i++) VarPut(f.t.s, vars[i], start[i]);
        OptGeneralWrite(f.t.s);
        const std::string before = f.Group("General");
        // Deleted only after the file is written, so that the text in before still has a line for
        // this setting, where LinesSet can put the default.
        if (c.unset >= 0) VarDelete(f.t.s, vars[c.unset]);
        DialogStep step{"genoptions", {}, c.result};
        for (const auto& t : c.typed) step.fields["GenOptions." + t.first] = t.second;
        f.steps = {step};
        DialogCommand(f.t.s, "GENOPTIONS");
        std::map<std::string, std::string> lines;
        for (int i = 0; i < 9; i++) {
            // Shown with the values in force.
            const std::string held = i == c.unset ? OptGeneralDefault(vars[i]) : start[i];
            auto typed = c.typed.find(fields[i]);
            // A typed field holds the user's value by now, so only the untouched ones can still
            // show what the dialog was filled with.
            if (typed == c.typed.end()) {
                EXPECT_STREQ(VarGet(f.t.s, (std::string("GenOptions.") + fields[i]).c_str()), held.c_str());
            }
            // Typed values count only on a commit: Vscroll becomes 7 in the first case, but stays
            // 3 in the cancelled one although 9 was typed. An unset setting comes out as its
            // default, which OK also stores in the variable.
            std::string now = c.written && typed != c.typed.end() ? typed->second : held;
            EXPECT_STREQ(VarGet(f.t.s, vars[i]), now.c_str()) << vars[i];
            lines[fields[i]] = now;
        }
        EXPECT_EQ(f.Group("General"), c.written ? LinesSet(before, lines) : before);
        EXPECT_EQ(UiMessagesJoined(), "");
        EXPECT_EQ(f.Tasks(), "BELOW");
    }
}

// A dialog whose definition cannot be shown (result 4, no task of its own pushed) takes off no
// task and changes nothing.
TEST(PathsGenDialogs, UnshownDefinitionPopsNothing) {
    for (const char* name : {"PATHS", "GENOPTIONS", "PATHHISTORY", "PFSHOW"}) {
        SCOPED_TRACE(name);
        DlgFixture f;
        VarPut(f.t.s, "ZMOUSEWHEEL.VSCROLL", "3");
        VarPut(f.t.s, "ZPATH.MACROS", "C:\\m");
        // Result 4 comes back without any task having been pushed, unlike a cancel, so a dialog
        // that popped a task regardless would take BELOW.
        Ui().onDialog = [](SessionContext*, const char*) { return 4; };
        DialogCommand(f.t.s, name);
        EXPECT_EQ(f.Tasks(), "BELOW");
        // No option file is written beforehand in this test, so any commit would give itself away
        // by creating one.
        EXPECT_EQ(f.Group("General"), "<missing>");
        EXPECT_EQ(f.Group("Misc"), "<missing>");
        EXPECT_STREQ(VarGet(f.t.s, "ZPATH.MACROS"), "C:\\m");
        EXPECT_EQ(f.Posted(), "");
    }
}

// ---------------------------------------------------------------------------------------------
// PFShow.

TEST(PfShowDialog, CommitWritesTheBarOptionsAndLaysTheWindowOut) {
    // The number of rows follows the switches: base, shift and alt give 3. With GLOBAL off it is
    // 0, although BASE is still TRUE.
    struct Case {
        // These are the option variables themselves, not fields under a dialog prefix as in
        // genoptions.
        Fields typed;
        int rows;
    } cases[] = {
        {{{"ZPFSHOW.GLOBAL", "TRUE"}, {"ZPFSHOW.SHIFT", "TRUE"}, {"ZPFSHOW.ALT", "TRUE"}, {"ZPFSHOW.STYLE", "Labels"}}, 3},
        {{{"ZPFSHOW.GLOBAL", "FALSE"}, {"ZPFSHOW.STYLE", "MapVal"}}, 0},
    };
    for (const Case& c : cases) {
        DlgFixture f;
        VarPut(f.t.s, "ZPFSHOW.GLOBAL", "TRUE");
        VarPut(f.t.s, "ZPFSHOW.BASE", "TRUE");
        OptMiscWrite(f.t.s);
        const std::string before = f.Group("Misc");
        f.steps = {{"PFShow", c.typed, 0}};
        // Cleared so that only what the commit lays out is recorded.
        Ui().bars.clear();
        DialogCommand(f.t.s, "PFSHOW");
        EXPECT_EQ(f.t.s->pfRowCount, c.rows);
        std::map<std::string, std::string> lines;
        // Dropping the eight characters of "ZPFSHOW." turns ZPFSHOW.GLOBAL into the file's keyword
        // PFSHOWGLOBAL.
        for (const auto& t : c.typed) lines["PFSHOW" + t.first.substr(8)] = t.second;
        const std::string after = LinesSet(before, lines);
        EXPECT_EQ(f.Group("Misc"), after);
        EXPECT_EQ(f.Tasks(), "BELOW");
        std::string bars;
        for (const std::string& b : Ui().bars) bars += b + " ";
        // The status line and the bar must be laid out next to each other in this order, in the
        // case with no rows too.
        EXPECT_NE(bars.find("statusline pfbar"), std::string::npos) << bars;
        // The style written is read back at the next start as it was chosen.
        DlgFixture g;
        FileWrite(g.t.Path("VynOptions.Misc.txt"), after);
        OptMiscRead(g.t.s);
        // Every case has to type a style, as at() throws when the key is absent.
        EXPECT_STREQ(VarGet(g.t.s, "ZPFSHOW.STYLE"), c.typed.at("ZPFSHOW.STYLE").c_str());
        EXPECT_EQ(UiMessagesJoined(), "");
    }
}

// ---------------------------------------------------------------------------------------------
// Path history and PFShow over File Lists.

struct PathHistoryList : FListFixture {
    std::vector<DialogStep> steps;
    size_t at = 0;
    std::string a, b;
    // Must run before a or b is used, since both are empty until then. Path a is pushed before b
    // and so ends up as the older entry, which the select test relies on when it expects a in the
    // last row. Messages from opening the list are cleared, leaving only what a dialog says.
    FList* Start() {
        a = root + "\\a";
        b = root + "\\b";
        Dir("a");
        Dir("b");
        Write("a\\one.txt");
        VarPushValue(t.s, "ZFLIST.PATH", a.c_str());
        VarPushValue(t.s, "ZFLIST.PATH", b.c_str());
        FList* fl = Open();
        Ui().messages.clear();
        return fl;
    }
    // Resets the position and installs the steps anew, so one test can answer the dialog several
    // times.
    void Answer(Fields fields, int result) {
        steps = {{"PathHistory", fields, result}};
        at = 0;
        DialogStepsInstall(&steps, &at);
        PcmdExecute(t.s, "DIALOG PATHHISTORY");
    }
    // Counts File List tasks across the whole list, which tells a File List that was replaced from
    // one stacked on top of another.
    int FListTasks() {
        int n = 0;
        for (DListNode* d = t.s->taskList.head; d; d = d->next) n += reinterpret_cast<TaskNode*>(d)->kind == TASK_FLIST;
        return n;
    }
};

TEST_F(PathHistoryList, SelectReplacesTheFileListAndPutsThePathFirst) {
    ASSERT_NE(Start(), nullptr);
    // Taken before the answer because the choice reorders the history. The dialog's rows are later
    // compared with this earlier order, while ZFLIST.PATH.1 has to be the chosen path.
    const long entries = VarGetInt(t.s, "ZFLIST.PATH.0");
    const std::string first = VarGet(t.s, "ZFLIST.PATH.1");
    // No popup reply is given, and the dialog then selects the row.
    Answer({{"PathHistory.PathList.REPLY.0", "1"}, {"PathHistory.PathList.REPLY.1", a}}, 0);
    EXPECT_EQ(VarGetInt(t.s, "PathHistory.PathList.0"), entries);
    EXPECT_EQ(std::string(VarGet(t.s, "PathHistory.PathList.1")), first);
    EXPECT_EQ(std::string(VarGet(t.s, ("PathHistory.PathList." + std::to_string(entries)).c_str())), a);
    FList* now = FListCurrent(t.s);
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(std::string(now->path), a);
    EXPECT_EQ(FListTasks(), 1);
    EXPECT_EQ(std::string(VarGet(t.s, "ZFLIST.PATH")), a);
    EXPECT_EQ(std::string(VarGet(t.s, "ZFLIST.PATH.1")), a);
    EXPECT_EQ(Said(), "");
}

TEST_F(PathHistoryList, NotExactlyOneRowOrAnotherVerbLeavesTheFileList) {
    // The row text x is not one of the paths set up here, so acting on it would change the current
    // File List or the first history entry. A wrong number of rows is reported and the dialog
    // posted again; another verb or a cancel ends without a word.
    struct Case {
        const char* what;
        Fields fields;
        int result;
        const char* message;
        const char* posted;
    } cases[] = {
        {"two rows", {{"PathHistory.PathList.REPLY.0", "2"}, {"PathHistory.PathList.REPLY.1", "x"}}, 0,
         "Select an entry before applying operation.", "DIALOG PATHHISTORY"},
        {"no row", {}, 0, "Select an entry before applying operation.", "DIALOG PATHHISTORY"},
        {"another verb", {{"PathHistory.PathList.REPLY.0", "1"}, {"PathHistory.PathList.REPLY.1", "x"}, {"PathHistory.POPUP.REPLY", "delete"}}, 0, "", ""},
        {"cancelled", {{"PathHistory.PathList.REPLY.0", "1"}, {"PathHistory.PathList.REPLY.1", "x"}}, 3, "", ""},
    };
    // One File List serves all the cases, since none may end or replace it; the same pointer must
    // still be current after each.
    FList* fl = Start();
    ASSERT_NE(fl, nullptr);
    const std::string first = VarGet(t.s, "ZFLIST.PATH.1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The session is shared between the cases, so the previous case's messages and commands
        // have to go first.
        Ui().messages.clear();
        Ui().posted.clear();
        Answer(c.fields, c.result);
        EXPECT_EQ(Said(), c.message);
        std::string posted;
        for (const std::string& p : Ui().posted) posted += p;
        EXPECT_EQ(posted, c.posted);
        EXPECT_EQ(FListCurrent(t.s), fl);
        EXPECT_EQ(std::string(VarGet(t.s, "ZFLIST.PATH.1")), first);
    }
}

TEST_F(PathHistoryList, PfShowCommitEndsTheFileListOnTopAndMarksTheOthers) {
    FList* below = Start();
    ASSERT_NE(below, nullptr);
    // Cleared so that the 1 found at the end can only have been set after this point.
    below->resizePending = 0;
    VarPut(t.s, "ZFLIST.PATH", a.c_str());
    PcmdExecute(t.s, "FILELIST NEW");
    FList* top = FListCurrent(t.s);
    ASSERT_NE(top, below);
    top->level = 0;
    steps = {{"PFShow", {{"ZPFSHOW.GLOBAL", "TRUE"}, {"ZPFSHOW.BASE", "TRUE"}}, 0}};
    at = 0;
    DialogStepsInstall(&steps, &at);
    Ui().messages.clear();
    PcmdExecute(t.s, "DIALOG PFSHOW");
    EXPECT_EQ(Said(), "File List will terminate to allow resize for PFShow status change.");
    // The upper File List has ended and the one below is current again. It is kept, but marked to
    // be resized.
    EXPECT_EQ(FListCurrent(t.s), below);
    EXPECT_EQ(below->resizePending, 1);
    // GLOBAL with BASE alone gives one row, against three when shift and alt are on as well.
    EXPECT_EQ(t.s->pfRowCount, 1);
}

}  // namespace
