// The items of the menu-bar menus (core/menubar.h) when chosen: found by their ID through the menus
// their items open, listed as pop-up lines that lead back to them, and run (a command, or a
// sub-menu shown through the screen's form).
#pragma once
#include <cstddef>

#include "core/menubar.h"

struct SessionContext;

// What a screen that shows menu-bar menus hands the item steps.
struct MenuBarItemForm {
    MenuBarSet* (*set)();                // the session's menus
    MsgShowFormatted say;                // the refusals
    int (*editShown)(SessionContext* s); // 1 while the menus that need an edit may be offered
    // Shows the sub-menu an item opens as a pop-up under the cell (row, column).
    void (*subMenuShow)(SessionContext* s, MenuBarMenu* menu, int row, int col);
};

// The item with that ID (decimal text) in any of the set's menus or the menus its items open
// (each menu searched once, so a chain of sub-menus that leads back to a menu ends there); null
// after "Internal error, MENUITEM ID=<id>, not found." through say when there is none.
MenuBarItem* MenuBarItemFind(SessionContext* s, const MenuBarSet& set, const char* idText, MsgShowFormatted say);
// The pop-up lines of a menu (mnemonic, padding, legend, " >" for a sub-menu), at most max of
// them; each line's ZMB.<letters and digits> variable gets its item's ID. The count of the menu's
// items (those past max get no line).
int MenuBarPopupLines(SessionContext* s, const MenuBarMenu* menu, char (*lines)[48], int max);
// The variable "ZMB." + the letters and digits of a pop-up line: it holds the ID of the line's item.
void MenuBarLineVarName(const char* line, char* out, size_t size);
// Runs the chosen item (itemText its line, idText its ID): its command, or its sub-menu through
// the form; an item with neither, an edit's menu without an edit (the focus to the command field
// first) or a sub-menu that is not defined is refused, naming it.
void MenuBarItemRun(SessionContext* s, const MenuBarItemForm& f, const char* itemText, const char* idText, int row,
                    int col);
