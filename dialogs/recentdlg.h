// The Favorites and Recent edits dialogs: static lists of files whose selected entries are opened,
// handed to a file service or taken out of the list (X on a row naming the file as the system
// does), and FAVORITENEW, a file chosen from a folder joining the Favorites.
#pragma once
#include "core/msg.h"

struct DialogAnswerRow;
struct DialogDialect;
struct ListForm;
struct SessionContext;

// What an edition's lists of files (the Favorites and Recent dialogs) do beyond their verbs (a
// list form's context).
struct FileListWays {
    // The file a row names: 0, or -1 (out empty) for a row of none.
    int (*rowFile)(SessionContext* s, const DialogAnswerRow& row, char* out, int size);
    MsgForm noFile;    // a row of no file, %s the row (text null: the row is passed over)
    // The file service of a verb on the file: its result (0 done).
    int (*serve)(SessionContext* s, const char* path, const char* verb);
    MsgForm failed;    // a service that failed, %c the verb's letter and %s the file (null: nothing said)
    int leaveFirst;    // 1: the list is done before the service runs, and the walk ends with it
    int infoAgain;     // 1: after INFO and PRINT the list is shown again (againWay)
    // X: the file taken out of the list; the step the walk takes then.
    int (*remove)(SessionContext* s, const ListForm& f, const char* path);
};
// The words of a list of files for a row of no file (%s the row) and a file service that failed
// (%c the verb's letter, %s the file).
extern const char kFileRowNoFile[];
extern const char kFileRowFailed[];
// The verbs of a list of files (dialogs/listwalk.h): a file service on the row's file (S, SELECT
// and an empty verb by ZRECENTMODE: Browse, View or else Edit), and X, which takes it out.
int FileListVerbServe(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
int FileListVerbRemove(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);

// DIALOG FAVORITES: the Favorites list (made with its header alone when there is none yet).
void DlgFavoritesOpen(SessionContext* s);
// New adds a chosen file, Xclude takes the selected ones out, any other verb goes to the file
// services for each selected file; the list shows again after New, Xclude, Info and Print.
void DlgFavoritesCommit(SessionContext* s);
// 1 when a row of the Favorites list names exactly that path (case counts), else 0.
int FavoritesContains(SessionContext* s, const char* path);

// DIALOG RECENT: the file history; says so instead when it is empty.
void DlgRecentOpen(SessionContext* s);
// What either edition's Recent dialog says in place of an empty list.
extern const char kRecentEmpty[];
// Clearall empties the history; Xclude takes the selected files out of it; any other verb goes to
// the file services for each selected file.
void DlgRecentCommit(SessionContext* s);

// A list row ("name  In: dir\") back to its path; 0, or -1 (out empty) for a row without "In:".
int RecentRowPath(const char* row, char* out, unsigned size);

// How an edition adds a file to the Favorites list (FavoriteAddRun): the checks it makes, what it
// says and whether it writes the store itself.
struct FavoriteAddForm {
    // How its messages are shown (msgId "" for none).
    void (*say)(SessionContext* s, const char* msgId, const char* text);
    int folderNeeded;  // 1: a file without a folder is passed over, nothing said
    MsgForm already;   // a file the Favorites dialog's rows hold already (FavoritesContains), %s the
                       // file (text null: not looked for, the store takes it again)
    MsgForm added;     // the file joined, %s the file (text null: nothing said)
    MsgForm refused;   // the store refused it (full, or its list unread), %s the file (text null:
                       // nothing said)
    int writeNow;      // 1: the store written as soon as the file joined (HistoryWrite)
};
// KalverEdition's form: a folder needed, a file listed already refused, the list written as it
// changes.
extern const FavoriteAddForm kFavoriteAddShared;
// Adds the file to the favourites store (HISTORY_FAVORITES) as the form says: 0 when it joined,
// -1 when it was passed over or refused (the store as it was).
int FavoriteAddRun(SessionContext* s, const char* path, const FavoriteAddForm& f);

// ---------------------------------------------------------------------------------------------
// X on a list of files whose rows stand for the file as the system names it, trailing dots
// dropped: the favourite or the recent file of the row taken out of its store.

// The favourite that is the file name (trailing dots dropped) goes from the store as the edition
// keeps it, and the store is written (HistoryRemove: in a file the first exactly equal, the later
// ones moving up; in the static list every one equal without regard to case); nothing when none is.
void FavoriteRemoveNamed(SessionContext* s, const char* spec);
// X on a row of either edition's Favorites list (FileListWays' remove): FavoriteRemoveNamed, and
// the list is to come again (LIST_AGAIN).
int FavoriteListRemove(SessionContext* s, const ListForm& f, const char* spec);
// The first recent file that is exactly the file name (trailing dots dropped) goes, the later ones
// moving up, and the history file is written. The list is to come again (LIST_AGAIN) while the
// history still names a file; else the dialog is done, the empty history said (kRecentEmpty)
// through the form's dialect: LIST_DONE.
int RecentRemoveNamed(SessionContext* s, const ListForm& f, const char* spec);

// ---------------------------------------------------------------------------------------------
// FAVORITENEW: a file chosen from the folder and filter the chooser last used joins the
// Favorites, and the Favorites dialog shows the list with it.

// How an edition adds the file chosen and shows its Favorites dialog again.
struct FavoriteNewForm {
    const DialogDialect* dialect;
    // Adds the file in the edition's form (it says why not): 0, or -1.
    int (*add)(SessionContext* s, const char* path);
};
// The "Set New Favorite" chooser from ZLASTFAVORITEPATH and ZLASTFAVORITEFILTER (made persistent;
// the installation's folder and the first filter when empty); a file chosen is added, the chooser
// starts next time in its folder with its filter, and DIALOG FAVORITES follows: in place of the
// FAVORITES dialog when the screen shows it, else over what it shows. A cancel changes nothing.
void FavoriteNewRun(SessionContext* s, const FavoriteNewForm& f);
