// Registered extensions: the REGEXT list of the programs that open files of an extension, and the
// REGEXTEDIT dialog of one entry; the table is saved in the RegExt options group after each change.
#pragma once

struct DialogAnswerRow;
struct ListForm;
struct SessionContext;

// DIALOG REGEXT and the REGEXT command: lists the table (ZREGEXT.*).
void DlgRegExtOpen(SessionContext* s);
// The list's operations: New, Delete, Edit (first letter of the choice).
void DlgRegExtCommit(SessionContext* s);
// The verbs of the list (dialogs/listwalk.h): D deletes the row's extension (RegExtDelete) and asks
// for the list again; E shows REGEXTEDIT with the row's entry, N with none. A row without an
// extension is refused.
int RegExtVerbDelete(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
int RegExtVerbEdit(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
int RegExtVerbNew(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
// Takes the extension's entry out of the table and saves it (the later entries move up): 1, or 0
// when the table holds no such extension.
int RegExtDelete(SessionContext* s, const char* extension);
// Browse for the program, or check and save the entry of REGEXTEDIT.
void DlgRegExtEditCommit(SessionContext* s);
