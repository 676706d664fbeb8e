// An edit opened the way the user opens one: a small file written by the test, opened with
// EditStart into an edit task, commands run through PcmdExecute. Every message (plain boxes and
// pop-ups with an id, "<id>: <first line>") is recorded in Ui().messages in order.
#pragma once
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "edit/editrec.h"
#include "edit/line.h"
#include "edit/profile.h"
#include "shell/dispatch.h"
#include "support/ui_script.h"

struct OpenEdit {
    TestSession t;
    EditRecord* e = nullptr;

    explicit OpenEdit(const std::vector<std::string>& lines, const char* name = "a.txt") {
        Ui().onDialog = [](SessionContext* s, const char* dialog) {
            if (dialog && strcmp(dialog, "PopupMsg") == 0)
                Ui().messages.push_back(std::string(VarGet(s, "PopupMsg.MsgID")) + ": " + VarGet(s, "PopupMsg.Msg1"));
            return 3;
        };
        VarPut(t.s, "ZPATH.FILEPROFILES", t.dir.c_str());
        VarPut(t.s, "ZEDIT.NOMATCHONFILEPROF", "SYSTEM");
        VarPut(t.s, "ZEDIT.LCMDCOLS.EDIT", "6");
        VarPut(t.s, "ZEDIT.UNDO", "TRUE");
        t.s->textRows = 20;
        t.s->textColumns = 80;
        std::string text;
        for (const std::string& l : lines) text += l + "\r\n";
        FileWrite(t.Path(name), text);
        e = EditStart(t.s, t.Path(name).c_str(), 'E');
        Ui().messages.clear();
    }
    ~OpenEdit() {
        t.TasksEnd();
    }
    void Cmd(const char* line) { PcmdExecute(t.s, line); }
    std::string Messages() const {
        std::string all;
        for (const std::string& m : Ui().messages) all += (all.empty() ? "" : " | ") + m;
        return all;
    }
    // The n-th data line (1-based).
    LineRecord* Data(int n) { return EditNthDataLine(e, n); }
    LineRecord* Top() { return LineFirst(&e->lines); }
    LineRecord* Bottom() { return LineLast(&e->lines); }
    // A short name of a line: "TOF", "BOF", "D<n>" for the n-th data line, or the type number.
    std::string Name(LineRecord* l) {
        if (!l) return "none";
        if (l->type == LINE_TOP) return "TOF";
        if (l->type == LINE_BOTTOM) return "BOF";
        if (l->type != LINE_DATA) return "T" + std::to_string(l->type);
        int n = 0;
        for (LineRecord* x = LineFirst(&e->lines); x; x = x->next) {
            if (x->type == LINE_DATA) ++n;
            if (x == l) return "D" + std::to_string(n);
        }
        return "?";
    }
    void CursorOn(LineRecord* l) {
        EditFrameBuild(e);
        e->cursorRow = EditLineRow(e, l);
    }
    // Puts a special line of the type with the text before the line.
    LineRecord* SpecialBefore(LineRecord* before, int type, const char* text) {
        LineRecord* l = LineNew(e, text, static_cast<int>(strlen(text)));
        l->type = static_cast<uint8_t>(type);
        DListInsertBefore(&e->lines, LineNode(before), LineNode(l));
        return l;
    }
    // The types of the whole list in order: "1 12 6 7 8 ..." style, as short names.
    std::string Layout() {
        std::string out;
        for (LineRecord* l = LineFirst(&e->lines); l; l = l->next) {
            std::string n = l->type == LINE_HEX_HIGH ? "h" : l->type == LINE_HEX_LOW ? "l" : l->type == LINE_HEX_SEP ? "s"
                                                                                                                 : Name(l);
            if (!l->visible) n = "(" + n + ")";
            out += (out.empty() ? "" : " ") + n;
        }
        return out;
    }
};
