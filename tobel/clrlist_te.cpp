// The colorization list, the new-name dialogs and the word list of a word set, over the shared
// colorization files and stored-object dialogs.
#include "tobel/clrlist_te.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/calls.h"
#include "core/optgroups.h"
#include "core/ossvc.h"
#include "core/pathsearch.h"
#include "core/session.h"
#include "core/vars.h"
#include "dialogs/clrdlg.h"
#include "dialogs/copyobj.h"
#include "edit/clrspec.h"
#include "filelist/filehead.h"
#include "tobel/dlgengine_te.h"
#include "tobel/dlglaunch_te.h"
#include "tobel/msgte.h"
#include "tobel/stack.h"

namespace {

const char kPathVar[] = "ZPATH.COLORIZATION";
const char kKind[] = "VynClrSource";

std::string ListRow(SessionContext* s, const char* list, int n) {
    char var[48];
    snprintf(var, sizeof var, "%s.%d", list, n);
    return VarGet(s, var);
}

// E on a row: its colorization becomes the one edited, in the field editor when it defines fields,
// else in the word editor. 0, or -1 after a message when it cannot be read.
int ClrEditBegin(SessionContext* s, const std::string& type) {
    char found[PATH_SEARCH_OUT];
    if (type.size() > static_cast<size_t>(CLR_TYPE_MAX)) {
        MsgShowTeF(s, "DLGCLRIZ10", "Colorization type longer than %d characters cannot be edited:  %s", CLR_TYPE_MAX,
                   type.c_str());
        return -1;
    }
    if (!StoredObjFind(s, kPathVar, kKind, type.c_str(), found)) {
        MsgShowTeF(s, "DLGCLRIZ10", "Colorization type '%s' is no longer on the colorization path.", type.c_str());
        return -1;
    }
    ClrSpec* spec = ClrSpecRead(s, type.c_str());  // a faulty line has been reported
    if (!spec) return -1;
    ClrEditForget(s);
    s->clrEditSpec = spec;
    CallPcmdExecute(s, ClrSpecFieldCount(spec) > 0 ? "DIALOG CLRFIELD" : "DIALOG CLRWORD");
    return 0;
}

// D on a row: the type's file along the colorization path is deleted.
void ClrFileDelete(SessionContext* s, const std::string& type) {
    char file[PATH_SEARCH_OUT], found[PATH_SEARCH_OUT] = "";
    snprintf(file, sizeof file, "%s.%s.txt", kKind, type.c_str());
    StrLower(file);
    PathVarSearch(s, kPathVar, file, found);
    if (!found[0] || FileDelete(s, found) != 0) {
        MsgShowTeF(s, "DLGCLRIZ5", "Unable to delete '%s'", found[0] ? found : file);
        return;
    }
    // The colorization edited is no more.
    if (s->clrEditSpec && _stricmp(s->clrEditSpec->typeName, type.c_str()) == 0) ClrEditForget(s);
}

// A new, empty colorization of the name typed, edited in the word or the field editor.
void NewNameCommit(SessionContext* s, const char* var, void (*editorOpen)(SessionContext*)) {
    std::string name = VarGet(s, var);
    const size_t b = name.find_first_not_of(' ');
    name = b == std::string::npos ? "" : name.substr(b, name.find_last_not_of(' ') - b + 1);
    if (name.empty()) return;
    for (char& c : name) c = AsciiUpper(c);
    // A name that is no file name part, or that of a colorization there is, would be written
    // outside the path or over that colorization when the editor saves.
    if (ClrTypeNameCheck(s, name.c_str()) != 0) return;
    TaskFreeTopTe(s);
    ClrEditForget(s);
    s->clrEditSpec = ClrSpecNew(name.c_str());
    editorOpen(s);
}

}  // namespace

void DlgClrListOpen(SessionContext* s) {
    VarPut(s, "ClrList.List.Select", "1");
    StoredObjListBuild(s, kPathVar, kKind, "ClrList.List", "ClrList.Path", nullptr, nullptr, StoredObjMarkerIn);
    VarPut(s, "ClrList.List.Top", "0");
    VarPut(s, "ClrList.List.Reply.0", "0");
    DialogRunTe(s, "clrlist");
}

void DlgClrListCommit(SessionContext* s) {
    const int rows = VarGetInt(s, "ClrList.List.0");
    bool handled = false, stop = false, again = false;
    for (int n = 1; n <= rows && !stop; n++) {
        char lcmd[64];
        if (!DialogListLcmdTake(s, n, lcmd, sizeof lcmd)) continue;
        if (lcmd[0] == 'S') lcmd[0] = 'E';
        const std::string type = ListRow(s, "ClrList.List", n);
        if (type[0] == '<') {
            // A directory's marker row names no colorization.
            MsgShowTeF(s, "DLGCLRIZ10", "Not allowed to apply operation to path entry: %s", type.c_str());
            stop = true;
            break;
        }
        handled = true;
        switch (lcmd[0]) {
        case 'C': CopyObjDialogPost(s, "Copy Program Source Colorization", type.c_str()); break;
        case 'R': RenameObjDialogPost(s, "Rename Program Source Colorization", type.c_str()); break;
        case 'D':
            // Listed anew once the walk ends: the rows after this one keep their numbers till then.
            ClrFileDelete(s, type);
            again = true;
            break;
        case 'E':
            if (ClrEditBegin(s, type) != 0) stop = true;
            break;
        default:
            MsgShowTeF(s, "DLGCLRIZ10", "'%s' line command not supported in this list", lcmd);
            stop = true;
            break;
        }
    }
    if (stop || again) DialogReopenTe(s, "CLRLIST");
    else if (!handled) MsgShowTe(s, "DLGCLRIZ15", "Specify line command before commiting dialog.");
}

void DlgClrWordNewNameCommit(SessionContext* s) { NewNameCommit(s, "ClrWordNewName.Name", DlgClrWordOpen); }
void DlgClrFieldNewNameCommit(SessionContext* s) { NewNameCommit(s, "ClrFieldNewName.Name", DlgClrFieldOpen); }

void DlgClrWordsOpen(SessionContext* s) {
    ClrSpec* c = s->clrEditSpec;
    if (!c) {
        MsgShowTe(s, "DLGCLRIZ45", "No colorization is being edited: choose one with E in the colorization list.");
        return;
    }
    const std::string text = VarGet(s, "ZWORDSET");
    int32_t set = 1;
    if (!text.empty() && text != "0" && NumberOperand(text.c_str(), 1, CLR_WORD_SETS, &set) != 0) {
        MsgShowTeF(s, "DLGCLRIZ45", "Word set must be a number from 1 to %d:  '%s'", CLR_WORD_SETS, text.c_str());
        return;
    }
    s->clrEditWordSet = set - 1;
    ClrWordSetListFill(s, &c->wordSets[set - 1], "ClrWords.List");
    DialogRunTe(s, "clrwords");
}

void DlgClrWordsCommit(SessionContext* s) {
    ClrSpec* c = s->clrEditSpec;
    const int set = s->clrEditWordSet;
    if (!c || set < 0 || set >= CLR_WORD_SETS) return PanelBack(s);  // the colorization went meanwhile
    const int rows = VarGetInt(s, "ClrWords.List.0");
    bool again = false;
    for (int n = 1; n <= rows; n++) {
        char lcmd[64];
        if (!DialogListLcmdTake(s, n, lcmd, sizeof lcmd)) continue;
        again = true;
        if (lcmd[0] != 'D') {
            MsgShowTeF(s, "DLGCLRIZ45", "'%s' line command not supported in this list", lcmd);
            break;
        }
        // The rows are those listed: none is listed anew before the walk ends.
        if (ClrWordRemove(&c->wordSets[set], ListRow(s, "ClrWords.List", n).c_str())) ClrSpecWrite(s, c);
    }
    if (again) DialogReopenTe(s, "CLRWORDS");
    else MsgShowTe(s, "DLGCLRIZ50", "Specify line command before commiting dialog.");
}

void DlgClrWordNewCommit(SessionContext* s) {
    ClrSpec* c = s->clrEditSpec;
    const int set = s->clrEditWordSet;
    if (c && set >= 0 && set < CLR_WORD_SETS) {
        const std::string typed = VarGet(s, "ClrWordNew.Words");
        if (ClrWordsTypedAdd(s, c, &c->wordSets[set], typed.c_str()) && ClrWordDelimCheck(s, c) == 0)
            ClrSpecWrite(s, c);
    }
    PanelBack(s);
}
