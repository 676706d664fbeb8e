// An edition changed for one test from the one in force, and put back when the scope ends; and the
// histories kept in files that several tests give such an edition.
#pragma once
#include "core/edition.h"
#include "core/history.h"

// The favourites, paths and types each a file of eight entries in the user's options directory
// (Fav.txt, Paths.txt, Types.txt); an entry added joins the favourites in their first empty place
// and goes on top of the paths and types.
inline const HistoryForm kHistoriesInFiles[HISTORY_STORES] = {
    {HISTORY_IN_FILE, "Fav.txt", 8, 0}, {HISTORY_IN_FILE, "Paths.txt", 8, 1}, {HISTORY_IN_FILE, "Types.txt", 8, 1}};

// A copy of the edition in force to change; Install puts it in force until the scope ends.
class EditionScope {
public:
    EditionRecord edition = Edition();
    void Install() { EditionInstall(&edition); }
    ~EditionScope() { EditionInstall(before_); }

private:
    const EditionRecord* before_ = &Edition();
};
