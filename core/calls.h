// The one table through which a lower layer calls up into a higher one (the layers, bottom to
// top: core, edit, editcmd, filelist, macro, dialogs, shell). The top layer fills g_calls at start
// (SessionCallsInstall in shell/calls_install.h); the tests' session fixture fills it the same way.
// Each Call* wrapper does nothing and gives a cautious answer while its field is unset.
#pragma once
#include <windows.h>

#include <cstddef>

struct SessionContext;
struct EditRecord;
struct LineRecord;
struct FList;
struct FileProfile;

// Which lines of a run a print takes (the selector of printFileLines).
enum {
    PRINT_ALL_DATA = 1,           // every data line
    PRINT_EXCLUDED = 2,           // the data lines that are excluded
    PRINT_SHOWN = 3,              // the data lines that are shown
    PRINT_SHOWN_AND_MARKERS = 4,  // the shown data lines and the excluded-lines markers, as on the screen
};

struct SessionCalls {
    // ---- Commands (shell) ----
    // Runs a command line from any layer, the shell's own callers included: SessionCallsInstall
    // fills it with the dispatcher (PcmdExecute), which hands the line to the edition's router
    // where the screen has one (g_ui.commandRoute). 0 (unset: -1, nothing runs).
    int (*pcmdExecute)(SessionContext* s, const char* commandLine);
    // 1 when the word is a command of the general, Edit or File List table (unset: 0).
    int (*pcmdIsKnown)(const char* word);
    // HELP with its operand text (the Edit and File List tables' HELP).
    void (*helpCmd)(SessionContext* s, const char* operand);
    void (*helpNotepadRun)(SessionContext* s, const char* path);
    // The two Enter signals on a command text: the 3270 Enter signal runs it, the Carriage Return
    // signal moves to the next line.
    void (*pcmdCarriageReturn)(SessionContext* s, const char* text, int signal3270, int signalCr);

    // ---- Line commands (editcmd) ----
    // Lists the line among the edit's typed prefix entries.
    void (*lcmdLineRegister)(EditRecord* e, LineRecord* line);
    // Processes the pending prefix entries; non-zero when that ended the Enter key's handling
    // (unset: 0).
    int (*lcmdProcess)(EditRecord* e);
    // Frees the edit's parsed FIND/CHANGE/EXCLUDE parameters (unset: they are kept).
    void (*editFindParmsFree)(EditRecord* e);
    // Removes the selected text (filter "X", "NX" or null for whole-line selections); the delete
    // keys and typing over a selection (unset: nothing is removed).
    void (*selectionCut)(EditRecord* e, const char* filter);

    // ---- Main window: status line, title, bars (shell) ----
    // Shows the idle text (day, date and time) on the status line unless a message is pending.
    void (*statusLineIdle)(SessionContext* s);
    // Places the status line in the main window.
    void (*statusLineLayout)(SessionContext* s);
    // Rebuilds the edit status line of the active edit and shows it.
    void (*statusLineUpdate)(SessionContext* s);
    // The edit's visible column range as the status line shows it, e.g. "011 090" (out holds at
    // least 16 characters; unset: "").
    void (*statusColRange)(EditRecord* e, char* out);
    // Shows a short message: where the screen shows them (g_ui.shortMessageShow), else on the
    // status line.
    void (*statusMsgShow)(SessionContext* s, const char* text);
    // Works out the caption shown while no file is open (s->baseTitle).
    void (*mainTitleBase)(SessionContext* s);
    // Sets the main window's caption (null text: the caption of the active task), with the name of
    // the panel the screen shows on top where it names one (g_ui.titlePanelName).
    void (*mainTitleUpdate)(SessionContext* s, const char* text);
    // Shows or hides the task bar for the tasks open now.
    void (*taskBarUpdate)(SessionContext* s);
    // Lays out the command area.
    void (*cmdAreaLayout)(SessionContext* s);
    // Shows the scroll-amount field of the active task.
    void (*scrollFieldShow)(SessionContext* s);
    // Sets the ESC-pending flag and its "[ESC]" mark in the status line.
    void (*escMarkShow)(SessionContext* s, int on);
    // Enables the menus that the current task allows.
    void (*menuEnableByContext)(SessionContext* s);

    // ---- Keys (shell), for the edit window's key messages ----
    // ALT+key: 0 when a mapping ran (unset: 1, the key is passed on).
    int (*keyAltPress)(SessionContext* s, int virtualKey, LPARAM keyData);
    // CTRL+letter (codes 1..26).
    void (*keyCtrlPress)(SessionContext* s, int controlCode);
    // ESC+character: nonzero when the character is to be passed on (unset: 1).
    int (*keyEscPress)(SessionContext* s, int character);
    // A function key.
    void (*pfKeyPress)(SessionContext* s, int virtualKey);
    // Which of the two Enter signals a key-down of the Enter key gives (unset: neither).
    void (*enterKeyClassify)(SessionContext* s, int virtualKey, LPARAM keyFlags, int* signal3270, int* signalCr);
    // Which signal the release of the right Ctrl key gives (unset: neither).
    void (*rightCtrlClassify)(SessionContext* s, int* signal3270, int* signalCr);
    // 1 when a key-up message's key flags are the release of the right Ctrl key (unset: 0).
    int (*keyIsRightCtrlUp)(LPARAM keyFlags);

    // ---- Tasks (shell): what the main window shows of the task list ----
    // The active task's pane goes out of sight (another task comes on top).
    void (*taskPaneHide)(SessionContext* s);
    // The pane of the task now on top becomes active: placed, titled, focused.
    void (*taskPaneActivate)(SessionContext* s);
    // The task on top has ended: the one below becomes active, or the empty session waits idle
    // (or closes, when it was started with files).
    void (*taskEnded)(SessionContext* s);

    // ---- Encryption, printing (filelist) ----
    // 1 when the file lies in a folder registered for encryption (unset: 0).
    int (*encryptPathCovers)(SessionContext* s, const char* filePath);
    // The end of an edit whose file is encrypted again: saved tells whether this end saved it.
    // 0 to go on ending; -1 keeps the edit open (the encrypted file was not written; the clear
    // file is gone and the edit is marked modified again). Unset: 0.
    int (*editEncryptOnEnd)(EditRecord* e, int saved);
    // A file an edit saved, new or not, is read again into every File List of its folder: its
    // entry updated, or added where the list takes it. Returns the lists changed (unset: 0).
    int (*fListEntryRefresh)(SessionContext* s, const char* fullPath);
    // Prints a text file under the given name: 0, or -1 (unset: -1).
    int (*filePrintByName)(SessionContext* s, const char* path, const char* printName);
    // Prints the lines first..last chosen by the selector (PRINT_*) under the profile; name is
    // what the header's file name shows (unset: nothing is printed).
    void (*printFileLines)(SessionContext* s, FileProfile* profile, LineRecord* first, LineRecord* last,
                           const char* name, int selector);

    // ---- Dialogs (dialogs) ----
    // The common Open dialog for one file, in the start directory with the initial name or mask
    // (null: none); out (size bytes) gets the chosen file's full path, or "" when cancelled
    // (unset: "").
    void (*fileBrowseDialog)(SessionContext* s, char* out, size_t size, const char* initialDir,
                             const char* initialName);
    // The printer dialog (PRNSETUP), the last choice preset; a confirmed printer is kept in
    // s->printer, a cancelled dialog leaves it null (unset: s->printer is left as it is).
    void (*dlgPrnSetupOpen)(SessionContext* s);
    // Applies the MessageEdit dialog's answer (a message display rule) and ends its task.
    void (*dlgMessageEditCommit)(SessionContext* s);
    // Applies the RecoverOptions dialog's answer.
    void (*dlgRecoverOptionsCommit)(SessionContext* s);
    // Shows the command history dialog (the shell keeps the history).
    void (*dlgRpcmdOpen)(SessionContext* s);
    // Shows the MENU dialog over the session menu named by ZMENU.NAME (the shell keeps the menus).
    void (*dialogMenu)(SessionContext* s);
    // Runs an external command; interpret, stop and batch are "TRUE" or not (unset: -1, nothing
    // runs).
    int (*xcmdRun)(SessionContext* s, const char* command, const char* interpret, const char* stop, const char* batch);
    // Takes the named file profile into editing and opens its property sheet.
    void (*fileProfileEditBegin)(SessionContext* s, const char* name);
    // The Copy dialog for Copy.FromName, and its commit alone (the target of the run is known);
    // both carry the copy out and say what it came to (CopyOutcome, filelist/fileserv.h).
    int (*dlgCopyOpen)(SessionContext* s);
    int (*dlgCopyCommit)(SessionContext* s);
    // Runs the user command of that name; an empty name opens the list of user commands.
    void (*userCmdRun)(SessionContext* s, const char* name);
};

extern SessionCalls g_calls;

int CallPcmdExecute(SessionContext* s, const char* commandLine);
// Runs "<verb> <name>", the name quoted as one operand (PathQuoteForCommand) so that a blank or ';'
// in it stays part of the name: 0 once run, -1 (nothing run) for a name of VYN_PATH_MAX characters
// or more.
int CallPcmdWithName(SessionContext* s, const char* verb, const char* name);
int CallPcmdIsKnown(const char* word);
void CallHelpCmd(SessionContext* s, const char* operand);
void CallHelpNotepadRun(SessionContext* s, const char* path);
void CallPcmdCarriageReturn(SessionContext* s, const char* text, int signal3270, int signalCr);
void CallLcmdLineRegister(EditRecord* e, LineRecord* line);
int CallLcmdProcess(EditRecord* e);
void CallEditFindParmsFree(EditRecord* e);
void CallSelectionCut(EditRecord* e, const char* filter);
void CallStatusLineIdle(SessionContext* s);
void CallStatusColRange(EditRecord* e, char* out);
void CallStatusLineLayout(SessionContext* s);
void CallStatusLineUpdate(SessionContext* s);
void CallStatusMsgShow(SessionContext* s, const char* text);
void CallMainTitleBase(SessionContext* s);
void CallMainTitleUpdate(SessionContext* s, const char* text);
void CallTaskBarUpdate(SessionContext* s);
void CallCmdAreaLayout(SessionContext* s);
void CallScrollFieldShow(SessionContext* s);
void CallEscMarkShow(SessionContext* s, int on);
void CallMenuEnableByContext(SessionContext* s);
int CallKeyAltPress(SessionContext* s, int virtualKey, LPARAM keyData);
void CallKeyCtrlPress(SessionContext* s, int controlCode);
int CallKeyEscPress(SessionContext* s, int character);
void CallPfKeyPress(SessionContext* s, int virtualKey);
void CallEnterKeyClassify(SessionContext* s, int virtualKey, LPARAM keyFlags, int* signal3270, int* signalCr);
void CallRightCtrlClassify(SessionContext* s, int* signal3270, int* signalCr);
int CallKeyIsRightCtrlUp(LPARAM keyFlags);
void CallTaskPaneHide(SessionContext* s);
void CallTaskPaneActivate(SessionContext* s);
void CallTaskEnded(SessionContext* s);
int CallEncryptPathCovers(SessionContext* s, const char* filePath);
int CallEditEncryptOnEnd(EditRecord* e, int saved);
int CallFListEntryRefresh(SessionContext* s, const char* fullPath);
int CallFilePrintByName(SessionContext* s, const char* path, const char* printName);
void CallPrintFileLines(SessionContext* s, FileProfile* profile, LineRecord* first, LineRecord* last,
                        const char* name, int selector);
void CallFileBrowseDialog(SessionContext* s, char* out, size_t size, const char* initialDir, const char* initialName);
void CallDlgPrnSetupOpen(SessionContext* s);
void CallDlgMessageEditCommit(SessionContext* s);
void CallDlgRecoverOptionsCommit(SessionContext* s);
void CallDlgRpcmdOpen(SessionContext* s);
// 0, or -1 when the menu dialog is not installed (nothing opens).
int CallDialogMenu(SessionContext* s);
int CallXcmdRun(SessionContext* s, const char* command, const char* interpret, const char* stop, const char* batch);
// 0, or -1 when the profile dialogs are not installed (nothing opens).
int CallFileProfileEditBegin(SessionContext* s, const char* name);
// What the copy came to (CopyOutcome); 0, nothing copied, when the Copy dialog is not installed.
int CallDlgCopyOpen(SessionContext* s);
int CallDlgCopyCommit(SessionContext* s);
// 0, or -1 when the user command dialogs are not installed (nothing runs).
int CallUserCmdRun(SessionContext* s, const char* name);
