// The menu-bar menus: the MenuBar option group read into the session's menus (the first menu is
// the bar itself, every later one a pull-down), and the bar's items as the chrome row lays them out.
#pragma once

struct SessionContext;
struct SessionMenu;
struct MenuBarItem;

// Reads the MenuBar option group and appends its menus to the session's menu list; without a file
// nothing is added. A fault stops the reading with a message naming the rest of its line; the
// menus and items made before it stay.
void MenuBarOptRead(SessionContext* s);
// The menu bar: the first menu-bar menu of the session, or null.
SessionMenu* MenuBarFirst(SessionContext* s);
// The bar's items (ID, legend) for the chrome row, at most max; and the columns the row gave them,
// stored back into the items.
int MenuBarItemsGet(SessionContext* s, MenuBarItem* out, int max);
void MenuBarColsStore(SessionContext* s, const MenuBarItem* items, int count);
