// KalverEdition's function-key bar: its place in the main window.
#pragma once

struct SessionContext;

// Lays out the function-key bar (it shows no rows yet).
void PfShowLayout(SessionContext* s);
