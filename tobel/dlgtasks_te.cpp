// The save-deleted types list's line commands, the question before a SORT, and the task list of
// the edits and File Lists on the panel stack.
#include "tobel/dlgtasks_te.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/calls.h"
#include "core/optgroups.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/vars.h"
#include "edit/editrec.h"
#include "editcmd/sort.h"
#include "filelist/flist.h"
#include "tobel/dlgengine_te.h"
#include "tobel/dlglaunch_te.h"
#include "tobel/flistte.h"
#include "tobel/msgte.h"
#include "tobel/stack.h"
#include "tobel/tobel.h"

const char kSortActionSave[] = "SAVE file - then SORT";
const char kSortActionNoSave[] = "Do not SAVE file - then SORT";
const char kSortActionCancel[] = "Cancel this SORT";

namespace {

const char kTaskRows[] = "TaskList.List";
const char kArrow[] = " --> ";
const int kTaskRowMax = 32;  // a row's mode word and file name beyond this are cut, "..." at the end
const int kModeWidth = 6;    // the mode word, padded

PanelStackEntry* EntryOf(DListNode* n) { return reinterpret_cast<PanelStackEntry*>(n); }

// The edit the panel shows: the top entry's, when that is an edit panel.
EditRecord* EditShown() {
    PanelStackEntry* top = PanelStackTop();
    return top && !strcmp(top->kind, "task") ? top->edit : nullptr;
}

// The path a File List's row names: its one path, "" for a list of several paths.
std::string FListRowPath(FList* fl) {
    if (fl->paths.head && fl->paths.head->next) return "";
    return FListPathTe(FListTeOf(fl));
}

const char* ModeWord(const EditRecord* e) {
    switch (e->mode) {
    case 'V': return "View";
    case 'B': return "Browse";
    default: return "Edit";
    }
}

// A primary command with one operand: the name given, quoted, so that a blank or ';' in it stays
// part of the name.
void RunWithName(SessionContext* s, const char* verb, const std::string& name) {
    char quoted[VYN_PATH_MAX + 4];
    if (PathQuoteForCommand(name.c_str(), quoted, sizeof quoted) != 0) {
        MsgShowTeF(s, "", "Name too long for %s:\n\n%s", verb, name.c_str());
        return;
    }
    CallPcmdExecute(s, (std::string(verb) + " " + quoted).c_str());
}

}  // namespace

void DlgSaveDeletedTypesCommitTe(SessionContext* s) {
    const int rows = DialogListCountOf(s, "SaveDeletedTypes.List");
    bool given = false;
    for (int n = 1; n <= rows; n++) {
        char lcmd[64];
        if (!DialogListLcmdTake(s, n, lcmd, sizeof lcmd)) continue;
        given = true;
        if (lcmd[0] != 'D') {
            MsgShowTeF(s, "", "'%s' line command not supported in this list", lcmd);
            break;
        }
        SaveDeletedTypeRemove(s, DialogListEntryOf(s, "SaveDeletedTypes.List", n).c_str());
        OptSaveDeletedTypesWrite(s);
    }
    if (!given) MsgShowTe(s, "", "Specify line command before commiting dialog.");
    DialogReopenTe(s, "SAVEDELETEDTYPES");
}

void DlgSortActionOpen(SessionContext* s) {
    if (VarIsTrue(s, "ZSORTNOSHOW") && *VarGet(s, "ZSORTACTION")) {
        VarPut(s, "SortAction.Action", VarGet(s, "ZSORTACTION"));
        PanelStackPush(s, "dialog", "dummy");
        DlgSortActionCommit(s);
        return;
    }
    if (!*VarGet(s, "ZSORTACTION")) {
        VarPut(s, "ZSORTACTION", kSortActionSave);
        VarSetPersistent(s, "ZSORTACTION", 1);
    }
    VarPut(s, "SortAction.Action", VarGet(s, "ZSORTACTION"));
    VarPut(s, "SortAction.NoShow", "FALSE");
    DialogRunTe(s, "SortAction");
}

void DlgSortActionCommit(SessionContext* s) {
    PanelBack(s);
    EditRecord* e = EditShown();
    if (!e) {
        MsgShowTe(s, "", "SORT not run: no edit is shown.");
        return;
    }
    const std::string action = VarGet(s, "SortAction.Action");
    if (!_stricmp(action.c_str(), kSortActionCancel)) {
        MsgShowTe(s, "SORT01", "SORT cancelled");
        return;
    }
    const bool save = !_stricmp(action.c_str(), kSortActionSave);
    if (!save && _stricmp(action.c_str(), kSortActionNoSave) != 0) {
        // A remembered answer changed by hand: nothing is sorted, and the question comes next time.
        MsgShowTeF(s, "", "SORT not run: '%s' is none of the answers of the SORT question.", action.c_str());
        VarPut(s, "ZSORTNOSHOW", "");
        return;
    }
    const std::string parms = VarGet(s, "ZSORTPARMS");
    // Without the saved copy asked for first nothing is sorted, and this answer is not remembered.
    if (save && !SortSaveFirst(e)) return;
    // The question has been answered here: the sort's own question before sorting a modified file
    // is not asked on top of it.
    e->sortWarned = 1;
    EditSortCmd(e, parms.c_str());
    VarPut(s, "ZSORTACTION", save ? kSortActionSave : kSortActionNoSave);
    VarSetPersistent(s, "ZSORTACTION", 1);
    VarPut(s, "ZSORTNOSHOW", VarIsTrue(s, "SortAction.NoShow") ? "TRUE" : "");
}

void DlgTaskListOpenTe(SessionContext* s) {
    size_t longest = 0;
    for (DListNode* n = Te()->panelStack.head; n; n = n->next)
        if (EditRecord* e = EntryOf(n)->edit) longest = std::max(longest, strlen(e->fileName));
    // The arrows line up after the longest name, as far as a cut row reaches.
    const size_t arrowAt = std::min<size_t>(kModeWidth + 2 + longest, kTaskRowMax);
    int rows = 0, counted = 0;
    for (DListNode* n = Te()->panelStack.head; n; n = n->next) {
        PanelStackEntry* entry = EntryOf(n);
        std::string row;
        if (EditRecord* e = entry->edit) {
            counted++;
            row = ModeWord(e);
            row.resize(kModeWidth, ' ');
            row += "  ";
            row += e->fileName;
            if (row.size() > static_cast<size_t>(kTaskRowMax)) row = row.substr(0, kTaskRowMax - 3) + "...";
            if (row.size() < arrowAt) row.resize(arrowAt, ' ');
            row += kArrow;
            row += e->fullName;
        } else if (entry->flist) {
            counted++;
            const std::string path = FListRowPath(entry->flist);
            if (path.empty()) continue;
            row = "Flist   " + path;
        } else {
            continue;
        }
        VarPut(s, (std::string(kTaskRows) + "." + std::to_string(++rows)).c_str(), row.c_str());
    }
    if (counted > 1) {
        VarPutInt(s, "TaskList.List.0", rows);
        VarPut(s, "TaskList.List.Top", "0");
        DialogRunTe(s, "TaskList");
        return;
    }
    PanelReshow(s);
    MsgShowTe(s, "TASKLIST05", "Must have two or more active File Lists and/or Edits to have a task list.");
}

void DlgTaskListCommitTe(SessionContext* s) {
    const int rows = DialogListCountOf(s, kTaskRows);
    bool given = false;
    for (int n = 1; n <= rows; n++) {
        char lcmd[64];
        if (!DialogListLcmdTake(s, n, lcmd, sizeof lcmd)) continue;
        given = true;
        const std::string row = DialogListEntryOf(s, kTaskRows, n);
        const size_t kindEnd = std::min(row.find(' '), row.size());
        const std::string kind = row.substr(0, kindEnd);
        const size_t textAt = std::min(row.find_first_not_of(' ', kindEnd), row.size());
        if (kind == "Flist") {
            RunWithName(s, "swapflist", row.substr(textAt));
            continue;
        }
        if (kind != "Browse" && kind != "Edit" && kind != "View") continue;
        // The file specification follows the arrow (a name cut with "..." is no specification).
        const size_t arrow = row.find(kArrow, textAt);
        if (arrow == std::string::npos || arrow + strlen(kArrow) >= row.size()) {
            MsgShowTeF(s, "DLGTASKLIST15", "No file name on '%s'", row.c_str());
            DialogListRefusedAt(s, n);
            return;
        }
        if (strcmp(lcmd, "S") != 0) {
            MsgShowTeF(s, "DLGTASKLIST10", "'%s' not supported in this list, use File List for full line command set",
                       lcmd);
            DialogListRefusedAt(s, n);
            return;
        }
        RunWithName(s, "swapdirect", row.substr(arrow + strlen(kArrow)));
    }
    if (!given) MsgShowTe(s, "DLGTASKLIST20", "Specify line command before commiting dialog.");
}
