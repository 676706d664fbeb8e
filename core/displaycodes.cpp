// Display codes: the characters a font face shows in place of codes it cannot draw.
#include "core/displaycodes.h"

#include <cstring>

#include "core/session.h"

void OptDisplayCodesRead(SessionContext* s, const char* name, unsigned char* map) {
    // No DisplayCodes option groups are read yet: every code shows as itself.
    memset(map, 0, 256);
}
