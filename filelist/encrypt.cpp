// Encryption keys held by the session.
#include "filelist/encrypt.h"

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
