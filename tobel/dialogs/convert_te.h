// TobelEdition's file conversions: the open and commit steps of the five convert dialogs, which
// hand this edition's dialect to the shared conversion dialogs' answers (dialogs/convertdlg.h).
#pragma once

struct SessionContext;

// DIALOG CONVERT1 / CONVERT5: the defaults of the terminator and charset fields that are empty,
// then the dialog.
void DlgConvert1Open(SessionContext* s);
void DlgConvert5Open(SessionContext* s);
// ENTER on CONVERT1 .. CONVERT5: the conversion of the dialog's fields (the dialog stays).
void DlgConvert1Commit(SessionContext* s);
void DlgConvert2Commit(SessionContext* s);
void DlgConvert3Commit(SessionContext* s);
void DlgConvert4Commit(SessionContext* s);
void DlgConvert5Commit(SessionContext* s);
