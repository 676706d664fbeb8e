// The keys that stop a long operation (SORT, a File List pass, a macro) in either edition: an ESC
// or a Ctrl+Break taken out of the message queue with its key-up; while a macro runs, the keys
// typed meanwhile taken out too, so that they neither hide the stop keys nor answer the questions
// of a close asked meanwhile.
#pragma once
#include <windows.h>

// UI_STOP_ESC or UI_STOP_BREAK (core/ui.h) when the next key pressed is an ESC or a Ctrl+Break for
// a window of the program (within, or one of its child windows, when within is given): the key is
// taken, and so is its release, which would otherwise cancel the first dialog shown after the
// stop. Presses of Shift, Ctrl and Alt before it are taken to reach it; other keys wait for the
// end of the operation: UI_STOP_NONE.
int Win32StopKeyTake(HWND within);

// The look of a running macro at the keys waiting for any window of the program (main is its main
// window): as Win32StopKeyTake, but a key that has waited typedWaitMs or longer is taken out of
// the queue, and so is every key behind it, each key pressed counted in *dropped (which is not
// reset); once a close of main is asked (WM_CLOSE or the system menu's Close posted to it, or
// Alt+F4 pressed when altF4Closes is set, which is then posted as that Close) every key before the
// request is taken the same way. Returns UI_STOP_ESC or UI_STOP_BREAK for a stop key found,
// UI_STOP_CLOSE when a close waits (it stays queued), else UI_STOP_NONE.
int Win32BusyInputTake(HWND main, DWORD typedWaitMs, int altF4Closes, int* dropped);
