// The encryption dialogs: Encrypt, Decrypt (and the opening of a decrypted file), the key of a
// registered folder, and registering, deregistering and listing registered folders.
#pragma once

struct DialogDialect;
struct SessionContext;

// Bytes of a key taken out of a dialog's variable (its terminator included).
const int ENCRYPT_KEY_FIELD = 52;

// Takes a key out of its variable into out (ENCRYPT_KEY_FIELD bytes) and empties the variable.
void EncryptKeyTake(SessionContext* s, const char* var, char* out);
// Encrypts the file under the key as the Encrypt dialog does: the clear file is shredded after
// encryption and the outcome is reported. EncryptFile's result.
int EncryptFileWithKey(const char* file, const char* key);
// A suggested key into the variable, shown to the user once (the key field hides it); 0, or -1
// after a message when none could be made.
int EncryptKeySuggestInto(SessionContext* s, const char* var);
// 1 when the key is weak and the user answers that a stronger one is wanted, else 0.
int EncryptKeyWeakAsk(SessionContext* s, const char* key);

void DlgEncryptOpen(SessionContext* s);
void DlgEncryptCommit(SessionContext* s);
void DlgDecryptOpen(SessionContext* s);
void DlgDecryptCommit(SessionContext* s);

// How an edition's Encrypt and Decrypt dialogs take their answer (the shared commits below).
struct KeyDialogForm {
    const DialogDialect* dialect;
    const char* decryptRequired;  // Decrypt without a file or a key
    int buttons;      // 1: the Browse (and Encrypt's Suggest) button answered through BtnPushed
    int keyFirst;     // 1: the key leaves its variable before the checks, a weak one is asked
                      // about after them and the file is encrypted before the dialog is done;
                      // 0: a weak key is asked about first, the key leaves its variable once the
                      // checks passed and the dialog is done before the file is encrypted
    int dropFirst;    // 1: a refused Decrypt goes before the refusal is said
};
// The commits: Encrypt encrypts the file under the key; Decrypt opens its clear text. A missing
// file or key, or a file not fully qualified, shows the dialog again after the refusal; the key
// never stays in a variable or in memory.
void EncryptAnswer(SessionContext* s, const KeyDialogForm& f);
void DecryptAnswer(SessionContext* s, const KeyDialogForm& f);
// KalverEdition's form.
extern const KeyDialogForm kKeyDialogShared;
void DlgEncryptPathLogonOpen(SessionContext* s);
void DlgEncryptPathLogonCommit(SessionContext* s);
void DlgEncryptPathOnOpen(SessionContext* s);
void DlgEncryptPathOnCommit(SessionContext* s);
void DlgEncryptPathOffOpen(SessionContext* s);
void DlgEncryptPathOffCommit(SessionContext* s);
void DlgEncryptPathsShowOpen(SessionContext* s);
// The answer of the list of registered folders: the dialog's own task goes, whatever the answer.
int DlgEncryptPathsShowAnswer(SessionContext* s, const char* name, int result);
// The answer of a dialog with a key field (Encrypt, Decrypt, EncryptPathLogon, EncryptPathOn,
// EncryptPathOff): its commit, or on a cancel or a failure its key emptied and its task gone.
int DlgEncryptAnswer(SessionContext* s, const char* name, int result);
// Decrypts the file with the key and opens its clear text in the mode the edition's decrypt-mode
// variable names (EditionDecryptModeVar); the clear file on disk is shredded once the edit holds
// the text. 0, or non-zero after a message.
int DecryptedFileOpen(SessionContext* s, const char* file, const char* key);
