// The command router of TobelEdition and its edit table.
#include "tobel/shell/router_te.h"

#include <cstring>

#include "core/session.h"
#include "core/tasks.h"
#include "edit/editrec.h"
#include "editcmd/editcmddispatch.h"
#include "tobel/dialogs/dialogrun_te.h"
#include "tobel/edit/editarea_te.h"
#include "tobel/filelist/flistcmds_te.h"
#include "tobel/shell/gencmds_te.h"
#include "tobel/shell/jump_te.h"
#include "tobel/core/msg_te.h"
#include "tobel/core/sessionsvc_te.h"
#include "tobel/core/stack_te.h"

const PcmdTableEntry EditCmdTableTe[] = {
#define EDIT_CMD_ROW_TE(word, code, listed) {#word, ETE_##word, listed},
    EDIT_CMD_ROWS_TE(EDIT_CMD_ROW_TE)
#undef EDIT_CMD_ROW_TE
    {"", 0, 0},
};

void EditCmdSwitchTe(SessionContext* s, const char* verb, const char* params, uint32_t code) {
    // The shared switch works on the edit of the task on top: that is the edit the panel shows.
    EditRecord* e = EditCurrentTe();
    TaskNode* task = e ? EditTaskOf(s, e) : nullptr;
    if (task && task != TaskTop(s)) TaskMakeTop(s, task);
    // The row names the shared Edit command by its word.
    EditCmdDispatch(s, verb, params, PcmdCodeOf(EditCmdTable, verb));
}

void DialogCmdRunTe(SessionContext* s, const char* verb, const char* params, uint32_t code) {
    if (code >= DLGCMD_BOTTOM && code <= DLGCMD_UP) DialogCmdSwitch(s, params, static_cast<int>(code - DLGCMD_BOTTOM));
}

void FListCmdRunTe(SessionContext* s, const char* verb, const char* params, uint32_t code) {
    FListPcmdSwitchTe(s, params, code);
}

PcmdContext PcmdContextTe(SessionContext* s) {
    PanelStackEntry* top = PanelStackTop();
    const char* kind = top ? top->kind : "";
    if (!strcmp(kind, "dialog")) return {DialogCmdTable, DialogCmdRunTe, 0, nullptr};
    if (!strcmp(kind, "task")) return {EditCmdTableTe, EditCmdSwitchTe, 1, top->edit};
    if (!strcmp(kind, "filelist")) return {FListCmdTableTe, FListCmdRunTe, 0, nullptr};
    return {nullptr, nullptr, 0, nullptr};
}

// A verb beginning with '=' jumps to the numbered option after it (the rest of the segment is not
// read); a refused jump shows the panel on top again.
static int JumpStep(SessionContext* s, const char* verb) {
    if (verb[0] != '=') return 0;
    if (UserDialogBlocks(s, "Not allowed to jump to menu or function (e.g. '=0.x')")) return 1;
    if (JumpExecute(s, verb + 1) != 0) {
        PanelStackPush(s, "dummy", "dummy");
        PanelBack(s);
    }
    return 1;
}

static const PcmdRouter kRouterTe = {PcmdContextTe, GeneralCmdTableTe, GeneralPcmdSwitchTe, JumpStep, MsgShowTe,
                                     "EPCMD10"};

int PcmdExecuteTe(SessionContext* s, const char* text) { return PcmdRoute(s, text, kRouterTe); }
