// File services: one verb applied to one file or directory named by its full path (copy, move and
// rename, delete with the recycle folder ".VynDeletedFiles", restore from it, touch, open in an
// edit or with the registered program, print, encrypt, shred). Each service reports its own
// failures and returns 0 for success, -1 for failure.
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/dialogstep.h"
#include "core/msg.h"

struct FList;
struct SessionContext;

// The recycle sub-directory kept inside the folder of a deleted file.
extern const char* const kRecycleDirName;

// What a copy through the Copy dialog came to: the move service deletes its source only after
// COPY_DONE.
enum CopyOutcome {
    COPY_FAILED = -1,   // a copy was tried and failed
    COPY_NOT_DONE = 0,  // nothing, or not all of it, was copied (or the answer comes later)
    COPY_DONE = 1,      // the file, or every file of the tree, was copied
};

// Runs the service named by `verb` ("COPY...", "MOVE...", "RENAME", "DELETE", "RESTORE", "TOUCH",
// "BROWSE", "EDIT", "VIEW", "OPEN", "PRINT", "ENCRYPT", "DECRYPT", "SHRED", "CUTX", "COPYX", "PASTEX", "INFO",
// "USERCMD"). -1 for an unknown verb.
int FileServ(SessionContext* s, const char* path, const char* verb);
// Where an edition's file services differ: the verbs it serves, the entries they mark, their
// refusals' words, what follows a delete and the answer of the rename dialog.
struct FileServForm {
    const char* verbs;   // the verbs served, blank-separated (null: every verb of FileServ)
    // The File List whose entry of the path a verb marks (DIRACT_*) when it is done; USERCMD's
    // mark comes first (null hook or list: nothing is marked).
    FList* (*markedList)(SessionContext* s);
    int goneLeaves;      // a file DELETE or SHRED took off the disk leaves every File List
    int userCmdDone;     // USERCMD answers 0 whatever the user command came to
    MsgForm openDir;     // OPEN of a directory
    MsgForm printDir;    // PRINT of a directory (null text: refused as a file that does not exist)
    MsgForm printMissing;  // PRINT of a file that does not exist, %s the path
    MsgForm touchDir;    // TOUCH of a directory
    MsgForm touchFailed; // TOUCH that could not change the file's time, %s the path
    DialogAnswerFn renameAnswer;  // the rename dialog's answer (null: FileRenameAnswer)
    // Shows a message with an id (null: MsgShow); one without an id goes to MsgShow.
    void (*say)(SessionContext* s, const char* id, const char* text);
};
extern const FileServForm kFileServShared;
// FileServ in the form; -1 for a verb the form does not serve.
int FileServIn(SessionContext* s, const char* path, const char* verb, const FileServForm& form);
// Copies a file or a directory tree through the Copy dialog (straight to the target of the run
// when ZCOPY.TODONE is "TRUE"): -1 when the copy failed, else 0.
int FileServCopy(SessionContext* s, const char* path);
// The same with a "Move" title; the source is deleted (FileDeleteRecycle) only when the copy was
// complete. The copy's result, or the delete's when the copy was done.
int FileServMove(SessionContext* s, const char* path);
// Asks for a file's new name in the Rename dialog and applies it: 0 (also when the answer comes
// later), or -1 on failure. answer, when given, handles the dialog's answer in place of
// FileRenameAnswer (an edition that goes on with more work after the rename).
int FileRenameDialog(SessionContext* s, const char* path, DialogAnswerFn answer = nullptr);
// The answer of the Rename dialog: its task popped and, after a button, the dialog's commit
// (FileRenameCommit, no File List entry marked: a renaming list is read again). 0, or -1 on failure.
int FileRenameAnswer(SessionContext* s, const char* name, int result);
// Renames Rename.OldName to Rename.NewName in the same folder (a name only, never a path): 0 (also
// when the new name is empty), or 1 after the message.
int FileRenameApply(SessionContext* s);
// The commit of the rename dialog: renames Rename.OldName to Rename.NewName in its folder
// (FileRenameApply, with its refusals) and gives the entry of the file in fl (null: none, the list
// is read again by the caller) the new name and the Renamed mark. A new name that is empty or the
// same as the old one renames nothing. 0, or -1 when the rename was refused or failed (said): the
// dialog is to be shown again as typed.
int FileRenameCommit(SessionContext* s, FList* fl);
// Deletes a file (recycling a copy first when ZSAVEDELETED is "TRUE") or, after an explicit Yes,
// a whole directory. 0 when deleted or when the user declined; -1 when it failed.
int FileDeleteRecycle(SessionContext* s, const char* path);
// Saves a copy of a file about to be deleted into its folder's recycle sub-directory. 0 when the
// delete may go on; -1 when it must be abandoned (the copy could not be saved).
int FileSaveDeleted(SessionContext* s, const char* path);
// Copies a recycled file back to the folder above the recycle sub-directory (asking before it
// replaces an existing file), then removes the recycled copy. 0 or -1.
int FileRestoreDeleted(SessionContext* s, const char* path);
// Sets a file's last-write time to now. 0 or -1.
int FileServTouch(SessionContext* s, const char* path);
// The Property dialog of a file or folder: its type, size, times and attributes; the attributes
// checked are set when it ends with a button. 0, or -1 after a message.
int FileInfoDialog(SessionContext* s, const char* path);
// The answer of the Property dialog: the attributes set after a button, its task popped. 0, or -1.
int FileInfoAnswer(SessionContext* s, const char* name, int result);
// Sets the attributes of ZFILEPROPSPEC from the Property dialog's fields: 0, or 1 after a message.
int FileAttrApply(SessionContext* s);
// Six numbers "y m d h min s" written as the session shows dates.
void DateTextFormat(SessionContext* s, const char* text, char* out, size_t size);
// USERCMD: the ZDSN variables are set to the file and the list of user commands is opened, from
// which the user runs one on it.
int FileServUserCmd(SessionContext* s, const char* path);
// Prints a file by name (not an encrypted one): 0, or -1 after a message.
int FileServPrint(SessionContext* s, const char* path);
// The word of a verb (word holds 16 bytes): a one-letter verb is its line command's word ("COPY"
// and "MOVE" without the dots of the dialog's word); S, '/' and any other text are the verb itself.
const char* FileServVerbWord(const char* verb, char* word);
// Keeps the last file service request (the verb's word and the path) and its outcome (the
// service's result rc, 0 for success) in FsResult.Verb, FsResult.Path and FsResult.Result, as the
// File Services result dialog shows them; the verbs that go on in a dialog are told as their
// dialog shown.
void FileServResultKeep(SessionContext* s, const char* path, const char* word, int rc);
