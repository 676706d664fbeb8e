// The keys that stop a long operation (SORT, a File List pass, a macro) in either edition: an ESC
// or a Ctrl+Break taken out of the message queue with its key-up; a request to close the main
// window waiting meanwhile.
#pragma once
#include <windows.h>

// UI_STOP_ESC or UI_STOP_BREAK (core/ui.h) when the next key pressed is an ESC or a Ctrl+Break for
// a window of the program (within, or one of its child windows, when within is given): the key is
// taken, and so is its release, which would otherwise cancel the first dialog shown after the
// stop. Other keys wait for the end of the operation: UI_STOP_NONE.
int Win32StopKeyTake(HWND within);

// 1 when a request to close the main window waits in the queue: WM_CLOSE, the system menu's Close
// (the frame's close button) or Alt+F4 pressed in the main window or one of its children. The
// request stays queued.
int Win32CloseAsked(HWND main);
