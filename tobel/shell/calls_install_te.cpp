// TobelEdition's filling of its lowest room's upcall table: the edit area's rows and panel, the
// File List panel shown again, the dialog table's launch, the dialog engine's run and kept fields,
// and the main window's procedure.
#include "tobel/shell/calls_install_te.h"

#include "core/vars.h"
#include "filelist/flistcmds.h"
#include "filelist/flistshown.h"
#include "filelist/flisttask.h"
#include "tobel/core/calls_te.h"
#include "tobel/core/chrome_te.h"
#include "tobel/core/keys_te.h"
#include "tobel/core/session_te.h"
#include "tobel/core/stack_te.h"
#include "tobel/dialogs/dialogcmd_te.h"
#include "tobel/dialogs/dialogrun_te.h"
#include "tobel/edit/editarea_te.h"
#include "tobel/filelist/flist_te.h"
#include "tobel/filelist/flistpanel_te.h"
#include "tobel/shell/wndproc_te.h"

namespace {

// A File List shown again, made the current one: its path variable, a refresh a file service
// asked for, its last-action words, its panel, the caret and the title.
void FListPanelShow(SessionContext* s, PanelStackEntry* entry) {
    FListTe* ft = entry->flist ? FListTeOf(entry->flist) : FListTeCurrent();
    if (!ft) return;
    FListTeMakeCurrent(s, ft);
    FListPathVarPut(s, ft->fl, kFListPathVarTe);
    if (FListRefreshDue(ft->fl)) FListRefresh(s);
    FListActionWordsRefresh(s);
    FListPanelBuild(s, ft);
    if (!VarIsTrue(s, "ZFLIST.OPTION.STICKYCURSOR")) PcmdFieldFocus(Te()->panel);
    ScrollBtnLabelUpdate(s);
    FListTitleTextTe(s, ft);
}

int FListExists() { return FListTeCurrent() != nullptr; }

int FListScrollPos(int64_t* index, int64_t* count) {
    const FListTe* ft = FListTeCurrent();
    if (!ft) return 0;
    *index = ft->topIndex;
    *count = ft->lastLine;
    return 1;
}

}  // namespace

void TeCallsInstall() {
    g_teCalls.editRowCompose = EditRowCompose;
    g_teCalls.editPanelShow = EditPanelShow;
    g_teCalls.flistPanelShow = FListPanelShow;
    g_teCalls.flistExists = FListExists;
    g_teCalls.flistScrollPos = FListScrollPos;
    g_teCalls.dialogLaunch = DialogLaunch;
    g_teCalls.dialogRun = DialogRunTe;
    g_teCalls.dialogFieldsTake = DialogFieldsValidate;
    g_teCalls.mainWndProc = MainWndProcTe;
}
