// The Editor Options sheet (EDITOPTIONS): one property per editor setting, each applied to its ZEDIT
// variable and the Editor options file as soon as its editor is committed, and the edit pop-up
// commands shown joined from their numbered variables.
#pragma once

struct DialogDialect;
struct SessionContext;

// How an edition words the sheet's messages and shows it.
struct EditOptionsForm {
    const DialogDialect* dialect;                           // its messages
    void (*show)(SessionContext* s);                        // shows the session's current sheet
};

// The sheet built from the current values and shown (unless a row other than NoMatchOnFileProf
// or PopupCommands was refused, after its message; the sheet is then freed). The sheet keeps f for
// its apply step: f lives as long as the program.
void EditOptionsSheetOpen(SessionContext* s, const EditOptionsForm& f);
// "Name=value" of one row (the name compared exactly): stored with its effect and the Editor
// options file written, the open sheet's rows shown with their values, 0; -1 when there is no '='
// or no such row (nothing written). The edit on top is redrawn in every case.
int EditOptionsSheetApply(SessionContext* s, const char* text, const EditOptionsForm& f);
