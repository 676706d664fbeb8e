// Keeping every open File List true to a file that an edit has saved, shredded or encrypted: the
// entry of the file is updated from the file or leaves the list, and the totals and rows follow.
#include "filelist/flistpaths.h"

#include <windows.h>

#include <cstring>
#include <initializer_list>

#include "core/lists.h"
#include "core/session.h"
#include "filelist/dirlist.h"
#include "filelist/flistcmds.h"
#include "filelist/flist.h"
#include "filelist/flistlayout.h"

// The counts, the status line and the rows of a File List whose entries changed.
static void Recount(SessionContext* s, FList* fl) {
    FListCounts(fl);
    if (fl != FListCurrent(s)) return;
    FListStatusLine(s, fl);
    FListRowsRefresh(s, fl, 1);
}

void FListsPathRemove(SessionContext* s, const char* fullPath) {
    for (DListNode* n = s->flistList.head; n; n = n->next) {
        FList* fl = reinterpret_cast<FList*>(n);
        DirEntry* e = FListEntryOfPath(s, fl, fullPath);
        if (!e) continue;
        // Its pending line command goes with it.
        e->pending[0] = 0;
        FListLcmdPendingSet(fl, e);
        DirEntryUnlink(e);
        DirEntryFree(e);
        Recount(s, fl);
    }
}

void FListsPathUpdate(SessionContext* s, const char* fullPath) {
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA(fullPath, &fd);
    if (h == INVALID_HANDLE_VALUE) return;
    FindClose(h);
    for (DListNode* n = s->flistList.head; n; n = n->next) {
        FList* fl = reinterpret_cast<FList*>(n);
        DirEntry* e = FListEntryOfPath(s, fl, fullPath);
        if (!e || e->isDir) continue;
        e->archive = (fd.dwFileAttributes & FILE_ATTRIBUTE_ARCHIVE) != 0;
        e->readOnly = (fd.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
        e->system = (fd.dwFileAttributes & FILE_ATTRIBUTE_SYSTEM) != 0;
        e->hidden = (fd.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN) != 0;
        e->sizeOverflow = fd.nFileSizeHigh != 0 || fd.nFileSizeLow > 0x7FFFFFFFu;
        e->size = e->sizeOverflow ? 0 : fd.nFileSizeLow;
        e->sizeWidth = NumFormatWidth(fd.nFileSizeLow);
        const int64_t wt =
            (static_cast<int64_t>(fd.ftLastWriteTime.dwHighDateTime) << 32) | fd.ftLastWriteTime.dwLowDateTime;
        DirEntryTimeSplit(e, wt / 10000000 - 11644473600LL);
        Recount(s, fl);
    }
}
