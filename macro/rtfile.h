// The RUNTIME file, environment and message functions: files through numbered handles, whole-file
// services, the process environment, messages, the clock, a random number, a beep, NEGATE and TRACE.
#pragma once
#include "macro/runtime.h"

const char* RtBeep(MacroRecord* r, MacroFunction* frame, MacroStmt* call);
const char* RtDate(MacroRecord* r, MacroFunction* frame, MacroStmt* call);
const char* RtFileClose(MacroRecord* r, MacroFunction* frame, MacroStmt* call);
const char* RtFileCopy(MacroRecord* r, MacroFunction* frame, MacroStmt* call);
const char* RtFileDelete(MacroRecord* r, MacroFunction* frame, MacroStmt* call);
const char* RtFileExist(MacroRecord* r, MacroFunction* frame, MacroStmt* call);
const char* RtFileIsDir(MacroRecord* r, MacroFunction* frame, MacroStmt* call);
const char* RtFileOpen(MacroRecord* r, MacroFunction* frame, MacroStmt* call);
const char* RtFilePrint(MacroRecord* r, MacroFunction* frame, MacroStmt* call);
const char* RtFileRecRead(MacroRecord* r, MacroFunction* frame, MacroStmt* call);
const char* RtFileRecWrite(MacroRecord* r, MacroFunction* frame, MacroStmt* call);
const char* RtFileRename(MacroRecord* r, MacroFunction* frame, MacroStmt* call);
const char* RtFileStatus(MacroRecord* r, MacroFunction* frame, MacroStmt* call);
const char* RtGetEnv(MacroRecord* r, MacroFunction* frame, MacroStmt* call);
const char* RtMsg(MacroRecord* r, MacroFunction* frame, MacroStmt* call);
const char* RtMsgWithId(MacroRecord* r, MacroFunction* frame, MacroStmt* call);
const char* RtNegate(MacroRecord* r, MacroFunction* frame, MacroStmt* call);
const char* RtPutEnv(MacroRecord* r, MacroFunction* frame, MacroStmt* call);
const char* RtRandInRange(MacroRecord* r, MacroFunction* frame, MacroStmt* call);
const char* RtTime(MacroRecord* r, MacroFunction* frame, MacroStmt* call);
const char* RtTrace(MacroRecord* r, MacroFunction* frame, MacroStmt* call);

// 1 for a mode string the C library's fopen accepts: r, w or a, then at most one + and at most
// one of b and t, in either order.
int RtFileModeValid(const char* mode);
