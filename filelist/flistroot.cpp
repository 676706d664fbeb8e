// The installation root as the next File List's path and type.
#include "filelist/flistroot.h"

#include "core/session.h"
#include "core/vars.h"

void FListStartRootPut(SessionContext* s) {
    VarPut(s, "ZMULTILIST", "FALSE");
    VarPut(s, "ZFLIST.PATH", s->installRoot);
    VarPushValue(s, "ZFLIST.PATH", s->installRoot);
    VarPut(s, "ZFLIST.TYPE", "*.*");
    VarPushValue(s, "ZFLIST.TYPE", "*.*");
}
