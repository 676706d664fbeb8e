// TobelEdition's main window: its window procedure and the helpers its input routing uses.
#pragma once
#include <windows.h>

struct SessionContext;
struct PanelStackEntry;

LRESULT CALLBACK MainWndProcTe(HWND w, UINT msg, WPARAM wp, LPARAM lp);
// Moves the main window so that its client area is the panel's pixel size, at the stored place.
void TeMainWindowMove(SessionContext* s);
// The command a wheel turn runs on the panel shown ("UP n" / "DOWN n", horizontally "RIGHT n" /
// "LEFT n"): vertically in a dialog, a File List or an edit, horizontally only in an edit; 0 (out
// empty) for a panel that does not scroll that way.
int WheelCommand(SessionContext* s, const PanelStackEntry* top, int horizontal, int delta, char* out, int size);
// The pop-up menu command a right click at the cell asks for (the caret already there), or null.
const char* PopupMenuFor(SessionContext* s, int row, int col);
// The scroll delay in milliseconds for a ZVSCROLLSPEED value.
int ScrollDelayMs(const char* speed);
// Ends every task and the panel stack when the window closes. Returns 0 when the program may end,
// -1 when a task refused (the program goes on).
int TeCloseTasks(SessionContext* s);
// Sets up the display font from ZFONT.DISPLAY and the cell metrics from it.
void DisplayFontSet(SessionContext* s);
// The screen font changed (the seam's editFontSet): the display font set up again and a panel of
// the new cells for the window as it is.
void DisplayFontRenew(SessionContext* s);
