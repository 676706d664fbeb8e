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
    DLGPROP_NAME,        // a name into its 32-byte field (one too long is cut and told), or the variable
                         // an &-value names into the ref member
    // Texts read at once, given or from the variable an &-value names (its name into the ref
    // member), refused when empty:
    DLGPROP_LABEL,       // the LABEL text (a check box's own text, where the form says so)
    DLGPROP_RANGE,       // "min,max" into rangeMin and rangeMax, with their checks
    DLGPROP_TYPE,        // a TYPE word into the object type (what else a type sets is the dialect's)
};

// The object keywords of either dialect, by one code each (a dialect's DialogKeyword table gives
// the words it knows).
enum {
    DLGKW_ANNOTATE = 1, DLGKW_CANCEL, DLGKW_CHOICES, DLGKW_COL, DLGKW_COLOR, DLGKW_COMMAND, DLGKW_COMMIT,
    DLGKW_DEFAULT, DLGKW_DEPTH, DLGKW_FOCUS, DLGKW_HSCROLL, DLGKW_LABEL, DLGKW_LOWCASE, DLGKW_MODIFIABLE,
    DLGKW_MULTICOL, DLGKW_MULTISELECT, DLGKW_NAME, DLGKW_PASSWORD, DLGKW_POPUP, DLGKW_RANGE, DLGKW_REQUIRED,
    DLGKW_ROW, DLGKW_SORT, DLGKW_TEXT, DLGKW_TYPE, DLGKW_UPCASE, DLGKW_VAR, DLGKW_VSCROLL, DLGKW_WIDTH,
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

// A dialect's properties: its own rows (those of CHOICES, COL, COLOR, HSCROLL, LABEL, LOWCASE, NAME,
// PASSWORD, POPUP, RANGE, REQUIRED, ROW, SORT, TEXT, TYPE, UPCASE, VAR and WIDTH, which both dialects
// set alike, are the one step's own), its keyword words (naming a keyword in a refusal), where its
// keywords may stand, and how it words and keeps values.
struct DialogPropForm {
    const DialogPropRow* rows;
    const DialogKeyword* keys;
    const DialogKeywordPlace* places;
    int invalidUpper;        // a flag's word that is neither YES nor NO, or a TYPE word of no type, is
                             // named upper-cased
    int literalForgetsRef;   // a literal cell value forgets an earlier &-value's variable
    void (*say)(SessionContext* s, const char* msgId, const char* format, ...);
    // A literal COLOR's refusals (%s the dialog): foreground or background outside 0..15, or the
    // two alike. Of a COLOR's or a RANGE's faults each is said, or only the first where
    // firstFaultOnly.
    const char* colorFaults[3];
    int firstFaultOnly;
    int refColorGiven;  // an &-value counts as a COLOR given (else only a literal does)
    const char* nameTooLong;  // a NAME cut to its field: %s the dialog, then the name
    int boolLabelIsText;      // a check box's LABEL is its TEXT
    size_t labelMax;          // a LABEL read is cut to so many characters (0: none)
    int typeSynonyms;         // the TYPE words take the synonyms (CHECKBOX, COMBO, INPUT)
    int typeKept;             // a TYPE word of no type leaves a type given before, without a word
};

// Applies the value of keyword code to the object of the dialog named: 0 when it was set, 1 when
// it is the dialect's own step (a DLGPROP_OWN row, no row, or a type set, whose further settings
// are the dialect's), -1 after the refusal.
int DialogPropApply(SessionContext* s, const DialogPropForm& form, const char* dialogName, DialogObj* o, int code,
                    const char* value);
