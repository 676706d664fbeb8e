// The FILEOPEN dialog's answer and browse button, the chooser from a remembered folder, and the
// file chosen there opened in a mode.
#include "dialogs/fileopen.h"

#include <cstdlib>

#include "core/calls.h"
#include "core/openmode.h"
#include "core/session.h"
#include "core/vars.h"
#include "dialogs/listwalk.h"
#include "filelist/filescan.h"

namespace {

// A refusal of the name or the mode typed (%s the argument, when one is given), and the dialog
// again with them.
void Refused(SessionContext* s, const FileOpenForm& f, const MsgForm& m, const char* argument = nullptr) {
    MsgFormShow(s, f.dialect->say, m, argument);
    DialogShowAgain(s, *f.dialect, DLG_AGAIN_REOPEN, "FILEOPEN");
}

}  // namespace

void FileOpenAnswer(SessionContext* s, const FileOpenForm& f) {
    std::string name = VarGet(s, "FileOpen.Filespec");
    if (name.empty()) return Refused(s, f, {"DLGFILEOPEN10", "Fully qualified file name must be specified."});
    if (name.find('\\') == std::string::npos) {
        std::string dir = f.dirBeneath(s);
        if (dir.empty())
            return Refused(s, f, {"", "File name must be fully qualified.\n\n"
                                      "Use  [...]  browse button to get fully qualified name."});
        if (dir.back() != '\\') dir += '\\';
        name = dir + name;
    }
    // Tested after the folder is joined on, so a wildcard from either part is refused before a
    // command is built.
    if (name.find_first_of("*?") != std::string::npos)
        return Refused(s, f, {"DLGFILEOPEN5", "File name may not have wildcard characters, use option FILE LIST"});
    // The first character alone picks the verb; an empty field passes the terminating zero. The
    // refusal below shows the whole field.
    const char* verb = OpenModeVerb(VarGet(s, "FileOpen.OpenWith")[0], nullptr);
    if (!verb)
        return Refused(s, f, {"", "Open with '%s' is none of Edit, View, Browse."}, VarGet(s, "FileOpen.OpenWith"));
    if (CallPcmdWithName(s, verb, name.c_str()) != 0)
        return Refused(s, f, {"", "File name too long:\n\n%s"}, name.c_str());
}

std::string FileChosenRemembered(SessionContext* s, const char* title, const char* dirVar, bool fresh,
                                 const char* filterVar, int* filter) {
    // Must come before the default below, which fills the variable when it is empty: a fresh start
    // has to replace a folder that is still there.
    if (fresh) VarPut(s, dirVar, s->installDir);
    VarPersistentDefault(s, dirVar, s->installDir);
    VarPersistentDefault(s, filterVar, "0");
    const std::string dir = VarGet(s, dirVar);
    // Starts empty, so a chooser that leaves it untouched gives the caller the "" that means no
    // file.
    char file[VYN_PATH_MAX] = "";
    // atoi turns text that is no number into 0, the first filter.
    FileScanPickFile(s, title, dir.c_str(), atoi(VarGet(s, filterVar)), file, sizeof file, filter);
    return file;
}

void FileOpenBrowse(SessionContext* s) {
    FileOpenChosen(s, VarIsTrue(s, "CODFileOpen.Browse") ? "browse" : "edit", "FileOpen.Filespec");
}

void FileOpenChosen(SessionContext* s, const char* verb, const char* nameVar) {
    // A folder on drive A: is never where the chooser starts.
    const bool onA = AsciiUpper(VarGet(s, "ZLASTFILEOPENPATH")[0]) == 'A';
    int chosenFilter = 0;
    const std::string file =
        FileChosenRemembered(s, "File Open", "ZLASTFILEOPENPATH", onA, "ZLASTFILEOPENFILTERINDEX", &chosenFilter);
    if (file.empty()) return;
    // Put before the command runs, so the field names the chosen file even when the open fails.
    if (nameVar) VarPut(s, nameVar, file.c_str());
    // A failed open returns here, keeping the remembered folder and filter as they were; ZDSNPATH
    // is read only after the command succeeded.
    if (CallPcmdWithName(s, verb, file.c_str()) != 0) return;
    VarPut(s, "ZLASTFILEOPENPATH", VarGet(s, "ZDSNPATH"));
    VarPutInt(s, "ZLASTFILEOPENFILTERINDEX", chosenFilter);
}

void DlgFileOpenOpen(SessionContext* s) {
    const char* verb = OpenModeVerbOfList(s, "DIALOG FILEOPEN");
    // Without a verb no chooser appears. The null name variable leaves FileOpen.Filespec alone, as
    // no field is being filled here.
    if (verb) FileOpenChosen(s, verb, nullptr);
}
