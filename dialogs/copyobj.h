// The CopyObj and RenameObj dialogs: a stored object copied or renamed within its directory.
#pragma once

struct DialogDialect;
struct SessionContext;

// Commits of the dialogs (DIALOG COPYOBJ / RENAMEOBJ on result 0): check the new name, then copy
// or rename the object the title's kind names.
void DlgCopyObjCommit(SessionContext* s);
void DlgRenameObjCommit(SessionContext* s);
// A list dialog hands its selected object over: the dialog's title and the object's name are set,
// the new name emptied and the dialog posted to run next.
void CopyObjDialogPost(SessionContext* s, const char* title, const char* from);
void RenameObjDialogPost(SessionContext* s, const char* title, const char* from);
// The same for the dialog named (COPYOBJ or RENAMEOBJ), run at once, or posted when posted is 1.
void ObjDialogHandOver(SessionContext* s, const char* dialog, const char* title, const char* from, int posted);
// The file work: the object of the kind (a file name base such as VynFileProf) found along the
// path variable is copied or moved to the new name in the same directory; the dialog task is
// popped in every case. 0 when done, -1 after a message.
int StoredObjCopy(SessionContext* s, const char* oldName, const char* newName, const char* kind,
                  const char* pathVar);
int StoredObjRename(SessionContext* s, const char* oldName, const char* newName, const char* kind,
                    const char* pathVar);
// The stored object "<kind>.<name>.txt" (lower-cased), the first along the path variable, deleted
// (a read-only one asked about): 0, or -1 after "Unable to delete" (the dialect's, under msgId)
// naming the file when there is none or it stays.
int StoredObjDelete(SessionContext* s, const char* pathVar, const char* kind, const char* name, const DialogDialect& d,
                    const char* msgId);
