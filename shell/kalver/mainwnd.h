// KalverEdition's main window: its window procedures, the drawing on it, the layout of its bars,
// and its forms of the seam's main-window services (core/ui.h).
#pragma once
#include <windows.h>
#include <shellapi.h>

struct SessionContext;

LRESULT CALLBACK MainWndProc(HWND w, UINT msg, WPARAM wp, LPARAM lp);
// The progress window: the user cannot close it.
LRESULT CALLBACK ProgressWndProc(HWND w, UINT msg, WPARAM wp, LPARAM lp);

// The idle drawing shown while no task is open.
void MainWndLogo(SessionContext* s);

// The seam's main-window move (core/ui.h); the other main-window forms are shared
// (shell/win32/mainwindow.h).
void KalverMainWindowMove(SessionContext* s);
