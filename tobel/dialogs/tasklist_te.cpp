// The save-deleted types list's line commands, the question before a SORT, and the task list of
// the edits and File Lists on the panel stack.
#include "tobel/dialogs/tasklist_te.h"

#include <vector>

#include "core/session.h"
#include "core/vars.h"
#include "dialogs/listwalk.h"
#include "dialogs/savedeldlg.h"
#include "dialogs/sortaction.h"
#include "dialogs/tasklist.h"
#include "tobel/dialogs/dialogrun_te.h"
#include "tobel/edit/editarea_te.h"
#include "tobel/dialogs/dialogcmd_te.h"
#include "tobel/core/stack_te.h"
#include "tobel/core/session_te.h"

namespace {

// The task list's rows, and the commands that show a panel of it again.
const TaskPanelForm kTaskPanels = {&kDialectTe, "swapflist", "swapdirect"};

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
    std::vector<TaskPanel> panels;
    for (DListNode* n = Te()->panelStack.head; n; n = n->next) {
        PanelStackEntry* entry = reinterpret_cast<PanelStackEntry*>(n);
        panels.push_back({entry->edit, entry->flist});
    }
    if (TaskPanelRowsPut(s, kTaskPanels, panels) == 0) DialogRunTe(s, "TaskList");
}

void DlgTaskListCommitTe(SessionContext* s) { TaskPanelAnswer(s, DialogAnswerTe(s, kTaskPanelList), kTaskPanels); }
