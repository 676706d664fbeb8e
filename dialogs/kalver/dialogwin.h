// KalverEdition's native dialog windows: the in-memory template, the modal run and the dialog
// procedure with its subclassed controls.
#pragma once
#include <windows.h>

#include <cstddef>

struct SessionContext;
struct DialogDef;

// Shows a dialog by name and returns how it ended (DLGRUN_*); installed as g_ui.dialogRun.
int DialogRun(SessionContext* s, const char* name);
// The seam's viewerKeepFront: the viewer started last comes in front of the next dialog run, once
// that dialog is up (when it is a viewer not asked for before).
void KalverViewerKeepFront(SessionContext* s);

// Writes the template header at buffer; returns the position of the first item.
BYTE* DialogTemplateBegin(BYTE* buffer, const char* title, int itemCount, int cx, int cy, const char* face,
                          int pointSize);
// Writes one item at position; returns the position of the next.
BYTE* DialogTemplateItemAdd(BYTE* position, const char* className, const char* text, DWORD exStyle, DWORD style,
                            int x, int y, int cx, int cy, int id);
// Bytes the template of a definition needs (header and all items, with their texts).
size_t DialogTemplateSize(const DialogDef* def, const char* face, int pointSize);
// Builds the template of a laid-out definition into def->tmpl; 0, or -1 when no memory was given.
int DialogTemplateBuild(SessionContext* s, DialogDef* def);

INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK DialogButtonProc(HWND w, UINT msg, WPARAM wp, LPARAM lp);
LRESULT CALLBACK DialogEditProc(HWND w, UINT msg, WPARAM wp, LPARAM lp);
LRESULT CALLBACK DialogComboEditProc(HWND w, UINT msg, WPARAM wp, LPARAM lp);
LRESULT CALLBACK DialogComboProc(HWND w, UINT msg, WPARAM wp, LPARAM lp);
LRESULT CALLBACK DialogListProc(HWND w, UINT msg, WPARAM wp, LPARAM lp);
LRESULT CALLBACK DialogSeparatorProc(HWND w, UINT msg, WPARAM wp, LPARAM lp);
LRESULT CALLBACK DialogStaticPaintProc(HWND w, UINT msg, WPARAM wp, LPARAM lp);

// Keys in a control: nonzero lets the control have the key, 0 means it has been used.
int DialogKeyCommand(WPARAM virtualKey, LPARAM keyFlags);
int DialogKeyUp(WPARAM virtualKey, LPARAM keyFlags);
// Ends the active dialog with result 0: with the replies written, or without them.
void DialogEnd();
void DialogEndNoReply();
void DialogListFocus(SessionContext* s);
struct DialogObj;
void DialogListFill(SessionContext* s, DialogObj* obj);
void DialogRepliesCollect();
