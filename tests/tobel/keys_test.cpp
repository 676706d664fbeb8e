#include <windows.h>

#include <cstring>
#include <string>

#include "core/clipboard.h"
#include "core/memory.h"
#include "edit/editrec.h"
#include "shell/cmdline.h"
#include "tobel/core/msg_te.h"
#include "tobel/core/chrome_te.h"
#include "tobel/core/keys_te.h"
#include "tobel/core/paint_te.h"
#include "tobel/core/stack_te.h"
#include "tobel/core/startup_te.h"
#include "tobel/shell/ui_te.h"
#include "tobel/shell/wndproc_te.h"
#include "tobel_fixture.h"

namespace {

using KeyNames = TobelTest;

// The scroll delay of each speed, the row gap of each field effect.
TEST_F(KeyNames, ScrollSpeedsAndFieldEffects) {
    struct Speed {
        const char* value;
        int ms;
    } speeds[] = {{"1", 250}, {"5", 50}, {"30", 30}, {"0", 1}, {"fast", 1}, {"", 1}};
    for (const Speed& sp : speeds) EXPECT_EQ(ScrollDelayMs(sp.value), sp.ms) << sp.value;
    EXPECT_EQ(FieldEffectRowGap("3Dimensional"), 5);
    EXPECT_EQ(FieldEffectRowGap("OpenOutline"), 4);
    EXPECT_EQ(FieldEffectRowGap("TightOutline"), 1);
    EXPECT_EQ(FieldEffectRowGap("None"), 0);
    EXPECT_EQ(FieldEffectRowGap("none"), -1);
}

// The start-up macro's path is quoted when it holds a blank, so that it runs whole.
TEST_F(KeyNames, StartupMacroCommandQuotesPaths) {
    char out[300];
    StartupMacroCommand("C:\\Opt\\VYNINIT.C", out, sizeof out);
    EXPECT_STREQ(out, "C:\\Opt\\VYNINIT.C");
    StartupMacroCommand("C:\\My Options\\VYNINIT.C", out, sizeof out);
    EXPECT_STREQ(out, "\"C:\\My Options\\VYNINIT.C\"");
    StartupMacroCommand("C:\\a;b\\VYNINIT.C", out, sizeof out);
    EXPECT_STREQ(out, "\"C:\\a;b\\VYNINIT.C\"");
}

// A dialog-like panel: the command row (label and field), two fields and a check box below.
class PanelKeys : public TobelTest {
protected:
    TextPanel* p = nullptr;
    void SetUp() override {
        TobelTest::SetUp();
        VarPut(s, "ZPCMDLBLCURRENT", "COMMAND ===>");
        VarPut(s, "ZMSGROW", "2 Bottom of window");
        p = Panel(20, 80);
        DLMChromeRedraw(p);  // field at row 1, columns 15..
        DLMAddObj(p, "LBL", "Name:", nullptr, POBJ_STATIC, 5, 2, 5, 5, 0, 0);
        DLMAddObj(p, "NAME", "", nullptr, POBJ_INPUT, 5, 10, 10, 40, 0, 3);
        DLMAddObj(p, "FLAG", "OFF", nullptr, POBJ_INPUT_CHECKBOX, 8, 10, 3, 3, 0, 3, "TEST.FLAG");
        DLMAddObj(p, "KIND", "abc", nullptr, POBJ_CHOICE, 8, 20, 10, 20, 0, 3);
        PanelStackPush(s, "dialog", "TEST");
        Ui().answers = {UI_ANSWER_YES, UI_ANSWER_YES, UI_ANSWER_YES, UI_ANSWER_YES};
    }
    std::string Text(const char* name) {
        char out[PANEL_MAX_COLS + 1];
        DLMObjTextGet(DLMObjFind(p, name), out);
        return out;
    }
    std::string Caret() { return std::to_string(p->caretRow) + "," + std::to_string(p->caretCol); }
    void Type(const char* text) {
        for (const char* c = text; *c; c++) PanelCharTyped(p, *c);
    }
};

TEST_F(PanelKeys, TabAndBackTabVisitTheFieldsInReadingOrder) {
    DLMCaretSet(p, 1, 1);
    const char* forward[] = {"1,15", "5,10", "8,10", "8,20", "1,15"};
    for (const char* want : forward) {
        PanelKeyTab(p);
        EXPECT_EQ(Caret(), want);
    }
    const char* back[] = {"8,20", "8,10", "5,10", "1,15"};
    for (const char* want : back) {
        PanelKeyBackTab(p);
        EXPECT_EQ(Caret(), want);
    }
    DLMCaretSet(p, 5, 14);  // inside a field: back to its start
    PanelKeyBackTab(p);
    EXPECT_EQ(Caret(), "5,10");
    // From a field at column 1 back to the last stop above; forward past it to the next.
    DLMAddObj(p, "EDGE", "", nullptr, POBJ_INPUT, 12, 1, 5, 5, 0, 3);
    DLMCaretSet(p, 12, 1);
    PanelKeyBackTab(p);
    EXPECT_EQ(Caret(), "8,20");
    PanelKeyTab(p);
    EXPECT_EQ(Caret(), "12,1");
    PanelKeyTab(p);
    EXPECT_EQ(Caret(), "1,15");
    DLMCaretSet(p, 3, 40);  // from an empty row on
    PanelKeyNewLine(p);
    EXPECT_EQ(Caret(), "5,10");
}

TEST_F(PanelKeys, ArrowsWrapAtTheEdges) {
    DLMCaretSet(p, 5, 1);
    PanelKeyLeft(p);
    EXPECT_EQ(Caret(), "4,80");
    DLMCaretSet(p, 20, 80);
    PanelKeyRight(p);  // on the last row: stays there, at column 1
    EXPECT_EQ(Caret(), "20,1");
    PanelKeyDown(p);  // the message row is at the bottom: Down goes to the command field
    EXPECT_EQ(Caret(), "1,15");
    DLMCaretSet(p, 1, 30);
    PanelKeyUp(p);  // from the command row of a dialog to the row above the key lines
    EXPECT_EQ(Caret(), "20,30");
}

TEST_F(PanelKeys, TypingInsertsOrOvertypesAndScrollsTheField) {
    DLMCaretSet(p, 5, 10);
    Type("hello");
    EXPECT_EQ(Text("NAME"), "hello");
    EXPECT_EQ(Caret(), "5,15");
    DLMCaretSet(p, 5, 10);
    s->insertMode = 1;
    Type(">");
    EXPECT_EQ(Text("NAME"), ">hello");
    s->insertMode = 0;
    // Past the display width the field scrolls and the caret stays on its last cell.
    PanelKeyEnd(p);
    EXPECT_EQ(Caret(), "5,16");
    Type("0123456789");
    EXPECT_EQ(Text("NAME"), ">hello0123456789");
    EXPECT_EQ(Caret(), "5,19");
    EXPECT_EQ(DLMObjFind(p, "NAME")->textOffset, 7);
    // Typing off a field is refused.
    DLMCaretSet(p, 5, 3);
    Type("x");
    EXPECT_NE(LastMessage().find("ID:  DLM135\n\nPROTECTED"), std::string::npos) << LastMessage();
}

TEST_F(PanelKeys, FullFieldRefusesInsertion) {
    PanelObj* f = DLMObjFind(p, "NAME");
    DLMObjSetText(f, std::string(40, 'z').c_str());
    DLMCaretSet(p, 5, 12);
    s->insertMode = 1;
    Type("a");
    EXPECT_NE(LastMessage().find("ID:  DLM125\n\nField is full."), std::string::npos) << LastMessage();
    EXPECT_EQ(Text("NAME"), std::string(40, 'z'));
}

TEST_F(PanelKeys, BackspaceDeleteAndEnd) {
    DLMCaretSet(p, 5, 10);
    Type("abc");
    PanelKeyBackspace(p);  // not destructive: only moves left
    EXPECT_EQ(Caret(), "5,12");
    EXPECT_EQ(Text("NAME"), "abc");
    VarPut(s, "ZBACKSPACE", "DESTRUCTIVE");
    PanelKeyBackspace(p);
    EXPECT_EQ(Text("NAME"), "ac");
    PanelKeyDelete(p);
    EXPECT_EQ(Text("NAME"), "a");
    DLMCaretSet(p, 5, 10);
    PanelKeyBackspace(p);  // the cell to the left is a label
    EXPECT_NE(LastMessage().find("PROTECTED"), std::string::npos);
    PanelKeyEnd(p);
    EXPECT_EQ(Caret(), "5,11");
    DLMObjSetText(DLMObjFind(p, "NAME"), "");
    PanelKeyEnd(p);  // a blank field: its first column
    EXPECT_EQ(Caret(), "5,10");
    // A choice's text ends before its button: End shows the last character in the text's cells,
    // the caret on the cell after it.
    DLMObjSetText(DLMObjFind(p, "KIND"), "abcdefghijklmno");
    DLMCaretSet(p, 8, 20);
    PanelKeyEnd(p);
    EXPECT_EQ(Caret(), "8,27");
    EXPECT_EQ(DLMObjFind(p, "KIND")->textOffset, 8);
    // A field at the panel's first column, its text scrolled: Backspace scrolls it back as Left
    // does, and deletes the character that comes under the caret.
    DLMAddObj(p, "EDGE", "abcdefgh", nullptr, POBJ_INPUT, 12, 1, 5, 10, 0, 3);
    PanelObj* edge = DLMObjFind(p, "EDGE");
    edge->textOffset = 3;
    DLMCaretSet(p, 12, 1);
    Ui().messages.clear();
    PanelKeyBackspace(p);
    EXPECT_TRUE(Ui().messages.empty()) << LastMessage();
    EXPECT_EQ(edge->textOffset, 2);
    EXPECT_EQ(Text("EDGE"), "abdefgh");
    EXPECT_EQ(Caret(), "12,1");
}

TEST_F(PanelKeys, CheckBoxTogglesItsVariable) {
    PanelObj* box = DLMObjFind(p, "FLAG");
    EXPECT_STREQ(box->checkVar, "TEST.FLAG");
    CheckboxToggle(p, box);
    EXPECT_STREQ(box->text, "ON ");
    EXPECT_STREQ(VarGet(s, "TEST.FLAG"), "TRUE");
    CheckboxToggle(p, box);
    EXPECT_STREQ(box->text, "OFF");
    EXPECT_STREQ(VarGet(s, "TEST.FLAG"), "FALSE");
    EXPECT_TRUE(DLMObjIsChoiceArrow(p, 8, 28));
    EXPECT_TRUE(DLMObjIsChoiceArrow(p, 8, 29));
    EXPECT_FALSE(DLMObjIsChoiceArrow(p, 8, 27));
}

// The field verbs of a pop-up or key map on the field under the caret, through the real
// clipboard: CUT and COPY put the field's text there, CUT and DELETE blank the field, PASTE types
// the clipboard's first line over the field, and an empty clipboard is named; a verb that is none
// of them is left to the caller.
TEST_F(PanelKeys, FieldVerbsGoThroughTheClipboard) {
    struct Case {
        const char* verb;
        const char* clipBefore;  // null: the clipboard holds no text
        const char* field;       // the field after
        const char* clipAfter;   // "<none>": no text
        const char* said;        // the message, "" for none
        int ran;
    } cases[] = {
        {"copy", "x", "hello", "hello", "", 1},
        {"Cut", "x", "", "hello", "", 1},
        {"DELETE", "x", "", "x", "", 1},
        {"paste", "one\r\ntwo", "onelo", "one\r\ntwo", "", 1},
        {"PASTE", nullptr, "hello", "<none>", "ID:  DLM115\n\nClipboard is empty.", 1},
        {"paste", "", "hello", "", "ID:  DLM115\n\nClipboard is empty.", 1},
        {"SAVE", "x", "hello", "x", "", 0},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(OpenClipboard(nullptr)) << c.verb;
        EmptyClipboard();
        CloseClipboard();
        if (c.clipBefore) ASSERT_EQ(ClipboardTextPut(s, c.clipBefore, strlen(c.clipBefore)), 0) << c.verb;
        DLMObjSetText(DLMObjFind(p, "NAME"), "hello");
        DLMCaretSet(p, 5, 10);
        Ui().messages.clear();
        EXPECT_EQ(FieldVerbRun(p, c.verb), c.ran) << c.verb;
        EXPECT_EQ(Text("NAME"), c.field) << c.verb;
        size_t length = 0;
        char* clip = ClipboardTextGet(s, &length);
        EXPECT_EQ(clip ? std::string(clip, length) : "<none>", c.clipAfter) << c.verb;
        if (clip) MemFree(clip);
        if (*c.said) EXPECT_NE(LastMessage().find(c.said), std::string::npos) << c.verb << ": " << LastMessage();
        else EXPECT_TRUE(Ui().messages.empty()) << c.verb << ": " << LastMessage();
    }
    DLMCaretSet(p, 5, 3);  // on the label: no field, nothing done
    EXPECT_EQ(FieldVerbRun(p, "CUT"), 0);
    // A line longer than the field fills it, and the refusal of the rest is said once.
    const std::string longLine(50, 'q');
    ASSERT_EQ(ClipboardTextPut(s, longLine.c_str(), longLine.size()), 0);
    DLMCaretSet(p, 5, 10);
    Ui().messages.clear();
    EXPECT_EQ(FieldVerbRun(p, "PASTE"), 1);
    EXPECT_EQ(Text("NAME"), std::string(40, 'q'));
    ASSERT_EQ(Ui().messages.size(), 1u);
    EXPECT_NE(LastMessage().find("ID:  DLM130\n\nField is full."), std::string::npos) << LastMessage();
}

// Page Up and Page Down take the command field's text, upper-cased, as the amount, and empty the
// field; the caret goes to the field unless the amount is C (the cursor's line).
TEST_F(PanelKeys, ScrollKeysTakeTheFieldAsTheAmount) {
    struct Case {
        const char* field;
        const char* run;
        const char* caret;  // after, from 5,12
    } cases[] = {
        {"", "UP", "5,12"}, {"5", "UP 5", "1,15"}, {"max", "UP MAX", "1,15"}, {"c", "UP C", "5,12"},
    };
    for (const Case& c : cases) {
        CommandsRecorded commands;
        PcmdFieldSet(p, c.field);
        DLMCaretSet(p, 5, 12);
        PanelKeyScroll(p, "UP");
        EXPECT_EQ(CommandsRecorded::Lines(), std::vector<std::string>{c.run}) << c.field;
        char field[PANEL_MAX_COLS + 1];
        PcmdFieldTextGet(p, field);
        EXPECT_STREQ(field, "") << c.field;
        EXPECT_EQ(Caret(), c.caret) << c.field;
    }
    // Page Up and Page Down: with Ctrl TOP and BOTTOM, the field left as it is; else the scroll.
    const struct {
        int up, ctrl;
        const char* field;
        const char* run;
        const char* left;  // in the field after
    } pages[] = {{1, 1, "5", "TOP", "5"}, {0, 1, "", "BOTTOM", ""}, {0, 0, "3", "DOWN 3", ""}};
    for (const auto& c : pages) {
        CommandsRecorded commands;
        PcmdFieldSet(p, c.field);
        PanelKeyPage(p, c.up, c.ctrl);
        EXPECT_EQ(CommandsRecorded::Lines(), std::vector<std::string>{c.run}) << c.run;
        char field[PANEL_MAX_COLS + 1];
        PcmdFieldTextGet(p, field);
        EXPECT_STREQ(field, c.left) << c.run;
    }
}

TEST_F(PanelKeys, EnterTakesTheCommandIntoTheHistory) {
    DLMCaretSet(p, 1, 15);
    Type("find abc");
    PanelEnterAction(p);
    EXPECT_EQ(Text("PCMDINFIELD"), "");
    ASSERT_GE(s->commandHistoryCount, 1);
    EXPECT_STREQ(s->commandHistory[0], "find abc");
    EXPECT_EQ(Caret(), "1,15");
}

TEST_F(PanelKeys, FunctionKeysAndKeyMaps) {
    struct Case {
        int key;
        const char* map;    // ZPFnn.MAP
        const char* field;  // typed into the command field first
        int result;
        const char* shown;  // in the command field after the key, or the message
    } cases[] = {
        {5, "", "", 0, "ID:  DLM95\n\nF5  has no mapping value.\n\nInvoke OPTIONS, item KEYS, to assign a mapping value."},
        {49, "", "", 0, ""},
    };
    for (const Case& c : cases) {
        Ui().messages.clear();
        Ui().answers = {UI_ANSWER_YES};
        char var[16];
        snprintf(var, sizeof var, "ZPF%02d.MAP", c.key);
        if (c.key <= 48) VarPut(s, var, c.map);
        EXPECT_EQ(PanelPfKeyRun(p, c.key), c.result) << c.key;
        if (*c.shown) {
            EXPECT_NE(LastMessage().find(c.shown), std::string::npos) << LastMessage();
        } else {
            EXPECT_TRUE(Ui().messages.empty());
        }
    }
    // A key mapped to CUT with the caret on a field copies and empties the field.
    VarPut(s, "ZPF03.MAP", "DELETE");
    DLMObjSetText(DLMObjFind(p, "NAME"), "xyz");
    DLMCaretSet(p, 5, 12);
    EXPECT_EQ(PanelPfKeyRun(p, 3), 1);
    EXPECT_EQ(Text("NAME"), "");
    EXPECT_EQ(Caret(), "5,10");
    VarPut(s, "ZCTRL.D", "DELEOL");
    DLMObjSetText(DLMObjFind(p, "NAME"), "abcdef");
    DLMCaretSet(p, 5, 12);
    PanelKeyMapRun(p, "CTRL", "D");
    EXPECT_EQ(Text("NAME"), "ab");
}

// Mapped values by their source: a function key's verb ends at a blank (so END;X takes the typed
// operand), a key map's at a blank or ';'; in an edit DELEOL below the command row, CUT and COPY
// run at once; a File List takes a function key's UP and DOWN as scroll commands; on a dialog the
// value is entered there and runs through the router.
TEST_F(PanelKeys, MappedValuesBySourceAndPanel) {
    static EditRecord edit;
    edit.session = s;  // ENTER on its panel runs the edit's ENTER
    struct Case {
        const char* kind;  // the top panel
        bool pfKey;        // F4, else Ctrl+Q
        const char* value;
        const char* typed;  // in the command field
        int caretRow;
        const char* run;    // the command line run, "" for none
        const char* field;  // the command field afterwards
    } cases[] = {
        {"task", true, "END;X", "abc", 1, "END;X abc", ""},
        {"task", false, "END;X", "abc", 1, "END;X", ""},
        {"task", false, "DELEOL", "abc", 6, "DELEOL", "abc"},
        {"task", false, "CUT", "abc", 6, "CUT", "abc"},
        {"task", true, "CUT", "abc", 6, "CUT abc", ""},
        {"filelist", true, "UP", "5", 6, "UP 5", ""},
        {"dialog", false, "SWAP", "abc", 6, "SWAP", "SWAP"},
    };
    for (const Case& c : cases) {
        CommandsRecorded commands;
        PanelStackPush(s, c.kind, "X");
        if (!strcmp(c.kind, "task")) PanelStackTop()->edit = &edit;
        VarPut(s, "ZPF04.MAP", c.value);
        VarPut(s, "ZCTRL.Q", c.value);
        PcmdFieldSet(p, c.typed);
        DLMCaretSet(p, c.caretRow, 3);
        if (c.pfKey) PanelPfKeyRun(p, 4);
        else PanelKeyMapRun(p, "CTRL", "Q");
        EXPECT_EQ(commands.Last(), c.run) << c.kind << " " << c.value;
        if (strcmp(c.kind, "dialog") != 0) EXPECT_EQ(Text("PCMDINFIELD"), c.field) << c.kind << " " << c.value;
        if (!strcmp(c.kind, "filelist")) EXPECT_EQ(Caret(), "1,15");
        TaskFreeTopTe(s);
    }
}

// A DELEOL button acts on the field under the caret on a dialog, and in an edit below its command
// row runs the edit's DELEOL.
TEST_F(PanelKeys, DelEolButtonByPanel) {
    DLMAddObj(p, "DEL", " Del ", "DELEOL", POBJ_BUTTON, 10, 2, 5, 5, 0, 2);
    DLMObjSetText(DLMObjFind(p, "NAME"), "abcdef");
    DLMCaretSet(p, 5, 13);
    PanelButtonPress(p, 10, 3);
    EXPECT_EQ(Text("NAME"), "abc");
    static EditRecord edit;
    edit.session = s;
    PanelStackPush(s, "task", "A.TXT");
    PanelStackTop()->edit = &edit;
    CommandsRecorded commands;
    DLMCaretSet(p, 6, 3);
    PanelButtonPress(p, 10, 3);
    EXPECT_EQ(commands.Last(), "DELEOL");
}

// '/' typed into a File List's line-command field shows the line commands and is not stored.
TEST_F(PanelKeys, SlashInAFileListLineCommandFieldShowsTheCommands) {
    DLMAddObj(p, "FLISTLCMD.1", "", nullptr, POBJ_INPUT, 12, 2, 2, 2, 0, 3);
    DLMCaretSet(p, 12, 2);
    Ui().messages.clear();
    PanelCharTyped(p, '/');
    EXPECT_EQ(Text("FLISTLCMD.1"), "");
    EXPECT_EQ(LastMessage().rfind("File List Line Commands\n\n      A     apply", 0), 0u) << LastMessage();
    PanelCharTyped(p, 'x');
    EXPECT_EQ(Text("FLISTLCMD.1"), "x");
}

// ENTER with nothing typed on the primary option panel leaves the message row empty.
TEST_F(PanelKeys, EnterOnThePrimaryOptionPanelClearsTheMessage) {
    PanelStackPush(s, "menu", "PRIMEOPTLEGACY");
    MsgRowMessageShow(p, "X5: a short message");
    ASSERT_EQ(Te()->shortMessage, 1);
    PanelEnterAction(p);
    EXPECT_EQ(Te()->shortMessage, 0);
    EXPECT_EQ(Text("MSGROW"), "");
}

TEST_F(PanelKeys, ScrollBarClicksByZone) {
    DLMAddObj(p, "SB", nullptr, nullptr, POBJ_SCROLLV, 3, 77, 2, 10, 0, 0);
    p->barX = 600;
    p->barY = 40;
    p->barWidth = 16;
    p->barHeight = 200;
    p->barArrow = 16;
    // From the top: the up arrow (its line repeats while held), the upper half, the lower half,
    // the down arrow; a point off the bar runs nothing.
    struct Case {
        int x, y, hit;
        const char* run;
        const char* repeat;
    } cases[] = {
        {605, 40, 1, "up 1", "up 1"},  {605, 56, 1, "up 1", "up 1"},      {605, 57, 1, "up", ""},
        {605, 140, 1, "up", ""},       {605, 141, 1, "down", ""},         {605, 223, 1, "down", ""},
        {605, 224, 1, "down 1", "down 1"}, {605, 239, 1, "down 1", "down 1"}, {599, 100, 0, "", ""},
        {605, 240, 0, "", ""},
    };
    for (const Case& c : cases) {
        CommandsRecorded commands;
        StrCopyField(Te()->repeatCommand, "old");
        EXPECT_EQ(PanelScrollBarClick(p, c.x, c.y), c.hit) << c.y;
        EXPECT_EQ(commands.Last(), c.run) << c.y;
        if (c.hit) {
            EXPECT_STREQ(Te()->repeatCommand, c.repeat) << c.y;
        }
    }
}

TEST_F(PanelKeys, BottomBandRows) {
    VarPut(s, "ZPFSHOW.GLOBAL", "TRUE");
    VarPut(s, "ZPFSHOW.BASE", "TRUE");
    VarPut(s, "ZPFSHOW.SHIFT", "TRUE");
    DLMChromeRedraw(p);
    EXPECT_FALSE(PanelRowInBottomBand(p, 17));
    EXPECT_TRUE(PanelRowInBottomBand(p, 18));
    EXPECT_TRUE(PanelRowInBottomBand(p, 19));
    EXPECT_FALSE(PanelRowInBottomBand(p, 20));  // the message row at the bottom
}

}  // namespace
