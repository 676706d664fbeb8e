// The display-colour selectors: a foreground and background palette number for each kind of
// text and line the windows draw, kept on the session, and the checks of a pair.
#include "core/colorsel.h"

#include <cstdint>

#include "core/msg.h"
#include "core/session.h"

// The position is the selector number, the same index that reaches the pair in colorSelectors, so
// the order here must follow that table. With fewer than COLOR_SELECTORS strings the tail would be
// null pointers, without a compile error.
static const char* const kSelectorNames[COLOR_SELECTORS] = {
    "BROWSE TEXT",  "EDIT TEXT",    "VIEW TEXT",    "SELECT TEXT",  "FOUND TEXT",   "ANNOTATION TEXT",
    "LINE NUMBER",  "LINE COMMAND", "LINE LABEL",   "CURSOR LINE",  "INSERT LINE",  "TOF/BOF LINE",
    "BNDS LINE",    "COLS LINE",    "EXCLUDE LINE", "FIELD LINE",   "HEX LINE",     "MASK LINE",
    "NOTE LINE",    "RULER LINE",   "TABS LINE",    "DIR ENTRY",    "SELECT ENTRY", "FILE ENTRY",
    "FILE ENTRY 2", "FILE ENTRY 3", "FILE ENTRY 4", "FILE ENTRY 5", "FILE ENTRY 6", "FILE ENTRY 7",
    "FILE ENTRY 8", "TASKBAR TAB ACTIVE", "TASKBAR TAB WAIT"};

const char* ColorSelectorName(int selector) {
    return (selector >= 0 && selector < COLOR_SELECTORS) ? kSelectorNames[selector] : "";
}

// Copies no pairs: the set points at the session's own table, so a store through it changes the
// session at once.
ColorSelectorSet ColorSelectorsOf(SessionContext* s) {
    return {kSelectorNames, COLOR_SELECTORS, s->colorSelectors, -1};
}

int ColorSelectorCheck(SessionContext* s, const ColorSelectorSet& set, int selector, int foreground,
                       int background) {
    const bool known = selector >= 0 && selector < set.count;
    const char* name = known ? set.names[selector] : "";
    // As unsigned, a negative number becomes a huge one (-1 is 4294967295), so the single test
    // against 15 refuses both ends of the range.
    const uint32_t fg = static_cast<uint32_t>(foreground), bg = static_cast<uint32_t>(background);
    if (fg > 15) {
        MsgShowF(s, "", "'%s' foreground color must be between 0 and 15.", name);
        return -1;
    }
    if (bg > 15) {
        MsgShowF(s, "", "'%s' background color must be between 0 and 15.", name);
        return -1;
    }
    // Reached only with both numbers in range: 3,3 is refused here, while 20,20 has already been
    // refused for its foreground.
    if (fg == bg && selector != set.sameAllowed) {
        MsgShowF(s, "", "'%s' foreground color must be different than background color.", name);
        return -1;
    }
    // An unknown selector passes the same checks with an empty name in the messages; a good pair
    // then returns 0 although nothing is stored.
    if (known) {
        set.pairs[selector][0] = static_cast<uint8_t>(fg);
        set.pairs[selector][1] = static_cast<uint8_t>(bg);
    }
    return 0;
}

int ColorSelectorCheck(SessionContext* s, int selector, int foreground, int background) {
    return ColorSelectorCheck(s, ColorSelectorsOf(s), selector, foreground, background);
}

void ColorSelectorPair(SessionContext* s, int* fg, int* bg, int selector) {
    if (selector < 0 || selector >= COLOR_SELECTORS) selector = 0;
    *fg = s->colorSelectors[selector][0];
    *bg = s->colorSelectors[selector][1];
}
