// The session context: the one record of a running edition, reached through g_session.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <windows.h>

#include "core/lists.h"

struct VarTable;

const int VYN_PATH_MAX = 256;         // paths hold at most 255 characters
const int VYN_HISTORY_ENTRIES = 32;
const int VYN_PCMD_HISTORY_WIDTH = 1024;  // bytes of a command-history entry, its terminator included
const int VYN_TASK_TABS = 16;

// One task-bar tab slot: {next, the rest filled by TaskBarUpdate}. An edition that shows the tabs
// as windows keeps them in a record of its own, one per slot in the list's order.
struct TaskTabSlot {
    SListNode link;
    uint32_t kind;        // TASKTAB_NONE, TASKTAB_EDIT or TASKTAB_FLIST
    uint32_t length;      // characters of text
    uint32_t editNumber;  // an edit tab's task number
    uint32_t clipped;     // 1 when text was shortened to fit
    char text[256];       // the caption
};
enum { TASKTAB_NONE = 0, TASKTAB_EDIT = 1, TASKTAB_FLIST = 2 };

// Built-in pop-up menus, one per built-in menu name.
const int VYN_POPUP_MENUS = 32;

struct SessionContext {
    // Lists and records held by the session.
    DList pcmdStack;        // the dispatcher's command stack
    DList pcmdStackSaved;   // where the dispatcher sets a stack aside while a macro runs
    char pcmdCurrent[1024]; // receives the popped command
    DList flistList;        // File List records of open File List tasks
    DList taskList;         // TaskNode, most recently active first; head is the active task
    SList menuList;
    SList extColorList;
    SList cmdAliases;
    SList profAliases;
    SList msgRuleList;
    // The display rule the MessageEdit dialog is editing (chosen by the Messages dialog's Edit),
    // else null; cleared whenever that rule leaves the list.
    struct MsgIdAction* msgRuleEditing;
    SList encryptPathList;
    SList saveDeletedTypes;
    SList taskTabList;
    SList driveList;         // DriveInfo records of the drive list dialog, kept between openings
    int32_t driveListStale;  // 1: the next drive list dialog reads the drives anew (set at start)
    FILE* msgLogFile;
    int32_t msgLogCount;            // messages written to the open (or last) message log
    char msgLogName[32];            // the logged operation
    char msgLogPath[VYN_PATH_MAX];  // full path of the message log
    char tempDirNamed[VYN_PATH_MAX];  // the unusable ZPATH.TEMP last named (TempFilePath)
    char* fileHistory[VYN_HISTORY_ENTRIES];
    char* commandHistory[VYN_HISTORY_ENTRIES];  // VYN_PCMD_HISTORY_WIDTH bytes each
    int32_t commandHistoryCount;  // non-empty entries of commandHistory, 0..32
    int32_t commandHistoryPos;    // the entry RETRIEVE returns next, 1..32
    // The stores of file names the session holds (core/history.h: the favourites and the File
    // List path and type histories, as the edition keeps them), 256 bytes an entry, made at their
    // first use; null when the edition keeps a store elsewhere.
    char* historyStores[3][VYN_HISTORY_ENTRIES];
    VarTable* varTable;
    void* dialogState;
    void* macroRoot;
    uint8_t displayCodeMap[256];
    uint32_t displayCodeMapUsed;

    // The program and its main window (each edition has one), the edition's menus and the font its
    // text is drawn with. KalverEdition keeps the rest of its windows in a record of its own
    // (core/kalver/kwindows.h).
    HINSTANCE instance;
    HINSTANCE prevInstance;
    HWND mainWindow;
    HFONT editFont;

    // Geometry.
    int32_t minWidth, minHeight, maxWidth, maxHeight;
    int32_t captionHeight;
    int32_t fitColumns;
    int32_t menuBarHeight;
    int32_t charWidth;
    int32_t textColumns, textRows;
    int32_t windowX, windowY, windowWidth, windowHeight;
    // The main window's own outer rectangle when last shown normally, as saved in the window
    // position files (outerWidth 0: not known yet).
    int32_t outerX, outerY, outerWidth, outerHeight;
    int32_t rowHeight, textHeight;
    int32_t pfRowHeight;
    int32_t statusLineHeight;
    int32_t taskNumber;

    // Flags and modes.
    uint32_t taskBarRefresh;
    uint32_t escPrefixOn, escPending;
    uint32_t ctrlCombination;  // a Ctrl combination was typed while Ctrl is held
    uint32_t shortMessages;
    uint32_t noTaskActivation;
    uint32_t noDsnUpdate;
    uint32_t startedWithFiles;
    uint32_t keepOpen;
    uint32_t messagePending;
    uint32_t maximized, minimized;
    char enterKeyName[16];
    char crKeyName[16];
    char pathSeparator[2];

    // Kept for other services.
    uint32_t wideFrame;
    char arrowKeyMode;
    char backspaceKeyMode;
    uint32_t insertMode;
    uint32_t pfRowCount;
    uint32_t palette[16];
    uint8_t colorSelectors[33][2];  // {foreground, background} palette numbers of each display-colour selector
    uint32_t keyTranslation;
    uint32_t xlateFailShown;  // bit n: the failed load of translate table n has been reported

    // First run: the per-user options directory was made by this start.
    uint32_t firstRun;
    char earlierOptionsDir[VYN_PATH_MAX];
    // Options of an earlier installation were copied in this run: the shut-down leaves the option
    // files alone, so that the next start reads what was copied.
    uint32_t optionsRecovered;

    // Texts.
    char installRoot[64];
    char userName[64];
    char postedCommand[256];
    SList postedCommands;  // texts posted to the main window and not yet run (PostedCommandSend)
    char userOptionsDir[VYN_PATH_MAX];
    char allUsersOptionsDir[VYN_PATH_MAX];
    char installDir[VYN_PATH_MAX];
    char programFile[VYN_PATH_MAX];
    char baseTitle[VYN_PATH_MAX];

    // Edits, title and status line.
    uint32_t outOfRam;            // memory ran short: no edit starts, loads stop
    uint32_t quietLoad;           // background loads for multi-file commands: no load reports
    uint32_t pathAssociationSet;  // a path to file-profile association was stored in this run
    char sessionName[32];         // SETNAME
    char titleText[256];          // the caption as last composed, without the memory figures

    // Messages shown at most once in a program run (MsgShowOnce), and the file the hint on hidden
    // annotations was last shown for.
    int32_t overlayBoundsMsgShown;  // "Overlay text is not within current bounds"
    int32_t colorWordSetMsgShown;   // "COLOR_WORD_SET must be specified before COLOR_WORD."
    int32_t prnAliasMsgShown;       // "File profile PRN automatically aliased to TXT"
    int32_t taskBarClipMsgShown;    // "In TaskBar, one or more names are clipped ..."
    int32_t menuRestartMsgShown;    // "To see menu changes, terminate VYN, then re-launch."
    char annotHintFile[VYN_PATH_MAX];

    // The edition's record of the printer chosen in the printer dialog (PRNSETUP), kept for the
    // whole run while a printer is chosen; null otherwise.
    void* printer;
    // The property sheet being built and shown (PropSheetBegin to PropSheetFree), else null.
    struct PropSheet* propSheet;
    // The one file profile taken into editing by the profile dialogs (FileProfileEditBegin until
    // its property sheet ends or the profile list opens again), else null; owned.
    struct FileProfile* fpEditProfile;
    // Set when a numbering property of that profile was stored since its sheet was shown.
    uint32_t fpNumberingChanged;
    // The colorization taken into editing by the colorization dialogs (their type list's Edit
    // until that list opens again), else null; owned.
    struct ClrSpec* clrEditSpec;
    // The word set (0 to 7) whose word list is open, -1 when none.
    int32_t clrEditWordSet;
    // Set when a refusal shows ClrWord or ClrField again: that opening keeps the values typed
    // instead of filling the dialog from the colorization.
    uint32_t clrShowTyped;
};

// The process-wide session pointer; set once right after SessionInit.
extern SessionContext* g_session;

// Bounded copy of a text into a fixed field; returns 0, or -1 when the text was cut to fit.
int StrCopyField(char* dst, size_t size, const char* src);
template <size_t N> int StrCopyField(char (&dst)[N], const char* src) { return StrCopyField(dst, N, src); }
// The same for the first n bytes of a text that need not end there.
int StrCopyFieldN(char* dst, size_t size, const char* src, size_t n);
// Case of command words, names and keywords: only the ASCII letters change, every other byte stays
// (EBCDIC text has its own helpers in core/xlate.h). StrUpper and StrLower work in place and
// return the text.
inline char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
inline char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
inline uint8_t AsciiUpper(uint8_t c) { return static_cast<uint8_t>(AsciiUpper(static_cast<char>(c))); }
inline uint8_t AsciiLower(uint8_t c) { return static_cast<uint8_t>(AsciiLower(static_cast<char>(c))); }
inline char* StrUpper(char* text) {
    for (char* p = text; *p; ++p) *p = AsciiUpper(*p);
    return text;
}
inline char* StrLower(char* text) {
    for (char* p = text; *p; ++p) *p = AsciiLower(*p);
    return text;
}
// The upper-case copy of a text (null: ""), and of its first word alone (up to the first blank, at
// most 1023 characters): the words and first operands commands compare.
std::string StrUpperCopy(const char* text);
std::string StrFirstWordUpper(const char* text);
