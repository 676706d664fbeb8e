// The range of files a Shift+click selects, walked in the order the entries are shown.
#include "filelist/flistrange.h"

#include <algorithm>
#include <cassert>

#include "filelist/dirlist.h"
#include "filelist/flist.h"
#include "filelist/flistlayout.h"

void FListSelectRange(FList* fl, DirEntry* target, const FListRangeForm& form) {
    assert(fl && target);
    // The places of the target and of the entry the range runs from, among the shown entries.
    int at = -1, from = -1, i = 0;
    for (DirEntry* x = FListShownNext(fl, nullptr); x; x = FListShownNext(fl, x), ++i) {
        if (x == target) at = i;
        if (!x->selected) continue;
        if (!form.nearestFile) {
            if (from < 0) from = i;
        } else if (x != target && !x->isDir && (at < 0 || from < 0)) {
            // Before the target each one is nearer; after it only the first counts.
            from = i;
            if (at >= 0) break;
        }
    }
    if (at < 0 || from < 0) {
        if (form.targetAlone) target->selected = 1;
        return;
    }
    const int a = std::min(at, from), b = std::max(at, from);
    i = 0;
    for (DirEntry* x = FListShownNext(fl, nullptr); x && i <= b; x = FListShownNext(fl, x), ++i)
        if (i >= a && !x->isDir) x->selected = 1;
}
