// Task activation and the session's end (see taskactivate.h).
#include "shell/taskactivate.h"

#include <cstdio>
#include <cstring>

#include "core/calls.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "edit/editrec.h"
#include "edit/editwnd.h"
#include "filelist/flistshown.h"
#include "filelist/flisttask.h"
#include "shell/cmdarea.h"
#include "shell/status.h"
#include "shell/taskbar.h"
#include "shell/title.h"

void TaskPaneHide(SessionContext* s) {
    // The pane shown is the one of the first File List or edit: dialogs above it leave it drawn.
    for (DListNode* n = s->taskList.head; n; n = n->next) {
        TaskNode* t = reinterpret_cast<TaskNode*>(n);
        if (t->kind == TASK_FLIST && t->flist) return FListFrameHide(t->flist);
        if (t->kind == TASK_EDIT && t->edit) return UiEditPaneHide(t->edit);
        if (t->kind == TASK_FLIST || t->kind == TASK_EDIT) return;
    }
}

void TaskPaneActivate(SessionContext* s) {
    TaskNode* t = TaskTop(s);
    if (!t) return;
    if (t->kind == TASK_EDIT) TaskEditActivate(s);
    else if (t->kind == TASK_FLIST) TaskFlistActivate(s);
}

void TaskEditActivate(SessionContext* s) {
    TaskNode* t = TaskTop(s);
    if (!t || !t->edit) return;
    TaskBarUpdate(s);
    EditWndPlace(s);
    EditRecord* e = t->edit;
    UiFocus(s, e, EditFocusTarget(e));
    e->repaintAll = 1;
    MainTitleUpdate(s, nullptr);
    if (!s->noDsnUpdate) DsnVarsSet(s, e->fullName);
}

void TaskFlistActivate(SessionContext* s) {
    TaskNode* t = TaskTop(s);
    if (!t || !t->flist) return;
    TaskBarUpdate(s);
    FList* fl = t->flist;
    if (!FListBuiltForSize(fl, s->windowWidth, s->windowHeight)) {
        // Built for another window size: make it again from the ZFLIST.* variables.
        TaskFreeTop(s);
        FListDestroy(s, fl);
        FListLaunch(s);
        return;
    }
    FListProfileSync(s, fl);
    if (FListRefreshDue(fl)) {
        CallPcmdExecute(s, "REFRESH");
        return;
    }
    // A list of several paths names none, as does the root of the current drive.
    static const FListPathVarForm kPathVar = {0, 1};
    FListPathVarPut(s, fl, kPathVar);
    FListScrollSync(s);
    FListTitleText(s);
    FListFramePlace(fl);
    UiFocus(s, nullptr, UI_FOCUS_CMDFIELD);
}

static int TaskAnyFlist(SessionContext* s) {
    for (DListNode* n = s->taskList.head; n; n = n->next)
        if (reinterpret_cast<TaskNode*>(n)->kind == TASK_FLIST) return 1;
    return 0;
}

// The empty session: the main window waits with its idle drawing.
static void TaskListEmptied(SessionContext* s) {
    if (s->startedWithFiles && !s->keepOpen) {
        SessionExit(s);
        return;
    }
    if (s->fitColumns > 0) MainWndFitColumns(s, s->fitColumns);
    FListFieldsDefault(s);
    s->startedWithFiles = 0;
    s->keepOpen = 0;
    MainTitleBase(s);
    MainTitleUpdate(s, s->baseTitle);
    TaskBarUpdate(s);
    StatusLineIdle(s);
    CmdAreaLayout(s);
}

void TaskEnded(SessionContext* s) {
    TaskNode* t = TaskTop(s);
    if (!t) {
        TaskListEmptied(s);
        return;
    }
    if (t->kind == TASK_DIALOG) {
        if (!s->noTaskActivation && strcmp(t->name, "NULL") != 0) {
            snprintf(s->postedCommand, sizeof s->postedCommand, "DIALOG %s", t->name);
            PostedCommandSend(s, s->postedCommand);
        }
    } else if (t->kind == TASK_EDIT || t->kind == TASK_FLIST) {
        if (VarIsTrue(s, "ZSCROLLBTN")) ScrollFieldShow(s);
        if (t->kind == TASK_FLIST) {
            if (!s->noTaskActivation) {
                if (s->fitColumns > 0) MainWndFitColumns(s, s->fitColumns);
                TaskFlistActivate(s);
            }
        } else {
            TaskEditActivate(s);
        }
    }
    if (!TaskAnyFlist(s)) FListFieldsDefault(s);
}

void SessionExit(SessionContext* s) {
    // The keys stay until the program really ends (EncryptSessionEnd): a task may refuse the close.
    UiCloseRequest(s);
}
