// KalverEdition's main window.
#pragma once
#include <windows.h>

LRESULT CALLBACK MainWndProc(HWND w, UINT msg, WPARAM wp, LPARAM lp);
// The progress window: the user cannot close it.
LRESULT CALLBACK ProgressWndProc(HWND w, UINT msg, WPARAM wp, LPARAM lp);
