// Named lists through the scripted dialog runner: the list files written by DynListNew, read back
// with their defaults, the rows of DynListOpen over both options directories, its operations and
// the File List a list starts (with the questions asked for the all-users directory).
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "dialogs/dialogcmd.h"
#include "dialogs/namedlist.h"
#include "filelist/dirlist.h"
#include "filelist/flist.h"
#include "filelist/flistcmds.h"
#include "support/ui_script.h"

namespace {

using Fields = std::map<std::string, std::string>;

// The screen metrics and File List variables a File List needs to start.
void FListReady(SessionContext* s) {
    s->charWidth = 8;
    s->textHeight = s->rowHeight = 15;
    s->textRows = 25;
    s->textColumns = 80;
    // This comes to 836 pixels, which at the character width of 8 set above is 104 whole
    // characters with 4 pixels over.
    Ui().clientWidth = 8 * 104 + 4;
    Ui().clientHeight = 600;
    VarPut(s, "ZFLIST.OPTION.STYLE", "SingleCol");
    VarPut(s, "ZFLIST.DIRMASK", "*");
    VarPut(s, "ZFLIST.PATH.SIZE", "10");
    VarPut(s, "ZFLIST.TYPE.SIZE", "10");
}

// The fixture keeps the options directories of the user and of all users apart, so a test can tell
// which scope a list was written to or read from. A test writes its list files, assigns `steps`,
// then runs a dialog command; `at` counts the steps the script has used.
struct NamedLists {
    TestSession t;
    std::string user, all, inst, tree;
    std::vector<DialogStep> steps;
    size_t at = 0;
    NamedLists() {
        t.OptionDirsSplit(&user, &all, &inst);
        tree = t.Path("tree");
        CreateDirectoryA(tree.c_str(), nullptr);
        // Two names match *.txt and one does not, so a list with Type=*.txt must end up with
        // exactly two files.
        for (const char* f : {"b.txt", "a.txt", "c.cbl"}) FileWrite(tree + "\\" + f, std::string(f) + "\n");
        FListReady(t.s);
        // The script gets the addresses, not copies, so a test can assign `steps` after
        // construction and still have them played. The fixture must therefore stay where it was
        // built while dialogs run.
        DialogStepsInstall(&steps, &at);
    }
    // File Lists are closed before the remaining tasks are ended, and both happen while the
    // session member still exists. The loop ends only because each close takes the current File
    // List away.
    ~NamedLists() {
        while (FListCurrent(t.s)) FListClose(t.s);
        t.TasksEnd();
    }
    // The name goes into the path as given, without upper-casing, so tests that expect the dialog
    // to upper-case a name pass the upper-case form here.
    static std::string File(const std::string& dir, const std::string& name) {
        return dir + "\\VynNamedLst." + name + ".txt";
    }
    // True for a directory as well as for a file, since only the presence of attributes is looked
    // at.
    static bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }
    // Returns a string of its own, so comparisons go by content and a later change of the variable
    // does not reach a value already taken.
    std::string Var(const char* name) { return VarGet(t.s, name); }
};

// Answers DynListOpen with a button and at most one selected row. A null row gives a selection
// count of "0" and an empty first reply, which is how a test presses a button with nothing
// selected. The closing 0 is the dialog's return code; the cancelled steps in these tests use 3.
DialogStep OpenPick(const char* button, const char* row) {
    return {"DynListOpen",
            {{"DynListOpen.BtnPushed", button}, {"DynListOpen.List.Reply.0", row ? "1" : "0"},
             {"DynListOpen.List.Reply.1", row ? row : ""}},
            0};
}

// The fields come by value so that the Save button can be added to them. A field the caller leaves
// out is not set by the step, so it keeps what the dialog had put there; the edit test relies on
// this by passing none.
DialogStep NewSave(Fields fields) {
    fields["DynListNew.BtnPushed"] = "Save";
    return {"DynListNew", fields, 0};
}

// A row of a list as DynListOpen shows it.
std::string Row(const std::string& name, const char* scope, const char* description) {
    // Short names are filled to 22 characters and longer ones are left whole. ONE gets 19 blanks,
    // then the two separating blanks, so its scope starts at column 25.
    std::string padded = name;
    if (padded.size() < 22) padded.resize(22, ' ');
    return padded + "  " + scope + " - " + description;
}

// ---------------------------------------------------------------------------------------------
// DynListNew and the list file.

TEST(NamedLists, NewListWrittenInTheDirectoryOfItsScope) {
    for (const char* scope : {"User", "AllUser"}) {
        SCOPED_TRACE(scope);
        NamedLists f;
        // New is pressed without a row, as there is no list yet. The second step is played within
        // the same command, because DynListOpen itself opens DynListNew.
        f.steps = {OpenPick("New", nullptr),
                   NewSave({{"DynListNew.Name", "my-list"}, {"DynListNew.Description", "Sources"},
                            {"DynListNew.Path", "d:\\src"}, {"DynListNew.Scope", scope}, {"DynListNew.Type", "*.cbl"},
                            {"DynListNew.QueueCmd", "SORT SIZE"}})};
        DialogCommand(f.t.s, "DYNLISTOPEN");
        EXPECT_EQ(f.at, 2u);
        EXPECT_EQ(UiMessagesJoined(), "No lists found, use 'New' button to create.");
        EXPECT_EQ(f.Var("ZDYNLISTTITLE"), "Create New Named List");
        const std::string& dir = std::string(scope) == "User" ? f.user : f.all;
        const std::string& other = std::string(scope) == "User" ? f.all : f.user;
        // The name and the drive letter come out upper-cased, while the rest of the path keeps its
        // case. Style, Sort, SortAD, Mode and Show were not in the step, yet they are written with
        // their defaults when the dialog is reached through New.
        EXPECT_EQ(FileRead(NamedLists::File(dir, "MY-LIST")),
                  std::string("Description=Sources\nPath=D:\\src\nStyle=Single\nType=*.cbl\nScope=") + scope +
                      "\nQueueCmd=SORT SIZE\nSort=Name\nSortAD=A\nMode=Edit\nShow=Dir+File\n");
        EXPECT_FALSE(NamedLists::Exists(NamedLists::File(other, "MY-LIST")));
        // DynListNew's task is gone and DynListOpen comes back with the new row.
        EXPECT_EQ(Ui().posted, std::vector<std::string>{"DIALOG DynListOpen"});
    }
}

// Each refusal must leave three things: one message, the same dialog posted again with no task
// left behind, and the files as they were.
TEST(NamedLists, BadNamesAndADeclinedOverwriteShowTheFieldsAgain) {
    struct Case {
        const char* name;
        std::vector<int> answers;
        const char* said;
    } cases[] = {
        {"", {}, "Name required."},
        {"my list", {}, "list name must be from set:  A to Z,  0 to 9,  -"},
        {"a.b", {}, "list name must be from set:  A to Z,  0 to 9,  -"},
        {"old", {UI_ANSWER_CANCEL}, "OK to overwrite existing list 'OLD'?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NamedLists f;
        // The list is stored as OLD and the last case types "old", so the question about
        // overwriting is reached only if the name is upper-cased before the file is looked for.
        FileWrite(NamedLists::File(f.user, "OLD"), "Path=C:\\old\n");
        Ui().answers = c.answers;
        // DynListNew is started directly here, so the test sets the dialog type itself.
        VarPut(f.t.s, "DynListNew.DialogType", "New");
        f.steps = {NewSave({{"DynListNew.Name", c.name}, {"DynListNew.Scope", "User"}, {"DynListNew.Path", "c:\\x"}})};
        DialogCommand(f.t.s, "DYNLISTNEW");
        EXPECT_EQ(UiMessagesJoined(), c.said);
        EXPECT_EQ(Ui().posted, std::vector<std::string>{"DIALOG DYNLISTNEW"});
        EXPECT_EQ(TaskTop(f.t.s), nullptr);
        EXPECT_EQ(FileRead(NamedLists::File(f.user, "OLD")), "Path=C:\\old\n");
        EXPECT_FALSE(NamedLists::Exists(NamedLists::File(f.user, "MY LIST")));
        EXPECT_FALSE(NamedLists::Exists(NamedLists::File(f.user, "A.B")));
    }
    // Confirmed, the list is written anew.
    NamedLists f;
    // The old file has a Mode line that the new fields do not give. Its absence from the expected
    // text shows that the file is replaced, not merged.
    FileWrite(NamedLists::File(f.user, "OLD"), "Path=C:\\old\nMode=View\n");
    Ui().answers = {UI_ANSWER_OK};
    VarPut(f.t.s, "DynListNew.DialogType", "New");
    f.steps = {NewSave({{"DynListNew.Name", "old"}, {"DynListNew.Scope", "User"}, {"DynListNew.Path", "c:\\new"}})};
    DialogCommand(f.t.s, "DYNLISTNEW");
    EXPECT_EQ(FileRead(NamedLists::File(f.user, "OLD")), "Path=C:\\new\nStyle=Single\nScope=User\n");
}

// The Browse button puts the chosen folder into the path; a cancelled browser leaves it.
TEST(NamedLists, BrowseFillsThePath) {
    // The empty string stands for a browser that was cancelled.
    for (const char* chosen : {"E:\\Work", ""}) {
        NamedLists f;
        Ui().folderChosen = chosen;
        VarPut(f.t.s, "DynListNew.DialogType", "Edit");
        f.steps = {{"DynListNew", {{"DynListNew.BtnPushed", "Browse"}, {"DynListNew.Path", "C:\\was"}}, 0}};
        DialogCommand(f.t.s, "DYNLISTNEW");
        EXPECT_EQ(f.Var("DynListNew.Path"), *chosen ? chosen : "C:\\was");
        EXPECT_EQ(Ui().folderBrowses.size(), 1u);
        EXPECT_EQ(Ui().posted, std::vector<std::string>{"DIALOG DYNLISTNEW"});
    }
}

TEST(NamedLists, ReadGivesDefaultsAndMatchesWholeKeysOnly) {
    struct Case {
        const char* what;
        const char* text;
        Fields read;
    } cases[] = {
        {"one line", "Path=D:\\Src\n",
         {{"PATH", "D:\\Src"}, {"STYLE", "Single"}, {"TYPE", "*.*"}, {"SORT", "Name"}, {"SORTAD", "A"},
          {"MODE", "Edit"}, {"SHOW", "Dir+File"}, {"DESCRIPTION", ""}, {"QUEUECMD", ""}}},
        // A value that begins like another key sets nothing but its own key.
        {"key text in a value", "Description=Mode=View\r\nStyle=Multi\r\nQueueCmd=Show=DirOnly\r\n",
         {{"DESCRIPTION", "Mode=View"}, {"MODE", "Edit"}, {"STYLE", "Multi"}, {"QUEUECMD", "Show=DirOnly"},
          {"SHOW", "Dir+File"}}},
        {"other lines", "path=x\nPathX=y\n Mode=View\nSortADx=D\nSortAD=D\nShow=DirOnly",
         {{"PATH", "C:\\"}, {"MODE", "Edit"}, {"SORTAD", "D"}, {"SHOW", "DirOnly"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NamedLists f;
        FileWrite(NamedLists::File(f.user, "L"), c.text);
        // A value left by an earlier read must not survive: the files without a Mode line of their
        // own have to give Edit, not this text.
        VarPut(f.t.s, "DYNLIST.READ.MODE", "stale");
        EXPECT_EQ(DynListReadForm(f.t.s, kDynListFormShared, f.user.c_str(), "L"), 0);
        for (const auto& r : c.read) EXPECT_EQ(f.Var(("DYNLIST.READ." + r.first).c_str()), r.second) << r.first;
    }
    NamedLists f;
    // A list that cannot be opened gives -1 and a message, but the defaults are set all the same,
    // as the check of SHOW below confirms.
    EXPECT_EQ(DynListReadForm(f.t.s, kDynListFormShared, f.user.c_str(), "NONE"), -1);
    EXPECT_EQ(UiMessagesJoined(), "Unable to open list definition file for read:\n\n" + NamedLists::File(f.user, "NONE"));
    EXPECT_EQ(f.Var("DYNLIST.READ.SHOW"), "Dir+File");
}

// A list read gives the File List the settings its form names, an empty value as the form's
// default for it where it has one; every list clears the record length and find bounds, takes
// every directory and no subdirectories.
TEST(NamedLists, SettingsOfTheFileListAsTheFormGivesThem) {
    NamedLists f;
    FileWrite(NamedLists::File(f.user, "L"), "Path=D:\\Src\nSort=\nProfile=\n");
    // The third member is the default for an empty value. Sort= therefore gives Name, while
    // Profile= has no default and must clear T.PROF, which held "was".
    const DynListSetting settings[] = {{"T.PATH", "PATH"}, {"T.SORT", "SORT", "Name"}, {"T.PROF", "PROFILE"}};
    // Works on a copy, so the shared form stays as it is for other tests. The form only points at
    // the array above, and the count has to match its three entries.
    DynListForm form = kDynListFormShared;
    form.settings = settings;
    form.settingCount = 3;
    const Fields before = {{"ZFLIST.OPTION.BOUNDS", "1 10"}, {"ZFLIST.OPTION.MAXRECLEN", "80"},
                           {"ZFLIST.RECURS", "TRUE"}, {"ZFLIST.OPTION.DIRMASK", "x*"}, {"T.PROF", "was"}};
    for (const auto& v : before) VarPut(f.t.s, v.first.c_str(), v.second.c_str());
    ASSERT_EQ(DynListReadForm(f.t.s, form, f.user.c_str(), "L"), 0);
    DynListSettingsPut(f.t.s, form);
    const Fields after = {{"T.PATH", "D:\\Src"}, {"T.SORT", "Name"}, {"T.PROF", ""}, {"ZFLIST.OPTION.BOUNDS", ""},
                          {"ZFLIST.OPTION.MAXRECLEN", ""}, {"ZFLIST.RECURS", "FALSE"}, {"ZFLIST.OPTION.DIRMASK", "*"}};
    for (const auto& v : after) EXPECT_EQ(f.Var(v.first.c_str()), v.second) << v.first;
}

// ---------------------------------------------------------------------------------------------
// DynListOpen.

TEST(NamedLists, RowsOfTheUserThenOfAllUsers) {
    NamedLists f;
    FileWrite(NamedLists::File(f.user, "ONE"), "Description=first\n");
    FileWrite(NamedLists::File(f.user, "TWO-2"), "Path=C:\\\n");
    // The file name is in lower case, but its row is expected as THREE.
    FileWrite(NamedLists::File(f.user, "three"), "Description=third\n");
    FileWrite(NamedLists::File(f.all, "SHARED"), "Description=for all\n");
    FileWrite(NamedLists::File(f.all, "OTHER"), "");
    // Neither this file, which has no name part, nor the next, which has another prefix, may add a
    // row; the count of five is three user lists and two of all users.
    FileWrite(f.user + "\\VynNamedLst.txt", "Description=no name part\n");
    FileWrite(f.user + "\\VynPrntStyle.X.txt", "");
    f.steps = {{"DynListOpen", {}, 3}};
    DialogCommand(f.t.s, "DYNLISTOPEN");
    EXPECT_EQ(UiMessagesJoined(), "");
    ASSERT_EQ(f.Var("DynListOpen.List.0"), "5");
    // Rows are compared as sets because the order within one directory is not part of the test.
    // The two ranges still require rows 1 to 3 to be the user's and 4 to 5 those of all users, and
    // a repeated row would leave its set too small.
    auto rows = [&](int from, int to) {
        std::set<std::string> got;
        for (int i = from; i <= to; i++) got.insert(f.Var(("DynListOpen.List." + std::to_string(i)).c_str()));
        return got;
    };
    const char* none = "no description available for this entry";
    EXPECT_EQ(rows(1, 3), (std::set<std::string>{Row("ONE", "User", "first"), Row("TWO-2", "User", none),
                                                 Row("THREE", "User", "third")}));
    EXPECT_EQ(rows(4, 5), (std::set<std::string>{Row("SHARED", "AllUser", "for all"), Row("OTHER", "AllUser", none)}));
    EXPECT_EQ(f.Var("DynListOpen.List.Reply.0"), "0");
    EXPECT_EQ(f.Var("DynListOpen.List.Top"), "0");
    // Cancelled: the dialog's task is gone.
    EXPECT_EQ(TaskTop(f.t.s), nullptr);
}

// One directory for both scopes: each list is shown once, as the user's.
TEST(NamedLists, OneDirectoryForBothScopesListedOnce) {
    // A plain session is used instead of the fixture, since the fixture splits the options
    // directories.
    TestSession t;
    std::vector<DialogStep> steps = {{"DynListOpen", {}, 3}};
    size_t at = 0;
    DialogStepsInstall(&steps, &at);
    FileWrite(t.Path("VynNamedLst.ONE.txt"), "Description=first\n");
    DialogCommand(t.s, "DYNLISTOPEN");
    EXPECT_STREQ(VarGet(t.s, "DynListOpen.List.0"), "1");
    EXPECT_EQ(VarGet(t.s, "DynListOpen.List.1"), Row("ONE", "User", "first"));
}

TEST(NamedLists, EditSavedUnchangedWritesTheSameLines) {
    // There is no QueueCmd line, so this also shows that an empty queued command is not written
    // back as an empty line.
    const std::string text =
        "Description=d\nPath=C:\\w\nStyle=Multi\nType=*.c\nScope=User\nSort=Date\nSortAD=D\nMode=View\nShow=FileOnly\n";
    NamedLists f;
    FileWrite(NamedLists::File(f.user, "MINE"), text);
    // The second step only presses Save, so every line written must come from what the edit dialog
    // read from the file. No overwrite question may appear either, though the file exists.
    f.steps = {OpenPick("Edit", Row("MINE", "User", "d").c_str()), NewSave({})};
    DialogCommand(f.t.s, "DYNLISTOPEN");
    EXPECT_EQ(f.at, 2u);
    EXPECT_EQ(f.Var("ZDYNLISTTITLE"), "Edit Named List");
    EXPECT_EQ(f.Var("DynListNew.Name"), "MINE");
    EXPECT_EQ(f.Var("ZPATH.DYNLIST"), f.user);
    EXPECT_EQ(FileRead(NamedLists::File(f.user, "MINE")), text);
    EXPECT_EQ(UiMessagesJoined(), "");
}

TEST(NamedLists, OperationsNeedARow) {
    NamedLists f;
    f.steps = {OpenPick("Delete", nullptr)};
    DialogCommand(f.t.s, "DYNLISTOPEN");
    // Two messages are joined here: the empty list is reported when the dialog opens, and the
    // missing row when Delete is applied.
    EXPECT_EQ(UiMessagesJoined(),
              "No lists found, use 'New' button to create. | You must select a list entry before applying an operation.");
    EXPECT_EQ(Ui().posted, std::vector<std::string>{"DIALOG DYNLISTOPEN"});
    EXPECT_EQ(TaskTop(f.t.s), nullptr);
}

// Deleting, editing or renaming a list of all users asks first; No leaves the file.
TEST(NamedLists, AllUsersListsChangedOnlyWhenConfirmed) {
    for (int answer : {UI_ANSWER_NO, UI_ANSWER_YES}) {
        NamedLists f;
        const std::string file = NamedLists::File(f.all, "SHARED");
        FileWrite(file, "Path=C:\\\n");
        Ui().answers = {answer};
        f.steps = {OpenPick("Delete", Row("SHARED", "AllUser", "x").c_str())};
        DialogCommand(f.t.s, "DYNLISTOPEN");
        EXPECT_EQ(UiMessagesJoined(),
                  "Altering a list in path 'AllUser' will affect every user on this PC.\n\n"
                  "Do you want to proceed with this request?");
        // The file must still be there exactly when the answer was No; the question and the
        // reopened dialog are the same for both answers.
        EXPECT_EQ(NamedLists::Exists(file), answer == UI_ANSWER_NO);
        EXPECT_EQ(Ui().posted, std::vector<std::string>{"DIALOG DYNLISTOPEN"});
    }
}

TEST(NamedLists, CopyAndRenameHandTheListToTheStoredObjectDialogs) {
    struct Case {
        const char *button, *posted, *titleVar, *title, *fromVar;
    } cases[] = {
        {"Copy", "DIALOG COPYOBJ", "ZCOPYOBJ.TITLE", "Copy Named List", "COPYOBJ.FROM"},
        {"Rename", "DIALOG RENAMEOBJ", "ZRENAMEOBJ.TITLE", "Rename Named List", "RENAMEOBJ.FROM"},
    };
    for (const Case& c : cases) {
        NamedLists f;
        FileWrite(NamedLists::File(f.user, "MINE"), "Path=C:\\\n");
        f.steps = {OpenPick(c.button, Row("MINE", "User", "x").c_str())};
        DialogCommand(f.t.s, "DYNLISTOPEN");
        EXPECT_EQ(Ui().posted, std::vector<std::string>{c.posted});
        EXPECT_EQ(f.Var(c.titleVar), c.title);
        EXPECT_EQ(f.Var(c.fromVar), "MINE");
        EXPECT_EQ(f.Var("ZPATH.DYNLIST"), f.user);
        // Unlike after a delete, the task of DynListOpen stays, with the next dialog only posted
        // and its title, source name and directory left in variables.
        EXPECT_TRUE(DialogTaskOnTop(f.t.s, "DynListOpen"));
    }
}

// Open starts the File List of the list, then runs its queued command; one queued by a list of
// all users runs only when the user agrees.
TEST(NamedLists, OpenStartsTheFileListAndItsQueuedCommand) {
    // `sorted` tells whether the queued SORT SIZE D is expected to have run. A user's list runs it
    // without asking, so that case has no answers.
    struct Case {
        bool allUsers;
        std::vector<int> answers;
        bool sorted;
    } cases[] = {{false, {}, true}, {true, {UI_ANSWER_NO}, false}, {true, {UI_ANSWER_YES}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.allUsers ? "all users" : "user");
        NamedLists f;
        FileWrite(NamedLists::File(c.allUsers ? f.all : f.user, "SRC"),
                  "Path=" + f.tree + "\nType=*.txt\nQueueCmd=SORT SIZE D\nShow=FileOnly\nMode=View\n");
        Ui().answers = c.answers;
        f.steps = {OpenPick("Open", Row("SRC", c.allUsers ? "AllUser" : "User", "x").c_str())};
        DialogCommand(f.t.s, "DYNLISTOPEN");
        FList* fl = FListCurrent(f.t.s);
        // Stops the test here when no File List was started, because the lines below read through
        // the pointer; the messages shown so far help to tell why.
        ASSERT_NE(fl, nullptr) << UiMessagesJoined();
        EXPECT_EQ(std::string(fl->path), f.tree);
        EXPECT_STREQ(fl->type, "*.txt");
        EXPECT_STREQ(fl->mode, "View");
        EXPECT_EQ(fl->dirList->fileCount, 2);
        EXPECT_EQ(fl->dirList->dirCount, 0);
        // Compares two truth values, so it fails both when an agreed command did not run and when
        // a declined one did.
        EXPECT_EQ(std::string(fl->dirList->sortKey) == "SIZE", c.sorted);
        // The queued command is cleared even when the user declined it, so it cannot linger for
        // the next File List.
        EXPECT_EQ(f.Var("ZFLIST.QUEUECMD"), "");
        EXPECT_EQ(f.Var("ZFLIST.PATH.1"), f.tree);
        if (c.allUsers)
            EXPECT_EQ(UiMessagesJoined(), "The named list 'SRC' of all users runs this command once its File List is "
                                          "built:\n\nSORT SIZE D\n\nRun the command?");
        else
            EXPECT_EQ(UiMessagesJoined(), "");
        // The dialog's task made way for the File List.
        EXPECT_EQ(TaskTop(f.t.s)->flist, fl);
        // The File List's task is the only one left, with no dialog task beneath it.
        EXPECT_EQ(TaskTop(f.t.s)->link.next, nullptr);
    }
}

}  // namespace
