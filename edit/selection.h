// The text selection of an edit: its five fields in the edit record, the per-line marks (selFrom,
// selTo) the painter shows, and the three operations every user of the selection goes through.
#pragma once

struct EditRecord;
struct LineRecord;

// Selection modes (the edit record's selMode); the same numbers as the cursor movers' CURSOR_*.
enum { SEL_NONE = 0, SEL_RECTANGLE = 1, SEL_STREAM = 2, SEL_WHOLELINE = 3 };
// A line's selTo when it is selected up to its end (the absolute maximum record length).
const int SEL_TO_END = 128000;

// The selection in text order: first and last line and the caret columns that belong to them
// (in RECTANGLE mode, and on one line, the smaller and the larger column). All null / 0 without a
// selection. Line order is the lines' numbers, the list order where those are equal. A whole-line
// selection with selEndExclusive set leaves out its later line (and Top and Bottom of File); when
// that leaves nothing, the results are those of no selection.
void SelectionBounds(EditRecord* e, LineRecord** first, LineRecord** last, int* firstCol, int* lastCol);
// Recomputes every line's marks from the five fields (rectangles pad short data lines).
void SelectionSet(EditRecord* e);
// Erases every mark, the five fields and the Z/ZZ pair; repaintAll only when a line was marked.
void SelectionClear(EditRecord* e);
// Stores a selection from the fields given and marks it (selectionActive set).
void SelectionStore(EditRecord* e, int mode, LineRecord* anchor, int anchorCol, LineRecord* end, int endCol);
// 1 when a selection exists (an anchor and an end line).
int SelectionExists(EditRecord* e);
// A command that begins with ':' is a line command for the cursor line, which drops the edit's
// selection first (nothing without an edit).
void SelectionClearForLineCommand(EditRecord* e, const char* command);
