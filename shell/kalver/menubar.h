// KalverEdition's menu bar (the nine bar buttons' window procedure and the opening of their
// pop-up menus, the seam's menuOpen) and the seam's key re-post (shell/kalver/keys_kalver.cpp).
#pragma once
#include <windows.h>

struct SessionContext;

// Puts MenuBarButtonProc on each of the nine bar buttons.
void MenuBarSubclass(SessionContext* s);
LRESULT CALLBACK MenuBarButtonProc(HWND w, UINT msg, WPARAM wp, LPARAM lp);
int KalverMenuOpen(SessionContext* s, const char* name, const char* button);
void KalverKeyDownPost(HWND w, int virtualKey, LPARAM keyData);
