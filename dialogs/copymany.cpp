// The copy dialogs of File List entries: what both show first, and the copymany commit, one entry
// at a time through the one copy commit.
#include "dialogs/copymany.h"

#include <cstdio>
#include <cstring>

#include <string>
#include <vector>

#include "core/calls.h"
#include "core/msg.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/copydlg.h"
#include "filelist/dirlist.h"
#include "filelist/flist.h"
#include "filelist/flistlcmd.h"

void CopyDialogsPrepare(SessionContext* s, FList* fl) {
    CopyToChoicesBuild(s);
    if (!*VarGet(s, "ZCOPY.OVERWRITE")) VarPut(s, "ZCOPY.OVERWRITE", "PROMPT");
    if (!fl || !fl->dirList) return;
    for (DList* chain : {&fl->dirList->dirs, &fl->dirList->files})
        for (DListNode* n = chain->head; n; n = n->next) reinterpret_cast<DirEntry*>(n)->pending[0] = 0;
}

static const MsgForm kToNoFolder = {"FLIST70", "'TO' field must specify directory."};
static const MsgForm kEscaped = {"FLIST67", "Multi-file COPY cancelled via ESC key at file:  %s"};

CopyManyStep CopyManyCommitRun(SessionContext* s, FList* fl, const char* listPath, const CopyCommitForm& form) {
    void (*say)(SessionContext*, const char*, const char*) = form.say ? form.say : MsgShow;
    char to[VYN_PATH_MAX];
    StrCopyField(to, VarGet(s, "ZCOPY.TO"));
    if (strcmp(to, "*") != 0) {
        char resolved[VYN_PATH_MAX];
        if (PathResolve(listPath, to, resolved, sizeof resolved) != 0 || !PathIsDirectory(resolved)) {
            MsgFormShow(s, say, kToNoFolder);
            return COPYMANY_AGAIN;
        }
        StrCopyField(to, resolved);
    }
    const bool move = strcmp(VarGet(s, "ZCOPY.VERB"), "MOVE") == 0;
    // The paths are taken first: a move takes its entries out of the lists as it goes.
    std::vector<std::string> paths, names;
    for (FListLcmdNode* n = fl->lcmdQueues[move ? FLQ_M : FLQ_C].head; n; n = n->next) {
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
        // The ESC key stops the run at the entry it was pressed at, which is not copied.
        if (UiMainEscapeTaken(s)) {
            MsgFormShow(s, say, kEscaped, names[i].c_str());
            break;
        }
        // One copy at a time, as the copy dialog's commit makes it; its result decides here.
        if (CopyCommitRun(s, paths[i].c_str(), to, move, VarGet(s, "ZCOPY.OVERWRITE"), form) == COPYSTEP_DONE) {
            char title[VYN_PATH_MAX + 8];
            snprintf(title, sizeof title, "COPY %s", names[i].c_str());
            CallMainTitleUpdate(s, title);
        } else if (!asked) {
            asked = true;
            const int yes = MsgAskYesNo(s, "Do you want to CANCEL this operation for all files in this group?") == UI_ANSWER_YES;
            VarPut(s, "ZYESNOANSWER", yes ? "YES" : "NO");
            if (yes) break;
        }
    }
    // Entries freed by a move left the queue through the list upkeep.
    FListLcmdQueueFree(fl, move ? FLQ_M : FLQ_C);
    VarPut(s, "ZCOPY.NEWEXT", "");
    return COPYMANY_DONE;
}
