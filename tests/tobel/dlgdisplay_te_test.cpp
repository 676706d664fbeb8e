// TobelEdition's Create dialog (the file name CREATE is given, quoted) and its Display Options
// dialog: every option stored and applied at once, the panel made anew for a new field effect,
// and the Display group written byte for byte.
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/optgroups.h"
#include "edit/editrec.h"
#include "tobel/dialogs/displaydlg_te.h"
#include "tobel/core/paint_te.h"
#include "dialogs_fixture.h"

namespace {

class CreateDialog : public TeDialogTest {
protected:
    EditRecord edit{};
    // An edit task on top, as when the dialog is asked for from an edit panel.
    void EditOnTop() {
        TaskNode* t2 = TaskNew(s, "task", "edit");
        t2->edit = &edit;
    }
    void TearDown() override {
        while (TaskTop(s)) TaskFreeTop(s);
        TeDialogTest::TearDown();
    }
};

TEST_F(CreateDialog, NeedsAnEditAndQuotesTheName) {
    Dialog("CREATE");
    EXPECT_EQ(Said(), "DLGCREATE5: No task active, can not launch CREATE dialog");
    EXPECT_EQ(Top(), "menu:PRIMEOPTLEGACY");
    EditOnTop();
    Ui().messages.clear();
    Dialog("create");
    ASSERT_EQ(Top(), "dialog:CREATE") << Said();
    Enter();
    EXPECT_EQ(Top(), "dialog:CREATE") << "an empty name shows the dialog again";
    EXPECT_EQ(Te()->panelStack.count, 2u);
    EXPECT_TRUE(Run().empty());
    FieldType(1, "C:\\out dir\\part;two.txt");
    Enter();
    EXPECT_EQ(Top(), "menu:PRIMEOPTLEGACY");
    // The primary option panel below shown again, then the quoted name created.
    EXPECT_EQ(Run(), (std::vector<std::string>{"MENU PRIMEOPTLEGACY", "create \"C:\\out dir\\part;two.txt\""}));
}

// The browse button: "File Replace" from the edited file's folder; a cancelled chooser empties the
// field.
TEST_F(CreateDialog, BrowseFromTheEditedFilesFolder) {
    EditOnTop();
    VarPut(s, "ZDSNPATH", "C:\\work");
    VarPut(s, "Create.Filespec", "C:\\old.txt");
    Dialog("CREATE");
    Ui().onOpenFile = [](SessionContext*, UiOpenFileRequest* r) {
        strcpy(r->file, "C:\\work\\new.txt");
        return 1;
    };
    PanelEnterWith("Browse");
    EXPECT_EQ(Ui().openFiles, (std::vector<std::string>{"File Replace|C:\\work|0"}));
    EXPECT_EQ(Field(1), "C:\\work\\new.txt");
    Ui().onOpenFile = nullptr;
    PanelEnterWith("Browse");
    EXPECT_EQ(Field(1), "");
    EXPECT_EQ(Top(), "dialog:CREATE");
}

// ---------------------------------------------------------------------------------------------

class DisplayOptions : public TeDialogTest {
protected:
    void SetUp() override {
        TeDialogTest::SetUp();
        OptDisplayRead(s);  // every option at its default
    }
    // Field n of the dialog (in definition order: OffScreen .. PcmdLblOption are 1..12, the
    // check boxes 13..17).
    void Check(int n) { CheckboxToggle(Te()->panel, FieldObj(n)); }
};

// The fields come from the options; the commit stores them in the order of the dialog (labels cut
// of their blanks, an empty one back to its default), applies them and writes the Display group.
TEST_F(DisplayOptions, CommitStoresAppliesAndWritesTheGroup) {
    Dialog("DISPLAYOPT");
    ASSERT_EQ(Top(), "dialog:DISPLAYOPT") << Said();
    EXPECT_EQ(Field(7), "OpenOutline");
    EXPECT_EQ(Field(11), "COMMAND ===>");
    FieldType(2, "+3");
    FieldType(8, "Red");
    FieldType(9, "Block");
    FieldType(11, "  CMD ==>  ");
    FieldType(12, "");
    Check(13);  // the history button off
    Enter();
    EXPECT_EQ(Said(), "");
    EXPECT_EQ(Top(), "menu:PRIMEOPTLEGACY");
    EXPECT_EQ(Var("ZPCMDLBLCOMMAND"), "CMD ==>");
    EXPECT_EQ(Var("ZPCMDLBLOPTION"), "OPTION ===>");
    EXPECT_EQ(Var("ZCURSOR.INSERT"), "Block");
    EXPECT_EQ(Var("ZHISTORYBTN"), "FALSE");
    EXPECT_EQ(UserFile("vynoptions.display.txt"),
              "OffScreen AutoRecoverNotify\r\n"
              "AdjustXpos +3\r\n"
              "AdjustYpos 0\r\n"
              "WTaskBarDirection None\r\n"
              "WTaskBarAdjust 0\r\n"
              "TaskBarFlistTabStyle Path\r\n"
              "HighViz FALSE\r\n"
              "MenuEZ FALSE\r\n"
              "BackBtn FALSE\r\n"
              "3270EnterBtn FALSE\r\n"
              "ScrollBtn TRUE\r\n"
              "ShowToolbar FALSE\r\n"
              "MENUSTYLE Legacy\r\n"
              "FIELDEFFECT OpenOutline\r\n"
              "OUTLINECOLOR Red\r\n"
              "PCMDLBLCOMMAND CMD ==>\r\n"
              "PCMDLBLOPTION OPTION ===>\r\n"
              "HISTORYBTN FALSE\r\n"
              "CLOSEBTN TRUE\r\n"
              "MSGROW 2 Bottom of window\r\n"
              "SCROLLBARV FALSE\r\n"
              "CURSORINSERT Block\r\n"
              "CURSOROVERTYPE HorizBar\r\n");
    // Read back at the next start, the options are as stored.
    VarPut(s, "ZOUTLINECOLOR", "");
    VarPut(s, "ZPCMDLBLCOMMAND", "");
    OptDisplayRead(s);
    EXPECT_EQ(Var("ZOUTLINECOLOR"), "Red");
    EXPECT_EQ(Var("ZPCMDLBLCOMMAND"), "CMD ==>");
}

// A new message row is refused while an edit or a File List is open (the other options of the
// same commit are stored); with none open it is stored.
TEST_F(DisplayOptions, MessageRowOnlyWithNothingOpen) {
    TaskNode* task = TaskNew(s, "filelist", "flist");
    Dialog("DISPLAYOPT");
    FieldType(6, "1 Below Primary Command");
    FieldType(8, "Blue");
    Enter();
    EXPECT_EQ(Said(), "Not allowed to change status/message display row when File List or Edit is active.");
    EXPECT_EQ(Var("ZMSGROW"), "2 Bottom of window");
    EXPECT_EQ(Var("ZOUTLINECOLOR"), "Blue");
    ASSERT_EQ(TaskTop(s), task);
    TaskFreeTop(s);
    Ui().messages.clear();
    Dialog("DISPLAYOPT");
    FieldType(6, "1 Below Primary Command");
    Enter();
    EXPECT_EQ(Said(), "");
    EXPECT_EQ(Var("ZMSGROW"), "1 Below Primary Command");
}

// A new field effect makes the panel anew for the window's pixel size with its row spacing
// (None to 3Dimensional: 5 more pixels a row, fewer rows); the same effect keeps the panel.
TEST_F(DisplayOptions, FieldEffectRebuildsThePanel) {
    TobelSession* t2 = Te();
    t2->charWidth = 8;
    t2->charHeight = 16;
    t2->frameWidth = 9;
    t2->panelPixelWidth = 818;
    t2->panelPixelHeight = 498;
    VarPut(s, "ZWINDOWS10", "FALSE");
    VarPut(s, "ZFIELDEFFECT", "None");
    FieldEffectApply(s);
    EXPECT_EQ(t2->rowGap, 0);
    Dialog("DISPLAYOPT");
    TextPanel* before = t2->panel;
    Enter();
    EXPECT_EQ(t2->panel, before) << "an unchanged effect keeps the panel";
    Dialog("DISPLAYOPT");
    FieldType(7, "3Dimensional");
    Enter();
    EXPECT_EQ(t2->rowGap, 5);
    EXPECT_EQ(t2->panel->rowCount, (498 - 18) / 21);
    EXPECT_EQ(t2->panel->cols, (818 - 18) / 8);
    EXPECT_NE(DLMObjFind(t2->panel, "MSGROW"), nullptr) << "the chrome of the new panel";
    EXPECT_EQ(Top(), "menu:PRIMEOPTLEGACY");
}

}  // namespace
