// The task list of a screen's stacked panels: its rows and the answer of a row's line command.
#include "dialogs/tasklistpanels.h"

#include <algorithm>
#include <string>

#include "core/calls.h"
#include "core/session.h"
#include "core/vars.h"
#include "dialogs/listwalk.h"
#include "dialogs/recentdlg.h"
#include "dialogs/tasklist.h"
#include "edit/editrec.h"
#include "filelist/flist.h"

namespace {

const int kModeWidth = 6;  // the mode word, padded

// The path a File List's row names: its one path, "" for a list of several paths.
std::string FListRowPath(FList* fl) { return fl->paths.head && fl->paths.head->next ? "" : FListFirstPath(fl); }

const TaskPanelForm& FormOf(const ListForm& lf) { return *static_cast<const TaskPanelForm*>(lf.context); }

// A command of the screen with one operand: the name given, quoted, so that a blank or ';' in it
// stays part of the name.
void RunWithName(SessionContext* s, const ListForm& lf, const char* verb, const std::string& name) {
    if (CallPcmdWithName(s, verb, name.c_str()) != 0)
        DialectSayF(*lf.dialect, s, "", "Name too long for %s:\n\n%s", verb, name.c_str());
}

// A row of the list: a File List's path is shown whatever the line command; an edit's file by S
// alone, once its specification is whole after the arrow.
int TaskRowVerb(SessionContext* s, const DialogAnswerRow& r, const ListForm& lf) {
    const std::string& row = r.text;
    const size_t kindEnd = std::min(row.find(' '), row.size());
    const std::string kind = row.substr(0, kindEnd);
    const size_t textAt = std::min(row.find_first_not_of(' ', kindEnd), row.size());
    if (kind == "Flist") {
        RunWithName(s, lf, FormOf(lf).flistCommand, row.substr(textAt));
        return LIST_NEXT;
    }
    if (kind != "Browse" && kind != "Edit" && kind != "View") return LIST_NEXT;
    // The file specification follows the arrow (a name cut with "..." is no specification).
    std::string name, file;
    TaskListRowSplit(row, &name, &file);
    if (file.empty()) {
        DialectSayF(*lf.dialect, s, "DLGTASKLIST15", kFileRowNoFile, row.c_str());
        return LIST_STOP;
    }
    if (r.lcmd != "S") {
        DialectSayF(*lf.dialect, s, "DLGTASKLIST10",
                    "'%s' not supported in this list, use File List for full line command set", r.lcmd.c_str());
        return LIST_STOP;
    }
    RunWithName(s, lf, FormOf(lf).editCommand, file);
    return LIST_NEXT;
}

}  // namespace

int TaskPanelRowsPut(SessionContext* s, const TaskPanelForm& f, const std::vector<TaskPanel>& panels) {
    // An edit's row is its mode and name, its arrow lined up with the other edits'; a File List's
    // is its one path.
    std::vector<TaskListItem> items;
    int counted = 0;
    for (const TaskPanel& p : panels) {
        if (EditRecord* e = p.edit) {
            std::string mode = EditModeWord(e->mode);
            mode.resize(kModeWidth, ' ');
            items.push_back({mode + "  " + e->fileName, e->fullName});
        } else if (p.flist && !FListRowPath(p.flist).empty()) {
            items.push_back({"Flist   " + FListRowPath(p.flist), "", false});
        }
        if (p.edit || p.flist) counted++;
    }
    if (counted > 1) {
        TaskListRowsPut(s, f.list, items);
        VarPut(s, (std::string(f.list) + ".Top").c_str(), "0");
        return 0;
    }
    DialogShowAgain(s, *f.dialect, DLG_AGAIN_PANEL, "TASKLIST");
    f.dialect->say(s, "TASKLIST05", "Must have two or more active File Lists and/or Edits to have a task list.");
    return -1;
}

void TaskPanelAnswer(SessionContext* s, const DialogAnswer& a, const TaskPanelForm& f) {
    static const ListVerb kVerbs[] = {{'*', TaskRowVerb}, {}};
    const ListForm form = {.dialect = f.dialect, .name = "TASKLIST", .verbs = kVerbs,
        .none = {"DLGTASKLIST20", kLcmdMissing}, .stopWay = DLG_AGAIN_AT_ROW, .context = &f};
    ListWalk(s, a, form);
}
