// Reading the MenuBar option group into the session's menus, and the bar's items for its row.
#include "tobel/menubar_te.h"

#include <cassert>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/memory.h"
#include "core/options.h"
#include "core/session.h"
#include "shell/menus.h"
#include "tobel/chrome.h"
#include "tobel/msgte.h"

namespace {

// The reading's state: the current menu and item, the item counter.
struct BarReader {
    // Passed on to every message and to SessionMenuNew, which makes the menus.
    SessionContext* s;
    // Null until the first MENU; NAME and MENUITEM are refused before that.
    SessionMenu* menu;
    // Set by MENUITEM and cleared by PCMD, SUBMENU, MENUEND or the next MENU; the keywords that
    // describe an item are refused while it is null.
    SessionMenuItem* item;
    // The first menu this reading made, which is the bar; LEGEND compares against it to leave bar
    // items without a key.
    SessionMenu* first;
    // Runs on across all menus of the reading, so an ID is not reused from one pull-down to the
    // next, unlike a position.
    uint32_t nextId;
};

// One token: the keyword and, after a '=', its value (one word, or a text in double quotes).
struct Token {
    char keyword[32];
    // The value loops of TokenRead store without counting, so a line handed to it must not be
    // longer than OPT_LINE_MAX.
    char value[OPT_LINE_MAX + 1];
    bool longKeyword;
};

// Reads the token at *at (blanks before it skipped); false at the end of the line.
bool TokenRead(const char*& at, Token* t) {
    while (*at == ' ' || *at == '\t') at++;
    if (!*at) return false;
    size_t n = 0;
    t->longKeyword = false;
    // Characters beyond the 31 that fit are still stepped over, so the cursor ends up behind the
    // whole word and not inside it.
    while (*at && *at != ' ' && *at != '\t' && *at != '=') {
        if (n < sizeof t->keyword - 1) t->keyword[n++] = *at;
        else t->longKeyword = true;
        at++;
    }
    t->keyword[n] = '\0';
    t->value[0] = '\0';
    // The '=' must touch the keyword: in "NAME =File" the blank ends NAME with an empty value, and
    // "=File" then comes as a token with an empty keyword, which TokenApply refuses as unknown.
    if (*at != '=') return true;
    at++;
    n = 0;
    if (*at == '"') {
        at++;
        while (*at && *at != '"') t->value[n++] = *at++;
        // Without a closing quote the value runs to the end of the line, and there is no quote to
        // step over.
        if (*at == '"') at++;
    } else {
        while (*at && *at != ' ' && *at != '\t') t->value[n++] = *at++;
    }
    t->value[n] = '\0';
    return true;
}

// The key character of the n-th item of a pull-down: 1 to 9, then A to Z; later items keep Z.
char KeyOf(uint32_t position) {
    if (position >= 1 && position <= 9) return static_cast<char>('0' + position);
    // Position 10 gives 'A' and 35 gives 'Z'.
    if (position >= 10 && position <= 35) return static_cast<char>('A' + position - 10);
    return 'Z';
}

// Stores a value into a field; false (with the message) when it is longer than the field holds.
bool FieldStore(BarReader& r, char* field, size_t size, const char* what, const char* value, const char* rest) {
    // Strictly less, to leave room for the terminator: a field of 32 takes 31 characters, the
    // number the message names. A longer value is refused and not cut.
    if (strlen(value) < size) {
        StrCopyField(field, size, value);
        return true;
    }
    MsgShowTeF(r.s, "OPTMENUREAD45", "Menu definition, %s longer than %d characters:\n\n%s", what,
               static_cast<int>(size - 1), rest);
    return false;
}

// Applies one token; false when it stops the reading (its message shown).
bool TokenApply(BarReader& r, const Token& t, const char* rest) {
    // An overlong keyword is compared as an empty one, so it matches nothing and reaches the
    // unknown-keyword message.
    const char* k = t.longKeyword ? "" : t.keyword;
    if (!strcmp(k, "MENU")) {
        r.menu = SessionMenuNew(r.s, "");
        // Positions count from 1 within each menu; KeyOf relies on that.
        r.menu->nextPosition = 1;
        r.item = nullptr;
        if (!r.first) r.first = r.menu;
        return true;
    }
    if (!strcmp(k, "NAME")) {
        // The comma shows the message and then makes the result false, which stops the reading.
        if (!r.menu) return MsgShowTeF(r.s, "OPTMENUREAD5", "NAME found, no MENU active:\n\n%s", rest), false;
        return FieldStore(r, r.menu->name, 32, "menu name", t.value, rest);
    }
    if (!strcmp(k, "MENUEND")) {
        r.item = nullptr;
        return true;
    }
    if (!strcmp(k, "MENUITEM")) {
        if (!r.menu) return MsgShowTeF(r.s, "OPTMENUREAD10", "MENUITEM found, no MENU active:\n\n%s", rest), false;
        SessionMenuItem* item = MemNew<SessionMenuItem>();
        item->id = r.nextId++;
        item->position = r.menu->nextPosition++;
        // The item takes the menu's name as it stands now, so NAME has to come before the menu's
        // first MENUITEM.
        StrCopyField(item->menu, r.menu->name);
        SListAppend(&r.menu->items, &item->link);
        r.item = item;
        return true;
    }
    if (!strcmp(k, "ID")) {
        if (!r.item) return MsgShowTeF(r.s, "OPTMENUREAD15", "ID specified before MENUITEM:\n\n%s", rest), false;
        if (!isdigit(static_cast<unsigned char>(t.value[0])))
            return MsgShowTeF(r.s, "OPTMENUREAD20", "ID is not integer:\n\n%s", rest), false;
        // The value is checked but not stored: the item keeps the number it got from nextId.
        return true;
    }
    if (!strcmp(k, "LEGEND")) {
        if (!r.item) return MsgShowTeF(r.s, "OPTMENUREAD25", "LEGEND found, no MENUITEM active:\n\n%s", rest), false;
        // Only pull-down items get a key from their position; the tenth item of a pull-down gets
        // 'A'.
        if (r.menu != r.first) r.item->key = KeyOf(r.item->position);
        return FieldStore(r, r.item->text, 32, "legend", t.value, rest);
    }
    if (!strcmp(k, "PCMD")) {
        if (!r.item) return MsgShowTeF(r.s, "OPTMENUREAD30", "PCMD found, no MENUITEM active:\n\n%s", rest), false;
        const bool stored = FieldStore(r, r.item->command, 66, "primary command", t.value, rest);
        // The command completes the item, stored or not: LEGEND has to come before it, and a
        // SUBMENU after it is refused for want of an active item.
        r.item = nullptr;
        return stored;
    }
    if (!strcmp(k, "SUBMENU")) {
        if (!r.item) return MsgShowTeF(r.s, "OPTMENUREAD35", "SUBMENU found, no MENUITEM active:\n\n%s", rest), false;
        const bool stored = FieldStore(r, r.item->submenu, 32, "sub-menu name", t.value, rest);
        r.item = nullptr;
        return stored;
    }
    MsgShowTeF(r.s, "OPTMENUREAD40", "Menu definition, unknown keyword:\n\n%s", rest);
    return false;
}

}  // namespace

void MenuBarOptRead(SessionContext* s) {
    OptReader file;
    if (OptReaderOpen(s, "MenuBar", &file) != 0) return;
    // Kept outside the line loop, so that a menu or an item may be spread over several lines.
    BarReader r = {s, nullptr, nullptr, nullptr, 1};
    char line[255];
    bool going = true;
    while (going && OptLineRead(&file, line, sizeof line)) {
        const char* at = line;
        Token t;
        for (;;) {
            while (*at == ' ' || *at == '\t') at++;
            // Taken before TokenRead moves the cursor, so that a message quotes the line from the
            // faulty token on.
            const char* rest = at;
            if (!TokenRead(at, &t)) break;
            if (!TokenApply(r, t, rest)) {
                // Ends the line loop as well, while still passing through OptReaderClose.
                going = false;
                break;
            }
        }
    }
    OptReaderClose(&file);
}

SessionMenu* MenuBarFirst(SessionContext* s) {
    // The cast from list node to menu holds only while the link is the first member of
    // SessionMenu; the item casts below ask the same of SessionMenuItem.
    return s ? reinterpret_cast<SessionMenu*>(s->menuList.head) : nullptr;
}

int MenuBarItemsGet(SessionContext* s, MenuBarItem* out, int max) {
    int n = 0;
    if (SessionMenu* bar = MenuBarFirst(s)) {
        for (SListNode* node = bar->items.head; node && n < max; node = node->next, n++) {
            SessionMenuItem* item = reinterpret_cast<SessionMenuItem*>(node);
            out[n] = {static_cast<int>(item->id), item->text, 0};
        }
    }
    return n;
}

void MenuBarColsStore(SessionContext* s, const MenuBarItem* items, int count) {
    SessionMenu* bar = MenuBarFirst(s);
    if (!bar) return;
    int n = 0;
    // Pairs items by order, so the array must be as MenuBarItemsGet filled it, with no menu read
    // in between; the assert checks this where asserts are compiled in. Items past count keep
    // their column.
    for (SListNode* node = bar->items.head; node && n < count; node = node->next, n++) {
        SessionMenuItem* item = reinterpret_cast<SessionMenuItem*>(node);
        assert(static_cast<int>(item->id) == items[n].id);
        item->col = static_cast<uint32_t>(items[n].col);
    }
}
