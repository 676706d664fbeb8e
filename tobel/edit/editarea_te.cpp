// The edit area on the panel: band rows, their composition from the edit picture, the cursor
// helpers, ENTER on an edit and the edit hooks of the seam.
#include "tobel/edit/editarea_te.h"

#include <cassert>
#include <cstring>

#include "core/calls.h"
#include "core/memory.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "edit/clrspec.h"
#include "edit/cursor.h"
#include "edit/editrec.h"
#include "edit/editstate.h"
#include "edit/editwnd.h"
#include "edit/line.h"
#include "edit/paint.h"
#include "edit/typing.h"
#include "editcmd/lcmdblock.h"
#include "shell/cmdkeep.h"
#include "tobel/core/chrome_te.h"
#include "tobel/core/colours_te.h"
#include "tobel/core/keys_te.h"
#include "tobel/core/paint_te.h"
#include "tobel/core/panel_te.h"
#include "tobel/core/stack_te.h"
#include "tobel/core/session_te.h"

// What an edit's pane is in this edition: the edit the panel shows.
struct EditPane {
    EditRecord* edit;
};

static const int RULER_MAX = 32768;
static const int FIELDBAR_MAX = 8192;

EditRecord* EditOfEntryTe(const PanelStackEntry* entry) {
    return entry && !strcmp(entry->kind, "task") ? entry->edit : nullptr;
}

EditRecord* EditCurrentTe() { return EditOfEntryTe(PanelStackTop()); }

// What band row 1 holds: nothing (line rows only), the ruler (RULER ON) or the field bar.
enum { BAND1_NONE = 0, BAND1_RULER = 1, BAND1_FIELDBAR = 2 };
static int EditBand1(const EditRecord* e) {
    if (!e || !e->fieldBarShown) return BAND1_NONE;
    return e->fieldBarRuler ? BAND1_RULER : BAND1_FIELDBAR;
}

static int Band1Rows(const EditRecord* e) { return EditBand1(e) != BAND1_NONE ? 1 : 0; }

static int PrefixWidth(const EditRecord* e) {
    return e->prefixWidth < 0 ? 0 : e->prefixWidth > PREFIX_TEXT_MAX ? PREFIX_TEXT_MAX : e->prefixWidth;
}

int EditPanelRowOf(const EditRecord* e, int cursorRow) {
    const TextPanel* p = Te()->panel;
    return p ? p->firstEditRow + cursorRow - 1 + Band1Rows(e) : 0;
}

int EditCursorRowOf(const EditRecord* e, int panelRow) {
    const TextPanel* p = Te()->panel;
    if (!p || panelRow < p->firstEditRow || panelRow > p->lastEditRow) return 0;
    const int r = panelRow - p->firstEditRow + 1 - Band1Rows(e);
    return r >= 1 && r <= EDIT_FRAME_ROWS ? r : 0;
}

// The edit cursor to a row and column of the edit, the edit holding the focus.
static void CursorPut(EditRecord* e, int row, int column) {
    EditCursorRowSet(e, row);
    e->cursorCol = column;
    e->focusPlace = 3;
}

int EditCursorFromCaret(EditRecord* e, const TextPanel* p) {
    if (!e || !p) return 0;
    const int r = EditCursorRowOf(e, p->caretRow);
    if (r < 1) return 0;
    CursorPut(e, r, p->caretCol);
    return 1;
}

// ---- Band rows ----

// A band row k (1..edit row count) laid anew: one EDITLINE object, composed at every paint.
static void BandRowRenew(TextPanel* p, int k) {
    const int row = p->firstEditRow + k - 1;
    const int w = EditRowWidthTe(p);
    DLMRowClear(p, row);
    DLMAddObj(p, "EDITLINE", nullptr, nullptr, POBJ_EDITLINE, row, 1, w, w, 0, 0);
}

// The line rows of the band: its rows less the ruler or field bar.
static int LineRowCount(const TextPanel* p, const EditRecord* e) {
    return p->editRowCount - Band1Rows(e) > 0 ? p->editRowCount - Band1Rows(e) : 0;
}

void EditRowsBuild(EditRecord* e) {
    TextPanel* p = Te()->panel;
    if (!e || !p) return;
    SessionContext* s = p->s;
    PcmdLabelSetFor(s, 'C');
    SchemeSelectorsApply(s);
    // The engine's grid is the band: its line rows, its columns the row width.
    s->textColumns = EditRowWidthTe(p);
    s->textRows = LineRowCount(p, e);
    EditFrameBuild(e);
    if (e->cursorRow > s->textRows) e->cursorRow = s->textRows;
    DLMObjFree(p->scrollBar);
    p->scrollBar = nullptr;
    if (VarIsTrue(s, "ZSCROLLBAR.V") && p->editRowCount >= 1)
        DLMAddObj(p, "EDITSCROLLV", "", nullptr, POBJ_SCROLLV, p->firstEditRow, p->cols - 2, 1, p->editRowCount, 0, 0);
    for (int k = 1; k <= p->editRowCount; k++) BandRowRenew(p, k);
    DLMPanelInvalidate(p);
}

// ---- Row composition ----

// Appends count cells from column start (the column after the composed length) with the text,
// blanks after its end, in the colours; cut so that the length stays within W; a count below 1
// adds nothing.
static void RowSegmentAppend(char* chars, uint8_t* fg, uint8_t* bg, int* outLength, int W, const char* text,
                             int start, int count, uint8_t f, uint8_t b) {
    assert(start == *outLength + 1);
    if (count < 1 || start < 1) return;
    int n = count;
    if (start - 1 + n > W) n = W - (start - 1);
    const char* t = text ? text : "";
    bool ended = false;
    for (int i = 0; i < n; i++) {
        if (!ended && !t[i]) ended = true;
        chars[start - 1 + i] = ended ? ' ' : t[i];
        fg[start - 1 + i] = f;
        bg[start - 1 + i] = b;
    }
    if (n > 0 && start - 1 + n > *outLength) *outLength = start - 1 + n;
}

// A line row k of the band: the edit picture's row, its prefix as the screen print writes it.
static int EditLineRowCompose(EditRecord* e, char* chars, uint8_t* fg, uint8_t* bg, int* outLength, int W, int k) {
    if (W < 1) return 0;
    const int row = k - Band1Rows(e);
    if (row < 1 || row > EDIT_FRAME_ROWS) return 0;
    const int p = PrefixWidth(e);
    int D, V;
    EditFillWidths(W, p, e->horizOffset, EditMaxRecLen(e), &D, &V);
    // The picture of the row, its record area D wide (the banners centred in it).
    PaintRow pic;
    EditPaintRow(e, row, &pic, {D, 1});
    int n = p + D < pic.count ? p + D : pic.count;
    if (n > W) n = W;
    memcpy(chars, pic.text, n);
    memcpy(fg, pic.fg, n);
    memcpy(bg, pic.bg, n);
    *outLength = n;
    return pic.hiddenMark ? 1 : 0;
}

// Band row 1, the ruler (the COLS line) or the field bar: the prefix columns blank in the line
// numbers' colours, then the bar's text from the edit's first shown column in its own colours.
static void Band1RowCompose(SessionContext* s, EditRecord* e, int band1, char* chars, uint8_t* fg, uint8_t* bg,
                            int* outLength, int W) {
    const TextPanel* panel = Te()->panel;
    if (!panel || s->noDsnUpdate) return;
    static char bar[RULER_MAX + 1];
    int n, elem;
    if (band1 == BAND1_RULER) {
        int m = e->profile ? e->profile->MaxRecLen : 128;
        if (m > RULER_MAX) m = RULER_MAX;
        n = ColsLineText(s, e->profile, bar, m);
        elem = ELEM_RULERLINE;
    } else {
        n = EditFieldBarText(e, bar, FIELDBAR_MAX + 1);
        elem = ELEM_FIELDBARLINE;
    }
    bar[n] = '\0';
    const int p = PrefixWidth(e), h = e->horizOffset;
    // The segment below cuts the bar at the panel's edge.
    const char* shown = h >= 0 && h < n ? bar + h : "";
    if (p > 0) RowSegmentAppend(chars, fg, bg, outLength, W, "", 1, p, ElemFg(ELEM_LINENUMBERS), ElemBg(ELEM_LINENUMBERS));
    RowSegmentAppend(chars, fg, bg, outLength, W, shown, *outLength + 1, panel->cols - p, ElemFg(elem), ElemBg(elem));
}

int EditRowCompose(SessionContext* s, char* chars, uint8_t* fg, uint8_t* bg, int* outLength, int W, int k) {
    *outLength = 0;
    EditRecord* e = EditCurrentTe();
    if (!e) return 0;
    const int band1 = EditBand1(e);
    if (k == 1 && band1 != BAND1_NONE) {
        Band1RowCompose(s, e, band1, chars, fg, bg, outLength, W);
        return 0;
    }
    return EditLineRowCompose(e, chars, fg, bg, outLength, W, k);
}

int EditFieldBarText(EditRecord* e, char* out, int size) {
    int n = 0;
    if (size < 1) return 0;
    FieldbarLabel labels[CLR_FIELDS];
    int drawn = 0;
    EditFieldbarLabels(e, labels, &drawn);
    for (int i = 0; i < drawn; ++i) {
        // Each name from its field's start column, or right after the name before it; the bar
        // holds at most size - 1 characters, whatever the columns and the names.
        while (n < labels[i].column - 1 && n < size - 1) out[n++] = ' ';
        for (const char* c = labels[i].name; *c && n < size - 1; ++c) out[n++] = *c;
    }
    out[n] = '\0';
    return n;
}

// ---- Cursor helpers ----

void EditCursorToFirstRow(EditRecord* e, int column) {
    if (!e) return;
    CursorPut(e, 1, column);
    EditCaretPlace(e->session);
}

void EditCursorToLastRow(EditRecord* e, int column) {
    if (!e) return;
    int r = e->session->textRows > EDIT_FRAME_ROWS ? EDIT_FRAME_ROWS : e->session->textRows;
    while (r >= 1 && !e->frame[r - 1]) r--;
    CursorPut(e, r < 0 ? 0 : r, column);
    if (e->cursorRow < 1) {
        PcmdFieldFocus(Te()->panel);
        return;
    }
    EditCaretPlace(e->session);
}

// ---- ENTER ----

void EditEnterTe(SessionContext* s) {
    TextPanel* p = Te()->panel;
    EditRecord* e = EditCurrentTe();
    PanelObj* field = DLMObjFind(p, "PCMDINFIELD");
    if (!p || !e || !field) return;
    if (!EditCursorFromCaret(e, p) && p->caretRow == field->row) EditCursorRowSet(e, 0);
    LineRecord* cursorLine = EditCursorLine(e);
    if (e->cursorRow > 0 && e->prefixEntries.head && cursorLine && LineIsHexRow(cursorLine)) PcmdFieldFocus(p);

    char command[PANEL_MAX_COLS + 1];
    DLMObjTextGet(field, command);
    const CmdFieldRun typed = CmdFieldRunOf(command);
    if (!typed.keep) PcmdFieldSet(p, "");
    const char* run = typed.command;
    if (*run) {
        if (e->cursorRow == 0) PcmdFieldFocus(p);
        // The screen's input in the order the command needs, the command through this edition's router.
        EditCommandTextRun(s, run, 1);
    } else if (p->caretRow >= 2) {
        EditEnterKey(e);  // the screen input, then the cursor to the next data line
    } else {
        EditPostInput(e);
    }
    if (EditRecord* now = EditCurrentTe()) EditFlagsApply(s, now);
}

// ---- The edit's panel ----

void EditPanelShow(SessionContext* s, PanelStackEntry* entry) {
    EditRecord* e = entry ? entry->edit : nullptr;
    if (!e) return;
    TaskNode* t = EditTaskOf(s, e);
    if (t && t != TaskTop(s)) TaskMakeTop(s, t);
    EditRowsBuild(e);
    // Its file-name variables and the title, unless batch file operations keep them.
    if (!s->noDsnUpdate) {
        DsnVarsSet(s, e->fullName);
        CallMainTitleUpdate(s, nullptr);
    }
    if (e->cursorRow >= 1 && e->focusPlace == 3) EditCaretPlace(s);
    else PcmdFieldFocus(Te()->panel);
}

static int EditPaneOpenTe(SessionContext* s, EditPane** out) {
    *out = nullptr;
    TaskNode* t = TaskTop(s);
    if (!t || !t->edit) return -1;
    EditPane* h = MemNew<EditPane>();
    h->edit = t->edit;
    SchemeSelectorsApply(s);  // before the file is read and colorized
    PanelStackPush(s, "task", t->edit->fileName);
    PanelStackTop()->edit = t->edit;
    *out = h;
    return 0;
}

static void EditPaneCloseTe(EditPane* h) {
    if (!h) return;
    // The edit's entry leaves the stack; whoever ended the edit shows what is on top now.
    for (DListNode* n = Te()->panelStack.head; n; n = n->next) {
        PanelStackEntry* entry = reinterpret_cast<PanelStackEntry*>(n);
        if (entry->edit != h->edit) continue;
        DListRemove(&Te()->panelStack, n);
        MemFree(n);
        break;
    }
    PcmdRowScrollBtnsSet(Te()->panel, PanelTopKind());
}

static int EditRepaintTe(EditRecord* e, int firstRow, int lastRow, int erase) {
    TextPanel* p = Te()->panel;
    if (!p || !e || e != EditCurrentTe()) return 0;
    if (firstRow <= 0) {
        DLMRowsInvalidate(p, p->firstEditRow, p->editRowCount);
        return 1;
    }
    int first = EditPanelRowOf(e, firstRow), last = EditPanelRowOf(e, lastRow < firstRow ? firstRow : lastRow);
    if (first < p->firstEditRow) first = p->firstEditRow;
    if (last > p->lastEditRow) last = p->lastEditRow;
    if (first <= last) DLMRowsInvalidate(p, first, last - first + 1);
    return 1;
}

void EditCaretPlaceHookTe(EditRecord* e, int row, int col) {
    TextPanel* p = Te()->panel;
    if (!p || !e || e != EditCurrentTe() || row < 1) return;
    DLMCaretSet(p, EditPanelRowOf(e, row), col);
}

static int EditPanePlaceTe(EditRecord* e) {
    if (!e || e != EditCurrentTe()) return 0;
    EditRowsBuild(e);
    // The message row tells this edit's status, not what the panel before it left there.
    CallStatusLineUpdate(e->session);
    return 1;
}

static void EditAreaGridTe(SessionContext* s, int clientWidth, int clientHeight, int* columns, int* rows) {
    TextPanel* p = Te()->panel;
    *columns = *rows = 0;
    if (!p) return;
    *columns = EditRowWidthTe(p);
    *rows = LineRowCount(p, EditOfTopTask(s));
}

// The field bar or ruler is band row 1.
static void EditFieldbarRepaintTe(EditRecord* e) {
    TextPanel* p = Te()->panel;
    if (!p || p->editRowCount < 1 || !e || e != EditCurrentTe() || EditBand1(e) == BAND1_NONE) return;
    BandRowRenew(p, 1);
    DLMRowsInvalidate(p, p->firstEditRow, 1);
}

void EditHooksInstallTe() {
    g_ui.editPaneOpen = EditPaneOpenTe;
    g_ui.editPaneClose = EditPaneCloseTe;
    g_ui.editRepaint = EditRepaintTe;
    g_ui.fieldbarRepaint = EditFieldbarRepaintTe;
    g_ui.caretPlace = EditCaretPlaceHookTe;
    // The thumb is drawn from the edit's top line whenever a row of the band is painted, and the
    // top line moves only with the band repainted: the positions need no drawing of their own.
    g_ui.positionShow = nullptr;
    g_ui.editPanePlace = EditPanePlaceTe;
    g_ui.editAreaGrid = EditAreaGridTe;
}

