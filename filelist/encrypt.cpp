#include "core/services.h"
#include "core/session.h"

void EncryptPathRegRead(SessionContext* s) {
    // No encrypted paths are registered yet.
}

void EncryptLogonListFree() {
    // No keys are logged on yet.
}

void EncryptPathRegFree(SessionContext* s) {
    // No encrypted paths are registered yet.
}
