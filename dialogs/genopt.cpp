// The General Options dialog of a panel screen: its fields and the settings they edit.
#include "dialogs/genopt.h"

#include "dialogs/genoptions.h"

namespace {

// Each row pairs a dialog field with the option variable behind it. Filling and storing both walk
// this table, so a row added here is shown and saved alike.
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
// Derived from the array, 13 at present, so it follows when rows change.
const int kGenOptFieldCount = static_cast<int>(sizeof kGenOptFields / sizeof kGenOptFields[0]);

}  // namespace

void GenOptFill(SessionContext* s) { GenOptFieldsFill(s, kGenOptFields, kGenOptFieldCount); }

// The dialog's task is not popped here, unlike in DlgGenOptionsCommit.
void GenOptStore(SessionContext* s) { GenOptFieldsStore(s, kGenOptFields, kGenOptFieldCount); }
