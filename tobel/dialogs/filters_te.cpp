// TobelEdition's filter, history, user line command and File List option dialogs.
#include "tobel/dialogs/filters_te.h"

#include <string>

#include "core/history.h"
#include "core/session.h"
#include "core/vars.h"
#include "dialogs/filters.h"
#include "dialogs/flistdlgs.h"
#include "dialogs/listwalk.h"
#include "tobel/dialogs/dialogrun_te.h"
#include "tobel/dialogs/dialogcmd_te.h"
#include "tobel/filelist/flist_te.h"
#include "tobel/core/optgroups_te.h"
#include "tobel/core/stack_te.h"

namespace {

// The two histories of the File List panel's fields: a path ends the File List shown and opens
// one on it; a type ends it and launches one of that type from the fields.
const FlistHistoryForm kPathHistory = {&kDialectTe, "FlistHistoryPath", "Path", HISTORY_PATHS, "ZFLISTPXBPATH", 0,
                                       "end;filelist newstandard", nullptr};
// The command string here only ends the File List, and FListLaunchTe starts the new one. The path
// form does both in its command string and so passes a null function.
const FlistHistoryForm kTypeHistory = {&kDialectTe, "FlistHistoryExt", "Ext", HISTORY_TYPES, "ZFLISTPXBEXT", 1, "end",
                                       FListLaunchTe};

// The rows are written first, and any result other than 0 from that step leaves without showing
// the dialog.
void HistoryOpen(SessionContext* s, const FlistHistoryForm& f) {
    if (FlistHistoryRowsPut(s, f) == 0) DialogRunTe(s, f.name);
}

// The answer is read from the list named after the form, so "FlistHistoryPath" gives
// "FlistHistoryPath.List". The temporary string lives until the whole call has returned, which
// keeps its c_str() valid that long.
void HistoryCommit(SessionContext* s, const FlistHistoryForm& f) {
    FlistHistoryAnswer(s, DialogAnswerTe(s, (std::string(f.name) + ".List").c_str()), f);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Filters

void DlgFiltersOpenTe(SessionContext* s) {
    FilterFieldsPut(s, kFiltersFormTe);
    DialogRunTe(s, "filters");
}

// The fields are taken over while the dialog is still the panel on top, and only then does it go
// back. No result is checked in between, so the dialog closes whatever was typed.
void DlgFiltersCommitTe(SessionContext* s) {
    FilterFieldsPlace(s, kFiltersFormTe);
    PanelBack(s);
}

void FiltersResetCmd(SessionContext* s) { FiltersResetAnswer(s, kFiltersFormTe, kDialectTe); }

// ---------------------------------------------------------------------------------------------
// Histories

void DlgFlistHistoryPathOpen(SessionContext* s) { HistoryOpen(s, kPathHistory); }
void DlgFlistHistoryPathCommit(SessionContext* s) { HistoryCommit(s, kPathHistory); }
void DlgFlistHistoryExtOpen(SessionContext* s) { HistoryOpen(s, kTypeHistory); }
void DlgFlistHistoryExtCommit(SessionContext* s) { HistoryCommit(s, kTypeHistory); }

// ---------------------------------------------------------------------------------------------
// User line commands

void DlgFlistLcmdListOpen(SessionContext* s) {
    FlistUserLcmdRowsPut(s);
    DialogRunTe(s, "FLISTLCMDLIST");
}

// The rows are answered under "FlistLcmdList.List", while the dialog itself is run as
// "FLISTLCMDLIST"; a change of either name has to keep the pair working together.
void DlgFlistLcmdListCommit(SessionContext* s) {
    FlistUserLcmdListAnswer(s, DialogAnswerTe(s, "FlistLcmdList.List"), kDialectTe);
}

void DlgFlistLcmdEditCommit(SessionContext* s) { FlistUserLcmdEditAnswer(s, kDialectTe); }

// ---------------------------------------------------------------------------------------------
// File List options

void DlgFlistOptionsOpenTe(SessionContext* s) {
    FlistBoundsFieldsPut(s);
    DialogRunTe(s, "flistoptions");
}

// Counterpart of the opener: FlistBoundsFieldsPut fills the fields there, and FlistBoundsStore is
// handed to the shared answer here as the step that stores them.
void DlgFlistOptionsCommitTe(SessionContext* s) {
    static const FlistOptionsForm kForm = {&kDialectTe, FlistBoundsStore};
    FlistOptionsAnswer(s, kForm);
}
