// The chrome rows around the panel's body: the menu-bar row, the primary-command row with its
// label, field and buttons, the message row and the function-key lines; and the edit band between
// them.
#pragma once

#include "tobel/core/optgroups_te.h"

struct SessionContext;
struct TextPanel;

void DLMChromeRedraw(TextPanel* p);
// The menu-bar buttons on row 1 from the items (a list through next); each item's column is set.
void MenuBarRowBuild(TextPanel* p, MenuBarItem* first);
void PcmdRowBuild(TextPanel* p, bool withScrollButton);
// The primary-command row with the scroll button when ZSCROLLBTN is "TRUE" and the panel of that
// kind scrolls (a File List or an edit), without it otherwise; the typed command stays.
void PcmdRowScrollBtnsSet(TextPanel* p, const char* kind);
// The scroll button's text: the scroll amount of the top panel's kind, shown as the screen shows
// every scroll amount (TeScrollAmountShow draws " Scroll=" and it in four characters).
void ScrollBtnLabelUpdate(SessionContext* s);
void PfShowLinesBuild(TextPanel* p);
// The function-key lines drawn again as the ZPFSHOW settings say: the window chrome, every panel
// row, and the screen frame of every edit.
void PfLinesRedraw(SessionContext* s);
// The first item of the menu bar the chrome shows: the items of the MenuBar group's first menu, or,
// without one, the bar's own items File, Edit, Search, Utility, Window, Options and Help.
MenuBarItem* MenuBarItems();
// A command typed in the primary-command row of a menu or dialog panel that matched none of its
// options or buttons: "n.m" (a second character that is a dot) runs as the jump "=n.m", anything
// else as typed.
void PanelTypedCommandRun(SessionContext* s, const char* command);
