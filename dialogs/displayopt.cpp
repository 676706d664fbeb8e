// The Display Options dialog's fields and its answer.
#include "dialogs/displayopt.h"

#include <string>

#include "core/optgroups.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "dialogs/listwalk.h"

namespace {

// How the answer takes a field.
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

void DisplayOptFieldsFill(SessionContext* s) {
    for (const DisplayField& f : kFields) VarPut(s, FieldVar(f).c_str(), VarGet(s, f.var));
}

void DisplayOptAnswer(SessionContext* s, const DisplayOptForm& form) {
    const std::string effectBefore = VarGet(s, "ZFIELDEFFECT");
    for (const DisplayField& f : kFields) {
        std::string value = VarGet(s, FieldVar(f).c_str());
        switch (f.apply) {
        case STORED: break;
        case MSGROW:
            if (value == VarGet(s, f.var)) continue;
            if (TaskCount(s) > 0) {
                form.dialect->say(s, "", "Not allowed to change status/message display row when File List or Edit is active.");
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
    form.applied(s, effectBefore != VarGet(s, "ZFIELDEFFECT"));
    OptDisplayWrite(s);
}
