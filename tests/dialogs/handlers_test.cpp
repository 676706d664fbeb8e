// The dialog handlers on the scripted seam: Find and Change turned into commands and run on the
// edit below, About's information file, stored objects copied and renamed, the open dialog's
// filters and the COD dialog, and property sheets with their editors.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/calls.h"
#include "core/startup.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "dialogs/about.h"
#include "dialogs/commondlg.h"
#include "dialogs/copyobj.h"
#include "dialogs/dialogdef.h"
#include "dialogs/dialogcmd.h"
#include "dialogs/filters.h"
#include "dialogs/findchange.h"
#include "dialogs/propsheet.h"
#include "core/pathsearch.h"
#include "editcmd/find.h"
#include "editcmd/find_fixture.h"
#include "support/ui_script.h"

namespace {

using Fields = std::map<std::string, std::string>;

// The user of one dialog: its task is pushed as the runner pushes it, the fields are typed and
// the dialog ends with the given result.
void Answer(SessionContext* s, const Fields& fields, int result) {
    // The hook runs later, when a handler shows its dialog, so the fields and the result are
    // captured by value; references to the arguments would dangle once this function has returned.
    // It stays in place for further dialogs until a test sets another one.
    Ui().onDialog = [fields, result](SessionContext* ss, const char* name) {
        // A message box returns before the push below, so it leaves no task behind that a handler
        // would have to pop.
        if (!strcmp(name, "PopupMsg")) return 4;  // messages with an id come as plain boxes
        // The fields are put after the push, as typed text must belong to an open dialog. The task
        // is not popped here: that is the handler's work, and it is why so many tests look at the
        // top task afterwards.
        TaskNew(ss, "dialog", name);
        // These values replace whatever the handler filled in before showing the dialog. A field
        // missing from the map keeps the handler's value, so a test that needs an empty field must
        // name it with "".
        for (const auto& f : fields) VarPut(ss, f.first.c_str(), f.second.c_str());
        return result;
    };
    (void)s;
}

// Commands run through the dispatcher, recorded in place of running them.
std::vector<std::string> g_commands;
// Each text is copied into a string of its own, so the record stays valid after the caller's
// buffer is gone. The 0 tells the caller that the command went well.
int CommandRecord(SessionContext*, const char* text) {
    g_commands.push_back(text);
    return 0;
}
// The record is a global shared by the tests of one run, so it is emptied before the hook is set;
// otherwise a count or comparison would include commands of an earlier test.
void CommandsRecord() {
    g_commands.clear();
    g_calls.pcmdExecute = CommandRecord;
}

// An empty stack gives "", so a comparison with a task name fails as a normal test failure instead
// of reading through a null pointer.
std::string Top(SessionContext* s) {
    TaskNode* t = TaskTop(s);
    return t ? t->name : "";
}

// ---------------------------------------------------------------------------------------------
// Find and Change.

TEST(FindChangeDialog, FieldsMakeTheCommand) {
    // One row is one filled form. The field names carry no dialog prefix, as the loop adds it, and
    // a field that is not listed is not set at all, which is not the same as setting it to "".
    struct Case {
        int change;
        Fields fields;
        const char* command;  // null: refused with a message
    } cases[] = {
        {0, {{"FindStr", "abc"}, {"Exact", "TRUE"}, {"ColStart", "1"}, {"ColEnd", "72"}, {"Scope", "ALL"}},
         "FIND C'abc' 1 72 ALL"},
        {0, {{"FindStr", "it's"}, {"Exact", "FALSE"}}, "FIND \"it's\""},
        {0, {{"FindStr", "it's"}, {"Exact", "TRUE"}}, "FIND C\"it's\""},
        {0, {{"FindStr", "X'41'"}}, "FIND \"X'41'\""},
        {1, {{"FindStr", "X'41'"}, {"ChangeStr", "b"}}, "CHANGE X'41''b'"},
        {0, {{"FindStr", "p'@#'"}, {"Exact", "TRUE"}}, "FIND p'@#'"},
        {0, {{"FindStr", "'quoted'"}, {"Exact", "TRUE"}}, "FIND C'quoted'"},
        {1, {{"FindStr", "old"}, {"ChangeStr", "new"}}, "CHANGE 'old''new'"},
        {1, {{"FindStr", "old"}, {"ChangeStr", "it's"}, {"Exact", "TRUE"}}, "CHANGE C'old'\"it's\""},
        // An empty Change field changes the hits to nothing, never to the search string.
        {1, {{"FindStr", "old"}}, "CHANGE 'old'''"},
        {1, {{"ChangeStr", "new"}}, nullptr},
        // Both quote kinds cannot be enclosed: the ';' must never start a command of its own.
        {0, {{"FindStr", "a'b\";DELETE ALL"}, {"Exact", "TRUE"}}, nullptr},
        // Text after a closing quote is no quoted string: it is searched for (or put in) as typed.
        {1, {{"FindStr", "a"}, {"ChangeStr", "x'a';END"}}, "CHANGE 'a'\"x'a';END\""},
        {0, {{"FindStr", "'abc';END"}, {"Exact", "TRUE"}}, "FIND C\"'abc';END\""},
        {0, {{"FindStr", "'abc"}}, "FIND 'abc"},
        {0, {{"FindStr", "a"}, {"LblStart", ".A"}, {"LblEnd", ".B"}, {"Mask", "NonExcludedLines"}}, "FIND 'a' .A .B NX"},
        {0, {{"FindStr", "a"}, {"Mask", "ExcludedLines"}, {"Constrain", "NONE"}}, "FIND 'a' X"},
        {0, {{"FindStr", "a"}, {"Mask", "AnyLine"}, {"Constrain", "none"}}, "FIND 'a' none"},
        {0, {{"FindStr", "a"}, {"Constrain", "WORD"}, {"Scope", "PREV"}}, "FIND 'a' PREV WORD"},
        {0, {{"FindStr", std::string(260, 'a')}}, nullptr},
    };
    for (const Case& c : cases) {
        // A new session for each row keeps fields of one row out of the next. The message checks
        // below also count on starting from an empty list: an accepted row may follow a refused
        // one.
        TestSession t;
        // The flag in the row picks the prefix, so FindStr becomes "Change.FindStr" when change is
        // 1 and "Find.FindStr" when it is 0.
        for (const auto& f : c.fields)
            VarPut(t.s, ((c.change ? "Change." : "Find.") + f.first).c_str(), f.second.c_str());
        // The row with 260 letters would fit here: "FIND " and two quotes make 267 characters, 268
        // with the terminator. Its refusal therefore has to come from a limit on the search
        // string, not from this buffer being full.
        char out[300] = "";
        int rc = FindDlgCommandCompose(t.s, c.change, out, sizeof out);
        if (c.command) {
            EXPECT_EQ(rc, 0) << c.command;
            EXPECT_STREQ(out, c.command);
            EXPECT_TRUE(Ui().messages.empty()) << c.command;
        } else {
            // A refusal must be reported exactly once; a second box for the same form would fail
            // the count below just as silence would.
            EXPECT_EQ(rc, -1) << out;
            EXPECT_EQ(Ui().messages.size(), 1u) << out;
        }
    }
}

// The edit is hung on a task because DialogCommand gets only the session: a handler has to reach
// the edit through the task below its dialog. The base is built first, so t and e exist when the
// body runs.
struct FindDialogEdit : FindEdit {
    FindDialogEdit() : FindEdit({"alpha beta", "Beta gamma", "delta beta"}) { TaskNew(t.s, "task", "f.txt")->edit = e; }
};

TEST(FindChangeDialog, OpenedFromTheLastSearchAndRunOnTheEdit) {
    FindDialogEdit f;
    // This search sets every field that the form is checked for below: exact case through the C
    // prefix, columns 1 to 20, the scope and the word constraint.
    EditFindCmd(f.e, "C'Beta' 1 20 ALL WORD");
    // Both records are emptied so that front() below names the dialog opened by the next command
    // and not something left from this search.
    Ui().messages.clear();
    Ui().dialogs.clear();
    // FIND without operands opens the dialog filled from that search; Find runs the typed one.
    std::map<std::string, std::string> shown;
    // This handler is written out instead of using Answer, because it has to read the prefilled
    // fields before it overwrites them. The capture by reference is sound as the map lives until
    // the test ends.
    Ui().onDialog = [&](SessionContext* s, const char* name) {
        if (!strcmp(name, "PopupMsg")) return 4;
        TaskNew(s, "dialog", name);
        for (const char* v : {"Find.FindStr", "Find.Exact", "Find.ColStart", "Find.ColEnd", "Find.Scope",
                              "Find.Constrain", "Find.Mask"})
            shown[v] = VarGet(s, v);
        // Only three fields are typed over. The columns and the scope stay as filled from the
        // earlier search, so the new command still covers columns 1 to 20 with ALL.
        VarPut(s, "Find.FindStr", "gamma");
        VarPut(s, "Find.Exact", "FALSE");
        VarPut(s, "Find.Constrain", "NONE");
        return 0;
    };
    EditFindCmd(f.e, "");
    EXPECT_EQ(Ui().dialogs.front(), "find");
    EXPECT_EQ(shown, (std::map<std::string, std::string>{{"Find.FindStr", "Beta"},
                                                           {"Find.Exact", "TRUE"},
                                                           {"Find.ColStart", "1"},
                                                           {"Find.ColEnd", "20"},
                                                           {"Find.Scope", "ALL"},
                                                           {"Find.Constrain", "WORD"},
                                                           {"Find.Mask", "AnyLine"}}));
    // The dialog's task must be gone by now; if it were still on top, the search would have no
    // edit to run on.
    EXPECT_EQ(Top(f.t.s), "f.txt");
    EXPECT_STREQ(f.fp()->Str1, "gamma");
    // Only "Beta gamma" holds the word, in columns 6 to 10 and so inside the limits that were
    // kept. With the scope still ALL, the count is 1.
    EXPECT_EQ(f.e->hitCount, 1);

    // Cancel runs nothing and keeps the search.
    Ui().onDialog = nullptr;
    // A result of 3 is Cancel. The field is typed all the same, so the checks below prove that
    // "delta" does not get into the stored search string.
    Answer(f.t.s, {{"Find.FindStr", "delta"}}, 3);
    EditFindCmd(f.e, "");
    EXPECT_EQ(Top(f.t.s), "f.txt");
    EXPECT_STREQ(f.fp()->Str1, "gamma");
}

// In an EBCDIC file the form shows the strings as they were typed, and its Find finds them again.
TEST(FindChangeDialog, AnEbcdicFileShowsTheTypedText) {
    FindEdit f({"record data one", "other", "record data two"}, 1);
    // The plain FindEdit does not push a task as FindDialogEdit does, so the edit is put on the
    // stack here.
    TaskNew(f.t.s, "task", "f.ebc")->edit = f.e;
    EditFindCmd(f.e, "'record data' ALL");
    // An ASSERT, since the loop below starts from this search: if it did not find lines one and
    // three, the later counts would say nothing.
    ASSERT_EQ(f.e->hitCount, 2);
    for (const char* dialog : {"find", "change"}) {
        std::string shown;
        const std::string field = !strcmp(dialog, "find") ? "Find." : "Change.";
        Ui().onDialog = [&](SessionContext* s, const char* name) {
            if (!strcmp(name, "PopupMsg")) return 4;
            TaskNew(s, "dialog", name);
            // Read before anything is typed, so this is the text the handler itself put in the
            // form. It must be readable text and not the bytes the file uses for it.
            shown = VarGet(s, (field + "FindStr").c_str());
            VarPut(s, (field + "Scope").c_str(), "ALL");
            // The change replaces the text with itself, so the lines keep their content and the
            // hit count of 2 holds for both dialogs. For find this is just an extra variable next
            // to the form's own.
            VarPut(s, (field + "ChangeStr").c_str(), "record data");
            return 0;
        };
        // The first search already left 2 here. Clearing it makes sure that the 2 checked below
        // was counted by the search started from the dialog.
        f.e->hitCount = 0;
        DialogCommand(f.t.s, dialog);
        EXPECT_EQ(shown, "record data") << dialog;
        EXPECT_EQ(f.e->hitCount, 2) << dialog;
        EXPECT_EQ(Top(f.t.s), "f.ebc");
    }
}

TEST(FindChangeDialog, ChangeRunsOnTheEditBelow) {
    FindDialogEdit f;
    // The columns and labels are given as empty on purpose, so that no limit is left in the form.
    // The ';' in the new text checks that it stays part of the string and does not split the
    // command.
    Answer(f.t.s, {{"Change.FindStr", "beta"}, {"Change.ChangeStr", "B;x"}, {"Change.Scope", "ALL"},
                   {"Change.Exact", "TRUE"}, {"Change.Constrain", "NONE"}, {"Change.Mask", "AnyLine"},
                   {"Change.ColStart", ""}, {"Change.ColEnd", ""}, {"Change.LblStart", ""}, {"Change.LblEnd", ""}},
           0);
    DialogCommand(f.t.s, "change");
    // "Beta gamma" is unchanged because Exact asks for the case as typed; the other two lines each
    // lose "beta" to "B;x".
    EXPECT_EQ(DataLines(f.e), (std::vector<std::string>{"alpha B;x", "Beta gamma", "delta B;x"}));
    EXPECT_EQ(Top(f.t.s), "f.txt");
    // An empty Change field removes the hits.
    Answer(f.t.s, {{"Change.FindStr", "B;x"}, {"Change.ChangeStr", ""}, {"Change.Scope", "ALL"}}, 0);
    // The name is in capitals here and in small letters above; both must reach the same handler.
    DialogCommand(f.t.s, "CHANGE");
    // Only the hit itself is taken out, so the blank in front of it stays at the end of the line.
    EXPECT_EQ(DataLines(f.e), (std::vector<std::string>{"alpha ", "Beta gamma", "delta "}));
}

TEST(FindChangeDialog, WithoutAnEditNothingRuns) {
    TestSession t;
    CommandsRecord();
    // A value set beforehand shows whether the handler touched the form's variables: with no edit
    // to search, it must leave them as they are.
    VarPut(t.s, "Find.FindStr", "kept");
    Answer(t.s, {}, 0);
    DialogCommand(t.s, "FIND");
    // The scripted user would confirm any dialog, so an empty record means that the handler gave
    // up by itself and not that the user cancelled.
    EXPECT_TRUE(g_commands.empty());
    EXPECT_STREQ(VarGet(t.s, "Find.FindStr"), "kept");
    EXPECT_EQ(TaskTop(t.s), nullptr);
}

// ---------------------------------------------------------------------------------------------
// About.

TEST(AboutDialog, CopyToFileWritesTheLocationsAndBrowsesThem) {
    TestSession t;
    // The browse command is only recorded, so the test can check its exact text without a browse
    // task being opened on the stack.
    CommandsRecord();
    // A quote and a ';' in the options directory stay part of the file's name.
    std::string dir = t.Path("it's;x");
    CreateDirectoryA(dir.c_str(), nullptr);
    StrCopyField(t.s->userOptionsDir, dir.c_str());
    StrCopyField(t.s->allUsersOptionsDir, "C:\\All");
    StrCopyField(t.s->installDir, "C:\\Vyn");
    VarPut(t.s, "ZVYNEXE", "C:\\Vyn\\Bin\\KalverEdition.exe");
    std::string product;
    Ui().onDialog = [&](SessionContext* s, const char* name) {
        TaskNew(s, "dialog", name);
        // The product text is taken from the form, so the expected file follows whatever the
        // handler shows and the test needs no fixed product line.
        product = VarGet(s, "About.Product");
        VarPut(s, "About.BtnPushed", "CopyToFile");
        return 0;
    };
    DialogCommand(t.s, "about");
    EXPECT_EQ(Ui().dialogs, std::vector<std::string>{"about"});
    EXPECT_EQ(TaskTop(t.s), nullptr);
    // The labels are right-aligned so that each colon stands in column 17, for example nine blanks
    // before "Product:" and five before "OptionsUser:". The text starts with a line break and ends
    // with an empty line.
    EXPECT_EQ(FileRead(dir + "\\VynAboutInfo.txt"), "\r\n         Product: " + product +
                                                        "\r\n     OptionsUser: " + dir +
                                                        "\r\n  OptionsAllUser: C:\\All"
                                                        "\r\n  OptionsDefault: C:\\Vyn"
                                                        "\r\n         ExeFile: C:\\Vyn\\Bin\\KalverEdition.exe\r\n\r\n");
    // The name is enclosed in double quotes, as it holds both an apostrophe and a ';'. A Windows
    // file name cannot contain a double quote, so this quote kind can enclose any of them.
    EXPECT_EQ(g_commands, std::vector<std::string>{"B \"" + dir + "\\VynAboutInfo.txt\""});

    // Another button writes nothing; an unwritable directory is named.
    DeleteFileA((dir + "\\VynAboutInfo.txt").c_str());
    Answer(t.s, {{"About.BtnPushed", "OK"}}, 0);
    DialogCommand(t.s, "ABOUT");
    // The file was deleted just before, so it could only be here again if the OK button had
    // written it. FileRead gives "<missing>" for a file that is not there.
    EXPECT_EQ(FileRead(dir + "\\VynAboutInfo.txt"), "<missing>");
    // This directory is not created, so opening the file in it must fail.
    StrCopyField(t.s->userOptionsDir, t.Path("nosuch").c_str());
    Answer(t.s, {{"About.BtnPushed", "CopyToFile"}}, 0);
    DialogCommand(t.s, "ABOUT");
    EXPECT_EQ(Ui().messages, std::vector<std::string>{"Unable to open for WRITE:\n\n" + t.Path("nosuch") +
                                                      "\\VynAboutInfo.txt"});
    // The one entry is from the first run: a failed write must not go on to browse a file that was
    // not written.
    EXPECT_EQ(g_commands.size(), 1u);
    EXPECT_EQ(TaskTop(t.s), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Stored objects copied and renamed.

TEST(StoredObjDialogs, CopyAndRenameByTitle) {
    // A row gives the title the list dialog would pass on, from which the handler must find out
    // the kind of object, and then the names typed. The posted command is "" when the list dialog
    // below is expected to come back.
    struct Case {
        const char* dialog;
        const char* title;
        const char* from;
        const char* to;
        std::vector<std::string> files;  // files of the directory afterwards
        const char* message;             // "" for none
        const char* posted;              // "" for none
    } cases[] = {
        {"COPYOBJ", "Copy Named List", "MY-LIST", "TEST", {"VynNamedLst.MY-LIST.txt", "VynNamedLst.TEST.txt"}, "", ""},
        {"COPYOBJ", "Copy File Profile", "COB", "cob2", {"VynFileProf.COB.txt", "VynFileProf.cob2.txt"}, "", ""},
        {"RENAMEOBJ", "Rename Print Style", "WIDE", "NARROW", {"VynPrntStyle.NARROW.txt", "VynPrntStyle.OLD.txt"}, "", ""},
        {"RENAMEOBJ", "Rename Print Style", "WIDE", "OLD", {"VynPrntStyle.OLD.txt", "VynPrntStyle.WIDE.txt"},
         "Already exists, request ignored:\n%DIR%\\VynPrntStyle.OLD.txt", ""},
        {"COPYOBJ", "Copy User Command", "NONE", "X", {}, "Not found:\nVynUserCmd.NONE.txt", ""},
        {"COPYOBJ", "Copy Named List", "MY-LIST", "a b", {"VynNamedLst.MY-LIST.txt"},
         "Copy name characters must be from set A..Z, 0..9, and - (hyphen)", "DIALOG COPYOBJ"},
        {"RENAMEOBJ", "Rename Static List", "S1", "x.y", {"VynStaticLst.S1.txt"},
         "New name characters must be from set A..Z, 0..9, and - (hyphen)", "DIALOG RENAMEOBJ"},
        // An empty name is refused before any file is touched.
        {"COPYOBJ", "Copy Program Source Colorization", "COBOL", "", {"VynClrSource.COBOL.txt"},
         "Copy name is required: characters from set A..Z, 0..9, and - (hyphen)", "DIALOG COPYOBJ"},
        {"RENAMEOBJ", "Rename Static List", "S1", "", {"VynStaticLst.S1.txt"},
         "New name is required: characters from set A..Z, 0..9, and - (hyphen)", "DIALOG RENAMEOBJ"},
    };
    for (const Case& c : cases) {
        TestSession t;
        // Only this directory is created. The paths set below start with "empty", which is not, so
        // an object is found only if the search goes on to the second directory.
        std::string dir = t.Path("objs");
        CreateDirectoryA(dir.c_str(), nullptr);
        for (const char* v : {"ZPATH.DYNLIST", "ZPATH.FILEPROFILES", "ZPATH.PRINTSTYLES", "ZPATH.USERCOMMANDS",
                              "ZPATH.STATICLIST", "ZPATH.COLORIZATION"})
            VarPut(t.s, v, (t.Path("empty") + ";" + dir).c_str());
        // Each file holds its own name as its content. That makes it possible to tell afterwards
        // which file a copy was made from.
        for (const char* f : {"VynNamedLst.MY-LIST.txt", "VynFileProf.COB.txt", "VynPrntStyle.WIDE.txt",
                              "VynPrntStyle.OLD.txt", "VynStaticLst.S1.txt", "VynClrSource.COBOL.txt"})
            FileWrite(dir + "\\" + f, f);
        std::string kind = std::string(c.dialog) == "COPYOBJ" ? "CopyObj" : "RenameObj";
        // This is the list dialog from which the user asked for the copy. Its name is what the
        // handler has to post again when the work is done.
        TaskNew(t.s, "dialog", "LIST");
        VarPut(t.s, std::string(c.dialog) == "COPYOBJ" ? "ZCOPYOBJ.TITLE" : "ZRENAMEOBJ.TITLE", c.title);
        // The old name is set before the dialog is shown, as the calling list does it; the
        // scripted user types only the new one.
        VarPut(t.s, (kind + ".From").c_str(), c.from);
        Answer(t.s, {{kind + ".To", c.to}}, 0);
        DialogCommand(t.s, c.dialog);
        // The files of the title's kind afterwards.
        std::string base = c.files.empty() ? "VynUserCmd" : c.files[0].substr(0, c.files[0].find('.'));
        std::vector<std::string> names;
        // Only files of the row's kind are compared, as the directory holds other kinds too. The
        // kind is the part before the first dot: "VynNamedLst.MY-LIST.txt" gives the mask
        // "VynNamedLst.*". A row that expects no files is the user command row, which falls back
        // to that kind.
        DirFileNames(dir.c_str(), (base + ".*").c_str(), &names);
        EXPECT_EQ(names, c.files) << c.title << " " << c.to;
        std::string message = c.message;
        // The test directory is known only at run time, so the table has a %DIR% mark of five
        // characters that is replaced here.
        size_t at = message.find("%DIR%");
        if (at != std::string::npos) message.replace(at, 5, dir);
        EXPECT_EQ(UiMessagesJoined(), message) << c.title << " " << c.to;
        // The dialog again after a refused name; else the list dialog below comes back.
        EXPECT_EQ(Ui().posted, std::vector<std::string>{*c.posted ? c.posted : "DIALOG LIST"}) << c.to;
        EXPECT_EQ(Top(t.s), "LIST") << c.title << " " << c.to;
        if (std::string(c.to) == "TEST") {
            // The copy must hold the source's content, which is the name of the source file and
            // not its own.
            EXPECT_EQ(FileRead(dir + "\\VynNamedLst.TEST.txt"), "VynNamedLst.MY-LIST.txt");
        }
    }
}

// ---------------------------------------------------------------------------------------------
// File type filters and the COD dialog.

struct FilterFixture {
    TestSession t;
    // All 16 variables are set, the unused ones to "", so that no filter a session may start with
    // can mix with those of the test.
    explicit FilterFixture(const std::vector<std::string>& filters) {
        for (int n = 1; n <= 16; n++) {
            std::string v = n <= (int)filters.size() ? filters[n - 1] : "";
            VarPut(t.s, ("ZFILTERS." + std::to_string(n)).c_str(), v.c_str());
        }
    }
    // Only empty entries at the end are dropped. A gap in the middle stays, so {"A *.a", "", "C
    // *.c"} comes back as three entries and a test can see that nothing was moved up.
    std::vector<std::string> Filters() {
        std::vector<std::string> out;
        for (int n = 1; n <= 16; n++) out.push_back(VarGet(t.s, ("ZFILTERS." + std::to_string(n)).c_str()));
        while (!out.empty() && out.back().empty()) out.pop_back();
        return out;
    }
    std::string Written() { return FileRead(t.Path("VynOptions.Filters.txt")); }
};

// Annotation and file type are kept in one string, with the type after the last blank; the extra
// blanks belong to the annotation. Other filters have a single blank, such as "COBOL Source
// *.cbl".
const char* const kAll = "All Files                 *.*";

TEST(FiltersDialog, ListRowsAndEditOfTheSelectedRow) {
    FilterFixture f({kAll, "COBOL Source *.cbl"});
    // The selected row comes back as it was shown, padded with blanks, while the stored filter has
    // one blank. The handler has to match them in spite of that to find filter 2.
    Answer(f.t.s, {{"Filters.BtnPushed", "Edit"}, {"Filters.List.Reply.0", "1"},
                   {"Filters.List.Reply.1", "COBOL Source                *.cbl"}},
           0);
    DialogCommand(f.t.s, "FILTERS");
    // The annotation column is 25 wide, followed by three blanks: "Annotation" has 10 characters
    // and gets 15 blanks, "COBOL Source" has 12 and gets 13.
    EXPECT_STREQ(VarGet(f.t.s, "Filters.Header"), ("Annotation" + std::string(15, ' ') + "   FileType").c_str());
    EXPECT_STREQ(VarGet(f.t.s, "Filters.List.1"), ("All Files" + std::string(16, ' ') + "   *.*").c_str());
    EXPECT_STREQ(VarGet(f.t.s, "Filters.List.2"), ("COBOL Source" + std::string(13, ' ') + "   *.cbl").c_str());
    EXPECT_STREQ(VarGet(f.t.s, "Filters.List.3"), "");
    // The list has a row for each of the 16 places, empty ones included, while ZFILTERS.COUNT
    // below counts only the two in use.
    EXPECT_STREQ(VarGet(f.t.s, "Filters.List.0"), "16");
    EXPECT_STREQ(VarGet(f.t.s, "ZFILTERS.COUNT"), "2");
    // This number carries the choice over to FILTERS2, which stores its result in the place named
    // here.
    EXPECT_STREQ(VarGet(f.t.s, "Filters.FoundPos"), "2");
    EXPECT_STREQ(VarGet(f.t.s, "Filters2.Annotation"), "COBOL Source");
    EXPECT_STREQ(VarGet(f.t.s, "Filters2.FileType"), "*.cbl");
    // The next dialog is only posted, not run, so the test has to start it itself below.
    EXPECT_EQ(Ui().posted, std::vector<std::string>{"DIALOG FILTERS2"});
    EXPECT_EQ(Top(f.t.s), "filters");

    // FILTERS2 stores the filter, writes the group and returns to the list.
    Answer(f.t.s, {{"Filters2.Annotation", "COBOL All"}, {"Filters2.FileType", "*.cbl;*.cpy"}}, 0);
    DialogCommand(f.t.s, "FILTERS2");
    EXPECT_EQ(f.Filters(), (std::vector<std::string>{kAll, "COBOL All *.cbl;*.cpy"}));
    EXPECT_EQ(f.Written(), std::string(kAll) + "\r\nCOBOL All *.cbl;*.cpy\r\n");
    EXPECT_EQ(Top(f.t.s), "filters");
}

TEST(FiltersDialog, Operations) {
    // A row is the filter list, what the user did, and the state expected afterwards. A choice
    // from the popup menu goes before the button: the second row has Delete in the popup together
    // with OK, and is handled as a Delete with nothing selected.
    struct Case {
        std::vector<std::string> before;
        Fields reply;
        std::vector<std::string> after;
        const char* message;  // "" for none
        const char* posted;
        const char* foundPos;  // "" when not set
    } cases[] = {
        {{"A *.a", "B *.b", "C *.c"}, {{"Filters.BtnPushed", "Delete"}, {"Filters.List.Reply.0", "1"}, {"Filters.List.Reply.1", "A   *.a"}},
         {"B *.b", "C *.c"}, "", "DIALOG FILTERS", ""},
        {{"A *.a", "B *.b"}, {{"Filters.Popup.Reply", "Delete"}, {"Filters.BtnPushed", "OK"}, {"Filters.List.Reply.0", "0"}},
         {"A *.a", "B *.b"}, "Must select at least one entry.", "DIALOG FILTERS", ""},
        {{"A *.a"}, {{"Filters.BtnPushed", "Edit"}, {"Filters.List.Reply.0", "1"}, {"Filters.List.Reply.1", "Z *.z"}},
         {"A *.a"}, "Selected entry is not a ZFILTERS* var", "DIALOG FILTERS", ""},
        {{"A *.a", "B *.b"}, {{"Filters.BtnPushed", "New"}}, {"A *.a", "B *.b"}, "", "DIALOG FILTERS2", "3"},
        // After a gap the new filter takes the gap, never the next number that holds one.
        {{"A *.a", "", "C *.c"}, {{"Filters.BtnPushed", "New"}}, {"A *.a", "", "C *.c"}, "", "DIALOG FILTERS2", "2"},
        {std::vector<std::string>(16, "F *.f"), {{"Filters.BtnPushed", "New"}}, std::vector<std::string>(16, "F *.f"),
         "Maximum number of filters allowed is 16.", "DIALOG FILTERS", ""},
        {{"A *.a", "", "C *.c"}, {{"Filters.BtnPushed", "Clear to default"}}, {kAll}, "", "DIALOG FILTERS", ""},
        {{"A *.a"}, {{"Filters.BtnPushed", "OK"}}, {"A *.a"}, "", "", ""},
    };
    for (const Case& c : cases) {
        FilterFixture f(c.before);
        // Cleared first, so that "" in the table really means that the operation did not set a
        // position.
        VarPut(f.t.s, "Filters.FoundPos", "");
        TaskNew(f.t.s, "task", "edit");
        // A copy is needed because the operator[] used for the label below cannot be called on a
        // const map.
        Fields reply = c.reply;
        Answer(f.t.s, reply, 0);
        DialogCommand(f.t.s, "FILTERS");
        std::string what = reply.count("Filters.BtnPushed") ? reply["Filters.BtnPushed"] : "";
        EXPECT_EQ(f.Filters(), c.after) << what;
        EXPECT_EQ(UiMessagesJoined(), c.message) << what;
        EXPECT_EQ(Ui().posted, *c.posted ? std::vector<std::string>{c.posted} : std::vector<std::string>{}) << what;
        EXPECT_STREQ(VarGet(f.t.s, "Filters.FoundPos"), c.foundPos) << what;
        // New and Edit keep the list below FILTERS2; the others leave the task below.
        EXPECT_EQ(Top(f.t.s), std::string(c.posted) == "DIALOG FILTERS2" ? "filters" : "edit") << what;
    }
}

TEST(FiltersDialog, Filter2NeedsBothParts) {
    FilterFixture f({kAll});
    // Set by hand in place of the New step, which would have found place 2 free after the one
    // filter.
    VarPut(f.t.s, "Filters.FoundPos", "2");
    int runs = 0;
    Ui().onDialog = [&](SessionContext* s, const char* name) {
        TaskNew(s, "dialog", name);
        VarPut(s, "Filters2.Annotation", "Text");
        // The first form lacks the file type and must be refused; the second is complete. Both
        // runs come from a single DialogCommand, so the handler itself has to show the dialog
        // again.
        VarPut(s, "Filters2.FileType", ++runs == 1 ? "" : "*.txt");
        return 0;
    };
    TaskNew(f.t.s, "dialog", "filters");
    DialogCommand(f.t.s, "filters2");
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(Ui().messages, std::vector<std::string>{"Filter requires Annotation and FileType (e.g. All files, *.*)"});
    EXPECT_EQ(f.Filters(), (std::vector<std::string>{kAll, "Text *.txt"}));
    // This also shows that the task of the refused form was popped, not only that of the accepted
    // one.
    EXPECT_EQ(Top(f.t.s), "filters");
}

TEST(OpenDialog, FilterListAndRememberedFilter) {
    FilterFixture f({kAll, "", "COBOL Source *.CBL"});
    char list[256];
    // The list contains NUL characters, so its end is known only from the returned length and the
    // comparison below uses that length.
    size_t n = OpenFilterListBuild(f.t.s, list, sizeof list);
    // The open dialog takes pairs of strings, each closed by a NUL, with one more NUL at the end;
    // that last one is the literal's own terminator, which sizeof counts. The empty second filter
    // must be skipped, since an empty string would end the list early.
    static const char kList[] = "All Files                \0*.*\0COBOL Source\0*.CBL\0";
    EXPECT_EQ(std::string(list, n), std::string(kList, sizeof kList));

    // A pattern with no filter of its own: DLGCOD01 once, and the *.* filter.
    VarPut(f.t.s, "ZLAST.COD.NAME", "*.xyz");
    VarPut(f.t.s, "ZLAST.COD.PATH", "C:\\Data\\");
    DialogCommand(f.t.s, "COD");
    // Each opened dialog is recorded as title, directory and filter index with '|' between them.
    // The index is 1 because no filter has *.xyz and the handler falls back to *.*.
    EXPECT_EQ(Ui().openFiles, std::vector<std::string>{
                                  "Keyboard users:  press 'Enter' key to commit,  press 'Esc' key to cancel|C:\\Data\\|1"});
    EXPECT_EQ(UiMessagesJoined().substr(0, 9), "DLGCOD01:");
    EXPECT_EQ(Ui().messages.size(), 1u);
    // The remembered name is used for one dialog only, so it is cleared even though the user
    // cancelled.
    EXPECT_STREQ(VarGet(f.t.s, "ZLAST.COD.NAME"), "");
    // Cancelled: the remembered state stays.
    EXPECT_STREQ(VarGet(f.t.s, "ZLAST.COD.PATH"), "C:\\Data\\");
    EXPECT_STREQ(VarGet(f.t.s, "ZLAST.COD.FILTERINDEX"), "");
}

TEST(OpenDialog, ChosenFilesOpenInTheListMode) {
    FilterFixture f({kAll, "Text *.txt"});
    f.t.s->textRows = 20;
    f.t.s->textColumns = 80;
    std::string dir = f.t.Path("data");
    CreateDirectoryA(dir.c_str(), nullptr);
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) FileWrite(dir + "\\" + name, std::string(name) + "\r\n");
    VarPut(f.t.s, "ZFLIST.MODE", "Edit");
    VarPut(f.t.s, "ZEDIT.NEWEDITS", "SplitHorizontal");
    VarPut(f.t.s, "ZLAST.COD.FILTERINDEX", "2");
    Ui().onOpenFile = [&](SessionContext*, UiOpenFileRequest* r) {
        // With several files chosen, the directory comes first and then the bare names, each
        // closed by a NUL and the list by another. The length 20 has to be given: three names of
        // 5, the NUL before each, and two at the end. Without it the string would stop at its
        // first NUL.
        std::string several = dir + std::string("\0a.txt\0b.txt\0c.txt\0\0", 20);
        memcpy(r->file, several.data(), several.size());
        // The user switches from filter 2 to filter 1, so the handler must store what comes back
        // and not what it passed in.
        r->filterIndex = 1;
        // The result tells the two forms apart: 2 for a directory with several names, 1 for one
        // full path as in the second half of the test.
        return 2;
    };
    DialogCommand(f.t.s, "COD");
    // The last part of the record is the filter index passed to the dialog, which must be the
    // remembered 2.
    EXPECT_EQ(Ui().openFiles.back().substr(Ui().openFiles.back().rfind('|')), "|2");
    EXPECT_EQ(TaskCount(f.t.s), 3);
    EXPECT_EQ(Top(f.t.s), "c.txt");
    // The setting for new edits must read the same after several files have been opened in a row
    // as it did before.
    EXPECT_STREQ(VarGet(f.t.s, "ZEDIT.NEWEDITS"), "SplitHorizontal");
    EXPECT_STREQ(VarGet(f.t.s, "ZLAST.COD.PATH"), (dir + "\\").c_str());
    EXPECT_STREQ(VarGet(f.t.s, "ZLAST.COD.FILTERINDEX"), "1");

    // One file: its directory is remembered; Browse opens it in Browse.
    VarPut(f.t.s, "ZFLIST.MODE", "Browse");
    Ui().onOpenFile = [&](SessionContext*, UiOpenFileRequest* r) {
        // A single choice is one full path, so the handler has to cut the directory off it before
        // it can remember it.
        snprintf(r->file, r->fileSize, "%s\\sub\\d.txt", dir.c_str());
        return 1;
    };
    CreateDirectoryA((dir + "\\sub").c_str(), nullptr);
    FileWrite(dir + "\\sub\\d.txt", "d\r\n");
    DialogCommand(f.t.s, "COD");
    // Three tasks from the first choice and one from this: the files opened earlier stay open.
    EXPECT_EQ(TaskCount(f.t.s), 4);
    EXPECT_EQ(TaskTop(f.t.s)->edit->mode, 'B');
    EXPECT_STREQ(VarGet(f.t.s, "ZLAST.COD.PATH"), (dir + "\\sub\\").c_str());
}

TEST(PrinterDialog, AChoiceIsKeptAndACancelClearsIt) {
    TestSession t;
    // Only the address of this variable matters. It stands for the printer record and is compared,
    // not read.
    int record = 0;
    Ui().printerChosen = &record;
    DialogCommand(t.s, "PRNSETUP");
    EXPECT_EQ(t.s->printer, &record);
    Ui().printerChosen = nullptr;
    DialogCommand(t.s, "prnsetup");
    EXPECT_EQ(t.s->printer, nullptr);
    DialogCommand(t.s, "PRNSETUP");
    // Each dialog is given the printer the session had at that moment. The third call is there to
    // show that the cancel before it really left null for the next dialog to start from.
    EXPECT_EQ(Ui().printerPresets, (std::vector<void*>{nullptr, &record, nullptr}));
}

// ---------------------------------------------------------------------------------------------
// Property sheets.

struct SheetFixture {
    TestSession t;
    PropSheet* sheet;
    SheetFixture() { sheet = PropSheetBegin(t.s, "Editor Options", "EDITOR"); }
    // The body runs before the members are destroyed, so the session is still there when the sheet
    // is freed with it.
    ~SheetFixture() { PropSheetFree(t.s, sheet); }
    // The number starts at 1, as in the list and in PropSheetChanged. For 2 the loop moves on once
    // and stops; a number beyond the last item gives null.
    PropSheetItem* Item(int n) {
        PropSheetItem* i = sheet->head;
        while (i && --n) i = i->next;
        return i;
    }
    // The result has the numbers of the changed items, each followed by a blank, so changes to
    // items 1 and 4 read "1 4 ".
    std::string Changed() {
        char out[128];
        PropSheetChanged(sheet, out, sizeof out);
        return out;
    }
};

TEST(PropSheet, PropertyAddChecks) {
    // A choice longer than a choice may be; it outlives the table that points to it.
    const std::string longChoice = "choice,a," + std::string(48, 'c');
    // A choice must match in case as well: "half" is not HALF, so the first choice, PAGE, is
    // stored without a message. The type name may be in either case, and choices may be parted by
    // commas or blanks.
    struct Case {
        const char* name;
        const char* spec;
        const char* value;
        const char* stored;   // null: refused
        const char* message;  // "" for none
    } cases[] = {
        {"Scroll", "choice,PAGE,HALF,CSR,DATA,MAX", "half", "PAGE", ""},
        {"Scroll2", "CHOICE,PAGE, HALF CSR", "HALF", "HALF", ""},
        // A value among choices beyond the eighth keeps its value.
        {"Many", "choice,a,b,c,d,e,f,g,h,i,j", "j", "j", ""},
        {"Caps", "bool", "TRUE", "TRUE", ""},
        {"Caps2", "Bool", "yes", nullptr, "PropertyAdd: invalid BOOL value, must be TRUE or FALSE,\n\n'yes'"},
        {"Width", "number,1,255", "80", "80", ""},
        {"Width2", "number,1,255", "", "", ""},
        {"Width3", "number,1,255", "8a", nullptr, "PropertyAdd: invalid NUMBER value, must be integer,\n\n'8a'"},
        {"Width4", "number,1", "8", nullptr, "PropertyAdd: for NUMBER, min and max values are required."},
        {"Width5", "number,x,9", "8", nullptr, "PropertyAdd: for NUMBER, min or max value is invalid."},
        {"Text", "string", "", "", ""},
        {"Out", "output", "fixed", "fixed", ""},
        {"Bad", "colour", "x", nullptr, "PropertyAdd: unknown property type or missing required parameters,\n\n'colour'"},
        {"Long", longChoice.c_str(), "a", nullptr, nullptr},
        {"Scroll", "string", "x", nullptr, "PropertyAdd: duplicate property: Scroll"},
        {"ANameThatIsLongerThanThirtyOneChars", "string", "x", nullptr,
         "PropertyAdd: name too long: ANameThatIsLongerThanThirtyOneChars"},
    };
    // One sheet serves all rows, as the duplicate check needs the first Scroll to be there still
    // when the second one is added.
    SheetFixture f;
    for (const Case& c : cases) {
        Ui().messages.clear();
        int rc = PropertyAdd(f.t.s, f.sheet, c.name, c.spec, c.value);
        EXPECT_EQ(rc, c.stored ? 0 : -1) << c.name;
        // A null message in the table means that the text is left open and only a single message
        // is required.
        if (c.message) EXPECT_EQ(UiMessagesJoined(), c.message) << c.name;
        else EXPECT_EQ(Ui().messages.size(), 1u) << c.name;
        // A new item is added at the end, so the tail is the one this row made. The check on rc
        // keeps it from comparing an older item after an unexpected refusal.
        if (c.stored && rc == 0) EXPECT_STREQ(f.sheet->tail->value, c.stored) << c.name;
    }
    // A second Scroll was not added.
    int count = 0;
    for (PropSheetItem* i = f.sheet->head; i; i = i->next) count++;
    // Stored are Scroll, Scroll2, Many, Caps, Width, Width2, Text and Out; the refused rows must
    // leave no item behind.
    EXPECT_EQ(count, 8);
}

TEST(PropSheet, ListRowsAndHeader) {
    SheetFixture f;
    PropertyAdd(f.t.s, f.sheet, "TwelveLetter", "bool", "TRUE");
    PropertyAdd(f.t.s, f.sheet, "Off", "bool", "FALSE");
    PropertyAdd(f.t.s, f.sheet, "Note", "string", "");
    PropertyAdd(f.t.s, f.sheet, "Count", "number,0,9", "3");
    PropSheetListSet(f.t.s, f.sheet);
    EXPECT_STREQ(VarGet(f.t.s, "ZPROPSHEETTITLE"), "Editor Options (dbl-click on item to edit it)");
    EXPECT_STREQ(VarGet(f.t.s, "PropSheet.Header"), " Property       Value");
    EXPECT_STREQ(VarGet(f.t.s, "PropSheet.List.0"), "4");
    // The rows show a value in words for the user: a bool as ON or OFF although TRUE or FALSE is
    // stored, and an empty string as NONE. Names are padded so that the values start in column 16.
    EXPECT_STREQ(VarGet(f.t.s, "PropSheet.List.1"), "TwelveLetter   ON");
    EXPECT_STREQ(VarGet(f.t.s, "PropSheet.List.2"), "Off            OFF");
    EXPECT_STREQ(VarGet(f.t.s, "PropSheet.List.3"), "Note           NONE");
    EXPECT_STREQ(VarGet(f.t.s, "PropSheet.List.4"), "Count          3");
}

TEST(PropSheet, EditorsThroughTheSheet) {
    SheetFixture f;
    PropertyAdd(f.t.s, f.sheet, "Digits", "number,1,9", "3");
    PropertyAdd(f.t.s, f.sheet, "Name", "string", "old");
    PropertyAdd(f.t.s, f.sheet, "Mode", "choice,a,b,c,d,e,f,g,h,i,j", "j");
    PropertyAdd(f.t.s, f.sheet, "Flag", "bool", "FALSE");
    PropertyAdd(f.t.s, f.sheet, "Fixed", "output", "x");
    // This is the dialog of the caller, below the sheet. It must still be there at the end.
    TaskNew(f.t.s, "dialog", "EDOPT");
    // The user's steps: one per dialog shown, in order.
    struct Step {
        const char* dialog;
        Fields fields;
        int result;
    };
    // The number editor is left with 0, 10 and 5 against a range of 1 to 9, so two are refused and
    // the sheet comes up again each time. The choice editor is cancelled with 3, the output item
    // has no editor, and one Edit comes without a selection.
    std::vector<Step> steps = {
        {"propsheet", {{"PropSheet.BtnPushed", "Edit"}, {"PropSheet.List.Reply.0", "1"}, {"PropSheet.List.Reply.1", "Digits   3"}}, 0},
        {"psnumber", {{"PsNumber.Value", "0"}}, 0},
        {"propsheet", {{"PropSheet.BtnPushed", "Edit"}, {"PropSheet.List.Reply.0", "1"}, {"PropSheet.List.Reply.1", "Digits   3"}}, 0},
        {"psnumber", {{"PsNumber.Value", "10"}}, 0},
        {"propsheet", {{"PropSheet.BtnPushed", "Edit"}, {"PropSheet.List.Reply.0", "1"}, {"PropSheet.List.Reply.1", "Digits   3"}}, 0},
        {"psnumber", {{"PsNumber.Value", "5"}}, 0},
        {"propsheet", {{"PropSheet.Popup.Reply", "Edit"}, {"PropSheet.List.Reply.0", "1"}, {"PropSheet.List.Reply.1", "Mode     j"}}, 0},
        {"pschoice", {}, 3},
        {"propsheet", {{"PropSheet.BtnPushed", "Edit"}, {"PropSheet.List.Reply.0", "1"}, {"PropSheet.List.Reply.1", "Flag     OFF"}}, 0},
        {"psbool", {{"PsBool.Value", "TRUE"}}, 0},
        {"propsheet", {{"PropSheet.BtnPushed", "Edit"}, {"PropSheet.List.Reply.0", "1"}, {"PropSheet.List.Reply.1", "Fixed    x"}}, 0},
        {"propsheet", {{"PropSheet.BtnPushed", "Edit"}, {"PropSheet.List.Reply.0", "0"}}, 0},
        {"propsheet", {{"PropSheet.BtnPushed", "OK"}}, 0},
    };
    size_t at = 0;
    std::string choices;
    Ui().onDialog = [&](SessionContext* s, const char* name) {
        // When the script is used up, the answer is Cancel. This ends the sheet's loop if it asks
        // for more dialogs than planned, and keeps the access below inside the vector.
        if (at >= steps.size()) return 3;
        const Step& step = steps[at++];
        EXPECT_EQ(name, std::string(step.dialog)) << at;
        // Read before the editor's task is pushed, as the handler sets the choices before it shows
        // the dialog.
        if (std::string(name) == "pschoice") choices = VarGet(s, "PsChoice.Choices");
        TaskNew(s, "dialog", name);
        for (const auto& fl : step.fields) VarPut(s, fl.first.c_str(), fl.second.c_str());
        return step.result;
    };
    PropSheetRun(f.t.s, f.sheet);
    EXPECT_EQ(at, steps.size());
    EXPECT_EQ(UiMessagesJoined(), "Property less than minimum allowed:  Digits | "
                                  "Property greater than maximum allowed:  Digits | "
                                  "Property is read-only, can not be edited:  Fixed | "
                                  "Select a property before clicking on 'Edit'");
    // All ten choices must reach the editor, in the order in which they were defined.
    EXPECT_EQ(choices, "a,b,c,d,e,f,g,h,i,j");
    EXPECT_STREQ(f.Item(1)->value, "5");
    EXPECT_STREQ(f.Item(3)->value, "j");
    EXPECT_STREQ(f.Item(4)->value, "TRUE");
    // Only Digits and Flag count as changed. The choice was cancelled, and the refused numbers
    // alone would not have set a flag on any other item.
    EXPECT_EQ(f.Changed(), "1 4 ");
    // One sheet task is left above the caller's, for the caller to pop.
    EXPECT_EQ(f.t.s->taskList.count, 2u);
    EXPECT_EQ(Top(f.t.s), "propsheet");

    // Cancelling the sheet later clears every changed flag.
    steps = {{"propsheet", {}, 3}};
    // The hook refers to steps and at themselves, so with a new script and the position set back
    // it plays the new steps without being set again.
    at = 0;
    PropSheetRun(f.t.s, f.sheet);
    EXPECT_EQ(f.Changed(), "");
}

// ---------------------------------------------------------------------------------------------
// The shipped definitions bind the variables their handlers set and read.

TEST(ShippedHandlerDialogs, BindTheHandlersVariables) {
    // Variables and buttons are compared in the order of the definition, so moving a field in a
    // shipped dialog means changing its row here too.
    struct Case {
        const char* name;
        const char* title;
        std::vector<std::string> vars;  // in definition order
        std::vector<std::string> buttons;
    } cases[] = {
        {"find", "Find",
         {"FIND.FindStr", "FIND.Exact", "FIND.ColStart", "FIND.ColEnd", "FIND.LblStart", "FIND.LblEnd", "FIND.Mask",
          "FIND.Scope", "FIND.Constrain"},
         {"&Find", "Cancel"}},
        {"change", "Change",
         {"CHANGE.FindStr", "CHANGE.ChangeStr", "CHANGE.Exact", "CHANGE.ColStart", "CHANGE.ColEnd",
          "CHANGE.LblStart", "CHANGE.LblEnd", "CHANGE.Mask", "CHANGE.Scope", "CHANGE.Constrain"},
         {"&Change", "Cancel"}},
        {"about", "About",
         {"ABOUT.Product", "ABOUT.Certified", "ABOUT.OptionsUser", "ABOUT.OptionsAllUser", "ABOUT.OptionsDefault",
          "ABOUT.ExeFile", "ABOUT.Author", "ABOUT.CopyrightYears", "ABOUT.EmailSupport", "ABOUT.EmailSales",
          "ABOUT.Web"},
         {"&OK", "CopyToFile"}},
        {"CopyObj", "&ZCOPYOBJ.TITLE", {"COPYOBJ.From", "COPYOBJ.To"}, {"&Copy", "Cancel"}},
        {"RenameObj", "&ZRENAMEOBJ.TITLE", {"RENAMEOBJ.From", "RENAMEOBJ.To"}, {"&Rename", "Cancel"}},
        {"filters", "File Type Filters of the Open Dialog", {"FILTERS.Header", "FILTERS.List"},
         {"&OK", "&Edit", "&New", "&Delete", "Clear to default"}},
        {"filters2", "File Type Filter", {"FILTERS2.Annotation", "FILTERS2.FileType"}, {"&OK", "Cancel"}},
        {"propsheet", "&ZPROPSHEETTITLE", {"PROPSHEET.Header", "PROPSHEET.List"}, {"&Edit", "&OK", "Cancel"}},
        {"psnumber", "Number Property", {"PSNUMBER.Name", "PSNUMBER.Value", "PSNUMBER.MinMax"}, {"&OK", "Cancel"}},
        {"psstring", "Text Property", {"PSSTRING.Name", "PSSTRING.Value"}, {"&OK", "Cancel"}},
        {"pschoice", "Choice Property", {"PSCHOICE.Name", "PSCHOICE.Value"}, {"&OK", "Cancel"}},
        {"psbool", "On/Off Property", {"PSBOOL.Name", "PSBOOL.Value"}, {"&OK", "Cancel"}},
    };
    TestSession t;
    StartupProgramPaths(t.s, InstallTreeProgram().c_str());
    // The dialog path is emptied so that the definitions read are those of the install tree set up
    // above.
    VarPut(t.s, "ZPATH.DIALOGS", "");
    for (const Case& c : cases) {
        DialogDef* def = DialogDefRead(t.s, c.name);
        // An ASSERT, because the definition is used through this pointer right below.
        ASSERT_NE(def, nullptr) << c.name;
        // A title such as "&ZCOPYOBJ.TITLE" is compared as written: the definition that was read
        // still holds the variable's name and not its value.
        EXPECT_STREQ(def->title, c.title);
        std::vector<std::string> vars, buttons;
        bool listCommits = false, editDefault = false;
        for (DListNode* n = def->objects.head; n; n = n->next) {
            // The cast relies on the list node being at the very start of a DialogObj.
            DialogObj* o = reinterpret_cast<DialogObj*>(n);
            // Objects without a variable, such as plain buttons, have an empty name and are left
            // out of the comparison.
            if (o->var[0]) vars.push_back(o->var);
            // A button may have no text; the test on the pointer keeps a string from being built
            // from null.
            if (o->type == DLGOBJ_BUTTON) buttons.push_back(o->text ? o->text : "");
            if (o->type == DLGOBJ_LIST) listCommits = o->commit;
            if (o->type == DLGOBJ_BUTTON && o->text && std::string(o->text) == "&Edit") editDefault = o->isDefault;
        }
        EXPECT_EQ(vars, c.vars) << c.name;
        EXPECT_EQ(buttons, c.buttons) << c.name;
        if (std::string(c.name) == "propsheet") {
            // A double click on a row acts as Edit.
            EXPECT_TRUE(listCommits);
            EXPECT_TRUE(editDefault);
        }
    }
    // The first message is read only when the check fails, as the macro evaluates what is streamed
    // to it only then, so the index is not used on an empty list.
    EXPECT_TRUE(Ui().messages.empty()) << Ui().messages[0];
}

}  // namespace
