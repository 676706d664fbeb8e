// A File List on the text panel: its record beside the shared one, start and end, counts, title,
// the one-field sort and the wildcard matcher.
#include "tobel/filelist/flist_te.h"

#include <windows.h>

#include <cassert>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/calls.h"
#include "core/memory.h"
#include "core/msg.h"
#include "core/ossvc.h"
#include "core/history.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "filelist/dirlist.h"
#include "filelist/dirsort.h"
#include "filelist/flist.h"
#include "filelist/flistcmds.h"
#include "filelist/flistlayout.h"
#include "tobel/core/chrome_te.h"
#include "tobel/dialogs/dialogcmd_te.h"
#include "tobel/filelist/flistlcmd_te.h"
#include "tobel/filelist/flistpanel_te.h"
#include "tobel/shell/gencmds_te.h"
#include "tobel/core/keys_te.h"
#include "tobel/core/msg_te.h"
#include "tobel/core/panel_te.h"
#include "tobel/core/sessionsvc_te.h"
#include "tobel/core/stack_te.h"
#include "tobel/core/session_te.h"

static DList s_lists;  // FListTe, head = newest

static DirEntry* EntryOf(DListNode* n) { return reinterpret_cast<DirEntry*>(n); }
static FListTe* TeOf(DListNode* n) { return reinterpret_cast<FListTe*>(n); }

DList* FListTeAll() { return &s_lists; }

FListTe* FListTeOf(FList* fl) {
    for (DListNode* n = s_lists.head; n; n = n->next)
        if (TeOf(n)->fl == fl) return TeOf(n);
    return nullptr;
}

FListTe* FListTeCurrent() { return s_lists.head ? TeOf(s_lists.head) : nullptr; }

void FListTeMakeCurrent(SessionContext* s, FListTe* ft) {
    if (!ft) return;
    if (s_lists.head != &ft->link) {
        DListRemove(&s_lists, &ft->link);
        DListPush(&s_lists, &ft->link);
    }
    for (DListNode* n = s ? s->taskList.head : nullptr; n; n = n->next) {
        TaskNode* t = reinterpret_cast<TaskNode*>(n);
        if (t->kind != TASK_FLIST || t->flist != ft->fl) continue;
        if (t != TaskTop(s)) TaskMakeTop(s, t);
        break;
    }
}

static void RecordFree(FListTe* ft) {
    DListRemove(&s_lists, &ft->link);
    MemFree(ft);
}

void FListTeStateReset() {
    while (s_lists.head) RecordFree(TeOf(s_lists.head));
}

const char* FListPathTe(FListTe* ft) {
    if (!ft || !ft->fl) return "";
    if (ft->fl->paths.head) return ft->fl->paths.head->path;
    return ft->fl->path;
}

// ---------------------------------------------------------------------------------------------
// Masks

int FileMaskMatch(const char* mask, const char* name) {
    // Iterative matching with one backtrack point: the last '*' seen and the name position it
    // has taken so far. A '?' right after a '*' is dropped, as stored masks such as "*?X" expect.
    const char* m = mask;
    const char* n = name;
    const char* star = nullptr;
    const char* starName = nullptr;
    while (*n) {
        if (*m == '*') {
            // A run of '*' and the '?' characters right after it are one '*'.
            while (*m == '*' || *m == '?') ++m;
            if (!*m) return 1;
            star = m;
            starName = n;
            continue;
        }
        if (*m && (*m == '?' || toupper(static_cast<unsigned char>(*m)) == toupper(static_cast<unsigned char>(*n)))) {
            ++m, ++n;
            continue;
        }
        if (!star) return 0;
        m = star;
        n = ++starName;
    }
    if (*m == '*')
        while (*m == '*' || *m == '?') ++m;
    return *m == 0;
}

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

int FileMaskTakes(const char* mask, const char* name) {
    if (!mask || AnyPart(mask) || strcmp(mask, "*.*") == 0) return 1;
    char maskBase[256], nameBase[256];
    StrCopyField(maskBase, mask);
    const char* dot = strrchr(mask, '.');
    const char* maskExt = dot ? dot + 1 : "";
    if (dot) maskBase[dot - mask] = 0;
    FileNameStripExt(name, nameBase);
    const char* nameExt = name + strlen(nameBase);
    if (*nameExt == '.') ++nameExt;
    if (!dot) return FileMaskMatch(mask, name);  // a mask without extension part judges the whole name
    return (AnyPart(maskBase) || FileMaskMatch(maskBase, nameBase)) && (AnyPart(maskExt) || FileMaskMatch(maskExt, nameExt));
}

// Drops the files the mask does not take (the shared reader asks the file system, whose wildcard
// rules differ on short names); a list of several masks is left to the reader.
static void FilesFilter(FList* fl) {
    if (!fl->dirList || strchr(fl->type, ';') || strchr(fl->type, ' ')) return;
    for (DListNode* n = fl->dirList->files.head; n;) {
        DListNode* next = n->next;
        if (!FileMaskTakes(fl->type, EntryOf(n)->name)) {
            DirEntryUnlink(EntryOf(n));
            DirEntryFree(EntryOf(n));
        }
        n = next;
    }
}

void DirEntryStatRefresh(DirEntry* e) {
    char path[2 * VYN_PATH_MAX];
    snprintf(path, sizeof path, "%s%s", e->path ? e->path : "", e->name);
    WIN32_FILE_ATTRIBUTE_DATA d;
    if (!GetFileAttributesExA(path, GetFileExInfoStandard, &d)) return;
    e->sizeOverflow = d.nFileSizeHigh != 0 || d.nFileSizeLow > 0x7fffffffu;
    e->size = e->sizeOverflow ? 0 : d.nFileSizeLow;
    const int64_t t = ((static_cast<int64_t>(d.ftLastWriteTime.dwHighDateTime) << 32) | d.ftLastWriteTime.dwLowDateTime);
    DirEntryTimeSplit(e, t / 10000000 - 11644473600LL);
}

// ---------------------------------------------------------------------------------------------
// Counts, title, sort

void FListCountsTe(FListTe* ft) {
    FListCounts(ft->fl);
    const int shown = ft->fl->shownDirs + ft->fl->shownFiles;
    ft->lastLine = shown > 0 ? shown + 1 : 0;
}

void FListTitleTextTe(SessionContext* s, FListTe* ft) {
    if (!ft || !ft->fl) return;
    const bool multi = ft->fl->paths.head && ft->fl->paths.head->next;
    CallMainTitleUpdate(s, multi ? "... Multiple Paths ..." : FListPathTe(ft));
}

// Extension-separate name order: each run of adjacent entries whose base names are equal (any
// case) is put in extension order, every entry of the run going in front of the first one whose
// extension is not below its own, whatever the direction of the name sort.
static void ExtRunsOrder(DList* list) {
    auto base = [](const DirEntry* e) {
        std::string out(strlen(e->name) + 1, 0);
        FileNameStripExt(e->name, &out[0]);
        out.resize(strlen(out.c_str()));
        for (char& c : out) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
        return out;
    };
    DList done = {};
    while (list->head) {
        DirEntry* first = EntryOf(list->head);
        const std::string key = base(first);
        DList run = {};
        while (list->head && base(EntryOf(list->head)) == key) {
            DirEntry* e = EntryOf(list->head);
            DListRemove(list, &e->link);
            DListNode* at = run.head;
            while (at && _stricmp(EntryOf(at)->ext, e->ext) < 0) at = at->next;
            if (at) DListInsertBefore(&run, at, &e->link);
            else DListAppend(&run, &e->link);
        }
        while (run.head) {
            DListNode* n = run.head;
            DListRemove(&run, n);
            DListAppend(&done, n);
        }
    }
    *list = done;
}

int DirListSortTe(SessionContext* s, DirList* list, const char* operand) {
    if (!list || list->escCancelled) return -1;
    static const char* const fields[] = {"NAME", "EXT", "SIZE", "DATE", "ATTR", "ACTION", "PATH"};
    static const char* const shown[] = {"Name", "Ext", "Size", "Date", "Attr", "Action", "Path"};
    char text[256];
    StrCopyField(text, operand ? operand : "");
    StrUpper(text);
    int field = -1, fieldWords = 0;
    char direction = 0;
    for (char* w = strtok(text, " "); w; w = strtok(nullptr, " ")) {
        w[strnlen(w, 15)] = 0;
        int f = -1;
        for (int i = 0; i < 7; ++i)
            if (strcmp(w, fields[i]) == 0) f = i;
        if (f >= 0) {
            field = f;
            ++fieldWords;
        } else if (!strcmp(w, "A") || !strcmp(w, "ASCENDING") || !strcmp(w, "D") || !strcmp(w, "DESCENDING")) {
            direction = w[0];
        } else {
            MsgShowF(s, "", "File List, invalid SORT parameter '%s'", w);
            return -1;
        }
    }
    if (fieldWords > 1) {
        MsgShowTe(s, "DIRLIST25", "File List, SORT, only allowed to sort one field.");
        return -1;
    }
    if (field < 0) field = 0;
    if (!direction) direction = strcmp(list->sortKey, fields[field]) == 0 && list->sortDir[0] == 'A' ? 'D' : 'A';
    StrCopyField(list->sortKey, fields[field]);
    list->sortDir[0] = direction, list->sortDir[1] = 0;
    VarPut(s, "ZFLIST.LASTSORT.FIELD", shown[field]);
    VarPut(s, "ZFLIST.LASTSORT.DIRECTION", list->sortDir);
    const char* dir = list->sortDir;
    DList* d = &list->dirs;
    DList* f = &list->files;
    const bool extSeparate = VarIsTrue(s, "ZFLIST.OPTION.EXTSEPARATE");
    auto byName = [&](DList* l, const char* direction) {
        DirListSortByName(s, l, direction);
        if (extSeparate) ExtRunsOrder(l);
    };
    switch (field) {
    case 0: byName(d, dir), byName(f, dir); break;
    case 1: byName(d, "A"), byName(f, dir), DirListSortByExt(f, dir); break;
    case 2: byName(d, "A"), DirListSortBySize(f, dir); break;
    case 3: DirListSortByDate(d, dir), DirListSortByDate(f, dir); break;
    case 4: byName(d, "A"), DirListSortByAttr(f, dir); break;
    case 5: byName(d, "A"), DirListSortByAction(f, dir); break;
    default:
        byName(d, "A"), DirListSortByPath(d, dir);
        byName(f, "A"), DirListSortByPath(f, dir);
        break;
    }
    return 0;
}

void FListResortLast(SessionContext* s, FListTe* ft) {
    if (!ft || !ft->fl || !ft->fl->dirList) return;
    char operand[64];
    snprintf(operand, sizeof operand, "%.15s %.15s", VarGet(s, "ZFLIST.LASTSORT.FIELD"),
             VarGet(s, "ZFLIST.LASTSORT.DIRECTION"));
    if (!strcmp(operand, " ")) snprintf(operand, sizeof operand, "NAME A");
    DirListSortTe(s, ft->fl->dirList, operand);
}

// ---------------------------------------------------------------------------------------------
// Start, launch, destroy

// The dummy panel pushed and gone back over: what was shown before comes back.
static void StartFailed(SessionContext* s) {
    PanelStackPush(s, "dialog", "dummy");
    PanelBack(s);
}

static bool DriveRootOnly(const char* p) {
    return isalpha(static_cast<unsigned char>(p[0])) && p[1] == ':' && p[2] == '\\' && p[3] == 0;
}

static bool DriveRooted(const char* p) {
    return isalpha(static_cast<unsigned char>(p[0])) && p[1] == ':' && p[2] == '\\';
}

void FListLaunchTe(SessionContext* s) {
    if (Te()->userDialog) {
        UserDialogBlockedMsg(s, "Not allowed to launch a File List");
        return;
    }
    char path[VYN_PATH_MAX];
    if (VarIsTrue(s, "ZMULTILIST")) {
        VarPut(s, "ZMULTILIST", "");
        StrCopyField(path, "ZMULTILIST");
    } else {
        StrCopyField(path, VarGet(s, "ZFLISTPXBPATH"));
        if (!path[0] && !GetCurrentDirectoryA(sizeof path, path)) path[0] = 0;
    }
    const char* mask = VarGet(s, "ZFLISTPXBEXT");
    FListStartTe(s, path, mask[0] ? mask : "*.*");
}

void FListStartTe(SessionContext* s, const char* path, const char* mask) {
    if (s->outOfRam) {
        MsgShowTe(s, "", "Unable to start File List due to  'Out of RAM'  condition.");
        StartFailed(s);
        return;
    }
    char p[VYN_PATH_MAX];
    StrCopyField(p, path ? path : "");
    const bool multi = strcmp(p, "ZMULTILIST") == 0;
    if (!multi) {
        while (!PathIsDirectory(p)) {
            MsgShowF(s, "", "Directory does not exist:\n\n%s\n\nDefaulting to root directory.", p);
            if (DriveRootOnly(p) || !DriveRooted(p)) {
                DialogLaunch(s, "DRIVELIST");
                StartFailed(s);
                return;
            }
            p[3] = 0;
        }
    }
    if (VarIsTrue(s, "ZFLIST.RECURS") && strcmp(VarGet(s, "ZFLIST.DIRMASK"), "*") != 0) {
        MsgShowTe(s, "FLIST05", "Recurs = ON, field 'DirMask' coerced to '*'.");
        VarPut(s, "ZFLIST.DIRMASK", "*");
    }
    // The shared start makes the record, its task and its directory list, and asks the edition
    // for its windows: here the panel (FListTeAttach). It reports its own failures and then
    // leaves no File List on top.
    FList* before = FListCurrent(s);
    if (!multi) VarPut(s, "ZFLIST.PATH", p);
    VarPut(s, "ZFLIST.TYPE", mask && *mask ? mask : "*.*");
    FListStart(s, p, mask && *mask ? mask : "*.*");
    FList* fl = FListCurrent(s);
    if (!fl || fl == before) {
        StartFailed(s);
        return;
    }
    if (!FListTeOf(fl) && FListTeAttach(s, fl) != 0) {
        FListClose(s);
        StartFailed(s);
        return;
    }
    VarPut(s, "ZMULTOPEN", multi ? "TRUE" : "FALSE");
    if (multi && fl->paths.head) VarPut(s, "ZFLISTPXBPATH", fl->paths.head->path);
    // The shared start names the task after ZFLIST.PATH; the title is the list's own.
    FListTitleTextTe(s, FListTeOf(fl));
    if (!multi) HistoryAdd(s, HISTORY_PATHS, p);
    HistoryAdd(s, HISTORY_TYPES, fl->type);
}

void FListReplaceTe(SessionContext* s, FList* fl, const char* folder) {
    char mask[256], path[VYN_PATH_MAX];
    StrCopyField(mask, fl->type);
    StrCopyField(path, folder);
    TaskFreeTopTe(s);
    FListDestroyTe(s, FListTeOf(fl));
    FListStartTe(s, path, mask);
}

int FListTeAttach(SessionContext* s, FList* fl) {
    FListTe* ft = MemNew<FListTe>();
    ft->fl = fl;
    DListPush(&s_lists, &ft->link);
    StrCopyField(ft->dateFormat, VarGet(s, "ZDATEFORMAT"));
    const char* mode = VarGet(s, "ZFLIST.MODE");
    ft->modeChar = mode[0] == 'E' || mode[0] == 'V' ? mode[0] : 'B';
    FilesFilter(fl);
    FListResortLast(s, ft);
    TextPanel* panel = Te()->panel;
    ft->nameLimit = FListNameLimitTe(s, panel);
    FListLayoutComputeTe(s, ft);
    FListCountsTe(ft);
    if (FListPanelBuild(s, ft) != 0) {
        RecordFree(ft);
        return -1;
    }
    PanelStackPush(s, "filelist", "FLIST");
    PanelStackTop()->flist = fl;
    if (panel) {
        DLMPanelInvalidate(panel);
        PcmdFieldFocus(panel);
    }
    ScrollBtnLabelUpdate(s);
    FListTitleTextTe(s, ft);
    return 0;
}

void FListTeDetach(SessionContext* s, FList* fl) {
    if (FListTe* ft = FListTeOf(fl)) RecordFree(ft);
    // Panel entries of the record no longer refer to it; the command that ended the File List
    // (END, CANCEL) takes its entry off the stack and shows what was before.
    for (DListNode* n = Te()->panelStack.head; n; n = n->next) {
        PanelStackEntry* e = reinterpret_cast<PanelStackEntry*>(n);
        if (e->flist == fl) e->flist = nullptr;
    }
    (void)s;
}

void FListTeRepaint(SessionContext* s, FList* fl) {
    FListTe* ft = FListTeOf(fl);
    if (!ft || ft != FListTeCurrent()) return;
    FListLayoutComputeTe(s, ft);
    FListCountsTe(ft);
    FListPanelBuild(s, ft);
}

void FListDestroyTe(SessionContext* s, FListTe* ft) {
    if (!ft) return;
    FList* fl = ft->fl;
    RecordFree(ft);
    if (!fl) return;
    for (DListNode* n = Te()->panelStack.head; n; n = n->next)
        if (reinterpret_cast<PanelStackEntry*>(n)->flist == fl) reinterpret_cast<PanelStackEntry*>(n)->flist = nullptr;
    for (DListNode* n = s->taskList.head; n; n = n->next) {
        TaskNode* t = reinterpret_cast<TaskNode*>(n);
        if (t->flist != fl) continue;
        if (n == s->taskList.head) TaskFreeTop(s);
        else {
            DListRemove(&s->taskList, n);
            MemFree(n);
        }
        break;
    }
    FListDestroy(s, fl);
}
