// FAVORITENEW: the file chosen added to the Favorites, the list shown with it.
#include "dialogs/favoritenew.h"

#include <cstring>
#include <string>

#include "core/calls.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/fileopen.h"
#include "dialogs/listwalk.h"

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
