// The steps both dialects take with an object of a definition as its dialog is shown and answered:
// its &-values read in the dialect's order and words, and a field's text taken or refused.
#pragma once
#include <cstddef>
#include <cstdint>

#include "dialogs/dialogdef.h"

// How a dialect reads an object's &-values when its dialog is shown.
struct DialogShownForm {
    void (*say)(SessionContext* s, const char* msgId, const char* format, ...);
    const char* nameTooLong;  // a NAME that does not fit: %s the dialog, then the name
    // Tells a COLOR &-value's fault (faults: DialogColorFaults of the pair read, bg the background
    // read) before the default black on white is taken.
    void (*colorRefused)(SessionContext* s, const char* dialogName, int faults, int32_t bg);
    // The width a WIDTH &-value gives (null: the variable's number).
    int32_t (*widthOf)(SessionContext* s, const DialogObj* o);
    int colorBeforeName;  // 1: the COLOR is read before the NAME (their refusals come in that order)
};
// Reads the object's &-values: CHOICES, POPUP, COL, ROW and DEPTH plainly, its NAME, COLOR and
// WIDTH as the form says.
void DialogObjShownRead(SessionContext* s, const DialogShownForm& form, const char* dialogName, DialogObj* o);

// How a dialect words the refusal of a field's text and says it: each %s the field's name, then
// (where showsText) the text as shown; range's %d %d the field's RANGE; notAChoice's %s the text as
// shown, upper-cased.
struct DialogFieldWords {
    const char* required;
    const char* notInteger;
    const char* range;
    int showsText;
    void (*say)(SessionContext* s, const char* msgId, const char* text);
    // An INPUT_CHOICE's text that is none of its choices (null: any text is taken).
    const char* notAChoice = nullptr;
};
// A field's text (of an INPUT_NUMBER, INPUT_TEXT or INPUT_CHOICE) as the dialog's answer takes it:
// stored in the field's variable when DialogFieldFault finds nothing wrong (DLGFIELD_OK), else
// that fault, after its refusal was said (a refusal that shows the text shows a PASSWORD's as
// stars, one a character). Where the words refuse a choice, one that is none of the field's is
// refused first (DLGFIELD_NOT_A_CHOICE).
int DialogFieldAnswer(SessionContext* s, const DialogFieldWords& w, const DialogObj* o, const char* text);
