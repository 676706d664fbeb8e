// KalverEdition's filling of the seam (core/ui.h): every hook gets its Win32 form.
#pragma once

struct SessionContext;
struct EditRecord;

// Fills g_ui with KalverEdition's forms; called once at start, before anything is shown.
void UiInstallKalver();
// The focus form: SetFocus on the command field, the edit's area, the main window or the active
// task's window (TaskFocusWindow).
void KalverFocus(SessionContext* s, EditRecord* e, int target);
