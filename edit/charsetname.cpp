// The character sets' names and their codes, one way and back.
#include "edit/charsetname.h"

#include <cstring>

#include "edit/profile.h"

namespace {

// By code, from CHARSET_ISO8859.
const char* const kNames[] = {"ASCII-ISO8859", "ASCII-IBMPC", "EBCDIC"};

}  // namespace

bool CharsetKnown(int code) { return code >= CHARSET_ISO8859 && code <= CHARSET_EBCDIC; }

const char* CharsetName(uint32_t code) {
    return CharsetKnown(static_cast<int>(code)) ? kNames[code - CHARSET_ISO8859] : kNames[0];
}

int CharsetCodeOf(const char* name) {
    for (int code = CHARSET_ISO8859; code <= CHARSET_EBCDIC; code++)
        if (_stricmp(name, kNames[code - CHARSET_ISO8859]) == 0) return code;
    return 0;
}
