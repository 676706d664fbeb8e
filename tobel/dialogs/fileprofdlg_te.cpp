// TobelEdition's file profile list and sheets: line commands on the shared profile rows, the sheet
// of the profile in editing shown on the panel, each change stored and written at once.
#include "tobel/dialogs/fileprofdlg_te.h"

#include <string>

#include "core/calls.h"
#include "core/optgroups.h"
#include "core/options.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/vars.h"
#include "dialogs/fileprofdlg.h"
#include "dialogs/listwalk.h"
#include "dialogs/propsheet.h"
#include "edit/profile.h"
#include "tobel/dialogs/dialogrun_te.h"
#include "tobel/dialogs/dialogcmd_te.h"
#include "tobel/core/msg_te.h"
#include "tobel/core/stack_te.h"

namespace {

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

// The row's own profile file deleted (the list shows again).
void ProfileDelete(SessionContext* s, const DialogAnswerRow& row, const char* name) {
    char file[VYN_PATH_MAX];
    StoredObjFileName("VynFileProf", name, file, sizeof file);
    const std::string dir = RowDirectory(s, row.n);
    const std::string path = dir + file;
    if (!dir.empty() && FileExists(path.c_str()) && FileDelete(s, path.c_str()) != 0)
        MsgShowTeF(s, "DLGFILEPROF15", "Unable to delete '%s'", path.c_str());
}

// A profile a sheet holds, freed with the sheet.
void ProfileFree(void* p) { FileProfFree(static_cast<FileProfile*>(p)); }

// The sheet's apply step: the value set in the profile the sheet holds, which writes it.
int ProfileRowApply(SessionContext* s, PropSheet* sheet, const char* text) {
    return FileProfilePropertySet(s, static_cast<FileProfile*>(sheet->context), text);
}

// The sheet of the profile in editing for a record format, shown when all its rows were added. The
// sheet holds the profile from then on (freed with it, and another can be taken into editing);
// each change is written at once, none while an edit uses the profile.
void SheetOpen(SessionContext* s, char letter) {
    if (!s->fpEditProfile) {
        MsgShowTe(s, "", "No file profile is being edited: choose one to edit in the list of file profiles (DIALOG FPTYPE) first.");
        return;
    }
    PropSheet* sheet = FileProfileSheetBegin(s, letter, "FILEPROF");
    if (!sheet) return;
    FileProfile* p = s->fpEditProfile;
    s->fpEditProfile = nullptr;
    p->saveEach = 1;
    sheet->contextFree = ProfileFree;
    sheet->apply = ProfileRowApply;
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
    static const ListVerb kVerbs[] = {
        {'C', FPTypeVerbCopy}, {'D', FPTypeVerbDelete}, {'E', FPTypeVerbEdit},
        {'R', FPTypeVerbRename}, {},
    };
    static const FPTypeListWords kWords = {"DLGFILEPROF10", "DLGFILEPROF20", "DLGFILEPROF25", ProfileDelete};
    static const ListForm kForm = {.dialect = &kDialectTe, .name = "FPTYPE", .verbs = kVerbs, .aliases = "SE",
        .none = {"DLGFILEPROF35", kLcmdMissing}, .unknown = {"DLGFILEPROF30", kLcmdNotSupported},
        .unknownStep = LIST_STOP, .marker = {"DLGFILEPROF5", kLcmdOnMarker},
        .stopWay = DLG_AGAIN_REOPEN, .context = &kWords};
    ListWalk(s, DialogAnswerTe(s, "FPType.List"), kForm);
}

void DlgFPNewCommitTe(SessionContext* s) { FPNewAnswer(s, kDialectTe); }

void DlgFPRecfmFOpenTe(SessionContext* s) { SheetOpen(s, 'F'); }
void DlgFPRecfmROpenTe(SessionContext* s) { SheetOpen(s, 'R'); }
void DlgFPRecfmVOpenTe(SessionContext* s) { SheetOpen(s, 'V'); }

int FileProfRulerPropertyAdd(SessionContext* s, FileProfile* prof) {
    return PropertyAdd(s, s->propSheet, "Ruler", "bool", prof->BOOLruler ? "TRUE" : "FALSE");
}
