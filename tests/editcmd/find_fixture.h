// An edit over a few lines for the find tests: Top of File, the data lines, Bottom of File; every
// message (plain boxes and pop-ups with an id) is recorded in Ui().messages in order.
#pragma once
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/memory.h"
#include "core/session.h"
#include "core/vars.h"
#include "core/xlate.h"
#include "edit/editrec.h"
#include "edit/line.h"
#include "edit/load_fixture.h"
#include "editcmd/findparms.h"
#include "editcmd/search.h"
#include "support/ui_script.h"

struct FindEdit {
    TestSession t;
    EditRecord* e = nullptr;
    std::vector<LineRecord*> data;  // data[0] is line 1

    explicit FindEdit(const std::vector<std::string>& lines, int ebcdic = 0) {
        XlateTblsReset();
        VarPut(t.s, "ZPATH.XLATETBLS", ShippedProfilesDir().c_str());
        // The pop-up dialog "cannot be shown": messages with an id come as plain boxes, whole.
        Ui().onDialog = [](SessionContext*, const char*) { return 4; };
        t.s->textRows = 20;
        t.s->textColumns = 80;
        e = TestEditNew(t.s, 'V');
        if (ebcdic) e->profile->CharsetFile = CHARSET_EBCDIC;
        LineRecord* top = LineNew(e, LINE_TEXT_TOP, static_cast<int>(strlen(LINE_TEXT_TOP)));
        top->type = LINE_TOP;
        DListAppend(&e->lines, LineNode(top));
        for (const std::string& s : lines) {
            std::string bytes = s;
            if (ebcdic && !bytes.empty())
                XlateBuf2(t.s, reinterpret_cast<const uint8_t*>(s.data()), reinterpret_cast<uint8_t*>(&bytes[0]),
                          static_cast<int>(bytes.size()));
            LineRecord* l = DataLineAdd(e, bytes);
            l->visible = 1;
            l->lineNumber = static_cast<int>(data.size()) + 1;
            data.push_back(l);
        }
        LineRecord* bottom = LineNew(e, LINE_TEXT_BOTTOM, static_cast<int>(strlen(LINE_TEXT_BOTTOM)));
        bottom->type = LINE_BOTTOM;
        DListAppend(&e->lines, LineNode(bottom));
        e->frame[0] = top;
        EditFrameBuild(e);
        Ui().messages.clear();
    }
    ~FindEdit() {
        EditFree(e);
        XlateTblsReset();
    }
    FindParms* fp() { return FindParmsOf(e); }
    // 1-based number of a data line, 0 for none, -1 for another line.
    int Num(LineRecord* l) {
        if (!l) return 0;
        for (size_t i = 0; i < data.size(); ++i)
            if (data[i] == l) return static_cast<int>(i) + 1;
        return -1;
    }
    LineRecord* Top() { return LineFirst(&e->lines); }
    // Every message, " | " between them; a message with an id as "ID: text".
    std::string Messages() {
        return UiMessagesJoined();
    }
};

// Shown lines in order: data line numbers, "[n]" for a marker of n lines.
inline std::string Layout(FindEdit& f) {
    std::string out;
    for (LineRecord* l = LineFirst(&f.e->lines); l; l = l->next) {
        std::string item;
        if (l->type == LINE_EXCLUDED) item = "[" + std::to_string(l->ExcludedCount()) + "]";
        else if (l->type == LINE_DATA && l->visible) item = std::to_string(f.Num(l));
        else continue;
        out += (out.empty() ? "" : " ") + item;
    }
    return out;
}
