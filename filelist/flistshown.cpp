// A File List shown again, the files its last actions changed read again, and the File List fields
// once none is left (see flistshown.h).
#include "filelist/flistshown.h"

#include <cstring>

#include "core/session.h"
#include "core/vars.h"
#include "filelist/dirlist.h"
#include "filelist/flist.h"

// Keeps a File List that is shown again in step with its variables and with the disk: its path
// goes to ZFLISTPATH, and files marked as edited or touched have their details read again.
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

void FListActedRefresh(SessionContext* s, FList* fl) {
    if (!fl || !fl->showAction || !fl->actionRefresh) return;
    // Cleared before ZFLIST.SHOW is tested, so a request met while only directories are listed is
    // used up too.
    fl->actionRefresh = 0;
    const char* show = VarGet(s, "ZFLIST.SHOW");
    if (strcmp(show, "FileOnly") != 0 && strcmp(show, "Dir+File") != 0) return;
    if (!fl->dirList) return;
    for (DListNode* n = fl->dirList->files.head; n; n = n->next) {
        DirEntry* e = reinterpret_cast<DirEntry*>(n);
        if (!e->excluded && (e->action == DIRACT_EDIT || e->action == DIRACT_TOUCH)) DirEntryStatRefresh(e);
    }
}
