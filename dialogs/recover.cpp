// The RecoverOptions dialog: options of an earlier version.
#include "dialogs/recover.h"

#include "core/session.h"

void DlgRecoverOptionsCommit(SessionContext* s) {
    // Recovering an earlier version's options is not available yet.
}
