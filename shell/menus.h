// Session menus: named lists of items, each a text and the command line it runs.
#pragma once
#include <cstddef>
#include <cstdint>
#include <windows.h>

#include "core/lists.h"

struct SessionContext;

struct SessionMenuItem {
    SListNode link;
    char text[64];     // "-----" is a separator
    char command[64];
};

struct SessionMenu {
    SListNode link;
    SList items;
    uint32_t available;  // 0: the bar button is hidden and MENU refuses the menu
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
// 1 for the menus that need an edit on top (Edit and Search): without one they are not offered.
int MenuNeedsEdit(const char* name);
// A chosen item's command line runs (a copy: the item may go while it runs); an empty one runs
// nothing.
void MenuCommandRun(SessionContext* s, const char* command);
// The MENU command: opens the built-in menu of a name (case-sensitive).
void MenuApply(SessionContext* s, const char* params);
// The menu of the menu bar a built-in menu belongs to (its own name for one of the bar's menus,
// "File" for FileEncrypt), null for a name that is no built-in menu.
const char* MenuBarMenuOf(const char* name);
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
// The blanks between a pop-up line's mnemonic and its legend (more after a narrow letter, fewer
// after a wide one), so that the legends of a menu line up.
const char* MenuMnemonicPad(char mnemonic);
// A pop-up line into out (size bytes): the mnemonic, its padding, the legend, and " >" after the
// legend of an item that opens a sub-menu.
void MenuPopupLineText(char mnemonic, const char* legend, int opensMenu, char* out, size_t size);
// The menu name a menu command (verb) is given, its blanks cut, into out (size bytes; a longer
// one is cut). An empty one is refused as "<verb> requires one parameter" through say (null:
// MsgShow); 0 then, else 1.
int MenuNameTake(SessionContext* s, const char* verb, const char* params, char* out, size_t size,
                 void (*say)(SessionContext* s, const char* id, const char* text));
