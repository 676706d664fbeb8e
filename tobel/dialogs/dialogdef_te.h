// Dialog definitions of TobelEdition's dialect: reading a VynDialog.<name>.txt file (or a text a
// macro handed over) into one DialogDefTe with its DialogObjTe list, every fault shown and refused.
#pragma once
#include <cstdint>

#include "core/lists.h"
#include "dialogs/dialogdef.h"

struct SessionContext;

// The object types, by the shared type words' codes.
enum {
    DOBJ_BUTTON = DLGOBJ_BUTTON,
    DOBJ_INPUT_BOOL = DLGOBJ_BOOL,
    DOBJ_INPUT_CHOICE = DLGOBJ_CHOICE,
    DOBJ_INPUT_NUMBER = DLGOBJ_NUMBER,
    DOBJ_INPUT_TEXT = DLGOBJ_TEXT,
    DOBJ_LIST = DLGOBJ_LIST,
    DOBJ_OUTPUT = DLGOBJ_OUTPUT,
    DOBJ_SEPARATOR = DLGOBJ_SEPARATOR,
    DOBJ_STATIC = DLGOBJ_STATIC,
};

struct DialogObjTe {
    DListNode link;
    char* choices;  // owned texts, null when not given
    char* command;
    char* label;
    char* popup;
    char* text;
    int32_t type;          // DOBJ_*, 0 = not given
    int32_t lcmdCount;     // LIST: line commands collected at one ENTER
    int32_t rangeMin, rangeMax;
    int32_t row, col, width;  // dialog cells, from 1
    int32_t fieldNumber;      // 1.. for the input objects, 0 for others
    int32_t fg, bg;
    uint32_t required, annotate, password, hscroll, upcase, lowcase, sort;
    uint32_t colorGiven;
    char name[32];
    char var[64];
    char choicesVar[64], colVar[64], colorVar[64], labelVar[64], nameVar[64], popupVar[64], rangeVar[64],
        rowVar[64], widthVar[64];
};

struct DialogDefTe {
    DListNode link;
    DList objects;       // DialogObjTe in the order they were closed
    char name[32];       // upper case
    char title[96];
    char commitMacro[32];
};

// Reads and checks the definition of the dialog; null after its message(s).
DialogDefTe* DialogDefReadTe(SessionContext* s, const char* name);
// Frees the definition and its objects; the session's current dialog is cleared when it is this one.
void DialogDefFreeTe(SessionContext* s, DialogDefTe* def);
void DialogObjFreeTe(DialogObjTe* obj);
// A definition text handed over by a macro, read by the next DialogDefReadTe in place of the file
// (once); null forgets it.
void DialogDefTextSet(const char* text);
