// The text panel and its objects: adding with its checks, lookups, row composition for the
// painter, invalidation, the caret and the rebuild for a new window size.
#include "tobel/core/panel_te.h"

#include <windows.h>

#include <cassert>
#include <cstdio>
#include <cstring>

#include "core/memory.h"
#include "core/session.h"
#include "core/sizelimit.h"
#include "core/ui.h"
#include "core/vars.h"
#include "tobel/core/calls_te.h"
#include "tobel/core/chrome_te.h"
#include "tobel/core/colours_te.h"
#include "tobel/core/msg_te.h"
#include "tobel/core/stack_te.h"
#include "tobel/core/session_te.h"

// The type's name as the messages say it ("BUTTON", ...), "?" for no type.
static const char* PanelObjTypeName(uint32_t type) {
    // By type number; 0 and 6 are no type.
    static const char* const kNames[] = {"?", "BUTTON", "CHOICE", "EDITLINE", "INPUT", "INPUT_CHECKBOX", "?",
                                         "SCROLLV", "STATIC"};
    // The table is indexed by type number, so a new type needs its name at that exact position;
    // the assertion catches a wrong count but not a wrong order.
    static_assert(sizeof kNames / sizeof *kNames == POBJ_STATIC + 1, "a name for every type");
    return type < sizeof kNames / sizeof *kNames ? kNames[type] : "?";
}

// Sizes are clamped, not refused, so a window too small for a single cell (0 from PanelCellsFor)
// still gives a 1 by 1 panel. Rows and columns count from 1, and so does the caret.
TextPanel* DLMPanelNew(SessionContext* s, int rows, int cols) {
    TextPanel* p = MemNew<TextPanel>();
    p->s = s;
    p->rowCount = rows < 1 ? 1 : rows > PANEL_MAX_ROWS ? PANEL_MAX_ROWS : rows;
    p->cols = cols < 1 ? 1 : cols > PANEL_MAX_COLS ? PANEL_MAX_COLS : cols;
    p->chromeLayout = 1;
    p->caretRow = p->caretCol = 1;
    return p;
}

// Returns 0 when the object is added and -1 when a check refuses it, after its message has been
// shown. A null panel also gives 0, with nothing added. All refusals come before the allocation,
// so none of them has anything to release.
int DLMAddObj(TextPanel* p, const char* name, const char* text, const char* extra, uint32_t type, int row, int col,
              int displayWidth, int contentWidth, int fg, int bg, const char* checkVar) {
    if (!p) return 0;
    SessionContext* s = p->s;
    const bool typeOk = type >= POBJ_BUTTON && type <= POBJ_STATIC && type != 6;
    if (!typeOk) {
        MsgShowTeF(s, "DLM5", "DLMAddObj: object at row %d, col %d, invalid object type.", row, col);
        return -1;
    }
    const char* tn = PanelObjTypeName(type);
    if (!name || !*name) {
        MsgShowTeF(s, "DLM10", "DLMAddObj: %s object at row %d, col %d, requires name.", tn, row, col);
        return -1;
    }
    // A long name is refused, not cut, because DLMObjFind compares whole names and would not find
    // a shortened one.
    if (strlen(name) > 31) {
        MsgShowTeF(s, "DLM15", "DLMAddObj: %s object at row %d, col %d, name too long.", tn, row, col);
        return -1;
    }
    if (row < 1 || row > PANEL_MAX_ROWS) {
        MsgShowTeF(s, "DLM20", "DLMAddObj: %s object at row %d, col %d, row must be between 1 and %d.", tn, row, col,
                   PANEL_MAX_ROWS);
        return -1;
    }
    if (col < 1 || col > PANEL_MAX_COLS) {
        MsgShowTeF(s, "DLM25", "DLMAddObj: %s object at row %d, col %d, col must be between 1 and %d.", tn, row, col,
                   PANEL_MAX_COLS);
        return -1;
    }
    // These two types skip the width checks: an edit line's row is composed from the edit itself,
    // and the scroll bar is not placed in a row.
    const bool unchecked = type == POBJ_EDITLINE || type == POBJ_SCROLLV;
    if (!unchecked) {
        // A bad display width does not refuse the object; it becomes a single "?" cell. This has
        // to come before the content check: display width 0 with an oversized content width is set
        // to 1 and 1 here, and so passes the test below.
        if (displayWidth < 1 || displayWidth > PANEL_MAX_COLS) {
            MsgShowTeF(s, "DLM30", "DLMAddObj: Object name %s, type %s, at row %d, col %d, display width %d, will display as '?'",
                       name, tn, row, col, 1);
            displayWidth = 1;
            contentWidth = 1;
            text = "?";
        }
        // Content may be wider than the display, since textOffset picks the part that is shown,
        // but not wider than the widest panel.
        if (contentWidth > PANEL_MAX_COLS) {
            MsgShowTeF(s, "DLM35", "DLMAddObj: %s object, row %d, col %d, content width %d exceeds max possible width %d.",
                       tn, row, col, contentWidth, PANEL_MAX_COLS);
            return -1;
        }
        // A content narrower than nothing holds nothing.
        if (contentWidth < 0) contentWidth = 0;
    }
    PanelObj* o = MemNew<PanelObj>();
    StrCopyField(o->name, name);
    if (extra && *extra) {
        size_t n = strlen(extra);
        o->extra = static_cast<char*>(MemAlloc(static_cast<int>(n + 1)));
        memcpy(o->extra, extra, n + 1);
    }
    o->type = type;
    o->row = row;
    o->col = col;
    o->displayWidth = displayWidth;
    o->contentWidth = contentWidth;
    o->fg = static_cast<uint8_t>(fg);
    o->bg = static_cast<uint8_t>(bg);
    if (type == POBJ_INPUT_CHECKBOX && checkVar) StrCopyField(o->checkVar, checkVar);
    if (type != POBJ_EDITLINE) DLMObjSetText(o, text);
    // The text is padded with blanks to exactly contentWidth characters; DLMObjTextGet and
    // DLMRowCompose index it by that width without looking for the terminator.
    assert(type == POBJ_EDITLINE || (o->text && static_cast<int>(strlen(o->text)) == o->contentWidth));
    // The scroll bar hangs on the panel and not in a row list, so DLMObjFind, DLMObjAt and
    // DLMRowClear do not see it; DLMEditBandClear and DLMPanelFree release it separately.
    if (type == POBJ_SCROLLV) {
        p->scrollBar = o;
    } else {
        // List order is the order of adding. Where objects overlap, the later one overwrites the
        // earlier in DLMRowCompose, while DLMObjAt returns the first one it meets.
        DListAppend(&p->rows[row], &o->link);
    }
    return 0;
}

// Fills the field to its content width, cutting longer text: with width 5, "ab" is stored as "ab"
// and three blanks. Null text blanks the field. The buffer is allocated once and then reused, so
// contentWidth must not grow after the first call.
void DLMObjSetText(PanelObj* o, const char* text) {
    if (!o || o->type == POBJ_EDITLINE) return;
    int w = o->contentWidth;
    if (!o->text) o->text = static_cast<char*>(MemAlloc(w + 1));
    memset(o->text, ' ', w);
    o->text[w] = '\0';
    if (!text) return;
    size_t n = strlen(text);
    if (n > static_cast<size_t>(w)) n = w;
    memcpy(o->text, text, n);
}

// Strips the blanks at both ends and keeps inner ones, so the padding added by DLMObjSetText is
// not returned. The caller's buffer must hold contentWidth + 1 characters.
void DLMObjTextGet(const PanelObj* o, char* out) {
    // Every read gives the field's present text: an emptied field reads back empty, never what an
    // earlier read left in the buffer.
    out[0] = '\0';
    if (!o || !o->text) return;
    const char* b = o->text;
    const char* e = b + o->contentWidth;
    while (b < e && *b == ' ') b++;
    while (e > b && e[-1] == ' ') e--;
    memcpy(out, b, e - b);
    out[e - b] = '\0';
}

void PcmdFieldTextGet(TextPanel* p, char* out) {
    out[0] = '\0';
    PanelObj* f = DLMObjFind(p, "PCMDINFIELD");
    if (f) DLMObjTextGet(f, out);
}

// The cast holds only while the link is the first member of PanelObj.
static PanelObj* ObjOf(DListNode* n) { return reinterpret_cast<PanelObj*>(n); }

// The match is case-sensitive, and with duplicate names the one in the topmost row wins.
PanelObj* DLMObjFind(TextPanel* p, const char* name) {
    if (!p || !name) return nullptr;
    for (int r = 1; r <= p->rowCount; r++)
        for (DListNode* n = p->rows[r].head; n; n = n->next)
            if (!strcmp(ObjOf(n)->name, name)) return ObjOf(n);
    return nullptr;
}

PanelObj* DLMObjAt(TextPanel* p, int row, int col) {
    if (!p || row < 1 || row > PANEL_MAX_ROWS) return nullptr;
    for (DListNode* n = p->rows[row].head; n; n = n->next) {
        PanelObj* o = ObjOf(n);
        if (o->type == POBJ_STATIC) continue;
        // Both ends are included: an object at column 10 with display width 5 answers for columns
        // 10 to 14.
        if (col >= o->col && col <= o->col + o->displayWidth - 1) return o;
    }
    return nullptr;
}

// Does not unlink: an object that is in a row list has to be removed from it first, as DLMRowClear
// does.
void DLMObjFree(PanelObj* o) {
    if (!o) return;
    if (o->text) MemFree(o->text);
    if (o->extra) MemFree(o->extra);
    MemFree(o);
}

void DLMRowClear(TextPanel* p, int row) {
    if (!p || row < 1 || row > p->rowCount) return;
    while (DListNode* n = p->rows[row].head) {
        DListRemove(&p->rows[row], n);
        DLMObjFree(ObjOf(n));
    }
}

void DLMPanelRowsClear(TextPanel* p) {
    if (!p) return;
    for (int r = 1; r <= p->rowCount; r++) DLMRowClear(p, r);
}

void DLMEditBandClear(TextPanel* p) {
    if (!p) return;
    DLMObjFree(p->scrollBar);
    // Cleared so that DLMPanelFree does not release the same object again.
    p->scrollBar = nullptr;
    // A first edit row of 0 fails the first test at once, so a panel without an edit band loses no
    // rows.
    for (int r = p->firstEditRow; r >= 1 && r <= p->lastEditRow && r <= p->rowCount; r++) DLMRowClear(p, r);
}

void DLMPanelFree(TextPanel* p) {
    if (!p) return;
    // The session must not keep a pointer to the released panel. PanelReplace comes through here
    // before it stores the new one.
    if (Te()->panel == p) Te()->panel = nullptr;
    DLMPanelRowsClear(p);
    DLMObjFree(p->scrollBar);
    MemFree(p);
}

static HWND PanelWindow(TextPanel* p) { return p && p->s ? p->s->mainWindow : nullptr; }

void DLMRowsInvalidate(TextPanel* p, int firstRow, int count) {
    HWND w = PanelWindow(p);
    if (!w) return;
    // A count equal to the whole panel selects the full pixel area, including what lies beyond the
    // last whole cell; firstRow is not looked at in that case.
    if (count == p->rowCount) {
        RECT r = {1, 1, Te()->panelPixelWidth, Te()->panelPixelHeight};
        InvalidateRect(w, &r, FALSE);
        return;
    }
    int lh = TeLineHeight();
    RECT r;
    r.left = 1;
    // With a line height of 20, rows 3 and 4 give top 41 and bottom 80.
    r.top = (firstRow - 1) * lh + 1;
    r.right = p->cols * Te()->charWidth;
    r.bottom = r.top + count * lh - 1;
    InvalidateRect(w, &r, FALSE);
}

void DLMPanelInvalidate(TextPanel* p) {
    if (p) DLMRowsInvalidate(p, 1, p->rowCount);
}

// The caret's shape letter for the present mode: B, H or V.
static char CaretShape(SessionContext* s) {
    // With the variable empty, insert mode gets the upright bar and overtype mode the flat one.
    const char* v = VarGet(s, s->insertMode ? "ZCURSOR.INSERT" : "ZCURSOR.OVERTYPE");
    return AsciiUpper(*v ? *v : (s->insertMode ? 'V' : 'H'));
}

// The cell is clamped and stored even when there is no window, so PanelReplace and DLMCaretReset
// can restore it later.
void DLMCaretSet(TextPanel* p, int row, int col) {
    if (!p) return;
    p->caretRow = row < 1 ? 1 : row > p->rowCount ? p->rowCount : row;
    p->caretCol = col < 1 ? 1 : col > p->cols ? p->cols : col;
    assert(p->caretRow >= 1 && p->caretRow <= PANEL_MAX_ROWS && p->caretCol >= 1 && p->caretCol <= PANEL_MAX_COLS);
    if (!PanelWindow(p)) return;
    // Column 5 with 8-pixel characters gives x = 34. Row 3 with a gap of 5 and a line height of 21
    // gives y = 47; the flat caret, 2 pixels high, goes down a further charHeight - 2 to sit on
    // the bottom of the cell.
    int x = (p->caretCol - 1) * Te()->charWidth + 2;
    int y = Te()->rowGap + (p->caretRow - 1) * TeLineHeight();
    if (CaretShape(p->s) == 'H') y += Te()->charHeight - 2;
    SetCaretPos(x, y);
}

// A Windows caret has its size fixed when it is created, so a change of mode or font needs a new
// one. The final DLMCaretSet puts it back on the remembered cell.
void DLMCaretReset(TextPanel* p) {
    HWND w = PanelWindow(p);
    if (!w) return;
    HideCaret(w);
    DestroyCaret();
    int cw = Te()->charWidth, ch = Te()->charHeight;
    int width, height;
    switch (CaretShape(p->s)) {
    case 'B': width = cw; height = ch; break;
    case 'H': width = cw; height = 2; break;
    default: width = 2; height = ch; break;  // V, and any other letter: the thin bar
    }
    CreateCaret(w, nullptr, width, height);
    ShowCaret(w);
    DLMCaretSet(p, p->caretRow, p->caretCol);
}

// Pixels count from 0 and cells from 1: with 8-pixel characters, x 0 to 7 is column 1 and x 8 is
// column 2. The result is not limited to the panel's columns.
int DLMColFromX(TextPanel* p, int x) { return p && Te()->charWidth > 0 ? x / Te()->charWidth + 1 : 1; }
int DLMRowFromY(TextPanel* p, int y) { return p && TeLineHeight() > 0 ? y / TeLineHeight() + 1 : 1; }

int EditRowWidthTe(const TextPanel* p) {
    if (!p) return 0;
    // On an 80-column panel, 76 columns are left with the scroll bar and 79 without it.
    const int w = p->cols - (VarIsTrue(p->s, "ZSCROLLBAR.V") ? 4 : 1);
    return w < 1 ? 1 : w;
}

// The caller's arrays are filled from index 0 for cell 1, and only the first outLength entries of
// chars, fg and bg are written. For rows not made of edit lines, kinds is set only in button and
// field cells, so the caller has to clear it beforehand.
int DLMRowCompose(TextPanel* p, int row, int rowWidth, char* chars, uint8_t* kinds, uint8_t* fg, uint8_t* bg,
                  int* outLength) {
    *outLength = 0;
    if (!p || row < 1 || row > PANEL_MAX_ROWS || !p->rows[row].head) return 0;
    // Keeps the row within the local buffers below.
    if (rowWidth > PANEL_MAX_COLS + 1) rowWidth = PANEL_MAX_COLS + 1;
    // Edit rows are composed from the edit itself.
    if (ObjOf(p->rows[row].head)->type == POBJ_EDITLINE)
        return CallEditRowComposeTe(p->s, chars, fg, bg, outLength, rowWidth, row - p->firstEditRow + 1);
    char c[PANEL_MAX_COLS + 1];
    uint8_t f[PANEL_MAX_COLS + 1], b[PANEL_MAX_COLS + 1];
    memset(c, ' ', rowWidth);
    // Cells that no object covers keep the dialog label's colours.
    memset(f, ElemFg(ELEM_DIALOGLABEL), rowWidth);
    memset(b, ElemBg(ELEM_DIALOGLABEL), rowWidth);
    int L = 0;
    // A gap of 0 is the "None" field effect; fields are then marked by underscores instead.
    const bool underline = Te()->rowGap == 0;
    for (DListNode* n = p->rows[row].head; n; n = n->next) {
        PanelObj* o = ObjOf(n);
        const char* text = o->text ? o->text : "";
        int textLen = o->contentWidth;
        // This label's text is read afresh from its variable at each composition, so its length
        // comes from there and not from the stored content width.
        if (!strcmp(o->name, "PCMDLABEL")) {
            text = VarGet(p->s, "ZPCMDLBLCURRENT");
            textLen = static_cast<int>(strlen(text));
        }
        const bool field = o->type == POBJ_CHOICE || o->type == POBJ_INPUT || o->type == POBJ_INPUT_CHECKBOX;
        // A button's cells, a field's (a choice ends in its two-cell button), or neither.
        const uint8_t kind = o->type == POBJ_BUTTON ? CELL_BUTTON : field ? CELL_INPUT : 0;
        // Starts one before the object, so that an object lying wholly past the row width counts
        // as having no cells.
        int last = o->col - 1;  // the last cell copied
        for (int i = 0; i < o->displayWidth && o->col + i <= rowWidth; i++) {
            // With a content width of 20, a display width of 5 and an offset of 8, the cells show
            // characters 8 to 12, counted from 0.
            int pos = o->textOffset + i;
            int cell = o->col + i;
            if (kind) kinds[cell - 1] = o->type == POBJ_CHOICE && i >= o->displayWidth - 2 ? uint8_t{CELL_BUTTON} : kind;
            // Blanks stay blank in a masked field, so its unused end can still be underlined.
            c[cell - 1] = pos < textLen ? (o->masked && text[pos] != ' ' ? '*' : text[pos]) : ' ';
            f[cell - 1] = o->fg;
            b[cell - 1] = o->bg;
            last = cell;
        }
        // Only the trailing blanks are replaced: "ab" in a 5-cell field shows as "ab___", while a
        // blank between two words stays.
        if (underline && field)
            for (int cell = last; cell >= o->col && c[cell - 1] == ' '; cell--) c[cell - 1] = '_';
        // Reaching the last cell ends the row, and later objects in the list are not composed.
        // With a row width of 81, a static that gets there sets the length to 80.
        if (last >= rowWidth) {
            if (o->type == POBJ_STATIC) L = rowWidth - 1;
            break;
        }
        if (last > L) L = last;
        // The button is drawn after the underlining, so no underscores remain in it, and only when
        // the whole choice fitted. A choice at column 10 with width 8 has its button in cells 16
        // and 17.
        if (o->type == POBJ_CHOICE && o->displayWidth >= 2 && last == o->col + o->displayWidth - 1) {
            for (int cell = last - 1; cell <= last; cell++) {
                c[cell - 1] = ' ';
                f[cell - 1] = ElemFg(ELEM_DIALOGBUTTON);
                b[cell - 1] = ElemBg(ELEM_DIALOGBUTTON);
            }
        }
    }
    assert(L <= rowWidth);
    if (L >= 1) {
        memcpy(chars, c, L);
        memcpy(fg, f, L);
        memcpy(bg, b, L);
        *outLength = L;
    }
    return 0;
}

// Map "CTRL" and key "F1" read the variable ZCTRL.F1. An empty value counts as no mapping: the
// user is told about "CTRL+F1", out is left empty and the result is 0.
int KeyMapValueGet(SessionContext* s, char* out, int size, const char* map, const char* key) {
    out[0] = '\0';
    char name[64];
    snprintf(name, sizeof name, "Z%s.%s", map, key);
    const char* v = VarGet(s, name);
    if (*v) {
        StrCopyField(out, size, v);
        return 1;
    }
    char shown[64];
    StrCopyField(shown, name + 1);
    StrUpper(shown);
    if (char* dot = strchr(shown, '.')) *dot = '+';
    KeyNoValueSay(s, "DLM96", shown);
    return 0;
}

void MainWndSizeLimit(SessionContext* s, int* rows, int* cols) {
    static const SizeLimitForm kForm = {PANEL_MIN_COLS, PANEL_MIN_ROWS, PANEL_MAX_COLS, PANEL_MAX_ROWS, 0,
                                        {"Main window at minimum width allowed.\n",
                                         "Main window at minimum depth allowed.\n",
                                         "Main window at maximum width allowed.\n",
                                         "Main window maximum depth allowed.\n"},
                                        MsgShowTe};
    // Columns go before rows here, the reverse of this function's own parameters.
    SizeLimitApply(s, kForm, cols, rows);
}

// Only whole cells count: a width of 807 with an allowance of 4 and 8-pixel characters gives 803 /
// 8 = 100 columns. A character or line size of 0 gives 0 cells instead of a division by zero.
void PanelCellsFor(int clientWidth, int clientHeight, int allowance, int charWidth, int lineHeight, int* cols,
                   int* rows) {
    *cols = charWidth > 0 ? (clientWidth - allowance) / charWidth : 0;
    *rows = lineHeight > 0 ? (clientHeight - allowance) / lineHeight : 0;
}

// The session's panel replaced by an empty one of R rows and C columns (within one cell and the
// panel's limits) with its chrome rows; the caret keeps its cell as far as the new panel has it.
static void PanelReplace(SessionContext* s, int R, int C) {
    TobelSession* t = Te();
    int oldRow = 1, oldCol = 1;
    // The caret's cell has to be read before the old panel is released.
    if (t->panel) {
        oldRow = t->panel->caretRow;
        oldCol = t->panel->caretCol;
        DLMPanelFree(t->panel);
    }
    TextPanel* p = DLMPanelNew(s, R, C);
    t->panel = p;
    DLMChromeRedraw(p);
    DLMCaretSet(p, oldRow, oldCol);  // kept within the new panel's cells
}

// Returns the pixel allowance it took off, so that MainWndPanelRebuild can add the same amount
// back when it turns cells into a window size.
int PanelClientCells(SessionContext* s, int clientWidth, int clientHeight, int* cols, int* rows) {
    const int A = VarIsTrue(s, "ZWINDOWS10") ? 0 : 2 * Te()->frameWidth;
    PanelCellsFor(clientWidth, clientHeight, A, Te()->charWidth, TeLineHeight(), cols, rows);
    return A;
}

// Unforced, the window is snapped to whole cells within the size limits; forced, the client size
// is taken as it is and the window is not moved. Either way the old panel and its objects are gone
// afterwards, so pointers to them must not be kept.
void MainWndPanelRebuild(SessionContext* s, int clientWidth, int clientHeight, int forced) {
    TobelSession* t = Te();
    const int lh = TeLineHeight();
    int C, R;
    const int A = PanelClientCells(s, clientWidth, clientHeight, &C, &R);
    if (!forced) {
        // A size change that adds or removes no whole cell keeps the panel and its contents.
        if (t->panel && C == t->panel->cols && R == t->panel->rowCount) return;
        MainWndSizeLimit(s, &R, &C);
        // The reverse of PanelCellsFor: 80 columns of 8 pixels with an allowance of 8 give 648.
        t->panelPixelWidth = C * t->charWidth + A;
        t->panelPixelHeight = R * lh + 4 + A;
        s->windowWidth = t->panelPixelWidth;
        s->windowHeight = t->panelPixelHeight;
        UiMainWindowMove(s);
    } else {
        t->panelPixelWidth = clientWidth;
        t->panelPixelHeight = clientHeight;
        // DLMPanelNew keeps the new panel within one cell and the panel's limits.
    }
    PanelReplace(s, R, C);
    // With nothing on the panel stack there is nothing to show again, and the new panel keeps only
    // its chrome rows.
    if (!t->panelStack.head) return;
    PanelReshow(s);
}

// Unlike MainWndPanelRebuild, this neither moves the window nor shows the stacked panel again; the
// caller gets a panel with chrome rows only.
void MainWndPanelRenew(SessionContext* s, int clientWidth, int clientHeight) {
    TobelSession* t = Te();
    // A minimized window has no client height; the present panel is kept then.
    if (clientHeight <= 0) return;
    int C, R;
    PanelClientCells(s, clientWidth, clientHeight, &C, &R);
    MainWndSizeLimit(s, &R, &C);
    t->panelPixelWidth = clientWidth;
    t->panelPixelHeight = clientHeight;
    PanelReplace(s, R, C);
}

// The element's colours are looked up now and stored in the object, so a later change of scheme
// does not reach objects already added.
int DLMAddObjIn(TextPanel* p, const char* name, const char* text, const char* extra, uint32_t type, int row, int col,
                int displayWidth, int contentWidth, int element) {
    const int fg = ElemFg(element), bg = ElemBg(element);
    return DLMAddObj(p, name, text, extra, type, row, col, displayWidth, contentWidth, fg, bg);
}

void KeyNoValueSay(SessionContext* s, const char* id, const char* shown) {
    MsgShowTeF(s, id, "%s  has no mapping value.\n\nInvoke OPTIONS, item KEYS, to assign a mapping value.", shown);
}
