// The in-window dialog engine and the dialog switches: a definition laid out on the panel, ENTER's
// field checks, list line commands and scrolling, password fields, and DIALOG <name> through its
// open and commit steps.
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/dialogstep.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "tobel/core/chrome_te.h"
#include "tobel/dialogs/dialogdef_te.h"
#include "tobel/dialogs/dialogrun_te.h"
#include "tobel/dialogs/dialogcmd_te.h"
#include "tobel/shell/gencmds_te.h"
#include "tobel/core/keys_te.h"
#include "tobel/core/stack_te.h"
#include "tobel/shell/wndproc_te.h"
#include "tobel_fixture.h"

namespace {

class DialogEngine : public TobelTest {
protected:
    TextPanel* p = nullptr;
    std::string dir;
    void SetUp() override {
        TobelTest::SetUp();
        g_ui.dialogRun = DialogRunShownTe;
        Ui().answers.assign(50, UI_ANSWER_YES);  // messages with an id stay pop-ups
        dir = t.dir + "\\dlgs";
        CreateDirectoryA(dir.c_str(), nullptr);
        VarPut(s, "ZPATH.DIALOGS", dir.c_str());
        VarPut(s, "ZMSGROW", "2 Bottom of window");
        p = Panel(30, 80);
        DLMChromeRedraw(p);
    }
    void Define(const std::string& name, const std::string& objects) {
        FileWrite(dir + "\\vyndialog." + name + ".txt", "DIALOG { TITLE='Test' }\n" + objects);
    }
    // The field's panel object, its text set as typed.
    PanelObj* Type(int field, const char* text) {
        PanelObj* f = DLMObjFind(p, ("DLG_INFIELD_" + std::to_string(field)).c_str());
        if (f) DLMObjSetText(f, text);
        return f;
    }
    std::string DialogRow(int r) { return Row(p, DialogPanelRow(s, r)); }
    bool Shown(const std::string& text) {
        const auto& m = Ui().messages;
        return std::any_of(m.begin(), m.end(), [&](const std::string& x) { return x.find(text) != std::string::npos; });
    }
};

// Every object type as laid out: labels, centred buttons, the grown choice, the annotation, the
// cut static, the empty output, and dialog row 1 below the command row for both message rows.
TEST_F(DialogEngine, ObjectsAreLaidOutOnTheEditBand) {
    Define("lay",
           "OBJ { TYPE=STATIC ROW=1 COL=70 TEXT='abcdefghijklmnopq' }\n"
           "OBJ { TYPE=OUTPUT ROW=2 COL=2 WIDTH=5 VAR=&Empty }\n"
           "OBJ { TYPE=INPUT_TEXT ROW=3 COL=2 WIDTH=6 LABEL=Name: VAR=&Name }\n"
           "OBJ { TYPE=INPUT_CHOICE ROW=4 COL=2 VAR=&Pick CHOICES=\"short,'elevenchars'\" }\n"
           "OBJ { TYPE=INPUT_NUMBER ROW=5 COL=2 WIDTH=3 VAR=&Num RANGE=1,99 }\n"
           "OBJ { TYPE=INPUT_BOOL ROW=6 COL=2 LABEL=Keep VAR=&Keep }\n"
           "OBJ { TYPE=SEPARATOR ROW=7 }\n"
           "OBJ { TYPE=BUTTON ROW=8 COL=2 WIDTH=10 TEXT=OK COMMAND=3270ENTER }\n");
    VarPut(s, "LAY.Name", "ann");
    VarPut(s, "LAY.Keep", "TRUE");
    // Dialog row 1 is the row below the command row, whichever place the message row has.
    for (const char* msgRow : {"1 Top of window", "2 Bottom of window"}) {
        VarPut(s, "ZMSGROW", msgRow);
        DLMChromeRedraw(p);
        ASSERT_EQ(DialogRunTe(s, "lay"), 0) << UiMessagesJoined();
        EXPECT_EQ(DialogPanelRow(s, 1), DLMObjFind(p, "PCMDINFIELD")->row + 1) << msgRow;
    }
    EXPECT_STREQ(DLMObjFind(p, "DLGSTATIC")->text, "abcdefgh...");
    EXPECT_EQ(DialogRow(2).find_first_not_of(' '), std::string::npos);
    EXPECT_EQ(DialogRow(3).substr(0, 13), " Name: ann___");
    EXPECT_EQ(DLMObjFind(p, "DLG_INFIELD_2")->displayWidth, 14);
    EXPECT_EQ(DialogRow(5).substr(0, 14), " ___ (1 to 99)");
    EXPECT_EQ(DialogRow(6).substr(0, 9), " ON_ Keep");
    EXPECT_EQ(DialogRow(7).substr(1, 78), std::string(78, '-'));
    EXPECT_EQ(DialogRow(8).substr(0, 11), "     OK    ");
    EXPECT_STREQ(DLMObjFind(p, "DLGBUTTON")->extra, "3270ENTER");
    PanelStackEntry* top = PanelStackTop();
    ASSERT_NE(top, nullptr);
    EXPECT_STREQ(top->kind, "dialog");
    EXPECT_STREQ(top->name, "LAY");
    EXPECT_EQ(Te()->panelStack.count, 1u);  // shown twice, pushed once
}

// Objects past the band are left out and the last edit row says which way to grow the window.
TEST_F(DialogEngine, DialogsLargerThanThePanelGetTheSizeHint) {
    struct Case {
        int row, col;
        const char* hint;
    } cases[] = {
        {40, 2, "*** Increase VYN window depth to see full dialog ***"},
        {2, 75, "*** Increase VYN window width to see full dialog ***"},
        {40, 75, "*** Increase VYN window size to see full dialog ***"},
    };
    for (const Case& c : cases) {
        Define("big", "OBJ { TYPE=INPUT_TEXT ROW=" + std::to_string(c.row) + " COL=" + std::to_string(c.col) +
                          " WIDTH=10 VAR=&F }\n");
        ASSERT_EQ(DialogRunTe(s, "big"), 0) << UiMessagesJoined();
        EXPECT_EQ(Row(p, p->lastEditRow).substr(1, strlen(c.hint)), c.hint);
        EXPECT_EQ(DLMObjFind(p, "DLG_INFIELD_1") != nullptr, c.row <= p->editRowCount);
    }
}

// ENTER's checks of numbers, choices and required fields: the first refusal names the field and
// puts the caret on it; digits past the 32-bit range are refused, not wrapped.
TEST_F(DialogEngine, FieldChecksRefuseWithTheirMessages) {
    Define("chk",
           "OBJ { TYPE=INPUT_NUMBER ROW=1 COL=2 WIDTH=25 VAR=&N NAME=Count RANGE=1,99 }\n"
           "OBJ { TYPE=INPUT_CHOICE ROW=2 COL=2 VAR=&C NAME=Mode CHOICES='Edit,\"View\"' }\n"
           "OBJ { TYPE=INPUT_TEXT ROW=3 COL=2 WIDTH=8 VAR=&T NAME=Title REQUIRED=YES }\n");
    struct Case {
        const char* number;
        const char* choice;
        const char* text;
        const char* message;  // "" accepted
    } cases[] = {
        {"5", "view", "x", ""},
        {"", "EDIT", "x", ""},
        {"0", "edit", "x", "Field 'Count', invalid value '0', must be integer between 1 and 99."},
        {"100", "edit", "x", "Field 'Count', invalid value '100', must be integer between 1 and 99."},
        {"4294967301", "edit", "x", "Field 'Count', invalid value '4294967301', must be integer between 1 and 99."},
        {"99999999999999999999999", "edit", "x",
         "Field 'Count', invalid value '99999999999999999999999', must be integer between 1 and 99."},
        {"1a", "edit", "x", "Field 'Count', invalid value '1a', must be integer number."},
        {"-5", "edit", "x", "Field 'Count', invalid value '-5', must be integer number."},
        {"7", "browse", "x", "'BROWSE' is not a valid choice."},
        {"7", "edit", "", "Required field 'Title', must be specified."},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(DialogRunTe(s, "chk"), 0) << UiMessagesJoined();
        Ui().messages.clear();
        Type(1, c.number);
        Type(2, c.choice);
        Type(3, c.text);
        const int rc = DialogFieldsValidate(s);
        EXPECT_EQ(rc, *c.message ? -1 : 0) << c.number << " " << c.choice;
        if (*c.message) {
            EXPECT_EQ(LastMessage(), c.message);
            const int badField = strstr(c.message, "Count") ? 1 : strstr(c.message, "choice") ? 2 : 3;
            PanelObj* f = DLMObjFind(p, ("DLG_INFIELD_" + std::to_string(badField)).c_str());
            EXPECT_EQ(p->caretRow, f->row);
            EXPECT_EQ(p->caretCol, f->col);
        } else {
            EXPECT_STREQ(VarGet(s, "CHK.N"), c.number);
            EXPECT_STREQ(VarGet(s, "CHK.C"), c.choice);
        }
    }
}

class DialogLists : public DialogEngine {
protected:
    void List(int n, const char* extra = "") {
        Define("lst", std::string("OBJ { TYPE=STATIC ROW=1 COL=2 TEXT=Files }\nOBJ { TYPE=LIST ROW=3 VAR=&L ") + extra + " }\n");
        VarPutInt(s, "LST.L.0", n);
        VarPut(s, "LST.L.Top", "0");
        for (int i = 1; i <= n; i++) VarPut(s, ("LST.L." + std::to_string(i)).c_str(), ("entry " + std::to_string(i)).c_str());
        ASSERT_EQ(DialogRunTe(s, "lst"), 0) << UiMessagesJoined();
    }
    void Lcmd(int entry, const char* text) {
        PanelObj* f = DLMObjFind(p, ("LISTLCMD." + std::to_string(entry)).c_str());
        ASSERT_NE(f, nullptr) << entry;
        DLMObjSetText(f, text);
    }
    int Top() { return atoi(VarGet(s, "LST.L.Top")); }
};

// A typed line command reaches ZLISTLCMD.<n> and comes back after a scroll; two are refused and
// both cleared.
TEST_F(DialogLists, LineCommandsAreCollectedAndKeptAcrossScrolls) {
    List(40);
    Lcmd(2, "e");
    ASSERT_EQ(DialogListLcmdsCollect(s), 0);
    EXPECT_STREQ(VarGet(s, "ZLISTLCMD.2"), "e");
    DialogListScroll(s, 1);
    EXPECT_EQ(Top(), 1);
    EXPECT_EQ(DLMObjFind(p, "LISTLCMD.2")->text[0], 'e');
    EXPECT_EQ(DLMObjFind(p, "LISTLCMD.1"), nullptr);
    Lcmd(3, "d");
    Ui().messages.clear();
    EXPECT_EQ(DialogListLcmdsCollect(s), -1);
    EXPECT_EQ(LastMessage(), "Not allowed to specify more than one line command at a time in this list.");
    EXPECT_STREQ(VarGet(s, "ZLISTLCMD.2"), "");
    EXPECT_STREQ(VarGet(s, "ZLISTLCMD.3"), "");
    // RESET empties the line-command fields shown.
    Lcmd(4, "x");
    DialogCmdSwitch(s, "", DLGCMD_RESET - 1);
    EXPECT_EQ(DLMObjFind(p, "LISTLCMD.4")->text[0], ' ');
    EXPECT_STREQ(VarGet(s, "ZLISTLCMD.4"), "");
}

// RESET empties the line commands beside the rows, typed or collected, and says nothing.
TEST_F(DialogLists, ResetEmptiesEveryLineCommand) {
    const struct {
        std::vector<int> collected, typed;  // entries with a command collected before, or typed since
    } cases[] = {{{}, {4}}, {{2}, {}}, {{2}, {4}}, {{}, {2, 4}}};
    for (const auto& c : cases) {
        List(40);
        for (int n : c.collected) Lcmd(n, "e");
        ASSERT_EQ(DialogListLcmdsCollect(s), 0);
        for (int n : c.typed) Lcmd(n, "x");
        Ui().messages.clear();
        DialogCmdSwitch(s, "", DLGCMD_RESET - 1);
        for (int n : {2, 4}) {
            EXPECT_EQ(DLMObjFind(p, ("LISTLCMD." + std::to_string(n)).c_str())->text[0], ' ') << n;
            EXPECT_STREQ(VarGet(s, ("ZLISTLCMD." + std::to_string(n)).c_str()), "") << n;
        }
        EXPECT_TRUE(Ui().messages.empty()) << UiMessagesJoined();
    }
}

// UP, DOWN, TOP and BOTTOM as the dialog-context commands scroll the list.
TEST_F(DialogLists, ScrollCommandsMoveTheTop) {
    List(40);
    const int listRow = DialogListObj(s)->row;  // below its separator
    ASSERT_EQ(listRow, 4);
    const int page = p->editRowCount - listRow + 1;
    const int kNoCaret = -100;  // the caret stays on the command field, above the list
    struct Case {
        int action;
        const char* parameter;
        int from, to;
        const char* message;
        int caret = kNoCaret;  // the caret's row counted from the list's first row shown
    } cases[] = {
        {DLGCMD_UP, "5", 3, 0, ""},
        {DLGCMD_DOWN, "3", 0, 3, ""},
        {DLGCMD_DOWN, "", 0, page, ""},
        {DLGCMD_DOWN, "half", 0, page / 2, ""},
        {DLGCMD_DOWN, "100", 0, 39, ""},
        {DLGCMD_UP, "MAX", 20, 0, ""},
        {DLGCMD_TOP, "", 20, 0, ""},
        {DLGCMD_DOWN, "X", 2, 2, "DOWN, invalid parameter  X"},
        {DLGCMD_UP, "q", 2, 2, "UP, invalid parameter  q"},
        {DLGCMD_LEFT, "", 2, 2, "LEFT not supported in LIST dialog object."},
        // C brings the caret's row to the top or the bottom; off the list's rows it moves a page.
        {DLGCMD_DOWN, "C", 0, 5, "", 5},
        {DLGCMD_DOWN, " csr", 0, page, "", 0},
        {DLGCMD_DOWN, "C", 0, page, ""},
        {DLGCMD_UP, "C", 30, 30 - (page - 5), "", 5},
        {DLGCMD_UP, "c", 30, 30 - page, "", 0},
        {DLGCMD_UP, "C", 30, 30 - page, ""},
        {DLGCMD_DOWN, "0", 2, 2, ""},
    };
    const int firstRow = DialogPanelRow(s, listRow);
    for (const Case& c : cases) {
        VarPutInt(s, "LST.L.Top", c.from);
        p->caretRow = c.caret == kNoCaret ? firstRow - 3 : firstRow + c.caret;
        Ui().messages.clear();
        DialogCmdSwitch(s, c.parameter, c.action - 1);
        EXPECT_EQ(Top(), c.to) << c.action << " " << c.parameter;
        if (*c.message) EXPECT_EQ(LastMessage(), c.message);
        else EXPECT_TRUE(Ui().messages.empty()) << UiMessagesJoined();
    }
    DialogCmdSwitch(s, "", DLGCMD_BOTTOM - 1);
    EXPECT_EQ(Top(), 40 - (p->lastEditRow - p->firstEditRow + 2 - listRow));
}

// BOTTOM shows the last entry on the last row, or says every entry is shown, with the message
// row at the top of the panel or at its bottom.
TEST_F(DialogLists, BottomEndsOnTheLastRow) {
    for (const char* msgRow : {"1 Top of window", "2 Bottom of window"}) {
        VarPut(s, "ZMSGROW", msgRow);
        for (int more : {0, 5}) {
            List(1);
            const int visible = p->lastEditRow - DialogPanelRow(s, DialogListObj(s)->row) + 1;
            List(visible + more);
            Ui().messages.clear();
            DialogCmdSwitch(s, "", DLGCMD_BOTTOM - 1);
            EXPECT_EQ(Top(), more) << msgRow << " " << more;
            if (more) EXPECT_TRUE(Ui().messages.empty()) << UiMessagesJoined();
            else EXPECT_EQ(LastMessage(), "All list entries are displayed, BOTTOM ignored.") << msgRow;
        }
    }
}

// Up on the list's first row and Down on the last edit row scroll the list by one entry while
// there is more to show; otherwise the caret moves.
TEST_F(DialogLists, ArrowKeysScrollTheListAtItsEdges) {
    List(40);
    PanelStackPush(s, "dialog", "LST");
    const int first = DialogPanelRow(s, DialogListObj(s)->row);
    VarPutInt(s, "LST.L.Top", 3);
    DLMCaretSet(p, first, 5);
    PanelKeyUp(p);
    EXPECT_EQ(Top(), 2);
    EXPECT_EQ(p->caretRow, first);
    VarPutInt(s, "LST.L.Top", 0);
    PanelKeyUp(p);
    EXPECT_EQ(p->caretRow, first - 1);
    DLMCaretSet(p, p->lastEditRow, 5);
    PanelKeyDown(p);
    EXPECT_EQ(Top(), 1);
    EXPECT_EQ(p->caretRow, p->lastEditRow);
    VarPutInt(s, "LST.L.Top", 39);
    PanelKeyDown(p);
    EXPECT_EQ(Top(), 39);
    EXPECT_EQ(p->caretRow, p->lastEditRow + 1);
}

// A double click on a list entry chooses it as S typed beside it and ENTER; a right click there asks
// for the list's pop-up menu, on its line-command field for the field's.
TEST_F(DialogLists, DoubleClickChoosesAnEntry) {
    FileWrite(dir + "\\vyndialog.pick.txt",
              "DIALOG { TITLE=P COMMIT_MACRO='VARSET ZPICKED yes' }\nOBJ { TYPE=LIST ROW=2 VAR=&L }\n");
    VarPutInt(s, "PICK.L.0", 3);
    VarPut(s, "PICK.L.Top", "0");
    for (int i = 1; i <= 3; i++) VarPut(s, ("PICK.L." + std::to_string(i)).c_str(), ("entry " + std::to_string(i)).c_str());
    PanelStackPush(s, "menu", "PRIMEOPTLEGACY");
    ASSERT_EQ(DialogRunTe(s, "pick"), 0) << UiMessagesJoined();
    const int row = DialogPanelRow(s, DialogListObj(s)->row) + 1;  // the second entry
    DLMCaretSet(p, row, 10);
    EXPECT_STREQ(PopupMenuFor(s, row, 10), "POPUPMENU DLGLIST");
    DLMCaretSet(p, row, 2);
    EXPECT_STREQ(PopupMenuFor(s, row, 2), "POPUPMENU INPUTFIELD");
    HWND w = TeTestWindow(s);
    ASSERT_NE(w, nullptr);
    const int lh = TeLineHeight();
    SendMessageA(w, WM_LBUTTONDBLCLK, 0, MAKELPARAM(10 * Te()->charWidth + 2, (row - 1) * lh + lh / 2));
    EXPECT_STREQ(VarGet(s, "ZLISTLCMD.2"), "S");
    EXPECT_STREQ(VarGet(s, "ZPICKED"), "yes") << UiMessagesJoined();
    DestroyWindow(w);
    s->mainWindow = nullptr;
}

TEST_F(DialogLists, ShortAndEmptyListsSaySo) {
    List(2, "SORT=YES");
    Ui().messages.clear();
    DialogCmdSwitch(s, "MAX", DLGCMD_DOWN - 1);
    EXPECT_EQ(LastMessage(), "All list entries are displayed, BOTTOM ignored.");
    List(0);
    EXPECT_TRUE(Shown("List is empty.")) << UiMessagesJoined();
    EXPECT_TRUE(Shown("DLG100")) << UiMessagesJoined();
}

// Sorting is by upper-cased text, equal keys in the reverse of their reading order.
TEST_F(DialogLists, SortOrdersEntriesWithoutRegardToCase) {
    Define("srt", "OBJ { TYPE=LIST ROW=2 VAR=&L SORT=YES }\n");
    const char* entries[] = {"beta", "Alpha", "ALPHA", "gamma"};
    VarPut(s, "SRT.L.0", "4");
    for (int i = 0; i < 4; i++) VarPut(s, ("SRT.L." + std::to_string(i + 1)).c_str(), entries[i]);
    ASSERT_EQ(DialogRunTe(s, "srt"), 0);
    EXPECT_STREQ(VarGet(s, "SRT.L.1"), "ALPHA");
    EXPECT_STREQ(VarGet(s, "SRT.L.2"), "Alpha");
    EXPECT_STREQ(VarGet(s, "SRT.L.3"), "beta");
    EXPECT_STREQ(VarGet(s, "SRT.L.4"), "gamma");
}

// Without a list the list commands answer with their ids; UP/DOWN at most five times.
TEST_F(DialogEngine, ListCommandsWithoutAListAreRefused) {
    Define("nol", "OBJ { TYPE=STATIC ROW=1 COL=2 TEXT=Hi }\n");
    ASSERT_EQ(DialogRunTe(s, "nol"), 0);
    Ui().messages.clear();
    for (int action : {DLGCMD_TOP, DLGCMD_BOTTOM, DLGCMD_RESET}) DialogCmdSwitch(s, "", action - 1);
    EXPECT_TRUE(Shown("DLG120") && Shown("DLG125") && Shown("DLG105")) << UiMessagesJoined();
    Ui().messages.clear();
    for (int i = 0; i < 8; i++) DialogCmdSwitch(s, "", (i % 2 ? DLGCMD_UP : DLGCMD_DOWN) - 1);
    int shown = 0;
    for (const std::string& m : Ui().messages) shown += m.find("UP/DOWN only valid in LIST dialog object.") != std::string::npos;
    EXPECT_GE(shown, 1);
    EXPECT_LE(shown, 5);
    EXPECT_EQ(Te()->listMoveMsgs, 5);
}

// A password field shows stars, keeps its value for the commit and is never copied out.
TEST_F(DialogEngine, PasswordFieldsAreMaskedAndNotCopied) {
    Define("pw", "OBJ { TYPE=INPUT_TEXT ROW=1 COL=2 WIDTH=10 VAR=&Key PASSWORD=YES }\n");
    VarPut(s, "PW.Key", "secret");
    ASSERT_EQ(DialogRunTe(s, "pw"), 0);
    EXPECT_EQ(DialogRow(1).substr(1, 6), "******");
    EXPECT_EQ(DialogRow(1).find('s'), std::string::npos);
    PanelObj* f = DLMObjFind(p, "DLG_INFIELD_1");
    DLMCaretSet(p, f->row, f->col);
    Ui().messages.clear();
    FieldCopyToClipboard(p);
    EXPECT_EQ(LastMessage(), "A password field is never copied to the clipboard.");
    EXPECT_EQ(DialogFieldsValidate(s), 0);
    EXPECT_STREQ(VarGet(s, "PW.Key"), "secret");
    // A refused password value is named by stars only.
    Define("pin", "OBJ { TYPE=INPUT_NUMBER ROW=1 COL=2 WIDTH=6 VAR=&Pin NAME=Pin RANGE=1,99 PASSWORD=YES }\n");
    ASSERT_EQ(DialogRunTe(s, "pin"), 0);
    Type(1, "4711");
    Ui().messages.clear();
    EXPECT_EQ(DialogFieldsValidate(s), -1);
    EXPECT_EQ(LastMessage(), "Field 'Pin', invalid value '****', must be integer between 1 and 99.");
}

// ENTER: a button's text typed runs its command (3270ENTER commits; a leading & keeps the text);
// with the checks passed the commit step runs, not before.
TEST_F(DialogEngine, EnterCommitsThroughTheButtonAndTheChecks) {
    Define("dlgtest",
           "OBJ { TYPE=INPUT_NUMBER ROW=1 COL=2 WIDTH=4 VAR=&N NAME=N RANGE=1,9 }\n"
           "OBJ { TYPE=BUTTON ROW=3 COL=2 WIDTH=6 TEXT=OK COMMAND=3270ENTER }\n");
    PanelStackPush(s, "menu", "PRIMEOPTLEGACY");
    ASSERT_EQ(DialogLaunch(s, "DlgTest"), 0);
    ASSERT_STREQ(PanelStackTop()->name, "DLGTEST");
    Type(1, "12");
    PcmdFieldSet(p, "ok");
    DialogEnter(s);
    EXPECT_STREQ(PanelStackTop()->name, "DLGTEST");  // refused: the dialog stays
    EXPECT_EQ(LastMessage(), "Field 'N', invalid value '12', must be integer between 1 and 9.");
    Type(1, "3");
    PcmdFieldSet(p, "&ok");
    DialogEnter(s);
    EXPECT_STREQ(VarGet(s, "DLGTEST.N"), "3");
    EXPECT_STREQ(PanelStackTop()->kind, "menu");  // committed: back to the menu
    char field[PANEL_MAX_COLS + 1];
    PcmdFieldTextGet(p, field);
    EXPECT_STREQ(field, "&ok");
    // Text that names no button runs as a command; "n.m" runs as the jump to that option.
    ASSERT_EQ(DialogLaunch(s, "DlgTest"), 0);
    for (const auto& c : {std::pair<const char*, const char*>{"3.4", "=3.4"}, {"setname typed", "setname typed"}}) {
        CommandsRecorded commands;
        PcmdFieldSet(p, c.first);
        DialogEnter(s);
        EXPECT_EQ(commands.Last(), c.second) << c.first;
    }
}

// DIALOG <name>: any case, unknown names and names too long say so, a macro's dialog blocks it.
TEST_F(DialogEngine, LaunchRefusalsHaveTheirMessages) {
    struct Case {
        const char* name;
        bool userDialog;
        int result;
        const char* message;
    } cases[] = {
        {"Nope", false, -1, "Dialog unknown:  Nope"},
        {"DLGTESTDLGTESTDLGTESTDLGTESTDLGTESTX", false, -1, "Dialog unknown:  DLGTESTDLGTESTDLGTESTDLGTESTDLGTESTX"},
        {"nope", true, -1, "Not allowed to launch an Vyn dialog"},
    };
    for (const Case& c : cases) {
        Te()->userDialog = c.userDialog;
        Ui().messages.clear();
        EXPECT_EQ(DialogLaunch(s, c.name), c.result) << c.name;
        EXPECT_TRUE(Shown(c.message)) << c.name << ": " << UiMessagesJoined();
    }
    Ui().messages.clear();
    EXPECT_EQ(DialogCommitDispatch(s, "WinQuickPos"), -1);
    EXPECT_TRUE(Shown("DialogComplete: dialog 'WinQuickPos' unknown")) << UiMessagesJoined();
}

// Names whose steps are shared: the opener shows the dialog with its task on top; ENTER answers
// that task, the commit runs, and its panel goes back.
TEST_F(DialogEngine, SharedStepsRunThroughOpenAndCommit) {
    Define("savedeletednew", "OBJ { TYPE=INPUT_TEXT ROW=1 COL=2 WIDTH=8 VAR=&FileType NAME=FileType }\n");
    PanelStackPush(s, "menu", "PRIMEOPTLEGACY");
    VarPut(s, "SaveDeletedNew.FileType", "OLD");
    ASSERT_EQ(DialogLaunch(s, "savedeletednew"), 0);
    EXPECT_STREQ(VarGet(s, "SaveDeletedNew.FileType"), "");  // emptied before it shows
    EXPECT_TRUE(DialogTaskOnTop(s, "SaveDeletedNew"));
    EXPECT_EQ(DialogAnswerPending(s), 1);
    // An empty type is refused by the commit, which shows the dialog again.
    PcmdFieldSet(p, "");
    DialogEnter(s);
    EXPECT_EQ(LastMessage(), "No file type specified, no action taken.");
    EXPECT_STREQ(PanelStackTop()->name, "SAVEDELETEDNEW");
    EXPECT_EQ(DialogAnswerPending(s), 1);
    Type(1, "TXT");
    DialogEnter(s);
    EXPECT_FALSE(DialogTaskOnTop(s, "SaveDeletedNew"));
    EXPECT_STREQ(PanelStackTop()->kind, "menu");
    EXPECT_NE(FileRead(t.dir + "\\vynoptions.savedeletedtypes.txt").find("TXT"), std::string::npos)
        << "types file not written";
}

// Definitions shown as they are, with what ENTER does on them.
TEST_F(DialogEngine, ShowOnlyNamesAndTheirEnter) {
    Define("modfont", "OBJ { TYPE=STATIC ROW=1 COL=2 TEXT=Fonts }\n");
    Define("primeoptmenubar", "OBJ { TYPE=OUTPUT ROW=1 COL=2 WIDTH=40 VAR=&MsgLine }\n");
    ASSERT_EQ(DialogLaunch(s, "MODFONT"), 0);
    Ui().messages.clear();
    EXPECT_EQ(DialogCommitDispatch(s, "MODFONT"), 0);
    EXPECT_TRUE(Ui().messages.empty()) << UiMessagesJoined();
    EXPECT_STREQ(PanelStackTop()->name, "MODFONT");
    VarPut(s, "ZMENUSTYLE", "MenuBar");
    ASSERT_EQ(DialogLaunch(s, "PrimeOptMenuBar"), 0);
    EXPECT_STREQ(VarGet(s, "ZLOGOCOL"), "21");
    EXPECT_EQ(DialogRow(1).substr(1, 24), "Menu style is 'MenuBar'.");
}

// Values read when the dialog is shown: a bad or equal colour pair falls back to 0,3 (with a
// message when out of range, the BG one when both are), a name from its variable.
TEST_F(DialogEngine, VariableValuesAreResolvedWhenShown) {
    Define("col", "OBJ { TYPE=STATIC ROW=&R COL=&C TEXT=Hello COLOR=&Z.COL }\n"
                  "OBJ { TYPE=INPUT_NUMBER ROW=2 COL=2 WIDTH=3 VAR=&N NAME=&Nm RANGE=1,5 }\n");
    VarPut(s, "COL.R", "3");
    VarPut(s, "COL.C", "7");
    VarPut(s, "COL.Nm", "Level");
    struct Case {
        const char* colour;
        const char* message;  // "" none
        int fg, bg;
    } cases[] = {
        {"4,1", "", 4, 1},
        {"3,3", "", 0, 3},
        {"20,1", "Dialog COL,  FG color must be in range 0..15.\n\nColor set to default:   FG = BLACK   BG = WHITE", 0, 3},
        {"1,16", "Dialog COL,  BG color must be in range 0..15.", 0, 3},
        {"16,16", "Dialog COL,  BG color must be in range 0..15.", 0, 3},
    };
    for (const Case& c : cases) {
        VarPut(s, "Z.COL", c.colour);
        Ui().messages.clear();
        ASSERT_EQ(DialogRunTe(s, "col"), 0) << UiMessagesJoined();
        if (*c.message) {
            ASSERT_EQ(Ui().messages.size(), 1u) << UiMessagesJoined();
            EXPECT_EQ(Ui().messages[0].rfind(c.message, 0), 0u) << Ui().messages[0];
            EXPECT_STREQ(VarGet(s, "Z.COL"), "0,3");
        } else {
            EXPECT_TRUE(Ui().messages.empty()) << UiMessagesJoined();
        }
        PanelObj* o = DLMObjFind(p, "DLGSTATIC");
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->row, DialogPanelRow(s, 3));
        EXPECT_EQ(o->col, 7);
        EXPECT_EQ(o->fg, c.fg) << c.colour;
        EXPECT_EQ(o->bg, c.bg) << c.colour;
    }
    Type(1, "9");
    EXPECT_EQ(DialogFieldsValidate(s), -1);
    EXPECT_EQ(LastMessage(), "Field 'Level', invalid value '9', must be integer between 1 and 5.");
}

// A label stands beside its field on the row the field's ROW &-value gives.
TEST_F(DialogEngine, ALabelFollowsItsFieldsRow) {
    Define("lbl", "OBJ { TYPE=INPUT_TEXT ROW=&R COL=2 WIDTH=5 LABEL=Name: VAR=&N }\n");
    VarPut(s, "LBL.R", "4");
    VarPut(s, "LBL.N", "abc");
    ASSERT_EQ(DialogRunTe(s, "lbl"), 0) << UiMessagesJoined();
    EXPECT_EQ(DialogRow(4).find("Name: abc"), 1u) << DialogRow(4);
    EXPECT_EQ(DialogRow(1).find("Name:"), std::string::npos) << DialogRow(1);
}

// The helpers the drop-down and the mouse use: the object at a cell with its choices, the list area
// (the n-th choice is the shared step's).
TEST_F(DialogEngine, ChoiceObjectAndListLookups) {
    Define("hlp", "OBJ { TYPE=INPUT_CHOICE ROW=1 COL=2 VAR=&C CHOICES=\" one , 'two,2' ,three\" }\n"
                  "OBJ { TYPE=LIST ROW=3 VAR=&L }\n");
    VarPut(s, "HLP.L.0", "1");
    VarPut(s, "HLP.L.1", "only");
    ASSERT_EQ(DialogRunTe(s, "hlp"), 0) << UiMessagesJoined();
    DialogObjTe* choice = DialogObjAt(s, 1, 3);
    ASSERT_NE(choice, nullptr);
    EXPECT_STREQ(choice->choices, " one , 'two,2' ,three");
    EXPECT_EQ(DialogObjAt(s, 1, 40), nullptr);
    const int first = DialogPanelRow(s, DialogListObj(s)->row);
    EXPECT_EQ(DialogListHit(s, first, 2), 1);
    EXPECT_EQ(DialogListHit(s, first, 1), 0);
    EXPECT_EQ(DialogListHit(s, first - 1, 5), 0);
    EXPECT_EQ(DialogListHit(s, p->lastEditRow, 79), 1);
}

// A dialog with a commit macro: ENTER drops its panel entry, ends the macro's dialog and runs the
// macro; a dialog shown from a macro marks the macro's dialog as pending.
TEST_F(DialogEngine, CommitMacroRunsInPlaceOfTheCommitStep) {
    FileWrite(dir + "\\vyndialog.mac.txt",
              "DIALOG { TITLE=M COMMIT_MACRO='VARSET ZMACRAN yes' }\nOBJ { TYPE=INPUT_TEXT ROW=1 COL=2 WIDTH=5 VAR=&F }\n");
    PanelStackPush(s, "menu", "PRIMEOPTLEGACY");
    VarPut(s, "ZINMACRO", "TRUE");
    ASSERT_EQ(DialogRunTe(s, "mac"), 0) << UiMessagesJoined();
    EXPECT_STREQ(VarGet(s, "ZMACDLGPENDING"), "TRUE");
    Te()->userDialog = 1;
    Type(1, "abc");
    PcmdFieldSet(p, "");
    DialogEnter(s);
    EXPECT_STREQ(VarGet(s, "MAC.F"), "abc");
    EXPECT_EQ(Te()->userDialog, 0);
    EXPECT_STREQ(PanelStackTop()->kind, "menu");
    EXPECT_STREQ(VarGet(s, "ZMACRAN"), "yes") << UiMessagesJoined();
}

// Closing the window while a dialog waits for its answer cancels it: the program may end and the
// commit does not run.
TEST_F(DialogEngine, ClosingCancelsADialogShown) {
    Define("savedeletednew", "OBJ { TYPE=INPUT_TEXT ROW=1 COL=2 WIDTH=8 VAR=&FileType }\n");
    PanelStackPush(s, "menu", "PRIMEOPTLEGACY");
    ASSERT_EQ(DialogLaunch(s, "SAVEDELETEDNEW"), 0);
    Type(1, "TXT");
    EXPECT_EQ(TeCloseTasks(s), 0);
    EXPECT_EQ(TaskTop(s), nullptr);
    EXPECT_EQ(Te()->panelStack.head, nullptr);
    EXPECT_EQ(GetFileAttributesA((t.dir + "\\vynoptions.savedeletedtypes.txt").c_str()), INVALID_FILE_ATTRIBUTES);
}

// The shared steps that read the confirming button (Merge Lines) take ENTER for their OK: the
// commit checks the shipped definition's fields (a row without lines is refused, the dialog stays).
TEST_F(DialogEngine, SharedCommitsTakeEnterForTheirOk) {
    VarPut(s, "ZPATH.DIALOGS", ShippedDialogsDir().c_str());
    FileWrite(t.dir + "\\one.txt", "1a\n1b\n");
    PanelStackPush(s, "menu", "PRIMEOPTLEGACY");
    ASSERT_EQ(DialogLaunch(s, "mergelines"), 0);
    ASSERT_STREQ(PanelStackTop()->name, "MERGELINES") << UiMessagesJoined();
    // Fields of row r: FromFile 3r-2, LineStart 3r-1, LineEnd 3r; then ToFile 25, AllSamePath 26.
    Type(1, (t.dir + "\\one.txt").c_str());
    Type(25, (t.dir + "\\merged.txt").c_str());
    Ui().messages.clear();
    PcmdFieldSet(p, "");
    DialogEnter(s);
    EXPECT_TRUE(Shown("You must specify 'Start Line' and 'End Line'")) << UiMessagesJoined();
    EXPECT_STREQ(PanelStackTop()->name, "MERGELINES");
    EXPECT_STREQ(VarGet(s, "MergeLines.FromFile1"), (t.dir + "\\one.txt").c_str());
}

// The dialogs of File List line commands open by name too: DIALOG COPY shows the recent targets as
// choices and PROMPT as the overwrite mode; DIALOG PROPERTY the information of ZFILEPROPSPEC;
// DIALOG MULTOPEN lists files only, not recursively.
TEST_F(DialogEngine, FileListDialogsOpenByName) {
    VarPut(s, "ZPATH.DIALOGS", ShippedDialogsDir().c_str());
    PanelStackPush(s, "menu", "PRIMEOPTLEGACY");
    VarPut(s, "ZCOPY.TO.CHOICE.1", "D:\\x");
    VarPut(s, "ZCOPY.TO.CHOICE.2", "E:\\y");
    VarPut(s, "ZCOPY.OVERWRITE", "");
    ASSERT_EQ(DialogLaunch(s, "copy"), 0);
    EXPECT_STREQ(PanelStackTop()->name, "COPY") << UiMessagesJoined();
    EXPECT_STREQ(VarGet(s, "ZCOPY.TO.CHOICES"), "\"D:\\x\",\"E:\\y\"");
    EXPECT_STREQ(VarGet(s, "ZCOPY.OVERWRITE"), "PROMPT");
    GeneralPcmdSwitchTe(s, "CANCEL", "", GCMD_CANCEL);
    EXPECT_STREQ(PanelStackTop()->kind, "menu");
    EXPECT_EQ(TaskTop(s), nullptr);

    FileWrite(t.dir + "\\info.txt", "abc");
    VarPut(s, "ZFILEPROPSPEC", (t.dir + "\\info.txt").c_str());
    ASSERT_EQ(DialogLaunch(s, "Property"), 0);
    EXPECT_STREQ(PanelStackTop()->name, "PROPERTY") << UiMessagesJoined();
    EXPECT_STREQ(VarGet(s, "Property.Size"), "3");
    PcmdFieldSet(p, "");
    DialogEnter(s);
    EXPECT_STREQ(PanelStackTop()->kind, "menu") << UiMessagesJoined();

    VarPut(s, "ZFLIST.SHOW", "Dir+File");
    VarPut(s, "ZFLIST.RECURS", "TRUE");
    ASSERT_EQ(DialogLaunch(s, "MULTOPEN"), 0);
    EXPECT_STREQ(PanelStackTop()->name, "MULTOPEN") << UiMessagesJoined();
    EXPECT_STREQ(VarGet(s, "ZFLIST.SHOW"), "FileOnly");
    EXPECT_STREQ(VarGet(s, "ZFLIST.RECURS"), "FALSE");
    Ui().messages.clear();
    PcmdFieldSet(p, "");
    DialogEnter(s);
    EXPECT_TRUE(Shown("No paths were checked, no action was taken.")) << UiMessagesJoined();
}

}  // namespace
