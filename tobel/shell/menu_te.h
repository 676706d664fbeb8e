// Text menus: a menu file's options shown as buttons on the edit band, ENTER on a menu panel; and
// the menu-bar menus' items: found by their ID, run when chosen, shown as pop-ups, and the MENUBAR
// command that presses a bar button.
#pragma once
#include <cstdint>

#include "shell/textmenu.h"

struct SessionContext;
struct MenuBarMenu;

// The current text menu (one at a time; showing a menu frees the previous one).
struct MenuTe : TextMenu {};

// MENU <name>: reads the menu and shows it as the current panel; on a fault the panel shown before
// comes back. 0, or -1 after the fault's message.
int MenuShowTe(SessionContext* s, const char* name);
// ENTER on a menu panel: the option typed runs its command, an empty field shows the menu again.
void MenuEnter(SessionContext* s);
// Frees the current menu (the end of the run, tests).
void MenuTeFree();

// Shows a menu-bar menu as a pop-up under the panel cell (row, column).
void MenuPopupShow(SessionContext* s, MenuBarMenu* menu, int row, int col);
// Runs the chosen menu-bar item (shell/menubaritem.h): its command, or its sub-menu as a pop-up at
// the cell.
void MenuItemRun(SessionContext* s, const char* itemText, const char* idText, int row, int col);
// MENUBAR <name>: presses the bar button whose legend begins with the name's first letter.
void MenuBarCmd(SessionContext* s, const char* parameter);
