// COPY and MOVE of File List entries through the copy dialogs.
#include "tobel/filelist/flistcopy_te.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include <string>
#include <vector>

#include "core/calls.h"
#include "core/dialogstep.h"
#include "core/ui.h"
#include "core/fileopmsg.h"
#include "core/msg.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "dialogs/commondlg.h"
#include "dialogs/copydlg.h"
#include "filelist/dirlist.h"
#include "filelist/flistbatch.h"
#include "filelist/flist.h"
#include "filelist/flistlayout.h"
#include "filelist/flistlcmd.h"
#include "tobel/filelist/flistlcmd_te.h"
#include "filelist/flistpaths.h"
#include "tobel/filelist/flist_te.h"
#include "tobel/core/calls_te.h"
#include "tobel/core/msg_te.h"
#include "tobel/core/stack_te.h"

// The commit step of each copy dialog.
static DialogCommitFn CommitOf(const char* dialog) {
    return !strcmp(dialog, "copymany") ? FListCopyManyCommit : DlgCopyCommitTe;
}

// The dialog comes again, as the user left its fields, for them to be corrected.
static void CopyDialogAgain(SessionContext* s, const char* dialog) {
    DialogPanelDrop(s, dialog, 0);
    DialogOpen(s, dialog, CommitOf(dialog));
}

// What both copy dialogs show first: the recent targets as choices, PROMPT when no overwrite mode
// was chosen yet, and no line command left pending in the File List (the queue of a copymany run
// keeps its entries).
static void CopyDialogPrepare(SessionContext* s) {
    CopyToChoicesBuild(s);
    if (!*VarGet(s, "ZCOPY.OVERWRITE")) VarPut(s, "ZCOPY.OVERWRITE", "PROMPT");
    FListTe* ft = FListTeCurrent();
    if (!ft || !ft->fl->dirList) return;
    for (DList* chain : {&ft->fl->dirList->dirs, &ft->fl->dirList->files})
        for (DListNode* n = chain->head; n; n = n->next) reinterpret_cast<DirEntry*>(n)->pending[0] = 0;
}

void FListCopyOpenTe(SessionContext* s) {
    CopyDialogPrepare(s);
    DialogOpen(s, "copy", DlgCopyCommitTe);
}

void FListCopyManyOpen(SessionContext* s) {
    CopyDialogPrepare(s);
    VarPut(s, "ZCOPY.NEWEXT", "");
    DialogOpen(s, "copymany", FListCopyManyCommit);
}

void DlgCopyToBrowse(SessionContext* s) {
    if (!FListPathTe(FListTeCurrent())[0]) return;
    char folder[VYN_PATH_MAX] = "";
    FolderBrowseDialog(s, folder, sizeof folder);
    if (folder[0]) {
        CallDialogFieldsTakeTe(s);  // what was typed stays when the dialog is shown again
        VarPut(s, "ZCOPY.TO", folder);
        VarSetPersistent(s, "ZCOPY.TO", 1);
    }
    PanelReshow(s);
}

void FListEntryMarkCopied(SessionContext* s, const char* path) {
    if (FListTe* ft = FListTeCurrent()) FListEntryMark(s, ft->fl, path, DIRACT_COPY);
}

static const CopyDirForm kCopyDirTobel = {{"FILESERV90", "Created directory:\n\n%s"}, 1, MsgShowTe};

static int CopyDirectory(SessionContext* s, const char* from, const char* target, bool move, const char* mode) {
    if (CopyRootRefused(s, from)) return -1;
    if (VarGet(s, "ZCOPY.NEWEXT")[0])
        MsgShow(s, "",
                "Not allowed to change file extension when copying whole directory to directory.\n\nAfter copy, use File "
                "List primary command RENEXT to rename file extensions.");
    char to[VYN_PATH_MAX];
    if (CopyDirInto(s, from, target, to, move ? "M" : "C", kCopyDirTobel) != COPYDIR_GO) return -1;
    const int rc = DirTreeCopy(s, from, to, mode);
    if (rc == -2) {
        // Files kept at the target (overwrite NEVER or the user's No): the source stays whole.
        MsgShowF(s, "", "%s stopped at a file that already exists at the target; the source is kept:\n\n%s",
                 move ? "Move" : "Copy", from);
        return -1;
    }
    if (rc != 0) {
        FileOpResultMsg(s, from, move ? "M" : "C");
        return -1;
    }
    if (!move) {
        FListEntryMarkCopied(s, from);
        return 0;
    }
    if (TreeHoldsDotEntries(from)) {
        MsgShowF(s, "", "Directory copied; the source is kept because it holds names beginning with '.', which are not "
                        "copied:\n\n%s", from);
        return 0;
    }
    if (DirTreeDelete(s, from) == 0) FListsPathRemove(s, from);
    return 0;
}

static const CopyFileForm kCopyFileTobel = {{"COPY05", "Copy to SELF created new file:\n\n%s"}, 1, 0, MsgShowTe};

static int CopyFile1(SessionContext* s, const char* from, char* to, bool move, const char* mode) {
    const int where = CopyFileTarget(s, from, to, PathIsDirectory(to) != 0, move, move ? "M" : "C", kCopyFileTobel);
    if (where == COPYFILE_STOPPED) return -2;
    if (where == COPYFILE_AGAIN) return -1;
    const int rc = FileCopy(s, from, to, mode);
    if (rc == -2) {
        // The target was kept (overwrite NEVER or the user's No): nothing moved, the source stays.
        MsgShowF(s, "", "Target exists and was not replaced; the source is kept:\n\n%s", to);
        return -1;
    }
    if (rc != 0) {
        FileOpResultMsg(s, from, move ? "M" : "C");
        return -1;
    }
    if (move) {
        if (FileDelete(s, from) == 0) FListsPathRemove(s, from);
    } else {
        FListEntryMarkCopied(s, from);
    }
    FListEntryRefresh(s, to);
    return 0;
}

int FListCopyRunTe(SessionContext* s) {
    const bool move = strcmp(VarGet(s, "ZCOPY.VERB"), "MOVE") == 0;
    char from[VYN_PATH_MAX], to[VYN_PATH_MAX];
    StrCopyField(from, VarGet(s, "Copy.From"));
    StrCopyField(to, VarGet(s, "ZCOPY.TO"));
    const bool dir = PathIsDirectory(from) != 0;
    if (!to[0]) {
        MsgShowTe(s, "FLIST95", "'To' field must be specified.");
        return -1;
    }
    if (!strcmp(to, "*")) {
        if (dir) {
            MsgShow(s, "", "Not allowed to copy directory to self.");
            return -1;
        }
        const char* slash = strrchr(from, '\\');
        if (slash) to[0] = 0, strncat(to, from, static_cast<size_t>(slash - from + 1));
        if (strlen(to) > 3 && to[strlen(to) - 1] == '\\') to[strlen(to) - 1] = 0;
    } else if (to[1] == ':' && to[2] != '\\' && to[0] != '\\') {
        MsgShowTe(s, "FLIST93", "'To' file specification missing path separator.");
        return -1;
    }
    CopyToRecentPush(s, to);
    char base[VYN_PATH_MAX];
    StrCopyField(base, from);
    if (!dir) {
        char* slash = strrchr(base, '\\');
        if (slash) slash[1] = 0;
    }
    char target[VYN_PATH_MAX];
    if (PathResolve(base, to, target, sizeof target) != 0) {
        FileOpResultMsg(s, to, move ? "M" : "C");
        return -1;
    }
    if (!strcmp(target, from)) {
        MsgShowTe(s, "FLIST80", "'To' name must be different than 'From' name.");
        return -1;
    }
    VarPut(s, "ZCOPY.TO", to);
    VarSetPersistent(s, "ZCOPY.TO", 1);
    if (strpbrk(target, "*?")) {
        MsgShowTe(s, "FLIST85", "Not allowed to specify wildcard in TO file, specify directory only.");
        return -1;
    }
    const char* mode = VarGet(s, "ZCOPY.OVERWRITE");
    if (dir) {
        if (CopyIntoItselfRefused(s, from, target, move ? "move" : "copy") || CopyTargetDirMake(s, target) != 0)
            return -1;
        return CopyDirectory(s, from, target, move, mode);
    }
    return CopyFile1(s, from, target, move, mode);
}

void DlgCopyCommitTe(SessionContext* s) {
    if (FListCopyRunTe(s) != 0) {
        CopyDialogAgain(s, "copy");
        return;
    }
    DialogPanelDrop(s, "copy", 1);  // its task, and its panel when it has one
    if (FListTe* ft = FListTeCurrent()) FListTeRepaint(s, ft->fl);
}

void FListCopyManyCommit(SessionContext* s) {
    FListTe* ft = FListTeCurrent();
    if (!ft) return;
    char to[VYN_PATH_MAX];
    StrCopyField(to, VarGet(s, "ZCOPY.TO"));
    if (strcmp(to, "*") != 0) {
        char resolved[VYN_PATH_MAX];
        if (PathResolve(FListPathTe(ft), to, resolved, sizeof resolved) != 0 || !PathIsDirectory(resolved)) {
            MsgShowTe(s, "FLIST70", "'TO' field must specify directory.");
            CopyDialogAgain(s, "copymany");
            return;
        }
        StrCopyField(to, resolved);
    }
    const bool move = strcmp(VarGet(s, "ZCOPY.VERB"), "MOVE") == 0;
    // The paths are taken first: a move takes its entries out of the lists as it goes.
    std::vector<std::string> paths, names;
    for (FListLcmdNode* n = ft->fl->lcmdQueues[move ? FLQ_M : FLQ_C].head; n; n = n->next) {
        char path[2 * VYN_PATH_MAX];
        DirEntryFullPath(n->entry, path, sizeof path);
        paths.push_back(path);
        names.push_back(n->entry->name);
    }
    bool asked = false;
    for (size_t i = 0; i < paths.size(); ++i) {
        VarPut(s, "Copy.From", paths[i].c_str());
        VarPut(s, "ZCOPY.TO", to);
        VarSetPersistent(s, "ZCOPY.TO", 1);
        const bool escape = UiMainEscapeTaken(s) != 0;
        if (escape) MsgShowTeF(s, "FLIST67", "Multi-file COPY cancelled via ESC key at file:  %s", names[i].c_str());
        // One copy at a time, as the copy dialog's commit makes it; its result decides here.
        if (FListCopyRunTe(s) == 0) {
            char title[VYN_PATH_MAX + 8];
            snprintf(title, sizeof title, "COPY %s", names[i].c_str());
            CallMainTitleUpdate(s, title);
        } else if (!asked) {
            asked = true;
            const int yes = MsgAskYesNo(s, "Do you want to CANCEL this operation for all files in this group?") == UI_ANSWER_YES;
            VarPut(s, "ZYESNOANSWER", yes ? "YES" : "NO");
            if (yes) break;
        }
        if (escape) break;
    }
    // Entries freed by a move left the queue through the list upkeep.
    FListLcmdQueueFree(ft->fl, move ? FLQ_M : FLQ_C);
    VarPut(s, "ZCOPY.NEWEXT", "");
    DialogPanelDrop(s, "copymany", 1);
    if (FListTeCurrent() == ft) FListTeRepaint(s, ft->fl);
}
