// The display-colour selectors 0 to 32: a foreground and background palette number (0 to 15) for
// each kind of text and line the windows draw, kept on the session; and the checks that any set
// of such selectors (an edition may keep a set of its own) puts a pair through.
#pragma once
#include <cstdint>

struct SessionContext;

const int COLOR_SELECTORS = 33;

// A set of colour selectors: the name of each as the messages give it, where their pairs are
// kept ({foreground, background}, one per selector) and the one selector whose foreground may
// equal its background (-1: none).
struct ColorSelectorSet {
    const char* const* names;
    int count;
    uint8_t (*pairs)[2];
    int sameAllowed;
};

// The session's own set (colorSelectors, names such as "EDIT TEXT", none exempt).
ColorSelectorSet ColorSelectorsOf(SessionContext* s);
// The selector's name as messages give it ("" for a number out of range).
const char* ColorSelectorName(int selector);
// Stores a pair (0), or refuses it after a message naming the selector (-1): each number 0 to 15,
// the two different unless the set exempts the selector. A selector out of range stores nothing.
int ColorSelectorCheck(SessionContext* s, const ColorSelectorSet& set, int selector, int foreground,
                       int background);
// The same for the session's own set.
int ColorSelectorCheck(SessionContext* s, int selector, int foreground, int background);
// The selector's pair (selector 0's for a number out of range).
void ColorSelectorPair(SessionContext* s, int* foreground, int* background, int selector);
