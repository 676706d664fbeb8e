// KalverEdition's main window frame: the function-key bar's place and the separator lines.
#pragma once

struct SessionContext;

// Shows, hides and lays out the function-key bar and its buttons.
void PfShowLayout(SessionContext* s);
// The separator lines under the menu bar.
void MainWndSeparator(SessionContext* s);
