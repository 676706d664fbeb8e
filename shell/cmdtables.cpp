// The three command tables: every primary-command word and its code. The switches key on the codes.
#include "shell/dispatch.h"

// Maps command words to the numeric codes that the switches work on, with one table for an edit,
// one for a File List and one for commands that work anywhere. PcmdRoute searches the table of the
// task on top before the general one, so a word in both is taken from the first: HELP is 33 in an
// edit, 89 in a File List and 147 elsewhere. The three code ranges do not overlap (1 to 76, 77 to
// 114, 115 to 183). Code 0 stays with the closing row, because PcmdCodeOf returns 0 for a word it
// does not find.
const PcmdTableEntry EditCmdTable[] = {
    {"ANNOTATION", 1, 1}, {"BOTTOM", 2, 1}, {"BOUNDS", 3, 1}, {"CAPS", 4, 1}, {"CHANGE", 5, 1},
    {"CHANGEFP", 6, 1}, {"CHARSET", 7, 1}, {"COLORMAP", 8, 1}, {"COLSALIGN", 9, 1}, {"COLSCOPY", 10, 1},
    {"COLSCUT", 11, 1}, {"COLSDELETE", 12, 1}, {"COLSINSERT", 13, 1}, {"COLSMOVE", 14, 1},
    {"COLSPASTE", 15, 1}, {"COPY", 16, 1}, {"COPYL", 17, 1}, {"CREATE", 18, 1}, {"CURSORMOVE", 19, 1},
    {"CUT", 20, 1}, {"DATA", 21, 1}, {"DATALINE", 22, 1}, {"DELEOL", 23, 1}, {"DELETE", 24, 1},
    {"DELWORD", 25, 1}, {"DOWN", 26, 1}, {"EXCLUDE", 27, 1}, {"EXPORT", 28, 1}, {"FIND", 29, 1},
    {"FINDHK", 30, 1}, {"FLIP", 31, 1}, {"FUZZYDATE", 32, 1}, {"HELP", 33, 0}, {"HEX", 34, 1},
    {"HEXIN", 35, 1}, {"HIDE", 36, 1}, {"IMPORT", 37, 1}, {"INSERTLINE", 38, 1}, {"LABELS", 39, 1},
    {"LEFT", 40, 1}, {"LOCATE", 41, 1}, {"MATCH", 42, 1}, {"MAXRECLEN", 43, 1}, {"MERGEMSG", 44, 1},
    {"NOTELINE", 46, 1}, {"NUMBER", 47, 1}, {"PASTE", 48, 1}, {"PRINT", 49, 1}, {"PROFILE", 50, 1},
    {"RCHANGE", 51, 1}, {"RECOLOR", 52, 1}, {"RENUMBER", 53, 1}, {"REPLACE", 54, 1}, {"RESET", 55, 1},
    {"RFIND", 56, 1}, {"RIGHT", 57, 1}, {"RULER", 58, 1}, {"SAVE", 59, 1}, {"SAVEAS", 60, 1},
    {"SELECT", 61, 1}, {"SETEOR", 62, 1}, {"SHOWEOL", 63, 1}, {"SHOWRAM", 64, 0}, {"SORT", 65, 1},
    {"STOLOWER", 66, 1}, {"STOUPPER", 67, 1}, {"SXCLUDE", 68, 1}, {"TAGFIND", 69, 1}, {"TEMPLATE", 70, 1},
    {"TABS", 71, 0}, {"TOP", 72, 1}, {"UNDO", 73, 1}, {"UNNUMBER", 74, 1}, {"UP", 75, 1}, {"XSTACK", 76, 1},
    {"", 0, 0},
};

// Many words also stand in the Edit table under another code, such as BOTTOM, 81 here and 2 there,
// so the task on top decides which switch case runs. SEARCH shares code 87 with FIND; FlistRun
// passes no verb, so the switch cannot tell the two apart, and PcmdWordOf gives FIND for 87
// because that row comes first.
const PcmdTableEntry FListCmdTable[] = {
    {"ALLLOWER", 77, 1}, {"ALLUPPER", 78, 1}, {"ANYWHERE", 79, 1}, {"ATTRIBUTES", 80, 1}, {"BOTTOM", 81, 1},
    {"CHANGE", 82, 1}, {"CONFIRM", 83, 1}, {"DOWN", 84, 1}, {"EXCLUDE", 85, 1}, {"EXTYPE", 86, 1},
    {"FIND", 87, 1}, {"FOREACH", 88, 1}, {"HELP", 89, 0}, {"IMACRO", 90, 1}, {"LEFT", 91, 0},
    {"LISTTOFILE", 92, 1}, {"LOCATE", 93, 1}, {"MAKEDIR", 95, 1}, {"MAXRECLEN", 94, 1}, {"PARENT", 97, 1},
    {"PRINT", 98, 1}, {"REFRESH", 99, 1}, {"RENANYWHERE", 100, 1}, {"RENEXT", 101, 1}, {"RENPREFIX", 102, 1},
    {"RENSUFFIX", 103, 1}, {"RESET", 104, 1}, {"RIGHT", 105, 0}, {"SAVEPROJ", 106, 0}, {"SEARCH", 87, 0},
    {"SELECT", 108, 1}, {"SETEOR", 109, 1}, {"SHOW", 110, 1}, {"SORT", 111, 1}, {"TOP", 112, 1},
    {"UP", 113, 1}, {"XMACRO", 114, 1},
    {"", 0, 0},
};

// SPLITF, SPLITH and SPLITV share code 172, and only the verb handed to the switch along with the
// code tells them apart. Rows follow the order of the words, not of the codes (LISTDRIVE 152
// stands before LISTFILE 150). The lookup reads from the top down to the "" row, so a row added
// after that one would never be found.
const PcmdTableEntry GeneralCmdTable[] = {
    {"3270ENTER", 139, 0}, {"ALIASCMD", 115, 0}, {"ALIASPRF", 116, 0}, {"BACKUP", 117, 1}, {"BROWSE", 118, 1},
    {"CANCEL", 119, 1}, {"CHECKPOINT", 120, 1}, {"CMDHISTORYRESTORE", 121, 1}, {"CMDHISTORYSAVE", 122, 1},
    {"COMPARE", 123, 1}, {"COMPAREDIR", 124, 1}, {"CONVERT", 125, 0}, {"CURSOR", 126, 1},
    {"DECRYPT2", 127, 0}, {"DECRYPT3", 128, 0}, {"DECRYPT4", 129, 0}, {"DECRYPTSTRING", 130, 0},
    {"DIAGNOSE", 131, 0}, {"DIALOG", 132, 0}, {"DIALOGTEST", 133, 1}, {"EDIT", 134, 1}, {"ENCRYPT", 135, 0},
    {"ENCRYPT4", 136, 0}, {"ENCRYPTSTRING", 137, 0}, {"END", 138, 1}, {"EXIT", 140, 1}, {"FILEHEAD", 141, 1},
    {"FILELIST", 142, 0}, {"FILEPARTITION", 143, 1}, {"FILESCAN", 144, 1}, {"FONTSET", 145, 1},
    {"FUNCTION", 146, 0}, {"HELP", 147, 1}, {"KEY", 148, 1}, {"KEYS", 149, 0}, {"LISTDRIVE", 152, 0},
    {"LISTDYNAMIC", 153, 0}, {"LISTFILE", 150, 0}, {"LISTMULTI", 151, 0}, {"MAPNETWORKDRIVE", 154, 0},
    {"MENU", 155, 0}, {"NOP", 156, 1}, {"OPEN", 157, 1}, {"PCMDEDIT", 158, 0}, {"PCMDFILELIST", 159, 0},
    {"PFSHOW", 160, 1}, {"POSSIZESHOW", 161, 0}, {"PROFILES", 162, 0}, {"REDIT", 163, 1}, {"REGEXT", 164, 0},
    {"RESTART", 165, 1}, {"RESTORE", 166, 0}, {"RETRIEVE", 167, 1}, {"RETURN", 168, 1}, {"RPCMD", 169, 0},
    {"SETNAME", 170, 1}, {"SPLIT", 171, 1}, {"SPLITF", 172, 0}, {"SPLITH", 172, 0}, {"SPLITV", 172, 0},
    {"SWAP", 173, 1}, {"SWAPBACK", 174, 1}, {"SYSTEM", 175, 1}, {"TASKLIST", 176, 0}, {"USERCMD", 177, 1},
    {"VARSET", 178, 0}, {"VIEW", 179, 1}, {"WINDOW", 180, 1}, {"WINDOWSAVE", 181, 1},
    {"XLATETBLEDIT", 182, 0}, {"XLATETBLRESTORE", 183, 0},
    {"", 0, 0},
};
