// The PATHS dialog (search paths of dialogs, macros and templates) and the File List path history.
#include "dialogs/pathsdlg.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "core/dialogstep.h"
#include "core/history.h"
#include "core/listrows.h"
#include "core/msg.h"
#include "core/optgroups.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/dialogdef.h"
#include "dialogs/listwalk.h"
#include "filelist/flist.h"

namespace {

// In the order they are checked.
const PathField kPathFields[] = {
    {"Paths.Dialogs", "ZPATH.DIALOGS"},
    {"Paths.Macros", "ZPATH.MACROS"},
    {"Paths.Templates", "ZPATH.TEMPLATES"},
};
const int kPathFieldCount = static_cast<int>(sizeof kPathFields / sizeof kPathFields[0]);
const char kBadPath[] = "Not a valid path:\n%s";

}  // namespace

int PathListValid(SessionContext* s, const char* list) { return PathListValidSay(s, list, "", kBadPath); }

// A null list counts as empty. "C:\A;C:\B;" loses its last ';' and has two elements checked, while
// "C:\A;;C:\B" fails at the empty one between. Only one ';' is dropped, so ";" is valid and ";;"
// is not.
int PathListValidSay(SessionContext* s, const char* list, const char* msgId, const char* format) {
    std::string all = list ? list : "";
    if (!all.empty() && all.back() == ';') all.pop_back();
    if (all.empty()) return 1;
    size_t at = 0;
    for (;;) {
        size_t end = all.find(';', at);
        std::string element = all.substr(at, end == std::string::npos ? std::string::npos : end - at);
        // The empty element is tested apart from the file system; GetFileAttributesA succeeds for
        // files and directories alike.
        if (element.empty() || GetFileAttributesA(element.c_str()) == INVALID_FILE_ATTRIBUTES) {
            MsgShowF(s, msgId, format, element.c_str());
            return 0;
        }
        if (end == std::string::npos) return 1;
        at = end + 1;
    }
}

void PathFieldsFill(SessionContext* s, const PathField* fields, int count) {
    DialogFieldsFromVars(s, fields, count);
}

// A bad list does not stop the loop: with only the second of three bad, the first and third are
// stored and the result is 0. Each bad list brings its own message.
int PathFieldsStore(SessionContext* s, const PathField* fields, int count, const char* msgId, const char* format) {
    int valid = 1;
    for (int i = 0; i < count; i++) {
        std::string list = VarGet(s, fields[i].field);
        if (PathListValidSay(s, list.c_str(), msgId, format)) VarPut(s, fields[i].var, list.c_str());
        else valid = 0;
    }
    return valid;
}

void DlgPathsOpen(SessionContext* s) {
    PathFieldsFill(s, kPathFields, kPathFieldCount);
    DialogOpen(s, "paths", DlgPathsCommit);
}

void DlgPathsCommit(SessionContext* s) {
    static const PathsForm kForm = {&kDialectShared, kPathFields, kPathFieldCount, "", kBadPath, DLG_AGAIN_POSTED};
    PathsAnswer(s, kForm);
}

// The fields decide the way: PathFieldsStore has already put the good lists into their variables,
// but the Misc group is written only when none was refused.
void PathsAnswer(SessionContext* s, const PathsForm& f) {
    if (PathFieldsStore(s, f.fields, f.count, f.badId, f.badFormat)) {
        OptMiscWrite(s);
        DialogShowAgain(s, *f.dialect, DLG_AGAIN_BACK, "PATHS");
        return;
    }
    // Shown again with the fields as typed, the refused one to be mended.
    ListForm again = {};
    again.dialect = f.dialect;
    again.name = "PATHS";
    again.definition = "paths";
    ListShowAgain(s, again, f.refusedWay);
}

void DlgPathHistoryOpen(SessionContext* s) {
    ListRowsPut(s, "PathHistory.PathList", HistoryEntries(s, HISTORY_PATHS));
    VarPut(s, "PathHistory.POPUP.REPLY", "");
    // Clears the count of chosen rows, so the commit does not take an earlier choice for a new
    // one.
    VarPut(s, "PathHistory.PathList.REPLY.0", "");
    DialogOpen(s, "PathHistory", DlgPathHistoryCommit);
}

void DlgPathHistoryCommit(SessionContext* s) {
    // REPLY.0 holds the number of rows chosen and REPLY.1 the first of them; exactly one is
    // needed, whatever the verb.
    if (VarGetInt(s, "PathHistory.PathList.REPLY.0") != 1) {
        MsgShow(s, "", "Select an entry before applying operation.");
        TaskFreeTop(s);
        UiCommandPost(s, "DIALOG PATHHISTORY");
        return;
    }
    const char* verb = VarGet(s, "PathHistory.POPUP.REPLY");
    // An empty verb counts as Select, and only the first letter matters, in either case.
    if (AsciiUpper(*verb ? verb[0] : 'S') != 'S') {
        TaskPop(s);  // no other verb acts on the history; the dialog is not left behind
        return;
    }
    std::string path = VarGet(s, "PathHistory.PathList.REPLY.1");
    // Set before FListLaunch at the end, which is given no path of its own.
    VarPut(s, "ZFLIST.PATH", path.c_str());
    HistoryAdd(s, HISTORY_PATHS, path.c_str());
    // The dialog's task goes first, so that TaskTop then gives the task that lay under it.
    TaskFreeTop(s);
    TaskNode* top = TaskTop(s);
    if (top && top->kind == TASK_FLIST && top->flist) {
        // The File List pointer is taken from the node before TaskFreeTop releases it. A task of
        // another kind on top is left alone, and the new File List starts over it.
        FList* fl = top->flist;
        TaskFreeTop(s);
        FListDestroy(s, fl);
    }
    FListLaunch(s);
}
