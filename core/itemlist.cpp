// The items of a list written on one line, and the edit pop-up's commands kept one by one.
#include "core/itemlist.h"

#include <cassert>
#include <cstdio>
#include <cstring>

#include "core/vars.h"

bool ListItemNext(const char*& p, const char* separators, const char* quotedEnds, std::string* item) {
    assert(p && separators && quotedEnds && item);
    p += strspn(p, separators);
    item->clear();
    if (!*p) return false;
    if (*p == '"') {
        const size_t n = strcspn(p + 1, quotedEnds);
        item->assign(p + 1, n);
        p += 1 + n;
        if (*p == '"') ++p;
        return true;
    }
    const size_t n = strcspn(p, separators);
    item->assign(p, n);
    p += n;
    return true;
}

int WordListed(const char* const* words, const char* word) {
    for (const char* const* w = words; w && *w; w++)
        if (strcmp(*w, word) == 0) return 1;
    return 0;
}

void PopupCmdsSet(SessionContext* s, const char* text) {
    if (!text) text = "";
    VarPut(s, "ZEDIT.POPUP", text);
    // Commas or blanks part the commands; a quoted command runs to its closing quote.
    const char* p = text;
    std::string command;
    for (int n = 1; n <= EDIT_POPUP_COMMANDS; n++) {
        char var[32];
        snprintf(var, sizeof var, "ZEDIT.POPUP.%d", n);
        VarPut(s, var, ListItemNext(p, ", ", "\"", &command) ? command.c_str() : "");
    }
}
