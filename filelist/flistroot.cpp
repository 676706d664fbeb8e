// The installation root as the next File List's path and type.
#include "filelist/flistroot.h"

#include "core/session.h"
#include "core/vars.h"

// Points the next File List at the installation root by writing the variables a form names; the
// asked variant does so only when ZFLIST.OPTION.STARTROOT is true.
const FListRootForm kFListRootShared = {"ZFLIST.PATH", "ZFLIST.TYPE", nullptr, true};

void FListStartRootPut(SessionContext* s, const FListRootForm& f) {
    if (f.onHistories) VarPut(s, "ZMULTILIST", "FALSE");
    if (f.showVar) VarPut(s, f.showVar, "Dir+File");
    const char* const vars[] = {f.pathVar, f.typeVar};
    const char* const values[] = {s->installRoot, "*.*"};
    for (int i = 0; i < 2; i++) {
        VarPut(s, vars[i], values[i]);
        // With a history form the value is both set and pushed, path first, then type.
        if (f.onHistories) VarPushValue(s, vars[i], values[i]);
    }
}

int FListStartRootAsked(SessionContext* s, const FListRootForm& f) {
    if (!VarIsTrue(s, "ZFLIST.OPTION.STARTROOT")) return 0;
    FListStartRootPut(s, f);
    return 1;
}
