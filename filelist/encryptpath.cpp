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
#include "core/userprotect.h"
#include "core/vars.h"
#include "filelist/encrypt.h"

const char* const kEncryptRegistryName = "VynEPlog.txt.vynenc4";
const char* const kEncryptRegistryNameOld = "VynEPlog.txt.vynenc3";
const char* const kEncryptRegistryKeyName = "VynEPlog.key";

static SList s_logons;
// The registry file exists but could not be read with the registry key: it is never written over
// (its paths and keys would be lost) and nothing can be registered until it can be read.
static int s_registryUnreadable;

// The key that releases before this one kept every registry under. Everyone who has the program has
// it, so it only reads such a registry once, which is then written again under the user's own key.
static const char* const kRegistryKeyOfEarlierReleases = "JuiJTItY8GmTWBkj9Z3QgFPonWGJ2GjEnbeBeiFRk8idSJs7";

static const char* const kNoneRegistered =
    "No path is registered in this session, and none can be registered until it can be read.";

static int RegistryPath(SessionContext* s, const char* name, char* out, size_t size) {
    return PathJoin(out, size, s->userOptionsDir, name);
}

// Why the registry cannot be read: `what` says with which key, `path` is the registry.
static void RegistryUnreadable(const char* what, const char* path) {
    s_registryUnreadable = 1;
    char text[2 * VYN_PATH_MAX + 400];
    snprintf(text, sizeof text, "The registry of encrypted paths cannot be read with %s:\n\n%s\n\n%s", what, path,
             kNoneRegistered);
    EncryptMsgBox(text);
}

// The key file cannot be read (`unwritable` 0: unprotected or read) or written; `tail` says what
// follows from it.
static void KeyFileMsg(int unwritable, const char* keyFile, const char* tail) {
    char text[3 * VYN_PATH_MAX + 400];
    snprintf(text, sizeof text, "The key file of the registry of encrypted paths cannot be %s:\n\n%s\n\n%s",
             unwritable ? "written" : "read (it was written for another user, or is damaged)", keyFile, tail);
    EncryptMsgBox(text);
}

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

// The registry key, never shown: the General option EncryptPathRegistryKey when it is set (a
// registry shared by several users), else the user's own key from the key file.
struct RegistryKey {
    char text[ENCRYPT_KEY_MAX + 1] = {};
    int shared = 0;   // it is the setting's
    int missing = 0;  // the setting is unset and there is no key file yet
    ~RegistryKey() { SecureZeroMemory(text, sizeof text); }
};

// A new user's key: 48 characters of the format-4 alphabet from the system's random source.
static int UserKeyMake(char* out) {
    const size_t alphabet = strlen(kEncryptAlphabet62);
    const unsigned limit = 256 - 256 % alphabet;  // bytes at or above it would favour some letters
    int made = 0;
    uint8_t bytes[64];
    while (made < ENCRYPT_KEY_MAX) {
        if (SysRandomBytes(bytes, sizeof bytes) != 0) {
            SecureZeroMemory(bytes, sizeof bytes);
            return -1;
        }
        for (size_t i = 0; i < sizeof bytes && made < ENCRYPT_KEY_MAX; ++i)
            if (bytes[i] < limit) out[made++] = kEncryptAlphabet62[bytes[i] % alphabet];
    }
    out[made] = '\0';
    SecureZeroMemory(bytes, sizeof bytes);
    return 0;
}

// Fills `key`. 0; -1 when the key file cannot be read (it is not a key). With `make`, a missing
// user's key is made and its key file written; -2 when that file cannot be written.
static int RegistryKeyGet(SessionContext* s, int make, RegistryKey* key, char* keyFile, size_t size) {
    keyFile[0] = '\0';
    // Earlier releases wrote their built-in key into the General options file as the option's
    // value when the options were saved: that value is no user's choice, and is taken as unset.
    const char* setting = VarGet(s, "ZENCRYPT.PATHREGKEY");
    if (setting && setting[0] && strcmp(setting, kRegistryKeyOfEarlierReleases) != 0) {
        key->shared = 1;
        StrCopyField(key->text, setting);
        return 0;
    }
    if (RegistryPath(s, kEncryptRegistryKeyName, keyFile, size) != 0) return -1;
    std::string stored;
    const int rc = UserProtectedRead(keyFile, &stored);
    if (rc < 0 || (rc == 0 && (stored.size() != (size_t)ENCRYPT_KEY_MAX || !KeyUsable(stored.c_str())))) {
        Wipe(stored);
        return -1;
    }
    if (rc == 0) {
        StrCopyField(key->text, stored.c_str());
        Wipe(stored);
        return 0;
    }
    key->missing = 1;
    if (!make) return 0;
    if (UserKeyMake(key->text) != 0) return -2;
    stored = key->text;
    const int written = UserProtectedWrite(keyFile, stored);
    Wipe(stored);
    if (written != 0) {
        SecureZeroMemory(key->text, sizeof key->text);
        return -2;
    }
    key->missing = 0;
    return 0;
}

// 1 when decrypted text has the registry's shape: text whose every line opens with a double quote
// and holds no control byte. A short registry decrypted with another key could pass a looser test
// of text now and then, and its noise would then be taken for paths and written over the registry.
static int RegistryShaped(const std::string& clear) {
    int lineStart = 1;
    for (char ch : clear) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c == '\r' || c == '\n') {
            lineStart = 1;
            continue;
        }
        if (c < 0x20 || (lineStart && c != '"')) return 0;
        lineStart = 0;
    }
    return 1;
}

// The clear text of the registry at `path` decrypted under `key` into `clear`. 0; 1 when the text
// is noise (another key); -1 when the file cannot be opened or read.
static int RegistryDecrypt(const char* path, int format, const char* key, std::string* clear) {
    FILE* f = fopen(path, "rb");
    if (!f) return -1;
    Fmt4Key k4;
    Fmt3State st3;
    if (format == 4) Fmt4KeySetup(key, &k4);
    else Fmt3KeySetup(key, &st3);
    uint8_t chunk[ENCRYPT_CHUNK];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, f)) > 0) {
        if (format == 4) Fmt4ChunkDecrypt(&k4, chunk, (int)n);
        else Fmt3ChunkDecrypt(&st3, chunk, (int)n);
        clear->append(reinterpret_cast<char*>(chunk), n);
    }
    const int bad = ferror(f);
    fclose(f);
    SecureZeroMemory(chunk, sizeof chunk);
    SecureZeroMemory(&k4, sizeof k4);
    SecureZeroMemory(&st3, sizeof st3);
    if (bad) {
        Wipe(*clear);
        return -1;
    }
    // Decrypted with another key, the text is noise.
    if (!RegistryShaped(*clear)) {
        Wipe(*clear);
        return 1;
    }
    return 0;
}

// Appends the registry's lines (a quoted path, a blank, a quoted key) to the session's list.
static void RegistryParse(SessionContext* s, const std::string& clear) {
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
}

static void RegistryWrite(SessionContext* s, const RegistryKey* given);

void EncryptPathRegRead(SessionContext* s) {
    s_registryUnreadable = 0;
    if (!s || !s->userOptionsDir[0]) return;
    char path[VYN_PATH_MAX + 32];
    int format = 4;
    if (RegistryPath(s, kEncryptRegistryName, path, sizeof path) != 0) return;
    if (!FileExists(path)) {
        format = 3;
        if (RegistryPath(s, kEncryptRegistryNameOld, path, sizeof path) != 0 || !FileExists(path)) return;
    }
    RegistryKey key;
    char keyFile[VYN_PATH_MAX + 32];
    if (RegistryKeyGet(s, 0, &key, keyFile, sizeof keyFile) != 0) {
        s_registryUnreadable = 1;
        char tail[VYN_PATH_MAX + 200];
        snprintf(tail, sizeof tail, "The registry is kept as it is:\n\n%s\n\n%s", path, kNoneRegistered);
        KeyFileMsg(0, keyFile, tail);
        return;
    }
    char what[VYN_PATH_MAX + 100];
    if (key.shared) snprintf(what, sizeof what, "the key of the General option EncryptPathRegistryKey");
    else snprintf(what, sizeof what, "this user's key in:\n\n%s\n\nor the key of earlier releases", keyFile);
    if (key.shared && !KeyUsable(key.text)) {
        RegistryUnreadable(what, path);
        return;
    }
    std::string clear;
    int rc = key.missing ? 1 : RegistryDecrypt(path, format, key.text, &clear);
    // A registry that an earlier release wrote under its built-in key is read once with that key.
    const int earlier = rc == 1 && !key.shared;
    if (earlier) rc = RegistryDecrypt(path, format, kRegistryKeyOfEarlierReleases, &clear);
    if (rc < 0) return;
    if (rc == 1) {
        RegistryUnreadable(what, path);
        return;
    }
    RegistryParse(s, clear);
    Wipe(clear);
    if (!earlier) return;
    // ... and written again at once under the user's key, which is made now when there is none.
    RegistryKey own;
    if (RegistryKeyGet(s, 1, &own, keyFile, sizeof keyFile) != 0) {
        s_registryUnreadable = 1;  // kept as it is: it is the only copy of the paths and keys
        KeyFileMsg(1, keyFile,
                   "The registry of encrypted paths is kept under the key of earlier releases, and no path can be "
                   "registered until the key file can be written.");
        return;
    }
    RegistryWrite(s, &own);
}

// Writes the list under `given`, the registry key its caller already holds, or under the key read
// now when it is null (the key file is read and unprotected once for each change).
static void RegistryWrite(SessionContext* s, const RegistryKey* given) {
    if (!s || s_registryUnreadable) return;
    char path[VYN_PATH_MAX + 32], old[VYN_PATH_MAX + 32];
    if (RegistryPath(s, kEncryptRegistryName, path, sizeof path) != 0 ||
        RegistryPath(s, kEncryptRegistryNameOld, old, sizeof old) != 0)
        return;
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
        DeleteFileA(old);
        return;
    }
    RegistryKey read;
    char keyFile[VYN_PATH_MAX + 32];
    if (!given && RegistryKeyGet(s, 1, &read, keyFile, sizeof keyFile) != 0) {
        Wipe(clear);
        return;
    }
    const RegistryKey& key = given ? *given : read;
    if (!KeyUsable(key.text)) {
        Wipe(clear);
        return;
    }
    Fmt4Key k4;
    Fmt4KeySetup(key.text, &k4);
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
    // Under the user's own key, an earlier release's registry is not left readable beside it.
    else if (!key.shared) DeleteFileA(old);
    SecureZeroMemory(&k4, sizeof k4);
    Wipe(clear);
}

void EncryptPathRegWrite(SessionContext* s) { RegistryWrite(s, nullptr); }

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
                      "can (its key file, or the General option EncryptPathRegistryKey).");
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
    // The registry key is made before the first registration, so that it can be written; the
    // registry is then written under the key read here.
    RegistryKey regKey;
    char keyFile[VYN_PATH_MAX + 32];
    const int rc = RegistryKeyGet(s, 1, &regKey, keyFile, sizeof keyFile);
    if (rc != 0) {
        char tail[VYN_PATH_MAX + 64];
        snprintf(tail, sizeof tail, "Path not registered:\n\n%s", directory);
        KeyFileMsg(rc == -2, keyFile, tail);
        return -1;
    }
    EncryptPathRec* rec = MemNew<EncryptPathRec>();
    if (!rec) return -1;
    StrCopyField(rec->path, directory);
    StrCopyField(rec->key, key);
    SListAppend(&s->encryptPathList, &rec->link);
    RegistryWrite(s, &regKey);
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
