// DLL entry points registered and called by macros. The DLLs load along the safe search order,
// and the session variable ZMACRO.DLLCALLS set to FALSE turns both built-ins off.
#include "macro/dllep.h"

#include <cstring>
#include <string>

#include "core/memory.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "edit/editrec.h"

#ifndef LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR
#define LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR 0x00000100
#endif
#ifndef LOAD_LIBRARY_SEARCH_DEFAULT_DIRS
#define LOAD_LIBRARY_SEARCH_DEFAULT_DIRS 0x00001000
#endif

// false after the message when the option turns DLL calls off.
static bool DllCallsAllowed(MacroRecord* r, MacroStmt* call) {
    const char* option = VarGet(r->root->session, "ZMACRO.DLLCALLS");
    // An unset variable leaves DLL calls on, and so does any value but FALSE; the letter case of
    // FALSE does not matter.
    if (!option || _stricmp(option, "FALSE") != 0) return true;
    RtError(r, call, "RUNTIME: DLL calls are turned off (option ZMACRO.DLLCALLS)");
    return false;
}

HMODULE DllLoadSafe(const char* name) {
    bool path = strpbrk(name, "\\/:") != nullptr;
    // Windows accepts the load-dir flag only together with a full path, so a bare name has to go
    // without it. With the flag, the DLLs that the loaded one depends on are looked for in its
    // folder too.
    DWORD flags = LOAD_LIBRARY_SEARCH_DEFAULT_DIRS | (path ? LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR : 0);
    return LoadLibraryExA(name, nullptr, flags);
}

// Answers with the row's handle. A failure records an error and gives null, while an empty DLL
// name, entry point or return word gives an empty answer and no error. The row is built only after
// every check has passed, so a refused registration leaves the registry as it was.
const char* DllEpRegister(MacroRecord* r, MacroFunction* frame, MacroStmt* call) {
    if (RtArgCount(call) != 4) {
        RtError(r, call, "RUNTIME: four parameters required, P1=DLL-name, P2=EP-name, P3=return-bool, P4=parm-count");
        return nullptr;
    }
    std::string dll = RtText(r, frame, call, 0, (size_t)-1), ep = RtText(r, frame, call, 1, (size_t)-1);
    std::string returns = RtText(r, frame, call, 2), count = RtText(r, frame, call, 3);
    if (r->errorCode) return nullptr;
    if (dll.empty() || ep.empty() || returns.empty()) return RtAnswer("");
    // Asked before the load, because loading a DLL already runs its start-up code.
    if (!DllCallsAllowed(r, call)) return nullptr;
    if (dll.size() > 255 || ep.size() > 31) {  // longer than a row holds: such a DLL is not found
        RtError(r, call, dll.size() > 255 ? "RUNTIME: DLL not found" : "RUNTIME: DLL found but entrypoint not found");
        return nullptr;
    }
    // A pair registered before answers with its old handle, and its row keeps the return kind and
    // parameter count of the first registration. The comparison is case-sensitive, so another
    // spelling of the same DLL does not match.
    for (int i = 0; i < r->dllCount; i++) {
        DllEntryPoint* row = static_cast<DllEntryPoint*>(r->dllEntries[i]);
        if (row && dll == row->dllName && ep == row->epName) return RtAnswer(std::to_string(i + 1));
    }
    HMODULE module = DllLoadSafe(dll.c_str());
    if (!module) {
        RtError(r, call, "RUNTIME: DLL not found");
        return nullptr;
    }
    FARPROC entry = GetProcAddress(module, ep.c_str());
    if (!entry) {
        RtError(r, call, "RUNTIME: DLL found but entrypoint not found");
        return nullptr;
    }
    if (returns != "TRUE" && returns != "FALSE") {
        RtError(r, call, "RUNTIME: 'returns' parm must be 'TRUE' or 'FALSE'");
        return nullptr;
    }
    if (r->dllCount >= MACRO_DLL_SLOTS) {
        RtError(r, call, "RUNTIME: DLL entrypoint registry full");
        return nullptr;
    }
    DllEntryPoint* row = static_cast<DllEntryPoint*>(MemAlloc(sizeof(DllEntryPoint)));
    memset(row, 0, sizeof *row);
    row->entry = entry;
    row->returnsText = returns == "TRUE";
    row->parmCount = RtNumber(count.c_str());
    // Both copies fit because of the length test above: 255 characters and the terminator fill the
    // 256 bytes of dllName, 31 and the terminator the 32 of epName.
    strcpy(row->dllName, dll.c_str());
    strcpy(row->epName, ep.c_str());
    // The first row goes to index 0, and the raised count makes its answer 1; DllEpCall undoes
    // this with handle - 1.
    r->dllEntries[r->dllCount++] = row;
    return RtAnswer(std::to_string(r->dllCount));
}

// The focus back where it was before the call: a DLL may have shown windows of its own.
static void FocusRestore(SessionContext* s) {
    TaskNode* top = s ? reinterpret_cast<TaskNode*>(s->taskList.head) : nullptr;
    if (top && top->kind == TASK_FLIST)
        UiFocus(s, nullptr, UI_FOCUS_CMDFIELD);
    else if (top && top->kind == TASK_EDIT && top->edit)
        UiFocus(s, top->edit, top->edit->focusPlace == 3 ? UI_FOCUS_EDITAREA : UI_FOCUS_CMDFIELD);
    else
        UiFocus(s, nullptr, UI_FOCUS_MAIN);
}

// Turns the first argument back into a row and calls its entry point through a function type with
// as many text pointers as were given. After any error it gives null and the DLL is not entered.
const char* DllEpCall(MacroRecord* r, MacroFunction* frame, MacroStmt* call) {
    int n = RtArgCount(call);
    if (n == 0) {
        RtError(r, call, "RUNTIME: one parameter required, P1=DLL-entrypoint-handle (see DllEpRegister)");
        return nullptr;
    }
    std::string handleText = RtText(r, frame, call, 0);
    if (r->errorCode) return nullptr;
    int32_t handle = RtNumber(handleText.c_str());
    // The limit is the size of the table and not dllCount, so with two rows registered the handle
    // 5 passes here; the null test on the row is there for that case.
    if (handle <= 0 || handle > MACRO_DLL_SLOTS) {
        RtError(r, call, "RUNTIME: invalid DLL entrypoint handle value");
        return nullptr;
    }
    DllEntryPoint* row = static_cast<DllEntryPoint*>(r->dllEntries[handle - 1]);
    if (!row) {
        RtError(r, call, "RUNTIME: DLL entrypoint handle refers to NULL entrypoint");
        return nullptr;
    }
    // The texts after the handle, at most eight; each keeps its own copy for the call.
    std::string texts[DLLEP_ARGS_MAX];
    int given = n - 1 < DLLEP_ARGS_MAX ? n - 1 : DLLEP_ARGS_MAX;
    for (int i = 0; i < given; i++) texts[i] = RtText(r, frame, call, i + 1, (size_t)-1);
    if (r->errorCode) return nullptr;
    if (given != row->parmCount) {
        RtError(r, call, "RUNTIME: number of parms passed does not match DLL entrypoint registry entry");
        return nullptr;
    }
    // Asked again for each call, since the option may have been set to FALSE after the
    // registration.
    if (!DllCallsAllowed(r, call)) return nullptr;
    const char* a[DLLEP_ARGS_MAX];
    // The pointers lead into texts, which lives only until this function returns, so a DLL must
    // copy what it wants to keep.
    for (int i = 0; i < DLLEP_ARGS_MAX; i++) a[i] = texts[i].c_str();
    // The calling convention is part of the contract with the DLL: in a 32-bit program an entry
    // point built as __stdcall would leave the stack unbalanced after the call.
    typedef const char*(__cdecl * Fn0)();
    typedef const char*(__cdecl * Fn1)(const char*);
    typedef const char*(__cdecl * Fn2)(const char*, const char*);
    typedef const char*(__cdecl * Fn3)(const char*, const char*, const char*);
    typedef const char*(__cdecl * Fn4)(const char*, const char*, const char*, const char*);
    typedef const char*(__cdecl * Fn5)(const char*, const char*, const char*, const char*, const char*);
    typedef const char*(__cdecl * Fn6)(const char*, const char*, const char*, const char*, const char*, const char*);
    typedef const char*(__cdecl * Fn7)(const char*, const char*, const char*, const char*, const char*, const char*,
                                       const char*);
    typedef const char*(__cdecl * Fn8)(const char*, const char*, const char*, const char*, const char*, const char*,
                                       const char*, const char*);
    typedef void (*AnyFn)(void);  // the generic function type, castable to each form without warning
    AnyFn f = reinterpret_cast<AnyFn>(row->entry);
    // For an entry registered with FALSE this may end up holding a meaningless value, so it is
    // followed only when returnsText is set.
    const char* back = nullptr;
    switch (given) {
    case 0: back = reinterpret_cast<Fn0>(f)(); break;
    case 1: back = reinterpret_cast<Fn1>(f)(a[0]); break;
    case 2: back = reinterpret_cast<Fn2>(f)(a[0], a[1]); break;
    case 3: back = reinterpret_cast<Fn3>(f)(a[0], a[1], a[2]); break;
    case 4: back = reinterpret_cast<Fn4>(f)(a[0], a[1], a[2], a[3]); break;
    case 5: back = reinterpret_cast<Fn5>(f)(a[0], a[1], a[2], a[3], a[4]); break;
    case 6: back = reinterpret_cast<Fn6>(f)(a[0], a[1], a[2], a[3], a[4], a[5]); break;
    case 7: back = reinterpret_cast<Fn7>(f)(a[0], a[1], a[2], a[3], a[4], a[5], a[6]); break;
    case 8: back = reinterpret_cast<Fn8>(f)(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]); break;
    }
    // Read at once, before anything else runs.
    std::string answer = row->returnsText && back ? std::string(back, strnlen(back, 1023)) : std::string();
    // Comes after the copy of the answer, because moving the focus can run other code while the
    // returned text still belongs to the DLL.
    FocusRestore(r->root->session);
    return RtAnswer(answer);
}
