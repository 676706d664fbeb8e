// The Annotate dialog: edits the annotation of one line of the edit below it.
#include "dialogs/annotate.h"

#include "core/dialogstep.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/dialogdef.h"
#include "edit/editrec.h"
#include "edit/line.h"

// The n-th data line of the edit (n from 1), or null.
static LineRecord* DataLineNth(EditRecord* e, long n) {
    if (n < 1) return nullptr;
    for (DListNode* d = e->lines.head; d; d = d->next) {
        LineRecord* l = reinterpret_cast<LineRecord*>(d);
        if (l->type == LINE_DATA && --n == 0) return l;
    }
    return nullptr;
}

void DlgAnnotateOpen(SessionContext* s) {
    EditRecord* e = nullptr;
    for (DListNode* n = s->taskList.head; n && !e; n = n->next) {
        TaskNode* t = reinterpret_cast<TaskNode*>(n);
        if (t->kind == TASK_EDIT) e = t->edit;
    }
    if (!e) {
        MsgShow(s, "", "ANNOTATE: no Edit task active.");
        return;
    }
    long n = VarGetInt(s, "ZANNOTATELINE");
    LineRecord* line = DataLineNth(e, n);
    if (!line) {
        MsgShowF(s, "", "ANNOTATE: line with ordinal line number  %ld  not found.", n);
        return;
    }
    const char* annotation = LineExtrasOf(line)->annotation;
    VarPut(s, "Annotate.Text", annotation ? annotation : "");
    DialogOpen(s, "annotate", DlgAnnotateCommit);
}

void DlgAnnotateCommit(SessionContext* s) {
    VarPut(s, "ZANNOTATION", VarGet(s, "Annotate.Text"));
    TaskPop(s);
}
