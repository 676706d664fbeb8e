// The font faces of the display for both editions: the fixed-pitch font faces of the main window's
// device context and the width of a full-screen window (the seam's fixedFontFaces and
// fullScreenWidth entries).
#pragma once

struct SessionContext;

void Win32FixedFontFaces(SessionContext* s, void (*add)(SessionContext* s, const char* face));
int Win32FullScreenWidth(SessionContext* s);
