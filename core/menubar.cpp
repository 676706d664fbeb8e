// The MenuBar option group read into a set of menus: each line a run of keywords, a value after
// '=' (quoted when it holds blanks); the definitions build the menus in file order.
#include "core/menubar.h"

#include <cstring>
#include <string>

#include "core/itemlist.h"
#include "core/memory.h"
#include "core/options.h"
#include "core/session.h"

// Lines of the group are read up to this many characters.
static const int kLineMax = 254;

void MenuBarSetFree(MenuBarSet* set) {
    for (MenuBarMenu* m = set->menus; m;) {
        for (MenuBarItem* i = m->first; i;) {
            MenuBarItem* next = i->next;
            MemFree(i);
            i = next;
        }
        MenuBarMenu* next = m->next;
        MemFree(m);
        m = next;
    }
    *set = MenuBarSet{};
}

MenuBarMenu* MenuBarSetFind(const MenuBarSet& set, const char* name) {
    for (MenuBarMenu* m = set.menus; m; m = m->next)
        if (!strcmp(m->name, name)) return m;
    return nullptr;
}

namespace {

// One token of a menu definition line: its keyword and, after a '=', its value.
struct MenuToken {
    std::string keyword, value;
    bool digitsOnly;  // ID: the value was the digits after '='
};

// The key character of a pull-down item by its position.
char MenuItemKey(uint32_t position) {
    if (position >= 1 && position <= 9) return static_cast<char>('0' + position);
    if (position >= 10 && position <= 35) return static_cast<char>('A' + position - 10);
    return 'Z';
}

// The reading of one file: the menu and item being defined.
struct MenuReader {
    SessionContext* s;
    MenuBarSet* set;
    MsgShowFormatted show;
    MenuBarMenu* menu = nullptr;
    MenuBarItem* item = nullptr;
    bool firstSeen = false;

    // Copies a value into a field of `size` bytes; false (after the message) when it is longer.
    bool Copy(char* field, size_t size, const std::string& value, const char* rest) {
        if (value.size() < size) {
            memcpy(field, value.c_str(), value.size() + 1);
            return true;
        }
        show(s, "OPTMENUREAD45", "Menu definition, value longer than %d characters:\n\n%s",
                   static_cast<int>(size) - 1, rest);
        return false;
    }

    // Applies one token; false (after its message) ends the reading. rest: the line from the token on.
    bool Apply(const MenuToken& t, const char* rest) {
        const std::string& k = t.keyword;
        if (k == "MENU") {
            MenuBarMenu* m = MemNew<MenuBarMenu>();
            m->nextPosition = 1;
            if (set->last) set->last->next = m;
            else set->menus = m;
            set->last = m;
            if (!firstSeen) set->bar = m;
            firstSeen = true;
            menu = m;
            item = nullptr;
            return true;
        }
        if (k == "NAME") {
            if (!menu) return Error("OPTMENUREAD5", "NAME found, no MENU active:\n\n%s", rest);
            return Copy(menu->name, sizeof menu->name, t.value, rest);
        }
        if (k == "MENUEND") {
            item = nullptr;
            return true;
        }
        if (k == "MENUITEM") {
            if (!menu) return Error("OPTMENUREAD10", "MENUITEM found, no MENU active:\n\n%s", rest);
            MenuBarItem* i = MemNew<MenuBarItem>();
            i->id = ++set->itemCount;
            i->position = menu->nextPosition++;
            StrCopyField(i->menuName, menu->name);
            if (menu->last) menu->last->next = i;
            else menu->first = i;
            menu->last = i;
            item = i;
            return true;
        }
        if (k == "ID") {
            if (!item) return Error("OPTMENUREAD15", "ID specified before MENUITEM:\n\n%s", rest);
            if (!t.digitsOnly) return Error("OPTMENUREAD20", "ID is not integer:\n\n%s", rest);
            return true;
        }
        if (k == "LEGEND") {
            if (!item) return Error("OPTMENUREAD25", "LEGEND found, no MENUITEM active:\n\n%s", rest);
            if (menu != set->bar) item->key = MenuItemKey(item->position);
            return Copy(item->legend, sizeof item->legend, t.value, rest);
        }
        if (k == "PCMD" || k == "SUBMENU") {
            // Either ends its item: the command line it runs, or the menu it opens.
            const bool pcmd = k == "PCMD";
            if (!item && pcmd) return Error("OPTMENUREAD30", "PCMD found, no MENUITEM active:\n\n%s", rest);
            if (!item) return Error("OPTMENUREAD35", "SUBMENU found, no MENUITEM active:\n\n%s", rest);
            const bool copied = pcmd ? Copy(item->command, sizeof item->command, t.value, rest)
                                     : Copy(item->submenu, sizeof item->submenu, t.value, rest);
            item = nullptr;
            return copied;
        }
        return Error("OPTMENUREAD40", "Menu definition, unknown keyword:\n\n%s", rest);
    }

    bool Error(const char* id, const char* format, const char* rest) {
        show(s, id, format, rest);
        return false;
    }
};

// Reads the token at *p (blanks before it skipped); false at the end of the line. *start: where
// the token begins.
bool MenuTokenNext(const char** p, MenuToken* t, const char** start) {
    const char* c = *p;
    while (*c == ' ') c++;
    if (!*c) return false;
    *start = c;
    const size_t k = strcspn(c, " =");
    t->keyword.assign(c, k);
    t->value.clear();
    t->digitsOnly = false;
    c += k;
    if (*c == '=') {
        c++;
        if (t->keyword == "ID") {
            // The digits are the value; whatever follows them is the next token.
            const size_t d = strspn(c, "0123456789");
            t->digitsOnly = d > 0;
            t->value.assign(c, d);
            c += d;
        } else if (*c != ' ') {
            // A quoted value runs to its closing quote, any other to the next blank; a blank
            // straight after '=' leaves the value empty and starts the next token.
            ListItemNext(c, " ", "\"", &t->value);
        }
    }
    *p = c;
    return true;
}

}  // namespace

void MenuBarSetRead(SessionContext* s, MenuBarSet* set, MsgShowFormatted show) {
    OptReader r;
    if (OptReaderOpen(s, "MenuBar", &r) != 0) return;
    MenuReader m;
    m.s = s;
    m.set = set;
    m.show = show;
    char line[kLineMax + 1];
    bool going = true;
    // A line longer than the limit is read as several lines, its pieces one after the other.
    while (going && OptLineRead(&r, line, sizeof line)) {
        const char* p = line;
        const char* start = line;
        MenuToken t;
        while (going && MenuTokenNext(&p, &t, &start)) going = m.Apply(t, start);
    }
    OptReaderClose(&r);
}

