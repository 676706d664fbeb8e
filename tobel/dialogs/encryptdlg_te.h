// TobelEdition's Encrypt and Decrypt dialogs (their openers, commits and browse buttons) and the
// Enter-key dialog that binds actions to the five action keys. The cipher and the decrypt-and-open
// service are the shared ones (filelist/encrypt.h, dialogs/encryptdlg.h).
#pragma once

struct SessionContext;

// DIALOG ENCRYPT / DECRYPT: the encryption notice once, else the dialog. A key is held by its field
// only: its variable is emptied as soon as the dialog is shown.
void DlgEncryptOpenTe(SessionContext* s);
void DlgDecryptOpenTe(SessionContext* s);
// ENTER on ENCRYPT / DECRYPT: the key is taken out of its variable first, whatever follows. A
// missing field or a file name that is not fully qualified shows the dialog again; else the file
// is encrypted (then back to the panel before) or, after going back, decrypted and opened.
void DlgEncryptCommitTe(SessionContext* s);
void DlgDecryptCommitTe(SessionContext* s);

// DIALOG ENTERKEY: the five keys' actions in its fields.
void DlgEnterKeyOpen(SessionContext* s);
// ENTER on ENTERKEY: the actions stored, 3270Enter kept on at least one key (the right Ctrl key
// when none has it, said so), the Misc group written, the primary panel's title refreshed.
void DlgEnterKeyCommit(SessionContext* s);
