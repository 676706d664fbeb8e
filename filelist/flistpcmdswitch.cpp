// The File List command switch: runs a File List primary command on the File List of the head task.
#include "filelist/flistpcmdswitch.h"

#include <cstring>

#include "core/msg.h"
#include "core/session.h"
#include "core/vars.h"
#include "filelist/flist.h"
#include "filelist/flistcmdcodes.h"
#include "filelist/flistcmds.h"
#include "filelist/flistfind.h"

// Commands of the table that come with the File List's line commands, multi-file commands,
// sorting, filters and renames: {code, command word}.
static const struct {
    uint32_t code;
    const char* word;
} kLater[] = {
    {PCMD_FLIST_ALLLOWER, "ALLLOWER"},     {PCMD_FLIST_ALLUPPER, "ALLUPPER"},   {PCMD_FLIST_ANYWHERE, "ANYWHERE"},
    {PCMD_FLIST_CONFIRM, "CONFIRM"},
    {PCMD_FLIST_EXTYPE, "EXTYPE"},         {PCMD_FLIST_FOREACH, "FOREACH"},
    {PCMD_FLIST_LISTTOFILE, "LISTTOFILE"}, {PCMD_FLIST_MAKEDIR, "MAKEDIR"},     {PCMD_FLIST_MAXRECLEN, "MAXRECLEN"},
    {PCMD_FLIST_PRINT, "PRINT"},           {PCMD_FLIST_RENANYWHERE, "RENANYWHERE"}, {PCMD_FLIST_RENEXT, "RENEXT"},
    {PCMD_FLIST_RENPREFIX, "RENPREFIX"},   {PCMD_FLIST_RENSUFFIX, "RENSUFFIX"},
    {PCMD_FLIST_IMACRO, "IMACRO"},       {PCMD_FLIST_XMACRO, "XMACRO"},
};

void FListPcmdSwitch(SessionContext* s, const char* params, uint32_t code) {
    FList* fl = FListCurrent(s);
    if (!fl || code < PCMD_FLIST_FIRST || code > PCMD_FLIST_LAST) return;
    if (!params) params = "";
    switch (code) {
    case PCMD_FLIST_ATTRIBUTES: FListAttributes(s); return;
    case PCMD_FLIST_BOTTOM: FListBottom(s); return;
    case PCMD_FLIST_CHANGE: FListChange(s, params); return;
    case PCMD_FLIST_EXCLUDE: FListExclude(s, params); return;
    case PCMD_FLIST_FIND: FListFind(s, params); return;
    case PCMD_FLIST_SETEOR: FListSetEor(s, params); return;
    case PCMD_FLIST_DOWN: FListDown(s, params); return;
    case PCMD_FLIST_HELP: FListHelp(s, params); return;
    case PCMD_FLIST_LEFT: FListLeft(s, params); return;
    case PCMD_FLIST_LOCATE: FListLocate(s, params); return;
    case PCMD_FLIST_PARENT: FListParent(s); return;
    case PCMD_FLIST_REFRESH: FListRefresh(s); return;
    case PCMD_FLIST_RESET: FListReset(s, params); return;
    case PCMD_FLIST_RIGHT: FListRight(s, params); return;
    case PCMD_FLIST_SELECT: FListSelect(s, params); return;
    case PCMD_FLIST_SHOW: FListShow(s, params); return;
    case PCMD_FLIST_SORT: FListSort(s, params); return;
    case PCMD_FLIST_TOP: FListTop(s); return;
    case PCMD_FLIST_UP: FListUp(s, params); return;
    case PCMD_FLIST_SAVEPROJ: return;
    default: break;
    }
    for (const auto& l : kLater) {
        if (l.code != code) continue;
        // The guard comes first, as it will for the command itself.
        if (code != PCMD_FLIST_CONFIRM && code != PCMD_FLIST_PRINT && code != PCMD_FLIST_MAXRECLEN &&
            code != PCMD_FLIST_SETEOR && code != PCMD_FLIST_IMACRO && code != PCMD_FLIST_XMACRO &&
            FListPcmdGuard(s, fl, l.word))
            return;
        PcmdNotAvailable(s, l.word);
        return;
    }
}
