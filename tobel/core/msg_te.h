// TobelEdition's message display by message id (a pop-up box, or a short message on the message
// row, as the id's rule says) and the message row's two writers.
#pragma once

struct SessionContext;
struct TextPanel;

void MsgShowTe(SessionContext* s, const char* msgId, const char* text);
void MsgShowTeF(SessionContext* s, const char* msgId, const char* format, ...) __attribute__((format(printf, 3, 4)));
// The pop-up of a message (an empty id: a plain box; else the Yes/No offer of short display), also
// the shared display's pop-up of a message with its id (g_ui.messagePopup); the display has made
// the message's sound, the pop-up makes none. 0: shown.
int MsgPopupTe(SessionContext* s, const char* msgId, const char* text);
// A short message on the message row (an empty text clears it and the short-message flag).
void MsgRowMessageShow(TextPanel* p, const char* text);
// A status text on the message row; leaves a short message that stands there alone.
void MsgRowSet(TextPanel* p, const char* text);
