// Keeping every open File List true to a file that an edit has shredded or encrypted away: the
// entry of the file leaves the list, and the totals and rows follow.
#include "filelist/flistpaths.h"

#include <windows.h>

#include <cstring>
#include <initializer_list>

#include "core/lists.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "filelist/dirlist.h"
#include "filelist/flistcmds.h"
#include "filelist/flist.h"
#include "filelist/flistlayout.h"
#include "filelist/flistlcmd.h"
#include "filelist/flistview.h"

// The counts, the status line and the rows of a File List whose entries changed, or the
// edition's drawing of it.
static void Recount(SessionContext* s, FList* fl) {
    if (FListViewFormOf().redraw) return FListViewRedraw(s, fl, FLV_REMOVED);
    FListCounts(fl);
    if (fl != FListCurrent(s)) return;
    FListStatusLine(s, fl);
    FListRowsRefresh(s, fl, 1);
}

// The entry of the path among all of the list's entries, those hidden from view too.
static DirEntry* AnyEntryOfPath(FList* fl, const char* path) {
    if (!fl->dirList) return nullptr;
    for (DList* chain : {&fl->dirList->dirs, &fl->dirList->files})
        for (DListNode* n = chain->head; n; n = n->next) {
            char full[2 * VYN_PATH_MAX];
            DirEntryFullPath(reinterpret_cast<DirEntry*>(n), full, sizeof full);
            if (_stricmp(full, path) == 0) return reinterpret_cast<DirEntry*>(n);
        }
    return nullptr;
}

void FListsPathRemove(SessionContext* s, const char* fullPath) {
    const FListViewForm& f = FListViewFormOf();
    for (DListNode* n = s->flistList.head; n; n = n->next) {
        FList* fl = reinterpret_cast<FList*>(n);
        DirEntry* e = f.goneHidden ? AnyEntryOfPath(fl, fullPath) : FListEntryOfPath(s, fl, fullPath);
        if (!e) continue;
        // Its pending and queued line commands go with it.
        FListLcmdEntryForget(fl, e);
        if (f.entryGone) f.entryGone(fl, e);
        DirEntryUnlink(e);
        DirEntryFree(e);
        Recount(s, fl);
    }
}
