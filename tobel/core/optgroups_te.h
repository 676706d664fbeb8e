// TobelEdition's own option groups: the file-type filters of the file choosers, the menus of the
// menu-bar style, and the five key-map groups (function keys, Alt, Alt+Shift, Ctrl, Ctrl+Shift)
// whose variables the key handling runs.
#pragma once
#include <cstdint>

struct FiltersForm;
struct OptKeyMapGroup;
struct SessionContext;

// Filters: filter n is ZFILTERS.FILETYPE.n (patterns separated by ';') and ZFILTERS.ANNOTATE.n
// (its description), one line "<file type> <annotation>" each.
const int FILTERS_TE_MAX = 12;
// Reads at most 12 filters from the file, or sets the 11 built-in ones when there is none.
void FiltersOptRead(SessionContext* s);
// Writes the filters from 1 up to the first one that lacks its file type or its annotation.
void FiltersOptWrite(SessionContext* s);
// This edition's filters for the shared Filters dialog steps: ZFILTERS.ANNOTATE.<n> and
// ZFILTERS.FILETYPE.<n>, the Filters group.
extern const FiltersForm kFiltersFormTe;

// The menus of the MenuBar group: the first menu of the file is the menu bar, every later one a
// pull-down. Names, legends and submenu names hold at most MENU_TEXT_MAX characters, commands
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

// Reads the MenuBar group onto the session's menu list (Te()->menus); no file: no menus. An error
// in a definition is reported with the rest of its line and ends the reading; the menus read
// before it stay.
void MenuBarOptRead(SessionContext* s);
// Frees the session's menus and forgets the menu bar.
void MenuBarFree();
// The menu of that name (compared exactly), or null.
MenuBarMenu* MenuBarFind(const char* name);

// The key-map groups, read and written by the shared OptKeyMapRead and OptKeyMapWrite: each line
// "<variable> <command line>"; the writer writes the group's variables that hold a value, in the
// group's order. Variables still empty after reading get the group's defaults.
extern const OptKeyMapGroup kPfKeysTe;         // ZPF01.MAP .. ZPF48.MAP and ZPF01.LABEL .. ZPF48.LABEL
extern const OptKeyMapGroup kAltKeysTe;        // ZALT.A .. ZALT.Z, ZALT.0 .. ZALT.9, ZALT.APOSTROPHE ...
extern const OptKeyMapGroup kAltShiftKeysTe;   // the same keys as ZALTSHIFT.*
extern const OptKeyMapGroup kCtrlKeysTe;       // ZCTRL.A .. ZCTRL.Z, ZCTRL.DEL, ZCTRL.END
extern const OptKeyMapGroup kCtrlShiftKeysTe;  // ZCTRLSHIFT.A .. ZCTRLSHIFT.Z
// The five groups read at start, in the order above.
void KeyMapGroupsReadTe(SessionContext* s);
