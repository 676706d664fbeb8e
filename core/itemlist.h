// Lists written on one line (the edit pop-up's commands, say): the next item, found by the list's
// separators, with an item in double quotes taken as one; and whether a word is among a list's.
#pragma once
#include <string>

// The next item from p on: the separators before it are skipped; an item that opens with a double
// quote is taken without it, up to the closing quote or the first of quotedEnds (the closing quote
// passed); any other item runs up to the next separator. p moves past the item. False, with p at
// the end, when only separators were left.
bool ListItemNext(const char*& p, const char* separators, const char* quotedEnds, std::string* item);
// 1 when the word is one of the words of the list (null-ended; null: none), compared exactly.
int WordListed(const char* const* words, const char* word);
