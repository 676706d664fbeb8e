// Selecting with the mouse in an edit: the press, the drag of the held button (one step per call,
// scrolling while it is held at an edge of the edit area; the window repeats the step at the point
// given back while the button stays down), the release and the double click. Both editions' window
// procedures hand their mouse events here, in pixels within the edit area.
#pragma once

struct EditRecord;
struct SessionContext;

// The size of one cell of the edit area in pixels (the edit font's in KalverEdition, the panel's
// cells in TobelEdition).
struct EditCellSize {
    int width, height;
};

// A left press, the edit cursor already on the pressed cell, (x, y) the point: the selection is
// cleared, and a drag from here may select: whole lines from the prefix area, else a rectangle when
// rect is set, else a stream. The button counts as held until EditMouseRelease.
void EditMousePress(EditRecord* e, int x, int y, int rect);
// Whether a drag of the held button may select now: line commands waiting, or HEX view, refuse it
// with why, once per press (the button then no longer counts as held).
int EditMouseDragAllowed(EditRecord* e);
// The button came up: a press that was never dragged leaves no selection behind.
void EditMouseRelease(EditRecord* e);
// A double click on the cursor's cell: the DBLCLICK macro when ZEDIT.DBLCLICKMACRO is "TRUE" (the
// word when no such macro is on the macro path), else, outside HEX view, the word at the cursor is
// selected.
void EditMouseDoubleClick(EditRecord* e);

// One step of a drag for the mouse at (x, y), pixels within the edit area of cells of the given
// size: the cursor walks row by row and column by column to the cell under the point, the
// selection's end following it (a rectangle when rect is set). Returns 1 when the point is at an
// edge (within half a cell of the right, top or bottom side, or of the prefix area's right side
// while the view is scrolled right) and the view was moved toward it, with the point clamped
// inside in *cx, *cy; 0 otherwise, and for a point outside the area.
int EditAutoScrollStepIn(EditRecord* e, int x, int y, int rect, EditCellSize cell, int* cx, int* cy);
// Milliseconds between two steps: (9 - ZEDIT.SCROLL.SPEED) x 10, the speed taken as its nearest
// bound when outside 0 to 9 (or not a number: 0).
int EditAutoScrollPause(SessionContext* s);
// A drag's step (EditAutoScrollStepIn) with a point past the edit area taken at its nearest edge,
// so that a drag held beyond the area scrolls on.
int EditDragStep(EditRecord* e, int x, int y, int rect, EditCellSize cell, int* cx, int* cy);
