// Jumps to numbered options ('=3.4' typed as a command) under the Legacy menu style: the key after
// '=' names a menu, dialog or function of the legacy option numbers; and the FUNCTION command that
// carries out the legacy options with no single command of their own.
#pragma once

#include "shell/jump.h"

// The table of the legacy option numbers.
extern const JumpRow JumpTable[];

// JumpRun in this edition's form: its table and messages.
int JumpExecute(SessionContext* s, const char* key);
// The router's step before its tables: JumpVerbRun in this edition's form.
int JumpStepTe(SessionContext* s, const char* verb);
// FUNCTION <operand>: LegacyOptionRun in this edition's form.
void FunctionCmd(SessionContext* s, const char* operand);
