// KalverEdition's main window frame: the function-key bar's place and the separator lines.
#pragma once

struct SessionContext;

// Lays out the function-key bar (it shows no rows yet).
void PfShowLayout(SessionContext* s);
// The separator lines under the menu bar.
void MainWndSeparator(SessionContext* s);
