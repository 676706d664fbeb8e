// KalverEdition's record of the printer chosen in the printer dialog: what the session's printer
// pointer names while a printer is chosen. The printer dialog fills it and owns its device context
// (dialogs/kalver/commondlgwin.cpp); the print device draws on that context (filelist/kalver/printgdi.cpp).
#pragma once
#include <windows.h>
#include <commdlg.h>

struct KalverPrinter {
    PRINTDLGA pd;  // the last choice: device context, device mode and names, copies
};
