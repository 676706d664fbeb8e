// The window placing dialogs: WINQUICKSIZE (size and position in one go), WINQUICKPOS (nine places
// of the screen) and WINSAVED (the positions saved with WINDOWSAVE, restored or deleted). Each
// places the main window through the WINDOW command.
#include "dialogs/windlg.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/calls.h"
#include "core/dialogstep.h"
#include "core/edition.h"
#include "core/listrows.h"
#include "core/msg.h"
#include "core/pathsearch.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "core/winpos.h"
#include "dialogs/dialogdef.h"
#include "dialogs/listwalk.h"

namespace {

const char kKind[] = "VynPosition";

// A field's value becomes one operand word of WINDOW: letters and digits only, so that nothing
// typed can end the command or start another.
int OperandWord(const char* text) {
    if (!*text) return 0;
    for (const char* p = text; *p; p++)
        if (!((*p >= '0' && *p <= '9') || (*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z'))) return 0;
    return 1;
}

// The position's name within a file name "VynPosition.<name>.txt": after the kind and its dot, up
// to the last dot. Empty when the file name is not of that form.
std::string PositionName(const std::string& file) {
    const size_t kind = strlen(kKind);
    if (file.size() <= kind + 1 || _strnicmp(file.c_str(), kKind, kind) != 0 || file[kind] != '.') return "";
    const size_t dot = file.rfind('.');
    if (dot <= kind) return "";
    return file.substr(kind + 1, dot - kind - 1);
}

void WinSavedAgain(SessionContext* s) {
    TaskFreeTop(s);
    UiCommandPost(s, "DIALOG WINSAVED");
}

}  // namespace

void DlgWinQuickSizeOpen(SessionContext* s) {
    VarPut(s, "WinQuickSize.VPos", "Center");
    VarPut(s, "WinQuickSize.HPos", "Center");
    VarPut(s, "WinQuickSize.Width", "66");
    VarPut(s, "WinQuickSize.Depth", "66");
    DialogOpen(s, "WinQuickSize", DlgWinQuickSizeCommit);
}

void DlgWinQuickSizeCommit(SessionContext* s) {
    TaskFreeTop(s);
    static const char* const kFields[] = {"Depth", "Width", "VPos", "HPos"};
    std::string value[4];
    for (int i = 0; i < 4; i++) {
        char var[40];
        snprintf(var, sizeof var, "WinQuickSize.%s", kFields[i]);
        value[i] = VarGet(s, var);
        if (!OperandWord(value[i].c_str())) {
            MsgShowF(s, "", "%s not valid:  '%s'\n\nSizes are percentages, positions words such as Center.",
                     kFields[i], value[i].c_str());
            return;
        }
    }
    char line[160];
    snprintf(line, sizeof line, "WINDOW VSIZE %s HSIZE %s VPOS %s HPOS %s", value[0].c_str(), value[1].c_str(),
             value[2].c_str(), value[3].c_str());
    CallPcmdExecute(s, line);
}

void DlgWinQuickPosCommit(SessionContext* s) {
    static const char* const kPlaces[9] = {
        " vpos top hpos left",       " vpos top hpos center",       " vpos top hpos right",
        " vpos center hpos left",    " vpos center hpos center",    " vpos center hpos right",
        " vpos bottom hpos left",    " vpos bottom hpos center",    " vpos bottom hpos right",
    };
    const char first = VarGet(s, "WinQuickPos.BtnPushed")[0];
    std::string line = "window";
    if (first >= '1' && first <= '9') line += kPlaces[first - '1'];
    CallPcmdExecute(s, line.c_str());
    TaskPop(s);
}

void DlgWinSavedOpen(SessionContext* s) {
    std::vector<std::string> files;
    std::string mask = std::string(kKind) + ".*.txt";
    DirFileNames(s->userOptionsDir, mask.c_str(), &files);
    std::vector<std::string> names;
    for (const std::string& f : files) {
        const std::string name = StrUpperCopy(PositionName(f).c_str());
        if (name.empty()) continue;
        names.push_back(name);
    }
    const int rows = ListRowsPut(s, "WinSaved.List", names);
    if (rows == 0) {
        MsgShow(s, Edition().winSavedNoneId ? Edition().winSavedNoneId : "",
                "No saved windows found.\n\nUse primary command  'WINDOWSAVE  name'  to save window position and "
                "size.");
        TaskNew(s, "dialog", "dummy");
        TaskPop(s);
        return;
    }
    VarPut(s, "WinSaved.List.Top", "0");
    VarPut(s, "WinSaved.List.Reply.0", "0");
    VarPut(s, "WinSaved.Popup.Reply", "");
    DialogOpen(s, "WinSaved", DlgWinSavedCommit);
}

void WinSavedDelete(SessionContext* s, const char* name) {
    // The file listed is the one deleted: the user options directory's, where WINDOWSAVE writes
    // and WINDOW NAME reads. One gone already is no failure.
    char path[VYN_PATH_MAX];
    if (WinPosFilePath(s, path, name) != 0 || DeleteFileA(path)) return;
    const DWORD error = GetLastError();
    if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND)
        MsgShowF(s, "", "Unable to delete saved window position file:\n%s", path);
}

int WinSavedRestore(SessionContext* s, const char* name) {
    // The name becomes an operand of a command line: one that could end it or add words is
    // refused rather than run.
    if (!*name || strpbrk(name, "; \"")) {
        MsgShowF(s, "", "Saved window name not usable with WINDOW NAME:  %s", name);
        return -1;
    }
    CallPcmdExecute(s, (std::string("WINDOW NAME ") + name).c_str());
    return 0;
}

int WinSavedVerbDelete(SessionContext* s, const DialogAnswerRow& row, const ListForm& f) {
    WinSavedDelete(s, row.text.c_str());
    ListShowAgain(s, f, VarGetInt(s, "WinSaved.List.0") > 1 ? DLG_AGAIN_POSTED : DLG_AGAIN_BACK);
    return LIST_DONE;
}

int WinSavedVerbSelect(SessionContext* s, const DialogAnswerRow& row, const ListForm& f) {
    if (WinSavedRestore(s, row.text.c_str()) != 0) return LIST_STOP;
    ListShowAgain(s, f, DLG_AGAIN_BACK);
    return LIST_DONE;
}

void DlgWinSavedCommit(SessionContext* s) {
    static const ListVerb kVerbs[] = {
        {'D', WinSavedVerbDelete},
        {'O', WinSavedVerbSelect},
        {'S', WinSavedVerbSelect},
        {},
    };
    static const ListForm kForm = {.dialect = &kDialectShared, .name = "WINSAVED", .verbs = kVerbs,
        .unknownStep = LIST_DONE, .stopWay = DLG_AGAIN_POSTED, .firstRowOnly = 1};
    const DialogAnswer a = DialogAnswerOfReplies(s, "WinSaved", "WinSaved.List");
    if (a.rows.empty()) {
        MsgShow(s, "", "You must select a list entry before applying an operation.");
        WinSavedAgain(s);
        return;
    }
    // Any other verb does nothing, and the dialog's task does not stay on top without its window.
    const char verb = a.verb.empty() ? 0 : a.verb[0];
    if (verb != 'D' && verb != 'O' && verb != 'S') TaskPop(s);
    else ListWalk(s, a, kForm);
}
