// A system key-down of a function key comes back to the window as an ordinary key-down.
#include "core/kalver/keyrepost.h"

int KeySysFkeyRepost(HWND w, int virtualKey, LPARAM keyData) {
    if (virtualKey < VK_F1 || virtualKey > VK_F12) return 1;
    const unsigned long data = static_cast<unsigned long>(keyData);
    const int repeat = static_cast<int>(data & 0xFFFF), scan = (data >> 16) & 0xFF, flags = (data >> 24) & 0xFF;
    // A plain F10 is taken back on its first press (scan code 68).
    const bool plainF10 = virtualKey == VK_F10 && repeat == 1 && scan == 68 && (flags == 0 || flags == 0x40);
    if (!(GetAsyncKeyState(VK_MENU) & 0x8000) && !plainF10) return 1;
    PostMessageA(w, WM_KEYDOWN, static_cast<WPARAM>(virtualKey), keyData);
    return 0;
}
