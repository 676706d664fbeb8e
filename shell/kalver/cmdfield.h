// KalverEdition's command area windows: the subclassed command field and buttons, and the client
// window of the task panes.
#pragma once
#include <windows.h>

struct SessionContext;

LRESULT CALLBACK CmdFieldProc(HWND w, UINT msg, WPARAM wp, LPARAM lp);
LRESULT CALLBACK EndBtnProc(HWND w, UINT msg, WPARAM wp, LPARAM lp);
LRESULT CALLBACK RetrieveBtnProc(HWND w, UINT msg, WPARAM wp, LPARAM lp);
LRESULT CALLBACK Enter3270BtnProc(HWND w, UINT msg, WPARAM wp, LPARAM lp);
LRESULT CALLBACK ScrollBtnProc(HWND w, UINT msg, WPARAM wp, LPARAM lp);
// The window that carries the panes of the tasks (class VynClient).
LRESULT CALLBACK ClientWndProc(HWND w, UINT msg, WPARAM wp, LPARAM lp);
// Puts the procedures above on the command area's controls, keeping their previous procedures.
void CmdAreaSubclass(SessionContext* s);
// Lays out the menu bar's buttons.
void MenuBarLayout(SessionContext* s);
