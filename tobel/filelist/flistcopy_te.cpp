// COPY and MOVE of File List entries through the copy dialogs.
#include "tobel/filelist/flistcopy_te.h"

#include <cstdio>
#include <cstring>

#include <string>
#include <vector>

#include "core/calls.h"
#include "core/dialogstep.h"
#include "core/msg.h"
#include "core/ui.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/vars.h"
#include "dialogs/browsebutton.h"
#include "dialogs/copycommit.h"
#include "dialogs/copydlg.h"
#include "filelist/dirlist.h"
#include "filelist/flist.h"
#include "filelist/flistlcmd.h"
#include "tobel/filelist/fileserv_te.h"
#include "tobel/filelist/flist_te.h"
#include "tobel/core/calls_te.h"
#include "tobel/core/msg_te.h"
#include "tobel/core/stack_te.h"

// Commit of the dialog "copy": the copy, then the dialog again after a failure or back after a
// success.
static void DlgCopyCommitTe(SessionContext* s);
// Commit of the dialog "copymany": each entry of the C or M queue in turn.
static void FListCopyManyCommit(SessionContext* s);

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

// The chosen folder is the target, kept for the next session.
static void CopyToChosen(SessionContext* s, const char* folder) {
    VarPut(s, "ZCOPY.TO", folder);
    VarSetPersistent(s, "ZCOPY.TO", 1);
}

void DlgCopyToBrowse(SessionContext* s) {
    if (!FListPathTe(FListTeCurrent())[0]) return;
    // What was typed stays when the dialog is shown again; a cancel shows it as it is.
    static const BrowseForm kForm = {CallDialogFieldsTakeTe, PanelReshow, false, nullptr, nullptr, CopyToChosen};
    if (!BrowseButtonRun(s, {BROWSE_FOLDER, nullptr}, kForm)) PanelReshow(s);
}

// How this edition words and orders the commit of its copy dialogs.
static const CopyCommitForm kCopyCommitTobel = {
    .recentFirst = 0,
    .fromGone = {"", nullptr},
    .parentPrefix = 0,
    .toEmpty = {"FLIST95", "'To' field must be specified."},
    .starDir = {"", "Not allowed to copy directory to self."},
    .driveNoSeparator = {"FLIST93", "'To' file specification missing path separator."},
    .wildcard = {"FLIST85", "Not allowed to specify wildcard in TO file, specify directory only."},
    .resolved = 1,
    .sameAsFrom = {"FLIST80", "'To' name must be different than 'From' name."},
    .toKept = 1,
    .runGoesOn = 0,
    .intoItselfFirst = 1,
    .slashCopiesContents = 0,
    .dir = {{"FILESERV90", "Created directory:\n\n%s"}, 1, MsgShowTe},
    .dirIntoVerb = nullptr,
    .treeKept = {{"", "Copy stopped at a file that already exists at the target; the source is kept:\n\n%s"},
                 {"", "Move stopped at a file that already exists at the target; the source is kept:\n\n%s"}},
    .keptNamesSource = 1,
    .dotsKept = {"", "Directory copied; the source is kept because it holds names beginning with '.', which are not "
                     "copied:\n\n%s"},
    .file = {{"COPY05", "Copy to SELF created new file:\n\n%s"}, 1, 0, MsgShowTe},
    .fileVerbByMove = 1,
    .unknownModeAsks = 0,
    .targetKept = {"", "Target exists and was not replaced; the source is kept:\n\n%s"},
    .declinedSaid = 1,
    .markedList = FListMarkedTe,
    .say = MsgShowTe,
};

int FListCopyRunTe(SessionContext* s) {
    const CopyCommitStep step = CopyCommitRun(s, VarGet(s, "Copy.From"), VarGet(s, "ZCOPY.TO"),
                                              strcmp(VarGet(s, "ZCOPY.VERB"), "MOVE") == 0,
                                              VarGet(s, "ZCOPY.OVERWRITE"), kCopyCommitTobel);
    return step == COPYSTEP_DONE ? 0 : step == COPYSTEP_STOPPED ? -2 : -1;
}

static void DlgCopyCommitTe(SessionContext* s) {
    if (FListCopyRunTe(s) != 0) {
        CopyDialogAgain(s, "copy");
        return;
    }
    DialogPanelDrop(s, "copy", 1);  // its task, and its panel when it has one
    if (FListTe* ft = FListTeCurrent()) FListTeRepaint(s, ft->fl);
}

static void FListCopyManyCommit(SessionContext* s) {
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
