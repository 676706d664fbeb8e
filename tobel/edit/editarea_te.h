// The edit area on the panel: the edit band of a task panel shows the screen frame of the current
// edit, one EDITLINE object per row, each row composed from the edit record at every paint (prefix
// area, data, banners, the ruler or field bar on the first row), with the vertical scroll bar; the
// cursor helpers of the first and last row, ENTER on an edit, and the edit's windows as the seam
// asks for them (here: the panel entry of the edit).
#pragma once
#include <cstdint>

struct SessionContext;
struct EditRecord;
struct TextPanel;
struct PanelStackEntry;

// The edit a panel entry shows: its edit when it is a task panel, else null. The edit shown is
// that of the top entry.
EditRecord* EditOfEntryTe(const PanelStackEntry* entry);
EditRecord* EditCurrentTe();
// The panel row of an edit's cursor row (1-based frame row), and the cursor row of a panel row
// (0 when the row shows no frame row).
int EditPanelRowOf(const EditRecord* e, int cursorRow);
int EditCursorRowOf(const EditRecord* e, int panelRow);
// The edit cursor taken from the panel caret (a click or a caret move of the panel): its row and
// column when the caret stands on a line row (returns 1); nothing otherwise (returns 0).
int EditCursorFromCaret(EditRecord* e, const TextPanel* p);

// The band's rows laid anew for the edit, each composed at every paint, with its scroll bar; the
// engine's grid is the band's line rows, and the edit's frame is built for it.
void EditRowsBuild(EditRecord* e);

// Row composition, called by DLMRowCompose for a row whose first object is an EDITLINE: W is the
// painter's row width, k the band row. Characters and palette indexes of the first *outLength
// cells; the rest of the row is the painter's (the void area). 1 when the row is drawn with the
// hidden-lines mark under its prefix (excluded lines hidden after it), else 0.
int EditRowCompose(SessionContext* s, char* chars, uint8_t* fg, uint8_t* bg, int* outLength, int W, int k);
// The field bar's text: the names of the colorization's fields, each from its start column (or
// right after the name before it); at most size - 1 characters. Returns its length.
int EditFieldBarText(EditRecord* e, char* out, int size);

// The cursor to band's first line row, or to the last row that shows a line, at the column.
void EditCursorToFirstRow(EditRecord* e, int column);
void EditCursorToLastRow(EditRecord* e, int column);
// ENTER on an edit panel: the command typed into the command field after what was typed into the
// screen (prefix fields, changed lines), or, without a command, the screen input and the cursor
// to the next data line.
void EditEnterTe(SessionContext* s);

// The panel entry of an edit comes back on top: the edit's task on top of the task list and its
// rows built.
void EditPanelShow(SessionContext* s, PanelStackEntry* entry);
// The seam's edit hooks: an edit's pane is its panel entry and the edit band's rows.
// EditHooksInstallTe puts them into g_ui (the program's start, the tests and the benchmark).
void EditHooksInstallTe();
void EditCaretPlaceHookTe(EditRecord* e, int row, int col);
