// TobelEdition's file profile list and sheets: line commands on the shared profile rows, the sheet
// of the profile in editing shown on the panel, each change stored and written at once.
#include "tobel/dlgfileprof_te.h"

#include <string>

#include "core/calls.h"
#include "core/optgroups.h"
#include "core/options.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/vars.h"
#include "dialogs/copyobj.h"
#include "dialogs/fileprofdlg.h"
#include "dialogs/propsheet.h"
#include "edit/editrec.h"
#include "edit/profile.h"
#include "tobel/dlgengine_te.h"
#include "tobel/msgte.h"
#include "tobel/stack.h"

namespace {

// The list laid out again from its open step.
void ListAgain(SessionContext* s) {
    TaskFreeTopTe(s);
    CallPcmdExecute(s, "DIALOG FPTYPE");
}

std::string Row(SessionContext* s, int n) { return VarGet(s, ("FPType.List." + std::to_string(n)).c_str()); }

// The directory whose profiles row n lists: the one of the last marker row above it, or the only
// directory of ZPATH.FILEPROFILES when the list has no markers.
std::string RowDirectory(SessionContext* s, int n) {
    int location = 0;
    for (int i = 1; i < n; i++)
        if (Row(s, i)[0] == '<') location++;
    std::string dir = location ? VarGet(s, ("FPType.Path" + std::to_string(location)).c_str())
                               : VarGet(s, "ZPATH.FILEPROFILES");
    if (!location) dir = dir.substr(0, dir.find(';'));
    if (!dir.empty() && dir.back() != '\\') dir += '\\';
    return dir;
}

// D: the row's own profile file deleted (a profile in use stays), the list shown again.
void ProfileDelete(SessionContext* s, int n, const std::string& name) {
    char file[VYN_PATH_MAX];
    OptFileName("VynFileProf", name.c_str(), file, sizeof file);
    for (char* c = file; *c; c++) *c = AsciiLower(*c);
    const std::string dir = RowDirectory(s, n);
    const std::string path = dir + file;
    if (!dir.empty() && FileExists(path.c_str()) && FileDelete(s, path.c_str()) != 0)
        MsgShowTeF(s, "DLGFILEPROF15", "Unable to delete '%s'", path.c_str());
    ListAgain(s);
}

// A profile a sheet holds, freed with the sheet.
void ProfileFree(void* p) { FileProfFree(static_cast<FileProfile*>(p)); }

// The sheet of the profile in editing for a record format, shown when all its rows were added. The
// sheet holds the profile from then on (freed with it, and another can be taken into editing);
// each change is written at once, none while an edit uses the profile.
void SheetOpen(SessionContext* s, char letter) {
    PropSheet* sheet = FileProfileSheetBegin(s, letter, "FILEPROF");
    if (!sheet) return;
    FileProfile* p = s->fpEditProfile;
    s->fpEditProfile = nullptr;
    p->saveEach = 1;
    sheet->contextFree = ProfileFree;
    CallPcmdExecute(s, "DIALOG PSLIST");
}

}  // namespace

void DlgFPTypeOpenTe(SessionContext* s) {
    FileProfileEditEnd(s);
    FileProfListBuild(s);
    VarPut(s, "FPType.List.Top", "0");
    DialogRunTe(s, "FPType");
}

void DlgFPTypeCommitTe(SessionContext* s) {
    const int rows = static_cast<int>(VarGetInt(s, "FPType.List.0"));
    int processed = 0;
    for (int n = 1; n <= rows; n++) {
        char command[64];
        if (!DialogListLcmdTake(s, n, command, sizeof command)) continue;
        processed++;
        const std::string name = Row(s, n);
        if (name[0] == '<') {
            MsgShowTe(s, "DLGFILEPROF5", "Not allowed to apply operation to path entry: <...>");
            return ListAgain(s);
        }
        const char op = command[0] == 'S' ? 'E' : command[0];
        if (op != 'C' && op != 'D' && op != 'E' && op != 'R') {
            MsgShowTeF(s, "DLGFILEPROF30", "'%s' line command not supported in this list", command);
            return ListAgain(s);
        }
        const bool inUse = FileProfUsedByEdit(s, name.c_str()) != 0;
        switch (op) {
        case 'C': CopyObjDialogPost(s, "Copy File Profile", name.c_str()); break;
        case 'D':
            if (inUse) {
                MsgShowTeF(s, "DLGFILEPROF10", "File Profile '%s' is in use, can not be deleted.", name.c_str());
                PanelBack(s);
                break;
            }
            ProfileDelete(s, n, name);
            break;
        case 'E':
            if (inUse)
                MsgShowTeF(s, "DLGFILEPROF20", "File Profile '%s' is in use, you can view it but you can not modify it.",
                           name.c_str());
            FileProfileEditBegin(s, name.c_str());
            break;
        case 'R':
            if (inUse) {
                MsgShowTeF(s, "DLGFILEPROF25", "File Profile '%s' is in use, can not be renamed.", name.c_str());
                PanelBack(s);
                break;
            }
            RenameObjDialogPost(s, "Rename File Profile", name.c_str());
            break;
        }
    }
    if (!processed) MsgShowTe(s, "DLGFILEPROF35", "Specify line command before commiting dialog.");
}

void DlgFPRecfmFOpenTe(SessionContext* s) { SheetOpen(s, 'F'); }
void DlgFPRecfmROpenTe(SessionContext* s) { SheetOpen(s, 'R'); }
void DlgFPRecfmVOpenTe(SessionContext* s) { SheetOpen(s, 'V'); }

int FileProfRulerPropertyAdd(SessionContext* s, FileProfile* prof) {
    return PropertyAdd(s, s->propSheet, "Ruler", "bool", prof->BOOLruler ? "TRUE" : "FALSE");
}
