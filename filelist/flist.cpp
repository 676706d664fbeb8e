// Starting, building and destroying File Lists, and what the task list asks of a File List.
#include "filelist/flist.h"

#include <cassert>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "core/calls.h"
#include "core/edition.h"
#include "core/memory.h"
#include "core/msg.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "edit/editwnd.h"
#include "filelist/dirlist.h"
#include "filelist/flistbar.h"
#include "filelist/flistcmds.h"
#include "filelist/flistview.h"
#include "filelist/flistlcmd.h"
#include "filelist/flistlayout.h"
#include "filelist/flisttask.h"

// The File List counter: the number of the File List started last (back to 0 when none is left).
static int32_t s_flistCounter;

// The next list gets number 1 after this, since FListStartIn raises the counter before it takes
// the number.
void FListStateReset() {
    s_flistCounter = 0;
    FListMassOpenToldReset();
}

// FListBuild finds its list through here, so the list's task must be on top, with its flist set,
// before a build.
FList* FListCurrent(SessionContext* s) {
    TaskNode* t = TaskTop(s);
    return (t && t->kind == TASK_FLIST) ? t->flist : nullptr;
}

// A multi-path list leaves path empty and a single-path list has no path nodes, so the node chain
// is looked at first.
const char* FListFirstPath(const FList* fl) {
    if (!fl) return "";
    return fl->paths.head ? fl->paths.head->path : fl->path;
}

void FListQuickDir(SessionContext* s, char* out, size_t size) {
    if (Edition().quickDir) return Edition().quickDir(s, out, size);
    TaskNode* t = TaskTop(s);
    // The FLISTQUICK dialog counts as an edit, so ZDSNPATH is tried first for it too; the name is
    // compared without regard to case.
    const bool edit = t && (t->kind == TASK_EDIT || (t->kind == TASK_DIALOG && _stricmp(t->name, "FLISTQUICK") == 0));
    FListQuickDirOf(s, edit, t && t->flist ? FListPath(t->flist) : "", out, size);
}

// Each step runs only while out is still empty, so an edit with no ZDSNPATH falls through to the
// list's path and then to the current directory.
void FListQuickDirOf(SessionContext* s, bool editShown, const char* listPath, char* out, size_t size) {
    out[0] = 0;
    if (editShown) StrCopyField(out, size, VarGet(s, "ZDSNPATH"));
    if (!out[0]) StrCopyField(out, size, listPath);
    if (!out[0]) CurrentDirGet(out, size);
}

// Runs of separators count as one: "*.c;; *.h" visits "*.c" and then "*.h", while null, "" and ";
// " each visit "*.*" once. The visitor cannot stop the walk, so one that wants to end early has to
// ignore the later calls.
void FListMasksEach(const char* masks, void (*visit)(const char* mask, void* data), void* data) {
    int any = 0;
    const char* p = masks ? masks : "";
    while (*p) {
        while (*p == ';' || *p == ' ') ++p;
        if (!*p) break;
        size_t n = strcspn(p, "; ");
        char mask[256];
        // A mask longer than 255 characters is cut to fit the buffer.
        if (n >= sizeof mask) n = sizeof mask - 1;
        memcpy(mask, p, n);
        mask[n] = 0;
        visit(mask, data);
        any = 1;
        // The length is measured again instead of using n, which may have been cut; stepping by n
        // would visit the rest of a long mask as a mask of its own.
        p += strcspn(p, "; ");
    }
    if (!any) visit("*.*", data);
}

// The pane's geometry inside the main window, between the edition's bars.
void FListFrameGeometry(SessionContext* s, FList* fl) {
    int w = 0, h = 0;
    UiClientSize(s, &w, &h);
    fl->mainWidth = s->windowWidth;
    fl->mainHeight = s->windowHeight;
    fl->frameWidth = w;
    int top = 0, height = 0;
    UiPaneArea(s, h, &top, &height);
    fl->frameTop = top;
    fl->frameHeight = height;
    // Four pixels are taken off before dividing: a frame 804 pixels wide with 8-pixel characters
    // gives 100. A character width not yet known (0) gives 0 instead of a division by zero.
    fl->widthChars = s->charWidth > 0 ? (fl->frameWidth - 4) / s->charWidth : 0;
}

void FListLaunchIn(SessionContext* s, const FListLaunchForm& form) {
    char path[VYN_PATH_MAX], type[VYN_PATH_MAX];
    if (VarIsTrue(s, "ZMULTILIST")) {
        // The request is used up here, so the next launch goes back to the folder variable. The
        // word itself is passed on as the path, and FListStartIn recognises it there.
        VarPut(s, "ZMULTILIST", "");
        StrCopyField(path, "ZMULTILIST");
    } else {
        StrCopyField(path, VarGet(s, form.pathVar));
        if (!path[0] && form.cwdDefault) {
            // The current directory is used for this list without being stored, so the folder
            // variable stays empty and the next launch looks again.
            CurrentDirGet(path, sizeof path);
        } else if (!path[0]) {
            StrCopyField(path, s->installRoot);
            VarPut(s, form.pathVar, path);
            VarPushValue(s, form.pathVar, path);
        }
    }
    // The mask is read for a ZMULTILIST launch too; one mask then serves all its folders.
    StrCopyField(type, VarGet(s, form.typeVar));
    if (!type[0]) {
        StrCopyField(type, "*.*");
        if (!form.cwdDefault) {
            VarPut(s, form.typeVar, type);
            VarPushValue(s, form.typeVar, type);
        }
    }
    (form.start ? form.start : FListStart)(s, path, type);
}

void FListLaunch(SessionContext* s) { FListLaunchIn(s, {"ZFLIST.PATH", "ZFLIST.TYPE", 0, nullptr}); }

void FListLaunchCmd(SessionContext* s, const char* operand) {
    char text[VYN_PATH_MAX], name[VYN_PATH_MAX];
    StrCopyField(text, operand ? operand : "");
    StrUnquote(text, name, sizeof name);
    if (!name[0]) {
        FListLaunch(s);
        return;
    }
    char base[VYN_PATH_MAX], dir[VYN_PATH_MAX];
    FListQuickDir(s, base, sizeof base);
    // PathResolve runs first and fills dir, which the directory test then reads; a failure of
    // either ends in the same message, with the name as typed but unquoted.
    if (PathResolve(base, name, dir, sizeof dir) != 0 || !PathIsDirectory(dir)) {
        MsgShowF(s, "", "LISTFILE: directory does not exist:\n\n%s", name);
        return;
    }
    // Without this a ZMULTILIST still set to TRUE would make FListLaunch ignore the folder stored
    // below.
    VarPut(s, "ZMULTILIST", "FALSE");
    VarPut(s, "ZFLIST.PATH", dir);
    VarPushValue(s, "ZFLIST.PATH", dir);
    FListLaunch(s);
}

// Leaves head and tail both null, so PathAppend could start a new chain afterwards.
static void PathsFree(FList* fl) {
    while (fl->paths.head) {
        FListPathNode* n = fl->paths.head;
        fl->paths.head = n->next;
        MemFree(n);
    }
    fl->paths.tail = nullptr;
}

static void PathAppend(FList* fl, const char* path) {
    FListPathNode* n = MemNew<FListPathNode>();
    StrCopyField(n->path, path);
    size_t k = strlen(n->path);
    // "C:\Work" is stored as "C:\Work\", and a path that already ends in a backslash is left
    // alone. The backslash is added only where it and the terminator still fit.
    if ((k == 0 || n->path[k - 1] != '\\') && k < sizeof n->path - 1) n->path[k] = '\\', n->path[k + 1] = 0;
    if (fl->paths.tail) fl->paths.tail->next = n;
    else fl->paths.head = n;
    fl->paths.tail = n;
}

static int PathCount(const FList* fl) {
    int k = 0;
    for (FListPathNode* n = fl->paths.head; n; n = n->next) ++k;
    return k;
}

// The last directory of a path (a trailing backslash ignored) is the recycle directory.
static int IsRecycleDir(const char* path) {
    char p[VYN_PATH_MAX];
    StrCopyField(p, path);
    size_t n = strlen(p);
    // Without this step "C:\Work\.VynDeletedFiles\" would have an empty last part and would not
    // match.
    if (n && p[n - 1] == '\\') p[--n] = 0;
    const char* last = strrchr(p, '\\');
    return strcmp(last ? last + 1 : p, ".VynDeletedFiles") == 0;
}

// Rewrites p in place and tests again. Ends after at most one replacement: a drive root that fails
// the test has nothing after "X:\" and returns -1, and the install root is tested inside the loop.
// On -1, p may already hold the replacement.
int FListFolderFallback(SessionContext* s, char* p, int toDriveRoot) {
    while (!PathIsDirectory(p)) {
        MsgShowF(s, "", "Directory does not exist:\n\n%s\n\nDefaulting to root directory.", p);
        if (toDriveRoot) {
            const bool rooted = isalpha(static_cast<unsigned char>(p[0])) && p[1] == ':' && p[2] == '\\';
            if (!rooted || !p[3]) return -1;
            // "D:\Old\Data" becomes "D:\", which the loop then tests like any other folder.
            p[3] = 0;
            continue;
        }
        StrCopyField(p, VYN_PATH_MAX, s->installRoot);
        VarPut(s, "ZFLIST.PATH", p);
        VarPushValue(s, "ZFLIST.PATH", p);
        if (!PathIsDirectory(p)) {
            MsgShowF(s, "", "Directory does not exist:\n\n%s\n\n", p);
            return -1;
        }
    }
    return 0;
}

// The null outOfRam text turns the memory check off, and the null say at the end makes messages go
// to MsgShow. The values are positional, so a field added to FListStartForm must be added here in
// the same place.
static const FListStartForm kFListStartShared = {
    {"", nullptr}, 0, nullptr, 0, {"", "Recurs = ON, field 'DirMask' coerced to '*'."}, nullptr};

void FListStart(SessionContext* s, const char* path, const char* type) { FListStartIn(s, path, type, kFListStartShared); }

// Works in stages: checks that can refuse before anything exists, then the record and its task,
// then the paths, the build, the sort and the pane. A refusal before the record is made just
// returns; from the task on, each failure goes through FListClose, so a new early exit there must
// do the same.
void FListStartIn(SessionContext* s, const char* path, const char* type, const FListStartForm& form) {
    if (form.outOfRam.text && s->outOfRam) {
        MsgFormShow(s, form.say ? form.say : MsgShow, form.outOfRam);
        return;
    }
    char folder[VYN_PATH_MAX];
    StrCopyField(folder, path);
    const bool multi = strcmp(folder, "ZMULTILIST") == 0;
    // Done before the record is made, so that a failure leaves nothing to undo. When it succeeds
    // the folder exists, and the later fallback to the install root passes without a message.
    if (!multi && form.toDriveRoot && FListFolderFallback(s, folder, 1) != 0) {
        if (form.noFolder) form.noFolder(s);
        return;
    }
    if (form.pathKept) {
        // Stores the folder after any fallback, so ZFLIST.PATH names what is really listed.
        if (!multi) VarPut(s, "ZFLIST.PATH", folder);
        VarPut(s, "ZFLIST.TYPE", type);
    }
    FList* fl = MemNew<FList>();
    fl->number = ++s_flistCounter;
    DListAppend(&s->flistList, &fl->link);
    fl->mouseSelect = 1;
    fl->reposList = VarIsTrue(s, "ZFLIST.OPTION.REPOSLIST");
    StrCopyField(fl->style, VarGet(s, "ZFLIST.OPTION.STYLE"));
    StrCopyField(fl->show, VarGet(s, "ZFLIST.SHOW"));
    StrCopyField(fl->mode, VarGet(s, "ZFLIST.MODE"));
    StrCopyField(fl->sort, VarGet(s, "ZFLIST.SORT"));
    StrCopyField(fl->sortAd, VarGet(s, "ZFLIST.SORTAD"));
    StrCopyField(fl->prof, VarGet(s, "ZFLIST.PROF"));
    StrCopyField(fl->recurs, VarGet(s, "ZFLIST.RECURS"));
    if (fl->style[0] != 'M') {
        // Anything but a multi-column style is the single-column style.
        if (fl->style[0] != 'S') StrCopyField(fl->style, "SingleCol");
    }
    // Both the variable and the record are changed, so later lists start in the single-column
    // style as well. This must come before rowGap, which is derived from the final style.
    if (strcmp(fl->recurs, "TRUE") == 0 && fl->style[0] == 'M') {
        VarPut(s, "ZFLIST.OPTION.STYLE", "SingleCol");
        StrCopyField(fl->style, "SingleCol");
        MsgShow(s, "", "When RECURS is ON, File List  'Style'  is forced to  'SingleCol'");
    }
    fl->rowGap = fl->style[0] == 'M' ? 0 : 2;
    fl->highViz = VarIsTrue(s, "ZHIGHVIZ");
    FListFrameGeometry(s, fl);

    char name[64];
    snprintf(name, sizeof name, "%d-%s", fl->number, "FileList");
    TaskNode* t = TaskNew(s, "filelist", name);
    // FListCurrent returns this pointer, so it has to be set before FListBuild is called.
    t->flist = fl;
    CallScrollFieldShow(s);

    fl->showSize = VarIsTrue(s, "ZFLIST.OPTION.FIELD.SIZE");
    fl->showDate = VarIsTrue(s, "ZFLIST.OPTION.FIELD.DATE");
    fl->showAttr = VarIsTrue(s, "ZFLIST.OPTION.FIELD.ATTR");
    fl->showAction = VarIsTrue(s, "ZFLIST.OPTION.FIELD.ACTION");

    if (multi) {
        VarPut(s, "ZFLISTPATH", "");
        // An empty or non-numeric count reads as 0; the loop is then skipped and the check for an
        // empty chain reports it.
        long count = strtol(VarGet(s, "ZMULT.PATH.0"), nullptr, 10);
        for (long i = 1; i <= count; ++i) {
            char var[32];
            snprintf(var, sizeof var, "ZMULT.PATH.%ld", i);
            const char* p = VarGet(s, var);
            // One missing directory ends the whole start, even when earlier ones were already
            // appended.
            if (!PathIsDirectory(p)) {
                MsgShowF(s, "", "Directory does not exist:\n\n%s", p);
                FListClose(s);
                return;
            }
            PathAppend(fl, p);
        }
        if (!fl->paths.head) {
            // Nothing to list: a multi-path File List needs at least one directory.
            MsgShow(s, "", "Directory does not exist:\n\n(no path given in ZMULT.PATH.1)");
            FListClose(s);
            return;
        }
    } else {
        if (FListFolderFallback(s, folder, 0) != 0) {
            FListClose(s);
            return;
        }
        StrCopyField(fl->path, folder);
        VarPut(s, "ZFLISTPATH", folder);
        fl->recycleView = IsRecycleDir(folder);
    }

    StrCopyField(fl->type, type);
    // Coerced before dirMask is copied below, so that the record and the variable both hold "*".
    if (strcmp(fl->recurs, "TRUE") == 0 && strcmp(VarGet(s, "ZFLIST.DIRMASK"), "*") != 0) {
        FListFormSay(s, form.say, form.recursCoerced, nullptr);
        VarPut(s, "ZFLIST.DIRMASK", "*");
    }
    StrCopyField(fl->dirMask, VarGet(s, "ZFLIST.DIRMASK"));
    char show[16];
    // The upper-case copy makes the comparisons ignore case while fl->show keeps its spelling. Any
    // word other than FILEONLY and DIRONLY, an empty one included, shows both kinds.
    StrCopyField(show, fl->show);
    StrUpper(show);
    fl->showDirs = strcmp(show, "FILEONLY") != 0;
    fl->showFiles = strcmp(show, "DIRONLY") != 0;

    // A refused build and one stopped with ESC both give -1, and either closes the new list before
    // it has a pane.
    if (FListBuild(s) != 0) {
        FListClose(s);
        return;
    }
    FListSortByFields(s, fl);
    if (UiFListPaneOpen(s, fl) != 0) {
        UiMessageBox(s, "Unable to create windows for file list.", "Vyn Message", UI_BOX_OK);
        FListClose(s);
        return;
    }
    fl->frameRepaint = 0;
    fl->popupWord[0] = 0;
    FListHeaderFill(s, fl);
    FListLayoutCompute(s);
    FListCounts(fl);
    FListWindowsLayout(s);
    UiFocus(s, nullptr, UI_FOCUS_CMDFIELD);
    FListRowsRefresh(s, fl, 0);
    FListStatusLine(s, fl);
    CallTaskBarUpdate(s);
    char queued[1024];
    StrCopyField(queued, VarGet(s, "ZFLIST.QUEUECMD"));
    if (queued[0]) {
        // Emptied before the command runs: a queued command that starts another File List would
        // otherwise find itself here again and be run once more.
        VarPut(s, "ZFLIST.QUEUECMD", "");
        CallPcmdExecute(s, queued);
    }
}

void FListRetiredRelease(FList* fl) {
    while (fl->retired) {
        FListRetired* r = fl->retired;
        fl->retired = r->next;
        DirListFree(r->list);
        MemFree(r);
    }
}

void FListPendingClear(FList* fl) {
    while (fl->pendingCmds.head) {
        FListPendingNode* n = fl->pendingCmds.head;
        fl->pendingCmds.head = n->next;
        MemFree(n);
    }
    fl->pendingCmds.tail = nullptr;
    // The nodes are gone by now, so the lists their entries belong to can be freed.
    FListRetiredRelease(fl);
}

// An old directory list goes at once unless pending or queued nodes may still point into it.
static void DirListRetire(FList* fl, DirList* old) {
    if (!old) return;
    // Both pending nodes and queued line commands hold DirEntry pointers, so either kind keeps the
    // old list alive.
    if (!fl->pendingCmds.head && !FListLcmdQueued(fl)) {
        DirListFree(old);
        return;
    }
    FListRetired* r = MemNew<FListRetired>();
    r->list = old;
    r->next = fl->retired;
    fl->retired = r;
}

// Frees in order of dependence: first the queues and pending nodes that point at entries, then the
// entries, the paths and the pane, and the record last.
void FListDestroy(SessionContext* s, FList* fl) {
    if (!fl) return;
    FListLcmdQueueFree(fl, -1);
    FListPendingClear(fl);
    DirListFree(fl->dirList);
    fl->dirList = nullptr;
    PathsFree(fl);
    UiFListPaneClose(fl);
    assert(!fl->pane);  // the edition freed its record of the pane
    // The link is part of the record, so it must leave the session's list before the record is
    // freed.
    DListRemove(&s->flistList, &fl->link);
    MemFree(fl);
    int any = 0;
    for (DListNode* n = s->taskList.head; n; n = n->next)
        if (reinterpret_cast<TaskNode*>(n)->flist) any = 1;
    // Numbering starts again at 1 once no task holds a File List; a task whose flist is still set
    // keeps the counter going.
    if (!any) s_flistCounter = 0;
}

// ---------------------------------------------------------------------------------------------
// Building the directory list

namespace {
// FListMasksEach hands its visitor just a mask and one pointer, so everything else a pass needs
// travels in here. BuildPhases changes path and dirs between passes.
struct BuildPass {
    SessionContext* s;
    FList* fl;
    const char* path;
    int recursive;
    int dirs;  // 1: the directory phase, 0: the file phase
};
}  // namespace

static void BuildOneMask(const char* mask, void* data) {
    BuildPass* b = static_cast<BuildPass*>(data);
    // After ESC the remaining masks still arrive, and this turns them into no-ops.
    if (b->fl->dirList && b->fl->dirList->escCancelled) return;
    // Each call takes the list so far and its result is stored back, so the masks and paths add up
    // in one list.
    if (b->dirs) b->fl->dirList = DirListBuild(b->s, b->fl->dirList, b->path, "", mask, 1, 0, b->recursive);
    else b->fl->dirList = DirListBuild(b->s, b->fl->dirList, b->path, mask, "", 0, 1, 0);
}

static int Cancelled(FList* fl) { return fl->dirList && fl->dirList->escCancelled; }

// "MustBeOn" / "MustBeOff" filters of the File List options.
static int AttrRefused(SessionContext* s, const char* var, int flag) {
    // Here flag is the state of the attribute being tried. A value other than these two words
    // refuses neither state.
    const char* v = VarGet(s, var);
    return (strcmp(v, "MustBeOn") == 0 && !flag) || (strcmp(v, "MustBeOff") == 0 && flag);
}

// The four attribute filters: each attribute must be on (1), off (0) or either (-1). 1 when any
// filter is set.
static int AttrWants(SessionContext* s, int want[4]) {
    // Same order as has[] in AttrsRefused; the two arrays are matched by index.
    static const char* const kAttrVars[4] = {"ZFLIST.OPTION.ATTR.ARCHIVE", "ZFLIST.OPTION.ATTR.READONLY",
                                             "ZFLIST.OPTION.ATTR.SYSTEM", "ZFLIST.OPTION.ATTR.HIDDEN"};
    int anyFilter = 0;
    for (int i = 0; i < 4; ++i) {
        // Asks whether "on" would be refused, then whether "off" would. "MustBeOn" accepts 1 and
        // refuses 0, giving 1; "MustBeOff" refuses 1, giving 0; anything else refuses neither,
        // giving -1.
        want[i] = AttrRefused(s, kAttrVars[i], 1) ? 0 : AttrRefused(s, kAttrVars[i], 0) ? 1 : -1;
        anyFilter |= want[i] >= 0;
    }
    return anyFilter;
}

static int AttrsRefused(const int want[4], const DirEntry* e) {
    // The fields are reduced to 0 or 1 so that they compare directly with want; an entry of -1
    // there is skipped.
    const int has[4] = {e->archive != 0, e->readOnly != 0, e->system != 0, e->hidden != 0};
    int refused = 0;
    for (int i = 0; i < 4; ++i) refused |= want[i] >= 0 && has[i] != want[i];
    return refused;
}

int FListAttrsAdmit(SessionContext* s, const DirEntry* e) {
    int want[4];
    // Reads the filter variables on each call, while a build reads them once for all its entries.
    // With no filter set the entry is not looked at.
    return !AttrWants(s, want) || !AttrsRefused(want, e);
}

// The directory phase and the file phase of a build: 0, or -1 when ESC stopped them.
static int BuildPhases(SessionContext* s, FList* fl, int recursive, int single) {
    BuildPass b = {s, fl, nullptr, recursive, 1};
    // A recursive build needs the directories even when they are not to be shown, because the file
    // phase below walks them.
    if (fl->showDirs || recursive) {
        // A single-path list has no node: the loop is entered with n null and left by the break
        // after one round.
        for (FListPathNode* n = fl->paths.head; single || n; n = n ? n->next : nullptr) {
            b.path = single ? fl->path : n->path;
            FListMasksEach(fl->dirMask, BuildOneMask, &b);
            if (Cancelled(fl)) return -1;
            if (single) break;
        }
    }
    if (fl->showFiles) {
        b.dirs = 0;
        for (FListPathNode* n = fl->paths.head; single || n; n = n ? n->next : nullptr) {
            b.path = single ? fl->path : n->path;
            FListMasksEach(fl->type, BuildOneMask, &b);
            if (Cancelled(fl) || single) break;
        }
        if (recursive && fl->dirList && !Cancelled(fl)) {
            // Runs one file pass for each directory the first phase found, testing for ESC before
            // each one.
            for (DListNode* d = fl->dirList->dirs.head; d && !Cancelled(fl); d = d->next) {
                DirEntry* e = reinterpret_cast<DirEntry*>(d);
                char sub[2 * VYN_PATH_MAX];
                // The entry's path and name are joined as they are: "C:\Work\" and "src" give
                // "C:\Work\src". The buffer lives for one round, so b.path must be set again
                // before any later pass.
                snprintf(sub, sizeof sub, "%s%s", e->path, e->name);
                b.path = sub;
                FListMasksEach(fl->type, BuildOneMask, &b);
            }
        }
        if (Cancelled(fl)) return -1;
    }
    return 0;
}

int FListBuild(SessionContext* s) {
    FList* fl = FListCurrent(s);
    // With something other than a File List on top this does nothing and still reports success.
    if (!fl) return 0;
    const int recursive = strcmp(fl->recurs, "TRUE") == 0;
    int onRoot = 0;
    if (fl->paths.head) {
        // One root among several paths is enough to put the whole list under the root rules. The
        // second argument points at the last character, so the path must not be empty; the
        // single-path branch tests for that.
        for (FListPathNode* n = fl->paths.head; n; n = n->next)
            if (PathIsRoot(n->path, n->path + strlen(n->path) - 1)) onRoot = 1;
    } else if (fl->path[0]) {
        onRoot = PathIsRoot(fl->path, fl->path + strlen(fl->path) - 1);
    }
    // Happens before the refusals below, so a refused build leaves the File List without a
    // directory list.
    DirListRetire(fl, fl->dirList);
    fl->dirList = nullptr;
    if (recursive) {
        if (onRoot && (strcmp(fl->type, "*") == 0 || strcmp(fl->type, "*.*") == 0)) {
            VarPut(s, "ZFLIST.RECURS", "FALSE");
            // Variable and record are switched off together, so that a later build of this list is
            // not refused again for the same reason.
            StrCopyField(fl->recurs, "FALSE");
            MsgShow(s, "", "Not allowed to specify  RECURS  on root directory for files of type:\n\n      *\n\n      *.*");
            return -1;
        }
        if (onRoot) {
            MsgShow(s, "", "Recursive File List of root can take a long time.  Be patient.");
        } else if (strchr(fl->type, ';')) {
            VarPut(s, "ZFLIST.RECURS", "FALSE");
            StrCopyField(fl->recurs, "FALSE");
            MsgShow(s, "", "Not allowed to specify RECURS compound file type.");
            return -1;
        }
    }
    // The directories to read: the single path or each of the multi-path paths.
    const int single = fl->paths.head == nullptr;
    if (single && !fl->path[0]) return 0;
    // A recursive directory phase reads every directory whole: its file passes take those results.
    if (recursive && fl->showFiles) DirListCaptureBegin();
    const int rc = BuildPhases(s, fl, recursive, single);
    // Ends the capture before rc is examined, so a build stopped with ESC does not leave it
    // running. The partial list stays in fl->dirList until the next build retires it or the File
    // List is destroyed.
    DirListCaptureEnd();
    if (rc != 0) return rc;
    // When the phases produced no list, an empty one is made so that the code below can use its
    // chains.
    if (!fl->dirList) fl->dirList = MemNew<DirList>();
    // The four filters, read once.
    int want[4];
    const int anyFilter = AttrWants(s, want);
    // Filtering comes after both phases: in a recursive list, the files of a directory removed
    // here have already been read, and they stay if they pass the filters themselves.
    for (DList* chain : {&fl->dirList->dirs, &fl->dirList->files}) {
        for (DListNode* d = anyFilter ? chain->head : nullptr; d;) {
            DirEntry* e = reinterpret_cast<DirEntry*>(d);
            // The next link is taken first because the entry may be freed below.
            d = d->next;
            if (AttrsRefused(want, e)) {
                DirEntryUnlink(e);
                DirEntryFree(e);
            }
        }
    }
    if (PathCount(fl) > 1) fl->dirList->mixedPaths = 1;
    // Done last, when the filters have settled which entries remain.
    FListNameWidthSet(s, fl);
    return 0;
}

