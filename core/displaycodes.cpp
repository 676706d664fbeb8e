#include <cstring>

#include "core/services.h"
#include "core/session.h"

void OptDisplayCodesRead(SessionContext* s, const char* name, unsigned char* map) {
    // No DisplayCodes option groups are read yet: every code shows as itself.
    memset(map, 0, 256);
}
