// The Favorites and Recent edits dialogs: static lists of files whose selected entries are opened,
// handed to a file service or taken out of the list, and a new favourite chosen.
#include "dialogs/recentdlg.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/calls.h"
#include "core/dialogstep.h"
#include "core/filerows.h"
#include "core/history.h"
#include "core/listrows.h"
#include "core/msg.h"
#include "core/openmode.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/browsebutton.h"
#include "dialogs/dialogdef.h"
#include "dialogs/fileopen.h"
#include "dialogs/listwalk.h"
#include "filelist/fileserv.h"

static const int VERB_MAX = 15;  // longest verb taken from a reply
static const char kMarker[] = "In:";
static const char kMustSelect[] = "Must select a file before applying operation.";
static const char kFavoritesUnread[] = "Unable to read Favorites List";
const char kRecentEmpty[] =
    "Recent Edits list is empty.\n\nThe next time you Browse/Edit/View a file, it will be added to the list.";

int RecentRowPath(const char* row, char* out, unsigned size) {
    out[0] = '\0';
    const char* in = strstr(row, kMarker);
    if (!in) return -1;
    size_t nameLength = (size_t)(in - row);
    while (nameLength && row[nameLength - 1] == ' ') nameLength--;
    const char* dir = in + strlen(kMarker);
    while (*dir == ' ') dir++;
    size_t dirLength = strlen(dir);
    while (dirLength && dir[dirLength - 1] == ' ') dirLength--;
    if (dirLength + nameLength + 1 > size) return -1;
    memcpy(out, dir, dirLength);
    memcpy(out + dirLength, row, nameLength);
    out[dirLength + nameLength] = '\0';
    return 0;
}

const char kFileRowNoFile[] = "No file name on '%s'";
const char kFileRowFailed[] = "Line command '%c' failed on file '%s'";

static const FileListWays& WaysOf(const ListForm& f) { return *static_cast<const FileListWays*>(f.context); }

// The verb of a row: SELECT (and S, and no verb at all) become the mode ZRECENTMODE names.
static std::string RowVerb(SessionContext* s, const std::string& verb) {
    if (!verb.empty() && verb != "S" && verb != "SELECT") return verb;
    return OpenModeVerb(VarGet(s, "ZRECENTMODE")[0], "EDIT");
}

// The row's file: 0, or -1 after the form's refusal (when it has one) for a row of none.
static int RowFile(SessionContext* s, const DialogAnswerRow& row, const ListForm& f, char* path, int size) {
    if (WaysOf(f).rowFile(s, row, path, size) == 0) return 0;
    const MsgForm& m = WaysOf(f).noFile;
    if (m.text) DialectSayF(*f.dialect, s, m.id, m.text, row.text.c_str());
    return -1;
}

int FileListVerbServe(SessionContext* s, const DialogAnswerRow& row, const ListForm& f) {
    const FileListWays& w = WaysOf(f);
    char path[VYN_PATH_MAX];
    if (RowFile(s, row, f, path, sizeof path) != 0) return w.noFile.text ? LIST_DONE : LIST_NEXT;
    const std::string verb = RowVerb(s, row.lcmd.substr(0, VERB_MAX));
    if (w.leaveFirst) ListShowAgain(s, f, DLG_AGAIN_BACK);
    if (w.serve(s, path, verb.c_str()) != 0 && w.failed.text)
        DialectSayF(*f.dialect, s, w.failed.id, w.failed.text, verb[0], path);
    if (w.leaveFirst) return LIST_DONE;
    return w.infoAgain && (verb[0] == 'I' || verb[0] == 'P') ? LIST_AGAIN : LIST_NEXT;
}

int FileListVerbRemove(SessionContext* s, const DialogAnswerRow& row, const ListForm& f) {
    char path[VYN_PATH_MAX];
    if (RowFile(s, row, f, path, sizeof path) != 0) return WaysOf(f).noFile.text ? LIST_DONE : LIST_NEXT;
    return WaysOf(f).remove(s, f, path);
}

static void ListRepliesClear(SessionContext* s, const char* prefix) {
    char var[64];
    snprintf(var, sizeof var, "%s.BtnPushed", prefix);
    VarPut(s, var, "");
    snprintf(var, sizeof var, "%s.Popup.Reply", prefix);
    VarPut(s, var, "");
}

static void ListDialogRun(SessionContext* s, const char* name, void (*commit)(SessionContext*)) {
    DialogOpen(s, name, commit);
}

// A row's file: the directory after "In:" and the name before it.
static int RowPath(SessionContext*, const DialogAnswerRow& row, char* out, int size) {
    return RecentRowPath(row.text.c_str(), out, size);
}

// The answer of a list of files: the verb of its popup or button on each selected row, the list
// gone first (its task dropped).
static DialogAnswer ListAnswer(SessionContext* s, const char* prefix, const char* list) {
    DialogAnswer a = DialogAnswerOfReplies(s, prefix, list);
    if (a.verb.size() > (size_t)VERB_MAX) a.verb.resize(VERB_MAX);
    if (a.verb.empty()) a.verb = "SELECT";
    for (DialogAnswerRow& r : a.rows) r.lcmd = a.verb;
    return a;
}

// ---------------------------------------------------------------------------------------------
// Favorites.

static int FavoritesRowsFill(SessionContext* s) { return RecentListDlg(s, "Favorites", "FAVORITES"); }

void DlgFavoritesOpen(SessionContext* s) {
    ListRepliesClear(s, "Favorites");
    if (FavoritesRowsFill(s) != 0) {
        MsgShow(s, "", "The FAVORITES list is currently empty.\n\nClick on  'New'  to add a file to the list.");
        StaticListCreate(s);
        VarPutInt(s, "Favorites.List.0", 0);
        FavoritesRowsFill(s);
    }
    ListDialogRun(s, "FAVORITES", DlgFavoritesCommit);
}

int FavoritesContains(SessionContext* s, const char* path) {
    for (const std::string& row : ListRowsGet(s, "Favorites.List")) {
        char rowPath[VYN_PATH_MAX];
        if (RecentRowPath(row.c_str(), rowPath, sizeof rowPath) == 0 && strcmp(rowPath, path) == 0) return 1;
    }
    return 0;
}

static void FavoritesAgain(SessionContext* s) {
    if (FavoritesRowsFill(s) == 0) CallPcmdExecute(s, "DIALOG FAVORITES");
    else MsgShow(s, "", kFavoritesUnread);
}

// The chosen file joins the list, unless it is there already.
static void FavoriteChosenAdd(SessionContext* s, const char* path) { FavoriteAddRun(s, path, kFavoriteAddShared); }

// Any file from the drive's root for the list, which is shown again, a cancel changing nothing.
static void FavoritesAdd(SessionContext* s) {
    if (FavoritesRowsFill(s) != 0) {
        MsgShow(s, "", kFavoritesUnread);
        return;
    }
    BrowseButtonRun(s, {BROWSE_FILE, nullptr, nullptr, nullptr, "=C:\\", false, "*.*"},
                    {nullptr, FavoritesAgain, true, nullptr, nullptr, FavoriteChosenAdd});
}

// KalverEdition's verbs of its lists of files: Xclude, and a file service of any other verb.
static const ListVerb kFileListVerbs[] = {
    {'X', FileListVerbRemove, kMustSelect, DLG_AGAIN_RUN},
    {'*', FileListVerbServe, kMustSelect, DLG_AGAIN_RUN},
    {},
};

void DlgFavoritesCommit(SessionContext* s) {
    static const FileListWays kWays = {RowPath, {}, FileServ, {}, 0, 1, FavoriteListRemove};
    static const ListForm kForm = {.dialect = &kDialectShared, .name = "FAVORITES", .verbs = kFileListVerbs,
        .againWay = DLG_AGAIN_RUN, .context = &kWays};
    TaskFreeTop(s);
    const DialogAnswer a = ListAnswer(s, "Favorites", "Favorites.List");
    // NEW adds a file whatever is selected; the rows are for the other verbs.
    if (a.verb == "NEW") return FavoritesAdd(s);
    ListWalk(s, a, kForm);
}

// ---------------------------------------------------------------------------------------------
// Recent edits.

void DlgRecentOpen(SessionContext* s) {
    ListRepliesClear(s, "Recent");
    FileHistoryToRecent(s);
    if (RecentListDlg(s, "Recent", "RECENT") != 0) {
        MsgShow(s, "", kRecentEmpty);
        return;
    }
    ListDialogRun(s, "RECENT", DlgRecentCommit);
}

static int RecentRemoveShared(SessionContext* s, const ListForm&, const char* path) {
    StaticListAdd(s, "RECENT", path);
    FileHistoryRemove(s, path);
    return LIST_AGAIN;
}

void DlgRecentCommit(SessionContext* s) {
    static const FileListWays kWays = {RowPath, {}, FileServ, {}, 0, 1, RecentRemoveShared};
    static const ListForm kForm = {.dialect = &kDialectShared, .name = "RECENT", .verbs = kFileListVerbs,
        .againWay = DLG_AGAIN_RUN, .context = &kWays};
    const DialogAnswer a = ListAnswer(s, "Recent", "Recent.List");
    if (a.verb == "CLEARALL") {
        FileHistoryClear(s);
        return;
    }
    TaskFreeTop(s);
    ListWalk(s, a, kForm);
}

// ---------------------------------------------------------------------------------------------
// A file added to the favourites.

const FavoriteAddForm kFavoriteAddShared = {
    MsgShow, 1, {"", "File already in Favorites List:\n%s"}, {"STATICLIST15", "Added file to Favorites List:\n%s"},
    {}, 0};

// One of the form's messages about the file, when it has one.
static void FavoriteSay(SessionContext* s, const FavoriteAddForm& f, const MsgForm& m, const char* path) {
    if (m.text) MsgFormShow(s, f.say, m, path);
}

int FavoriteAddRun(SessionContext* s, const char* path, const FavoriteAddForm& f) {
    // Without a folder there is nothing to show beside the name.
    if (f.folderNeeded && !strrchr(path, '\\')) return -1;
    if (f.already.text && FavoritesContains(s, path)) {
        FavoriteSay(s, f, f.already, path);
        return -1;
    }
    if (HistoryAdd(s, HISTORY_FAVORITES, path) != 0) {
        FavoriteSay(s, f, f.refused, path);
        return -1;
    }
    if (f.writeNow) HistoryWrite(s, HISTORY_FAVORITES);
    FavoriteSay(s, f, f.added, path);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// A favourite or a recent file taken out by the name its row stands for.

namespace {

// The file name as the system takes it: without the dots at its end.
std::string DotsDropped(const char* spec) {
    std::string name = spec ? spec : "";
    while (!name.empty() && name.back() == '.') name.pop_back();
    return name;
}

}  // namespace

void FavoriteRemoveNamed(SessionContext* s, const char* spec) {
    HistoryRemove(s, HISTORY_FAVORITES, DotsDropped(spec).c_str());
}

int FavoriteListRemove(SessionContext* s, const ListForm&, const char* spec) {
    FavoriteRemoveNamed(s, spec);
    return LIST_AGAIN;
}

int RecentRemoveNamed(SessionContext* s, const ListForm& f, const char* spec) {
    FileHistoryRemove(s, DotsDropped(spec).c_str());
    // The names' column has a width while an entry names a file.
    static const FileRowsForm kWhole = {};
    if (FileRowsNameWidth(kWhole, s->fileHistory, VYN_HISTORY_ENTRIES)) return LIST_AGAIN;
    ListShowAgain(s, f, DLG_AGAIN_BACK);
    f.dialect->say(s, "", kRecentEmpty);
    return LIST_DONE;
}

// ---------------------------------------------------------------------------------------------
// FAVORITENEW: the file chosen added to the Favorites, the list shown with it.

void FavoriteNewRun(SessionContext* s, const FavoriteNewForm& f) {
    int chosenFilter = 0;
    const std::string file =
        FileChosenRemembered(s, "Set New Favorite", "ZLASTFAVORITEPATH", false, "ZLASTFAVORITEFILTER", &chosenFilter);
    if (file.empty()) return;
    f.add(s, file.c_str());
    // The chooser starts next time where this file was chosen.
    const size_t slash = file.rfind('\\');
    if (slash != std::string::npos) VarPut(s, "ZLASTFAVORITEPATH", file.substr(0, slash + 1).c_str());
    VarPutInt(s, "ZLASTFAVORITEFILTER", chosenFilter);
    // Shown from the Favorites dialog, the list replaces itself; else it comes over what is shown.
    char shown[64];
    if (UiDialogShown(s, shown, sizeof shown) && !strcmp(shown, "FAVORITES"))
        DialogShowAgain(s, *f.dialect, DLG_AGAIN_REOPEN, "FAVORITES");
    else CallPcmdExecute(s, "DIALOG FAVORITES");
}
