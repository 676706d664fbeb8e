// Where a File List begins when ZFLIST.OPTION.STARTROOT asks for the installation root.
#pragma once

struct SessionContext;

// The variables a File List at the installation root is given.
struct FListRootForm {
    const char* pathVar;  // gets the installation root
    const char* typeVar;  // gets every type, *.*
    const char* showVar;  // gets Dir+File, directories and files shown (null: what is shown stays)
    bool onHistories;     // one path (ZMULTILIST FALSE), and the path and type each put on its history
};

// ZFLIST.PATH and ZFLIST.TYPE, each put on its history, for the next File List of one path.
extern const FListRootForm kFListRootShared;

// The next File List lists the installation root with every type, as the form says.
void FListStartRootPut(SessionContext* s, const FListRootForm& f);
// The same when ZFLIST.OPTION.STARTROOT is set: 1 then, else 0 (nothing changes).
int FListStartRootAsked(SessionContext* s, const FListRootForm& f);
