// Folders registered for automatic encryption and the keys given in this session. The registry
// is built and read in memory only; its clear text never reaches a file.
#include "filelist/encryptpath.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <windows.h>

#include "core/memory.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/vars.h"
#include "filelist/encrypt.h"

const char* const kEncryptRegistryName = "VynEPlog.txt.vynenc4";
const char* const kEncryptRegistryNameOld = "VynEPlog.txt.vynenc3";

static SList s_logons;
// The registry file exists but could not be read with the registry key: it is never written over
// (its paths and keys would be lost) and nothing can be registered until it can be read.
static int s_registryUnreadable;

static void RegistryUnreadable(const char* path) {
    s_registryUnreadable = 1;
    char text[VYN_PATH_MAX + 300];
    snprintf(text, sizeof text,
             "The registry of encrypted paths cannot be read with the key of the General option "
             "EncryptPathRegistryKey:\n\n%s\n\nNo path is registered in this session, and none can be "
             "registered until it can be read.",
             path);
    EncryptMsgBox(text);
}

// The registry key: a setting (General option EncryptPathRegistryKey), never shown.
static const char* RegistryKey(SessionContext* s) { return VarGet(s, "ZENCRYPT.PATHREGKEY"); }

// 1 when the key can key format 4.
static int KeyUsable(const char* key) {
    const size_t n = strlen(key);
    if (n < (size_t)ENCRYPT_KEY_MIN || n > (size_t)ENCRYPT_KEY_MAX) return 0;
    for (const char* k = key; *k; ++k)
        if (!strchr(kEncryptAlphabet62, *k)) return 0;
    return 1;
}

static void Wipe(std::string& text) {
    if (!text.empty()) SecureZeroMemory(&text[0], text.size());
    text.clear();
}

static int RegistryPath(SessionContext* s, const char* name, char* out, size_t size) {
    return PathJoin(out, size, s->userOptionsDir, name);
}

void EncryptPathRegRead(SessionContext* s) {
    s_registryUnreadable = 0;
    if (!s || !s->userOptionsDir[0]) return;
    const char* key = RegistryKey(s);
    char path[VYN_PATH_MAX + 32];
    int format = 4;
    if (RegistryPath(s, kEncryptRegistryName, path, sizeof path) != 0) return;
    if (!FileExists(path)) {
        format = 3;
        if (RegistryPath(s, kEncryptRegistryNameOld, path, sizeof path) != 0 || !FileExists(path)) return;
    }
    if (!KeyUsable(key)) {
        RegistryUnreadable(path);
        return;
    }
    FILE* f = fopen(path, "rb");
    if (!f) return;
    Fmt4Key k4;
    Fmt3State st3;
    if (format == 4) Fmt4KeySetup(key, &k4);
    else Fmt3KeySetup(key, &st3);
    std::string clear;
    uint8_t chunk[ENCRYPT_CHUNK];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, f)) > 0) {
        if (format == 4) Fmt4ChunkDecrypt(&k4, chunk, (int)n);
        else Fmt3ChunkDecrypt(&st3, chunk, (int)n);
        clear.append(reinterpret_cast<char*>(chunk), n);
    }
    const int bad = ferror(f);
    fclose(f);
    SecureZeroMemory(chunk, sizeof chunk);
    SecureZeroMemory(&k4, sizeof k4);
    SecureZeroMemory(&st3, sizeof st3);
    if (bad) {
        Wipe(clear);
        return;
    }
    // Decrypted with another key, the text is noise.
    if (!EncryptClearTextPlausible(reinterpret_cast<const uint8_t*>(clear.data()), clear.size())) {
        Wipe(clear);
        RegistryUnreadable(path);
        return;
    }
    size_t at = 0;
    while (at < clear.size()) {
        size_t end = clear.find_first_of("\r\n", at);
        if (end == std::string::npos) end = clear.size();
        const char* p = clear.c_str() + at;
        const char* lineEnd = clear.c_str() + end;
        if (end - at <= 255) {
            while (p < lineEnd && *p == '"') p++;
            const char* dir = p;
            while (p < lineEnd && *p != '"') p++;
            size_t dirLen = (size_t)(p - dir);
            while (p < lineEnd && (*p == '"' || *p == ' ')) p++;
            const char* k = p;
            while (p < lineEnd && *p != '"') p++;
            size_t keyLen = (size_t)(p - k);
            if (dirLen > 0 && keyLen > 0 && dirLen < 256 && keyLen <= (size_t)ENCRYPT_KEY_MAX) {
                EncryptPathRec* rec = MemNew<EncryptPathRec>();
                if (rec) {
                    memcpy(rec->path, dir, dirLen);
                    memcpy(rec->key, k, keyLen);
                    SListAppend(&s->encryptPathList, &rec->link);
                }
            }
        }
        at = end + 1;
    }
    Wipe(clear);
}

void EncryptPathRegWrite(SessionContext* s) {
    if (!s || s_registryUnreadable) return;
    char path[VYN_PATH_MAX + 32];
    if (RegistryPath(s, kEncryptRegistryName, path, sizeof path) != 0) return;
    std::string clear;
    for (SListNode* n = s->encryptPathList.head; n; n = n->next) {
        EncryptPathRec* rec = reinterpret_cast<EncryptPathRec*>(n);
        clear += "\"";
        clear += rec->path;
        clear += "\" \"";
        clear += rec->key;
        clear += "\"\r\n";
    }
    if (clear.empty()) {
        DeleteFileA(path);
        char old[VYN_PATH_MAX + 32];
        if (RegistryPath(s, kEncryptRegistryNameOld, old, sizeof old) == 0) DeleteFileA(old);
        return;
    }
    const char* key = RegistryKey(s);
    if (!KeyUsable(key)) {
        Wipe(clear);
        return;
    }
    Fmt4Key k4;
    Fmt4KeySetup(key, &k4);
    std::string work = std::string(path) + ".new";
    FILE* f = fopen(work.c_str(), "wb");
    int bad = !f;
    for (size_t at = 0; !bad && at < clear.size(); at += ENCRYPT_CHUNK) {
        uint8_t chunk[ENCRYPT_CHUNK];
        size_t n = clear.size() - at < (size_t)ENCRYPT_CHUNK ? clear.size() - at : (size_t)ENCRYPT_CHUNK;
        memcpy(chunk, clear.data() + at, n);
        Fmt4ChunkEncrypt(&k4, chunk, (int)n);
        bad = fwrite(chunk, 1, n, f) != n;
        SecureZeroMemory(chunk, sizeof chunk);
    }
    if (f && fclose(f) != 0) bad = 1;
    if (bad || !MoveFileExA(work.c_str(), path, MOVEFILE_REPLACE_EXISTING)) DeleteFileA(work.c_str());
    SecureZeroMemory(&k4, sizeof k4);
    Wipe(clear);
}

// Case-blind compare that takes no account of one trailing backslash on either side.
static int SamePath(const char* a, const char* b) {
    size_t na = strlen(a), nb = strlen(b);
    if (na > 0 && a[na - 1] == '\\') na--;
    if (nb > 0 && b[nb - 1] == '\\') nb--;
    return na == nb && _strnicmp(a, b, na) == 0;
}

EncryptPathRec* EncryptPathFind(SessionContext* s, const char* directory) {
    if (!s || !directory) return nullptr;
    for (SListNode* n = s->encryptPathList.head; n; n = n->next) {
        EncryptPathRec* rec = reinterpret_cast<EncryptPathRec*>(n);
        if (SamePath(rec->path, directory)) return rec;
    }
    return nullptr;
}

EncryptPathRec* EncryptPathOfFile(SessionContext* s, const char* filePath) {
    if (!filePath) return nullptr;
    const char* slash = strrchr(filePath, '\\');
    if (!slash) return nullptr;
    char folder[VYN_PATH_MAX];
    size_t n = (size_t)(slash - filePath) + 1;
    if (n >= sizeof folder) return nullptr;
    memcpy(folder, filePath, n);
    folder[n] = '\0';
    return EncryptPathFind(s, folder);
}

int EncryptPathRegister(SessionContext* s, const char* directory, const char* key) {
    if (EncryptPathFind(s, directory)) return 0;
    if (s_registryUnreadable) {
        EncryptMsgBox("The registry of encrypted paths could not be read: no path can be registered until it "
                      "can (General option EncryptPathRegistryKey).");
        return -1;
    }
    if (strlen(directory) == 3) {
        EncryptMsgBox("Not allowed to register root directory for encryption.");
        return -1;
    }
    if (strlen(directory) >= sizeof(EncryptPathRec::path)) {
        char text[VYN_PATH_MAX * 2];
        snprintf(text, sizeof text, "Drive+Path+Filename too long:\n%s", directory);
        EncryptMsgBox(text);
        return -1;
    }
    // The key encrypts the folder's files in format 4: it must be a key of that format.
    if (!KeyUsable(key)) {
        char text[512];
        snprintf(text, sizeof text,
                 "A path key must be %d to %d characters long, each from set:\n\n%s\n\nPath not registered:\n\n%s",
                 ENCRYPT_KEY_MIN, ENCRYPT_KEY_MAX, kEncryptAlphabet62, directory);
        EncryptMsgBox(text);
        return -1;
    }
    EncryptPathRec* rec = MemNew<EncryptPathRec>();
    if (!rec) return -1;
    StrCopyField(rec->path, directory);
    StrCopyField(rec->key, key);
    SListAppend(&s->encryptPathList, &rec->link);
    EncryptPathRegWrite(s);
    VarPut(s, "EncryptPathOn.Path", "");
    VarPut(s, "EncryptPathOn.Key", "");
    char text[VYN_PATH_MAX + 64];
    snprintf(text, sizeof text, "Path registered for encryption:\n\n%s", directory);
    EncryptMsgBox(text);
    return 0;
}

int EncryptPathUnregister(SessionContext* s, const char* directory) {
    EncryptPathRec* rec = EncryptPathFind(s, directory);
    char text[VYN_PATH_MAX + 400];
    if (!rec) {
        snprintf(text, sizeof text, "Path is not registered for encryption:\n\n%s", directory);
        EncryptMsgBox(text);
        return -1;
    }
    SListRemove(&s->encryptPathList, &rec->link);
    SecureZeroMemory(rec, sizeof *rec);
    MemFree(rec);
    EncryptPathRegWrite(s);
    snprintf(text, sizeof text,
             "Encrypt path deregistered:\n\n%s\n\nAutomatic encrypt/decrypt will no longer be performed on this "
             "path.\n\nFiles currently encrypted in this path will remain encrypted.\n\nYou can manually decrypt "
             "using the original path key.",
             directory);
    EncryptMsgBox(text);
    return 0;
}

void EncryptPathRegFree(SessionContext* s) {
    s_registryUnreadable = 0;  // the session's end
    if (!s) return;
    while (s->encryptPathList.head) {
        SListNode* n = s->encryptPathList.head;
        SListRemove(&s->encryptPathList, n);
        SecureZeroMemory(n, sizeof(EncryptPathRec));
        MemFree(n);
    }
}

void EncryptSessionEnd(SessionContext* s) {
    EncryptLogonListFree();
    EncryptPathRegFree(s);
}

int EncryptLogonAdd(const char* path, const char* key) {
    if (!path || !key || EncryptLogonFind(path)) return 0;
    EncryptLogonRec* rec = MemNew<EncryptLogonRec>();
    if (!rec) return 0;
    StrCopyField(rec->path, path);
    StrCopyField(rec->key, key);
    SListAppend(&s_logons, &rec->link);
    return 0;
}

EncryptLogonRec* EncryptLogonFind(const char* path) {
    if (!path) return nullptr;
    for (SListNode* n = s_logons.head; n; n = n->next) {
        EncryptLogonRec* rec = reinterpret_cast<EncryptLogonRec*>(n);
        if (_stricmp(rec->path, path) == 0) return rec;
    }
    return nullptr;
}

void EncryptLogonListFree() {
    s_registryUnreadable = 0;  // the session's end
    while (s_logons.head) {
        SListNode* n = s_logons.head;
        SListRemove(&s_logons, n);
        SecureZeroMemory(n, sizeof(EncryptLogonRec));
        MemFree(n);
    }
}
