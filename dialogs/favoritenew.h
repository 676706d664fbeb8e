// FAVORITENEW: a file chosen from the folder and filter the chooser last used joins the
// Favorites, and the Favorites dialog shows the list with it.
#pragma once

struct DialogDialect;
struct SessionContext;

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
