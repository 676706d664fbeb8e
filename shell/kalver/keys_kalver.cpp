// KalverEdition's form of the seam's key re-post (core/ui.h): a key press comes back to the window
// as an ordinary key-down.
#include <windows.h>

#include "shell/kalver/keys_kalver.h"

void KalverKeyDownPost(HWND w, int virtualKey, LPARAM keyData) {
    PostMessageA(w, WM_KEYDOWN, static_cast<WPARAM>(virtualKey), keyData);
}
