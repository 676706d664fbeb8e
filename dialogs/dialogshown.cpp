// An object's &-values read as its dialog is shown, and a field's text taken or refused, each in a
// dialect's order and words.
#include "dialogs/dialogshown.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/session.h"
#include "core/vars.h"
#include "dialogs/cellanswers.h"

namespace {

void ColorRead(SessionContext* s, const DialogShownForm& form, const char* dialogName, DialogObj* o) {
    if (!o->colorVar[0]) return;
    int32_t fg = 0, bg = 0;
    DialogNumberPair(VarGet(s, o->colorVar), &fg, &bg);
    if (const int faults = DialogColorFaults(fg, bg)) {
        form.colorRefused(s, dialogName, faults, bg);
        fg = 0;
        bg = 3;
        VarPut(s, o->colorVar, "0,3");
    }
    o->fg = fg;
    o->bg = bg;
    o->colorGiven = 1;
}

}  // namespace

void DialogObjShownRead(SessionContext* s, const DialogShownForm& form, const char* dialogName, DialogObj* o) {
    if (o->choicesVar[0]) DialogStrSet(&o->choices, VarGet(s, o->choicesVar));
    if (o->popupVar[0]) DialogStrSet(&o->popup, VarGet(s, o->popupVar));
    if (o->colVar[0]) o->col = DialogNumber(VarGet(s, o->colVar));
    if (o->rowVar[0]) o->row = DialogNumber(VarGet(s, o->rowVar));
    if (o->depthVar[0]) o->depth = DialogNumber(VarGet(s, o->depthVar));
    if (form.colorBeforeName) ColorRead(s, form, dialogName, o);
    // A name that does not fit is cut and told.
    if (o->nameVar[0]) {
        const char* v = VarGet(s, o->nameVar);
        if (StrCopyField(o->name, v) != 0) form.say(s, "", form.nameTooLong, dialogName, v);
    }
    if (!form.colorBeforeName) ColorRead(s, form, dialogName, o);
    if (o->widthVar[0]) o->width = form.widthOf ? form.widthOf(s, o) : DialogNumber(VarGet(s, o->widthVar));
}

int DialogFieldAnswer(SessionContext* s, const DialogFieldWords& w, const DialogObj* o, const char* text) {
    int fault = DialogFieldFault(o, text);
    // A password's refusal names it by stars only.
    const std::string stars = o->password ? std::string(strlen(text), '*') : "";
    const char* shown = o->password ? stars.c_str() : text;
    // The copy's target offers the targets of earlier copies and takes any other.
    if (w.notAChoice && o->type == DLGOBJ_CHOICE && strcmp(o->var, "ZCOPY.TO") != 0 && !DialogChoiceListed(o, text))
        fault = DLGFIELD_NOT_A_CHOICE;
    char refusal[1200];  // the longest text a field holds shown, with the words around it
    switch (fault) {
    case DLGFIELD_NOT_A_CHOICE: snprintf(refusal, sizeof refusal, w.notAChoice, StrUpperCopy(shown).c_str()); break;
    case DLGFIELD_OK: VarPut(s, o->var, text); return fault;
    case DLGFIELD_REQUIRED: snprintf(refusal, sizeof refusal, w.required, o->name); break;
    case DLGFIELD_NOT_INTEGER:
        if (w.showsText) snprintf(refusal, sizeof refusal, w.notInteger, o->name, shown);
        else snprintf(refusal, sizeof refusal, w.notInteger, o->name);
        break;
    default:  // DLGFIELD_RANGE
        if (w.showsText) snprintf(refusal, sizeof refusal, w.range, o->name, shown, o->rangeMin, o->rangeMax);
        else snprintf(refusal, sizeof refusal, w.range, o->name, o->rangeMin, o->rangeMax);
        break;
    }
    w.say(s, "", refusal);
    return fault;
}
