// COPY and MOVE of File List entries: the copy and copymany dialogs' opening and commits, each
// copy handed to the one copy commit in this edition's form.
#pragma once

struct SessionContext;

// The open steps of the dialogs "copy" and "copymany" for the prepared Copy.From / ZCOPY.*
// variables: the recent targets become the choices, the File List's pending line commands go
// (a copymany run keeps its queue), and the dialog is shown with its commit.
void FListCopyOpenTe(SessionContext* s);
void FListCopyManyOpen(SessionContext* s);
// CODCOPY, the Browse button of the copy dialogs: a folder chosen becomes ZCOPY.TO, and the dialog
// is shown again (while a File List with a path is current).
void DlgCopyToBrowse(SessionContext* s);
// Copies or moves Copy.From to ZCOPY.TO by ZCOPY.VERB, ZCOPY.NEWEXT and ZCOPY.OVERWRITE, through
// the one copy commit in this edition's form (dialogs/copycommit.h): 0 done, -1 refused or failed
// (message shown), -2 a move onto the source itself.
int FListCopyRunTe(SessionContext* s);
