// TobelEdition's Favorites and FileOpen dialogs.
#include "tobel/dialogs/favorites_te.h"

#include <cstring>
#include <string>

#include "core/calls.h"
#include "core/filerows.h"
#include "core/history.h"
#include "core/session.h"
#include "core/vars.h"
#include "filelist/filescan.h"
#include "dialogs/listwalk.h"
#include "dialogs/recentdlg.h"
#include "tobel/dialogs/dialogrun_te.h"
#include "tobel/dialogs/dialogcmd_te.h"
#include "tobel/dialogs/recentdlg_te.h"
#include "tobel/filelist/fileserv_te.h"
#include "tobel/core/msg_te.h"
#include "tobel/core/sessionsvc_te.h"
#include "tobel/core/stack_te.h"
#include "tobel/core/session_te.h"

void DlgFavoritesOpenTe(SessionContext* s) {
    int count = 0;
    char* const* slots = HistorySlots(s, HISTORY_FAVORITES, &count);
    const int n = FileRowsWrite(s, kFileRowsFormTe, "Favorites.List", slots, count, true);
    for (int i = n + 1; i <= count; i++) VarPut(s, ("Favorites.List." + std::to_string(i)).c_str(), "");
    DialogRunTe(s, "FAVORITES");
}

int FavoriteRowFileSpec(SessionContext* s, char* out, int size, int row) {
    int count = 0;
    char* const* slots = HistorySlots(s, HISTORY_FAVORITES, &count);
    return FileRowSpec(s, kFileRowsFormTe, "Favorites.List", slots, count, true, row, out, size);
}

namespace {

int FavoriteRowFile(SessionContext* s, const DialogAnswerRow& row, char* out, int size) {
    return FavoriteRowFileSpec(s, out, size, row.n);
}

int FavoriteRemoveTe(SessionContext* s, const ListForm&, const char* path) {
    FavoriteRemove(s, path);
    return LIST_AGAIN;
}

}  // namespace

void DlgFavoritesCommitTe(SessionContext* s) {
    static const FileListWays kWays = {
        FavoriteRowFile, {"", "No file name on '%s'"}, FileServTe, {"", "Line command '%c' failed on file '%s'"}, 1, 0,
        FavoriteRemoveTe};
    static const ListForm kForm = {.dialect = &kDialectTe, .name = "FAVORITES", .verbs = kFileRowVerbsTe,
        .unknown = {"", kLcmdNotSupported}, .unknownStep = LIST_STOP, .stopWay = DLG_AGAIN_REOPEN,
        .againWay = DLG_AGAIN_REOPEN, .firstRowOnly = 1, .context = &kWays};
    ListWalk(s, DialogAnswerTe(s, "Favorites.List"), kForm);
}

void FavoriteRemove(SessionContext* s, const char* spec) {
    std::string wanted = spec ? spec : "";
    while (!wanted.empty() && wanted.back() == '.') wanted.pop_back();
    HistoryRemove(s, HISTORY_FAVORITES, wanted.c_str());
}

// The chooser of that title from the remembered folder and filter, both kept persistent (the
// installation's and the first when empty, or the folder fresh): the file chosen ("" for none),
// its filter in *filter.
static std::string FileChosen(SessionContext* s, const char* title, const char* dirVar, bool fresh,
                              const char* filterVar, int* filter) {
    if (fresh) VarPut(s, dirVar, s->installDir);
    VarPersistentDefault(s, dirVar, s->installDir);
    VarPersistentDefault(s, filterVar, "0");
    const std::string dir = VarGet(s, dirVar);
    char file[VYN_PATH_MAX] = "";
    FileScanPickFile(s, title, dir.c_str(), atoi(VarGet(s, filterVar)), file, sizeof file, filter);
    return file;
}

void FavoriteNewCmd(SessionContext* s) {
    int chosenFilter = 0;
    const std::string file =
        FileChosen(s, "Set New Favorite", "ZLASTFAVORITEPATH", false, "ZLASTFAVORITEFILTER", &chosenFilter);
    if (file.empty()) return;
    FavoriteAdd(s, file.c_str());
    // The chooser starts next time where this file was chosen.
    const size_t slash = file.rfind('\\');
    if (slash != std::string::npos) VarPut(s, "ZLASTFAVORITEPATH", file.substr(0, slash + 1).c_str());
    VarPutInt(s, "ZLASTFAVORITEFILTER", chosenFilter);
    // Shown from the Favorites dialog, the list replaces itself; else it comes over the panel.
    PanelStackEntry* top = PanelStackTop();
    if (top && !strcmp(top->kind, "dialog") && !strcmp(top->name, "FAVORITES")) TaskFreeTopTe(s);
    CallPcmdExecute(s, "DIALOG FAVORITES");
}

// ---------------------------------------------------------------------------------------------
// FileOpen

namespace {

// A refusal of the name or the mode typed (%s the argument, when one is given), and the dialog
// again with them.
void FileOpenRefused(SessionContext* s, const MsgForm& m, const char* argument = nullptr) {
    MsgFormShow(s, MsgShowTe, m, argument);
    DialogShowAgain(s, kDialectTe, DLG_AGAIN_REOPEN, "FILEOPEN");
}

// The directory of the panel beneath the dialog: a File List's path or the edited file's folder;
// "" for any other panel or none.
std::string DirBeneath(SessionContext* s) {
    PanelStackEntry* top = PanelStackTop();
    const PanelStackEntry* below = top && top->link.next ? reinterpret_cast<PanelStackEntry*>(top->link.next) : nullptr;
    if (!below) return "";
    if (!strcmp(below->kind, "filelist")) return VarGet(s, "ZFLISTPATH");
    if (!strcmp(below->kind, "task") && below->edit) return VarGet(s, "ZDSNPATH");
    return "";
}

}  // namespace

void DlgFileOpenCommit(SessionContext* s) {
    std::string name = VarGet(s, "FileOpen.Filespec");
    if (name.empty()) return FileOpenRefused(s, {"DLGFILEOPEN10", "Fully qualified file name must be specified."});
    if (name.find('\\') == std::string::npos) {
        std::string dir = DirBeneath(s);
        if (dir.empty())
            return FileOpenRefused(s, {"", "File name must be fully qualified.\n\n"
                                           "Use  [...]  browse button to get fully qualified name."});
        if (dir.back() != '\\') dir += '\\';
        name = dir + name;
    }
    if (name.find_first_of("*?") != std::string::npos)
        return FileOpenRefused(s, {"DLGFILEOPEN5", "File name may not have wildcard characters, use option FILE LIST"});
    const char mode = AsciiUpper(VarGet(s, "FileOpen.OpenWith")[0]);
    const char* verb = mode == 'B' ? "BROWSE" : mode == 'V' ? "VIEW" : mode == 'E' ? "EDIT" : nullptr;
    if (!verb)
        return FileOpenRefused(s, {"", "Open with '%s' is none of Edit, View, Browse."}, VarGet(s, "FileOpen.OpenWith"));
    if (CallPcmdWithName(s, verb, name.c_str()) != 0)
        return FileOpenRefused(s, {"", "File name too long:\n\n%s"}, name.c_str());
}

void FileOpenBrowseCmd(SessionContext* s) {
    // A folder on drive A: is never where the chooser starts.
    const bool onA = AsciiUpper(VarGet(s, "ZLASTFILEOPENPATH")[0]) == 'A';
    int chosenFilter = 0;
    const std::string file =
        FileChosen(s, "File Open", "ZLASTFILEOPENPATH", onA, "ZLASTFILEOPENFILTERINDEX", &chosenFilter);
    if (file.empty()) return;
    VarPut(s, "FileOpen.Filespec", file.c_str());
    if (CallPcmdWithName(s, VarIsTrue(s, "CODFileOpen.Browse") ? "browse" : "edit", file.c_str()) != 0) return;
    VarPut(s, "ZLASTFILEOPENPATH", VarGet(s, "ZDSNPATH"));
    VarPutInt(s, "ZLASTFILEOPENFILTERINDEX", chosenFilter);
}
