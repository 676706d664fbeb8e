// The function-key bar options applied after the PFShow dialog and after PFSHOW, and PFKeysShow's fields.
#include "dialogs/pfshow.h"

#include "core/calls.h"
#include "core/msg.h"
#include "core/optgroups.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "dialogs/fieldvars.h"
#include "edit/editwnd.h"
#include "filelist/flist.h"

void DlgPFShowCommit(SessionContext* s) {
    OptMiscWrite(s);
    PfShowDefaults(s);  // the row count
    EditWndLayout(s);
    TaskPop(s);
    // Every File List lays itself out again when its list pane next gets the focus.
    for (DListNode* n = s->taskList.head; n; n = n->next) {
        TaskNode* t = reinterpret_cast<TaskNode*>(n);
        if (t->kind == TASK_FLIST && t->flist) t->flist->resizePending = 1;
    }
    UiLayoutChanged(s, UI_PART_STATUS | UI_PART_KEYS);
    TaskNode* t = TaskTop(s);
    if (t && t->kind == TASK_FLIST) {
        MsgShow(s, "", "File List will terminate to allow resize for PFShow status change.");
        CallPcmdExecute(s, "END");
    }
}

// The fields of PFKeysShow and the settings they show.
static const DialogFieldVar kShowFields[] = {
    {"PFKeysShow.PFShow", "ZPFSHOW.GLOBAL"},      {"PFKeysShow.Style", "ZPFSHOW.STYLE"},
    {"PFKeysShow.IncludeBase", "ZPFSHOW.BASE"},   {"PFKeysShow.IncludeShift", "ZPFSHOW.SHIFT"},
    {"PFKeysShow.IncludeCtrl", "ZPFSHOW.CTRL"},   {"PFKeysShow.IncludeAlt", "ZPFSHOW.ALT"},
};

void PfKeysShowFill(SessionContext* s) { DialogFieldsFromVars(s, kShowFields); }

void PfKeysShowStore(SessionContext* s) {
    DialogFieldsToVars(s, kShowFields);
    OptMiscWrite(s);
}
