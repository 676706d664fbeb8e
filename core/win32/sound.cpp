// The system's sounds for both editions.
#include "core/win32/sound.h"

#include <windows.h>

void Win32Beep(int sound) {
    static const UINT kTypes[] = {MB_ICONASTERISK, MB_ICONEXCLAMATION, MB_ICONHAND, MB_ICONQUESTION};
    if (sound >= 1 && sound <= 4) MessageBeep(kTypes[sound - 1]);
}
