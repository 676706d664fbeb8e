// The fixture of the tests of TobelEdition's list dialogs: the shipped definitions on a panel with
// its chrome (ShippedDialogs), a command router that hands the edition's general words to its
// general switch and every other line to the shared dispatcher, recording each line, and edits
// open on the panel stack as the edit area puts them there.
#pragma once
#include <string>
#include <vector>

#include "edit/editrec.h"
#include "shell/dispatch.h"
#include "shipped_dialogs_fixture.h"

// The lines run, recorded, then routed: general words through the edition's switch (DIALOG among
// them), anything else through the shared dispatcher (SAVE of the edit on top, ...).
inline int ListDlgLineRun(SessionContext* s, const char* line) {
    HandlerLines().push_back(line);
    std::string text = line;
    text.erase(0, text.find_first_not_of(' '));
    std::string word = text.substr(0, text.find(' '));
    std::string operand = text.size() > word.size() ? text.substr(word.size()) : "";
    operand.erase(0, operand.find_first_not_of(' '));
    for (char& c : word) c = AsciiUpper(c);
    for (const PcmdTableEntry* r = GeneralCmdTableTe; r->word[0]; r++)
        if (word == r->word) {
            GeneralPcmdSwitchTe(s, word.c_str(), operand.c_str(), r->code);
            return 0;
        }
    return PcmdExecute(s, line);
}

class ListDialogs : public ShippedDialogs {
protected:
    void SetUp() override {
        ShippedDialogs::SetUp();
        g_calls.pcmdExecute = ListDlgLineRun;
        // The edit frames' size.
        s->textRows = 20;
        s->textColumns = 80;
    }
    void TearDown() override {
        t.TasksEnd();
        PanelStackClear();
        ShippedDialogs::TearDown();
    }
    // An edit of a new file with the text, shown on top of the panel stack.
    EditRecord* EditShown(const std::string& name, const std::string& text, char mode = 'E') {
        FileWrite(Path(name), text);
        EditRecord* e = EditStart(s, Path(name).c_str(), mode);
        if (!e) return nullptr;
        PanelStackPush(s, "task", e->fileName);
        PanelStackTop()->edit = e;
        return e;
    }
    // The rows of a list variable, <list>.1 to <list>.<count>.
    std::vector<std::string> Rows(const char* list) {
        std::vector<std::string> rows;
        const int n = DialogListCountOf(s, list);
        for (int i = 1; i <= n; i++) rows.push_back(DialogListEntryOf(s, list, i));
        return rows;
    }
    std::string LastLine() { return HandlerLines().empty() ? "" : HandlerLines().back(); }
};
