// File List filters, listing and option commands: ANYWHERE, EXTYPE, LISTTOFILE, PRINT, MAKEDIR,
// MAXRECLEN, CONFIRM; the pending locate that brings a created path into view at the next
// REFRESH; the entry of a file a service made or changed, in every File List of its folder.
#include "filelist/flistbatch.h"

#include <windows.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/calls.h"
#include "core/memory.h"
#include "core/msg.h"
#include "core/optgroups.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "filelist/dirlist.h"
#include "filelist/dirsort.h"
#include "filelist/flist.h"
#include "filelist/flistcmds.h"
#include "filelist/flistlayout.h"
#include "filelist/flistlisting.h"
#include "filelist/print.h"
#include "filelist/flisttask.h"

// Narrows, exports, prints and extends File Lists by working on the linked entries of a DirList.
// The two filters act on the current list, then recount it and redraw it from the top. A new
// directory takes the path FListPendLocateSet, which stores a LOCATE operand in a variable, then
// FListRefresh, which rebuilds the list and runs that operand. FListEntryRefresh instead walks the
// File Lists of the session and patches or adds a single entry without a rebuild. Entries are
// reached by casting their list link, so the link has to stay the first field of DirEntry.
static DirEntry* EntryOf(DListNode* n) { return reinterpret_cast<DirEntry*>(n); }

// The result 0 has two meanings: files are not shown and nothing was touched, or no name matched
// and every file not excluded has been freed. Excluded files are passed over, neither tested nor
// counted.
int FListSegmentKeep(FList* fl, const char* segment, int ignoreCase) {
    if (!fl->dirList || !fl->showFiles) return 0;
    std::string seg = ignoreCase ? StrUpperCopy(segment) : segment;
    int kept = 0;
    for (DListNode *n = fl->dirList->files.head, *next; n; n = next) {
        // The successor is read before the body because the entry may be freed there.
        next = n->next;
        DirEntry* e = EntryOf(n);
        if (e->excluded) continue;
        // With nameLen 10 and extLen 3, "report.txt" is searched as "report.", so the segment "t."
        // is found at position 5 and "txt" is not found.
        std::string searched(e->name, static_cast<size_t>(e->nameLen - e->extLen));
        size_t at = (ignoreCase ? StrUpperCopy(searched.c_str()) : searched).find(seg);
        if (at != std::string::npos) {
            e->segPos = static_cast<int32_t>(at);
            ++kept;
            continue;
        }
        DirEntryUnlink(e);
        DirEntryFree(e);
    }
    return kept;
}

// The rows after a filter: the view from the top, the scroll bar, the rows and the focus.
static void FilterShown(SessionContext* s, FList* fl) {
    fl->topIndex = 0;
    FListVScrollSync(s);
    FListRowsRefresh(s, fl, 1);
    UiFocus(s, nullptr, UI_FOCUS_CMDFIELD);
    FListCaretPlace(s);
}

// This filter frees what it drops, so the lost files come back only through a rebuild of the list.
void FListAnywhere(SessionContext* s, const char* operand) {
    FList* fl = FListCurrent(s);
    if (!fl) return;
    if (!operand || !operand[0]) {
        MsgShow(s, "", "ANYWHERE requires one parameter:\n\nP1 = file-name-segment");
        return;
    }
    std::string seg = operand;
    // A quoted segment ends at the next quote of the same kind: for 'ab' the closing quote is at 3
    // and two characters are taken from position 1. Without a closing quote the whole rest counts.
    if (seg[0] == '"' || seg[0] == '\'') {
        size_t close = seg.find(seg[0], 1);
        seg = seg.substr(1, close == std::string::npos ? std::string::npos : close - 1);
    }
    if (FListSegmentKeep(fl, seg.c_str(), 1) == 0) {
        // The files that did not match are already gone here, so the list is read again before the
        // message is shown.
        CallPcmdExecute(s, "REFRESH");
        MsgShowF(s, "", "No files found with '%s' anywhere in the file name.", operand);
        return;
    }
    FListCounts(fl);
    // Only the files are measured, and the layout is redone just when the longest name differs
    // from the one the list was laid out for.
    int32_t longest = 0;
    for (DListNode* n = fl->dirList->files.head; n; n = n->next)
        if (!EntryOf(n)->excluded && EntryOf(n)->nameLen > longest) longest = EntryOf(n)->nameLen;
    if (longest != fl->longestFileName) {
        fl->longestFileName = longest;
        FListNameWidthApply(s);
    }
    // The lock tells FListMakeDir not to refresh, since a rebuild would bring the filtered files
    // back.
    fl->locked = 1;
    FilterShown(s, fl);
}

// Hides files by their excluded flag and keeps them in memory, unlike ANYWHERE, so RESET X can
// show them again. The type is compared whole and without case: TXT does not take TXT1.
void FListExtype(SessionContext* s, const char* operand) {
    FList* fl = FListCurrent(s);
    if (!fl) return;
    if (!operand || !operand[0]) {
        MsgShow(s, "", "EXTYPE requires one parameter:\n\nP1 = ...filetype...");
        return;
    }
    std::string type = StrUpperCopy(operand);
    fl->levelText[0] = 0;
    int excluded = 0;
    if (fl->dirList && fl->showFiles)
        for (DListNode* n = fl->dirList->files.head; n; n = n->next) {
            DirEntry* e = EntryOf(n);
            // Files already excluded are not counted, so a second EXTYPE of the same type reports
            // that none was found.
            if (e->excluded || StrUpperCopy(e->ext) != type) continue;
            e->excluded = 1;
            ++excluded;
        }
    if (excluded == 0) {
        MsgShowF(s, "PCMDFLIST32", "Target filetype not found in any files:\n\n%s", type.c_str());
        return;
    }
    FListCounts(fl);
    FilterShown(s, fl);
}

void FListMakeDir(SessionContext* s, const char* operand) {
    FList* fl = FListCurrent(s);
    if (!fl) return;
    if (!operand || !operand[0]) {
        MsgShow(s, "", "MAKEDIR requires one parameter:\n\nP1 = directory-name");
        return;
    }
    char dir[VYN_PATH_MAX];
    // A full path is taken as it stands, in any kind of list. A relative name needs one folder to
    // start from, which a recursive list does not have.
    if (PathIsFullyQualified(operand)) {
        if (strlen(operand) >= sizeof dir) {
            MsgShowF(s, "", "Unable to create directory:\n%s", operand);
            return;
        }
        StrCopyField(dir, operand);
    } else {
        if (strcmp(fl->recurs, "TRUE") == 0) {
            MsgShow(s, "", "MAKEDIR must have fully qualified path when requested in recursive list");
            return;
        }
        const char* base = FListPath(fl);
        if (!base || PathJoin(dir, sizeof dir, base, operand) != 0) {
            MsgShowF(s, "", "Unable to create directory:\n%s", operand);
            return;
        }
    }
    // Asked before the creation so that the message can tell an existing directory from a file of
    // that name; a failure of CreateDirectoryA below gets one general message.
    if (FileExists(dir)) {
        MsgShowF(s, "", PathIsDirectory(dir) ? "Directory already exists:\n%s"
                                             : "File with same name as directory already exists:\n%s",
                 dir);
        return;
    }
    // CreateDirectoryA makes the last level alone, so a missing parent folder ends in this message
    // too.
    if (!CreateDirectoryA(dir, nullptr)) {
        MsgShowF(s, "", "Unable to create directory:\n%s", dir);
        return;
    }
    // The directory exists by now; just the display is held back, because a refresh would undo the
    // filter that locked the list.
    if (fl->locked) {
        MsgShow(s, "PCMDFLIST165", "File List is locked, new directory not displayed.");
        return;
    }
    // The locate has to be stored before the refresh, which picks it up at its end. For a
    // directory outside the list's folder nothing is stored and the refresh simply rebuilds.
    FListPendLocateSet(s, dir, 1);
    FListRefresh(s);
}

// The temporary folder's file of that name (the listing's own name when empty); false when the
// path does not fit.
static bool TempFile(SessionContext* s, const char* name, char* out, size_t size) {
    return TempFilePath(s, name[0] ? name : "VynFileList.txt", out, size) == 0;
}

void FListToFile(SessionContext* s, const char* operand) {
    char name[VYN_PATH_MAX], target[VYN_PATH_MAX];
    // The length is tested before the blanks are trimmed, so blanks count towards it. A null
    // operand is handled as an empty one.
    if (strlen(operand ? operand : "") >= sizeof name) {
        MsgShowF(s, "", "LISTTOFILE file name too long:\n%s", operand);
        return;
    }
    StrCopyField(name, operand ? operand : "");
    StrTrimBlanks(name);
    // A backslash anywhere makes the name a path of its own: "sub\a.txt" is used as given, while
    // "a.txt" goes to the temporary folder.
    if (strchr(name, '\\')) StrCopyField(target, name);
    else if (!TempFile(s, name, target, sizeof target)) {
        MsgShowF(s, "", "LISTTOFILE file name too long:\n%s", name);
        return;
    }
    if (FListListingWrite(s, target) != 0) {
        MsgShowF(s, "", "Unable to write the File List listing:\n%s", target);
        return;
    }
    // Each buffer leaves room for what its step adds: 8 bytes for the quoting, then 8 more for the
    // seven characters of "BROWSE ".
    char quoted[VYN_PATH_MAX + 8], command[VYN_PATH_MAX + 16];
    if (!FileExists(target) || PathQuoteForCommand(target, quoted, sizeof quoted) != 0) return;
    snprintf(command, sizeof command, "BROWSE %s", quoted);
    CallPcmdExecute(s, command);
}

// The listing file only carries the text to the printer and is deleted once FilePrintByName
// returns, so that call must have finished reading it by then.
void FListPrint(SessionContext* s) {
    char target[VYN_PATH_MAX];
    if (!TempFile(s, "", target, sizeof target)) return;
    if (FListListingWrite(s, target) != 0) {
        MsgShowF(s, "", "Unable to write the File List listing:\n%s", target);
        return;
    }
    FilePrintByName(s, target, "File List");
    DeleteFileA(target);
}

// The option is emptied first, so the command without an operand removes the value. An operand is
// stored as typed, without a check that it is a number.
void FListMaxRecLen(SessionContext* s, const char* operand) {
    VarPut(s, "ZFLIST.OPTION.MAXRECLEN", "");
    if (operand && operand[0]) VarPut(s, "ZFLIST.OPTION.MAXRECLEN", operand);
    OptFlistWrite(s);
}

void FListConfirm(SessionContext* s, const char* operand) {
    std::string word = StrUpperCopy(operand);
    if (word == "ON") VarPut(s, "ZFLIST.OPTION.CONFIRMDELETE", "Confirm individual files");
    else if (word == "OFF") VarPut(s, "ZFLIST.OPTION.CONFIRMDELETE", "No confirm");
    else MsgShow(s, "", "CONFIRM requires one parameter:\n\nP1 = ON | OFF");
}

// Folder and name of a path (the folder keeps its backslash); false without a backslash.
static bool PathSplit(const char* path, std::string* folder, std::string* name) {
    // "C:\a\b.txt" gives "C:\a\" and "b.txt"; "C:\a\" gives an empty name, which FListEntryRefresh
    // refuses.
    const char* slash = strrchr(path, '\\');
    if (!slash) return false;
    *folder = std::string(path, static_cast<size_t>(slash - path + 1));
    *name = slash + 1;
    return true;
}

// Folders compared without case, with or without their trailing backslash.
static bool SameFolder(std::string a, std::string b) {
    while (!a.empty() && a.back() == '\\') a.pop_back();
    while (!b.empty() && b.back() == '\\') b.pop_back();
    return _stricmp(a.c_str(), b.c_str()) == 0;
}

// A list with an empty path belongs to no single folder and gets 0.
int FListPathBelongs(SessionContext* s, const char* path, int isDir) {
    FList* fl = FListCurrent(s);
    std::string folder, name;
    if (!fl || !fl->path[0] || !PathSplit(path, &folder, &name)) return 0;
    if (!isDir) {
        // Types of other forms, such as "a*.txt", are not evaluated and get 0. "*.*" takes a name
        // without a dot too, while "*.txt" takes "A.TXT" but not "notes".
        if (strncmp(fl->type, "*.", 2) != 0) return 0;
        if (strcmp(fl->type, "*.*") != 0) {
            size_t dot = name.rfind('.');
            if (dot == std::string::npos || _stricmp(name.c_str() + dot + 1, fl->type + 2) != 0) return 0;
        }
    }
    return SameFolder(folder, fl->path) ? 1 : 0;
}

void FListPendLocateSet(SessionContext* s, const char* path, int isDir) {
    FList* fl = FListCurrent(s);
    if (!fl || !(isDir ? fl->showDirs : fl->showFiles) || !FListPathBelongs(s, path, isDir)) return;
    // The refresh is asked for even when the reposition option is off; the option decides only
    // about the locate.
    fl->refreshNeeded = 1;
    std::string folder, name;
    PathSplit(path, &folder, &name);
    // Built in the form FListLocate parses: the switch confines the search to one kind and the
    // quotes hold a name with blanks together, as in /DIR "new dir".
    std::string locate = std::string(isDir ? "/DIR \"" : "/FILE \"") + name + "\"";
    if (fl->reposList) VarPut(s, "ZFLIST.PEND.LOCATE", locate.c_str());
}

void FListsOfFolderMark(SessionContext* s, const char* path) {
    const char* cut = strrchr(path, '\\');
    if (!cut) return;
    size_t n = static_cast<size_t>(cut - path);
    for (DListNode* d = s->taskList.head; d; d = d->next) {
        TaskNode* task = reinterpret_cast<TaskNode*>(d);  // the link is a task's first field
        if (task->kind != TASK_FLIST || !task->flist) continue;
        FList* fl = task->flist;
        size_t m = strlen(fl->path);
        // Without its last backslash the list's path has the form of the cut one: for "C:\x" n is
        // 2, and "C:\" shrinks from 3 to 2.
        if (m && fl->path[m - 1] == '\\') m--;
        // Equal lengths are required, otherwise "C:\a" would also match a list of "C:\ab".
        if (m == n && _strnicmp(fl->path, path, n) == 0) fl->refreshNeeded = 1;
    }
}

// Does the File List list the folder: one of its directories, or for a recursive list a folder
// below one of them.
static bool ListsFolder(const FList* fl, const std::string& folder) {
    const bool recursive = strcmp(fl->recurs, "TRUE") == 0;
    std::string f = folder;
    while (!f.empty() && f.back() == '\\') f.pop_back();
    auto lists = [&](std::string d) {
        while (!d.empty() && d.back() == '\\') d.pop_back();
        // An empty path lists nothing. Without this test it would count, in a recursive list, as
        // the parent of any network folder, since those begin with a backslash.
        if (d.empty()) return false;
        if (_stricmp(d.c_str(), f.c_str()) == 0) return true;
        // The backslash right after the prefix keeps "C:\ab" from passing as a folder below
        // "C:\a".
        return recursive && f.size() > d.size() && f[d.size()] == '\\' && _strnicmp(f.c_str(), d.c_str(), d.size()) == 0;
    };
    if (fl->paths.head) {
        for (const FListPathNode* n = fl->paths.head; n; n = n->next)
            if (lists(n->path)) return true;
        return false;
    }
    return lists(fl->path);
}

// 1 when one of the masks (separated by ';' or blanks; none means "*.*") takes the name.
static int MasksTake(const char* masks, const char* name) {
    // The callback is a plain function and cannot capture, so name and result travel through its
    // data pointer. Once set, taken stays set for the masks that follow.
    struct Probe {
        const char* name;
        int taken;
    } probe = {name, 0};
    FListMasksEach(masks, [](const char* mask, void* data) {
        Probe* p = static_cast<Probe*>(data);
        if (DirMaskMatches(mask, p->name)) p->taken = 1;
    }, &probe);
    return probe.taken;
}

// The list's entry of the folder and name, shown or excluded.
static DirEntry* EntryOfName(DirList* list, const char* folder, const char* name) {
    for (DList* chain : {&list->dirs, &list->files})
        for (DListNode* n = chain->head; n; n = n->next) {
            DirEntry* e = EntryOf(n);
            // The folder is compared as well because a recursive or multi-path list can hold the
            // same name several times.
            if (_stricmp(e->name, name) == 0 && SameFolder(e->path ? e->path : "", folder)) return e;
        }
    return nullptr;
}

// Shown names, counts, name width and rows after an entry came or changed; the current list is
// shown again.
static void ListRelaid(SessionContext* s, FList* fl) {
    FListCounts(fl);
    const int32_t width = fl->nameWidth;
    FListLayoutOf(s, fl);
    if (fl->nameWidth != width) FListShortNamesDrop(fl, -1);  // names were cut for the old width
    if (fl != FListCurrent(s)) return;
    FListStatusLine(s, fl);
    FListVScrollSync(s);
    FListRowsRefresh(s, fl, 1);
}

int FListEntryRefresh(SessionContext* s, const char* path) {
    std::string folder, name;
    if (!path || !PathSplit(path, &folder, &name) || name.empty()) return 0;
    // Read once without a list, this entry supplies the new values and the filter tests for all
    // the lists. It is owned here and freed at the end.
    DirEntry* now = DirEntryRead(nullptr, folder.c_str(), name.c_str());
    if (!now) {
        MsgShowF(s, "", "Unable to retrieve file size for:\n\n%s", path);
        return 0;
    }
    int changed = 0;
    for (DListNode* d = s->flistList.head; d; d = d->next) {
        FList* fl = reinterpret_cast<FList*>(d);  // the link is the File List's first field
        DirList* list = fl->dirList;
        if (!list || !(now->isDir ? fl->showDirs : fl->showFiles) || !ListsFolder(fl, folder)) continue;
        if (DirEntry* e = EntryOfName(list, now->path, now->name)) {
            // Only facts read from the disk are copied, so a selection or a pending line command
            // of the entry survives.
            e->size = now->size;
            e->sizeWidth = now->sizeWidth;
            e->sizeOverflow = now->sizeOverflow;
            e->year = now->year, e->month = now->month, e->day = now->day;
            e->hour = now->hour, e->minute = now->minute, e->second = now->second;
            e->archive = now->archive, e->readOnly = now->readOnly, e->system = now->system, e->hidden = now->hidden;
            ListRelaid(s, fl);
            ++changed;
            continue;
        }
        // A result list holds the hits of its search only; a full list takes no more entries.
        if (fl->level > 0 || (list->limit > 0 && list->entryCount >= list->limit)) continue;
        if (!MasksTake(now->isDir ? fl->dirMask : fl->type, now->name) || !FListAttrsAdmit(s, now)) continue;
        // Read again for this list, because the entry becomes part of its chain while the first
        // one is freed. A file that vanished in between is skipped.
        DirEntry* e = DirEntryRead(list, folder.c_str(), name.c_str());
        if (!e) continue;
        e->action = DIRACT_CREATE;
        // The entry goes to the end of its chain and gets its place from the resort, which
        // therefore comes before the rows are laid out.
        DListAppend(e->isDir ? &list->dirs : &list->files, &e->link);
        (e->isDir ? list->dirCount : list->fileCount)++;
        list->entryCount++;
        DirListResort(s, list);
        ListRelaid(s, fl);
        ++changed;
    }
    DirEntryFree(now);
    return changed;
}
