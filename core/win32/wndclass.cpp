// Window class registration (see wndclass.h).
#include "core/win32/wndclass.h"

void Win32WindowClassRegister(HINSTANCE instance, const Win32WindowClass& c) {
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof wc;
    wc.style = c.style;
    wc.lpfnWndProc = c.proc;
    wc.cbWndExtra = c.windowExtra;
    wc.hInstance = instance;
    // Without an icon name hIcon stays null from the zeroed structure, and the system shows its
    // default icon.
    if (c.icon) wc.hIcon = LoadIconA(instance, c.icon);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    // A stock brush belongs to the system, so nothing has to delete it.
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(c.brush));
    wc.lpszClassName = c.name;
    RegisterClassExA(&wc);
}
