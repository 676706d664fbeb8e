// Lists written on one line (the edit pop-up's commands, say): the next item, found by the list's
// separators, with an item in double quotes taken as one; whether a word is among a list's; and the
// edit pop-up's command list as an option, kept whole in ZEDIT.POPUP and one command each in
// ZEDIT.POPUP.1 .. .24.
#pragma once
#include <string>

struct SessionContext;

// The next item from p on: the separators before it are skipped; an item that opens with a double
// quote is taken without it, up to the closing quote or the first of quotedEnds (the closing quote
// passed); any other item runs up to the next separator. p moves past the item. False, with p at
// the end, when only separators were left.
bool ListItemNext(const char*& p, const char* separators, const char* quotedEnds, std::string* item);
// 1 when the word is one of the words of the list (null-ended; null: none), compared exactly.
int WordListed(const char* const* words, const char* word);

// How many numbered commands the edit pop-up keeps.
const int EDIT_POPUP_COMMANDS = 24;
// Stores a pop-up command list: the whole text in ZEDIT.POPUP, each command (separated by commas
// or blanks; a command in double quotes keeps both) in ZEDIT.POPUP.1 .. .24, the rest emptied;
// commands after the 24th are dropped.
void PopupCmdsSet(SessionContext* s, const char* text);
