// KalverEdition's windows take F1..F12 held with ALT, and a plain F10, back from the system.
#pragma once
#include <windows.h>

// F1..F12 held with ALT, and a plain F10 (which Windows delivers as a system key), are posted back
// to the window as ordinary key presses: 0 when re-posted, 1 otherwise.
int KeySysFkeyRepost(HWND w, int virtualKey, LPARAM keyData);
