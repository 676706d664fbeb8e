// TobelEdition's print setup and print style dialogs.
#include "tobel/prnstyle_te.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/calls.h"
#include "core/memory.h"
#include "core/optgroups.h"
#include "core/session.h"
#include "core/vars.h"
#include "dialogs/commondlg.h"
#include "dialogs/copyobj.h"
#include "dialogs/prnstyledlg.h"
#include "dialogs/propsheet.h"
#include "tobel/dlgengine_te.h"
#include "tobel/dlglaunch_te.h"
#include "tobel/msgte.h"
#include "tobel/stack.h"

namespace {

const char kList[] = "PstlList.List";

bool BuiltIn(const std::string& name) { return name == "DEFAULT" || name == "RAW"; }

// The active style goes back to DEFAULT when the style named is it; 1 when it was.
bool ActiveDropped(SessionContext* s, const std::string& name, const char* id, const char* text) {
    if (name != VarGet(s, "ZPRNSTYLE")) return false;
    MsgShowTe(s, id, text);
    VarPut(s, "ZPRNSTYLE", "DEFAULT");
    return true;
}

// The sheet of the record, each change saved as it is applied; false when it could not be made
// (after its message).
bool SheetShow(SessionContext* s, PrnStyleRecord* rec) {
    PropSheet* sheet = PrnStyleSheetStart(s, rec);
    if (!sheet) return false;
    PrnStyleRecord* kept = MemNew<PrnStyleRecord>();
    *kept = *rec;
    kept->saveEach = 1;
    sheet->context = kept;
    sheet->contextFree = MemFree;
    DialogLaunch(s, "PSLIST");
    return true;
}

// The list again, the Misc options written: how a refused command ends the walk.
void Stop(SessionContext* s) {
    DialogReopenTe(s, "PSTLLIST");
    OptMiscWrite(s);
}

}  // namespace

void DlgPrintSetupOpen(SessionContext* s) {
    DlgPrnSetupOpen(s);
    PanelReshow(s);
}

void DlgPrnStyleOpenTe(SessionContext* s) {
    PrnStyleListBuild(s, kList, "PstlList.Path", StoredObjMarkerIn);
    DialogRunTe(s, "pstllist");
}

void DlgPstlListCommit(SessionContext* s) {
    const int rows = VarGetInt(s, "PstlList.List.0");
    bool handled = false, again = false;
    char handOver = 0;  // C, E or R: the dialog that goes over the list once the walk has ended
    std::string handed;
    for (int n = 1; n <= rows && !handOver; n++) {
        char lcmd[64];
        if (!DialogListLcmdTake(s, n, lcmd, sizeof lcmd)) continue;
        char var[48];
        snprintf(var, sizeof var, "%s.%d", kList, n);
        const std::string row = VarGet(s, var);
        const std::string name = row.substr(0, row.find(' '));
        if (!strncmp(row.c_str(), "<In:", 4)) {
            MsgShowTe(s, "DLGPRINTSTYLE5", "Not allowed to apply operation to path entry: <...>");
            return Stop(s);
        }
        handled = true;
        switch (lcmd[0]) {
        case 'D':
            if (BuiltIn(name)) {
                MsgShowTeF(s, "DLGPRINTSTYLE10", "Not allowed to delete print style %s", name.c_str());
            } else {
                ActiveDropped(s, name, "DLGPRINTSTYLE15", "Deleting active print style, style set to DEFAULT");
                PrnStyleDelete(s, name.c_str());
            }
            again = true;
            break;
        case 'R':
            if (BuiltIn(name)) {
                MsgShowTeF(s, "DLGPRINTSTYLE20", "Not allowed to rename print style %s", name.c_str());
                again = true;
                break;
            }
            ActiveDropped(s, name, "DLGPRINTSTYLE25", "Renaming active print style, style set to DEFAULT");
            handOver = 'R', handed = name;
            break;
        case 'C':
        case 'E': handOver = lcmd[0], handed = name; break;
        case 'S':
            VarPut(s, "ZPRNSTYLE", name.c_str());
            again = true;
            break;
        default:
            MsgShowTeF(s, "DLGPRINTSTYLE30", "'%s' line command not supported in this list", lcmd);
            return Stop(s);
        }
    }
    if (!handled) MsgShowTe(s, "DLGPRINTSTYLE35", "Specify line command before commiting dialog.");
    OptMiscWrite(s);
    // The copy, rename and sheet dialogs go over the list; going back onto it shows it anew.
    switch (handOver) {
    case 'C': return CopyObjDialogPost(s, "Copy Print Style", handed.c_str());
    case 'R': return RenameObjDialogPost(s, "Rename Print Style", handed.c_str());
    case 'E': {
        PrnStyleRecord rec;
        if (PrnStyleRecordRead(s, &rec, handed.c_str()) != 0 || !SheetShow(s, &rec)) DialogReopenTe(s, "PSTLLIST");
        return;
    }
    default: break;
    }
    // The list shows what changed (the active style, a style gone).
    if (again) DialogReopenTe(s, "PSTLLIST");
}

void DlgPstlNewOpen(SessionContext* s) {
    char name[32];
    PrnStyleNewName(s, name);
    PrnStyleRecord rec;
    PrnStyleRecordDefaults(&rec, name);
    SheetShow(s, &rec);
}
