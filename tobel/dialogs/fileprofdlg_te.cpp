// TobelEdition's file profile list and sheets: line commands on the shared profile rows, the sheet
// of the profile in editing shown on the panel, each change stored and written at once.
#include "tobel/dialogs/fileprofdlg_te.h"

#include "core/calls.h"
#include "core/optgroups.h"
#include "core/session.h"
#include "core/vars.h"
#include "dialogs/fileprofdlg.h"
#include "dialogs/listwalk.h"
#include "dialogs/propsheet.h"
#include "edit/profile.h"
#include "tobel/dialogs/dialogrun_te.h"
#include "tobel/dialogs/dialogcmd_te.h"
#include "tobel/core/stack_te.h"

namespace {

// The sheet of the profile in editing for a record format, each change written at once, shown
// when all its rows were added.
void SheetOpen(SessionContext* s, char letter) {
    if (FileProfileSheetSaving(s, kDialectTe, letter, "FILEPROF")) CallPcmdExecute(s, "DIALOG PSLIST");
}

}  // namespace

void DlgFPTypeOpenTe(SessionContext* s) {
    FileProfileEditEnd(s);
    FileProfListBuild(s);
    VarPut(s, "FPType.List.Top", "0");
    DialogRunTe(s, "FPType");
}

void DlgFPTypeCommitTe(SessionContext* s) {
    static const ListVerb kVerbs[] = {
        {'C', FPTypeVerbCopy}, {'D', FPTypeVerbDelete}, {'E', FPTypeVerbEdit},
        {'R', FPTypeVerbRename}, {},
    };
    static const FPTypeListWords kWords = {"DLGFILEPROF10", "DLGFILEPROF20", "DLGFILEPROF25", "DLGFILEPROF15", FPTypeRowFileDelete};
    static const ListForm kForm = {.dialect = &kDialectTe, .name = "FPTYPE", .verbs = kVerbs, .aliases = "SE",
        .none = {"DLGFILEPROF35", kLcmdMissing}, .unknown = {"DLGFILEPROF30", kLcmdNotSupported},
        .unknownStep = LIST_STOP, .marker = {"DLGFILEPROF5", kLcmdOnMarker},
        .stopWay = DLG_AGAIN_REOPEN, .context = &kWords};
    ListWalk(s, DialogAnswerTe(s, "FPType.List"), kForm);
}

void DlgFPNewCommitTe(SessionContext* s) { FPNewAnswer(s, kDialectTe); }

void DlgFPRecfmFOpenTe(SessionContext* s) { SheetOpen(s, 'F'); }
void DlgFPRecfmROpenTe(SessionContext* s) { SheetOpen(s, 'R'); }
void DlgFPRecfmVOpenTe(SessionContext* s) { SheetOpen(s, 'V'); }

int FileProfRulerPropertyAdd(SessionContext* s, FileProfile* prof) {
    return PropertyAdd(s, s->propSheet, "Ruler", "bool", prof->BOOLruler ? "TRUE" : "FALSE");
}
