// KalverEdition's menu bar: the nine bar buttons' window procedure, the filling of their pop-up
// menus, and the opening and greying of them (the seam's menuOpen and menuItemEnable).
#pragma once
#include <windows.h>

struct SessionContext;

// Puts MenuBarButtonProc on each of the nine bar buttons.
void MenuBarSubclass(SessionContext* s);
LRESULT CALLBACK MenuBarButtonProc(HWND w, UINT msg, WPARAM wp, LPARAM lp);
// Opens a built-in menu's pop-up under the bar button of the menu it belongs to (the seam's
// menuOpen); -1 when the button or the pop-up does not exist.
int KalverMenuOpen(SessionContext* s, const char* name);
// Greys or enables an item of a session menu's pop-up, by its position there, which is its index
// among the menu's items (the seam's menuItemEnable).
void KalverMenuItemEnable(SessionContext* s, const char* menu, int item, int enable);
struct SList;
// Appends the menu's items to an empty pop-up, each with its accelerator character.
void MenuPopupFill(HMENU popup, const char* name, const SList* items);
// Fills a pop-up with the items of the named session menu; reports a menu that does not exist.
void InitMenu(SessionContext* s, HMENU popup, const char* name);
