// KalverEdition's edit windows: creation, the edit area's and field bar's window procedures, the
// scroll-strip buttons, the tool bar, the GDI drawing of the painter's rows, and the seam's forms
// for the edit area (core/ui.h).
#pragma once
#include <windows.h>

struct SessionContext;
struct EditRecord;

// The windows of one edit, held by its record (EditRecord::pane); freed by EditWndDestroy.
struct EditPane {
    HWND client;
    HWND toolbar;
    HWND fieldbar;
    HWND editArea;
    HWND colLeft, pageLeft, colRight, pageRight;
    HWND lineUp, pageUp, lineDown, pageDown;
    HWND cursorUp, cursorDown, cursorLeft, cursorRight;
    HWND hScroll;
    HWND vScroll;
    HWND corner;
};

enum {
    EDITWND_ID_CLIENT = 4095, EDITWND_ID_TOOLBAR = 1002, EDITWND_ID_FIELDBAR = 1005, EDITWND_ID_EDITAREA = 1004,
    EDITWND_ID_STRIPBUTTON = 1026, EDITWND_ID_HSCROLL = 1006, EDITWND_ID_VSCROLL = 1011, EDITWND_ID_CORNER = 1002,
};

// The edit's text area window, or null.
HWND EditAreaWindow(EditRecord* e);

LRESULT CALLBACK EditWndProc(HWND w, UINT msg, WPARAM wp, LPARAM lp);
LRESULT CALLBACK FieldbarWndProc(HWND w, UINT msg, WPARAM wp, LPARAM lp);
LRESULT CALLBACK ScrollStripBtnProc(HWND w, UINT msg, WPARAM wp, LPARAM lp);
HWND EditToolbarCreate(SessionContext* s, HWND parent);
// Tooltip need-text request of the tool bar: 1 when a text was supplied.
int EditToolbarTip(NMHDR* request);
void EditCaretCreate(HWND w, SessionContext* s);
int EditPointInText(EditRecord* e, int x, int y);
// A solid rectangle of one colour (nothing when the brush cannot be made).
void EditRectFill(HDC dc, int x, int y, int width, int height, COLORREF colour);

// The common controls the edit windows use (the tool bar); once, before the first edit.
void EditWndClassesInit();
// The seam's forms: making and destroying an edit's windows; and (edit/kalver/editui_kalver.cpp) placing and hiding the edit windows, repaint
// of rows or the whole area and of the field bar, the caret, the scroll bars, and the edit
// window's internal commands.
int KalverEditWindowsCreate(SessionContext* s, EditPane** out);
// The scroll-strip metrics from ZEDIT.SCROLLBARS and ZHIGHVIZ.
void EditStripMetricsSet(SessionContext* s);
// The seam's edit-area grid: the client area less the menu bar, tool bar, command area, task
// bar, field bar, scroll strip, function-key bar and status line; the field bar's height follows
// the row height afterwards.
void KalverEditAreaGrid(SessionContext* s, int clientWidth, int clientHeight, int* columns, int* rows);
// The seam's pane area: under the menu bar, command area and task bar, down to the function-key bar
// and status line.
void KalverPaneArea(SessionContext* s, int clientHeight, int* top, int* height);
void KalverEditWindowsDestroy(EditPane* h);
int KalverEditPlace(EditRecord* e);
void KalverEditHide(EditRecord* e);
int KalverEditRepaint(EditRecord* e, int firstRow, int lastRow, int erase);
void KalverFieldbarRepaint(EditRecord* e);
void KalverCaretPlace(EditRecord* e, int row, int col);
void KalverScrollBarsSet(EditRecord* e, int vPercent, int hPercent);
void KalverEditCommandPost(EditRecord* e, int id);
// The seam's escapeTaken for KalverEdition: 1 when the key press waiting first is ESC (it is taken
// out of the queue).
int EditEscapeTaken(EditRecord* e);
