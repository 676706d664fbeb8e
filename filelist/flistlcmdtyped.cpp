// Line commands typed beside File List entries, or given to the entries selected, taken as the
// entries' pending commands.
#include "filelist/flistlcmdtyped.h"

#include <cstring>

#include "core/msg.h"
#include "core/session.h"
#include "filelist/dirlist.h"
#include "filelist/flist.h"
#include "filelist/flistcmds.h"

// Turns line commands typed on a screen, or one given to the whole selection, into the entries'
// pending text. A typed command passes the directory checks before it is stored, and a refused one
// leaves the entry's earlier pending text as it was. Those checks rely on what the caller's
// FListLcmdTyping remembers, so one struct, zeroed beforehand, has to serve all entries of a
// reading.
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
    // Empty text has already returned; strchr would otherwise match its terminating null.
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
    // Works on a copy, as StrUpper writes in place and the caller's command is const.
    StrCopyField(cmd, command[0] ? command : "S");
    StrUpper(cmd);
    if (!strcmp(cmd, "S")) cmd[0] = mode;
    for (DList* chain : {&fl->dirList->dirs, &fl->dirList->files})
        for (DListNode* n = chain->head; n; n = n->next)
            if (reinterpret_cast<DirEntry*>(n)->selected) StrCopyField(reinterpret_cast<DirEntry*>(n)->pending, cmd);
    FListSelectClear(fl);
}
