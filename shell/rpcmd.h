// The command history dialog (RPCMD, the "<-" button): recall, run again or remove a command.
#pragma once

struct SessionContext;

// Fills the 32 history rows and shows the dialog; its answer is applied by DlgRpcmdCommit.
void DlgRpcmdOpen(SessionContext* s);
// Applies the dialog's answer: R puts the command into the command field, E records and runs it,
// X removes it from the history.
void DlgRpcmdCommit(SessionContext* s);
