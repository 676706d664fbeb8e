// The Annotate dialog: the annotation of one line of the edit below it, or of an ANN block's
// lines.
#include "dialogs/annotate.h"

#include <string>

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

// The edit the dialog works on: the first edit of the task list.
static EditRecord* EditBelow(SessionContext* s) {
    for (DListNode* n = s->taskList.head; n; n = n->next) {
        TaskNode* t = reinterpret_cast<TaskNode*>(n);
        if (t->kind == TASK_EDIT) return t->edit;
    }
    return nullptr;
}

void DlgAnnotateOpen(SessionContext* s) {
    EditRecord* e = EditBelow(s);
    // A block's last line is for this opening alone: a later DIALOG ANNOTATE edits one line.
    const std::string last = VarGet(s, "ZANNOTATELAST");
    VarPut(s, "ZANNOTATELAST", "");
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
    VarPut(s, "Annotate.First", std::to_string(n).c_str());
    VarPut(s, "Annotate.Last", last.c_str());
    DialogOpen(s, "annotate", DlgAnnotateCommit);
}

void DlgAnnotateCommit(SessionContext* s) {
    std::string text = VarGet(s, "Annotate.Text");
    VarPut(s, "ZANNOTATION", text.c_str());
    if (text.size() > 255) text.resize(255);
    EditRecord* e = EditBelow(s);
    const long first = VarGetInt(s, "Annotate.First");
    long last = VarGetInt(s, "Annotate.Last");
    if (last < first) last = first;
    long n = first;
    for (LineRecord* l = e ? DataLineNth(e, first) : nullptr; l && n <= last; l = l->next) {
        if (l->type != LINE_DATA) continue;
        n++;
        if (text.empty() && !LineExtrasOf(l)->annotation) continue;
        LineAnnotSet(e, l, text.c_str());
        e->modified = 1;
    }
    if (e) e->repaintAll = 1;
    TaskPop(s);
}
