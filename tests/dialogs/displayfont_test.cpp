// The display colours, display options, display codes, dialog test and font dialogs, answered
// through the scripted dialog runner: the variables, the session's colour pairs and the option
// files after each commit, the refusals, and the task list left behind.
#include <gtest/gtest.h>

#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "core/colorsel.h"
#include "core/displaycodes.h"
#include "core/optgroups.h"
#include "core/session.h"
#include "core/startup.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "dialogs/dialogcmd.h"
#include "dialogs/dialogdef.h"
#include "dialogs/displaydlg.h"
#include "dialogs/fontdlg.h"
#include "edit/edit_open_fixture.h"
#include "shell/dispatch.h"
#include "support/ui_script.h"

namespace {

using Fields = std::map<std::string, std::string>;

// Gives a test a fresh session and scripted dialog answers, with helpers that turn files, tasks
// and colour pairs into text that is easy to compare. The script holds pointers to `steps` and
// `at`, so the fixture must stay in place and outlive the commands it runs.
struct DisplayFixture {
    TestSession t;
    std::vector<DialogStep> steps;
    size_t at = 0;
    // Addresses are passed, so a test can fill `steps` after construction and read from `at` how
    // many steps were used.
    DisplayFixture() { DialogStepsInstall(&steps, &at); }
    std::string Group(const char* name) {
        std::string path = t.Path(std::string("VynOptions.") + name + ".txt");
        // An absent file gives "<missing>" and an empty one gives "", so a test can tell "not
        // written" from "written with nothing in it".
        return GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES ? "<missing>" : FileRead(path);
    }
    // The option line of a keyword, "<missing>" when the file has none.
    std::string Line(const char* group, const std::string& keyword) {
        std::string text = Group(group);
        // The newline in front and the blank behind make the keyword match as a whole word at the
        // start of a line. This local `at` hides the fixture's step counter.
        size_t at = text.find("\n" + keyword + " ");
        // The first line has no newline before it, so it is tested separately and wins over a
        // later match. Otherwise `at` points to the newline and moves on by one to the keyword.
        if (text.compare(0, keyword.size() + 1, keyword + " ") == 0) at = 0;
        else if (at == std::string::npos) return "<missing>";
        else at++;
        // On a last line without a newline, find gives npos; the count is then huge and substr
        // cuts it at the end of the text.
        std::string line = text.substr(at, text.find('\n', at) - at);
        // The option files end their lines with CR LF, so the CR has to go before the line is
        // compared.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return line;
    }
    std::string Tasks() {
        std::string all;
        // Walks from head to tail and joins the names with blanks. The cast relies on the list
        // node standing at the start of TaskNode.
        for (DListNode* n = t.s->taskList.head; n; n = n->next)
            all += (all.empty() ? "" : " ") + std::string(reinterpret_cast<TaskNode*>(n)->name);
        return all;
    }
    // Gives the session's pair for a selector as "fg,bg", the same form as the option file, so
    // that one notation serves both checks.
    std::string Pair(int selector) {
        int fg, bg;
        ColorSelectorPair(t.s, &fg, &bg, selector);
        return std::to_string(fg) + "," + std::to_string(bg);
    }
};

// ---------------------------------------------------------------------------------------------
// Display colours.

TEST(ColorsDisplay, PairTextsSplitIntoFields) {
    TestSession t;
    struct Case {
        const char *value, *fg, *bg;
    } cases[] = {{"3,14", "3", "14"}, {"7", "7", ""}, {"", "", ""}, {"1,2,3", "1", "2,3"}, {",5", "", "5"}};
    // The text is split at its first comma, so "1,2,3" gives "1" and "2,3". One session serves all
    // the rows: "7" after "3,14" also shows that a missing half empties the field instead of
    // leaving the earlier 14.
    for (const Case& c : cases) {
        ColorPairToFields(t.s, "Hex", c.value);
        EXPECT_STREQ(c.fg, VarGet(t.s, "ColorsDisplay.Hex.FG")) << c.value;
        EXPECT_STREQ(c.bg, VarGet(t.s, "ColorsDisplay.Hex.BG")) << c.value;
    }
}

TEST(ColorsDisplay, PairsAppliedInOrderUpToTheFirstRefused) {
    // A row names the fields changed in the dialog and the state expected after its commit. Fields
    // not named keep what the dialog was filled with: Tabs.FG set to 5 ends as "5,2". Pairs before
    // the refused one stay applied and are saved, as Browse "1,2" is although Edit's 16 is
    // refused, while later ones such as View keep their old pair.
    struct Case {
        const char* what;
        Fields fields;
        const char* message;
        std::map<int, std::string> pairs;         // selector -> pair afterwards
        std::map<std::string, std::string> lines;  // DisplayColors lines afterwards
    } cases[] = {
        {"equal Browse stops at once", {{"ColorsDisplay.Browse.FG", "7"}, {"ColorsDisplay.Browse.BG", "7"}, {"ColorsDisplay.Edit.FG", "1"}},
         "'BROWSE TEXT' foreground color must be different than background color.",
         {{0, "0,3"}, {1, "0,3"}}, {{"BROWSE_TEXT", "0,3"}, {"EDIT_TEXT", "0,3"}}},
        {"Edit out of range after a valid Browse",
         {{"ColorsDisplay.Browse.FG", "1"}, {"ColorsDisplay.Browse.BG", "2"}, {"ColorsDisplay.Edit.FG", "16"}, {"ColorsDisplay.View.FG", "9"}},
         "'EDIT TEXT' foreground color must be between 0 and 15.",
         {{0, "1,2"}, {1, "0,3"}, {2, "0,3"}}, {{"BROWSE_TEXT", "1,2"}, {"EDIT_TEXT", "0,3"}, {"VIEW_TEXT", "0,3"}}},
        {"an empty BG counts as 0", {{"ColorsDisplay.Browse.FG", "0"}, {"ColorsDisplay.Browse.BG", ""}},
         "'BROWSE TEXT' foreground color must be different than background color.", {{0, "0,3"}}, {{"BROWSE_TEXT", "0,3"}}},
        {"a File List pair refused after the edit pairs and task bar",
         {{"ColorsDisplay.Tabs.FG", "5"}, {"ColorsDisplay.TaskBarWait.FG", "9"}, {"ColorsDisplay.FlistFile3.BG", "-1"},
          {"ColorsDisplay.FlistFile4.FG", "12"}},
         "'FILE ENTRY 3' background color must be between 0 and 15.",
         {{20, "5,2"}, {32, "9,14"}, {25, "0,6"}, {26, "0,7"}},
         {{"TABS_LINE", "5,2"}, {"TASKBAR_TAB_WAIT", "9,14"}, {"FLIST_FILE3", "0,6"}, {"FLIST_FILE4", "0,7"}}},
        {"all valid", {{"ColorsDisplay.Hex.FG", "15"}, {"ColorsDisplay.FlistFile8.FG", "4"}, {"ColorsDisplay.FlistFile8.BG", "12"}}, "",
         {{16, "15,2"}, {30, "4,12"}}, {{"HEX_LINE", "15,2"}, {"FLIST_FILE8", "4,12"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DisplayFixture f;
        // The unchanged pairs in the table, such as "0,3" and "0,6", are the start values the
        // session has after these two calls.
        PaletteDefaults(f.t.s);
        OptDisplayColorsRead(f.t.s);
        // A step is the dialog's name, the fields as the user leaves them and the dialog's result:
        // 0 commits and 3 cancels.
        f.steps = {{"ColorsDisplay", c.fields, 0}};
        DialogCommand(f.t.s, "COLORSDISPLAY");
        // The dialog's return is posted as a command and not run inside this one, so a single step
        // is used.
        EXPECT_EQ(1u, f.at);
        EXPECT_EQ(c.message, UiMessagesJoined());
        for (const auto& p : c.pairs) EXPECT_EQ(p.second, f.Pair(p.first)) << p.first;
        for (const auto& l : c.lines) EXPECT_EQ(l.first + " " + l.second, f.Line("DisplayColors", l.first));
        // The dialog's task is dropped without activating anything, and the dialog comes again.
        EXPECT_EQ("", f.Tasks());
        EXPECT_EQ(std::vector<std::string>{"DIALOG COLORSDISPLAY"}, Ui().posted);
    }
}

// The three runs share one session because the later ones depend on it: the second run compares
// with the text the first one stored.
TEST(ColorsDisplay, ExtensionListsChangedTellOfTheRestartOnce) {
    DisplayFixture f;
    PaletteDefaults(f.t.s);
    OptDisplayColorsRead(f.t.s);
    // The earlier text must differ from the first step's "TXT DOC", or there would be no change to
    // report.
    VarPut(f.t.s, "ZCOLOR.FLIST.EXT.FILE2", "TXT");
    // 64 characters is one more than the longest list accepted.
    const std::string tooLong(64, 'X');
    f.steps = {{"ColorsDisplay", {{"ZCOLOR.FLIST.EXT.FILE2", "TXT DOC"}}, 0},
               {"ColorsDisplay", {}, 0},
               {"ColorsDisplay", {{"ZCOLOR.FLIST.EXT.FILE5", tooLong}}, 0}};
    const std::string before = f.Group("DisplayColors");
    DialogCommand(f.t.s, "COLORSDISPLAY");
    // The first 51 characters are exactly the opening sentence; the rest of the message is not
    // checked.
    EXPECT_EQ("You changed one or more  'File Extentions'  fields.", Ui().messages.at(0).substr(0, 51));
    EXPECT_EQ("FLIST_EXT_FILE2 TXT DOC", f.Line("DisplayColors", "FLIST_EXT_FILE2"));
    // A colour nobody touched is in the file as well, next to the changed list.
    EXPECT_EQ("BROWSE_TEXT 0,3", f.Line("DisplayColors", "BROWSE_TEXT"));
    // Opened again unchanged: written again, nothing said.
    Ui().messages.clear();
    DialogCommand(f.t.s, "COLORSDISPLAY");
    EXPECT_EQ("", UiMessagesJoined());
    // A list longer than 63 characters is refused and keeps its text.
    DialogCommand(f.t.s, "COLORSDISPLAY");
    EXPECT_EQ("'File Extentions 5' holds at most 63 characters; it keeps its earlier text.", UiMessagesJoined());
    // The refused text reaches neither the variable nor the file; both still hold the empty list
    // from before.
    EXPECT_STREQ("", VarGet(f.t.s, "ZCOLOR.FLIST.EXT.FILE5"));
    // The blank after the keyword remains when the value is empty, and Line cuts off nothing but
    // the CR.
    EXPECT_EQ("FLIST_EXT_FILE5 ", f.Line("DisplayColors", "FLIST_EXT_FILE5"));
    EXPECT_EQ(3u, f.at);
    (void)before;
}

TEST(ColorsDisplay, AppliedColoursRepaintTheShownEdit) {
    // This needs an edit on the screen, so the session comes from OpenEdit and the steps are
    // installed by hand. They are locals and must live until the command has returned.
    OpenEdit o({"one", "two"});
    OptDisplayColorsRead(o.t.s);
    std::vector<DialogStep> steps = {{"ColorsDisplay", {{"ColorsDisplay.Edit.FG", "2"}, {"ColorsDisplay.Edit.BG", "9"}}, 0}};
    size_t at = 0;
    DialogStepsInstall(&steps, &at);
    // Opening the edit may have drawn already; clearing the record ties the "area erase" found
    // below to the new colours.
    Ui().edit.clear();
    DialogCommand(o.t.s, "COLORSDISPLAY");
    int fg, bg;
    // Selector 1 is the edit text pair, the one set to 2 on 9 in the step.
    ColorSelectorPair(o.t.s, &fg, &bg, 1);
    EXPECT_EQ(2, fg);
    EXPECT_EQ(9, bg);
    EXPECT_NE(Ui().edit.end(), std::find(Ui().edit.begin(), Ui().edit.end(), "area erase"));
    // The dialog's own task is gone again and the edit is back on top.
    EXPECT_EQ(TASK_EDIT, TaskTop(o.t.s)->kind);
}

TEST(ColorsDisplay, CancelRemovesTheTaskAndWritesNothing) {
    // The colour options are not read first, so no DisplayColors file exists and a write by the
    // cancelled dialog would show up as one.
    DisplayFixture f;
    f.steps = {{"ColorsDisplay", {{"ColorsDisplay.Browse.FG", "5"}}, 3}};
    DialogCommand(f.t.s, "COLORSDISPLAY");
    EXPECT_EQ("<missing>", f.Group("DisplayColors"));
    EXPECT_EQ("", f.Tasks());
    // No task lies below the dialog, so its removal has nothing to activate again and posts
    // nothing.
    EXPECT_TRUE(Ui().posted.empty());
}

// ---------------------------------------------------------------------------------------------
// Display options.

TEST(DisplayOptions, RefusedWhileAnEditIsActive) {
    OpenEdit o({"x"});
    std::vector<DialogStep> steps;
    size_t at = 0;
    DialogStepsInstall(&steps, &at);
    // Cleared so that an empty list afterwards proves the refusal came before the dialog was
    // shown.
    Ui().dialogs.clear();
    DialogCommand(o.t.s, "DISPLAY");
    EXPECT_EQ("Not allowed to change display mode when  EDIT  is active.", UiMessagesJoined());
    EXPECT_TRUE(Ui().dialogs.empty());
}

TEST(DisplayOptions, HighVisibilityNeedsARestartAndAppliesNothingElse) {
    DisplayFixture f;
    OptDisplayRead(f.t.s);  // defaults: ScrollBtn TRUE, the other buttons FALSE
    // With the back and enter buttons on and the scroll button off, the one reminder expected
    // concerns the scroll button. The restart message follows it.
    VarPut(f.t.s, "ZBACKBTN", "TRUE");
    VarPut(f.t.s, "Z3270ENTERBTN", "TRUE");
    VarPut(f.t.s, "ZSCROLLBTN", "FALSE");
    f.steps = {{"Display", {{"Display.HighViz", "TRUE"}, {"Display.ShowToolBar", "TRUE"}, {"Display.AdjustXpos", "7"}}, 0}};
    DialogCommand(f.t.s, "DISPLAY");
    // An assertion, because the next checks index both messages and must not run on a shorter
    // list.
    ASSERT_EQ(2u, Ui().messages.size());
    EXPECT_EQ("Under OPTIONS, item DISPLAY,\n\n      [] Show [Scroll=mode] button ...\n\nis currently OFF.\n\n"
              "Consider setting ON for improved touch interface use.",
              Ui().messages[0]);
    EXPECT_EQ("Terminate VYN now.  On re-launch, display mode change will be applied.", Ui().messages[1]);
    EXPECT_STREQ("TRUE", VarGet(f.t.s, "ZHIGHVIZ"));
    // The toolbar choice made in the same dialog is dropped, both in the variable and in the file,
    // when HighViz changes. AdjustXpos 7 from that dialog is still saved, and HighViz itself is
    // stored for the next launch.
    EXPECT_STREQ("FALSE", VarGet(f.t.s, "ZSHOWTOOLBAR"));
    EXPECT_EQ("HighViz TRUE", f.Line("Display", "HighViz"));
    EXPECT_EQ("AdjustXpos 7", f.Line("Display", "AdjustXpos"));
    EXPECT_EQ("ShowToolbar FALSE", f.Line("Display", "ShowToolbar"));
    EXPECT_EQ("", f.Tasks());
}

TEST(DisplayOptions, ButtonsLayTheCommandAreaOutAndEzMenuWaitsForARestart) {
    DisplayFixture f;
    OptDisplayRead(f.t.s);
    // HighViz is left as it was, so unlike in the test above the button and toolbar choices take
    // effect at once. Just the EZ menu has to wait, and that is the single message.
    f.steps = {{"Display",
                {{"Display.BackBtn", "TRUE"}, {"Display.MenuEZ", "TRUE"}, {"Display.ShowToolBar", "TRUE"},
                 {"Display.WTaskBarDirection", "MoveDown"}},
                0}};
    // Cleared so that the "cmdarea" found below comes from the commit and not from the set-up.
    Ui().bars.clear();
    DialogCommand(f.t.s, "DISPLAY");
    EXPECT_EQ("To see changed EZ menu option, terminate VYN, then re-launch.", UiMessagesJoined());
    EXPECT_STREQ("TRUE", VarGet(f.t.s, "ZBACKBTN"));
    EXPECT_STREQ("TRUE", VarGet(f.t.s, "ZMENU.EZ"));
    EXPECT_STREQ("TRUE", VarGet(f.t.s, "ZSHOWTOOLBAR"));
    EXPECT_NE(Ui().bars.end(), std::find(Ui().bars.begin(), Ui().bars.end(), "cmdarea"));
    // The whole file is compared, which fixes the order of the options, their CR LF line ends and
    // the defaults of those the dialog did not change.
    EXPECT_EQ("OffScreen AutoRecoverNotify\r\nAdjustXpos 0\r\nAdjustYpos 0\r\nWTaskBarDirection MoveDown\r\n"
              "WTaskBarAdjust 0\r\nTaskBarFlistTabStyle Path\r\nHighViz FALSE\r\nMenuEZ TRUE\r\nBackBtn TRUE\r\n"
              "3270EnterBtn FALSE\r\nScrollBtn TRUE\r\nShowToolbar TRUE\r\n",
              f.Group("Display"));
    EXPECT_EQ("", f.Tasks());
}

// ---------------------------------------------------------------------------------------------
// Display codes.

TEST(DisplayCodes, FieldsOfNonPrintableCodesMakeTheFacesMap) {
    DisplayFixture f;
    VarPut(f.t.s, "ZFONTFACE", "Lucida Console");
    // The index is the character code and the entry the character shown in its place; 0 means that
    // the code has no substitute.
    unsigned char map[256] = {};
    map[9] = '>';
    map[200] = '#';
    // The map is stored under the face's name, so it must be the face in ZFONTFACE for the dialog
    // to find it.
    ASSERT_EQ(0, OptDisplayCodesWrite(f.t.s, "Lucida Console", map));
    std::string title, code9, code200, code65;
    // Steps can fill fields but not look at them first, so this hook plays the dialog itself: it
    // notes what the fields were filled with, then changes some of them and commits.
    Ui().onDialog = [&](SessionContext* s, const char* name) {
        EXPECT_STREQ("DisplayCodes", name);
        title = VarGet(s, "ZTITLE.DisplayCodes");
        code9 = VarGet(s, "DisplayCodes.Code009");
        code200 = VarGet(s, "DisplayCodes.Code200");
        code65 = VarGet(s, "DisplayCodes.Code065");
        // A dialog that was found has pushed its task by the time it returns. The hook must do the
        // same, since the commit goes on to remove that task.
        TaskNew(s, "dialog", name);
        // Three edits: code 9 is emptied and loses its substitute, code 1 gets two characters of
        // which the first counts, and code 65 is printable, so its text is ignored.
        VarPut(s, "DisplayCodes.Code009", "");
        VarPut(s, "DisplayCodes.Code001", "xy");
        VarPut(s, "DisplayCodes.Code065", "a");
        return 0;
    };
    Ui().bars.clear();
    DialogCommand(f.t.s, "DISPLAYCODES");
    EXPECT_EQ("Browse/Edit/View  alternate display codes for font:  Lucida Console", title);
    EXPECT_EQ(">", code9);
    EXPECT_EQ("#", code200);
    // Code 65 lies in the printable range 32 to 126, for which the dialog is filled with nothing.
    EXPECT_EQ("", code65);
    unsigned char read[256] = {};
    OptDisplayCodesRead(f.t.s, "Lucida Console", read);
    // All 256 codes are checked, so a stray entry anywhere fails: code 1 is now 'x', code 200
    // still '#' and the rest 0.
    for (int c = 0; c < 256; c++) {
        const int expected = c == 1 ? 'x' : c == 200 ? '#' : 0;
        EXPECT_EQ(expected, read[c]) << c;
    }
    EXPECT_NE(Ui().bars.end(), std::find(Ui().bars.begin(), Ui().bars.end(), "editfont"));
    EXPECT_EQ("", f.Tasks());
    EXPECT_EQ("", UiMessagesJoined());
}

TEST(DisplayCodes, QuickSetFillsTheControlCodesAndShowsTheDialogAgain) {
    DisplayFixture f;
    VarPut(f.t.s, "ZFONTFACE", "Courier");
    // The quick set character overrides what was typed for a code in its range, so the 'z' for
    // code 5 is lost. Code 160 is outside the range and keeps its '+'.
    f.steps = {{"DisplayCodes", {{"DisplayCodes.Quickset", "."}, {"DisplayCodes.Code005", "z"}, {"DisplayCodes.Code160", "+"}}, 0}};
    DialogCommand(f.t.s, "DISPLAYCODES");
    unsigned char read[256] = {};
    OptDisplayCodesRead(f.t.s, "Courier", read);
    int dots = 0;
    for (int c = 0; c < 256; c++) dots += read[c] == '.';
    // Codes 0 to 31 are 32 codes and 127 to 159 are 33, together 65.
    EXPECT_EQ(65, dots);
    EXPECT_EQ('.', read[5]);
    EXPECT_EQ('.', read[127]);
    EXPECT_EQ('.', read[159]);
    EXPECT_EQ('+', read[160]);
    // The dummy task pushed and popped re-activates DisplayCodes below it.
    EXPECT_EQ("DisplayCodes", f.Tasks());
    EXPECT_EQ(std::vector<std::string>{"DIALOG DisplayCodes"}, Ui().posted);
}

// ---------------------------------------------------------------------------------------------
// Dialog test.

TEST(DialogTest, RunsTheNamedDialogThenComesBack) {
    // The outcome depends on whether the tested dialog pushed a task. If it did, removing that
    // task activates DlgTest below it, which comes back. If it did not, DlgTest itself is popped
    // and nothing is posted.
    struct Case {
        const char* what;
        const char* name;
        bool pushes;  // whether the tested dialog is found (and pushes its task)
        const char* tasks;
        std::vector<std::string> posted;
    } cases[] = {
        {"a found dialog", "About", true, "DlgTest", {"DIALOG DlgTest"}},
        {"a missing definition pops only dlgtest", "NoSuch", false, "", {}},
        {"an empty name", "", false, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestSession t;
        std::vector<std::string> runs;
        // One hook answers for both dialogs: DlgTest is committed with the row's name in its
        // field, and any other name is taken as the dialog under test.
        Ui().onDialog = [&](SessionContext* s, const char* name) {
            runs.push_back(name);
            if (std::string(name) == "DlgTest") {
                TaskNew(s, "dialog", name);
                VarPut(s, "DlgTest.Name", c.name);
                return 0;
            }
            // Result 4 stands for a definition that was not found, so no task is pushed on this
            // path.
            if (!c.pushes) return 4;
            TaskNew(s, "dialog", name);
            return 3;
        };
        PcmdExecute(t.s, "DIALOGTEST");
        // With an empty name DlgTest is the sole dialog run; nothing is looked up for it.
        std::vector<std::string> expected = {"DlgTest"};
        if (*c.name) expected.push_back(c.name);
        EXPECT_EQ(expected, runs);
        std::string tasks;
        // The names are joined without a separator, which is enough because no row expects more
        // than one task.
        for (DListNode* n = t.s->taskList.head; n; n = n->next) tasks += reinterpret_cast<TaskNode*>(n)->name;
        EXPECT_EQ(c.tasks, tasks);
        EXPECT_EQ(c.posted, Ui().posted);
    }
}

// ---------------------------------------------------------------------------------------------
// Font dialogs.

struct FontFixture : DisplayFixture {
    FontFixture(const char* context, int screenWidth) {
        // The faces are out of order and Courier New is there twice, so the sorted list of five
        // names expected later shows both the sorting and the dropping of doubles.
        Ui().fixedFaces = {"Lucida Console", "Courier New", "Terminal", "Courier", "Courier New", "IBM3270"};
        Ui().fullScreenWidth = screenWidth;
        // Read before a test sets its own ZFONT variable, so that the test's value is the one that
        // stands.
        OptMiscRead(t.s);
        VarPut(t.s, "ZFONTCONTEXT", context);
    }
};

TEST(FontDialogs, FaceListSortedOnceAndSizesByScreen) {
    // The sizes depend on the face and the screen width. Size 16 of Courier New appears at 1200
    // but not at 1199, and the Default button's list gains 15 between 1024 and 1600. A face that
    // is not known gets the general list.
    struct Case {
        int width;
        const char* face;  // chosen in FONT1 ("" = the Default button)
        const char *sizes, *size;
    } cases[] = {
        {1199, "Courier New", "8,9,10,11,12,14", "10"},
        {1200, "Courier New", "8,9,10,11,12,14,16", "10"},
        {1024, "", "10,12", "10"},
        {1600, "", "10,12,15", "10"},
        {1600, "Lucida Console", "8,9,10,11,12,14,16", "10"},
        {1600, "Someface", "6,7,8,9,10,11,12,13,14,16", "10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " " + c.face);
        FontFixture f("EDIT", c.width);
        VarPut(f.t.s, "ZFONT.EDIT", "Courier,10,Normal");
        std::string faces, current, face1, sizes, size, title1, title2, charset;
        Fields one = {{"Font1.Face", c.face}};
        if (!*c.face) one["Font1.BtnPushed"] = "Default";
        // FONT1 is committed to reach FONT2, and FONT2 is cancelled, so the choices can be seen
        // without a font being stored.
        f.steps = {{"font1", one, 0}, {"font2", {}, 3}};
        // `inner` takes a copy of the step runner before the assignment replaces it. Captured by
        // reference it would be this very lambda, and the call at the end would recurse without
        // end.
        Ui().onDialog = [&, inner = Ui().onDialog](SessionContext* s, const char* name) {
            if (std::string(name) == "font1") {
                // Read before the step is applied, so this is what the dialog was opened with:
                // Font1.Face is the current Courier and not the row's choice.
                faces = VarGet(s, "ZFACECHOICES");
                current = VarGet(s, "Font1.Current");
                face1 = VarGet(s, "Font1.Face");
                title1 = VarGet(s, "ZFONT1DLGTITLE");
            } else {
                sizes = VarGet(s, "ZSIZECHOICES");
                size = VarGet(s, "Font2.Size");
                title2 = VarGet(s, "ZFONT2DLGTITLE");
                charset = VarGet(s, "Font2.Charset");
            }
            return inner(s, name);
        };
        DialogCommand(f.t.s, "FONT1");
        EXPECT_EQ("Courier,Courier New,IBM3270,Lucida Console,Terminal", faces);
        // The stored font has three parts and no character set, which is shown as DEFAULT.
        EXPECT_EQ("Current:  Face=Courier,  Size=10,  Weight=Normal,  Charset=DEFAULT", current);
        EXPECT_EQ("Courier", face1);
        EXPECT_EQ("EDIT Font", title1);
        EXPECT_EQ("Font for EDIT", title2);
        EXPECT_EQ(c.sizes, sizes);
        EXPECT_EQ(c.size, size);
        EXPECT_EQ("DEFAULT", charset);
        EXPECT_EQ(2u, f.at);
        // Cancelled in FONT2: FONT1's task was freed, FONT2's removed; nothing stored.
        EXPECT_EQ("", f.Tasks());
        EXPECT_STREQ("Courier,10,Normal", VarGet(f.t.s, "ZFONT.EDIT"));
        // The faces are asked for once and kept.
        DialogCommand(f.t.s, "FONT1");
        EXPECT_EQ(1, std::count(Ui().bars.begin(), Ui().bars.end(), "fontfaces"));
    }
}

TEST(FontDialogs, WeightsAndCharacterSetsByContextAndFace) {
    // Bold is offered for PRINT with Courier or Terminal, but not for Lucida Console or in the
    // EDIT and DIALOG rows. Terminal is offered OEM where the others get ANSI.
    struct Case {
        const char *context, *face, *weights, *weight, *charsets;
    } cases[] = {
        {"PRINT", "Courier", "Normal,Bold", "Bold", "ANSI,DEFAULT"},
        {"PRINT", "Lucida Console", "Normal", "Normal", "ANSI,DEFAULT"},
        {"PRINT", "Terminal", "Normal,Bold", "Bold", "DEFAULT,OEM"},
        {"EDIT", "Courier", "Normal", "Normal", "ANSI,DEFAULT"},
        {"DIALOG", "Terminal", "Normal", "Normal", "DEFAULT,OEM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.context) + " " + c.face);
        FontFixture f(c.context, 1600);
        // The stored weight is Bold in every row, so a row expecting Normal shows the fall back to
        // an offered weight when Bold is not among the choices.
        VarPut(f.t.s, (std::string("ZFONT.") + c.context).c_str(), "Courier,12,Bold,ANSI");
        // FONT2 is opened directly here, so the face FONT1 would have handed on is set by hand.
        VarPut(f.t.s, "Font2.Face", c.face);
        std::string weights, weight, charsets;
        Ui().onDialog = [&](SessionContext* s, const char*) {
            weights = VarGet(s, "ZWEIGHTCHOICES");
            weight = VarGet(s, "Font2.Weight");
            charsets = VarGet(s, "ZCHARSETCHOICES");
            return 3;
        };
        DialogCommand(f.t.s, "FONT2");
        EXPECT_EQ(c.weights, weights);
        EXPECT_EQ(c.weight, weight);
        EXPECT_EQ(c.charsets, charsets);
    }
}

TEST(FontDialogs, ChosenEditFontIsSetAppliedAndSaved) {
    FontFixture f("Edit", 1600);
    // The face comes from the first dialog and the rest from the second; joined with commas they
    // make the one value stored below.
    f.steps = {{"font1", {{"Font1.Face", "Courier New"}}, 0},
               {"font2", {{"Font2.Size", "12"}, {"Font2.Weight", "Normal"}, {"Font2.Charset", "ANSI"}}, 0}};
    Ui().bars.clear();
    DialogCommand(f.t.s, "FONT1");
    // The context was given as "Edit", yet the font is found under ZFONT.EDIT and, in the Misc
    // file, under FONTEDIT.
    EXPECT_STREQ("Courier New,12,Normal,ANSI", VarGet(f.t.s, "ZFONT.EDIT"));
    EXPECT_EQ("FONTEDIT Courier New,12,Normal,ANSI", f.Line("Misc", "FONTEDIT"));
    EXPECT_EQ("For best results after font change, terminate VYN, then re-launch.", UiMessagesJoined());
    // The edit area and the command line both take on the new font at once, although the message
    // advises a restart.
    for (const char* b : {"editfont", "cmdfont"})
        EXPECT_NE(Ui().bars.end(), std::find(Ui().bars.begin(), Ui().bars.end(), b)) << b;
    EXPECT_EQ("", f.Tasks());
}

TEST(FontDialogs, RefusalsLeaveTheFontsAlone) {
    {
        // The blocks keep the sessions apart: each one ends, with its script, before the next
        // begins.
        OpenEdit o({"x"});
        std::vector<DialogStep> steps;
        size_t at = 0;
        DialogStepsInstall(&steps, &at);
        VarPut(o.t.s, "ZFONTCONTEXT", "EDIT");
        Ui().dialogs.clear();
        DialogCommand(o.t.s, "FONT1");
        EXPECT_EQ("Not allowed to change font when File List or Edit is active.", UiMessagesJoined());
        EXPECT_TRUE(Ui().dialogs.empty());
    }
    {
        FontFixture f("DIALOG", 1600);
        const std::string before = VarGet(f.t.s, "ZFONT.DIALOG");
        // A pushed button is reported by its full text, so this string must equal the button's
        // text in the font2 definition.
        f.steps = {{"font2", {{"Font2.BtnPushed", "Assign alternate display characters"}}, 0}};
        DialogCommand(f.t.s, "FONT2");
        EXPECT_EQ("Not allowed to set alternate display codes for context:  DIALOG", UiMessagesJoined());
        EXPECT_EQ(before, VarGet(f.t.s, "ZFONT.DIALOG"));
        EXPECT_EQ("", f.Tasks());
    }
    {
        // In the edit context the display codes of the face open above FONT2.
        FontFixture f("EDIT", 1600);
        f.steps = {{"font2", {{"Font2.Face", "IBM3270"}, {"Font2.BtnPushed", "Assign alternate display characters"}}, 0},
                   {"DisplayCodes", {}, 3}};
        DialogCommand(f.t.s, "FONT2");
        // The face typed in FONT2 is handed to the display codes dialog through ZFONTFACE, the
        // variable that dialog reads its face from.
        EXPECT_STREQ("IBM3270", VarGet(f.t.s, "ZFONTFACE"));
        EXPECT_EQ(2u, f.at);
        // Cancelling DisplayCodes removes its own task and leaves FONT2 open below it.
        EXPECT_EQ("font2", f.Tasks());
    }
}

TEST(FontSet, OperandFieldsAndRefusals) {
    const std::string usage = "FONTSET requires five parameters separated by comma:";
    const std::string context = "FONTSET requires context parameter:";
    // Empty parts are skipped, so "Edit,,Courier,10,Normal,DEFAULT" still counts as five. Blanks
    // before a part are cut and those after it stay: " Courier " is stored as "Courier ", and
    // "Print " with its blank is no known context. Four parts too few or one too many bring the
    // usage text, and a size of 8 characters is over the limit of 7.
    struct Case {
        const char* operand;
        const char* var;    // the variable set, or null
        const char* value;  // its value afterwards
        std::string message;  // the first line of the message
    } cases[] = {
        {"FONTSET edit,Courier New,12,Normal,ANSI", "ZFONT.EDIT", "Courier New,12,Normal,ANSI", "For best results"},
        {"FONTSET Edit,,Courier,10,Normal,DEFAULT", "ZFONT.EDIT", "Courier,10,Normal,DEFAULT", "For best results"},
        {"FONTSET  Print, Courier ,15,Bold,OEM", "ZFONT.PRINT", "Courier ,15,Bold,OEM", "For best results"},
        {"FONTSET Print ,Courier,15,Bold,OEM", nullptr, nullptr, context},
        {"FONTSET Edit,Courier,10", nullptr, nullptr, usage},
        {"FONTSET", nullptr, nullptr, usage},
        {"FONTSET Edit,Courier,10,Normal,DEFAULT,More", nullptr, nullptr, usage},
        {"FONTSET Screen,Courier,10,Normal,DEFAULT", nullptr, nullptr, context},
        {"FONTSET Edit,Courier,12345678,Normal,DEFAULT", nullptr, nullptr, "FONTSET size is longer than 7 characters:  12345678"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operand);
        DisplayFixture f;
        OptMiscRead(f.t.s);
        // Kept to prove that a refused command leaves the file as it was, byte for byte.
        const std::string misc = f.Group("Misc");
        PcmdExecute(f.t.s, c.operand);
        ASSERT_EQ(1u, Ui().messages.size());
        // The row's message is the beginning of the expected text, so the comparison is cut to its
        // length.
        EXPECT_EQ(c.message, Ui().messages[0].substr(0, c.message.size()));
        if (c.var) {
            EXPECT_STREQ(c.value, VarGet(f.t.s, c.var));
            // The blank before and the line end after the value make sure the file holds it whole
            // and not as part of a longer one.
            EXPECT_NE(std::string::npos, f.Group("Misc").find(std::string(" ") + c.value + "\r\n"));
        } else {
            EXPECT_STREQ("Courier,10,Normal,DEFAULT", VarGet(f.t.s, "ZFONT.EDIT"));
            EXPECT_EQ(misc, f.Group("Misc"));
        }
    }
}

TEST(FontSet, DialogFontDropsEveryCachedDefinition) {
    DisplayFixture f;
    StartupProgramPaths(f.t.s, InstallTreeProgram().c_str());
    VarPut(f.t.s, "ZPATH.DIALOGS", "");
    // Two definitions are read into the cache first; without them the count of 0 after the font
    // change would prove nothing.
    ASSERT_NE(nullptr, DialogDefRead(f.t.s, "FONT1"));
    ASSERT_NE(nullptr, DialogDefRead(f.t.s, "DLGTEST"));
    EXPECT_EQ(2u, DialogStateGet(f.t.s)->cache.count);
    PcmdExecute(f.t.s, "FONTSET Dialog,Lucida Console,9,Normal,DEFAULT");
    EXPECT_EQ(0u, DialogStateGet(f.t.s)->cache.count);
    EXPECT_STREQ("Lucida Console,9,Normal,DEFAULT", VarGet(f.t.s, "ZFONT.DIALOG"));
}

TEST(FontSet, EditOnTopIsShownAgainInTheNewFont) {
    OpenEdit o({"x"});
    Ui().bars.clear();
    Ui().focus.clear();
    o.Cmd("FONTSET Edit,Lucida Console,11,Normal,DEFAULT");
    EXPECT_STREQ("Lucida Console,11,Normal,DEFAULT", VarGet(o.t.s, "ZFONT.EDIT"));
    EXPECT_NE(Ui().bars.end(), std::find(Ui().bars.begin(), Ui().bars.end(), "editfont"));
    EXPECT_EQ(TASK_EDIT, TaskTop(o.t.s)->kind);
    // The edit is shown again in its own task; a second task here would mean that the refresh left
    // something behind.
    EXPECT_EQ(1u, o.t.s->taskList.count);
}

// ---------------------------------------------------------------------------------------------
// A definition that cannot be found (result 4, no task pushed) leaves the task below alone; a
// cancelled dialog removes only its own task.

TEST(DisplayFontOpeners, MissingDefinitionPopsNoTaskItNeverPushed) {
    // Six openers with two results make twelve runs. Result 4 pushes no task and result 3 pushes
    // one, so an opener that pops without looking at the result would remove BELOW in the first
    // case.
    for (const char* dialog : {"COLORSDISPLAY", "DISPLAY", "DISPLAYCODES", "DLGTEST", "FONT1", "FONT2"}) {
        for (int result : {4, 3}) {
            SCOPED_TRACE(std::string(dialog) + " " + std::to_string(result));
            DisplayFixture f;
            VarPut(f.t.s, "ZFONTCONTEXT", "EDIT");
            TaskNew(f.t.s, "dialog", "BELOW");
            // `result` is captured by value, and a task is pushed just for the cancelled dialog,
            // as a found one would do.
            Ui().onDialog = [result](SessionContext* s, const char* name) {
                if (result == 3) TaskNew(s, "dialog", name);
                return result;
            };
            DialogCommand(f.t.s, dialog);
            EXPECT_EQ("BELOW", f.Tasks());
            // Reads as "no file was written": the text "written" appears if DisplayColors exists.
            EXPECT_EQ("", f.Group("DisplayColors") == "<missing>" ? "" : "written");
            // Only a removed task of its own re-activates the one below.
            EXPECT_EQ(result == 3 ? std::vector<std::string>{"DIALOG BELOW"} : std::vector<std::string>{}, Ui().posted);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The shipped definitions bind every field the handlers fill and read.

TEST(ShippedDisplayFontDialogs, BindTheHandlersVariables) {
    TestSession t;
    StartupProgramPaths(t.s, InstallTreeProgram().c_str());
    VarPut(t.s, "ZPATH.DIALOGS", "");
    std::vector<std::string> colors;
    // 31 elements with two sides each make 62 names, and the eight extension lists below bring
    // them to 70.
    for (const char* e : {"Browse", "Edit", "View", "Select", "Find", "Annotation", "Numbers", "Lcmds", "Other", "Cursor",
                          "Insert", "TOF", "Bnds", "Cols", "Exclude", "Hex", "Mask", "Note", "Tabs", "TaskBarActive",
                          "TaskBarWait", "FlistDir", "FlistSelect", "FlistFile1", "FlistFile2", "FlistFile3", "FlistFile4",
                          "FlistFile5", "FlistFile6", "FlistFile7", "FlistFile8"})
        for (const char* side : {"FG", "BG"}) colors.push_back(std::string("COLORSDISPLAY.") + e + "." + side);
    for (int i = 1; i <= 8; i++) colors.push_back("ZCOLOR.FLIST.EXT.FILE" + std::to_string(i));
    std::vector<std::string> codes = {"DISPLAYCODES.Quickset"};
    // The codes outside 32 to 126 are 32 low and 129 high ones, so with Quickset the dialog has
    // 162 fields.
    for (int c = 0; c < 256; c++)
        if (c < 32 || c > 126) {
            char name[40];
            // The code is padded to three digits, so 9 becomes Code009, the form the display codes
            // tests use.
            snprintf(name, sizeof name, "DISPLAYCODES.Code%03d", c);
            codes.push_back(name);
        }
    struct Case {
        const char* name;
        std::vector<std::string> vars;  // sorted
        std::vector<std::string> buttons;
    } cases[] = {
        {"ColorsDisplay", colors, {"Apply", "Cancel"}},
        {"Display",
         {"DISPLAY.3270EnterBtn", "DISPLAY.AdjustXpos", "DISPLAY.AdjustYpos", "DISPLAY.BackBtn", "DISPLAY.HighViz",
          "DISPLAY.MenuEZ", "DISPLAY.OffScreen", "DISPLAY.ScrollBtn", "DISPLAY.ShowToolBar",
          "DISPLAY.TaskBarFlistTabStyle", "DISPLAY.WTaskBarAdjust", "DISPLAY.WTaskBarDirection"},
         {"OK", "Cancel"}},
        {"DisplayCodes", codes, {"OK", "Cancel"}},
        {"DlgTest", {"DLGTEST.Name"}, {"Run", "Cancel"}},
        {"font1", {"FONT1.Current", "FONT1.Face"}, {"Next", "Default", "Cancel"}},
        {"font2", {"FONT2.Charset", "FONT2.Face", "FONT2.Size", "FONT2.Weight"},
         {"OK", "Assign alternate display characters", "Cancel"}},
    };
    for (Case& c : cases) {
        std::string name = c.name;
        for (char& ch : name) ch = AsciiUpper(ch);
        DialogDef* def = DialogDefRead(t.s, name.c_str());
        ASSERT_NE(def, nullptr) << c.name;
        // Both steps must succeed before the objects are walked, hence the assertions: a null
        // definition would be followed in the loop.
        ASSERT_EQ(0, DialogResolve(t.s, def)) << c.name;
        std::vector<std::string> vars, buttons;
        for (DListNode* n = def->objects.head; n; n = n->next) {
            DialogObj* o = reinterpret_cast<DialogObj*>(n);
            // Objects without a variable, such as plain texts, have an empty name and are left
            // out.
            if (o->var[0]) vars.push_back(o->var);
            // A button without text is kept as "", since a string must not be built from a null
            // pointer.
            if (o->type == DLGOBJ_BUTTON) buttons.push_back(o->text ? o->text : "");
        }
        // Variable names are compared in upper case and sorted, so neither their case nor their
        // place in the dialog matters, but a missing, extra or doubled one does. The buttons are
        // compared as they stand, order included.
        auto upper = [](std::vector<std::string> v) {
            for (std::string& s : v)
                for (char& ch : s) ch = AsciiUpper(ch);
            std::sort(v.begin(), v.end());
            return v;
        };
        EXPECT_EQ(upper(c.vars), upper(vars)) << c.name;
        EXPECT_EQ(c.buttons, buttons) << c.name;
    }
    // The message after << is evaluated on failure alone, so messages[0] is not touched while the
    // list is empty.
    EXPECT_TRUE(Ui().messages.empty()) << Ui().messages[0];
}

// The sizes offered per face: the known faces alike in both builders; any other face gets none from
// FontFaceChoicesBuild, where FontSizeChoicesBuild offers its general sizes.
TEST(FontChoices, SizesOfKnownAndOtherFaces) {
    // An empty list marks a face FontFaceChoicesBuild does not know. "courier" is among them, so
    // the face is matched with its case.
    const struct {
        const char* face;
        const char* sizes;  // FontFaceChoicesBuild's
    } cases[] = {
        {"Courier", "10 12 15"},      {"Fixedsys", "11"},           {"Terminal", "6 7 8 9 10 11 12 14"},
        {"MS LineDraw", "8 9 10 11 12 13 14 16"}, {"IBM3270", "10 11 12 14 15"}, {"Arial", ""},
        {"courier", ""},              {"", ""},
    };
    // The index of a set flag is the size itself, so flags 10, 12 and 15 become "10 12 15".
    auto text = [](const int* flags) {
        std::string out;
        for (int i = 0; i < FONT_SIZE_FLAGS; ++i)
            if (flags[i]) out += (out.empty() ? "" : " ") + std::to_string(i);
        return out;
    };
    TestSession t;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.face);
        int flags[FONT_SIZE_FLAGS];
        // Filled with a value that counts as set, so an entry the builder fails to clear shows up
        // as an extra size.
        for (int& f : flags) f = 7;
        FontFaceChoicesBuild(t.s, c.face, flags);
        EXPECT_EQ(c.sizes, text(flags));
        FontSizeChoicesBuild(c.face, flags);
        // The flags still hold the first builder's result, so this one has to overwrite them too.
        // For a face with no list of its own the general sizes are expected, which leave out 15.
        EXPECT_EQ(*c.sizes ? c.sizes : "6 7 8 9 10 11 12 13 14 16", text(flags));
    }
}

}  // namespace
