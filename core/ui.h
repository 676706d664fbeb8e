// The one seam through which shared code reaches the user interface of the running edition.
// Each program's WinMain fills g_ui; tests fill it with scripted versions, so no shared code ever
// blocks on a window it cannot see.
#pragma once
#include <windows.h>

struct SessionContext;

struct UiHooks {
    // A message box; returns the button id (IDOK, IDYES, IDNO, IDCANCEL).
    int (*messageBox)(HWND owner, const char* text, const char* caption, UINT type);
    // Ends the process (the allocator's fatal report, start-up failures).
    void (*processExit)(int code);
    // Runs a dialog by name; returns the dialog runner's result (0 button, 1 help, 2 return,
    // 3 cancel, 4 failure).
    int (*dialogRun)(SessionContext* s, const char* name);
    // Starts a process with a command line; returns 0 when started, -1 on failure. When wait is
    // set the call returns when the process has ended and its exit code is stored.
    int (*processStart)(SessionContext* s, const char* commandLine, const char* directory, int wait,
                        DWORD* exitCode);
};

extern UiHooks g_ui;

int UiMessageBox(HWND owner, const char* text, const char* caption, UINT type);
void UiProcessExit(int code);
int UiDialogRun(SessionContext* s, const char* name);
int UiProcessStart(SessionContext* s, const char* commandLine, const char* directory, int wait,
                   DWORD* exitCode);

// The real Win32 forms, installed by the programs.
void UiInstallWin32();
