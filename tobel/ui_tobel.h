// TobelEdition's filling of the seam (core/ui.h): the main window, the command field on the panel,
// the message row as the status line.
#pragma once

// Call after SessionCallsInstall: it also points the shared short messages at the message row.
void UiInstallTobel();

struct SessionContext;
struct EditRecord;
// Dialogs by name: the shared message display's pop-up (PopupMsg) in this edition's form; 4 (not
// shown) for the others until the in-window dialogs come.
int TeDialogRun(SessionContext* s, const char* name);
// KEY's keys on the panel: Insert switches insert mode, Backspace, Delete and Tab act as pressed,
// a character is typed.
void TeKeySimulate(SessionContext* s, EditRecord* e, int target, int virtualKey, int character);
