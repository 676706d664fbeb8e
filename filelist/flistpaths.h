// Keeping every open File List true to a file that an edit has saved, shredded or encrypted.
#pragma once

struct SessionContext;

// The entry of a path in a File List is FListEntryOfPath (filelist/flistlayout.h).
// Every File List with an entry for the path loses it: the file is gone.
void FListsPathRemove(SessionContext* s, const char* fullPath);
// Every File List with an entry for the path takes its size, date, time and attributes from the
// file again, with the list's totals.
void FListsPathUpdate(SessionContext* s, const char* fullPath);
