// The one seam through which shared code reaches the user interface of the running edition.
// Each program's WinMain fills g_ui; tests fill it with scripted versions, so no shared code ever
// blocks on a window it cannot see.
#pragma once
#include <windows.h>

struct SessionContext;
struct EditRecord;

// How long UiProcessStart waits for the started process.
enum {
    UI_WAIT_NONE = 0,   // returns once the process has started
    UI_WAIT_END = 1,    // returns when the process has ended; its exit code is stored
    UI_WAIT_READY = 2,  // returns when the process is ready for input, has ended, has no message
                        // queue to wait on, or after UI_WAIT_READY_ROUNDS rounds of 2 seconds
};
const int UI_WAIT_READY_ROUNDS = 15;

struct UiHooks {
    // A message box; returns the button id (IDOK, IDYES, IDNO, IDCANCEL).
    int (*messageBox)(HWND owner, const char* text, const char* caption, UINT type);
    // Ends the process (the allocator's fatal report, start-up failures).
    void (*processExit)(int code);
    // Runs a dialog by name; returns the dialog runner's result (0 button, 1 help, 2 return,
    // 3 cancel, 4 failure).
    int (*dialogRun)(SessionContext* s, const char* name);
    // Starts a process with a command line (new console, new process group, default error mode,
    // no inherited handles); returns 0 when started, -1 on failure. wait is one of UI_WAIT_*.
    int (*processStart)(SessionContext* s, const char* commandLine, const char* directory, int wait,
                        DWORD* exitCode);
    // Takes a key press waiting for the edit's window out of the queue; 1 when it was ESC. Long
    // operations ask now and then, so the user can stop them.
    int (*escapeTaken)(EditRecord* e);
};

extern UiHooks g_ui;

int UiMessageBox(HWND owner, const char* text, const char* caption, UINT type);
void UiProcessExit(int code);
int UiDialogRun(SessionContext* s, const char* name);
int UiProcessStart(SessionContext* s, const char* commandLine, const char* directory, int wait,
                   DWORD* exitCode);
// Without a user interface no key waits: 0.
int UiEscapeTaken(EditRecord* e);

// The real Win32 forms, installed by the programs.
void UiInstallWin32();
