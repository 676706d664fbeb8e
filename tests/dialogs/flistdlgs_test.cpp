// The File List dialogs through the scripted dialog runner: MULTOPEN's rows, checks and the File
// List it starts over several directories; FLISTHELP, FLISTLCMDS and FLISTOPTIONS; and the shipped
// definitions binding the variables the handlers use.
#include <gtest/gtest.h>

#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "core/calls.h"
#include "core/session.h"
#include "core/startup.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "dialogs/dialogcmd.h"
#include "dialogs/dialogdef.h"
#include "filelist/dirlist.h"
#include "filelist/flist.h"
#include "filelist/flistcmds.h"
#include "support/ui_script.h"

namespace {

using Fields = std::map<std::string, std::string>;

// Gives each test a session with two small directories, screen sizes and File List settings. The
// three files differ in directory, type and content, so a count of listed files tells which filter
// was applied.
struct FListDialogs {
    TestSession t;
    std::string a, b;  // two directories to list
    std::vector<DialogStep> steps;
    size_t at = 0;
    FListDialogs() {
        SessionContext* s = t.s;
        a = t.Path("a");
        b = t.Path("b");
        CreateDirectoryA(a.c_str(), nullptr);
        CreateDirectoryA(b.c_str(), nullptr);
        FileWrite(a + "\\one.txt", "alpha\n");
        FileWrite(a + "\\two.cbl", "beta\n");
        FileWrite(b + "\\three.txt", "gamma\n");
        // Character, row and window sizes are set by hand so that a File List can be laid out
        // without a real window.
        s->charWidth = 8;
        s->textHeight = s->rowHeight = 15;
        s->textRows = 25;
        s->textColumns = 80;
        Ui().clientWidth = 8 * 104 + 4;
        Ui().clientHeight = 600;
        VarPut(s, "ZFLIST.OPTION.STYLE", "SingleCol");
        VarPut(s, "ZFLIST.DIRMASK", "*");
        VarPut(s, "ZFLIST.PATH.SIZE", "10");
        VarPut(s, "ZFLIST.TYPE.SIZE", "10");
        VarPut(s, "ZFLIST.STYLE", "Multi");
        DialogStepsInstall(&steps, &at);
    }
    // Lists are closed before the tasks end. Each FListClose has to change the current list, or
    // this loop would not finish.
    ~FListDialogs() {
        while (FListCurrent(t.s)) FListClose(t.s);
        t.TasksEnd();
    }
    // Returns a std::string so that tests compare text rather than pointers.
    std::string Var(const std::string& name) { return VarGet(t.s, name.c_str()); }
    // The path rows and include boxes, "path|flag" joined by blanks.
    std::string Rows() {
        // A row without path and flag gives a bare "|", and an empty row that still has a flag
        // gives "|FALSE", so leftovers in emptied rows are seen too.
        std::string all;
        for (int i = 1; i <= 8; i++)
            all += (i > 1 ? " " : "") + Var("ZMULTOPEN.PATH." + std::to_string(i)) + "|" +
                   Var("MULTOPEN.INCLUDE." + std::to_string(i));
        return all;
    }
};

// ---------------------------------------------------------------------------------------------
// MULTOPEN.

// Empty rows are closed up and each path keeps its own include box.
TEST(Multopen, RowsClosedUpWithTheirIncludeFlags) {
    FListDialogs f;
    // Row 1 has blanks around its path, row 2 is ticked but empty, and row 4 holds the second
    // directory unticked. The path in row 4 moves to row 2 and brings its FALSE along, replacing
    // the TRUE there.
    f.steps = {{"multopen",
                {{"ZMULTOPEN.PATH.1", "  " + f.a + " "}, {"MULTOPEN.INCLUDE.1", "TRUE"},
                 {"MULTOPEN.INCLUDE.2", "TRUE"},
                 {"ZMULTOPEN.PATH.4", f.b}, {"MULTOPEN.INCLUDE.4", "FALSE"},
                 {"ZFLIST.TYPE", "*.txt"}, {"MultOpen.BtnPushed", "OK"}},
                0}};
    DialogCommand(f.t.s, "MULTOPEN");
    EXPECT_EQ(UiMessagesJoined(), "");
    // Row 2's tick stayed with the empty row: the directory moved up into it is not taken.
    EXPECT_EQ(f.Rows(), f.a + "|TRUE " + f.b + "|FALSE | |FALSE | | | |");
    // The directories actually taken, with entry 0 as their count. The unticked one stays in its
    // row but is not among them.
    EXPECT_EQ(f.Var("ZMULT.PATH.0"), "1");
    EXPECT_EQ(f.Var("ZMULT.PATH.1"), f.a);
    SessionVar* row2 = VarFindOrCreate(f.t.s, "ZMULTOPEN.PATH.2");
    // The rows have to be marked persistent, also the one just filled by closing up.
    EXPECT_TRUE(row2->persistent);
    FList* fl = FListCurrent(f.t.s);
    ASSERT_NE(fl, nullptr);
    // Only one.txt is left: two.cbl fails the mask *.txt, and three.txt lies in the directory that
    // is not ticked.
    EXPECT_EQ(fl->dirList->fileCount, 1);
    // One directory leaves the File List style as it was.
    EXPECT_EQ(f.Var("ZFLIST.STYLE"), "Multi");
    EXPECT_EQ(f.Var("ZFLIST.SHOW"), "FileOnly");
}

TEST(Multopen, TwoDirectoriesListedTogether) {
    FListDialogs f;
    f.steps = {{"multopen",
                {{"ZMULTOPEN.PATH.1", f.a}, {"MULTOPEN.INCLUDE.1", "TRUE"}, {"ZMULTOPEN.PATH.2", f.b},
                 {"MULTOPEN.INCLUDE.2", "TRUE"}, {"ZFLIST.TYPE", "*.txt;*.cbl"}, {"MultOpen.BtnPushed", "OK"}},
                0}};
    DialogCommand(f.t.s, "MULTOPEN");
    EXPECT_EQ(UiMessagesJoined(), "");
    FList* fl = FListCurrent(f.t.s);
    ASSERT_NE(fl, nullptr);
    // The two masks over both directories give one.txt, two.cbl and three.txt. Losing either a
    // mask or a directory would lower the count.
    EXPECT_EQ(fl->dirList->fileCount, 3);
    // With more than one directory the style changes from the Multi set by the fixture to Single.
    EXPECT_EQ(f.Var("ZFLIST.STYLE"), "Single");
    // The first path and the mask as typed also head their numbered history lists.
    EXPECT_EQ(f.Var("ZFLIST.PATH.1"), f.a);
    EXPECT_EQ(f.Var("ZFLIST.TYPE.1"), "*.txt;*.cbl");
    // The dialog's task made way for the File List.
    EXPECT_EQ(TaskTop(f.t.s)->flist, fl);
    EXPECT_EQ(TaskTop(f.t.s)->link.next, nullptr);
}

TEST(Multopen, RefusalsShowTheDialogAgain) {
    struct Case {
        const char* what;
        // Merged over a valid answer, so each case departs from it only in the fields named here.
        Fields fields;  // besides row 1 ticked and holding directory a
        std::string said;
    } cases[] = {
        {"missing directory", {{"ZMULTOPEN.PATH.2", "C:\\no\\such\\dir"}, {"MULTOPEN.INCLUDE.2", "TRUE"}},
         "Invalid path:\n\nC:\\no\\such\\dir"},
        {"nothing ticked", {{"MULTOPEN.INCLUDE.1", "FALSE"}}, "No paths were checked, no action was taken."},
        {"no mask", {{"ZFLIST.TYPE", "   "}}, "NAME field is required."},
        {"blank between masks", {{"ZFLIST.TYPE", "*.txt *.cbl"}},
         "NAME field has embedded blank, use semicolon(;) to separate types."},
        {"trailing blank", {{"ZFLIST.TYPE", "*.txt "}},
         "NAME field has embedded blank, use semicolon(;) to separate types."},
        {"no wildcard", {{"ZFLIST.TYPE", "one.txt"}}, "NAME field requires '?' or '*' wildcard character."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FListDialogs f;
        // On its own this answer would open a list of the first directory; the case's fields then
        // replace or add to it.
        Fields fields = {{"ZMULTOPEN.PATH.1", f.a}, {"MULTOPEN.INCLUDE.1", "TRUE"}, {"ZFLIST.TYPE", "*.*"},
                         {"MultOpen.BtnPushed", "OK"}};
        for (const auto& v : c.fields) fields[v.first] = v.second;
        f.steps = {{"multopen", fields, 0}};
        DialogCommand(f.t.s, "MULTOPEN");
        EXPECT_EQ(UiMessagesJoined(), c.said);
        // A refusal opens no list, removes the dialog's task and posts the dialog again, so the
        // user gets back to it through the queue.
        EXPECT_EQ(FListCurrent(f.t.s), nullptr);
        EXPECT_EQ(TaskTop(f.t.s), nullptr);
        EXPECT_EQ(Ui().posted, std::vector<std::string>{"DIALOG MULTOPEN"});
    }
}

// With search strings only the files holding one stay; when none does the File List ends again.
TEST(Multopen, SearchStringsNarrowTheList) {
    // The mask *.* takes in all three files, and only three.txt holds gamma. The second word is in
    // none of them.
    for (const char* find : {"gamma", "nowhere"}) {
        SCOPED_TRACE(find);
        FListDialogs f;
        f.steps = {{"multopen",
                    {{"ZMULTOPEN.PATH.1", f.a}, {"MULTOPEN.INCLUDE.1", "TRUE"}, {"ZMULTOPEN.PATH.2", f.b},
                     {"MULTOPEN.INCLUDE.2", "TRUE"}, {"ZFLIST.TYPE", "*.*"}, {"Multopen.Find.1", find},
                     {"MultOpen.BtnPushed", "OK"}},
                    0}};
        DialogCommand(f.t.s, "MULTOPEN");
        FList* fl = FListCurrent(f.t.s);
        if (std::string(find) == "gamma") {
            ASSERT_NE(fl, nullptr) << UiMessagesJoined();
            // Files without the string are not removed from the list but marked excluded, so the
            // list has to be walked to count those still shown.
            int shown = 0;
            // The list links plain nodes; the cast works because the node is the start of each
            // DirEntry.
            for (DListNode* n = fl->dirList->files.head; n; n = n->next)
                if (!reinterpret_cast<DirEntry*>(n)->excluded) shown++;
            EXPECT_EQ(shown, 1);
        } else {
            EXPECT_EQ(fl, nullptr);
            // The empty File List must not leave its task behind either.
            EXPECT_EQ(TaskTop(f.t.s), nullptr);
        }
    }
}

TEST(Multopen, BrowseFillsItsRowAndShowsTheDialogAgain) {
    // An empty choice plays the user cancelling the folder chooser, in which case the row keeps
    // what it held.
    for (const char* chosen : {"D:\\Picked", ""}) {
        FListDialogs f;
        VarPut(f.t.s, "ZMULTOPEN.PATH.5", "C:\\was");
        Ui().folderChosen = chosen;
        // The button's text carries the row number, so "5 Browse" has to fill row 5. A search
        // string is typed as well, to see that it outlives the round trip.
        f.steps = {{"multopen", {{"MultOpen.BtnPushed", "5 Browse"}, {"Multopen.Find.2", "x"}}, 0}};
        DialogCommand(f.t.s, "MULTOPEN");
        EXPECT_EQ(f.Var("ZMULTOPEN.PATH.5"), *chosen ? chosen : "C:\\was");
        // The typed string is saved in its lasting variable before the dialog is posted again;
        // otherwise browsing would lose it.
        EXPECT_EQ(f.Var("ZFLIST.FIND.2"), "x");
        EXPECT_EQ(Ui().folderBrowses.size(), 1u);
        EXPECT_EQ(Ui().posted, std::vector<std::string>{"DIALOG MULTOPEN"});
        EXPECT_EQ(TaskTop(f.t.s), nullptr);
        EXPECT_EQ(FListCurrent(f.t.s), nullptr);
    }
}

// ---------------------------------------------------------------------------------------------
// FLISTHELP, FLISTLCMDS, FLISTOPTIONS.

std::vector<std::string> g_commands;
// Stands in for the primary command executor and notes each line. If a task is still on top it
// adds a remark, so a plain expected line also proves that the dialog removed its task before
// running the command.
int CommandRecord(SessionContext* s, const char* line) {
    g_commands.push_back(std::string(line) + (TaskTop(s) ? " (task left)" : ""));
    return 0;
}

TEST(FListHelpDialog, ButtonsRunTheirHelpPage) {
    // Maps a button's text to the commands it has to run. An unknown button runs nothing and is no
    // error.
    const std::map<std::string, std::vector<std::string>> cases = {
        {"File List Primary Commands", {"HELP DIALOG QRFFPCMD"}},
        {"File List Line Commands", {"HELP DIALOG QRFFLCMD"}},
        {"File List Fields", {"HELP README FLISTFIELDS"}},
        {"Something else", {}},
    };
    for (const auto& c : cases) {
        FListDialogs f;
        // The record is global and shared by the rounds, so it is emptied before each.
        g_commands.clear();
        g_calls.pcmdExecute = CommandRecord;
        f.steps = {{"FLISTHELP", {{"FlistHelp.BtnPushed", c.first}}, 0}};
        DialogCommand(f.t.s, "FLISTHELP");
        EXPECT_EQ(g_commands, c.second) << c.first;
        EXPECT_EQ(TaskTop(f.t.s), nullptr);
    }
}

// A line command is taken only from exactly one selected row, whether confirmed by button or by
// popup. Another number of rows is refused and the dialog posted again, while a cancel ends
// without a message.
TEST(FListLcmdsDialog, OneChosenRowBecomesTheLineCommand) {
    struct Case {
        const char* what;
        Fields fields;
        int result;
        const char* lcmd;
        const char* said;
        std::vector<std::string> posted;
    } cases[] = {
        {"Rename selected",
         {{"FlistLcmds.BtnPushed", "Select"}, {"FlistLcmds.List.Reply.0", "1"}, {"FlistLcmds.List.Reply.1", "Rename"}},
         0, "Rename", "", {}},
        {"popup choice",
         {{"FlistLcmds.Popup.Reply", "Select"}, {"FlistLcmds.List.Reply.0", "1"}, {"FlistLcmds.List.Reply.1", "Touch"}},
         0, "Touch", "", {}},
        {"two rows",
         {{"FlistLcmds.BtnPushed", "Select"}, {"FlistLcmds.List.Reply.0", "2"}, {"FlistLcmds.List.Reply.1", "Edit"}},
         0, "", "Select one entry only.", {"DIALOG FlistLcmds"}},
        {"no row", {{"FlistLcmds.BtnPushed", "Select"}, {"FlistLcmds.List.Reply.0", "0"}}, 0, "",
         "Select one entry only.", {"DIALOG FlistLcmds"}},
        {"cancelled", {{"FlistLcmds.List.Reply.0", "1"}, {"FlistLcmds.List.Reply.1", "Edit"}}, 3, "", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FListDialogs f;
        // An old value is put in first, so the empty results below show that the handler clears it
        // rather than leaving the previous command in place.
        VarPut(f.t.s, "ZFLIST.LCMD", "stale");
        VarPut(f.t.s, "FlistLcmds.Popup.Reply", "");
        f.steps = {{"FlistLcmds", c.fields, c.result}};
        DialogCommand(f.t.s, "FLISTLCMDS");
        EXPECT_EQ(f.Var("ZFLIST.LCMD"), c.lcmd);
        EXPECT_EQ(UiMessagesJoined(), c.said);
        EXPECT_EQ(Ui().posted, c.posted);
        EXPECT_EQ(TaskTop(f.t.s), nullptr);
        // The rows are filled before the dialog is answered, so the count and the entries are
        // checked for the cancelled case too.
        EXPECT_EQ(f.Var("FlistLcmds.List.0"), "21");
        EXPECT_EQ(f.Var("FlistLcmds.List.8"), "Rename");
        EXPECT_EQ(f.Var("FlistLcmds.List.21"), "Restore");
    }
}

TEST(FListOptionsDialog, ConfirmedOptionsAreWritten) {
    // The same changes are once confirmed with 0 and once cancelled with 3; only the first may
    // have an effect.
    for (int result : {0, 3}) {
        FListDialogs f;
        VarPut(f.t.s, "ZFLIST.PATH.SIZE", "10");
        f.steps = {{"FLISTOPTIONS", {{"ZFLIST.OPTION.MAXPATHHISTORY", "20"}, {"ZFLIST.OPTION.VSCROLL", "HALF"}}, result}};
        DialogCommand(f.t.s, "FLISTOPTIONS");
        const std::string file = f.t.Path("vynoptions.flist.txt");
        if (result == 0) {
            // The history option is carried over to the size variable in use, which goes from 10
            // to 20.
            EXPECT_EQ(f.Var("ZFLIST.PATH.SIZE"), "20");
            const std::string text = FileRead(file);
            // The file holds an option name without its ZFLIST.OPTION. prefix, a blank and the
            // value.
            EXPECT_NE(text.find("MAXPATHHISTORY 20\r\n"), std::string::npos) << text;
            EXPECT_NE(text.find("VSCROLL HALF\r\n"), std::string::npos) << text;
            EXPECT_EQ(UiMessagesJoined(),
                      "Changes to File List Options will only apply to File Lists launched after this dialog completes.");
        } else {
            EXPECT_EQ(f.Var("ZFLIST.PATH.SIZE"), "10");
            // After a cancel the options file must not even have been created.
            EXPECT_EQ(GetFileAttributesA(file.c_str()), INVALID_FILE_ATTRIBUTES);
            EXPECT_EQ(UiMessagesJoined(), "");
        }
        EXPECT_EQ(TaskTop(f.t.s), nullptr);
    }
}

// The shipped definitions bind the variables the handlers set and read.
TEST(FListDialogDefinitions, BindTheVariables) {
    TestSession t;
    StartupProgramPaths(t.s, InstallTreeProgram().c_str());
    VarPut(t.s, "ZPATH.DIALOGS", "");
    // For each dialog the variables it binds, in the order of its objects. Order and spelling are
    // compared exactly, so a field added to a definition has to be added here as well.
    const std::map<std::string, std::vector<std::string>> cases = {
        {"DYNLISTOPEN", {"DYNLISTOPEN.List"}},
        {"DYNLISTNEW",
         {"DYNLISTNEW.Name", "DYNLISTNEW.Description", "DYNLISTNEW.Scope", "DYNLISTNEW.Path", "DYNLISTNEW.Type",
          "DYNLISTNEW.Show", "DYNLISTNEW.Style", "DYNLISTNEW.Sort", "DYNLISTNEW.SortAD", "DYNLISTNEW.Mode",
          "DYNLISTNEW.Profile", "DYNLISTNEW.Imacro", "DYNLISTNEW.Xmacro", "DYNLISTNEW.QueueCmd"}},
        {"MULTOPEN",
         {"MULTOPEN.INCLUDE.1", "ZMULTOPEN.PATH.1", "MULTOPEN.INCLUDE.2", "ZMULTOPEN.PATH.2", "MULTOPEN.INCLUDE.3",
          "ZMULTOPEN.PATH.3", "MULTOPEN.INCLUDE.4", "ZMULTOPEN.PATH.4", "MULTOPEN.INCLUDE.5", "ZMULTOPEN.PATH.5",
          "MULTOPEN.INCLUDE.6", "ZMULTOPEN.PATH.6", "MULTOPEN.INCLUDE.7", "ZMULTOPEN.PATH.7", "MULTOPEN.INCLUDE.8",
          "ZMULTOPEN.PATH.8", "ZFLIST.TYPE", "MULTOPEN.Find.1", "MULTOPEN.Find.2", "MULTOPEN.Find.3",
          "MULTOPEN.Find.4"}},
        {"FLISTHELP", {}},
        {"FLISTLCMDS", {"FLISTLCMDS.List"}},
    };
    for (const auto& c : cases) {
        DialogDef* def = DialogDefRead(t.s, c.first.c_str());
        ASSERT_NE(def, nullptr) << c.first << ": " << UiMessagesJoined();
        std::vector<std::string> vars;
        for (DListNode* n = def->objects.head; n; n = n->next) {
            DialogObj* o = reinterpret_cast<DialogObj*>(n);
            // Objects that bind no variable have an empty name and are left out of the comparison.
            if (o->var[0]) vars.push_back(o->var);
        }
        EXPECT_EQ(vars, c.second) << c.first;
    }
    // The options dialog binds every File List option and nothing else.
    DialogDef* def = DialogDefRead(t.s, "FLISTOPTIONS");
    ASSERT_NE(def, nullptr);
    int bound = 0;
    for (DListNode* n = def->objects.head; n; n = n->next) {
        DialogObj* o = reinterpret_cast<DialogObj*>(n);
        if (!o->var[0]) continue;
        bound++;
        // Checks the prefix of each bound variable; together with the count this catches a stray
        // variable as well as a lost one.
        EXPECT_EQ(std::string(o->var).rfind("ZFLIST.OPTION.", 0), 0u) << o->var;
    }
    EXPECT_EQ(bound, 22);
    // Indexing the first message is fine although the list should be empty: the streamed text is
    // evaluated only when the expectation fails, and then there is at least one.
    EXPECT_TRUE(Ui().messages.empty()) << Ui().messages[0];
}

}  // namespace
