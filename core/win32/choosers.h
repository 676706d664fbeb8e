// The system's choosers for both editions: the Windows Open dialog, the shell's folder browser, the
// printer dialog and the colour chooser, and the function that installs them, with the font-face
// listing (core/win32/fontfaces.h) and the system sound, in the seam (core/ui.h).
#pragma once
#include <windows.h>

#include <cstdint>

struct SessionContext;
struct UiOpenFileRequest;

int Win32OpenFileDialog(SessionContext* s, UiOpenFileRequest* r);
int Win32FolderBrowse(SessionContext* s, const char* title, char* out, int size);
// The printer dialog; its record is a Win32Printer (core/win32/printer.h).
void* Win32PrinterChoose(SessionContext* s, void* previous);
int Win32PaletteChoose(SessionContext* s, uint32_t colors[16]);

// Fills the seam's chooser entries (open file, folder, printer, palette), its font-face entries
// (fixed font faces, full-screen width) and its sound (core/win32/sound.h) with the forms above. An edition installs them after
// UiInstallWin32 and may wrap one of them in its own afterwards.
void UiInstallWin32Choosers();
