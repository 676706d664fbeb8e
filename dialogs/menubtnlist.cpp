// The rows of the menu bar's buttons' list.
#include "dialogs/menubtnlist.h"

#include <cstdio>
#include <string>

#include "core/listrows.h"

// Formats one text row per button; a submenu goes before a command when a button has both.
void MenuButtonListPut(SessionContext* s, const char* list, const std::vector<MenuButton>& buttons) {
    std::vector<std::string> rows;
    for (const MenuButton& b : buttons) {
        char line[120];
        const char* opens = b.submenu[0] ? "menu " : b.command[0] ? "command " : "menu ";
        const char* what = b.submenu[0] ? b.submenu : b.command[0] ? b.command : b.legend;
        // The legend is padded to 16 characters but not cut, so a longer one shifts its row.
        snprintf(line, sizeof line, "  %-16s %s%s", b.legend, opens, what);
        rows.push_back(line);
    }
    ListRowsPut(s, list, rows);
}
