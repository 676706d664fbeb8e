// Jumps to numbered options ('=3.4' typed as a command) under the Legacy menu style: the key after
// '=' names a menu, dialog or function of the legacy option numbers; and the FUNCTION command that
// carries out the legacy options with no single command of their own.
#pragma once

struct SessionContext;

// One row of the jump table: the option key (upper case) and the command line it runs; the row
// with the empty key ends the table.
struct JumpRow {
    const char* key;
    const char* command;
};
extern const JumpRow JumpTable[];

// Jumps to the option of the key (the text after '='): ends the shown tasks (RETURN), then runs the
// key's command. -1 when the jump is refused (menu style not Legacy, key not in the table; its
// message shown), 0 when it ran or the key is listed as not supported (its message shown).
int JumpExecute(SessionContext* s, const char* key);
// FUNCTION <operand>: LEGACY_OPT_1, _2, _33, _34, _3A, _3B or _3C; any other operand, or none,
// does nothing.
void FunctionCmd(SessionContext* s, const char* operand);
