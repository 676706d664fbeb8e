// Status line and window title. The texts are built by plain functions; the window functions only
// put them on the screen.
#pragma once
#include <cstddef>
#include <cstdint>

struct SessionContext;
struct EditRecord;

const int STATUS_TEXT_MAX = 1024;

// The idle text (day, date and time) when no short message is shown; while a File List is on top,
// its own status line.
void StatusLineIdle(SessionContext* s);
// Places the status line above the function-key bar.
void StatusLineLayout(SessionContext* s);
// Shows a short message on the status line.
void StatusMsgShow(SessionContext* s, const char* text);
// Rebuilds the edit status line of the active edit and shows it.
void StatusLineUpdate(SessionContext* s);
// The edit status line's text; -1 (out empty) when there is nothing to show.
int StatusLineText(SessionContext* s, char* out, size_t size);
// The visible column range, e.g. "011 090" (out holds at least 16 characters).
void StatusColRange(EditRecord* e, char* out);
// Shows a text unless a short message is shown.
void StatusTextSet(SessionContext* s, const char* text);
// A short message as the status line shows it: cut with "..." to the text columns.
void StatusMsgFit(SessionContext* s, const char* text, char* out, size_t size);
// The idle text from a weekday (0 Sunday .. 6 Saturday) and a formatted date and time.
void StatusIdleText(SessionContext* s, int weekday, const char* dateTime, char* out, size_t size);

// The caption without the memory figures (also stored in titleText).
void MainTitleText(SessionContext* s, const char* text, char* out, size_t size);
