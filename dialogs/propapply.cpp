// A property's confirmed value applied or kept for its sheet.
#include "dialogs/propapply.h"

#include <string>

#include "core/session.h"
#include "dialogs/propedit.h"
#include "dialogs/propsheet.h"

// Stores an editor's value in its property, then either passes "name=value" to the current sheet's
// apply step or marks the item changed; a refused value does neither.
int PropEditValueCommit(SessionContext* s, PropSheetItem* item, const PropEditor& ed, const PropEditForm& f) {
    if (PropEditValueTake(s, item, ed, f) != 0) return -1;
    PropSheet* sheet = s->propSheet;
    if (sheet && sheet->apply) {
        const std::string text = std::string(item->name) + "=" + item->value;
        sheet->apply(s, sheet, text.c_str());
    } else {
        item->changed = 1;
    }
    return 0;
}
