// The File List primary commands of TobelEdition: their table for the command router and the
// switch that runs them on the File List shown on top.
#pragma once
#include <cstdint>

#include "shell/dispatch.h"

struct SessionContext;
struct FListTe;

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

// The File List context's table (ends with an empty word).
extern const PcmdTableEntry FListCmdTableTe[];

// Runs one command of FListCmdTableTe on the File List on top; codes outside 78..116 do nothing.
void FListPcmdSwitchTe(SessionContext* s, const char* operand, uint32_t code);
// The File List made again from its folder and mask with the options of now (RECURSTOGGLE, a new
// Show choice): the old one and its panel entry go.
void FListRelaunchTe(SessionContext* s, FListTe* ft);
