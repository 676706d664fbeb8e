// The encryption dialogs: Encrypt, Decrypt (and the opening of a decrypted file), the key of a
// registered folder, and registering, deregistering and listing registered folders.
#pragma once

struct SessionContext;

void DlgEncryptOpen(SessionContext* s);
void DlgEncryptCommit(SessionContext* s);
void DlgDecryptOpen(SessionContext* s);
void DlgDecryptCommit(SessionContext* s);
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
// Decrypts the file with the key and opens its clear text in the mode ZDECRYPTMODE names; the
// clear file on disk is shredded once the edit holds the text. 0, or non-zero after a message.
int DecryptedFileOpen(SessionContext* s, const char* file, const char* key);
