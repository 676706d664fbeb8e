// The primary option panel: the text menu PrimeOptLegacy under the Legacy menu style, the dialog
// PrimeOptMenubar under the MenuBar style; its window title and the logo rows of the dialog.
#pragma once

struct SessionContext;

// Shows the primary option panel of the menu style ZMENUSTYLE; any other style than Legacy and
// MenuBar becomes Legacy, with a message. 0.
int PrimeOptShow(SessionContext* s);
// ZLOGOROW01 .. ZLOGOROW17: the rows 4 to 20 of the dialog's logo lines.
void PrimeLogoRowsSet(SessionContext* s);
// ZPRIMETITLE: the product banner, the panel's name under the Legacy style, and the action keys
// that carry a carriage return or the 3270 Enter.
void PrimeTitleSet(SessionContext* s);
