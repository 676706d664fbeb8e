// The screen: the one seam through which shared code reaches the user interface of the running
// edition. It speaks of what a screen does (messages, the status line, the command field, the
// caret, rows to repaint, the edit area's text grid, the focus, a modal answer, progress, the
// title, the parts to lay out anew), never of one edition's widgets: each edition's screen turns a
// request into its own windows or cells (KalverEdition: UiInstallKalver, beside its bars and
// buttons in the kalver/ folders; TobelEdition: UiInstallTobel, on its one text panel). Tests fill
// g_ui with recording versions (tests/support/ui_script.h), so no shared code ever blocks on a window
// it cannot see or draws on one it does not own. Shared code calls the Ui* wrappers below, never a
// hook directly: an unset hook takes the cautious default written beside its wrapper (nothing
// shown, nothing moved, no answer).
#pragma once
#include <windows.h>

#include <cstdint>

struct SessionContext;
struct EditRecord;
struct EditPane;
struct FList;
struct TaskNode;

// How long UiProcessStart waits for the started process.
enum {
    UI_WAIT_NONE = 0,   // returns once the process has started
    UI_WAIT_END = 1,    // returns when the process has ended; its exit code is stored
    UI_WAIT_READY = 2,  // returns when the process is ready for input, has ended, has no message
                        // queue to wait on, or after UI_WAIT_READY_ROUNDS rounds of 2 seconds
};
const int UI_WAIT_READY_ROUNDS = 15;

// Where UiFocus puts the keyboard focus.
enum {
    UI_FOCUS_CMDFIELD = 1,  // the command field
    UI_FOCUS_EDITAREA = 2,  // the edit area of the given edit
    UI_FOCUS_MAIN = 3,      // the main window itself
    UI_FOCUS_TASK = 4,      // the window of the active task: its dialog, its File List pane, or
                            // the edit area or command field as the edit's focus place says
};

// Results of the dialog runner (UiDialogRun, DialogRun).
enum {
    DLGRUN_OK = 0,       // a button, a COMMIT control, a popup choice or Enter; replies written
    DLGRUN_HELP = 1,
    DLGRUN_RETURN = 2,
    DLGRUN_CANCEL = 3,
    DLGRUN_FAILED = 4,   // definition missing or invalid, or the dialog could not be created
    DLGRUN_SHOWN = 5,    // shown with its task on top; the answer comes later (DialogAnswered,
                         // core/dialogstep.h)
};

// The parts of the screen that a change of the options, the tasks or the font lays out anew
// (UiLayoutChanged); an edition without such a part has nothing to do for it.
enum {
    UI_PART_COMMAND = 1 << 0,       // the command area, for the button options and the task on top
    UI_PART_COMMAND_FONT = 1 << 1,  // the command area, which takes the display font
    UI_PART_STATUS = 1 << 2,        // the status line, for the main window's size and the key rows
    UI_PART_KEYS = 1 << 3,          // the function-key rows, for the options and their row count
    UI_PART_TASKS = 1 << 4,         // the row of task tabs (s->taskTabList): shown while a slot
                                    // holds a tab, out of sight while none does
    UI_PART_MENUS = 1 << 5,         // the menu bar, the menus not available now left out
    UI_PARTS_ALL = (1 << 6) - 1,
};

// The buttons of a modal box (UiMessageBox), with UI_BOX_QUESTION added for a question's mark.
enum {
    UI_BOX_OK = 0,
    UI_BOX_OKCANCEL = 1,
    UI_BOX_YESNO = 2,
    UI_BOX_YESNOCANCEL = 3,
    UI_BOX_BUTTONS = 0x0F,   // the buttons' part of a style
    UI_BOX_QUESTION = 0x10,  // the box asks a question
};

// The button a modal box was answered with; a box closed without a button (ESC, its close
// button) answers Cancel, even one that has no Cancel button; 0 when no box could be shown.
const int UI_ANSWER_OK = 1, UI_ANSWER_CANCEL = 2, UI_ANSWER_YES = 3, UI_ANSWER_NO = 4;

// What a long operation's look at the input waiting found: nothing, an ESC or a Ctrl+Break (either
// stops it; the key is taken), or a request to close the main window (it stays queued).
enum UiStopKey { UI_STOP_NONE = 0, UI_STOP_ESC = 1, UI_STOP_BREAK = 2, UI_STOP_CLOSE = 3 };
// How long a key typed while a macro runs waits for it to end: a short macro's type-ahead is taken
// after it; past that the macro is one that takes no keys, and they are left out.
const int UI_TYPED_KEYS_WAIT_MS = 500;

// What the Windows Open dialog is asked to show, and what it answers.
struct UiOpenFileRequest {
    const char* title;
    const char* initialDir;
    const char* filters;  // pairs of description and pattern, each ended by a 0 character, then a 0
    char* file;           // in: the initial name (or empty); out: the choice
    int fileSize;
    int filterIndex;      // in/out: 1-based position in filters, 0 for none
    int readOnly;         // in/out: the read-only box (readOnlyBox set)
    int multiSelect;
    int readOnlyBox;
};

struct UiHooks {
    // ---- Modal services -------------------------------------------------------------------
    // A modal box with a text, a caption and the buttons of style (UI_BOX_*), over what the screen
    // shows in front; returns the button answered (UI_ANSWER_*).
    int (*messageBox)(SessionContext* s, const char* text, const char* caption, int style);
    // Ends the process (the allocator's fatal report, start-up failures).
    void (*processExit)(int code);
    // Runs a dialog by name; returns the dialog runner's result (DLGRUN_*). A dialog that waits
    // for its answer returns it; one that returns as soon as it is shown answers DLGRUN_SHOWN with
    // its dialog task on top, and the edition hands the answer over later (DialogAnswered).
    int (*dialogRun)(SessionContext* s, const char* name);
    // The name of the dialog the screen shows now, at most size - 1 characters: 1, or 0 when none
    // is shown. Unset: the dialog task at the head of the task list.
    int (*dialogShown)(SessionContext* s, char* name, int size);
    // Starts a process with a command line (new console, new process group, default error mode,
    // no inherited handles); returns 0 when started, -1 on failure. wait is one of UI_WAIT_*.
    int (*processStart)(SessionContext* s, const char* commandLine, const char* directory, int wait,
                        DWORD* exitCode);
    // The viewer a page was just shown in (the process started last with UI_WAIT_READY, when it
    // is one not asked for before) stays in front of the next dialog this program shows, once
    // that dialog is up. TobelEdition leaves it unset (nothing): its dialogs are drawn on its one
    // panel, and showing one never brings its window in front of the viewer.
    void (*viewerKeepFront)(SessionContext* s);

    // ---- Main window and its parts -----------------------------------------------------------
    // Puts a text on the status line.
    void (*statusTextSet)(SessionContext* s, const char* text);
    // The text the status line shows now, at most size - 1 characters ("" when none).
    void (*statusTextGet)(SessionContext* s, char* out, int size);
    // Shows the main window's caption.
    void (*titleSet)(SessionContext* s, const char* caption);
    // Lays the parts (UI_PART_*, one or more) out anew, in the order of their bits.
    void (*layoutChanged)(SessionContext* s, int parts);
    // The parts (UI_PART_*) this screen has: one it lacks is never laid out, and nothing is said
    // of it (no names clipped on a task bar that is not there). TobelEdition leaves both unset
    // (no parts, nothing laid out): its screen has none of these bars, and its own rows are built
    // anew each time a panel is shown.
    int layoutParts;
    // Shows the scroll amount of the edit or File List on top ("Scroll=PAGE", or " " for
    // neither), where the screen shows it (a field of the command area, a button's label).
    void (*scrollAmountShow)(SessionContext* s, const char* caption);
    // Moves and sizes the main window to the session's stored geometry (windowX, windowY,
    // windowWidth, windowHeight).
    void (*mainWindowMove)(SessionContext* s);
    // The size of the main window's client area, in pixels (0 x 0 when there is none).
    void (*clientSize)(SessionContext* s, int* width, int* height);
    // The text grid of the edit area for a client area of that size: the columns and rows of
    // text the edition's edit area holds beside its bars (0 x 0 when nothing fits).
    void (*editAreaGrid)(SessionContext* s, int clientWidth, int clientHeight, int* columns, int* rows);
    // Where a task's pane (a File List's) stands in a client area of that height, between
    // the edition's bars: its top and height in pixels. TobelEdition leaves it unset (the whole
    // height): its File List is a panel with no frame to place.
    void (*paneArea)(SessionContext* s, int clientHeight, int* top, int* height);
    // The main window's own outer rectangle in its normal (not maximized) state, screen pixels;
    // returns 0, or -1 when there is no main window.
    int (*mainWindowRect)(SessionContext* s, int* x, int* y, int* width, int* height);
    // Shows the main window normally with the given outer rectangle.
    void (*mainWindowPlace)(SessionContext* s, int x, int y, int width, int height);

    // ---- Keyboard focus ----------------------------------------------------------------------
    // Moves the keyboard focus to target (UI_FOCUS_*). e is the edit concerned (the edit whose
    // area takes the focus, or the edit handing it to the command field), or null; an edit
    // loaded in the background has no window and never takes or hands over the focus.
    void (*focus)(SessionContext* s, EditRecord* e, int target);

    // ---- Simulated keys ----------------------------------------------------------------------
    // Sends one key to the window that target (UI_FOCUS_*, as for focus) names: a key-down of a
    // virtual key (character 0) or a typed character (virtualKey 0), as if the user pressed it.
    void (*keySimulate)(SessionContext* s, EditRecord* e, int target, int virtualKey, int character);

    // ---- Command field -----------------------------------------------------------------------
    // The command field's text, at most size - 1 characters ("" when none).
    void (*cmdFieldGet)(SessionContext* s, char* out, int size);
    // Replaces the command field's text ("" empties it).
    void (*cmdFieldSet)(SessionContext* s, const char* text);

    // ---- The edit's pane and its area --------------------------------------------------------
    // Each edit the user sees has a pane: the part of the screen that shows it (its area of text
    // and what the edition shows beside it). The edition keeps its own record of a pane, opaque
    // to shared code (EditRecord::pane).
    // Opens the pane of a new edit, the task on top; returns 0 with *out the edition's record of
    // it (null when the edition keeps none), or -1 when it could not be opened.
    int (*editPaneOpen)(SessionContext* s, EditPane** out);
    // Closes the pane editPaneOpen opened (the caller frees the record itself).
    void (*editPaneClose)(EditPane* pane);
    // Asks for rows firstRow..lastRow (1-based) of the edit's area to be drawn again, erased
    // first when erase is 1; firstRow 0 asks for the whole area. Returns 1 when the edit is shown
    // and the repaint was asked for, 0 otherwise.
    int (*editRepaint)(EditRecord* e, int firstRow, int lastRow, int erase);
    // Asks for the edit's field bar to be drawn again now.
    void (*fieldbarRepaint)(EditRecord* e);
    // Puts the caret on a cell of the edit area (row and column 1-based).
    void (*caretPlace)(EditRecord* e, int row, int col);
    // Shows where the edit's view stands in its text, down and across, each 0..100.
    void (*positionShow)(EditRecord* e, int vPercent, int hPercent);
    // Places the edit's pane, brought on top, for the main window's present size and options and
    // shows it; returns 1 when the edit has a pane and it was placed.
    int (*editPanePlace)(EditRecord* e);
    // Takes the edit's pane out of sight (another task comes on top). TobelEdition leaves it
    // unset, and nothing is right for it: its screen shows only the panel on top.
    void (*editPaneHide)(EditRecord* e);
    // Runs one of the edit's own commands (EditWndCommand's ids) once the input now being handled
    // is done. TobelEdition leaves it unset, and nothing is right for it: its Enter and its command
    // field's keys are its own (GeneralCmdForms::enter3270), so nothing of it defers a command.
    void (*editCommandDefer)(EditRecord* e, int id);

    // ---- Progress ----------------------------------------------------------------------------
    // Shows the progress of a long operation under its caption; returns 0, or -1 when it could not
    // be shown (the caller reports it).
    int (*progressShow)(SessionContext* s, const char* caption);
    // Shows the item the operation is at and draws it at once (the operation keeps the message
    // loop busy).
    void (*progressText)(SessionContext* s, const char* text);
    // The operation has ended: its progress goes out of sight.
    void (*progressHide)(SessionContext* s);

    // ---- Requests to the main window ---------------------------------------------------------
    // Queues a command text to run after the current command has finished (PostedCommandRun
    // runs it); returns 0 when queued, -1 when it could not be.
    int (*commandPost)(SessionContext* s, const char* text);
    // Asks the main window to close, as when the user closes it (the program then ends).
    void (*closeRequest)(SessionContext* s);
    // Whether the task on top refuses the program's close without being asked (a dialog of an
    // edition whose dialogs run modally is still waiting for its answer): 1 refuses the close, 0
    // lets the close drop the task and ask the ones beneath. Unset: see UiTaskCloseRefused, right
    // for TobelEdition, whose dialogs do not wait for their answers.
    int (*taskCloseRefused)(SessionContext* s, const TaskNode* top);
    // Takes a key press waiting for the edit's pane out of the queue when it is ESC or Ctrl+Break
    // (UiStopKey; UI_STOP_NONE for none). Long operations ask now and then, so the user can stop
    // them. TobelEdition leaves it unset (no key taken, the operation runs to its end): its edits
    // have no window of their own whose input could be looked at.
    int (*escapeTaken)(EditRecord* e);

    // ---- Menus -------------------------------------------------------------------------------
    // Opens the named built-in menu (MenuBarMenuOf, shell/menus.h, names the menu of the menu bar
    // it belongs to); the item chosen comes back as MenuItemChoose. Returns 0 when it was opened,
    // -1 when the screen has no such menu. TobelEdition leaves it unset (-1): its menus are panels
    // of its own, which its MENU shows (GeneralCmdForms::menu).
    int (*menuOpen)(SessionContext* s, const char* name);

    // ---- Fonts -------------------------------------------------------------------------------
    // Makes the edit font anew from the font options (its size, line leading) and derives the
    // cell metrics from it.
    void (*editFontSet)(SessionContext* s);

    // ---- Common dialogs ----------------------------------------------------------------------
    // The Windows Open dialog owned by the main window; returns 0 (cancelled or failed), 1 (one
    // file: file holds its full path) or 2 (several: the directory, each name, each ended by a 0
    // character, and a final 0 character). See UiOpenFileRequest.
    int (*openFileDialog)(SessionContext* s, UiOpenFileRequest* r);
    // The shell's folder browser; 1 with the chosen directory in out, 0 (out empty) otherwise.
    int (*folderBrowse)(SessionContext* s, const char* title, char* out, int size);
    // The printer dialog, the previous choice preset when given (null: a fresh one). Returns the
    // edition's record of the confirmed printer, or null when cancelled (previous is then freed).
    void* (*printerChoose)(SessionContext* s, void* previous);
    // The Windows colour chooser showing the 16 colours (RGB, red in the low byte) as its custom
    // colours; 1 after OK with the custom colours as the user left them, 0 when cancelled.
    int (*paletteChoose)(SessionContext* s, uint32_t colors[16]);
    // The font families of the main window's display for every character set: calls add once
    // for each face whose pitch is fixed (a face may come more than once).
    void (*fixedFontFaces)(SessionContext* s, void (*add)(SessionContext* s, const char* face));
    // The width in pixels of a full-screen window's client area (0 when unknown).
    int (*fullScreenWidth)(SessionContext* s);
    // ---- The File List's pane ------------------------------------------------------------------
    // A File List the user sees has a pane: its header fields and its list of entries. The edition
    // keeps its own record of it where it needs one (FList::pane, opaque to shared code).
    // TobelEdition fills open, close and repaint (its pane is a panel of the panel stack, drawn
    // from the record at every paint) and leaves the rest unset, and nothing is right for it: its
    // screen shows only the panel on top, its panel's rows, caret and fields are its own
    // (tobel/filelist), and its File List commands read its fields, not these.
    // Opens the pane of a File List; 0, or -1 when it could not be opened. Unset: 0, no pane.
    int (*flistPaneOpen)(SessionContext* s, FList* fl);
    // Closes what flistPaneOpen opened.
    void (*flistPaneClose)(FList* fl);
    // Places the pane and all it holds for the record's present place, style and view.
    void (*flistPanePlace)(FList* fl);
    // The pane out of sight (shown 0) or back at its recorded place (shown 1).
    void (*flistPaneShow)(FList* fl, int shown);
    // Asks for the pane and its list to be drawn again.
    void (*flistRepaint)(FList* fl);
    // Puts the caret of the list on a cell: its row (1-based, the list's first row of entries 1)
    // and column (1-based), as the rows are laid out now.
    void (*flistCaretPlace)(FList* fl, int row, int col);
    // Shows where the list's view stands (0..100), down and across; -1 leaves one as it is.
    void (*flistPositionShow)(FList* fl, int vPercent, int hPercent);
    // Gives the keyboard focus to the list.
    void (*flistPaneFocus)(FList* fl);
    // The File List's header fields (field: a FLC_* code of filelist/flist.h). Offers the choices
    // of a field that has them, item `selected` (0-based) in force; shows a field's value (Recurs
    // "TRUE" or "FALSE", the directory mask and the path their texts); reads the value the user
    // left in a field (0, or -1 when the screen has no such field to read).
    void (*flistFieldChoices)(FList* fl, int field, const char* const* items, int count, int selected);
    void (*flistFieldSet)(FList* fl, int field, const char* value);
    int (*flistFieldGet)(FList* fl, int field, char* out, int size);
    // Takes a key-down of ESC or Ctrl+Break waiting for the main window or one of its children out
    // of the queue: which one (UiStopKey), UI_STOP_NONE when there was none.
    int (*mainEscapeTaken)(SessionContext* s);
    // The look of a running macro at the input waiting for the program. A macro takes no keys:
    // those typed meanwhile are taken out of the queue once they have waited UI_TYPED_KEYS_WAIT_MS,
    // and all of them once the main window is asked to close (they must not answer its questions),
    // each key pressed counted in *dropped; an ESC or a Ctrl+Break behind them is seen all the
    // same. Returns the stop key taken (UI_STOP_ESC, UI_STOP_BREAK), UI_STOP_CLOSE when the close
    // request waits (it stays queued, to be handled once the macro has ended), else UI_STOP_NONE.
    int (*busyInputTake)(SessionContext* s, int* dropped);

    // ---- Drives --------------------------------------------------------------------------------
    // The volume of a drive root ("C:\\"): 0 with its file system and volume names, 1 when the
    // root exists but its volume cannot be read, -1 when there is no such drive.
    int (*driveVolume)(const char* root, char* fsName, int fsSize, char* volName, int volSize);
    // Binds the disk-space query of the system at run time; 1 when it can be used.
    int (*driveSpaceBind)();
    // Total and free bytes of a drive root; 0, or -1 when they cannot be read.
    int (*driveSpace)(const char* root, uint64_t* total, uint64_t* freeBytes);

    // ---- What the edition shows in its own way ------------------------------------------------
    // The edition's command router: runs a command line as this edition routes it (the dispatcher
    // hands it every line); 0, or -1 when nothing ran. Unset: the dispatcher routes it itself.
    int (*commandRoute)(SessionContext* s, const char* commandLine);
    // Shows a short message of the shared message display where this edition shows them. Unset:
    // the status line shows it, fitted to its width, until the next key.
    void (*shortMessageShow)(SessionContext* s, const char* text);
    // The name of the panel shown on top, for the main window's caption (out "" when the caption
    // names none). Unset: the caption names no panel.
    void (*titlePanelName)(SessionContext* s, char* out, int size);

    // ---- Messages and macros -----------------------------------------------------------------
    // Shows a message with its id as the edition's pop-up (KalverEdition: the PopupMsg dialog,
    // MsgPopupDialog); returns 0 when the message is shown or kept for the user, -1 when it could
    // not be (the caller then shows it as a plain box, so it is never lost).
    int (*messagePopup)(SessionContext* s, const char* msgId, const char* text);
    // The macro service call (VYNSERVICE) of the edition, in place of the shared VynServiceCall:
    // fills result (at most resultSize - 1 characters, "" when the selector gives none). p2 and
    // p3 are the operands, null when not given.
    void (*serviceCall)(SessionContext* s, const char* selector, char* result, int resultSize, const char* p2,
                        const char* p3);
    // 1 when the edition refuses a macro run while another one runs (its dialogs do not wait, so
    // a nested run would outlive the dialog its caller is waiting for); 0 lets macros nest.
    int nestedMacrosRefused;
    // ---- Sounds and menu items ---------------------------------------------------------------
    // Plays the system sound of a kind: 1 information, 2 exclamation, 3 error, 4 question.
    void (*beep)(int sound);
    // Greys (enable 0) or enables (1) an item of the named session menu: item is its index among
    // the menu's items (from 0, separators counted). TobelEdition leaves it unset (nothing): its
    // menus are panels of its own, not these.
    void (*menuItemEnable)(SessionContext* s, const char* menu, int item, int enable);
};

extern UiHooks g_ui;

// Unset: the text goes to the error stream and the cautious answer comes back (No for Yes/No,
// Cancel where there is one, else OK).
int UiMessageBox(SessionContext* s, const char* text, const char* caption, int style);
void UiProcessExit(int code);
// Shared code opens dialogs through DialogOpen (core/dialogstep.h), which calls this.
int UiDialogRun(SessionContext* s, const char* name);
// The dialog the screen shows (see dialogShown): 1 and its name, or 0.
int UiDialogShown(SessionContext* s, char* name, int size);
// The edition's pop-up of a message with its id; unset or refused: -1 (the caller shows a box).
int UiMessagePopup(SessionContext* s, const char* msgId, const char* text);
// Hands the line to the edition's router: 1 with *result its answer, 0 (unset) when the dispatcher
// routes it itself.
int UiCommandRoute(SessionContext* s, const char* commandLine, int* result);
// 1 when the edition showed the short message itself; 0 (unset): the status line shows it.
int UiShortMessageShow(SessionContext* s, const char* text);
// Unset: "" (the caption names no panel).
void UiTitlePanelName(SessionContext* s, char* out, int size);

// Modal boxes. UiMessageBox and UiDialogRun count the boxes that are up; while one is up its own
// message loop still delivers scroll-bar repeats, key repeats, timers and posted commands to the
// program's windows. Every window procedure asks UiInputRefused at its input entry and takes no
// such input then, so no handler is entered again from inside a box and no second box opens over
// the first.
int UiModalDepth();
// 1 when msg is input (keys, mouse, wheel, scroll bars, timers, commands) and a modal box is up.
int UiInputRefused(unsigned msg);
// After a press of the key that answered a box or stopped an operation: its release is taken as
// a message loop comes to it, within two seconds and before any other key, as it would act on the
// window in front (a dialog closes on an ESC's release); presses of the key held down go with it.
// Nothing waits for it, and every other key reaches its window, in order.
void KeyReleaseTake(int virtualKey);
int UiProcessStart(SessionContext* s, const char* commandLine, const char* directory, int wait,
                   DWORD* exitCode);
// The id of the process last started with UI_WAIT_READY (a viewer), 0 when none was.
DWORD UiViewerProcessId();
// Without a user interface there is nothing in front: nothing.
void UiViewerKeepFront(SessionContext* s);
// Without a user interface no key waits: 0.
int UiEscapeTaken(EditRecord* e);

void UiStatusTextSet(SessionContext* s, const char* text);
void UiStatusTextGet(SessionContext* s, char* out, int size);
void UiTitleSet(SessionContext* s, const char* caption);
// Unset: nothing is laid out.
void UiLayoutChanged(SessionContext* s, int parts);
// 1 when the screen has the part (UI_PART_*).
int UiLayoutHas(int part);
void UiScrollAmountShow(SessionContext* s, const char* caption);
void UiMainWindowMove(SessionContext* s);
void UiClientSize(SessionContext* s, int* width, int* height);
// Unset: 0 x 0.
void UiEditAreaGrid(SessionContext* s, int clientWidth, int clientHeight, int* columns, int* rows);
// Unset: the whole client height.
void UiPaneArea(SessionContext* s, int clientHeight, int* top, int* height);
int UiMainWindowRect(SessionContext* s, int* x, int* y, int* width, int* height);
void UiMainWindowPlace(SessionContext* s, int x, int y, int width, int height);

void UiFocus(SessionContext* s, EditRecord* e, int target);
void UiKeySimulate(SessionContext* s, EditRecord* e, int target, int virtualKey, int character);

void UiCmdFieldGet(SessionContext* s, char* out, int size);
void UiCmdFieldSet(SessionContext* s, const char* text);
void UiCmdFieldClear(SessionContext* s);
// Takes the command field's text: copies it into out and empties the field. Returns 1 when there
// was a text, 0 (out "", the field untouched) when the field was empty.
int UiCmdFieldTake(SessionContext* s, char* out, int size);

int UiEditPaneOpen(SessionContext* s, EditPane** out);
void UiEditPaneClose(EditPane* pane);
int UiEditRepaint(EditRecord* e, int firstRow, int lastRow, int erase);
void UiFieldbarRepaint(EditRecord* e);
void UiCaretPlace(EditRecord* e, int row, int col);
void UiPositionShow(EditRecord* e, int vPercent, int hPercent);
int UiEditPanePlace(EditRecord* e);
void UiEditPaneHide(EditRecord* e);
void UiEditCommandDefer(EditRecord* e, int id);

int UiProgressShow(SessionContext* s, const char* caption);
void UiProgressText(SessionContext* s, const char* text);
void UiProgressHide(SessionContext* s);

// Posts the text itself, which must outlive the post (a literal); PostedCommandSend (core/tasks.h)
// posts a copy of a text made on the spot.
int UiCommandPost(SessionContext* s, const char* text);
void UiCloseRequest(SessionContext* s);
// Unset: a dialog task refuses while a modal box is up (its run waits for the answer); a dialog
// shown without a run, a menu and a placeholder never refuse.
int UiTaskCloseRefused(SessionContext* s, const TaskNode* top);

// Unset: -1, no menu opened.
int UiMenuOpen(SessionContext* s, const char* name);
void UiEditFontSet(SessionContext* s);

// Common dialogs: without a user interface each is cancelled (0, empty, no printer).
int UiOpenFileDialog(SessionContext* s, UiOpenFileRequest* r);
int UiFolderBrowse(SessionContext* s, const char* title, char* out, int size);
// The colour chooser; unset: 0 (cancelled, nothing changed).
int UiPaletteChoose(SessionContext* s, uint32_t colors[16]);
// Unset: no faces are known.
void UiFixedFontFaces(SessionContext* s, void (*add)(SessionContext* s, const char* face));
// Unset: 0, a screen counted as narrow.
int UiFullScreenWidth(SessionContext* s);
void* UiPrinterChoose(SessionContext* s, void* previous);
int UiFListPaneOpen(SessionContext* s, FList* fl);
void UiFListPaneClose(FList* fl);
void UiFListPanePlace(FList* fl);
void UiFListPaneShow(FList* fl, int shown);
void UiFListRepaint(FList* fl);
void UiFListCaretPlace(FList* fl, int row, int col);
void UiFListPositionShow(FList* fl, int vPercent, int hPercent);
void UiFListPaneFocus(FList* fl);
void UiFListFieldChoices(FList* fl, int field, const char* const* items, int count, int selected);
void UiFListFieldSet(FList* fl, int field, const char* value);
// Without a field: -1 (out empty).
int UiFListFieldGet(FList* fl, int field, char* out, int size);
// Without a user interface no key waits: 0.
int UiMainEscapeTaken(SessionContext* s);
// Without a user interface nothing waits: UI_STOP_NONE, nothing dropped.
int UiBusyInputTake(SessionContext* s, int* dropped);

// Drives. Unset: no drive is there (-1), no disk-space query (0), no sizes (-1).
int UiDriveVolume(const char* root, char* fsName, int fsSize, char* volName, int volSize);
int UiDriveSpaceBind();
int UiDriveSpace(const char* root, uint64_t* total, uint64_t* freeBytes);

// Unset: no sound, no menu item changed.
void UiBeep(int sound);
void UiMenuItemEnable(SessionContext* s, const char* menu, int item, int enable);

// The Win32 forms of the modal services (message box, process start and end) and of the drive
// queries, shared by the programs.
void UiInstallWin32();
