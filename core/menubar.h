// The MenuBar option group: menus defined by keywords (MENU, NAME, MENUITEM, ID, LEGEND, PCMD,
// SUBMENU, MENUEND), the first menu of the file the menu bar, every later one a pull-down.
#pragma once
#include <cstdint>

#include "core/msg.h"

struct SessionContext;

// Names, legends and submenu names hold at most MENU_TEXT_MAX characters, commands
// MENU_COMMAND_MAX.
const int MENU_TEXT_MAX = 31;
const int MENU_COMMAND_MAX = 65;

struct MenuBarItem {
    MenuBarItem* next;
    uint32_t id;        // from one count over every item read, 1 for the first of the run
    uint32_t position;  // in its menu, from 1
    uint32_t col;       // column of its button on the menu bar, set when the bar is laid out
    char key;           // the key of a pull-down's item: '1'..'9', then 'A'..'Z' ('Z' past the
                        // 35th); 0 on the menu bar
    char menuName[MENU_TEXT_MAX + 1];
    char legend[MENU_TEXT_MAX + 1];
    char submenu[MENU_TEXT_MAX + 1];  // the menu the item opens, or empty
    char command[MENU_COMMAND_MAX + 1];  // the command line the item runs, or empty
};

struct MenuBarMenu {
    MenuBarMenu* next;
    MenuBarItem* first;
    MenuBarItem* last;
    uint32_t nextPosition;  // position the next item gets
    char name[MENU_TEXT_MAX + 1];
};

// The menus read, in file order; bar is the first of them (the bar's own items), null without
// one. itemCount numbers their items.
struct MenuBarSet {
    MenuBarMenu* menus;
    MenuBarMenu* last;
    MenuBarMenu* bar;
    uint32_t itemCount;
};

// Reads the MenuBar group onto the set; no file: no menus. An error in a definition is reported
// through show (printf-style, with its id) with the rest of its line and ends the reading; the
// menus read before it stay.
void MenuBarSetRead(SessionContext* s, MenuBarSet* set, MsgShowFormatted show);
// Frees the set's menus and empties it.
void MenuBarSetFree(MenuBarSet* set);
// The set's menu of that name (compared exactly), or null.
MenuBarMenu* MenuBarSetFind(const MenuBarSet& set, const char* name);
