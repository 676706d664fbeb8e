// Keeping every open File List true to a file that an edit has shredded or encrypted away: the
// entry of the file leaves the list, and the totals and rows follow.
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
