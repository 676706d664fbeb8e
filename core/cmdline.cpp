#include "core/services.h"
#include "core/session.h"

void CmdLineParse(SessionContext* s, const char* commandLine) {
    // Command-line options are not applied yet.
}
