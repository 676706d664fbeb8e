// The session variable pool: every option, dialog field and macro-visible value is a named text.
#pragma once
#include <cstdint>

#include "core/lists.h"

struct SessionContext;

const int VAR_NAME_MIN = 3;
const int VAR_NAME_MAX = 63;

struct SessionVar {
    DListNode link;      // bucket neighbours, ascending byte order of the names
    char* value;         // owned block of `capacity` bytes; null until the first non-empty value
    uint32_t nameLength;
    uint32_t capacity;   // multiple of 16; 0 while there is no block
    uint32_t persistent; // saved to the persistent-variables file
    char name[64];
};

struct VarTable {
    DList buckets[26];   // one per first letter
    uint32_t longestName;
};

SessionVar* VarFindOrCreate(SessionContext* s, const char* name);
const char* VarGet(SessionContext* s, const char* name);
int VarPut(SessionContext* s, const char* name, const char* value);
int VarExists(SessionContext* s, const char* name);
void VarDelete(SessionContext* s, const char* name);
void VarPushValue(SessionContext* s, const char* stack, const char* value);

// Convenience forms used throughout.
int VarIsTrue(SessionContext* s, const char* name);  // value is exactly "TRUE"
int VarPutInt(SessionContext* s, const char* name, long value);
long VarGetInt(SessionContext* s, const char* name);  // decimal value, 0 when not numeric
void VarSetPersistent(SessionContext* s, const char* name, int persistent);
// Sets the variable when it is empty (a null value leaves it as it is), then marks it persistent.
void VarPersistentDefault(SessionContext* s, const char* name, const char* value);

// The variables through which the encryption dialogs hand over a typed key. None of them is ever
// given to a macro, shown in a list or written to the persistent-variables file.
const int VAR_KEY_COUNT = 4;
extern const char* const g_varKeyNames[VAR_KEY_COUNT];
int VarHoldsKey(const char* name);  // 1 when name (any case) is one of g_varKeyNames

// The file of the persistent variables, in the user (or all-users) options directory.
const char* const PERSISTENT_VARS_FILE = "VynGlobalProfile.txt";
int PersistentVarsRead(SessionContext* s);
int PersistentVarsWrite(SessionContext* s);

void DsnVarsSet(SessionContext* s, const char* fileSpec);
// Copies a command text into target (targetSize bytes), replacing the &-references to system
// variables. The copy is bounded by targetSize; returns the length written.
int SysVarsExpand(SessionContext* s, const char* source, char* target, int targetSize);
// How SysVarsExpandFor puts a variable's value into the target: writes the formed value into out
// (outSize bytes) and returns 0, or returns -1 to refuse the value. quoted is 1 when the reference
// stands inside a stretch of the source enclosed in double quotes.
typedef int (*SysVarValueForm)(const char* value, int quoted, char* out, int outSize);
// As SysVarsExpand, with each variable's value formed by form. Returns the length written, or -1
// when form refused a value (refusedVar, refusedSize bytes, then names its variable) or the result
// did not fit into the target (refusedVar then empty).
int SysVarsExpandFor(SessionContext* s, const char* source, char* target, int targetSize, SysVarValueForm form,
                     char* refusedVar, int refusedSize);
