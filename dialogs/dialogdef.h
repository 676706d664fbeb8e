// Native dialogs: the parsed form of a dialog definition file, the session's cache of them, and the
// window-free steps of showing a dialog (reading, resolving run-time values, layout, replies).
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <windows.h>

#include "core/lists.h"
#include "core/ui.h"

struct SessionContext;

// Object types; each TYPE word of a definition maps to one of these.
enum {
    DLGOBJ_BUTTON = 1,
    DLGOBJ_BOOL = 2,       // INPUT_BOOL, CHECKBOX
    DLGOBJ_CHOICE = 3,     // INPUT_CHOICE, COMBO
    DLGOBJ_NUMBER = 4,     // INPUT_NUMBER
    DLGOBJ_TEXT = 5,       // INPUT_TEXT, INPUT
    DLGOBJ_LIST = 6,
    DLGOBJ_OUTPUT = 7,
    DLGOBJ_SEPARATOR = 8,
    DLGOBJ_STATIC = 9,
};

// The results of DialogRun (DLGRUN_*) are those of the seam's dialog runner, core/ui.h.

// Kinds of subclassed controls, the index into DialogState::savedProcs.
enum {
    DLGPROC_BUTTON = 0,
    DLGPROC_COMBOEDIT = 1,
    DLGPROC_COMBOLIST = 2,
    DLGPROC_EDIT = 3,
    DLGPROC_LIST = 4,
    DLGPROC_SEPARATOR = 5,
    DLGPROC_STATIC = 6,
    DLGPROC_KINDS = 7,
};

const int DLG_NAME_MAX = 31;     // dialog and object names
const int DLG_TITLE_MAX = 127;
const int DLG_VARNAME_MAX = 63;
const int DLG_LINE_MAX = 255;    // a longer definition line continues as the next one
const int DLG_REPLY_MAX = 1023;  // longest text typed into a field
const int DLG_FIRST_ID = 32;     // control id of the first object
const int DLG_CELL_MAX = 1000;   // largest ROW, COL, WIDTH or DEPTH: keeps the layout inside 16 bits

struct DialogObj {
    DListNode link;
    HWND control;
    char* choices;  // owned texts, null when not given
    char* command;  // a BUTTON's COMMAND, in the dialect that takes it
    char* label;
    char* popup;
    char* text;
    int32_t type;
    int32_t rangeMin, rangeMax;
    int32_t controlId;
    int32_t fieldNumber;  // in-window dialogs: 1.. for the input objects, 0 for others
    int32_t lcmdCount;    // in-window dialogs: a LIST's line commands collected at one ENTER
    int32_t row, col, width, depth;  // character cells, counted from 1
    int32_t x, y, cx, cy;            // dialog units
    int32_t fg, bg;                  // palette indexes 0..15
    uint32_t required, multicol, modifiable, multiselect, password, vscroll, hscroll, upcase, lowcase,
        commit, focus, sort, colorGiven, isDefault, cancel, annotate;
    char name[32];
    char var[64];
    // Variables named by &-references, read when the dialog is shown (LABEL and RANGE when read).
    char choicesVar[64], colVar[64], colorVar[64], depthVar[64], labelVar[64], nameVar[64], popupVar[64],
        rangeVar[64], rowVar[64], widthVar[64];
};

struct DialogDef {
    DListNode link;
    DList objects;          // DialogObj, in file order (labels before the object they label)
    DialogObj* currentObj;  // the object treated as focused
    HGLOBAL tmpl;           // the in-memory dialog template
    HWND window;
    int32_t width, height;  // client size in dialog units
    uint32_t cancelled, helpRequested, returnRequested;
    char name[32];   // upper case
    char title[128]; // as written (a literal or an &-reference)
    char commitMacro[32];  // the dialect that has COMMIT_MACRO: the macro run in place of the commit
};

struct DialogState {
    DList cache;           // DialogDef, at most one per name
    DialogDef* current;    // the dialog being shown, or shown last
    WNDPROC savedProcs[DLGPROC_KINDS];
    SList fontFaces;       // FontFaceNode: the fixed-pitch faces, built on first use (dialogs/fontdlg.h)
    int fontSizeMax;       // the largest point size the font dialog offers (0 until it has opened)
};

// Keyword table row of a definition's reading; a table ends with a row whose code is 0.
struct DialogKeyword {
    const char* keyword;
    int code;
};

// Where a keyword may stand: a row per keyword that only some object types take, ended by a row
// whose code is 0. types is a mask of DialogTypes; an except row names the types that may not take
// it. The refusal is what a definition is told (%s its name); an object without a type yet takes
// only the except rows' keywords.
struct DialogKeywordPlace {
    int code;
    uint32_t types;
    int except;
    const char* refusal;
};
template <class... T> constexpr uint32_t DialogTypes(T... types) { return ((1u << types) | ...); }
// Whether an object type is one of a mask of DialogTypes.
constexpr bool DialogTypeIn(int type, uint32_t types) { return (types >> type) & 1; }

// Replaces an owned text of a record with a copy from the tracked allocator.
void DialogStrSet(char** field, const char* text);
// A decimal number as definitions and variables give it (sign, digits up to the first other
// character; 0 when there is none), kept within +-10^9.
int DialogNumber(const char* text);
// A keyword's word values, any case: YES or NO (1 or 0; -1 for another word), and the object type
// of a TYPE word (0 for another word; with synonyms also CHECKBOX, COMBO and INPUT).
int DialogYesNo(const char* value);
int DialogTypeOfWord(const char* word, int synonyms);
// A "first,second" pair of numbers (RANGE, COLOR): DialogNumber of each, the second 0 without a
// comma.
void DialogNumberPair(const char* text, int32_t* first, int32_t* second);
// The faults of a colour pair, a bit each (0 for none): an index outside the palette 0..15, or
// the two alike.
enum { DLGCOLOR_FG = 1, DLGCOLOR_BG = 2, DLGCOLOR_SAME = 4 };
int DialogColorFaults(int fg, int bg);
// The faults of a RANGE pair, a bit each.
enum { DLGRANGE_NEGATIVE = 1, DLGRANGE_ORDER = 2 };
int DialogRangeFaults(int min, int max);
// An INPUT_NUMBER's value: 1 with the number when it is digits only, else 0 (the empty text too).
// Values past the 32-bit range give INT64 values that no RANGE admits (never an overflow).
int DialogDigitsParse(const char* text, int64_t* out);

// A list's variable as both editions' lists and their commits read it: its count of rows
// (<list>.0), the row shown first (<list>.Top, from 0), each 0 when no positive number, and row n
// (<list>.<n>).
int DialogListCountOf(SessionContext* s, const char* list);
int DialogListTopOf(SessionContext* s, const char* list);
std::string DialogListEntryOf(SessionContext* s, const char* list, int n);

// The session's dialog state, created on first use.
DialogState* DialogStateGet(SessionContext* s);

// Reads the definition of a dialog (name already upper case) along ZPATH.DIALOGS and appends it
// to the cache; null after a message (none for a file without a DIALOG line).
DialogDef* DialogDefRead(SessionContext* s, const char* name);
const int DLG_SCAN_VALUE_MAX = 511;  // longest property value a definition line yields
// The variable an &-reference names (DialogRefVarName) copied into a 64-byte field; 1 (after a
// message naming the dialog, with the name cut) when it is longer than 63 characters.
int DialogRefStore(SessionContext* s, const char* dialogName, char* field, const char* ref);
void DialogDefFree(SessionContext* s, DialogDef* def);
void DialogObjFree(DialogObj* obj);
// A new STATIC object of a copy of text, at its row and column, width cells wide and one deep.
DialogObj* DialogStaticNew(int row, int col, const char* text, int width);
void DialogDefUncache(SessionContext* s, const char* name);
// Empties the whole cache (a changed dialog font).
void DialogCacheFree(SessionContext* s);

// The window-free steps of DialogRun before the window: upper-cases the name, drops the cached
// definition, reads the file anew, gives control ids, resolves run-time references and lays the
// objects out. Returns the definition (the state's current one), or null after a message.
DialogDef* DialogPrepare(SessionContext* s, const char* name);
// Control ids, run-time references and layout of a definition just read.
int DialogResolve(SessionContext* s, DialogDef* def);
void DialogLayout(DialogDef* def);
// The font the template names: face and point size; size < 6 or an empty face means none.
void DialogFontChoose(SessionContext* s, char* face, size_t faceSize, int* size);
// The result once the modal run is over (failed: the window was never created).
int DialogRunResult(SessionContext* s, DialogDef* def, int failed);
// The window of the dialog being shown, or null.
HWND DialogWindowShown(SessionContext* s);

// Texts and replies.
// The caption: "VYN  " and the title, or its variable's value for an &-title; empty title, empty caption.
void DialogCaption(SessionContext* s, const DialogDef* def, char* out, size_t size);
// The variable an &-text names: &Zxxx the global Zxxx, &field the dialog's own <Dialog>.<field>.
void DialogRefVarName(const char* dialogName, const char* ref, char* out, size_t size);
// A button's text: TEXT, or the value of the global variable of a TEXT of the form &Z....
const char* DialogButtonText(SessionContext* s, const DialogObj* obj);
// Texts without one leading '&' (a button's window text as BtnPushed holds it).
void DialogStripAmpersand(const char* text, char* out, size_t size);
// An OUTPUT's text: every '&' doubled so that it shows literally.
void DialogAmpersandDouble(const char* text, char* out, size_t size);
// Next item of a CHOICES text; returns 0 at the end. Empty items are returned as empty texts.
int DialogChoiceNext(const char** cursor, char* item, size_t size);
// Next item of a POPUP text; returns 0 at the end.
int DialogPopupNext(const char** cursor, char* item, size_t size);
// The combo box's selected index for its variable's value (last equal choice, else 0), -1 when
// there are no choices. count receives the number of non-empty items.
int DialogChoiceSelected(const char* choices, const char* value, int* count);
// New top row of a list after PageDown (down != 0) or PageUp.
int DialogListPageTop(int oldTop, int rowCount, int page, int down);
// What is wrong with the text of an INPUT_NUMBER or INPUT_TEXT as the answer stores it: nothing
// (DLGFIELD_OK), empty where REQUIRED, not all digits in a number field, or outside its RANGE
// (where one is given); DialogFieldAnswer adds a choice that is none of the field's.
enum { DLGFIELD_OK = 0, DLGFIELD_REQUIRED, DLGFIELD_NOT_INTEGER, DLGFIELD_RANGE, DLGFIELD_NOT_A_CHOICE };
int DialogFieldFault(const DialogObj* o, const char* text);
// Stores an INPUT_NUMBER or INPUT_TEXT reply. Returns 0 to go on, 1 when the walk must stop
// (the cancelled flag is set and the message shown either way when refused).
int DialogFieldReplyStore(SessionContext* s, DialogDef* def, DialogObj* obj, const char* text);
// Stores a list's reply rows and top index.
void DialogListReplyStore(SessionContext* s, const DialogObj* obj, const char* const* rows, int count, int top);
// BtnPushed from a button's window text; sets helpRequested for "Help" when checkHelp is set.
void DialogBtnPushedSet(SessionContext* s, DialogDef* def, const char* windowText, int checkHelp);
// What a function key mapped to value does in a dialog: one of DLG_PF_* (DLG_PF_NONE after the
// no-meaning message box, which stands over the dialog in front until it is answered).
enum { DLG_PF_NONE = 0, DLG_PF_CANCEL = 1, DLG_PF_HELP = 2, DLG_PF_RETURN = 3 };
int DialogPfKeyAction(SessionContext* s, const char* value);
// Whether the 3270 Enter key is the right Ctrl key.
int DialogEnterIsRightCtrl(SessionContext* s);

// One row of the DIALOG command's handler table. A dialog either has an opener, or is run by the
// command itself from its definition and then committed. A row whose handler has not been built
// yet (no opener, or no commit for a dialog run here) answers like an unknown name.
struct DialogHandler {
    const char* name;                  // the DIALOG operand, upper case
    void (*open)(SessionContext* s);   // the opener
    const char* definition;            // run here: the definition name
    void (*commit)(SessionContext* s); // run here: the commit on result 0
    uint32_t flags;                    // DLGH_*
};
enum {
    DLGH_FREE_ON_FAIL = 1,  // results 3 and 4 free the task without activating another
    DLGH_CONVERT = 2,       // no dialog: the opener runs the conversion in ZCONVERT.MODE, if any
};
// The table DialogCommand searches, ended by a row whose name is null; a test may put its own.
extern const DialogHandler* g_dialogHandlers;
extern const DialogHandler kDialogHandlers[];
