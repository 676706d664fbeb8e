// KalverEdition's File List windows: the frame, its header controls, the list pane and the scroll
// bars, their window procedures (a thin switch over filelist/flistkeys.h), the drawing of the
// painted cells, and the seam's forms for File Lists (core/ui.h).
#pragma once
#include <windows.h>

struct SessionContext;
struct FList;

// The windows of one File List, held by its record (FList::windows).
struct FListWndHandles {
    HMENU popupMenus[2];        // pop-up menus of the list pane
    HWND frame;                 // the frame (class VynFlistGlobal), child of the main window
    HWND backButton, pathText, historyButton, browseButton, typeCombo, newTypeButton, dirMaskEdit;
    HWND showCombo, modeCombo, sortCombo, sortAdCombo, profCombo, recursCheck;
    HWND focusCtrl;             // the header control that last had the focus
    HWND leftButton, rightButton;
    HWND listPane;              // class VynFlistList
    HWND vScroll, hScroll, cornerBox;  // single-column style only
    WNDPROC comboProc, checkProc, editProc, listProc, buttonProc;  // procedures replaced by subclassing
};

// The list pane of a File List, or null.
HWND FListPaneWindow(FList* fl);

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
