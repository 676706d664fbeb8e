// Registered extensions: the REGEXT list of the programs that open files of an extension, and the
// REGEXTEDIT dialog of one entry; the table is saved in the RegExt options group after each change.
#pragma once

struct SessionContext;

// DIALOG REGEXT and the REGEXT command: lists the table (ZREGEXT.*).
void DlgRegExtOpen(SessionContext* s);
// The list's operations: New, Delete, Edit (first letter of the choice).
void DlgRegExtCommit(SessionContext* s);
// Takes the extension's entry out of the table and saves it (the later entries move up): 1, or 0
// when the table holds no such extension.
int RegExtDelete(SessionContext* s, const char* extension);
// Browse for the program, or check and save the entry of REGEXTEDIT.
void DlgRegExtEditCommit(SessionContext* s);
