// The Enter action of a File List panel and the line-command pass.
#include "tobel/flistlcmd_te.h"

#include <cassert>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/calls.h"
#include "core/histfile.h"
#include "core/options.h"
#include "core/pathsearch.h"
#include "core/memory.h"
#include "core/msg.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/vars.h"
#include "filelist/dirlist.h"
#include "filelist/flist.h"
#include "filelist/flistlayout.h"
#include "filelist/pathopen.h"
#include "tobel/fileserv_te.h"
#include "tobel/flistcopy_te.h"
#include "tobel/flistpanel_te.h"
#include "tobel/flistte.h"
#include "tobel/keys.h"
#include "tobel/msgte.h"
#include "tobel/panel.h"
#include "tobel/stack.h"
#include "tobel/tobel.h"

// Turns what was typed on a File List panel into actions: FListPanelInput tries a typed command
// first, then changed header fields, and goes to FListLcmdPass when neither is there. The pass
// stores the typed line commands in the entries' pending text, checks them, builds queues from
// them and runs the queues in a fixed order. Queue nodes point at entries of the directory list
// and do not own them. An entry's pending text outlives the queues, so it marks what still waits
// between dialogs. Opening a directory destroys the FListTe, so callers compare FListTeCurrent
// with what they had before they touch it again.
static DirEntry* EntryOf(DListNode* n) { return reinterpret_cast<DirEntry*>(n); }

// Joins the two parts without adding a separator, so e->path has to bring its own trailing
// backslash. A null path counts as empty, and a result longer than size is cut.
void DirEntryFullPath(const DirEntry* e, char* out, int size) {
    snprintf(out, static_cast<size_t>(size), "%s%s", e->path ? e->path : "", e->name);
}

// Counts along the shown entries from 1, so the third one gives 3. An entry the shown walk does
// not reach gives 0, the same number as the Top marker.
int FListEntryLineTe(FListTe* ft, DirEntry* e) {
    int line = 1;
    for (DirEntry* x = FListShownNext(ft->fl, nullptr); x; x = FListShownNext(ft->fl, x), ++line)
        if (x == e) return line;
    return 0;
}

// The next entry of the walk: directories, then files.
static DirEntry* WalkNext(FListTe* ft, DirEntry* e) {
    // Goes over the raw chains and not the shown list, so excluded entries are visited too. Null
    // starts the walk, at the first file when there are no directories.
    DirList* l = ft->fl->dirList;
    if (!e) return EntryOf(l->dirs.head ? l->dirs.head : l->files.head);
    if (e->link.next) return EntryOf(e->link.next);
    // The last directory leads on to the first file; the last file ends the walk with null.
    return e->isDir ? EntryOf(l->files.head) : nullptr;
}

// The list is shown from the entry (reposition option) and the next build puts the caret on it.
static void Reposition(FListTe* ft, DirEntry* e) {
    // The line is 0 when the entry is not shown. The caret line is set in either case, the top
    // line just with the reposition option.
    const int line = FListEntryLineTe(ft, e);
    if (ft->fl->reposList) ft->topIndex = line;
    ft->stickyIndex = line;
}

// ---------------------------------------------------------------------------------------------
// Queues

static int QueueOf(const char* c) {
    // Whole words are tested before the first letter: RESTORE would otherwise land in the R queue,
    // and SHRED would find no queue, as S has no case below.
    if (!strcmp(c, "RESTORE")) return LQ_RESTORE;
    if (!strcmp(c, "SHRED")) return LQ_SHRED;
    switch (c[0]) {
    case 'A': return LQ_A;
    case 'B': case 'E': case 'V': return LQ_BEV;
    case 'C': return LQ_C;
    case 'D': return LQ_D;
    case 'I': return LQ_I;
    case 'M': return LQ_M;
    case 'O': return LQ_O;
    case 'P': return LQ_P;
    case 'R': return LQ_R;
    case 'T': return LQ_T;
    case 'U': return LQ_U;
    case 'X': return LQ_X;
    default: return -1;
    }
}

// Appends at the tail, so a queue keeps the order of the walk. The node belongs to the queue and
// the entry does not; a command without a queue is dropped silently.
void FListLcmdQueueAdd(FListTe* ft, DirEntry* e, const char* command) {
    const int q = QueueOf(command);
    if (q < 0) return;
    FListLcmdNode* n = MemNew<FListLcmdNode>();
    n->entry = e;
    StrCopyField(n->command, command);
    FListLcmdQueue& queue = ft->queues[q];
    if (queue.tail) queue.tail->next = n;
    else queue.head = n;
    queue.tail = n;
    queue.count++;
}

// Any negative number empties every queue. Nodes alone are freed: the entries and their pending
// text stay, so a later pass can queue them again.
void FListLcmdQueueFree(FListTe* ft, int queue) {
    for (int q = 0; q < LQ_COUNT; ++q) {
        if (queue >= 0 && q != queue) continue;
        FListLcmdQueue& x = ft->queues[q];
        while (x.head) {
            FListLcmdNode* n = x.head;
            x.head = n->next;
            MemFree(n);
        }
        x.tail = nullptr;
        x.count = 0;
    }
}

// ---------------------------------------------------------------------------------------------
// Reading the fields and pairing

static char ModeLetter(FListTe* ft) { return ft->modeChar ? ft->modeChar : 'B'; }

// Covers just the rows now on the panel; entries scrolled out of view keep the pending text they
// had. S is turned into the mode letter here, so the later steps see a real command.
void FListLcmdParse(SessionContext* s, FListTe* ft) {
    TextPanel* p = Te()->panel;
    bool doubleSaid = false, oneSaid = false, dirOpen = false;
    for (int i = 0; p && i < ft->listRowCount && i < FLISTTE_ROWS; ++i) {
        char name[32];
        snprintf(name, sizeof name, "FLISTLCMD.%d", i);
        PanelObj* o = DLMObjFind(p, name);
        if (!o) continue;
        char text[16] = "";
        DLMObjTextGet(o, text);
        // The field is blanked even when its row holds no entry, so text typed there is dropped.
        DLMObjSetText(o, "");
        DirEntry* e = ft->rowKind[i] == FROW_ENTRY ? ft->rowEntry[i] : nullptr;
        if (!e) continue;
        // An emptied field withdraws the command that the entry still carried from an earlier
        // pass.
        if (!text[0]) {
            e->pending[0] = 0;
            continue;
        }
        StrUpper(text);
        // S is tested along with B, E and V because it becomes the mode letter further down.
        // Opening a directory replaces the whole File List, so one Enter can open one at most.
        if (e->isDir && strchr("SBEV", text[0])) {
            if (text[1] == text[0] && !text[2]) {
                // The flags outside the loop keep this message and the one below to one showing
                // per pass, however many rows break the rule.
                if (!doubleSaid)
                    MsgShowF(s, "", "%s  not allowed on directory entry.\n\nOnly allowed to open one directory at a time.",
                             text);
                doubleSaid = true;
                continue;
            }
            if (dirOpen) {
                if (!oneSaid) MsgShow(s, "", "Only allowed to open one directory at a time.");
                oneSaid = true;
                continue;
            }
            dirOpen = true;
        }
        StrCopyField(e->pending, text);
        // With mode letter E, S becomes E and SS becomes EE. Without a mode letter B is used.
        // Other text that starts with S, such as SHRED, is left alone.
        if (!strcmp(e->pending, "S")) e->pending[0] = ModeLetter(ft);
        else if (!strcmp(e->pending, "SS")) e->pending[0] = e->pending[1] = ModeLetter(ft);
    }
}

static const char* kStillActive =
    "\n\nVisible line commands are information only, they are no longer active.\n\nUse RESET command to clear, then "
    "retype as needed.";

// Takes a user command, a block or a single command, tried in that order. It queues and does not
// run, so an error found further down the list stops the pass before any command has run.
DirEntry* FListLcmdPair(SessionContext* s, FListTe* ft, DirEntry* e) {
    const char* c = e->pending;
    const size_t len = strlen(c);
    // AA is the user command with letter A and not a block, which is why A is missing from the
    // block letters below.
    if (len == 2 && c[0] == 'A' && (isdigit(static_cast<unsigned char>(c[1])) || isupper(static_cast<unsigned char>(c[1])))) {
        FListLcmdQueueAdd(ft, e, c);
        return WalkNext(ft, e);
    }
    if (len == 2 && c[0] == c[1] && strchr("BCDEIMOPRSTUVX", c[0])) {
        // Looks for the closing mark on the next entry with pending text. Whatever stands there
        // has to be the same command: DD, then B, then DD is refused at the B.
        DirEntry* end = WalkNext(ft, e);
        while (end && !end->pending[0]) end = WalkNext(ft, end);
        if (!end) {
            MsgShowTeF(s, "FLIST55", "Expected end for '%s' block, no more line commands found, can not continue.%s", c,
                       kStillActive);
            ft->errorFlag = 1;
            Reposition(ft, e);
            return nullptr;
        }
        if (strcmp(end->pending, c) != 0) {
            MsgShowTeF(s, "FLIST50", "Line command conflict, expected '%s', got '%s' instead, can not continue.%s", c,
                       end->pending, kStillActive);
            ft->errorFlag = 1;
            Reposition(ft, end);
            return nullptr;
        }
        // The letter is copied first because c points into e->pending, which the loop overwrites
        // on its first step.
        const char single[2] = {c[0], 0};
        // Gives the entries from e to end, both included, the single letter: DD on the second and
        // fifth entries queues four D commands. Excluded entries within the block are not queued
        // and lose their pending text.
        for (DirEntry* x = e;; x = WalkNext(ft, x)) {
            if (!x->excluded) {
                StrCopyField(x->pending, single);
                FListLcmdQueueAdd(ft, x, single);
            } else {
                x->pending[0] = 0;
            }
            if (x == end) break;
        }
        return WalkNext(ft, end);
    }
    // Just the first letter is checked, so RESTORE and SHRED pass here and QueueOf sorts them. The
    // extra test of c[0] is needed because strchr also finds the terminating zero of an empty
    // string.
    if (strchr("BCDEIMOPRSTUVX", c[0]) && c[0]) {
        FListLcmdQueueAdd(ft, e, c);
        return WalkNext(ft, e);
    }
    ft->errorFlag = 1;
    MsgShowF(s, "", "Line command unknown:  %s", c);
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Running

int FListCmdValueQuoted(const char* value, int quoted, char* out, int outSize) {
    // Fixes the quoting rules to CMDLINE_EDITOR and adapts the size type, so that the function can
    // be handed to SysVarsExpandFor as its callback.
    return CmdValueQuote(value, quoted, CMDLINE_EDITOR, out, static_cast<size_t>(outSize));
}

int FListUserLcmdRun(SessionContext* s, const char* path, char letter) {
    char var[32];
    // Letter 7 reads the variable ZFLIST.OPTION.LCMD.A7; an empty value counts as not defined.
    snprintf(var, sizeof var, "ZFLIST.OPTION.LCMD.A%c", letter);
    const char* command = VarGet(s, var);
    if (!command[0]) {
        MsgShowF(s, "",
                 "File List:  user line command  A%c  not defined.\n\nTo define a user line command, see OPTIONS, item "
                 "FILELIST, button MYLINECOMMANDS",
                 letter);
        return -1;
    }
    // Comes before the expansion, which replaces the variables in the command text.
    DsnVarsSet(s, path);
    char line[1024], refused[64] = "";
    if (SysVarsExpandFor(s, command, line, sizeof line, FListCmdValueQuoted, refused, sizeof refused) < 0) {
        // A name in refused means that one variable's value was turned down; an empty one means
        // that the finished line did not fit.
        if (refused[0])
            MsgShowF(s, "", "User line command  A%c  not run:  the value of variable  %s  holds a double quote or a line end.",
                     letter, refused);
        else MsgShowF(s, "", "User line command  A%c  not run:  the command is too long after its variables are replaced.", letter);
        return -1;
    }
    // The 0 below says that the command was handed over, not that it succeeded.
    CallPcmdExecute(s, line);
    return 0;
}

// Handles X, directory opening and the questions itself and leaves the rest to FileServTe. After a
// directory was opened ft and e are gone, and a delete may take e away, so the caller has to check
// before using them again.
int FListLcmdEntryRun(SessionContext* s, FListTe* ft, DirEntry* e, const char* c) {
    char path[VYN_PATH_MAX * 2];
    DirEntryFullPath(e, path, sizeof path);
    if (c[0] == 'X') {
        // The line and both neighbours are looked up before the excluded flag is set, while the
        // entry still has its place in the shown list.
        const int line = FListEntryLineTe(ft, e);
        DirEntry* after = FListShownNext(ft->fl, e);
        DirEntry* before = FListShownPrev(ft->fl, e);
        e->excluded = 1;
        if (ft->fl->reposList || line == ft->topIndex) {
            DirEntry* to = after ? after : before;
            ft->topIndex = to ? FListEntryLineTe(ft, to) : 0;
        }
        FListCountsTe(ft);
        return 0;
    }
    if (e->isDir && strchr("BEV", c[0])) {
        // More than one path, or a recursive list, cannot be brought back by the way to the
        // parent, so the user is asked first. For a list that is both, the question says
        // recursive.
        const bool multi = ft->fl->paths.head && ft->fl->paths.head->next;
        const bool recursive = strcmp(ft->fl->recurs, "TRUE") == 0;
        if (recursive || multi) {
            const char* w = recursive ? "recursive" : "multipath";
            char ask[512];
            snprintf(ask, sizeof ask,
                     "After drill down in %s list, if you use  [<]  button to return to parent, original %s entries will "
                     "no longer be present.\n\nClick on  'Yes'  to continue operation.\n\nClick on  'No'  to cancel "
                     "operation.",
                     w, w);
            if (MsgAskYesNo(s, ask) != IDYES) {
                // A No counts as handled and not as a failure: the command is cleared and the File
                // List stays.
                e->pending[0] = 0;
                return 0;
            }
        }
        char mask[256];
        // Mask and directory are copied to locals because FListDestroyTe takes away the File List
        // they come from.
        StrCopyField(mask, ft->fl->type);
        char dir[VYN_PATH_MAX];
        StrCopyField(dir, path);
        TaskFreeTopTe(s);
        FListDestroyTe(s, ft);
        // Set before the start, so that the new list begins without recursion even when the old
        // one had it.
        VarPut(s, "ZFLIST.RECURS", "FALSE");
        FListStartTe(s, dir, mask);
        return 0;
    }
    if (c[0] == 'P' && e->isDir) {
        MsgShowTe(s, "FLIST65", "Print not allowed on directory.");
        return -1;
    }
    if (!e->isDir && strchr("BEV", c[0]) && VarIsTrue(s, "ZFLIST.OPTION.KEEPVISIBLE")) {
        // The File List stays in front: the file opens in another instance of the program.
        return InstanceStartBeside(s, path, c[0]);
    }
    if (!strcmp(c, "SHRED")) {
        char ask[600];
        snprintf(ask, sizeof ask, "OK to SHRED file?\n\n%s", path);
        // Declining returns 0, so the batch treats the entry as done and clears its command.
        if (MsgAskYesNo(s, ask) != IDYES) return 0;
        return FileServTe(s, path, "SHRED");
    }
    return FileServTe(s, path, c);
}

// Whether the entry still stands in the File List's directory list (compared by address only).
static bool EntryListed(FListTe* ft, const DirEntry* e) {
    // The entry may already be freed here, so none of its fields are read, not even isDir; that is
    // why both chains are searched.
    DirList* l = ft->fl->dirList;
    for (DList* chain : {&l->dirs, &l->files})
        for (DListNode* n = chain->head; n; n = n->next)
            if (EntryOf(n) == e) return true;
    return false;
}

static FListLcmdQueue* QueueByName(FListTe* ft, const char* name) {
    // Maps batch names to queues. A name not in the table gives null, which FListLcmdBatchRun
    // treats like an empty queue.
    static const struct {
        const char* name;
        int queue;
    } names[] = {{"BEV", LQ_BEV},   {"DELETE", LQ_D}, {"SHRED", LQ_SHRED}, {"OPEN", LQ_O},
                 {"PRINT", LQ_P},   {"TOUCH", LQ_T},  {"RESTORE", LQ_RESTORE}, {"XCLUDE", LQ_X}};
    for (const auto& n : names)
        if (!strcmp(n.name, name)) return &ft->queues[n.queue];
    return nullptr;
}

// Runs the nodes of one queue and leaves freeing them to the caller. A failed entry does not stop
// the batch; a directory command does, and gives 1.
int FListLcmdBatchRun(SessionContext* s, FListTe* ft, const char* name) {
    FListLcmdQueue* q = QueueByName(ft, name);
    if (!q || !q->head) return 0;
    const bool bev = !strcmp(name, "BEV");
    if ((!strcmp(name, "DELETE") || !strcmp(name, "SHRED"))) {
        const int line = FListEntryLineTe(ft, q->head->entry);
        // Scrolls up and redraws before the first delete, so that its entry is not above the
        // visible part when questions come. The list is not scrolled down.
        if (line < ft->topIndex) {
            ft->topIndex = line;
            FListPanelBuild(s, ft);
        }
    }
    static const struct {
        const char* name;
        int action;
    } firstAction[] = {{"OPEN", DIRACT_OPEN}, {"PRINT", DIRACT_PRINT}, {"TOUCH", DIRACT_TOUCH}};
    for (const auto& f : firstAction)
        if (!strcmp(f.name, name)) q->head->entry->action = f.action;
    // Several edits at once stay in this session.
    char oldNewEdits[64] = "";
    bool coerced = false;
    static bool s_told = false;
    if (bev && q->count > 1 && strcmp(VarGet(s, "ZEDIT.NEWEDITS"), "KeepInCurrentSession") != 0) {
        // The user's setting is saved here and put back after the loop. The loop is left by break
        // and not by return, so the restore is reached.
        StrCopyField(oldNewEdits, VarGet(s, "ZEDIT.NEWEDITS"));
        VarPut(s, "ZEDIT.NEWEDITS", "KeepInCurrentSession");
        coerced = true;
        // Being static, the flag limits this message to once per run of the program.
        if (!s_told)
            MsgShowTeF(s, "FLIST47",
                       "When edits are launched en masse via File List,\nedit option 'NewEdits' is coerced "
                       "to:\n\n        KeepInCurrentSession\n\nWhen edits are launched one by one,\ncurrent setting for "
                       "edit option 'NewEdits' is followed:\n\n        %s",
                       oldNewEdits);
        s_told = true;
    }
    // The B/E/V queue runs from its last node, so that the first listed file ends on top.
    int count = q->count;
    // The nodes are noted in an array first, which allows running backwards through a singly
    // linked queue. The extra slot keeps the size above zero.
    FListLcmdNode** order = static_cast<FListLcmdNode**>(MemAlloc(static_cast<uint32_t>(sizeof(void*) * (count + 1))));
    int k = 0;
    for (FListLcmdNode* n = q->head; n; n = n->next) order[k++] = n;
    int stopped = 0;
    // Kept to tell after a directory command whether the File List was replaced or the user said
    // No.
    FList* flBefore = ft->fl;
    for (int i = 0; i < k; ++i) {
        FListLcmdNode* n = order[bev ? k - 1 - i : i];
        DirEntry* e = n->entry;
        if (bev && ft->fl->helpList && VarIsTrue(s, "ZHELPUSENOTEPAD")) {
            // Help documents open in Notepad when the user chose so.
            e->pending[0] = 0;
            char path[VYN_PATH_MAX * 2];
            DirEntryFullPath(e, path, sizeof path);
            CallHelpNotepadRun(s, path);
            continue;
        }
        // The run may take the entry (and its node) out of the list with its file: what is needed
        // afterwards is copied first.
        char command[sizeof n->command];
        StrCopyField(command, n->command);
        // Worked out before the run, because the entry may not exist afterwards.
        const bool dirOpen = e->isDir && strchr("BEV", command[0]);
        const bool removes = command[0] == 'D' || !strcmp(command, "SHRED");
        const int rc = FListLcmdEntryRun(s, ft, e, command);
        if (dirOpen) {
            // The File List was replaced by one of the directory.
            if (FListTeCurrent() && FListTeCurrent()->fl != flBefore) {
                char p[VYN_PATH_MAX];
                StrCopyField(p, FListPathTe(FListTeCurrent()));
                const size_t len = strlen(p);
                if (len > 1 && p[len - 1] == '\\' && p[len - 2] != ':') p[len - 1] = 0;
                VarPut(s, "ZFLISTPXBPATH", p);
                FListHistoryAdd(Te()->pathHistory, 16, p);
                if (Te()->pathHistory[0]) BufsWrite(s, Te()->pathHistory, "VynPathHistory.txt", 16);
            }
            // Stops even when the user said No. After a real change ft and the remaining entries
            // are gone, so nothing of them may be touched.
            stopped = 1;
            break;
        }
        if (removes && !EntryListed(ft, e)) continue;  // gone from disk and from the list
        if (rc != 0) {
            // Failed commands keep their first letter, so a D stays visible on its entry. RESTORE
            // is cleared instead, since its first letter alone would be the different command R.
            if (!strcmp(e->pending, "RESTORE")) e->pending[0] = 0;
            else e->pending[1] = 0;
            continue;
        }
        // Reached by a delete or shred whose entry is still listed, for example after a declined
        // question, and by X, which has already set the top line itself.
        if (removes || command[0] == 'X') {
            e->pending[0] = 0;
            continue;
        }
        ft->actionRefresh = 1;
        const int line = FListEntryLineTe(ft, e);
        if (ft->fl->reposList) ft->topIndex = line;
        // B, E and V leave the caret line alone; the other commands put it on the entry just
        // handled.
        if (!strchr("BEV", command[0])) ft->stickyIndex = line;
        e->pending[0] = 0;
    }
    MemFree(order);
    if (coerced) VarPut(s, "ZEDIT.NEWEDITS", oldNewEdits);
    return stopped;
}

// Starts one entry of the I, R or U queue. Its pending text is cleared before the call, because
// FListLcmdRunNext takes the first entry that still has some and would otherwise pick this one
// again.
static void RunFirst(SessionContext* s, FListTe* ft, FListLcmdNode* n) {
    DirEntry* e = n->entry;
    if (n->command[0] == 'I') e->action = DIRACT_INFO;
    if (n->command[0] == 'U') e->action = DIRACT_USERCMD;
    ft->actionRefresh = 1;
    Reposition(ft, e);
    e->pending[0] = 0;
    char path[VYN_PATH_MAX * 2];
    DirEntryFullPath(e, path, sizeof path);
    FileServTe(s, path, n->command);
}

// Nodes stay in the queue while it is worked through; the pending letter of their entries tells
// which still wait. When none does, the queue is freed and the panel goes back.
void FListLcmdRunNext(SessionContext* s, const char* letter) {
    FListTe* ft = FListTeCurrent();
    if (!ft) {
        PanelBack(s);
        return;
    }
    const int q = QueueOf(letter);
    if (q < 0) return;
    for (FListLcmdNode* n = ft->queues[q].head; n; n = n->next)
        if (n->entry->pending[0] == letter[0]) {
            RunFirst(s, ft, n);
            return;
        }
    FListLcmdQueueFree(ft, q);
    PanelBack(s);
}

// Accepts either one directory alone or any number of files, then fills the dialog's variables and
// opens it. The queue must not be empty. A refusal changes neither the queue nor the pending text.
int FListCopyMoveLcmds(SessionContext* s, FListTe* ft, char letter) {
    FListLcmdQueue& q = ft->queues[letter == 'C' ? LQ_C : LQ_M];
    int dirs = 0, files = 0;
    for (FListLcmdNode* n = q.head; n; n = n->next) (n->entry->isDir ? dirs : files)++;
    const bool copy = letter == 'C';
    if (dirs > 1) {
        if (copy) MsgShowTe(s, "FLIST30", "Not allowed to COPY more than one directory at a time.");
        else MsgShowTe(s, "FLIST35", "Not allowed to MOVE more than one directory at a time.");
        return -1;
    }
    if (dirs && files) {
        if (copy) MsgShowTe(s, "FLIST40", "Not allowed to COPY files and directories at the same time.");
        else MsgShowTe(s, "FLIST45", "Not allowed to MOVE files and directories at the same time.");
        return -1;
    }
    VarPut(s, "ZCOPY.VERB", copy ? "COPY" : "MOVE");
    if (q.count == 1) {
        DirEntry* e = q.head->entry;
        // A single entry is cleared before its dialog opens. With several files the pending text
        // and the queue are left standing.
        e->pending[0] = 0;
        char path[VYN_PATH_MAX * 2];
        DirEntryFullPath(e, path, sizeof path);
        VarPut(s, "Copy.From", path);
        VarPut(s, "ZCOPY.TITLE", e->isDir ? (copy ? "Copy Directory" : "Move Directory") : (copy ? "Copy File" : "Move File"));
        FListCopyOpenTe(s);
        return 0;
    }
    VarPut(s, "ZCOPY.TITLE", copy ? "Copy Files" : "Move Files");
    char count[64];
    snprintf(count, sizeof count, copy ? "Copying %d files" : "Moving %d files", q.count);
    VarPut(s, "CopyMany.FileCountMsg", count);
    FListCopyManyOpen(s);
    return 0;
}

// Order matters: read, queue, check, then run. Up to the checks nothing has been executed, so an
// error or a conflict leaves the files untouched.
void FListLcmdPass(SessionContext* s, FListTe* ft) {
    FList* fl = ft->fl;
    if (!fl->dirList) return;
    // Marked entries take the place of the typed fields: the selection command, or S when there is
    // none, goes to each of them and the marks are removed.
    if (ft->selectionActive) {
        char cmd[32];
        StrCopyField(cmd, ft->selectionCommand[0] ? ft->selectionCommand : "S");
        StrUpper(cmd);
        if (!strcmp(cmd, "S")) cmd[0] = ModeLetter(ft);
        for (DirEntry* e = WalkNext(ft, nullptr); e; e = WalkNext(ft, e))
            if (e->selected) {
                StrCopyField(e->pending, cmd);
                e->selected = 0;
            }
        ft->selectionActive = 0;
    } else {
        FListLcmdParse(s, ft);
    }
    // Queues are rebuilt from the pending text on every pass, so leftovers of an earlier pass must
    // go first or their entries would run twice.
    FListLcmdQueueFree(ft, -1);
    ft->errorFlag = 0;
    for (DirEntry* e = WalkNext(ft, nullptr); e && !ft->errorFlag;) {
        if (!e->pending[0]) {
            e = WalkNext(ft, e);
            continue;
        }
        e = FListLcmdPair(s, ft, e);
    }
    if (ft->errorFlag) {
        // The queues go but the pending text stays, so the rebuilt panel can still show what was
        // typed.
        FListLcmdQueueFree(ft, -1);
        FListPanelBuild(s, ft);
        return;
    }
    // Commands that ask for their own dialogs run alone.
    static const int alone[] = {LQ_A, LQ_C, LQ_I, LQ_M, LQ_R, LQ_U};
    for (int q : alone) {
        if (!ft->queues[q].head) continue;
        // Any second filled queue is a conflict: C on one entry and D on another is refused with a
        // message naming C. One look at the first such queue is enough, hence the break.
        for (int other = 0; other < LQ_COUNT; ++other)
            if (other != q && ft->queues[other].head) {
                Reposition(ft, ft->queues[q].head->entry);
                MsgShowTeF(s, "FLIST15", "'%c' can not run concurrent with other line commands.",
                           ft->queues[q].head->command[0]);
                FListLcmdQueueFree(ft, -1);
                FListPanelBuild(s, ft);
                return;
            }
        break;
    }
    if (FListLcmdQueue& a = ft->queues[LQ_A]; a.head) {
        for (FListLcmdNode* n = a.head; n; n = n->next) {
            n->entry->action = DIRACT_USERCMD;
            ft->actionRefresh = 1;
            char path[VYN_PATH_MAX * 2];
            DirEntryFullPath(n->entry, path, sizeof path);
            // The first user command that cannot run ends the loop; that entry and the ones after
            // it keep their pending text.
            if (FListUserLcmdRun(s, path, n->command[1]) != 0) break;
            n->entry->pending[0] = 0;
        }
        Reposition(ft, a.head->entry);
    }
    for (char letter : {'C', 'M'}) {
        FListLcmdQueue& q = ft->queues[letter == 'C' ? LQ_C : LQ_M];
        if (!q.head) continue;
        if (FListCopyMoveLcmds(s, ft, letter) != 0) {
            // Has to come before the queues are freed, as it reads the entry through the queue's
            // head.
            Reposition(ft, q.head->entry);
            FListLcmdQueueFree(ft, -1);
            FListPanelBuild(s, ft);
        }
        return;  // the copy dialog's commit goes on from here
    }
    for (int q : {LQ_I, LQ_R, LQ_U})
        if (ft->queues[q].head) {
            RunFirst(s, ft, ft->queues[q].head);
            return;  // the next entries follow the dialog's commit
        }
    FList* before = fl;
    // BEV comes last because opening a directory or a file can replace the File List or take it
    // off the top, and the other batches still need ft.
    for (const char* batch : {"RESTORE", "OPEN", "PRINT", "TOUCH", "XCLUDE", "BEV"}) {
        if (!strcmp(batch, "BEV") && !ft->queues[LQ_BEV].head) continue;
        if (FListLcmdBatchRun(s, ft, batch) != 0) return;
        // Another File List on top, or none, means that ft may no longer exist, so the pass ends
        // without cleaning up.
        if (!strcmp(batch, "BEV") && (!FListTeCurrent() || FListTeCurrent()->fl != before)) return;
    }
    for (int q : {LQ_A, LQ_BEV, LQ_O, LQ_P, LQ_T, LQ_X}) FListLcmdQueueFree(ft, q);
    for (int q : {LQ_D, LQ_SHRED})
        if (ft->queues[q].head) {
            // Set once per queue and not between its entries, so a value stored during the run
            // holds for the entries that follow.
            VarPut(s, "ZFLIST.CONFIRM.MULTIFILE.DELETE.ANSWER", "");
            FListLcmdBatchRun(s, ft, q == LQ_D ? "DELETE" : "SHRED");
            // One of the two kinds runs per pass: with both D and SHRED present, D runs and the
            // SHRED entries keep their pending text for a later Enter.
            FListLcmdQueueFree(ft, -1);
            if (FListTeCurrent() == ft) {
                FListLayoutComputeTe(s, ft);
                FListCountsTe(ft);
                FListPanelBuild(s, ft);
            }
            return;
        }
    // Redraws only while this same File List is on top and its panel is showing, since a command
    // may have opened something else.
    if (FListTeCurrent() == ft && !strcmp(PanelTopKind(), "filelist")) {
        FListActionWordsRefresh(s);
        FListLayoutComputeTe(s, ft);
        FListPanelRedraw(s);
    }
}

// ---------------------------------------------------------------------------------------------
// Enter

static void FieldText(TextPanel* p, const char* name, char* out, int size) {
    // A missing panel or field gives an empty text, so callers have to test for the field itself
    // before they take empty as typed by the user.
    out[0] = 0;
    PanelObj* o = p ? DLMObjFind(p, name) : nullptr;
    if (!o) return;
    // DLMObjTextGet is given no size, so the buffer is made from the field's own width and the
    // text is fitted to the caller's size afterwards.
    char* buf = static_cast<char*>(MemAlloc(static_cast<uint32_t>(o->contentWidth + 1)));
    DLMObjTextGet(o, buf);
    StrCopyField(out, static_cast<size_t>(size), buf);
    MemFree(buf);
}

static bool SameNoCase(const char* a, const char* b) { return _stricmp(a, b) == 0; }

// Does one kind of work per Enter: a typed command wins over changed fields, and changed path,
// name or mask fields win over line commands.
void FListPanelInput(SessionContext* s) {
    TextPanel* p = Te()->panel;
    char command[512] = "";
    if (p) PcmdFieldTextGet(p, command);
    char run[512];
    // A leading & runs the rest of the text and leaves the field as it is, ready to be run again;
    // other commands are blanked from it.
    if (command[0] == '&') {
        StrCopyField(run, command + 1);
    } else {
        StrCopyField(run, command);
        if (p && command[0]) PcmdFieldSet(p, "");
    }
    if (!strcmp(run, "..")) StrCopyField(run, "PARENT");
    FListTe* ft = FListTeCurrent();
    if (!ft) return;
    if (p) MsgRowSet(p, "");
    if (run[0]) {
        if (p) PcmdFieldFocus(p);
        CallPcmdExecute(s, run);
        return;
    }
    FList* fl = ft->fl;
    // The profile field: "[Auto]" when emptied, else a File Profile that exists.
    char prof[64];
    FieldText(p, "FLISTPROF", prof, sizeof prof);
    // A changed profile does not end the Enter: the header fields and line commands below are
    // still looked at.
    if (p && DLMObjFind(p, "FLISTPROF") && !SameNoCase(prof, VarGet(s, "ZFLIST.PROF"))) {
        if (!prof[0]) {
            VarPut(s, "ZFLIST.PROF", "[Auto]");
        } else {
            char file[128], found[PATH_SEARCH_OUT];
            OptFileName("VynFileProf", prof, file, sizeof file);
            for (char* c = file; *c; ++c) *c = static_cast<char>(tolower(static_cast<unsigned char>(*c)));
            PathVarSearch(s, "ZPATH.FILEPROFILES", file, found);
            if (found[0]) {
                StrUpper(prof);
                VarPut(s, "ZFLIST.PROF", prof);
            } else {
                // The field is blanked, but the variable keeps the profile that was in force.
                DLMObjSetText(DLMObjFind(p, "FLISTPROF"), "");
                MsgShowF(s, "", "File Profile not valid:  %s", prof);
            }
        }
    }
    // The two extra bytes leave room for the backslash that is added to a path of full length.
    char path[VYN_PATH_MAX + 2], name[256], dirMask[64];
    FieldText(p, "FLISTPXBPATH", path, VYN_PATH_MAX);
    FieldText(p, "FLISTPXBEXT", name, sizeof name);
    FieldText(p, "FLISTDIRMASK", dirMask, sizeof dirMask);
    bool pathChanged = false, nameChanged = false, maskChanged = false;
    if (p && DLMObjFind(p, "FLISTPXBPATH")) {
        char withSlash[VYN_PATH_MAX + 2];
        StrCopyField(withSlash, path);
        PathAddBackslash(withSlash);
        if (!PathIsDirectory(withSlash)) {
            const char* slash = strrchr(path, '\\');
            if (FileExists(path) && slash) {
                withSlash[slash - path + 1] = 0;
                DLMObjSetText(DLMObjFind(p, "FLISTPXBPATH"), withSlash);
                pathChanged = true;
                MsgShowF(s, "", "Not allowed to specify a file in the Path field. Keeping new path only.\n\n%s", withSlash);
            } else {
                DLMObjSetText(DLMObjFind(p, "FLISTPXBPATH"), FListPathTe(ft));
                MsgShowF(s, "", "The path you specified is not valid:\n\n%s\n\nRestoring last valid path.", path);
            }
        } else {
            // Compared with and without the added backslash, so typing the current directory
            // either way does not count as a change.
            pathChanged = !SameNoCase(withSlash, FListPathTe(ft)) && !SameNoCase(path, FListPathTe(ft));
        }
        if (pathChanged) StrCopyField(path, withSlash);
    }
    if (p && DLMObjFind(p, "FLISTPXBEXT")) nameChanged = !SameNoCase(name, fl->type);
    if (p && DLMObjFind(p, "FLISTDIRMASK") && !SameNoCase(dirMask, fl->dirMask)) {
        // A mask without * or ? is refused and the old one stays in force.
        if (!strpbrk(dirMask, "*?")) {
            MsgShow(s, "", "Field 'DirMask' must have wildcard.");
        } else {
            if (strcmp(fl->recurs, "TRUE") == 0 && strcmp(dirMask, "*") != 0) {
                MsgShowTe(s, "FLIST05", "Recurs = ON, field 'DirMask' coerced to '*'.");
                StrCopyField(dirMask, "*");
            }
            StrCopyField(fl->dirMask, dirMask);
            VarPut(s, "ZFLIST.DIRMASK", dirMask);
            maskChanged = true;
        }
    }
    if (pathChanged) {
        // The new path goes into the first path element, the list's own path and two variables,
        // which have to agree before REFRESH runs. Further paths of a multipath list are not
        // altered here.
        if (fl->paths.head) StrCopyField(fl->paths.head->path, path);
        StrCopyField(fl->path, path);
        VarPut(s, "ZFLISTPXBPATH", path);
        VarPut(s, "ZFLISTPATH", path);
        FListHistoryAdd(Te()->pathHistory, 16, path);
        if (Te()->pathHistory[0]) BufsWrite(s, Te()->pathHistory, "VynPathHistory.txt", 16);
    }
    if (nameChanged) {
        // An emptied name field means *.*, so the list never gets an empty mask from here.
        StrCopyField(fl->type, name[0] ? name : "*.*");
        VarPut(s, "ZFLISTPXBEXT", fl->type);
        FListHistoryAdd(Te()->typeHistory, 16, fl->type);
        if (Te()->typeHistory[0]) BufsWrite(s, Te()->typeHistory, "VynTypeHistory.txt", 16);
    }
    if (pathChanged || nameChanged || maskChanged) {
        // Line commands typed together with a changed field are not read in this Enter, because
        // the return below comes before the pass.
        CallPcmdExecute(s, "REFRESH");
        if (p) PcmdFieldFocus(p);
        if (pathChanged) FListTitleTextTe(s, ft);
        return;
    }
    FListLcmdPass(s, ft);
}
