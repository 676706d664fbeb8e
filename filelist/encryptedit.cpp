// Where edits meet encryption: the Decrypt dialog for an encrypted file that is opened, and the
// encryption of the saved file when its edit ends.
#include "filelist/encryptedit.h"

#include <cstdio>
#include <cstring>
#include <windows.h>

#include "core/calls.h"
#include "core/edition.h"
#include "core/msg.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/vars.h"
#include "edit/editrec.h"
#include "edit/profile.h"
#include "filelist/encrypt.h"
#include "filelist/flistpaths.h"

// Connects editing with encryption at two moments. Opening an encrypted file stores its path and
// mode in dialog variables and starts the Decrypt dialog, so the caller gets -1 and opens nothing
// itself. Ending a saved edit finds a key, puts it with the clear file's name into a request text
// and has EncryptFile write the format 4 file. If that fails, the clear file is shredded and the
// edit stays open with the changes.
int EncryptPathCovers(SessionContext* s, const char* filePath) { return EncryptPathOfFile(s, filePath) != nullptr; }

void EncryptRequestBuild(char* out, size_t size, const char* file, const char* key, const char* del,
                         const char* msg) {
    // Windows allows no double quote in a file name, so one of the two delimiters fits any path:
    // it's.txt becomes FILE="it's.txt".
    const char q = strchr(file, '\'') ? '"' : '\'';
    snprintf(out, size, "FILE=%c%s%c KEY='%s' DELETE=%s MSG=%s", q, file, q, key, del, msg);
}

int EncryptedFileOpenAsk(SessionContext* s, const char* fullPath, char mode) {
    VarPut(s, "Decrypt.Filespec", fullPath);
    VarPut(s, EditionDecryptModeVar(), EditModeWord(mode));
    CallPcmdExecute(s, "DIALOG DECRYPT");
    return -1;
}

// The edit cannot end: its changes stay in it alone.
static int KeepEdit(EditRecord* e) {
    FileShredQuiet(e->fullName);
    // The file just saved is gone again, so the edit has to count as changed.
    e->modified = 1;
    return -1;
}

int EditEncryptOnEnd(EditRecord* e, int saved) {
    SessionContext* s = e->session;
    const char* clear = e->fullName;
    if (!saved) {
        // The clear text of an edit that was not saved never stays behind.
        if (FileExists(clear)) {
            FileShredQuiet(clear);
            FListsPathRemove(s, clear);
        }
        return 0;
    }
    char encName[VYN_PATH_MAX + 16], enc4[VYN_PATH_MAX + 16];
    snprintf(encName, sizeof encName, "%s.%s", clear, EncryptExtOfFormat(e->encryptOnEnd));
    snprintf(enc4, sizeof enc4, "%s.%s", clear, EncryptExtOfFormat(4));
    char key[52] = "";
    // The first key found wins: the one kept for the name in the edit's own format, then for the
    // format 4 name, then the registered folder's. With format 2, a.txt looks for a.txt.vynenc2
    // before a.txt.vynenc4.
    if (EncryptLogonRec* l = EncryptLogonFind(encName)) StrCopyField(key, l->key);
    else if (EncryptLogonRec* l4 = EncryptLogonFind(enc4)) StrCopyField(key, l4->key);
    else if (EncryptPathRec* p = EncryptPathOfFile(s, clear)) StrCopyField(key, p->key);
    if (!key[0]) {
        MsgShowF(s, "", "No key specified, file not encrypted:\n\n%s", clear);
        return 0;
    }
    if (FileExists(enc4)) {
        const char* mode = VarGet(s, "ZBACKUP");
        const int backup = strcmp(mode, "ALWAYS") == 0 ||
                           (strcmp(mode, "FILEPROF") == 0 && e->profile && e->profile->BOOLbackup);
        if (backup) {
            // A copy: the encrypted file itself stays until its successor is complete.
            char bak[VYN_PATH_MAX + 24];
            snprintf(bak, sizeof bak, "%s.bak", enc4);
            // FALSE lets the copy replace the .bak of an earlier edit.
            if (strlen(bak) >= (size_t)VYN_PATH_MAX || !CopyFileA(enc4, bak, FALSE))
                MsgShowF(s, "", "Unable to backup:\n\n%s\n\nCleartext file remains:\n\n%s", enc4, clear);
        }
    }
    // Besides the path, the fixed words and a key of at most 51 characters take 83 characters, so
    // 160 leaves room.
    char request[VYN_PATH_MAX + 160];
    EncryptRequestBuild(request, sizeof request, clear, key, "YES", "NO");
    const int rc = EncryptFile(request);
    // The text holds the key, so it is wiped before the result is tested and both outcomes are
    // covered.
    SecureZeroMemory(request, sizeof request);
    if (rc != 0) {
        SecureZeroMemory(key, sizeof key);
        const int kept = FileExists(enc4) || FileExists(encName);
        KeepEdit(e);
        MsgShowF(s, "",
                 "File not encrypted:\n\n%s\n\n%sThe changes are kept in this edit only, not on disk: make the "
                 "file smaller, or end the edit with CANCEL.",
                 clear, kept ? "The encrypted file keeps its earlier contents.\n\n" : "");
        return -1;
    }
    // Storing the key under the format 4 name lets the second lookup above find it next time, even
    // if this edit began from an older format.
    EncryptLogonAdd(enc4, key);
    SecureZeroMemory(key, sizeof key);
    FListsPathRemove(s, clear);
    return 0;
}
