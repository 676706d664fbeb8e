// The checks of a dialog definition's objects at the end of its reading, walked from a dialect's
// table of rows.
#include "dialogs/dialogcheck.h"

#include <cassert>
#include <cstring>

#include "core/session.h"

const char kDialogNoType[] = "Dialog %s: OBJECT %d has no TYPE";
const char kDialogVarRefused[] = "Dialog %s: OBJECT %d must not have VAR";
const char kDialogVarMissing[] = "Dialog %s: OBJECT %d must have VAR";
const char kDialogTextMissing[] = "Dialog %s: OBJECT %d must have TEXT";
const char kDialogButtonTextMissing[] = "Dialog %s: OBJECT %d must have TEXT or ZVAR";
const char kDialogSortRefused[] = "Dialog %s: OBJECT %d can not have SORT";
const char kDialogColorRefused[] = "Dialog %s: OBJECT %d can not have COLOR";

namespace {

int32_t CellOf(const DialogCheckRow& row, const DialogObj* o) {
    int32_t value = 0;
    memcpy(&value, reinterpret_cast<const char*>(o) + row.cell, sizeof value);
    return value;
}

// Whether the row finds its fault in the object (last: no object follows it).
bool Fails(const DialogCheckRow& row, const DialogObj* o, bool last) {
    switch (row.check) {
    case DLGCHK_NO_TYPE: return !o->type;
    case DLGCHK_VAR: return o->var[0] != '\0';
    case DLGCHK_NO_VAR: return !o->var[0];
    case DLGCHK_NO_TEXT: return !o->text;
    case DLGCHK_NO_COMMAND: return !o->command;
    case DLGCHK_NO_CHOICES: return !o->choices && !o->choicesVar[0];
    case DLGCHK_NO_RANGE: return o->rangeMax == 0;
    case DLGCHK_SORT: return o->sort != 0;
    case DLGCHK_COLOR: return o->colorGiven != 0;
    case DLGCHK_NOT_LAST: return !last;
    case DLGCHK_CELL_ZERO: return CellOf(row, o) == 0;
    case DLGCHK_CELL_OUTSIDE: return CellOf(row, o) < row.lo || CellOf(row, o) > row.hi;
    default: assert(!"a check row without its test"); return false;
    }
}

}  // namespace

int DialogObjectsCheck(SessionContext* s, void (*say)(SessionContext* s, const char* msgId, const char* format, ...),
                       const char* dialogName, const DList& objects, const DialogCheckRow* rows) {
    if (!objects.head) {
        say(s, "", "Dialog %s: has no OBJECTS", dialogName);
        return -1;
    }
    int number = 0;
    for (const DListNode* n = objects.head; n; n = n->next) {
        const DialogObj* o = reinterpret_cast<const DialogObj*>(n);
        number++;
        bool bad = false;
        for (const DialogCheckRow* row = rows; row->check; row++) {
            if (!DialogTypeIn(o->type, row->types) || !Fails(*row, o, !n->next)) continue;
            const bool cell = row->check == DLGCHK_CELL_ZERO || row->check == DLGCHK_CELL_OUTSIDE;
            say(s, "", row->refusal, dialogName, number, cell ? CellOf(*row, o) : 0);
            bad = true;
        }
        if (bad) return -1;
    }
    return 0;
}
