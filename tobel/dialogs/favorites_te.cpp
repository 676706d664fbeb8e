// TobelEdition's Favorites and FileOpen dialogs.
#include "tobel/dialogs/favorites_te.h"

#include <cstring>
#include <string>

#include "core/history.h"
#include "core/session.h"
#include "core/vars.h"
#include "dialogs/fileopen.h"
#include "dialogs/listwalk.h"
#include "dialogs/recentdlg.h"
#include "tobel/dialogs/dialogrun_te.h"
#include "tobel/dialogs/dialogcmd_te.h"
#include "tobel/dialogs/recentdlg_te.h"
#include "tobel/filelist/fileserv_te.h"
#include "tobel/core/msg_te.h"
#include "tobel/core/sessionsvc_te.h"
#include "tobel/core/stack_te.h"
#include "tobel/core/session_te.h"

// Lists the favorite files, acts on the line command typed beside a row, adds a new favorite and
// answers the FileOpen dialog. The opener writes the rows into Favorites.List before the dialog
// runs; the commit walks the answer of that same list and turns a row number back into a file
// through RowFile. The shared functions do the list work, and the static forms here hand them this
// edition's messages, verbs and callbacks.
void DlgFavoritesOpenTe(SessionContext* s) {
    FavoriteRowsPut(s, kFileRowsFormTe, "Favorites.List");
    DialogRunTe(s, "FAVORITES");
}

namespace {

// Must name the same form and list as the opener's FavoriteRowsPut, because row.n is a place in
// that list and not a slot number.
int RowFile(SessionContext* s, const DialogAnswerRow& row, char* out, int size) {
    return FavoriteRowFile(s, kFileRowsFormTe, "Favorites.List", row.n, out, size);
}

}  // namespace

void DlgFavoritesCommitTe(SessionContext* s) {
    // Static because kForm is static too and keeps a pointer to it in .context; an automatic kWays
    // would leave that pointer dangling after the first call.
    static const FileListWays kWays = {
        RowFile, {"", kFileRowNoFile}, FileServTe, {"", kFileRowFailed}, 1, 0,
        FavoriteListRemove};
    static const ListForm kForm = {.dialect = &kDialectTe, .name = "FAVORITES", .verbs = kFileRowVerbsTe,
        .unknown = {"", kLcmdNotSupported}, .unknownStep = LIST_STOP, .stopWay = DLG_AGAIN_REOPEN,
        .againWay = DLG_AGAIN_REOPEN, .firstRowOnly = 1, .context = &kWays};
    ListWalk(s, DialogAnswerTe(s, "Favorites.List"), kForm);
}

void FavoriteNewCmd(SessionContext* s) {
    static const FavoriteNewForm kForm = {&kDialectTe, FavoriteAdd};
    FavoriteNewRun(s, kForm);
}

// ---------------------------------------------------------------------------------------------
// FileOpen

namespace {

// The directory of the panel beneath the dialog: a File List's path or the edited file's folder;
// "" for any other panel or none.
std::string DirBeneath(SessionContext* s) {
    PanelStackEntry* top = PanelStackTop();
    // The dialog itself is on top, so the panel it was opened from is the next entry. The cast
    // relies on link being the first member of PanelStackEntry.
    const PanelStackEntry* below = top && top->link.next ? reinterpret_cast<PanelStackEntry*>(top->link.next) : nullptr;
    if (!below) return "";
    if (!strcmp(below->kind, "filelist")) return VarGet(s, "ZFLISTPATH");
    // A task panel counts only with an edit attached; without one it falls through to the empty
    // string.
    if (!strcmp(below->kind, "task") && below->edit) return VarGet(s, "ZDSNPATH");
    return "";
}

}  // namespace

void DlgFileOpenCommit(SessionContext* s) {
    static const FileOpenForm kForm = {&kDialectTe, DirBeneath};
    FileOpenAnswer(s, kForm);
}
