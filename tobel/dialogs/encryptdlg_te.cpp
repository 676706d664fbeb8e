// TobelEdition's Encrypt, Decrypt and Enter-key dialogs. A key lives in a dialog's field while the
// dialog is shown and in its variable only from ENTER's field checks to the commit's first step.
#include "tobel/dialogs/encryptdlg_te.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "core/calls.h"
#include "core/edition.h"
#include "core/optgroups.h"
#include "core/options.h"
#include "core/session.h"
#include "core/vars.h"
#include "dialogs/encryptdlg.h"
#include "filelist/encrypt.h"
#include "tobel/dialogs/dialogrun_te.h"
#include "tobel/dialogs/dialogcmd_te.h"
#include "tobel/core/msg_te.h"
#include "tobel/core/options_te.h"
#include "tobel/core/primeopt_te.h"
#include "tobel/core/stack_te.h"
#include "tobel/core/session_te.h"

namespace {

// The two dialogs with a key field.
struct KeyDialog {
    const char* name;      // definition and DIALOG name
    const char* keyVar;
};
const KeyDialog kEncrypt = {"ENCRYPT", "Encrypt.Key"};
const KeyDialog kDecrypt = {"DECRYPT", "Decrypt.Key"};

// The dialog is shown; its key stays in the field alone.
void KeyDialogShow(SessionContext* s, const KeyDialog& d) {
    if (DialogRunTe(s, d.name) == 0) VarPut(s, d.keyVar, "");
}

}  // namespace

void DlgEncryptOpenTe(SessionContext* s) {
    if (EncryptNoticeOnce() != 0) return;
    KeyDialogShow(s, kEncrypt);
}

void DlgDecryptOpenTe(SessionContext* s) {
    if (EncryptNoticeOnce() != 0) return;
    const char* mode = EditionDecryptModeVar();
    if (!*VarGet(s, mode)) VarPut(s, mode, "Edit");
    VarPut(s, kDecrypt.keyVar, "");
    KeyDialogShow(s, kDecrypt);
}

// The key leaves its variable before the checks; the dialog is done once the file is encrypted.
static const KeyDialogForm kKeyDialogTe = {&kDialectTe, "Key and filename required.", 0, 1, 0};

void DlgEncryptCommitTe(SessionContext* s) { EncryptAnswer(s, kKeyDialogTe); }
void DlgDecryptCommitTe(SessionContext* s) { DecryptAnswer(s, kKeyDialogTe); }

// ---------------------------------------------------------------------------------------------
// Enter keys

namespace {

// The dialog field of action key i: "EnterKey." and the name after "ZACTIONKEY.".
std::string EnterKeyField(int i) { return std::string("EnterKey.") + (kMiscRowsTe[i].var + strlen("ZACTIONKEY.")); }

// The known actions in their own spelling, whatever case the field held.
std::string ActionName(const char* value) {
    for (const char* known : {"3270Enter", "CarriageReturn"})
        if (!_stricmp(value, known)) return known;
    return value;
}

}  // namespace

void DlgEnterKeyOpen(SessionContext* s) {
    for (int i = 0; i < ACTION_KEYS; i++) VarPut(s, EnterKeyField(i).c_str(), ActionKeySlot(i));
    DialogRunTe(s, "enterkey");
}

void DlgEnterKeyCommit(SessionContext* s) {
    bool submitting = false;
    for (int i = 0; i < ACTION_KEYS; i++) {
        const std::string action = ActionName(VarGet(s, EnterKeyField(i).c_str()));
        VarPut(s, kMiscRowsTe[i].var, action.c_str());
        StrCopyField(ActionKeySlot(i), TE_ACTION_NAME, action.c_str());
        if (action == "3270Enter") submitting = true;
    }
    if (!submitting) {
        VarPut(s, "ZACTIONKEY.RightCTRL", "3270Enter");
        StrCopyField(Te()->rightCtrlAction, "3270Enter");
        MsgShowTe(s, "",
                  "Action  3270Enter  must be bound to at least one key.\n\nAction  3270Enter  bound to key  [RightCTRL]");
    }
    OptMiscWrite(s);
    PrimeTitleSet(s);  // the primary option panel's title names the keys that enter
    CallMainTitleUpdate(s, s->titleText);
    PanelBack(s);
}
