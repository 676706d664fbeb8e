// Secrets kept for the user: the system's random source and its data protection (crypt32).
#include "core/userprotect.h"

#include <windows.h>
#include <bcrypt.h>
#include <wincrypt.h>

#include <cstdio>
#include <vector>

#include "core/ossvc.h"
#include "core/pathsearch.h"

// The libraries are loaded at the first use, not with the program: few sessions need them, and
// loading them costs every start time and some megabytes of memory.
template <class Fn> static Fn SystemFunction(HMODULE* library, const char* libraryName, const char* name) {
    if (!*library) *library = LoadLibraryA(libraryName);
    return *library ? reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(*library, name))) : nullptr;
}
static HMODULE s_bcrypt, s_crypt32;

int SysRandomBytes(void* out, size_t n) {
    if (n > 0xFFFFFFFFu) return -1;
    const auto genRandom = SystemFunction<decltype(&BCryptGenRandom)>(&s_bcrypt, "bcrypt.dll", "BCryptGenRandom");
    if (!genRandom) return -1;
    const NTSTATUS st = genRandom(nullptr, static_cast<PUCHAR>(out), static_cast<ULONG>(n), BCRYPT_USE_SYSTEM_PREFERRED_RNG);
    return st == 0 ? 0 : -1;
}

int UserProtectedWrite(const char* path, const std::string& clear) {
    DATA_BLOB in = {static_cast<DWORD>(clear.size()), reinterpret_cast<BYTE*>(const_cast<char*>(clear.data()))};
    DATA_BLOB out = {0, nullptr};
    const auto protect = SystemFunction<decltype(&CryptProtectData)>(&s_crypt32, "crypt32.dll", "CryptProtectData");
    if (!protect || !protect(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) return -1;
    PathWriteFile w;
    if (PathWriteOpenAt(path, &w, "wb") != 0) {
        LocalFree(out.pbData);
        return -1;
    }
    fwrite(out.pbData, 1, out.cbData, w.stream);  // a short write leaves the stream's error set
    LocalFree(out.pbData);
    return PathWriteClose(nullptr, &w);
}

int UserProtectedRead(const char* path, std::string* clear) {
    clear->clear();
    if (!FileExists(path)) return 1;
    FILE* f = fopen(path, "rb");
    if (!f) return -1;
    std::vector<BYTE> blob;
    BYTE chunk[4096];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, f)) > 0) blob.insert(blob.end(), chunk, chunk + n);
    const int bad = ferror(f);
    fclose(f);
    if (bad || blob.empty()) return -1;
    DATA_BLOB in = {static_cast<DWORD>(blob.size()), blob.data()};
    DATA_BLOB out = {0, nullptr};
    const auto unprotect = SystemFunction<decltype(&CryptUnprotectData)>(&s_crypt32, "crypt32.dll", "CryptUnprotectData");
    if (!unprotect || !unprotect(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) return -1;
    clear->assign(reinterpret_cast<const char*>(out.pbData), out.cbData);
    SecureZeroMemory(out.pbData, out.cbData);
    LocalFree(out.pbData);
    return 0;
}
