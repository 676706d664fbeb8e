// TobelEdition's Recent dialog over the recent-file history.
#include "tobel/dialogs/recentdlg_te.h"

#include <string>

#include "core/filerows.h"
#include "core/history.h"
#include "core/session.h"
#include "core/vars.h"
#include "dialogs/listwalk.h"
#include "dialogs/recentdlg.h"
#include "tobel/dialogs/dialogrun_te.h"
#include "tobel/dialogs/dialogcmd_te.h"
#include "tobel/filelist/fileserv_te.h"
#include "tobel/core/msg_te.h"

const FileRowsForm kFileRowsFormTe = {64, "  ", 0, 0, 1};

const ListVerb kFileRowVerbsTe[] = {
    {'B', FileListVerbServe}, {'E', FileListVerbServe}, {'I', FileListVerbServe}, {'P', FileListVerbServe},
    {'V', FileListVerbServe}, {'S', FileListVerbServe}, {'X', FileListVerbRemove}, {},
};

namespace {

const char kRows[] = "ZMRULIST";

bool ByName(SessionContext* s) { return VarIsTrue(s, "ZRECENT.SORTBYNAME"); }

void EmptySay(SessionContext* s) { MsgShowTe(s, "", kRecentEmpty); }

}  // namespace

void DlgRecentOpenTe(SessionContext* s) {
    if (RecentRowsPut(s, kFileRowsFormTe, kRows, ByName(s)) < 0) return EmptySay(s);
    DialogRunTe(s, "recent");
}

namespace {

// The file path of the row as the list was made: the history entry the row shows, whole
// even when its name was cut for the row. "" (and -1) for a row the list does not have.
int RowFile(SessionContext* s, const DialogAnswerRow& row, char* out, int size) {
    return RecentRowFile(s, kFileRowsFormTe, kRows, ByName(s), row.n, out, size);
}

}  // namespace

void DlgRecentCommitTe(SessionContext* s) {
    static const FileListWays kWays = {
        RowFile, {"DLGRECENT20", kFileRowNoFile}, FileServTe, {"DLGRECENT10", kFileRowFailed}, 1, 0,
        RecentRemoveNamed};
    // The rows again after a refusal, their line commands emptied.
    static const ListForm kForm = {.dialect = &kDialectTe, .name = "RECENT", .definition = "recent", .verbs = kFileRowVerbsTe,
        .none = {"DLGRECENT5", kLcmdMissing}, .unknown = {"DLGRECENT15", kLcmdNotSupported}, .unknownStep = LIST_STOP,
        .stopWay = DLG_AGAIN_RERUN, .againWay = DLG_AGAIN_PANEL, .firstRowOnly = 1, .context = &kWays};
    ListWalk(s, DialogAnswerTe(s, kRows), kForm);
}
