// KalverEdition's progress window: the seam's forms of showing, updating and hiding it.
#pragma once

struct SessionContext;

// Makes (first time) and shows the progress window with a caption: 0, or -1 when no window could
// be made.
int KalverProgressShow(SessionContext* s, const char* caption);
// The text line of the progress window.
void KalverProgressText(SessionContext* s, const char* text);
// Moves the progress window out of sight.
void KalverProgressHide(SessionContext* s);
