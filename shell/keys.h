// Key maps: ALT, CTRL and ESC combinations and the function keys.
#pragma once
#include <windows.h>

struct SessionContext;

// Mapping values are at most KEY_VALUE_MAX - 1 characters.
const int KEY_VALUE_MAX = 1024;

// The once-only hint that Vyn applies commands with the right Ctrl key.
void KeyboardMsgShow(SessionContext* s);
int KeyAltPress(SessionContext* s, int virtualKey, LPARAM keyData);  // 0 when a mapping ran
void KeyCtrlValue(SessionContext* s, char* value, HWND commandField, int controlCode);
int KeyEscPress(SessionContext* s, int character);  // nonzero when the character is to be passed on
int KeySysFkeyRepost(HWND w, int virtualKey, LPARAM keyData);  // 0 when re-posted
void PfKeyPress(SessionContext* s, int virtualKey);
void KeyCtrlPress(SessionContext* s, int controlCode);  // runs CTRL+letter (codes 1..26)
