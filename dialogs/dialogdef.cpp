// Dialog definition files: the shared dialect's reading, its keywords and checks, and the cache of
// parsed definitions.
#include "dialogs/dialogdef.h"

#include <cctype>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/memory.h"
#include "core/msg.h"
#include "core/options.h"
#include "core/pathsearch.h"
#include "core/session.h"
#include "core/vars.h"
#include "dialogs/dialogcheck.h"
#include "dialogs/dialogread.h"
#include "dialogs/dialogprops.h"

// Turns a dialog definition file into a DialogDef that owns a list of DialogObj records.
// DialogDefRead passes kReadShared to the common reader, and that record brings in this dialect's
// keyword tables, ObjectPropApply for a property, ObjectClose for a finished object and the rows
// of checks. A definition that was read goes into the cache kept in the session's DialogState. To
// drop one, it must be unlinked from the cache first and freed after, because its list link lies
// inside the freed memory. The small parsers for numbers, words, colours and ranges stand apart
// from that state.
static const DialogKeyword kHeaderKeywords[] = {{"TITLE", DLGHDR_TITLE}, {nullptr, 0}};

static const DialogKeyword kObjectKeywords[] = {
    {"CANCEL", DLGKW_CANCEL},           {"CHOICES", DLGKW_CHOICES},         {"COL", DLGKW_COL},
    {"COLOR", DLGKW_COLOR},             {"COMMIT", DLGKW_COMMIT},           {"DEFAULT", DLGKW_DEFAULT},
    {"DEPTH", DLGKW_DEPTH},             {"FOCUS", DLGKW_FOCUS},             {"HSCROLL", DLGKW_HSCROLL},
    {"LABEL", DLGKW_LABEL},             {"LOWCASE", DLGKW_LOWCASE},         {"MODIFIABLE", DLGKW_MODIFIABLE},
    {"MULTICOL", DLGKW_MULTICOL},       {"MULTISELECT", DLGKW_MULTISELECT}, {"NAME", DLGKW_NAME},
    {"PASSWORD", DLGKW_PASSWORD},       {"POPUP", DLGKW_POPUP},             {"RANGE", DLGKW_RANGE},
    {"REQUIRED", DLGKW_REQUIRED},       {"ROW", DLGKW_ROW},                 {"SORT", DLGKW_SORT},
    {"TEXT", DLGKW_TEXT},               {"TYPE", DLGKW_TYPE},               {"UPCASE", DLGKW_UPCASE},
    {"VAR", DLGKW_VAR},                 {"VSCROLL", DLGKW_VSCROLL},         {"WIDTH", DLGKW_WIDTH},
    {nullptr, 0},
};

// Words are upper case here because DialogTypeOfWord folds its input before comparing. The synonym
// mark lets a caller refuse the second words: COMBO and INPUT_CHOICE give the same type, but COMBO
// only when synonyms are allowed.
static const struct {
    const char* word;
    int type;
    int synonym;  // a second word for a type
} kTypeWords[] = {
    {"BUTTON", DLGOBJ_BUTTON, 0},       {"INPUT_BOOL", DLGOBJ_BOOL, 0}, {"CHECKBOX", DLGOBJ_BOOL, 1},
    {"INPUT_CHOICE", DLGOBJ_CHOICE, 0}, {"COMBO", DLGOBJ_CHOICE, 1},    {"INPUT_NUMBER", DLGOBJ_NUMBER, 0},
    {"INPUT_TEXT", DLGOBJ_TEXT, 0},     {"INPUT", DLGOBJ_TEXT, 1},      {"LIST", DLGOBJ_LIST, 0},
    {"OUTPUT", DLGOBJ_OUTPUT, 0},       {"SEPARATOR", DLGOBJ_SEPARATOR, 0}, {"STATIC", DLGOBJ_STATIC, 0},
};

// Creates the state on demand. The functions that free or uncache read s->dialogState directly
// instead, so that cleaning up does not create a state just to find it empty.
DialogState* DialogStateGet(SessionContext* s) {
    if (!s->dialogState) s->dialogState = MemNew<DialogState>();
    return static_cast<DialogState*>(s->dialogState);
}

// The field must be null or hold a text from the same allocator, since the old text is freed. That
// happens before the copy, so text must not point into the field's old value.
void DialogStrSet(char** field, const char* text) {
    if (*field) MemFree(*field);
    size_t n = strlen(text);
    // Cut so that the text and its terminator together stay within MEM_MAX_REQUEST.
    if (n >= MEM_MAX_REQUEST) n = MEM_MAX_REQUEST - 1;
    char* p = static_cast<char*>(MemAlloc((uint32_t)n + 1));
    memcpy(p, text, n);
    p[n] = '\0';
    *field = p;
}

// On overflow strtol stops at the limits of long, and the clamp then narrows that: "5000000000"
// ends as 1000000000. Two such results can be added without overflowing an int.
int DialogNumber(const char* text) {
    long v = strtol(text, nullptr, 10);
    if (v > 1000000000L) v = 1000000000L;
    if (v < -1000000000L) v = -1000000000L;
    return (int)v;
}

// Folds a local copy, so the caller's text stays as it was. The whole word has to match: "yes"
// gives 1, "Y" gives -1.
int DialogYesNo(const char* value) {
    char up[DLG_LINE_MAX + 1];
    StrCopyField(up, value);
    StrUpper(up);
    return !strcmp(up, "YES") ? 1 : !strcmp(up, "NO") ? 0 : -1;
}

// 0 can stand for an unknown word because the object types start at 1.
int DialogTypeOfWord(const char* word, int synonyms) {
    char up[DLG_LINE_MAX + 1];
    StrCopyField(up, word);
    StrUpper(up);
    for (const auto& w : kTypeWords)
        if ((synonyms || !w.synonym) && !strcmp(w.word, up)) return w.type;
    return 0;
}

// The first number's parse ends at the comma by itself, so "3,12" gives 3 and 12, while "7" gives
// 7 and 0.
void DialogNumberPair(const char* text, int32_t* first, int32_t* second) {
    *first = DialogNumber(text);
    const char* comma = strchr(text, ',');
    *second = comma ? DialogNumber(comma + 1) : 0;
}

// The three tests are independent, so one pair can collect several bits: 4,4 gives DLGCOLOR_SAME
// alone, and 16,16 gives 1 + 2 + 4 = 7.
int DialogColorFaults(int fg, int bg) {
    return (fg < 0 || fg > 15 ? DLGCOLOR_FG : 0) | (bg < 0 || bg > 15 ? DLGCOLOR_BG : 0) | (fg == bg ? DLGCOLOR_SAME : 0);
}

// Equal bounds are accepted, so 5,5 gives 0. A pair of -1,-3 has both faults and gives 3.
int DialogRangeFaults(int min, int max) { return (min < 0 ? DLGRANGE_NEGATIVE : 0) | (min > max ? DLGRANGE_ORDER : 0); }

// Builds the variable's name from the list's name and the suffix. Negative values and texts
// without a leading number come back as 0, so callers can use the result as a count or offset
// without testing its sign.
static int ListNumberOf(SessionContext* s, const char* list, const char* suffix) {
    const int n = DialogNumber(VarGet(s, (std::string(list) + suffix).c_str()));
    return n > 0 ? n : 0;
}
int DialogListCountOf(SessionContext* s, const char* list) { return ListNumberOf(s, list, ".0"); }
int DialogListTopOf(SessionContext* s, const char* list) { return ListNumberOf(s, list, ".Top"); }

// Returns a string of its own, so the row's text stays valid when the variable changes later.
std::string DialogListEntryOf(SessionContext* s, const char* list, int n) {
    return VarGet(s, (std::string(list) + "." + std::to_string(n)).c_str());
}

// A sign, a blank or a decimal point makes the text fail, so "-5" is refused while "007" gives 7.
// On a refusal *out is left untouched.
int DialogDigitsParse(const char* text, int64_t* out) {
    if (!text[0]) return 0;
    int64_t v = 0;
    for (const char* c = text; *c; c++) {
        if (*c < '0' || *c > '9') return 0;
        // A value below 10^11 takes one more digit, so v reaches at most 999999999999, far inside
        // 64 bits. Later digits are still tested but no longer added.
        if (v < 100000000000LL) v = v * 10 + (*c - '0');  // past 11 digits the value stays beyond any range
    }
    *out = v;
    return 1;
}

// The object must already be off its list, because its link is freed with it. A new owned text in
// DialogObj has to be added to the array below, or it leaks; the name and variable fields are
// arrays inside the record and need nothing.
void DialogObjFree(DialogObj* obj) {
    if (!obj) return;
    char* strings[] = {obj->choices, obj->command, obj->label, obj->popup, obj->text};
    for (char* p : strings)
        if (p) MemFree(p);
    MemFree(obj);
}

// Frees every object of a definition's list, leaving it empty.
static void DialogObjsFree(DList* objects) {
    // Takes the head until none is left. The node is unlinked before it is freed, so the list does
    // not keep a pointer to released memory.
    while (DListNode* node = objects->head) {
        DListRemove(objects, node);
        // The cast holds because link is the first member of DialogObj.
        DialogObjFree(reinterpret_cast<DialogObj*>(node));
    }
}

// The new object is on no list yet: the caller has to append it to one or free it. DialogStrSet
// frees what the field held before, so this relies on MemNew giving a record whose text is null.
DialogObj* DialogStaticNew(int row, int col, const char* text, int width) {
    DialogObj* o = MemNew<DialogObj>();
    o->type = DLGOBJ_STATIC;
    o->row = row;
    o->col = col;
    o->width = width;
    o->depth = 1;
    DialogStrSet(&o->text, text);
    return o;
}

// The caller unlinks a cached definition before coming here, as this does not touch the cache
// list. s may be null, in which case the session's current pointer is not looked at.
void DialogDefFree(SessionContext* s, DialogDef* def) {
    if (!def) return;
    if (def->tmpl) GlobalFree(def->tmpl);
    DialogObjsFree(&def->objects);
    DialogState* st = s ? static_cast<DialogState*>(s->dialogState) : nullptr;
    // The current definition may be the one being freed, and the pointer would otherwise be left
    // dangling.
    if (st && st->current == def) st->current = nullptr;
    MemFree(def);
}

// Definitions carry upper-case names, so the name is folded in a copy before comparing. A session
// without a state, a null name or a name that is not cached changes nothing.
void DialogDefUncache(SessionContext* s, const char* name) {
    DialogState* st = static_cast<DialogState*>(s->dialogState);
    if (!st || !name) return;
    char up[64];
    StrCopyField(up, name);
    StrUpper(up);
    for (DListNode* n = st->cache.head; n; n = n->next) {
        DialogDef* def = reinterpret_cast<DialogDef*>(n);
        if (strcmp(def->name, up) == 0) {
            DListRemove(&st->cache, n);
            DialogDefFree(s, def);
            // Leaving at once is required: n was freed with the definition, so the loop's step to
            // n->next would read released memory.
            return;
        }
    }
}

// Restarts from the head each time, so no link of a freed definition is read. The DialogState
// stays allocated, and its current pointer is cleared if it named a definition that goes.
void DialogCacheFree(SessionContext* s) {
    DialogState* st = static_cast<DialogState*>(s->dialogState);
    if (!st) return;
    while (st->cache.head) {
        DialogDef* def = reinterpret_cast<DialogDef*>(st->cache.head);
        DListRemove(&st->cache, &def->link);
        DialogDefFree(s, def);
    }
}

// The '&' is optional, and a Z in either case marks a global. For a dialog COPY, "&Zone" gives
// Zone and "&from" gives COPY.from.
void DialogRefVarName(const char* dialogName, const char* ref, char* out, size_t size) {
    const char* rest = ref[0] == '&' ? ref + 1 : ref;
    if (rest[0] == 'Z' || rest[0] == 'z') snprintf(out, size, "%s", rest);
    else snprintf(out, size, "%s.%s", dialogName, rest);
}

// ---------------------------------------------------------------------------------------------
// Reading one definition.

int DialogRefStore(SessionContext* s, const char* dialogName, char* field, const char* ref) {
    // Sized for the longest result: a name of 31, the dot, a value of 511 and the terminator make
    // 544 bytes, which is exactly this buffer.
    char name[DLG_SCAN_VALUE_MAX + DLG_NAME_MAX + 2];
    DialogRefVarName(dialogName, ref, name, sizeof name);
    // A nonzero result means the name did not fit the 64-byte field. The message quotes the uncut
    // name from the local buffer.
    if (StrCopyField(field, DLG_VARNAME_MAX + 1, name) == 0) return 0;
    MsgShowF(s, "", "Dialog %s: varname '%s' too long", dialogName, name);
    return 1;
}

// The keywords only some object types take, each with its refusal elsewhere, beside those both
// dialects refuse alike.
static const DialogKeywordPlace kObjectPlaces[] = {
    {DLGKW_CANCEL, DialogTypes(DLGOBJ_BUTTON), 0, "Dialog %s: CANCEL only valid for BUTTON"},
    {DLGKW_COL, DialogTypes(DLGOBJ_LIST), 1, "Dialog %s: COL not allowed on object type  LIST"},
    {DLGKW_COMMIT, DialogTypes(DLGOBJ_LIST, DLGOBJ_CHOICE, DLGOBJ_BUTTON, DLGOBJ_BOOL), 0,
     "Dialog %s: only valid for LIST, COMBO, BUTTON, or CHECKBOX"},
    {DLGKW_DEFAULT, DialogTypes(DLGOBJ_BUTTON), 0, "Dialog %s: DEFAULT attribute only valid for BUTTON"},
    {DLGKW_DEPTH, DialogTypes(DLGOBJ_BUTTON, DLGOBJ_CHOICE, DLGOBJ_LIST), 0,
     "Dialog %s: DEPTH only valid for BUTTON, COMBO, or LIST"},
    {DLGKW_FOCUS, DialogTypes(DLGOBJ_BUTTON, DLGOBJ_BOOL, DLGOBJ_CHOICE, DLGOBJ_NUMBER, DLGOBJ_TEXT, DLGOBJ_LIST), 0,
     "Dialog %s: only valid for INPUT_*, LIST, or BUTTON"},
    {DLGKW_LABEL, DialogTypes(DLGOBJ_OUTPUT, DLGOBJ_BOOL, DLGOBJ_CHOICE, DLGOBJ_NUMBER, DLGOBJ_TEXT), 0,
     "Dialog %s: LABEL only allowed on object types\n    OUTPUT\n    INPUT_BOOL\n    INPUT_CHOICE\n    "
     "INPUT_NUMBER\n    INPUT_TEXT"},
    {DLGKW_MODIFIABLE, DialogTypes(DLGOBJ_CHOICE), 0, "Dialog %s: MODIFIABLE only valid for COMBO"},
    {DLGKW_MULTICOL, DialogTypes(DLGOBJ_LIST), 0, "Dialog %s: MULTICOL only allowed on object type LIST"},
    {DLGKW_MULTISELECT, DialogTypes(DLGOBJ_LIST), 0, "Dialog %s: MULTISELECT only allowed on object type LIST"},
    {DLGKW_WIDTH, DialogTypes(DLGOBJ_BOOL, DLGOBJ_LIST, DLGOBJ_SEPARATOR, DLGOBJ_STATIC), 1,
     "Dialog %s: WIDTH not allowed on object types:\n\nCHECKBOX\nLIST\nSEPARATOR\nSTATIC"},
    {0, 0, 0, nullptr},
};

// The rows name a field by its byte offset in DialogObj, so a shared routine can set fields it
// does not know by name.
#define OBJ(member) offsetof(DialogObj, member)
// What this dialect's own keywords set, beside those both set alike; MULTICOL, MULTISELECT and TYPE
// are steps of their own.
static const DialogPropRow kObjectProps[] = {
    {DLGKW_CANCEL, DLGPROP_FLAG, OBJ(cancel), 0, nullptr},
    {DLGKW_COMMIT, DLGPROP_FLAG, OBJ(commit), 0, nullptr},
    {DLGKW_DEFAULT, DLGPROP_FLAG, OBJ(isDefault), 0, nullptr},
    {DLGKW_DEPTH, DLGPROP_CELL, OBJ(depth), OBJ(depthVar), kDialogNoValue},
    {DLGKW_FOCUS, DLGPROP_FLAG, OBJ(focus), 0, nullptr},
    {DLGKW_MODIFIABLE, DLGPROP_FLAG, OBJ(modifiable), 0, nullptr},
    {DLGKW_VSCROLL, DLGPROP_FLAG, OBJ(vscroll), 0, nullptr},
    {0, 0, 0, 0, nullptr},
};
#undef OBJ
// The values are matched to DialogPropForm by position, so a member added or moved there has to be
// followed here.
static const DialogPropForm kPropsShared = {
    kObjectProps, kObjectKeywords, kObjectPlaces, 0, 1, MsgShowF,
    {"Dialog %s: COLOR, foreground must be in range 0..15", "Dialog %s: COLOR, background must be in range 0..15",
     "Dialog %s: COLOR, FG must be different than BG"},
    0, 0, "Dialog %s: name '%s' too long", 1, DLG_REPLY_MAX, 1, 0};

// Applies one object property; 0, or -1 after its message.
static int ObjectPropApply(DialogReading& r, int code, const char* value) {
    SessionContext* s = r.s;
    DialogObj* o = r.obj;
    const char* dn = r.def->name;
    // A result of 1 leaves the property to the switch below; any other result is final and is
    // passed on.
    const int rc = DialogPropApply(s, kPropsShared, dn, o, code, value);
    if (rc != 1) return rc;
    switch (code) {
    case DLGKW_MULTISELECT: {
        const int yes = DialogYesNo(value);
        // The comma expression shows the message and then yields -1 as the result. MULTICOL below
        // is laxer and takes an unknown word as no.
        if (yes < 0) return MsgShowF(s, "", "Dialog %s: MULTISELECT must be YES or NO", dn), -1;
        o->multiselect = (uint32_t)yes;
        return 0;
    }
    case DLGKW_MULTICOL: {
        char up[DLG_LINE_MAX + 1];
        StrCopyField(up, value);
        StrUpper(up);
        // TRUE, YES and ON turn it on in any case; other words turn it off without a message.
        o->multicol = (strcmp(up, "TRUE") == 0 || strcmp(up, "YES") == 0 || strcmp(up, "ON") == 0) ? 1 : 0;
        return 0;
    }
    case DLGKW_TYPE: {
        // The type is set; what it sets besides is this dialect's.
        if (o->type == DLGOBJ_LIST) {
            // Overwrites a COL or WIDTH given before TYPE; after TYPE both keywords are refused
            // for a LIST. The width of 1 passes the size check, while the real width is named by
            // ZFULLWIDTH.
            o->col = 1;
            o->width = 1;
            StrCopyField(o->widthVar, "ZFULLWIDTH");
        } else if (o->type == DLGOBJ_SEPARATOR) {
            // WIDTH and DEPTH are refused once the type is SEPARATOR, so these values keep it
            // inside the size checks.
            o->col = o->width = o->depth = 1;
        }
        return 0;
    }
    default:
        return 0;
    }
}

// Closes the open object; 0, or -1 after its message (the object is on the list either way).
static int ObjectClose(DialogReading& r) {
    DialogObj* o = r.obj;
    // From here the object belongs to the definition's list, so the reading must no longer hold it
    // as open.
    r.obj = nullptr;
    // Without a width the text sets it, with 3 cells more for a BOOL: "Yes" gives 3 + 3 = 6.
    if (o->width == 0 && o->text) o->width = (int32_t)strlen(o->text) + (o->type == DLGOBJ_BOOL ? 3 : 0);
    if (o->depth == 0) o->depth = 1;
    // An explicit depth of 1 is raised to 8 as well as a missing one; a depth of 5 stays.
    if ((o->type == DLGOBJ_CHOICE || o->type == DLGOBJ_LIST) && o->depth <= 1) o->depth = 8;
    int rc = 0;
    // Done before the append below, so that a label object made from it stands ahead of its field
    // in the list. A BOOL keeps its label and is not split.
    if (o->label && o->type != DLGOBJ_BOOL && DialogLabelSplit(r.s, MsgShowF, r.def->name, o, &r.def->objects))
        rc = -1;
    // Appended even after a failed label, so that freeing the definition also reaches this object.
    DListAppend(&r.def->objects, &o->link);
    return rc;
}

// The checks made once the whole file is read; sizes outside 1..DLG_CELL_MAX cannot be laid out.
static const uint32_t kNoVarTypes = DialogTypes(DLGOBJ_BUTTON, DLGOBJ_SEPARATOR, DLGOBJ_STATIC);
// Gives a check row the field it tests, so one kind of check serves column, row, width and depth.
// Both 0 and 1001 lie outside the limits in those rows.
#define CELL(member) offsetof(DialogObj, member)
static const DialogCheckRow kChecks[] = {
    {DLGCHK_NO_TYPE, kDialogAnyType, kDialogNoType, 0, 0, 0},
    {DLGCHK_NO_VAR, kDialogAnyType & ~kNoVarTypes, kDialogVarMissing, 0, 0, 0},
    {DLGCHK_VAR, kNoVarTypes, kDialogVarRefused, 0, 0, 0},
    {DLGCHK_CELL_OUTSIDE, kDialogAnyType, "Dialog %s: OBJECT %d column invalid, %d", CELL(col), 1, DLG_CELL_MAX},
    {DLGCHK_CELL_OUTSIDE, kDialogAnyType, "Dialog %s: OBJECT %d row invalid, %d", CELL(row), 1, DLG_CELL_MAX},
    {DLGCHK_CELL_OUTSIDE, kDialogAnyType, "Dialog %s: OBJECT %d width invalid, %d", CELL(width), 1, DLG_CELL_MAX},
    {DLGCHK_CELL_OUTSIDE, kDialogAnyType, "Dialog %s: OBJECT %d depth invalid, %d", CELL(depth), 1, DLG_CELL_MAX},
    {DLGCHK_NO_TEXT, DialogTypes(DLGOBJ_STATIC, DLGOBJ_BOOL), kDialogTextMissing, 0, 0, 0},
    {DLGCHK_NO_TEXT, DialogTypes(DLGOBJ_BUTTON), kDialogButtonTextMissing, 0, 0, 0},
    {DLGCHK_SORT, kDialogAnyType & ~DialogTypes(DLGOBJ_LIST), kDialogSortRefused, 0, 0, 0},
    {DLGCHK_COLOR, kDialogAnyType & ~DialogTypes(DLGOBJ_STATIC, DLGOBJ_OUTPUT), kDialogColorRefused, 0, 0, 0},
    {0, 0, nullptr, 0, 0, 0},
};
#undef CELL

namespace {

// Ties the tables and callbacks above together for DialogDefReadAs. The order of the values has to
// follow DialogReadForm.
const DialogReadForm kReadShared = {kHeaderKeywords, kObjectKeywords, "Dialog %s: expected OBJECT, got %s", 0, MsgShowF,
                                    DialogHeaderSet, ObjectPropApply, ObjectClose, kChecks, nullptr, DLG_NAME_MAX, MsgShow, 0};

}  // namespace

// Does not look for an earlier entry of the same name, so the caller must drop that with
// DialogDefUncache first to keep one per name.
DialogDef* DialogDefRead(SessionContext* s, const char* name) {
    DialogState* st = DialogStateGet(s);
    DialogDef* def = DialogDefReadAs(s, kReadShared, name);
    // The cache now owns the definition; the returned pointer is valid until it is uncached or the
    // cache is emptied.
    if (def) DListAppend(&st->cache, &def->link);
    return def;
}
