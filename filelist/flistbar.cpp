// The File List's header bar: the choice boxes filled from their lists, and the apply that runs
// the command field's text or takes the value of the header control used last (a choice, the
// Recurs box, a button or the directory-mask field); the header fields taken at Enter, and a header
// choice picked from its drop-down list.
#include "filelist/flistbar.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/calls.h"
#include "core/history.h"
#include "core/listrows.h"
#include "core/msg.h"
#include "core/optgroups.h"
#include "core/ossvc.h"
#include "core/pathsearch.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "filelist/dirlist.h"
#include "filelist/flist.h"
#include "filelist/flistcmds.h"
#include "filelist/flistview.h"

// The items of a choice list: commas separate them, blanks before an item are skipped, an item in
// quotes (" or ') runs to its closing quote and may hold commas.
static std::vector<std::string> ChoiceItems(const char* list) {
    // Each pass of the loop takes one item: separators are skipped first, so leading, doubled and
    // trailing commas give no empty items. Blanks after an unquoted item stay part of it, as only
    // a comma ends it.
    std::vector<std::string> items;
    for (const char* p = list; *p;) {
        while (*p == ',' || *p == ' ') ++p;
        if (!*p) break;
        std::string item;
        if (*p == '"' || *p == '\'') {
            // The quote that opens the item is the one that must close it, so the other kind may
            // stand inside. The list "A,B",C gives the two items A,B and C, without the quotes.
            char close = *p++;
            while (*p && *p != close) item += *p++;
            // Steps over the closing quote. Where the quote was left open the item has run to the
            // end of the list, and p must stay on the terminator for the outer loop to stop.
            if (*p) ++p;
        } else {
            while (*p && *p != ',') item += *p++;
        }
        // Only an empty pair of quotes can leave the item empty here.
        if (!item.empty()) items.push_back(item);
    }
    return items;
}

static bool SameNoCase(const char* a, const char* b) { return _stricmp(a, b) == 0; }

// Joins the remembered types into one comma list, which FListChoices then splits again with
// ChoiceItems. Besides ZTYPECHOICES this writes ZFLIST.TYPE, so a caller that needs the old
// ZFLIST.TYPE must read it first.
void FListTypeChoices(SessionContext* s) {
    std::string joined;
    for (int n = 1; n <= 10; ++n) {
        char name[32];
        snprintf(name, sizeof name, "ZFLIST.TYPE.%d", n);
        const char* v = VarGet(s, name);
        // The first empty slot ends the list: with types 1, 2 and 4 set, only 1 and 2 are offered.
        // With slot 1 empty, ZFLIST.TYPE is left alone and ZTYPECHOICES becomes empty.
        if (!v[0]) break;
        if (n == 1) VarPut(s, "ZFLIST.TYPE", v);
        joined += (n > 1 ? "," : "") + std::string(v);
    }
    VarPut(s, "ZTYPECHOICES", joined.c_str());
}

// "[Auto]" and the file profile names in byte order.
static std::vector<std::string> ProfChoices(SessionContext* s) {
    FileProfListBuild(s);
    std::vector<std::string> names;
    for (const std::string& v : ListRowsGet(s, "FPType.List"))
        if (!v.empty() && v[0] != '<') names.push_back(v);
    std::stable_sort(names.begin(), names.end());
    // Put in after the sort so that it stays first. By byte value '[' comes after the capital
    // letters, and index 0 is what FListComboFill selects when nothing matches.
    names.insert(names.begin(), "[Auto]");
    return names;
}

// The header's choice lists by name, with the control each fills.
static const struct {
    const char* name;
    int control;
    const char* choices;  // null: made when asked for
} kLists[] = {
    {"Show", FLC_SHOW, "DirOnly,FileOnly,Dir+File"}, {"Mode", FLC_MODE, "Browse,Edit,View"},
    {"Sort", FLC_SORT, "Name,Ext,Size,Date,Attr,Action,Path"}, {"SortAD", FLC_SORTAD, "A,D"},
    {"Prof", FLC_PROF, nullptr}, {"Ext", FLC_TYPE, nullptr},
};

// Looks the name up in kLists with regard to case. Fixed lists are split from their text; the
// profile and type lists are made afresh at each call.
std::vector<std::string> FListChoices(SessionContext* s, const char* listName) {
    for (const auto& l : kLists) {
        if (strcmp(l.name, listName) != 0) continue;
        if (l.choices) return ChoiceItems(l.choices);
        if (l.control == FLC_PROF) return ProfChoices(s);
        // Only "Ext" gets this far, as the other entries have fixed choices or are the profile
        // list. Asking for the types therefore also sets ZFLIST.TYPE to the first remembered one.
        FListTypeChoices(s);
        return ChoiceItems(VarGet(s, "ZTYPECHOICES"));
    }
    return {};
}

void FListComboFill(SessionContext* s, FList* fl, const char* listName, const char* current) {
    for (const auto& l : kLists) {
        if (strcmp(l.name, listName) != 0) continue;
        std::vector<std::string> items = FListChoices(s, listName);
        // Index 0 stands when current is null or not among the items. The loop runs to the end, so
        // of several equal items the last is selected.
        int selected = 0;
        for (size_t i = 0; i < items.size(); ++i)
            if (SameNoCase(items[i].c_str(), current ? current : "")) selected = static_cast<int>(i);
        // These pointers lead into the strings of items, which must stay unchanged and alive until
        // the field has been filled.
        std::vector<const char*> texts;
        for (const std::string& i : items) texts.push_back(i.c_str());
        UiFListFieldChoices(fl, l.control, texts.data(), static_cast<int>(texts.size()), selected);
        return;
    }
}

// Only the exact text TRUE checks the box; null, "true" or anything else clears it.
void FListRecursCheckSet(FList* fl, const char* value) {
    UiFListFieldSet(fl, FLC_RECURS, value && strcmp(value, "TRUE") == 0 ? "TRUE" : "FALSE");
}

// What the path field shows: the one path listed, else a mark for several.
static const char* PathShown(const FList* fl) {
    // The result may point into fl, so it must not be used once the list has been destroyed.
    if (fl->path[0]) return fl->path;
    return fl->paths.head && !fl->paths.head->next ? fl->paths.head->path : "... Multiple Paths ...";
}

void FListHeaderFill(SessionContext* s, FList* fl) {
    FListComboFill(s, fl, "Ext", fl->type);
    FListComboFill(s, fl, "Show", fl->show);
    FListComboFill(s, fl, "Mode", fl->mode);
    FListComboFill(s, fl, "Sort", fl->sort);
    FListComboFill(s, fl, "SortAD", fl->sortAd);
    // An empty profile field means automatic choice, which the box shows as its "[Auto]" item.
    FListComboFill(s, fl, "Prof", fl->prof[0] ? fl->prof : "[Auto]");
    FListRecursCheckSet(fl, fl->recurs);
    UiFListFieldSet(fl, FLC_DIRMASK, fl->dirMask);
    UiFListFieldSet(fl, FLC_PATH, PathShown(fl));
}

// Compares without case against the field behind the control. An empty profile counts as "[Auto]".
// Controls with no such field, such as the buttons, the path and the mask, give 0, so they are not
// taken as already in force.
int FListHeaderInForce(FList* fl, int control, const char* value) {
    const char* field = control == FLC_SHOW     ? fl->show
                        : control == FLC_MODE   ? fl->mode
                        : control == FLC_SORT   ? fl->sort
                        : control == FLC_SORTAD ? fl->sortAd
                        : control == FLC_TYPE   ? fl->type
                        : control == FLC_PROF   ? (fl->prof[0] ? fl->prof : "[Auto]")
                                                : nullptr;
    return field && _stricmp(field, value) == 0;
}

// The view starts again at the first row.
static void ViewReset(FList* fl, bool top) {
    fl->cursorRow = 0;
    fl->cursorCol = 0;
    // Without top the cursor goes home but the scroll position stays. A change of mode uses this,
    // as it leaves the rows and their order alone.
    if (top) {
        fl->hOffset = 0;
        fl->topIndex = 0;
    }
}

// A value into a File List field: false after a message when it is longer than the field holds.
static bool FieldSet(SessionContext* s, char* field, size_t size, const char* value, const char* what) {
    // The size counts the terminator, so a field of 9 bytes takes 8 characters at most. A refused
    // value leaves the field as it was, since the check comes before the copy.
    if (strlen(value) >= size) {
        MsgShowF(s, "", "%s longer than %d characters, not used:\n%s", what, static_cast<int>(size - 1), value);
        return false;
    }
    memcpy(field, value, strlen(value) + 1);
    return true;
}

// The File List is replaced by a new one made from the ZFLIST variables.
static void Relaunch(SessionContext* s, FList* fl) {
    // After this call fl is gone. Callers must have set the ZFLIST variables before it, because
    // the new list is made from them, and must return without touching fl.
    TaskFreeTop(s);
    FListDestroy(s, fl);
    FListLaunch(s);
}

// Empty message ids, and no say of its own, so the messages go through MsgShow.
static const FListDirMaskForm kDirMaskShared = {
    {"", "DIRMASK must have wildcard character."}, {"", "Recurs = ON, field 'DirMask' coerced to '*'."}, nullptr};

static void DirMaskApply(SessionContext* s, FList* fl) {
    char mask[256];
    // A mask that can't be read or hasn't changed is no request for a new one: Enter then runs
    // FILELIST OPEN, as PathApply does for an unchanged path. The comparison minds case, so a
    // change of case alone is taken as a new mask.
    if (UiFListFieldGet(fl, FLC_DIRMASK, mask, sizeof mask) != 0 || strcmp(mask, fl->dirMask) == 0) {
        CallPcmdExecute(s, "FILELIST OPEN");
        return;
    }
    const int step = FListDirMaskTake(s, fl, mask, kDirMaskShared);
    // Both refusals put the list's own mask back into the field. A missing wildcard still lets
    // Enter go on to FILELIST OPEN, while a mask that is too long ends here.
    if (step == FLMASK_NO_WILDCARD || step == FLMASK_TOO_LONG) {
        UiFListFieldSet(fl, FLC_DIRMASK, fl->dirMask);
        if (step == FLMASK_NO_WILDCARD) CallPcmdExecute(s, "FILELIST OPEN");
        return;
    }
    // FListDirMaskTake has rewritten mask in place, so this shows what was really taken: "src*"
    // typed in a recursive list appears as "*".
    if (step == FLMASK_COERCED) UiFListFieldSet(fl, FLC_DIRMASK, mask);
    CallPcmdExecute(s, "REFRESH");
}

// A path typed into the path field: a File List of that directory replaces this one. Unchanged,
// it runs the pending line commands as the Enter key does elsewhere.
static void PathApply(SessionContext* s, FList* fl) {
    char typed[VYN_PATH_MAX], name[VYN_PATH_MAX], dir[VYN_PATH_MAX];
    if (UiFListFieldGet(fl, FLC_PATH, typed, sizeof typed) != 0) return;
    StrUnquote(typed, name, sizeof name);
    // Three ways to be unchanged: emptied, the very text shown, or another spelling of the listed
    // path. The second test is needed for the mark for several paths, which isn't a path and would
    // otherwise be refused as a missing directory.
    if (!name[0] || strcmp(name, PathShown(fl)) == 0 || (fl->path[0] && PathsSame(name, fl->path))) {
        UiFListFieldSet(fl, FLC_PATH, PathShown(fl));
        CallPcmdExecute(s, "FILELIST OPEN");
        return;
    }
    const char* refused = fl->locked ? "Not allowed to change path when File List is locked." : nullptr;
    // The extra 40 bytes hold the message text before the name, which is 27 characters, so a name
    // of full length still fits.
    char base[VYN_PATH_MAX], why[VYN_PATH_MAX + 40];
    FListQuickDir(s, base, sizeof base);
    // A relative name is resolved against the directory from FListQuickDir. The order matters: dir
    // is looked at only after PathResolve has succeeded, and a locked list is refused before the
    // disk is touched.
    if (!refused && (PathResolve(base, name, dir, sizeof dir) != 0 || !PathIsDirectory(dir))) {
        snprintf(why, sizeof why, "Directory does not exist:\n\n%s", name);
        refused = why;
    }
    if (refused) {
        MsgShow(s, "", refused);
        UiFListFieldSet(fl, FLC_PATH, PathShown(fl));
        return;
    }
    // The new list has a single path. All three settings must be made before Relaunch, which
    // builds the list from the variables.
    VarPut(s, "ZMULTILIST", "FALSE");
    VarPut(s, "ZFLIST.PATH", dir);
    VarPushValue(s, "ZFLIST.PATH", dir);
    Relaunch(s, fl);
}

// The header control's value applied, or refused with a message and the control put back.
static void HeaderApply(SessionContext* s, FList* fl, int control, const char* value) {
    // Two separate tests: multiPath comes from the entries read and is false while there are none;
    // multiList comes from the path given to the list. Sort and Back go by the first, Show and
    // Recurs by the second.
    const bool multiPath = fl->dirList && fl->dirList->mixedPaths;
    const bool multiList = !fl->path[0];  // several paths given
    char command[300];
    switch (control) {
    case FLC_SHOW: {
        if (FListShowRefused(s, fl, multiList, nullptr)) {
            FListComboFill(s, fl, "Show", fl->show);
            return;
        }
        if (!FieldSet(s, fl->show, sizeof fl->show, value, "Show")) return;
        ViewReset(fl, true);
        VarPut(s, "ZFLIST.SHOW", value);
        // Each flag is off only for the choice that names the other kind, so "Dir+File" matches
        // neither text and turns both on. They must be set before the refresh below.
        fl->showDirs = _stricmp(value, "FILEONLY") != 0;
        fl->showFiles = _stricmp(value, "DIRONLY") != 0;
        FListRefresh(s);
        return;
    }
    case FLC_MODE:
        if (!FieldSet(s, fl->mode, sizeof fl->mode, value, "Mode")) return;
        ViewReset(fl, false);
        VarPut(s, "ZFLIST.MODE", value);
        return;
    case FLC_SORT:
        // The variable still holds the sort in force, since it is written only after this check,
        // so the box can be put back from it.
        if (FListSortPathRefused(s, value, multiPath, nullptr)) {
            FListComboFill(s, fl, "Sort", VarGet(s, "ZFLIST.SORT"));
            return;
        }
        if (!FieldSet(s, fl->sort, sizeof fl->sort, value, "Sort")) return;
        ViewReset(fl, true);
        VarPut(s, "ZFLIST.SORT", value);
        // The new field goes with the direction already in force: Size picked while ZFLIST.SORTAD
        // is D runs "SORT Size D". The next case does the reverse, a new direction with the field
        // in force.
        snprintf(command, sizeof command, "SORT %s %s", value, VarGet(s, "ZFLIST.SORTAD"));
        CallPcmdExecute(s, command);
        return;
    case FLC_SORTAD:
        if (!FieldSet(s, fl->sortAd, sizeof fl->sortAd, value, "Sort direction")) return;
        ViewReset(fl, true);
        VarPut(s, "ZFLIST.SORTAD", value);
        snprintf(command, sizeof command, "PCMDFILELIST SORT %s %s", VarGet(s, "ZFLIST.SORT"), value);
        CallPcmdExecute(s, command);
        return;
    case FLC_PROF: {
        // The field and the variable hold an empty text for "[Auto]"; the places that show the
        // field turn it back into "[Auto]".
        const char* prof = strcmp(value, "[Auto]") == 0 ? "" : value;
        if (!FieldSet(s, fl->prof, sizeof fl->prof, prof, "File profile name")) {
            FListComboFill(s, fl, "Prof", fl->prof[0] ? fl->prof : "[Auto]");
            return;
        }
        VarPut(s, "ZFLIST.PROF", prof);
        return;
    }
    case FLC_RECURS: {
        const char* why = fl->locked ? "Not allowed to change  'Recurs'  choice when File List is locked."
                          : multiList ? "Not allowed to change  'Recurs'  choice when File List has multiple paths."
                                      : nullptr;
        // ZFLIST.RECURS is written only after this check, so it still gives the state to which the
        // box is put back.
        if (why) {
            MsgShow(s, "", why);
            FListRecursCheckSet(fl, VarGet(s, "ZFLIST.RECURS"));
            return;
        }
        // The box reports its state in a variable of its own, so value isn't used here.
        const char* checked = VarGet(s, "ZFLIST.CHECKBOX.CURRENT");
        VarPut(s, "ZFLIST.RECURS", checked);
        StrCopyField(fl->recurs, strcmp(checked, "TRUE") == 0 ? "TRUE" : "FALSE");
        ViewReset(fl, true);
        Relaunch(s, fl);
        return;
    }
    case FLC_BACK:
        if (multiPath) MsgShow(s, "", "BACK button has no meaning when File List has multiple paths.");
        else UiCommandPost(s, "PCMDFILELIST PARENT");
        return;
    case FLC_HISTORY:
    case FLC_NEWPATH: {
        if (fl->locked) {
            MsgShow(s, "", "Not allowed to change path when File List is locked.");
            return;
        }
        if (control == FLC_HISTORY) {
            CallPcmdExecute(s, "DIALOG PATHHISTORY");
            return;
        }
        char folder[VYN_PATH_MAX];
        // A result of 0 or less, or an empty folder, leaves the list and its variables as they
        // are.
        if (UiFolderBrowse(s, "File List path", folder, sizeof folder) <= 0 || !folder[0]) return;
        VarPut(s, "ZFLIST.PATH", folder);
        VarPushValue(s, "ZFLIST.PATH", folder);
        Relaunch(s, fl);
        return;
    }
    case FLC_TYPE:
    case FLC_NEWTYPE: {
        if (fl->locked) {
            MsgShow(s, "", control == FLC_TYPE ? "Not allowed to change file type when File List is locked."
                                               : "Not allowed to change file extension when File List is locked.");
            // Only the choice box shows a picked value that must be undone; the other control has
            // nothing to put back.
            if (control == FLC_TYPE) FListComboFill(s, fl, "Ext", fl->type);
            return;
        }
        ViewReset(fl, true);
        if (control == FLC_TYPE) {
            VarPut(s, "ZFLIST.TYPE", value);
            VarPushValue(s, "ZFLIST.TYPE", value);
        } else {
            CallPcmdExecute(s, "DIALOG NEWEXT");
            FListComboFill(s, fl, "Ext", VarGet(s, "ZFLIST.TYPE"));
        }
        // Both branches leave the type in ZFLIST.TYPE, so it is read from there and not from
        // value, which the dialog's branch doesn't set.
        if (!FieldSet(s, fl->type, sizeof fl->type, VarGet(s, "ZFLIST.TYPE"), "File type")) return;
        FListRefresh(s);
        return;
    }
    case FLC_PATH: PathApply(s, fl); return;
    case FLC_LEFT: CallPcmdExecute(s, "LEFT"); return;
    case FLC_RIGHT: CallPcmdExecute(s, "RIGHT"); return;
    // Takes the mask field and also FLC_NONE, so Enter in an empty command field with no header
    // control used ends up here.
    default: DirMaskApply(s, fl); return;
    }
}

// Command text wins over a header choice. Without text, the control and its value are taken out of
// their shared places first and only then applied, because applying them may run further commands
// or replace the list.
void FListBarApply(FList* fl, const char* text) {
    SessionContext* s = g_session;
    if (!s) return;
    if (!fl) fl = FListCurrent(s);
    CallEscMarkShow(s, 0);
    if (text && *text) {
        // The text typed cancels a header choice still waiting; otherwise the next Enter in an
        // empty command field would apply it.
        if (fl) fl->headerUsed = FLC_NONE;
        VarPut(s, "ZFLIST.COMBO.CURRENT", "");
        CallPcmdExecute(s, text);
        return;
    }
    if (!fl) {
        VarPut(s, "ZFLIST.COMBO.CURRENT", "");
        return;
    }
    // The value is taken once: the next Enter in an empty command field applies the mask field.
    const int control = fl->headerUsed;
    fl->headerUsed = FLC_NONE;
    char value[256];
    // Copied before the variable is emptied on the next line.
    StrCopyField(value, VarGet(s, "ZFLIST.COMBO.CURRENT"));
    VarPut(s, "ZFLIST.COMBO.CURRENT", "");
    // HeaderApply may destroy fl through Relaunch, so nothing after it may use fl.
    HeaderApply(s, fl, control, value);
    UiFocus(s, nullptr, UI_FOCUS_CMDFIELD);
}

int FListDirMaskTake(SessionContext* s, FList* fl, char* mask, const FListDirMaskForm& form) {
    if (!strpbrk(mask, "*?")) {
        FListFormSay(s, form.say, form.noWildcard);
        return FLMASK_NO_WILDCARD;
    }
    // A mask that is already "*" needs no change and so gives no message, even in a recursive
    // list.
    const bool coerced = strcmp(fl->recurs, "TRUE") == 0 && strcmp(mask, "*") != 0;
    if (coerced) {
        FListFormSay(s, form.say, form.recursCoerced);
        // Fits any mask that got this far: the wildcard test proves at least one character, and
        // with its terminator that is the 2 bytes needed.
        strcpy(mask, "*");
    }
    // This refusal words its own message in FieldSet and doesn't go through form.say. Neither the
    // field nor ZFLIST.DIRMASK has changed at that point.
    if (!FieldSet(s, fl->dirMask, sizeof fl->dirMask, mask, "DIRMASK")) return FLMASK_TOO_LONG;
    VarPut(s, "ZFLIST.DIRMASK", mask);
    return coerced ? FLMASK_COERCED : FLMASK_TAKEN;
}

bool FListShowRefused(SessionContext* s, const FList* fl, bool several, MsgSay say) {
    // The first reason that holds is the one named: a list both locked and recursive is reported
    // as locked.
    const char* why = fl->locked ? "locked" : !strcmp(fl->recurs, "TRUE") ? "recursive" : several ? "multipath" : nullptr;
    if (!why) return false;
    static const MsgForm kRefused = {"", "Not allowed to change  'Show'  choice in %s File List."};
    MsgFormShow(s, say ? say : MsgShow, kRefused, why);
    return true;
}

bool FListSortPathRefused(SessionContext* s, const char* field, bool several, MsgSay say) {
    // With several paths each field may be sorted by. With one, "Path" and "PATH" are refused
    // alike and other fields pass.
    if (several || _stricmp(field, "Path") != 0) return false;
    (say ? say : MsgShow)(s, "", "Can not sort  'Path'  when File List has only one path, ignored.");
    return true;
}

// ---------------------------------------------------------------------------------------------
// The header fields taken at Enter.

void FListPathKept(SessionContext* s, const char* path) {
    VarPut(s, "ZFLISTPXBPATH", path);
    HistoryAdd(s, HISTORY_PATHS, path);
    HistoryWrite(s, HISTORY_PATHS);
}

void FListStartKept(SessionContext* s, FList* fl, bool multi) {
    VarPut(s, "ZMULTOPEN", multi ? "TRUE" : "FALSE");
    // Only a list of several paths sets the path variable here; a list of one path goes into the
    // path history instead. The type is kept for both.
    if (multi && fl->paths.head) VarPut(s, "ZFLISTPXBPATH", fl->paths.head->path);
    if (!multi) HistoryAdd(s, HISTORY_PATHS, fl->path);
    HistoryAdd(s, HISTORY_TYPES, fl->type);
}

// The profile field: "[Auto]" when emptied, else a file profile that exists, or refused (emptied).
static void ProfTake(SessionContext* s, const char* typed, FListFieldsTaken* out) {
    // Compared with the variable, not with fl->prof; an unchanged name is neither looked up nor
    // written.
    if (SameNoCase(typed, VarGet(s, "ZFLIST.PROF"))) return;
    if (!typed[0]) {
        VarPut(s, "ZFLIST.PROF", "[Auto]");
        return;
    }
    char prof[64], found[PATH_SEARCH_OUT];
    StrCopyField(prof, typed);
    if (!StoredObjFind(s, "ZPATH.FILEPROFILES", "VynFileProf", prof, found)) {
        // The variable keeps its last value; only the field on the screen is to be emptied by the
        // caller.
        out->profEmptied = 1;
        MsgShowF(s, "", "File Profile not valid:  %s", prof);
        return;
    }
    // Done after the lookup, so the message above shows the name as it was typed.
    StrUpper(prof);
    VarPut(s, "ZFLIST.PROF", prof);
}

// The path field: 1 when it names another folder than listPath (out->path the folder, with its
// closing backslash). A file keeps its folder; anything else shows listPath again.
static bool PathTake(SessionContext* s, const char* typed, const char* listPath, FListFieldsTaken* out) {
    // Two bytes more than a path needs leave room for the added backslash.
    char withSlash[VYN_PATH_MAX + 2];
    StrCopyField(withSlash, typed);
    PathAddBackslash(withSlash);
    if (PathIsDirectory(withSlash)) {
        StrCopyField(out->path, withSlash);
        return !SameNoCase(withSlash, listPath) && !SameNoCase(typed, listPath);
    }
    out->pathShown = 1;
    const char* slash = strrchr(typed, '\\');
    // A bare file name has no backslash and so no folder to keep; it falls through to the refusal
    // below.
    if (FileExists(typed) && slash) {
        // The position found in typed also holds in withSlash, which begins with the same
        // characters. For C:\src\a.txt the last backslash is at 6, so the cut at 7 leaves C:\src\.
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
    // Starts with all flags 0 and an empty path, which is what a field the screen doesn't show
    // leaves behind.
    FListFieldsTaken out{};
    if (typed.prof) ProfTake(s, typed.prof, &out);
    const bool pathChanged = typed.path && PathTake(s, typed.path, listPath, &out);
    const bool nameChanged = typed.name && !SameNoCase(typed.name, fl->type);
    bool maskChanged = false;
    if (typed.dirMask && !SameNoCase(typed.dirMask, fl->dirMask)) {
        char taken[64];
        // A copy, because FListDirMaskTake may rewrite the mask to "*" and the typed text is
        // const. A coerced mask counts as a change, a refused one does not.
        StrCopyField(taken, typed.dirMask);
        const int step = FListDirMaskTake(s, fl, taken, mask);
        maskChanged = step == FLMASK_TAKEN || step == FLMASK_COERCED;
    }
    if (pathChanged) {
        // The head of the path list is changed along with fl->path, so that both name the same
        // folder.
        if (fl->paths.head) StrCopyField(fl->paths.head->path, out.path);
        StrCopyField(fl->path, out.path);
        VarPut(s, "ZFLISTPATH", out.path);
        FListPathKept(s, out.path);
    }
    if (nameChanged) {
        // An emptied name becomes "*.*". It counts as a change even if the type was "*.*" before,
        // since the empty text is what was compared.
        StrCopyField(fl->type, typed.name[0] ? typed.name : "*.*");
        VarPut(s, "ZFLISTPXBEXT", fl->type);
        HistoryAdd(s, HISTORY_TYPES, fl->type);
        HistoryWrite(s, HISTORY_TYPES);
    }
    out.changed = pathChanged || nameChanged || maskChanged;
    return out;
}

// ---------------------------------------------------------------------------------------------
// A header choice picked from its drop-down list.

const FListHeaderPick kFListModePick = {"Mode", "FLISTMODE", "ZFLIST.MODE", "MODE", "Edit", FLPICK_FIELD_SHOWN};
// The list must be made again by the caller; FListHeaderPickTake only sets the variable and
// returns this step.
const FListHeaderPick kFListShowPick = {"Show", "FLISTSHOW", "ZFLIST.SHOW", "SHOW", "Dir+File", FLPICK_RELAUNCH};
// This pick and the direction pick each set one half of the last sort, and FListHeaderPickTake
// then sorts by both halves.
const FListHeaderPick kFListSortPick = {"Sort", "FLISTSORT", "ZFLIST.LASTSORT.FIELD", "SORT", "Name", FLPICK_SORT};
const FListHeaderPick kFListDirectionPick = {"SortAD", "FLISTSORTDIRECTION", "ZFLIST.LASTSORT.DIRECTION",
                                             "SORT direction", "A", FLPICK_SORT};
// No name and no default: FListHeaderPickValue returns the item unchecked before it could need
// either.
const FListHeaderPick kFListProfilePick = {"Prof", "FLISTPROF", "ZFLIST.PROF", nullptr, nullptr, FLPICK_FIELD_SHOWN};

const char* FListHeaderPickValue(SessionContext* s, const FListHeaderPick& h, const char* item, MsgSay say) {
    if (!h.what) return item;
    // The match minds case, so "edit" for the mode gives the message and "Edit". The caller's own
    // item is returned rather than choice, whose string is gone when the loop ends.
    for (const std::string& choice : FListChoices(s, h.list))
        if (choice == item) return item;
    MsgSayF(s, say, "", "Invalid %s value, set to default  '%s'.", h.what, h.byDefault);
    return h.byDefault;
}

int FListHeaderPickTake(SessionContext* s, const FListHeaderPick& h, const char* value, bool several,
                        MsgSay say) {
    // The sort pick is known by its address, so callers must pass kFListSortPick itself; a copy of
    // it would skip this check.
    if (&h == &kFListSortPick && FListSortPathRefused(s, value, several, say)) return FLPICK_REFUSED;
    // Set before the command is built, which reads both halves back: Size picked with direction D
    // in force runs "SORT Size D".
    VarPut(s, h.var, value);
    if (h.then != FLPICK_SORT) return h.then;
    char command[96];
    // The precision caps each part at 30 characters, so the command needs at most 5 + 30 + 1 + 30
    // + 1 = 67 of the 96 bytes.
    snprintf(command, sizeof command, "SORT %.30s %.30s", VarGet(s, "ZFLIST.LASTSORT.FIELD"),
             VarGet(s, "ZFLIST.LASTSORT.DIRECTION"));
    CallPcmdExecute(s, command);
    return FLPICK_SORT;
}
