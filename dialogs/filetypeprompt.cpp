// NEWEXT and NOMATCHONFP: their answers put where the File List and the profile choice read them.
#include "dialogs/filetypeprompt.h"

#include "core/msg.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"

void DlgNewExtCommit(SessionContext* s) {
    const char* mask = VarGet(s, "NewExt.Ext");
    while (*mask == ' ') mask++;
    if (!*mask) {
        TaskPop(s);
        MsgShow(s, "", "No file extension specified, dialog ignored.");
        return;
    }
    VarPut(s, "ZFLIST.TYPE", mask);
    VarPushValue(s, "ZFLIST.TYPE", mask);
    TaskPop(s);
}

void DlgNoMatchOnFPCommit(SessionContext* s) {
    const char* profile = VarGet(s, "NoMatchOnFP.FileProf");
    if (*profile) VarPut(s, "ZNOMATCHRESPONSE", profile);
    // The file being opened goes on: no other task is activated.
    TaskFreeTop(s);
}
