// The property-sheet panels and the Editor Options sheet: the list's line commands, the editors'
// checks, each row applied to its variables and to vynoptions.editor.txt at once, and the edit
// pop-up commands split and joined.
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/optgroups.h"
#include "core/startup.h"
#include "dialogs/propsheet.h"
#include "tobel/core/chrome_te.h"
#include "tobel/dialogs/dialogcmd_te.h"
#include "tobel/shell/edition_te.h"
#include "tobel/dialogs/edoptions_te.h"
#include "tobel/core/options_te.h"
#include "tobel/dialogs/propsheet_te.h"
#include "tobel/core/stack_te.h"
#include "tobel_fixture.h"

namespace {

// A session of TobelEdition with its options directories and the Editor options read, the
// shipped dialogs on the dialog path and a panel with its chrome rows; messages recorded as
// boxes ("<id>: <text>").
struct Sheets : TobelTest {
    GeneralCommandsRouted routed;
    std::string user, all, inst;
    TextPanel* p = nullptr;
    void SetUp() override {
        TobelTest::SetUp();
        EditionInstall(TobelEditionRecord());
        t.OptionDirsSplit(&user, &all, &inst);
        StrCopyField(s->installRoot, "C:\\");
        Ui().onDialog = [](SessionContext*, const char* name) { return strcmp(name, "PopupMsg") ? 3 : 4; };
        Ui().answers.assign(200, UI_ANSWER_YES);
        OptionsLoadTe(s);
        VarPut(s, "ZPATH.DIALOGS", ShippedDialogsDir().c_str());
        VarPut(s, "ZPCMDLBLCOMMAND", "COMMAND ===>");
        VarPut(s, "ZPCMDLBLCURRENT", "COMMAND ===>");
        VarPut(s, "ZMSGROW", "2 Bottom of window");
        p = Panel(40, 100);
        DLMChromeRedraw(p);
        PanelStackPush(s, "menu", "PRIMEOPTLEGACY");
        Ui().messages.clear();
    }
    // The Editor options file, its line ends as a line feed alone.
    std::string EditorFile() {
        std::string text = FileRead(user + "\\vynoptions.editor.txt");
        text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
        return text;
    }
    std::string Messages() { return UiMessagesJoined(); }
    // The list's entry of a property.
    int Entry(const char* name) {
        for (int i = 1; i <= VarGetInt(s, "PsList.List.0"); i++) {
            std::string row = VarGet(s, ("PsList.List." + std::to_string(i)).c_str());
            if (row.substr(0, row.find(' ')) == name) return i;
        }
        return 0;
    }
    // E typed beside the property and ENTER on the list: the editor it opens (run for real).
    void Edit(const char* name) {
        const int n = Entry(name);
        ASSERT_GT(n, 0) << name;
        VarPut(s, ("ZLISTLCMD." + std::to_string(n)).c_str(), "e");
        ASSERT_EQ(DialogCommitDispatch(s, "PSLIST"), 0);
    }
    // A property changed as the user does: E on the list, the value typed, ENTER on the editor.
    void Change(const char* name, const char* value) {
        Edit(name);
        const std::string editor = PanelStackTop()->name;
        ASSERT_NE(editor, "PSLIST") << name << ": " << Messages();
        std::string prefix = editor == "PSNUMBER" ? "PsNumber" : editor == "PSSTRING" ? "PsString"
                                                  : editor == "PSCHOICE" ? "PsChoice" : "PsBool";
        VarPut(s, (prefix + ".Value").c_str(), value);
        ASSERT_EQ(DialogCommitDispatch(s, editor.c_str()), 0);
    }
    std::string Shown(const char* name) {
        std::string row = VarGet(s, ("PsList.List." + std::to_string(Entry(name))).c_str());
        return row.substr(row.rfind(' ') + 1);
    }
};

// EDITOPTIONS: 28 rows with their current values, shown as the list; E on a row opens the editor
// of its type, whose ENTER applies the value and shows the list again with it.
TEST_F(Sheets, TheEditorOptionsSheetListsItsRowsAndAppliesAChangeAtOnce) {
    DlgEditOptionsOpen(s);
    ASSERT_STREQ(PanelStackTop()->name, "PSLIST") << Messages();
    EXPECT_EQ(VarGetInt(s, "PsList.List.0"), 28);
    EXPECT_STREQ(VarGet(s, "ZPROPSHEETTITLE"), "Editor Options");
    EXPECT_EQ(Entry("NewEdits"), 1);
    EXPECT_EQ(Entry("PopupCommands"), 3);
    EXPECT_EQ(Entry("EditVirtualLoad"), 28);
    EXPECT_EQ(Shown("PopupCommands"), "Cut,Copy,Paste,Delete,CopyWord,CopyNonBlank,:I,:TS,:TJ");
    EXPECT_EQ(Shown("LinePosAfterFind"), "2");
    EXPECT_EQ(Messages(), "");

    struct Case {
        const char* property;
        const char* value;
        const char* editor;   // the editor E opens
        const char* var;
        const char* stored;
        const char* line;     // the line of vynoptions.editor.txt after it
    } cases[] = {
        {"LinePosAfterFind", "5", "PSNUMBER", "ZEDIT.LINEPOSAFTERFIND", "5", "LinePosAfterFind 5\n"},
        {"LineCmdFieldWidthEdit", "0", "PSNUMBER", "ZEDIT.LCMDCOLS.EDIT", "0", "LineCmdFieldWidthEdit 0\n"},
        {"NoMatchOnFileProf", "prompt", "PSSTRING", "ZEDIT.NOMATCHONFILEPROF", "PROMPT", "NoMatchOnFileProf PROMPT\n"},
        {"ScrollModeVertical", "half", "PSCHOICE", "ZEDIT.SCROLL.V.MODE", "HALF", "ScrollModeVertical HALF\n"},
        {"ArrowKeyMode", "Windows", "PSCHOICE", "ZEDIT.ARROWKEYMODE", "Windows", "ArrowKeyMode Windows\n"},
        {"ShowLineNumbers", "FALSE", "PSBOOL", "ZEDIT.SHOWLINENUM", "FALSE", "ShowLineNumbers FALSE\n"},
        {"StickyEdits", "TRUE", "PSBOOL", "ZEDIT.STICKY.EDITS", "TRUE", "StickyEdits TRUE\n"},
        {"DblClickMacro", "FALSE", "PSBOOL", "ZEDIT.DBLCLICKMACRO", "FALSE", "DblClickToMacro FALSE\n"},
    };
    // A number's editor shows its range.
    Edit("LinePosAfterFind");
    EXPECT_STREQ(VarGet(s, "PsNumber.Range"), "1,8");
    TaskFreeTopTe(s);
    for (const Case& c : cases) {
        Edit(c.property);
        ASSERT_STREQ(PanelStackTop()->name, c.editor) << c.property;
        EXPECT_STREQ(VarGet(s, (std::string(c.editor[2] == 'N' ? "PsNumber" : c.editor[2] == 'S' ? "PsString"
                                                 : c.editor[2] == 'C' ? "PsChoice" : "PsBool") + ".Name").c_str()),
                     c.property);
        TaskFreeTopTe(s);
        Change(c.property, c.value);
        EXPECT_STREQ(PanelStackTop()->name, "PSLIST") << c.property << ": " << Messages();
        EXPECT_STREQ(VarGet(s, c.var), c.stored) << c.property;
        EXPECT_NE(EditorFile().find(c.line), std::string::npos) << c.property;
    }
    EXPECT_EQ(s->arrowKeyMode, 'W');
    EXPECT_EQ(Shown("ShowLineNumbers"), "OFF");
    EXPECT_EQ(Shown("NoMatchOnFileProf"), "PROMPT");
    EXPECT_EQ(Shown("ArrowKeyMode"), "Windows");
    EXPECT_EQ(Shown("ScrollModeHorizontal"), "PAGE");
    EXPECT_EQ(Messages(), "");
}

TEST_F(Sheets, TheListsLineCommands) {
    DlgEditOptionsOpen(s);
    ASSERT_STREQ(PanelStackTop()->name, "PSLIST");
    struct Case {
        std::vector<std::pair<int, const char*>> commands;
        const char* top;      // the panel on top after ENTER
        const char* message;
    } cases[] = {
        {{{11, "s"}}, "PSNUMBER", ""},
        {{{11, "x"}}, "PSLIST", "PROPSHEET60: 'X' line command not supported in this list"},
        {{}, "PSLIST", "PROPSHEET65: Specify line command before commiting dialog."},
        {{{12, "E"}, {15, "e"}}, "PSBOOL", "Only allowed to edit one field at a time."},
    };
    for (const Case& c : cases) {
        Ui().messages.clear();
        for (const auto& lc : c.commands) VarPut(s, ("ZLISTLCMD." + std::to_string(lc.first)).c_str(), lc.second);
        ASSERT_EQ(DialogCommitDispatch(s, "PSLIST"), 0);
        EXPECT_STREQ(PanelStackTop()->name, c.top) << c.message;
        EXPECT_EQ(Messages(), c.message);
        for (const auto& lc : c.commands) EXPECT_STREQ(VarGet(s, ("ZLISTLCMD." + std::to_string(lc.first)).c_str()), "");
        if (strcmp(c.top, "PSLIST") != 0) TaskFreeTopTe(s);
    }
    EXPECT_STREQ(VarGet(s, "PsBool.Name"), "ScrollHWhenCursorAtEdge");
    // A row that cannot be edited says so.
    PropertyAdd(s, s->propSheet, "Version", "output", "8.0");
    DialogLaunch(s, "PSLIST");
    Ui().messages.clear();
    VarPut(s, "ZLISTLCMD.29", "e");
    DialogCommitDispatch(s, "PSLIST");
    EXPECT_EQ(Messages(), "PROPSHEET55: Property 'Version' is read-only, it can not be edited.");
    EXPECT_STREQ(PanelStackTop()->name, "PSLIST");
}

TEST_F(Sheets, TheEditorsCheckTheValueAndShowWhatWasTypedAgain) {
    DlgEditOptionsOpen(s);
    struct Case {
        const char* property;
        std::string value;
        const char* message;  // "" accepted
    } cases[] = {
        {"LinePosAfterFind", "12a", "PROPSHEET80: Property 'LinePosAfterFind' must be an integer number."},
        {"LinePosAfterFind", "-5", "PROPSHEET80: Property 'LinePosAfterFind' must be an integer number."},
        {"LinePosAfterFind", "", "PROPSHEET85: Property 'LinePosAfterFind' may not be null."},
        {"LinePosAfterFind", "0", "PROPSHEET75: Property 'LinePosAfterFind' less than minimum allowed."},
        {"LinePosAfterFind", "9", "PROPSHEET70: Property 'LinePosAfterFind' greater than maximum allowed."},
        {"LinePosAfterFind", std::string(96, '1'), "PROPSHEET90: Property 'LinePosAfterFind' value too long."},
        {"NoMatchOnFileProf", std::string(96, 'a'), "PROPSHEET95: Property 'NoMatchOnFileProf' value too long."},
        {"NoMatchOnFileProf", "", ""},
        {"LinePosAfterFind", "8", ""},
    };
    for (const Case& c : cases) {
        const std::string before = EditorFile();
        Ui().messages.clear();
        Change(c.property, c.value.c_str());
        EXPECT_EQ(Messages(), c.message) << c.value;
        if (*c.message) {
            // Refused: the editor again, the typed value kept, nothing applied or written.
            EXPECT_STRNE(PanelStackTop()->name, "PSLIST");
            EXPECT_EQ(VarGet(s, PanelStackTop()->name[2] == 'N' ? "PsNumber.Value" : "PsString.Value"), c.value);
            EXPECT_EQ(EditorFile(), before);
            TaskFreeTopTe(s);
        } else {
            EXPECT_STREQ(PanelStackTop()->name, "PSLIST");
        }
    }
    EXPECT_STREQ(VarGet(s, "ZEDIT.LINEPOSAFTERFIND"), "8");
    EXPECT_STREQ(VarGet(s, "ZEDIT.NOMATCHONFILEPROF"), "");
}

TEST_F(Sheets, TheWriteLockCouplesTheVirtualLoad) {
    struct Case {
        const char* lock;     // ZEDIT.WRITELOCK before
        const char* virt;     // ZEDIT.VIRTUALLOAD before
        const char* text;     // applied
        const char* lockAfter;
        const char* virtAfter;
    } cases[] = {
        {"FALSE", "FALSE", "EditWriteLock=TRUE", "TRUE", "TRUE"},
        {"TRUE", "TRUE", "EditWriteLock=FALSE", "FALSE", "FALSE"},
        {"TRUE", "FALSE", "EditWriteLock=TRUE", "TRUE", "FALSE"},  // the same value: nothing changes
        {"FALSE", "FALSE", "EditVirtualLoad=TRUE", "FALSE", "FALSE"},
        {"TRUE", "FALSE", "EditVirtualLoad=TRUE", "TRUE", "TRUE"},
    };
    for (const Case& c : cases) {
        VarPut(s, "ZEDIT.WRITELOCK", c.lock);
        VarPut(s, "ZEDIT.VIRTUALLOAD", c.virt);
        EXPECT_EQ(EditOptionsPropApply(s, c.text), 0);
        EXPECT_STREQ(VarGet(s, "ZEDIT.WRITELOCK"), c.lockAfter) << c.text;
        EXPECT_STREQ(VarGet(s, "ZEDIT.VIRTUALLOAD"), c.virtAfter) << c.text;
        EXPECT_NE(EditorFile().find(std::string("EditVirtualLoad ") + c.virtAfter + "\n"), std::string::npos);
    }
    // The list shows the coupled row as it is now.
    DlgEditOptionsOpen(s);
    Change("EditWriteLock", "FALSE");
    EXPECT_EQ(Shown("EditVirtualLoad"), "OFF");
    // No '=', or a name of no row (case matters): -1, nothing written.
    const std::string before = EditorFile();
    EXPECT_EQ(EditOptionsPropApply(s, "LinePosAfterFind"), -1);
    EXPECT_EQ(EditOptionsPropApply(s, "lineposafterfind=3"), -1);
    EXPECT_EQ(EditOptionsPropApply(s, "CursorWidthInsert=Wide"), -1);  // KalverEdition's row only
    EXPECT_EQ(EditorFile(), before);
}

TEST_F(Sheets, PopupCommandsAreSplitIntoTheNumberedOnesAndJoinedAgain) {
    // The default list, from the Editor options read at the start.
    EXPECT_STREQ(VarGet(s, "ZEDIT.POPUP.1"), "Cut");
    EXPECT_STREQ(VarGet(s, "ZEDIT.POPUP.9"), ":TJ");
    EXPECT_STREQ(VarGet(s, "ZEDIT.POPUP.10"), "");

    EXPECT_EQ(EditOptionsPropApply(s, "PopupCommands=Save,\"Find x\",Cancel"), 0);
    EXPECT_EQ(Messages(), "DLGEDITOR5: Modified edit popup commands do not take effect until Vyn terminates.");
    EXPECT_STREQ(VarGet(s, "ZEDIT.POPUP"), "Save,\"Find x\",Cancel");
    const char* const expect[] = {"Save", "Find x", "Cancel", "", ""};
    for (int n = 1; n <= 5; n++)
        EXPECT_STREQ(VarGet(s, ("ZEDIT.POPUP." + std::to_string(n)).c_str()), expect[n - 1]) << n;
    EXPECT_NE(EditorFile().find("PopupCommands Save,\"Find x\",Cancel\n"), std::string::npos);
    // Reopened, the sheet shows the same three, the second again in quotes.
    DlgEditOptionsOpen(s);
    ASSERT_NE(s->propSheet, nullptr);
    EXPECT_STREQ(PropSheetItemFind(s->propSheet, "PopupCommands")->value, "Save,\"Find x\",Cancel");

    struct Case {
        std::string text;
        std::vector<std::string> commands;  // ZEDIT.POPUP.1 onwards, up to the first empty
    } cases[] = {
        {"", {}},
        {" ,, a  b,\"c,d\" \"e", {"a", "b", "c,d", "e"}},
        {"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25",
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "17", "18", "19",
          "20", "21", "22", "23", "24"}},
    };
    for (const Case& c : cases) {
        PopupCmdsSet(s, c.text.c_str());
        std::vector<std::string> got;
        for (int n = 1; n <= 25 && *VarGet(s, ("ZEDIT.POPUP." + std::to_string(n)).c_str()); n++)
            got.push_back(VarGet(s, ("ZEDIT.POPUP." + std::to_string(n)).c_str()));
        EXPECT_EQ(got, c.commands) << c.text;
    }
    // A numbered command left empty hides the ones after it from the row.
    PopupCmdsSet(s, "a,b,c");
    VarPut(s, "ZEDIT.POPUP.2", "");
    DlgEditOptionsOpen(s);
    ASSERT_NE(s->propSheet, nullptr);
    ASSERT_NE(PropSheetItemFind(s->propSheet, "PopupCommands"), nullptr);
    EXPECT_STREQ(PropSheetItemFind(s->propSheet, "PopupCommands")->value, "a");
    // A list too long for a property is left out of the sheet, which is still shown, and kept.
    std::string longList;
    for (int n = 1; n <= 24; n++) longList += (n > 1 ? "," : "") + std::string("Command") + std::to_string(n);
    PopupCmdsSet(s, longList.c_str());
    Ui().messages.clear();
    DlgEditOptionsOpen(s);
    EXPECT_STREQ(PanelStackTop()->name, "PSLIST");
    EXPECT_EQ(Entry("PopupCommands"), 0);
    EXPECT_EQ(VarGetInt(s, "PsList.List.0"), 27);
    EXPECT_EQ(Messages().substr(0, 62), "DLGEDITOR10: PopupCommands is left out of the sheet: its 24 ed");
    EXPECT_STREQ(VarGet(s, "ZEDIT.POPUP.24"), "Command24");
}

// A value the sheet cannot hold keeps it from being shown, after PropertyAdd's message; the
// options it would edit stay as they are.
TEST_F(Sheets, ABadCurrentValueKeepsTheSheetFromShowing) {
    VarPut(s, "ZEDIT.UNDO", "MAYBE");
    DlgEditOptionsOpen(s);
    EXPECT_STREQ(PanelStackTop()->name, "PRIMEOPTLEGACY");
    EXPECT_EQ(s->propSheet, nullptr);
    EXPECT_NE(Messages().find("'MAYBE'"), std::string::npos);
    // Without a sheet, DIALOG PSLIST says so.
    Ui().messages.clear();
    DialogLaunch(s, "PSLIST");
    EXPECT_EQ(Messages(), "PROPSHEET50: No property sheet is being edited; open one with its command (EDITOPTIONS).");
}

// A current value the sheet cannot hold: the sheet is shown without a row it can do without
// (NoMatchOnFileProf, PopupCommands), and not at all for any other, after PropertyAdd's message.
TEST_F(Sheets, ARefusedRowIsLeftOutOnlyWhereTheSheetCanDoWithoutIt) {
    const struct {
        const char* var;
        std::string value;
        bool shown;
        const char* said;
    } cases[] = {
        {"ZEDIT.NOMATCHONFILEPROF", std::string(96, 'A'), true, "PropertyAdd: value too long: AAA"},
        {"ZEDIT.POPUP.1", std::string(96, 'c'), true, "DLGEDITOR10: PopupCommands is left out of the sheet"},
        {"ZEDIT.LINEPOSAFTERFIND", "x", false, "PropertyAdd: invalid NUMBER value"},
        {"ZEDIT.SHOWLINENUM", "MAYBE", false, "PropertyAdd: invalid BOOL value"},
    };
    for (const auto& c : cases) {
        const std::string before = VarGet(s, c.var);
        VarPut(s, c.var, c.value.c_str());
        Ui().messages.clear();
        DlgEditOptionsOpen(s);
        EXPECT_EQ(s->propSheet != nullptr, c.shown) << c.var;
        EXPECT_EQ(Messages().find(c.said), 0u) << c.var << ": " << Messages();
        if (s->propSheet) EXPECT_NE(PropSheetItemFind(s->propSheet, "ArrowKeyMode"), nullptr) << c.var;
        VarPut(s, c.var, before.c_str());
    }
}

}  // namespace
