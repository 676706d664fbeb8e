// The editor options on the scripted seam: the EDITOR sheet's rows applied one by one with their
// effects and the Editor options file rewritten, the edopt chooser and the EDITHELP chooser.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/calls.h"
#include "core/optgroups.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "dialogs/dialogcmd.h"
#include "dialogs/edoptions.h"
#include "support/ui_script.h"

namespace {

using Fields = std::map<std::string, std::string>;
using Step = DialogStep;

// Filled by CommandRecord through a plain function pointer, which can carry no fixture, hence a
// global. Each new EditorOptions empties it.
std::vector<std::string> g_run;
int CommandRecord(SessionContext*, const char* text) {
    g_run.push_back(text);
    return 0;
}

// Construction reads the editor options before a test changes any of them, then routes commands to
// g_run. The dialog script is installed by address, so a test may assign steps afterwards, but the
// object has to stay where it is while dialogs run.
struct EditorOptions {
    TestSession t;
    std::vector<Step> steps;
    size_t at = 0;
    EditorOptions() {
        OptEditorRead(t.s);
        g_run.clear();
        g_calls.pcmdExecute = CommandRecord;
        DialogStepsInstall(&steps, &at);
    }
    std::string File() { return FileRead(t.Path("VynOptions.Editor.txt")); }
};

// Gives an empty string when no task is left, so a comparison fails cleanly instead of reading
// through null.
std::string Top(SessionContext* s) {
    TaskNode* t = TaskTop(s);
    return t ? t->name : "";
}

TEST(EditorOptionsSheet, LineLeadingAppliedAtOnceAndWritten) {
    EditorOptions f;
    TaskNew(f.t.s, "dialog", "edopt");
    // The script presses Edit with one row selected, answers the number dialog with 3, and closes
    // the sheet that comes back with OK.
    f.steps = {
        {"propsheet", {{"PropSheet.BtnPushed", "Edit"}, {"PropSheet.List.Reply.0", "1"}, {"PropSheet.List.Reply.1", "LineLeading  0"}}, 0},
        {"psnumber", {{"PsNumber.Value", "3"}}, 0},
        {"propsheet", {{"PropSheet.BtnPushed", "OK"}}, 0},
    };
    DialogCommand(f.t.s, "EDOPTGEN");
    // The index equals the step count only if every scripted dialog was shown, so a skipped number
    // dialog fails here.
    EXPECT_EQ(f.at, f.steps.size());
    EXPECT_STREQ(VarGet(f.t.s, "ZEDIT.LINELEADING"), "3");
    EXPECT_EQ(std::count(Ui().bars.begin(), Ui().bars.end(), "editfont"), 1);
    EXPECT_NE(f.File().find("LineLeading 3\r\n"), std::string::npos) << f.File();
    EXPECT_EQ(UiMessagesJoined(), "");
    // The sheet's task is gone; edopt below is shown again.
    EXPECT_EQ(Top(f.t.s), "edopt");
    EXPECT_EQ(Ui().posted, std::vector<std::string>{"DIALOG edopt"});
}

TEST(EditorOptionsSheet, RowsApplied) {
    // The texts of a case are applied in order to one session, with results matched by position;
    // vars and message describe the state after the last text. A refused text returns -1 and keeps
    // the earlier value: after ";," is stored, "a;" leaves ";,".
    struct Case {
        std::vector<std::string> texts;
        std::vector<int> results;
        std::map<std::string, std::string> vars;
        std::string message;
    } cases[] = {
        {{"FindPunctuation=; , ."}, {0}, {{"ZEDIT.FIND.PUNCTUATION", ";,."}}, ""},
        {{"FindPunctuation=;,", "FindPunctuation=a;"}, {0, -1}, {{"ZEDIT.FIND.PUNCTUATION", ";,"}},
         "Alphanumeric characters  a..Z, A..Z, 0..9  not allowed in field  'FindPunctuation'"},
        {{"EditWriteLock=FALSE", "EditVirtualLoad=TRUE"}, {0, 0}, {{"ZEDIT.WRITELOCK", "FALSE"}, {"ZEDIT.VIRTUALLOAD", "FALSE"}}, ""},
        {{"EditWriteLock=FALSE", "EditWriteLock=TRUE"}, {0, 0}, {{"ZEDIT.WRITELOCK", "TRUE"}, {"ZEDIT.VIRTUALLOAD", "TRUE"}}, ""},
        {{"EditWriteLock=TRUE", "EditVirtualLoad=FALSE", "EditWriteLock=TRUE"}, {0, 0, 0},
         {{"ZEDIT.WRITELOCK", "TRUE"}, {"ZEDIT.VIRTUALLOAD", "FALSE"}}, ""},
        {{"NoMatchOnFileProf=default"}, {0}, {{"ZEDIT.NOMATCHONFILEPROF", "DEFAULT"}}, ""},
        {{"ScrollBars=FALSE"}, {0}, {{"ZEDIT.SCROLLBARS", "FALSE"}},
         "Modified  'ScrollBars'  will not take effect until VYN terminates."},
        {{"ArrowKeyMode=Windows", "BackspaceKeyMode=Intelligent"}, {0, 0}, {{"ZEDIT.ARROWKEYMODE", "Windows"}}, ""},
        {{"Unknown=1", "LineLeading"}, {-1, -1}, {}, ""},
    };
    // A fresh fixture for each case keeps values from leaking into the next. The write lock cases
    // depend on order: with the lock FALSE, EditVirtualLoad=TRUE returns 0 yet stays FALSE.
    // Turning the lock from FALSE to TRUE brings virtual load to TRUE, while setting TRUE over
    // TRUE leaves a FALSE virtual load alone.
    for (const Case& c : cases) {
        EditorOptions f;
        for (size_t i = 0; i < c.texts.size(); i++) EXPECT_EQ(EditorOptionApply(f.t.s, c.texts[i].c_str()), c.results[i]) << c.texts[i];
        for (const auto& v : c.vars) EXPECT_STREQ(VarGet(f.t.s, v.first.c_str()), v.second.c_str()) << c.texts[0];
        EXPECT_EQ(UiMessagesJoined(), c.message) << c.texts[0];
        // These two rows also set one-letter modes in the session, which the variable checks above
        // don't cover.
        if (c.texts[0] == "ArrowKeyMode=Windows") {
            EXPECT_EQ(f.t.s->arrowKeyMode, 'W');
            EXPECT_EQ(f.t.s->backspaceKeyMode, 'I');
        }
        // The options file holds what was stored.
        for (const auto& v : c.vars)
            if (v.first == "ZEDIT.FIND.PUNCTUATION")
                EXPECT_NE(f.File().find("FindPunctuation " + v.second + "\r\n"), std::string::npos) << f.File();
    }
}

TEST(EditorOptionsSheet, RefusedCurrentValueShowsNoSheet) {
    EditorOptions f;
    TaskNew(f.t.s, "dialog", "edopt");
    VarPut(f.t.s, "ZEDIT.UNDO", "maybe");
    DialogCommand(f.t.s, "EDOPTGEN");
    // Still zero because no dialog asked for a step.
    EXPECT_EQ(f.at, 0u);
    EXPECT_EQ(UiMessagesJoined(), "PropertyAdd: invalid BOOL value, must be TRUE or FALSE,\n\n'maybe'");
    EXPECT_EQ(Top(f.t.s), "edopt");
    EXPECT_EQ(f.t.s->propSheet, nullptr);
}

// This sheet is shown whole or not at all: a row its current value keeps out, even one the
// panel screen's sheet can do without, keeps the sheet from showing.
TEST(EditorOptionsSheet, EveryRowRefusedShowsNoSheet) {
    // Two values are refused at 96 characters, the third because it is not a number.
    const struct {
        const char* var;
        std::string value;
    } cases[] = {
        {"ZEDIT.NOMATCHONFILEPROF", std::string(96, 'A')},
        {"ZEDIT.POPUP", std::string(96, 'c')},
        {"ZEDIT.LINELEADING", "x"},
    };
    for (const auto& c : cases) {
        EditorOptions f;
        TaskNew(f.t.s, "dialog", "edopt");
        VarPut(f.t.s, c.var, c.value.c_str());
        DialogCommand(f.t.s, "EDOPTGEN");
        EXPECT_EQ(f.at, 0u) << c.var;
        // Position 0 means the joined messages start with this prefix; the rest differs by row and
        // is left open.
        EXPECT_EQ(UiMessagesJoined().find("PropertyAdd: "), 0u) << c.var << ": " << UiMessagesJoined();
        EXPECT_EQ(Top(f.t.s), "edopt") << c.var;
        EXPECT_EQ(f.t.s->propSheet, nullptr) << c.var;
    }
}

TEST(EditorOptionsChoosers, EdoptAndEditHelp) {
    EditorOptions f;
    f.steps = {{"edopt", {{"EdOpt.BtnPushed", "General"}}, 0}};
    DialogCommand(f.t.s, "EDOPT");
    // The button's command is posted, not run at once, so the chooser's own task is still on top
    // afterwards.
    EXPECT_EQ(Ui().posted, std::vector<std::string>{"DIALOG EDOPTGEN"});
    EXPECT_EQ(Top(f.t.s), "edopt");

    struct Case {
        const char* button;
        const char* command;
    } cases[] = {
        {"Edit Primary Commands", "HELP DIALOG QRFEPCMD"},
        {"Edit Line Commands", "HELP DIALOG QRFELCMD"},
        {"Edit Status Line", "HELP README EDITSTATUS"},
    };
    for (const Case& c : cases) {
        // A new fixture per button empties g_run, so the comparison below proves that exactly one
        // command ran.
        EditorOptions h;
        // A task underneath shows that the chooser removes its own task and no more.
        TaskNew(h.t.s, "task", "below");
        h.steps = {{"EditHelp", {{"EditHelp.BtnPushed", c.button}}, 0}};
        DialogCommand(h.t.s, "EDITHELP");
        EXPECT_EQ(g_run, std::vector<std::string>{c.command});
        EXPECT_EQ(Top(h.t.s), "below");
    }
}

}  // namespace
