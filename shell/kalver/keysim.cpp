// KalverEdition's simulated keys: KEY's key-downs and characters sent to a real window.
#include "shell/kalver/keysim.h"

#include <windows.h>

#include "shell/kalver/ui_kalver.h"

void KalverKeySimulate(SessionContext* s, EditRecord* e, int target, int virtualKey, int character) {
    HWND w = KalverTargetWindow(s, e, target);
    if (!w) return;
    if (virtualKey) SendMessageA(w, WM_KEYDOWN, static_cast<WPARAM>(virtualKey), 0);
    else SendMessageA(w, WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(character)), 0);
}
