// The screen print of a menu or dialog panel: its rows as text in a work file, printed by name.
#include "tobel/shell/screenprint_te.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstring>

#include "core/calls.h"
#include "core/msg.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/vars.h"
#include "tobel/core/msg_te.h"
#include "tobel/core/panel_te.h"
#include "tobel/core/stack_te.h"

namespace {

// The line being filled: the panel's columns, position c at index c - 1; writes past the last
// column are dropped, so an object at the right edge never leaves the line.
struct RowLine {
    char* text;
    int cols;
    void Put(int pos, char c) {
        if (pos >= 1 && pos <= cols) text[pos - 1] = c;
    }
    // n characters of the object's content from its text offset (blanks past its end); false when
    // they are all blanks.
    bool Content(int pos, const PanelObj* o, int n) {
        const char* content = o->text ? o->text : "";
        const int length = static_cast<int>(strlen(content));
        bool shown = false;
        for (int i = 0; i < n; i++) {
            const int at = o->textOffset + i;
            char c = at >= 0 && at < length ? content[at] : ' ';
            shown = shown || c != ' ';
            if (o->masked && c != ' ') c = '*';  // a password is never printed
            Put(pos + i, c);
        }
        return shown;
    }
    // n characters of the object's content in brackets from pos.
    void Bracketed(int pos, const PanelObj* o, int n) {
        Put(pos, '[');
        Content(pos + 1, o, n);
        Put(pos + 1 + n, ']');
    }
};

}  // namespace

void PanelRowTextGet(TextPanel* p, char* out, int r) {
    out[0] = '\0';
    if (!p || r < 1 || r > p->rowCount || r > PANEL_MAX_ROWS) return;
    RowLine line{out, p->cols};
    assert(p->cols <= PANEL_MAX_COLS);
    memset(out, ' ', static_cast<size_t>(p->cols));
    for (DListNode* n = p->rows[r].head; n; n = n->next) {
        const PanelObj* o = reinterpret_cast<const PanelObj*>(n);
        const int w = o->displayWidth;
        const int c = o->col;
        switch (o->type) {
        case POBJ_INPUT_CHECKBOX:
            line.Bracketed(c, o, w);
            line.Put(c + 2 + w, ' ');
            break;
        case POBJ_BUTTON: {
            // A leading blank of the label is not printed; a button one column wide is its brackets.
            PanelObj shifted = *o;
            if (w > 1 && o->text && o->text[o->textOffset] == ' ') shifted.textOffset++;
            line.Bracketed(c, &shifted, w > 1 ? std::max(w - 2, 1) : 0);
            break;
        }
        case POBJ_CHOICE: line.Bracketed(c, o, std::max(w - 2, 1)); break;
        case POBJ_INPUT:
            // An empty field is a line of underscores.
            if (!line.Content(c, o, w))
                for (int i = 0; i < w; i++) line.Put(c + i, '_');
            break;
        default: line.Content(c, o, w); break;
        }
    }
    int end = p->cols;
    while (end > 0 && out[end - 1] == ' ') end--;
    out[end] = '\0';
}

void PanelScreenPrint(TextPanel* p) {
    if (!p) return;
    SessionContext* s = p->s;
    char path[VYN_PATH_MAX * 2];
    static const MsgForm kUnable = {"DLM145", "Unable to open '%s' temporary work file for screen print."};
    FILE* f = WorkFileCreate(s, "VynPrintScreen.txt", path, sizeof path, MsgShowTe, kUnable);
    if (!f) return;
    const char* title = s->titleText;
    while (*title == ' ') title++;
    fprintf(f, "Title = %s\n", title);
    // The primary-command row, and the menu-bar row above it, are not printed.
    const int first = !strcmp(VarGet(s, "ZMENUSTYLE"), "Legacy") ? 2 : 3;
    char line[PANEL_MAX_COLS + 2];
    for (int r = first; r <= p->rowCount; r++) {
        PanelRowTextGet(p, line, r);
        fprintf(f, "%s\n", line);
    }
    fclose(f);
    char printTitle[96] = "CurrentDisplayFrame";
    if (PanelStackEntry* top = PanelStackTop()) {
        if (!strcmp(top->kind, "menu")) snprintf(printTitle, sizeof printTitle, "Menu '%s'", top->name);
        else if (!strcmp(top->kind, "dialog")) snprintf(printTitle, sizeof printTitle, "Dialog '%s'", top->name);
    }
    CallFilePrintByName(s, path, printTitle);
}
