// TobelEdition's small dialogs of the file choosers and the File List panel: FILTERS (the twelve
// file-type filters of the choosers) and CLEARVYNFILTERS, FLISTHISTORYPATH and FLISTHISTORYEXT (a
// path or a file type picked from its history), FLISTLCMDLIST and FLISTLCMDEDIT (the 36 user line
// commands AA..A9) and FLISTOPTIONS (the default column bounds of File List finds). Each commit
// writes its option group (Filters; Flist).
#pragma once

struct SessionContext;

// DIALOG FILTERS: the filters in its fields. ENTER: the rows with a file type packed from 1 up
// (a "/" in a description becomes a blank), the Filters group written, back.
void DlgFiltersOpenTe(SessionContext* s);
void DlgFiltersCommitTe(SessionContext* s);
// CLEARVYNFILTERS: the one filter All Files, *.* left and written; the Filters dialog, when it is
// the panel on top, goes back.
void FiltersResetCmd(SessionContext* s);

// DIALOG FLISTHISTORYPATH / FLISTHISTORYEXT: the history's entries (none: said so, no dialog).
// ENTER: S on an entry opens a File List on that path (of that type) in place of the current one.
void DlgFlistHistoryPathOpen(SessionContext* s);
void DlgFlistHistoryPathCommit(SessionContext* s);
void DlgFlistHistoryExtOpen(SessionContext* s);
void DlgFlistHistoryExtCommit(SessionContext* s);

// DIALOG FLISTLCMDLIST: the 36 user line commands, "A<c>   <command>". ENTER: S on one opens
// FLISTLCMDEDIT on it; another letter says so and shows the list again.
void DlgFlistLcmdListOpen(SessionContext* s);
void DlgFlistLcmdListCommit(SessionContext* s);
// ENTER on FLISTLCMDEDIT: the command stored under its name, the Flist group written, back.
void DlgFlistLcmdEditCommit(SessionContext* s);

// DIALOG FLISTOPTIONS: the two bounds of ZFLIST.OPTION.BOUNDS in their fields. ENTER: the bounds
// stored (a right bound without a left one is dropped), the Flist group written, back.
void DlgFlistOptionsOpenTe(SessionContext* s);
void DlgFlistOptionsCommitTe(SessionContext* s);
