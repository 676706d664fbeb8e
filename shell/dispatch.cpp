#include "core/services.h"
#include "core/session.h"

int PcmdExecute(SessionContext* s, const char* commandLine) {
    // No command tables are built yet: nothing runs.
    return 0;
}
