// The window classes of an edition's windows, registered the same way by both editions.
#pragma once
#include <windows.h>

// One window class: its name, class style, procedure, stock brush of its background, the icon
// resource its windows show (null: none) and the extra bytes each window keeps.
struct Win32WindowClass {
    const char* name;
    UINT style;
    WNDPROC proc;
    int brush;
    const char* icon;
    int windowExtra;
};

// Registers the class with the arrow cursor.
void Win32WindowClassRegister(HINSTANCE instance, const Win32WindowClass& c);
