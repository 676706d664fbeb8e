// The display-colour selectors 0 to 32: a foreground and background palette number (0 to 15) for
// each kind of text and line the windows draw, kept on the session.
#pragma once

struct SessionContext;

const int COLOR_SELECTORS = 33;

// The selector's name as messages give it ("" for a number out of range).
const char* ColorSelectorName(int selector);
// Stores a pair (0), or refuses it after a message naming the selector (-1).
int ColorSelectorCheck(SessionContext* s, int selector, int foreground, int background);
// The selector's pair (selector 0's for a number out of range).
void ColorSelectorPair(SessionContext* s, int* foreground, int* background, int selector);
