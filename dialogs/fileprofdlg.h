// The file profile dialogs: the FPType list of profiles (New, Copy, Rename, Delete, Edit), the
// FPNew dialog, and the property sheet of one profile by record format, whose changes are checked
// for consistency and written back to the profile file.
#pragma once
#include <string>

struct DialogAnswerRow;
struct DialogDialect;
struct ListForm;
struct SessionContext;
struct FileProfile;
struct PropSheet;

// DIALOG FPTYPE and PROFILES: drops a profile left in editing, lists the profiles of every
// directory of ZPATH.FILEPROFILES and carries out the operation chosen.
void DlgFPTypeOpen(SessionContext* s);
void DlgFPTypeCommit(SessionContext* s);
// What an edition's profile list says and does beyond its verbs (a list form's context): the ids
// of the refusals of a profile an edit uses (inUseViewId null: E on one says nothing), the id of
// "Unable to delete '<file>'" when the profile file stays, and the removal of the file of the
// row's profile.
struct FPTypeListWords {
    const char* inUseDeleteId;
    const char* inUseViewId;
    const char* inUseRenameId;
    const char* undeletedId;
    // The profile file deleted; the path of one that stays, empty when it is gone or was not there.
    std::string (*remove)(SessionContext* s, const DialogAnswerRow& row, const char* name);
};
// The removals of the list: the first file of the profile along the profile path, or the one of
// the directory whose profiles the row (its number) lists, that of the last marker row above it or
// the first directory of ZPATH.FILEPROFILES when the list has no markers (a read-only one asked
// about).
std::string FPTypePathFileDelete(SessionContext* s, const DialogAnswerRow& row, const char* name);
std::string FPTypeRowFileDelete(SessionContext* s, const DialogAnswerRow& row, const char* name);
// The verbs of the list (dialogs/listwalk.h) on the profile its row names: C and R hand it to the
// copy and rename dialogs, D deletes its file (one that stays is said) and shows the list again,
// E takes it into editing. A profile an edit uses is neither deleted nor renamed (the dialog is done), and shown for
// viewing only.
int FPTypeVerbCopy(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
int FPTypeVerbDelete(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
int FPTypeVerbEdit(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
int FPTypeVerbRename(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
// The commit of the fpnew dialog: a new profile of the type and record format typed, written and
// opened in its sheet; an empty, invalid, reserved or existing type shows the dialog again.
void DlgFPNewCommit(SessionContext* s);
// The same in an edition's dialect: its words, and its ways of showing the dialog again and of
// letting it go.
void FPNewAnswer(SessionContext* s, const DialogDialect& d);
// Takes the named profile into editing and posts the DIALOG command of its record format's sheet.
void FileProfileEditBegin(SessionContext* s, const char* name);
// Forgets the profile in editing (freed); nothing when there is none.
void FileProfileEditEnd(SessionContext* s);

// DIALOG FPRECFMF / FPRECFMR / FPRECFMV: the sheet of the profile in editing for that format.
void DlgFPRecfmFOpen(SessionContext* s);
void DlgFPRecfmROpen(SessionContext* s);
void DlgFPRecfmVOpen(SessionContext* s);

// Adds the rows of the format's sheet (letter F, R or V), then the edition's own rows of it: 0,
// or -1 when any row was refused.
int FileProfileSheetBuild(SessionContext* s, PropSheet* sheet, FileProfile* prof, char letter);
// The sheet of the profile in editing for the record format (letter F, R or V), titled
// "File Profile <name>", its context the profile, its rows added: the session's current sheet;
// null without a profile in editing or when a row was refused (the profile then dropped).
PropSheet* FileProfileSheetBegin(SessionContext* s, char letter, const char* sheetName);
// The sheet (named sheetName) of the profile in editing for the record format (letter F, R or V),
// which holds the profile from then on (freed with it, and another can be taken into editing),
// each value applied written at once, none while an open edit uses the profile
// (FileProfilePropertySet): the sheet, or null after the dialect's message when no profile is in
// editing, or when a row was refused (the profile then dropped). The edition shows the sheet once
// it is made.
PropSheet* FileProfileSheetSaving(SessionContext* s, const DialogDialect& d, char letter, const char* sheetName);
// Shows the sheet of the profile; its end (FileProfileSheetDone) stores the changed rows and
// writes the profile, then frees the sheet and the profile in editing and pops the sheet's task.
void FileProfileSheetApply(SessionContext* s, PropSheet* sheet, FileProfile* prof);
void FileProfileSheetDone(SessionContext* s, PropSheet* sheet);
// Stores "Name=value" into the profile and runs the consistency pass: 0 when the name is a
// property (its value may still be refused with a message), -1 when it names none. A profile
// marked saveEach is written at once, and left as it is while an open edit uses it (said so).
int FileProfilePropertySet(SessionContext* s, FileProfile* prof, const char* text);
// 1 when the text is an even number of hexadecimal digits (the empty text passes), else 0 after
// a message.
int HexStringCheck(SessionContext* s, const char* text);
// Checks and completes the numbering fields: 0, or 1 when a value was refused (after its
// message; the number type is then NONE).
int FileProfileNumberingCheck(SessionContext* s, FileProfile* prof);
