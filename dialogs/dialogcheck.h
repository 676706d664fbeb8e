// The checks of a dialog definition once its lines are read: each dialect's table of what it
// refuses in an object, in its order and words, walked at the end of the reading (DialogDefReadAs).
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/lists.h"
#include "dialogs/dialogdef.h"

// What a check row finds wrong in an object of one of its types.
enum {
    DLGCHK_NO_TYPE = 1,   // no TYPE given
    DLGCHK_VAR,           // a VAR given
    DLGCHK_NO_VAR,        // no VAR given
    DLGCHK_NO_TEXT,       // no TEXT given
    DLGCHK_NO_COMMAND,    // no COMMAND given
    DLGCHK_NO_CHOICES,    // no CHOICES, neither as text nor as an &-value
    DLGCHK_NO_RANGE,      // a RANGE whose largest value is 0
    DLGCHK_SORT,          // SORT given
    DLGCHK_COLOR,         // COLOR given
    DLGCHK_NOT_LAST,      // another object follows it
    DLGCHK_CELL_ZERO,     // the cell (ROW, COL, WIDTH or DEPTH) is 0
    DLGCHK_CELL_OUTSIDE,  // the cell is outside lo..hi
};

// Every object type, and bit 0 for an object without one (DialogTypes, DialogTypeIn).
const uint32_t kDialogAnyType = 1u | DialogTypes(DLGOBJ_BUTTON, DLGOBJ_BOOL, DLGOBJ_CHOICE, DLGOBJ_NUMBER, DLGOBJ_TEXT,
                                                 DLGOBJ_LIST, DLGOBJ_OUTPUT, DLGOBJ_SEPARATOR, DLGOBJ_STATIC);

// One check; a table ends with a row whose check is 0.
struct DialogCheckRow {
    int check;            // DLGCHK_*
    uint32_t types;       // the object types it looks at
    const char* refusal;  // %s the dialog, %d the object's number from 1, then %d the cell's value
    size_t cell;          // DLGCHK_CELL_*: offsetof the int32_t DialogObj member
    int32_t lo, hi;       // DLGCHK_CELL_OUTSIDE: the values it allows
};

// "Dialog %s: OBJECT %d has no TYPE" and the other refusals both dialects word alike.
extern const char kDialogNoType[];
extern const char kDialogVarRefused[];
extern const char kDialogVarMissing[];
extern const char kDialogTextMissing[];
extern const char kDialogButtonTextMissing[];
extern const char kDialogSortRefused[];
extern const char kDialogColorRefused[];
