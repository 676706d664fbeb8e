// TobelEdition's General Options, hex insert, Labels and Locate dialogs.
#include "tobel/dialogs/genoptions_te.h"


#include "core/session.h"
#include "core/vars.h"
#include "dialogs/genoptions.h"
#include "dialogs/hexin.h"
#include "dialogs/labels.h"
#include "dialogs/listwalk.h"
#include "edit/editrec.h"
#include "edit/locate.h"
#include "tobel/dialogs/dialogrun_te.h"
#include "tobel/dialogs/dialogcmd_te.h"
#include "tobel/core/msg_te.h"
#include "tobel/core/stack_te.h"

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

void DlgGenOptOpen(SessionContext* s) {
    GenOptFieldsFill(s, kGenOptFields, kGenOptFieldCount);
    DialogRunTe(s, "genopt");
}

void DlgGenOptCommit(SessionContext* s) {
    GenOptFieldsStore(s, kGenOptFields, kGenOptFieldCount);
    PanelBack(s);
}

void DlgHexInOpen(SessionContext* s) {
    // The cursor column counts from the prefix field: the data begins after it.
    if (!HexinEditAtData(s, kDialectTe, 1)) return;
    VarPut(s, "Hexin.Code", "");
    DialogRunTe(s, "hexin");
}

void DlgHexInCommit(SessionContext* s) { HexinCodeAnswer(s, kDialectTe); }

void DlgLabelsOpenTe(SessionContext* s) { DlgLabelsOpenWith(s, "LABELS05"); }

void DlgLabelsCommitTe(SessionContext* s) {
    static const ListVerb kVerbs[] = {{'L', LabelsVerbLocate}, {}};
    static const ListForm kForm = {.dialect = &kDialectTe, .name = "LABELS", .verbs = kVerbs, .aliases = "SL",
        .none = {"LABELSxx", "You must select an entry before completing dialog."}, .noneWay = DLG_AGAIN_REOPEN,
        .unknown = {"LABELSxx", "Unknown line command."}, .unknownStep = LIST_STOP, .stopWay = DLG_AGAIN_REOPEN,
        .firstRowOnly = 1};
    ListWalk(s, DialogAnswerTe(s, "Labels.List"), kForm);
}

void DlgLocateOpen(SessionContext* s) {
    if (!EditOfTopTask(s)) return MsgShowTe(s, "DLGLOCATE5", "No task active, can not launch LOCATE dialog");
    LocateDialogRun(s);
}
