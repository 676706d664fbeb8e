// Scrolling while a mouse selection is dragged to an edge of the edit area: one step per call;
// the edit window repeats the step at the point given back while the button stays down.
#pragma once

struct EditRecord;
struct SessionContext;

// One step for the mouse at (x, y), pixels within the edit area; ctrlShift: Ctrl and Shift held
// (a rectangle). The selection's end follows the cursor. Returns 1 when the point is at an edge
// (within half a cell of the right, top or bottom side) and the view was moved toward it, with
// the point clamped inside in *cx, *cy; 0 otherwise, and for a point outside the area.
int EditAutoScrollStep(EditRecord* e, int x, int y, int ctrlShift, int* cx, int* cy);
// Milliseconds between two steps: (9 - ZEDIT.SCROLL.SPEED) x 10, the speed taken as its nearest
// bound when outside 0 to 9 (or not a number: 0).
int EditAutoScrollPause(SessionContext* s);
