// Menu-bar items chosen: the search by ID, the pop-up lines and their variables, and the run.
#include "shell/menubaritem.h"

#include <cassert>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/ossvc.h"
#include "core/session.h"
#include "core/ui.h"
#include "core/vars.h"
#include "shell/menus.h"

namespace {

// The item with that ID in the menu or in the menus its items open, each menu searched once.
MenuBarItem* FindIn(const MenuBarSet& set, MenuBarMenu* menu, uint32_t id, std::vector<const MenuBarMenu*>& seen) {
    // The list is shared by the whole descent, so a menu that opens itself, directly or through
    // others, yields null here instead of recursing without end.
    for (const MenuBarMenu* m : seen)
        if (m == menu) return nullptr;
    seen.push_back(menu);
    for (MenuBarItem* item = menu->first; item; item = item->next) {
        // The ID is tested before the sub-menu is followed, so an item that opens a menu can
        // itself be found.
        if (item->id == id) return item;
        if (!item->submenu[0]) continue;
        if (MenuBarMenu* sub = MenuBarSetFind(set, item->submenu))
            if (MenuBarItem* found = FindIn(set, sub, id, seen)) return found;
    }
    return nullptr;
}

}  // namespace

MenuBarItem* MenuBarItemFind(SessionContext* s, const MenuBarSet& set, const char* idText, MsgShowFormatted say) {
    char* end = nullptr;
    const unsigned long id = strtoul(idText ? idText : "", &end, 10);
    // ID 0 and text that does not start with a number match nothing; anything after the digits is
    // ignored, so "12 x" looks for 12.
    if (end && end != idText && id > 0 && id <= UINT32_MAX) {
        for (MenuBarMenu* m = set.menus; m; m = m->next) {
            std::vector<const MenuBarMenu*> seen;
            if (MenuBarItem* item = FindIn(set, m, static_cast<uint32_t>(id), seen)) return item;
        }
    }
    say(s, "", "Internal error, MENUITEM ID=%s, not found.", idText ? idText : "");
    return nullptr;
}

int MenuBarPopupLines(SessionContext* s, const MenuBarMenu* menu, char (*lines)[48], int max) {
    int n = 0;
    for (const MenuBarItem* item = menu ? menu->first : nullptr; item; item = item->next, n++) {
        // Counting goes on past max without writing: 30 items with max 24 fill 24 lines and return
        // 30.
        if (n >= max) continue;
        MenuPopupLineText(item->key ? item->key : ' ', item->legend, item->submenu[0], lines[n], sizeof lines[n]);
        char var[64];
        // The name is built from the finished line, so the text of the line picked is enough to
        // get its ID back.
        MenuBarLineVarName(lines[n], var, sizeof var);
        VarPutInt(s, var, static_cast<long>(item->id));
    }
    return n;
}

void MenuBarLineVarName(const char* line, char* out, size_t size) {
    assert(size > 4);
    // snprintf returns 4 here, so copying starts right after the prefix: "F  File  >" becomes
    // ZMB.FFile. The loop's bound of size - 1 keeps a byte for the final zero, and a longer name
    // is cut.
    size_t v = static_cast<size_t>(snprintf(out, size, "ZMB."));
    for (const char* c = line; *c && v < size - 1; c++)
        if (isalnum(static_cast<unsigned char>(*c))) out[v++] = *c;
    out[v] = '\0';
}

void MenuBarItemRun(SessionContext* s, const MenuBarItemForm& f, const char* itemText, const char* idText, int row,
                    int col) {
    char text[96];
    StrCopyField(text, StrBlanksCut(itemText ? itemText : "").c_str());
    const MenuBarSet& set = *f.set();
    MenuBarItem* item = MenuBarItemFind(s, set, idText, f.say);
    if (!item) {
        f.say(s, "", "Menu item not found:  %s", text);
        return;
    }
    // A command wins when an item has both, and it runs without the check for an edit made below.
    if (item->command[0]) return MenuCommandRun(s, item->command);
    if (!item->submenu[0]) {
        f.say(s, "", "Menu item has no primary command or sub-menu:  %s", text);
        return;
    }
    if (MenuNeedsEdit(item->legend) && !f.editShown(s)) {
        UiFocus(s, nullptr, UI_FOCUS_CMDFIELD);
        f.say(s, "", "'%s'  menu only available in Edit.", item->legend);
        return;
    }
    MenuBarMenu* sub = MenuBarSetFind(set, item->submenu);
    if (!sub) {
        f.say(s, "", "MenuBar menu not found:  %s", item->submenu);
        return;
    }
    f.subMenuShow(s, sub, row, col);
}
