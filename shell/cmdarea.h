// What the keys, the wheels and the buttons of the command area do, apart from the windows that
// receive them (the window procedures hand their messages here). The functions that return int
// return 1 when the input was used up and 0 when the control is to process it as usual.
#pragma once
#include <windows.h>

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
