// TobelEdition's General Options, hex insert, Labels and Locate dialogs: opened by DIALOG from
// their shipped definitions and committed by ENTER, over an edit where they act on one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/optgroups.h"
#include "dialogs/labels.h"
#include "editcmd/lcmd.h"
#include "edit/line.h"
#include "edit_dialogs_fixture.h"

namespace {

class GenOptDialog : public ShippedDialogs {
protected:
    void Run(const std::string& line) { CallPcmdExecute(s, line.c_str()); }
};

// DIALOG GENOPT shows every setting (an unset one of the General group as its default); ENTER stores the fields back, rewrites
// the General options file even when nothing changed, and goes back.
TEST_F(GenOptDialog, FieldsMirrorTheSettingsAndEnterWritesTheGroup) {
    VarPut(s, "ZMSGSOUND", "Sound2");
    VarPut(s, "ZMOUSEWHEEL.VSCROLL", "3");
    VarPut(s, "ZVSCROLLSPEED", "4");
    Run("DIALOG GENOPT");
    ASSERT_EQ(Top(), "dialog:GENOPT") << LastMessage();
    EXPECT_EQ(Field(1), "Sound2");
    EXPECT_EQ(Field(2), "3");
    EXPECT_EQ(Field(3), "1");
    EXPECT_EQ(Field(4), "4");
    Type(2, "7");
    Type(4, "250");
    PanelObj* listLegend = DLMObjFind(p, "DLG_INFIELD_11");
    ASSERT_NE(listLegend, nullptr);
    CheckboxToggle(p, listLegend);
    Enter();
    EXPECT_EQ(Top(), "menu:PRIMEOPTLEGACY") << LastMessage();
    EXPECT_STREQ(VarGet(s, "ZMOUSEWHEEL.VSCROLL"), "7");
    EXPECT_STREQ(VarGet(s, "ZVSCROLLSPEED"), "250");
    EXPECT_STREQ(VarGet(s, "ZLISTLCMDSHOW"), "TRUE");
    EXPECT_STREQ(VarGet(s, "ZMSGSOUND"), "Sound2");
    const std::string general = FileRead(Path("vynoptions.general.txt"));
    EXPECT_NE(general.find("MouseWheel.Vscroll 7"), std::string::npos) << general;
    DeleteFileA(Path("vynoptions.general.txt").c_str());
    Run("DIALOG GENOPT");
    Enter();
    EXPECT_NE(FileRead(Path("vynoptions.general.txt")), "<missing>") << "an unchanged commit writes too";
}

// An options file without the message sound's line (written before the setting existed, or the
// line removed): the dialog shows the built-in sound, and ENTER with nothing changed is taken
// without a refusal and writes that sound.
TEST_F(GenOptDialog, AnUnsetSoundShowsAndCommitsTheDefault) {
    OptGeneralWrite(s);
    std::string general = FileRead(Path("vynoptions.general.txt"));
    const size_t at = general.find("MsgSound");
    ASSERT_NE(at, std::string::npos) << general;
    general.erase(at, general.find('\n', at) + 1 - at);
    FileWrite(Path("vynoptions.general.txt"), general);
    VarDelete(s, "ZMSGSOUND");
    Run("DIALOG GENOPT");
    ASSERT_EQ(Top(), "dialog:GENOPT") << LastMessage();
    EXPECT_EQ(Field(1), "Sound1");
    Enter();
    EXPECT_EQ(Top(), "menu:PRIMEOPTLEGACY") << UiMessagesJoined();
    EXPECT_EQ(UiMessagesJoined().find("is not a valid choice"), std::string::npos) << UiMessagesJoined();
    EXPECT_STREQ(VarGet(s, "ZMSGSOUND"), "Sound1");
    general = FileRead(Path("vynoptions.general.txt"));
    EXPECT_NE(general.find("MsgSound Sound1"), std::string::npos) << general;
}

// This edition's own settings outlive the run: ENTER writes them to the General options file
// with the shared ones, and the start's reading of that file gives them back.
TEST_F(GenOptDialog, OwnSettingsAreThereAfterARestart) {
    const struct {
        const char* box;  // the check box the user ticks
        const char* var;
        const char* line;  // its line in the file
    } ticked[] = {
        {"DLG_INFIELD_6", "ZINSERT.LAUNCH", "InsertLaunch TRUE"},
        {"DLG_INFIELD_7", "ZINSERT.PERSIST", "InsertPersist TRUE"},
        {"DLG_INFIELD_11", "ZLISTLCMDSHOW", "ListLcmdShow TRUE"},
        {"DLG_INFIELD_12", "ZRECENT.SORTBYNAME", "RecentSortByName TRUE"},
    };
    for (const auto& c : ticked) VarPut(s, c.var, "FALSE");
    Run("DIALOG GENOPT");
    ASSERT_EQ(Top(), "dialog:GENOPT") << LastMessage();
    Type(4, "150");
    for (const auto& c : ticked) {
        PanelObj* box = DLMObjFind(p, c.box);
        ASSERT_NE(box, nullptr) << c.box;
        CheckboxToggle(p, box);
    }
    Enter();
    ASSERT_EQ(Top(), "menu:PRIMEOPTLEGACY") << LastMessage();
    const std::string general = FileRead(Path("vynoptions.general.txt"));
    EXPECT_NE(general.find("VscrollSpeed 150\r\n"), std::string::npos) << general;
    for (const auto& c : ticked) EXPECT_NE(general.find(std::string(c.line) + "\r\n"), std::string::npos) << general;
    // The next start: nothing of this run's variables, the file read back.
    VarDelete(s, "ZVSCROLLSPEED");
    for (const auto& c : ticked) VarDelete(s, c.var);
    OptGeneralRead(s);
    EXPECT_STREQ(VarGet(s, "ZVSCROLLSPEED"), "150");
    for (const auto& c : ticked) EXPECT_STREQ(VarGet(s, c.var), "TRUE") << c.var;
}

// A number field holding anything else is refused by name in the dialog: the fields stay as typed,
// nothing is stored or written.
TEST_F(GenOptDialog, ANumberFieldRefusesOtherText) {
    VarPut(s, "ZMSGSOUND", "None");
    VarPut(s, "ZMOUSEWHEEL.VSCROLL", "3");
    struct Case {
        int field;
        const char* typed;
        const char* said;
    } cases[] = {
        {2, "x", "Field 'MouseWheelRows', invalid value 'x', must be integer number."},
        {3, "-1", "Field 'MouseWheelColumns', invalid value '-1', must be integer number."},
        {4, "99999", "Field 'ScrollSpeed', invalid value '99999', must be integer between 0 and 9999."},
    };
    for (const Case& c : cases) {
        DeleteFileA(Path("vynoptions.general.txt").c_str());
        Run("DIALOG GENOPT");
        ASSERT_EQ(Top(), "dialog:GENOPT") << LastMessage();
        Type(c.field, c.typed);
        Enter();
        EXPECT_EQ(LastMessage(), c.said);
        EXPECT_EQ(Top(), "dialog:GENOPT");
        EXPECT_EQ(Field(c.field), c.typed);
        EXPECT_EQ(FileRead(Path("vynoptions.general.txt")), "<missing>");
        GeneralPcmdSwitchTe(s, "CANCEL", "", GCMD_CANCEL);
    }
    EXPECT_STREQ(VarGet(s, "ZMOUSEWHEEL.VSCROLL"), "3");
}

class EditDialogsTe : public EditDialogs {};

// ANN beside two lines shows ANNOTATE on the panel; the text typed there, at ENTER, becomes the
// annotation of both lines and the edit comes back; Cancel leaves them as they were.
TEST_F(EditDialogsTe, AnnAnnotatesTheBlockWithTheTextTyped) {
    EditRecord* e = Open({"one", "two", "three"});
    ASSERT_NE(e, nullptr);
    std::vector<LineRecord*> data;
    for (LineRecord* l = LineFirst(&e->lines); l; l = l->next)
        if (l->type == LINE_DATA) data.push_back(l);
    ASSERT_EQ(data.size(), 3u);
    auto note = [&](int i) {
        const char* a = LineExtrasOf(data[i])->annotation;
        return std::string(a ? a : "");
    };
    struct Case {
        const char* button;  // "" ENTER
        const char* after;
    } cases[] = {{"Cancel", ""}, {"", "checked by QA"}};
    for (const Case& c : cases) {
        for (int i : {0, 1}) {
            LineCmdFieldSet(e, data[i], "ann");
            LcmdLineRegister(e, data[i]);
        }
        LcmdProcess(e);
        ASSERT_EQ(Top(), "dialog:ANNOTATE") << LastMessage();
        EXPECT_EQ(note(0), "") << "nothing before the answer";
        Type(1, "checked by QA");
        if (*c.button) PanelEnterWith(c.button);
        else Enter();
        EXPECT_EQ(Top(), "task:A.TXT") << c.button << LastMessage();
        EXPECT_EQ(note(0), c.after) << c.button;
        EXPECT_EQ(note(1), c.after) << c.button;
        EXPECT_EQ(note(2), "") << c.button;
        EXPECT_EQ(e->modified, *c.after ? 1 : 0) << c.button;
    }
}

// HEXIN needs an edit whose cursor is in its data; the code typed is inserted by the HEXIN
// command; an empty code, or one with other characters than hexadecimal digits, brings the
// dialog back and runs nothing.
TEST_F(EditDialogsTe, HexInInsertsTheCodeTypedAtTheCursor) {
    Run("DIALOG HEXIN");
    EXPECT_EQ(LastMessage(), "No task active.");
    EXPECT_EQ(Top(), "menu:PRIMEOPTLEGACY");
    EditRecord* e = Open({"abc"});
    ASSERT_NE(e, nullptr);
    e->frame[0] = LineFirst(&e->lines);
    EditFrameBuild(e);
    e->cursorRow = 2;  // the first data line, below the Top of File line
    e->cursorCol = e->prefixWidth;
    e->focusPlace = 3;  // on a line, as a click puts it
    Run("DIALOG HEXIN");
    EXPECT_EQ(LastMessage(), "Cursor must be in data area when HEXIN command is applied.");
    EXPECT_EQ(Top(), "task:A.TXT");
    e->cursorCol = e->prefixWidth + 2;  // on the 'b'
    VarPut(s, "Hexin.Code", "stale");
    Run("DIALOG HEXIN");
    ASSERT_EQ(Top(), "dialog:HEXIN") << LastMessage();
    EXPECT_EQ(Field(1), "");
    Enter();
    EXPECT_EQ(LastMessage(), "Field 'Code' must be specified.  Enter a hex code");
    EXPECT_EQ(Top(), "dialog:HEXIN");
    HandlerLines().clear();
    Type(1, "41;CANCEL");
    Enter();
    EXPECT_NE(LastMessage().find("HEXIN digit must be in range 0..9  A..F"), std::string::npos) << LastMessage();
    EXPECT_EQ(Top(), "dialog:HEXIN");
    EXPECT_EQ(Field(1), "41;CANCEL") << "the dialog comes back as typed";
    EXPECT_EQ(HandlerLines(), std::vector<std::string>{}) << "nothing of it ran";
    Type(1, "5a");
    s->insertMode = 1;
    Enter();
    EXPECT_EQ(Top(), "task:A.TXT");
    EXPECT_EQ(HandlerLines(), (std::vector<std::string>{"hexin 5A"}));
    EXPECT_EQ(Lines(e), (std::vector<std::string>{"aZbc"})) << Said();
}

// LABELS lists the edit's labels; L (or S) goes back to the edit and locates the row's label; any
// other command, or none, is refused under LABELSxx and the list comes back.
TEST_F(EditDialogsTe, LabelsLocatesTheLabelChosen) {
    EditRecord* e = Open({"one", "two", "three", "four"});
    ASSERT_NE(e, nullptr);
    Run("DIALOG LABELS");
    EXPECT_EQ(LastSaid(), "LABELS05: No labels in this file.") << "under its id";
    EXPECT_EQ(Top(), "task:A.TXT");
    LineRecord* third = LineFirst(&e->lines);
    while (third && !(third->type == LINE_DATA && LineText(third) == "three")) third = third->next;
    ASSERT_NE(third, nullptr);
    LineLabelSet(e, third, ".LOOP");
    Run("DIALOG LABELS");
    ASSERT_EQ(Top(), "dialog:LABELS") << LastMessage();
    EXPECT_STREQ(VarGet(s, "Labels.List.0"), "1");
    LineCommand(1, "d");
    Enter();
    EXPECT_EQ(LastSaid(), "LABELSxx: Unknown line command.");
    EXPECT_EQ(Top(), "dialog:LABELS");
    Enter();
    EXPECT_EQ(LastSaid(), "LABELSxx: You must select an entry before completing dialog.");
    EXPECT_EQ(Top(), "dialog:LABELS");
    HandlerLines().clear();
    LineCommand(1, "s");
    Enter();
    EXPECT_EQ(Top(), "task:A.TXT");
    ASSERT_FALSE(HandlerLines().empty());
    EXPECT_EQ(HandlerLines().front(), "LOCATE .LOOP");
    EXPECT_EQ(e->frame[0], third) << "the label's line on top; " << Said();
}

// The LOCATE command of a row: the row's first word after one '.', at most a label's eight
// characters, whether or not the row's word begins with its '.'.
TEST(LabelsLocateCommand, OneDotBeforeTheLabel) {
    const struct {
        const char* row;
        const char* command;
    } cases[] = {
        {"A       00000003  begin", "LOCATE .A"},
        {"ABCDEFGH00000120  text", "LOCATE .ABCDEFGH"},
        {".A       00000003  begin", "LOCATE .A"},
        {".ABCDEFGH00000120", "LOCATE .ABCDEFGH"},
        {".LOOP", "LOCATE .LOOP"},
    };
    for (const auto& c : cases) {
        char command[32];
        LabelsLocateCommand(c.row, command, sizeof command);
        EXPECT_STREQ(command, c.command) << c.row;
    }
}

// LOCATE over an edit shows the line-number dialog; ENTER goes back to the edit, that line on top.
TEST_F(EditDialogsTe, LocateGoesToTheLineTyped) {
    Run("DIALOG LOCATE");
    EXPECT_EQ(LastSaid(), "DLGLOCATE5: No task active, can not launch LOCATE dialog");
    EXPECT_EQ(Top(), "menu:PRIMEOPTLEGACY");
    EditRecord* e = Open({"one", "two", "three", "four"});
    ASSERT_NE(e, nullptr);
    Run("DIALOG LOCATE");
    ASSERT_EQ(Top(), "dialog:LOCATE") << LastMessage();
    Type(1, "3");
    Enter();
    EXPECT_EQ(Top(), "task:A.TXT");
    ASSERT_NE(e->frame[0], nullptr) << Said();
    EXPECT_EQ(LineText(e->frame[0]), "three");
    EXPECT_FALSE(DialogAnswerPending(s)) << "the dialog's step is done";
}

}  // namespace
