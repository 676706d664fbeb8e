// The GENOPTIONS dialog: the settings of the General option group.
#include "dialogs/genoptions.h"

#include <string>

#include "core/dialogstep.h"
#include "core/optgroups.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/dialogdef.h"

namespace {

// Each dialog field and the option variable it edits.
struct GenField {
    const char* field;
    const char* var;
};
const GenField kGenFields[] = {
    {"GenOptions.MsgSound", "ZMSGSOUND"},
    {"GenOptions.MouseWheel.Vscroll", "ZMOUSEWHEEL.VSCROLL"},
    {"GenOptions.MouseWheel.Hscroll", "ZMOUSEWHEEL.HSCROLL"},
    {"GenOptions.Windows10", "ZWINDOWS10"},
    {"GenOptions.WantTaskList", "ZWANTTASKLIST"},
    {"GenOptions.RetrievePcmdHistory", "ZRETRIEVEPCMDHISTORY"},
    {"GenOptions.RecordMacCmds", "ZRECORDMACCMDS"},
    {"GenOptions.RecentSort", "ZRECENTSORT"},
    {"GenOptions.HelpUseNotepad", "ZHELPUSENOTEPAD"},
};

}  // namespace

void DlgGenOptionsOpen(SessionContext* s) {
    for (const GenField& f : kGenFields) VarPut(s, f.field, VarGet(s, f.var));
    DialogOpen(s, "genoptions", DlgGenOptionsCommit);
}

void DlgGenOptionsCommit(SessionContext* s) {
    for (const GenField& f : kGenFields) {
        std::string value = VarGet(s, f.field);
        VarPut(s, f.var, value.c_str());
    }
    OptGeneralWrite(s);
    TaskPop(s);
}
