// The list of the menu bar's buttons: a row per button, its legend and the menu it drops down or
// the command it runs.
#pragma once
#include <vector>

struct SessionContext;

// A button of the menu bar as the list names it.
struct MenuButton {
    const char* legend;
    const char* submenu;  // the menu it drops down, or ""
    const char* command;  // the command it runs, or ""
};
// Puts the rows of the buttons, in order, into the list variable (core/listrows.h): the legend,
// then "menu" and the menu (a button that has neither a menu nor a command names its legend), or
// "command" and the command.
void MenuButtonListPut(SessionContext* s, const char* list, const std::vector<MenuButton>& buttons);
