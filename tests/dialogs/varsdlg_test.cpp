// The session variables dialogs on the scripted seam: the list rows with keys masked and the
// dialogs' own variables left out, Delete, Edit (a value's leading blanks kept), Find, New, and the
// persistent-variables file written after a commit, without keys.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "dialogs/dialogcmd.h"
#include "dialogs/dialogdef.h"
#include "dialogs/varsdlg.h"
#include "support/ui_script.h"

namespace {

using Fields = std::map<std::string, std::string>;

// Each run pushes the dialog's task as the runner does, types the fields and ends with result.
struct VarsDialogs {
    TestSession t;
    // The handler reads these through the captured this at each call, so a test can change them,
    // and result, between commands without installing it again.
    Fields fields;
    int result = 0;
    VarsDialogs() {
        Ui().onDialog = [this](SessionContext* s, const char* name) {
            // A message popup gets its answer before TaskNew is reached, so it leaves no task
            // behind and the task counts the tests check stay exact.
            if (!strcmp(name, "PopupMsg")) return 4;
            TaskNew(s, "dialog", name);
            // The fields go in after the command has prepared the dialog, so they overwrite its
            // values as typing would; a variable not named here keeps what the command put there.
            for (const auto& f : fields) VarPut(s, f.first.c_str(), f.second.c_str());
            return result;
        };
        // One variable for each rule: leading blanks, the persistent flag, a key to mask, and a
        // variable belonging to the dialogs themselves.
        VarPut(t.s, "ABCVAR", "  lead");
        VarPut(t.s, "ZPATHX", "p");
        VarSetPersistent(t.s, "ZPATHX", 1);
        VarPut(t.s, "Encrypt.Key", "secret");
        VarPut(t.s, "Vars2.Value", "own");
    }
    int w = -1;  // the name width the list used, once known
    // Until a test has measured w, this falls back on the variable table's longest name.
    int Width() { return w >= 0 ? w : (int)t.s->varTable->longestName; }
    std::string Row(const char* name, bool persist, const char* value) {
        std::string row = name;
        // Pads the name to the column width. The persist column after it is 11 characters in both
        // forms, so the value begins at Width() + 11.
        row.resize((size_t)Width(), ' ');
        return row + (persist ? "    YES    " : "    NO     ") + value;
    }
    // Runs the list with one verb on one row.
    void Verb(const std::string& verb, const std::string& count, const std::string& row) {
        // Assigning the whole map drops the fields of an earlier run. Reply.0 is the number of
        // rows selected and Reply.1 the first of them.
        fields = {{"Vars.BtnPushed", verb}, {"Vars.List.Reply.0", count}, {"Vars.List.Reply.1", row}};
        Ui().messages.clear();
        Ui().posted.clear();
        DialogCommand(t.s, "VARS");
    }
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        // Element 0 of the list holds the row count; the rows themselves start at 1.
        long n = VarGetInt(t.s, "Vars.List.0");
        for (long i = 1; i <= n; i++) rows.push_back(VarGet(t.s, ("Vars.List." + std::to_string(i)).c_str()));
        return rows;
    }
};

TEST(VarsDialog, RowsHeaderKeysMaskedOwnVariablesLeftOut) {
    VarsDialogs f;
    f.result = 3;
    DialogCommand(f.t.s, "VARS");
    EXPECT_EQ(Ui().dialogs, std::vector<std::string>{"vars"});
    std::vector<std::string> rows = f.Rows();
    // The 26 rows at the end plus at least the three listed variables of the fixture: 26 + 3 = 29.
    ASSERT_GE(rows.size(), 29u);
    // Measures the name width from a known row. The pattern has exactly four blanks before NO, so
    // padding is not mistaken for it: with ABCVAR padded to 10, eight blanks precede NO and the
    // match is at 10.
    for (const std::string& r : rows)
        if (r.compare(0, 7, "ABCVAR ") == 0) f.w = (int)r.find("    NO     ");
    // Also catches a missing ABCVAR row, which would leave w at -1.
    ASSERT_GE(f.w, 6);
    EXPECT_EQ(rows[rows.size() - 26], "        ");
    EXPECT_EQ(rows.back(), "        ");
    // Leaves off the closing 26 rows so that the checks below see variables only.
    std::vector<std::string> vars(rows.begin(), rows.end() - 26);
    EXPECT_NE(std::find(vars.begin(), vars.end(), f.Row("ABCVAR", false, "  lead")), vars.end());
    EXPECT_NE(std::find(vars.begin(), vars.end(), f.Row("ZPATHX", true, "p")), vars.end());
    EXPECT_NE(std::find(vars.begin(), vars.end(), f.Row("ENCRYPT.KEY", false, "********")), vars.end());
    // Looks at every variable row, so the key's value may not turn up under another name either.
    for (const std::string& r : vars) {
        EXPECT_EQ(r.find("secret"), std::string::npos);
        EXPECT_NE(r.compare(0, 5, "VARS2"), 0) << r;
    }
    // Names in order: A before Z.
    EXPECT_LT(std::find(vars.begin(), vars.end(), f.Row("ABCVAR", false, "  lead")),
              std::find(vars.begin(), vars.end(), f.Row("ZPATHX", true, "p")));
    std::string header = "      Name";
    // The heading text is 10 characters long. Resizing it to a smaller width would cut it, so it
    // is only ever padded: a width of 14 adds four blanks.
    if (f.Width() > 10) header.resize((size_t)f.Width(), ' ');
    EXPECT_EQ(VarGet(f.t.s, "Vars.Header"), header + "  Persist        Value");
    // Cancel removed the dialog's task.
    EXPECT_EQ(f.t.s->taskList.count, 0u);
}

TEST(VarsDialog, DeleteAndEditCheckTheSelection) {
    struct Case {
        std::string verb, count, row, message;
    };
    VarsDialogs f;
    // The cases share one session, so each must leave the variables as they were. The blank row is
    // passed over without a message, but the list is still posted again.
    const std::vector<Case> cases = {
        {"Delete", "0", "", "No selection."},
        {"Edit", "2", "ABCVAR", "Only one selection allowed."},
        {"Edit", "1", "        ", ""},
        {"Edit", "1", "ENCRYPT.KEY    NO     ********", "'ENCRYPT.KEY' holds an encryption key: it is not shown or edited here."},
        {"Zap", "1", "ABCVAR", "Unknown action."},
    };
    for (const Case& c : cases) {
        f.Verb(c.verb, c.count, c.row);
        EXPECT_EQ(UiMessagesJoined(), c.message) << c.verb << c.count;
        EXPECT_EQ(Ui().posted, std::vector<std::string>{"DIALOG VARS"}) << c.verb << c.count;
        // The list's own task has been removed by now; the posted command is what brings the list
        // back.
        EXPECT_EQ(f.t.s->taskList.count, 0u);
    }
    EXPECT_STREQ(VarGet(f.t.s, "ENCRYPT.KEY"), "secret");
    // Delete empties the variable and clears its flag: no longer listed.
    f.Verb("D", "1", f.Row("ZPATHX", true, "p"));
    EXPECT_STREQ(VarGet(f.t.s, "ZPATHX"), "");
    // Deleting stores an empty value: the variable still exists, and only the list leaves it out.
    EXPECT_TRUE(VarExists(f.t.s, "ZPATHX"));
    EXPECT_STREQ(VarGet(f.t.s, "Vars.List.Top"), "0");
    // The fields still carry the D verb, but result 3 cancels the list, so this run just builds
    // the rows again.
    f.result = 3;
    DialogCommand(f.t.s, "VARS");
    for (const std::string& r : f.Rows()) EXPECT_NE(r.compare(0, 6, "ZPATHX"), 0);
}

TEST(VarsDialog, EditKeepsLeadingBlanksAndStoresThroughVars2) {
    VarsDialogs f;
    f.Verb("Edit", "1", f.Row("ZPATHX", true, "p"));
    EXPECT_EQ(Ui().posted, std::vector<std::string>{"DIALOG VARS2"});
    EXPECT_STREQ(VarGet(f.t.s, "Vars2.Persist"), "TRUE");
    // Edit leaves the list's task in place for VARS2 to return to. It is removed here so that the
    // count after the second Edit is 1.
    TaskFreeTop(f.t.s);
    f.Verb("Edit", "1", f.Row("ABCVAR", false, "  lead"));
    EXPECT_STREQ(VarGet(f.t.s, "Vars2.Title"), "Edit Variable");
    EXPECT_STREQ(VarGet(f.t.s, "Vars2.Name"), "ABCVAR");
    EXPECT_STREQ(VarGet(f.t.s, "Vars2.Persist"), "FALSE");
    EXPECT_STREQ(VarGet(f.t.s, "Vars2.Value"), "  lead");
    // The list's task stays below VARS2; OK stores the value and flag and pops VARS2.
    ASSERT_EQ(f.t.s->taskList.count, 1u);
    // Vars2.Name is not among the fields, so the name stored is the one Edit filled in.
    f.fields = {{"Vars2.Value", "  new value"}, {"Vars2.Persist", "TRUE"}};
    DialogCommand(f.t.s, "VARS2");
    EXPECT_STREQ(VarGet(f.t.s, "ABCVAR"), "  new value");
    EXPECT_STREQ(TaskTop(f.t.s)->name, "vars");
    ASSERT_EQ(PersistentVarsWrite(f.t.s), 0);
    std::string file = FileRead(f.t.Path(PERSISTENT_VARS_FILE));
    EXPECT_NE(file.find("ABCVAR=  new value\r\n"), std::string::npos) << file;
    // Cleared again: gone from the file.
    f.fields = {{"Vars2.Name", "ABCVAR"}, {"Vars2.Persist", "FALSE"}};
    DialogCommand(f.t.s, "VARS2");
    ASSERT_EQ(PersistentVarsWrite(f.t.s), 0);
    EXPECT_EQ(FileRead(f.t.Path(PERSISTENT_VARS_FILE)).find("ABCVAR"), std::string::npos);
}

TEST(VarsDialog, NewRefusesEmptyAndBadNamesAndNeverPersistsAKey) {
    VarsDialogs f;
    // New needs no row: a count of 0, which Delete answers with \"No selection.\", is accepted
    // here.
    f.Verb("New", "0", "");
    EXPECT_EQ(Ui().posted, std::vector<std::string>{"DIALOG VARS2"});
    EXPECT_STREQ(VarGet(f.t.s, "Vars2.Title"), "New Variable");
    EXPECT_STREQ(VarGet(f.t.s, "Vars2.Persist"), "FALSE");
    TaskFreeTop(f.t.s);
    struct Case {
        std::string name, message;
    };
    const std::vector<Case> cases = {
        {"", "VAR name must be specified."},
        {"AB", "Varname must be between  3  and  63  characters long:\n\nAB"},
        {"Decrypt.Key", "'Decrypt.Key' holds an encryption key: it is never saved."},
        {"NEWONE", ""},
    };
    for (const Case& c : cases) {
        Ui().messages.clear();
        // Stands in for the list's task that New leaves below VARS2.
        TaskNew(f.t.s, "dialog", "vars");
        // Persist is TRUE in every case, so the key name is refused for what it is and NEWONE must
        // reach the file.
        f.fields = {{"Vars2.Name", c.name}, {"Vars2.Value", "k9"}, {"Vars2.Persist", "TRUE"}};
        DialogCommand(f.t.s, "VARS2");
        // Only the beginning of the message is compared. An empty expected text would match
        // anything this way, so the next check requires that no message came at all.
        EXPECT_EQ(UiMessagesJoined().substr(0, c.message.size()), c.message) << c.name;
        EXPECT_EQ(UiMessagesJoined().empty(), c.message.empty()) << c.name;
        // The VARS2 task goes whether the name was refused or stored; only the one pushed above
        // remains.
        EXPECT_EQ(f.t.s->taskList.count, 1u) << c.name;
        TaskFreeTop(f.t.s);
    }
    // A key made persistent elsewhere is still never written.
    VarSetPersistent(f.t.s, "Encrypt.Key", 1);
    ASSERT_EQ(PersistentVarsWrite(f.t.s), 0);
    std::string file = FileRead(f.t.Path(PERSISTENT_VARS_FILE));
    EXPECT_NE(file.find("NEWONE=k9\r\n"), std::string::npos) << file;
    EXPECT_EQ(file.find("KEY"), std::string::npos) << file;
    EXPECT_EQ(file.find("secret"), std::string::npos) << file;
    EXPECT_EQ(file.find("ZNULLVAR"), std::string::npos) << file;
}

TEST(VarsDialog, FindScrollsToTheFirstNameBeginningSo) {
    struct Case {
        std::string text;
        int result;
        std::string message;
    };
    VarsDialogs f;
    // A starting position that shows whether Find moved the list: the cases that must not scroll
    // expect 7 again.
    VarPut(f.t.s, "Vars.List.Top", "7");
    const std::vector<Case> cases = {
        {"zpath", 0, ""},
        {"", 0, "FIND requires variable name."},
        {"qqnone", 0, "Variable not found:\nQQNONE"},
        {"abc", 3, ""},
    };
    for (const Case& c : cases) {
        Ui().messages.clear();
        Ui().dialogs.clear();
        Ui().dialogResults.clear();
        f.fields = {{"Vars.Popup.Reply", "Find"}, {"VarFind.Find", c.text}};
        f.result = 0;
        // The list ends with result 0; the find dialog with the case's result.
        Ui().onDialog = [&f, &c](SessionContext* s, const char* name) {
            // This handler holds the current case by reference, so it is installed anew on each
            // pass of the loop.
            if (!strcmp(name, "PopupMsg")) return 4;
            TaskNew(s, "dialog", name);
            for (const auto& x : f.fields) VarPut(s, x.first.c_str(), x.second.c_str());
            // Only the find dialog takes the case's result. With abc it is 3, so the search is
            // cancelled although ABCVAR exists.
            return strcmp(name, "varfind") == 0 ? c.result : 0;
        };
        DialogCommand(f.t.s, "VARS");
        EXPECT_EQ(Ui().dialogs, (std::vector<std::string>{"vars", "varfind"}));
        EXPECT_EQ(UiMessagesJoined(), c.message) << c.text;
        // The find dialog's task is gone: the list is on top again.
        ASSERT_EQ(f.t.s->taskList.count, 1u) << c.text;
        EXPECT_STREQ(TaskTop(f.t.s)->name, "vars");
        if (c.text == "zpath") {
            long top = VarGetInt(f.t.s, "Vars.List.Top");
            // Top counts the rows scrolled past, so the first row shown is Top + 1: a match in row
            // 13 gives a Top of 12.
            std::string row = VarGet(f.t.s, ("Vars.List." + std::to_string(top + 1)).c_str());
            EXPECT_EQ(row.compare(0, 5, "ZPATH"), 0) << row;
            // No row above the one shown may begin with the text, which proves that it is the
            // first match and not a later one.
            for (long i = 1; i <= top; i++)
                EXPECT_NE(std::string(VarGet(f.t.s, ("Vars.List." + std::to_string(i)).c_str())).compare(0, 5, "ZPATH"), 0);
            // Puts the starting position back for the cases that follow.
            VarPut(f.t.s, "Vars.List.Top", "7");
        } else {
            EXPECT_STREQ(VarGet(f.t.s, "Vars.List.Top"), "7");
        }
        // The list stays open after Find, so its task is removed before the next case counts
        // tasks.
        TaskFreeTop(f.t.s);
    }
}

}  // namespace
