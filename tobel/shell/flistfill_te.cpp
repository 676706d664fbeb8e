// The File List panels' calls up the rooms: the dialog table, the dialog engine and the shell's
// scroll button, which the File List room may not include.
#include "tobel/dialogs/dialogcmd_te.h"
#include "tobel/dialogs/dialogrun_te.h"
#include "tobel/filelist/flist_te.h"
#include "tobel/shell/gencmds_te.h"

const FListUpTe g_flistUpTe = {
    .dialogLaunch = DialogLaunch,
    .dialogRun = DialogRunTe,
    .dialogFieldsTake = DialogFieldsValidate,
    .scrollLabelUpdate = ScrollBtnLabelUpdate,
};
