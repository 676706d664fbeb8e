// KalverEdition's main window.
#pragma once
#include <windows.h>

LRESULT CALLBACK MainWndProc(HWND w, UINT msg, WPARAM wp, LPARAM lp);
// The progress window: the user cannot close it.
LRESULT CALLBACK ProgressWndProc(HWND w, UINT msg, WPARAM wp, LPARAM lp);

// Layout of the main window's bars (menu bar, function-key bar, status line).
void MenuBarLayout(struct SessionContext* s);
void PfShowLayout(struct SessionContext* s);
void StatusLineLayout(struct SessionContext* s);
