// A File List shown again, and the File List fields once none is left (see flistshown.h).
#include "filelist/flistshown.h"

#include <cstring>

#include "core/session.h"
#include "core/vars.h"
#include "filelist/flist.h"

void FListPathVarPut(SessionContext* s, const FList* fl, const FListPathVarForm& form) {
    const FListPathNode* first = fl ? fl->paths.head : nullptr;
    if (!fl || (first && (first->next || !form.namesOneOfSeveral))) {
        VarPut(s, "ZFLISTPATH", "");
        return;
    }
    char path[VYN_PATH_MAX];
    StrCopyField(path, FListFirstPath(fl));
    size_t n = strlen(path);
    if (n > 1 && path[n - 1] == '\\' && path[n - 2] != ':') path[n - 1] = '\0';
    else if (form.rootBlank && n == 1 && path[0] == '\\') path[0] = '\0';
    VarPut(s, "ZFLISTPATH", path);
}

void FListFieldsDefault(SessionContext* s) {
    VarPut(s, "ZFLIST.SHOW", "Dir+File");
    VarPut(s, "ZFLIST.RECURS", "FALSE");
}
