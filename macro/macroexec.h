// The macro interpreter: status words, the statement loop, calls, frames of locals, the trace
// prompt, and the values that expressions and conditions compute.
#pragma once
#include "macro/macro.h"

// ---- statements ----
// Runs a compiled macro whose entry function's body is on the PSW stack: argc and argv from the
// argument tail, the global statements, the entry function's initialisers, then the body.
void MacroStart(MacroRecord* r);
// The statement loop.
void MacroExec(MacroRecord* r);
// After a run: says once that the keys typed while it ran were left out (MACRO11), when some were
// and no stop message has said so.
void MacroKeysDroppedTell(MacroRecord* r);
// Runs a call statement or call operand.
void MacroCall(MacroRecord* r, MacroFunction* frame, MacroStmt* node);
// A PSW from the session's pool pushed on the record's stack, or null after "out of PSWs" (at).
PSW* PswNew(MacroRecord* r, MacroFunction* function, MacroStmt* first, MacroStmt* at);
// Returns a PSW to the pool.
void PswDestroy(MacroRecord* r, PSW* psw);
// Pops and returns every PSW left on the record's stack.
void MacroPswUnwind(MacroRecord* r);
void MacroFramePush(MacroRecord* r, MacroFunction* f, MacroStmt* node);
void MacroFramePop(MacroRecord* r, MacroFunction* f);
// The trace prompt before a statement of a traced function.
void MacroTraceStep(MacroRecord* r, MacroFunction* f, MacroStmt* st);
// The id (1..55) of a built-in function name, or 0.
int MacroBuiltinId(const char* name);
// The name of built-in id 1..55, or null outside the table.
const char* MacroBuiltinName(int id);

// ---- values ----
// The text value of an operand node, or null for a node without value.
const char* MacroOperandValue(MacroRecord* r, MacroFunction* frame, MacroStmt* node);
// Sets RESULT to the node's value and returns RESULT's text.
const char* MacroEvalToResult(MacroRecord* r, MacroFunction* frame, MacroStmt* node);
void MacroArithExec(MacroRecord* r, MacroFunction* frame, MacroStmt* node);
void MacroAssignExec(MacroRecord* r, MacroFunction* frame, MacroStmt* node);
// 1 for a text made of an optional - and one or more digits.
bool MacroIsIntegerText(const char* text);
// 1 or 0 for a condition chain.
int MacroCondEval(MacroRecord* r, MacroFunction* frame, MacroStmt* chain);
