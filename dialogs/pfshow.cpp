// The function-key bar options applied: after the PFShow dialog and after PFSHOW.
#include "dialogs/pfshow.h"

#include "core/calls.h"
#include "core/msg.h"
#include "core/optgroups.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "edit/editwnd.h"

void DlgPFShowCommit(SessionContext* s) {
    OptMiscWrite(s);
    PfShowDefaults(s);  // the row count
    EditWndLayout(s);
    TaskPop(s);
    UiStatusLinePlace(s);
    UiPfBarPlace(s);
    TaskNode* t = TaskTop(s);
    if (t && t->kind == TASK_FLIST) {
        MsgShow(s, "", "File List will terminate to allow resize for PFShow status change.");
        CallPcmdExecute(s, "END");
    }
}
