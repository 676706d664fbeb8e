// Macro variables: creation, values, arrays and their elements, and name resolution at run time.
#include "macro/macrovar.h"

#include <cstring>

#include "core/memory.h"
#include "macro/macroexec.h"
#include "macro/macrorun.h"

// Finds variables by walking a list and comparing names; the list links run through a node at the
// start of each variable. Array elements are variables too, but they hang in a chain of chunks
// that the array owns, filled in order without gaps. At run time MacroVarResolve takes a reference
// to MacroVarLookup and, for a subscript, on to MacroElemResolve, which grows the array until the
// element exists. Null comes back both for an unknown name and after an error.
MacroVar* VarNew(MacroRecord* r, const char* name) {
    if (strlen(name) > 63) {
        char text[128];
        snprintf(text, sizeof text, "VarNew: name too long: %.80s", name);
        if (r->curLine)
            MacroError(r, r->curLine->fileName, r->curLine->lineNo, r->column, text);
        else
            MacroError(r, "Unknown file", 1, 1, text);
        return nullptr;
    }
    MacroVar* v = MemNew<MacroVar>();
    strcpy(v->name, name);
    return v;
}

void MacroVarFree(MacroRecord* r, MacroVar* v) {
    if (!v) return;
    MacroElemChunk* c = v->chunkFirst;
    int left = v->elemCount;
    while (c) {
        for (int i = 0; i < MACRO_ELEM_CHUNK && left > 0; i++, left--) MacroVarFree(r, c->elem[i]);
        MacroElemChunk* next = c->link;
        MemFree(c);
        c = next;
    }
    if (v->value) MemFree(v->value);
    MemFree(v);
}

void MacroVarListFree(MacroRecord* r, DList* list) {
    while (list->head) {
        MacroVar* v = reinterpret_cast<MacroVar*>(list->head);
        // The node is part of the variable's own memory, so it leaves the list before the variable
        // is freed.
        DListRemove(list, list->head);
        MacroVarFree(r, v);
    }
}

MacroVar* MacroVarElemAdd(MacroRecord* r, MacroVar* array) {
    if (array->elemCount >= MACRO_ARRAY_MAX) return nullptr;
    // The element is made before any chunk, so a failure here leaves the array as it was.
    MacroVar* e = VarNew(r, array->name);
    if (!e) return nullptr;
    e->type = array->type;
    // At a multiple of the chunk size the last chunk is full, or there is none yet.
    int pos = array->elemCount % MACRO_ELEM_CHUNK;
    if (pos == 0) {
        MacroElemChunk* c = MemNew<MacroElemChunk>();
        if (array->chunkLast)
            array->chunkLast->link = c;
        else
            array->chunkFirst = c;
        array->chunkLast = c;
    }
    array->chunkLast->elem[pos] = e;
    array->elemCount++;
    return e;
}

MacroVar* MacroVarFind(DList* list, const char* name) {
    for (DListNode* n = list->head; n; n = n->next) {
        MacroVar* v = reinterpret_cast<MacroVar*>(n);
        if (strcmp(v->name, name) == 0) return v;
    }
    return nullptr;
}

MacroVar* MacroVarElem(MacroVar* array, int k) {
    if (k < 0 || k >= array->elemCount) return nullptr;
    MacroElemChunk* c = array->chunkFirst;
    // The quotient counts the chunks to step over; the remainder is the slot in the one reached.
    for (int i = k / MACRO_ELEM_CHUNK; i > 0 && c; i--) c = c->link;
    return c ? c->elem[k % MACRO_ELEM_CHUNK] : nullptr;
}

void MacroVarSetText(MacroVar* v, const char* text) {
    if (!text || !*text) {
        if (v->value) v->value[0] = '\0';
        return;
    }
    size_t n = strlen(text);
    if ((size_t)v->valueCap < n + 1) {
        char* buffer = static_cast<char*>(MemAllocBytes((uint32_t)(n + 1)));
        if (v->value) MemFree(v->value);
        v->value = buffer;
        v->valueCap = (int32_t)(n + 1);
    }
    // The text may lie inside this very buffer; such a text already fits, so the buffer is not
    // freed under it.
    memmove(v->value, text, n + 1);
}

const char* MacroVarText(const MacroVar* v) { return v && v->value ? v->value : ""; }

MacroVar* MacroVarLookup(MacroRecord* r, MacroFunction* frame, const char* name) {
    if (strcmp(name, "RESULT") == 0) return r->result;
    // Globals come first, so a global hides a local of the same name.
    MacroVar* v = MacroVarFind(&r->globals, name);
    if (!v && frame) v = MacroVarFind(&frame->frame, name);
    return v;
}

MacroVar* MacroVarResolve(MacroRecord* r, MacroFunction* frame, MacroVarRef* ref) {
    if (!ref) return nullptr;
    MacroVar* v = MacroVarLookup(r, frame, ref->name);
    if (!v) return nullptr;
    // Without a frame the subscript is ignored and the variable itself is the answer.
    if (frame && ref->hasSubscript && ref->subscript) return MacroElemResolve(r, frame, v, ref->subscript, ref->subscript);
    return v;
}

MacroVar* MacroElemResolve(MacroRecord* r, MacroFunction* frame, MacroVar* array, MacroStmt* subscript,
                           MacroStmt* at) {
    const char* text = MacroEvalToResult(r, frame, subscript);
    if (r->errorCode) return nullptr;
    // An empty text or a sign ends here too, so -1 yields RESULT.
    if (*text < '0' || *text > '9') return r->result;
    // The index as far as digits go; anything at or past the limit is refused before it is grown.
    long k = 0;
    // Stopping at the limit also keeps k from overflowing on a long run of digits.
    for (const char* p = text; *p >= '0' && *p <= '9'; p++) {
        k = k * 10 + (*p - '0');
        if (k >= MACRO_ARRAY_MAX) break;
    }
    if (k >= MACRO_ARRAY_MAX) {
        char message[128];
        snprintf(message, sizeof message, "RUNTIME: array subscript %.40s exceeds the limit of %d", text,
                 MACRO_ARRAY_MAX - 1);
        MacroError(r, at->fileName, at->line, at->column, message);
        return nullptr;
    }
    // Subscript 5 on an array of 2 elements adds four, numbers 2 to 5.
    while (array->elemCount <= k)
        if (!MacroVarElemAdd(r, array)) return nullptr;
    return MacroVarElem(array, (int)k);
}
