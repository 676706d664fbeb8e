// An object's &-values read as its dialog is shown, and the refusal of a field's text, each in a
// dialect's order and words.
#include "dialogs/dialogshown.h"

#include <cstdio>

#include "core/session.h"
#include "core/vars.h"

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
    DialogObjRefsRead(s, o);
    if (form.colorBeforeName) ColorRead(s, form, dialogName, o);
    DialogObjNameRead(s, form.say, form.nameTooLong, dialogName, o);
    if (!form.colorBeforeName) ColorRead(s, form, dialogName, o);
    if (o->widthVar[0]) o->width = form.widthOf ? form.widthOf(s, o) : DialogNumber(VarGet(s, o->widthVar));
}

void DialogFieldRefusal(const DialogFieldWords& w, int fault, const DialogObj* o, const char* shown, char* out,
                        size_t size) {
    switch (fault) {
    case DLGFIELD_REQUIRED: snprintf(out, size, w.required, o->name); return;
    case DLGFIELD_NOT_INTEGER:
        if (w.showsText) snprintf(out, size, w.notInteger, o->name, shown);
        else snprintf(out, size, w.notInteger, o->name);
        return;
    case DLGFIELD_RANGE:
        if (w.showsText) snprintf(out, size, w.range, o->name, shown, o->rangeMin, o->rangeMax);
        else snprintf(out, size, w.range, o->name, o->rangeMin, o->rangeMax);
        return;
    default: out[0] = '\0'; return;
    }
}
