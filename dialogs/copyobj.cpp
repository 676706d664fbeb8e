// The CopyObj and RenameObj dialogs: the list dialogs of stored objects post them with the kind in
// the title and the selected name; the commit checks the new name and copies or renames the file
// beside the old one, never over an existing object.
#include "dialogs/copyobj.h"

#include <windows.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/calls.h"
#include "core/msg.h"
#include "core/optgroups.h"
#include "core/ossvc.h"
#include "core/options.h"
#include "core/pathsearch.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/listwalk.h"
#include "edit/clrspec.h"

namespace {

struct ObjKind {
    const char* what;     // the title's words after "Copy " or "Rename "
    const char* base;     // file name kind
    const char* pathVar;  // path variable searched
    int nameMax;          // characters a name of the kind can have (0: no limit of its own)
    const char* activeVar;  // the variable naming the object in use (renamed with it), or null
    int lowerName;        // 1: the kind's files are named in lower case as a whole (base given so)
};
const ObjKind kKinds[] = {
    {"File Profile", "VynFileProf", "ZPATH.FILEPROFILES", 0, nullptr},
    // The active print style keeps being the active one under its new name.
    {"Print Style", "VynPrntStyle", "ZPATH.PRINTSTYLES", 0, "ZPRNSTYLE"},
    {"User Command", "VynUserCmd", "ZPATH.USERCOMMANDS", 0, nullptr},
    {"Named List", "VynNamedLst", "ZPATH.DYNLIST", 0, nullptr},
    // TobelEdition's name of the same files.
    {"Dynamic List", "VynNamedLst", "ZPATH.DYNLIST", 0, nullptr},
    {"Static List", "VynStaticLst", "ZPATH.STATICLIST", 0, nullptr},
    // A longer type name could never be read back as a colorization.
    {"Program Source Colorization", "VynClrSource", "ZPATH.COLORIZATION", CLR_TYPE_MAX, nullptr},
    // The scheme in use is never offered for a rename: its list refuses it.
    {"Color Scheme", "vynclrscheme", "ZPATH.COLORIZATION", 0, nullptr, 1},
};

// One of the two dialogs.
struct ObjDialog {
    const char* verb;       // "Copy" or "Rename"
    const char* titleVar;
    const char* fromVar;
    const char* toVar;
    const char* reopen;     // the command that shows the dialog again
    const char* charsMsg;   // a name with other characters
    const char* emptyMsg;   // no name at all
};
const ObjDialog kCopy = {"Copy", "ZCOPYOBJ.TITLE", "CopyObj.From", "CopyObj.To", "DIALOG COPYOBJ",
                         "Copy name characters must be from set A..Z, 0..9, and - (hyphen)",
                         "Copy name is required: characters from set A..Z, 0..9, and - (hyphen)"};
const ObjDialog kRename = {"Rename", "ZRENAMEOBJ.TITLE", "RenameObj.From", "RenameObj.To", "DIALOG RENAMEOBJ",
                           "New name characters must be from set A..Z, 0..9, and - (hyphen)",
                           "New name is required: characters from set A..Z, 0..9, and - (hyphen)"};

int NameValid(const char* name) {
    for (const char* p = name; *p; p++)
        if (!isalnum(static_cast<unsigned char>(*p)) && *p != '-') return 0;
    return 1;
}

void Commit(SessionContext* s, const ObjDialog& d, int rename) {
    char to[256];
    StrCopyField(to, VarGet(s, d.toVar));
    // An empty name would make a file with no name part: refused like a bad character.
    if (!to[0] || !NameValid(to)) {
        MsgShow(s, "", to[0] ? d.charsMsg : d.emptyMsg);
        TaskFreeTop(s);
        UiCommandPost(s, d.reopen);
        return;
    }
    const char* title = VarGet(s, d.titleVar);
    size_t verbLength = strlen(d.verb);
    if (strncmp(title, d.verb, verbLength) != 0 || title[verbLength] != ' ') return;
    for (const ObjKind& k : kKinds) {
        if (strcmp(title + verbLength + 1, k.what) != 0) continue;
        if (k.nameMax > 0 && strlen(to) > static_cast<size_t>(k.nameMax)) {
            MsgShowF(s, "", "A %s name has at most %d characters:  %s", k.what, k.nameMax, to);
            TaskFreeTop(s);
            UiCommandPost(s, d.reopen);
            return;
        }
        char from[256];
        StrCopyField(from, VarGet(s, d.fromVar));
        if (k.lowerName) StrLower(to);
        if (!rename) {
            StoredObjCopy(s, from, to, k.base, k.pathVar);
            return;
        }
        const bool active = k.activeVar && strcmp(VarGet(s, k.activeVar), from) == 0;
        if (StoredObjRename(s, from, to, k.base, k.pathVar) == 0 && active) {
            VarPut(s, k.activeVar, to);
            OptMiscWrite(s);
        }
        return;
    }
}

int FileWork(SessionContext* s, const char* oldName, const char* newName, const char* kind, const char* pathVar,
             int rename) {
    int rc = -1;
    char found[PATH_SEARCH_OUT];
    if (!StoredObjFind(s, pathVar, kind, oldName, found)) {
        MsgShowF(s, "", "Not found:\n%s.%s.txt", kind, oldName);
    } else {
        char target[PATH_SEARCH_OUT + 64];
        const char* slash = strrchr(found, '\\');
        int dirLength = slash ? static_cast<int>(slash - found) + 1 : 0;
        snprintf(target, sizeof target, "%.*s%s.%s.txt", dirLength, found, kind, newName);
        if (GetFileAttributesA(target) != INVALID_FILE_ATTRIBUTES) {
            MsgShowF(s, "", "Already exists, request ignored:\n%s", target);
        } else if (rename ? !MoveFileExA(found, target, 0) : !CopyFileA(found, target, TRUE)) {
            MsgShowF(s, "", rename ? "Unable to rename:\n%s" : "Unable to copy:\n%s", found);
        } else {
            rc = 0;
        }
    }
    TaskPop(s);
    return rc;
}

}  // namespace

void DlgCopyObjCommit(SessionContext* s) { Commit(s, kCopy, 0); }
void DlgRenameObjCommit(SessionContext* s) { Commit(s, kRename, 1); }

int StoredObjCopy(SessionContext* s, const char* oldName, const char* newName, const char* kind,
                  const char* pathVar) {
    return FileWork(s, oldName, newName, kind, pathVar, 0);
}

int StoredObjRename(SessionContext* s, const char* oldName, const char* newName, const char* kind,
                    const char* pathVar) {
    return FileWork(s, oldName, newName, kind, pathVar, 1);
}

void ObjDialogHandOver(SessionContext* s, const char* dialog, const char* title, const char* from, int posted) {
    const std::string d = dialog;
    VarPut(s, ("Z" + d + ".TITLE").c_str(), title);
    VarPut(s, (d + ".FROM").c_str(), from);
    VarPut(s, (d + ".TO").c_str(), "");
    const std::string command = "DIALOG " + d;
    if (posted) UiCommandPost(s, command.c_str());
    else CallPcmdExecute(s, command.c_str());
}

void CopyObjDialogPost(SessionContext* s, const char* title, const char* from) {
    ObjDialogHandOver(s, "COPYOBJ", title, from, 1);
}

void RenameObjDialogPost(SessionContext* s, const char* title, const char* from) {
    ObjDialogHandOver(s, "RENAMEOBJ", title, from, 1);
}

int StoredObjDelete(SessionContext* s, const char* pathVar, const char* kind, const char* name, const DialogDialect& d,
                    const char* msgId) {
    char file[PATH_SEARCH_OUT], found[PATH_SEARCH_OUT] = "";
    StoredObjFileName(kind, name, file, sizeof file);
    PathVarSearch(s, pathVar, file, found);
    if (found[0] && FileDelete(s, found) == 0) return 0;
    DialectSayF(d, s, msgId, "Unable to delete '%s'", found[0] ? found : file);
    return -1;
}
