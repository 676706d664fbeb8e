// KalverEdition's edit windows: creation, the edit area's and field bar's window procedures, the
// scroll-strip buttons, the tool bar and the GDI drawing of the painter's rows.
#pragma once
#include <windows.h>

struct SessionContext;
struct EditRecord;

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
// The line under the prefix of a row whose next lines are hidden excluded lines.
void EditHiddenMarkLine(EditRecord* e, HDC dc, COLORREF colour, int row);
// The seam's escapeTaken for KalverEdition: 1 when the key press waiting first is ESC (it is taken
// out of the queue).
int EditEscapeTaken(EditRecord* e);
