// Jumps to numbered options ('=3.4' typed as a command): the key after '=' names a menu, dialog
// or function of the legacy option numbers.
#pragma once

struct SessionContext;

// Jumps to the option of the key; returns 0 when it jumped, nonzero when the jump was refused
// (its message shown).
int JumpExecute(SessionContext* s, const char* key);
