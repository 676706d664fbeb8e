// KalverEdition's File List windows: the frame, its header controls, the list pane and the scroll
// bars, their window procedures (a thin switch over filelist/flistkeys.h), the drawing of the
// painted cells, and the seam's forms for File Lists (core/ui.h).
#pragma once
#include <windows.h>

#include <cstdint>

struct SessionContext;
struct FList;

// Indexes of the control rectangles of a File List window (FListPane::ctrlRect).
enum {
    FLR_BACK, FLR_PATH, FLR_HISTORY, FLR_BROWSE, FLR_TYPE, FLR_NEWTYPE, FLR_DIRMASK, FLR_SHOW, FLR_MODE, FLR_SORT,
    FLR_SORTAD, FLR_PROF, FLR_RECURS, FLR_LEFT, FLR_RIGHT, FLR_LIST, FLR_VSCROLL, FLR_HSCROLL, FLR_CORNER, FLR_COUNT,
};

struct FListRect {
    int32_t x, y, width, height;
};

// The windows of one File List, held by its record (FList::pane).
struct FListPane {
    HMENU popupMenus[2];        // pop-up menus of the list pane
    HWND frame;                 // the frame (class VynFlistGlobal), child of the main window
    HWND backButton, pathText, historyButton, browseButton, typeCombo, newTypeButton, dirMaskEdit;
    HWND showCombo, modeCombo, sortCombo, sortAdCombo, profCombo, recursCheck;
    HWND focusCtrl;             // the header control that last had the focus
    HWND leftButton, rightButton;
    HWND listPane;              // class VynFlistList
    HWND vScroll, hScroll, cornerBox;  // single-column style only
    WNDPROC comboProc, checkProc, editProc, listProc, buttonProc;  // procedures replaced by subclassing
    FListRect ctrlRect[FLR_COUNT];  // where the controls stand, as last laid out (FListRectsCompute)
};

// The control rectangles of a File List window for the File List's present frame, style, name
// width and view (the "<" and ">" buttons only while there is something to scroll to).
void FListRectsCompute(SessionContext* s, const FList* fl, FListRect out[FLR_COUNT]);

// The list pane of a File List, or null.
HWND FListPaneWindow(FList* fl);

LRESULT CALLBACK FListFrameProc(HWND w, UINT msg, WPARAM wp, LPARAM lp);
LRESULT CALLBACK FListPaneProc(HWND w, UINT msg, WPARAM wp, LPARAM lp);

int KalverFListWindowsCreate(SessionContext* s, FList* fl);
void KalverFListWindowsDestroy(FList* fl);
void KalverFListWindowsLayout(FList* fl);
void KalverFListFrameShow(FList* fl, int shown);
void KalverFListRepaint(FList* fl);
void KalverFListCaretPlace(FList* fl, int row, int col);
void KalverFListScrollBarsSet(FList* fl, int vPercent, int hPercent);
void KalverFListPaneFocus(FList* fl);
void KalverFListChoicesShow(FList* fl, int control, const char* const* items, int count, int selected);
void KalverFListFieldSet(FList* fl, int field, const char* value);
int KalverFListFieldGet(FList* fl, int field, char* out, int size);
// Fills the File List hooks of g_ui.
void FListUiInstallKalver();
