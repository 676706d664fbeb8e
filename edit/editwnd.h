// The windows of an edit task (client pane, tool bar, field bar, edit area, scroll strip), their
// layout on the shared text grid, and the services of the edit commands the edit window uses.
#pragma once
#include <windows.h>

struct SessionContext;
struct EditRecord;

// The edit record holds the edition's windows of an edit (EditRecord::windows) as a record of the
// edition's own.
struct EditPane;

const int EDITWND_TOOLBAR_HEIGHT = 28;
const int EDIT_POPUP_ITEM_MAX = 255;

// Command ids of an edit task: the WM_COMMAND identifiers that its edit area, scroll strip, tool
// bar and context menu and the command field hand to EditWndCommand.
enum {
    EDITWND_CMD_NONE = 0,            // runs nothing: only the deferred flags are carried out
    EDITWND_CMD_TEXT = 101,          // parameter: a command text from the command field
    EDITWND_CMD_DBLCLICK = 102,      // a double click in the edit area (the DBLCLICK macro)
    EDITWND_CMD_ENTER = 103,         // Enter: runs the command field's text, else the edit's Enter
    EDITWND_CMD_SCROLL_UP = 105,     // the four scrolls: by one when the parameter is not 0, else
    EDITWND_CMD_SCROLL_DOWN = 106,   // by the command field's amount (UP and DOWN) or the default
    EDITWND_CMD_SCROLL_LEFT = 107,
    EDITWND_CMD_SCROLL_RIGHT = 108,
    EDITWND_CMD_TOP = 109,
    EDITWND_CMD_BOTTOM = 110,
    EDITWND_CMD_TB_NEW = 120,        // tool bar buttons
    EDITWND_CMD_TB_OPEN = 121,
    EDITWND_CMD_TB_CUT = 122,
    EDITWND_CMD_TB_COPY = 123,
    EDITWND_CMD_TB_PASTE = 124,
    EDITWND_CMD_TB_DELETE = 125,
    EDITWND_CMD_TB_SAVE = 126,
    EDITWND_CMD_TB_PRINT = 127,
    EDITWND_CMD_TB_FIND = 128,
    EDITWND_CMD_TB_RFIND = 129,
    EDITWND_CMD_TB_CHANGE = 130,
    EDITWND_CMD_TB_RCHANGE = 131,
    EDITWND_CMD_TB_COMPILE = 132,
    EDITWND_CMD_TB_RUN = 133,
    EDIT_POPUP_FIRST_ID = 150,       // context menu items 1 to 20
    EDIT_POPUP_LAST_ID = 169,
    EDITWND_CMD_BACKSPACE = 210,     // keys of the edit area
    EDITWND_CMD_BACKTAB = 212,
    EDITWND_CMD_CTRL_DELETE = 248,   // runs the ZCTRL.DEL mapping
    EDITWND_CMD_CTRL_END = 249,      // runs the ZCTRL.END mapping
    EDITWND_CMD_DOWN = 276,
    EDITWND_CMD_LEFT = 278,
    EDITWND_CMD_RIGHT = 280,
    EDITWND_CMD_UP = 282,
    EDITWND_CMD_DELETE = 292,
    EDITWND_CMD_END = 294,           // with Shift: SELECT EOL
    EDITWND_CMD_NEWLINE = 298,
    EDITWND_CMD_TAB = 324,
};

// The windows of a new edit, made by the running edition (core/ui.h) and fitted to the grid:
// returns 0 with *out set (null when the edition has no windows for edits), -1 when they could not
// be made. EditWndDestroy destroys them and frees the record.
int EditWndCreate(SessionContext* s, EditPane** out);
void EditWndDestroy(EditRecord* e);

// The top task's edit window out of sight / placed in the main window.
void EditWndHide(SessionContext* s);
void EditWndPlace(SessionContext* s);
// Where the keyboard focus goes when the edit becomes the active task: UI_FOCUS_EDITAREA when
// the cursor was last in its text area, else UI_FOCUS_CMDFIELD.
int EditFocusTarget(EditRecord* e);
// Text columns and rows for the current window size.
void EditWndLayout(SessionContext* s);
// A command of the edit window (tool bar, scroll strip, pop-up menu, command text).
int EditWndCommand(SessionContext* s, int commandId, LPARAM param);
// A command typed into the command field of the edit on top, with what was typed into its screen
// (prefix fields, changed lines) processed in the order the command needs: CANCEL without it,
// RESET before it, any other command after it. With pasteOntoEntry, PASTE onto the lines the last
// line command opened for typing (the cursor on the first of them or after it) runs without it.
void EditCommandTextRun(SessionContext* s, const char* text, int pasteOntoEntry);
// The first step of that order, for an edition that runs the command through its own router:
// the screen's input processed unless the command goes without it or before it; 1 when it is to be
// processed after the command (RESET), on the edit then on top.
int EditCommandInputBefore(EditRecord* e, const char* text, int pasteOntoEntry);

// The text grid that fits the main window now, as the edition's edit area holds it (0 x 0 when it
// is too small).
void EditWndGrid(SessionContext* s, int* columns, int* rows);
// Height of the function-key bar, in pixels (0 without rows).
int PfBarHeight(SessionContext* s);
// Shown annotation width for a grid of the given columns.
int EditAnnotWidthFit(EditRecord* e, int columns);

// The scroll command a turn of the mouse wheel runs, into out: "UP n" or "DOWN n" by
// ZMOUSEWHEEL.VSCROLL (at least 1), "RIGHT n" or "LEFT n" by ZMOUSEWHEEL.HSCROLL. Returns 0 (out
// empty) for a horizontal turn while that option is below 1.
int WheelScrollCommand(SessionContext* s, int horizontal, int delta, char* out, int size);

// ZEDIT.POPUP: the n-th item (1-based; separators count) into out (EDIT_POPUP_ITEM_MAX + 1
// bytes); returns 1 when there is one. EditPopupMenuBuild fills the session's menu from it.
int EditPopupItem(const char* value, int n, char* out);
void EditPopupMenuBuild(SessionContext* s);
void EditPopupCmd(SessionContext* s, int item);
// Tool bar: the tooltip of a command id (EDITWND_CMD_TB_*), or null.
const char* EditToolbarTipText(int id);
// SHOWRAM.
void EditStatsMsg(EditRecord* e);
// The field bar. Without its ruler it shows the names of the fields of the mode's colorization
// over their columns: EditFieldbarLabels returns the number of fields with a name other than
// "Undefined" (0: the bar is left to the default paint) and puts those that can be drawn (a start
// column above 0, an end not below it, a non-empty name) into out, at most CLR_FIELDS, with their
// pixel x and their start column, counting them in *drawn. With its ruler on, EditFieldbarRuler writes the ruler of the
// visible data columns and, when annotations are shown, a blank and a second ruler over the
// annotation column into out (size bytes); it returns the characters written, drawn from
// x = prefix width x character width + 2.
struct FieldbarLabel {
    int x;
    int column;
    const char* name;
};
int EditFieldbarLabels(EditRecord* e, FieldbarLabel* out, int* drawn);
int EditFieldbarRuler(EditRecord* e, char* out, int size);
// Carries out the deferred flags of an edit once its input or command is done: repaintAll asks for
// the whole edit area to be repainted, cursorMoved places the caret. Both are cleared.
void EditFlagsApply(SessionContext* s, EditRecord* e);

// The arrow keys per ZEDIT.ARROWKEYMODE (which: 0 left, 1 right, 2 up, 3 down): plain, Shift and
// CTRL+Shift moves (selection kinds CURSOR_*), word moves, the first and last row. What an edition
// says in them: how it refuses a key selection and the message ids of the CTRL and CTRL+Shift keys
// that mean nothing in the mode.
struct ArrowKeyDialect {
    void (*say)(SessionContext* s, const char* msgId, const char* text);  // shows a refusal
    const char* hexRefused;       // the refusal in HEX view
    int pendingEndsMouse;         // the refusal while line commands wait also ends a mouse selection
    const char* ctrlIds[4];       // CTRL+<arrow>, ArrowKeyMode=VYN
    const char* ctrlShiftIds[4];  // CTRL+Shift+<arrow>, ArrowKeyMode=WINDOWS (Up and Down)
    int firstRefusalOnly;         // of the two refusals, only the first is said when both apply
};
void EditArrowKeyWith(EditRecord* e, int which, int ctrl, int shift, const ArrowKeyDialect& d);
// A selection by keys on the edit: allowed (1), or refused (0) after the dialect's message while
// line commands wait and in HEX view (both when both apply, unless the dialect says only the first).
int KeySelectionAllowedAs(EditRecord* e, const ArrowKeyDialect& d);
// Shift+End: the selection to the end of the cursor's line (SELECT EOL), unless the dialect's
// refusal says why not.
void EditShiftEndKey(EditRecord* e, const ArrowKeyDialect& d);
// The top edit's arrow keys in the shared dialect, and the forms that read the CTRL and Shift
// states themselves.
void EditArrowKey(SessionContext* s, int which, int ctrl, int shift);
void EditArrowLeft(SessionContext* s);
void EditArrowRight(SessionContext* s);
void EditArrowUp(SessionContext* s);
void EditArrowDown(SessionContext* s);
// Ctrl+End and Ctrl+Delete: the command their mapping variable holds (ZCTRL.END, ZCTRL.DEL), run
// when it holds one.
void CtrlKeyCommandRun(SessionContext* s, const char* variable);
