// KalverEdition's File List windows: the frame, its header controls, the list pane and the scroll
// bars, their window procedures (a thin switch over filelist/flistkeys.h), the drawing of the
// painted cells, and the seam's forms for File Lists (core/ui.h).
#pragma once
#include <windows.h>

struct SessionContext;
struct FList;

LRESULT CALLBACK FListFrameProc(HWND w, UINT msg, WPARAM wp, LPARAM lp);
LRESULT CALLBACK FListPaneProc(HWND w, UINT msg, WPARAM wp, LPARAM lp);

int KalverFListWindowsCreate(SessionContext* s, FList* fl);
void KalverFListWindowsDestroy(FList* fl);
void KalverFListWindowsLayout(FList* fl);
void KalverFListFrameShow(FList* fl, int shown);
void KalverFListRepaint(FList* fl);
void KalverFListCaretPlace(FList* fl, int x, int y);
void KalverFListScrollBarsSet(FList* fl, int vPercent, int hPercent);
void KalverFListPaneFocus(FList* fl);
void KalverFListComboFill(FList* fl, int control, const char* const* items, int count, int selected);
void KalverFListRecursSet(FList* fl, int checked);
int KalverFListDirMaskGet(FList* fl, char* out, int size);
void KalverFListDirMaskSet(FList* fl, const char* text);
int KalverMainEscapeTaken(SessionContext* s);
// Fills the File List hooks of g_ui.
void FListUiInstallKalver();
