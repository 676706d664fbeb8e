// Session defaults: the start-up step that fills the variable pool before any window exists, and
// the small helpers around the options (banner, palette, colour pairs, function-key rows,
// file-profile list).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/defaults.h"

#include "core/colorsel.h"
#include "core/datetime.h"
#include "core/edition.h"
#include "core/listrows.h"
#include "core/msg.h"
#include "core/optgroups.h"
#include "core/options.h"
#include "core/ossvc.h"
#include "core/pathsearch.h"
#include "core/pfbar.h"
#include "core/session.h"
#include "core/vars.h"
#include "core/version.h"

// Brings a session's variables and fields to their start-up state and builds lists of stored
// objects from search paths. SessionDefaults describes its steps and default tables in a form, and
// SessionDefaultsAs runs that form in a fixed order. Persistent variables are read first, then
// path variables, aliases and option groups, so the session fields worked out afterwards see the
// loaded values. StoredObjListBuild later walks a path variable such as those SessionPathVarsSet
// fills and stores the rows in a list variable.
#define DEF_COUNT(t) ((int)(sizeof(t) / sizeof((t)[0])))

// Needs the edition record installed first, because Edition() dereferences it. snprintf cuts a
// banner longer than size.
void ProductBanner(SessionContext* s, char* out, size_t size) {
    snprintf(out, size, "%s %s %s", VYN_PRODUCT_NAME, Edition().programName, VYN_VERSION);
}

void PathVarSet(SessionContext* s, const char* name, const char* value) {
    VarPut(s, name, value);
    VarSetPersistent(s, name, 0);
}

// ---- Palette, colours, function-key rows ----

const uint32_t kPaletteBuiltIn[16] = {0,        8421504, 12632256, 16777215, 32768,    32896,
                                      65280,    65535,   8388608,  8421440,  16711680, 16776960,
                                      128,      8388736, 255,      16711935};

void PaletteDefaults(SessionContext* s) {
    // The loop bound, the table length and the entry range of PaletteEntryLoad must stay at 16
    // together.
    for (int i = 0; i < 16; i++) PaletteEntryLoad(s, kPaletteBuiltIn[i], i);
}

void PfShowDefaults(SessionContext* s) {
    // Counting restarts at 0, so a repeated call does not add up. With the global switch off the
    // count stays 0 whatever the row switches say; with it on and two row switches true it becomes
    // 2.
    s->pfRowCount = 0;
    if (!VarIsTrue(s, "ZPFSHOW.GLOBAL")) return;
    for (const char* r : kPfRowSwitches)
        if (VarIsTrue(s, r)) s->pfRowCount++;
}

// A decimal number after blanks, 0 when there is none.
static int ColorNumber(const char* p) {
    while (*p == ' ') p++;
    // strtol stops at the first character that is no digit, so "1,3" gives 1 and the comma needs
    // no cutting off.
    return (int)strtol(p, nullptr, 10);
}

// Splits "fg,bg" and passes the pair on unless both numbers are equal. "1,3" goes through as 1 and
// 3, and "5" as 5 and 0. "2,2" is replaced by the default pair unless the selector is the set's
// sameAllowed one. Null or empty text reads as 0 and 0, so it counts as equal too. A null set
// means the session's own selectors.
void ColorPairCheck(SessionContext* s, int selector, const char* text, const ColorSelectorSet* set) {
    const ColorSelectorSet own = set ? *set : ColorSelectorsOf(s);
    if (!text) text = "";
    int fg = ColorNumber(text);
    const char* comma = strchr(text, ',');
    int bg = ColorNumber(comma ? comma + 1 : "");
    if (fg != bg || selector == own.sameAllowed) {
        ColorSelectorCheck(s, own, selector, fg, bg);
        return;
    }
    ColorSelectorCheck(s, own, selector, 0, 3);
    MsgShowF(s, "",
             "For color selector %d, FG = %d, BG = %d\n\nNot allowed to set 'Foreground' color equal to 'Background' "
             "color.\n\nDefault color set:  FG = 0(Black), BG = 3(White)",
             selector, fg, bg);
}

// ---- File-profile list ----

void StoredObjMarkerIn(const char* dir, int, char* row, size_t size) {
    std::string upper = StrUpperCopy(dir);
    snprintf(row, size, "<In: %s>", upper.c_str());
}

// Lists the objects of all folders on the path, where the first folder holding a name wins and
// later ones leave it out. The order of the path variable therefore decides precedence.
void StoredObjListBuild(SessionContext* s, const char* pathVar, const char* base, const char* listVar,
                        const char* dirVar, const char* markerLabel, StoredObjRowMake rowMake,
                        StoredObjMarkerMake markerMake) {
    std::string paths = VarGet(s, pathVar);
    char name[96], value[VYN_PATH_MAX + 64];
    std::vector<std::string> rows;
    if (paths.empty()) {
        ListRowsPut(s, listVar, rows);
        return;
    }
    // Each folder once, in the path's order: a folder named twice (the user's and all users' one
    // folder, say) is read and marked once.
    std::vector<std::string> dirs;
    // The last element has no semicolon after it, so the loop ends after storing it, not before.
    // "A;B" gives "A\" and "B\"; the backslash is added before comparing and is needed by the file
    // listing.
    for (size_t from = 0;;) {
        const size_t end = paths.find(';', from);
        std::string dir = paths.substr(from, end == std::string::npos ? std::string::npos : end - from);
        if (!dir.empty() && dir.back() != '\\') dir += '\\';
        const auto same = [&dir](const std::string& d) { return PathsSame(d.c_str(), dir.c_str()) != 0; };
        // Empty elements are kept without comparison, so they count towards multi, but the reading
        // loop passes over them.
        if (dir.empty() || std::none_of(dirs.begin(), dirs.end(), same)) dirs.push_back(dir);
        if (end == std::string::npos) break;
        from = end + 1;
    }
    bool multi = dirs.size() > 1;
    static const char* const kWords[] = {"User", "AllUser", "Default"};
    std::vector<std::string> seen;  // upper-cased names of the locations read so far
    std::string mask = std::string(base) + ".*.txt";
    // Counts from 1 and moves on only when a folder was read, so the numbered dirVar variables
    // have no gaps.
    int location = 1;
    for (const std::string& dir : dirs) {
        std::vector<std::string> files;
        if (!dir.empty() && DirFileNames(dir.c_str(), mask.c_str(), &files) == 0) {
            if (multi) {
                // With dirVar "FPType.Path" the first folder read is stored in FPType.Path1, the
                // second in FPType.Path2.
                snprintf(name, sizeof name, "%s%d", dirVar, location);
                VarPut(s, name, dir.c_str());
                // Without a markerMake the first marker reads like "<File Profiles for: User>".
                // kWords covers three locations; from the fourth on the word is empty.
                if (markerMake) markerMake(dir.c_str(), location, value, sizeof value);
                else snprintf(value, sizeof value, "<%s for: %s>", markerLabel, location <= 3 ? kWords[location - 1] : "");
                rows.push_back(value);
                location++;
            }
            // Names of this folder are held apart until it is finished, so a file is compared with
            // earlier folders only.
            std::vector<std::string> here;
            for (const std::string& file : files) {
                // <base>.<name>.txt: the name, upper-cased.
                std::string object = file.substr(strlen(base) + 1);
                // "VynFileProf.c.txt" has already lost the base and its dot; cutting "c.txt" at
                // the first dot and upper-casing gives "C". Upper case also makes the comparison
                // with seen ignore case.
                object = object.substr(0, object.find('.'));
                object = StrUpperCopy(object.c_str());
                bool earlier = false;
                for (const std::string& e : seen)
                    if (e == object) earlier = true;
                if (earlier) continue;
                here.push_back(object);
                if (rowMake) {
                    // The row may hold more than the name, so seen keeps the plain object name for
                    // comparing.
                    rowMake(s, object.c_str(), value, sizeof value);
                    rows.push_back(value);
                } else {
                    rows.push_back(object);
                }
            }
            seen.insert(seen.end(), here.begin(), here.end());
        }
    }
    ListRowsPut(s, listVar, rows);
}

void FileProfListBuild(SessionContext* s) {
    StoredObjListBuild(s, "ZPATH.FILEPROFILES", "VynFileProf", "FPType.List", "FPType.Path", "File Profiles");
}

// ---- SessionDefaults ----

// The first File List's path and type on their stacks, the palette, the display colours and the
// insert mode.
static void SessionOwnDefaults(SessionContext* s) {
    // Runs as the form's own step, after SessionDefaultsAs has given the path and type their
    // defaults and sized the stacks.
    std::string path = VarGet(s, "ZFLIST.PATH"), type = VarGet(s, "ZFLIST.TYPE");
    VarPushValue(s, "ZFLIST.PATH", path.c_str());
    VarPushValue(s, "ZFLIST.TYPE", type.c_str());

    PaletteDefaults(s);
    OptDisplayColorsRead(s);

    VarPersistentDefault(s, "ZINSERT", "TRUE");
    // Follows the variable's current value, not the default just offered, so the field and ZINSERT
    // agree.
    s->insertMode = VarIsTrue(s, "ZINSERT") ? 1 : 0;
}

void SessionDefaults(SessionContext* s) {
    static void (*const kGroups[])(SessionContext*) = {
        OptDisplayRead,       OptEditorRead,     OptFiltersRead,          OptFlistRead, OptGeneralRead,
        OptMessagesRead,      OptMiscRead,       OptPathAssociateRead,    SessionRegExtRead,
        OptSaveDeletedTypesRead, OptKeysRead,
    };
    // File List and multi-path variables. The first File List shows the folder the program was
    // started in.
    char cwd[VYN_PATH_MAX];
    CurrentDirGet(cwd, sizeof cwd);
    // An empty result means the current folder could not be had, and the install root stands in as
    // the first File List's path.
    if (!cwd[0]) StrCopyField(cwd, s->installRoot);
    // Not static, since it points into cwd and the session. Both outlive the SessionDefaultsAs
    // call below, which is the table's only use.
    const VarDefault flist[] = {
        {"ZFLIST.MODE", "Edit"},  {"ZFLIST.SHOW", "Dir+File"}, {"ZFLIST.SORT", "NAME"},
        {"ZFLIST.SORTAD", "A"},   {"ZFLIST.PROF", nullptr},     {"ZFLIST.PATH", cwd},
        {"ZFLIST.TYPE", "*.*"},   {"ZFLIST.DIRMASK", "*"},      {"ZFLIST.STYLE", "Single"},
        {"ZMULT.TYPE", "*.*"},    {"ZMULT.PATH.0", "1"},        {"ZMULT.PATH.1", s->installRoot},
    };
    // PfShowDefaults takes the fromGroups place, so it counts the row switches once the option
    // groups have been read. The null places are extra search lists and a second File List table.
    const SessionDefaultsForm form = {nullptr, kGroups, DEF_COUNT(kGroups), PfShowDefaults, flist, DEF_COUNT(flist),
                                      nullptr, 0, SessionOwnDefaults};
    SessionDefaultsAs(s, form);
}

void SessionPathVarsSet(SessionContext* s) {
    char list[VYN_PATH_MAX * 3 + 16];
    char profiles[VYN_PATH_MAX * 4];
    snprintf(list, sizeof list, "%s;%s;", s->userOptionsDir, s->allUsersOptionsDir);
    snprintf(profiles, sizeof profiles, "%s%s\\Profiles", list, s->installDir);
    PathVarSet(s, "ZPATH.COLORIZATION", profiles);
    PathVarSet(s, "ZPATH.FILEPROFILES", profiles);
    PathVarSet(s, "ZPATH.PRINTSTYLES", profiles);
    PathVarSet(s, "ZPATH.USERCOMMANDS", profiles);
    PathVarSet(s, "ZPATH.XLATETBLS", profiles);
    char help[VYN_PATH_MAX + 8];
    snprintf(help, sizeof help, "%s\\HELP", s->installDir);
    PathVarSet(s, "ZPATH.HELP", help);
    PathVarSet(s, "ZPATH.TEMP", s->userOptionsDir);
    PathVarSet(s, "ZPATH.WINSAVED", s->userOptionsDir);
}

void SessionFlistStacksSize(SessionContext* s) {
    VarPut(s, "ZFLIST.TYPE.SIZE", "10");
    VarSetPersistent(s, "ZFLIST.TYPE.SIZE", 1);
    VarSetPersistent(s, "ZFLIST.PATH.SIZE", 1);
}

void SessionCompareDefaults(SessionContext* s) {
    const struct {
        const char* name;
        const char* value;
    } compare[] = {
        {"ZCOMP.SPEC.NEW", nullptr},         {"ZCOMP.SPEC.OLD", nullptr},
        {"ZCOMP.TERMINATORS", "TRUE"},       {"ZCOMP.EBCDIC", "FALSE"},
        {"ZCOMP.MAXRECLEN", "255"},          {"ZCOMP.COL.START", "1"},
        {"ZCOMP.COL.END", "255"},            {"ZCOMP.MODE", "Quick"},
        {"ZCOMP.IGNORE.WHITESPACE", "FALSE"}, {"ZCOMP.IGNORE.EMPTYLINES", "FALSE"},
        {"ZCOMP.IGNORE.CASE", "FALSE"},
    };
    for (const auto& v : compare) VarPersistentDefault(s, v.name, v.value);
    const char* compareDirs[] = {"ZCOMPDIR.PATHA", "ZCOMPDIR.PATHB", "ZCOMPDIR.PATHREPORT", "ZCOMPDIR.FILETYPE"};
    // These get no value here; they are only marked to be kept.
    for (const char* v : compareDirs) VarSetPersistent(s, v, 1);
}

void SessionRegExtRead(SessionContext* s) { OptRegExtRead(s); }

int SessionDefaultsAs(SessionContext* s, const SessionDefaultsForm& form) {
    // Read before any default is offered. The result is only passed back at the end, so a missing
    // file does not stop the remaining steps.
    const int persistent = PersistentVarsRead(s);
    SessionPathVarsSet(s);
    if (form.searchLists) form.searchLists(s);

    OptAliasCmdsRead(s, &s->cmdAliases);
    OptAliasProfsRead(s, &s->profAliases);
    for (int i = 0; i < form.groupCount; i++) form.groups[i](s);
    // Only ever switches the wide frame on; a false variable leaves the field as it was.
    if (VarIsTrue(s, "ZWINDOWS10")) s->wideFrame = 1;
    // Only the first character counts, and an empty variable gives a zero character. The option
    // groups must have been read by now.
    s->arrowKeyMode = VarGet(s, "ZEDIT.ARROWKEYMODE")[0];
    s->backspaceKeyMode = VarGet(s, "ZEDIT.BACKSPACEKEYMODE")[0];
    if (form.fromGroups) form.fromGroups(s);

    for (int i = 0; i < form.flistFirstCount; i++) VarPersistentDefault(s, form.flistFirst[i].name, form.flistFirst[i].value);
    VarPut(s, "ZFLIST.RECURS", "FALSE");
    SessionFlistStacksSize(s);
    for (int i = 0; i < form.flistThenCount; i++) VarPersistentDefault(s, form.flistThen[i].name, form.flistThen[i].value);
    if (form.own) form.own(s);

    SessionCompareDefaults(s);
    return persistent;
}
