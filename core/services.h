// Services that start-up and shut-down call in other parts of the system.
#pragma once
#include <cstddef>
#include <cstdint>
#include <windows.h>

struct SessionContext;
struct EditRecord;

// Session defaults: persistent variables, path variables, option groups, menus, defaults.
void SessionDefaults(SessionContext* s);
// Option files.
void OptFileName(const char* kind, const char* name, char* out, size_t size);
void OptKindsMigrate(SessionContext* s);
void OptDisplayWrite(SessionContext* s);
void OptMiscRead(SessionContext* s);
void OptMiscWrite(SessionContext* s);
// Window position files.
void WinPosFilePath(SessionContext* s, char* out, const char* name);
void WinPosDefault(int* x, int* y, int* width, int* height, int* maximized);
void WinPosRead(SessionContext* s, int* x, int* y, int* width, int* height, int* maximized, const char* name);
void WinPosWrite(SessionContext* s, const char* name);
// Histories.
int BufsRead(SessionContext* s, char** buffers, const char* fileName);
int BufsWrite(SessionContext* s, char** buffers, const char* fileName);
int PcmdHistoryLoad(SessionContext* s, const char* fileName);
void FileHistoryLoad(SessionContext* s);
void FileHistoryRecord(SessionContext* s, const char* fullName);
// Commands.
int PcmdExecute(SessionContext* s, const char* commandLine);
// The switches the dispatcher calls: Edit commands (codes 1..76 of EditCmdTable) on the edit of the
// head task, File List commands (codes 77..114) on its File List, and a macro named by the text's
// first word (the rest being its arguments); MacroRun returns 0 when the macro ran, -1 otherwise.
void EditCmdDispatch(SessionContext* s, const char* verb, const char* params, uint32_t code);
void FListPcmdSwitch(SessionContext* s, const char* params, uint32_t code);
int MacroRun(SessionContext* s, const char* text);
// Line commands typed into the prefix field of a line: the line is listed among the edit's typed
// prefix entries, and the pending entries are processed (non-zero when that ended the Enter key's
// handling).
struct LineRecord;
void LcmdLineRegister(EditRecord* e, LineRecord* line);
int LcmdProcess(EditRecord* e);
// Records a command line that was run in the command history.
void PcmdHistoryRecord(SessionContext* s, const char* commandLine);
// Applies the program's command line: 0, or -1 after a failure that stopped it (message shown).
int CmdLineParse(SessionContext* s, const char* commandLine);
void KeyboardMsgShow(SessionContext* s);
void EncryptPathRegRead(SessionContext* s);
void DlgRecoverOptionsCommit(SessionContext* s);
// Menus.
void InitMenu(SessionContext* s, HMENU popup, const char* name);
void MenuEnableByContext(SessionContext* s);
// Title and status.
void MainTitleBase(SessionContext* s);
void MainTitleUpdate(SessionContext* s, const char* text);
// Display-colour selectors 0 to 32: stores a pair (0), or refuses it after a message (-1).
int ColorSelectorCheck(SessionContext* s, int selector, int foreground, int background);
void ColorSelectorPair(SessionContext* s, int* foreground, int* background, int selector);
void StatusMsgShow(SessionContext* s, const char* text);
void StatusLineIdle(SessionContext* s);
void StatusLineLayout(SessionContext* s);
// Date and time in the user's chosen form (hour 0 to 23).
// out holds size bytes; a text too long for it is cut (core/datetime.h).
void DateTimeFormat(SessionContext* s, char* out, size_t size, int year, int month, int day, int hour, int minute,
                    int second);
// The title form of an apply-key name, e.g. "[RightCtrl]" (out holds at least 32 characters).
void KeyNameBracket(const char* name, char* out);
// Task bar and command area.
void TaskBarUpdate(SessionContext* s);
void CmdAreaLayout(SessionContext* s);
void ScrollFieldShow(SessionContext* s);
void MainWndFitColumns(SessionContext* s, int columns);
// The two Enter signals: the 3270 Enter signal runs the command text, the Carriage Return signal
// moves to the next line. Both 0: nothing happens.
void PcmdCarriageReturn(SessionContext* s, const char* text, int signal3270, int signalCr);
// Names the Enter key of a key-down (Ctrl held, keypad or main Enter) and compares it with the
// session's two Enter key names.
void EnterKeyClassify(SessionContext* s, int virtualKey, LPARAM keyFlags, int* signal3270, int* signalCr);
// The signal that the release of the right Ctrl key gives.
void RightCtrlClassify(SessionContext* s, int* signal3270, int* signalCr);
// 1 when a key-up message's key flags are the release of the right / the left Ctrl key.
int KeyIsRightCtrlUp(LPARAM keyFlags);
int KeyIsLeftCtrlUp(LPARAM keyFlags);
// Command text for the edit task on top, and for no task on top.
void EditCmdFieldApply(EditRecord* e, const char* text);
void PcmdLineNoPane(SessionContext* s, const char* text);
// The scroll amount that the scroll-amount button steps to from the given one.
const char* ScrollModeNext(const char* mode);
// The main window's frame: a move to the stored position and client size; the ESC-pending flag
// and its "[ESC]" mark in the status line.
void MainWndMove(SessionContext* s);
void EscMarkShow(SessionContext* s, int on);
// Key maps. Mapping values are at most KEY_VALUE_MAX - 1 characters.
const int KEY_VALUE_MAX = 1024;
int KeyAltPress(SessionContext* s, int virtualKey, LPARAM keyData);  // 0 when a mapping ran
void KeyCtrlValue(SessionContext* s, char* value, HWND commandField, int controlCode);
int KeyEscPress(SessionContext* s, int character);  // nonzero when the character is to be passed on
int KeySysFkeyRepost(HWND w, int virtualKey, LPARAM keyData);  // 0 when re-posted
void PfKeyPress(SessionContext* s, int virtualKey);
void KeyCtrlPress(SessionContext* s, int controlCode);  // runs CTRL+letter (codes 1..26)
// The file-print service: prints a text file under the given name. Until printing exists the
// printer is a device file: the pages are copied to "VYNPrintDevice.txt" beside the file.
int FilePrintByName(SessionContext* s, const char* path, const char* printName);
// Edit windows (the top task's edit).
void EditWndHide(SessionContext* s);
void EditWndPlace(SessionContext* s);
HWND EditAreaWindow(EditRecord* e);  // the edit's text area window, or null
void EditWndLayout(SessionContext* s);  // text columns and rows for the current window size
int EditWndCommand(SessionContext* s, int commandId, LPARAM param);
// Option group DisplayCodes.<name>: the display-code map of a font face (256 entries, 0 = none).
void OptDisplayCodesRead(SessionContext* s, const char* name, unsigned char* map);
// File Lists, as the task list shows and hides them.
struct FList;
void FListLaunch(SessionContext* s);
void FListDestroy(SessionContext* s, FList* fl);
void FListScrollSync(SessionContext* s);
void FListTitleText(SessionContext* s);
void FListFrameHide(FList* fl);                        // frame to size zero at (0, 0)
void FListFramePlace(FList* fl);                       // frame back at x 0 with its recorded y and size
int FListBuiltForSize(FList* fl, int width, int height);  // 1 when built for that main window size
void FListProfileSync(SessionContext* s, FList* fl);  // takes ZFLIST.PROF as its profile when it differs
int FListRefreshDue(FList* fl);  // 1 for a plain listing marked as changed since it was built
const char* FListPath(FList* fl);
HWND FListPaneWindow(FList* fl);  // its list pane, or null
// The command field's text while a File List is on top.
void FListBarApply(FList* fl, const char* text);
// Encryption keys held by the session.
void EncryptLogonListFree();
void EncryptPathRegFree(SessionContext* s);
// Dialogs.
void DlgMessageEditCommit(SessionContext* s);
HWND DialogWindowShown(SessionContext* s);  // the window of the dialog being shown, or null
