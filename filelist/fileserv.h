// File services: one verb applied to one file or directory named by its full path (delete with
// the recycle folder ".VynDeletedFiles", restore from it, touch, open in an edit or with the
// registered program, print, encrypt, shred). Each service reports its
// own failures and returns 0 for success, -1 for failure.
#pragma once

struct SessionContext;

// The recycle sub-directory kept inside the folder of a deleted file.
extern const char* const kRecycleDirName;

// Runs the service named by `verb` ("DELETE", "RESTORE", "TOUCH", "BROWSE", "EDIT", "VIEW",
// "OPEN", "PRINT", "ENCRYPT", "SHRED"; the other verbs say they are not available yet). -1 for an
// unknown verb.
int FileServ(SessionContext* s, const char* path, const char* verb);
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
// USERCMD: the ZDSN variables are set to the file and the list of user commands is opened, from
// which the user runs one on it.
int FileServUserCmd(SessionContext* s, const char* path);
// Prints a file by name (not an encrypted one): 0, or -1 after a message.
int FileServPrint(SessionContext* s, const char* path);
