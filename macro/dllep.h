// DLLEPREGISTER and DLLEPCALL: entry points of DLLs registered by a macro and called with texts.
#pragma once
#include "macro/runtime.h"

const char* DllEpRegister(MacroRecord* r, MacroFunction* frame, MacroStmt* call);
const char* DllEpCall(MacroRecord* r, MacroFunction* frame, MacroStmt* call);
