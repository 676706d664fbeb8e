// The next edit by the order of opening, going round past either end.
#include "shell/swaporder.h"

#include "core/session.h"
#include "core/tasks.h"
#include "edit/editrec.h"

EditRecord* EditNextOpened(SessionContext* s, const EditRecord* here, int forward, int* edits) {
    const long long from = here->taskNumber;
    const long long round = 1LL << 40;  // more than any two task numbers lie apart
    *edits = 0;
    EditRecord* target = nullptr;
    long long nearest = 0;
    for (DListNode* n = s->taskList.head; n; n = n->next) {
        TaskNode* t = reinterpret_cast<TaskNode*>(n);
        if (t->kind != TASK_EDIT || !t->edit) continue;
        ++*edits;
        // How far the edit lies on from `here`, going round past the end.
        const long long away = forward ? t->edit->taskNumber - from : from - t->edit->taskNumber;
        const long long steps = away > 0 ? away : away + round;
        if (!target || steps < nearest) {
            target = t->edit;
            nearest = steps;
        }
    }
    return target;
}
