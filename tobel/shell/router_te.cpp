// The command router of TobelEdition, its contexts and its edit table.
#include "tobel/shell/router_te.h"

#include <cassert>
#include <cstdint>
#include <cstring>
#include <vector>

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

namespace {

// The Edit words this edition has not: DELEOL is one of its general commands.
const char* const kEditWordsNotTe[] = {"ANNOTATION", "COLSALIGN", "DELEOL", "IMPORT", "XSTACK"};
const uint32_t EDIT_CODE_FIRST_TE = 8;
const uint32_t EDIT_CODE_LAST_TE = 77;

bool EditWordTe(const char* word) {
    for (const char* w : kEditWordsNotTe)
        if (!strcmp(w, word)) return false;
    return true;
}

// The shared Edit table's rows of this edition's words, renumbered, and the closing empty row.
std::vector<PcmdTableEntry> EditTableMake() {
    std::vector<PcmdTableEntry> rows;
    for (const PcmdTableEntry* r = EditCmdTable; r->word[0]; r++)
        if (EditWordTe(r->word))
            rows.push_back({r->word, EDIT_CODE_FIRST_TE + static_cast<uint32_t>(rows.size()), r->listed});
    // The numbers are fixed: a word the shared table gains is this edition's word too, or one it has not.
    assert(!rows.empty() && rows.back().code == EDIT_CODE_LAST_TE);
    rows.push_back({"", 0, 0});
    return rows;
}

const PcmdTableEntry* EditCmdTableTe() {
    static const std::vector<PcmdTableEntry> table = EditTableMake();
    return table.data();
}

// The edit context's switch: the shared Edit command of the verb, on the edit the panel shows.
void EditCmdSwitchTe(SessionContext* s, const char* verb, const char* params, uint32_t code) {
    // The shared switch works on the edit of the task on top: that is the edit the panel shows.
    EditRecord* e = EditCurrentTe();
    TaskNode* task = e ? EditTaskOf(s, e) : nullptr;
    if (task && task != TaskTop(s)) TaskMakeTop(s, task);
    // The row names the shared Edit command by its word.
    EditCmdDispatch(s, verb, params, PcmdCodeOf(EditCmdTable, verb));
}

// The dialog context's switch: DialogCmdSwitch with the row's code less 1 (codes 1 to 7).
void DialogCmdRunTe(SessionContext* s, const char* verb, const char* params, uint32_t code) {
    if (code >= DLGCMD_BOTTOM && code <= DLGCMD_UP) DialogCmdSwitch(s, params, static_cast<int>(code - DLGCMD_BOTTOM));
}

// The File List context's switch: FListPcmdSwitchTe with the operand and the code.
void FListCmdRunTe(SessionContext* s, const char* verb, const char* params, uint32_t code) {
    FListPcmdSwitchTe(s, params, code);
}

// The context of the panel on top.
PcmdContext PcmdContextTe(SessionContext* s) {
    PanelStackEntry* top = PanelStackTop();
    const char* kind = top ? top->kind : "";
    if (!strcmp(kind, "dialog")) return {DialogCmdTable, DialogCmdRunTe, 0, nullptr};
    if (!strcmp(kind, "task")) return {EditCmdTableTe(), EditCmdSwitchTe, 1, top->edit};
    if (!strcmp(kind, "filelist")) return {FListCmdTableTe, FListCmdRunTe, 0, nullptr};
    return {nullptr, nullptr, 0, nullptr};
}

// A verb beginning with '=' jumps to the numbered option after it (the rest of the segment is not
// read); a refused jump shows the panel on top again.
int JumpStep(SessionContext* s, const char* verb) {
    if (verb[0] != '=') return 0;
    if (UserDialogBlocks(s, "Not allowed to jump to menu or function (e.g. '=0.x')")) return 1;
    if (JumpExecute(s, verb + 1) != 0) PanelReshow(s);
    return 1;
}

const PcmdRouter kRouterTe = {PcmdContextTe, GeneralCmdTableTe, GeneralPcmdSwitchTe, JumpStep, MsgShowTe,
                               "EPCMD10"};

}  // namespace

int PcmdExecuteTe(SessionContext* s, const char* text) { return PcmdRoute(s, text, kRouterTe); }
