// TobelEdition's recover-options, registered-extension list, Replace and command history dialogs:
// the end of the program after recovered options, the line commands of the REGEXT and RPCMD lists
// (filled by the shared openers) and the REPLACE dialog, which writes the edit's CC or MM block
// over a file through the REPLACE command.
#pragma once

struct SessionContext;

// ENTER on RECOVEROPTIONS: the shared commit (the old options copied into the user's options
// directory), after which the program ends, whatever panel the dialog was opened over.
void DlgRecoverOptionsCommitTe(SessionContext* s);

// ENTER on REGEXT: D beside a row deletes its extension (the RegExt group is written and read
// back) and the list comes back; another letter is refused by name.
void DlgRegExtCommitTe(SessionContext* s);

// DIALOG REPLACE: needs an edit on top (DLGREPLACE5).
void DlgReplaceOpen(SessionContext* s);
// ENTER on REPLACE: back to the edit and REPLACE with the file in double quotes; without a file
// the dialog comes back.
void DlgReplaceCommit(SessionContext* s);

// ENTER on RPCMD: R (and S) goes back with the command in the command field, E goes back and
// enters it; X removes the rows' commands from the history; the list comes back after X, after a
// refusal, and for a command on an empty row.
void DlgRpcmdCommitTe(SessionContext* s);
