// An edit panel as a user drives it in this edition: the Find and Change dialogs run on the edit
// beneath them (and refuse without one), HELP in an edit and in a dialog, the help pages and the
// first-start message in this edition's words, the edit cursor leaving the lines with the caret,
// the scroll button's label, a cursor sent outside the view, and a jump a cancelled save stops.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/edition.h"
#include "core/tasks.h"
#include "edit/cursor.h"
#include "edit/editstate.h"
#include "edit/line.h"
#include "shell/cmdarea.h"
#include "shell/help.h"
#include "shell/keys.h"
#include "tobel/core/chrome_te.h"
#include "tobel/shell/edition_te.h"
#include "tobel/shell/router_te.h"
#include "edit_dialogs_fixture.h"
#include "edit_te_fixture.h"

namespace {

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream b;
    b << in.rdbuf();
    return b.str();
}

// The dialogs and commands over an edit, in this edition's record.
class EditUseTe : public EditDialogs {
protected:
    void SetUp() override {
        EditDialogs::SetUp();
        EditionInstall(TobelEditionRecord());
        g_ui.dialogShown = DialogShownTe;
        VarPut(s, "ZPATH.HELP", TobelInstallDir("HELP", "VynHelp.general.txt").c_str());
        VarPut(s, "ZPATH.TEMP", t.dir.c_str());
    }
    LineRecord* CursorLine(EditRecord* e) { return EditCursorLine(e); }
};

TEST_F(EditUseTe, FindAndChangeDialogsRunOnTheEditBeneath) {
    // Without an edit each refuses, saying why, and nothing is shown.
    const struct {
        const char* dialog;
        const char* id;
        const char* text;
    } refusals[] = {{"FIND", "DLGFIND5", "No task active, can not launch FIND dialog"},
                    {"CHANGE", "DLGCHANGE5", "No task active, can not launch CHANGE dialog"}};
    for (const auto& r : refusals) {
        Run(std::string("DIALOG ") + r.dialog);
        EXPECT_TRUE(TobelTest::Said(r.id, r.text)) << LastMessage();
        EXPECT_EQ(Top(), "menu:PRIMEOPTLEGACY") << r.dialog;
    }
    EditRecord* e = Open({"alpha one", "beta two", "alpha three"});
    ASSERT_NE(e, nullptr);
    Run("DIALOG FIND");
    ASSERT_EQ(Top(), "dialog:FIND") << Said();
    Type(1, "three");
    Enter();
    EXPECT_EQ(Top(), "task:A.TXT") << Said();
    EXPECT_EQ(CursorLine(e), EditNthDataLine(e, 3)) << Said();
    EXPECT_EQ(HandlerLines().back().rfind("FIND 'three'", 0), 0u) << HandlerLines().back();
    // The Change dialog shows the last search; ALL changes every hit of the edit beneath.
    Run("DIALOG CHANGE");
    ASSERT_EQ(Top(), "dialog:CHANGE") << Said();
    EXPECT_EQ(Field(1), "three");
    Type(1, "alpha");
    Type(2, "ALPHA");
    Type(9, "ALL");  // Occurrence
    Enter();
    EXPECT_EQ(Top(), "task:A.TXT") << Said();
    EXPECT_EQ(HandlerLines().back().rfind("CHANGE 'alpha''ALPHA' ", 0), 0u) << HandlerLines().back();
    EXPECT_NE(HandlerLines().back().find(" ALL"), std::string::npos) << HandlerLines().back();
    Run("SAVE");
    EXPECT_EQ(FileText(Path("a.txt")), "ALPHA one\r\nbeta two\r\nALPHA three\r\n") << Said();
}

TEST_F(EditUseTe, HelpShowsThePageOfWhatIsShown) {
    EditRecord* e = Open({"one"});
    ASSERT_NE(e, nullptr);
    // In an edit: the edit's help, which ENTER leaves.
    Run("HELP");
    EXPECT_EQ(Top(), "dialog:HELPEDIT") << Said();
    Enter();
    EXPECT_EQ(Top(), "task:A.TXT");
    // In a dialog with a help page: that page, browsed by a new instance; in one without: the way
    // to the table of contents.
    Run("DIALOG FIND");
    Ui().processes.clear();
    Run("HELP");
    ASSERT_EQ(Ui().processes.size(), 1u) << Said();
    EXPECT_NE(Ui().processes[0].find("vynhelp.dlg.change.txt"), std::string::npos) << Ui().processes[0];
    Run("DIALOG HELPEDIT");
    Ui().messages.clear();
    Run("HELP");
    EXPECT_EQ(LastMessage(), Edition().noContextHelp);
    EXPECT_NE(LastMessage().find("HELP DIALOG HELPTOC"), std::string::npos);
}

// The help's general pages and the first-start message in each edition's words: the pages the
// edition words its own way, the others shared.
TEST_F(EditUseTe, HelpPagesAndFirstStartWordsOfEachEdition) {
    const std::string work = Path("VynTempHelp.txt");
    const struct {
        bool tobel;
        const char* page;
        const char* holds;
        const char* lacks;
    } cases[] = {
        {true, "Keyboard", "The window's caption names them ([Enter]=3270Enter)", "The Enter key\ngives"},
        {false, "Keyboard", "gives Carriage Return", "[Enter]=3270Enter"},
        {true, "Main Window", "the message row", "task bar"},
        {true, "Invoking Vyn via Command String", "TobelEdition.exe /B", "KalverEdition.exe"},
        {false, "Invoking Vyn via Command String", "KalverEdition.exe /B", "TobelEdition.exe"},
        {true, "Introduction", "the message row", "the task bar"},
        {true, "Selection", "Text selected with the mouse", "/Tobel"},
    };
    for (const auto& c : cases) {
        EditionInstall(c.tobel ? TobelEditionRecord() : &kTestEditionKalver);
        remove(work.c_str());
        EXPECT_EQ(HelpTocEntryShow(s, c.page), 0) << c.page;
        // The page as its lines read, without their line ends' CR and the indent each line gets.
        const std::string shown = FileText(work);
        std::string flat;
        for (size_t i = 0; i < shown.size(); i++) {
            if (shown[i] == '\r') continue;
            flat += shown[i];
            if (shown[i] == '\n' && shown.compare(i + 1, 4, "    ") == 0) i += 4;
        }
        EXPECT_NE(flat.find(c.holds), std::string::npos) << c.page << (c.tobel ? " (Tobel)" : "") << ":\n" << flat;
        EXPECT_EQ(flat.find(c.lacks), std::string::npos) << c.page << (c.tobel ? " (Tobel)" : "");
        EXPECT_NE(flat.find(std::string("\n") + c.page + "\n"), std::string::npos) << "headed by its title";
    }
    for (bool tobel : {true, false}) {
        EditionInstall(tobel ? TobelEditionRecord() : &kTestEditionKalver);
        VarPut(s, "ZKEYBOARDMSG", "");
        Ui().messages.clear();
        KeyboardMsgShow(s);
        ASSERT_FALSE(Ui().messages.empty());
        EXPECT_EQ(Ui().messages.back().find("3270 Enter") != std::string::npos, tobel) << Ui().messages.back();
        EXPECT_EQ(Ui().messages.back().find("'Enter'  key moves the cursor") != std::string::npos, !tobel);
    }
}

// A jump from a modified edit asks to save it; Cancel keeps the edit on top and makes no jump.
TEST_F(EditUseTe, ACancelledSaveStopsAJump) {
    EditRecord* e = Open({"one"});
    ASSERT_NE(e, nullptr);
    e->modified = 1;
    VarPut(s, "ZEDIT.PROMPTONEXIT", "TRUE");
    VarPut(s, "ZMENUSTYLE", "Legacy");
    Ui().answers.assign(1, UI_ANSWER_CANCEL);
    Run("=H");
    EXPECT_TRUE(Shown("File modified, save changes?")) << Said();
    EXPECT_EQ(Top(), "task:A.TXT") << Said();
    EXPECT_EQ(TaskTop(s) ? TaskTop(s)->edit : nullptr, e);
    EXPECT_EQ(FileText(Path("a.txt")), "one\r\n");
}

// DIALOG WINSAVED with no saved window says so under its id.
TEST_F(EditUseTe, NoSavedWindowsIsNamedByItsId) {
    Run("DIALOG WINSAVED");
    EXPECT_TRUE(TobelTest::Said("DLGWINSAVED05", "No saved windows found.")) << LastMessage();
}

// The panel and the edit as the keys leave them, in this edition's record.
class EditCursorTe : public TobelEditTest {
protected:
    void SetUp() override {
        TobelEditTest::SetUp();
        EditionInstall(TobelEditionRecord());
    }
};

// Home (the caret to the command field) and a click outside the lines take the edit cursor off
// its line: the status line says so.
TEST_F(EditCursorTe, TheCommandFieldTakesTheCursorOffTheLines) {
    ASSERT_NE(Open({"one", "two", "three"}), nullptr);
    Cursor(3, 9);
    EditCaretPlace(s);
    EXPECT_NE(Ui().status.find("Line 2"), std::string::npos) << Ui().status;
    PcmdFieldFocus(panel);
    EXPECT_EQ(e->cursorRow, 0);
    EXPECT_EQ(e->cursorCol, 0);
    EXPECT_NE(Ui().status.find("Line -"), std::string::npos) << Ui().status;
    EXPECT_EQ(panel->caretRow, DLMObjFind(panel, "PCMDINFIELD")->row);
}

// A new edit's status is its own, not that of the edit or list shown before it.
TEST_F(EditCursorTe, ANewEditShowsItsOwnStatus) {
    ASSERT_NE(Open({"one", "two", "three", "four"}), nullptr);
    Cursor(5, 9);
    EditCaretPlace(s);
    EXPECT_NE(Ui().status.find("Line 4"), std::string::npos) << Ui().status;
    Ui().status = " AtFile 1  Files(100)  Bytes(900)  ";
    ASSERT_NE(Open({"other"}, 'E', "b.txt"), nullptr);
    EXPECT_EQ(Ui().status.find("Line 4"), std::string::npos) << Ui().status;
    EXPECT_EQ(Ui().status.find("AtFile"), std::string::npos) << Ui().status;
    EXPECT_NE(Ui().status.find("Line -"), std::string::npos) << Ui().status;
}

// The scroll button names the scroll amount of the panel on top, after any panel that had none.
TEST_F(EditCursorTe, TheScrollButtonNamesTheAmountOnTop) {
    VarPut(s, "ZSCROLLBTN", "TRUE");
    VarPut(s, "ZEDIT.SCROLL.V.MODE", "HALF");
    ASSERT_NE(Open({"one"}), nullptr);
    auto label = [&] {
        PanelObj* b = DLMObjFind(panel, "SCROLLBTN");
        if (!b) return std::string("<none>");
        char text[32];
        DLMObjTextGet(b, text);
        return std::string(text);
    };
    EXPECT_EQ(label(), "Scroll=HALF");
    PanelStackPush(s, "dialog", "ABOUT");
    EXPECT_EQ(label(), "<none>");
    VarPut(s, "ZEDIT.SCROLL.V.MODE", "CSR");
    PanelBack(s);
    EXPECT_EQ(label(), "Scroll=CSR");
}

// The scroll amount the shared layers show (a task brought on top, the amount stepped) reaches the
// scroll button, for an edit and for a File List, and a panel of neither kind leaves it blank.
TEST_F(EditCursorTe, TheSharedScrollAmountReachesTheScrollButton) {
    VarPut(s, "ZSCROLLBTN", "TRUE");
    ASSERT_NE(Open({"one"}), nullptr);
    auto label = [&] { return std::string(DLMObjFind(panel, "SCROLLBTN")->text); };
    const struct {
        const char* var;
        const char* amount;
        uint32_t kind;
        const char* label;
    } kCases[] = {
        {"ZEDIT.SCROLL.V.MODE", "DATA", TASK_EDIT, " Scroll=DATA "},
        {"ZEDIT.SCROLL.V.MODE", "MAX", 0, " Scroll=     "},
        {"ZFLIST.OPTION.VSCROLL", "CSR", TASK_FLIST, " Scroll=CSR  "},
    };
    for (const auto& c : kCases) {
        VarPut(s, c.var, c.amount);
        ScrollAmountShow(s, c.kind);
        EXPECT_EQ(label(), c.label) << c.var << "=" << c.amount;
    }
    VarPut(s, "ZEDIT.SCROLL.V.MODE", "HALF");
    ScrollFieldShow(s);  // the edit's task is on top
    EXPECT_EQ(label(), " Scroll=HALF ");
}

// TOGGLESCROLL on an edit steps its amount in the edit's turn (PAGE before DATA, unlike a File
// List's), any other value becoming PAGE; the amount is saved in the Editor options and named on
// the button.
TEST_F(EditCursorTe, ToggleScrollStepsTheEditsAmountInItsTurn) {
    VarPut(s, "ZSCROLLBTN", "TRUE");
    ASSERT_NE(Open({"one"}), nullptr);
    const struct {
        const char* now;
        const char* next;
        const char* label;
    } kCases[] = {
        {"CSR", "HALF", " Scroll=HALF "}, {"HALF", "PAGE", " Scroll=PAGE "}, {"PAGE", "DATA", " Scroll=DATA "},
        {"DATA", "MAX", " Scroll=MAX  "}, {"MAX", "CSR", " Scroll=CSR  "},   {"ODD", "PAGE", " Scroll=PAGE "},
    };
    for (const auto& c : kCases) {
        VarPut(s, "ZEDIT.SCROLL.V.MODE", c.now);
        PcmdExecuteTe(s, "TOGGLESCROLL");
        EXPECT_STREQ(VarGet(s, "ZEDIT.SCROLL.V.MODE"), c.next) << c.now;
        EXPECT_EQ(std::string(DLMObjFind(panel, "SCROLLBTN")->text), c.label) << c.now;
        EXPECT_NE(FileRead(std::string(s->userOptionsDir) + "\\vynoptions.editor.txt")
                      .find(std::string("ScrollModeVertical ") + c.next),
                  std::string::npos)
            << c.now;
    }
}

// A cursor sent to a line the view does not show goes to the top row, saying so.
TEST_F(EditCursorTe, ACursorOutsideTheViewGoesToTheTopRow) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 60; i++) lines.push_back("line " + std::to_string(i));
    ASSERT_NE(Open(lines), nullptr);
    Cursor(4, 9);
    Ui().messages.clear();
    EditCursorToLine(e, EditNthDataLine(e, 55));
    EXPECT_EQ(Messages(), "TASK115: Cursor line not in frame buffer, cursor put on top display line.");
    EXPECT_EQ(e->cursorRow, 1);
}

// A data shift that cannot be completed is named by its id, once.
TEST_F(EditCursorTe, AnIncompleteDataShiftIsNamedOnce) {
    ASSERT_NE(Open({"abcdef", "ghijkl"}), nullptr);
    Ui().messages.clear();
    LineDataShiftRight(e, Data(1), 3);
    LineDataShiftRight(e, Data(2), 3);
    EXPECT_EQ(Messages(), "LINE90: Data shift incomplete.");
    EXPECT_EQ(Data(1)->error, 1);
}

}  // namespace
