// The task list: making, ordering, swapping and ending tasks (what the main window shows of them is
// the shell's, through g_calls), and the commands posted to the main window.
#include "core/tasks.h"

#include <windows.h>

#include <cassert>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/calls.h"
#include "core/memory.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/ui.h"
#include "core/vars.h"

// Keeps the session's tasks on a doubly linked list whose head is the active task, and carries
// command texts to the main window and back. A task enters at the head, a swap moves a pane's node
// there, and ending a task unlinks and frees its node; TaskListCheck follows those changes. Nodes
// are reached by casting the list link, so the link must stay the first member of each node type.
// A posted command is queued as a copy, its address is posted, and the handler finds the copy
// again by that address.
static TaskNode* TaskOf(DListNode* n) { return reinterpret_cast<TaskNode*>(n); }

TaskNode* TaskTop(SessionContext* s) { return s ? TaskOf(s->taskList.head) : nullptr; }

// Compares each task with those after it, so a record hung on two tasks is caught wherever they
// stand. A pane with no record yet passes, because TaskNew runs this check before its caller hangs
// the record.
void TaskListCheck(SessionContext* s) {
#ifndef NDEBUG
    DListCheck(&s->taskList);
    for (DListNode* n = s->taskList.head; n; n = n->next) {
        const TaskNode* t = TaskOf(n);
        assert(t->kind <= TASK_DUMMY);
        // A record hangs only on a task of its kind, and on one task only.
        assert(!t->edit || t->kind == TASK_EDIT);
        assert(!t->flist || t->kind == TASK_FLIST);
        for (DListNode* m = n->next; m; m = m->next) {
            assert(!t->edit || TaskOf(m)->edit != t->edit);
            assert(!t->flist || TaskOf(m)->flist != t->flist);
        }
    }
#else
    (void)s;
#endif
}

static int TaskIsPane(const TaskNode* t) { return t->kind == TASK_EDIT || t->kind == TASK_FLIST; }

TaskNode* TaskPaneShown(SessionContext* s) {
    for (DListNode* n = s ? s->taskList.head : nullptr; n; n = n->next)
        if (TaskIsPane(TaskOf(n))) return TaskOf(n);
    return nullptr;
}

TaskNode* TaskNew(SessionContext* s, const char* kindWord, const char* name) {
    if (!s) return nullptr;
    TaskNode* t = MemNew<TaskNode>();
    const char* k = kindWord ? kindWord : "";
    if (!strcmp(k, "filelist")) t->kind = TASK_FLIST;
    else if (!strcmp(k, "task")) t->kind = TASK_EDIT;
    else if (!strcmp(k, "dialog")) t->kind = TASK_DIALOG;
    else if (!strcmp(k, "menu")) t->kind = TASK_MENU;
    else if (!strcmp(k, "dummy")) t->kind = TASK_DUMMY;
    // Only a pane takes the place of the pane shown: under a dialog or a menu the lines it is
    // about stay in sight.
    if (TaskIsPane(t)) CallTaskPaneHide(s);
    StrCopyField(t->name, name ? name : "");
    // The push comes after the hide, so during CallTaskPaneHide the list still gives the outgoing
    // pane as the one shown, not this node without its record.
    DListPush(&s->taskList, &t->link);
    TaskListCheck(s);
    return t;
}

// Frees the node only; an edit or File List record hung on it must be released by its own code.
static void TaskUnlinkFree(SessionContext* s, TaskNode* t) {
    DListRemove(&s->taskList, &t->link);
    MemFree(t);
    TaskListCheck(s);
}

void TaskPop(SessionContext* s) {
    TaskNode* top = TaskTop(s);
    if (!top) return;
    s->ctrlCombination = 0;
    TaskUnlinkFree(s, top);
    // Called once the node is gone, so TaskTop already gives the task below, or null after the
    // last one.
    CallTaskEnded(s);
}

void TaskFreeTop(SessionContext* s) {
    TaskNode* t = TaskTop(s);
    if (t) TaskUnlinkFree(s, t);
}

void TaskFreeSecond(SessionContext* s) {
    TaskNode* t = TaskTop(s);
    if (t && t->link.next) TaskUnlinkFree(s, TaskOf(t->link.next));
}

// The node must be on this session's list. The hide runs before the move and the activation after
// it, so each sees its own pane foremost.
void TaskMakeTop(SessionContext* s, TaskNode* node) {
    TaskNode* top = TaskTop(s);
    if (!top || !node || node == top) return;
    CallTaskPaneHide(s);
    DListRemove(&s->taskList, &node->link);
    DListPush(&s->taskList, &node->link);
    TaskListCheck(s);
    CallTaskPaneActivate(s);
}

// Shared start of SWAP and SWAPBACK; 1 when the caller should go on and pick a task.
static int TaskSwapAllowed(SessionContext* s) {
    static const TaskSwapForm kForm = {{"", "No other Edit/Browse tasks in this session.\n\n"
                                            "To SWAP between independent Vyn sessions use the Windows task bar."},
                                       MsgShow};
    return TaskSwapAllowedAs(s, TaskCount(s), kForm);
}

// Takes the first pane below the head, so repeated swaps toggle between two: A B C becomes B A C,
// then A B C. The head is not null here, since two panes were counted.
void TaskSwap(SessionContext* s) {
    if (!TaskSwapAllowed(s)) return;
    for (DListNode* n = s->taskList.head->next; n; n = n->next) {
        if (TaskIsPane(TaskOf(n))) {
            TaskMakeTop(s, TaskOf(n));
            return;
        }
    }
}

// Takes the last pane instead, so repeated calls go round all of them: A B C becomes C A B, then B
// C A, then A B C.
void TaskSwapBack(SessionContext* s) {
    if (!TaskSwapAllowed(s)) return;
    for (DListNode* n = s->taskList.tail; n; n = n->prev) {
        if (TaskIsPane(TaskOf(n))) {
            TaskMakeTop(s, TaskOf(n));
            return;
        }
    }
}

int TaskCount(SessionContext* s) {
    int count = 0;
    for (DListNode* n = s ? s->taskList.head : nullptr; n; n = n->next)
        if (TaskIsPane(TaskOf(n))) count++;
    return count;
}

int DialogTaskOnTop(SessionContext* s, const char* name) {
    TaskNode* t = TaskTop(s);
    return t && t->kind == TASK_DIALOG && _stricmp(t->name, name) == 0;
}

int SaveDeletedTypeFind(SessionContext* s, const char* fileType) {
    if (!s || !fileType) return 0;
    char up[32];
    if (StrCopyField(up, fileType) != 0) return 0;  // longer than any entry
    StrUpper(up);
    for (SListNode* n = s->saveDeletedTypes.head; n; n = n->next)
        if (!strcmp(reinterpret_cast<SaveDeletedType*>(n)->type, up)) return 1;
    return 0;
}

// Posted commands.

struct PostedCommandNode {
    SListNode link;
    char text[1024];
};

int PostedCommandSend(SessionContext* s, const char* text) {
    if (!s || !text) return -1;
    PostedCommandNode* p = MemNew<PostedCommandNode>();
    StrCopyField(p->text, text);
    // Queued before it is posted, so the handler can find the copy however soon the message
    // arrives; a failed post takes it off again.
    SListAppend(&s->postedCommands, &p->link);
    if (UiCommandPost(s, p->text) != 0) {
        SListRemove(&s->postedCommands, &p->link);
        MemFree(p);
        return -1;
    }
    return 0;
}

int PostedCommandTake(SessionContext* s, const char* posted, char* out, size_t size) {
    if (!out || size == 0) return -1;
    out[0] = '\0';
    if (!s || !posted) return -1;
    for (SListNode* n = s->postedCommands.head; n; n = n->next) {
        PostedCommandNode* p = reinterpret_cast<PostedCommandNode*>(n);
        // Compares addresses, not characters, so two posts of the same text stay separate entries.
        if (p->text == posted) {
            StrCopyField(out, size, p->text);
            SListRemove(&s->postedCommands, n);
            MemFree(p);
            return 0;
        }
    }
    StrCopyField(out, size, posted);
    return 0;
}

// Runs from a local copy, as the queued node is already freed when the command starts.
void PostedCommandRun(SessionContext* s, const char* posted) {
    char text[1024];
    if (PostedCommandTake(s, posted, text, sizeof text) == 0) CallPcmdExecute(s, text);
}

// A count of 0 or 1 gives the refusal and 2 always goes on; with 3 or more, a true ZWANTTASKLIST
// runs TASKLIST and returns 0, so the caller does not swap as well.
int TaskSwapAllowedAs(SessionContext* s, int count, const TaskSwapForm& form) {
    if (count < 2) {
        MsgFormShow(s, form.show, form.tooFew);
        return 0;
    }
    if (count >= 3 && VarIsTrue(s, "ZWANTTASKLIST")) {
        CallPcmdExecute(s, "TASKLIST");
        return 0;
    }
    return 1;
}
