// The translate table dialogs: XLATETBLEDIT lists the codes of table ZXLATETBLEDIT (1 to 4) with
// their translations; XLATECODE, opened only while a table is being edited, changes one code, in
// memory at once and in the user's table file.
#pragma once

struct DialogAnswerRow;
struct DialogDialect;
struct ListForm;
struct SessionContext;

const int XLATE_EDIT_TABLES = 4;  // tables 1 to 4 can be edited

// Builds the code list of table ZXLATETBLEDIT (loading the table first) and runs the list.
void DlgXlateTblEditOpen(SessionContext* s);
// Takes the selected code to XLATECODE; a missing or double selection, or an open edit, shows the
// list again with a message.
void DlgXlateTblEditCommit(SessionContext* s);
// 1 while any edit is open (the tables are not changed under an edit).
int XlateEditOpen(SessionContext* s);
// XlateCode's code fields (three decimal digits, and "x" with two hexadecimal digits) from a row of
// the code list, "<code> --> <translation> ...": 0, or -1 when the row is not of that form.
int XlateCodeFieldsFromRow(SessionContext* s, const char* row);
// E of the code list (dialogs/listwalk.h): XLATECODE shows the row's code. While an edit is open,
// or for a row not of a code (the form's context, a message form, %s the row), the walk stops.
int XlateVerbEdit(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
// Fills the character-set fields of table ZXLATETBLEDIT and runs XLATECODE.
void DlgXlateCodeOpen(SessionContext* s);
// Changes the code's translation in the table and writes the user's VynXlateTbl<n>.txt; a
// translation that is not a number from 0 to 255 shows the dialog again and changes nothing.
void DlgXlateCodeCommit(SessionContext* s);

// ---------------------------------------------------------------------------------------------
// The code dialog of the translate tables, opened only while one of the tables is being edited.

// DIALOG XLATECODE over table ZXLATETBLEDIT (1 to XLATE_EDIT_TABLES); with no such table it says,
// in the dialect's words, how to open one, and shows nothing.
void XlateCodeOpenInEditing(SessionContext* s, const DialogDialect& d);
