// The fixture of the tests of TobelEdition's list dialogs: the shipped definitions on a panel with
// its chrome (ShippedDialogs), the edition's command router, recording each line, and edits
// open on the panel stack as the edit area puts them there.
#pragma once
#include <string>
#include <vector>

#include "edit/editrec.h"
#include "tobel/shell/router_te.h"
#include "shipped_dialogs_fixture.h"

// The lines run, recorded, then routed by the edition's router, as in the program: by the kind
// of the panel on top (DIALOG and the general words, SAVE of the edit on top, ...).
inline int ListDlgLineRun(SessionContext* s, const char* line) {
    HandlerLines().push_back(line);
    return PcmdExecuteTe(s, line);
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
