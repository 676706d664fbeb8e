// The command router of TobelEdition, its contexts and its edit table.
#include "tobel/shell/router_te.h"

#include <cassert>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/itemlist.h"
#include "core/tasks.h"
#include "edit/editrec.h"
#include "editcmd/editcmddispatch.h"
#include "tobel/dialogs/dialogrun_te.h"
#include "tobel/edit/editarea_te.h"
#include "tobel/filelist/flistcmds_te.h"
#include "tobel/shell/gencmds_te.h"
#include "tobel/shell/jump_te.h"
#include "tobel/core/msg_te.h"
#include "tobel/core/stack_te.h"

namespace {

// The Edit words this edition has not: DELEOL is one of its general commands.
const char* const kEditWordsNotTe[] = {"ANNOTATION", "COLSALIGN", "DELEOL", "IMPORT", "XSTACK", nullptr};
const uint32_t EDIT_CODE_FIRST_TE = 8;
const uint32_t EDIT_CODE_LAST_TE = 77;

// The shared Edit table's rows of this edition's words, renumbered, and the closing empty row;
// beside them, by each row's place, the code of the shared row it was made from.
struct EditTableTe {
    std::vector<PcmdTableEntry> rows;
    std::vector<uint32_t> shared;
};

EditTableTe EditTableMake() {
    EditTableTe t;
    for (const PcmdTableEntry* r = EditCmdTable; r->word[0]; r++) {
        if (WordListed(kEditWordsNotTe, r->word)) continue;
        t.rows.push_back({r->word, EDIT_CODE_FIRST_TE + static_cast<uint32_t>(t.rows.size()), r->listed});
        t.shared.push_back(r->code);
    }
    // The numbers are fixed: a word the shared table gains is this edition's word too, or one it has not.
    assert(!t.rows.empty() && t.rows.back().code == EDIT_CODE_LAST_TE);
    t.rows.push_back({"", 0, 0});
    return t;
}

const EditTableTe& EditTable() {
    static const EditTableTe table = EditTableMake();
    return table;
}

// The edit context's switch: the shared Edit command of the row, on the edit the panel shows.
void EditCmdSwitchTe(SessionContext* s, const char* verb, const char* params, uint32_t code) {
    // The shared switch works on the edit of the task on top: that is the edit the panel shows.
    EditRecord* e = EditCurrentTe();
    TaskNode* task = e ? EditTaskOf(s, e) : nullptr;
    if (task && task != TaskTop(s)) TaskMakeTop(s, task);
    // The row's code gives the shared row it was made from, and so its code.
    assert(code >= EDIT_CODE_FIRST_TE && code <= EDIT_CODE_LAST_TE);
    EditCmdDispatch(s, verb, params, EditTable().shared[code - EDIT_CODE_FIRST_TE]);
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
    if (!strcmp(kind, "task")) return {EditTable().rows.data(), EditCmdSwitchTe, 1, top->edit};
    if (!strcmp(kind, "filelist")) return {FListCmdTableTe, FListCmdRunTe, 0, nullptr};
    return {nullptr, nullptr, 0, nullptr};
}

const PcmdRouter kRouterTe = {PcmdContextTe, GeneralCmdTableTe, GeneralPcmdSwitchTe, JumpStepTe, MsgShowTe,
                               "EPCMD10"};

}  // namespace

int PcmdExecuteTe(SessionContext* s, const char* text) { return PcmdRoute(s, text, kRouterTe); }
