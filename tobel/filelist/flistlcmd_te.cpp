// The Enter action of a File List panel: the command field, the changed header fields and the
// line commands of the list rows, run by the shared engine in this edition's form.
#include "tobel/filelist/flistlcmd_te.h"

#include <cassert>
#include <cstdio>
#include <cstring>

#include "core/calls.h"
#include "core/history.h"
#include "core/pathsearch.h"
#include "core/memory.h"
#include "core/msg.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/vars.h"
#include "filelist/dirlist.h"
#include "filelist/flistbar.h"
#include "filelist/flist.h"
#include "filelist/flistcmds.h"
#include "filelist/flistlcmd.h"
#include "filelist/flistview.h"
#include "shell/cmdkeep.h"
#include "tobel/filelist/fileserv_te.h"
#include "tobel/filelist/flistcopy_te.h"
#include "tobel/filelist/flistpanel_te.h"
#include "tobel/filelist/flist_te.h"
#include "tobel/core/keys_te.h"
#include "tobel/core/msg_te.h"
#include "tobel/core/panel_te.h"
#include "tobel/core/stack_te.h"
#include "tobel/core/session_te.h"

static DirEntry* EntryOf(DListNode* n) { return reinterpret_cast<DirEntry*>(n); }

// ---------------------------------------------------------------------------------------------
// This edition's form of the line-command run

// The next build puts the caret on the entry.
static void CursorKeepTe(FList* fl, DirEntry* e) {
    if (FListTe* ft = FListTeOf(fl)) ft->stickyIndex = FListEntryLine(fl, e);
}

// A directory opened from the list (the recursion option already off): a File List of it in this
// one's place, its path the panel's and the top of the path history.
static void DrillTe(SessionContext* s, FList* fl, const char* dir) {
    FListReplaceTe(s, fl, dir);
    FList* now = FListCurrent(s);
    if (!FListTeCurrent() || !now || now == fl) return;
    char p[VYN_PATH_MAX];
    StrCopyField(p, FListPathTe(FListTeCurrent()));
    const size_t len = strlen(p);
    if (len > 1 && p[len - 1] == '\\' && p[len - 2] != ':') p[len - 1] = 0;
    VarPut(s, "ZFLISTPXBPATH", p);
    HistoryAdd(s, HISTORY_PATHS, p);
    HistoryWrite(s, HISTORY_PATHS);
}

static void CopyDialogTe(SessionContext* s, int many) {
    if (many) FListCopyManyOpen(s);
    else FListCopyOpenTe(s);
}

static void RedrawTe(SessionContext* s, FList* fl, int how) {
    FListTe* ft = FListTeOf(fl);
    if (!ft) return;
    FListCountsTe(ft);
    if (how == FLR_ROWS) {
        FListPanelBuild(s, ft);
        return;
    }
    // At the end of the run the panel is drawn only when the list is what it shows.
    if (how == FLR_DONE) {
        if (FListTeCurrent() != ft || strcmp(PanelTopKind(), "filelist") != 0) return;
        FListActionWordsRefresh(s);
    }
    FListTeRepaint(s, fl);
}

const FListLcmdForm kFListLcmdTobel = {
    .byKind = 1,
    .userLcmds = 1,
    .slashList = 0,
    .copyReset = 0,
    .markFirst = 0,
    .folderWatch = 0,
    .repositionEach = 0,
    .excludeMovesTop = 0,
    .deleteLowersTop = 0,
    .opensDirLast = 0,
    .refusalFocus = 0,
    .massOpenId = "FLIST47",
    .printDir = {"FLIST65", "Print not allowed on directory."},
    .noEnd = {"FLIST55", "Expected end for '%s' block, no more line commands found, can not continue."},
    .conflict = {"FLIST50", "Line command conflict, expected '%s', got '%s' instead, can not continue."},
    .say = MsgShowTe,
    .service = FileServTe,
    .drill = DrillTe,
    .cursorKeep = CursorKeepTe,
    .copyDialog = CopyDialogTe,
    .redraw = RedrawTe,
};

void FListLcmdRunNext(SessionContext* s, const char* letter) {
    if (!FListLcmdNext(s, letter)) PanelBack(s);
}

// ---------------------------------------------------------------------------------------------
// Reading the fields

char FListModeLetterTe(FList* fl) {
    const FListTe* ft = FListTeOf(fl);
    return ft && ft->modeChar ? ft->modeChar : 'B';
}

void FListPendingSetTe(const FListTe* ft, DirEntry* e, const char* text) {
    StrCopyField(e->pending, text);
    if (!strcmp(e->pending, "S")) e->pending[0] = FListModeLetterTe(ft->fl);
    else if (!strcmp(e->pending, "SS")) e->pending[0] = e->pending[1] = FListModeLetterTe(ft->fl);
}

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
        DLMObjSetText(o, "");
        DirEntry* e = ft->rowKind[i] == FROW_ENTRY ? ft->rowEntry[i] : nullptr;
        if (!e) continue;
        if (!text[0]) {
            e->pending[0] = 0;
            continue;
        }
        StrUpper(text);
        if (e->isDir && strchr("SBEV", text[0])) {
            if (text[1] == text[0] && !text[2]) {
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
        FListPendingSetTe(ft, e, text);
    }
}

void FListLcmdPass(SessionContext* s, FListTe* ft) {
    FList* fl = ft->fl;
    if (!fl->dirList) return;
    if (ft->selectionActive) {
        char cmd[32];
        StrCopyField(cmd, ft->selectionCommand[0] ? ft->selectionCommand : "S");
        StrUpper(cmd);
        if (!strcmp(cmd, "S")) cmd[0] = FListModeLetterTe(ft->fl);
        for (DList* chain : {&fl->dirList->dirs, &fl->dirList->files})
            for (DListNode* n = chain->head; n; n = n->next)
                if (EntryOf(n)->selected) StrCopyField(EntryOf(n)->pending, cmd);
        FListSelectClear(fl);
        ft->selectionActive = 0;
    } else {
        FListLcmdParse(s, ft);
    }
    FListLcmdsRun(s);
}

// ---------------------------------------------------------------------------------------------
// Enter

static void FieldText(TextPanel* p, const char* name, char* out, int size) {
    out[0] = 0;
    PanelObj* o = p ? DLMObjFind(p, name) : nullptr;
    if (!o) return;
    char* buf = static_cast<char*>(MemAlloc(static_cast<uint32_t>(o->contentWidth + 1)));
    DLMObjTextGet(o, buf);
    StrCopyField(out, static_cast<size_t>(size), buf);
    MemFree(buf);
}

static bool SameNoCase(const char* a, const char* b) { return _stricmp(a, b) == 0; }

// How this edition words a directory mask typed into its field that it refuses or changes.
static const FListDirMaskForm kDirMaskTobel = {
    {"", "Field 'DirMask' must have wildcard."}, {"FLIST05", "Recurs = ON, field 'DirMask' coerced to '*'."}, MsgShowTe};

void FListPanelInput(SessionContext* s) {
    TextPanel* p = Te()->panel;
    char command[512] = "";
    if (p) PcmdFieldTextGet(p, command);
    char run[512];
    const CmdFieldRun typed = CmdFieldRunOf(command);
    StrCopyField(run, typed.command);
    if (!typed.keep && p && command[0]) PcmdFieldSet(p, "");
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
    if (p && DLMObjFind(p, "FLISTPROF") && !SameNoCase(prof, VarGet(s, "ZFLIST.PROF"))) {
        if (!prof[0]) {
            VarPut(s, "ZFLIST.PROF", "[Auto]");
        } else {
            char found[PATH_SEARCH_OUT];
            if (StoredObjFind(s, "ZPATH.FILEPROFILES", "VynFileProf", prof, found)) {
                StrUpper(prof);
                VarPut(s, "ZFLIST.PROF", prof);
            } else {
                DLMObjSetText(DLMObjFind(p, "FLISTPROF"), "");
                MsgShowF(s, "", "File Profile not valid:  %s", prof);
            }
        }
    }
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
            pathChanged = !SameNoCase(withSlash, FListPathTe(ft)) && !SameNoCase(path, FListPathTe(ft));
        }
        if (pathChanged) StrCopyField(path, withSlash);
    }
    if (p && DLMObjFind(p, "FLISTPXBEXT")) nameChanged = !SameNoCase(name, fl->type);
    if (p && DLMObjFind(p, "FLISTDIRMASK") && !SameNoCase(dirMask, fl->dirMask)) {
        const int step = FListDirMaskTake(s, fl, dirMask, kDirMaskTobel);
        maskChanged = step == FLMASK_TAKEN || step == FLMASK_COERCED;
    }
    if (pathChanged) {
        if (fl->paths.head) StrCopyField(fl->paths.head->path, path);
        StrCopyField(fl->path, path);
        VarPut(s, "ZFLISTPXBPATH", path);
        VarPut(s, "ZFLISTPATH", path);
        HistoryAdd(s, HISTORY_PATHS, path);
        HistoryWrite(s, HISTORY_PATHS);
    }
    if (nameChanged) {
        StrCopyField(fl->type, name[0] ? name : "*.*");
        VarPut(s, "ZFLISTPXBEXT", fl->type);
        HistoryAdd(s, HISTORY_TYPES, fl->type);
        HistoryWrite(s, HISTORY_TYPES);
    }
    if (pathChanged || nameChanged || maskChanged) {
        CallPcmdExecute(s, "REFRESH");
        if (p) PcmdFieldFocus(p);
        // The title names the list's path whatever of its fields changed.
        FListTitleTextTe(s, ft);
        return;
    }
    FListLcmdPass(s, ft);
}
