// The text panel: the grid of character cells that fills the main window, and the objects placed
// on it (buttons, fields, labels, edit rows, the scroll bar). Adding an object checks it; rows are
// composed afresh from the objects for every paint.
#pragma once
#include <cstdint>

#include "core/lists.h"

struct SessionContext;

const int PANEL_MAX_ROWS = 200;
const int PANEL_MAX_COLS = 399;
const int PANEL_MIN_ROWS = 13;
const int PANEL_MIN_COLS = 66;

// Object types (6 is no type).
enum {
    POBJ_BUTTON = 1,
    POBJ_CHOICE = 2,
    POBJ_EDITLINE = 3,
    POBJ_INPUT = 4,
    POBJ_INPUT_CHECKBOX = 5,
    POBJ_SCROLLV = 7,
    POBJ_STATIC = 8,
};

// Cell kinds written by row composition for the painter.
enum { CELL_NONE = 1, CELL_INPUT = 2, CELL_BUTTON = 3 };

struct PanelObj {
    DListNode link;
    char* text;       // contentWidth characters, blank padded, NUL ended (none for EDITLINE)
    char* extra;      // a button's command or a field's variable; null when empty
    uint32_t type;
    int32_t col, row;
    int32_t displayWidth;
    int32_t contentWidth;
    int32_t textOffset;  // first character shown
    uint8_t fg, bg;
    uint8_t masked;      // a password field: shown as '*', never copied out
    char checkVar[64];   // INPUT_CHECKBOX: the variable it stands for
    char name[32];
};

struct TextPanel {
    DList rows[PANEL_MAX_ROWS + 1];  // index 0 unused
    PanelObj* scrollBar;
    SessionContext* s;
    int32_t chromeLayout;  // 1: no menu-bar row; 2: menu-bar row on top
    int32_t cols, rowCount;
    int32_t firstEditRow, lastEditRow, editRowCount;
    int32_t pfLineCount;
    int32_t caretCol, caretRow;
    int32_t barX, barY, barWidth, barHeight, barArrow;  // the scroll bar as last painted
};

// A new empty panel of the given size for the session (not yet the session's).
TextPanel* DLMPanelNew(SessionContext* s, int rows, int cols);
// Adds an object to its row; checkVar names the variable an INPUT_CHECKBOX stands for (null: none).
int DLMAddObj(TextPanel* p, const char* name, const char* text, const char* extra, uint32_t type, int row, int col,
              int displayWidth, int contentWidth, int fg, int bg, const char* checkVar = nullptr);
// Adds an object in the colours of a screen element (ELEM_DIALOGLABEL ...: its pair in the scheme).
int DLMAddObjIn(TextPanel* p, const char* name, const char* text, const char* extra, uint32_t type, int row, int col,
                int displayWidth, int contentWidth, int element);
void DLMObjSetText(PanelObj* o, const char* text);
// The content without leading and trailing blanks; an all-blank content gives "" (out holds at
// least contentWidth + 1 bytes).
void DLMObjTextGet(const PanelObj* o, char* out);
void PcmdFieldTextGet(TextPanel* p, char* out);
PanelObj* DLMObjFind(TextPanel* p, const char* name);
PanelObj* DLMObjAt(TextPanel* p, int row, int col);
void DLMEditBandClear(TextPanel* p);
void DLMObjFree(PanelObj* o);
void DLMRowClear(TextPanel* p, int row);
void DLMPanelRowsClear(TextPanel* p);
// Frees the panel with its objects; when it is the session's panel, the reference is cleared first.
void DLMPanelFree(TextPanel* p);

void DLMRowsInvalidate(TextPanel* p, int firstRow, int count);
void DLMPanelInvalidate(TextPanel* p);
void DLMCaretSet(TextPanel* p, int row, int col);
void DLMCaretReset(TextPanel* p);
int DLMColFromX(TextPanel* p, int x);
int DLMRowFromY(TextPanel* p, int y);
// The row width of the edit band: columns - 1, or columns - 4 with the vertical scroll bar.
int EditRowWidthTe(const TextPanel* p);

// Composes one row for the painter: characters, cell kinds, colours of the first *outLength cells.
// 1 when the row is an edit line drawn with the hidden-lines mark (EditRowCompose), else 0.
int DLMRowCompose(TextPanel* p, int row, int rowWidth, char* chars, uint8_t* kinds, uint8_t* fg, uint8_t* bg,
                   int* outLength);

// The value of Z<map>.<key>; an unset one gives "" and the DLM96 message. Returns 1 when found.
int KeyMapValueGet(SessionContext* s, char* out, int size, const char* map, const char* key);

// Clamps a panel size to the window limits, reporting every clamp in one message.
void MainWndSizeLimit(SessionContext* s, int* rows, int* cols);
// Columns and rows of a client area (frame allowance taken off when the window keeps one).
void PanelCellsFor(int clientWidth, int clientHeight, int allowance, int charWidth, int lineHeight, int* cols,
                   int* rows);
// The cells of a client area in the session's character cell, the frame allowance taken off when
// the window keeps a frame; returns the allowance.
int PanelClientCells(SessionContext* s, int clientWidth, int clientHeight, int* cols, int* rows);
// A new panel for the client size (see the window procedure's size handling); forced for a
// maximized window.
void MainWndPanelRebuild(SessionContext* s, int clientWidth, int clientHeight, int forced);
// A new panel for the client area as it is, after the cell size changed: the window keeps its
// place and size, and nothing is shown on the panel until its owner shows the current panel.
void MainWndPanelRenew(SessionContext* s, int clientWidth, int clientHeight);

// Says that the key shown as shown (F5, ALT+F) has no mapping value and how to assign one, with
// the message id id.
void KeyNoValueSay(SessionContext* s, const char* id, const char* shown);
