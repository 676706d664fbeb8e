// The chrome rows around the panel's body: the menu-bar row, the primary-command row with its
// label, field and buttons, the message row and the function-key lines; and the edit band between
// them.
#pragma once

struct TextPanel;

// One item of the menu bar (its legend and the column the bar gives it).
const int MENUBAR_ITEMS_MAX = 32;
struct MenuBarItem {
    int id;
    const char* legend;
    int col;
};

void DLMChromeRedraw(TextPanel* p);
// The menu-bar buttons on row 1 from the items.
void MenuBarRowBuild(TextPanel* p, MenuBarItem* items, int count);
void PcmdRowBuild(TextPanel* p, bool withScrollButton);
// The primary-command row with the scroll button when ZSCROLLBTN is "TRUE" and the panel of that
// kind scrolls (a File List or an edit), without it otherwise; the typed command stays.
void PcmdRowScrollBtnsSet(TextPanel* p, const char* kind);
void MsgRowTopBuild(TextPanel* p);
void MsgRowBottomBuild(TextPanel* p);
void PfShowLinesBuild(TextPanel* p);
void PfShowLineBuild(TextPanel* p, int firstKey);
