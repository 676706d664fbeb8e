// The fields a dialog opened by name starts from, whatever was typed into it before, on a screen
// that keeps its dialogs' variables between showings.
#pragma once

struct SessionContext;

// Puts the starting values of the dialog's fields (name upper case); nothing for a dialog that has
// none.
void DialogFieldsStartPut(SessionContext* s, const char* name);
