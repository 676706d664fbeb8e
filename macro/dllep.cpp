// DLL entry points registered and called by macros: not built yet, each call says so.
#include "macro/dllep.h"

const char* DllEpRegister(MacroRecord* r, MacroFunction*, MacroStmt* call) {
    RtError(r, call, "RUNTIME: function DLLEPREGISTER is not available yet");
    return nullptr;
}

const char* DllEpCall(MacroRecord* r, MacroFunction*, MacroStmt* call) {
    RtError(r, call, "RUNTIME: function DLLEPCALL is not available yet");
    return nullptr;
}
