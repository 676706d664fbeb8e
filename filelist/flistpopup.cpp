// The File List pop-up's items offered by a list and an edition.
#include "filelist/flistpopup.h"

#include <cstring>

#include "core/itemlist.h"
#include "filelist/flist.h"
#include "filelist/flistkeys.h"

std::vector<const FListPopupItem*> FListPopupOffered(const FList* fl, const char* const* absent) {
    // The table's last two rows are the recycle directory's own.
    const int offered = fl && fl->recycleView ? kFListPopupItemCount : kFListPopupItemCount - 2;
    std::vector<const FListPopupItem*> items;
    for (int i = 0; i < offered; ++i) {
        const FListPopupItem& it = kFListPopupItems[i];
        if (it.text && WordListed(absent, it.text)) continue;
        // A separator right after a separator: nothing stood between them.
        if (!it.text && !items.empty() && !items.back()->text) items.pop_back();
        items.push_back(&it);
    }
    if (!items.empty() && !items.back()->text) items.pop_back();
    return items;
}
