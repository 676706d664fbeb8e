// KalverEdition's main window.
#pragma once
#include <windows.h>

LRESULT CALLBACK MainWndProc(HWND w, UINT msg, WPARAM wp, LPARAM lp);
// Ends every task on close; returns 1 when none is left.
int MainWndTasksEnd(struct SessionContext* s);

// Layout of the main window's bars (menu bar, task bar, command area, function-key bar, status line).
void MenuBarLayout(struct SessionContext* s);
void TaskBarUpdate(struct SessionContext* s);
void CmdAreaLayout(struct SessionContext* s);
void PfShowLayout(struct SessionContext* s);
void StatusLineLayout(struct SessionContext* s);
void StatusLineIdle(struct SessionContext* s);
