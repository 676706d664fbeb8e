// The save-deleted types list's line commands, the question before a SORT, and the task list of
// the edits and File Lists on the panel stack.
#include "tobel/dialogs/tasklist_te.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/calls.h"
#include "core/session.h"
#include "core/vars.h"
#include "dialogs/listwalk.h"
#include "dialogs/savedeldlg.h"
#include "dialogs/sortaction.h"
#include "dialogs/tasklist.h"
#include "edit/editrec.h"
#include "filelist/flist.h"
#include "tobel/dialogs/dialogrun_te.h"
#include "tobel/edit/editarea_te.h"
#include "tobel/dialogs/dialogcmd_te.h"
#include "tobel/core/msg_te.h"
#include "tobel/core/stack_te.h"
#include "tobel/core/session_te.h"

namespace {

const char kTaskRows[] = "TaskList.List";
const int kModeWidth = 6;    // the mode word, padded

// The path a File List's row names: its one path, "" for a list of several paths.
std::string FListRowPath(FList* fl) { return fl->paths.head && fl->paths.head->next ? "" : FListFirstPath(fl); }

// A primary command with one operand: the name given, quoted, so that a blank or ';' in it stays
// part of the name.
void RunWithName(SessionContext* s, const char* verb, const std::string& name) {
    if (CallPcmdWithName(s, verb, name.c_str()) != 0)
        MsgShowTeF(s, "", "Name too long for %s:\n\n%s", verb, name.c_str());
}

}  // namespace

void DlgSaveDeletedTypesCommitTe(SessionContext* s) {
    // D takes each row's type out; another letter ends the walk; the list comes again in any case.
    static const ListVerb kVerbs[] = {{'D', SaveDeletedVerbDelete}, {}};
    static const ListForm kForm = {.dialect = &kDialectTe, .name = "SAVEDELETEDTYPES", .verbs = kVerbs,
        .none = {"", kLcmdMissing}, .noneWay = DLG_AGAIN_REOPEN, .unknown = {"", kLcmdNotSupported},
        .unknownStep = LIST_STOP, .stopWay = DLG_AGAIN_REOPEN, .againWay = DLG_AGAIN_REOPEN};
    ListWalk(s, DialogAnswerTe(s, "SaveDeletedTypes.List"), kForm);
}

void DlgSortActionOpen(SessionContext* s) {
    if (SortActionAsk(s) == 0) {
        DialogRunTe(s, "SortAction");
        return;
    }
    // The remembered answer at once, through the commit of a placeholder for the question.
    PanelStackPush(s, "dialog", "dummy");
    DlgSortActionCommit(s);
}

void DlgSortActionCommit(SessionContext* s) {
    PanelBack(s);
    SortActionTake(s, kDialectTe, EditCurrentTe());
}

void DlgTaskListOpenTe(SessionContext* s) {
    // An edit's row is its mode and name, its arrow lined up with the other edits'; a File List's
    // is its one path (a list of several paths counts, and has no row).
    std::vector<TaskListItem> items;
    int counted = 0;
    for (DListNode* n = Te()->panelStack.head; n; n = n->next) {
        PanelStackEntry* entry = reinterpret_cast<PanelStackEntry*>(n);
        if (EditRecord* e = entry->edit) {
            std::string mode = EditModeWord(e->mode);
            mode.resize(kModeWidth, ' ');
            items.push_back({mode + "  " + e->fileName, e->fullName});
        } else if (entry->flist && !FListRowPath(entry->flist).empty()) {
            items.push_back({"Flist   " + FListRowPath(entry->flist), "", false});
        }
        if (entry->edit || entry->flist) counted++;
    }
    if (counted > 1) {
        TaskListRowsPut(s, kTaskRows, items);
        VarPut(s, "TaskList.List.Top", "0");
        DialogRunTe(s, "TaskList");
        return;
    }
    PanelReshow(s);
    MsgShowTe(s, "TASKLIST05", "Must have two or more active File Lists and/or Edits to have a task list.");
}

namespace {

// A row of the list: a File List's path is shown whatever the line command; an edit's file by S
// alone, once its specification is whole after the arrow.
int TaskRowVerb(SessionContext* s, const DialogAnswerRow& r, const ListForm&) {
    const std::string& row = r.text;
    const size_t kindEnd = std::min(row.find(' '), row.size());
    const std::string kind = row.substr(0, kindEnd);
    const size_t textAt = std::min(row.find_first_not_of(' ', kindEnd), row.size());
    if (kind == "Flist") {
        RunWithName(s, "swapflist", row.substr(textAt));
        return LIST_NEXT;
    }
    if (kind != "Browse" && kind != "Edit" && kind != "View") return LIST_NEXT;
    // The file specification follows the arrow (a name cut with "..." is no specification).
    std::string name, file;
    TaskListRowSplit(row, &name, &file);
    if (file.empty()) {
        MsgShowTeF(s, "DLGTASKLIST15", "No file name on '%s'", row.c_str());
        return LIST_STOP;
    }
    if (r.lcmd != "S") {
        MsgShowTeF(s, "DLGTASKLIST10", "'%s' not supported in this list, use File List for full line command set",
                   r.lcmd.c_str());
        return LIST_STOP;
    }
    RunWithName(s, "swapdirect", file);
    return LIST_NEXT;
}

}  // namespace

void DlgTaskListCommitTe(SessionContext* s) {
    static const ListVerb kVerbs[] = {{'*', TaskRowVerb}, {}};
    static const ListForm kForm = {.dialect = &kDialectTe, .name = "TASKLIST", .verbs = kVerbs,
        .none = {"DLGTASKLIST20", kLcmdMissing}, .stopWay = DLG_AGAIN_AT_ROW};
    ListWalk(s, DialogAnswerTe(s, kTaskRows), kForm);
}
