// File services by verb for File List panels and TobelEdition's dialogs: one verb applied to one
// file or directory, and the File List entry it marks.
#pragma once

struct SessionContext;
struct FList;

// A one-letter verb stands for its word (B BROWSE, D DELETE, ...). The service's result (0 for
// success), or -1 for a verb that has no service here (COPY, MOVE, XCLUDE, unknown ones).
int FileServTe(SessionContext* s, const char* path, const char* verb);
// Commit of the dialog "rename": Rename.OldName renamed to Rename.NewName in its folder (the
// shared rename with its refusals; a refused or failed rename shows the dialog again as typed),
// the File List entry marked Renamed, then the next queued rename.
void DlgRenameCommitTe(SessionContext* s);
// The File List the file services' marks go to: the one shown last (null when none is).
FList* FListMarkedTe(SessionContext* s);
