// An edit on the text panel, as TobelEdition opens one: the edition's edit hooks and router
// installed on the scripted user interface, a panel of 30 rows and 100 columns with its chrome,
// and a small file written by the test opened with EditStart into an edit task and its panel.
// Messages (boxes and pop-ups, "<id>: <first line>") are recorded in Ui().messages.
#pragma once
#include <string>
#include <vector>

#include "core/calls.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "edit/editrec.h"
#include "edit/line.h"
#include "edit/profile.h"
#include "tobel/core/chrome_te.h"
#include "tobel/edit/editarea_te.h"
#include "tobel/shell/router_te.h"
#include "tobel/core/stack_te.h"
#include "tobel_fixture.h"

class TobelEditTest : public TobelTest {
protected:
    EditRecord* e = nullptr;
    TextPanel* panel = nullptr;
    UiHooks savedUi{};

    void SetUp() override {
        TobelTest::SetUp();
        savedUi = g_ui;
        EditHooksInstallTe();
        g_ui.commandRoute = PcmdExecuteTe;
        Ui().onDialog = [](SessionContext* s, const char* dialog) {
            if (dialog && !strcmp(dialog, "PopupMsg"))
                Ui().messages.push_back(std::string(VarGet(s, "PopupMsg.MsgID")) + ": " + VarGet(s, "PopupMsg.Msg1"));
            return 3;
        };
        VarPut(s, "ZPATH.FILEPROFILES", t.dir.c_str());
        VarPut(s, "ZEDIT.NOMATCHONFILEPROF", "SYSTEM");
        VarPut(s, "ZEDIT.LCMDCOLS.EDIT", "7");
        VarPut(s, "ZEDIT.SHOWLINENUM", "TRUE");
        VarPut(s, "ZEDIT.UNDO", "TRUE");
        VarPut(s, "ZSCROLLBAR.V", "TRUE");
        VarPut(s, "ZMSGROW", "2 Bottom of window");
        panel = Panel(30, 100);
        DLMChromeRedraw(panel);
    }
    void TearDown() override {
        t.TasksEnd();
        g_ui = savedUi;
        TobelTest::TearDown();
    }
    // Writes the lines (CR LF after each) to the file and opens it in the mode.
    EditRecord* Open(const std::vector<std::string>& lines, char mode = 'E', const char* name = "a.txt") {
        std::string text;
        for (const std::string& l : lines) text += l + "\r\n";
        return OpenText(text, mode, name);
    }
    // The file's bytes as given.
    EditRecord* OpenText(const std::string& text, char mode = 'E', const char* name = "a.txt") {
        FileWrite(t.Path(name), text);
        e = EditStart(s, t.Path(name).c_str(), mode);
        Ui().messages.clear();
        return e;
    }
    // Band row k (from 1) as composed at the painter's row width.
    std::string Band(int k, uint8_t* fg = nullptr, uint8_t* bg = nullptr) {
        return Row(panel, panel->firstEditRow + k - 1, EditRowWidthTe(panel), nullptr, fg, bg);
    }
    LineRecord* Data(int n) { return EditNthDataLine(e, n); }
    // Puts the edit cursor on frame row r, column c (from the prefix's first column), caret with it.
    void Cursor(int r, int c) {
        e->cursorRow = r;
        e->cursorCol = c;
        DLMCaretSet(panel, EditPanelRowOf(e, r), c);
    }
    std::string Text(LineRecord* l) { return l ? std::string(reinterpret_cast<const char*>(l->Text()), l->textLength) : "-"; }
    std::string Messages() {
        std::string all;
        for (const std::string& m : Ui().messages) all += (all.empty() ? "" : " | ") + m;
        return all;
    }
};
