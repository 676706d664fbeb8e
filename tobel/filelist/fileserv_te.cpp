// File services for File List panels: the verb's word, its service and the entry it marks.
#include "tobel/filelist/fileserv_te.h"

#include "core/dialogstep.h"
#include "core/tasks.h"
#include "core/session.h"
#include "filelist/fileserv.h"
#include "tobel/filelist/flist_te.h"
#include "tobel/filelist/flistlcmd_te.h"
#include "tobel/core/msg_te.h"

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
    const char* word = FileServVerbWord(verb ? verb : "", letterWord);
    const int rc = FileServIn(s, path, word, kFileServTobel);
    // The request and its outcome, as the dialog FSRESULT shows them.
    FileServResultKeep(s, path, word, rc);
    return rc;
}

void DlgRenameCommitTe(SessionContext* s) {
    if (FileRenameCommit(s, FListMarkedTe(s)) != 0) {
        // Refused or failed (the message is out): the dialog stays with what the user typed.
        DialogOpen(s, "rename", DlgRenameCommitTe);
        return;
    }
    if (DialogTaskOnTop(s, "rename")) TaskFreeTop(s);
    FListLcmdRunNext(s, "R");
}
