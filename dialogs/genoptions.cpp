// The GENOPTIONS and GENOPT dialogs: the settings of the General option group.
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

const GenOptField kGenFields[] = {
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
const int kGenFieldCount = static_cast<int>(sizeof kGenFields / sizeof kGenFields[0]);

}  // namespace

void GenOptFieldsFill(SessionContext* s, const GenOptField* fields, int count) {
    for (int i = 0; i < count; i++) {
        // An unset setting (an options file older than it, or its line removed) is in force as
        // its built-in default: shown so, and so committed when the user leaves it.
        std::string value = VarGet(s, fields[i].var);
        const char* def = OptGeneralDefault(fields[i].var);
        if (value.empty() && def) value = def;
        VarPut(s, fields[i].field, value.c_str());
    }
}

void GenOptFieldsStore(SessionContext* s, const GenOptField* fields, int count) {
    DialogFieldsToVars(s, fields, count);
    OptGeneralWrite(s);
}

void DlgGenOptionsOpen(SessionContext* s) {
    GenOptFieldsFill(s, kGenFields, kGenFieldCount);
    DialogOpen(s, "genoptions", DlgGenOptionsCommit);
}

void DlgGenOptionsCommit(SessionContext* s) {
    GenOptFieldsStore(s, kGenFields, kGenFieldCount);
    TaskPop(s);
}

// ---------------------------------------------------------------------------------------------
// The General Options dialog of a panel screen: its fields and the settings they edit.

namespace {

const GenOptField kGenOptFields[] = {
    {"GenOpt.MsgSound", "ZMSGSOUND"},
    {"GenOpt.MouseWheel.Vscroll", "ZMOUSEWHEEL.VSCROLL"},
    {"GenOpt.MouseWheel.Hscroll", "ZMOUSEWHEEL.HSCROLL"},
    {"GenOpt.VscrollSpeed", "ZVSCROLLSPEED"},
    {"GenOpt.Windows10", "ZWINDOWS10"},
    {"GenOpt.InsertLaunch", "ZINSERT.LAUNCH"},
    {"GenOpt.InsertPersist", "ZINSERT.PERSIST"},
    {"GenOpt.WantTasklist", "ZWANTTASKLIST"},
    {"GenOpt.RetrievePcmdHistory", "ZRETRIEVEPCMDHISTORY"},
    {"GenOpt.RecordMacCmds", "ZRECORDMACCMDS"},
    {"GenOpt.ListLcmdShow", "ZLISTLCMDSHOW"},
    {"GenOpt.RecentSortByName", "ZRECENT.SORTBYNAME"},
    {"GenOpt.HelpUseNotepad", "ZHELPUSENOTEPAD"},
};
const int kGenOptFieldCount = static_cast<int>(sizeof kGenOptFields / sizeof kGenOptFields[0]);

}  // namespace

void GenOptFill(SessionContext* s) { GenOptFieldsFill(s, kGenOptFields, kGenOptFieldCount); }

void GenOptStore(SessionContext* s) { GenOptFieldsStore(s, kGenOptFields, kGenOptFieldCount); }
