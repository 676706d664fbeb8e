// The command router of TobelEdition and its edit table.
#include "tobel/shell/router_te.h"

#include <cstring>

#include "core/msg.h"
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
#include "shell/gencmds.h"
#include "tobel/core/stack_te.h"

const PcmdTableEntry EditCmdTableTe[] = {
    {"BOTTOM", ETE_BOTTOM, 1},
    {"BOUNDS", ETE_BOUNDS, 1},
    {"CAPS", ETE_CAPS, 1},
    {"CHANGE", ETE_CHANGE, 1},
    {"CHANGEFP", ETE_CHANGEFP, 1},
    {"CHARSET", ETE_CHARSET, 1},
    {"COLORMAP", ETE_COLORMAP, 1},
    {"COLSCOPY", ETE_COLSCOPY, 1},
    {"COLSCUT", ETE_COLSCUT, 1},
    {"COLSDELETE", ETE_COLSDELETE, 1},
    {"COLSINSERT", ETE_COLSINSERT, 1},
    {"COLSMOVE", ETE_COLSMOVE, 1},
    {"COLSPASTE", ETE_COLSPASTE, 1},
    {"COPY", ETE_COPY, 1},
    {"COPYL", ETE_COPYL, 1},
    {"CREATE", ETE_CREATE, 1},
    {"CURSORMOVE", ETE_CURSORMOVE, 1},
    {"CUT", ETE_CUT, 1},
    {"DATA", ETE_DATA, 1},
    {"DATALINE", ETE_DATALINE, 1},
    {"DELETE", ETE_DELETE, 1},
    {"DELWORD", ETE_DELWORD, 1},
    {"DOWN", ETE_DOWN, 1},
    {"EXCLUDE", ETE_EXCLUDE, 1},
    {"EXPORT", ETE_EXPORT, 1},
    {"FIND", ETE_FIND, 1},
    {"FINDHK", ETE_FINDHK, 1},
    {"FLIP", ETE_FLIP, 1},
    {"FUZZYDATE", ETE_FUZZYDATE, 1},
    {"HELP", ETE_HELP, 0},
    {"HEX", ETE_HEX, 1},
    {"HEXIN", ETE_HEXIN, 1},
    {"HIDE", ETE_HIDE, 1},
    {"INSERTLINE", ETE_INSERTLINE, 1},
    {"LABELS", ETE_LABELS, 1},
    {"LEFT", ETE_LEFT, 1},
    {"LOCATE", ETE_LOCATE, 1},
    {"MATCH", ETE_MATCH, 1},
    {"MAXRECLEN", ETE_MAXRECLEN, 1},
    {"MERGEMSG", ETE_MERGEMSG, 1},
    {"NOTELINE", ETE_NOTELINE, 1},
    {"NUMBER", ETE_NUMBER, 1},
    {"PASTE", ETE_PASTE, 1},
    {"PRINT", ETE_PRINT, 1},
    {"PROFILE", ETE_PROFILE, 1},
    {"RCHANGE", ETE_RCHANGE, 1},
    {"RECOLOR", ETE_RECOLOR, 1},
    {"RENUMBER", ETE_RENUMBER, 1},
    {"REPLACE", ETE_REPLACE, 1},
    {"RESET", ETE_RESET, 1},
    {"RFIND", ETE_RFIND, 1},
    {"RIGHT", ETE_RIGHT, 1},
    {"RULER", ETE_RULER, 1},
    {"SAVE", ETE_SAVE, 1},
    {"SAVEAS", ETE_SAVEAS, 1},
    {"SELECT", ETE_SELECT, 1},
    {"SETEOR", ETE_SETEOR, 1},
    {"SHOWEOL", ETE_SHOWEOL, 1},
    {"SHOWRAM", ETE_SHOWRAM, 0},
    {"SORT", ETE_SORT, 1},
    {"STOLOWER", ETE_STOLOWER, 1},
    {"STOUPPER", ETE_STOUPPER, 1},
    {"SXCLUDE", ETE_SXCLUDE, 1},
    {"TAGFIND", ETE_TAGFIND, 1},
    {"TEMPLATE", ETE_TEMPLATE, 1},
    {"TABS", ETE_TABS, 0},
    {"TOP", ETE_TOP, 1},
    {"UNDO", ETE_UNDO, 1},
    {"UNNUMBER", ETE_UNNUMBER, 1},
    {"UP", ETE_UP, 1},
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
    if (kGeneralCmdFormsTe.refused(s, "Not allowed to jump to menu or function (e.g. '=0.x')")) return 1;
    if (JumpExecute(s, verb + 1) != 0) {
        PanelStackPush(s, "dummy", "dummy");
        PanelBack(s);
    }
    return 1;
}

static const PcmdRouter kRouterTe = {PcmdContextTe, GeneralCmdTableTe, GeneralPcmdSwitchTe, JumpStep, MsgShowTe,
                                     "EPCMD10"};

int PcmdExecuteTe(SessionContext* s, const char* text) { return PcmdRoute(s, text, kRouterTe); }
