// Macro variables: creation, values, arrays and their elements, and name resolution at run time.
#pragma once
#include "macro/macro.h"

// A new variable with that name, or null after "VarNew: name too long: %s" (over 63 characters).
MacroVar* VarNew(MacroRecord* r, const char* name);
// Releases the variable, its value and, for an array, every element. Null is ignored.
void MacroVarFree(MacroRecord* r, MacroVar* v);
// Releases every variable of a list and empties it.
void MacroVarListFree(MacroRecord* r, DList* list);
// Appends a new element to the array; null when the array is at MACRO_ARRAY_MAX elements.
MacroVar* MacroVarElemAdd(MacroRecord* r, MacroVar* array);
// The first variable of the list with exactly that name, or null.
MacroVar* MacroVarFind(DList* list, const char* name);
// Element k (from 0), or null when the array has fewer elements.
MacroVar* MacroVarElem(MacroVar* array, int k);
// Sets the value: null or empty empties it (a buffer keeps its size); the buffer only grows.
void MacroVarSetText(MacroVar* v, const char* text);
// The value as a text ("" when the variable has none).
const char* MacroVarText(const MacroVar* v);
// The variable a name denotes at run time (RESULT, a global, a local of the frame), or null.
MacroVar* MacroVarLookup(MacroRecord* r, MacroFunction* frame, const char* name);
// The variable a reference names at run time (frame: the running function, null in the global
// section), or null.
MacroVar* MacroVarResolve(MacroRecord* r, MacroFunction* frame, MacroVarRef* ref);
// The element a subscript names, growing the array; RESULT when the subscript is not a number;
// null after an error.
MacroVar* MacroElemResolve(MacroRecord* r, MacroFunction* frame, MacroVar* array, MacroStmt* subscript,
                           MacroStmt* at);
