// The items of a list written on one line.
#include "core/itemlist.h"

#include <cassert>
#include <cstring>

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
