// The Favorites and Recent edits dialogs: static lists of files whose selected entries are opened,
// handed to a file service or taken out of the list.
#include "dialogs/recentdlg.h"

#include <cstdio>
#include <cstring>

#include "core/calls.h"
#include "core/dialogstep.h"
#include "core/history.h"
#include "core/msg.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/commondlg.h"
#include "dialogs/dialogdef.h"
#include "filelist/fileserv.h"

static const int VERB_MAX = 15;  // longest verb taken from a reply
static const char kMarker[] = "In:";
static const char kMustSelect[] = "Must select a file before applying operation.";
static const char kFavoritesUnread[] = "Unable to read Favorites List";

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

// The verb of a list dialog: its popup reply, else its button, upper-cased and at most 15
// characters; SELECT (also for no reply at all) becomes the mode ZRECENTMODE names.
static void ListVerbTake(SessionContext* s, const char* prefix, char verb[VERB_MAX + 1]) {
    char var[64];
    snprintf(var, sizeof var, "%s.Popup.Reply", prefix);
    const char* reply = VarGet(s, var);
    if (!*reply) {
        snprintf(var, sizeof var, "%s.BtnPushed", prefix);
        reply = VarGet(s, var);
    }
    snprintf(verb, VERB_MAX + 1, "%s", *reply ? reply : "SELECT");
    StrUpper(verb);
    if (strcmp(verb, "SELECT") != 0) return;
    char mode = AsciiUpper(VarGet(s, "ZRECENTMODE")[0]);
    snprintf(verb, VERB_MAX + 1, "%s", mode == 'B' ? "BROWSE" : mode == 'V' ? "VIEW" : "EDIT");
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
    long count = VarGetInt(s, "Favorites.List.0");
    for (long i = 1; i <= count; i++) {
        char var[64], rowPath[VYN_PATH_MAX];
        snprintf(var, sizeof var, "Favorites.List.%ld", i);
        if (RecentRowPath(VarGet(s, var), rowPath, sizeof rowPath) == 0 && strcmp(rowPath, path) == 0) return 1;
    }
    return 0;
}

static void FavoritesAgain(SessionContext* s) {
    if (FavoritesRowsFill(s) == 0) CallPcmdExecute(s, "DIALOG FAVORITES");
    else MsgShow(s, "", kFavoritesUnread);
}

static void FavoritesAdd(SessionContext* s) {
    if (FavoritesRowsFill(s) != 0) {
        MsgShow(s, "", kFavoritesUnread);
        return;
    }
    char path[VYN_PATH_MAX];
    FileBrowseDialog(s, path, sizeof path, "C:\\", "*.*");
    const char* slash = strrchr(path, '\\');
    if (!path[0] || !slash) {
        // Nothing chosen, or no folder to show beside the name.
    } else if (FavoritesContains(s, path)) {
        MsgShowF(s, "", "File already in Favorites List:\n%s", path);
    } else if (HistoryAdd(s, HISTORY_FAVORITES, path) == 0) {
        MsgShowF(s, "STATICLIST15", "Added file to Favorites List:\n%s", path);
    }
    FavoritesAgain(s);
}

void DlgFavoritesCommit(SessionContext* s) {
    TaskFreeTop(s);
    char verb[VERB_MAX + 1];
    ListVerbTake(s, "Favorites", verb);
    if (strcmp(verb, "NEW") == 0) return FavoritesAdd(s);
    long selected = VarGetInt(s, "Favorites.List.REPLY.0");
    if (selected <= 0) {
        MsgShow(s, "", kMustSelect);
        CallPcmdExecute(s, "DIALOG FAVORITES");
        return;
    }
    int again = 0;
    for (long i = 1; i <= selected; i++) {
        char var[64], path[VYN_PATH_MAX];
        snprintf(var, sizeof var, "Favorites.List.REPLY.%ld", i);
        if (RecentRowPath(VarGet(s, var), path, sizeof path) != 0) continue;
        if (strcmp(verb, "XCLUDE") == 0) {
            HistoryRemove(s, HISTORY_FAVORITES, path);
            again = 1;
            continue;
        }
        FileServ(s, path, verb);
        if (verb[0] && strchr("BEV", verb[0])) again = 0;
        else if (verb[0] && strchr("IP", verb[0])) again = 1;
    }
    if (again) CallPcmdExecute(s, "DIALOG FAVORITES");
}

// ---------------------------------------------------------------------------------------------
// Recent edits.

void DlgRecentOpen(SessionContext* s) {
    ListRepliesClear(s, "Recent");
    FileHistoryToRecent(s);
    if (RecentListDlg(s, "Recent", "RECENT") != 0) {
        MsgShow(s, "",
                "Recent Edits list is empty.\n\nThe next time you Browse/Edit/View a file, it will be added to "
                "the list.");
        return;
    }
    ListDialogRun(s, "RECENT", DlgRecentCommit);
}

void DlgRecentCommit(SessionContext* s) {
    char verb[VERB_MAX + 1];
    ListVerbTake(s, "Recent", verb);
    if (strcmp(verb, "CLEARALL") == 0) {
        FileHistoryClear(s);
        return;
    }
    TaskFreeTop(s);
    long selected = VarGetInt(s, "Recent.List.REPLY.0");
    if (selected < 1) {
        MsgShow(s, "", kMustSelect);
        CallPcmdExecute(s, "DIALOG RECENT");
        return;
    }
    int xclude = strcmp(verb, "XCLUDE") == 0;
    for (long i = 1; i <= selected; i++) {
        char var[64], path[VYN_PATH_MAX];
        snprintf(var, sizeof var, "Recent.List.REPLY.%ld", i);
        if (RecentRowPath(VarGet(s, var), path, sizeof path) != 0) continue;
        if (xclude) {
            StaticListAdd(s, "RECENT", path);
            FileHistoryRemove(s, path);
        } else {
            FileServ(s, path, verb);
        }
    }
    if (xclude || verb[0] == 'I' || verb[0] == 'P') CallPcmdExecute(s, "DIALOG RECENT");
}
