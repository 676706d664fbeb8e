// Taking an ESC or a Ctrl+Break pressed during a long operation out of the message queue, and the
// keys typed while a macro runs (see stopkeys.h).
#include "core/win32/stopkeys.h"

#include "core/ui.h"

namespace {

const LPARAM KEY_ALT_DOWN = 1 << 29;   // the context bit of a system key: Alt held
const LPARAM KEY_EXTENDED = 1 << 24;   // the right-hand Ctrl, Alt and the like

bool IsModifier(WPARAM key) {
    return key == VK_SHIFT || key == VK_CONTROL || key == VK_MENU || (key >= VK_LSHIFT && key <= VK_RMENU);
}

bool IsPress(const MSG& m) { return m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN; }

// A key the user pressed, as the count of the keys left out tells them: not a press of Shift, Ctrl
// or Alt alone, but the release of the right-hand Ctrl, which is an Enter key of both editions.
bool IsTypedKey(const MSG& m) {
    if (IsPress(m)) return !IsModifier(m.wParam);
    return m.message == WM_KEYUP && m.wParam == VK_CONTROL && (m.lParam & KEY_EXTENDED);
}

// The key message at the head of the queue goes to within or one of its children (any window of
// the thread when within is null).
bool ForWindow(HWND within, const MSG& m) { return !within || m.hwnd == within || IsChild(within, m.hwnd); }

// A close of main waits: WM_CLOSE, or the system menu's Close (the frame's close button).
bool CloseRequested(HWND main) {
    MSG m;
    if (!main) return false;
    if (PeekMessageA(&m, main, WM_CLOSE, WM_CLOSE, PM_NOREMOVE)) return true;
    return PeekMessageA(&m, main, WM_SYSCOMMAND, WM_SYSCOMMAND, PM_NOREMOVE) && (m.wParam & 0xFFF0) == SC_CLOSE;
}

void HeadTake() {
    MSG m;
    PeekMessageA(&m, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE);
}

// Milliseconds the message has waited (0 for one stamped after now).
DWORD Waited(const MSG& m) {
    const LONG waited = static_cast<LONG>(GetTickCount() - m.time);
    return waited > 0 ? static_cast<DWORD>(waited) : 0;
}

struct Look {
    HWND within;       // whose keys are looked at
    HWND main;         // whose close is looked for (null: none)
    DWORD typedWaitMs; // INFINITE: typed keys wait for the end of the operation
    int altF4Closes;
    int* dropped;      // the count of key presses taken out (null: none are)
};

// Goes through the keys at the head of the queue: see stopkeys.h.
int InputLook(const Look& look) {
    bool closing = CloseRequested(look.main);
    bool dropping = closing && look.dropped;
    MSG m;
    while (PeekMessageA(&m, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE) && ForWindow(look.within, m)) {
        if (m.message == WM_KEYDOWN && (m.wParam == VK_ESCAPE || m.wParam == VK_CANCEL)) {
            HeadTake();
            KeyReleaseTake(static_cast<int>(m.wParam));
            return m.wParam == VK_ESCAPE ? UI_STOP_ESC : UI_STOP_BREAK;
        }
        if (look.main && look.altF4Closes && m.message == WM_SYSKEYDOWN && m.wParam == VK_F4 && (m.lParam & KEY_ALT_DOWN)) {
            // The system's own answer to Alt+F4, put in the queue for the end of the operation.
            HeadTake();
            PostMessageA(look.main, WM_SYSCOMMAND, SC_CLOSE, 0);
            closing = true;
            dropping = look.dropped != nullptr;
            continue;
        }
        // A press of Shift, Ctrl or Alt does nothing by itself: taken, to reach what follows.
        const bool modifierPress = IsPress(m) && IsModifier(m.wParam);
        if (!modifierPress && !dropping) {
            if (!look.dropped || look.typedWaitMs == INFINITE || Waited(m) < look.typedWaitMs) break;
            dropping = true;
        }
        if (dropping && IsTypedKey(m)) ++*look.dropped;
        HeadTake();
    }
    return closing ? UI_STOP_CLOSE : UI_STOP_NONE;
}

}  // namespace

int Win32StopKeyTake(HWND within) { return InputLook({within, nullptr, INFINITE, 0, nullptr}); }

int Win32BusyInputTake(HWND main, DWORD typedWaitMs, int altF4Closes, int* dropped) {
    return InputLook({nullptr, main, typedWaitMs, altF4Closes, dropped});
}
