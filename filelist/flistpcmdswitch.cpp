// The File List command switch: runs a File List primary command on the File List of the head task.
#include "filelist/flistpcmdswitch.h"

#include <cstring>

#include "core/msg.h"
#include "core/session.h"
#include "core/vars.h"
#include "filelist/flist.h"
#include "filelist/flistcmdcodes.h"
#include "filelist/flistbatch.h"
#include "filelist/flistcmds.h"
#include "filelist/flistfind.h"
#include "filelist/flistforeach.h"
#include "filelist/flistrename.h"
#include "filelist/flistview.h"

// Whether the File List is still one of the session's (a command may have ended it).
static int Listed(SessionContext* s, const FList* fl) {
    for (DListNode* n = s->flistList.head; n; n = n->next)
        if (reinterpret_cast<FList*>(n) == fl) return 1;
    return 0;
}

// The commands that change the list their own way; the edition draws it again after them.
static void ListCmd(SessionContext* s, FList* fl, const char* params, uint32_t code) {
    switch (code) {
    case PCMD_FLIST_CHANGE: FListChange(s, params); return;
    case PCMD_FLIST_EXCLUDE: FListExclude(s, params); return;
    case PCMD_FLIST_FOREACH: FListForeach(s, params); return;
    case PCMD_FLIST_FIND: FListFind(s, params); return;
    case PCMD_FLIST_SETEOR: FListSetEor(s, params); return;
    case PCMD_FLIST_LEFT: FListLeft(s, params); return;
    case PCMD_FLIST_LOCATE: FListLocate(s, params); return;
    case PCMD_FLIST_REFRESH: FListRefresh(s); return;
    case PCMD_FLIST_RESET: FListReset(s, params); return;
    case PCMD_FLIST_RIGHT: FListRight(s, params); return;
    case PCMD_FLIST_SHOW: FListShow(s, params); return;
    case PCMD_FLIST_MAXRECLEN: FListMaxRecLen(s, params); return;
    case PCMD_FLIST_CONFIRM: FListConfirm(s, params); return;
    case PCMD_FLIST_PRINT: FListPrint(s); return;
    default: break;
    }
    // Renames and filters, each after the pending-line-command guard with its own word.
    static const struct {
        uint32_t code;
        const char* word;
        void (*run)(SessionContext*, const char*);
    } kRenames[] = {
        {PCMD_FLIST_ALLLOWER, "ALLLOWER", [](SessionContext* s, const char*) { FListAllLower(s); }},
        {PCMD_FLIST_ALLUPPER, "ALLUPPER", [](SessionContext* s, const char*) { FListAllUpper(s); }},
        {PCMD_FLIST_RENANYWHERE, "RENANYWHERE", FListRenAnywhere},
        {PCMD_FLIST_RENEXT, "RENEXT", FListRenExt},
        {PCMD_FLIST_RENPREFIX, "RENPREFIX", FListRenPrefix},
        {PCMD_FLIST_RENSUFFIX, "RENSUFFIX", FListRenSuffix},
        {PCMD_FLIST_ANYWHERE, "ANYWHERE", FListAnywhere},
        {PCMD_FLIST_EXTYPE, "EXTYPE", FListExtype},
        {PCMD_FLIST_MAKEDIR, "MAKEDIR", FListMakeDir},
        {PCMD_FLIST_LISTTOFILE, "LISTTOFILE", FListToFile},
    };
    for (const auto& r : kRenames) {
        if (r.code != code) continue;
        if (!FListPcmdGuard(s, fl, r.word)) r.run(s, params);
        return;
    }
}

void FListPcmdSwitch(SessionContext* s, const char* params, uint32_t code) {
    FList* fl = FListCurrent(s);
    if (!fl || code < PCMD_FLIST_FIRST || code > PCMD_FLIST_LAST) return;
    if (!params) params = "";
    // The commands that show their outcome themselves, in the edition's view form.
    switch (code) {
    case PCMD_FLIST_ATTRIBUTES: FListAttributes(s); return;
    case PCMD_FLIST_BOTTOM: FListBottom(s); return;
    case PCMD_FLIST_DOWN: FListDown(s, params); return;
    case PCMD_FLIST_HELP: FListHelp(s, params); return;
    case PCMD_FLIST_PARENT: FListParent(s); return;
    case PCMD_FLIST_SELECT: FListSelect(s, params); return;
    case PCMD_FLIST_SORT: FListSort(s, params); return;
    case PCMD_FLIST_TOP: FListTop(s); return;
    case PCMD_FLIST_UP: FListUp(s, params); return;
    case PCMD_FLIST_SAVEPROJ: return;
    case PCMD_FLIST_IMACRO: VarPut(s, "ZFLIST.OPTION.IMACRO", params); return;
    case PCMD_FLIST_XMACRO: VarPut(s, "ZFLIST.OPTION.XMACRO", params); return;
    default: break;
    }
    ListCmd(s, fl, params, code);
    if (Listed(s, fl)) FListViewRedraw(s, fl, FLV_CHANGED);
}
