// The Compare, directory compare and convert chain dialogs answered as a user answers them: fields
// filled, a button pressed, the commands they post run as the main window runs them; the reports
// and converted files they leave, and a task list with no dialog task left behind.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "core/xlate.h"
#include "dialogs/comparedlg.h"
#include "dialogs/convchain.h"
#include "edit/edit_open_fixture.h"
#include "filelist/fileutil_fixture.h"

namespace {

// Each test drives real dialog code without a screen: a DialogUser opens an edit, installs
// scripted answers, executes a command line and then drains the commands that were posted, and the
// checks read what is left in session variables, recorded messages, files and the task list. An
// answer pairs a dialog name with field values and a result, where 0 goes ahead and 3 cancels.
// Answers are used up in order, so a script must list each showing of a dialog, including the
// repeat after a refusal. Dirs adds two folders to compare and a report folder. The first two
// tests need no dialog and call the splitting and length helpers directly.
TEST(CompareDialog, FileSpecSplit) {
    SessionContext* s = new SessionContext();
    // The install folder supplies the drive for a spec that names none: with D:\vyn, both an empty
    // spec and a bare a.txt come back with the folder D:\.
    strcpy(s->installDir, "D:\\vyn");
    struct Case {
        // A root keeps its backslash (C:\) while other folders lose theirs (C:\data). The
        // extension is taken from the last part of the path alone, so C:\dir.x\file gives *.* and
        // not *.x\file.
        const char *spec, *dir, *mask;
    } cases[] = {
        {"", "D:\\", "*.*"},
        {"C:\\a.txt", "C:\\", "*.txt"},
        {"C:\\dir.x\\file", "C:\\dir.x", "*.*"},
        {"C:\\data\\a.txt", "C:\\data", "*.txt"},
        {"a.txt", "D:\\", "*.txt"},
    };
    for (const Case& c : cases) {
        char dir[300], mask[64];
        FileSpecSplit(s, dir, sizeof dir, mask, sizeof mask, c.spec);
        EXPECT_STREQ(c.dir, dir) << c.spec;
        EXPECT_STREQ(c.mask, mask) << c.spec;
    }
    delete s;
}

TEST(ConvertChain, RecordLengths) {
    EXPECT_TRUE(ConvLengthValid("80"));
    EXPECT_TRUE(ConvLengthValid("1"));
    // The whole text has to be digits with a value above zero, so a number followed by letters is
    // refused and not read as 80. The ten-digit value would still fit a 32-bit int, so its refusal
    // does not depend on an overflow.
    for (const char* bad : {"", "0", "00", "80abc", "abc", "-5", " 80", "1234567890"})
        EXPECT_FALSE(ConvLengthValid(bad)) << bad;
}

// The user's edit, below every dialog; the dialogs answered in turn, message pop-ups shown as the
// real ones are (their own task, OK).
struct DialogUser {
    // Declared first because s() and Path() reach the session and the test folder through it; the
    // constructor body already relies on both.
    OpenEdit o{{"u1"}, "user.txt"};
    std::vector<DialogStep> steps;
    size_t at = 0;
    SessionContext* s() { return o.t.s; }
    std::string Path(const std::string& name) const { return o.t.Path(name); }
    std::string Write(const std::string& name, const std::string& bytes) {
        FileWrite(Path(name), bytes);
        return Path(name);
    }

    DialogUser() {
        // Points temporary output at the test's own folder, which is why the tests can look for
        // VynCompare.txt through Path().
        VarPut(s(), "ZPATH.TEMP", o.t.dir.c_str());
        // The translate tables are reset without naming a session, so they are shared beyond this
        // one. Resetting here and again in the destructor keeps tables loaded under one test's
        // paths from serving the next.
        XlateTblsReset();
        const std::string profiles = ShippedProfilesDir();
        VarPut(s(), "ZPATH.XLATETBLS", profiles.c_str());
        // The dialogs folder is the sibling of the profiles folder: the last path part is cut off
        // and \Dialogs appended, so X\Profiles gives X\Dialogs.
        VarPut(s(), "ZPATH.DIALOGS", (profiles.substr(0, profiles.rfind('\\')) + "\\Dialogs").c_str());
        // The task bar's once-only note on clipped names (the test has no font) is not these flows'.
        s()->taskBarClipMsgShown = 1;
    }
    ~DialogUser() {
        XlateTblsReset();
    }
    // Runs the command line, then every command it posted, in order, as the main window would.
    void Run(const char* line, std::vector<DialogStep> answers) {
        // The answers and the index must be in place before the install, and the install before
        // the command, since a dialog may ask for its first answer while the command line is still
        // executing.
        steps = std::move(answers);
        at = 0;
        DialogStepsInstall(&steps, &at, true);
        // These records belong to the shared Ui() object and would otherwise add up over several
        // Runs. After the clearing, UiMessagesJoined() and Dialogs() speak for the latest Run
        // alone.
        Ui().messages.clear();
        Ui().dialogs.clear();
        Ui().posted.clear();
        Ui().postedAt.clear();
        PcmdExecute(s(), line);
        PostedRun();
        // Catches a flow that ended early: with two answers given and one dialog shown, at stays
        // at 1 and the sizes differ.
        EXPECT_EQ(steps.size(), at) << "answers left over";
    }
    void PostedRun() {
        // A command may post further commands, so the queue is read afresh on each pass instead of
        // being walked once. The limit of 40 turns commands that keep posting each other into a
        // failed check below and not an endless loop.
        for (int guard = 0; guard < 40 && !Ui().postedAt.empty(); guard++) {
            // Taken before the erase, because the entry is gone afterwards. The command is run
            // through the very pointer that was recorded, not through the text kept in posted.
            const char* posted = Ui().postedAt.front();
            // posted and postedAt run in parallel, so both lose their front entry together. This
            // happens before the command runs, so that anything it posts queues up behind the
            // entries still waiting.
            Ui().posted.erase(Ui().posted.begin());
            Ui().postedAt.erase(Ui().postedAt.begin());
            PostedCommandRun(s(), posted);
        }
        // The streamed text is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(Ui().posted.empty()) << Ui().posted.front();
    }
    // The names of the dialog tasks on the task list, top first.
    std::string DialogTasks() {
        std::string names;
        for (DListNode* n = s()->taskList.head; n; n = n->next) {
            // The list links plain nodes; the cast depends on the link being at the very start of
            // TaskNode.
            TaskNode* t = reinterpret_cast<TaskNode*>(n);
            if (t->kind == TASK_DIALOG) names += (names.empty() ? "" : " ") + std::string(t->name);
        }
        return names;
    }
    // Joins the dialogs shown in the last Run, in order of appearance. Message pop-ups are among
    // them as PopupMsg, so one string proves both which dialogs came up and how often.
    std::string Dialogs() {
        std::string all;
        for (const std::string& d : Ui().dialogs) all += (all.empty() ? "" : " ") + d;
        return all;
    }
    // The user's edit is on top again, with nothing of the dialogs left.
    void BackAtTheEdit() {
        EXPECT_EQ("", DialogTasks());
        // Guards the dereference on the next line. A fatal failure here leaves this helper only;
        // the calling test carries on.
        ASSERT_TRUE(TaskTop(s()));
        EXPECT_EQ(o.e, TaskTop(s())->edit);
    }
};

// ---------------------------------------------------------------------------------------------
// COMPARE.

std::map<std::string, std::string> CompareFields(const std::string& oldFile, const std::string& newFile,
                                                  const char* mode, const char* button = "OK") {
    // Valid settings throughout, so a test changes just the fields it is about. Whitespace and
    // case are set to be ignored on purpose: Quick has to override them and Full has to honour
    // them.
    return {{"Compare.SpecOld", oldFile},       {"Compare.SpecNew", newFile},
            {"Compare.ColStart", "1"},          {"Compare.ColEnd", "80"},
            {"Compare.Mode", mode},             {"Compare.MaxReclen", "80"},
            {"Compare.Terminators", "TRUE"},    {"Compare.EBCDIC", "FALSE"},
            {"Compare.IgnoreWhitespace", "TRUE"}, {"Compare.IgnoreEmptyLines", "FALSE"},
            {"Compare.IgnoreCase", "TRUE"},     {"Compare.BtnPushed", button}};
}

TEST(CompareDialog, QuickCompareShowsItsResultAndEnds) {
    struct Case {
        const char* what;
        const char* command;
        std::string oldText, newText;
        // The result the scripted dialog returns, not the outcome of the compare: 0 for the three
        // that go ahead, 3 for the cancelled one.
        int result;
        const char* messages;
    } cases[] = {
        {"match", "COMPARE", "a\r\nb\r\n", "a\r\nb\r\n", 0, "FILECOMP20: Quick file compare result: files match."},
        {"inserted line", "DIALOG COMPARE", "a\r\n", "a\r\nb\r\n", 0, "FILECOMP25: Quick compare: first new line inserted at 2."},
        {"an empty file is an empty file", "COMPARE", "", "x\r\n", 0,
         "FILECOMP25: Quick compare: first new line inserted at 1."},
        {"cancelled", "COMPARE", "a\r\n", "b\r\n", 3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DialogUser u;
        const std::string o = u.Write("old.txt", c.oldText), n = u.Write("new.txt", c.newText);
        // A setting from before, different from what is typed, so that the cancelled case can show
        // that the typed name was not stored.
        VarPut(u.s(), "ZCOMP.SPEC.OLD", "C:\\before.txt");
        u.Run(c.command, {{"compare", CompareFields(o, n, "Quick"), c.result}});
        EXPECT_EQ(c.messages, UiMessagesJoined());
        // The result is the end: the dialog is not shown again after it.
        EXPECT_EQ(c.result == 0 ? "compare PopupMsg" : "compare", u.Dialogs());
        u.BackAtTheEdit();
        // The conditional yields a std::string, so the comparison is by content and not by
        // address.
        EXPECT_EQ(c.result == 0 ? o : "C:\\before.txt", VarGet(u.s(), "ZCOMP.SPEC.OLD"));
        if (c.result == 0) {
            // Quick compares exactly, whatever the ignore boxes said; the settings are kept.
            EXPECT_STREQ("FALSE", VarGet(u.s(), "ZCOMP.IGNORE.WHITESPACE"));
            EXPECT_STREQ("FALSE", VarGet(u.s(), "ZCOMP.IGNORE.CASE"));
            EXPECT_TRUE(VarFindOrCreate(u.s(), "ZCOMP.SPEC.NEW")->persistent);
        }
        // Quick answers with a message alone, so no report may appear in the temporary folder.
        EXPECT_EQ("<missing>", FileRead(u.Path("VynCompare.txt")));
    }
}

TEST(CompareDialog, FullCompareReportInBrowse) {
    DialogUser u;
    const std::string o = u.Write("old.txt", "a\r\nb  c\r\nd\r\n"), n = u.Write("new.txt", "a\r\nB C\r\ne\r\n");
    // The report prints each file's time, so both are set to a known one before the compare reads
    // them.
    FileTimeFix(o);
    FileTimeFix(n);
    // The comparison with the whole expected text below also proves that the new report replaces
    // this one and is not appended to it.
    u.Write("VynCompare.txt", "an earlier report");
    u.Run("COMPARE", {{"compare", CompareFields(o, n, "Full"), 0}});
    EXPECT_EQ("", UiMessagesJoined());
    const std::string expected =
        "    ------------\r\n    File Compare\r\n    ------------\r\n\r\n    Report:   Full\r\n\r\n"
        "    Options:  RECFM=V,\r\n              Charset=ASCII,\r\n              IgnoreWhitespace(ON),\r\n"
        "              IgnoreEmptyLines(OFF),\r\n              IgnoreCase(ON)\r\n\r\n"
        "    Columns:  1 through 80\r\n\r\n"
        "    Old file: 2024-03-05 06:07:08, 12 bytes, 3 lines\r\n    " + o + "\r\n\r\n"
        "    New file: 2024-03-05 06:07:08, 11 bytes, 3 lines\r\n    " + n + "\r\n\r\n"
        "    D 000003 'd\r\n    I 000003 'e\r\n\r\n"
        "    Summary:  1 lines deleted,  1 lines inserted,  2 lines matched\r\n\r\n"
        "    -------------\r\n    End of Report\r\n    -------------\r\n";
    EXPECT_EQ(expected, FileRead(u.Path("VynCompare.txt")));
    // The report is on top in Browse, the dialog gone; ending the Browse brings back the edit.
    EXPECT_EQ("compare", u.Dialogs());
    EXPECT_EQ("", u.DialogTasks());
    EditRecord* report = EditOfTopTask(u.s());
    ASSERT_TRUE(report);
    EXPECT_EQ('B', report->mode);
    EXPECT_STREQ("VynCompare.txt", report->fileName);
    // No answers are given: in contrast to the directory compare, ending this Browse must not
    // bring the dialog up again.
    u.Run("END", {});
    EXPECT_EQ("", u.Dialogs());
    u.BackAtTheEdit();
}

TEST(CompareDialog, RefusedValuesShowTheDialogAgain) {
    DialogUser u;
    const std::string o = u.Write("old.txt", "a\r\n"), n = u.Write("new.txt", "b\r\n");
    const std::string report = u.Path("VynCompare.txt");
    // Placed before the cases so that the check at the end shows that no refusal wrote a report,
    // not even the case that names this file as a compare input.
    FileWrite(report, "kept\r\n");
    struct Case {
        const char* what;
        std::map<std::string, std::string> fields;
        const char* message;
    } cases[] = {
        {"old without a folder", {{"Compare.SpecOld", "old.txt"}}, "Old file must be fully qualified name."},
        {"old missing", {{"Compare.SpecOld", u.Path("none.txt")}}, "Old file does not exist or cannot be read."},
        {"old a folder", {{"Compare.SpecOld", u.o.t.dir}}, "Old file does not exist or cannot be read."},
        {"new missing", {{"Compare.SpecNew", u.Path("none.txt")}}, "New file does not exist or cannot be read."},
        {"from 0", {{"Compare.ColStart", "0"}}, "'From' column must be equal or greater than 1."},
        {"to empty", {{"Compare.ColEnd", ""}}, "'To' column must be equal or greater than 'From' column."},
        {"same name", {{"Compare.SpecNew", o}}, "CompareFile: names are identical."},
        {"the report compared in Full", {{"Compare.SpecNew", report}, {"Compare.Mode", "Full"}},
         "The compare report VynCompare.txt cannot be one of the compared files."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts from valid fields and overlays the case's own, so the refusal can come from those
        // alone. Every field is supplied anew, which keeps a bad value of one case out of the next
        // although they share a session.
        auto fields = CompareFields(o, n, "Quick");
        for (const auto& f : c.fields) fields[f.first] = f.second;
        // The first answer is refused and the dialog returns; the second, with no fields, cancels
        // it. Without the second the flow would have no way to end.
        u.Run("COMPARE", {{"compare", fields, 0}, {"compare", {}, 3}});
        EXPECT_EQ(c.message, UiMessagesJoined());
        EXPECT_EQ("compare compare", u.Dialogs());
        u.BackAtTheEdit();
        // The refused value is what the dialog shows again.
        for (const auto& f : c.fields) {
            // Translates the dialog's field name to the stored setting. Anything not named here
            // falls through to MODE, so a case that uses another field needs its own branch.
            const std::string setting = "ZCOMP." + std::string(f.first == "Compare.SpecOld"    ? "SPEC.OLD"
                                                               : f.first == "Compare.SpecNew"  ? "SPEC.NEW"
                                                               : f.first == "Compare.ColStart" ? "COL.START"
                                                               : f.first == "Compare.ColEnd"   ? "COL.END"
                                                                                               : "MODE");
            EXPECT_EQ(f.second, VarGet(u.s(), setting.c_str()));
        }
    }
    EXPECT_EQ("kept\r\n", FileRead(report));
}

TEST(CompareDialog, BrowseChoosesAFileOrKeepsTheSetting) {
    DialogUser u;
    const std::string o = u.Write("old.txt", "a\r\n"), n = u.Write("new.txt", "b\r\n");
    for (const char* chosen : {"C:\\data\\chosen.txt", ""}) {
        SCOPED_TRACE(chosen);
        // Set again on each pass, because the first pass leaves the chosen name in the setting and
        // the second has to show that n survives a cancelled chooser.
        VarPut(u.s(), "ZCOMP.SPEC.NEW", n.c_str());
        // A copy of its own for the lambda, which captures it by value and so holds no reference
        // to a variable of the loop.
        std::string pick = chosen;
        // The dialog's own task is gone before the chooser opens.
        Ui().onOpenFile = [pick](SessionContext* s, UiOpenFileRequest* r) {
            EXPECT_FALSE(DialogTaskOnTop(s, "compare"));
            // Returning 0 stands for a cancelled chooser and leaves the request's file name
            // untouched.
            if (pick.empty()) return 0;
            snprintf(r->file, r->fileSize, "%s", pick.c_str());
            return 1;
        };
        // Run does not clear this list, so without this the second pass would find two requests
        // where one is expected.
        Ui().openFiles.clear();
        // Button 2 with the new file empty starts in the old file's folder with its extension.
        // The columns typed stay in the dialog shown again.
        auto fields = CompareFields(o, "", "Quick", "2");
        // Different from the default of 1, so finding 5 afterwards shows that the typed value was
        // kept and not filled in again.
        fields["Compare.ColStart"] = "5";
        u.Run("COMPARE", {{"compare", fields, 0}, {"compare", {}, 3}});
        // The new file field was sent empty, yet after a cancelled chooser the setting still holds
        // n and not the empty text.
        EXPECT_EQ(pick.empty() ? n : pick, VarGet(u.s(), "ZCOMP.SPEC.NEW"));
        EXPECT_STREQ("5", VarGet(u.s(), "Compare.ColStart"));
        EXPECT_EQ(o, VarGet(u.s(), "Compare.SpecOld"));
        ASSERT_EQ(1u, Ui().openFiles.size());
        // The bars on both sides make this a match on the complete folder; a longer path that
        // merely begins with it would not pass.
        EXPECT_NE(std::string::npos, Ui().openFiles[0].find("|" + u.o.t.dir + "|"));
        EXPECT_EQ("compare compare", u.Dialogs());
        u.BackAtTheEdit();
    }
}

// ---------------------------------------------------------------------------------------------
// COMPAREDIR.

struct Dirs : DialogUser {
    std::string a, b, r;
    Dirs() {
        a = Path("A"), b = Path("B"), r = Path("R");
        // The order matters: CreateDirectoryA does not create parents, so A must exist before the
        // folder inside it. That folder is named sub.txt to fit the *.txt type, which shows that
        // it is listed as a sub-directory and not counted as a file.
        for (const std::string& d : {a, b, r, a + "\\sub.txt"}) CreateDirectoryA(d.c_str(), nullptr);
        FileWrite(a + "\\same.txt", "1234");
        FileWrite(b + "\\same.txt", "1234");
        // The names differ in letter case only and must pair up as one file, reported under the
        // spelling from A.
        FileWrite(a + "\\readme.txt", "r");
        FileWrite(b + "\\README.TXT", "r");
        // Equal in size and different in the last byte, so only reading the contents can tell them
        // apart. The size.txt pair below differs in length already.
        FileWrite(a + "\\diff.txt", "abcd");
        FileWrite(b + "\\diff.txt", "abce");
        FileWrite(a + "\\size.txt", "abc");
        FileWrite(b + "\\size.txt", "abcd");
        FileWrite(a + "\\onlya.txt", "");
        FileWrite(b + "\\onlyb.txt", "");
        // Outside the *.txt type, so it must be absent from the report. That leaves five files on
        // each side: two that match, two that do not and one without a partner.
        FileWrite(a + "\\other.dat", "");
    }
    std::map<std::string, std::string> Fields(const std::string& report, const char* type = "*.txt",
                                              const char* button = "Compare") {
        return {{"CompDir.PathA", a}, {"CompDir.PathB", b}, {"CompDir.PathReport", report},
                {"CompDir.FileType", type}, {"CompDir.BtnPushed", button}};
    }
};

TEST(CompareDirectories, ReportInBrowseAndTheDialogBelowIt) {
    Dirs d;
    const char* sep = "\n  ----------------------------------------------------------------------\n\n";
    const std::string expected =
        std::string("\n  ------------------------\n  Directory Compare Report\n  ------------------------\n") + sep +
        "  PathA: " + d.a + "\n  PathB: " + d.b + "\n" + sep +
        "  Sub-directories in PathA that are not compared:\n\n    sub.txt\n" + sep +
        "  readme.txt  In A & B, match\n"
        "  same.txt    In A & B, match\n" + sep +
        "  diff.txt    In A & B, no match\n"
        "  size.txt    In A & B, no match\n" + sep +
        "  onlya.txt   In path A, not in B\n" + sep +
        "  onlyb.txt   In path B, not in A\n"
        "\n  -------\n  Summary\n  -------\n\n"
        "  Total files in Path A:       0005\n\n"
        "  Total files in Path B:       0005\n\n"
        "  Total files in B match A:    0002\n\n"
        "  Total files in B nomatch A:  0002\n\n"
        "  Total files in A not in B:   0001\n\n"
        "  Total files in B not in A:   0001\n\n"
        "  -------------\n  End of Report\n  -------------\n";
    d.Run("COMPAREDIR", {{"compdir", d.Fields(d.r), 0}});
    EXPECT_EQ("", UiMessagesJoined());
    std::string text = FileRead(d.r + "\\CompareDirectory.txt"), lf;
    // Drops the carriage returns so that the expected text can be written with plain line feeds.
    for (char ch : text)
        if (ch != '\r') lf += ch;
    EXPECT_EQ(expected, lf);
    EXPECT_STREQ(d.r.c_str(), VarGet(d.s(), "ZCOMPDIR.PATHREPORT"));
    // The report in Browse on top, the dialog's task alone below it: ending the Browse brings the
    // dialog back, and its Cancel leaves the user's edit as it was.
    EditRecord* report = EditOfTopTask(d.s());
    ASSERT_TRUE(report);
    EXPECT_EQ('B', report->mode);
    EXPECT_STREQ("CompareDirectory.txt", report->fileName);
    // The task list carries the name in capitals, the record of dialogs shown in small letters;
    // the two checks are not interchangeable.
    EXPECT_EQ("COMPDIR", d.DialogTasks());
    // END closes the report and the waiting dialog is shown again, so this Run needs an answer
    // although its command opens no dialog itself.
    d.Run("END", {{"compdir", {}, 3}});
    EXPECT_EQ("compdir", d.Dialogs());
    d.BackAtTheEdit();
}

TEST(CompareDirectories, RefusalsShowTheDialogAgain) {
    Dirs d;
    struct Case {
        const char* what;
        // Between them the cases reach the report folder by a trailing backslash, by the same
        // spelling and by a different letter case, so a plain text comparison of the paths would
        // let some through.
        std::string a, b, report;
        const char* type;
        const char* messages;
    } cases[] = {
        {"no report directory", d.a, d.b, "", "*.txt", "Report directory is required and must be a path"},
        {"report into A", d.a, d.b, d.a + "\\", "*.txt", "Report directory must differ from PathA and PathB"},
        {"report into B", d.a, d.b, d.b, "*.txt", "Report directory must differ from PathA and PathB"},
        {"report into A, other letter case", d.a, d.b, d.a.substr(0, d.a.size() - 1) + "a", "*.txt",
         "Report directory must differ from PathA and PathB"},
        {"no dot", d.a, d.b, d.r, "txt", "File type must contain dot character"},
        {"no wild card", d.a, d.b, d.r, "a.txt", "File type must contain wild card character"},
        {"A not a path", "C:", d.b, d.r, "*.txt", "Directory A is required and must be a path"},
        {"A and B not paths", "", "", d.r, "*.txt",
         "Directory A is required and must be a path | Directory B is required and must be a path"},
        {"A a file", d.a + "\\same.txt", d.b, d.r, "*.txt", "PathA is not a directory"},
        {"B missing", d.a, d.Path("none"), d.r, "*.txt", "Unable to access PathB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto fields = d.Fields(c.report, c.type);
        fields["CompDir.PathA"] = c.a;
        fields["CompDir.PathB"] = c.b;
        d.Run("DIALOG COMPDIR", {{"compdir", fields, 0}, {"compdir", {}, 3}});
        // When neither path is given both messages come from a single attempt, joined by a bar;
        // the user is not told of one and then the other.
        EXPECT_EQ(c.messages, UiMessagesJoined());
        EXPECT_EQ("compdir compdir", d.Dialogs());
        d.BackAtTheEdit();
    }
    // Looks in A and B as well as R, since some cases asked for the report in a compared folder.
    for (const std::string& dir : {d.a, d.b, d.r})
        EXPECT_EQ("<missing>", FileRead(dir + "\\CompareDirectory.txt")) << dir;
}

TEST(CompareDirectories, BrowseChoosesAFolderOrKeepsTheSetting) {
    Dirs d;
    for (const char* chosen : {"C:\\chosen", ""}) {
        SCOPED_TRACE(chosen);
        VarPut(d.s(), "ZCOMPDIR.PATHB", d.b.c_str());
        // An empty choice stands for a cancelled folder chooser, after which the setting must
        // still be B.
        Ui().folderChosen = chosen;
        d.Run("COMPAREDIR", {{"compdir", d.Fields(d.r, "*.txt", "2"), 0}, {"compdir", {}, 3}});
        EXPECT_EQ(*chosen ? chosen : d.b, VarGet(d.s(), "ZCOMPDIR.PATHB"));
        EXPECT_EQ("compdir compdir", d.Dialogs());
        d.BackAtTheEdit();
    }
}

// ---------------------------------------------------------------------------------------------
// The convert chain.

TEST(ConvertChain, EachChainSetsItsModeAndConverts) {
    struct Case {
        const char* what;
        const char* command;
        std::string input;
        // A refused step appears twice in a row: 80abc, or a length of 0, brings the same dialog
        // back, and the following entry gives the value that is accepted.
        std::vector<DialogStep> chain;  // the chain's steps, before the conversion's own dialog
        const char* convertDialog;
        std::map<std::string, std::string> convertFields;
        const char* mode;
        // Worked by hand from the input: to fixed length 3, ab and c become "ab " and "c  "; from
        // length 3 to 2, abc and def are cut to ab and de.
        std::string output;
        const char* messages;
    } cases[] = {
        {"terminators", "DIALOG CONVV1", "a\r\nb\r\n", {{"convv1", {{"Convv1.Vmode", "CRLFTOLF"}}, 0}}, "CONVERT1", {},
         "CRLFTOLF", "a\nb\n", ""},
        {"variable to fixed, 80abc refused", "DIALOG CONVV1", "ab\r\nc\r\n",
         {{"convv1", {{"Convv1.Vmode", "RECFM=V-to-RECFM=F"}}, 0},
          {"convv2", {{"Convv2.NEWLRECL", "80abc"}}, 0},
          {"convv2", {{"Convv2.NEWLRECL", "3"}}, 0}},
         "CONVERT3", {{"ZCONVERT.CHARSET.OLD", "ASCII"}}, "VTOF", "ab c  ", "Fixed record length must be specified"},
        {"fixed record length", "DIALOG CONVF1", "abcdef",
         {{"convf1", {{"Convf1.LRECL", "3"}}, 0},
          {"convf2", {{"Convf2.Fmode", "ChangeFixedRecordLength"}}, 0},
          {"convf3", {{"Convf3.NEWLRECL", "2"}}, 0}},
         "CONVERT2", {{"ZCONVERT.CHARSET.OLD", "ASCII"}}, "FIXED_LRECL", "abde",
         "Input record length longer than output record length. Output records will be truncated."},
        {"fixed to variable", "DIALOG CONVF1", "ab cd ",
         {{"convf1", {{"Convf1.LRECL", "0"}}, 0},
          {"convf1", {{"Convf1.LRECL", "3"}}, 0},
          {"convf2", {{"Convf2.Fmode", "RECFM=F-to-RECFM=V"}}, 0},
          {"convf4", {{"Convf4.DeleteTrailing", "TRUE"}}, 0}},
         "CONVERT4", {{"ZCONVERT.CHARSET.OLD", "ASCII"}}, "FTOV", "ab\r\ncd\r\n",
         "Fixed record length for old file must be specified"},
        {"fixed to variable keeping blanks", "DIALOG CONVF1", "ab cd ",
         {{"convf1", {{"Convf1.LRECL", "3"}}, 0},
          {"convf2", {{"Convf2.Fmode", "RECFM=F-to-RECFM=V"}}, 0},
          {"convf4", {{"Convf4.DeleteTrailing", "FALSE"}}, 0}},
         "CONVERT4", {{"ZCONVERT.CHARSET.OLD", "ASCII"}}, "FTOV", "ab \r\ncd \r\n", ""},
        {"character set", "DIALOG CONVC1", "A1", {{"convc1", {{"Convc1.Cmode", "CS_ASCII_TO_EBCDIC"}}, 0}}, "CONVERT1",
         {}, "CS_ASCII_TO_EBCDIC", "\xC1\xF1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new user and folder per case, so an out.dat or a setting from one conversion cannot
        // satisfy the checks of the next.
        DialogUser u;
        const std::string in = u.Write("in.dat", c.input), out = u.Path("out.dat");
        // None of the cases expects this mode, so finding the expected one later proves that the
        // chain itself stored it.
        VarPut(u.s(), "ZCONVERT.MODE", "LFTOCR");  // an earlier conversion's
        std::vector<DialogStep> steps = c.chain;
        auto fields = c.convertFields;
        fields["ZCONVERT.FILE.OLD"] = in;
        fields["ZCONVERT.FILE.NEW"] = out;
        // The button field carries the name of the conversion dialog as its prefix, for example
        // CONVERT3.BtnPushed, so it is built per case.
        fields[std::string(c.convertDialog) + ".BtnPushed"] = "OK";
        steps.push_back({c.convertDialog, fields, 0});
        u.Run(c.command, steps);
        EXPECT_STREQ(c.mode, VarGet(u.s(), "ZCONVERT.MODE"));
        EXPECT_EQ(c.output, FileRead(out));
        std::string messages = c.messages;
        // Warnings and refusals from the chain come first and the completion message last; the bar
        // is added only when there is something before it.
        messages += std::string(messages.empty() ? "" : " | ") + "File convert complete, output in file:\n" + out;
        EXPECT_EQ(messages, UiMessagesJoined());
        u.BackAtTheEdit();
    }
}

TEST(ConvertChain, CancelGoesBackStepByStep) {
    DialogUser u;
    VarPut(u.s(), "ZCONVERT.MODE", "LFTOCR");
    // Three dialogs forward, then each cancel returns to the one before: convf3 to convf2, convf2
    // to convf1, and cancelling convf1 ends the chain.
    u.Run("DIALOG CONVF1", {{"convf1", {{"Convf1.LRECL", "3"}}, 0},
                             {"convf2", {{"Convf2.Fmode", "ChangeFixedRecordLength"}}, 0},
                             {"convf3", {}, 3},
                             {"convf2", {}, 3},
                             {"convf1", {}, 3}});
    EXPECT_EQ("", UiMessagesJoined());
    // A format had been picked in convf2 before the cancels, yet the earlier mode must still stand
    // once the chain is abandoned.
    EXPECT_STREQ("LFTOCR", VarGet(u.s(), "ZCONVERT.MODE"));
    u.BackAtTheEdit();
    // No conversion chosen: said so, the chain's tasks gone, the earlier mode not run.
    u.Run("DIALOG CONVC1", {{"convc1", {{"Convc1.Cmode", ""}}, 0}});
    EXPECT_EQ("Conversion not chosen; nothing converted.", UiMessagesJoined());
    // With an empty choice the old mode is still stored, so the chain has to stop at the message;
    // going on would convert with LFTOCR, which nobody chose this time.
    EXPECT_STREQ("LFTOCR", VarGet(u.s(), "ZCONVERT.MODE"));
    u.BackAtTheEdit();
}

}  // namespace
