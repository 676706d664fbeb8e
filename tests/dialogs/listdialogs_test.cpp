// The dialogs that work on the task below them, on the scripted seam: Annotate (alone and under the
// ANN line command), Labels, the task list and the external command dialog.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/calls.h"
#include "core/dialogstep.h"
#include "core/memory.h"
#include "core/session.h"
#include "core/startup.h"
#include "core/ui.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "dialogs/annotate.h"
#include "dialogs/dialogcmd.h"
#include "dialogs/dialogdef.h"
#include "dialogs/labels.h"
#include "dialogs/recover.h"
#include "dialogs/tasklist.h"
#include "dialogs/xcmddlg.h"
#include "editcmd/find_fixture.h"
#include "editcmd/lcmdrange.h"
#include "filelist/flist.h"
#include "shell/taskactivate.h"
#include "support/ui_script.h"

namespace {

using Fields = std::map<std::string, std::string>;

// The user of the dialogs: each run pushes the dialog's task as the runner does, types the fields
// and ends with the result; what the dialog showed is kept in seen.
struct User {
    Fields fields;
    int result = 0;
    std::vector<Fields> seen;
    std::vector<std::string> watch;  // variables whose values are kept at each showing
    // The hook captures this, so the User must stay alive and in place for as long as dialogs can
    // run; TaskListUser hands its User back before Install is called for that reason.
    void Install() {
        Ui().onDialog = [this](SessionContext* s, const char* name) {
            // A message box is answered with 4 straight away. It gets no task and no entry in
            // seen, so the size of seen counts only the dialogs proper.
            if (!strcmp(name, "PopupMsg")) return 4;
            TaskNew(s, "dialog", name);
            // The watched values are read before the fields are typed, so seen holds what the
            // handler had prepared and not the user's answer. With no entry in watch an empty map
            // is still added, which keeps the count of showings right.
            Fields shown;
            for (const std::string& v : watch) shown[v] = VarGet(s, v.c_str());
            seen.push_back(shown);
            for (const auto& f : fields) VarPut(s, f.first.c_str(), f.second.c_str());
            return result;
        };
    }
};

// Names the top task for comparison: "edit " and the full path for an edit, the task's own name
// for any other, and an empty string when no task is left. The full path keeps two edits of the
// same file name apart.
std::string Top(SessionContext* s) {
    TaskNode* t = TaskTop(s);
    return t ? (t->kind == TASK_EDIT && t->edit ? std::string("edit ") + t->edit->fullName : std::string(t->name)) : "";
}

// The command hook is a plain function without state of its own, so what it was given is kept
// here. The list outlives a single test, and whoever installs CommandRecord clears it first.
std::vector<std::string> g_commands;
int CommandRecord(SessionContext*, const char* text) {
    g_commands.push_back(text);
    return 0;
}

// An edit of a few lines on a task of its own.
struct EditOnTask : FindEdit {
    explicit EditOnTask(const std::vector<std::string>& lines, const char* fullName = "C:\\work\\prog.txt")
        : FindEdit(lines) {
        StrCopyField(e->fullName, fullName);
        // The file name is what follows the last backslash; a path without one is taken whole. For
        // C:\work\prog.txt that gives prog.txt, which also names the task.
        const char* slash = strrchr(fullName, '\\');
        StrCopyField(e->fileName, slash ? slash + 1 : fullName);
        e->profile->AnnotationWidth = 20;  // annotations are shown: no hint on how to see them
        TaskNew(t.s, "task", e->fileName)->edit = e;
        // Setting up may have recorded dialogs; dropping them lets a test expect an empty list or
        // exactly its own dialog.
        Ui().dialogs.clear();
    }
};

// ---------------------------------------------------------------------------------------------
// Annotate.

TEST(AnnotateDialog, FindsTheLineByItsOrdinal) {
    // Only ordinal 2 names one of the three lines. An empty value is reported like 0, and 4 is one
    // past the end, so both ends of the range are covered.
    struct Case {
        const char* line;
        const char* said;   // "" when the dialog is shown
    } cases[] = {
        {"2", ""},
        {"", "ANNOTATE: line with ordinal line number  0  not found."},
        {"0", "ANNOTATE: line with ordinal line number  0  not found."},
        {"4", "ANNOTATE: line with ordinal line number  4  not found."},
    };
    for (const Case& c : cases) {
        EditOnTask f({"one", "two", "three"});
        // Ordinals count from 1, so data[1] is the line that ZANNOTATELINE "2" must find. The 200
        // characters go well beyond the annotation width of 20 set by EditOnTask, which would show
        // up any cutting to that width.
        LineAnnotSet(f.e, f.data[1], std::string(200, 'n').c_str());
        User u;
        u.watch = {"Annotate.Text"};
        u.fields = {{"Annotate.Text", ""}};
        u.Install();
        VarPut(f.t.s, "ZANNOTATELINE", c.line);
        // Starting from CANCEL makes the two outcomes differ: a line that is not found must leave
        // CANCEL here, while an OK must replace it, even when the text handed back is empty.
        VarPut(f.t.s, "ZANNOTATION", "CANCEL");
        DlgAnnotateOpen(f.t.s);
        EXPECT_EQ(UiMessagesJoined(), c.said) << c.line;
        if (*c.said) {
            EXPECT_TRUE(Ui().dialogs.empty());
            EXPECT_STREQ(VarGet(f.t.s, "ZANNOTATION"), "CANCEL");
            continue;
        }
        // The long annotation shows in full; OK with an empty field hands back the empty text.
        ASSERT_EQ(u.seen.size(), 1u);
        EXPECT_EQ(u.seen[0]["Annotate.Text"], std::string(200, 'n'));
        EXPECT_STREQ(VarGet(f.t.s, "ZANNOTATION"), "");
        // The edit is on top again, so the task that the User pushed for the dialog has been
        // ended.
        EXPECT_EQ(Top(f.t.s), "edit C:\\work\\prog.txt");
    }
}

TEST(AnnotateDialog, WithoutAnEditItSaysSo) {
    // A bare session has no task at all, so the handler must stop at its message before any dialog
    // is shown.
    TestSession t;
    DlgAnnotateOpen(t.s);
    EXPECT_EQ(UiMessagesJoined(), "ANNOTATE: no Edit task active.");
    EXPECT_TRUE(Ui().dialogs.empty());
}

// The ANN block reaches the dialog through the dispatcher and its answer goes to each data line of
// the block when the user gives it: at once from a dialog that waits, after the block's command
// has returned from one shown on a panel; a cancelled dialog changes nothing. A DIALOG ANNOTATE
// after the block edits its own line alone.
TEST(AnnotateDialog, AnnBlockTakesTheAnswer) {
    // The three results are the three ways an answer can come: OK at once, cancelled at once, and
    // shown now but answered later.
    for (int result : {(int)DLGRUN_OK, (int)DLGRUN_CANCEL, (int)DLGRUN_SHOWN}) {
        EditOnTask f({"one", "two", "three"});
        // Only the first line of the block has an annotation. The dialog is expected to start from
        // that text, and the second line, which has none, shows whether the answer reaches lines
        // that were bare before.
        LineAnnotSet(f.e, f.data[0], "old");
        User u;
        u.watch = {"Annotate.Text"};
        u.fields = {{"Annotate.Text", "new note"}};
        u.result = result;
        u.Install();
        // The block runs from the first line to the second, both included; the third lies outside
        // and must stay without a note.
        LinesAnnotate(f.e, f.data[0], f.data[1]);
        ASSERT_EQ(u.seen.size(), 1u) << UiMessagesJoined();
        EXPECT_EQ(u.seen[0]["Annotate.Text"], "old");
        // With DLGRUN_SHOWN the call above returns while the answer is still open, so the old note
        // must be in place. The User has already typed "new note" into the variable;
        // DialogAnswered with DLGRUN_OK is what makes it count.
        if (result == DLGRUN_SHOWN) {
            EXPECT_STREQ(LineExtrasOf(f.data[0])->annotation, "old") << "nothing before the answer";
            ASSERT_EQ(DialogAnswered(f.t.s, DLGRUN_OK), 0);
        }
        const bool taken = result != DLGRUN_CANCEL;
        // A line without an annotation has a null pointer here, which is turned into an empty
        // string so that it can be compared.
        auto note = [&](int i) { return std::string(LineExtrasOf(f.data[i])->annotation ? LineExtrasOf(f.data[i])->annotation : ""); };
        EXPECT_EQ(note(0), taken ? "new note" : "old") << result;
        EXPECT_EQ(note(1), taken ? "new note" : "") << result;
        EXPECT_EQ(note(2), "") << result;
        // The edit counts as modified only when the notes were really changed; a cancelled dialog
        // must leave the flag at 0.
        EXPECT_EQ(f.e->modified, taken ? 1 : 0);
        EXPECT_EQ(Top(f.t.s), "edit C:\\work\\prog.txt");
        EXPECT_EQ(UiMessagesJoined(), "");
        if (!taken) continue;
        u.fields = {{"Annotate.Text", "third"}};
        u.result = DLGRUN_OK;
        VarPut(f.t.s, "ZANNOTATELINE", "3");
        DlgAnnotateOpen(f.t.s);
        EXPECT_EQ(note(2), "third");
        EXPECT_EQ(note(1), "new note");
    }
}

// ---------------------------------------------------------------------------------------------
// Labels.

TEST(LabelsDialog, RowsNameNumberAndText) {
    // At 100 characters the line is longer than a row has room for, so the expected row below
    // shows where the text is cut.
    std::string longLine(100, 'x');
    EditOnTask f({"alpha", "b", "begin", longLine, "e"});
    LineLabelSet(f.e, f.data[2], ".A");
    LineLabelSet(f.e, f.data[3], ".ABCDEFGH");
    // The numbers are set by hand so that the rows have known values. 120 on the fourth line shows
    // that the row takes the stored line number and not the position in the file.
    f.data[2]->lineNumber = 3;
    f.data[3]->lineNumber = 120;
    User u;
    u.watch = {"Labels.List.0", "Labels.List.1", "Labels.List.2", "Labels.Title", "Labels.Popup.Reply"};
    u.result = 3;
    u.Install();
    // A reply left over from an earlier showing must be emptied before the dialog appears, or a
    // later commit could take it for the new choice.
    VarPut(f.t.s, "Labels.Popup.Reply", "stale");
    DlgLabelsOpen(f.t.s);
    ASSERT_EQ(u.seen.size(), 1u) << UiMessagesJoined();
    EXPECT_EQ(Ui().dialogs, std::vector<std::string>{"Labels"});
    // Element 0 holds the number of rows and the rows follow from 1. Only the two labelled lines
    // of the five are listed.
    EXPECT_EQ(u.seen[0]["Labels.List.0"], "2");
    // A row is the label without its dot in 8 columns, the line number in 8 digits, two blanks and
    // the text. "A" is therefore padded with seven blanks.
    EXPECT_EQ(u.seen[0]["Labels.List.1"], "A       00000003  begin");
    // A name of 8 characters fills its column, so no blank parts it from the number. The text is
    // cut to 71 characters, which makes the row 18 + 71 = 89 long.
    EXPECT_EQ(u.seen[0]["Labels.List.2"], "ABCDEFGH00000120  " + std::string(71, 'x'));
    EXPECT_EQ(u.seen[0]["Labels.Title"], "Labels for prog.txt");
    EXPECT_EQ(u.seen[0]["Labels.Popup.Reply"], "");
    EXPECT_EQ(Top(f.t.s), "edit C:\\work\\prog.txt");  // cancelled: the dialog's task is gone
}

TEST(LabelsDialog, WithoutLabelsNoDialog) {
    EditOnTask f({"a", "b"});
    DlgLabelsOpen(f.t.s);
    EXPECT_EQ(UiMessagesJoined(), "No labels in this file.");
    EXPECT_TRUE(Ui().dialogs.empty());
}

TEST(LabelsDialog, VerbLocatesOrTheListComesBack) {
    // Each answer is the set of variables a closed dialog leaves behind. Locate is taken from the
    // pop-up reply or from the pushed button, for which "L" will do as well; "locate" in small
    // letters as a reply is refused.
    struct Case {
        Fields answer;
        const char* command;  // the command run, or null
        const char* said;
    } cases[] = {
        {{{"Labels.Popup.Reply", "Locate"}, {"Labels.List.Reply.0", "1"}, {"Labels.List.Reply.1", "LOOP    00000120  x"}},
         "LOCATE .LOOP", ""},
        // A double click: no pop-up reply, the button's verb.
        {{{"Labels.BtnPushed", "Locate"}, {"Labels.List.Reply.0", "1"}, {"Labels.List.Reply.1", "A       00000003  x"}},
         "LOCATE .A", ""},
        // A name of the full eight characters runs straight into the line number.
        {{{"Labels.BtnPushed", "L"}, {"Labels.List.Reply.0", "1"}, {"Labels.List.Reply.1", "ABCDEFGH00000120  x y"}},
         "LOCATE .ABCDEFGH", ""},
        {{{"Labels.Popup.Reply", "locate"}, {"Labels.List.Reply.0", "1"}, {"Labels.List.Reply.1", "A       00000003"}},
         nullptr, "Unknown action."},
        {{{"Labels.BtnPushed", "Locate"}, {"Labels.List.Reply.0", "0"}}, nullptr,
         "You must select an entry before applying an action."},
    };
    for (const Case& c : cases) {
        EditOnTask f({"a", "b"});
        g_commands.clear();
        g_calls.pcmdExecute = CommandRecord;
        // The commit is called directly, so the dialog's task is pushed by hand; the commit has to
        // end it, as the check of the top task shows.
        TaskNew(f.t.s, "dialog", "Labels");
        for (const auto& v : c.answer) VarPut(f.t.s, v.first.c_str(), v.second.c_str());
        DlgLabelsCommit(f.t.s);
        EXPECT_EQ(UiMessagesJoined(), c.said);
        EXPECT_EQ(Top(f.t.s), "edit C:\\work\\prog.txt");
        if (c.command) {
            // The label comes from the first 8 columns of the row, with trailing blanks dropped
            // and the dot put back: "A       00000003  x" gives "LOCATE .A".
            EXPECT_EQ(g_commands, std::vector<std::string>{c.command});
            EXPECT_TRUE(Ui().posted.empty());
        } else {
            EXPECT_TRUE(g_commands.empty());
            // After a refused answer the dialog is not opened from within the commit. The command
            // that opens it is posted, so the list comes back once the commit is over.
            EXPECT_EQ(Ui().posted, std::vector<std::string>{"DIALOG LABELS"});
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Task list.

// File Lists stand in as bare records with a number and a path: no windows, no directory list.
struct TaskListSession {
    // The destructor's body runs before any member is destroyed, so the edits and File Lists are
    // freed while this session still exists.
    TestSession t;
    std::vector<EditRecord*> edits;
    std::vector<FList*> flists;
    TaskListSession() {
        // Bringing a stand-in File List to the top, or another task over it, only changes the top
        // task; edits are shown and hidden as always.
        g_calls.taskPaneHide = [](SessionContext* s) {
            if (!TaskTop(s) || !TaskTop(s)->flist) TaskPaneHide(s);
        };
        g_calls.taskPaneActivate = [](SessionContext* s) {
            if (!TaskTop(s) || !TaskTop(s)->flist) TaskPaneActivate(s);
        };
    }
    ~TaskListSession() {
        for (EditRecord* e : edits) EditFree(e);
        for (FList* fl : flists) MemFree(fl);
    }
    TaskNode* Edit(const std::string& fullName) {
        EditRecord* e = TestEditNew(t.s, 'V');
        StrCopyField(e->fullName, fullName.c_str());
        // Without a backslash rfind gives npos, and npos + 1 wraps to 0, so the whole name would
        // be used.
        StrCopyField(e->fileName, fullName.substr(fullName.rfind('\\') + 1).c_str());
        // The record is noted here because the task only points to it; the destructor frees it
        // from this list.
        edits.push_back(e);
        TaskNode* n = TaskNew(t.s, "task", e->fileName);
        n->edit = e;
        return n;
    }
    TaskNode* Flist(int number, const std::string& path) {
        FList* fl = MemNew<FList>();
        fl->number = number;
        StrCopyField(fl->path, path.c_str());
        flists.push_back(fl);
        // The task name is built as "3-FileList" for number 3, the same form that the rows of the
        // task list show.
        char name[32];
        snprintf(name, sizeof name, "%d-FileList", number);
        TaskNode* n = TaskNew(t.s, "filelist", name);
        n->flist = fl;
        return n;
    }
    std::vector<std::string> Rows(User& u) {
        std::vector<std::string> rows;
        // Takes the last showing. The count comes from the dialog's own element 0, but a row can
        // be read only if it was watched; one beyond the watched range would come back as an empty
        // string. TaskListUser must therefore be given at least as many rows as are expected.
        int count = atoi(u.seen.back()["TASKLIST.LIST.0"].c_str());
        for (int i = 1; i <= count; i++) rows.push_back(u.seen.back()["TASKLIST.LIST." + std::to_string(i)]);
        return rows;
    }
};

User TaskListUser(int count) {
    User u;
    u.watch = {"TASKLIST.LIST.0", "TASKLIST.POPUP.REPLY"};
    for (int i = 1; i <= count; i++) u.watch.push_back("TASKLIST.LIST." + std::to_string(i));
    // 3 closes the list as cancelled, so a showing can be looked at without any task being chosen.
    u.result = 3;
    return u;
}

TEST(TaskListDialog, RowsInTaskOrder) {
    TaskListSession f;
    std::string longName(40, 'L');
    // The 40 characters of this name are more than the name column holds, so its row shows how a
    // name is shortened.
    f.Edit("C:\\a\\" + longName);
    f.Flist(2, "");
    f.Edit("C:\\b\\prog.txt");
    f.Flist(1, "C:\\src\\");
    // A dialog's task on top of the others must not get a row of its own.
    TaskNew(f.t.s, "dialog", "SOMEDIALOG");
    // Five rows are watched although four are expected.
    User u = TaskListUser(5);
    u.Install();
    VarPut(f.t.s, "TASKLIST.POPUP.REPLY", "stale");
    DlgTaskListOpen(f.t.s);
    ASSERT_EQ(u.seen.size(), 1u) << UiMessagesJoined();
    // The name column is 32 wide here. "1-FileList" takes 10 of it, which leaves 22 blanks;
    // "prog.txt" takes 8 and leaves 24; the 40 letters are cut to 29 and three dots, again 32.
    std::string pad(32 - 10, ' ');
    // The rows run from the newest task down to the oldest, the reverse of the order in which they
    // were made. A File List with an empty path is shown as \Multipath\.
    EXPECT_EQ(f.Rows(u), (std::vector<std::string>{
                             "1-FileList" + pad + " --> C:\\src\\",
                             "prog.txt" + std::string(24, ' ') + " --> C:\\b\\prog.txt",
                             "2-FileList" + pad + " --> \\Multipath\\",
                             std::string(29, 'L') + "... --> C:\\a\\" + longName,
                         }));
    EXPECT_EQ(u.seen[0]["TASKLIST.POPUP.REPLY"], "");
    EXPECT_EQ(Top(f.t.s), "SOMEDIALOG");
}

TEST(TaskListDialog, NeedsTwoEditsOrFileLists) {
    TaskListSession f;
    f.Edit("C:\\a\\one.txt");
    // The dialog's task makes two tasks in all, but only edits and File Lists count towards the
    // two that are needed.
    TaskNew(f.t.s, "dialog", "X");
    User u = TaskListUser(2);
    u.Install();
    DlgTaskListOpen(f.t.s);
    EXPECT_EQ(UiMessagesJoined(), "TASKLIST05: Must have two or more active Edits to have a task list.");
    EXPECT_TRUE(u.seen.empty());
    // An edit and a File List are enough; the name column is as wide as "n-FileList".
    f.Flist(7, "D:\\");
    // The first refusal is cleared so that, should the next check fail, its output shows only what
    // the second call said.
    Ui().messages.clear();
    DlgTaskListOpen(f.t.s);
    ASSERT_EQ(u.seen.size(), 1u) << UiMessagesJoined();
    EXPECT_EQ(f.Rows(u), (std::vector<std::string>{"7-FileList --> D:\\", "one.txt    --> C:\\a\\one.txt"}));
}

TEST(TaskListDialog, TheChosenTaskComesToTheTop) {
    struct Case {
        const char* name;
        Fields answer;
        std::string top;  // after the commit
        const char* said;
    } cases[] = {
        // Same file names in two folders are told apart by the full spec.
        {"edit by spec", {{"TASKLIST.LIST.REPLY.0", "1"}, {"TASKLIST.LIST.REPLY.1", "x.txt      --> C:\\one\\x.txt"}},
         "edit C:\\one\\x.txt", ""},
        // An edit whose name begins with a File List's number is not that File List, and back.
        {"edit named like a number", {{"TASKLIST.LIST.REPLY.0", "1"}, {"TASKLIST.LIST.REPLY.1", "3-x.txt    --> C:\\two\\3-x.txt"}},
         "edit C:\\two\\3-x.txt", ""},
        {"File List by name", {{"TASKLIST.POPUP.REPLY", "select"}, {"TASKLIST.LIST.REPLY.0", "1"},
                               {"TASKLIST.LIST.REPLY.1", "3-FileList --> \\Multipath\\"}},
         "3-FileList", ""},
        {"gone meanwhile", {{"TASKLIST.LIST.REPLY.0", "1"}, {"TASKLIST.LIST.REPLY.1", "y.txt      --> C:\\gone\\y.txt"}},
         "edit C:\\two\\x.txt", ""},
        {"other verb", {{"TASKLIST.POPUP.REPLY", "Close"}, {"TASKLIST.LIST.REPLY.0", "1"},
                        {"TASKLIST.LIST.REPLY.1", "x.txt      --> C:\\one\\x.txt"}},
         "edit C:\\two\\x.txt", "Only file operation allowed is SELECT"},
        {"nothing chosen", {{"TASKLIST.LIST.REPLY.0", "0"}}, "edit C:\\two\\x.txt",
         "You must select an entry before applying verb."},
        {"two chosen", {{"TASKLIST.LIST.REPLY.0", "2"}}, "edit C:\\two\\x.txt", "Only allowed to select one entry."},
    };
    for (const Case& c : cases) {
        TaskListSession f;
        f.Edit("C:\\one\\x.txt");
        f.Flist(3, "");
        f.Edit("C:\\two\\3-x.txt");
        f.Edit("C:\\two\\x.txt");
        // On top of four tasks the list's own task makes five. With C:\two\x.txt the last edit
        // made, that edit is what a commit which chooses nothing must uncover.
        TaskNew(f.t.s, "dialog", "TASKLIST");
        for (const auto& v : c.answer) VarPut(f.t.s, v.first.c_str(), v.second.c_str());
        DlgTaskListCommit(f.t.s);
        EXPECT_EQ(Top(f.t.s), c.top) << c.name;
        EXPECT_EQ(UiMessagesJoined(), c.said) << c.name;
        // An answer with a message posts the command that shows the list again. A task that has
        // gone meanwhile gives neither message nor repeat: the list just closes and the top task
        // stays.
        EXPECT_EQ(Ui().posted, *c.said ? std::vector<std::string>{"DIALOG TASKLIST"} : std::vector<std::string>{})
            << c.name;
        // Four is the number made before the dialog: the list's own task has ended, and choosing a
        // task moves it without adding or losing one.
        EXPECT_EQ(TaskCount(f.t.s), 4) << c.name;
    }
}

// ---------------------------------------------------------------------------------------------
// External command.

std::vector<std::string> g_runs;
int XcmdRecord(SessionContext*, const char* command, const char* interpret, const char* stop, const char* batch) {
    // The arguments are joined in the order command, interpret, stop, batch, so
    // "x.bat|TRUE|FALSE|TRUE" is a run with Stop off and Batch on.
    g_runs.push_back(std::string(command) + "|" + interpret + "|" + stop + "|" + batch);
    return 0;
}

TEST(XcmdDialog, RunsTheCommandTyped) {
    // The first case leaves the three switches untouched and so runs with their starting values.
    // An empty command is refused after OK, while result 3 cancels: nothing runs and nothing is
    // said, although a command was typed.
    struct Case {
        Fields answer;
        int result;
        std::vector<std::string> runs;
        const char* said;
    } cases[] = {
        {{{"Xcmd.Command", "dir /w"}}, 0, {"dir /w|TRUE|TRUE|FALSE"}, ""},
        {{{"Xcmd.Command", "x.bat"}, {"Xcmd.Stop", "FALSE"}, {"Xcmd.Batch", "TRUE"}}, 0, {"x.bat|TRUE|FALSE|TRUE"}, ""},
        {{{"Xcmd.Command", ""}}, 0, {}, "COMMAND must be specified."},
        {{{"Xcmd.Command", "dir"}}, 3, {}, ""},
    };
    for (const Case& c : cases) {
        TestSession t;
        g_runs.clear();
        g_calls.xcmdRun = XcmdRecord;
        VarPut(t.s, "Xcmd.Stop", "FALSE");  // each showing starts from Interpret and Stop on
        User u;
        u.watch = {"Xcmd.Interpret", "Xcmd.Stop", "Xcmd.Batch"};
        u.fields = c.answer;
        u.result = c.result;
        u.Install();
        // The dialog is started by its name, so this one call goes through opening, the typed
        // answer and the commit.
        DialogCommand(t.s, "XCMD");
        ASSERT_EQ(u.seen.size(), 1u);
        // Checked at the showing, before the User's own fields are put in; the Stop value of FALSE
        // set above must have been overwritten by then.
        EXPECT_EQ(u.seen[0], (Fields{{"Xcmd.Interpret", "TRUE"}, {"Xcmd.Stop", "TRUE"}, {"Xcmd.Batch", "FALSE"}}));
        EXPECT_EQ(g_runs, c.runs);
        EXPECT_EQ(UiMessagesJoined(), c.said);
        EXPECT_EQ(Top(t.s), "");
        EXPECT_EQ(Ui().posted, *c.said ? std::vector<std::string>{"DIALOG XCMD"} : std::vector<std::string>{});
    }
}

// DIALOG reaches each of these dialogs by name (RPCMD: the shell's history dialog).
TEST(ListDialogs, DialogCommandReachesThem) {
    for (const char* name : {"ANNOTATE", "LABELS", "TASKLIST", "RPCMD", "XCMD"}) {
        TestSession t;
        // Each dialog is cancelled without a task being pushed. Nothing is prepared for the
        // handlers, so a message of their own, such as the one about a missing edit, is accepted;
        // only the dispatcher not knowing the name counts as a failure.
        Ui().onDialog = [](SessionContext*, const char*) { return 3; };
        DialogCommand(t.s, name);
        std::string said = UiMessagesJoined();
        EXPECT_EQ(said.find("not available"), std::string::npos) << name << ": " << said;
    }
}

// The shipped definitions bind the variables these handlers set and read.
TEST(ListDialogs, DefinitionsBindTheVariables) {
    TestSession t;
    StartupProgramPaths(t.s, InstallTreeProgram().c_str());
    VarPut(t.s, "ZPATH.DIALOGS", "");
    const std::map<std::string, std::vector<std::string>> cases = {
        {"annotate", {"ANNOTATE.Text"}},
        {"Labels", {"LABELS.List"}},
        {"TASKLIST", {"TASKLIST.LIST"}},
        {"xcmd", {"XCMD.Command", "XCMD.Interpret", "XCMD.Stop", "XCMD.Batch"}},
        {"RecoverOptions", {"RECOVEROPTIONS.SamplePath1", "RECOVEROPTIONS.SamplePath2", "RECOVEROPTIONS.SamplePath3",
                            "RECOVEROPTIONS.SamplePath4", "RECOVEROPTIONS.Path"}},
    };
    for (const auto& c : cases) {
        DialogDef* def = DialogDefRead(t.s, c.first.c_str());
        ASSERT_NE(def, nullptr) << c.first;
        std::vector<std::string> vars;
        std::string popup;
        // The cast from node to object works only while the list links stand at the very start of
        // DialogObj.
        for (DListNode* n = def->objects.head; n; n = n->next) {
            DialogObj* o = reinterpret_cast<DialogObj*>(n);
            // Objects that bind no variable are passed over. The rest are compared as a list, so
            // their order in the definition counts as well as their names.
            if (o->var[0]) vars.push_back(o->var);
        }
        EXPECT_EQ(vars, c.second) << c.first;
    }
    // The text after << is evaluated only when the check fails, which is when messages has a first
    // element to show.
    EXPECT_TRUE(Ui().messages.empty()) << Ui().messages[0];
}

// ---------------------------------------------------------------------------------------------
// Recover options.

std::string Listing(const std::string& dir) {
    std::string out;
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA((dir + "\\*").c_str(), &fd);
    // A directory that cannot be searched gives an empty listing, the same as one without files.
    if (h == INVALID_HANDLE_VALUE) return out;
    std::vector<std::string> names;
    do {
        // Folders are left out, the entries "." and ".." among them, so a folder that bears a
        // file's name does not appear in the result either.
        if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(fd.cFileName);
    } while (FindNextFileA(h, &fd));
    FindClose(h);
    // The order in which the system finds files is not fixed, so the names are sorted to give one
    // comparable string. Each entry is name=content and a blank, which is why the expected strings
    // end in a blank.
    std::sort(names.begin(), names.end());
    for (const std::string& n : names) out += n + "=" + FileRead(dir + "\\" + n) + " ";
    return out;
}

// Sets up an old options directory and a current one that share VynOptMisc.txt with different
// contents, so that the listing tells which of the two is in place.
struct RecoverFixture {
    TestSession t;
    std::string user, all, inst, old;
    RecoverFixture() {
        t.OptionDirsSplit(&user, &all, &inst);
        old = t.Path("old");
        CreateDirectoryA(old.c_str(), nullptr);
        CreateDirectoryA((old + "\\sub").c_str(), nullptr);
        FileWrite(old + "\\VynOptMisc.txt", "old misc");
        FileWrite(old + "\\VynKeys.txt", "old keys");
        // A file one level down: it must not turn up among the recovered files.
        FileWrite(old + "\\sub\\deep.txt", "deep");
        FileWrite(user + "\\VynOptMisc.txt", "new misc");
        // This file has no counterpart in the old directory. After a recovery it is gone from the
        // listing, so the old options replace the current ones and are not mixed with them.
        FileWrite(user + "\\vynte.prf", "ZCLIENT=TRUE");
        g_commands.clear();
        g_calls.pcmdExecute = CommandRecord;
    }
};

TEST(RecoverOptions, CopiesTheFilesAndEndsWithoutWritingOverThem) {
    // Typed as is, and with blanks around it and a trailing backslash.
    for (int padded : {0, 1}) {
        RecoverFixture f;
        // The blanks around the path are dropped but a trailing backslash is kept, and the message
        // is expected to show the path in just that form.
        std::string trimmed = padded ? f.old + "\\" : f.old;
        VarPut(f.t.s, "RecoverOptions.Path", (padded ? "  " + trimmed + "  " : trimmed).c_str());
        VarPut(f.t.s, "RecoverOptions.BtnPushed", "");
        DlgRecoverOptionsCommit(f.t.s);  // as at start-up: no dialog task
        EXPECT_EQ(Listing(f.user), "VynKeys.txt=old keys VynOptMisc.txt=old misc ") << padded;
        EXPECT_TRUE(Ui().dialogs.empty());
        EXPECT_EQ(UiMessagesJoined(), "Old VYN options recovered from:\n\n" + trimmed +
                                          " | VYN will terminate now.\n\nWhen you restart VYN, you will pick up recovered options.");
        EXPECT_EQ(g_commands, std::vector<std::string>{"END"});
        EXPECT_EQ(1, f.t.s->optionsRecovered);  // the start-up macro and the command line stay unrun
        // This run's shut-down leaves what was recovered.
        SessionShutdown(f.t.s);
        EXPECT_EQ(Listing(f.user), "VynKeys.txt=old keys VynOptMisc.txt=old misc ") << padded;
    }
}

TEST(RecoverOptions, EveryCopyFailureIsReported) {
    RecoverFixture f;
    // A folder of the file's name stands in the way of one copy; the others are made.
    CreateDirectoryA((f.user + "\\VynKeys.txt").c_str(), nullptr);
    VarPut(f.t.s, "RecoverOptions.Path", f.old.c_str());
    DlgRecoverOptionsCommit(f.t.s);
    std::string said = UiMessagesJoined();
    // The message names the source file in the old directory, not the place it could not be
    // written to.
    EXPECT_NE(said.find("Unable to copy option file:\n\n" + f.old + "\\VynKeys.txt"), std::string::npos) << said;
    EXPECT_NE(said.find("Old VYN options recovered, with 1 failure(s), from:"), std::string::npos) << said;
    // VynKeys.txt is missing here because it is the folder made above, which Listing skips.
    // VynOptMisc.txt shows that one failure does not stop the other copies.
    EXPECT_EQ(Listing(f.user), "VynOptMisc.txt=old misc ");
    // The program is still ended after a partial recovery.
    EXPECT_EQ(g_commands, std::vector<std::string>{"END"});
}

TEST(RecoverOptions, BadPathsAndBrowseShowTheDialogAgain) {
    // The first two cases are refused with a message; the Browse cases say nothing and only decide
    // which path the dialog shows next. A cancelled browser keeps the old path, and a picked
    // folder replaces it.
    struct Case {
        const char* path;  // "@" stands for the old directory
        const char* button;
        const char* browsed;  // what the folder browser answers ("" cancelled)
        const char* said;
        const char* pathAfter;
    } cases[] = {
        {"   ", "OK", "", "Field 'Old path' required.", "   "},
        {"C:\\no\\such\\dir", "OK", "", "'C:\\no\\such\\dir' is not a valid path", "C:\\no\\such\\dir"},
        {"prev", "Browse", "", "", "prev"},
        {"prev", "Browse", "D:\\picked", "", "D:\\picked"},
    };
    for (const Case& c : cases) {
        RecoverFixture f;
        // The browser hook is a lambda without captures, so the answer has to lie in static
        // storage for it to be reached. It is set anew for each case.
        static std::string s_browsed;
        s_browsed = c.browsed;
        g_ui.folderBrowse = [](SessionContext*, const char*, char* out, int size) {
            snprintf(out, size, "%s", s_browsed.c_str());
            // 1 reports a picked folder and 0 a cancelled browser, which is told by the empty
            // answer.
            return out[0] ? 1 : 0;
        };
        VarPut(f.t.s, "RecoverOptions.Path", c.path);
        VarPut(f.t.s, "RecoverOptions.BtnPushed", c.button);
        TaskNew(f.t.s, "dialog", "RecoverOptions");
        User u;
        u.watch = {"RecoverOptions.Path", "RecoverOptions.BtnPushed", "RecoverOptions.SamplePath3"};
        // The second showing is cancelled, so the commit is not entered again and the dialog is
        // seen exactly once.
        u.result = 3;
        u.Install();
        f.t.s->userName[0] = 0;
        // The user name is set to a known value because it forms the last part of the third sample
        // path checked below.
        StrCopyField(f.t.s->userName, "bob");
        DlgRecoverOptionsCommit(f.t.s);
        EXPECT_EQ(UiMessagesJoined(), c.said) << c.path;
        ASSERT_EQ(u.seen.size(), 1u) << c.path;
        EXPECT_EQ(u.seen[0]["RecoverOptions.Path"], c.pathAfter);
        // The button is cleared before the dialog is shown again, so that the earlier OK or Browse
        // is not read as the next answer.
        EXPECT_EQ(u.seen[0]["RecoverOptions.BtnPushed"], "");
        EXPECT_EQ(u.seen[0]["RecoverOptions.SamplePath3"], "C:\\ProgramData\\VYNTE\\...version...\\Kalver\\System\\bob");
        // Both dialog tasks are gone: the one pushed by hand above and the one the User pushed at
        // the second showing.
        EXPECT_EQ(Top(f.t.s), "");
        EXPECT_TRUE(g_commands.empty());
        // Until a usable path is confirmed the current options stay as they were, vynte.prf
        // included, and no END is run.
        EXPECT_EQ(Listing(f.user), "VynOptMisc.txt=new misc vynte.prf=ZCLIENT=TRUE ");
    }
}

}  // namespace
