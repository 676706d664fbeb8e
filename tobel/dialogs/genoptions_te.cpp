// TobelEdition's General Options, hex insert, Labels and Locate dialogs.
#include "tobel/dialogs/genoptions_te.h"

#include "core/session.h"
#include "core/vars.h"
#include "dialogs/genoptions.h"
#include "dialogs/hexin.h"
#include "dialogs/labels.h"
#include "dialogs/listwalk.h"
#include "edit/locate.h"
#include "tobel/dialogs/dialogrun_te.h"
#include "tobel/dialogs/dialogcmd_te.h"
#include "tobel/core/stack_te.h"

// The GenOpt fields are filled before the panel runs, so it comes up with the current settings.
void DlgGenOptOpen(SessionContext* s) {
    GenOptFill(s);
    DialogRunTe(s, "genopt");
}

// Stores while the panel is still on top, then leaves it.
void DlgGenOptCommit(SessionContext* s) {
    GenOptStore(s);
    PanelBack(s);
}

void DlgHexInOpen(SessionContext* s) {
    // The cursor column counts from the prefix field: the data begins after it.
    if (!HexinEditAtData(s, kDialectTe, 1)) return;
    // Cleared only once the edit check has passed, so a refused open leaves the code as it was.
    VarPut(s, "Hexin.Code", "");
    DialogRunTe(s, "hexin");
}

void DlgHexInCommit(SessionContext* s) { HexinCodeAnswer(s, kDialectTe); }

void DlgLabelsOpenTe(SessionContext* s) { DlgLabelsOpenWith(s, "LABELS05"); }

void DlgLabelsCommitTe(SessionContext* s) {
    // The empty entry ends the table, as no count goes with it.
    static const ListVerb kVerbs[] = {{'L', LabelsVerbLocate}, {}};
    // The alias pair makes S count as L, so one verb row serves both. Either refusal, no command
    // or an unknown one, reopens the list.
    static const ListForm kForm = {.dialect = &kDialectTe, .name = "LABELS", .verbs = kVerbs, .aliases = "SL",
        .none = {"LABELSxx", "You must select an entry before completing dialog."}, .noneWay = DLG_AGAIN_REOPEN,
        .unknown = {"LABELSxx", "Unknown line command."}, .unknownStep = LIST_STOP, .stopWay = DLG_AGAIN_REOPEN,
        .firstRowOnly = 1};
    ListWalk(s, DialogAnswerTe(s, "Labels.List"), kForm);
}

void DlgLocateOpen(SessionContext* s) {
    // Without an edit on top the step ends here, before the shared dialog is run.
    if (!DialogEditNeeded(s, kDialectTe, "DLGLOCATE5", "LOCATE")) return;
    LocateDialogRun(s);
}
