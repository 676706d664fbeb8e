// The fixture of the tests of TobelEdition's dialogs that act on an edit: the shipped dialogs
// over an edit opened through the shared edit record, its panel entry on the panel stack, and the
// edit commands the handlers run carried out on it by the edition's router, as from its panel.
#pragma once
#include <string>
#include <vector>

#include "core/history.h"
#include "edit/editrec.h"
#include "edit/load_fixture.h"
#include "editcmd/editcmddispatch.h"
#include "shipped_dialogs_fixture.h"

class EditDialogs : public ShippedDialogs {
protected:
    void SetUp() override {
        ShippedDialogs::SetUp();
        VarPut(s, "ZPATH.FILEPROFILES", t.dir.c_str());
        VarPut(s, "ZEDIT.NOMATCHONFILEPROF", "SYSTEM");
        VarPut(s, "ZEDIT.LCMDCOLS.EDIT", "6");
        s->textRows = 20;
        s->textColumns = 80;
    }
    void TearDown() override {
        t.TasksEnd();
        ShippedDialogs::TearDown();
    }
    // A file of the lines opened for editing, its panel on top of the panel stack.
    EditRecord* Open(const std::vector<std::string>& lines, const std::string& name = "a.txt") {
        std::string text;
        for (const std::string& l : lines) text += l + "\r\n";
        FileWrite(Path(name), text);
        EditRecord* e = EditStart(s, Path(name).c_str(), 'E');
        if (!e) return nullptr;
        PanelStackEntry* top = PanelStackTop();
        if (!top || top->edit != e) {
            PanelStackPush(s, "task", e->fileName);
            PanelStackTop()->edit = e;
        }
        DsnVarsSet(s, e->fullName);
        Ui().messages.clear();
        return e;
    }
    // The command line typed on the panel on top and run.
    void Run(const std::string& line) { CallPcmdExecute(s, line.c_str()); }
    std::vector<std::string> Lines(EditRecord* e) { return DataLines(e); }
    std::string Said() { return UiMessagesJoined(); }
};
