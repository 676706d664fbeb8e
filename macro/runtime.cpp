// The RUNTIME library's table of handlers and the argument helpers shared by the built-ins.
#include "macro/runtime.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include "core/runtimebuf.h"
#include "macro/dllep.h"
#include "macro/macroexec.h"
#include "macro/macrorun.h"
#include "macro/macrovar.h"
#include "macro/rtfile.h"
#include "macro/rtstring.h"
#include "macro/service.h"

// In the order of the built-in table (ids 1 to 55).
static const RuntimeFn kHandlers[55] = {
    RtBeep, RtDate, DllEpCall, DllEpRegister, RtFileClose, RtFileCopy, RtFileDelete, RtFileExist,
    RtFileIsDir, RtFileOpen, RtFilePrint, RtFileRecRead, RtFileRecWrite, RtFileRename, RtFileStatus,
    RtGetEnv, RtMsg, RtMsgWithId, RtNegate, RtPutEnv, RtRandInRange, VynService, StrCat, StrCenter,
    StrCmp, StrCompose, StrCpy, StrDelSubstr, StrFindLast, StrFindSubstr, StrGenStr, StrGetSubstr,
    StrInsSubstr, StrIntegrate, StrIsAlnum, StrIsAlpha, StrIsDigit, StrIsInSet, StrIsLower, StrIsUpper,
    StrLen, StrLwr, StrNCmp, StrNCpy, StrOvlSubstr, StrParse, StrParseWord, StrParseX, StrRev,
    StrStripLeading, StrStripTrailing, StrTranspose, StrUpr, RtTime, RtTrace,
};

// Ids count from 1 and the table from 0, so id 23 gives kHandlers[22], which is StrCat. Ids such
// as 0 or 56 are turned away before the index is formed, and the caller has to test for null.
RuntimeFn RuntimeHandler(int id) {
    if (id < 1 || id > 55) return nullptr;
    return kHandlers[id - 1];
}

int RtArgCount(const MacroStmt* call) {
    int n = 0;
    for (const MacroStmt* a = call->list1First; a; a = a->link) n++;
    return n;
}

// Follows i links from the first argument, so a call with two arguments gives null for i = 2.
MacroStmt* RtArg(const MacroStmt* call, int i) {
    MacroStmt* a = call->list1First;
    while (a && i-- > 0) a = a->link;
    return a;
}

// A missing value and an empty one both come back as "", so a caller that must tell them apart
// looks at RtArgCount or r->errorCode.
std::string RtText(MacroRecord* r, MacroFunction* frame, const MacroStmt* call, int i, size_t limit) {
    const char* v = MacroOperandValue(r, frame, RtArg(call, i));
    std::string text = v ? v : "";
    if (text.size() > limit) text.resize(limit);
    return text;
}

int32_t RtNumber(const char* text) {
    // strtoll stops at its own 64-bit limits, so a text such as "3000000000" ends as 2147483647
    // instead of wrapping.
    long long v = strtoll(text ? text : "", nullptr, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return (int32_t)v;
}

void RtError(MacroRecord* r, const MacroStmt* call, const char* text) {
    MacroError(r, call->fileName, call->line, call->column, text);
}

MacroVar* RtVarArg(MacroRecord* r, MacroFunction* frame, const MacroStmt* call, int i, const char* notVar,
                   const char* unresolved) {
    MacroStmt* a = RtArg(call, i);
    if (!a || a->type != MST_VAR) {
        RtError(r, call, notVar);
        return nullptr;
    }
    MacroVar* v = MacroVarResolve(r, frame, static_cast<MacroVarRef*>(a->operand1));
    // An error the lookup has already recorded is kept, and the general message is added only when
    // there is none.
    if (!v && !r->errorCode) RtError(r, call, unresolved);
    return r->errorCode ? nullptr : v;
}

// The next call overwrites the same buffer, so a caller that needs an answer for longer must copy
// it.
const char* RtAnswer(const std::string& text) {
    size_t n = text.size() < (size_t)RUNTIME_RESULT_SIZE - 1 ? text.size() : (size_t)RUNTIME_RESULT_SIZE - 1;
    memcpy(RuntimeResultBuffer, text.data(), n);
    RuntimeResultBuffer[n] = 0;
    return RuntimeResultBuffer;
}
