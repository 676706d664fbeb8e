// The edit pop-up's command list split into its numbered commands.
#include "core/popupcmds.h"

#include <cstdio>
#include <string>

#include "core/itemlist.h"
#include "core/vars.h"

void PopupCmdsSet(SessionContext* s, const char* text) {
    if (!text) text = "";
    VarPut(s, "ZEDIT.POPUP", text);
    // Commas or blanks part the commands; a quoted command runs to its closing quote.
    const char* p = text;
    std::string command;
    for (int n = 1; n <= EDIT_POPUP_COMMANDS; n++) {
        char var[32];
        snprintf(var, sizeof var, "ZEDIT.POPUP.%d", n);
        VarPut(s, var, ListItemNext(p, ", ", "\"", &command) ? command.c_str() : "");
    }
}
