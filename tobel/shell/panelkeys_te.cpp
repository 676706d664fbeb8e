// Keyboard handling inside panels: the caret between fields, typing into fields, Enter, function
// keys, key maps, buttons and the scroll bar.
#include "tobel/core/keys_te.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "core/calls.h"
#include "core/clipboard.h"
#include "core/memory.h"
#include "core/session.h"
#include "core/vars.h"
#include "core/xlate.h"
#include "edit/editrec.h"
#include "edit/editstate.h"
#include "edit/editwnd.h"
#include "edit/fieldtext.h"
#include "edit/scrollkey.h"
#include "edit/typing.h"
#include "dialogs/dialogdef.h"
#include "shell/keys.h"
#include "core/history.h"
#include "tobel/edit/editarea_te.h"
#include "tobel/edit/editkeys_te.h"
#include "tobel/filelist/flistlcmd_te.h"
#include "tobel/filelist/flistsel_te.h"
#include "tobel/filelist/flist_te.h"
#include "tobel/dialogs/dialogrun_te.h"
#include "tobel/shell/menu_te.h"
#include "tobel/core/msg_te.h"
#include "tobel/core/panel_te.h"
#include "tobel/shell/popup_te.h"
#include "tobel/core/sessionsvc_te.h"
#include "tobel/core/stack_te.h"
#include "tobel/core/session_te.h"

// ---- Objects under the caret ----

static bool IsField(const PanelObj* o) { return o && (o->type == POBJ_INPUT || o->type == POBJ_CHOICE); }
static bool IsTabStop(const PanelObj* o) { return IsField(o) || (o && o->type == POBJ_INPUT_CHECKBOX); }

static PanelObj* TabStopAt(TextPanel* p, int row, int col) {
    PanelObj* o = DLMObjAt(p, row, col);
    return IsTabStop(o) ? o : nullptr;
}

static PanelObj* FieldUnderCaret(TextPanel* p) {
    PanelObj* o = DLMObjAt(p, p->caretRow, p->caretCol);
    return IsField(o) ? o : nullptr;
}

int FieldAtCaret(TextPanel* p) { return p && FieldUnderCaret(p) ? 1 : 0; }

// The cells of a field that show text (a choice's last two cells are its button) and the last of them.
static int TextCells(const PanelObj* o) { return o->displayWidth - (o->type == POBJ_CHOICE ? 2 : 0); }
static int RightEdge(const PanelObj* o) { return o->col + TextCells(o) - 1; }

// The object at the cell when it is of the type, else null.
static PanelObj* ObjOfTypeAt(TextPanel* p, int row, int col, uint32_t type) {
    PanelObj* o = DLMObjAt(p, row, col);
    return o && o->type == type ? o : nullptr;
}

int DLMObjIsButton(TextPanel* p, int row, int col) { return ObjOfTypeAt(p, row, col, POBJ_BUTTON) != nullptr; }
int DLMObjIsCheckbox(TextPanel* p, int row, int col) {
    return ObjOfTypeAt(p, row, col, POBJ_INPUT_CHECKBOX) != nullptr;
}

int DLMObjIsChoiceArrow(TextPanel* p, int row, int col) {
    const PanelObj* o = ObjOfTypeAt(p, row, col, POBJ_CHOICE);
    return o && col > RightEdge(o);
}

int PanelRowInBottomBand(TextPanel* p, int row) {
    if (!p || p->pfLineCount < 1) return 0;
    const int m = *VarGet(p->s, "ZMSGROW") == '2' ? 1 : 0;
    return row >= p->rowCount - m - p->pfLineCount + 1 && row <= p->rowCount - m;
}

static void FieldProtectedMsg(TextPanel* p) { MsgShowTe(p ? p->s : nullptr, "DLM135", "PROTECTED"); }

// The field under the caret, or null after the message that the cell is protected.
static PanelObj* FieldOrProtected(TextPanel* p) {
    PanelObj* f = FieldUnderCaret(p);
    if (!f) FieldProtectedMsg(p);
    return f;
}

static int PcmdRow(TextPanel* p) { return p->chromeLayout == 2 ? 2 : 1; }

static void MsgRowClearIfShort(TextPanel* p) {
    if (Te()->shortMessage) MsgRowMessageShow(p, "");
}

static int UsedLength(const PanelObj* o) { return FieldTextUsed(o->text, o->contentWidth); }
static int ContentIndex(TextPanel* p, const PanelObj* o) { return o->textOffset + p->caretCol - o->col; }

// ---- Command field ----

void EditCursorOffLines(SessionContext* s, EditRecord* e) {
    if (!e) return;
    EditCursorRowSet(e, 0);
    e->cursorCol = 0;
    CallStatusLineUpdate(s);
}

void PcmdFieldFocus(TextPanel* p) {
    PanelObj* f = DLMObjFind(p, "PCMDINFIELD");
    if (!f) return;
    DLMCaretSet(p, f->row, f->col);
    // The edit's cursor leaves its lines with the caret.
    if (!strcmp(PanelTopKind(), "task")) EditCursorOffLines(p->s, EditCurrentTe());
    if (FListOnPanel()) FListRowStatusShow(p->s);
}

void FieldTextShow(TextPanel* p, PanelObj* f, const char* text) {
    DLMObjSetText(f, text);
    f->textOffset = 0;
    DLMRowsInvalidate(p, f->row, 1);
}

void PcmdFieldSet(TextPanel* p, const char* text) {
    if (PanelObj* f = DLMObjFind(p, "PCMDINFIELD")) FieldTextShow(p, f, text);
}

void PcmdLabelSetFor(SessionContext* s, char letter) {
    const char* c = VarGet(s, "ZPCMDLBLCOMMAND");
    const char* o = VarGet(s, "ZPCMDLBLOPTION");
    int width = static_cast<int>(strlen(c) > strlen(o) ? strlen(c) : strlen(o));
    char label[160];
    snprintf(label, sizeof label, "%-*.*s", width > 150 ? 150 : width, 150, letter == 'O' ? o : c);
    VarPut(s, "ZPCMDLBLCURRENT", label);
}

// ---- The edit area ----

// The edit whose line row the caret stands on, its cursor taken from the caret; else null.
static EditRecord* EditAtCaret(TextPanel* p) {
    EditRecord* e = EditCurrentTe();
    return EditCursorFromCaret(e, p) ? e : nullptr;
}

// The current edit when the caret stands on the primary-command row of its task panel.
static EditRecord* EditBelowCommandRow(TextPanel* p) {
    EditRecord* e = EditCurrentTe();
    return e && p->caretRow == PcmdRow(p) ? e : nullptr;
}

// A key selection refused while line commands wait also ends a mouse selection.
static const ArrowKeyDialect kDialectTe = {
    MsgShowTe,
    "Selection by arrow or mouse not allowed in HEX view.\n\nUse Z or ZZ line command to select whole lines.",
    1,
    {"DLM80", "DLM92", "DLM45", "DLM65"},
    {"", "", "DLM40", "DLM60"},
};

void EditArrowKeyTe(EditRecord* e, int which, int ctrl, int shift) {
    if (!e) return;
    EditArrowKeyWith(e, which, ctrl, shift, kDialectTe);
    EditFlagsApply(e->session, e);
}

// An arrow key on the edit's cursor with the CTRL and Shift keys as they are held.
static void EditCursorMove(EditRecord* e, int which) {
    EditArrowKeyTe(e, which, GetKeyState(VK_CONTROL) < 0, GetKeyState(VK_SHIFT) < 0);
}

// ---- Caret moves ----

// The LIST of the dialog shown, with its scroll state: the panel row of its first entry, the
// entries scrolled past and the entry count.
struct ShownList {
    int firstRow, top, count;
};

static bool DialogShownList(TextPanel* p, ShownList* out) {
    if (strcmp(PanelTopKind(), "dialog") != 0) return false;
    DialogObjTe* list = DialogListObj(p->s);
    if (!list) return false;
    out->firstRow = DialogPanelRow(p->s, list->row);
    out->top = DialogListTopOf(p->s, list->var);
    out->count = DialogListCountOf(p->s, list->var);
    return true;
}

// Up and Down clear a short message where they move through a list that scrolls.
static void MsgRowClearForVertical(TextPanel* p) {
    if (EditCurrentTe() || FListOnPanel()) MsgRowClearIfShort(p);
}

// Up (dir -1) or Down (dir 1) at the edge row of the dialog's list or of the File List on the
// panel, with more entries that way: the list scrolls a line instead of the caret moving.
static bool ListScrolledAtEdge(TextPanel* p, int dir) {
    ShownList list;
    if (DialogShownList(p, &list)) {
        if (dir < 0 ? p->caretRow != list.firstRow || list.top == 0
                    : p->caretRow != p->lastEditRow || list.top == list.count - 1)
            return false;
        DialogListScroll(p->s, dir < 0 ? -1 : 1);
        DLMRowsInvalidate(p, p->firstEditRow, p->editRowCount);
        return true;
    }
    FListTe* ft = FListOnPanel();
    if (!ft) return false;
    const bool more = dir < 0 ? p->caretRow == ft->firstListRow && ft->topIndex > 0
                              : ft->listRowCount > 1 && p->caretRow == ft->firstListRow + ft->listRowCount - 1 &&
                                    ft->rowKind[1] == FROW_ENTRY;
    if (more) FListScrollTe(p->s, 1, dir > 0 ? 1 : 0);
    return more;
}

// Up (dir -1) or Down (dir 1) off the edit: a list scrolled at its edge, else the caret a row on,
// a File List showing the row's status.
static void PanelKeyAlong(TextPanel* p, int dir) {
    if (ListScrolledAtEdge(p, dir)) return;
    DLMCaretSet(p, p->caretRow + dir, p->caretCol);
    if (FListOnPanel()) FListRowStatusShow(p->s);
}

void PanelKeyUp(TextPanel* p) {
    if (!p) return;
    MsgRowClearForVertical(p);
    if (EditRecord* e = EditAtCaret(p)) return EditCursorMove(e, 2);
    if (EditRecord* e = EditCurrentTe()) {
        if (p->caretRow == PcmdRow(p) || p->caretRow > p->lastEditRow) return EditCursorToLastRow(e, p->caretCol);
    }
    if (p->caretRow == PcmdRow(p) && strcmp(PanelTopKind(), "task") != 0) {
        DLMCaretSet(p, p->rowCount - p->pfLineCount, p->caretCol);
        return;
    }
    PanelKeyAlong(p, -1);
}

void PanelKeyDown(TextPanel* p) {
    if (!p) return;
    MsgRowClearForVertical(p);
    if (EditRecord* e = EditAtCaret(p)) return EditCursorMove(e, 3);
    if (EditRecord* e = EditBelowCommandRow(p)) return EditCursorToFirstRow(e, p->caretCol);
    // The last row hands the caret to the command field where the message row is not below it
    // (a dialog without a list: also where it is), as does the bottom of a File List shown whole.
    const char place = *VarGet(p->s, "ZMSGROW");
    ShownList list;
    const bool bareDialog = !strcmp(PanelTopKind(), "dialog") && !DialogShownList(p, &list);
    bool toField = p->caretRow == p->rowCount && (place == '2' || (bareDialog && place == '1'));
    if (FListTe* ft = FListOnPanel()) {
        const bool onList = p->caretRow >= ft->firstListRow && p->caretRow < ft->firstListRow + ft->listRowCount;
        toField = toField || (ft->listRowCount > 0 && ft->rowKind[0] == FROW_BOTTOM && onList);
    }
    if (toField) return PcmdFieldFocus(p);
    PanelKeyAlong(p, 1);
}

// Left (dir -1) or Right (dir 1): the edit's cursor; else, at the edge of a field whose text runs
// on that way, the text scrolled under the caret; else the caret a cell on, at the panel's edge to
// the other edge of the row above or below.
static void PanelKeyAcross(TextPanel* p, int dir) {
    if (!p) return;
    if (EditCurrentTe()) MsgRowClearIfShort(p);
    if (EditRecord* e = EditAtCaret(p)) return EditCursorMove(e, dir < 0 ? 0 : 1);
    PanelObj* f = FieldUnderCaret(p);
    const bool scrolls = f && (dir < 0 ? f->col == p->caretCol && f->textOffset > 0
                                       : f->contentWidth > TextCells(f) && RightEdge(f) == p->caretCol &&
                                             f->textOffset + TextCells(f) < UsedLength(f));
    if (scrolls) {
        f->textOffset += dir;
        DLMRowsInvalidate(p, f->row, 1);
        return;
    }
    if (dir < 0 ? p->caretCol > 1 : p->caretCol < p->cols) {
        DLMCaretSet(p, p->caretRow, p->caretCol + dir);
        return;
    }
    if (dir < 0 && p->caretRow > 1) PanelKeyUp(p);
    if (dir > 0 && p->caretRow < p->rowCount) PanelKeyDown(p);
    DLMCaretSet(p, p->caretRow, dir < 0 ? p->cols : 1);
}

void PanelKeyLeft(TextPanel* p) { PanelKeyAcross(p, -1); }
void PanelKeyRight(TextPanel* p) { PanelKeyAcross(p, 1); }

static bool RowEmpty(TextPanel* p, int row) { return !p->rows[row].head; }

// The row after (dir 1) or before (dir -1) the row, round the panel.
static int RowBeside(TextPanel* p, int row, int dir) {
    if (dir > 0) return row >= p->rowCount ? 1 : row + 1;
    return row <= 1 ? p->rowCount : row - 1;
}

// The next tab stop in reading order from (row, col) on, forward (dir 1) or backward (dir -1),
// wrapping round the panel; an empty row is passed whole.
static PanelObj* TabStopFrom(TextPanel* p, int row, int col, int dir) {
    const long cells = static_cast<long>(p->rowCount) * p->cols + p->cols;
    for (long step = 0; step <= cells; step++) {
        if (col < 1 || col > p->cols) {
            col = dir > 0 ? 1 : p->cols;
            row = RowBeside(p, row, dir);
        }
        if (RowEmpty(p, row)) {
            col = dir > 0 ? p->cols + 1 : 0;
            continue;
        }
        if (PanelObj* o = TabStopAt(p, row, col)) return o;
        col += dir;
    }
    return nullptr;
}

// The caret to the next tab stop forward (dir 1) or back (dir -1). On a tab stop the walk starts
// past its end going forward, and a cell before it going back from its first cell (from column 1,
// the row above).
static void TabStopGo(TextPanel* p, int dir) {
    int col = p->caretCol;
    if (PanelObj* here = TabStopAt(p, p->caretRow, col)) {
        if (dir > 0) col = here->col + here->displayWidth;
        else if (col == here->col) col--;
    }
    if (PanelObj* o = TabStopFrom(p, p->caretRow, col, dir)) DLMCaretSet(p, o->row, o->col);
}

void PanelKeyTab(TextPanel* p) {
    if (!p) return;
    if (EditRecord* e = EditAtCaret(p)) return KeyTabTe(e);
    if (EditRecord* e = EditBelowCommandRow(p)) return EditCursorToFirstRow(e, 1);
    TabStopGo(p, 1);
}

void PanelKeyBackTab(TextPanel* p) {
    if (!p) return;
    if (EditRecord* e = EditCurrentTe()) {
        if (!EditAtCaret(p)) EditCursorRowSet(e, 0);
        return KeyBackTabTe(e);
    }
    TabStopGo(p, -1);
}

void PanelKeyNewLine(TextPanel* p) {
    if (!p) return;
    if (EditRecord* e = EditAtCaret(p)) return KeyEnterTe(e);
    if (EditRecord* e = EditBelowCommandRow(p)) return EditCursorToFirstRow(e, 1);
    if (PanelObj* o = TabStopFrom(p, RowBeside(p, p->caretRow, 1), 1, 1)) DLMCaretSet(p, o->row, o->col);
}

void PanelKeyEnd(TextPanel* p) {
    if (!p) return;
    if (EditRecord* e = EditAtCaret(p)) {
        if (GetKeyState(VK_SHIFT) >= 0) return KeyEndTe(e);
        // Shift+End selects to the end of the line.
        return EditShiftEndKey(e, kDialectTe);
    }
    PanelObj* f = FieldOrProtected(p);
    if (!f) return;
    int used = UsedLength(f);
    if (used == 0) used = 1;
    // The text scrolls so that its end shows in the cells that show text (a choice's button not
    // among them).
    if (f->textOffset + TextCells(f) <= used) {
        f->textOffset = used - TextCells(f) + 1;
        DLMRowsInvalidate(p, f->row, 1);
    }
    // The cell after the field's last character, which the text now shows.
    const int shown = UsedLength(f) - f->textOffset;
    DLMCaretSet(p, p->caretRow, f->col + (shown > 0 ? shown : 0));
}

// ---- Field editing ----

// A character into the field under the caret, inserted in insert mode, else overtyping; the caret
// moves on, or at the field's right edge the text scrolls under it. A full field refuses it.
// Returns whether the character went in.
static bool FieldCharType(TextPanel* p, char c) {
    PanelObj* f = FieldUnderCaret(p);
    if (!f) return false;
    const bool insert = p->s->insertMode != 0;
    if (!FieldTextPut(f->text, f->contentWidth, ContentIndex(p, f), c, insert)) {
        MsgShowTe(p->s, insert ? "DLM125" : "DLM130", "Field is full.");
        return false;
    }
    if (p->caretCol == RightEdge(f) && f->contentWidth > TextCells(f)) f->textOffset++;
    else PanelKeyRight(p);
    DLMRowsInvalidate(p, f->row, 1);
    return true;
}

// What '/' typed into a File List's line-command field shows in its place.
static const char kFListLcmdHelp[] =
    "File List Line Commands\n\n      A     apply\n      B     browse\n      C     copy\n      D     delete\n      E     "
    "edit\n      I      info\n      M    move\n      O    open  (see OPTIONS, item REGISTER EXT)\n      P     print\n      "
    "R     rename\n      S     select  (apply current Edit Mode)\n      T     touch\n      U    userCmd\n      V     "
    "view\n      X     exclude\n\nType in line command field, press 3270ENTER to execute.\n";

void PanelCharTyped(TextPanel* p, char c) {
    if (!p) return;
    if (EditRecord* e = EditAtCaret(p)) {
        if (EditCursorLine(e)) {
            EditCharIn(e, static_cast<unsigned char>(c));
            EditFlagsApply(p->s, e);
            return;
        }
    }
    PanelObj* f = FieldOrProtected(p);
    if (!f) return;
    if (c == '/' && !strncmp(f->name, "FLISTLCMD.", 10)) {
        MsgShowTe(p->s, "", kFListLcmdHelp);
        return;
    }
    FieldCharType(p, c);
}

// Delete (toEnd false) or DELEOL (toEnd true) at the caret: on a line of the edit the edit's own
// key; else in the field the character under the caret, or the text from it to the end, goes; a
// protected cell says so.
static void DeleteAtCaret(TextPanel* p, bool toEnd) {
    if (EditRecord* e = EditAtCaret(p)) return toEnd ? EditDelEolCmdTe(e) : EditDelCharKeyTe(e);
    PanelObj* f = FieldOrProtected(p);
    if (!f) return;
    (toEnd ? FieldTextClearFrom : FieldTextDelete)(f->text, f->contentWidth, ContentIndex(p, f));
    DLMRowsInvalidate(p, f->row, 1);
}

void PanelKeyDelete(TextPanel* p) {
    if (p) DeleteAtCaret(p, false);
}

void PanelKeyBackspace(TextPanel* p) {
    if (!p) return;
    if (EditRecord* e = EditAtCaret(p)) return KeyBackspaceTe(e);
    // Backspace steps left where Left would stay in a field: at a field's first cell while its text
    // is scrolled, or where the cell to the left is a field's (at the panel's first column no cell
    // is to the left).
    PanelObj* here = FieldUnderCaret(p);
    PanelObj* left = DLMObjAt(p, p->caretRow, p->caretCol - 1);
    const bool allowed = (here && here->col == p->caretCol && here->textOffset > 0) || IsField(left);
    if (!allowed) {
        FieldProtectedMsg(p);
        return;
    }
    PanelKeyLeft(p);
    if (p->s->insertMode || BackspaceDestructive(p->s)) PanelKeyDelete(p);
}

static void FieldClear(TextPanel* p) {
    PanelObj* f = FieldUnderCaret(p);
    if (!f) return;
    FieldTextShow(p, f, "");
    DLMCaretSet(p, f->row, f->col);
}

void FieldDelEol(TextPanel* p) { DeleteAtCaret(p, true); }

void FieldCopyToClipboard(TextPanel* p) {
    PanelObj* f = FieldUnderCaret(p);
    if (!f) return;
    if (f->masked) {
        MsgShowTe(p->s, "", "A password field is never copied to the clipboard.");
        return;
    }
    char text[PANEL_MAX_COLS + 1];
    DLMObjTextGet(f, text);
    if (text[0]) ClipboardTextPut(p->s, text, strlen(text));
}

static void FieldPasteFromClipboard(TextPanel* p) {
    size_t length = 0;
    char* clip = ClipboardTextGet(p->s, &length);
    // A clipboard holding an empty text is as empty as one holding none.
    if (!clip || length == 0) {
        if (clip) MemFree(clip);
        MsgShowTe(p->s, "DLM115", "Clipboard is empty.");
        return;
    }
    // Its first line, as much as a field holds.
    char text[PANEL_MAX_COLS + 1];
    StrCopyFieldN(text, sizeof text, clip, strcspn(clip, "\r\n"));
    MemFree(clip);
    // Pasted as if typed: into an ASCII-IBMPC file's command or field in the file's code. What the
    // field cannot take is refused once.
    for (const char* c = text; *c; c++) {
        if (!FieldCharType(p, static_cast<char>(XlateTypedChar(p->s, static_cast<unsigned char>(*c))))) break;
    }
}

int FieldVerbRun(TextPanel* p, const char* verb) {
    if (!p || !FieldAtCaret(p)) return 0;
    char v[8];
    StrCopyField(v, verb);
    StrUpper(v);
    const bool cut = !strcmp(v, "CUT"), copy = !strcmp(v, "COPY"), del = !strcmp(v, "DELETE");
    if (cut || copy) FieldCopyToClipboard(p);
    if (cut || del) FieldClear(p);
    if (!strcmp(v, "PASTE")) FieldPasteFromClipboard(p);
    else if (!cut && !copy && !del) return 0;
    return 1;
}

void CheckboxToggle(TextPanel* p, PanelObj* o) {
    if (!o || o->type != POBJ_INPUT_CHECKBOX) return;
    const bool on = o->text && !strcmp(o->text, "ON ");
    if (o->checkVar[0]) VarPut(p->s, o->checkVar, on ? "FALSE" : "TRUE");
    DLMObjSetText(o, on ? "OFF" : "ON ");
    DLMRowsInvalidate(p, o->row, 1);
}

void InsertModeEndOnKey(SessionContext* s) {
    if (!s->insertMode) return;
    if (!VarIsTrue(s, "ZINSERT.PERSIST")) s->insertMode = 0;
    DLMCaretReset(Te()->panel);
}

// ---- Entering a panel ----

// The command typed into the primary-command field, entered on the current panel: a dialog and a
// File List take it through their own Enter steps. Text menus and edits have theirs with the
// menus and the edit area; until then the command in the field is run as it stands.
static void PanelBodyEnter(TextPanel* p) {
    const char* kind = PanelTopKind();
    if (!strcmp(kind, "filelist")) {
        if (FListTeCurrent()) FListPanelInput(p->s);
        return;
    }
    if (!strcmp(kind, "dialog")) return DialogEnter(p->s);
    if (!strcmp(kind, "menu")) return MenuEnter(p->s);
    if (EditCurrentTe()) return EditEnterTe(p->s);
    if (strcmp(kind, "task") != 0) return;
    char command[PANEL_MAX_COLS + 1];
    PcmdFieldTextGet(p, command);
    PcmdFieldSet(p, "");
    if (!command[0] || !strcmp(command, "3270ENTER")) return;
    PcmdFieldFocus(p);
    CallPcmdExecute(p->s, command);
}

void PanelEnterAction(TextPanel* p) {
    if (!p) return;
    InsertModeEndOnKey(p->s);
    MsgRowClearIfShort(p);
    PanelStackEntry* top = PanelStackTop();
    if (!top) return;
    char command[PANEL_MAX_COLS + 1];
    PcmdFieldTextGet(p, command);
    if (!strcmp(command, "3270ENTER")) command[0] = '\0';
    if (command[0]) PcmdHistoryRecord(p->s, command);
    // ENTER on the primary option panel with nothing typed leaves the message row empty.
    if (!command[0] && (!strcmp(top->name, "PRIMEOPTLEGACY") || !strcmp(top->name, "DYNAMICMENU001") ||
                        !strcmp(top->name, "PRIMEOPTMENUBAR")))
        MsgRowMessageShow(p, "");
    PanelBodyEnter(p);
}

int PanelActionRun(TextPanel* p, const char* action) {
    if (!strcmp(action, "CarriageReturn")) {
        PanelKeyNewLine(p);
        return 1;
    }
    if (!strcmp(action, "3270Enter")) {
        PanelEnterAction(p);
        return 1;
    }
    return 0;
}

// Verbs that take no operand from the command field.
static const char* const kPlainVerbs[] = {"END",    "3270ENTER", "HELP",   "KEYS",   "RETRIEVE",
                                          "RETURN", "SPLITF",    "SPLITH", "SPLITV", "SWAP", nullptr};

// Where a mapped value comes from: a function key or a key map.
enum MappedSource { FROM_PFKEY, FROM_KEYMAP };

// The value of a command put into the primary-command field and entered on the current panel; a
// File List takes a function key's UP and DOWN as scroll commands with the caret on the field.
static void MappedValueEnter(SessionContext*, int from, const char* command, const char* verb) {
    TextPanel* p = Te()->panel;
    if (!strcmp(command, "3270ENTER")) {
        PanelEnterAction(p);
        return;
    }
    if (from == FROM_PFKEY && !strcmp(PanelTopKind(), "filelist") && (!strcmp(verb, "UP") || !strcmp(verb, "DOWN"))) {
        PcmdFieldSet(p, "");
        CallPcmdExecute(p->s, command);
        PcmdFieldFocus(p);
        return;
    }
    PcmdFieldSet(p, command);
    PanelBodyEnter(p);
}

// DELEOL from a key map or a button: the field under the caret, or in an edit below the command
// row the edit's own DELEOL (the value given).
static void DelEolRun(TextPanel* p, const char* value) {
    const char* kind = PanelTopKind();
    if (!strcmp(kind, "menu") || !strcmp(kind, "dialog") || !strcmp(kind, "filelist")) {
        FieldDelEol(p);
    } else if (!strcmp(kind, "task")) {
        if (p->caretRow == 1) FieldDelEol(p);
        else CallPcmdExecute(p->s, value);
    }
}

// This edition's own verbs of a mapped value: a key map's DELEOL, the field verbs, and a key map's
// CUT and COPY on an edit, which are the edit's own selection cut and copy.
static int OwnVerb(SessionContext*, int from, const char* value, const char* verb) {
    TextPanel* p = Te()->panel;
    if (from == FROM_KEYMAP && !strcmp(verb, "DELEOL")) {
        DelEolRun(p, value);
        return 1;
    }
    if (FieldVerbRun(p, verb)) return 1;
    if (from == FROM_KEYMAP && !strcmp(PanelTopKind(), "task") && (!strcmp(verb, "CUT") || !strcmp(verb, "COPY"))) {
        CallPcmdExecute(p->s, value);
        return 1;
    }
    return 0;
}

// The command field's text as the operand of a mapped value; the field keeps it.
static int OperandTake(SessionContext*, char* out, int size) {
    char field[PANEL_MAX_COLS + 1];
    PcmdFieldTextGet(Te()->panel, field);
    StrCopyField(out, size, field);
    return field[0] != '\0';
}

// The command field's text as a scroll amount: the field is emptied.
static int AmountTake(SessionContext* s, char* out, int size) {
    if (!OperandTake(s, out, size)) return 0;
    PcmdFieldSet(Te()->panel, "");
    return 1;
}

// A short message on the message row ends before the scroll.
static void ShortMsgEnd(SessionContext*) { MsgRowClearIfShort(Te()->panel); }

// The caret goes to the command field after an amount, unless the amount is C (the cursor's line).
static void AmountTaken(SessionContext*, const char* amount) {
    if (strcmp(amount, "C") != 0) PcmdFieldFocus(Te()->panel);
}

// The panels' scroll keys: the amount upper-cased, up to a field's width.
static const ScrollKeyForm kScrollKeyForm = {.messageEnd = ShortMsgEnd,
                                             .amountUpper = 1,
                                             .amountMax = PANEL_MAX_COLS,
                                             .take = AmountTake,
                                             .amountTaken = AmountTaken};

void PanelKeyScroll(TextPanel* p, const char* verb) {
    if (p) ScrollKeyRun(p->s, kScrollKeyForm, verb);
}

void PanelKeyPage(TextPanel* p, int up, int ctrl) {
    if (p) PageKeyRun(p->s, kScrollKeyForm, up, ctrl);
}

// The edit a line command's selection is of.
static EditRecord* LineCmdEdit(SessionContext*) { return EditCurrentTe(); }

// The two forms of the shared runner: the verb ends at a blank (and a key map's at a semicolon),
// the command field keeps the operand taken from it, and the command is entered on the panel; the
// context tells the hooks which source the value came from.
static const KeyMapForm kPfKeyForm = {" ", 15, kPlainVerbs, OperandTake, LineCmdEdit, OwnVerb, MappedValueEnter,
                                      FROM_PFKEY};
static const KeyMapForm kKeyMapForm = {" ;", 15, kPlainVerbs, OperandTake, LineCmdEdit, OwnVerb, MappedValueEnter,
                                       FROM_KEYMAP};

int PanelPfKeyRun(TextPanel* p, int n) {
    if (!p) return 0;
    MsgRowClearIfShort(p);
    if (n < 1 || n > 48) return 0;
    char value[KEY_VALUE_MAX];
    PfKeyValue(p->s, value, n);
    if (!value[0]) {
        char shown[8];
        snprintf(shown, sizeof shown, "F%d", n);
        KeyNoValueSay(p->s, "DLM95", shown);
        return 0;
    }
    if (PanelStackTop()) KeyMapRunAs(p->s, kPfKeyForm, value);
    return 1;
}

void PanelKeyMapRun(TextPanel* p, const char* map, const char* key) {
    if (!p) return;
    MsgRowClearIfShort(p);
    char value[PANEL_MAX_COLS + 1];
    if (!KeyMapValueGet(p->s, value, sizeof value, map, key)) return;
    if (PanelStackTop()) KeyMapRunAs(p->s, kKeyMapForm, value);
}

void PanelButtonPress(TextPanel* p, int row, int col) {
    if (!p) return;
    PanelObj* b = ObjOfTypeAt(p, row, col, POBJ_BUTTON);
    if (!b || !b->extra || !PanelStackTop()) return;
    MsgRowClearIfShort(p);
    char cmd[PANEL_MAX_COLS + 1];
    StrCopyField(cmd, b->extra);
    const std::string upper = StrUpperCopy(cmd);
    if (!upper.compare(0, 10, "MENUBARBTN")) {
        if (UserDialogBlocks(p->s, "Not allowed to use MenuBar when user dialog is active.")) return;
        // The rest of the command is the item's ID: its command runs or its pull-down drops below.
        DLMCaretSet(p, b->row, b->col);
        if (p->s->mainWindow) HideCaret(p->s->mainWindow);
        MenuItemRun(p->s, b->text, upper.c_str() + 10, b->row, b->col);
        if (p->s->mainWindow) ShowCaret(p->s->mainWindow);
        return;
    }
    if (upper == "3270ENTER") {
        PanelEnterAction(p);
        return;
    }
    if (upper == "DELEOL") return DelEolRun(p, cmd);
    if (b->displayWidth == 2 && b->contentWidth == 2 && b->text && !strncmp(b->text, "  ", 2)) {
        PopupCellSet(p->s, b->row, b->col);
    }
    PcmdFieldSet(p, cmd);
    PanelBodyEnter(p);
}

int PanelScrollBarClick(TextPanel* p, int x, int y) {
    if (!p || !p->scrollBar || p->barHeight <= 0) return 0;
    if (x < p->barX || x >= p->barX + p->barWidth || y < p->barY || y >= p->barY + p->barHeight) return 0;
    // The zones from the top, each to its last pixel row: the up arrow, the upper half, the lower
    // half, the down arrow. An arrow's line is repeated while the button is held.
    const int top = p->barY, bottom = top + p->barHeight - 1;
    const struct {
        int lastY;
        const char* command;
        bool repeats;
    } zones[] = {{top + p->barArrow, "up 1", true},
                 {top + p->barHeight / 2, "up", false},
                 {bottom - p->barArrow, "down", false},
                 {bottom, "down 1", true}};
    int z = 0;
    while (y > zones[z].lastY) z++;
    StrCopyField(Te()->repeatCommand, zones[z].repeats ? zones[z].command : "");
    CallPcmdExecute(p->s, zones[z].command);
    return 1;
}

int BackspaceDestructive(SessionContext* s) { return strcmp(VarGet(s, "ZBACKSPACE"), "DESTRUCTIVE") == 0 ? 1 : 0; }
