// The jump step. The table of legacy option numbers and their targets is not built yet: every jump
// is refused with a message that says so.
#include "tobel/jump_te.h"

#include <cstdio>

#include "core/msg.h"

int JumpExecute(SessionContext* s, const char* key) {
    char what[96];
    snprintf(what, sizeof what, "Jump to '=%.60s'", key ? key : "");
    PcmdNotAvailable(s, what);
    return 1;
}
