// Where edits meet encryption: opening an encrypted file asks for its key, and the end of an
// edit of an encrypted file (or of a file in a registered folder) encrypts it again.
#pragma once
#include <cstddef>

struct SessionContext;
struct EditRecord;

// 1 when the file lies in a folder registered for encryption.
int EncryptPathCovers(SessionContext* s, const char* filePath);
// The encryption step of EditEnd (see g_calls.editEncryptOnEnd): 0 go on, -1 keep the edit.
int EditEncryptOnEnd(EditRecord* e, int saved);
// Opening an encrypted file in mode 'E', 'V' or 'B': hands it to the Decrypt dialog. Returns -1
// (the file itself is not opened).
int EncryptedFileOpenAsk(SessionContext* s, const char* fullPath, char mode);
// The request text for a file and key: the file in single quotes, or double quotes when its name
// holds a single quote.
void EncryptRequestBuild(char* out, size_t size, const char* file, const char* key, const char* del,
                         const char* msg);
