// KalverEdition's form of the seam's key re-post (core/ui.h).
#pragma once
#include <windows.h>

void KalverKeyDownPost(HWND w, int virtualKey, LPARAM keyData);
