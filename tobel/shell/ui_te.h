// TobelEdition's filling of the seam (core/ui.h): the main window, the command field on the panel,
// the message row as the status line.
#pragma once

// Its router, its short messages on the message row and the panel its caption names are entries
// of the seam too.
void UiInstallTobel();

struct EditRecord;
struct SessionContext;
// The command field's text (g_ui.cmdFieldSet), and the focus (g_ui.focus): the command field, or
// the edit area with the caret at the edit's cursor; nothing while there is no main window.
void TeCmdFieldSet(SessionContext* s, const char* text);
void TeFocus(SessionContext* s, EditRecord* e, int target);
// A long operation's progress (g_ui.progressShow, progressText, progressHide) on the message row:
// the caption, then the caption and the item it is at, drawn at once; when it ends the row shows
// what it showed before, unless something else was put there meanwhile. 0 (before the panel
// exists nothing is shown).
int TeProgressShow(SessionContext* s, const char* caption);
void TeProgressText(SessionContext* s, const char* text);
void TeProgressHide(SessionContext* s);
// The scroll amount (g_ui.scrollAmountShow) on the scroll button, while ZSCROLLBTN shows it:
// " Scroll=" and the amount of the caption in four characters, blanks for a caption with none.
void TeScrollAmountShow(SessionContext* s, const char* caption);
