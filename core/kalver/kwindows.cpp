// KalverEdition's own record of its windows (see kwindows.h).
#include "core/kalver/kwindows.h"

KalverWindows g_kalver = {};

void KalverWindowsReset() { g_kalver = KalverWindows(); }
