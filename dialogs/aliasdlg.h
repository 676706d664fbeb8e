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
// Check the alias typed and store it in place of one of the same name; the dialog task is popped.
void DlgAEditCmdCommit(SessionContext* s);
void DlgAEditPrfCommit(SessionContext* s);
