// FOREACH user-command: for every shown file of the current File List, in list order, the ZDSN
// variables are set to the file and the user command runs by name.
#include "filelist/flistforeach.h"

#include <cstring>
#include <string>
#include <vector>

#include "core/calls.h"
#include "core/msg.h"
#include "core/options.h"
#include "core/pathsearch.h"
#include "core/session.h"
#include "core/vars.h"
#include "filelist/dirlist.h"
#include "filelist/flist.h"
#include "filelist/flistcmds.h"

void FListForeach(SessionContext* s, const char* operand) {
    FList* fl = FListCurrent(s);
    if (!fl || FListPcmdGuard(s, fl, "FOREACH")) return;
    const char* p = operand ? operand : "";
    while (*p == ' ') p++;
    const std::string name(p, strcspn(p, " "));
    if (name.empty()) {
        MsgShow(s, "", "FOREACH requires one parameter:\n\nP1 = user-command-name");
        return;
    }
    char file[PATH_SEARCH_OUT], found[PATH_SEARCH_OUT];
    OptFileName("VynUserCmd", name.c_str(), file, sizeof file);
    found[0] = 0;
    PathVarSearch(s, "ZPATH.USERCOMMANDS", file, found);
    if (!found[0]) {
        MsgShowF(s, "PCMDFLIST34", "User command not found:  %s", name.c_str());
        return;
    }
    // The paths are taken first: a user command may rebuild or close the File List.
    std::vector<std::string> paths;
    if (fl->dirList && fl->showFiles) {
        for (DListNode* n = fl->dirList->files.head; n; n = n->next) {
            DirEntry* e = reinterpret_cast<DirEntry*>(n);
            if (e->excluded) continue;
            e->action = DIRACT_USERCMD;
            paths.push_back(std::string(e->path) + e->name);
        }
    }
    for (const std::string& path : paths) {
        DsnVarsSet(s, path.c_str());
        if (CallUserCmdRun(s, name.c_str()) != 0) {
            PcmdNotAvailable(s, "FOREACH");
            return;
        }
    }
}
