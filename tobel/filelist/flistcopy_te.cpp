// COPY and MOVE of File List entries through the copy dialogs.
#include "tobel/filelist/flistcopy_te.h"

#include <cstring>

#include "core/dialogstep.h"
#include "core/session.h"
#include "core/vars.h"
#include "dialogs/browsebutton.h"
#include "dialogs/copycommit.h"
#include "dialogs/copydlg.h"
#include "filelist/flist.h"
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

void FListCopyOpenTe(SessionContext* s) {
    CopyDialogsPrepare(s, FListMarkedTe(s));
    DialogOpen(s, "copy", DlgCopyCommitTe);
}

void FListCopyManyOpen(SessionContext* s) {
    CopyDialogsPrepare(s, FListMarkedTe(s));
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
    if (CopyManyCommitRun(s, ft->fl, FListPathTe(ft), kCopyCommitTobel) == COPYMANY_AGAIN) {
        CopyDialogAgain(s, "copymany");
        return;
    }
    DialogPanelDrop(s, "copymany", 1);
    if (FListTeCurrent() == ft) FListTeRepaint(s, ft->fl);
}
