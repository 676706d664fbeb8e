// The commit of the rename dialog: the new name applied to the file, and the File List entry of
// the file renamed and marked.
#pragma once

struct SessionContext;
struct FList;

// Renames Rename.OldName to Rename.NewName in its folder (FileRenameApply, with its refusals) and
// gives the entry of the file in fl (null: none, the list is read again by the caller) the new name
// and the Renamed mark. A new name that is empty or the same as the old one renames nothing. 0, or -1 when the rename was refused
// or failed (said): the dialog is to be shown again as typed.
int FileRenameCommit(SessionContext* s, FList* fl);
