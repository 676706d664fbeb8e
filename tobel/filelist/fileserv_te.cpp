// File services for File List panels: the verb's word, its service and the entry it marks.
#include "tobel/filelist/fileserv_te.h"

#include <cstdio>
#include <cstring>

#include "core/dialogstep.h"
#include "core/tasks.h"
#include "core/vars.h"

#include "core/session.h"
#include "filelist/dirlist.h"
#include "filelist/fileserv.h"
#include "filelist/flistlayout.h"
#include "filelist/flistlcmd.h"
#include "tobel/filelist/flist_te.h"
#include "tobel/filelist/flistlcmd_te.h"
#include "tobel/core/msg_te.h"

// A one-letter verb as the line command's word ("COPY" and "MOVE" without the dots of the
// dialog's word); S, '/' and any other text stay as they are.
static const char* VerbWord(const char* verb, char* word) {
    if (!verb[0] || verb[1] || strchr("S/", verb[0]) || FListLcmdWord(verb, word) != 0) return verb;
    if (char* dots = strstr(word, "...")) *dots = 0;
    return word;
}

// The answer of the rename dialog shown for the R line command and the RENAME verb.
static int RenameAnswerTe(SessionContext* s, const char* name, int result) {
    DialogResultDispatch(s, name, result, DlgRenameCommitTe);
    return 0;
}

FList* FListMarkedTe(SessionContext*) {
    FListTe* ft = FListTeCurrent();
    return ft ? ft->fl : nullptr;
}

static const FileServForm kFileServTobel = {
    .verbs = "BROWSE EDIT VIEW DELETE SHRED OPEN PRINT TOUCH USERCMD RENAME RESTORE INFO ENCRYPT",
    .markedList = FListMarkedTe,
    .goneLeaves = 1,
    .userCmdDone = 1,
    .openDir = {"FILESERV45", "Can not apply 'Open' verb to a directory."},
    .printDir = {"FLIST65", "Print not allowed on directory."},
    .printMissing = {"FILESERV25", "%s does not exist."},
    .touchDir = {"FILESERV55", "Can not TOUCH directory."},
    .touchFailed = {"FILESERV60", "Unable to change date and time on file:\n\n%s"},
    .renameAnswer = RenameAnswerTe,
    .say = MsgShowTe,
};

int FileServTe(SessionContext* s, const char* path, const char* verb) {
    char letterWord[16];
    const char* word = VerbWord(verb ? verb : "", letterWord);
    const int rc = FileServIn(s, path, word, kFileServTobel);
    // The request and its outcome, as the dialog FSRESULT shows them.
    VarPut(s, "FsResult.Verb", word);
    VarPut(s, "FsResult.Path", path ? path : "");
    char result[64];
    static const char* const asking[] = {"RENAME", "INFO", "ENCRYPT", "USERCMD"};  // go on in a dialog
    bool asks = false;
    for (const char* w : asking) asks = asks || !strcmp(word, w);
    if (rc == 0) snprintf(result, sizeof result, asks ? "its dialog was shown" : "completed");
    else snprintf(result, sizeof result, "failed (result %d)", rc);
    VarPut(s, "FsResult.Result", result);
    return rc;
}

void DlgRenameCommitTe(SessionContext* s) {
    char current[VYN_PATH_MAX], wanted[VYN_PATH_MAX];
    StrCopyField(current, VarGet(s, "Rename.OldName"));
    StrCopyField(wanted, VarGet(s, "Rename.NewName"));
    const char* slash = strrchr(current, '\\');
    const bool same = !strcmp(slash ? slash + 1 : current, wanted);
    if (wanted[0] && !same && FileRenameApply(s) != 0) {
        // Refused or failed (the message is out): the dialog stays with what the user typed.
        DialogOpen(s, "rename", DlgRenameCommitTe);
        return;
    }
    if (wanted[0] && !same)
        if (FListTe* ft = FListTeCurrent())
            if (DirEntry* e = FListEntryMark(s, ft->fl, current, DIRACT_RENAME)) DirEntryNameSet(e, wanted);
    if (DialogTaskOnTop(s, "rename")) TaskFreeTop(s);
    FListLcmdRunNext(s, "R");
}
