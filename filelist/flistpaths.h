// Keeping every open File List true to a file that an edit has shredded or encrypted away.
#pragma once

struct SessionContext;

// The entry of a path in a File List is FListEntryOfPath (filelist/flistlayout.h).
// Every File List with an entry for the path loses it (a hidden one too in an edition whose view
// form says so), with its line commands: the file is gone.
void FListsPathRemove(SessionContext* s, const char* fullPath);
// A saved file is read again into every File List by FListEntryRefresh (filelist/flistbatch.h).
