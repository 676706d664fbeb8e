// Reading TobelEdition's dialect of dialog definitions: the line grammar, the header and object
// keywords, labels and list headings made into objects of their own, and the checks at the end.
#include "tobel/dialogs/dialogdef_te.h"

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/memory.h"
#include "core/session.h"
#include "core/vars.h"
#include "dialogs/dialogcheck.h"
#include "dialogs/dialogdef.h"
#include "dialogs/dialogprops.h"
#include "dialogs/dialogread.h"
#include "tobel/core/msg_te.h"
#include "tobel/core/session_te.h"

namespace {

const DialogKeyword kHeaderKeys[] = {{"COMMIT_MACRO", DLGHDR_COMMIT_MACRO}, {"TITLE", DLGHDR_TITLE}, {"", 0}};

const DialogKeyword kObjectKeys[] = {
    {"ANNOTATE", DLGKW_ANNOTATE}, {"CHOICES", DLGKW_CHOICES},   {"COL", DLGKW_COL},           {"COLOR", DLGKW_COLOR},
    {"COMMAND", DLGKW_COMMAND},   {"HSCROLL", DLGKW_HSCROLL},   {"LABEL", DLGKW_LABEL},       {"LOWCASE", DLGKW_LOWCASE},
    {"NAME", DLGKW_NAME},         {"PASSWORD", DLGKW_PASSWORD}, {"POPUP", DLGKW_POPUP},       {"RANGE", DLGKW_RANGE},
    {"REQUIRED", DLGKW_REQUIRED}, {"ROW", DLGKW_ROW},           {"SORT", DLGKW_SORT},         {"TEXT", DLGKW_TEXT},
    {"TYPE", DLGKW_TYPE},         {"UPCASE", DLGKW_UPCASE},     {"VAR", DLGKW_VAR},           {"WIDTH", DLGKW_WIDTH},
    {"", 0}};

// What a type sets in this dialect (the type words are the shared ones without their synonyms; an
// unknown word fails an object that has no type yet, named upper-cased, and else is passed over):
// an input field's number, a choice's width, a number's annotation, a list's or separator's column.
int TypeSet(DialogReading& r) {
    DialogObjTe* o = r.obj;
    if (DialogTypeIn(o->type, DialogTypes(DLGOBJ_BOOL, DLGOBJ_CHOICE, DLGOBJ_NUMBER, DLGOBJ_TEXT)))
        o->fieldNumber = ++r.fieldNumber;
    if (o->type == DLGOBJ_CHOICE) o->width = 1;
    if (o->type == DLGOBJ_NUMBER) o->annotate = 1;
    if (o->type == DLGOBJ_LIST || o->type == DLGOBJ_SEPARATOR) o->col = 2;
    return 0;
}

// The keywords only some object types take, each with its refusal elsewhere, beside those both
// dialects refuse alike.
const DialogKeywordPlace kObjectPlaces[] = {
    {DLGKW_ANNOTATE, DialogTypes(DLGOBJ_NUMBER), 0, "Dialog %s: ANNOTATE only allowed on object type INPUT_NUMBER"},
    {DLGKW_COL, DialogTypes(DLGOBJ_LIST), 1, "Dialog %s: COL keyword not allowed on object type LIST"},
    {DLGKW_COMMAND, DialogTypes(DLGOBJ_BUTTON), 0, "Dialog %s: COMMAND only allowed on object type BUTTON"},
    {DLGKW_LABEL, DialogTypes(DLGOBJ_OUTPUT, DLGOBJ_BOOL, DLGOBJ_CHOICE, DLGOBJ_NUMBER, DLGOBJ_TEXT), 0,
     "Dialog %s: LABEL only allowed on object types:\n\nOUTPUT\nINPUT_BOOL\nINPUT_CHOICE\nINPUT_NUMBER\nINPUT_TEXT"},
    {DLGKW_REQUIRED, DialogTypes(DLGOBJ_NUMBER, DLGOBJ_TEXT), 0,
     "Dialog %s: REQUIRED only allowed on object types INPUT_NUMBER, INPUT_TEXT"},
    {DLGKW_WIDTH, DialogTypes(DLGOBJ_STATIC, DLGOBJ_BOOL, DLGOBJ_LIST, DLGOBJ_SEPARATOR), 1,
     "Dialog %s: WIDTH keyword not allowed on object type:\n\nSTATIC\nCHECKBOX\nLIST\nSEPARATOR"},
    {0, 0, 0, nullptr},
};

#define OBJ(member) offsetof(DialogObjTe, member)
// What this dialect's own keywords set, beside those both set alike; what a TYPE sets besides the
// type is a step of its own.
const DialogPropRow kObjectProps[] = {
    {DLGKW_ANNOTATE, DLGPROP_FLAG, OBJ(annotate), 0, nullptr},
    {DLGKW_COMMAND, DLGPROP_TEXT, OBJ(command), 0, "Dialog %s: COMMAND specified with no value"},
    {0, 0, 0, 0, nullptr},
};
#undef OBJ
const DialogPropForm kPropsTe = {
    kObjectProps, kObjectKeys, kObjectPlaces, 1, 0, MsgShowTeF,
    {"Dialog %s: COLOR, foreground must be in range 0..15", "Dialog %s: COLOR, backgroung must be in range 0..15",
     "Dialog %s: COLOR, FG must be different than BG"},
    1, 1, "Dialog %s: diagnostic name too long:\n\n%s", 0, 0, 0, 1};

// "LineCommands:  E-edit, D-delete" from a POPUP of Edit,Delete.
std::string LegendOf(const char* popup) {
    std::string legend = "LineCommands:  ";
    bool first = true;
    char word[512];
    for (const char* p = popup; DialogPopupNext(&p, word, sizeof word); first = false) {
        if (!first) legend += ", ";
        legend += AsciiUpper(word[0]);
        legend += '-';
        legend += StrLower(word);
        legend.erase(legend.find_last_not_of(' ') + 1);
    }
    return legend;
}

// Closes the open object; 0, or -1 after its label's refusal (the object freed).
int ScanObjectClose(DialogReading& r) {
    DialogObjTe* o = r.obj;
    r.obj = nullptr;
    if (o->width == 0 && o->text) o->width = static_cast<int32_t>(strlen(o->text));
    if (o->label && DialogLabelSplit(r.s, MsgShowTeF, r.def->name, o, &r.def->objects)) {
        DialogObjFree(o);
        return -1;
    }
    if (o->type == DLGOBJ_LIST) {
        if (o->popup && VarIsTrue(r.s, "ZLISTLCMDSHOW")) {
            std::string legend = LegendOf(o->popup);
            DListAppend(&r.def->objects,
                        &DialogStaticNew(o->row++, 2, legend.c_str(), static_cast<int>(legend.size()) + 1)->link);
        }
        if (o->text)
            DListAppend(&r.def->objects, &DialogStaticNew(o->row++, 2, o->text, static_cast<int>(strlen(o->text)) + 1)->link);
        DialogObjTe* sep = MemNew<DialogObjTe>();
        sep->type = DLGOBJ_SEPARATOR;
        sep->row = o->row++;
        sep->col = 2;
        DListAppend(&r.def->objects, &sep->link);
    }
    DListAppend(&r.def->objects, &o->link);
    return 0;
}

// Every keyword is set by the one property step; a type set goes on to what it sets here.
int ScanProperty(DialogReading& r, int code, const char* value) {
    const int rc = DialogPropApply(r.s, kPropsTe, r.def->name, r.obj, code, value);
    if (rc != 1) return rc;
    assert(code == DLGKW_TYPE);
    return TypeSet(r);
}

// The checks after the source, in this dialect's order and words.
const uint32_t kNoVarTypes = DialogTypes(DLGOBJ_BUTTON, DLGOBJ_SEPARATOR, DLGOBJ_STATIC);
#define CELL(member) offsetof(DialogObjTe, member)
const DialogCheckRow kChecks[] = {
    {DLGCHK_NO_TYPE, kDialogAnyType, kDialogNoType, 0, 0, 0},
    {DLGCHK_VAR, kNoVarTypes, kDialogVarRefused, 0, 0, 0},
    {DLGCHK_NO_VAR, kDialogAnyType & ~kNoVarTypes & ~1u, kDialogVarMissing, 0, 0, 0},
    {DLGCHK_CELL_ZERO, kDialogAnyType, "Dialog %s: OBJECT %d row invalid, %d", CELL(row), 0, 0},
    {DLGCHK_CELL_OUTSIDE, kDialogAnyType, "Dialog %s: OBJECT %d column invalid, %d", CELL(col), 1, INT32_MAX},
    {DLGCHK_CELL_ZERO, kDialogAnyType & ~DialogTypes(DLGOBJ_LIST, DLGOBJ_SEPARATOR), "Dialog %s: OBJECT %d width invalid, %d",
     CELL(width), 0, 0},
    {DLGCHK_NO_CHOICES, DialogTypes(DLGOBJ_CHOICE), "Dialog %s: OBJECT %d must have CHOICES", 0, 0, 0},
    {DLGCHK_NO_RANGE, DialogTypes(DLGOBJ_NUMBER), "Dialog %s: OBJECT %d must have RANGE", 0, 0, 0},
    {DLGCHK_NO_TEXT, DialogTypes(DLGOBJ_STATIC), kDialogTextMissing, 0, 0, 0},
    {DLGCHK_NO_TEXT, DialogTypes(DLGOBJ_BUTTON), kDialogButtonTextMissing, 0, 0, 0},
    {DLGCHK_NO_COMMAND, DialogTypes(DLGOBJ_BUTTON), "Dialog %s: OBJECT %d must have COMMAND", 0, 0, 0},
    {DLGCHK_SORT, kDialogAnyType & ~DialogTypes(DLGOBJ_LIST), kDialogSortRefused, 0, 0, 0},
    {DLGCHK_COLOR, kDialogAnyType & ~DialogTypes(DLGOBJ_STATIC, DLGOBJ_OUTPUT), kDialogColorRefused, 0, 0, 0},
    {DLGCHK_NOT_LAST, DialogTypes(DLGOBJ_LIST), "Dialog %s: LIST must be last object in dialog definition.", 0, 0, 0},
    {0, 0, nullptr, 0, 0, 0},
};
#undef CELL
// A title keeps 95 characters in this dialect.
const DialogReadForm kReadTe = {kHeaderKeys, kObjectKeys, "Dialog %s: expected OBJECT, got:\n\n%s", 1, MsgShowTeF,
                                DialogHeaderSet, ScanProperty, ScanObjectClose, kChecks, "Dialog %s: expected DIALOG, got %s",
                                SIZE_MAX, MsgShowTe, 1, 96};

}  // namespace

void DialogDefFreeTe(SessionContext* s, DialogDefTe* def) {
    if (def && Te()->dialog == def) Te()->dialog = nullptr;
    DialogDefFree(s, def);
}

DialogDefTe* DialogDefReadTe(SessionContext* s, const char* name) { return DialogDefReadAs(s, kReadTe, name); }
