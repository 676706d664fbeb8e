// The drive list dialog (the drives with their sizes; a File List on the chosen one) and the
// network drive dialogs (the network path used in place of an absent drive letter).
#pragma once
#include <cstdint>

#include "core/lists.h"

struct DialogAnswer;
struct DialogAnswerRow;
struct ListForm;
struct SessionContext;

// One drive of the session's drive list (SessionContext::driveList).
struct DriveInfo {
    SListNode link;
    char root[4];               // "C:\"
    uint64_t totalBytes;
    uint64_t freeBytes;
    char fileSystemName[128];   // NTFS, FAT32, ...
    char volumeName[128];       // empty when the drive has none
};

// What the drive list says of a commit with no drive chosen, and the network drives of a verb
// applied to none or to more than one, in either edition.
extern const char kDriveNoneChosen[];
extern const char kDriveSelectOne[];

// The sizes of a drive as the list shows them: total, allocated and free, each right-aligned in
// five characters with its unit letter (K, M or G, chosen by the total), two blanks between.
void DriveSizesText(uint64_t totalBytes, uint64_t freeBytes, char* out, unsigned size);

// The rows of the drive list (DriveList.List.<n>, one a drive, each beginning with its letter and
// a colon; the count in .0), read anew when the list is marked stale.
void DriveListRowsFill(SessionContext* s);
// LISTDRIVE, DIALOG DRIVELIST: the rows, then the dialog.
void DlgDriveListOpen(SessionContext* s);
// Opens a File List on the chosen drive; without a choice says so and shows the list again.
void DlgDriveListCommit(SessionContext* s);
// The answer of the drive list: its commit; a cancel or a failure of its own task marks the list
// for reading again and pops the task.
int DlgDriveListAnswer(SessionContext* s, const char* name, int result);
// How an edition starts the File List of a drive: the variables given its root and "*.*", and the
// File List command.
struct DriveFListForm {
    const char* pathVars[2];  // each given the root ("C:\"; null: none)
    const char* typeVars[2];  // each given "*.*" (null: none)
    const char* show;         // ZFLIST.SHOW given this (null: left as it is)
    int history;              // 1: the root and "*.*" go into the path and type histories
    const char* command;      // the File List command
    int posted;               // 1: posted for the message loop; 0: run at once
};
// The File List of the drive letter as the form starts it.
void DriveFListOpenAs(SessionContext* s, char drive, const DriveFListForm& form);
// The drive list's answer with a form of its S verb (dialogs/listwalk.h; its context the
// DriveFListForm): the walk refuses what the form refuses; the drive of the last row chosen gets a
// File List (the list gone first), and none chosen is said by the form.
void DriveListAnswer(SessionContext* s, const DialogAnswer& a, const ListForm& f);
// S of the list: the row is taken (DriveListAnswer opens its drive).
int DriveListVerbSelect(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
// S (or Edit) of the network drives: DRIVETOURL2 is posted for the row's drive and mapping (a row
// of no drive from D to Z is passed over).
int DriveToURLVerbEdit(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
// Frees the session's drive list and marks it to be read anew.
void DriveListFree(SessionContext* s);

// The rows of the absent drive letters D to Z with their mappings (DriveToURL.List.<n>: the letter,
// a colon, two blanks and the server path or "not mapped"; the count in .0).
void DriveToURLRowsFill(SessionContext* s);
// MAPNETWORKDRIVE, DIALOG DRIVETOURL: the rows, then the dialog.
void DlgDriveToURLOpen(SessionContext* s);
// Edit (or Open) of one chosen row shows DIALOG DRIVETOURL2 for it; anything else the list again.
void DlgDriveToURLCommit(SessionContext* s);
// Stores the mapping typed for the drive (a path not beginning with two backslashes becomes
// "not mapped"), persistent, and brings the list back.
void DlgDriveToURL2Commit(SessionContext* s);
