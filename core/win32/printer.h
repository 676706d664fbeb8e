// The record of the printer chosen in the system's printer dialog: what the session's printer
// pointer names while a printer is chosen. The printer dialog fills it and owns its device context
// (core/win32/choosers.cpp); the print device draws on that context (filelist/win32/printgdi.cpp).
#pragma once
#include <windows.h>
#include <commdlg.h>

struct Win32Printer {
    PRINTDLGA pd;  // the last choice: device context, device mode and names, copies
};
