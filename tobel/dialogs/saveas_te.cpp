// TobelEdition's SaveAs dialog.
#include "tobel/dialogs/saveas_te.h"

#include "core/ossvc.h"
#include "core/session.h"
#include "core/vars.h"
#include "edit/editrec.h"
#include "editcmd/saveas.h"
#include "tobel/core/keys_te.h"
#include "tobel/core/msg_te.h"
#include "tobel/core/stack_te.h"
#include "tobel/core/session_te.h"

namespace {

// The save itself, 0 when done; each refusal has said why.
int SaveAsRun(SessionContext* s) {
    char name[VYN_PATH_MAX];
    if (StrCopyField(name, VarGet(s, "SaveAs.Filename")) != 0) {
        MsgShowTeF(s, "", "Drive+Path+Filename too long:\n%.200s...", name);
        return -1;
    }
    StrTrimBlanks(name);
    if (!name[0]) {
        MsgShowTe(s, "", "SAVEAS file name required");
        return -1;
    }
    EditRecord* e = EditOfTopTask(s);
    if (!e) {
        MsgShowTe(s, "", "SAVEAS no edit/browse active, command ignored");
        return -1;
    }
    char target[VYN_PATH_MAX];
    if (EditSaveAsTarget(s, e, name, target, sizeof target) != 0) return -1;
    return EditSaveAsTo(s, e, target, "SAVEAS not allowed to change file type, use rename");
}

}  // namespace

void DlgSaveAsCommit(SessionContext* s) {
    const int saved = SaveAsRun(s) == 0;
    PanelBack(s);
    if (saved && Te()->panel) PcmdFieldFocus(Te()->panel);
}
