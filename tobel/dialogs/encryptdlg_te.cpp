// TobelEdition's Encrypt, Decrypt and Enter-key dialogs. A key lives in a dialog's field while the
// dialog is shown and in its variable only from ENTER's field checks to the commit's first step.
#include "tobel/dialogs/encryptdlg_te.h"

#include "core/edition.h"
#include "core/session.h"
#include "core/vars.h"
#include "dialogs/encryptdlg.h"
#include "dialogs/keymapdlg.h"
#include "filelist/encrypt.h"
#include "tobel/dialogs/dialogrun_te.h"
#include "tobel/dialogs/dialogcmd_te.h"
#include "tobel/core/options_te.h"
#include "tobel/core/primeopt_te.h"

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

// The Misc group's action keys; 3270Enter falls back to the right Ctrl key, and the primary option
// panel's title names the keys that enter.
static const EnterKeyForm kEnterKeyTe = {&kDialectTe, &kActionKeysTe, 1, PrimeTitleSet};

void DlgEnterKeyOpen(SessionContext* s) {
    EnterKeyFieldsPut(s, kEnterKeyTe);
    DialogRunTe(s, "enterkey");
}

void DlgEnterKeyCommit(SessionContext* s) { EnterKeyAnswer(s, kEnterKeyTe); }
