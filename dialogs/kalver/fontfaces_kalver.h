// KalverEdition's forms of the font seam entries: the fixed-pitch font faces of the display and
// the width of a full-screen window, installed in the seam (core/ui.h).
#pragma once

struct SessionContext;

void KalverFixedFontFaces(SessionContext* s, void (*add)(SessionContext* s, const char* face));
int KalverFullScreenWidth(SessionContext* s);
