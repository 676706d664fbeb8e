// The macro compiler: turns a macro's tokens into global variables, global statements and
// functions of statement nodes.
#pragma once
#include "macro/macro.h"

// Compiles the record's token list; stops at the first error (the record's error code).
void MacroCompile(MacroRecord* r);
// Releases a statement node and everything it holds.
void MacroStmtFree(MacroStmt* st);
