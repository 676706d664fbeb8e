// A mode's letter to the command that opens a file in it.
#include "core/openmode.h"

#include "core/session.h"

const char* OpenModeVerb(char mode, const char* other) {
    switch (AsciiUpper(mode)) {
    case 'B': return "BROWSE";
    case 'V': return "VIEW";
    case 'E': return "EDIT";
    default: return other;
    }
}
