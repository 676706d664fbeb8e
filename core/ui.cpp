#include "core/ui.h"

#include <cstdio>
#include <cstdlib>

UiHooks g_ui = {};

int UiMessageBox(HWND owner, const char* text, const char* caption, UINT type) {
    if (g_ui.messageBox) return g_ui.messageBox(owner, text, caption, type);
    // No user interface: say it on the error stream and take the cautious answer.
    fprintf(stderr, "%s\n", text ? text : "");
    UINT buttons = type & MB_TYPEMASK;
    if (buttons == MB_YESNO) return IDNO;
    if (buttons == MB_YESNOCANCEL || buttons == MB_OKCANCEL) return IDCANCEL;
    return IDOK;
}

void UiProcessExit(int code) {
    if (g_ui.processExit) g_ui.processExit(code);
    exit(code);
}

int UiDialogRun(SessionContext* s, const char* name) {
    if (g_ui.dialogRun) return g_ui.dialogRun(s, name);
    return 4;
}

int UiProcessStart(SessionContext* s, const char* commandLine, const char* directory, int wait,
                   DWORD* exitCode) {
    if (g_ui.processStart) return g_ui.processStart(s, commandLine, directory, wait, exitCode);
    return -1;
}

int UiEscapeTaken(EditRecord* e) {
    if (g_ui.escapeTaken) return g_ui.escapeTaken(e);
    return 0;
}

static int Win32MessageBox(HWND owner, const char* text, const char* caption, UINT type) {
    return MessageBoxA(owner, text, caption, type);
}

static int Win32ProcessStart(SessionContext*, const char* commandLine, const char* directory, int wait,
                             DWORD* exitCode) {
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    char cmd[4096];
    // A command line that would be cut is not started: the cut text could name another program.
    if (!commandLine || snprintf(cmd, sizeof cmd, "%s", commandLine) >= (int)sizeof cmd) return -1;
    if (!CreateProcessA(nullptr, cmd, nullptr, nullptr, FALSE,
                        CREATE_NEW_CONSOLE | CREATE_NEW_PROCESS_GROUP | CREATE_DEFAULT_ERROR_MODE, nullptr,
                        directory && *directory ? directory : nullptr, &si, &pi))
        return -1;
    if (wait == UI_WAIT_END) {
        WaitForSingleObject(pi.hProcess, INFINITE);
        if (exitCode) GetExitCodeProcess(pi.hProcess, exitCode);
    } else if (wait == UI_WAIT_READY) {
        // A program without windows never becomes ready for input: stop when it has ended, when
        // it has no message queue to wait on, or after the last round.
        for (int round = 0; round < UI_WAIT_READY_ROUNDS; round++) {
            DWORD r = WaitForInputIdle(pi.hProcess, 2000);
            if (r != WAIT_TIMEOUT) break;
            if (WaitForSingleObject(pi.hProcess, 0) == WAIT_OBJECT_0) break;
        }
    }
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return 0;
}

void UiInstallWin32() {
    g_ui.messageBox = Win32MessageBox;
    g_ui.processStart = Win32ProcessStart;
}
