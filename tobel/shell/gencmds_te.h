// TobelEdition's general primary commands: the table the router falls back to in every context,
// its switch for the words only this edition has, and its forms of the shared general commands.
#pragma once
#include <cstdint>

struct GeneralCmdForms;
struct SessionContext;
struct PcmdTableEntry;

// Codes of the general table (117 to 246, none for 146 and 204; SPLITF, SPLITH, SPLITV share one).
enum {
    GCMD_N3270ENTER = 117,
    GCMD_ABOUTCOPY = 118,
    GCMD_ALIASCMD = 119,
    GCMD_ALIASPRF = 120,
    GCMD_BACKUP = 121,
    GCMD_BOTTOM = 122,
    GCMD_BROWSE = 123,
    GCMD_CANCEL = 124,
    GCMD_CLEARVYNFILTERS = 125,
    GCMD_CMDHISTORYRESTORE = 126,
    GCMD_CMDHISTORYSAVE = 127,
    GCMD_CODBACKUPFROM = 128,
    GCMD_CODBACKUPTO = 129,
    GCMD_CODCMPFNEW = 130,
    GCMD_CODCMPFOLD = 131,
    GCMD_CODCNVCHAR = 132,
    GCMD_CODCNVFTOF = 133,
    GCMD_CODCNVFTOV = 134,
    GCMD_CODCNVTERM = 135,
    GCMD_CODCNVVTOF = 136,
    GCMD_CODCOMPDIR1 = 137,
    GCMD_CODCOMPDIR2 = 138,
    GCMD_CODCOPY = 139,
    GCMD_CODCOPYL = 140,
    GCMD_CODCOPYMANYPATH = 141,
    GCMD_CODCREATE = 142,
    GCMD_CODDYNLISTNEW = 143,
    GCMD_CODENCFILE = 144,
    GCMD_CODDECFILE = 145,
    GCMD_CODFILEOPEN = 147,
    GCMD_CODFLISTPXBPATH = 148,
    GCMD_CODMLISTPATH = 149,
    GCMD_CODMRGPATH = 150,
    GCMD_CODMRGLINES = 151,
    GCMD_CODRECOVERPATH = 152,
    GCMD_CODREGEXT = 153,
    GCMD_CODREPLACE = 154,
    GCMD_COLORS = 155,
    GCMD_COMPARE = 156,
    GCMD_COMPAREDIR = 157,
    GCMD_CONVERT = 158,
    GCMD_CURSOR = 159,
    GCMD_DECRYPT = 160,
    GCMD_DECRYPTSTRING = 161,
    GCMD_DECRYPT4 = 162,
    GCMD_DELEOL = 163,
    GCMD_DIAGNOSE = 164,
    GCMD_DIALOG = 165,
    GCMD_DIALOGTEST = 166,
    GCMD_DOWN = 167,
    GCMD_DYNLISTNEW = 168,
    GCMD_EDIT = 169,
    GCMD_EDITCLRWORDS = 170,
    GCMD_EDITOPTIONS = 171,
    GCMD_ENCRYPT = 172,
    GCMD_ENCRYPTSTRING = 173,
    GCMD_ENCRYPT4 = 174,
    GCMD_ENCSUGGEST = 175,
    GCMD_END = 176,
    GCMD_EPCMD = 177,
    GCMD_EXIT = 178,
    GCMD_FAVORITENEW = 179,
    GCMD_FILEHEAD = 180,
    GCMD_FILELIST = 181,
    GCMD_FILESCAN = 182,
    GCMD_FILEPARTITION = 183,
    GCMD_FLISTMENUBAR = 184,
    GCMD_FONTLIST = 185,
    GCMD_FONTSET = 186,
    GCMD_FUNCTION = 187,
    GCMD_GENOPTIONS = 188,
    GCMD_HELP = 189,
    GCMD_HELPTOCRFIND = 190,
    GCMD_KEY = 191,
    GCMD_KEYS = 192,
    GCMD_LEFT = 193,
    GCMD_MAINMENU = 194,
    GCMD_MAPNETWORKDRIVE = 195,
    GCMD_MENU = 196,
    GCMD_MENUBAR = 197,
    GCMD_NOP = 198,
    GCMD_FLISTCOMBOMODE = 199,
    GCMD_FLISTCOMBOSHOW = 200,
    GCMD_FLISTCOMBOSORT = 201,
    GCMD_FLISTCOMBOSORTDIRECTION = 202,
    GCMD_FLISTCOMBOPROF = 203,
    GCMD_MENUSTYLE = 205,
    GCMD_MULTILIST = 206,
    GCMD_OPEN = 207,
    GCMD_OPTIONSRESTORE = 208,
    GCMD_PANELID = 209,
    GCMD_PATHS = 210,
    GCMD_PCMDEDIT = 211,
    GCMD_PCMDFILELIST = 212,
    GCMD_PFSHOW = 213,
    GCMD_POPUPMENU = 214,
    GCMD_POSSIZESHOW = 215,
    GCMD_PRINT = 216,
    GCMD_PRINTSETUP = 217,
    GCMD_PRINTSTYLE = 218,
    GCMD_PROFILES = 219,
    GCMD_RECENTCLEARALL = 220,
    GCMD_REDIT = 221,
    GCMD_RETRIEVE = 222,
    GCMD_RETURN = 223,
    GCMD_RIGHT = 224,
    GCMD_RPCMD = 225,
    GCMD_SETNAME = 226,
    GCMD_SETSAVEDELETED = 227,
    GCMD_SPLIT = 228,
    GCMD_SPLITF = 229,
    GCMD_SUBMENU = 230,
    GCMD_SWAP = 231,
    GCMD_SWAPBACK = 232,
    GCMD_SWAPDIRECT = 233,
    GCMD_SWAPFLIST = 234,
    GCMD_SYSTEM = 235,
    GCMD_TASKLIST = 236,
    GCMD_TOGGLESCROLL = 237,
    GCMD_TOP = 238,
    GCMD_UP = 239,
    GCMD_USERCMD = 240,
    GCMD_VARSET = 241,
    GCMD_VIEW = 242,
    GCMD_WINDOW = 243,
    GCMD_WINDOWSAVE = 244,
    GCMD_XLATETBLEDIT = 245,
    GCMD_XLATETBLRESTORE = 246,
};
const uint32_t GCMD_FIRST = GCMD_N3270ENTER;
const uint32_t GCMD_LAST = GCMD_XLATETBLRESTORE;

extern const PcmdTableEntry GeneralCmdTableTe[];

// Carries out one general command: word upper case, operand the text after it (leading blanks
// removed, as typed). A word KalverEdition's general table has too runs the shared command of that
// word (GeneralCmdRun) in this edition's forms; a code outside the table does nothing.
void GeneralPcmdSwitchTe(SessionContext* s, const char* word, const char* operand, uint32_t code);
// This edition's words and steps of the shared general commands.
extern const GeneralCmdForms kGeneralCmdFormsTe;
// The function-key lines drawn again as the ZPFSHOW settings say: the window chrome, every panel
// row, and the screen frame of every edit.
void PfLinesRedraw(SessionContext* s);
// A 16-character key suggested into Encrypt.Key (shown to the user once) and DIALOG ENCRYPT run again.
void EncSuggestCmd(SessionContext* s);
// TOGGLESCROLL, the scroll button: the next scroll amount of the edit or File List on top, written
// to its option group; elsewhere DLM136.
void ScrollAmountToggle(SessionContext* s);
// The scroll button's text: the scroll amount of the top panel's kind, shown as the screen shows
// every scroll amount (TeScrollAmountShow).
void ScrollBtnLabelUpdate(SessionContext* s);
