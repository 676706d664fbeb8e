// Keeping every open File List true to a file that an edit has saved, shredded or encrypted.
#pragma once

struct SessionContext;
struct FList;
struct DirEntry;

// The entry of the File List for the full path (case ignored), or null.
DirEntry* FListEntryOfPath(FList* fl, const char* fullPath);
// Every File List with an entry for the path loses it: the file is gone.
void FListsPathRemove(SessionContext* s, const char* fullPath);
// Every File List with an entry for the path takes its size, date, time and attributes from the
// file again, with the list's totals.
void FListsPathUpdate(SessionContext* s, const char* fullPath);
