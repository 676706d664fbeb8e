// The main window's logic that needs no window procedure: the size limits, ending every task
// when the window closes, and the drawing shown while no task is open.
#pragma once
#include <windows.h>
#include <shellapi.h>

struct SessionContext;

// Clamps a client width and height (both in and out) to minWidth..maxWidth and
// minHeight..maxHeight, landing 8 pixels inside the limit that was passed. On a change: says so,
// stores the size and moves the main window; returns -1. Returns 0 when nothing changed or when
// the limits are not known yet.
int MainWndSizeClamp(SessionContext* s, int* width, int* height);
// The main window was sized (sizeType as the size message gives it): keeps the maximized and
// minimized states, clamps and stores the client size, writes the window position "Current",
// recomputes the edit grid, limits every edit's cursor to it and places the active edit again.
// Returns 1 for a minimize (nothing else done); otherwise the bars are to be laid out again and
// the result is 0, or -1 when the size was clamped and the window moved.
int MainWndSized(SessionContext* s, int sizeType, int width, int height);
// The main window was moved; clientX, clientY as the move message gives them. Stores the window
// position (frame and caption taken off) and, unless maximized, writes the position "Current".
void MainWndMoved(SessionContext* s, int clientX, int clientY);
// A key message of the main window (WM_KEYDOWN or WM_KEYUP with its virtual key and key data):
// the key chosen as the 3270 Enter key (enterKeyName "Enter" or "NumKeypadEnter" pressed, or
// "RightCtrl" released) ends the short message on the message line. The default procedure still
// gets the message.
void MainWndEnterKey(SessionContext* s, UINT msg, WPARAM virtualKey, LPARAM keyData);
// A character that reached the main window: runs its CTRL+letter mapping, toggles the ESC prefix
// or runs the ESC+key mapping. Returns 1 when the character was used up, 0 when the default
// procedure is to have it.
int MainWndCharTake(SessionContext* s, unsigned character);
// A file dropped on the main window: opened for editing (a name of MAX_PATH characters or more is
// not opened under a shortened name).
void MainWndFileDropped(SessionContext* s, const char* name);
// Runs END on the active task until no task is left. Returns 0 when none is left, -1 when a task
// refused to end (an edit refused: it is active again) or a dialog is open at the head.
int MainWndTasksEnd(SessionContext* s);
// The idle drawing as line segments (left, top = one end; right, bottom = the other) in client
// coordinates; returns the number of segments written to segs (at most max). KalverEdition's
// MainWndLogo draws them.
int MainWndLogoSegments(SessionContext* s, RECT* segs, int max);
