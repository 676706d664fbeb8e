// Text menus: a menu definition file (VynMenu.<name>.txt along ZPATH.MENUS) read into its options,
// each with the primary command it runs; the name MENU is given, the option typed on a menu and the
// window title a menu shows.
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/msg.h"

struct SessionContext;

const int MENU_ITEMS_MAX = 32;  // item records a menu file holds
const int MENU_NAME_MAX = 30;   // characters of a menu name

// One item record of a menu file.
struct TextMenuItem {
    char option[32];       // what the user types or clicks
    char verb[32];         // a letter menu's verb ("" in a word menu)
    char annotation[128];  // "" for NULL
    char command[128];     // the primary command the option runs
};

// A text menu as read from its file.
struct TextMenu {
    TextMenuItem items[MENU_ITEMS_MAX];  // the records in file order
    int32_t count;                       // items read
    char name[MENU_NAME_MAX + 1];        // upper-cased
    char title[257];                     // from the first record
    bool letter;                         // every option has at most one character (a letter menu)
};

// Each step shows its messages through say (null: MsgShow).
// Reads the menu file of the menu named m->name into m. 0 when the menu can be shown (a file of
// more than MENU_ITEMS_MAX records is shown with its first ones, after a message; an empty file is
// an empty menu after its message); -1 after the message of a fault.
int TextMenuRead(SessionContext* s, TextMenu* m, MsgSay say);
// The menu name MENU is given, blanks cut and upper-cased, into upper (size bytes; filled even when
// refused). 1 when it names a menu that can be read; 0 after the message that it is missing or
// longer than MENU_NAME_MAX characters.
int TextMenuNameTake(SessionContext* s, const char* given, char* upper, size_t size, MsgSay say);
// The item whose option is the text typed (case aside), the first such; null when none is.
const TextMenuItem* TextMenuOptionFind(const TextMenu* m, const char* typed);
// The window title of a menu (size bytes): its own, the primary option panel's (ZPRIMETITLE) for
// "DynamicMenu001", or the product banner for any other beginning "DynamicMenu".
void TextMenuTitle(SessionContext* s, const TextMenu* m, char* title, size_t size);
