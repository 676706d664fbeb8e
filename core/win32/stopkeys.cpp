// Taking an ESC or a Ctrl+Break pressed during a long operation out of the message queue (see
// stopkeys.h).
#include "core/win32/stopkeys.h"

#include "core/ui.h"

static const int ESC_RELEASE_WAIT_MS = 2000;  // longest wait for the key to be let go
static const int ESC_RELEASE_POLL_MS = 10;

// 1 when the key-down waiting first is the key's and goes to a window of the program (within, or
// one of its children, when within is given).
static int KeyDownWaits(HWND within, WPARAM key, MSG* m) {
    if (!PeekMessageA(m, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE) || m->wParam != key) return 0;
    return !within || m->hwnd == within || IsChild(within, m->hwnd);
}

int Win32StopKeyTake(HWND within) {
    MSG m;
    // Ctrl+Break comes as the Ctrl key's press, then the Break key's (VK_CANCEL). A press of Ctrl
    // alone does nothing (a right Ctrl acting as Enter acts on its release, which stays queued),
    // so the presses of Ctrl before it are taken to reach it.
    while (KeyDownWaits(within, VK_CONTROL, &m)) PeekMessageA(&m, m.hwnd, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE);
    WPARAM key = VK_ESCAPE;
    if (!KeyDownWaits(within, VK_ESCAPE, &m)) {
        if (!KeyDownWaits(within, VK_CANCEL, &m)) return UI_STOP_NONE;
        key = VK_CANCEL;
    }
    const HWND target = m.hwnd;
    PeekMessageA(&m, target, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE);
    // The release comes after the press: a dialog shown next closes on an ESC's release.
    for (int waited = 0; waited < ESC_RELEASE_WAIT_MS; waited += ESC_RELEASE_POLL_MS) {
        if (PeekMessageA(&m, nullptr, WM_KEYUP, WM_KEYUP, PM_NOREMOVE) && m.wParam == key) {
            PeekMessageA(&m, m.hwnd, WM_KEYUP, WM_KEYUP, PM_REMOVE);
            break;
        }
        // Further presses of the key held down go with it.
        while (PeekMessageA(&m, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE) && m.wParam == key)
            PeekMessageA(&m, m.hwnd, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE);
        Sleep(ESC_RELEASE_POLL_MS);
    }
    return key == VK_ESCAPE ? UI_STOP_ESC : UI_STOP_BREAK;
}

int Win32CloseAsked(HWND main) {
    if (!main) return 0;
    MSG m;
    if (PeekMessageA(&m, main, WM_CLOSE, WM_CLOSE, PM_NOREMOVE)) return 1;
    if (PeekMessageA(&m, main, WM_SYSCOMMAND, WM_SYSCOMMAND, PM_NOREMOVE) && (m.wParam & 0xFFF0) == SC_CLOSE) return 1;
    const LPARAM altDown = 1 << 29;
    return PeekMessageA(&m, nullptr, WM_SYSKEYDOWN, WM_SYSKEYDOWN, PM_NOREMOVE) && m.wParam == VK_F4 &&
           (m.lParam & altDown) && (m.hwnd == main || IsChild(main, m.hwnd));
}
