// The macro run driver: a verb found in no command table runs the macro of that name, and the
// errors of a run are written to the macro error file and shown.
#pragma once
#include <cstdio>

#include "macro/macro.h"

struct SessionContext;

// Runs the macro that the command text names (its first word, or a path), with the rest of the
// text as its argument tail: 0 when it ran without error, -1 otherwise.
int MacroRun(SessionContext* s, const char* text);
// The first half of MacroRun: finds, loads, lexes and compiles the macro; null when its source was
// not found (after the message). *result is 0, or -1 when a stage failed.
MacroRecord* MacroPrepare(SessionContext* s, const char* text, int* result);
// The second half: runs a prepared macro (when it compiled), closes the files the run opened,
// shows its errors and releases the record. MacroRun's result.
int MacroRunFinish(MacroRecord* r, int result);
// Records one error of a run in the macro error file (or shows it when the file cannot be made).
void MacroError(MacroRecord* r, const char* fileName, int line, int column, const char* text);
// After a run: shows its errors when there were any, then releases the record.
void MacroErrorShow(MacroRecord* r);
// Releases a record with everything it owns.
void MacroRecordFree(MacroRecord* r);
// The session's macro root, made at its first use.
MacroRoot* MacroRootGet(SessionContext* s);
// Releases the session's macro root (closing the files macros left open); the session ends.
void MacroRootFree(SessionContext* s);
// Puts a file a macro opened into a free handle slot owned by the run of r: the handle 1..32, or
// 0 when every slot is taken (the file is then left to the caller).
int MacroFileSlotTake(MacroRecord* r, FILE* f);
