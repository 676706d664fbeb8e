// TobelEdition's Create and Display Options dialogs.
#include "tobel/dialogs/displaydlg_te.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/optgroups.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "dialogs/filecmddlg.h"
#include "edit/editrec.h"
#include "tobel/core/chrome_te.h"
#include "tobel/dialogs/dialogcmd_te.h"
#include "tobel/dialogs/dialogrun_te.h"
#include "tobel/core/msg_te.h"
#include "tobel/core/paint_te.h"
#include "tobel/core/panel_te.h"
#include "tobel/core/stack_te.h"
#include "tobel/core/session_te.h"

// ---------------------------------------------------------------------------------------------
// Create

void DlgCreateOpen(SessionContext* s) {
    if (!EditOfTopTask(s)) return MsgShowTe(s, "DLGCREATE5", "No task active, can not launch CREATE dialog");
    DialogRunTe(s, "Create");
}

void DlgCreateCommit(SessionContext* s) {
    FileCommandAnswer(s, kDialectTe, "Create.Filespec", "CREATE", "create", false, "File name too long:\n\n%s");
}

// ---------------------------------------------------------------------------------------------
// Display options

namespace {

// How the commit takes a field.
enum Apply {
    STORED,     // the value as it is
    MSGROW,     // only when changed, and only with no edit and no File List open
    LABEL,      // blanks cut at both ends; empty gives the default
};

struct DisplayField {
    const char* field;  // after "DisplayOpt."
    const char* var;
    Apply apply;
    const char* empty;  // LABEL: the text of an empty field
};

const DisplayField kFields[] = {
    {"OffScreen", "ZOFFSCREEN", STORED, nullptr},
    {"AdjustXpos", "ZADJUSTXPOS", STORED, nullptr},
    {"AdjustYpos", "ZADJUSTYPOS", STORED, nullptr},
    {"WTaskBarDirection", "ZWTASKBARDIRECTION", STORED, nullptr},
    {"WTaskBarAdjust", "ZWTASKBARADJUST", STORED, nullptr},
    {"MsgRow", "ZMSGROW", MSGROW, nullptr},
    {"FieldEffect", "ZFIELDEFFECT", STORED, nullptr},
    {"OutlineColor", "ZOUTLINECOLOR", STORED, nullptr},
    {"CursorInsert", "ZCURSOR.INSERT", STORED, nullptr},
    {"CursorOvertype", "ZCURSOR.OVERTYPE", STORED, nullptr},
    {"PcmdLblCommand", "ZPCMDLBLCOMMAND", LABEL, "COMMAND ===>"},
    {"PcmdLblOption", "ZPCMDLBLOPTION", LABEL, "OPTION ===>"},
    {"HistoryButton", "ZHISTORYBTN", STORED, nullptr},
    {"3270EnterBtn", "Z3270ENTERBTN", STORED, nullptr},
    {"ScrollButton", "ZSCROLLBTN", STORED, nullptr},
    {"CloseButton", "ZCLOSEBTN", STORED, nullptr},
    {"ScrollBarV", "ZSCROLLBAR.V", STORED, nullptr},
};

std::string FieldVar(const DisplayField& f) { return std::string("DisplayOpt.") + f.field; }

}  // namespace

void DlgDisplayOptOpen(SessionContext* s) {
    for (const DisplayField& f : kFields) VarPut(s, FieldVar(f).c_str(), VarGet(s, f.var));
    DialogRunTe(s, "displayopt");
}

void DlgDisplayOptCommit(SessionContext* s) {
    const std::string effectBefore = VarGet(s, "ZFIELDEFFECT");
    for (const DisplayField& f : kFields) {
        std::string value = VarGet(s, FieldVar(f).c_str());
        switch (f.apply) {
        case STORED: break;
        case MSGROW:
            if (value == VarGet(s, f.var)) continue;
            if (TaskCount(s) > 0) {
                MsgShowTe(s, "", "Not allowed to change status/message display row when File List or Edit is active.");
                continue;
            }
            break;
        case LABEL:
            value = StrBlanksCut(value);
            if (value.empty()) value = f.empty;
            break;
        }
        VarPut(s, f.var, value.c_str());
    }
    TobelSession* t = Te();
    if (effectBefore != VarGet(s, "ZFIELDEFFECT")) {
        FieldEffectApply(s);
        // A new panel for the window's size with the row spacing now in force; the window stays
        // where and as large as it is.
        MainWndPanelRenew(s, t->panelPixelWidth, t->panelPixelHeight);
    } else if (t->panel) {
        DLMChromeRedraw(t->panel);
        DLMPanelInvalidate(t->panel);
    }
    EditFramesBuild(s);
    DLMCaretReset(t->panel);
    PanelBack(s);
    OptDisplayWrite(s);
}
