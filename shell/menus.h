// Session menus: named lists of items, each a text and the command line it runs.
#pragma once
#include <cstdint>
#include <windows.h>

#include "core/lists.h"

struct SessionContext;

struct SessionMenuItem {
    SListNode link;
    char text[64];     // "-----" is a separator; a menu-bar item's legend
    char command[66];  // the command line it runs ("" for none)
    // Menu-bar menus read from the MenuBar option group (zero in the other menus):
    uint32_t id;         // from one counter over the group's items, from 1
    uint32_t position;   // in its menu, from 1
    uint32_t col;        // column of its button, filled in when the bar is laid out
    char key;            // mnemonic of a pull-down's item ("1".."9", then "A".."Z")
    char menu[32];       // name of its menu
    char submenu[32];    // name of the menu it opens ("" for none)
};

struct SessionMenu {
    SListNode link;
    SList items;
    uint32_t available;  // 0: the bar button is hidden and MENU refuses the menu
    uint32_t nextPosition;  // position of the next item added (menu-bar menus)
    char name[64];       // compared exactly
};

// A new empty menu at the end of the session's list (no test for an existing one).
SessionMenu* SessionMenuNew(SessionContext* s, const char* name);
// Appends an item to the named menu: 0 when added; -1 for a menu that does not exist, or a text
// or command longer than its 63-character field (refused whole, never cut), each reported.
int SessionMenuItemNew(SessionContext* s, const char* menu, const char* text, const char* command);
SessionMenu* SessionMenuFind(SessionContext* s, const char* name);
// Enables the menus that the current task allows: Edit and Search only over an edit, MyMenu
// while it has items; the edit items of the ZuzOV and File pop-ups greyed without an edit.
void MenuEnableByContext(SessionContext* s);
// The MENU command: opens the pop-up of a built-in menu name (case-sensitive) under its button.
void MenuApply(SessionContext* s, const char* params);
// A bar button released: its own menu's pop-up opens.
void MenuBarButtonOpen(SessionContext* s, const char* name);
// The item with that command id (1-based, separators counted) of the menu named by ZMENU.ACTIVE
// was chosen: its command line runs. A menu or item that is gone does nothing.
void MenuItemChoose(SessionContext* s, int id);

// Option group Menu.<name>: the menu's items from its file, or its built-in items.
void OptMenuRead(SessionContext* s, const char* name);
// Writes the items of an existing session menu ("Item text", "Cmds command"). 0, or -1 after the
// message.
int OptMenuWrite(SessionContext* s, const char* name);
// The session menus at start (after the session defaults): the user-definable menus from their
// option files, then the built-in menus.
void SessionMenusBuild(SessionContext* s);
