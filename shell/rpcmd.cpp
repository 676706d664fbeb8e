// The command history dialog (RPCMD, the "<-" button): recall, run again or remove a command.
#include "shell/rpcmd.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/dialogstep.h"
#include "core/calls.h"
#include "core/listrows.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/dialogdef.h"
#include "dialogs/listwalk.h"
#include "shell/dispatch.h"
#include "core/history.h"

void DlgRpcmdOpen(SessionContext* s) {
    std::vector<std::string> rows;
    for (int i = 0; i < VYN_HISTORY_ENTRIES; i++) rows.push_back(s->commandHistory[i][0] ? s->commandHistory[i] : "-");
    ListRowsPut(s, "RPCMD.PCMDLIST", rows);
    VarPut(s, "RPCMD.POPUP.REPLY", "");
    VarPut(s, "RPCMD.PCMDLIST.REPLY.0", "");
    DialogOpen(s, "rpcmd", DlgRpcmdCommit);
}

const char kRpcmdNullEntry[] = "Not allowed to apply line command to null entry.";

// The quick File List panel, when it is the task right under the dialog.
static int PanelBelow(SessionContext* s) {
    TaskNode* top = TaskTop(s);
    if (!top || !top->link.next) return 0;
    TaskNode* below = reinterpret_cast<TaskNode*>(top->link.next);
    return below->kind == TASK_DIALOG && _stricmp(below->name, "FLISTQUICK") == 0;
}

static const RpcmdRecall& RecallOf(const ListForm& f) { return *static_cast<const RpcmdRecall*>(f.context); }

int RpcmdVerbRun(SessionContext* s, const DialogAnswerRow& row, const ListForm& f) {
    RecallOf(f).recall(s, f, row.text.c_str(), 1);
    return LIST_DONE;
}

int RpcmdVerbRecall(SessionContext* s, const DialogAnswerRow& row, const ListForm& f) {
    RecallOf(f).recall(s, f, row.text.c_str(), 0);
    return LIST_DONE;
}

int RpcmdVerbRemove(SessionContext* s, const DialogAnswerRow& row, const ListForm&) {
    for (int i = 0; i < VYN_HISTORY_ENTRIES; i++) {
        if (row.text == s->commandHistory[i]) {
            PcmdHistoryRemove(s, i + 1);
            break;
        }
    }
    return LIST_AGAIN;
}

// The command recorded and run, or put in the command field; with the quick File List panel under
// the dialog, handed to it instead.
static void RecallShared(SessionContext* s, const ListForm& f, const char* command, int run) {
    const std::string text = command;  // the row may go with the dialog
    const int panel = PanelBelow(s);
    if (run) PcmdHistoryRecord(s, text.c_str());
    if (panel) VarPut(s, run ? "ZQL.PCMD.EXECUTE" : "ZQL.PCMD.RETRIEVE", text.c_str());
    ListShowAgain(s, f, DLG_AGAIN_BACK);
    if (panel) return;
    if (run) {
        CallPcmdExecute(s, text.c_str());
        return;
    }
    UiCmdFieldSet(s, text.c_str());
    UiFocus(s, nullptr, UI_FOCUS_CMDFIELD);
}

const ListVerb kRpcmdVerbs[] = {{'E', RpcmdVerbRun}, {'R', RpcmdVerbRecall}, {'X', RpcmdVerbRemove}, {}};

void DlgRpcmdCommit(SessionContext* s) {
    static const RpcmdRecall kRecall = {RecallShared};
    // The dialog's own task is dropped and the dialog shown again with what the history holds now.
    static const ListForm kForm = {.dialect = &kDialectShared, .name = "RPCMD", .command = "RPCMD", .verbs = kRpcmdVerbs,
        .unknownStep = LIST_DONE, .marker = {"", kRpcmdNullEntry}, .markerRow = "-", .stopWay = DLG_AGAIN_POSTED,
        .againWay = DLG_AGAIN_POSTED, .context = &kRecall};
    DialogAnswer a = DialogAnswerOfReplies(s, "RPCMD", "RPCMD.PCMDLIST");
    a.verb = *VarGet(s, "RPCMD.POPUP.REPLY") ? VarGet(s, "RPCMD.POPUP.REPLY") : "Retrieve";
    for (char& c : a.verb) c = AsciiUpper(c);
    if (strcmp(VarGet(s, "RPCMD.PCMDLIST.REPLY.0"), "1") != 0) {
        MsgShow(s, "", "Select a single command entry before applying operation.");
        ListShowAgain(s, kForm, DLG_AGAIN_POSTED);
        return;
    }
    a.rows.resize(1);
    a.rows[0].lcmd = a.verb;
    ListWalk(s, a, kForm);
}
