// The header fields of a File List taken at Enter: each checked, taken into the list and its
// variables, and the path and type histories kept.
#include "filelist/flistfields.h"

#include <cstring>

#include "core/history.h"
#include "core/msg.h"
#include "core/ossvc.h"
#include "core/pathsearch.h"
#include "core/vars.h"
#include "filelist/flist.h"
#include "filelist/flistbar.h"

// Checks the header fields typed at Enter against what the list holds, ignoring case, and stores
// the accepted ones. FListFieldsTake handles the profile first, then only tests the path and the
// name, then lets the mask step run while the list still has its old path and type. After that the
// new path and type go into the list, its variables and the histories. The returned record tells
// the caller whether to read the list again and which fields to redraw.
static bool SameNoCase(const char* a, const char* b) { return _stricmp(a, b) == 0; }

void FListPathKept(SessionContext* s, const char* path) {
    VarPut(s, "ZFLISTPXBPATH", path);
    HistoryAdd(s, HISTORY_PATHS, path);
    HistoryWrite(s, HISTORY_PATHS);
}

void FListStartKept(SessionContext* s, FList* fl, bool multi) {
    VarPut(s, "ZMULTOPEN", multi ? "TRUE" : "FALSE");
    if (multi && fl->paths.head) VarPut(s, "ZFLISTPXBPATH", fl->paths.head->path);
    // Several paths have no single folder to remember, so only the type joins its history then.
    if (!multi) HistoryAdd(s, HISTORY_PATHS, fl->path);
    HistoryAdd(s, HISTORY_TYPES, fl->type);
}

// The profile field: "[Auto]" when emptied, else a file profile that exists, or refused (emptied).
static void ProfTake(SessionContext* s, const char* typed, FListFieldsTaken* out) {
    // An unchanged name returns before the lookup, so it is neither searched for again nor
    // refused.
    if (SameNoCase(typed, VarGet(s, "ZFLIST.PROF"))) return;
    if (!typed[0]) {
        VarPut(s, "ZFLIST.PROF", "[Auto]");
        return;
    }
    char prof[64], found[PATH_SEARCH_OUT];
    StrCopyField(prof, typed);
    if (!StoredObjFind(s, "ZPATH.FILEPROFILES", "VynFileProf", prof, found)) {
        // ZFLIST.PROF keeps its former value on a refusal; only the field is emptied.
        out->profEmptied = 1;
        MsgShowF(s, "", "File Profile not valid:  %s", prof);
        return;
    }
    StrUpper(prof);
    VarPut(s, "ZFLIST.PROF", prof);
}

// The path field: 1 when it names another folder than listPath (out->path the folder, with its
// closing backslash). A file keeps its folder; anything else shows listPath again.
static bool PathTake(SessionContext* s, const char* typed, const char* listPath, FListFieldsTaken* out) {
    char withSlash[VYN_PATH_MAX + 2];
    StrCopyField(withSlash, typed);
    PathAddBackslash(withSlash);
    if (PathIsDirectory(withSlash)) {
        StrCopyField(out->path, withSlash);
        // Typed text is compared both with and without the added backslash, so a listPath lacking
        // one still counts as the same folder.
        return !SameNoCase(withSlash, listPath) && !SameNoCase(typed, listPath);
    }
    out->pathShown = 1;
    const char* slash = strrchr(typed, '\\');
    if (FileExists(typed) && slash) {
        // For "C:\Src\a.txt" the last backslash is at index 6, so index 7 is cleared and "C:\Src\"
        // remains. This counts as a change even if that folder is already listed.
        withSlash[slash - typed + 1] = 0;
        StrCopyField(out->path, withSlash);
        MsgShowF(s, "", "Not allowed to specify a file in the Path field. Keeping new path only.\n\n%s", withSlash);
        return true;
    }
    StrCopyField(out->path, listPath);
    MsgShowF(s, "", "The path you specified is not valid:\n\n%s\n\nRestoring last valid path.", typed);
    return false;
}

FListFieldsTaken FListFieldsTake(SessionContext* s, FList* fl, const char* listPath, const FListFieldsTyped& typed,
                                 const FListDirMaskForm& mask) {
    FListFieldsTaken out{};
    if (typed.prof) ProfTake(s, typed.prof, &out);
    const bool pathChanged = typed.path && PathTake(s, typed.path, listPath, &out);
    // An emptied name differs from "*.*", so it causes a new read even when the type ends up the
    // same.
    const bool nameChanged = typed.name && !SameNoCase(typed.name, fl->type);
    bool maskChanged = false;
    if (typed.dirMask && !SameNoCase(typed.dirMask, fl->dirMask)) {
        char taken[64];
        StrCopyField(taken, typed.dirMask);
        const int step = FListDirMaskTake(s, fl, taken, mask);
        maskChanged = step == FLMASK_TAKEN || step == FLMASK_COERCED;
    }
    if (pathChanged) {
        if (fl->paths.head) StrCopyField(fl->paths.head->path, out.path);
        StrCopyField(fl->path, out.path);
        VarPut(s, "ZFLISTPATH", out.path);
        FListPathKept(s, out.path);
    }
    if (nameChanged) {
        StrCopyField(fl->type, typed.name[0] ? typed.name : "*.*");
        VarPut(s, "ZFLISTPXBEXT", fl->type);
        HistoryAdd(s, HISTORY_TYPES, fl->type);
        HistoryWrite(s, HISTORY_TYPES);
    }
    // A new profile alone does not cause the list to be read again.
    out.changed = pathChanged || nameChanged || maskChanged;
    return out;
}
