// The editor options: the EDITOR property sheet of the ZEDIT options (each changed row stored,
// acted on and written to the Editor options file at once), the edopt chooser that leads to it,
// and EDITHELP, the chooser of the Edit help pages.
#pragma once

struct PropSheet;
struct SessionContext;

// DIALOG EDOPTGEN: builds, runs and applies the EDITOR sheet.
void DlgEdOptGenOpen(SessionContext* s);
// The sheet's end: its changed rows applied, the sheet freed and its task popped.
void DlgEdOptGenDone(SessionContext* s, PropSheet* sheet);
// Applies "Name=value" of one row: 0, or -1 when the text has no '=', names no row, or the value
// was refused (after its message).
int EditorOptionApply(SessionContext* s, const char* text);
// The commit of edopt: its General button opens the sheet above it.
void DlgEdOptCommit(SessionContext* s);
// DIALOG EDITHELP: runs the chooser and opens the help page chosen.
void DlgEditHelpOpen(SessionContext* s);
// The help page of the button pushed is shown; the dialog's task is popped.
void DlgEditHelpCommit(SessionContext* s);
