// TobelEdition's command router: every command text of this edition runs through PcmdExecuteTe,
// which routes each segment by the kind of the panel on top (dialog, edit, File List, general),
// recognises the '=' jumps and runs unknown verbs as macros; and the edit context's table, each of
// whose words runs the shared Edit command of that word.
#pragma once
#include <cstdint>

#include "shell/dispatch.h"

struct SessionContext;

// The edit context's table, one row a word: the word, its code (8 to 77 in row order; fixed
// numbers, key maps and macros may hold them) and whether HELP lists it. Each row makes the code
// ETE_<word> and the table's row, so that a word and its code are written once.
#define EDIT_CMD_ROWS_TE(X) \
    X(BOTTOM, 8, 1)         \
    X(BOUNDS, 9, 1)         \
    X(CAPS, 10, 1)          \
    X(CHANGE, 11, 1)        \
    X(CHANGEFP, 12, 1)      \
    X(CHARSET, 13, 1)       \
    X(COLORMAP, 14, 1)      \
    X(COLSCOPY, 15, 1)      \
    X(COLSCUT, 16, 1)       \
    X(COLSDELETE, 17, 1)    \
    X(COLSINSERT, 18, 1)    \
    X(COLSMOVE, 19, 1)      \
    X(COLSPASTE, 20, 1)     \
    X(COPY, 21, 1)          \
    X(COPYL, 22, 1)         \
    X(CREATE, 23, 1)        \
    X(CURSORMOVE, 24, 1)    \
    X(CUT, 25, 1)           \
    X(DATA, 26, 1)          \
    X(DATALINE, 27, 1)      \
    X(DELETE, 28, 1)        \
    X(DELWORD, 29, 1)       \
    X(DOWN, 30, 1)          \
    X(EXCLUDE, 31, 1)       \
    X(EXPORT, 32, 1)        \
    X(FIND, 33, 1)          \
    X(FINDHK, 34, 1)        \
    X(FLIP, 35, 1)          \
    X(FUZZYDATE, 36, 1)     \
    X(HELP, 37, 0)          \
    X(HEX, 38, 1)           \
    X(HEXIN, 39, 1)         \
    X(HIDE, 40, 1)          \
    X(INSERTLINE, 41, 1)    \
    X(LABELS, 42, 1)        \
    X(LEFT, 43, 1)          \
    X(LOCATE, 44, 1)        \
    X(MATCH, 45, 1)         \
    X(MAXRECLEN, 46, 1)     \
    X(MERGEMSG, 47, 1)      \
    X(NOTELINE, 48, 1)      \
    X(NUMBER, 49, 1)        \
    X(PASTE, 50, 1)         \
    X(PRINT, 51, 1)         \
    X(PROFILE, 52, 1)       \
    X(RCHANGE, 53, 1)       \
    X(RECOLOR, 54, 1)       \
    X(RENUMBER, 55, 1)      \
    X(REPLACE, 56, 1)       \
    X(RESET, 57, 1)         \
    X(RFIND, 58, 1)         \
    X(RIGHT, 59, 1)         \
    X(RULER, 60, 1)         \
    X(SAVE, 61, 1)          \
    X(SAVEAS, 62, 1)        \
    X(SELECT, 63, 1)        \
    X(SETEOR, 64, 1)        \
    X(SHOWEOL, 65, 1)       \
    X(SHOWRAM, 66, 0)       \
    X(SORT, 67, 1)          \
    X(STOLOWER, 68, 1)      \
    X(STOUPPER, 69, 1)      \
    X(SXCLUDE, 70, 1)       \
    X(TAGFIND, 71, 1)       \
    X(TEMPLATE, 72, 1)      \
    X(TABS, 73, 0)          \
    X(TOP, 74, 1)           \
    X(UNDO, 75, 1)          \
    X(UNNUMBER, 76, 1)      \
    X(UP, 77, 1)
enum EditCmdCodeTe : uint32_t {
#define EDIT_CMD_CODE_TE(word, code, listed) ETE_##word = code,
    EDIT_CMD_ROWS_TE(EDIT_CMD_CODE_TE)
#undef EDIT_CMD_CODE_TE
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
