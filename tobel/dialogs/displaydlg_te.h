// TobelEdition's Create dialog (the file CREATE writes the edit's lines to) and its Display
// Options dialog (window placement, the message row, the field effect, caret shapes, the command
// labels and the chrome buttons), whose commit applies the options at once.
#pragma once

struct SessionContext;

// DIALOG CREATE: needs an edit on top (DLGCREATE5), then shows "Create".
void DlgCreateOpen(SessionContext* s);
// ENTER on CREATE: back, then create "<file>"; an empty name shows the dialog again.
void DlgCreateCommit(SessionContext* s);

// DIALOG DISPLAYOPT: the display option variables in the fields.
void DlgDisplayOptOpen(SessionContext* s);
// ENTER on DISPLAYOPT: every option stored (the message row only while no edit or File List is
// open), the panel made anew for a new field effect, back, and the Display group written.
void DlgDisplayOptCommit(SessionContext* s);
