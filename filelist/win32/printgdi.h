// The GDI print device of both editions: the printer chosen in the printer dialog (PRNSETUP), drawn
// on with GDI.
#pragma once

// Fills the print device seam (filelist/printdevice.h) with the printer. When the environment
// variable VYNPRINTRECORD names a file, the recording device is used instead and every printed
// document is appended to that file as text (the end-to-end tests read it; no printer is needed):
// the printer dialog then chooses the recorder without showing itself. Called after
// UiInstallWin32Choosers, whose printer dialog the recorder replaces.
void PrintDeviceInstallWin32();
