// TobelEdition's steps of the user command, variables and saved window position lists: the line
// commands typed beside their rows, the new user command and new variable, and the variable find.
// The lists are filled, and the files and variables changed, by the shared dialog handlers.
#pragma once

struct SessionContext;

// ENTER on USERCMD: the first row with a line command decides: C copies, D deletes, E edits (in
// USERCMD2), R renames, S runs the command after the list has gone; a marker row or another
// command is refused and the list comes again.
void DlgUserCmdCommitTe(SessionContext* s);
// DIALOG UCMDNEW: USERCMD2 with empty fields, an External command that is interpreted and stops.
void DlgUcmdNewOpen(SessionContext* s);
// ENTER on VARS: D empties the row's variable (and its persistent flag), E or S edits it in VarEdit;
// another command is refused and the list is shown from its row.
void DlgVarsCommitTe(SessionContext* s);
// DIALOG VARNEW: VarEdit with no name, no value, not persistent.
void DlgVarNewOpen(SessionContext* s);
// ENTER on VarEdit: the variable takes the value and the persistent flag; the list comes again.
void DlgVarEditCommitTe(SessionContext* s);
// ENTER on VARFIND: the list shown from the first variable whose name begins with ZZFINDVAR.
void DlgVarFindCommitTe(SessionContext* s);
// ENTER on WINSAVED: S restores the row's window position (WINDOW NAME), D deletes it; another
// command is refused and the list is shown from its row.
void DlgWinSavedCommitTe(SessionContext* s);
