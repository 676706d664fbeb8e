#include "shell/menus.h"

#include <cstdio>
#include <cstring>

#include "core/memory.h"
#include "core/msg.h"
#include "core/services.h"
#include "core/session.h"

SessionMenu* SessionMenuNew(SessionContext* s, const char* name) {
    SessionMenu* m = MemNew<SessionMenu>();
    if (!m) return nullptr;
    StrCopyField(m->name, name);
    m->available = 1;
    SListAppend(&s->menuList, &m->link);
    return m;
}

SessionMenu* SessionMenuFind(SessionContext* s, const char* name) {
    for (SListNode* n = s->menuList.head; n; n = n->next) {
        SessionMenu* m = reinterpret_cast<SessionMenu*>(n);
        if (strcmp(m->name, name) == 0) return m;
    }
    return nullptr;
}

void SessionMenuItemNew(SessionContext* s, const char* menu, const char* text, const char* command) {
    SessionMenu* m = SessionMenuFind(s, menu);
    if (!m) {
        MsgShowF(s, "", "SessionMenuItemNew: menu not found:  %s", menu);
        return;
    }
    SessionMenuItem* item = MemNew<SessionMenuItem>();
    if (!item) return;
    // Texts and commands longer than the fields are cut to fit.
    StrCopyField(item->text, text);
    StrCopyField(item->command, command);
    SListAppend(&m->items, &item->link);
}

void MenuPopupFill(HMENU popup, const char* name, const SList* items) {
    static const char kAccels[] = "123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const char* next = kAccels;
    char last = '1';
    UINT id = 0;
    for (const SListNode* n = items->head; n; n = n->next) {
        const SessionMenuItem* item = reinterpret_cast<const SessionMenuItem*>(n);
        id++;
        if (strcmp(item->text, "-----") == 0) {
            AppendMenuA(popup, MF_SEPARATOR, id, nullptr);
            continue;
        }
        // The menu's own first letter is never an accelerator; past the last character the last
        // one is given again.
        if (*next && *next == name[0]) next++;
        char c = *next ? *next++ : last;
        last = c;
        const char* blanks = (c == 'I' || c == 'J') ? "    " : (c == 'M' || c == 'W') ? "  " : "   ";
        char text[96];
        snprintf(text, sizeof text, "%c%s%s", c, blanks, item->text);
        AppendMenuA(popup, MF_STRING, id, text);
    }
}

void InitMenu(SessionContext* s, HMENU popup, const char* name) {
    SessionMenu* m = SessionMenuFind(s, name);
    if (!m) {
        MsgShowF(s, "", "InitMenu:  menu not found:  %s", name);
        return;
    }
    MenuPopupFill(popup, name, &m->items);
}

void MenuEnableByContext(SessionContext* s) {
    // Menus are enabled by the current task when the menu bar lands.
}
