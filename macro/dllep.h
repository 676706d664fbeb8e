// DLLEPREGISTER and DLLEPCALL: entry points of DLLs registered by a macro and called with 0 to 8
// texts. The rows live in the macro record (freed with it); the DLLs stay loaded.
#pragma once
#include <windows.h>

#include <cstdint>

#include "macro/runtime.h"

const int DLLEP_ARGS_MAX = 8;

// One registered entry point; handle = its place in the record's rows, from 1.
struct DllEntryPoint {
    FARPROC entry;       // as GetProcAddress gave it
    int32_t parmCount;   // text arguments, as registered
    uint32_t returnsText;
    char dllName[256];
    char epName[32];
};

const char* DllEpRegister(MacroRecord* r, MacroFunction* frame, MacroStmt* call);
const char* DllEpCall(MacroRecord* r, MacroFunction* frame, MacroStmt* call);
// Loads a DLL without ever looking in the current directory: a bare name from the program's
// folder and the system folders, a path from that path's folder and the system folders.
HMODULE DllLoadSafe(const char* name);
