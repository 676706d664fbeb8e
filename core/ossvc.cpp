#include "core/ossvc.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "core/session.h"

int FileExists(const char* path) {
    if (!path || !*path) return 0;
    return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES ? 1 : 0;
}

int PathIsDirectory(const char* path) {
    if (!path || !*path) return 0;
    DWORD a = GetFileAttributesA(path);
    if (a == INVALID_FILE_ATTRIBUTES) {
        // A UNC share named without its final backslash.
        char withSlash[VYN_PATH_MAX + 1];
        if (snprintf(withSlash, sizeof withSlash, "%s\\", path) >= (int)sizeof withSlash) return 0;
        a = GetFileAttributesA(withSlash);
        if (a == INVALID_FILE_ATTRIBUTES) return 0;
    }
    return (a & FILE_ATTRIBUTE_DIRECTORY) ? 1 : 0;
}

int PathIsRoot(const char* path, const char* lastChar) {
    if (!path || !lastChar || lastChar < path) return 0;
    size_t n = (size_t)(lastChar - path) + 1;
    if (n == 3 && ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')) && path[1] == ':' &&
        path[2] == '\\')
        return 1;
    if (n > 2 && path[0] == '\\' && path[1] == '\\' && path[n - 1] == '\\') {
        // \\server\share\ : exactly two more backslashes, with text between them.
        const char* p = path + 2;
        const char* end = path + n - 1;
        const char* sep = static_cast<const char*>(memchr(p, '\\', (size_t)(end - p)));
        if (!sep || sep == p || sep + 1 >= end) return 0;
        return memchr(sep + 1, '\\', (size_t)(end - (sep + 1))) == nullptr ? 1 : 0;
    }
    return 0;
}

void PathAddBackslash(char* path) {
    size_t n = strlen(path);
    if (n > 0 && path[n - 1] == '\\') return;
    if (n + 1 >= (size_t)VYN_PATH_MAX) return;
    path[n] = '\\';
    path[n + 1] = '\0';
}

int PathJoin(char* out, size_t size, const char* dir, const char* name) {
    size_t d = strlen(dir);
    const char* sep = (d > 0 && dir[d - 1] == '\\') ? "" : "\\";
    int n = snprintf(out, size, "%s%s%s", dir, sep, name);
    if (n < 0 || (size_t)n >= size) {
        if (size) out[0] = '\0';
        return -1;
    }
    return 0;
}
