// A File List shown again: the path it names in ZFLISTPATH, the files its last actions changed on
// disk read again for its rows, and the File List fields a new list starts from once none is left.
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
// When fl shows its action field and an entry got a new action since its rows were drawn: the
// size and time of every file shown that was edited or touched are read again (the directories
// are not, nor is anything while ZFLIST.SHOW lists directories only).
void FListActedRefresh(SessionContext* s, FList* fl);
