#include "core/services.h"
#include "core/session.h"

void EncryptPathRegRead(SessionContext* s) {
    // No encrypted paths are registered yet.
}
