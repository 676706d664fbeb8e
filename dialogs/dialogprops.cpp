// The table-driven step that applies a definition's object property for either dialect.
#include "dialogs/dialogprops.h"

#include <cassert>
#include <cstdint>
#include <cstring>

#include "core/session.h"
#include "core/vars.h"

const char kDialogNoValue[] = "Dialog %s: %s keyword specified with no value";

namespace {

const char* KeywordWord(const DialogKeyword* keys, int code) {
    for (const DialogKeyword* k = keys; k->code; k++)
        if (k->code == code) return k->keyword;
    return "";
}

template <class T> T* Member(DialogObj* o, size_t offset) {
    return reinterpret_cast<T*>(reinterpret_cast<char*>(o) + offset);
}

}  // namespace

int DialogPropApply(SessionContext* s, const DialogPropForm& form, const char* dialogName, DialogObj* o, int code,
                    const char* value) {
    if (const char* refusal = DialogKeywordRefusal(form.places, code, o->type)) {
        form.say(s, "", refusal, dialogName);
        return -1;
    }
    const DialogPropRow* row = form.rows;
    while (row->code && row->code != code) row++;
    if (!row->code) return 1;
    const char* word = KeywordWord(form.keys, code);
    if (row->noValue && !value[0]) {
        form.say(s, "", row->noValue, dialogName, word);
        return -1;
    }
    const bool ref = value[0] == '&';
    switch (row->kind) {
    case DLGPROP_OWN: return 1;
    case DLGPROP_FLAG: {
        const int yes = DialogYesNo(value);
        if (yes >= 0) {
            *Member<uint32_t>(o, row->field) = static_cast<uint32_t>(yes);
            return 0;
        }
        char shown[DLG_SCAN_VALUE_MAX + 1];
        StrCopyField(shown, value);
        if (form.invalidUpper) StrUpper(shown);
        form.say(s, "", "Dialog %s: invalid value, %s=%s", dialogName, word, shown);
        return -1;
    }
    case DLGPROP_TEXT: DialogStrSet(Member<char*>(o, row->field), value); return 0;
    case DLGPROP_TEXT_OR_REF:
        if (ref) return DialogRefStore(s, dialogName, Member<char>(o, row->ref), value) ? -1 : 0;
        DialogStrSet(Member<char*>(o, row->field), value);
        return 0;
    case DLGPROP_CELL:
        if (ref) {
            if (DialogRefStore(s, dialogName, Member<char>(o, row->ref), value)) return -1;
            *Member<int32_t>(o, row->field) = 1;
            return 0;
        }
        if (form.literalForgetsRef) Member<char>(o, row->ref)[0] = '\0';
        *Member<int32_t>(o, row->field) = DialogNumber(value);
        return 0;
    case DLGPROP_COLOR: {
        if (ref) {
            if (DialogRefStore(s, dialogName, Member<char>(o, row->ref), value)) return -1;
            o->colorGiven = static_cast<uint32_t>(form.refColorGiven);
            return 0;
        }
        if (form.literalForgetsRef) Member<char>(o, row->ref)[0] = '\0';
        DialogNumberPair(value, &o->fg, &o->bg);
        const int bad = DialogColorFaults(o->fg, o->bg);
        const int bits[] = {DLGCOLOR_FG, DLGCOLOR_BG, DLGCOLOR_SAME};
        for (int i = 0; i < 3; i++) {
            if (!(bad & bits[i])) continue;
            form.say(s, "", form.colorFaults[i], dialogName);
            if (form.colorFirstOnly) break;
        }
        if (bad) return -1;
        o->colorGiven = 1;
        return 0;
    }
    case DLGPROP_REF:
        if (!ref) {
            form.say(s, "", "Dialog %s: %s keyword value must be in form '&varname'", dialogName, word);
            return -1;
        }
        return DialogRefStore(s, dialogName, Member<char>(o, row->field), value) ? -1 : 0;
    default: assert(!"property row of no kind"); return 1;
    }
}

const char* DialogPropTextRead(SessionContext* s, const DialogPropForm& form, const char* dialogName, int code,
                               char* field, const char* value) {
    const char* text = value;
    if (value[0] == '&') {
        if (DialogRefStore(s, dialogName, field, value)) return nullptr;
        text = VarGet(s, field);
    }
    if (!text[0]) {
        form.say(s, "", kDialogNoValue, dialogName, KeywordWord(form.keys, code));
        return nullptr;
    }
    return text;
}
