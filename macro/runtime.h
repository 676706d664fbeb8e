// The RUNTIME library: the handler of each built-in function, found by its id, and the helpers
// the handlers share to take their arguments and hand back their answers.
#pragma once
#include <cstdint>
#include <string>

#include "macro/macro.h"

// A built-in's handler: the call node's arguments in, the answer text (usually
// RuntimeResultBuffer) or null out. Refusals go through MacroError at the call's position.
typedef const char* (*RuntimeFn)(MacroRecord* r, MacroFunction* frame, MacroStmt* call);

// The handler of built-in id 1..55; null for an id outside the table.
RuntimeFn RuntimeHandler(int id);

// The number of arguments of the call.
int RtArgCount(const MacroStmt* call);
// Argument i (from 0), or null.
MacroStmt* RtArg(const MacroStmt* call, int i);
// A copy of argument i's text ("" when it has none); at most `limit` characters are kept.
std::string RtText(MacroRecord* r, MacroFunction* frame, const MacroStmt* call, int i, size_t limit = 1023);
// The leading decimal integer of a text: blanks, a sign, digits; 0 when it does not begin with one.
int32_t RtNumber(const char* text);
// The variable that argument i names, or null after `notVar` (argument not a variable operand)
// or `unresolved` (the name is not found), reported at the call.
MacroVar* RtVarArg(MacroRecord* r, MacroFunction* frame, const MacroStmt* call, int i, const char* notVar,
                   const char* unresolved);
// Records a refusal at the call's position.
void RtError(MacroRecord* r, const MacroStmt* call, const char* text);
// The text copied, cut to 1023 characters, into RuntimeResultBuffer; returns that buffer.
const char* RtAnswer(const std::string& text);
