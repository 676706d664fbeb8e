// The print style dialogs: the PRNSTYLE list of styles (Select, Edit, New, Copy, Rename, Delete)
// and the PRINTSTYLE property sheet through which one style's 20 page settings are edited.
#pragma once
#include "core/msg.h"
#include "core/optgroups.h"
#include "filelist/print.h"

struct DialogAnswerRow;
struct ListForm;
struct SessionContext;
struct PropSheet;

// One style's settings as text, in the order of its file's lines (kPrintStyleKeys); each field
// holds the longest value of its row (3, 7 or 95 characters) and a terminating zero.
struct PrnStyleRecord {
    char name[32];                             // the style's name (no blanks)
    char value[PRINT_STYLE_KEYWORDS][96];      // by row; a row's limit is kPrintStyleKeys[row].max
    int saveEach;                              // each change set is saved at once (PrnStyleSave):
                                               // a sheet that applies its rows one by one
};

// Fills every field with its default.
void PrnStyleRecordDefaults(PrnStyleRecord* rec, const char* name);

// DIALOG PRNSTYLE: lists the styles of every directory of ZPATH.PRINTSTYLES and carries out the
// operation chosen.
void DlgPrnStyleOpen(SessionContext* s);
void DlgPrnStyleCommit(SessionContext* s);
// The list of the styles of every directory of ZPATH.PRINTSTYLES into <listVar>.1 .. (count in
// <listVar>.0), each row the name and its description; marker rows as markerMake makes them (null:
// "<Print Styles for: User>" and the like, the directories in <dirVar><k>).
void PrnStyleListBuild(SessionContext* s, const char* listVar, const char* dirVar, StoredObjMarkerMake markerMake);
// The name of a new style: "NEW" and the persistent counter ZPRNSTYLE.NAMEGDG ("1" when unset),
// passing over numbers whose style is stored already; the counter goes on by one.
void PrnStyleNewName(SessionContext* s, char (&name)[32]);
// Reads the style's file over the defaults: 0, or -1 after a message (unreadable file, or a value
// longer than its field, which is refused rather than cut).
int PrnStyleRecordRead(SessionContext* s, PrnStyleRecord* rec, const char* name);
// Deletes the style's file, the first one along ZPATH.PRINTSTYLES; says so when there is none or it stays.
void PrnStyleDelete(SessionContext* s, const char* name);
// Starts the PRINTSTYLE sheet titled "Print Style <name>" with the record's rows: the sheet, or
// null when it could not be made (after a message; nothing is left begun).
PropSheet* PrnStyleSheetStart(SessionContext* s, PrnStyleRecord* rec);
// Adds the 20 rows: 0, or -1 when any row was refused.
int PrnStyleSheetBuild(SessionContext* s, PropSheet* sheet, PrnStyleRecord* rec);
// Shows the sheet over a copy of the record; its end (PrnStyleSheetDone) applies the changed rows,
// checks the description and writes the style.
void PrnStyleSheetRun(SessionContext* s, PropSheet* sheet, PrnStyleRecord* rec);
void PrnStyleSheetDone(SessionContext* s, PropSheet* sheet);
// A copy of the record kept with the sheet until the sheet is freed: the copy.
PrnStyleRecord* PrnStyleSheetKeep(PropSheet* sheet, const PrnStyleRecord* rec);
// The PRINTSTYLE sheet of the style, over a copy of the record that it holds, each value applied
// saved at once (PrnStylePropertySet): the sheet, or null when it could not be made (after its
// message). The edition shows the sheet once it is made.
PropSheet* PrnStyleSheetSaving(SessionContext* s, PrnStyleRecord* rec);
// The changed rows into the record: 1 when one was applied; the sheet is freed.
int PrnStyleSheetApply(SessionContext* s, PropSheet* sheet, PrnStyleRecord* rec);
// "Property=value" into its field: 0, or -1 when no '=' or no such property, or (after a message)
// when the value is longer than the field. A record that saves each change is saved then.
int PrnStylePropertySet(SessionContext* s, PrnStyleRecord* rec, const char* text);
// Writes the record as its style unless its description is still "?" ("Description required.",
// nothing written): 0, or -1.
int PrnStyleSave(SessionContext* s, PrnStyleRecord* rec);
// Writes the 20 lines as the style's file; on success the style becomes the active one. The Misc
// options are saved in every case. 0 or -1.
int PrnStyleWrite(SessionContext* s, PrnStyleRecord* rec);

// The list of styles' verbs (dialogs/listwalk.h), one set for both editions' lists: the form's
// context is a PrnStyleListWords giving what the edition says and when it writes the Misc options.
struct PrnStyleListWords {
    MsgForm deleteBuiltIn;  // DEFAULT or RAW is never deleted, %s the name
    MsgForm deleteActive;   // the active style deleted: the active one is DEFAULT again
    MsgForm renameBuiltIn;  // the same for a rename (text null: renamed like any other)
    MsgForm renameActive;   // (text null: renamed without a word)
    MsgForm badName;        // a row whose first word is no style name, %s the row (text null: not checked)
    int miscEach;           // 1: the Misc options written as soon as a verb changes the active style
    int miscBefore;         // 1: the Misc options written before a dialog or sheet comes over the list
    // Shows the sheet of the record over the list: 0, or -1 when it could not be made (said).
    int (*sheetShow)(SessionContext* s, PrnStyleRecord* rec);
};
// S: the row's style becomes the active one; the list again.
int PrnStyleVerbSelect(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
// D: the row's style file deleted (never DEFAULT or RAW); the list again.
int PrnStyleVerbDelete(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
// C and R: the row's style handed to the copy or the rename dialog, which comes once the walk has
// ended.
int PrnStyleVerbCopy(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
int PrnStyleVerbRename(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
// E: the row's style read and shown on its sheet; a style that cannot be read or shown stops the
// walk (the list again).
int PrnStyleVerbEdit(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
// A new style NEW<n> at the defaults on its sheet: what sheetShow answered.
int PrnStyleNew(SessionContext* s, int (*sheetShow)(SessionContext* s, PrnStyleRecord* rec));
