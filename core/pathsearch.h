// Stored objects (option files, profiles, dialogs, macros, ...) found along the directory lists
// held in ZPATH.* session variables; writes go to the first directory of the list.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "core/msg.h"
#include "core/session.h"

const int PATH_SEARCH_OUT = 260;  // size of PathVarSearch's output buffer

// 1 when the name is a plain file name: not empty, no directory part (no '\\', '/' or drive
// colon) and no character that Windows refuses in a file name. Stored objects are found and
// written only under such names, so that a name can never lead outside the directories of the
// path list.
int PathNameIsPlain(const char* name);

// Full path of the first existing file named `name` along the variable's directories, then the
// install directory (its Dialogs, Macros or Menus folder for ZPATH.DIALOGS, ZPATH.MACROS and
// ZPATH.MENUS). `out`
// (PATH_SEARCH_OUT bytes) is empty when the file exists nowhere or the name is not plain.
void PathVarSearch(SessionContext* s, const char* pathVar, const char* name, char* out);

// The stored object "<kind>.<name>.txt" (a profile, style, colorization, user command ...) along
// the variable's directories, as PathVarSearch: 1 with its full path in found (PATH_SEARCH_OUT
// bytes), 0 (found empty) when there is none.
int StoredObjFind(SessionContext* s, const char* pathVar, const char* kind, const char* name, char* found);

// As PathVarSearch for the file `name` in the sub-folder `folder` of each directory (both plain
// names); out is empty when there is none.
void PathVarSearchIn(SessionContext* s, const char* pathVar, const char* folder, const char* name, char* out);

// The file `name` in the first directory of the variable (where FileOpenByPath writes it), into
// out (size bytes); -1 when that directory is empty, the name is not plain or the path does not fit.
int PathFirstDirJoin(SessionContext* s, const char* pathVar, const char* name, char* out, size_t size);

// Mode "r..." opens the file found by PathVarSearch; "w..." opens the file in the first directory
// of the variable, created or emptied. Null when there is nothing to open (also for a name that
// is not plain); a mode that begins with neither letter is reported.
FILE* FileOpenByPath(SessionContext* s, const char* pathVar, const char* name, const char* mode);

// The definition file of the dialog name ("vyndialog.<name>.txt") opened for reading along
// ZPATH.DIALOGS. A name longer than nameMax, or a definition found nowhere, is reported as every
// dialog reports it ("Dialog definition '<file>' not found.", through say: the edition's message
// display) and gives null.
FILE* DialogDefOpen(SessionContext* s, const char* name, size_t nameMax,
                    void (*say)(SessionContext* s, const char* msgId, const char* text) = MsgShow);

// A file written beside its final place and put there only once it is complete, so that a failed
// write never loses the file it replaces.
struct PathWriteFile {
    FILE* stream;
    char path[PATH_SEARCH_OUT];      // the final file
    char temp[PATH_SEARCH_OUT + 8];  // where it is written meanwhile
};

// Opens a file of the given full path for writing through a file beside it (mode "w" text, "wb"
// lines ended by a line feed alone). 0, or -1.
int PathWriteOpenAt(const char* path, PathWriteFile* w, const char* mode = "w");
// Opens `name` for writing in the first directory of the variable. 0, or -1 (nothing opened).
int PathWriteOpen(SessionContext* s, const char* pathVar, const char* name, PathWriteFile* w, const char* mode = "w");
// Closes the stream and puts the new file in place. 0, or -1 when the file could not be completed;
// the earlier file then stays as it was.
int PathWriteClose(SessionContext* s, PathWriteFile* w);

// Names of the files (not directories) of `dir` that match the wildcard mask, sorted by name
// without regard to case. -1 when the directory cannot be listed.
int DirFileNames(const char* dir, const char* mask, std::vector<std::string>* names);
