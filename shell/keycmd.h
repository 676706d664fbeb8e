// The KEY primary command: a key pressed on the user's behalf in the window that has the input.
#pragma once

struct SessionContext;
struct EditRecord;

// KEY: the first key name among the words of params is sent to the target window.
void KeyCmd(SessionContext* s, const char* params);
// The window a simulated key goes to, as a focus target (UI_FOCUS_*), with *edit set to the edit
// concerned (or null); 0 after "Virtual key not operative in current context." when there is none.
int KeyTarget(SessionContext* s, EditRecord** edit);
