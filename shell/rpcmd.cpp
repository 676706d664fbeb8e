// The command history dialog (RPCMD, the "<-" button): recall, run again or remove a command.
#include "shell/rpcmd.h"

#include <cstdio>
#include <cstring>

#include "core/dialogstep.h"
#include "core/calls.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/dialogdef.h"
#include "shell/dispatch.h"
#include "core/history.h"

void DlgRpcmdOpen(SessionContext* s) {
    for (int i = 0; i < VYN_HISTORY_ENTRIES; i++) {
        char var[32];
        snprintf(var, sizeof var, "RPCMD.PCMDLIST.%d", i + 1);
        VarPut(s, var, s->commandHistory[i][0] ? s->commandHistory[i] : "-");
    }
    VarPutInt(s, "RPCMD.PCMDLIST.0", VYN_HISTORY_ENTRIES);
    VarPut(s, "RPCMD.POPUP.REPLY", "");
    VarPut(s, "RPCMD.PCMDLIST.REPLY.0", "");
    DialogOpen(s, "rpcmd", DlgRpcmdCommit);
}

// The dialog's own task is dropped and the dialog shown again with what the history holds now.
static void RpcmdAgain(SessionContext* s) {
    TaskFreeTop(s);
    UiCommandPost(s, "RPCMD");
}

// The quick File List panel, when it is the task right under the dialog.
static int PanelBelow(SessionContext* s) {
    TaskNode* top = TaskTop(s);
    if (!top || !top->link.next) return 0;
    TaskNode* below = reinterpret_cast<TaskNode*>(top->link.next);
    return below->kind == TASK_DIALOG && _stricmp(below->name, "FLISTQUICK") == 0;
}

void DlgRpcmdCommit(SessionContext* s) {
    char verb[64];
    StrCopyField(verb, *VarGet(s, "RPCMD.POPUP.REPLY") ? VarGet(s, "RPCMD.POPUP.REPLY") : "Retrieve");
    StrUpper(verb);
    if (strcmp(VarGet(s, "RPCMD.PCMDLIST.REPLY.0"), "1") != 0) {
        MsgShow(s, "", "Select a single command entry before applying operation.");
        RpcmdAgain(s);
        return;
    }
    char command[VYN_PCMD_HISTORY_WIDTH];  // an entry whole, however long the edition keeps them
    StrCopyField(command, VarGet(s, "RPCMD.PCMDLIST.REPLY.1"));
    if (strcmp(command, "-") == 0) {
        MsgShow(s, "", "Not allowed to apply line command to null entry.");
        RpcmdAgain(s);
        return;
    }
    int panel = PanelBelow(s);
    switch (verb[0]) {
    case 'E':
        PcmdHistoryRecord(s, command);
        if (panel) {
            VarPut(s, "ZQL.PCMD.EXECUTE", command);
            TaskPop(s);
            return;
        }
        TaskPop(s);
        CallPcmdExecute(s, command);
        return;
    case 'R':
        if (panel) {
            VarPut(s, "ZQL.PCMD.RETRIEVE", command);
            TaskPop(s);
            return;
        }
        TaskPop(s);
        UiCmdFieldSet(s, command);
        UiFocus(s, nullptr, UI_FOCUS_CMDFIELD);
        return;
    case 'X':
        for (int i = 0; i < VYN_HISTORY_ENTRIES; i++) {
            if (strcmp(s->commandHistory[i], command) == 0) {
                PcmdHistoryRemove(s, i + 1);
                break;
            }
        }
        RpcmdAgain(s);
        return;
    default:
        return;
    }
}
