// TobelEdition's own option groups: the file-type filters of the file choosers, the menus of the
// menu-bar style, and the five key-map groups (function keys, Alt, Alt+Shift, Ctrl, Ctrl+Shift)
// whose variables the key handling runs.
#pragma once
#include <cstdint>

#include "core/menubar.h"
#include "core/optgroups.h"

struct FiltersForm;
struct OptKeyMapGroup;
struct SessionContext;

// Filters, kept as pairs (core/optgroups.h): FilterPairsRead with this edition's messages, and
// FilterPairsWrite.
const int FILTERS_TE_MAX = FILTER_PAIRS_MAX;
void FiltersOptRead(SessionContext* s);
// This edition's filters for the shared Filters dialog steps: ZFILTERS.ANNOTATE.<n> and
// ZFILTERS.FILETYPE.<n>, the Filters group.
extern const FiltersForm kFiltersFormTe;

// The MenuBar group (core/menubar.h) read onto the session's menus (Te()->menuBarSet).
void MenuBarOptRead(SessionContext* s);
// Frees the session's menus and forgets the menu bar.
void MenuBarFree();

// The key-map groups, read and written by the shared OptKeyMapRead and OptKeyMapWrite: each line
// "<variable> <command line>"; the writer writes the group's variables that hold a value, in the
// group's order. Variables still empty after reading get the group's defaults.
extern const OptKeyMapGroup kPfKeysTe;         // ZPF01.MAP .. ZPF48.MAP and ZPF01.LABEL .. ZPF48.LABEL
extern const OptKeyMapGroup kAltKeysTe;        // ZALT.A .. ZALT.Z, ZALT.0 .. ZALT.9, ZALT.APOSTROPHE ...
extern const OptKeyMapGroup kAltShiftKeysTe;   // the same keys as ZALTSHIFT.*
extern const OptKeyMapGroup kCtrlKeysTe;       // ZCTRL.A .. ZCTRL.Z, ZCTRL.DEL, ZCTRL.END
extern const OptKeyMapGroup kCtrlShiftKeysTe;  // ZCTRLSHIFT.A .. ZCTRLSHIFT.Z
// The five groups read at start, in the order above.
void KeyMapGroupsReadTe(SessionContext* s);
