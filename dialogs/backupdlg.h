// The backup path dialogs: the Backup list of source and backup directory pairs (Edit, New,
// Delete) and BackupNew, which edits one pair with folder choosers and makes a missing backup
// directory. Every change rewrites the BackupPaths options group.
#pragma once
#include <cstddef>

struct DialogAnswerRow;
struct ListForm;
struct SessionContext;

void DlgBackupOpen(SessionContext* s);
void DlgBackupListCommit(SessionContext* s);
void DlgBackupNewOpen(SessionContext* s);
void DlgBackupNewCommit(SessionContext* s);
// Splits a list row at " --> " into the source (without trailing blanks) and the backup path;
// a row without it gives two empty paths. Each output holds size bytes.
void BackupPairSplit(const char* row, char* source, char* backup, size_t size);
// Removes the first pair whose source is the row's and rewrites the group (nothing when none).
void BackupPairDelete(SessionContext* s, const char* row);
// Adds a pair in place of the one of that source: 0, or -1 after a message. The pairs stay in
// ascending order of their source, those of the source * last, since * serves every directory.
int BackupPairAdd(SessionContext* s, const char* source, const char* backup);
// The verbs of the Backup list (dialogs/listwalk.h): E shows BackupNew with the row's pair, N with
// none, D deletes the row's pair (BackupPairDelete) and asks for the list again.
int BackupVerbEdit(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
int BackupVerbNew(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
int BackupVerbDelete(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
