// The task bar: one tab per open edit and File List (at most 16), in task-list order, shown while
// any is open; a click on a tab brings its task to the top.
#include "shell/taskbar.h"

#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/calls.h"
#include "core/msg.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "edit/editrec.h"
#include "filelist/flisttask.h"

// Fills a fixed list of slots from the task list and leads a clicked slot back to its task.
// TaskBarUpdate turns the window width into a number of characters, lets TaskTabsBuild fill and
// clip the slots, then reports the layout change. Slots are matched by number, not by a task
// pointer: TaskTabClick compares an edit's number, or reads a File List's from the start of its
// caption, so the caption format and that reading must stay in step.
static TaskTabSlot* SlotOf(SListNode* n) { return reinterpret_cast<TaskTabSlot*>(n); }

// The caption of a File List's tab: its number, '-', then its path or "FileList".
static void FListTabText(SessionContext* s, FList* fl, char* out, size_t size) {
    char tail[VYN_PATH_MAX] = "FileList";
    if (_stricmp(VarGet(s, "ZTASKBARFLISTTABSTYLE"), "Path") == 0) {
        StrCopyField(tail, fl->path);
        if (!tail[0]) StrCopyField(tail, "Multipath");
        else PathAddBackslash(tail);
    }
    snprintf(out, size, "%d-%s", fl->number, tail);
}

int TaskTabsBuild(SessionContext* s, int room, int* clipped) {
    *clipped = 0;
    // Slots are reused, so all are emptied first; those not filled below stay TASKTAB_NONE.
    for (SListNode* n = s->taskTabList.head; n; n = n->next) {
        TaskTabSlot* t = SlotOf(n);
        t->kind = TASKTAB_NONE;
        t->length = t->editNumber = t->clipped = 0;
        t->text[0] = '\0';
    }
    SListNode* slot = s->taskTabList.head;
    int count = 0;
    // Stops when either list ends, so tasks beyond the last slot get no tab. Tasks with neither
    // edit nor File List use up no slot.
    for (DListNode* d = s->taskList.head; d && slot; d = d->next) {
        TaskNode* task = reinterpret_cast<TaskNode*>(d);
        TaskTabSlot* t = SlotOf(slot);
        if (task->edit) {
            t->kind = TASKTAB_EDIT;
            t->editNumber = static_cast<uint32_t>(task->edit->taskNumber);
            StrCopyField(t->text, task->edit->fileName);
        } else if (task->flist) {
            t->kind = TASKTAB_FLIST;
            FListTabText(s, task->flist, t->text, sizeof t->text);
        } else {
            continue;
        }
        t->length = static_cast<uint32_t>(strlen(t->text));
        slot = slot->next;
        count++;
    }
    // Each tab needs its text plus two characters.
    int need = 0;
    for (SListNode* n = s->taskTabList.head; n; n = n->next)
        if (SlotOf(n)->kind != TASKTAB_NONE) need += static_cast<int>(SlotOf(n)->length) + 2;
    // Takes one character at a time from the longest tab, so long names shrink towards each other.
    // Lengths 8, 20 and 12 need 46; with room for 40, the 20 drops to 14. The first tab is never
    // clipped and no tab goes below 6, so the tabs may still exceed the room.
    while (need > room) {
        TaskTabSlot* longest = nullptr;
        for (SListNode* n = s->taskTabList.head ? s->taskTabList.head->next : nullptr; n; n = n->next) {
            TaskTabSlot* t = SlotOf(n);
            if (t->kind != TASKTAB_NONE && t->length >= 7 && (!longest || t->length > longest->length)) longest = t;
        }
        if (!longest) break;
        longest->clipped = 1;
        longest->text[--longest->length] = '\0';
        need--;
    }
    for (SListNode* n = s->taskTabList.head; n; n = n->next) {
        TaskTabSlot* t = SlotOf(n);
        if (!t->clipped) continue;
        assert(t->length >= 3);
        // The dots overwrite the last three characters kept, so the length already counted still
        // holds.
        memcpy(t->text + t->length - 3, "...", 3);
        *clipped = 1;
    }
    return count;
}

void TaskBarUpdate(SessionContext* s) {
    int width = 0, height = 0;
    UiClientSize(s, &width, &height);
    // A width of 802 with characters 8 wide gives 99; an unknown character width gives no room.
    int room = s->charWidth > 0 ? (width - 2) / s->charWidth - 1 : 0;
    int clipped = 0;
    int tabs = TaskTabsBuild(s, room, &clipped);
    if (tabs == 0 || !s->taskBarRefresh) {
        // Emptying the kinds makes TaskTabClick ignore these slots.
        for (SListNode* n = s->taskTabList.head; n; n = n->next) SlotOf(n)->kind = TASKTAB_NONE;
        UiLayoutChanged(s, UI_PART_TASKS);
        return;
    }
    // Names are clipped only on a task bar that is shown.
    if (clipped && UiLayoutHas(UI_PART_TASKS))
        MsgShowOnce(s, &s->taskBarClipMsgShown, "TASKBAR10", "%s",
                    "In TaskBar, one or more names are clipped to fit in available space.\n\nTo see full names, "
                    "increase main window size, or use menu WINDOW, item TASKLIST.\n\nThis message will not repeat.");
    UiLayoutChanged(s, UI_PART_TASKS);
}

void TaskTabClick(SessionContext* s, const TaskTabSlot* tab) {
    if (!tab || tab->kind == TASKTAB_NONE) return;
    // "3-FileList" yields 3; the value is used only for File List tabs.
    int flistNumber = atoi(tab->text);
    TaskNode* found = nullptr;
    for (DListNode* d = s->taskList.head; d && !found; d = d->next) {
        TaskNode* task = reinterpret_cast<TaskNode*>(d);
        if (tab->kind == TASKTAB_EDIT && task->edit && static_cast<uint32_t>(task->edit->taskNumber) == tab->editNumber)
            found = task;
        else if (tab->kind == TASKTAB_FLIST && task->flist && task->flist->number == flistNumber)
            found = task;
    }
    // The task may have ended since the tabs were built.
    if (!found) return;
    if (found != TaskTop(s)) {
        TaskMakeTop(s, found);
        if (found->flist) FListTitleText(s);
        return;
    }
    MsgShowF(s, "TASKBAR05", "Already top task:\n%s", found->name);
    UiFocus(s, nullptr, UI_FOCUS_CMDFIELD);
}
