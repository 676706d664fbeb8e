// Encryption keys held by the session.
#pragma once

struct SessionContext;

// Reads the registered encrypted paths.
void EncryptPathRegRead(SessionContext* s);
// Forgets the keys logged on / the registered encrypted paths.
void EncryptLogonListFree();
void EncryptPathRegFree(SessionContext* s);
