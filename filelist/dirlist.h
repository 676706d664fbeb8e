// Directory lists: the entries of one or more directories read from the file system, and the
// entry helpers the File List and the object-list dialogs share.
#pragma once
#include <cstdint>

#include "core/lists.h"

struct SessionContext;
struct DirList;

// Last File List action done on an entry (DirEntry::action).
enum {
    DIRACT_NONE = 0, DIRACT_BROWSE = 1, DIRACT_CHANGE = 2, DIRACT_COPY = 3, DIRACT_CREATE = 4,
    DIRACT_DELETE = 5, DIRACT_EDIT = 6, DIRACT_ENCRYPT = 7, DIRACT_DECRYPT = 8, DIRACT_FIND = 9,
    DIRACT_INFO = 10, DIRACT_MOVE = 11, DIRACT_OPEN = 12, DIRACT_PRINT = 13, DIRACT_RENAME = 14,
    DIRACT_RESTORE = 15, DIRACT_SEARCH = 16, DIRACT_SETEOR = 17, DIRACT_SHRED = 18, DIRACT_TOUCH = 19,
    DIRACT_USERCMD = 20, DIRACT_VIEW = 21, DIRACT_OPENWITH = 22, DIRACT_CUTX = 23, DIRACT_COPYX = 24,
    DIRACT_PASTEX = 25, DIRACT_USERLCMD = 26, DIRACT_LAST = 26,
};

// One listed directory or file; owned by its list.
struct DirEntry {
    DListNode link;       // in the owner's dir or file chain
    DirList* owner;       // the list the entry belongs to
    char* path;           // the directory holding the entry, ending with a backslash (<= 255)
    char* name;           // the name (<= 255 characters)
    char* shortName;      // the name cut to the File List's name width, ending "...", or null
    int32_t action;       // DIRACT_*
    uint32_t size;        // the file size (low 32 bits); 0 when sizeOverflow
    int32_t segPos;       // working value of the rename-anywhere command
    int32_t nameLen;      // length of name
    int32_t extLen;       // length of ext
    int32_t sizeWidth;    // NumFormatWidth of the size reported by the search
    int32_t hits;         // hit count of the last multi-file FIND, SEARCH or CHANGE
    int32_t level;        // result level at which the entry was excluded (0 = none)
    int32_t year, month, day, hour, minute, second;  // local time of the last write; all 0 when unknown
    int32_t sizeOverflow;  // the size does not fit a signed 32-bit count, or its status failed
    int32_t excluded;     // 1 = not shown
    int32_t selected;     // 1 = selected for the next FILELIST OPEN
    int32_t archive, readOnly, system, hidden;  // attributes, 1 when set
    int32_t isDir;        // 1 for a directory entry
    char ext[64];         // the text after the last '.' of the name (FileNameExt)
    char pending[16];     // the pending line command typed beside the entry
};

// A directory list: allocated zero-filled by DirListBuild, freed by its owner with DirListFree.
struct DirList {
    DList dirs;            // directory entries, in the order found (until sorted)
    DList files;           // file entries
    int32_t limit;         // entry limit (ZFLIST.OPTION.MAXENTRIES, 10000 when unusable)
    int32_t dirCount;      // directories accepted by all scans into the list
    int32_t fileCount;     // files accepted by all scans into the list
    int32_t entryCount;    // dirCount + fileCount; a scan stops at limit
    int32_t wantDirs;      // the last build asked for directories
    int32_t wantFiles;     // the last build asked for files
    int32_t mixedPaths;    // 1 when the entries come from more than one directory
    int32_t escCancelled;  // ESC stopped a recursive scan; further scans do nothing
    int32_t unheldCount;   // names left out since the build began: the code page cannot hold them
    char unheldFirst[256];  // the first of them with its folder (cut to fit), '?' for what the
                            // code page lacks
    char fileMask[256];    // file mask of the last build
    char dirMask[256];     // directory mask of the last build
    char visited[4][256];  // directories already read by a directory pass ("" = free slot)
    char sortKey[16];      // the key of the last sort (NAME, EXT, SIZE, DATE, ATTR, ACTION, PATH)
    char sortDir[16];      // its direction word as typed (A, ASCEND, D, DESCEND)
};

// Reads path into list (a new list when null) and returns the list. Masks are wildcard patterns.
// A name the program's code page cannot hold is left out (its '?' would be a wildcard, or a
// best-fit letter would name another file); one message after the scans names the first of them.
DirList* DirListBuild(SessionContext* s, DirList* list, const char* path, const char* fileMask, const char* dirMask,
                      int wantDirs, int wantFiles, int recursive);
// One pass over one directory (dir ends with a backslash): dirPass 1 takes directories, 0 files.
void DirListScan(SessionContext* s, DirList* list, const char* dir, const char* mask, int recursive, int dirPass);
void DirListFree(DirList* list);
// The entry of one file or directory (name in folder) read from the file system now, made as a scan
// makes its entries: owned by list but not linked or counted. Null when nothing of that name is
// found or the name or folder is too long for an entry.
DirEntry* DirEntryRead(DirList* list, const char* folder, const char* name);
// 1 when the name matches the wildcard mask ('*' any run, '?' one character, any case), as a
// directory scan with that mask would list it; "*.*" and a mask ending ".*" take names without a dot.
int DirMaskMatches(const char* mask, const char* name);
// 1 when the name matches the wildcard mask in the form a File List keeps its files by ('*' any
// run, '?' one character, any case): the '?' characters right after a '*' belong to it, as stored
// masks such as "*?X" expect, and a '.' is a character like any other.
int FileMaskMatch(const char* mask, const char* name);
// 1 when a file name is taken by a mask: its base name by the mask's base and its extension by
// the mask's extension; "*", "*.*" and "" take every name.
int FileMaskTakes(const char* mask, const char* name);
// The name without its last extension (leading dots kept); out holds strlen(name) + 1 bytes.
void FileNameStripExt(const char* name, char* out);
// Drops the files of the list that the one mask does not take (FileMaskTakes); a list of several
// masks (';' or blank between them) is left as it is.
void DirListMaskFilter(DirList* list, const char* mask);
// 1 when entry's name equals (ignoring case) the name of a file entry of other; 0 when not, when
// either list is null or both are the same list.
int DirListHasName(DirList* list, DirList* other, DirEntry* entry);
// The same, under the name the editions' shared services use (a File List less another).
inline int DirListSubtract(DirList* list, DirList* other, DirEntry* entry) { return DirListHasName(list, other, entry); }
void DirEntryFree(DirEntry* entry);
// Re-reads the size and modification time of one entry from disk (kept when it cannot be read).
void DirEntryStatRefresh(DirEntry* entry);
// Takes the entry out of its owner's chain and lowers the counts; does not free it.
void DirEntryUnlink(DirEntry* entry);
// The name after a rename: ext recomputed, shortName dropped.
void DirEntryNameSet(DirEntry* entry, const char* name);
// The six date fields from seconds since 1970 (UTC) in local time; all 0 when not convertible.
void DirEntryTimeSplit(DirEntry* entry, int64_t time);
// out (64 bytes) receives the text after the last '.' when it has 1 to 63 characters, else "".
void FileNameExt(const char* text, char* out);
// Ordering key of an entry's date and time (seconds in a calendar of leap years every 4 years).
int64_t DirEntryDateSeconds(const DirEntry* entry);
// Width of n written with comma thousands separators.
int32_t NumFormatWidth(uint32_t n);
// The sort name of the entry's action; nothing written for a code without one.
void DirEntryActionName(const DirEntry* entry, char* out);
// "ARSH" letters or dots; "...." becomes "ZZZZ".
void DirEntryAttrLetters(const DirEntry* entry, char* out);
// Sorted insertion by name (A-Z lower-cased, bytes unsigned); an equal name goes after the first equal.
void DirListInsertByName(DList* list, DirEntry* entry);
// Moves every node of source to the end of destination (null: only unlinks them).
void DListAppendAll(DList* destination, DList* source);
void DListReverse(DList* list);
// The row words of the action codes, by code (DIRACT_NONE to DIRACT_LAST): a %d form gets the hit
// count, and "none|one|many" gives the form for no hits, one hit and more.
using DirActionWords = const char* const[DIRACT_LAST + 1];
// The row word of an action code in the words given (null: the shared ones, "........." for codes
// without one).
void DirActionRowWord(int32_t action, int32_t hits, char* out, int size, DirActionWords* words = nullptr);

// Reading every file twice: a recursive directory pass reads each directory whole. While a
// capture is on, it keeps the file results of each directory it read completely, and a later file
// pass of that directory with the mask "*.*" or "*" (which match every name) takes them instead of
// searching again; the entries, their order and their counting are the same. End frees what was
// not taken.
void DirListCaptureBegin();
void DirListCaptureEnd();

// Program-wide state of the scans (the limit message once per run, the caption dots); tests reset it.
void DirListStateReset();
