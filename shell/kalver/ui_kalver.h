// KalverEdition's filling of the seam (core/ui.h): every hook gets its Win32 form.
#pragma once
#include <windows.h>

struct SessionContext;
struct EditRecord;

// Fills g_ui with KalverEdition's forms; called once at start, before anything is shown.
void UiInstallKalver();
// The layout form: each part (UI_PART_*) is the command area, its font, the status line, the
// function-key bar, the task bar or the menu bar's buttons, laid out for the present options.
void KalverLayoutChanged(SessionContext* s, int parts);
// The window the keyboard focus goes to for the current task (null: none).
HWND TaskFocusWindow(SessionContext* s);
// The focus form: SetFocus on the command field, the edit's area, the main window or the active
// task's window (TaskFocusWindow).
void KalverFocus(SessionContext* s, EditRecord* e, int target);
// The window that a focus target (UI_FOCUS_*) names now, or null.
HWND KalverTargetWindow(SessionContext* s, EditRecord* e, int target);
