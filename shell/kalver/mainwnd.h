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

// The seam's forms (core/ui.h): caption, geometry, posted commands, close request.
void KalverTitleSet(SessionContext* s, const char* caption);
void KalverMainWindowMove(SessionContext* s);
void KalverClientSize(SessionContext* s, int* width, int* height);
int KalverMainWindowRect(SessionContext* s, int* x, int* y, int* width, int* height);
void KalverMainWindowPlace(SessionContext* s, int x, int y, int width, int height);
int KalverCommandPost(SessionContext* s, const char* text);
void KalverCloseRequest(SessionContext* s);
