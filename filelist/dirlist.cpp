// Directory lists: scanning directories into DirList records, and the entry helpers.
#include "filelist/dirlist.h"

#include <windows.h>

#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <ctime>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/calls.h"
#include "core/memory.h"
#include "core/msg.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/ui.h"
#include "core/vars.h"
#include "core/widetext.h"
#include "edit/load.h"

// The local time zone's offset changes only at quarters of an hour: one conversion of the
// run-time library serves every time of the same quarter (a listing's files mostly share a few).
static const int64_t ZONE_STEP = 900;
static int64_t s_zoneQuarter = -1;  // the quarter (time / ZONE_STEP) whose offset is kept; -1 none
static int64_t s_zoneOffset;

// Program-wide: the limit message is shown once per run; one row of caption dots for all scans.
static int32_t s_limitShown;
static char s_dots[256];
static int s_dotPos = 255;

void DirListStateReset() {
    DirListCaptureEnd();
    s_zoneQuarter = -1;
    s_limitShown = 0;
    s_dots[0] = 0;
    s_dotPos = 255;
}

// The cast holds only while link is the first member of DirEntry; anything put before it would
// break the walks over the chains.
static DirEntry* EntryOf(DListNode* n) { return reinterpret_cast<DirEntry*>(n); }

// The file results a recursive directory pass kept, by directory (its path with a backslash).
namespace {
struct Captured {
    std::vector<DirEntry*> files;
    bool complete = false;  // the directory's search ran to its end with every file kept
};
}  // namespace
// Null while no capture runs. Keys are compared byte for byte, letter case included.
static std::unordered_map<std::string, Captured>* s_capture;

static void CapturedFree(Captured& c) {
    for (DirEntry* e : c.files) DirEntryFree(e);
    c.files.clear();
    c.complete = false;
}

void DirListCaptureBegin() {
    DirListCaptureEnd();
    s_capture = new std::unordered_map<std::string, Captured>();
}

void DirListCaptureEnd() {
    if (!s_capture) return;
    for (auto& kv : *s_capture) CapturedFree(kv.second);
    delete s_capture;
    s_capture = nullptr;
}

static char* StrOwn(const char* text) {
    size_t n = strlen(text);
    char* p = static_cast<char*>(MemAlloc(static_cast<uint32_t>(n + 1)));
    memcpy(p, text, n + 1);
    return p;
}

// Takes the text after the last dot: a.tar.gz gives gz, .profile gives profile. An extension of
// more than 63 characters counts as none, so out needs 64 bytes.
void FileNameExt(const char* text, char* out) {
    out[0] = 0;
    const char* dot = strrchr(text, '.');
    if (!dot) return;
    size_t n = strlen(dot + 1);
    if (n >= 1 && n <= 63) memcpy(out, dot + 1, n + 1);
}

// Digits plus one thousands separator for each further group of three: 1234567 is shown as
// 1,234,567 and takes 9, and the largest value, 4294967295, takes 13.
int32_t NumFormatWidth(uint32_t n) {
    if (n > 999999999u) return 13;
    if (n > 99999999u) return 11;
    if (n > 9999999u) return 10;
    if (n > 999999u) return 9;
    if (n > 99999u) return 7;
    if (n > 9999u) return 6;
    if (n > 999u) return 5;
    if (n > 99u) return 3;
    if (n > 9u) return 2;
    return 1;
}

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian calendar).
static int64_t DaysFromCivil(int64_t y, int m, int d) {
    // The year is counted from March, which puts a leap day at its very end: 1 January 1970
    // becomes day 306 of year 1969, and the sum 4 * 146097 + 135080 - 719468 gives 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

static void CivilFromDays(int64_t z, int* y, int* m, int* d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Taking out the leap days first keeps the last day of a 4, 100 or 400 year span in its own
    // year.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    *d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    *m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    *y = static_cast<int>(yoe + era * 400 + (*m <= 2));
}

// Splits seconds since 1970 in UTC into local date and time. A negative time or a failed
// conversion leaves all six fields zero.
void DirEntryTimeSplit(DirEntry* entry, int64_t time) {
    entry->year = entry->month = entry->day = entry->hour = entry->minute = entry->second = 0;
    if (time < 0) return;
    if (time / ZONE_STEP != s_zoneQuarter) {
        __time64_t t = time;
        struct tm tmv;
        if (_localtime64_s(&tmv, &t) != 0) return;
        // Reading the local clock time as if it were UTC and subtracting the real time gives the
        // offset: one hour east of UTC, time 0 reads 01:00 and yields 3600.
        s_zoneOffset = DaysFromCivil(tmv.tm_year + 1900, tmv.tm_mon + 1, tmv.tm_mday) * 86400 + tmv.tm_hour * 3600 +
                       tmv.tm_min * 60 + tmv.tm_sec - time;
        s_zoneQuarter = time / ZONE_STEP;
    }
    const int64_t local = time + s_zoneOffset;
    // Rounds down, not towards zero, so the seconds of the day stay positive: local time -3600
    // gives day -1 and 82800 seconds, 23:00 on 31 December 1969.
    const int64_t days = (local >= 0 ? local : local - 86399) / 86400;
    const int64_t secs = local - days * 86400;
    CivilFromDays(days, &entry->year, &entry->month, &entry->day);
    entry->hour = static_cast<int32_t>(secs / 3600);
    entry->minute = static_cast<int32_t>(secs / 60 % 60);
    entry->second = static_cast<int32_t>(secs % 60);
}

// Counts from year 1 with each fourth year taken as a leap year, so results are for comparing with
// each other and not with times counted from 1970. An entry with all fields zero gives -86400,
// below any valid date.
int64_t DirEntryDateSeconds(const DirEntry* e) {
    static const int before[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    int64_t y = e->year > 0 ? e->year : 0;
    int64_t d = y > 0 ? (y - 1) * 365 + (y - 1) / 4 : 0;
    if (e->month >= 1 && e->month <= 12) {
        d += before[e->month - 1];
        if (y % 4 == 0 && e->month >= 3) d += 1;
    }
    d += e->day - 1;
    return ((d * 24 + e->hour) * 60 + e->minute) * 60 + e->second;
}

void DirEntryActionName(const DirEntry* entry, char* out) {
    static const char* const names[DIRACT_LAST + 1] = {
        "ZZZZZZZ", "BROWSE", "CHANGE", "COPY",    "",       "DELETE", "EDIT", "",       "",
        "FIND",    "INFO",   "MOVE",   "",        "PRINT",  "RENAME", "RESTORE", "SEARCH", "",
        "SHRED",   "",       "USERCMD", "VIEW",   "",       "CUTTOCLIP", "CPYTOCLIP", "PASTECLIP", "USERLCMD"};
    int a = entry->action;
    // An action without a name leaves out as it was, so the caller must give it a value
    // beforehand. Names run to 9 characters, so out needs 10 bytes.
    if (a < 0 || a > DIRACT_LAST || !names[a][0]) return;
    strcpy(out, names[a]);
}

void DirActionRowWord(int32_t action, int32_t hits, char* out, int size, DirActionWords* words) {
    static DirActionWords kShared = {
        ".........", "Browse", "%dChange", "Copy",  "Create", "Delete",  "Edit",     "Encrypt", ".........",
        "%dFind",    "Info",   "Move",     "Open",  "Print",  "Rename",  "Restore",  "%dSearch", "SetEOR",
        "Shred",     "Touch",  "UserCmd",  "View",  "OpenWith", "CutX",  "CopyX",    "PasteX", "UserLcmd"};
    DirActionWords& table = words ? *words : kShared;
    std::string w = (action >= 0 && action <= DIRACT_LAST) ? table[action] : table[DIRACT_NONE];
    // "none|one|many": the form for the count.
    const size_t bar = w.find('|');
    if (bar != std::string::npos) {
        const size_t second = w.find('|', bar + 1);
        // With "no hits|one hit|%d hits" the counts 0, 1 and 5 pick the first, second and third
        // part. Both bars are needed, since the last part starts behind the second.
        w = hits <= 0 ? w.substr(0, bar) : hits == 1 ? w.substr(bar + 1, second - bar - 1) : w.substr(second + 1);
    }
    if (w.find("%d") != std::string::npos) snprintf(out, static_cast<size_t>(size), w.c_str(), hits);
    else snprintf(out, static_cast<size_t>(size), "%s", w.c_str());
}

void DirEntryAttrLetters(const DirEntry* e, char* out) {
    out[0] = e->archive ? 'A' : '.';
    out[1] = e->readOnly ? 'R' : '.';
    out[2] = e->system ? 'S' : '.';
    out[3] = e->hidden ? 'H' : '.';
    out[4] = 0;
    if (strcmp(out, "....") == 0) strcpy(out, "ZZZZ");
}

// An entry made by a scan keeps its path and name in its own block, right behind it.
static int InBlock(const DirEntry* entry, const char* p) {
    // The capacity of the block, not the length of the strings, bounds the range, so a name
    // rewritten in place still counts as inside. Text from StrOwn has its own block and lies
    // outside.
    return p >= reinterpret_cast<const char*>(entry + 1) &&
           p < reinterpret_cast<const char*>(entry + 1) + (MemBlockCapacity(entry) - sizeof(DirEntry));
}

// Frees only the text that has a block of its own; freeing a pointer into the entry's block would
// hand the allocator an address it never gave out. The entry must already be off its chain.
void DirEntryFree(DirEntry* entry) {
    if (!entry) return;
    if (!InBlock(entry, entry->path)) MemFree(entry->path);
    if (!InBlock(entry, entry->name)) MemFree(entry->name);
    if (entry->shortName) MemFree(entry->shortName);
    MemFree(entry);
}

void DirListFree(DirList* list) {
    if (!list) return;
    for (DList* chain : {&list->files, &list->dirs}) {
        while (chain->head) {
            DirEntry* e = EntryOf(chain->head);
            DListRemove(chain, chain->head);
            DirEntryFree(e);
        }
    }
    MemFree(list);
}

// Takes the entry off its list and out of the counts but does not free it, and owner keeps its
// value, so a second call would lower the counts again.
void DirEntryUnlink(DirEntry* entry) {
    DirList* l = entry->owner;
    if (!l) return;
    if (entry->isDir) {
        DListRemove(&l->dirs, &entry->link);
        l->dirCount--;
    } else {
        DListRemove(&l->files, &entry->link);
        l->fileCount--;
    }
    l->entryCount--;
}

void DirEntryNameSet(DirEntry* entry, const char* name) {
    int32_t n = static_cast<int32_t>(strlen(name));
    // A name no longer than the present one is written over it. nameLen then shrinks too: after
    // report.txt becomes a.txt, the six characters of b.text already get a new block.
    if (n > entry->nameLen) {
        if (!InBlock(entry, entry->name)) MemFree(entry->name);
        entry->name = StrOwn(name);
    } else {
        memcpy(entry->name, name, static_cast<size_t>(n) + 1);
    }
    entry->nameLen = n;
    FileNameExt(name, entry->ext);
    entry->extLen = static_cast<int32_t>(strlen(entry->ext));
    if (entry->shortName) MemFree(entry->shortName);
    entry->shortName = nullptr;
}

int DirListHasName(DirList* list, DirList* other, DirEntry* entry) {
    if (!list || !other || list == other || !entry) return 0;
    for (DListNode* n = other->files.head; n; n = n->next)
        if (_stricmp(EntryOf(n)->name, entry->name) == 0) return 1;
    return 0;
}

// Names compared after lower-casing A-Z, bytes unsigned.
static int NameCompare(const char* a, const char* b) {
    for (;; ++a, ++b) {
        unsigned char x = static_cast<unsigned char>(AsciiLower(*a)), y = static_cast<unsigned char>(AsciiLower(*b));
        if (x != y) return x < y ? -1 : 1;
        if (!x) return 0;
    }
}

// Expects a chain already in ascending order and keeps it so. Both ends are tried before the walk,
// so names that arrive in order need no walk. The owner and the list's counts are left to the
// caller.
void DirListInsertByName(DList* list, DirEntry* entry) {
    if (!list->head) {
        DListAppend(list, &entry->link);
        return;
    }
    DirEntry* head = EntryOf(list->head);
    int c = NameCompare(entry->name, head->name);
    if (c < 0) {
        DListPush(list, &entry->link);
        return;
    }
    if (c == 0) {
        if (head->link.next) DListInsertBefore(list, head->link.next, &entry->link);
        else DListAppend(list, &entry->link);
        return;
    }
    if (NameCompare(entry->name, EntryOf(list->tail)->name) >= 0) {
        DListAppend(list, &entry->link);
        return;
    }
    // The name now lies strictly between head and tail, so the walk finds its place before the
    // tail at the latest.
    for (DListNode* n = list->head; n; n = n->next) {
        int k = NameCompare(EntryOf(n)->name, entry->name);
        if (k > 0) {
            DListInsertBefore(list, n, &entry->link);
            return;
        }
        if (k == 0) {
            if (n->next) DListInsertBefore(list, n->next, &entry->link);
            else DListAppend(list, &entry->link);
            return;
        }
    }
    DListAppend(list, &entry->link);
}

// Moves the nodes in their order; with no destination they are only unlinked, not freed. Owners
// and counts stay as they were, and source must not be destination, or the loop would never end.
void DListAppendAll(DList* destination, DList* source) {
    while (source->head) {
        DListNode* n = source->head;
        DListRemove(source, n);
        if (destination) DListAppend(destination, n);
    }
}

void DListReverse(DList* list) {
    DListNode* n = list->head;
    list->tail = n;
    DListNode* last = nullptr;
    while (n) {
        DListNode* next = n->next;
        n->next = n->prev;
        n->prev = next;
        last = n;
        n = next;
    }
    list->head = last;
    DListCheck(list);
}

// One more dot in the caption for every 200 accepted results of one directory.
static void DotAdd(SessionContext* s) {
    if (s_dotPos >= 255) {
        memset(s_dots, ' ', 255);
        s_dots[255] = 0;
        s_dotPos = 0;
    }
    s_dots[s_dotPos++] = '.';
    CallMainTitleUpdate(s, s_dots);
}

static int DirNameSkipped(const char* name) {
    char up[MAX_PATH];
    StrCopyField(up, name);
    StrUpper(up);
    // Taking "." or ".." would send a recursive scan into the same directory again or up to its
    // parent.
    static const char* const skipped[] = {".", "..", "$RECYCLE.BIN", "RECYCLED", "RECYCLER"};
    for (const char* k : skipped)
        if (strcmp(up, k) == 0) return 1;
    return 0;
}

// One search result: the fields of the search in the names of the program's code page.
struct FoundEntry {
    DWORD attributes;
    DWORD sizeHigh, sizeLow;
    FILETIME lastWrite;
    char name[2 * MAX_PATH];  // a name of the search, at most MAX_PATH characters
};

// The search of a pattern: basic information only (no short names) in large fetches, the way
// Windows lists a directory fastest.
static HANDLE SearchFirst(const char* pattern, WIN32_FIND_DATAW* fd) {
    wchar_t wide[2 * VYN_PATH_MAX + 8];
    if (!MultiByteToWideChar(CP_ACP, 0, pattern, -1, wide, static_cast<int>(sizeof wide / sizeof wide[0])))
        return INVALID_HANDLE_VALUE;
    return FindFirstFileExW(wide, FindExInfoBasic, fd, FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
}

// The name in the code page: a character it cannot hold becomes CMDLINE_UNHELD, never a '?' (a
// wildcard) nor a look-alike letter (which would name another file).
static void FoundFrom(const WIN32_FIND_DATAW& fd, FoundEntry* f) {
    f->attributes = fd.dwFileAttributes;
    f->sizeHigh = fd.nFileSizeHigh;
    f->sizeLow = fd.nFileSizeLow;
    f->lastWrite = fd.ftLastWriteTime;
    const char unheld[2] = {CMDLINE_UNHELD, 0};
    if (!WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, fd.cFileName, -1, f->name, sizeof f->name, unheld, nullptr))
        f->name[0] = 0;
}

static int NameUnheld(const char* name) { return strchr(name, CMDLINE_UNHELD) != nullptr; }

// Notes a name in the directory base (ending with a backslash) left out because the code page
// cannot hold it.
static void UnheldNote(DirList* list, const char* base, const char* name) {
    // Counts each such name but keeps the path of the first alone. That copy has '?' in it and no
    // longer works as a path.
    if (list->unheldCount++ > 0) return;
    snprintf(list->unheldFirst, sizeof list->unheldFirst, "%s%s", base, name);
    for (char* c = list->unheldFirst; *c; ++c)
        if (*c == CMDLINE_UNHELD) *c = '?';
}

// The next search result; at the end of the directory *ended is set.
static bool NextResult(HANDLE h, WIN32_FIND_DATAW* fd, bool* ended) {
    // A search that breaks off with another error sets *ended to false, so a directory read only
    // in part is not taken for complete.
    if (FindNextFileW(h, fd)) return true;
    *ended = GetLastError() == ERROR_NO_MORE_FILES;
    return false;
}

// A zero-filled entry of a search result in the directory base (ending with a backslash, baseLen
// characters), made in one block with its path and name behind it.
static DirEntry* EntryMake(DirList* list, const char* base, size_t baseLen, const FoundEntry& fd) {
    const int isDir = (fd.attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    const size_t nameLen = strlen(fd.name);
    DirEntry* e = static_cast<DirEntry*>(MemAlloc(static_cast<uint32_t>(sizeof(DirEntry) + baseLen + nameLen + 2)));
    char* strings = reinterpret_cast<char*>(e + 1);
    memcpy(strings, base, baseLen + 1);
    memcpy(strings + baseLen + 1, fd.name, nameLen + 1);
    e->isDir = isDir;
    e->owner = list;
    e->path = strings;
    e->name = strings + baseLen + 1;
    e->nameLen = static_cast<int32_t>(nameLen);
    FileNameExt(e->name, e->ext);
    e->extLen = static_cast<int32_t>(strlen(e->ext));
    e->archive = (fd.attributes & FILE_ATTRIBUTE_ARCHIVE) != 0;
    e->readOnly = (fd.attributes & FILE_ATTRIBUTE_READONLY) != 0;
    e->system = (fd.attributes & FILE_ATTRIBUTE_SYSTEM) != 0;
    e->hidden = (fd.attributes & FILE_ATTRIBUTE_HIDDEN) != 0;
    e->size = fd.sizeLow;
    e->sizeWidth = NumFormatWidth(fd.sizeLow);
    int64_t wt = (static_cast<int64_t>(fd.lastWrite.dwHighDateTime) << 32) | fd.lastWrite.dwLowDateTime;
    // File times count 100 ns steps from 1601: dividing by 10000000 gives seconds, and 11644473600
    // of them lie between 1601 and 1970. An earlier date turns negative and leaves the fields
    // zero.
    DirEntryTimeSplit(e, wt / 10000000 - 11644473600LL);
    // The search reports the size itself: a size that does not fit a signed 32-bit count is unknown.
    if (!isDir && (fd.sizeHigh != 0 || fd.sizeLow > 0x7FFFFFFFu)) {
        e->sizeOverflow = 1;
        e->size = 0;
    }
    return e;
}

// Looks up one name and returns a fresh entry, or null when it is not found or refused. list
// becomes its owner, but the entry is on no chain and in no count, and the caller must free or
// link it.
DirEntry* DirEntryRead(DirList* list, const char* folder, const char* name) {
    char base[VYN_PATH_MAX + 2];
    char pattern[2 * VYN_PATH_MAX + 8];
    const size_t nameLen = strlen(name);
    // Wildcards could match some other file and a backslash would leave the folder. The length
    // test keeps one byte free for the backslash added below.
    if (!name[0] || nameLen > 255 || strpbrk(name, "\\*?") || snprintf(base, sizeof base, "%s", folder) >= static_cast<int>(sizeof base) - 1)
        return nullptr;
    size_t baseLen = strlen(base);
    if (baseLen == 0 || base[baseLen - 1] != '\\') base[baseLen++] = '\\', base[baseLen] = 0;
    if (baseLen > 255) return nullptr;
    snprintf(pattern, sizeof pattern, "%s%s", base, name);
    WIN32_FIND_DATAW wfd;
    HANDLE h = SearchFirst(pattern, &wfd);
    if (h == INVALID_HANDLE_VALUE) return nullptr;
    FindClose(h);
    FoundEntry fd;
    FoundFrom(wfd, &fd);
    if (!fd.name[0] || strlen(fd.name) > 255 || NameUnheld(fd.name)) return nullptr;
    return EntryMake(list, base, baseLen, fd);
}

void DirEntryStatRefresh(DirEntry* entry) {
    DirEntry* now = DirEntryRead(nullptr, entry->path ? entry->path : "", entry->name);
    if (!now) return;
    entry->size = now->size;
    entry->sizeOverflow = now->sizeOverflow;
    entry->year = now->year, entry->month = now->month, entry->day = now->day;
    entry->hour = now->hour, entry->minute = now->minute, entry->second = now->second;
    DirEntryFree(now);
}

// The walk of both mask forms, with one backtrack point: the last '*' and the name position it has
// taken so far. loose: the '?' characters right after a '*' are part of it, and no ".*" rule.
static int WildMatch(const char* mask, const char* name, bool loose) {
    const char* m = mask;
    const char* n = name;
    const char* star = nullptr;
    const char* resume = nullptr;
    auto starSkip = [&] {
        while (*m == '*' || (loose && *m == '?')) ++m;
    };
    // Mask a*b on acbb: the star first takes nothing, each mismatch gives it one more character,
    // and once it holds c and the first b, the final b matches. Retrying the last star alone is
    // enough.
    while (*n) {
        if (*m == '*') {
            // With loose, mask a*? takes the name a, because the ? goes with the star; otherwise
            // the ? needs a character of its own.
            starSkip();
            star = m;
            resume = n;
        } else if (*m == '?' || (*m && AsciiLower(*m) == AsciiLower(*n))) {
            ++m, ++n;
        } else if (star) {
            m = star;
            n = ++resume;
        } else {
            return 0;
        }
    }
    // "*.*" and a trailing ".*" also take a name without a dot, as the system's search does.
    while (*m == '*' || (!loose && m[0] == '.' && m[1] == '*' && !strchr(name, '.'))) {
        // Mask README.* takes README: the .* is passed over since the name has no dot. For a name
        // with a dot it must match in the walk above.
        if (*m == '*') starSkip();
        else m += 2;
    }
    return *m == 0;
}

int DirMaskMatches(const char* mask, const char* name) { return WildMatch(mask, name, false); }

int FileMaskMatch(const char* mask, const char* name) { return WildMatch(mask, name, true); }

// Leading dots belong to the name: .profile stays whole, while a.tar.gz becomes a.tar. out needs
// room for the whole name.
void FileNameStripExt(const char* name, char* out) {
    size_t i = 0;
    while (name[i] == '.') out[i] = name[i], ++i;
    const char* last = strrchr(name + i, '.');
    size_t end = last ? static_cast<size_t>(last - name) : strlen(name);
    memcpy(out + i, name + i, end - i);
    out[end] = 0;
}

// A mask part that takes everything.
static bool AnyPart(const char* part) { return !*part || strcmp(part, "*") == 0; }

// Judges the parts before and after the last dot of the mask separately. a.* therefore takes the
// plain name a as well, whose missing extension is an empty text, and an empty part of the mask
// accepts everything.
int FileMaskTakes(const char* mask, const char* name) {
    if (!mask || AnyPart(mask) || strcmp(mask, "*.*") == 0) return 1;
    const char* dot = strrchr(mask, '.');
    if (!dot) return FileMaskMatch(mask, name);  // a mask without extension part judges the whole name
    char maskBase[256], nameBase[256];
    StrCopyField(maskBase, mask);
    maskBase[dot - mask] = 0;
    const char* maskExt = dot + 1;
    FileNameStripExt(name, nameBase);
    const char* nameExt = name + strlen(nameBase);
    if (*nameExt == '.') ++nameExt;
    return (AnyPart(maskBase) || FileMaskMatch(maskBase, nameBase)) && (AnyPart(maskExt) || FileMaskMatch(maskExt, nameExt));
}

void DirListMaskFilter(DirList* list, const char* mask) {
    if (!list || strchr(mask, ';') || strchr(mask, ' ')) return;
    for (DListNode* n = list->files.head; n;) {
        DListNode* next = n->next;
        if (!FileMaskTakes(mask, EntryOf(n)->name)) {
            DirEntryUnlink(EntryOf(n));
            DirEntryFree(EntryOf(n));
        }
        n = next;
    }
}

// A file pass served from the captured files of the directory: each entry is counted, shown
// progress and appended as the search would have done; 1 when it was served.
static int CapturedTake(SessionContext* s, DirList* list, const char* dir, const char* mask) {
    if (!s_capture || (strcmp(mask, "*.*") != 0 && strcmp(mask, "*") != 0)) return 0;
    auto it = s_capture->find(dir);
    if (it == s_capture->end() || !it->second.complete) return 0;
    // Moved out and erased, so a capture is served once and its entries have a single owner from
    // here on.
    Captured c = std::move(it->second);
    s_capture->erase(it);
    int dotCounter = 0;
    size_t i = 0;
    for (; i < c.files.size() && list->entryCount < list->limit; ++i) {
        list->fileCount++;
        list->entryCount++;
        if (dotCounter == 200) dotCounter = 0, DotAdd(s);
        else dotCounter++;
        c.files[i]->owner = list;
        DListAppend(&list->files, &c.files[i]->link);
    }
    for (; i < c.files.size(); ++i) DirEntryFree(c.files[i]);
    return 1;
}

// Reads one directory for either its subdirectories or its files. Only a directory pass goes down
// the tree, appending each directory before those below it. dir should end in a backslash, since
// the mask is joined straight to it. All levels share the counts and the limit in list.
void DirListScan(SessionContext* s, DirList* list, const char* dir, const char* mask, int recursive, int dirPass) {
    if (!dirPass && CapturedTake(s, list, dir, mask)) return;
    char pattern[2 * VYN_PATH_MAX + 8];
    // A recursive directory pass ignores the mask and reads everything, since a mask would also
    // hide directories on the way to deeper ones.
    if (!dirPass || (!recursive && strcmp(mask, "*.*") != 0)) {
        snprintf(pattern, sizeof pattern, "%s%s", dir, mask);
    } else {
        // A directory already noted is not read twice, also when the same list is built on again,
        // as DirListBuild does not clear visited. Once the slots are full, later directories go
        // unnoted.
        for (auto& v : list->visited)
            if (v[0] && strcmp(v, dir) == 0) return;
        for (auto& v : list->visited) {
            if (!v[0]) {
                StrCopyField(v, dir);
                break;
            }
        }
        snprintf(pattern, sizeof pattern, "%s*.*", dir);
    }
    // A network share stays a network share: the pattern is searched as it is.
    WIN32_FIND_DATAW wfd;
    HANDLE h = SearchFirst(pattern, &wfd);
    if (h == INVALID_HANDLE_VALUE) return;
    FoundEntry fd;

    char wantExt[64];
    FileNameExt(pattern, wantExt);
    StrUpper(wantExt);
    // The system's search tries 8.3 short names too, where *.htm can find page.html through
    // PAGE~1.HTM; an extension without wildcards is therefore compared once more in full.
    const int extFilter = wantExt[0] && !strpbrk(wantExt, "?*");

    char base[VYN_PATH_MAX + 2];
    snprintf(base, sizeof base, "%s", dir);
    size_t baseLen = strlen(base);
    if (baseLen == 0 || base[baseLen - 1] != '\\') {
        if (baseLen < sizeof base - 1) base[baseLen++] = '\\', base[baseLen] = 0;
    }
    const int baseTooLong = baseLen > 255;
    // Only a directory pass that reads the whole directory keeps its files.
    Captured* keep = nullptr;
    if (s_capture && dirPass && strcmp(pattern + strlen(pattern) - 3, "*.*") == 0 && !baseTooLong) {
        // The pointer stays good while deeper scans add their own directories: an unordered_map
        // does not move its elements when it grows.
        keep = &(*s_capture)[base];
        CapturedFree(*keep);
    }
    bool ranToEnd = false;

    int dotCounter = 0;
    do {
        // Leaving here keeps ranToEnd false, so a directory cut short by Esc or the limit is not
        // served as complete.
        if (list->escCancelled || list->entryCount >= list->limit) break;
        FoundFrom(wfd, &fd);
        const int isDir = (fd.attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        // Works only with dirPass exactly 0 or 1. The continue below goes to the NextResult test,
        // so skipped results still advance the search.
        if (dirPass != isDir) {
            // A name the file pass must report or refuse leaves the capture incomplete: that pass
            // reads the directory itself.
            if (keep && !isDir) {
                if (strlen(fd.name) > 255 || NameUnheld(fd.name)) keep = nullptr;
                else keep->files.push_back(EntryMake(list, base, baseLen, fd));
            }
            continue;
        }
        if (NameUnheld(fd.name)) {
            UnheldNote(list, base, fd.name);
            continue;
        }
        if (extFilter) {
            char ext[64];
            FileNameExt(fd.name, ext);
            StrUpper(ext);
            if (strcmp(ext, wantExt) != 0) continue;
        }
        if (isDir) {
            if ((fd.attributes & FILE_ATTRIBUTE_HIDDEN) && (fd.attributes & FILE_ATTRIBUTE_SYSTEM)) continue;
            if (DirNameSkipped(fd.name)) continue;
            list->dirCount++;
        } else {
            list->fileCount++;
        }
        list->entryCount++;
        if (dotCounter == 200) {
            dotCounter = 0;
            DotAdd(s);
        } else {
            dotCounter++;
        }
        if (baseTooLong) {
            MsgShowF(s, "", "Path too long:\n\n%s", dir);
            continue;
        }
        // Possible although Windows limits names to 255 characters: in a code page with several
        // bytes to a character the text can be longer.
        if (strlen(fd.name) > 255) {
            MsgShowF(s, "", "Filename too long:\n\n%s", fd.name);
            continue;
        }
        // The search itself says the entry is a directory: no second look at it is needed.
        DirEntry* e = EntryMake(list, base, baseLen, fd);
        if (!isDir) {
            DListAppend(&list->files, &e->link);
            continue;
        }
        DListAppend(&list->dirs, &e->link);
        if (dirPass && recursive && !list->escCancelled) {
            if (UiMainEscapeTaken(s)) {
                list->escCancelled = 1;
                MsgShow(s, "", "Recursive File List cancelled via ESC key.");
                break;
            }
            if (baseLen + static_cast<size_t>(e->nameLen) + 1 > 255) continue;  // its entries could not be listed
            char sub[VYN_PATH_MAX + 2];
            snprintf(sub, sizeof sub, "%s%s\\", base, e->name);
            DirListScan(s, list, sub, mask, recursive, dirPass);
        }
    } while (NextResult(h, &wfd, &ranToEnd));
    FindClose(h);
    // Esc in a deeper scan can come at this directory's last entry, when the search still ends
    // normally, hence the second test.
    if (keep && ranToEnd && !list->escCancelled) keep->complete = true;
}

static int32_t LimitOf(SessionContext* s) {
    const char* v = VarGet(s, "ZFLIST.OPTION.MAXENTRIES");
    char* end = nullptr;
    long n = strtol(v, &end, 10);
    // Empty text, a value such as 500x, zero and negative numbers give 10000. A number too large
    // for long comes back from strtol as its maximum, 2147483647 on Windows, and is used as the
    // limit.
    if (!v[0] || end == v || *end || n <= 0 || n > 0x7FFFFFFF) return 10000;
    return static_cast<int32_t>(n);
}

// '?' in the prefix matches any one character, also past the end of a shorter name.
static int PrefixMatches(const char* prefix, const char* name) {
    for (size_t i = 0; prefix[i]; ++i) {
        if (prefix[i] == '?') {
            if (name[i]) continue;
            // Past the end: the rest must be '?' too.
            for (size_t j = i; prefix[j]; ++j)
                if (prefix[j] != '?') return 0;
            return 1;
        }
        if (!name[i] || AsciiUpper(name[i]) != prefix[i]) return 0;
    }
    return 1;
}

// Runs the passes into a new list, or adds to the one given, whose counts go on towards the limit;
// the caller gets the list back. A list already full is not scanned, but the limit check and the
// path comparison still run.
DirList* DirListBuild(SessionContext* s, DirList* list, const char* path, const char* fileMask, const char* dirMask,
                      int wantDirs, int wantFiles, int recursive) {
    char savedTitle[sizeof s->titleText];
    StrCopyField(savedTitle, s->titleText);
    s_dotPos = 255;
    if (!list) list = MemNew<DirList>();
    list->escCancelled = 0;
    list->unheldCount = 0;
    list->limit = LimitOf(s);
    if (list->entryCount < list->limit) {
        char work[VYN_PATH_MAX];
        NetDriveMap(s, path ? path : "", work, sizeof work);
        size_t n = strlen(work);
        if ((n == 0 || work[n - 1] != '\\') && n < sizeof work - 1) work[n] = '\\', work[n + 1] = 0;
        StrCopyField(list->fileMask, fileMask ? fileMask : "");
        StrCopyField(list->dirMask, dirMask ? dirMask : "");
        list->wantDirs = wantDirs;
        list->wantFiles = wantFiles;
        // The directory pass comes first because, while a capture runs, it collects the files that
        // the file pass can then take without a second search.
        if (wantDirs) DirListScan(s, list, work, list->dirMask, recursive, 1);
        if (wantFiles) DirListScan(s, list, work, list->fileMask, recursive, 0);
        if (recursive && wantDirs && list->fileMask[0] != '*') {
            char prefix[256];
            StrCopyField(prefix, list->fileMask);
            char* star = strchr(prefix, '*');
            // Mask AB*.TXT leaves the prefix AB; directories whose names do not begin with it stay
            // in the list and are marked excluded. A mask without a star is used whole.
            if (star) *star = 0;
            StrUpper(prefix);
            if (prefix[0]) {
                for (DListNode* d = list->dirs.head; d; d = d->next)
                    if (!PrefixMatches(prefix, EntryOf(d)->name)) EntryOf(d)->excluded = 1;
            }
        }
    }
    if (list->unheldCount > 0)
        MsgShowF(s, "DIRLIST15",
                 "%d name%s not listed: the system's code page cannot hold %s characters (shown as '?'):\n\n%s",
                 list->unheldCount, list->unheldCount == 1 ? " is" : "s are", list->unheldCount == 1 ? "its" : "their",
                 list->unheldFirst);
    if (list->entryCount >= list->limit)
        MsgShowOnce(s, &s_limitShown, "DIRLIST10",
                    "File List limited to %d files, click on menu OPTIONS, item FILE LIST to change limit.", list->limit);
    if (!list->mixedPaths) {
        for (DList* chain : {&list->dirs, &list->files}) {
            if (!chain->head) continue;
            const char* first = EntryOf(chain->head)->path;
            for (DListNode* d = chain->head->next; d; d = d->next)
                if (strcmp(EntryOf(d)->path, first) != 0) list->mixedPaths = 1;
        }
    }
    CallMainTitleUpdate(s, savedTitle);
    return list;
}
