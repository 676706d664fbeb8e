// The header fields of a File List typed into and taken at Enter: the path, the name (the type),
// the directory mask and the file profile, each checked, taken into the list and its variables,
// and the path and type histories kept.
#pragma once

#include "core/session.h"

struct FList;
struct FListDirMaskForm;

// What the header fields hold at Enter; null for a field the screen does not show.
struct FListFieldsTyped {
    const char* path;     // the folder listed
    const char* name;     // the type (the file names listed)
    const char* dirMask;  // the directory mask
    const char* prof;     // the file profile the list opens its files with
};

// What became of the fields: whether the list is to be read again, and what the path and profile
// fields show from now on.
struct FListFieldsTaken {
    int changed;                    // the path, the type or the mask changed: the list is read again
    int pathShown;                  // 1: the path field shows path (a file's folder, or the last valid path)
    char path[VYN_PATH_MAX + 2];
    int profEmptied;                // 1: the profile field is emptied (the name was no file profile)
};

// Takes the fields typed for fl, whose first path is listPath. The profile: "[Auto]" when emptied,
// else a file profile found by name, in upper case, or refused. The path: a folder is taken with its
// closing backslash; a file gives its folder; anything else is refused and the last valid path shown
// again. The name: "*.*" when emptied. The mask: as FListDirMaskTake takes it, in mask's words. A
// changed path or type goes into the list, its variables and the top of its history (written out).
FListFieldsTaken FListFieldsTake(SessionContext* s, FList* fl, const char* listPath, const FListFieldsTyped& typed,
                                 const FListDirMaskForm& mask);
// A File List fl just started (multi: of several paths) kept: ZMULTOPEN says which, the path field
// shows the first of several paths, and the path (of one) and the type join their histories (not
// written).
void FListStartKept(SessionContext* s, FList* fl, bool multi);
// A folder the user went to from a File List: the path field's value from now on and the top of the
// path history (written out).
void FListPathKept(SessionContext* s, const char* path);
