// The Enter action of a File List panel: the command field, the changed header fields and the
// line commands of the list rows, run by the shared engine in this edition's form.
#include "tobel/filelist/flistlcmd_te.h"

#include <cstdio>
#include <cstring>

#include "core/calls.h"
#include "core/memory.h"
#include "core/msg.h"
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
    FListPathKept(s, p);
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

void FListLcmdParse(SessionContext* s, FListTe* ft) {
    TextPanel* p = Te()->panel;
    FListLcmdTyping typing{};
    for (int i = 0; p && i < ft->listRowCount && i < FLISTTE_ROWS; ++i) {
        char name[32];
        snprintf(name, sizeof name, "FLISTLCMD.%d", i);
        PanelObj* o = DLMObjFind(p, name);
        if (!o) continue;
        char text[16] = "";
        DLMObjTextGet(o, text);
        DLMObjSetText(o, "");
        DirEntry* e = ft->rowKind[i] == FROW_ENTRY ? ft->rowEntry[i] : nullptr;
        if (e) FListLcmdTyped(s, e, text, FListModeLetterTe(ft->fl), &typing);
    }
}

void FListLcmdPass(SessionContext* s, FListTe* ft) {
    FList* fl = ft->fl;
    if (!fl->dirList) return;
    if (ft->selectionActive) {
        FListSelectedTake(fl, ft->selectionCommand, FListModeLetterTe(fl));
        ft->selectionActive = 0;
    } else {
        FListLcmdParse(s, ft);
    }
    FListLcmdsRun(s);
}

// ---------------------------------------------------------------------------------------------
// Enter

// The text of a header field as typed (size bytes at most), or null when the panel has no such field.
static const char* FieldText(TextPanel* p, const char* name, char* out, int size) {
    out[0] = 0;
    PanelObj* o = p ? DLMObjFind(p, name) : nullptr;
    if (!o) return nullptr;
    char* buf = static_cast<char*>(MemAlloc(static_cast<uint32_t>(o->contentWidth + 1)));
    DLMObjTextGet(o, buf);
    StrCopyField(out, static_cast<size_t>(size), buf);
    MemFree(buf);
    return out;
}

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
    // The header fields the panel shows, read as typed and taken by the shared step.
    char path[VYN_PATH_MAX + 2], name[256], dirMask[64], prof[64];
    const FListFieldsTyped typedFields = {
        FieldText(p, "FLISTPXBPATH", path, VYN_PATH_MAX), FieldText(p, "FLISTPXBEXT", name, sizeof name),
        FieldText(p, "FLISTDIRMASK", dirMask, sizeof dirMask), FieldText(p, "FLISTPROF", prof, sizeof prof)};
    const FListFieldsTaken taken = FListFieldsTake(s, ft->fl, FListPathTe(ft), typedFields, kDirMaskTobel);
    if (taken.profEmptied) DLMObjSetText(DLMObjFind(p, "FLISTPROF"), "");
    if (taken.pathShown) DLMObjSetText(DLMObjFind(p, "FLISTPXBPATH"), taken.path);
    if (taken.changed) {
        CallPcmdExecute(s, "REFRESH");
        if (p) PcmdFieldFocus(p);
        // The title names the list's path whatever of its fields changed.
        FListTitleTextTe(s, ft);
        return;
    }
    FListLcmdPass(s, ft);
}
