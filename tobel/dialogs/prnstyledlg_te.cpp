// TobelEdition's print setup and print style dialogs.
#include "tobel/dialogs/prnstyledlg_te.h"

#include "core/optgroups.h"
#include "core/session.h"
#include "dialogs/commondlg.h"
#include "dialogs/listwalk.h"
#include "dialogs/prnstyledlg.h"
#include "tobel/dialogs/dialogrun_te.h"
#include "tobel/dialogs/dialogcmd_te.h"
#include "tobel/core/stack_te.h"

namespace {

const char kList[] = "PstlList.List";

// The sheet of the record, each change saved as it is applied: 0, or -1 when it could not be made
// (after its message).
int SheetShow(SessionContext* s, PrnStyleRecord* rec) {
    if (!PrnStyleSheetSaving(s, rec)) return -1;
    DialogLaunch(s, "PSLIST");
    return 0;
}

}  // namespace

void DlgPrintSetupOpen(SessionContext* s) {
    DlgPrnSetupOpen(s);
    PanelReshow(s);
}

void DlgPrnStyleOpenTe(SessionContext* s) {
    PrnStyleListBuild(s, kList, "PstlList.Path", StoredObjMarkerIn);
    DialogRunTe(s, "pstllist");
}

void DlgPstlListCommit(SessionContext* s) {
    static const ListVerb kVerbs[] = {
        {'D', PrnStyleVerbDelete}, {'R', PrnStyleVerbRename}, {'C', PrnStyleVerbCopy},
        {'E', PrnStyleVerbEdit},   {'S', PrnStyleVerbSelect}, {},
    };
    // The Misc options are written once the walk has ended, or before the copy, rename and sheet
    // dialogs come over the list (going back onto it shows it anew).
    static const PrnStyleListWords kWords = {{"DLGPRINTSTYLE10", "Not allowed to delete print style %s"},
        {"DLGPRINTSTYLE15", "Deleting active print style, style set to DEFAULT"},
        {"DLGPRINTSTYLE20", "Not allowed to rename print style %s"},
        {"DLGPRINTSTYLE25", "Renaming active print style, style set to DEFAULT"}, {}, 0, 1, SheetShow};
    // The list shows what changed (the active style, a style gone).
    static const ListForm kForm = {.dialect = &kDialectTe, .name = "PSTLLIST", .verbs = kVerbs,
        .none = {"DLGPRINTSTYLE35", kLcmdMissing}, .unknown = {"DLGPRINTSTYLE30", kLcmdNotSupported},
        .unknownStep = LIST_STOP, .marker = {"DLGPRINTSTYLE5", kLcmdOnMarker},
        .stopWay = DLG_AGAIN_REOPEN, .againWay = DLG_AGAIN_REOPEN, .context = &kWords};
    if (ListWalk(s, DialogAnswerTe(s, kList), kForm) != LIST_DONE) OptMiscWrite(s);
}

void DlgPstlNewOpen(SessionContext* s) { PrnStyleNew(s, SheetShow); }
