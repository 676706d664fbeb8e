// The directory compare: the files of one mask in two directories paired by name and compared
// byte for byte, one level deep, with the report CompareDirectory.txt shown in Browse mode.
#pragma once

struct SessionContext;

// COMPAREDIR and DIALOG COMPDIR: fills the fields from the ZCOMPDIR variables, runs the dialog.
void DlgCompDirOpen(SessionContext* s);
// The dialog's OK: a folder chooser (buttons 1 and 2) or the checks, the compare and the report.
void DlgCompDirCommit(SessionContext* s);
// A chosen folder goes into the variable and the dialog comes back; a cancelled chooser keeps it.
void DlgCompDirBrowse(SessionContext* s, const char* variable);
