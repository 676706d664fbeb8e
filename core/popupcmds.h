// The edit pop-up's command list as an option: kept whole in ZEDIT.POPUP and one command each in
// ZEDIT.POPUP.1 .. .24.
#pragma once

struct SessionContext;

const int EDIT_POPUP_COMMANDS = 24;
// Stores a pop-up command list: the whole text in ZEDIT.POPUP, each command (separated by commas
// or blanks; a command in double quotes keeps both) in ZEDIT.POPUP.1 .. .24, the rest emptied;
// commands after the 24th are dropped.
void PopupCmdsSet(SessionContext* s, const char* text);
