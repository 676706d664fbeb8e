// The CopyObj and RenameObj dialogs: a stored object copied or renamed within its directory.
#pragma once

struct SessionContext;

// Commits of the dialogs (DIALOG COPYOBJ / RENAMEOBJ on result 0): check the new name, then copy
// or rename the object the title's kind names.
void DlgCopyObjCommit(SessionContext* s);
void DlgRenameObjCommit(SessionContext* s);
// The file work: the object of the kind (a file name base such as VynFileProf) found along the
// path variable is copied or moved to the new name in the same directory; the dialog task is
// popped in every case.
void StoredObjCopy(SessionContext* s, const char* oldName, const char* newName, const char* kind,
                   const char* pathVar);
void StoredObjRename(SessionContext* s, const char* oldName, const char* newName, const char* kind,
                     const char* pathVar);
