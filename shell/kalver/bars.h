// KalverEdition's forms of the seam's bar services (core/ui.h): the status line's text and place,
// the task bar's place with its tabs; and the function-key label bar's window procedure.
#pragma once
#include <windows.h>

struct SessionContext;

void KalverStatusTextSet(SessionContext* s, const char* text);
void KalverStatusTextGet(SessionContext* s, char* out, int size);
void KalverStatusLinePlace(SessionContext* s);
// The task bar with a tab for each slot of s->taskTabList that holds one; out of sight while none does.
void KalverTaskBarPlace(SessionContext* s);
// Gives the task-bar tabs their window procedure (once, after they are made).
void KalverTaskTabsSubclass(SessionContext* s);
// The function-key label bar's window procedure.
LRESULT CALLBACK PfShowWndProc(HWND w, UINT msg, WPARAM wp, LPARAM lp);
