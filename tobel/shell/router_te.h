// TobelEdition's command router: every command text of this edition runs through PcmdExecuteTe,
// which routes each segment by the kind of the panel on top (dialog, edit, File List, general),
// recognises the '=' jumps and runs unknown verbs as macros; and the edit context's table, each of
// whose words runs the shared Edit command of that word.
#pragma once
#include <cstdint>

#include "shell/dispatch.h"

struct SessionContext;

// Codes of EditCmdTableTe, 8 to 77 in row order; fixed numbers (key maps and macros may hold them).
enum EditCmdCodeTe : uint32_t {
    ETE_BOTTOM = 8,
    ETE_BOUNDS = 9,
    ETE_CAPS = 10,
    ETE_CHANGE = 11,
    ETE_CHANGEFP = 12,
    ETE_CHARSET = 13,
    ETE_COLORMAP = 14,
    ETE_COLSCOPY = 15,
    ETE_COLSCUT = 16,
    ETE_COLSDELETE = 17,
    ETE_COLSINSERT = 18,
    ETE_COLSMOVE = 19,
    ETE_COLSPASTE = 20,
    ETE_COPY = 21,
    ETE_COPYL = 22,
    ETE_CREATE = 23,
    ETE_CURSORMOVE = 24,
    ETE_CUT = 25,
    ETE_DATA = 26,
    ETE_DATALINE = 27,
    ETE_DELETE = 28,
    ETE_DELWORD = 29,
    ETE_DOWN = 30,
    ETE_EXCLUDE = 31,
    ETE_EXPORT = 32,
    ETE_FIND = 33,
    ETE_FINDHK = 34,
    ETE_FLIP = 35,
    ETE_FUZZYDATE = 36,
    ETE_HELP = 37,
    ETE_HEX = 38,
    ETE_HEXIN = 39,
    ETE_HIDE = 40,
    ETE_INSERTLINE = 41,
    ETE_LABELS = 42,
    ETE_LEFT = 43,
    ETE_LOCATE = 44,
    ETE_MATCH = 45,
    ETE_MAXRECLEN = 46,
    ETE_MERGEMSG = 47,
    ETE_NOTELINE = 48,
    ETE_NUMBER = 49,
    ETE_PASTE = 50,
    ETE_PRINT = 51,
    ETE_PROFILE = 52,
    ETE_RCHANGE = 53,
    ETE_RECOLOR = 54,
    ETE_RENUMBER = 55,
    ETE_REPLACE = 56,
    ETE_RESET = 57,
    ETE_RFIND = 58,
    ETE_RIGHT = 59,
    ETE_RULER = 60,
    ETE_SAVE = 61,
    ETE_SAVEAS = 62,
    ETE_SELECT = 63,
    ETE_SETEOR = 64,
    ETE_SHOWEOL = 65,
    ETE_SHOWRAM = 66,
    ETE_SORT = 67,
    ETE_STOLOWER = 68,
    ETE_STOUPPER = 69,
    ETE_SXCLUDE = 70,
    ETE_TAGFIND = 71,
    ETE_TEMPLATE = 72,
    ETE_TABS = 73,
    ETE_TOP = 74,
    ETE_UNDO = 75,
    ETE_UNNUMBER = 76,
    ETE_UP = 77,
};
// The edit context's table (ends with an empty word).
extern const PcmdTableEntry EditCmdTableTe[];

// The edit context's switch: the shared Edit command of the verb, on the edit the panel shows.
void EditCmdSwitchTe(SessionContext* s, const char* verb, const char* params, uint32_t code);
// The dialog context's switch: DialogCmdSwitch with the row's code less 1 (codes 1 to 7).
void DialogCmdRunTe(SessionContext* s, const char* verb, const char* params, uint32_t code);
// The File List context's switch: FListPcmdSwitchTe with the operand and the code.
void FListCmdRunTe(SessionContext* s, const char* verb, const char* params, uint32_t code);

// The context of the panel on top: "dialog" (DialogCmdTable), "task" (EditCmdTableTe, with ':' and
// '.' segments for the cursor line of its edit), "filelist" (FListCmdTableTe); any other kind and
// an empty stack give the general table only.
PcmdContext PcmdContextTe(SessionContext* s);
// TobelEdition's entry for every command text (the edition's router, g_calls.pcmdExecute).
// Returns 0.
int PcmdExecuteTe(SessionContext* s, const char* text);
