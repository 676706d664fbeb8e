// KalverEdition's forms of the seam's bar services (core/ui.h): the status line's text and place,
// and the task bar's place.
#pragma once

struct SessionContext;

void KalverStatusTextSet(SessionContext* s, const char* text);
void KalverStatusTextGet(SessionContext* s, char* out, int size);
void KalverStatusLinePlace(SessionContext* s);
void KalverTaskBarPlace(SessionContext* s, int shown);
// Gives the task-bar tabs their window procedure (once, after they are made).
void KalverTaskTabsSubclass(SessionContext* s);
