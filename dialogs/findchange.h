// The Find and Change dialogs: a form filled from the edit's last search that runs FIND or CHANGE.
#pragma once
#include <cstddef>

struct SessionContext;

// Longest command line each dialog composes (the verb included).
const int FIND_DLG_CMD_MAX = 255;
const int CHANGE_DLG_CMD_MAX = 259;

// Open, fill, run and complete the dialog (FIND or CHANGE without operands, DIALOG FIND/CHANGE).
void DlgFindOpen(SessionContext* s);
void DlgChangeOpen(SessionContext* s);
// Compose the command from the dialog's fields, pop the dialog task and run the command on the
// edit below; called by the openers on result 0.
void DlgFindCommit(SessionContext* s);
void DlgChangeCommit(SessionContext* s);

// The command line the fields of the Find (change 0) or Change (change 1) dialog make. Returns 0,
// or -1 after a message naming the field that cannot be sent (nothing to run).
int FindDlgCommandCompose(SessionContext* s, int change, char* out, size_t size);
