// The task list dialog: the File Lists and open files of the session with their paths; the chosen
// one is brought to the top.
#include "dialogs/tasklist.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/calls.h"
#include "core/dialogstep.h"
#include "core/listrows.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/dialogdef.h"
#include "dialogs/listwalk.h"
#include "edit/editrec.h"
#include "filelist/flist.h"

static const int TASKLIST_COUNT_MAX = 16;  // tasks counted for the refusal
static const char kArrow[] = "--> ";

static TaskNode* TaskOfNode(DListNode* n) { return reinterpret_cast<TaskNode*>(n); }

int TaskListNameDetail(TaskNode* t, char* name, unsigned nameSize, char* detail, unsigned detailSize) {
    if (t->kind == TASK_EDIT && t->edit) {
        snprintf(name, nameSize, "%s", t->edit->fileName);
        snprintf(detail, detailSize, "%s", t->edit->fullName);
        return 1;
    }
    if (t->kind == TASK_FLIST && t->flist) {
        snprintf(name, nameSize, "%d-FileList", t->flist->number);
        const char* path = t->flist->path;
        snprintf(detail, detailSize, "%s", *path ? path : "\\Multipath\\");
        return 1;
    }
    return 0;
}

void DlgTaskListOpen(SessionContext* s) {
    int count = 0;
    for (DListNode* n = s->taskList.head; n && count < TASKLIST_COUNT_MAX; n = n->next) {
        TaskNode* t = TaskOfNode(n);
        if ((t->kind == TASK_EDIT && t->edit) || (t->kind == TASK_FLIST && t->flist)) count++;
    }
    if (count < 2) {
        MsgShow(s, "TASKLIST05", "Must have two or more active Edits to have a task list.");
        return;
    }
    VarPut(s, "TASKLIST.POPUP.REPLY", "");
    VarPut(s, "TASKLIST.LIST.REPLY.0", "");
    char name[VYN_PATH_MAX + 16], detail[VYN_PATH_MAX + 16];
    std::vector<TaskListItem> items;
    for (DListNode* n = s->taskList.head; n; n = n->next)
        if (TaskListNameDetail(TaskOfNode(n), name, sizeof name, detail, sizeof detail)) items.push_back({name, detail});
    TaskListRowsPut(s, "TASKLIST.LIST", items);
    DialogOpen(s, "TASKLIST", DlgTaskListCommit);
}

// S: the task the row names comes on top, the list gone.
static int VerbSelect(SessionContext* s, const DialogAnswerRow& r, const ListForm&) {
    std::string rowName, rowDetail;
    TaskListRowSplit(r.text, &rowName, &rowDetail);

    // An edit is known by its full file spec; a File List by its whole name and path, so that an
    // edit whose file name begins with a number never stands for the File List of that number.
    TaskNode* found = nullptr;
    char name[VYN_PATH_MAX + 16], detail[VYN_PATH_MAX + 16];
    for (DListNode* n = s->taskList.head; n && !found; n = n->next) {
        TaskNode* t = TaskOfNode(n);
        if (!TaskListNameDetail(t, name, sizeof name, detail, sizeof detail)) continue;
        if (rowDetail != detail) continue;
        if (t->kind == TASK_EDIT || rowName == name) found = t;
    }
    TaskPop(s);
    if (found) TaskMakeTop(s, found);
    return LIST_DONE;
}

void DlgTaskListCommit(SessionContext* s) {
    static const ListVerb kVerbs[] = {
        {'S', VerbSelect, "You must select an entry before applying verb.", DLG_AGAIN_POSTED},
        {},
    };
    static const ListForm kForm = {.dialect = &kDialectShared, .name = "TASKLIST", .verbs = kVerbs,
        .unknown = {"", "Only file operation allowed is SELECT"}, .unknownStep = LIST_STOP,
        .stopWay = DLG_AGAIN_POSTED, .firstRowOnly = 1};
    DialogAnswer a = DialogAnswerOfReplies(s, "TASKLIST", "TASKLIST.LIST");
    if (!*VarGet(s, "TASKLIST.POPUP.REPLY")) a.verb = "SELECT";
    for (DialogAnswerRow& r : a.rows) r.lcmd = a.verb;
    if (a.verb[0] == 'S' && a.rows.size() > 1) {
        MsgShow(s, "", "Only allowed to select one entry.");
        ListShowAgain(s, kForm, DLG_AGAIN_POSTED);
        return;
    }
    ListWalk(s, a, kForm);
}

// A row with an arrow: the name (cut to the longest shown), blanks up to width, the arrow and the detail.
static std::string TaskListRow(const std::string& name, size_t width, const std::string& detail) {
    std::string row = name.size() > static_cast<size_t>(TASKLIST_NAME_MAX)
                          ? name.substr(0, TASKLIST_NAME_MAX - 3) + "..."
                          : name;
    if (row.size() < width) row.resize(width, ' ');
    return row + " " + kArrow + detail;
}

int TaskListRowsPut(SessionContext* s, const char* list, const std::vector<TaskListItem>& items) {
    size_t width = 0;
    for (const TaskListItem& item : items)
        if (item.arrow) width = std::max(width, std::min(item.name.size(), static_cast<size_t>(TASKLIST_NAME_MAX)));
    std::vector<std::string> rows;
    for (const TaskListItem& item : items) rows.push_back(item.arrow ? TaskListRow(item.name, width, item.detail) : item.name);
    return ListRowsPut(s, list, rows);
}

void TaskListRowSplit(const std::string& row, std::string* name, std::string* detail) {
    const size_t arrow = row.find(kArrow);
    const std::string before = row.substr(0, arrow);
    *name = before.substr(0, before.find_last_not_of(' ') + 1);
    const size_t from = arrow == std::string::npos ? row.size() : row.find_first_not_of(' ', arrow + strlen(kArrow));
    *detail = from == std::string::npos ? "" : row.substr(from);
}
