// A main window's shared forms of the seam's window services and the run's message loop.
#include "shell/win32/mainwindow.h"

#include <windows.h>

#include "core/edition.h"
#include "core/startup.h"
#include "core/session.h"
#include "core/ui.h"
#include "core/win32/stopkeys.h"
#include "filelist/encryptpath.h"
#include "shell/keys.h"

void Win32TitleSet(SessionContext* s, const char* caption) {
    if (s->mainWindow) SetWindowTextA(s->mainWindow, caption);
}

int Win32MainWindowRect(SessionContext* s, int* x, int* y, int* width, int* height) {
    WINDOWPLACEMENT wp = {};
    wp.length = sizeof wp;
    if (!s->mainWindow || !GetWindowPlacement(s->mainWindow, &wp)) return -1;
    RECT r = wp.rcNormalPosition;
    // The normal rectangle counts from the work area's corner; the window itself, when shown
    // normally, gives screen coordinates directly.
    if (wp.showCmd == SW_SHOWNORMAL && !IsIconic(s->mainWindow) && !IsZoomed(s->mainWindow)) GetWindowRect(s->mainWindow, &r);
    *x = r.left;
    *y = r.top;
    *width = r.right - r.left;
    *height = r.bottom - r.top;
    return 0;
}

void Win32MainWindowPlace(SessionContext* s, int x, int y, int width, int height) {
    if (!s->mainWindow) return;
    if (IsZoomed(s->mainWindow) || IsIconic(s->mainWindow)) ShowWindow(s->mainWindow, SW_SHOWNORMAL);
    MoveWindow(s->mainWindow, x, y, width, height, TRUE);
}

void Win32ClientSize(SessionContext* s, int* width, int* height) {
    RECT rc = {0, 0, 0, 0};
    if (s->mainWindow) GetClientRect(s->mainWindow, &rc);
    *width = rc.right;
    *height = rc.bottom;
}

int Win32CommandPost(SessionContext* s, const char* text) {
    return s->mainWindow && PostMessageA(s->mainWindow, WM_COMMAND, 0, reinterpret_cast<LPARAM>(text)) ? 0 : -1;
}

void Win32CloseRequest(SessionContext* s) {
    if (s->mainWindow) PostMessageA(s->mainWindow, WM_CLOSE, 0, 0);
}

int Win32MainEscapeTaken(SessionContext* s) {
    // The key goes to the window with the focus (the main window or one of its children): an ESC
    // or a Ctrl+Break waiting for any of them is taken; other keys wait.
    return s->mainWindow ? Win32StopKeyTake(s->mainWindow) : UI_STOP_NONE;
}

int Win32MainBusyInputTake(SessionContext* s, int* dropped) {
    return Win32BusyInputTake(s->mainWindow, UI_TYPED_KEYS_WAIT_MS, Edition().altF4Closes, dropped);
}

void UiInstallWin32MainWindow() {
    g_ui.titleSet = Win32TitleSet;
    g_ui.mainWindowRect = Win32MainWindowRect;
    g_ui.mainWindowPlace = Win32MainWindowPlace;
    g_ui.clientSize = Win32ClientSize;
    g_ui.commandPost = Win32CommandPost;
    g_ui.closeRequest = Win32CloseRequest;
    g_ui.mainEscapeTaken = Win32MainEscapeTaken;
    g_ui.busyInputTake = Win32MainBusyInputTake;
}

void Win32MainWindowShow(SessionContext* s, int showCmd, int left, int top, int right, int bottom) {
    if (s->maximized) {
        WINDOWPLACEMENT wp = {};
        wp.length = sizeof wp;
        wp.showCmd = SW_SHOWMAXIMIZED;
        wp.rcNormalPosition = {left, top, right, bottom};
        SetWindowPlacement(s->mainWindow, &wp);
    } else {
        ShowWindow(s->mainWindow, showCmd);
    }
    UpdateWindow(s->mainWindow);
}

int Win32MainRun(SessionContext* s, int historiesRead) {
    KeyboardMsgShow(s);
    EncryptPathRegRead(s);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    EncryptSessionEnd(s);
    SessionShutdown(s, historiesRead);
    return static_cast<int>(msg.wParam);
}
