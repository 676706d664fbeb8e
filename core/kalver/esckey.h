// KalverEdition: an ESC pressed during a long operation (SORT, a File List pass, a macro), taken
// out of the message queue with its key-up.
#pragma once
#include <windows.h>

// 1 when the next key pressed is an ESC for a window of the program (within, or one of its child
// windows, when within is given): the key is taken, and so is its release, which would otherwise
// cancel the first dialog shown after the stop. Other keys wait for the end of the operation: 0.
int KalverEscapeKeyTake(HWND within);
