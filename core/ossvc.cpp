/*
 * Puts Win32 process, file, directory and path calls behind small functions that return codes and
 * hold paths in fixed buffers. The tree functions recurse and hand single files to FileCopy and
 * FileDelete; the first nonzero result ends the walk and travels back up to the caller. Functions
 * without a session report through their result or an empty text, and leave any message to the
 * caller. PathJoin and PathResolve build paths as text and refuse one that does not fit instead of
 * cutting it. Two things outlive a call: DateTimeNowText's shared result buffer and the session's
 * note of the temporary folder already complained about.
 */
#include "core/ossvc.h"

#include <windows.h>

#include <cassert>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "core/fileopmsg.h"
#include "core/msg.h"
#include "core/runtimebuf.h"
#include "core/session.h"
#include "core/ui.h"
#include "core/vars.h"

static const char kPathTooLong[] = "Drive+Path+Filename too long:\n%s";

// The strict comparison leaves room for the closing NUL; a null path does not fit either.
static int PathFits(const char* path) { return path && strlen(path) < (size_t)VYN_PATH_MAX; }

// Refuses a path the services cannot hold; 0 when it fits.
static int PathLengthCheck(SessionContext* s, const char* path) {
    if (PathFits(path)) return 0;
    MsgShowF(s, "", kPathTooLong, path ? path : "");
    return -1;
}

// Asks a Yes/No question about a path; 1 only for an explicit Yes.
static int AskYes(SessionContext* s, const char* format, const char* path) {
    // The format must hold exactly one %s, for the path. Text beyond MSG_TEXT_MAX characters is
    // cut.
    char text[MSG_TEXT_MAX + 1];
    snprintf(text, sizeof text, format, path);
    return MsgAskYesNo(s, text) == UI_ANSWER_YES ? 1 : 0;
}

// ---- Processes

int ProcessStart(SessionContext* s, const char* program, const char* arguments) {
    // No program counts as nothing to start: success, without a message.
    if (!program || !*program) return 0;
    char cmd[2 * VYN_PATH_MAX + MSG_TEXT_MAX];
    // The quotes keep a program path with blanks together as one word. The arguments follow as
    // given, so the caller quotes them where needed.
    int n = (arguments && *arguments) ? snprintf(cmd, sizeof cmd, "\"%s\" %s", program, arguments)
                                      : snprintf(cmd, sizeof cmd, "\"%s\"", program);
    // A program path cannot hold a double quote; one that does would end the quoting early.
    if (n < 0 || (size_t)n >= sizeof cmd || strchr(program, '"') ||
        UiProcessStart(s, cmd, nullptr, UI_WAIT_READY, nullptr) != 0) {
        MsgShowF(s, "", "Unable to create process for:\n\n%s", cmd);
        return -1;
    }
    return 0;
}

// ---- Directories and files

int FileCopy(SessionContext* s, const char* source, const char* target, const char* mode) {
    // 0 when copied, -1 on failure, -2 when the existing target is kept because of NEVER or a
    // declined question. No message is shown for a failure, so the caller reports it.
    if (!PathFits(source) || !PathFits(target)) return -1;
    if (!mode) mode = "";
    // Overwriting must be granted by ALWAYS or a Yes. Starting from TRUE also protects a target
    // that appears between the attribute check and the copy.
    BOOL failIfExists = TRUE;
    DWORD targetAttrs = GetFileAttributesA(target);
    if (targetAttrs != INVALID_FILE_ATTRIBUTES) {
        if (strcmp(mode, "PROMPT") == 0) {
            if (!AskYes(s, "OK to overwrite:\n\n%s", target)) return -2;
            failIfExists = FALSE;
        } else if (strcmp(mode, "ALWAYS") == 0) {
            failIfExists = FALSE;
        } else if (strcmp(mode, "NEVER") == 0) {
            return -2;
        }
        // Any other mode keeps the existing target, so the copy fails. Windows refuses to copy over
        // a read-only or hidden file; so do we, on every system.
        if (targetAttrs & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN)) return -1;
    }
    return CopyFileA(source, target, failIfExists) ? 0 : -1;
}

// Returns 0 when the file is deleted. A declined read-only question gives -1 like a failure, which
// is how a No also ends a DirTreeDelete.
int FileDelete(SessionContext* s, const char* path) {
    if (PathLengthCheck(s, path) != 0) return -1;
    if (PathIsDirectory(path)) {
        MsgShowF(s, "OS15", "File delete request on directory ignored:\n%s", path);
        return -1;
    }
    // Holds the earlier attributes once the read-only bit has really been taken off; the invalid
    // value means there is nothing to put back.
    DWORD restore = INVALID_FILE_ATTRIBUTES;
    if (FileReadOnlyTest(path)) {
        if (!AskYes(s, "Trying to delete READ/ONLY file, continue with DELETE?\n\n%s", path)) return -1;
        const DWORD a = GetFileAttributesA(path);
        if (a == INVALID_FILE_ATTRIBUTES) {
            MsgShowF(s, "", "Unable to get attributes for file:\n\n%s", path);
            return -1;
        }
        // Windows does not delete a read-only file, so the bit goes first. Attributes 0x21
        // (archive, read-only) become 0x20; 0x01 alone would become 0, and FILE_ATTRIBUTE_NORMAL
        // is the value that stands for no attributes.
        DWORD cleared = a & ~(DWORD)FILE_ATTRIBUTE_READONLY;
        if (SetFileAttributesA(path, cleared ? cleared : FILE_ATTRIBUTE_NORMAL)) restore = a;
    }
    if (DeleteFileA(path)) return 0;
    // The file stays as it was, read-only attribute included.
    if (restore != INVALID_FILE_ATTRIBUTES) SetFileAttributesA(path, restore);
    FileOpResultMsg(s, path, "D");
    return -1;
}

// The pattern that lists a directory's entries; -1 (after the message) when it does not fit.
static int DirPattern(SessionContext* s, const char* dir, char* out) {
    // On Windows "*.*" matches names without a dot too.
    if (PathJoin(out, VYN_PATH_MAX, dir, "*.*") == 0) return 0;
    MsgShowF(s, "", kPathTooLong, dir);
    return -1;
}

// dir + name into a path buffer; -1 (after the message) when the path would be too long.
static int DirEntryPath(SessionContext* s, const char* dir, const char* name, char* out) {
    if (PathJoin(out, VYN_PATH_MAX, dir, name) == 0) return 0;
    // PathJoin has emptied its output by now, so the overlong path is put together again in a
    // larger buffer for the message.
    char shown[2 * VYN_PATH_MAX + 2];
    snprintf(shown, sizeof shown, "%s\\%s", dir, name);
    MsgShowF(s, "", kPathTooLong, shown);
    return -1;
}

// The target directory itself must exist already; only directories below it are created here.
// Files copied before a failure stay in the target.
int DirTreeCopy(SessionContext* s, const char* source, const char* target, const char* mode) {
    char pattern[VYN_PATH_MAX];
    if (DirPattern(s, source, pattern) != 0) return -1;
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA(pattern, &fd);
    // A source that cannot be listed counts as having nothing to copy.
    if (h == INVALID_HANDLE_VALUE) return 0;
    int result = 0;
    // A continue in this loop still evaluates the closing condition, so a skipped entry moves on
    // to the next one.
    do {
        // ".", ".." and every name beginning with a dot (side-file folders among them) stay behind.
        if (fd.cFileName[0] == '.') continue;
        char from[VYN_PATH_MAX], to[VYN_PATH_MAX];
        if (DirEntryPath(s, source, fd.cFileName, from) != 0 || DirEntryPath(s, target, fd.cFileName, to) != 0) {
            result = -1;
        } else if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            // A directory that is already there is merged into; mode then decides about each file
            // inside it.
            if (!PathIsDirectory(to) && !CreateDirectoryA(to, nullptr)) result = -1;
            else result = DirTreeCopy(s, from, to, mode);
        } else {
            result = FileCopy(s, from, to, mode);
        }
    } while (result == 0 && FindNextFileA(h, &fd));
    FindClose(h);
    return result;
}

// Works from the bottom up, because RemoveDirectoryA takes only an empty directory. It stops at
// the first entry that cannot be deleted, and what was deleted before that stays deleted.
int DirTreeDelete(SessionContext* s, const char* dir) {
    char pattern[VYN_PATH_MAX];
    if (DirPattern(s, dir, pattern) != 0) return -1;
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA(pattern, &fd);
    // When the listing fails, the removal below is still tried and reports the failure.
    if (h != INVALID_HANDLE_VALUE) {
        int result = 0;
        do {
            // Only these two are passed over. Other names beginning with a dot, which DirTreeCopy
            // leaves behind, must go here or the directory would not be empty.
            if (strcmp(fd.cFileName, ".") == 0 || strcmp(fd.cFileName, "..") == 0) continue;
            char path[VYN_PATH_MAX];
            if (DirEntryPath(s, dir, fd.cFileName, path) != 0) {
                result = -1;
            } else if ((fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
                       (fd.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
                // A link to a directory elsewhere: the link goes, what it points to stays.
                if (!RemoveDirectoryA(path)) {
                    MsgShowF(s, "", "Directory not deleted:\n\n%s", path);
                    result = -1;
                }
            } else if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                result = DirTreeDelete(s, path);
            } else {
                result = FileDelete(s, path);
            }
        } while (result == 0 && FindNextFileA(h, &fd));
        // The search is closed before the removal, since an open handle on a directory can keep it
        // from going away.
        FindClose(h);
        if (result != 0) return result;
    }
    if (!RemoveDirectoryA(dir)) {
        MsgShowF(s, "", "Directory not deleted:\n\n%s", dir);
        return -1;
    }
    return 0;
}

int FileExists(const char* path) {
    if (!path || !*path) return 0;
    // A directory counts as existing too. 0 also covers a path whose attributes cannot be read for
    // another reason.
    return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES ? 1 : 0;
}

// A UNC path's depth: 1 for \\server, 2 for \\server\share, 3 and more below the share (a final
// backslash counts for nothing).
static int UncDepth(const char* path, size_t n) {
    int depth = 0;
    for (size_t i = 2; i < n; i++) {
        if (path[i] == '\\') continue;
        depth++;
        while (i < n && path[i] != '\\') i++;
    }
    return depth;
}

// Compares names, not files: both are made absolute, lose a final backslash (a drive root keeps
// its own) and are compared without regard to case. "C:\a\..\b\" and "c:\B" are the same; two
// links to one file are not. The files need not exist.
int PathsSame(const char* a, const char* b) {
    char full[2][MAX_PATH];
    const char* names[2] = {a ? a : "", b ? b : ""};
    for (int i = 0; i < 2; i++) {
        DWORD n = GetFullPathNameA(names[i], MAX_PATH, full[i], nullptr);
        // If either name cannot be made absolute, as with an empty one, the two are compared as
        // given.
        if (n == 0 || n >= MAX_PATH) return _stricmp(names[0], names[1]) == 0;
        while (n > 1 && full[i][n - 1] == '\\' && full[i][n - 2] != ':' && full[i][n - 2] != '\\') full[i][--n] = '\0';
    }
    return _stricmp(full[0], full[1]) == 0;
}

int PathIsDirectory(const char* path) {
    if (!path || !*path) return 0;
    // The copy is held to VYN_PATH_MAX bytes; the extra byte is for the backslash that may be
    // appended to a share's root.
    char p[VYN_PATH_MAX + 1];
    if (StrCopyField(p, VYN_PATH_MAX, path) != 0) return 0;
    size_t n = strlen(p);
    if (!(p[0] == '\\' && p[1] == '\\')) {
        // "C:\" keeps its backslash, because "C:" alone means the current directory of that drive.
        if (n > 1 && p[n - 1] == '\\' && p[n - 2] != ':') p[n - 1] = '\0';
    } else if (UncDepth(p, n) == 2) {
        // \\server\share names the share's root only with its final backslash.
        if (p[n - 1] != '\\') {
            p[n] = '\\';
            p[n + 1] = '\0';
        }
    } else if (n > 2 && p[n - 1] == '\\') {
        p[n - 1] = '\0';
    }
    DWORD a = GetFileAttributesA(p);
    return (a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY)) ? 1 : 0;
}

int FileReadOnlyTest(const char* path) {
    char letters[FILE_ATTR_LETTERS + 1] = "";
    const DWORD a = GetFileAttributesA(path);
    if (a == INVALID_FILE_ATTRIBUTES) StrCopyField(letters, "....");
    else FileAttrLetters(letters, sizeof letters, a);
    // Relies on the order in which FileAttrLetters writes its letters: A, H, R, S, so index 2 is
    // read-only. Unreadable attributes give dots and therefore 0.
    return letters[2] == 'R' ? 1 : 0;
}

// Appends to the text, which must already be a terminated string. Attributes 0x21 added to "" give
// "A.R.". Without room for all the letters the text stays unchanged.
void FileAttrLetters(char* text, size_t size, uint32_t mask) {
    size_t n = strlen(text);
    if (n + FILE_ATTR_LETTERS >= size) return;
    text[n++] = (mask & FILE_ATTRIBUTE_ARCHIVE) ? 'A' : '.';
    text[n++] = (mask & FILE_ATTRIBUTE_HIDDEN) ? 'H' : '.';
    text[n++] = (mask & FILE_ATTRIBUTE_READONLY) ? 'R' : '.';
    text[n++] = (mask & FILE_ATTRIBUTE_SYSTEM) ? 'S' : '.';
    text[n] = '\0';
}

// A file time as the local "y m d h min s"; empty when it cannot be converted.
static void FileTimeText(const FILETIME* ft, char* out, size_t size) {
    SYSTEMTIME utc, local;
    out[0] = '\0';
    // The conversion uses the time zone rules of the date itself, so a summer time keeps its
    // summer offset in winter. The numbers are not padded: "2024 3 5 9 7 0".
    if (!FileTimeToSystemTime(ft, &utc) || !SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local)) return;
    snprintf(out, size, "%d %d %d %d %d %d", local.wYear, local.wMonth, local.wDay, local.wHour, local.wMinute,
             local.wSecond);
}

static int FileData(const char* path, WIN32_FILE_ATTRIBUTE_DATA* d) {
    if (!path || !*path || !PathFits(path)) return -1;
    return GetFileAttributesExA(path, GetFileExInfoStandard, d) ? 0 : -1;
}

void FileInfoText(const char* path, char* out, size_t size) {
    if (!size) return;
    out[0] = '\0';
    WIN32_FILE_ATTRIBUTE_DATA d;
    if (FileData(path, &d) != 0) return;
    int isDir = (d.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? 1 : 0;
    // The size comes in two 32-bit halves: high 1 and low 0 make 4294967296 bytes. A directory is
    // given as 0.
    unsigned long long bytes = isDir ? 0 : ((unsigned long long)d.nFileSizeHigh << 32) | d.nFileSizeLow;
    char attrs[FILE_ATTR_LETTERS + 1] = "";
    FileAttrLetters(attrs, sizeof attrs, d.dwFileAttributes);
    char created[FILE_TIME_TEXT_MAX], accessed[FILE_TIME_TEXT_MAX], modified[FILE_TIME_TEXT_MAX];
    FileTimeText(&d.ftCreationTime, created, sizeof created);
    FileTimeText(&d.ftLastAccessTime, accessed, sizeof accessed);
    FileTimeText(&d.ftLastWriteTime, modified, sizeof modified);
    int n = snprintf(out, size, "Type=%s Size=%llu Attrs=%s Created=(%s) Accessed=(%s) Modified=(%s)",
                     isDir ? "Directory" : "File", bytes, attrs, created, accessed, modified);
    // A text that does not fit is dropped whole, so that no caller takes a cut one for complete.
    if (n < 0 || (size_t)n >= size) out[0] = '\0';
}

void FileModTimeText(const char* path, char* out, size_t size) {
    if (!size) return;
    out[0] = '\0';
    WIN32_FILE_ATTRIBUTE_DATA d;
    if (FileData(path, &d) == 0) FileTimeText(&d.ftLastWriteTime, out, size);
}

int32_t FileSizeGet(SessionContext* s, const char* path) {
    WIN32_FILE_ATTRIBUTE_DATA d;
    // The result is a signed 32-bit number, so a file above 2147483647 bytes is refused with the
    // same message as a missing one.
    if (FileData(path, &d) != 0 || d.nFileSizeHigh != 0 || d.nFileSizeLow > 0x7FFFFFFFu) {
        MsgShowF(s, "", "Unable to retrieve file size for:\n\n%s", path ? path : "");
        return -1;
    }
    return (int32_t)d.nFileSizeLow;
}

// The name that stands on disk for path (its last part, as the folder spells it); empty when none.
static std::string NameOnDisk(const char* path) {
    // The search returns the name as the directory stores it, whatever case the path was typed in;
    // FileRenameTo depends on that.
    WIN32_FIND_DATAA d;
    HANDLE h = FindFirstFileA(path, &d);
    if (h == INVALID_HANDLE_VALUE) return "";
    FindClose(h);
    return d.cFileName;
}

static const char* LastPart(const char* path) {
    const char* slash = strrchr(path, '\\');
    return slash ? slash + 1 : path;
}

// The temporary name used by a rename that changes only case. FileRenameFailedMsg forms it again
// from the same path, so both must keep using this function.
static int PassingName(const char* from, char* out, size_t size) {
    return snprintf(out, size, "%s.vynrename", from) >= static_cast<int>(size) ? -1 : 0;
}

// 0 when renamed, -1 when the file keeps its name, -2 when it is left under the passing name. For
// a change of case only, from must be spelled as on disk, or the file is taken for another one.
int FileRenameTo(const char* from, const char* to) {
    // With no flags the move neither replaces an existing target nor copies to another volume.
    if (_stricmp(from, to) != 0) return MoveFileExA(from, to, 0) ? 0 : -1;
    // Another file whose name differs from this one's only in case holds the new name.
    const std::string there = NameOnDisk(to);
    if (!there.empty() && there != LastPart(from)) return -1;
    char passing[VYN_PATH_MAX + 16];
    // A file already holding the passing name is not touched; the rename is refused instead.
    if (PassingName(from, passing, sizeof passing) != 0 || GetFileAttributesA(passing) != INVALID_FILE_ATTRIBUTES)
        return -1;
    // Goes in two steps: Tools.txt becomes Tools.txt.vynrename, then tools.txt. If the second step
    // fails, the first is undone, and only when that fails too is the result -2.
    if (!MoveFileExA(from, passing, 0)) return -1;
    if (MoveFileExA(passing, to, 0)) return 0;
    return MoveFileExA(passing, from, 0) ? -1 : -2;
}

// Takes the result of FileRenameTo and looks at the disk again to find the reason, so call it
// directly after the failed rename.
void FileRenameFailedMsg(SessionContext* s, const char* from, const char* to, int rc) {
    char passing[VYN_PATH_MAX + 16] = "";
    const std::string there = _stricmp(from, to) == 0 ? NameOnDisk(to) : "";
    const bool other = !there.empty() && there != LastPart(from);
    if (rc == -2 && PassingName(from, passing, sizeof passing) == 0)
        MsgShowF(s, "", "Rename failed:\n\n%s\n\ncould not be renamed to\n\n%s\n\nnor put back: it is left as\n\n%s",
                 from, to, passing);
    else
        MsgShowF(s, "", "Rename failed:\n\n%s\n\ncould not be renamed to\n\n%s\n\n%s", from, to,
                 other ? "Another file of that name is there already; the file keeps its name."
                       : "The file keeps its name.");
}

int FileTouch(const char* path) {
    if (!path || !*path || !PathFits(path)) return -1;
    // OPEN_EXISTING keeps a missing file from being created. Sharing nothing makes the call fail
    // while another handle to the file is open.
    HANDLE h = CreateFileA(path, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return -1;
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    // The two null times leave the creation and last access times as they are.
    int result = SetFileTime(h, nullptr, nullptr, &now) ? 0 : -1;
    CloseHandle(h);
    return result;
}

// The result lies in the shared RuntimeResultBuffer, so copy it before anything else writes there.
// Unlike the file times, the parts after the year have two digits: "2024 03 05 09 07 00".
const char* DateTimeNowText() {
    time_t now = time(nullptr);
    struct tm* t = localtime(&now);
    if (!t) snprintf(RuntimeResultBuffer, RUNTIME_RESULT_SIZE, "%d %02d %02d %02d %02d %02d", 0, 0, 0, 0, 0, 0);
    else
        snprintf(RuntimeResultBuffer, RUNTIME_RESULT_SIZE, "%d %02d %02d %02d %02d %02d", t->tm_year + 1900,
                 t->tm_mon + 1, t->tm_mday, t->tm_hour, t->tm_min, t->tm_sec);
    return RuntimeResultBuffer;
}

// ---- Texts and paths

void CurrentDirGet(char* out, size_t size) {
    if (!out || size == 0) return;
    const DWORD n = GetCurrentDirectoryA(static_cast<DWORD>(size), out);
    // For a buffer that is too small the call returns the size it needs, which is at least size;
    // the result is then empty, not cut.
    if (n == 0 || n >= size) out[0] = 0;
}

std::string StrBlanksCut(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    // Only blanks are cut, not tabs. In "  a b " the first other character is at 2 and the last at
    // 4, so 3 characters remain: "a b".
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string StrBlanksDropped(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ') out += c;
    return out;
}

// Meant for paths: besides cutting the outer blanks in place, it turns every slash into a
// backslash.
void StrTrimBlanks(char* text) {
    if (!text || !*text) return;
    size_t lead = strspn(text, " ");
    size_t n = strlen(text + lead);
    // The ranges overlap, hence memmove; n + 1 takes the closing NUL along.
    memmove(text, text + lead, n + 1);
    while (n > 0 && text[n - 1] == ' ') text[--n] = '\0';
    for (char* p = text; *p; p++)
        if (*p == '/') *p = '\\';
}

// Also cuts the trailing blanks off the caller's own text. Whatever follows the closing quote is
// dropped, so 'a b' x gives a b; without a closing quote the rest of the text is taken. A result
// too long for out is cut.
void StrUnquote(char* text, char* out, size_t size) {
    assert(out && size > 0);
    out[0] = '\0';
    if (!text) return;
    size_t n = strlen(text);
    while (n > 0 && text[n - 1] == ' ') text[--n] = '\0';
    const char* p = text + strspn(text, " ");
    if (!*p) return;
    size_t len = strlen(p);
    if (*p == '"' || *p == '\'') {
        const char quote = *p++;
        const char* end = strchr(p, quote);
        len = end ? static_cast<size_t>(end - p) : strlen(p);
    }
    if (len >= size) len = size - 1;
    memcpy(out, p, len);
    out[len] = '\0';
}

std::string StrQuotePairCut(const std::string& text) {
    // The length test keeps a lone quote from counting as its own partner.
    if (text.size() >= 2 && (text[0] == '"' || text[0] == '\'') && text.back() == text[0])
        return text.substr(1, text.size() - 2);
    return text;
}

// Skips at most one double quote and then one single quote; in the reverse order the double quote
// stays.
static const char* QuotesSkip(const char* path) {
    if (*path == '"') path++;
    if (*path == '\'') path++;
    return path;
}

int PathIsFullyQualified(const char* path) {
    if (!path) return 0;
    path = QuotesSkip(path);
    // "C:x" does not qualify, as it depends on the drive's current directory. Each test stops at
    // the closing NUL, so short texts are not read past their end.
    if (isalpha((unsigned char)path[0]) && path[1] == ':' && path[2] == '\\') return 1;
    return (path[0] == '\\' && path[1] == '\\') ? 1 : 0;
}

// lastChar points at the last character itself, not behind it, so a caller can test a beginning of
// a longer path. Roots are accepted only with their final backslash.
int PathIsRoot(const char* path, const char* lastChar) {
    if (!path || !lastChar || lastChar < path) return 0;
    size_t n = (size_t)(lastChar - path) + 1;
    if (n == 3 && isalpha((unsigned char)path[0]) && path[1] == ':' && path[2] == '\\') return 1;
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

// The buffer must hold VYN_PATH_MAX bytes. Without room for the backslash the path stays as it is,
// and the caller is not told.
void PathAddBackslash(char* path) {
    size_t n = strlen(path);
    if (n > 0 && path[n - 1] == '\\') return;
    if (n + 1 >= (size_t)VYN_PATH_MAX) return;
    path[n] = '\\';
    path[n + 1] = '\0';
}

// Cuts a directory ending in a backslash back to its parent (keeping the parent's backslash);
// a root, or a directory with no component above it, stays as it is.
static void PathParentCut(char* d) {
    size_t n = strlen(d);
    if (n < 2 || PathIsRoot(d, d + n - 1)) return;
    // For "C:\a\b\" i goes from 6 back to 5, just behind the backslash before b, and the cut
    // leaves "C:\a\".
    size_t i = n - 1;  // the final backslash
    while (i > 0 && d[i - 1] != '\\') i--;
    if (i > 0) d[i] = '\0';
}

// Works on the text alone, without asking the disk. On -1 out is empty, unless size is 0.
int PathResolve(const char* dir, const char* name, char* out, size_t size) {
    const size_t kBuild = 260;
    char d[kBuild];
    char r[kBuild];
    if (size) out[0] = '\0';
    if (!dir) dir = "";
    if (!name) name = "";
    // Refuses one character earlier than the buffer would, to leave room for the backslash added
    // below: at most 258 characters, the backslash and the NUL.
    if (snprintf(d, sizeof d, "%s", dir) >= (int)sizeof d - 1) return -1;
    size_t dn = strlen(d);
    if (dn == 0 || d[dn - 1] != '\\') {
        d[dn] = '\\';
        d[dn + 1] = '\0';
    }
    name = QuotesSkip(name);
    int n;
    // A name from the root takes only the drive from dir: "\x" in "C:\a" gives "C:\x".
    if (name[0] == '\\' && name[1] != '\\') {
        n = snprintf(r, sizeof r, "%.2s%s", dir, name);
    } else if (strcmp(name, ".") == 0) {
        n = snprintf(r, sizeof r, "%s", d);
    } else if (strncmp(name, ".\\", 2) == 0) {
        n = snprintf(r, sizeof r, "%s%s", d, name + 2);
    } else if (strcmp(name, "..") == 0 || strncmp(name, "..\\", 3) == 0) {
        // Only one leading ".." is worked out; the rest is appended as it stands. In "C:\a\b",
        // "..\c" gives "C:\a\c", while "..\..\c" gives "C:\a\..\c".
        PathParentCut(d);
        n = snprintf(r, sizeof r, "%s%s", d, name[2] ? name + 3 : "");
    } else if (isalpha((unsigned char)name[0]) && name[1] == ':' && name[2] != '\\') {
        // A drive without a backslash counts as relative and its letter is dropped: "C:x" in
        // "C:\a" gives "C:\a\x".
        n = snprintf(r, sizeof r, "%s%s", d, name + 2);
    } else if (PathIsFullyQualified(name)) {
        n = snprintf(r, sizeof r, "%s", name);
    } else {
        n = snprintf(r, sizeof r, "%s%s", d, name);
    }
    if (n < 0 || (size_t)n >= sizeof r) return -1;
    size_t rn = (size_t)n;
    // Takes off the closing partner of the quote skipped at the front. This must precede the
    // backslash test, which looks at the last character.
    if (rn > 0 && (r[rn - 1] == '"' || r[rn - 1] == '\'')) r[--rn] = '\0';
    if (rn > 1 && r[rn - 1] == '\\' && !PathIsRoot(r, r + rn - 1)) r[--rn] = '\0';
    if (rn >= (size_t)VYN_PATH_MAX || rn >= size) return -1;
    memcpy(out, r, rn + 1);
    return 0;
}

int PathJoin(char* out, size_t size, const char* dir, const char* name) {
    size_t d = strlen(dir);
    // An empty dir also gets the separator, so the result is then "\name".
    const char* sep = (d > 0 && dir[d - 1] == '\\') ? "" : "\\";
    int n = snprintf(out, size, "%s%s%s", dir, sep, name);
    if (n < 0 || (size_t)n >= size) {
        if (size) out[0] = '\0';
        return -1;
    }
    return 0;
}

int TempFilePath(SessionContext* s, const char* name, char* out, size_t size) {
    const char* dir = VarGet(s, "ZPATH.TEMP");
    if (!*dir || !PathIsDirectory(dir)) {
        // Named once for each value (kept behind a '=', so that an empty value is named too): every
        // work file after it goes to the system's folder quietly.
        if (s->tempDirNamed[0] != '=' || strcmp(s->tempDirNamed + 1, dir) != 0) {
            // Noted before the message is shown; a later change of ZPATH.TEMP to another unusable
            // value is reported again.
            snprintf(s->tempDirNamed, sizeof s->tempDirNamed, "=%s", dir);
            MsgShowF(s, "", "The folder for temporary work files (ZPATH.TEMP) is not usable:\n'%s'\n\nThe system's "
                     "temporary folder is used instead.", dir);
        }
        char system[VYN_PATH_MAX];
        const DWORD n = GetTempPathA(sizeof system, system);
        // If the system names no folder or its path does not fit, the user's options folder serves
        // instead.
        if (n == 0 || n >= sizeof system) StrCopyField(system, s->userOptionsDir);
        return PathJoin(out, size, system, name);
    }
    return PathJoin(out, size, dir, name);
}

int CmdValueQuote(const char* value, int quoted, CmdLineReader reader, char* out, size_t size) {
    if (size) out[0] = 0;
    if (!value) value = "";
    // A double quote would end the quoting early and a line break would end the command, so such a
    // value is refused and out stays empty.
    if (strpbrk(value, "\"\r\n")) return -1;
    std::string v;
    for (const char* p = value; *p; p++) {
        v += *p;
        // The command interpreter expands '%' in a batch file even inside quotes.
        if (reader == CMDLINE_BATCH && *p == '%') v += '%';
    }
    // A nonzero quoted means that the caller's text already has quotes around the value. For a
    // batch file, 50% off becomes "50%% off" with its quotes when quoted is 0, and 50%% off
    // otherwise.
    bool enclose = !quoted;
    // A program's own command line is left as it is when nothing in the value needs the quotes.
    if (enclose && reader == CMDLINE_PROGRAM) enclose = !v.empty() && strpbrk(value, " \t&|<>^%()") != nullptr;
    if (enclose) v = "\"" + v + "\"";
    // Checked after the doubling and quoting, as both lengthen the value.
    if (v.size() >= size) return -1;
    memcpy(out, v.c_str(), v.size() + 1);
    return 0;
}

int PathQuoteForCommand(const char* path, char* out, size_t size) {
    return CmdValueQuote(path, 0, CMDLINE_EDITOR, out, size);
}

FILE* WorkFileCreate(SessionContext* s, const char* name, char* path, size_t size,
                     void (*show)(SessionContext* s, const char* msgId, const char* text), const MsgForm& unable) {
    // An empty path marks the failure and keeps fopen from being tried. The path is written even
    // then, so size must be at least 1.
    if (TempFilePath(s, name, path, size) != 0) path[0] = 0;
    // Mode "w" empties a file of that name left from earlier. The caller closes the stream; null
    // comes back after the message has been shown.
    FILE* f = path[0] ? fopen(path, "w") : nullptr;
    if (!f) MsgFormShow(s, show, unable, path);
    return f;
}
