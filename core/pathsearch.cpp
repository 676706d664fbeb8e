/*
 * Turns a directory list held in a session variable, its elements separated by semicolons, into
 * full paths. Reads walk the list from the left and end at a folder of the install tree; writes
 * take the first directory alone. A replacing write has a fixed order: PathWriteOpen or
 * PathWriteOpenAt, output to the stream, then PathWriteClose, with PathWriteFile carrying the
 * temporary and the final path between them. DirFileNames stands apart and lists one given
 * directory.
 */
#include "core/pathsearch.h"

#include <windows.h>

#include <algorithm>
#include <cassert>
#include <cstring>

#include "core/msg.h"
#include "core/options.h"
#include "core/ossvc.h"
#include "core/vars.h"

int PathNameIsPlain(const char* name) {
    if (!name || !*name) return 0;
    for (const char* p = name; *p; p++) {
        // Unsigned, so that bytes from 128 up are not taken for negative values and refused as
        // control characters.
        unsigned char c = (unsigned char)*p;
        if (c < 32 || strchr("\\/:*?\"<>|", c)) return 0;
    }
    // "." and ".." name directories, not files.
    return strcmp(name, ".") != 0 && strcmp(name, "..") != 0;
}

// The install-tree folder searched last for this variable.
static void PathFallbackDir(SessionContext* s, const char* pathVar, char* out, size_t size) {
    out[0] = '\0';
    if (!s->installDir[0]) return;
    const char* sub = "";
    if (pathVar && strcmp(pathVar, "ZPATH.DIALOGS") == 0) sub = "\\Dialogs";
    else if (pathVar && strcmp(pathVar, "ZPATH.MACROS") == 0) sub = "\\Macros";
    else if (pathVar && strcmp(pathVar, "ZPATH.MENUS") == 0) sub = "\\Menus";
    // A variable without a folder of its own falls back to the install directory itself. A path
    // that does not fit becomes empty, which PathElementJoin then passes over.
    if (snprintf(out, size, "%s%s", s->installDir, sub) >= (int)size) out[0] = '\0';
}

// One directory of a list plus the name into out; 0, or -1 when the element is empty or the whole
// path does not fit (such an element is passed over).
static int PathElementJoin(const char* dir, size_t dirLen, const char* name, char* out, size_t size) {
    // size must not exceed PATH_SEARCH_OUT: this test is also what keeps the copy and its NUL
    // inside d. On this early return out is left untouched, so callers clear it themselves.
    if (dirLen == 0 || dirLen >= size) return -1;
    char d[PATH_SEARCH_OUT];
    memcpy(d, dir, dirLen);
    d[dirLen] = '\0';
    return PathJoin(out, size, d, name);
}

static int IsPlainFile(const char* path) {
    DWORD a = GetFileAttributesA(path);
    return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

// The first existing file of the relative name along the variable's list, then the install-tree
// folder; out is empty when there is none.
static void PathListFind(SessionContext* s, const char* pathVar, const char* name, char* out) {
    out[0] = '\0';
    const char* list = (pathVar && *pathVar) ? VarGet(s, pathVar) : "";
    char fallback[PATH_SEARCH_OUT];
    PathFallbackDir(s, pathVar, fallback, sizeof fallback);
    // The list's elements from the left, then the install-tree folder. An empty element names no
    // directory and is passed over.
    for (const char* p = list;;) {
        const char* end = strchr(p, ';');
        // For "C:\A;;D:\B" the lengths are 4, 0 and 4, and the last element runs to the end of the
        // string.
        size_t n = end ? (size_t)(end - p) : strlen(p);
        char path[PATH_SEARCH_OUT];
        // A directory that bears the wanted name does not end the search; the next element is
        // tried.
        if (PathElementJoin(p, n, name, path, sizeof path) == 0 && IsPlainFile(path)) {
            StrCopyField(out, PATH_SEARCH_OUT, path);
            return;
        }
        if (!end) break;
        p = end + 1;
    }
    char path[PATH_SEARCH_OUT];
    if (PathElementJoin(fallback, strlen(fallback), name, path, sizeof path) == 0 && IsPlainFile(path))
        StrCopyField(out, PATH_SEARCH_OUT, path);
}

void PathVarSearch(SessionContext* s, const char* pathVar, const char* name, char* out) {
    out[0] = '\0';
    if (PathNameIsPlain(name)) PathListFind(s, pathVar, name, out);
}

int StoredObjFind(SessionContext* s, const char* pathVar, const char* kind, const char* name, char* found) {
    char file[PATH_SEARCH_OUT];
    found[0] = 0;
    // The 6 are the dot after kind, the four characters of ".txt" and the NUL, so kind and name
    // may have 254 characters together. Neither may be null.
    if (strlen(kind) + strlen(name) + 6 > sizeof file) return 0;  // "<kind>.<name>.txt" and its NUL
    OptFileName(kind, name, file, sizeof file);
    PathVarSearch(s, pathVar, file, found);
    return found[0] != 0;
}

void PathVarSearchIn(SessionContext* s, const char* pathVar, const char* folder, const char* name, char* out) {
    out[0] = '\0';
    char relative[PATH_SEARCH_OUT];
    // The two parts are tested one by one because the joined name holds a backslash, which
    // PathNameIsPlain refuses. For the same reason PathListFind is called directly and not through
    // PathVarSearch.
    if (!PathNameIsPlain(folder) || !PathNameIsPlain(name) || PathJoin(relative, sizeof relative, folder, name) != 0)
        return;
    PathListFind(s, pathVar, relative, out);
}

int PathFirstDirJoin(SessionContext* s, const char* pathVar, const char* name, char* out, size_t size) {
    out[0] = '\0';
    if (!PathNameIsPlain(name)) return -1;
    const char* list = (pathVar && *pathVar) ? VarGet(s, pathVar) : "";
    // The length runs to the first ';' or to the end of the list. A list that begins with ';'
    // gives 0 and so -1: no later directory is tried.
    return PathElementJoin(list, strcspn(list, ";"), name, out, size);
}

// The mode as the runtime library takes it: 'r' or 'w', then only 'b', 't' or '+'.
static int PathModeCheck(const char* mode, char* out, size_t size) {
    if (!mode || (mode[0] != 'r' && mode[0] != 'R' && mode[0] != 'w' && mode[0] != 'W')) return -1;
    size_t n = strlen(mode);
    // All characters after the first must be in the set, in lower case: "Rb" passes and becomes
    // "rb", while "RB" and "rx" are refused.
    if (n >= size || strspn(mode + 1, "bt+") != n - 1) return -1;
    memcpy(out, mode, n + 1);
    out[0] = (char)(out[0] == 'R' || out[0] == 'r' ? 'r' : 'w');
    return 0;
}

FILE* FileOpenByPath(SessionContext* s, const char* pathVar, const char* name, const char* mode) {
    char m[8];
    if (PathModeCheck(mode, m, sizeof m) != 0) {
        MsgShow(s, "", "FileOpenByPath: invalid open mode specified, must be 'r' or 'w'.");
        return nullptr;
    }
    char path[PATH_SEARCH_OUT];
    if (m[0] == 'r') PathVarSearch(s, pathVar, name, path);
    else PathFirstDirJoin(s, pathVar, name, path, sizeof path);
    // Both branches clear path before they look, so an empty path covers every failure and the
    // result of PathFirstDirJoin need not be tested.
    if (!path[0]) return nullptr;
    return fopen(path, m);
}

FILE* DialogDefOpen(SessionContext* s, const char* name, size_t nameMax,
                    void (*say)(SessionContext* s, const char* msgId, const char* text)) {
    char upper[64];
    StrCopyField(upper, name ? name : "");
    StrUpper(upper);
    char file[80];
    StoredObjFileName("VynDialog", upper, file, sizeof file);
    // The file name is built before the length test, so that the message can name the file for a
    // name that is too long as well.
    FILE* f = strlen(upper) <= nameMax ? FileOpenByPath(s, "ZPATH.DIALOGS", file, "r") : nullptr;
    if (!f) say(s, "", (std::string("Dialog definition '") + file + "' not found.").c_str());
    return f;
}

int PathWriteOpen(SessionContext* s, const char* pathVar, const char* name, PathWriteFile* w, const char* mode) {
    w->stream = nullptr;
    w->temp[0] = '\0';
    if (PathFirstDirJoin(s, pathVar, name, w->path, sizeof w->path) != 0) return -1;
    return PathWriteOpenAt(w->path, w, mode);
}

int PathWriteOpenAt(const char* path, PathWriteFile* w, const char* mode) {
    w->stream = nullptr;
    w->temp[0] = '\0';
    // PathWriteOpen passes w->path itself, already filled; the pointer test avoids copying the
    // buffer onto itself.
    if (w->path != path && StrCopyField(w->path, sizeof w->path, path) != 0) return -1;
    if (snprintf(w->temp, sizeof w->temp, "%s.new", w->path) >= (int)sizeof w->temp) return -1;
    assert(mode && mode[0] == 'w');
    // The ".new" file lies in the same folder as the final one, so the closing move is a rename
    // within one volume. A leftover of that name is emptied.
    w->stream = fopen(w->temp, mode);
    return w->stream ? 0 : -1;
}

int PathWriteClose(SessionContext* s, PathWriteFile* w) {
    if (!w->stream) return -1;
    // The error flag must be read before fclose, which ends the stream. fclose writes out what is
    // still buffered, so a full disk may show only there, and both results count.
    bool ok = !ferror(w->stream);
    if (fclose(w->stream) != 0) ok = false;
    // A second close finds null and returns -1 without touching the file already put in place.
    w->stream = nullptr;
    if (ok && MoveFileExA(w->temp, w->path, MOVEFILE_REPLACE_EXISTING)) return 0;
    DeleteFileA(w->temp);
    return -1;
}

int DirFileNames(const char* dir, const char* mask, std::vector<std::string>* names) {
    names->clear();
    char pattern[PATH_SEARCH_OUT];
    if (!dir || !*dir || PathJoin(pattern, sizeof pattern, dir, mask) != 0) return -1;
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA(pattern, &fd);
    // No match in a directory that can be read is a success with an empty list; any other error,
    // such as a missing directory, gives -1.
    if (h == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_FILE_NOT_FOUND ? 0 : -1;
    do {
        if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names->push_back(fd.cFileName);
    } while (FindNextFileA(h, &fd));
    FindClose(h);
    std::sort(names->begin(), names->end(),
              [](const std::string& a, const std::string& b) { return _stricmp(a.c_str(), b.c_str()) < 0; });
    return 0;
}
