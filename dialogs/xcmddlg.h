// The external command dialog (XCMD, and XCMD or SYSTEM without operands): asks for a command and
// runs it outside the editor.
#pragma once

struct SessionContext;

// Sets Interpret and Stop on and Batch off, shows the dialog and runs the command typed; an empty
// command shows the dialog again with a message.
void DlgXcmdOpen(SessionContext* s);
void DlgXcmdCommit(SessionContext* s);
// RPCMD through DIALOG: the command history dialog of the shell.
void DlgRpcmdRun(SessionContext* s);
