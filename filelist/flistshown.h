// A File List shown again: the path it names in ZFLISTPATH, and the File List fields a new list
// starts from once none is left.
#pragma once

struct SessionContext;
struct FList;

// How an edition names a File List shown again in ZFLISTPATH.
struct FListPathVarForm {
    int namesOneOfSeveral;  // 1: a list of several paths' kind that holds one folder names it
    int rootBlank;          // 1: a path of a lone '\' names nothing
};
// ZFLISTPATH for a File List shown again: its one path, a trailing '\' dropped unless it follows
// ':'; empty for a list of several paths and for none.
void FListPathVarPut(SessionContext* s, const FList* fl, const FListPathVarForm& form);
// The File List fields ZFLIST.SHOW and ZFLIST.RECURS back at their defaults, "Dir+File" and
// "FALSE", for the next File List made.
void FListFieldsDefault(SessionContext* s);
