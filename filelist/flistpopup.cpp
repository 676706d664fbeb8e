// The File List pop-up's items offered by a list and an edition.
#include "filelist/flistpopup.h"

#include <cstring>

#include "filelist/flist.h"
#include "filelist/flistkeys.h"

// Whether text is one of the absent verbs.
static bool Absent(const char* text, const char* const* absent) {
    for (const char* const* a = absent; a && *a; ++a)
        if (strcmp(*a, text) == 0) return true;
    return false;
}

std::vector<const FListPopupItem*> FListPopupOffered(const FList* fl, const char* const* absent) {
    // The table's last two rows are the recycle directory's own.
    const int offered = fl && fl->recycleView ? kFListPopupItemCount : kFListPopupItemCount - 2;
    std::vector<const FListPopupItem*> items;
    for (int i = 0; i < offered; ++i) {
        const FListPopupItem& it = kFListPopupItems[i];
        if (it.text && Absent(it.text, absent)) continue;
        // A separator right after a separator: nothing stood between them.
        if (!it.text && !items.empty() && !items.back()->text) items.pop_back();
        items.push_back(&it);
    }
    if (!items.empty() && !items.back()->text) items.pop_back();
    return items;
}
