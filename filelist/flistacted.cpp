// The files of a File List that its last actions changed on disk, read again.
#include "filelist/flistacted.h"

#include <cstring>

#include "core/vars.h"
#include "filelist/dirlist.h"
#include "filelist/flist.h"

void FListActedRefresh(SessionContext* s, FList* fl) {
    if (!fl || !fl->showAction || !fl->actionRefresh) return;
    fl->actionRefresh = 0;
    const char* show = VarGet(s, "ZFLIST.SHOW");
    if (strcmp(show, "FileOnly") != 0 && strcmp(show, "Dir+File") != 0) return;
    if (!fl->dirList) return;
    for (DListNode* n = fl->dirList->files.head; n; n = n->next) {
        DirEntry* e = reinterpret_cast<DirEntry*>(n);
        if (!e->excluded && (e->action == DIRACT_EDIT || e->action == DIRACT_TOUCH)) DirEntryStatRefresh(e);
    }
}
