// KalverEdition: an ESC pressed during a long operation (SORT, a File List pass, a macro), taken
// out of the message queue with its key-up; a request to close the window waiting meanwhile.
#pragma once
#include <windows.h>

// 1 when the next key pressed is an ESC for a window of the program (within, or one of its child
// windows, when within is given): the key is taken, and so is its release, which would otherwise
// cancel the first dialog shown after the stop. Other keys wait for the end of the operation: 0.
int KalverEscapeKeyTake(HWND within);

// 1 when a request to close the main window waits in the queue: WM_CLOSE, the system menu's Close
// (the frame's close button) or Alt+F4 pressed in the main window or one of its children. The
// request stays queued.
int KalverCloseAsked(HWND main);
