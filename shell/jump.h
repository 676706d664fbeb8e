// Jumps to numbered options ('=3.4' typed as a command) under the Legacy menu style, and the
// legacy options the FUNCTION command carries out: where a key or an operand leads, for a screen
// whose menus are numbered.
#pragma once

struct FListRootForm;
struct SessionContext;

// One row of a jump table: the option key (upper case) and the command line it runs; the row
// with the empty key ends the table. The command "not supported" marks a key listed but refused.
struct JumpRow {
    const char* key;
    const char* command;
};

// A screen's jumps: its table, its message display, the fields a legacy option's File List at the
// installation root is given, and how it opens a dialog by name; for a verb that jumps, whether a
// jump is refused at present (1 after its message) and how the screen shows again what is on top.
struct JumpForm {
    const JumpRow* table;
    void (*message)(SessionContext* s, const char* msgId, const char* text);
    const FListRootForm* root;
    int (*dialogOpen)(SessionContext* s, const char* name);
    int (*refused)(SessionContext* s, const char* action);
    void (*showAgain)(SessionContext* s);
};

// Jumps to the option of the key (the text after '=', one word): ends the shown tasks (RETURN),
// then runs the key's command. -1 when the jump is refused (menu style not Legacy, key not in the
// table; its message shown), 0 when it ran or the key is listed as not supported (its message
// shown).
int JumpRun(SessionContext* s, const char* key, const JumpForm& f);
// A command verb (upper case) beginning with '=' jumps to the numbered option after it (the rest
// of the segment is not read), unless the form refuses it; a refused jump shows again what is on
// top. 1 when the verb was a jump, else 0.
int JumpVerbRun(SessionContext* s, const char* verb, const JumpForm& f);
// FUNCTION <operand>: LEGACY_OPT_1, _2, _33, _34, _3A, _3B or _3C sets the File List variables of
// that option and opens its File List, menu or dialog; any other operand, or none, does nothing.
void LegacyOptionRun(SessionContext* s, const char* operand, const JumpForm& f);
