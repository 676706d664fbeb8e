// The primary option panel and its title.
#include "tobel/core/primeopt_te.h"

#include <cstdio>
#include <cstring>

#include "core/calls.h"
#include "core/optgroups.h"
#include "core/options.h"
#include "core/session.h"
#include "core/vars.h"
#include "tobel/core/calls_te.h"
#include "tobel/core/msg_te.h"
#include "tobel/core/options_te.h"

// Brings up the primary option panel by the style held in ZMENUSTYLE: a dialog for MenuBar, a text
// menu run as a command otherwise. The title and logo rows are handed over as session variables.
// PrimeOptShow sets the logo rows itself on the MenuBar path but never the title, so a caller
// wanting a fresh one runs PrimeTitleSet first.
int PrimeOptShow(SessionContext* s) {
    const char* style = VarGet(s, "ZMENUSTYLE");
    if (!strcmp(style, "MenuBar")) {
        PrimeLogoRowsSet(s);
        CallDialogLaunchTe(s, "PRIMEOPTMENUBAR");
        return 0;
    }
    if (strcmp(style, "Legacy") != 0) {
        MsgShowTeF(s, "", "Setting default menu style  %s\n\nSee OPTIONS, item DISPLAY, item PRESENTATION for other choices.",
                   "Legacy");
        // Stored as well as used, so the next showing finds Legacy and gives no message.
        VarPut(s, "ZMENUSTYLE", "Legacy");
    }
    CallPcmdExecute(s, "menu PrimeOptLegacy");
    return 0;
}

void PrimeLogoRowsSet(SessionContext* s) {
    for (int n = 1; n <= 17; n++) {
        char name[16];
        snprintf(name, sizeof name, "ZLOGOROW%02d", n);
        VarPutInt(s, name, n + 3);
    }
}

void PrimeTitleSet(SessionContext* s) {
    // The action keys' labels, in the order of their Misc rows (kMiscRowsTe).
    static const char* const kLabels[ACTION_KEYS] = {"[Enter]=", "[RightCTRL]=", "[CTRL]+[Enter]=",
                                                     "[NumKeypadEnter]=", "[NumKeypadPlus]="};
    char title[512];
    ProductBanner(s, title, sizeof title);
    if (!strcmp(VarGet(s, "ZMENUSTYLE"), "Legacy")) strncat(title, "  Primary Option Panel", sizeof title - strlen(title) - 1);
    for (int i = 0; i < ACTION_KEYS; i++) {
        const char* action = VarGet(s, kMiscRowsTe[i].var);
        if (strcmp(action, "CarriageReturn") != 0 && strcmp(action, "3270Enter") != 0) continue;
        const size_t n = strlen(title);
        // Appends at the current end; a title that outgrows the buffer is cut, still NUL ended.
        // Enter set to 3270Enter adds "   [Enter]=3270Enter".
        snprintf(title + n, sizeof title - n, "   %s%s", kLabels[i], action);
    }
    VarPut(s, "ZPRIMETITLE", title);
}
