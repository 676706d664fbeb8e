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
// Decrypts the file with the key and opens its clear text in the mode ZDECRYPTMODE names; the
// clear file on disk is shredded once the edit holds the text. 0, or non-zero after a message.
int DecryptedFileOpen(SessionContext* s, const char* file, const char* key);
