// The alias dialogs: the lists of command aliases (AliasCmd) and profile aliases (AliasPrf) with
// Delete, Edit and New, and the edit dialogs of one alias (AEditCmd, AEditPrf). Every change is
// written to the list's options group at once.
#pragma once

struct SessionContext;

void DlgAliasCmdOpen(SessionContext* s);
void DlgAliasPrfOpen(SessionContext* s);
void DlgAliasCmdListCommit(SessionContext* s);
void DlgAliasPrfListCommit(SessionContext* s);
void DlgAEditCmdOpen(SessionContext* s);
void DlgAEditPrfOpen(SessionContext* s);
// Removes the alias a list row names (its text up to the first blank) from the command aliases
// (command 1) or the profile aliases and rewrites that group; an alias no longer listed is passed
// over.
void AliasRowDelete(SessionContext* s, int command, const char* row);
// Check the alias typed and store it in place of one of the same name; the dialog task is popped.
void DlgAEditCmdCommit(SessionContext* s);
void DlgAEditPrfCommit(SessionContext* s);
