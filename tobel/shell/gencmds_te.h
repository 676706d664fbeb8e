// TobelEdition's general primary commands: the table the router falls back to in every context,
// its switch for the words only this edition has, and its forms of the shared general commands.
#pragma once
#include <cstdint>

struct SessionContext;
struct PcmdTableEntry;

// The general table, one row a word: the word, its code (117 to 246, none for 146 and 204) and
// whether HELP lists it. An X row makes the code GCMD_<word> and the table's row, so that a word and
// its code are written once; a W row is a word whose code has another name (3270ENTER's, and SPLITH
// and SPLITV, which share SPLITF's).
#define GENERAL_CMD_ROWS_TE(X, W)      \
    W("3270ENTER", N3270ENTER, 0)      \
    X(ABOUTCOPY, 118, 0)               \
    X(ALIASCMD, 119, 0)                \
    X(ALIASPRF, 120, 0)                \
    X(BACKUP, 121, 1)                  \
    X(BOTTOM, 122, 0)                  \
    X(BROWSE, 123, 1)                  \
    X(CANCEL, 124, 1)                  \
    X(CLEARVYNFILTERS, 125, 0)         \
    X(CMDHISTORYRESTORE, 126, 1)       \
    X(CMDHISTORYSAVE, 127, 1)          \
    X(CODBACKUPFROM, 128, 0)           \
    X(CODBACKUPTO, 129, 0)             \
    X(CODCMPFNEW, 130, 0)              \
    X(CODCMPFOLD, 131, 0)              \
    X(CODCNVCHAR, 132, 0)              \
    X(CODCNVFTOF, 133, 0)              \
    X(CODCNVFTOV, 134, 0)              \
    X(CODCNVTERM, 135, 0)              \
    X(CODCNVVTOF, 136, 0)              \
    X(CODCOMPDIR1, 137, 0)             \
    X(CODCOMPDIR2, 138, 0)             \
    X(CODCOPY, 139, 0)                 \
    X(CODCOPYL, 140, 0)                \
    X(CODCOPYMANYPATH, 141, 0)         \
    X(CODCREATE, 142, 0)               \
    X(CODDYNLISTNEW, 143, 0)           \
    X(CODENCFILE, 144, 0)              \
    X(CODDECFILE, 145, 0)              \
    X(CODFILEOPEN, 147, 0)             \
    X(CODFLISTPXBPATH, 148, 0)         \
    X(CODMLISTPATH, 149, 0)            \
    X(CODMRGPATH, 150, 0)              \
    X(CODMRGLINES, 151, 0)             \
    X(CODRECOVERPATH, 152, 0)          \
    X(CODREGEXT, 153, 0)               \
    X(CODREPLACE, 154, 0)              \
    X(COLORS, 155, 0)                  \
    X(COMPARE, 156, 0)                 \
    X(COMPAREDIR, 157, 0)              \
    X(CONVERT, 158, 0)                 \
    X(CURSOR, 159, 1)                  \
    X(DECRYPT, 160, 0)                 \
    X(DECRYPTSTRING, 161, 0)           \
    X(DECRYPT4, 162, 0)                \
    X(DELEOL, 163, 1)                  \
    X(DIAGNOSE, 164, 0)                \
    X(DIALOG, 165, 0)                  \
    X(DIALOGTEST, 166, 0)              \
    X(DOWN, 167, 0)                    \
    X(DYNLISTNEW, 168, 0)              \
    X(EDIT, 169, 1)                    \
    X(EDITCLRWORDS, 170, 0)            \
    X(EDITOPTIONS, 171, 0)             \
    X(ENCRYPT, 172, 0)                 \
    X(ENCRYPTSTRING, 173, 0)           \
    X(ENCRYPT4, 174, 0)                \
    X(ENCSUGGEST, 175, 0)              \
    X(END, 176, 1)                     \
    X(EPCMD, 177, 0)                   \
    X(EXIT, 178, 1)                    \
    X(FAVORITENEW, 179, 0)             \
    X(FILEHEAD, 180, 1)                \
    X(FILELIST, 181, 0)                \
    X(FILESCAN, 182, 1)                \
    X(FILEPARTITION, 183, 1)           \
    X(FLISTMENUBAR, 184, 0)            \
    X(FONTLIST, 185, 0)                \
    X(FONTSET, 186, 1)                 \
    X(FUNCTION, 187, 0)                \
    X(GENOPTIONS, 188, 0)              \
    X(HELP, 189, 0)                    \
    X(HELPTOCRFIND, 190, 0)            \
    X(KEY, 191, 1)                     \
    X(KEYS, 192, 1)                    \
    X(LEFT, 193, 0)                    \
    X(MAINMENU, 194, 0)                \
    X(MAPNETWORKDRIVE, 195, 0)         \
    X(MENU, 196, 0)                    \
    X(MENUBAR, 197, 0)                 \
    X(NOP, 198, 1)                     \
    X(FLISTCOMBOMODE, 199, 0)          \
    X(FLISTCOMBOSHOW, 200, 0)          \
    X(FLISTCOMBOSORT, 201, 0)          \
    X(FLISTCOMBOSORTDIRECTION, 202, 0) \
    X(FLISTCOMBOPROF, 203, 0)          \
    X(MENUSTYLE, 205, 0)               \
    X(MULTILIST, 206, 0)               \
    X(OPEN, 207, 0)                    \
    X(OPTIONSRESTORE, 208, 0)          \
    X(PANELID, 209, 1)                 \
    X(PATHS, 210, 0)                   \
    X(PCMDEDIT, 211, 0)                \
    X(PCMDFILELIST, 212, 0)            \
    X(PFSHOW, 213, 1)                  \
    X(POPUPMENU, 214, 0)               \
    X(POSSIZESHOW, 215, 0)             \
    X(PRINT, 216, 0)                   \
    X(PRINTSETUP, 217, 0)              \
    X(PRINTSTYLE, 218, 0)              \
    X(PROFILES, 219, 0)                \
    X(RECENTCLEARALL, 220, 0)          \
    X(REDIT, 221, 1)                   \
    X(RETRIEVE, 222, 1)                \
    X(RETURN, 223, 1)                  \
    X(RIGHT, 224, 0)                   \
    X(RPCMD, 225, 0)                   \
    X(SETNAME, 226, 1)                 \
    X(SETSAVEDELETED, 227, 0)          \
    X(SPLIT, 228, 1)                   \
    X(SPLITF, 229, 0)                  \
    W("SPLITH", SPLITF, 0)             \
    W("SPLITV", SPLITF, 0)             \
    X(SUBMENU, 230, 0)                 \
    X(SWAP, 231, 1)                    \
    X(SWAPBACK, 232, 1)                \
    X(SWAPDIRECT, 233, 0)              \
    X(SWAPFLIST, 234, 0)               \
    X(SYSTEM, 235, 1)                  \
    X(TASKLIST, 236, 0)                \
    X(TOGGLESCROLL, 237, 0)            \
    X(TOP, 238, 0)                     \
    X(UP, 239, 0)                      \
    X(USERCMD, 240, 1)                 \
    X(VARSET, 241, 0)                  \
    X(VIEW, 242, 1)                    \
    X(WINDOW, 243, 1)                  \
    X(WINDOWSAVE, 244, 1)              \
    X(XLATETBLEDIT, 245, 0)            \
    X(XLATETBLRESTORE, 246, 0)
enum {
    GCMD_N3270ENTER = 117,
#define GENERAL_CMD_CODE_TE(word, code, listed) GCMD_##word = code,
#define GENERAL_CMD_WORD_TE(word, name, listed)
    GENERAL_CMD_ROWS_TE(GENERAL_CMD_CODE_TE, GENERAL_CMD_WORD_TE)
#undef GENERAL_CMD_CODE_TE
#undef GENERAL_CMD_WORD_TE
};

extern const PcmdTableEntry GeneralCmdTableTe[];

// Carries out one general command: word upper case, operand the text after it (leading blanks
// removed, as typed). A word KalverEdition's general table has too runs the shared command of that
// word (GeneralCmdRun) in this edition's forms; a code outside the table does nothing.
void GeneralPcmdSwitchTe(SessionContext* s, const char* word, const char* operand, uint32_t code);
