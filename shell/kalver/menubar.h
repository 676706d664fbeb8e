// KalverEdition's menu bar: the nine bar buttons' window procedure and the opening of their
// pop-up menus (the seam's menuOpen).
#pragma once
#include <windows.h>

struct SessionContext;

// Puts MenuBarButtonProc on each of the nine bar buttons.
void MenuBarSubclass(SessionContext* s);
LRESULT CALLBACK MenuBarButtonProc(HWND w, UINT msg, WPARAM wp, LPARAM lp);
int KalverMenuOpen(SessionContext* s, const char* name, const char* button);
