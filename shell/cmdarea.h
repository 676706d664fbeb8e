// What the keys, the wheels and the buttons of the command area do, apart from the windows that
// receive them (the window procedures hand their messages here). The functions that return int
// return 1 when the input was used up and 0 when the control is to process it as usual.
#pragma once
#include <windows.h>

#include <cstdint>

struct SessionContext;

// The command field received the keyboard focus.
void CmdFieldFocus(SessionContext* s);
// A key-down / key-up in the command field.
int CmdFieldKeyDown(SessionContext* s, int virtualKey, LPARAM keyFlags);
int CmdFieldKeyUp(SessionContext* s, int virtualKey, LPARAM keyFlags);
// A typed character; a character the control is to take may come back translated.
int CmdFieldChar(SessionContext* s, unsigned* character);
// A turn of the mouse wheel (horizontal: the tilt wheel) over the command field.
int CmdFieldWheel(SessionContext* s, int horizontal, int delta);
// The left mouse button was released over the command field.
void CmdFieldButtonUp(SessionContext* s);
// The "3270Enter" and scroll-amount buttons were clicked.
void Enter3270BtnClick(SessionContext* s);
void ScrollBtnClick(SessionContext* s);

struct EditRecord;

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
// Shows the scroll-amount field of the active task.
void ScrollFieldShow(SessionContext* s);
// Shows the scroll amount of a task of the kind (TASK_EDIT, TASK_FLIST; " " for any other) where
// the screen shows it (UiScrollAmountShow): "Scroll=" and the amount its option holds.
void ScrollAmountShow(SessionContext* s, uint32_t kind);
// Lays out the command area; sets its font.
void CmdAreaLayout(SessionContext* s);
void CmdAreaFontSet(SessionContext* s);
// Sizes the main window to the given number of text columns.
void MainWndFitColumns(SessionContext* s, int columns);
