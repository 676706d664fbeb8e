// The task list dialogs: the File Lists and open files of the session with their paths, the chosen
// one brought to the top; and the rows and answer of a screen's list of stacked panels.
#include "dialogs/tasklist.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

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
#include "dialogs/recentdlg.h"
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

// ---------------------------------------------------------------------------------------------
// The task list of a screen's stacked panels: its rows and the answer of a row's line command.

namespace {

const int kModeWidth = 6;  // the mode word, padded

// The path a File List's row names: its one path, "" for a list of several paths.
std::string FListRowPath(FList* fl) { return fl->paths.head && fl->paths.head->next ? "" : FListFirstPath(fl); }

const TaskPanelForm& FormOf(const ListForm& lf) { return *static_cast<const TaskPanelForm*>(lf.context); }

// A command of the screen with one operand: the name given, quoted, so that a blank or ';' in it
// stays part of the name.
void RunWithName(SessionContext* s, const ListForm& lf, const char* verb, const std::string& name) {
    if (CallPcmdWithName(s, verb, name.c_str()) != 0)
        DialectSayF(*lf.dialect, s, "", "Name too long for %s:\n\n%s", verb, name.c_str());
}

// A row of the list: a File List's path is shown whatever the line command; an edit's file by S
// alone, once its specification is whole after the arrow.
int TaskRowVerb(SessionContext* s, const DialogAnswerRow& r, const ListForm& lf) {
    const std::string& row = r.text;
    const size_t kindEnd = std::min(row.find(' '), row.size());
    const std::string kind = row.substr(0, kindEnd);
    const size_t textAt = std::min(row.find_first_not_of(' ', kindEnd), row.size());
    if (kind == "Flist") {
        RunWithName(s, lf, FormOf(lf).flistCommand, row.substr(textAt));
        return LIST_NEXT;
    }
    if (kind != "Browse" && kind != "Edit" && kind != "View") return LIST_NEXT;
    // The file specification follows the arrow (a name cut with "..." is no specification).
    std::string name, file;
    TaskListRowSplit(row, &name, &file);
    if (file.empty()) {
        DialectSayF(*lf.dialect, s, "DLGTASKLIST15", kFileRowNoFile, row.c_str());
        return LIST_STOP;
    }
    if (r.lcmd != "S") {
        DialectSayF(*lf.dialect, s, "DLGTASKLIST10",
                    "'%s' not supported in this list, use File List for full line command set", r.lcmd.c_str());
        return LIST_STOP;
    }
    RunWithName(s, lf, FormOf(lf).editCommand, file);
    return LIST_NEXT;
}

}  // namespace

int TaskPanelRowsPut(SessionContext* s, const TaskPanelForm& f, const std::vector<TaskPanel>& panels) {
    // An edit's row is its mode and name, its arrow lined up with the other edits'; a File List's
    // is its one path.
    std::vector<TaskListItem> items;
    int counted = 0;
    for (const TaskPanel& p : panels) {
        if (EditRecord* e = p.edit) {
            std::string mode = EditModeWord(e->mode);
            mode.resize(kModeWidth, ' ');
            items.push_back({mode + "  " + e->fileName, e->fullName});
        } else if (p.flist && !FListRowPath(p.flist).empty()) {
            items.push_back({"Flist   " + FListRowPath(p.flist), "", false});
        }
        if (p.edit || p.flist) counted++;
    }
    if (counted > 1) {
        TaskListRowsPut(s, kTaskPanelList, items);
        VarPut(s, (std::string(kTaskPanelList) + ".Top").c_str(), "0");
        return 0;
    }
    DialogShowAgain(s, *f.dialect, DLG_AGAIN_PANEL, "TASKLIST");
    f.dialect->say(s, "TASKLIST05", "Must have two or more active File Lists and/or Edits to have a task list.");
    return -1;
}

void TaskPanelAnswer(SessionContext* s, const DialogAnswer& a, const TaskPanelForm& f) {
    static const ListVerb kVerbs[] = {{'*', TaskRowVerb}, {}};
    const ListForm form = {.dialect = f.dialect, .name = "TASKLIST", .verbs = kVerbs,
        .none = {"DLGTASKLIST20", kLcmdMissing}, .stopWay = DLG_AGAIN_AT_ROW, .context = &f};
    ListWalk(s, a, form);
}
