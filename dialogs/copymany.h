// The copy dialogs of File List entries: what both show first, and the commit of the copymany
// dialog, which copies or moves the entries queued for it one at a time through the one copy commit.
#pragma once

#include "dialogs/copycommit.h"

struct SessionContext;
struct FList;

// What both copy dialogs show first: the recent targets as choices, PROMPT when no overwrite mode
// was chosen yet, and no line command left pending in fl (null: none; the queue of a copymany run
// keeps its entries).
void CopyDialogsPrepare(SessionContext* s, FList* fl);
// Where the copymany commit leaves the dialog.
enum CopyManyStep {
    COPYMANY_AGAIN,  // the target is no folder (said): the dialog is shown again as the user left it
    COPYMANY_DONE,   // every entry was dealt with, or the rest cancelled: the dialog goes
};
// The commit of the copymany dialog for fl, whose first path is listPath: ZCOPY.TO ("*" the folder
// of each entry) resolved from listPath and refused when it is no folder, then every entry of the C
// queue (ZCOPY.VERB "MOVE": the M queue) copied or moved there through CopyCommitRun in form's
// words. An entry not copied asks once whether the rest is cancelled; the ESC key stops the run at
// the entry it was pressed at, before that entry is copied. The queue is emptied at the end.
CopyManyStep CopyManyCommitRun(SessionContext* s, FList* fl, const char* listPath, const CopyCommitForm& form);
