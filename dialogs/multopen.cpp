// The MULTOPEN dialog: the eight directory rows with their include boxes are closed up and
// checked, the mask checked, and a File List started over the ticked directories; with search
// strings only the files holding them stay listed.
#include "dialogs/multopen.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/dialogstep.h"
#include "core/listrows.h"
#include "core/msg.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/browsebutton.h"
#include "dialogs/dialogdef.h"
#include "filelist/flist.h"
#include "filelist/flistbar.h"
#include "filelist/flistcmds.h"
#include "filelist/flistfind.h"

namespace {

std::string RowVar(const char* format, int row) {
    char var[40];
    snprintf(var, sizeof var, format, row);
    return var;
}

// The dialog again with the fields as they were left, after the message.
void ErrorExit(SessionContext* s, const std::string& message) {
    MsgShow(s, "", message.c_str());
    TaskFreeTop(s);
    UiCommandPost(s, "DIALOG MULTOPEN");
}

// Closes up the path rows over empty ones; each path takes its include flag along. Returns the
// first path that is no directory ("" when all are).
std::string RowsCompact(SessionContext* s) {
    int j = 1;
    for (int i = 1; i <= MULTOPEN_ROWS; i++) {
        const std::string pathVar = RowVar("ZMULTOPEN.PATH.%d", i);
        char path[VYN_PATH_MAX];
        StrCopyField(path, VarGet(s, pathVar.c_str()));
        if (!path[0]) continue;
        // Trimmed of blanks at both ends only: a '/' stays as typed.
        char* start = path;
        while (*start == ' ') start++;
        size_t n = strlen(start);
        while (n && start[n - 1] == ' ') start[--n] = 0;
        if (!*start) {
            VarPut(s, pathVar.c_str(), "");
            continue;
        }
        const std::string flag = VarGet(s, RowVar("MULTOPEN.INCLUDE.%d", i).c_str());
        const std::string to = RowVar("ZMULTOPEN.PATH.%d", j);
        if (j != i) {
            VarPut(s, pathVar.c_str(), "");
            VarPut(s, RowVar("MULTOPEN.INCLUDE.%d", i).c_str(), "FALSE");
        }
        VarPut(s, to.c_str(), start);
        VarSetPersistent(s, to.c_str(), 1);
        VarPut(s, RowVar("MULTOPEN.INCLUDE.%d", j).c_str(), flag.c_str());
        j++;
        if (!PathIsDirectory(start)) return start;
    }
    for (; j <= MULTOPEN_ROWS; j++) VarPut(s, RowVar("ZMULTOPEN.PATH.%d", j).c_str(), "");
    return "";
}

// The NAME field's refusal, or "" when the mask is usable.
const char* MaskProblem(const char* mask) {
    const char* p = mask;
    while (*p == ' ') p++;
    if (!*p) return "NAME field is required.";
    if (strchr(p, ' ')) return "NAME field has embedded blank, use semicolon(;) to separate types.";
    if (!strpbrk(p, "?*")) return "NAME field requires '?' or '*' wildcard character.";
    return "";
}

}  // namespace

void DlgMultopenOpen(SessionContext* s) {
    FListTypeChoices(s);
    VarPut(s, "ZFLIST.OPTION.DIRMASK", "*");
    VarPut(s, "ZFLIST.SHOW", "FileOnly");
    VarPut(s, "ZFLIST.RECURS", "FALSE");
    DialogOpen(s, "multopen", DlgMultopenCommit);
}

void DlgMultopenCommit(SessionContext* s) {
    for (int i = 1; i <= 4; i++)
        VarPut(s, RowVar("ZFLIST.FIND.%d", i).c_str(), VarGet(s, RowVar("Multopen.Find.%d", i).c_str()));
    const char* button = VarGet(s, "MultOpen.BtnPushed");
    if (button[0] >= '1' && button[0] <= '8') {
        const char digit[2] = {button[0], 0};
        DlgMultopenPathBrowse(s, digit);
        return;
    }

    const std::string bad = RowsCompact(s);
    if (!bad.empty()) {
        ErrorExit(s, "Invalid path:\n\n" + bad);
        return;
    }
    std::vector<std::string> paths;
    for (int i = 1; i <= MULTOPEN_ROWS; i++) {
        const char* path = VarGet(s, RowVar("ZMULTOPEN.PATH.%d", i).c_str());
        if (!*path || !VarIsTrue(s, RowVar("MULTOPEN.INCLUDE.%d", i).c_str())) continue;
        paths.push_back(path);
    }
    const int count = ListRowsPut(s, "ZMULT.PATH", paths);
    if (count == 0) {
        ErrorExit(s, "No paths were checked, no action was taken.");
        return;
    }
    const std::string mask = VarGet(s, "ZFLIST.TYPE");
    if (*MaskProblem(mask.c_str())) {
        ErrorExit(s, MaskProblem(mask.c_str()));
        return;
    }

    VarPushValue(s, "ZFLIST.TYPE", mask.c_str());
    TaskFreeTop(s);
    if (count > 1) VarPut(s, "ZFLIST.STYLE", "Single");
    VarPut(s, "ZMULTILIST", "TRUE");
    VarPushValue(s, "ZFLIST.PATH", VarGet(s, "ZMULT.PATH.1"));
    VarPushValue(s, "ZFLIST.TYPE", mask.c_str());
    const FList* before = FListCurrent(s);
    FListLaunch(s);
    const FList* started = FListCurrent(s);
    if (!started || started == before || !*VarGet(s, "ZFLIST.FIND.1")) return;
    // Nothing found: the list is taken away again.
    if (FListFind(s, "") == 0) FListClose(s);
}

// Chosen or not, the dialog is asked for again in place of its task.
static void MultopenAgain(SessionContext* s) {
    TaskFreeTop(s);
    UiCommandPost(s, "DIALOG MULTOPEN");
}

void DlgMultopenPathBrowse(SessionContext* s, const char* digit) {
    const std::string var = std::string("ZMULTOPEN.PATH.") + digit;
    BrowseButtonRun(s, {BROWSE_FOLDER, var.c_str()}, {nullptr, MultopenAgain, true});
}
