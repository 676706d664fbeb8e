// Lists to choose from, shown as pop-up menus under a panel cell: the drop-downs of choices and of
// the File List's option fields, the histories, the right-click menus of fields, dialog lists,
// File Lists and edits, and the menu-bar menus; what choosing an item does; and the File List's
// row status on the message row.
#pragma once
#include <windows.h>

struct SessionContext;

const int POPUP_ITEMS_MAX = 24;    // items of one pop-up (the histories hold 16)
const int POPUP_ITEM_TEXT = 260;   // an item's text, terminator included
const int POPUP_FIRST_ID = 100;    // the command id of the first item; ids run to 199

// The pop-up most recently asked for (one per session; the next request replaces it).
struct PopupMenuTe {
    char kind[32];                                   // upper-cased, as requested
    char items[POPUP_ITEMS_MAX][POPUP_ITEM_TEXT];    // "SEPARATOR" is a separator line
    int count;                                       // items in use
    HMENU menu;                                      // the menu shown for them, kept until the next one
};

// The pop-up record (made on first use).
PopupMenuTe* PopupMenuCurrent();
// Destroys the menu and forgets the record (the end of the run, tests).
void PopupMenuFree();
// Records the kind, builds its items and shows them under the cell ZPOPUP.ROW, ZPOPUP.COL. A kind
// with no items says so and shows nothing. Kind MENUBAR takes its items from MenuPopupShow.
void PopupMenuShow(SessionContext* s, const char* kind);
// Records the cell the next pop-up shows under: ZPOPUP.ROW and ZPOPUP.COL.
void PopupCellSet(SessionContext* s, int row, int col);
// Shows these items as the pop-up of the kind (the menu-bar menus hand their lines over here).
void PopupMenuItemsShow(SessionContext* s, const char* kind, const char* const* items, int count);
// Where the menu goes for the cell (row, col), in client pixels of the panel, and whether it ends
// there (the drop-downs, right-aligned under their arrow cells) rather than starts there.
void PopupMenuPlace(const char* kind, int row, int col, int* x, int* y, int* rightAligned);
// WM_COMMAND with an id from 100 to 199: carries out that item of the recorded pop-up (an id past
// the items gives an empty text).
void PopupMenuPick(SessionContext* s, int id);
// A key typed while the menu-bar pop-up is shown: the position of the line that begins with its
// mnemonic (case aside), or -1.
int PopupMenuMnemonic(int key);
// The current File List's status on the message row, with "Row n" of the entry under the caret.
void FListRowStatusShow(SessionContext* s);
