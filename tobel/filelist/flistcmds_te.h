// The File List primary commands of TobelEdition: their table for the command router, the
// switch that runs them on the File List shown on top, its own commands and its view form.
#pragma once
#include <cstdint>

#include "shell/dispatch.h"

struct SessionContext;
struct FListTe;
struct FListViewForm;

// Codes of FListCmdTableTe; fixed numbers (stored key maps and macros may hold them).
enum FListCmdCodeTe : uint32_t {
    FLTE_ALLLOWER = 78, FLTE_ALLUPPER = 79, FLTE_ANYWHERE = 80, FLTE_ATTRIBUTES = 81, FLTE_BOTTOM = 82,
    FLTE_BOUNDS = 83, FLTE_CHANGE = 84, FLTE_CONFIRM = 85, FLTE_DOWN = 86, FLTE_EXCLUDE = 87, FLTE_EXTYPE = 88,
    FLTE_FIND = 89, FLTE_FOREACH = 90, FLTE_HELP = 91, FLTE_IMACRO = 92, FLTE_LEFT = 93, FLTE_LISTTOFILE = 94,
    FLTE_LOCATE = 95, FLTE_MAXRECLEN = 96, FLTE_MAKEDIR = 97, FLTE_PARENT = 98, FLTE_PRINT = 99, FLTE_PROFILE = 100,
    FLTE_RECURSTOGGLE = 101, FLTE_REFRESH = 102, FLTE_RENANYWHERE = 103, FLTE_RENEXT = 104, FLTE_RENPREFIX = 105,
    FLTE_RENSUFFIX = 106, FLTE_RESET = 107, FLTE_RIGHT = 108, FLTE_SAVEPROJ = 109, FLTE_SELECT = 111,
    FLTE_SETEOR = 112, FLTE_SORT = 113, FLTE_TOP = 114, FLTE_UP = 115, FLTE_XMACRO = 116,
};
const uint32_t FLTE_FIRST = FLTE_ALLLOWER;
const uint32_t FLTE_LAST = FLTE_XMACRO;

// The File List context's table (ends with an empty word).
extern const PcmdTableEntry FListCmdTableTe[];

// Runs one command of FListCmdTableTe on the File List on top; codes outside FLTE_FIRST..FLTE_LAST
// do nothing. BOUNDS, PROFILE and RECURSTOGGLE are this edition's own; every other word runs the
// shared command of that word (FListPcmdSwitch) in this edition's view form.
void FListPcmdSwitchTe(SessionContext* s, const char* operand, uint32_t code);
// RECURSTOGGLE, and a new Show choice: the File List made again from its folder and mask with the
// options of now; the old one and its panel entry go.
void FListRelaunchTe(SessionContext* s, FListTe* ft);
// How the shared File List commands show this edition's panel: its top index counts the Top
// marker as line 0, DOWN and UP read their amount by its first letter, BOTTOM leaves a row after
// the Bottom marker, PARENT is the back button, SELECT types S beside the first entry.
extern const FListViewForm kFListViewTobel;
