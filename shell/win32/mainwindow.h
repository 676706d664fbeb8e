// A main window's forms of the seam's window services (core/ui.h) that both editions share: both
// main windows are top-level Win32 windows, placed, measured, titled and sent requests alike, and
// both runs end through one message loop.
#pragma once

struct SessionContext;

// Fills g_ui's caption, outer rectangle, placing, client size, posted command, close request and
// the stop keys of long operations with the forms below; an edition installs its own main-window
// move and anything else after it.
void UiInstallWin32MainWindow();

void Win32TitleSet(SessionContext* s, const char* caption);
// The main window's normal outer rectangle in screen coordinates (also while it is minimized or
// maximized); -1 without a window.
int Win32MainWindowRect(SessionContext* s, int* x, int* y, int* width, int* height);
// Places the window normally (out of a minimized or maximized state) at the rectangle.
void Win32MainWindowPlace(SessionContext* s, int x, int y, int width, int height);
void Win32ClientSize(SessionContext* s, int* width, int* height);
// A command message with identifier 0 whose parameter is the address of the text; -1 when it
// could not be posted (no window, a full queue).
int Win32CommandPost(SessionContext* s, const char* text);
void Win32CloseRequest(SessionContext* s);
// An ESC or Ctrl+Break waiting for the main window or one of its children, taken (UI_STOP_*).
int Win32MainEscapeTaken(SessionContext* s);
// The look of a running macro at the input waiting (the seam's busyInputTake): keys typed meanwhile
// wait UI_TYPED_KEYS_WAIT_MS; Alt+F4 closes as the edition says.
int Win32MainBusyInputTake(SessionContext* s, int* dropped);
// Shows the main window as the run starts: maximized over the normal rectangle given (left, top,
// right, bottom) when the session says so, else as the system asked (showCmd); then paints it.
void Win32MainWindowShow(SessionContext* s, int showCmd, int left, int top, int right, int bottom);
// The run's last steps, alike in both editions: the once-only keyboard hint, the folders
// registered for encryption read (edits opened from now on, and the first ones, end encrypted),
// the messages of the run's windows dispatched until the program is told to quit, then the
// encrypted edits ended and the session shut down (its histories saved when historiesRead).
// Returns the program's exit code.
int Win32MainRun(SessionContext* s, int historiesRead);
