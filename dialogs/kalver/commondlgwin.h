// KalverEdition's forms of the common dialogs: the Windows Open dialog, the shell's folder browser
// and the printer dialog, installed in the seam (core/ui.h).
#pragma once
#include <windows.h>

#include <cstdint>

struct SessionContext;
struct UiOpenFileRequest;

int KalverOpenFileDialog(SessionContext* s, UiOpenFileRequest* r);
int KalverFolderBrowse(SessionContext* s, const char* title, char* out, int size);
void* KalverPrinterChoose(SessionContext* s, void* previous);
int KalverPaletteChoose(SessionContext* s, uint32_t colors[16]);
