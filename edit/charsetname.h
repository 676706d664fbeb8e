// The names of the character sets a file profile knows (CHARSET_* of edit/profile.h), as option
// files, dialogs and QUERY spell them: ASCII-ISO8859, ASCII-IBMPC and EBCDIC.
#pragma once
#include <cstdint>

// The name of a character set; any code that is none of the three is named ASCII-ISO8859, the
// set a profile falls back to.
const char* CharsetName(uint32_t code);
// The code of a name, without regard to case; 0 for a name that is none of the three.
int CharsetCodeOf(const char* name);
// Whether a code is one of the three character sets.
bool CharsetKnown(int code);
