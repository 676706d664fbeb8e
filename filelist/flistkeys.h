// What the File List's windows do with keys, characters, the mouse, the wheels and the scroll
// bars, without the windows: the window procedures hand each message here.
#pragma once
#include <windows.h>

struct SessionContext;

// Where a key or a Tab move comes from.
enum { FLIST_FROM_PANE = 0, FLIST_FROM_HEADER = 1, FLIST_FROM_OTHER = 2 };

// A key-down in the frame, the list pane or a header control: 0 when handled, 1 to pass it on.
int FListKeyDown(SessionContext* s, int from, int virtualKey, int shift, int ctrl);
// A key-up: the release of the right Ctrl key is the apply key when so configured (keyFlags as the
// key-up message gives them); the release of either Ctrl ends a Ctrl combination. 0 when handled.
int FListKeyUp(SessionContext* s, int virtualKey, LPARAM keyFlags);
// Tab and Shift+Tab moves.
void FListCursorDown(SessionContext* s, int from);
void FListCursorUp(SessionContext* s, int from);
// A character typed in the list pane: 0 when handled, 1 to pass it on.
int FListPaneChar(SessionContext* s, int character);
// A character typed into the prefix field of the cursor row of a single-column File List: a letter
// or '/' fills the cell under the cursor (a line command, run by FILELIST OPEN), a blank clears
// it, '\b' removes the cell before the cursor; anything else is refused with a message.
void FListLcmdType(SessionContext* s, int character);
// The Delete key on that prefix field: the cell under the cursor goes, the second moving left.
void FListLcmdDelete(SessionContext* s);
// The list pane got / lost the keyboard focus.
void FListPaneFocusGot(SessionContext* s);
void FListPaneFocusLost(SessionContext* s);
// Left button pressed at a pixel of the list pane; a press of a second button of a double click.
void FListPaneClick(SessionContext* s, int x, int y, int shift, int ctrl);
// The mouse moved to a pixel of the list pane: while the left button drags, the selection
// follows it (files only; a second directory is refused).
void FListPaneDrag(SessionContext* s, int x, int y);
void FListPaneDoubleClick(SessionContext* s);
// Wheel notches: positive forward.
void FListWheel(SessionContext* s, int notches, int horizontal);
// Scroll-bar messages (SB_* codes; pos for thumb tracking).
void FListVScrollBar(SessionContext* s, int code, int pos);
void FListHScrollBar(SessionContext* s, int code, int pos);
// A pop-up menu item chosen (its identifier).
void FListPopupCommand(SessionContext* s, int id);
// Items of the list pane's pop-up menu: {identifier, text}; text null for a separator. The last
// two are offered only in the recycle directory's File List.
struct FListPopupItem {
    int id;
    const char* text;
};
extern const FListPopupItem kFListPopupItems[];
extern const int kFListPopupItemCount;
