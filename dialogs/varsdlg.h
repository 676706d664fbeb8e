// The session variables dialogs: the list of every variable holding a value (VARS), one variable's
// name, value and persistent flag (VARS2) and the search for a name (VARFIND).
#pragma once

struct SessionContext;

// Builds the rows and the header and runs the list; Delete, Edit, Find and New complete it.
void DlgVarsOpen(SessionContext* s);
// Applies the verb chosen in the list (first letter of the popup reply, else of the button).
void DlgVarsCommit(SessionContext* s);
// FIND of the variable list: the list shown again from the first variable whose name begins with
// the text typed.
void DlgVarFindCommit(SessionContext* s);
// Stores the variable edited in VARS2 and shows the list again.
void DlgVars2Commit(SessionContext* s);
