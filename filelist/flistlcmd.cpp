// The line-command engine of File Lists: pairing, queues, the action on one entry, the opens, and
// the run in display order or kind after kind, as the edition's form says.
#include "filelist/flistlcmd.h"

#include <windows.h>

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/calls.h"
#include "core/edition.h"
#include "core/memory.h"
#include "core/msg.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "filelist/dirlist.h"
#include "filelist/fileserv.h"
#include "filelist/flist.h"
#include "filelist/flistcmds.h"
#include "filelist/flistlayout.h"
#include "filelist/flisttask.h"
#include "filelist/flistview.h"
#include "filelist/pathopen.h"

const FListLcmdForm kFListLcmdShared = {
    .byKind = 0,
    .userLcmds = 0,
    .slashList = 1,
    .copyReset = 1,
    .markFirst = 1,
    .folderWatch = 1,
    .repositionEach = 1,
    .excludeMovesTop = 1,
    .deleteLowersTop = 1,
    .opensDirLast = 1,
    .refusalFocus = 1,
    .massOpenId = "",
    .printDir = {"", "Print not available for directories."},
    .noEnd = {"FLISTCMDS10", "Line command pending:  %s"},
    .conflict = {"", "Block line command has conflict, can not continue:  %s"},
};

const FListLcmdForm& FListLcmdFormOf() {
    const FListLcmdForm* f = Edition().flistLcmdForm;
    return f ? *f : kFListLcmdShared;
}

static DirEntry* EntryOf(DListNode* n) { return reinterpret_cast<DirEntry*>(n); }
static int StyleM(const FList* fl) { return fl->style[0] == 'M'; }

// A message with an id in the edition's display, one without in MsgShow.
static void Say(SessionContext* s, const char* id, const char* text) {
    FListFormSay(s, FListLcmdFormOf().say, {id, text});
}

static void SayF(SessionContext* s, const char* id, const char* format, ...) __attribute__((format(printf, 3, 4)));
static void SayF(SessionContext* s, const char* id, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    MsgSayV(s, Say, id, format, ap);
    va_end(ap);
}

void DirEntryFullPath(const DirEntry* e, char* out, int size) {
    snprintf(out, static_cast<size_t>(size), "%s%s", e->path ? e->path : "", e->name);
}

// ---------------------------------------------------------------------------------------------
// Words and queues

int FListLcmdWord(const char* pending, char* word) {
    static const struct {
        char letter;
        const char* word;
    } kWords[] = {{'/', "SHOWLCMDLIST"}, {'B', "BROWSE"}, {'C', "COPY..."}, {'D', "DELETE"}, {'E', "EDIT"},
                  {'I', "INFO"},         {'M', "MOVE..."}, {'O', "OPEN"},   {'P', "PRINT"},  {'R', "RENAME"},
                  {'S', "SELECT"},       {'T', "TOUCH"},   {'U', "USERCMD"}, {'V', "VIEW"},  {'X', "XCLUDE"}};
    word[0] = 0;
    while (*pending == ' ') ++pending;
    // The words the pop-up menu leaves as pending texts.
    for (const char* whole : {"RESTORE", "SHRED"})
        if (!_stricmp(pending, whole)) {
            StrCopyField(word, 16, whole);
            return 0;
        }
    const char c = AsciiUpper(*pending);
    for (const auto& w : kWords)
        if (w.letter == c) {
            StrCopyField(word, 16, w.word);
            return 0;
        }
    return -1;
}

// The queue of a pending text in a form that queues by kind (-1: none, as for S).
static int KindOf(const char* c) {
    if (!strcmp(c, "RESTORE")) return FLQ_RESTORE;
    if (!strcmp(c, "SHRED")) return FLQ_SHRED;
    switch (c[0]) {
    case 'A': return FLQ_A;
    case 'B': case 'E': case 'V': return FLQ_BEV;
    case 'C': return FLQ_C;
    case 'D': return FLQ_D;
    case 'I': return FLQ_I;
    case 'M': return FLQ_M;
    case 'O': return FLQ_O;
    case 'P': return FLQ_P;
    case 'R': return FLQ_R;
    case 'T': return FLQ_T;
    case 'U': return FLQ_U;
    case 'X': return FLQ_X;
    default: return -1;
    }
}

static FListLcmdNode* QueuePut(FList* fl, int queue, DirEntry* e, const char* command) {
    FListLcmdNode* n = MemNew<FListLcmdNode>();
    n->entry = e;
    StrCopyField(n->command, command);
    FListLcmdQueue& q = fl->lcmdQueues[queue];
    if (q.tail) q.tail->next = n;
    else q.head = n;
    q.tail = n;
    q.count++;
    return n;
}

void FListLcmdQueueAdd(FList* fl, DirEntry* e, const char* command) {
    const int q = KindOf(command);
    if (q >= 0) QueuePut(fl, q, e, command);
}

void FListLcmdQueueFree(FList* fl, int queue) {
    for (int q = 0; q < FLQ_COUNT; ++q) {
        if (queue >= 0 && q != queue) continue;
        FListLcmdQueue& x = fl->lcmdQueues[q];
        while (x.head) {
            FListLcmdNode* n = x.head;
            x.head = n->next;
            MemFree(n);
        }
        x.tail = nullptr;
        x.count = 0;
    }
}

int FListLcmdQueued(const FList* fl) {
    for (const FListLcmdQueue& q : fl->lcmdQueues)
        if (q.head) return 1;
    return 0;
}

// Unlinks and frees the entry's node of the pending list, when it has one.
static void PendingNodeDrop(FList* fl, DirEntry* e) {
    FListPendingNode* prev = nullptr;
    for (FListPendingNode* n = fl->pendingCmds.head; n; prev = n, n = n->next) {
        if (n->entry != e) continue;
        (prev ? prev->next : fl->pendingCmds.head) = n->next;
        if (fl->pendingCmds.tail == n) fl->pendingCmds.tail = prev;
        MemFree(n);
        return;
    }
}

void FListLcmdPendingSet(FList* fl, DirEntry* e) {
    // Typed again: the entry goes to the end of the typing order, or leaves it when now empty.
    PendingNodeDrop(fl, e);
    char* to = e->pending;
    for (const char* from = e->pending; *from; ++from)
        if (*from != ' ') *to++ = *from;
    *to = 0;
    if (!e->pending[0]) return;
    FListPendingNode* n = MemNew<FListPendingNode>();
    n->entry = e;
    if (fl->pendingCmds.tail) fl->pendingCmds.tail->next = n;
    else fl->pendingCmds.head = n;
    fl->pendingCmds.tail = n;
}

void FListLcmdEntryForget(FList* fl, DirEntry* e) {
    for (FListLcmdQueue& q : fl->lcmdQueues) {
        FListLcmdNode** link = &q.head;
        q.tail = nullptr;
        while (*link) {
            if ((*link)->entry == e) {
                FListLcmdNode* dead = *link;
                *link = dead->next;
                MemFree(dead);
                q.count--;
            } else {
                q.tail = *link;
                link = &(*link)->next;
            }
        }
    }
    PendingNodeDrop(fl, e);
}

// The next entry of the walk over the list: directories, then files (excluded ones too).
static DirEntry* WalkNext(FList* fl, DirEntry* e) {
    DirList* l = fl->dirList;
    if (!e) return EntryOf(l->dirs.head ? l->dirs.head : l->files.head);
    if (e->link.next) return EntryOf(e->link.next);
    return e->isDir ? EntryOf(l->files.head) : nullptr;
}

// The next entry after e in the walk that has a pending text: the other end of e's block.
static DirEntry* PendingAfter(FList* fl, DirEntry* e) {
    DirEntry* x = WalkNext(fl, e);
    while (x && !x->pending[0]) x = WalkNext(fl, x);
    return x;
}

// The pending list node of the entry goes, with the entry's pending text.
static void LcmdDrop(FList* fl, DirEntry* e) {
    e->pending[0] = 0;
    PendingNodeDrop(fl, e);
}

// Puts the pending list into display order: directories, then files, each in list order; nodes
// whose entry is no longer listed go.
static void LcmdsSort(FList* fl) {
    FListPendingNode* old = fl->pendingCmds.head;
    fl->pendingCmds.head = fl->pendingCmds.tail = nullptr;
    for (DirEntry* e = WalkNext(fl, nullptr); e; e = WalkNext(fl, e)) {
        FListPendingNode* prev = nullptr;
        for (FListPendingNode* n = old; n; prev = n, n = n->next) {
            if (n->entry != e) continue;
            (prev ? prev->next : old) = n->next;
            n->next = nullptr;
            if (fl->pendingCmds.tail) fl->pendingCmds.tail->next = n;
            else fl->pendingCmds.head = n;
            fl->pendingCmds.tail = n;
            break;
        }
    }
    while (old) {
        FListPendingNode* next = old->next;
        MemFree(old);
        old = next;
    }
}

// ---------------------------------------------------------------------------------------------
// The view: repositioning, the top row

static int AtTop(FList* fl, DirEntry* e) { return FListEntryLine(fl, e) == *FListTopIndex(fl); }

static void CursorKeep(FList* fl, DirEntry* e) {
    const FListLcmdForm& f = FListLcmdFormOf();
    if (f.cursorKeep) {
        f.cursorKeep(fl, e);
        return;
    }
    if (StyleM(fl)) return;
    const int row = FListShownIndex(fl, e);
    if (row >= 0) {
        fl->savedRow = row - fl->topIndex + 1;
        fl->savedCol = 1;
    }
}

static void Redraw(SessionContext* s, FList* fl, int how) {
    const FListLcmdForm& f = FListLcmdFormOf();
    if (f.redraw) f.redraw(s, fl, how);
}

// The list repositions on the entry: the first row shown when the reposition option is on, and
// the cursor comes back to it (a shared form: only when the option is off).
static void Reposition(FList* fl, DirEntry* e, int cursor) {
    const FListLcmdForm& f = FListLcmdFormOf();
    if (!f.byKind && StyleM(fl)) return;
    if (fl->reposList) FListTopSet(fl, e);
    if (cursor && (f.byKind || !fl->reposList)) CursorKeep(fl, e);
}

// X: the entry leaves the view. The top row moves past it (always, or only from the entry on
// the top row and in a list that repositions, as the form says): by kind, to the next shown entry
// of the list or else the one before; in display order, to the next entry of its chain still shown
// or else the nearest one before.
static void Exclude(FList* fl, DirEntry* e) {
    const FListLcmdForm& f = FListLcmdFormOf();
    const bool moves = f.excludeMovesTop || fl->reposList || AtTop(fl, e);
    DirEntry* to = nullptr;
    if (f.byKind) {
        to = FListShownNext(fl, e);
        if (!to) to = FListShownPrev(fl, e);
    } else {
        for (DListNode* n = e->link.next; n && !to; n = n->next)
            if (!EntryOf(n)->excluded) to = EntryOf(n);
        for (DListNode* n = e->link.prev; n && !to; n = n->prev)
            if (!EntryOf(n)->excluded) to = EntryOf(n);
    }
    e->excluded = 1;
    if (moves && (to || f.byKind)) FListTopSet(fl, to);
    FListCounts(fl);
}

// ---------------------------------------------------------------------------------------------
// The action on one entry

static bool IsOpenWord(const char* w) { return !strcmp(w, "BROWSE") || !strcmp(w, "EDIT") || !strcmp(w, "VIEW"); }

// How many names a folder holds (-1 when it cannot be listed).
static int FolderNameCount(const char* folder) {
    char pattern[VYN_PATH_MAX];
    if (!folder[0] || PathJoin(pattern, sizeof pattern, folder, "*") != 0) return -1;
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA(pattern, &fd);
    if (h == INVALID_HANDLE_VALUE) return -1;
    int n = 0;
    do n++;
    while (FindNextFileA(h, &fd));
    FindClose(h);
    return n;
}

// The coercion of ZEDIT.NEWEDITS for files opened en masse is told once in a program run.
static int32_t s_massOpenTold;
void FListMassOpenToldReset() { s_massOpenTold = 0; }

// Opening a directory of the list: a File List of it replaces this one. A recursive or multi-path
// list asks first, since its entries cannot come back. 0 in both cases.
static int DrillDown(SessionContext* s, FList* fl, DirEntry* e, const char* path) {
    const char* kind = !strcmp(fl->recurs, "TRUE")                        ? "recursive"
                       : fl->paths.head && fl->paths.head != fl->paths.tail ? "multipath"
                                                                            : nullptr;
    if (kind) {
        char q[512];
        snprintf(q, sizeof q,
                 "After drill down in %s list, if you use  [<]  button to return to parent, original %s entries "
                 "will no longer be present.\n\nClick on  'Yes'  to continue operation.\n\nClick on  'No'  to "
                 "cancel operation.",
                 kind, kind);
        MsgAskYesNo(s, q);
        if (strcmp(VarGet(s, "ZYESNOANSWER"), "YES") != 0) {
            e->pending[0] = 0;
            return 0;
        }
    }
    VarPut(s, "ZFLIST.RECURS", "FALSE");
    StrCopyField(fl->recurs, "FALSE");
    char dir[VYN_PATH_MAX * 2];
    StrCopyField(dir, path);
    const FListLcmdForm& f = FListLcmdFormOf();
    if (f.drill) f.drill(s, fl, dir);
    else FListReplace(s, fl, dir);
    return 0;
}

int FListEntryCommand(SessionContext* s, FList* fl, DirEntry* e, const char* word) {
    static const struct {
        const char* word;
        int32_t code;
    } kCodes[] = {{"BROWSE", DIRACT_BROWSE}, {"COPY...", DIRACT_COPY},   {"EDIT", DIRACT_EDIT},
                  {"ENCRYPT", DIRACT_ENCRYPT}, {"DECRYPT", DIRACT_DECRYPT}, {"INFO", DIRACT_INFO},
                  {"MOVE...", DIRACT_MOVE},  {"OPEN", DIRACT_OPEN},     {"PRINT", DIRACT_PRINT},
                  {"RENAME", DIRACT_RENAME}, {"RESTORE", DIRACT_RESTORE}, {"SHRED", DIRACT_SHRED},
                  {"TOUCH", DIRACT_TOUCH},   {"USERCMD", DIRACT_USERCMD}, {"VIEW", DIRACT_VIEW},
                  {"CUTX", DIRACT_CUTX},     {"COPYX", DIRACT_COPYX},   {"PASTEX", DIRACT_PASTEX},
                  {"DELETE", DIRACT_NONE}};
    if (!fl->dirList) return 0;
    const FListLcmdForm& f = FListLcmdFormOf();
    if (f.repositionEach) Reposition(fl, e, 1);
    char path[VYN_PATH_MAX * 2];
    DirEntryFullPath(e, path, sizeof path);
    if (e->isDir && IsOpenWord(word)) return DrillDown(s, fl, e, path);
    int known = 0;
    for (const auto& c : kCodes)
        if (!strcmp(c.word, word)) {
            known = 1;
            if (f.markFirst && c.code != DIRACT_NONE) e->action = c.code;
        }
    if (!known) {
        MsgShowF(s, "", "Unknown line command:  %s", word);
        if (f.refusalFocus) UiFocus(s, nullptr, UI_FOCUS_TASK);
        return -1;
    }
    if (e->isDir && !strcmp(word, "PRINT")) {
        Say(s, f.printDir.id, f.printDir.text);
        if (f.refusalFocus) UiFocus(s, nullptr, UI_FOCUS_TASK);
        return -1;
    }
    if (IsOpenWord(word)) {
        if (fl->helpList && VarIsTrue(s, "ZHELPUSENOTEPAD")) {
            CallHelpNotepadRun(s, path);
            return 0;
        }
        if (VarIsTrue(s, "ZFLIST.OPTION.KEEPVISIBLE")) {
            // The File List stays in front: the file opens in another instance of the program.
            return InstanceStartBeside(s, path, word[0]);
        }
    }
    if (f.deleteLowersTop && !strcmp(word, "DELETE") && fl->topIndex > 1) --fl->topIndex;
    if (!strcmp(word, "SHRED")) {
        char q[VYN_PATH_MAX * 2 + 32];
        snprintf(q, sizeof q, "OK to SHRED file?\n\n%s", path);
        if (MsgAskYesNo(s, q) != UI_ANSWER_YES) return 0;
    }
    // A copy changes the listed folder only when its target lies there.
    const bool copy = f.folderWatch && !strcmp(word, "COPY...");
    const int before = copy ? FolderNameCount(fl->path) : 0;
    const int rc = f.service ? f.service(s, path, word) : FileServ(s, path, word);
    if (f.folderWatch) {
        // The folder changed: the list is rebuilt once the run is over, never while entries are used.
        static const char* const kChanging[] = {"DELETE", "RESTORE", "TOUCH", "SHRED", "MOVE...", "RENAME"};
        for (const char* w : kChanging)
            if (!strcmp(word, w)) fl->refreshNeeded = 1;
        if (copy && (!fl->path[0] || FolderNameCount(fl->path) != before)) fl->refreshNeeded = 1;
    }
    return rc;
}

// The choices of the list of line commands by the words the entry action takes.
static void ChosenWord(SessionContext* s, char* word) {
    static const char* const kChoices[][2] = {{"COPY", "COPY..."}, {"MOVE", "MOVE..."}, {"OPENWITH", "OPEN"}};
    StrCopyField(word, 16, VarGet(s, "ZFLIST.LCMD"));
    StrUpper(word);
    for (const auto& c : kChoices)
        if (!strcmp(word, c[0])) StrCopyField(word, 16, c[1]);
}

// The SHOWLCMDLIST letter asks for the command in the list of line commands.
static void WordResolve(SessionContext* s, char* word) {
    if (strcmp(word, "SHOWLCMDLIST") != 0) return;
    CallPcmdExecute(s, "DIALOG FLISTLCMDS");
    ChosenWord(s, word);
}

// The title follows a run over many entries: the command word and the entry just done.
static void Progress(SessionContext* s, const char* word, const DirEntry* e) {
    char text[300];
    snprintf(text, sizeof text, "%s %s", word, e->name);
    CallMainTitleUpdate(s, text);
}

// One entry's command in display order: SELECT becomes the mode's word (for the rest of its block
// too), opens wait in the open queue, X excludes; else the entry action. 0, or -1 to stop.
static int Apply(SessionContext* s, FList* fl, DirEntry* e, char* word) {
    if (!strcmp(word, "SELECT")) StrCopyField(word, 16, FListModeWord(fl));
    if (IsOpenWord(word)) {
        QueuePut(fl, FLQ_BEV, e, word);
        return 0;
    }
    if (!strcmp(word, "XCLUDE")) {
        Exclude(fl, e);
        return 0;
    }
    return FListEntryCommand(s, fl, e, word);
}

// ---------------------------------------------------------------------------------------------
// The opens

// The opens waiting in the open queue, last collected first, with ZEDIT.NEWEDITS held at
// KeepInCurrentSession while there are several. 1 when a directory drilled down (the list is gone).
static int OpensRun(SessionContext* s, FList* fl) {
    const FListLcmdForm& f = FListLcmdFormOf();
    FListLcmdQueue& q = fl->lcmdQueues[FLQ_BEV];
    if (!q.head) return 0;
    char keptNewEdits[64] = "";
    int coerced = 0;
    if (q.count >= 2 && strcmp(VarGet(s, "ZEDIT.NEWEDITS"), "KeepInCurrentSession") != 0) {
        StrCopyField(keptNewEdits, VarGet(s, "ZEDIT.NEWEDITS"));
        VarPut(s, "ZEDIT.NEWEDITS", "KeepInCurrentSession");
        coerced = 1;
        if (!s_massOpenTold)
            SayF(s, f.massOpenId,
                 "When edits are launched en masse via File List,\nedit option 'NewEdits' is coerced "
                 "to:\n\n        KeepInCurrentSession\n\nWhen edits are launched one by one,\ncurrent "
                 "setting for edit option 'NewEdits' is followed:\n\n        %s",
                 keptNewEdits);
        s_massOpenTold = 1;
    }
    // The run may take entries (and their nodes) out of the list: what is needed is taken first.
    struct Open {
        DirEntry* entry;
        char command[16];
    };
    std::vector<Open> opens;
    for (FListLcmdNode* n = q.head; n; n = n->next) opens.push_back({n->entry, ""}), StrCopyField(opens.back().command, n->command);
    int drilled = 0, twoDirs = 0, dirAndFile = 0;
    const Open* openDir = nullptr;
    char word[16];
    for (auto it = opens.rbegin(); it != opens.rend(); ++it) {
        DirEntry* e = it->entry;
        if (FListLcmdWord(it->command, word) != 0) continue;
        if (!strcmp(word, "SELECT")) StrCopyField(word, FListModeWord(fl));
        if (f.opensDirLast) {
            if (e->isDir) {
                if (openDir) {
                    twoDirs = 1;
                    break;
                }
                openDir = &*it;
                continue;
            }
            if (openDir) {
                dirAndFile = 1;
                break;
            }
            char path[VYN_PATH_MAX * 2];
            DirEntryFullPath(e, path, sizeof path);
            if (FileSizeGet(s, path) < 0 || FListEntryCommand(s, fl, e, word) != 0) break;
            continue;
        }
        if (fl->helpList && VarIsTrue(s, "ZHELPUSENOTEPAD")) {
            // Help documents open in Notepad when the user chose so.
            e->pending[0] = 0;
            char path[VYN_PATH_MAX * 2];
            DirEntryFullPath(e, path, sizeof path);
            CallHelpNotepadRun(s, path);
            continue;
        }
        if (e->isDir) {
            FListEntryCommand(s, fl, e, word);
            drilled = 1;
            break;
        }
        if (FListEntryCommand(s, fl, e, word) != 0) {
            e->pending[1] = 0;
            continue;
        }
        fl->actionRefresh = 1;
        if (fl->reposList) FListTopSet(fl, e);
        e->pending[0] = 0;
    }
    if (coerced) VarPut(s, "ZEDIT.NEWEDITS", keptNewEdits);
    if (!drilled) FListLcmdQueueFree(fl, FLQ_BEV);
    // The drill-down replaces this File List, so it comes after everything that reads its entries.
    if (openDir && FListCurrent(s) == fl) {
        DirEntry* dir = openDir->entry;
        FListLcmdWord(openDir->command, word);
        if (!strcmp(word, "SELECT")) StrCopyField(word, FListModeWord(fl));
        FListEntryCommand(s, fl, dir, word);
        drilled = FListCurrent(s) != fl;
    }
    if (twoDirs) MsgShow(s, "", kFListOneDirOpen);
    if (dirAndFile) MsgShow(s, "", "You can open a directory or file, but not both.");
    return drilled;
}

// ---------------------------------------------------------------------------------------------
// The run in display order

// Stops the run with a message at an entry's pending text: unknown, or a block conflict.
static int Refused(SessionContext* s, bool unknown, const char* text) {
    const FListLcmdForm& f = FListLcmdFormOf();
    if (unknown) MsgShowF(s, "", "Line command unknown:  %s", text);
    else SayF(s, f.conflict.id, f.conflict.text, text);
    return 1;
}

// Each pending command where the list shows it, checked when reached; then the selected entries
// with the pop-up menu's word or the mode; the opens last. 1 when the run stopped.
static int RunInOrder(SessionContext* s, FList* fl) {
    const FListLcmdForm& f = FListLcmdFormOf();
    int stopped = 0;
    char word[16];
    LcmdsSort(fl);
    // Pending commands, in display order. Entries are never freed during the run: a service that
    // changes the folder only marks the list, which is rebuilt at the end.
    while (!stopped && fl->pendingCmds.head) {
        DirEntry* e = fl->pendingCmds.head->entry;
        char* p = e->pending;
        size_t lead = strspn(p, " ");
        memmove(p, p + lead, strlen(p + lead) + 1);
        StrUpper(p);
        if (FListLcmdWord(p, word) != 0 || (!f.slashList && !strcmp(word, "SHOWLCMDLIST"))) {
            stopped = Refused(s, true, p);
            break;
        }
        if (!p[1] || p[0] != p[1]) {
            e->selected = 0;
            LcmdDrop(fl, e);
            WordResolve(s, word);
            if (word[0] && Apply(s, fl, e, word) == -1) stopped = 1;
            continue;
        }
        FListPendingNode* second = fl->pendingCmds.head->next;
        if (!second) {
            SayF(s, f.noEnd.id, f.noEnd.text, p);
            break;
        }
        DirEntry* partner = second->entry;
        char other[16];
        StrCopyField(other, partner->pending);
        StrUpper(other);
        if (strcmp(other + strspn(other, " "), p) != 0) {
            stopped = Refused(s, false, p);
            break;
        }
        e->selected = 0;
        LcmdDrop(fl, e);
        LcmdDrop(fl, partner);
        WordResolve(s, word);
        if (!word[0]) continue;
        for (DirEntry* x = e; x; x = WalkNext(fl, x)) {
            x->selected = 0;
            LcmdDrop(fl, x);
            if (!x->excluded) {
                if (UiMainEscapeTaken(s)) {
                    MsgShowF(s, "FLISTCMDS12", "Multi-file  %s  cancelled via ESC key at file:  %s", word, x->name);
                    stopped = 1;
                    break;
                }
                if (Apply(s, fl, x, word) == -1) {
                    stopped = 1;
                    break;
                }
                Progress(s, word, x);
            }
            if (x == partner) break;
        }
    }
    // Selected entries get the pop-up menu's word, or the File List's mode.
    if (!stopped) {
        StrCopyField(word, fl->popupWord[0] ? fl->popupWord : FListModeWord(fl));
        StrUpper(word);
        fl->popupWord[0] = 0;
        for (DListNode* n = fl->dirList->dirs.head; n && !stopped; n = n->next)
            if (EntryOf(n)->selected && Apply(s, fl, EntryOf(n), word) == -1) stopped = 1;
        for (DListNode* n = fl->dirList->files.head; n && !stopped; n = n->next) {
            DirEntry* x = EntryOf(n);
            if (!x->selected) continue;
            if (UiMainEscapeTaken(s)) {
                MsgShowF(s, "FLISTCMDS26", "Multi-file %s cancelled via ESC key at file:  %s", word, x->name);
                stopped = 1;
            } else if (Apply(s, fl, x, word) == -1) {
                stopped = 1;
            } else {
                Progress(s, word, x);
            }
        }
        FListSelectClear(fl);
    }
    fl->popupWord[0] = 0;
    if (stopped) FListLcmdQueueFree(fl, FLQ_BEV);
    else OpensRun(s, fl);
    return stopped;
}

// ---------------------------------------------------------------------------------------------
// The run kind after kind

static const char kStillActive[] =
    "\n\nVisible line commands are information only, they are no longer active.\n\nUse RESET command to clear, then "
    "retype as needed.";

// Checks and queues the pending command of an entry (and of the block it opens); the entry to go
// on from, or null after a refusal (told, and the list repositioned on the entry concerned).
static DirEntry* Pair(SessionContext* s, FList* fl, DirEntry* e, int* refused) {
    const FListLcmdForm& f = FListLcmdFormOf();
    const char* c = e->pending;
    const size_t len = strlen(c);
    static const char kLetters[] = "BCDEIMOPRSTUVX";
    if (f.userLcmds && len == 2 && c[0] == 'A' &&
        (isdigit(static_cast<unsigned char>(c[1])) || isupper(static_cast<unsigned char>(c[1])))) {
        FListLcmdQueueAdd(fl, e, c);
        return WalkNext(fl, e);
    }
    if (len == 2 && c[0] == c[1] && strchr(kLetters, c[0])) {
        DirEntry* end = PendingAfter(fl, e);
        if (!end || strcmp(end->pending, c) != 0) {
            char text[MSG_TEXT_MAX + 1];
            if (!end) snprintf(text, sizeof text, f.noEnd.text, c);
            else snprintf(text, sizeof text, f.conflict.text, c, end->pending);
            StrCopyField(text + strlen(text), sizeof text - strlen(text), kStillActive);
            Say(s, end ? f.conflict.id : f.noEnd.id, text);
            *refused = 1;
            Reposition(fl, end ? end : e, 1);
            return nullptr;
        }
        const char single[2] = {c[0], 0};
        for (DirEntry* x = e;; x = WalkNext(fl, x)) {
            if (!x->excluded) {
                StrCopyField(x->pending, single);
                FListLcmdQueueAdd(fl, x, single);
            } else {
                x->pending[0] = 0;
            }
            if (x == end) break;
        }
        return WalkNext(fl, end);
    }
    if (c[0] && strchr(kLetters, c[0])) {
        FListLcmdQueueAdd(fl, e, c);
        return WalkNext(fl, e);
    }
    *refused = 1;
    MsgShowF(s, "", "Line command unknown:  %s", c);
    return nullptr;
}

int FListCmdValueQuoted(const char* value, int quoted, char* out, int outSize) {
    return CmdValueQuote(value, quoted, CMDLINE_EDITOR, out, static_cast<size_t>(outSize));
}

int FListUserLcmdRun(SessionContext* s, const char* path, char letter) {
    char var[32];
    snprintf(var, sizeof var, "ZFLIST.OPTION.LCMD.A%c", letter);
    const char* command = VarGet(s, var);
    if (!command[0]) {
        MsgShowF(s, "",
                 "File List:  user line command  A%c  not defined.\n\nTo define a user line command, see OPTIONS, item "
                 "FILELIST, button MYLINECOMMANDS",
                 letter);
        return -1;
    }
    DsnVarsSet(s, path);
    char line[1024], refused[64] = "";
    if (SysVarsExpandFor(s, command, line, sizeof line, FListCmdValueQuoted, refused, sizeof refused) < 0) {
        if (refused[0])
            MsgShowF(s, "", "User line command  A%c  not run:  the value of variable  %s  holds a double quote or a line end.",
                     letter, refused);
        else MsgShowF(s, "", "User line command  A%c  not run:  the command is too long after its variables are replaced.", letter);
        return -1;
    }
    CallPcmdExecute(s, line);
    return 0;
}

// Copy and move of the C or M queue: one entry through the copy dialog, several through copymany.
// 0, or -1 after a refusal.
static int CopyMoveRun(SessionContext* s, FList* fl, char letter) {
    const FListLcmdForm& f = FListLcmdFormOf();
    FListLcmdQueue& q = fl->lcmdQueues[letter == 'C' ? FLQ_C : FLQ_M];
    int dirs = 0, files = 0;
    for (FListLcmdNode* n = q.head; n; n = n->next) (n->entry->isDir ? dirs : files)++;
    const bool copy = letter == 'C';
    if (dirs > 1) {
        if (copy) Say(s, "FLIST30", "Not allowed to COPY more than one directory at a time.");
        else Say(s, "FLIST35", "Not allowed to MOVE more than one directory at a time.");
        return -1;
    }
    if (dirs && files) {
        if (copy) Say(s, "FLIST40", "Not allowed to COPY files and directories at the same time.");
        else Say(s, "FLIST45", "Not allowed to MOVE files and directories at the same time.");
        return -1;
    }
    VarPut(s, "ZCOPY.VERB", copy ? "COPY" : "MOVE");
    if (q.count == 1) {
        DirEntry* e = q.head->entry;
        e->pending[0] = 0;
        char path[VYN_PATH_MAX * 2];
        DirEntryFullPath(e, path, sizeof path);
        VarPut(s, "Copy.From", path);
        VarPut(s, "ZCOPY.TITLE", e->isDir ? (copy ? "Copy Directory" : "Move Directory") : (copy ? "Copy File" : "Move File"));
        if (f.copyDialog) f.copyDialog(s, 0);
        return 0;
    }
    VarPut(s, "ZCOPY.TITLE", copy ? "Copy Files" : "Move Files");
    char count[64];
    snprintf(count, sizeof count, copy ? "Copying %d files" : "Moving %d files", q.count);
    VarPut(s, "CopyMany.FileCountMsg", count);
    if (f.copyDialog) f.copyDialog(s, 1);
    return 0;
}

// The first node of the I, R or U queue: its dialog is shown; the next one follows its answer.
static void RunFirst(SessionContext* s, FList* fl, FListLcmdNode* n) {
    const FListLcmdForm& f = FListLcmdFormOf();
    DirEntry* e = n->entry;
    if (n->command[0] == 'I') e->action = DIRACT_INFO;
    if (n->command[0] == 'U') e->action = DIRACT_USERCMD;
    fl->actionRefresh = 1;
    Reposition(fl, e, 1);
    e->pending[0] = 0;
    char path[VYN_PATH_MAX * 2], word[16];
    DirEntryFullPath(e, path, sizeof path);
    FListLcmdWord(n->command, word);
    if (f.service) f.service(s, path, word);
    else FileServ(s, path, word);
}

int FListLcmdNext(SessionContext* s, const char* letter) {
    FList* fl = FListCurrent(s);
    const int q = KindOf(letter);
    if (!fl || q < 0) return 0;
    for (FListLcmdNode* n = fl->lcmdQueues[q].head; n; n = n->next)
        if (n->entry->pending[0] == letter[0]) {
            RunFirst(s, fl, n);
            return 1;
        }
    FListLcmdQueueFree(fl, q);
    return 0;
}

// Whether the entry still stands in the File List's directory list (compared by address only).
static bool EntryListed(FList* fl, const DirEntry* e) {
    for (DList* chain : {&fl->dirList->dirs, &fl->dirList->files})
        for (DListNode* n = chain->head; n; n = n->next)
            if (EntryOf(n) == e) return true;
    return false;
}

// One batch queue, node by node: a refusal leaves the entry's letter pending and the next node
// follows. 0, or 1 when it stopped.
static int BatchRun(SessionContext* s, FList* fl, int queue) {
    const FListLcmdForm& f = FListLcmdFormOf();
    FListLcmdQueue& q = fl->lcmdQueues[queue];
    if (!q.head) return 0;
    if (queue == FLQ_BEV) return OpensRun(s, fl);
    if ((queue == FLQ_D || queue == FLQ_SHRED) && f.redraw) {
        // The first entry lies above the shown rows: the list is shown from it.
        const int line = FListEntryLine(fl, q.head->entry);
        if (line >= 0 && line < *FListTopIndex(fl)) {
            *FListTopIndex(fl) = line;
            Redraw(s, fl, FLR_ROWS);
        }
    }
    static const struct {
        int queue;
        int action;
    } firstAction[] = {{FLQ_O, DIRACT_OPEN}, {FLQ_P, DIRACT_PRINT}, {FLQ_T, DIRACT_TOUCH}};
    for (const auto& a : firstAction)
        if (a.queue == queue) q.head->entry->action = a.action;
    std::vector<FListLcmdNode*> order;
    for (FListLcmdNode* n = q.head; n; n = n->next) order.push_back(n);
    for (FListLcmdNode* n : order) {
        DirEntry* e = n->entry;
        // The run may take the entry (and its node) out of the list with its file: what is needed
        // afterwards is copied first.
        char command[sizeof n->command], word[16];
        StrCopyField(command, n->command);
        if (FListLcmdWord(command, word) != 0) continue;
        const bool removes = command[0] == 'D' || !strcmp(command, "SHRED");
        int rc;
        if (command[0] == 'X') {
            Exclude(fl, e);
            rc = 0;
        } else {
            rc = FListEntryCommand(s, fl, e, word);
        }
        if (removes && !EntryListed(fl, e)) continue;  // gone from disk and from the list
        if (rc != 0) {
            if (!strcmp(e->pending, "RESTORE")) e->pending[0] = 0;
            else e->pending[1] = 0;
            continue;
        }
        if (removes || command[0] == 'X') {
            e->pending[0] = 0;
            continue;
        }
        fl->actionRefresh = 1;
        if (fl->reposList) FListTopSet(fl, e);
        CursorKeep(fl, e);
        e->pending[0] = 0;
    }
    return 0;
}

// Every pending command checked and queued by kind, then the kinds run in their order. 1 when the
// run was refused or ended in a dialog (the edition has drawn what is shown).
static int RunByKind(SessionContext* s, FList* fl) {
    int refused = 0;
    for (DirEntry* e = WalkNext(fl, nullptr); e && !refused;) {
        if (!e->pending[0]) {
            e = WalkNext(fl, e);
            continue;
        }
        e = Pair(s, fl, e, &refused);
    }
    if (refused) {
        FListLcmdQueueFree(fl, -1);
        Redraw(s, fl, FLR_ROWS);
        return 1;
    }
    // Commands that ask for their own dialogs run alone.
    static const int alone[] = {FLQ_A, FLQ_C, FLQ_I, FLQ_M, FLQ_R, FLQ_U};
    for (int q : alone) {
        if (!fl->lcmdQueues[q].head) continue;
        for (int other = 0; other < FLQ_COUNT; ++other)
            if (other != q && fl->lcmdQueues[other].head) {
                Reposition(fl, fl->lcmdQueues[q].head->entry, 1);
                SayF(s, "FLIST15", "'%c' can not run concurrent with other line commands.",
                     fl->lcmdQueues[q].head->command[0]);
                FListLcmdQueueFree(fl, -1);
                Redraw(s, fl, FLR_ROWS);
                return 1;
            }
        break;
    }
    if (FListLcmdQueue& a = fl->lcmdQueues[FLQ_A]; a.head) {
        for (FListLcmdNode* n = a.head; n; n = n->next) {
            n->entry->action = DIRACT_USERLCMD;
            fl->actionRefresh = 1;
            char path[VYN_PATH_MAX * 2];
            DirEntryFullPath(n->entry, path, sizeof path);
            if (FListUserLcmdRun(s, path, n->command[1]) != 0) break;
            n->entry->pending[0] = 0;
        }
        Reposition(fl, a.head->entry, 1);
    }
    for (int q : {FLQ_C, FLQ_M}) {
        if (!fl->lcmdQueues[q].head) continue;
        if (CopyMoveRun(s, fl, q == FLQ_C ? 'C' : 'M') != 0) {
            Reposition(fl, fl->lcmdQueues[q].head->entry, 1);
            FListLcmdQueueFree(fl, -1);
            Redraw(s, fl, FLR_ROWS);
        }
        return 1;  // the copy dialog's commit goes on from here
    }
    for (int q : {FLQ_I, FLQ_R, FLQ_U})
        if (fl->lcmdQueues[q].head) {
            RunFirst(s, fl, fl->lcmdQueues[q].head);
            return 1;  // the next entries follow the dialog's commit
        }
    // A directory opened among the opens ends the run: its File List has taken this one's place.
    for (int q : {FLQ_RESTORE, FLQ_O, FLQ_P, FLQ_T, FLQ_X, FLQ_BEV})
        if (BatchRun(s, fl, q) != 0) return 1;
    for (int q : {FLQ_A, FLQ_BEV, FLQ_O, FLQ_P, FLQ_T, FLQ_X}) FListLcmdQueueFree(fl, q);
    for (int q : {FLQ_D, FLQ_SHRED})
        if (fl->lcmdQueues[q].head) {
            BatchRun(s, fl, q);
            FListLcmdQueueFree(fl, -1);
            Redraw(s, fl, FLR_COUNTED);
            return 1;
        }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// The run

// The shared end of a run: the frame comes back with the cursor on the entry acted on, or the
// folder that changed is listed again.
static void RunEnd(SessionContext* s, FList* fl) {
    if (fl->refreshNeeded && !fl->locked) {
        CallPcmdExecute(s, "REFRESH");
        return;
    }
    FListScrollSync(s);
    FListFramePlace(fl);
    if (!fl->reposList && fl->savedRow > 0 && fl->savedCol > 0) {
        fl->cursorRow = fl->savedRow;
        fl->cursorCol = fl->savedCol;
        UiFocus(s, nullptr, UI_FOCUS_TASK);
    } else {
        UiFocus(s, nullptr, UI_FOCUS_CMDFIELD);
    }
}

void FListLcmdsRun(SessionContext* s) {
    const FListLcmdForm& f = FListLcmdFormOf();
    if (f.copyReset) {
        VarPut(s, "ZCOPY.OVERWRITE", "PROMPT");
        VarPut(s, "ZCOPY.TODONE", "FALSE");
    }
    FList* fl = FListCurrent(s);
    if (!fl || !fl->dirList) return;
    // The frame is out of sight while entries change, so that it does not flicker.
    FListFrameHide(fl);
    FListLcmdQueueFree(fl, -1);
    VarPut(s, "ZFLIST.CONFIRM.MULTIFILE.DELETE.ANSWER", "");
    fl->refreshNeeded = 0;
    const int listId = FListNumber(fl);
    if (f.byKind) {
        if (RunByKind(s, fl)) return;
    } else {
        RunInOrder(s, fl);
    }
    // A drill-down has freed this File List: the one on top now is another.
    FList* now = FListCurrent(s);
    if (!now || FListNumber(now) != listId) return;
    if (f.redraw) f.redraw(s, fl, FLR_DONE);
    else RunEnd(s, fl);
}

// ---------------------------------------------------------------------------------------------
// Line commands typed, taken as the entries' pending commands.

const char kFListOneDirOpen[] = "Only allowed to open one directory at a time.";

void FListPendingTake(DirEntry* e, const char* text, char mode) {
    StrCopyField(e->pending, text);
    if (!strcmp(e->pending, "S")) e->pending[0] = mode;
    else if (!strcmp(e->pending, "SS")) e->pending[0] = e->pending[1] = mode;
}

void FListLcmdTyped(SessionContext* s, DirEntry* e, char* text, char mode, FListLcmdTyping* typing) {
    if (!text[0]) {
        e->pending[0] = 0;
        return;
    }
    StrUpper(text);
    if (e->isDir && strchr("SBEV", text[0])) {
        if (text[1] == text[0] && !text[2]) {
            if (!typing->doubleSaid)
                MsgShowF(s, "", "%s  not allowed on directory entry.\n\n%s", text, kFListOneDirOpen);
            typing->doubleSaid = 1;
            return;
        }
        if (typing->dirOpen) {
            if (!typing->oneSaid) MsgShow(s, "", kFListOneDirOpen);
            typing->oneSaid = 1;
            return;
        }
        typing->dirOpen = 1;
    }
    FListPendingTake(e, text, mode);
}

void FListSelectedTake(FList* fl, const char* command, char mode) {
    char cmd[32];
    StrCopyField(cmd, command[0] ? command : "S");
    StrUpper(cmd);
    if (!strcmp(cmd, "S")) cmd[0] = mode;
    for (DList* chain : {&fl->dirList->dirs, &fl->dirList->files})
        for (DListNode* n = chain->head; n; n = n->next)
            if (reinterpret_cast<DirEntry*>(n)->selected) StrCopyField(reinterpret_cast<DirEntry*>(n)->pending, cmd);
    FListSelectClear(fl);
}
