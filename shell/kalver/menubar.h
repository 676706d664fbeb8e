// KalverEdition's menu bar: the nine bar buttons' window procedure, the filling of their pop-up
// menus, and the opening and greying of them (the seam's menuOpen and menuItemEnable).
#pragma once
#include <windows.h>

struct SessionContext;

// Puts MenuBarButtonProc on each of the nine bar buttons.
void MenuBarSubclass(SessionContext* s);
LRESULT CALLBACK MenuBarButtonProc(HWND w, UINT msg, WPARAM wp, LPARAM lp);
int KalverMenuOpen(SessionContext* s, const char* name, const char* button);
// Greys or enables an item of a session menu's pop-up (the seam's menuItemEnable).
void KalverMenuItemEnable(SessionContext* s, const char* menu, int position, int enable);
struct SList;
// Appends the menu's items to an empty pop-up, each with its accelerator character.
void MenuPopupFill(HMENU popup, const char* name, const SList* items);
// Fills a pop-up with the items of the named session menu; reports a menu that does not exist.
void InitMenu(SessionContext* s, HMENU popup, const char* name);
