#include "core/services.h"
#include "core/session.h"

void DlgRecoverOptionsCommit(SessionContext* s) {
    // Recovering an earlier version's options is not available yet.
}
