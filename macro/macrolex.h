// Macro source loading (with #include) and the lexer that turns the source lines into tokens.
#pragma once
#include "macro/macro.h"

// Appends the file's lines (and those of the files it includes) to the record's source lines.
// 0, or -1 after a message.
int MacroLoad(MacroRecord* r, const char* name);
// Builds the token list from the current source line on; stops at the first error.
void MacroLex(MacroRecord* r);
// A new token appended to the list, at the lexer's position, with a zero-filled text buffer of
// length + 1 bytes when length is not 0.
MacroToken* MacroTokenNew(MacroRecord* r, uint32_t cls, uint32_t code, uint32_t length);
// Steps the lexer to the next character, across source lines; null after the last one.
void MacroBufPtrNext(MacroRecord* r);
// The reserved-word code of a word (MRW_*), or 0.
uint32_t MacroReservedCode(const char* word);
