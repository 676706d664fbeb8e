// An editor options sheet's rows put as its properties.
#include "dialogs/edoptrows.h"

#include <cstring>

#include "core/vars.h"
#include "dialogs/edoptions.h"
#include "dialogs/propsheet.h"

namespace {

// The comparison is case-sensitive, and a null list answers false for every row.
bool MayLack(const EditorOptionRowsForm& f, const char* name) {
    for (const char* const* n = f.mayLack; n && *n; n++)
        if (strcmp(*n, name) == 0) return true;
    return false;
}

}  // namespace

int EditorOptionRowsAdd(SessionContext* s, PropSheet* sheet, const EditorOptionRow* rows, int count,
                        const EditorOptionRowsForm& f) {
    int refused = 0;
    for (int i = 0; i < count; i++) {
        const EditorOptionRow& row = rows[i];
        // EDOPT_OWN alone is not enough: without an ownAdd the row falls back to its variable's
        // value.
        const int rc = row.effect == EDOPT_OWN && f.ownAdd ? f.ownAdd(s, sheet, row, f.context)
                                                            : PropertyAdd(s, sheet, row.name, row.spec, VarGet(s, row.var));
        // A refusal does not end the loop, so the later rows are still added. If a row named in
        // mayLack and one other row are refused, the count is 1.
        if (rc != 0 && !MayLack(f, row.name)) refused++;
    }
    return refused;
}
