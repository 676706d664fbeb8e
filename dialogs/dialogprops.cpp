// The table-driven step that applies a definition's object property for either dialect.
#include "dialogs/dialogprops.h"

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/session.h"
#include "core/vars.h"

// Applies one parsed keyword value to an object record. DialogPropApply first looks for a place
// that refuses the keyword on the object's type, then for the row that gives the value's kind and
// target offsets, and switches on that kind. Both lookups try the dialect's table before the
// shared one, so a dialect overrides a shared row by listing the same code. The outcome depends on
// keyword order, since the type consulted is the one the object holds at that moment.
const char kDialogNoValue[] = "Dialog %s: %s keyword specified with no value";

namespace {

// What a definition is told of each fault of a RANGE pair (%s its name).
const char kRangeNegative[] = "Dialog %s: RANGE, MIN value must be equal or greater than 0 (no negative numbers)";
const char kRangeOrder[] = "Dialog %s: RANGE, MIN value must be less or equal to MAX value";

// The keywords both dialects refuse alike on other object types, looked at after a dialect's own.
const DialogKeywordPlace kPlacesAlike[] = {
    {DLGKW_CHOICES, DialogTypes(DLGOBJ_CHOICE), 0, "Dialog %s: CHOICES only allowed on object type INPUT_CHOICE"},
    {DLGKW_POPUP, DialogTypes(DLGOBJ_LIST), 0, "Dialog %s: POPUP only allowed on object type LIST"},
    {DLGKW_RANGE, DialogTypes(DLGOBJ_NUMBER), 0, "Dialog %s: RANGE only allowed on object type INPUT_NUMBER"},
    {0, 0, 0, nullptr},
};

// The rows of the keywords both dialects set alike, looked at after a dialect's own rows.
#define OBJ(member) offsetof(DialogObj, member)
// A 0 offset is no mark for "none": it is the offset of the first member. It may stand only where
// the kind's case leaves that offset alone, as COLOR, LABEL and RANGE do with field.
const DialogPropRow kPropsAlike[] = {
    {DLGKW_CHOICES, DLGPROP_TEXT_OR_REF, OBJ(choices), OBJ(choicesVar), kDialogNoValue},
    {DLGKW_COL, DLGPROP_CELL, OBJ(col), OBJ(colVar), kDialogNoValue},
    {DLGKW_COLOR, DLGPROP_COLOR, 0, OBJ(colorVar), kDialogNoValue},
    {DLGKW_HSCROLL, DLGPROP_FLAG, OBJ(hscroll), 0, nullptr},
    {DLGKW_LABEL, DLGPROP_LABEL, 0, OBJ(labelVar), kDialogNoValue},
    {DLGKW_LOWCASE, DLGPROP_FLAG, OBJ(lowcase), 0, nullptr},
    {DLGKW_NAME, DLGPROP_NAME, OBJ(name), OBJ(nameVar), kDialogNoValue},
    {DLGKW_PASSWORD, DLGPROP_FLAG, OBJ(password), 0, nullptr},
    {DLGKW_POPUP, DLGPROP_TEXT_OR_REF, OBJ(popup), OBJ(popupVar), kDialogNoValue},
    {DLGKW_RANGE, DLGPROP_RANGE, 0, OBJ(rangeVar), kDialogNoValue},
    {DLGKW_REQUIRED, DLGPROP_FLAG, OBJ(required), 0, nullptr},
    {DLGKW_ROW, DLGPROP_CELL, OBJ(row), OBJ(rowVar), kDialogNoValue},
    {DLGKW_SORT, DLGPROP_FLAG, OBJ(sort), 0, nullptr},
    {DLGKW_TEXT, DLGPROP_TEXT, OBJ(text), 0, kDialogNoValue},
    {DLGKW_TYPE, DLGPROP_TYPE, OBJ(type), 0, nullptr},
    {DLGKW_UPCASE, DLGPROP_FLAG, OBJ(upcase), 0, nullptr},
    {DLGKW_VAR, DLGPROP_REF, OBJ(var), 0, kDialogNoValue},
    {DLGKW_WIDTH, DLGPROP_CELL, OBJ(width), OBJ(widthVar), kDialogNoValue},
    {0, 0, 0, 0, nullptr},
};
#undef OBJ

// The place of code in places, or null.
const DialogKeywordPlace* PlaceOf(const DialogKeywordPlace* places, int code) {
    while (places->code && places->code != code) places++;
    // The loop also stops at the end row, whose code 0 means that nothing matched.
    return places->code ? places : nullptr;
}

// The row of code in rows, or null.
const DialogPropRow* RowOf(const DialogPropRow* rows, int code) {
    while (rows->code && rows->code != code) rows++;
    return rows->code ? rows : nullptr;
}

const char* KeywordWord(const DialogKeyword* keys, int code) {
    for (const DialogKeyword* k = keys; k->code; k++)
        if (k->code == code) return k->keyword;
    return "";
}

// Nothing checks T against the member at the offset, so a row's kind must agree with the member's
// real type: DLGPROP_FLAG needs a uint32_t, DLGPROP_CELL an int32_t.
template <class T> T* Member(DialogObj* o, size_t offset) {
    return reinterpret_cast<T*>(reinterpret_cast<char*>(o) + offset);
}

// The text of a keyword read at once: the value, or the value of the variable an &-value names
// (its name kept in field); null after the refusal of a name too long, or of an empty text.
const char* TextRead(SessionContext* s, const DialogPropForm& form, const char* dialogName, const char* word,
                     char* field, const char* value) {
    const char* text = value;
    if (value[0] == '&') {
        // The name must be stored before the lookup, which reads it from field. It stays there
        // even if the text then proves empty.
        if (DialogRefStore(s, dialogName, field, value)) return nullptr;
        text = VarGet(s, field);
    }
    // The row's empty-value refusal sees only what was written, so "&v" passes it; an empty
    // variable is caught here.
    if (!text[0]) {
        form.say(s, "", kDialogNoValue, dialogName, word);
        return nullptr;
    }
    return text;
}

// The refusal of a word the keyword does not take, the word upper-cased where the form says so.
int InvalidSay(SessionContext* s, const DialogPropForm& form, const char* dialogName, const char* word,
               const char* value) {
    char shown[DLG_SCAN_VALUE_MAX + 1];
    StrCopyField(shown, value);
    if (form.invalidUpper) StrUpper(shown);
    form.say(s, "", "Dialog %s: invalid value, %s=%s", dialogName, word, shown);
    return -1;
}

// Says the faults found (bits of faults, in the order of the texts), or the first alone.
void FaultsSay(SessionContext* s, const DialogPropForm& form, const char* dialogName, int faults, const int* bits,
               const char* const* texts, int count) {
    // With faults holding bits[0] and bits[2], texts[0] and texts[2] are said, or texts[0] alone
    // under firstFaultOnly. The two arrays must therefore run in the same order.
    for (int i = 0; i < count; i++) {
        if (!(faults & bits[i])) continue;
        form.say(s, "", texts[i], dialogName);
        if (form.firstFaultOnly) return;
    }
}

}  // namespace

int DialogPropApply(SessionContext* s, const DialogPropForm& form, const char* dialogName, DialogObj* o, int code,
                    const char* value) {
    const DialogKeywordPlace* place = PlaceOf(form.places, code);
    if (!place) place = PlaceOf(kPlacesAlike, code);
    // With except 0 the types listed are those that take the keyword, otherwise those that refuse
    // it; equal sides mean refusal either way. CHOICES on a LIST object: not in the types (false),
    // except 0 (false), so it is refused.
    if (place && DialogTypeIn(o->type, place->types) == (place->except != 0)) {
        form.say(s, "", place->refusal, dialogName);
        return -1;
    }
    const DialogPropRow* row = RowOf(form.rows, code);
    if (!row) row = RowOf(kPropsAlike, code);
    if (!row) return 1;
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
        return InvalidSay(s, form, dialogName, word, value);
    }
    case DLGPROP_TYPE: {
        const int type = DialogTypeOfWord(value, form.typeSynonyms);
        // A kept type returns 0, not 1, so the dialect does not run its further type settings for
        // a word that changed nothing.
        if (!type) return o->type && form.typeKept ? 0 : InvalidSay(s, form, dialogName, word, value);
        *Member<int32_t>(o, row->field) = type;
        return 1;
    }
    case DLGPROP_TEXT: DialogStrSet(Member<char*>(o, row->field), value); return 0;
    case DLGPROP_TEXT_OR_REF:
        if (ref) return DialogRefStore(s, dialogName, Member<char>(o, row->ref), value) ? -1 : 0;
        DialogStrSet(Member<char*>(o, row->field), value);
        return 0;
    case DLGPROP_CELL:
        if (ref) {
            // Only a stored reference sets the cell to 1; that value also gets it past a
            // DLGCHK_CELL_ZERO check, although the real number is not known yet.
            if (DialogRefStore(s, dialogName, Member<char>(o, row->ref), value)) return -1;
            *Member<int32_t>(o, row->field) = 1;
            return 0;
        }
        // After COL=&c and then COL=5, a name left in colVar would still make DialogLabelSplit
        // treat the column as a runtime variable.
        if (form.literalForgetsRef) Member<char>(o, row->ref)[0] = '\0';
        *Member<int32_t>(o, row->field) = DialogNumber(value);
        return 0;
    case DLGPROP_COLOR: {
        if (ref) {
            if (DialogRefStore(s, dialogName, Member<char>(o, row->ref), value)) return -1;
            // This may also clear the mark: where refColorGiven is 0, COLOR=&c after a literal
            // COLOR sets colorGiven back to 0, while fg and bg keep the literal's numbers.
            o->colorGiven = static_cast<uint32_t>(form.refColorGiven);
            return 0;
        }
        if (form.literalForgetsRef) Member<char>(o, row->ref)[0] = '\0';
        // The pair goes into the object before it is checked, so after a refusal fg and bg hold
        // the refused numbers.
        DialogNumberPair(value, &o->fg, &o->bg);
        const int bad = DialogColorFaults(o->fg, o->bg);
        // Same order as the form's colorFaults texts.
        const int bits[] = {DLGCOLOR_FG, DLGCOLOR_BG, DLGCOLOR_SAME};
        FaultsSay(s, form, dialogName, bad, bits, form.colorFaults, 3);
        if (bad) return -1;
        o->colorGiven = 1;
        return 0;
    }
    case DLGPROP_LABEL: {
        const char* read = TextRead(s, form, dialogName, word, Member<char>(o, row->ref), value);
        if (!read) return -1;
        std::string text = read;
        // With labelMax 10, a label of 14 characters keeps its first 10, without a message.
        if (form.labelMax && text.size() > form.labelMax) text.resize(form.labelMax);
        // The type must already be set for a check box's label to reach text; a LABEL before TYPE
        // goes to label.
        DialogStrSet(form.boolLabelIsText && o->type == DLGOBJ_BOOL ? &o->text : &o->label, text.c_str());
        return 0;
    }
    case DLGPROP_RANGE: {
        const char* text = TextRead(s, form, dialogName, word, Member<char>(o, row->ref), value);
        if (!text) return -1;
        DialogNumberPair(text, &o->rangeMin, &o->rangeMax);
        const int bad = DialogRangeFaults(o->rangeMin, o->rangeMax);
        const int bits[] = {DLGRANGE_NEGATIVE, DLGRANGE_ORDER};
        const char* const texts[] = {kRangeNegative, kRangeOrder};
        FaultsSay(s, form, dialogName, bad, bits, texts, 2);
        return bad ? -1 : 0;
    }
    case DLGPROP_NAME:
        if (ref) return DialogRefStore(s, dialogName, Member<char>(o, row->ref), value) ? -1 : 0;
        if (form.literalForgetsRef) Member<char>(o, row->ref)[0] = '\0';
        // A name too long is no refusal: the cut name stays and the result is still 0.
        if (StrCopyField(Member<char>(o, row->field), DLG_NAME_MAX + 1, value) != 0)
            form.say(s, "", form.nameTooLong, dialogName, value);
        return 0;
    case DLGPROP_REF:
        if (!ref) {
            form.say(s, "", "Dialog %s: %s keyword value must be in form '&varname'", dialogName, word);
            return -1;
        }
        return DialogRefStore(s, dialogName, Member<char>(o, row->field), value) ? -1 : 0;
    // Where asserts are compiled out, a row of unknown kind is left to the dialect, like a keyword
    // without a row.
    default: assert(!"property row of no kind"); return 1;
    }
}
