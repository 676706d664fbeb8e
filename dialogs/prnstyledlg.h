// The print style dialogs: the PRNSTYLE list of styles (Select, Edit, New, Copy, Rename, Delete)
// and the PRINTSTYLE property sheet through which one style's 20 page settings are edited.
#pragma once
#include "filelist/print.h"

struct SessionContext;
struct PropSheet;

// One style's settings as text, in the order of its file's lines (kPrintStyleKeys); each field
// holds the longest value of its row (3, 7 or 95 characters) and a terminating zero.
struct PrnStyleRecord {
    char name[32];                             // the style's name (no blanks)
    char value[PRINT_STYLE_KEYWORDS][96];      // by row; a row's limit is kPrintStyleKeys[row].max
};

// Fills every field with its default.
void PrnStyleRecordDefaults(PrnStyleRecord* rec, const char* name);

// DIALOG PRNSTYLE: lists the styles of every directory of ZPATH.PRINTSTYLES and carries out the
// operation chosen.
void DlgPrnStyleOpen(SessionContext* s);
void DlgPrnStyleCommit(SessionContext* s);
// Adds the 20 rows: 0, or -1 when any row was refused.
int PrnStyleSheetBuild(SessionContext* s, PropSheet* sheet, PrnStyleRecord* rec);
// Shows the sheet over a copy of the record; its end (PrnStyleSheetDone) applies the changed rows,
// checks the description and writes the style.
void PrnStyleSheetRun(SessionContext* s, PropSheet* sheet, PrnStyleRecord* rec);
void PrnStyleSheetDone(SessionContext* s, PropSheet* sheet);
// The changed rows into the record: 1 when one was applied; the sheet is freed.
int PrnStyleSheetApply(SessionContext* s, PropSheet* sheet, PrnStyleRecord* rec);
// "Property=value" into its field: 0, or -1 when no '=' or no such property, or (after a message)
// when the value is longer than the field.
int PrnStylePropertySet(SessionContext* s, PrnStyleRecord* rec, const char* text);
// Writes the 20 lines as the style's file; on success the style becomes the active one. The Misc
// options are saved in every case. 0 or -1.
int PrnStyleWrite(SessionContext* s, PrnStyleRecord* rec);
