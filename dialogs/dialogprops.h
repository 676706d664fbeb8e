// Object properties by table: each dialect lists what its keywords set in the object record, and
// one step applies a keyword's value, refusing it where the object's type does not take it.
#pragma once
#include <cstddef>

#include "dialogs/dialogdef.h"

// What a keyword's value does to its field.
enum {
    DLGPROP_OWN = 1,     // the dialect's own step (after the empty-value refusal, when the row has one)
    DLGPROP_FLAG,        // YES or NO into a uint32_t
    DLGPROP_TEXT,        // an owned text (char*)
    DLGPROP_TEXT_OR_REF, // an owned text, or the variable an &-value names
    DLGPROP_CELL,        // a number (int32_t), or 1 with the variable an &-value names, read when shown
    DLGPROP_REF,         // only the variable an &-value names
    DLGPROP_COLOR,       // "fg,bg" into fg and bg, or the variable an &-value names into the ref member
};

// A keyword's row; a table ends with a row whose code is 0.
struct DialogPropRow {
    int code;
    int kind;               // DLGPROP_*
    size_t field;           // offsetof the DialogObj member the value sets
    size_t ref;             // DLGPROP_TEXT_OR_REF, DLGPROP_CELL: offsetof the member an &-value's variable goes to
    const char* noValue;    // the refusal of an empty value (%s the dialog, then the keyword); null: none
};
// "Dialog %s: %s keyword specified with no value"
extern const char kDialogNoValue[];

// A dialect's properties: its rows, its keyword words (naming a keyword in a refusal), where its
// keywords may stand, and how it words and keeps values.
struct DialogPropForm {
    const DialogPropRow* rows;
    const DialogKeyword* keys;
    const DialogKeywordPlace* places;
    int invalidUpper;        // a flag's word that is neither YES nor NO is named upper-cased
    int literalForgetsRef;   // a literal cell value forgets an earlier &-value's variable
    void (*say)(SessionContext* s, const char* msgId, const char* format, ...);
    // A literal COLOR's refusals (%s the dialog): foreground or background outside 0..15, or the
    // two alike; each that applies is said, or only the first where colorFirstOnly.
    const char* colorFaults[3];
    int colorFirstOnly;
    int refColorGiven;  // an &-value counts as a COLOR given (else only a literal does)
};

// Applies the value of keyword code to the object of the dialog named: 0 when it was set, 1 when
// it is the dialect's own step (a DLGPROP_OWN row, or no row), -1 after the refusal.
int DialogPropApply(SessionContext* s, const DialogPropForm& form, const char* dialogName, DialogObj* o, int code,
                    const char* value);

// The text of a keyword whose &-value is read at once (LABEL, RANGE): the value, or the value of
// the variable an &-value names (its name kept in field); null after the refusal of a name too
// long, or of an empty text (kDialogNoValue naming the keyword, said by the form's say).
const char* DialogPropTextRead(SessionContext* s, const DialogPropForm& form, const char* dialogName, int code,
                               char* field, const char* value);
