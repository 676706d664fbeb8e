// Dialog definition files: the reader, its property parser and the cache of parsed definitions.
#include "dialogs/dialogdef.h"

#include <cctype>
#include <initializer_list>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/memory.h"
#include "core/msg.h"
#include "core/options.h"
#include "core/pathsearch.h"
#include "core/session.h"
#include "core/vars.h"

enum {
    KW_CANCEL = 1, KW_CHOICES, KW_COL, KW_COLOR, KW_COMMIT, KW_DEFAULT, KW_DEPTH, KW_FOCUS, KW_HSCROLL,
    KW_LABEL, KW_LOWCASE, KW_MODIFIABLE, KW_MULTICOL, KW_MULTISELECT, KW_NAME, KW_PASSWORD, KW_POPUP,
    KW_RANGE, KW_REQUIRED, KW_ROW, KW_SORT, KW_TEXT, KW_TYPE, KW_UPCASE, KW_VAR, KW_VSCROLL, KW_WIDTH,
};

static const DialogKeyword kHeaderKeywords[] = {{"TITLE", 1}, {nullptr, 0}};

static const DialogKeyword kObjectKeywords[] = {
    {"CANCEL", KW_CANCEL},   {"CHOICES", KW_CHOICES},       {"COL", KW_COL},
    {"COLOR", KW_COLOR},     {"COMMIT", KW_COMMIT},         {"DEFAULT", KW_DEFAULT},
    {"DEPTH", KW_DEPTH},     {"FOCUS", KW_FOCUS},           {"HSCROLL", KW_HSCROLL},
    {"LABEL", KW_LABEL},     {"LOWCASE", KW_LOWCASE},       {"MODIFIABLE", KW_MODIFIABLE},
    {"MULTICOL", KW_MULTICOL}, {"MULTISELECT", KW_MULTISELECT}, {"NAME", KW_NAME},
    {"PASSWORD", KW_PASSWORD}, {"POPUP", KW_POPUP},         {"RANGE", KW_RANGE},
    {"REQUIRED", KW_REQUIRED}, {"ROW", KW_ROW},             {"SORT", KW_SORT},
    {"TEXT", KW_TEXT},       {"TYPE", KW_TYPE},             {"UPCASE", KW_UPCASE},
    {"VAR", KW_VAR},         {"VSCROLL", KW_VSCROLL},       {"WIDTH", KW_WIDTH},
    {nullptr, 0},
};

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

DialogState* DialogStateGet(SessionContext* s) {
    if (!s->dialogState) s->dialogState = MemNew<DialogState>();
    return static_cast<DialogState*>(s->dialogState);
}

void DialogStrSet(char** field, const char* text) {
    if (*field) MemFree(*field);
    size_t n = strlen(text);
    if (n >= MEM_MAX_REQUEST) n = MEM_MAX_REQUEST - 1;
    char* p = static_cast<char*>(MemAlloc((uint32_t)n + 1));
    memcpy(p, text, n);
    p[n] = '\0';
    *field = p;
}

int DialogNumber(const char* text) {
    long v = strtol(text, nullptr, 10);
    if (v > 1000000000L) v = 1000000000L;
    if (v < -1000000000L) v = -1000000000L;
    return (int)v;
}

int DialogYesNo(const char* value) {
    char up[DLG_LINE_MAX + 1];
    StrCopyField(up, value);
    StrUpper(up);
    return !strcmp(up, "YES") ? 1 : !strcmp(up, "NO") ? 0 : -1;
}

int DialogTypeOfWord(const char* word, int synonyms) {
    char up[DLG_LINE_MAX + 1];
    StrCopyField(up, word);
    StrUpper(up);
    for (const auto& w : kTypeWords)
        if ((synonyms || !w.synonym) && !strcmp(w.word, up)) return w.type;
    return 0;
}

void DialogNumberPair(const char* text, int32_t* first, int32_t* second) {
    *first = DialogNumber(text);
    const char* comma = strchr(text, ',');
    *second = comma ? DialogNumber(comma + 1) : 0;
}

int DialogColorFaults(int fg, int bg) {
    return (fg < 0 || fg > 15 ? DLGCOLOR_FG : 0) | (bg < 0 || bg > 15 ? DLGCOLOR_BG : 0) | (fg == bg ? DLGCOLOR_SAME : 0);
}

const char kDialogRangeNegative[] = "Dialog %s: RANGE, MIN value must be equal or greater than 0 (no negative numbers)";
const char kDialogRangeOrder[] = "Dialog %s: RANGE, MIN value must be less or equal to MAX value";

int DialogRangeFaults(int min, int max) { return (min < 0 ? DLGRANGE_NEGATIVE : 0) | (min > max ? DLGRANGE_ORDER : 0); }

static int ListNumberOf(SessionContext* s, const char* list, const char* suffix) {
    const int n = DialogNumber(VarGet(s, (std::string(list) + suffix).c_str()));
    return n > 0 ? n : 0;
}
int DialogListCountOf(SessionContext* s, const char* list) { return ListNumberOf(s, list, ".0"); }
int DialogListTopOf(SessionContext* s, const char* list) { return ListNumberOf(s, list, ".Top"); }

std::string DialogListEntryOf(SessionContext* s, const char* list, int n) {
    return VarGet(s, (std::string(list) + "." + std::to_string(n)).c_str());
}

int DialogDigitsParse(const char* text, int64_t* out) {
    if (!text[0]) return 0;
    int64_t v = 0;
    for (const char* c = text; *c; c++) {
        if (*c < '0' || *c > '9') return 0;
        if (v < 100000000000LL) v = v * 10 + (*c - '0');  // past 11 digits the value stays beyond any range
    }
    *out = v;
    return 1;
}

void DialogObjFree(DialogObj* obj) {
    if (!obj) return;
    char* strings[] = {obj->choices, obj->label, obj->popup, obj->text};
    for (char* p : strings)
        if (p) MemFree(p);
    MemFree(obj);
}

void DialogDefFree(SessionContext* s, DialogDef* def) {
    if (!def) return;
    if (def->tmpl) GlobalFree(def->tmpl);
    while (def->objects.head) {
        DialogObj* obj = reinterpret_cast<DialogObj*>(def->objects.head);
        DListRemove(&def->objects, &obj->link);
        DialogObjFree(obj);
    }
    DialogState* st = s ? static_cast<DialogState*>(s->dialogState) : nullptr;
    if (st && st->current == def) st->current = nullptr;
    MemFree(def);
}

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
            return;
        }
    }
}

void DialogCacheFree(SessionContext* s) {
    DialogState* st = static_cast<DialogState*>(s->dialogState);
    if (!st) return;
    while (st->cache.head) {
        DialogDef* def = reinterpret_cast<DialogDef*>(st->cache.head);
        DListRemove(&st->cache, &def->link);
        DialogDefFree(s, def);
    }
}

int DialogVarRefStore(SessionContext* s, DialogDef* def, char* destination, const char* varName) {
    return DialogVarRefStoreNamed(s, def->name, destination, varName);
}

int DialogVarRefStoreNamed(SessionContext* s, const char* dialogName, char* destination, const char* varName) {
    if (StrCopyField(destination, DLG_VARNAME_MAX + 1, varName) == 0) return 0;
    MsgShowF(s, "", "Dialog %s: varname '%s' too long", dialogName, varName);
    return 1;
}

void DialogRefVarName(const char* dialogName, const char* ref, char* out, size_t size) {
    const char* rest = ref[0] == '&' ? ref + 1 : ref;
    if (rest[0] == 'Z' || rest[0] == 'z') snprintf(out, size, "%s", rest);
    else snprintf(out, size, "%s.%s", dialogName, rest);
}

const char* DialogPropParse(SessionContext* s, const char* dialogName, const char* text,
                            const DialogKeyword* table, int* code, char* value, size_t size) {
    *code = 0;
    value[0] = '\0';
    char keyword[DLG_LINE_MAX + 1];
    size_t k = strcspn(text, " =");
    if (k > DLG_LINE_MAX) k = DLG_LINE_MAX;
    memcpy(keyword, text, k);
    keyword[k] = '\0';
    StrUpper(keyword);
    int found = 0;
    for (const DialogKeyword* row = table; row->code; row++)
        if (strcmp(row->keyword, keyword) == 0) found = row->code;
    const char* after = text + k;
    if (!found) {
        MsgShowF(s, "", "Dialog %s: unknown property %s", dialogName, keyword);
        return after + strlen(after);
    }
    const char* eq = strchr(after, '=');
    if (!eq) {
        MsgShowF(s, "", "Dialog %s: expected equal sign after %s, got %s", dialogName, keyword, after);
        return after + strlen(after);
    }
    const char* p = eq + 1;
    while (*p == ' ') p++;
    const char* start;
    const char* end;
    if (*p == '"' || *p == '\'') {
        start = p + 1;
        end = strchr(start, *p);
        if (!end) end = start + strlen(start);
        p = *end ? end + 1 : end;
    } else {
        start = p;
        end = p + strcspn(p, " }");
        p = end;
    }
    size_t n = (size_t)(end - start);
    if (n >= size) n = size - 1;
    memcpy(value, start, n);
    value[n] = '\0';
    *code = found;
    return p;
}

// ---------------------------------------------------------------------------------------------
// Reading one definition.

struct DefReader {
    SessionContext* s;
    DialogDef* def;
    DialogObj* obj;  // the object open, or null
};

static int TypeIn(int type, std::initializer_list<int> allowed) {
    for (int t : allowed)
        if (t == type) return 1;
    return 0;
}

static const char* KeywordName(int code) {
    for (const DialogKeyword* row = kObjectKeywords; row->code; row++)
        if (row->code == code) return row->keyword;
    return "";
}

// YES/NO value; -1 (after the message) when it is neither.
static int YesNo(DefReader* r, int code, const char* value) {
    const int yes = DialogYesNo(value);
    if (yes >= 0) return yes;
    if (code == KW_MULTISELECT) MsgShowF(r->s, "", "Dialog %s: MULTISELECT must be YES or NO", r->def->name);
    else MsgShowF(r->s, "", "Dialog %s: invalid value, %s=%s", r->def->name, KeywordName(code), value);
    return -1;
}

// Stores the variable an &-reference names; returns 0, or -1 when the name was too long.
static int RefStore(DefReader* r, char* field, const char* value) {
    char name[DLG_LINE_MAX + 40];
    DialogRefVarName(r->def->name, value, name, sizeof name);
    return DialogVarRefStore(r->s, r->def, field, name) == 0 ? 0 : -1;
}

static int RangeCheck(DefReader* r, DialogObj* o) {
    const int bad = DialogRangeFaults(o->rangeMin, o->rangeMax);
    if (bad & DLGRANGE_NEGATIVE) MsgShowF(r->s, "", kDialogRangeNegative, r->def->name);
    if (bad & DLGRANGE_ORDER) MsgShowF(r->s, "", kDialogRangeOrder, r->def->name);
    return bad ? -1 : 0;
}

// Applies one object property; 0, or -1 after its message.
static int ObjectPropApply(DefReader* r, int code, const char* value) {
    SessionContext* s = r->s;
    DialogObj* o = r->obj;
    const char* dn = r->def->name;
    int t = o->type;
    int isRef = value[0] == '&';

    switch (code) {
    case KW_CANCEL:
        if (t != DLGOBJ_BUTTON) return MsgShowF(s, "", "Dialog %s: CANCEL only valid for BUTTON", dn), -1;
        break;
    case KW_CHOICES:
        if (t != DLGOBJ_CHOICE)
            return MsgShowF(s, "", "Dialog %s: CHOICES only allowed on object type INPUT_CHOICE", dn), -1;
        break;
    case KW_COL:
        if (t == DLGOBJ_LIST) return MsgShowF(s, "", "Dialog %s: COL not allowed on object type  LIST", dn), -1;
        break;
    case KW_COMMIT:
        if (!TypeIn(t, {DLGOBJ_LIST, DLGOBJ_CHOICE, DLGOBJ_BUTTON, DLGOBJ_BOOL}))
            return MsgShowF(s, "", "Dialog %s: only valid for LIST, COMBO, BUTTON, or CHECKBOX", dn), -1;
        break;
    case KW_DEFAULT:
        if (t != DLGOBJ_BUTTON) return MsgShowF(s, "", "Dialog %s: DEFAULT attribute only valid for BUTTON", dn), -1;
        break;
    case KW_DEPTH:
        if (!TypeIn(t, {DLGOBJ_BUTTON, DLGOBJ_CHOICE, DLGOBJ_LIST}))
            return MsgShowF(s, "", "Dialog %s: DEPTH only valid for BUTTON, COMBO, or LIST", dn), -1;
        break;
    case KW_FOCUS:
        if (!TypeIn(t, {DLGOBJ_BUTTON, DLGOBJ_BOOL, DLGOBJ_CHOICE, DLGOBJ_NUMBER, DLGOBJ_TEXT, DLGOBJ_LIST}))
            return MsgShowF(s, "", "Dialog %s: only valid for INPUT_*, LIST, or BUTTON", dn), -1;
        break;
    case KW_LABEL:
        if (!TypeIn(t, {DLGOBJ_OUTPUT, DLGOBJ_BOOL, DLGOBJ_CHOICE, DLGOBJ_NUMBER, DLGOBJ_TEXT}))
            return MsgShowF(s, "",
                            "Dialog %s: LABEL only allowed on object types\n    OUTPUT\n    INPUT_BOOL\n    "
                            "INPUT_CHOICE\n    INPUT_NUMBER\n    INPUT_TEXT",
                            dn),
                   -1;
        break;
    case KW_MODIFIABLE:
        if (t != DLGOBJ_CHOICE) return MsgShowF(s, "", "Dialog %s: MODIFIABLE only valid for COMBO", dn), -1;
        break;
    case KW_MULTICOL:
        if (t != DLGOBJ_LIST) return MsgShowF(s, "", "Dialog %s: MULTICOL only allowed on object type LIST", dn), -1;
        break;
    case KW_MULTISELECT:
        if (t != DLGOBJ_LIST)
            return MsgShowF(s, "", "Dialog %s: MULTISELECT only allowed on object type LIST", dn), -1;
        break;
    case KW_POPUP:
        if (t != DLGOBJ_LIST) return MsgShowF(s, "", "Dialog %s: POPUP only allowed on object type LIST", dn), -1;
        break;
    case KW_RANGE:
        if (t != DLGOBJ_NUMBER)
            return MsgShowF(s, "", "Dialog %s: RANGE only allowed on object type INPUT_NUMBER", dn), -1;
        break;
    case KW_WIDTH:
        if (TypeIn(t, {DLGOBJ_BOOL, DLGOBJ_LIST, DLGOBJ_SEPARATOR, DLGOBJ_STATIC}))
            return MsgShowF(s, "",
                            "Dialog %s: WIDTH not allowed on object types:\n\nCHECKBOX\nLIST\nSEPARATOR\nSTATIC", dn),
                   -1;
        break;
    default:
        break;
    }

    // Values that may not be empty (a LABEL or RANGE reference: its variable's value).
    char refValue[DLG_REPLY_MAX + 1] = "";
    char refName[DLG_VARNAME_MAX + 1] = "";
    if (isRef && (code == KW_LABEL || code == KW_RANGE)) {
        if (RefStore(r, code == KW_LABEL ? o->labelVar : o->rangeVar, value) != 0) return -1;
        StrCopyField(refName, code == KW_LABEL ? o->labelVar : o->rangeVar);
        StrCopyField(refValue, VarGet(s, refName));
    }
    const char* effective = (isRef && (code == KW_LABEL || code == KW_RANGE)) ? refValue : value;
    switch (code) {
    case KW_CHOICES: case KW_COL: case KW_COLOR: case KW_DEPTH: case KW_LABEL: case KW_NAME: case KW_POPUP:
    case KW_RANGE: case KW_ROW: case KW_TEXT: case KW_VAR: case KW_WIDTH:
        if (!effective[0]) return MsgShowF(s, "", "Dialog %s: %s keyword specified with no value", dn, KeywordName(code)), -1;
        break;
    default:
        break;
    }

    uint32_t* flag = nullptr;
    switch (code) {
    case KW_CANCEL: flag = &o->cancel; break;
    case KW_COMMIT: flag = &o->commit; break;
    case KW_DEFAULT: flag = &o->isDefault; break;
    case KW_FOCUS: flag = &o->focus; break;
    case KW_HSCROLL: flag = &o->hscroll; break;
    case KW_LOWCASE: flag = &o->lowcase; break;
    case KW_MODIFIABLE: flag = &o->modifiable; break;
    case KW_MULTISELECT: flag = &o->multiselect; break;
    case KW_PASSWORD: flag = &o->password; break;
    case KW_REQUIRED: flag = &o->required; break;
    case KW_SORT: flag = &o->sort; break;
    case KW_UPCASE: flag = &o->upcase; break;
    case KW_VSCROLL: flag = &o->vscroll; break;
    default: break;
    }
    if (flag) {
        int yn = YesNo(r, code, value);
        if (yn < 0) return -1;
        *flag = (uint32_t)yn;
        return 0;
    }

    switch (code) {
    case KW_MULTICOL: {
        char up[DLG_LINE_MAX + 1];
        StrCopyField(up, value);
        StrUpper(up);
        o->multicol = (strcmp(up, "TRUE") == 0 || strcmp(up, "YES") == 0 || strcmp(up, "ON") == 0) ? 1 : 0;
        return 0;
    }
    case KW_CHOICES:
        if (isRef) return RefStore(r, o->choicesVar, value);
        DialogStrSet(&o->choices, value);
        return 0;
    case KW_POPUP:
        if (isRef) return RefStore(r, o->popupVar, value);
        DialogStrSet(&o->popup, value);
        return 0;
    case KW_COL: case KW_ROW: case KW_WIDTH: case KW_DEPTH: {
        int32_t* number = code == KW_COL ? &o->col : code == KW_ROW ? &o->row : code == KW_WIDTH ? &o->width : &o->depth;
        char* ref = code == KW_COL ? o->colVar : code == KW_ROW ? o->rowVar : code == KW_WIDTH ? o->widthVar : o->depthVar;
        if (isRef) {
            *number = 1;
            return RefStore(r, ref, value);
        }
        ref[0] = '\0';
        *number = DialogNumber(value);
        return 0;
    }
    case KW_COLOR: {
        if (isRef) {
            o->colorGiven = 0;
            return RefStore(r, o->colorVar, value);
        }
        o->colorVar[0] = '\0';
        DialogNumberPair(value, &o->fg, &o->bg);
        const int bad = DialogColorFaults(o->fg, o->bg);
        if (bad & DLGCOLOR_FG) MsgShowF(s, "", "Dialog %s: COLOR, foreground must be in range 0..15", dn);
        if (bad & DLGCOLOR_BG) MsgShowF(s, "", "Dialog %s: COLOR, background must be in range 0..15", dn);
        if (bad & DLGCOLOR_SAME) MsgShowF(s, "", "Dialog %s: COLOR, FG must be different than BG", dn);
        if (bad) return -1;
        o->colorGiven = 1;
        return 0;
    }
    case KW_LABEL:
        if (t == DLGOBJ_BOOL) DialogStrSet(&o->text, effective);
        else DialogStrSet(&o->label, effective);
        return 0;
    case KW_RANGE:
        DialogNumberPair(effective, &o->rangeMin, &o->rangeMax);
        return RangeCheck(r, o);
    case KW_NAME:
        if (isRef) return RefStore(r, o->nameVar, value);
        o->nameVar[0] = '\0';
        if (StrCopyField(o->name, value) != 0) MsgShowF(s, "", "Dialog %s: name '%s' too long", dn, value);
        return 0;
    case KW_TEXT:
        DialogStrSet(&o->text, value);
        return 0;
    case KW_TYPE: {
        const int type = DialogTypeOfWord(value, 1);
        if (!type) return MsgShowF(s, "", "Dialog %s: invalid value, TYPE=%s", dn, value), -1;
        o->type = type;
        if (type == DLGOBJ_LIST) {
            o->col = 1;
            o->width = 1;
            StrCopyField(o->widthVar, "ZFULLWIDTH");
        } else if (type == DLGOBJ_SEPARATOR) {
            o->col = o->width = o->depth = 1;
        }
        return 0;
    }
    case KW_VAR:
        if (!isRef) return MsgShowF(s, "", "Dialog %s: VAR keyword value must be in form '&varname'", dn), -1;
        return RefStore(r, o->var, value);
    default:
        return 0;
    }
}

// Closes the open object; 0, or -1 after its message (the object is on the list either way).
static int ObjectClose(DefReader* r) {
    DialogObj* o = r->obj;
    r->obj = nullptr;
    if (o->width == 0 && o->text) o->width = (int32_t)strlen(o->text) + (o->type == DLGOBJ_BOOL ? 3 : 0);
    if (o->depth == 0) o->depth = 1;
    int rc = 0;
    if (o->label && o->type != DLGOBJ_BOOL) {
        if (o->colVar[0]) {
            MsgShowF(r->s, "", "Dialog %s: Label '%s', label not allowed when COL value is a runtime var.",
                     r->def->name, o->label);
            rc = -1;
        } else if (o->widthVar[0]) {
            MsgShowF(r->s, "", "Dialog %s: Label '%s', label not allowed when WIDTH value is a runtime var.",
                     r->def->name, o->label);
            rc = -1;
        } else {
            DialogObj* l = MemNew<DialogObj>();
            l->type = DLGOBJ_STATIC;
            l->text = o->label;
            o->label = nullptr;
            l->row = o->row;
            StrCopyField(l->rowVar, o->rowVar);
            l->col = o->col;
            l->width = (int32_t)strlen(l->text);
            l->depth = 1;
            DListAppend(&r->def->objects, &l->link);
            o->col += l->width + 1;
        }
    }
    DListAppend(&r->def->objects, &o->link);
    return rc;
}

// The checks made once the whole file is read; 0, or -1 after the messages of the first failing object.
static int ObjectsCheck(SessionContext* s, DialogDef* def) {
    int number = 0;
    for (DListNode* n = def->objects.head; n; n = n->next) {
        DialogObj* o = reinterpret_cast<DialogObj*>(n);
        number++;
        if ((o->type == DLGOBJ_CHOICE || o->type == DLGOBJ_LIST) && o->depth <= 1) o->depth = 8;
        const char* dn = def->name;
        int bad = 0;
        int noVar = TypeIn(o->type, {DLGOBJ_BUTTON, DLGOBJ_SEPARATOR, DLGOBJ_STATIC});
        if (!o->type) bad = 1, MsgShowF(s, "", "Dialog %s: OBJECT %d has no TYPE", dn, number);
        if (!noVar && !o->var[0]) bad = 1, MsgShowF(s, "", "Dialog %s: OBJECT %d must have VAR", dn, number);
        if (noVar && o->var[0]) bad = 1, MsgShowF(s, "", "Dialog %s: OBJECT %d must not have VAR", dn, number);
        // Sizes outside 1..DLG_CELL_MAX cannot be laid out.
        struct {
            int32_t value;
            const char* what;
        } cells[] = {{o->col, "column"}, {o->row, "row"}, {o->width, "width"}, {o->depth, "depth"}};
        for (const auto& c : cells)
            if (c.value <= 0 || c.value > DLG_CELL_MAX)
                bad = 1, MsgShowF(s, "", "Dialog %s: OBJECT %d %s invalid, %d", dn, number, c.what, c.value);
        if ((o->type == DLGOBJ_STATIC || o->type == DLGOBJ_BOOL) && !o->text)
            bad = 1, MsgShowF(s, "", "Dialog %s: OBJECT %d must have TEXT", dn, number);
        if (o->type == DLGOBJ_BUTTON && !o->text)
            bad = 1, MsgShowF(s, "", "Dialog %s: OBJECT %d must have TEXT or ZVAR", dn, number);
        if (o->sort && o->type != DLGOBJ_LIST) bad = 1, MsgShowF(s, "", "Dialog %s: OBJECT %d can not have SORT", dn, number);
        if (o->colorGiven && o->type != DLGOBJ_STATIC && o->type != DLGOBJ_OUTPUT)
            bad = 1, MsgShowF(s, "", "Dialog %s: OBJECT %d can not have COLOR", dn, number);
        if (bad) return -1;
    }
    return 0;
}

static const char* SkipDecoration(const char* p) {
    while (*p == ' ' || *p == '{') p++;
    return p;
}

// Reads the object items of a line from p on (line: the whole line, for messages).
static int LineRead(DefReader* r, const char* line, const char* p) {
    SessionContext* s = r->s;
    for (;;) {
        p = SkipDecoration(p);
        if (!*p || (p[0] == '/' && p[1] == '/')) return 0;
        if (r->obj) {
            if (*p == '}') {
                p++;
                if (ObjectClose(r) != 0) return -1;
                continue;
            }
            int code = 0;
            char value[DLG_LINE_MAX + 1];
            p = DialogPropParse(s, r->def->name, p, kObjectKeywords, &code, value, sizeof value);
            if (!code || ObjectPropApply(r, code, value) != 0) return -1;
            continue;
        }
        if (strncmp(p, "OBJ", 3) == 0 || strncmp(p, "obj", 3) == 0) {
            r->obj = MemNew<DialogObj>();
            p += 3;
            continue;
        }
        MsgShowF(s, "", "Dialog %s: expected OBJECT, got %s", r->def->name, line);
        return -1;
    }
}

DialogDef* DialogDefRead(SessionContext* s, const char* name) {
    DialogState* st = DialogStateGet(s);
    char upper[64];
    StrCopyField(upper, name);
    StrUpper(upper);
    FILE* f = DialogDefOpen(s, name, DLG_NAME_MAX);
    if (!f) return nullptr;

    DefReader r = {s, nullptr, nullptr};
    int headerOpen = 0;
    int failed = 0;
    char buf[DLG_LINE_MAX + 2];
    while (!failed && fgets(buf, DLG_LINE_MAX + 1, f)) {
        char* lf = strchr(buf, '\n');
        if (lf) *lf = '\0';
        size_t n = strlen(buf);
        while (n > 0 && buf[n - 1] == ' ') buf[--n] = '\0';
        const char* line = SkipDecoration(buf);
        if (!*line || (line[0] == '/' && line[1] == '/')) continue;
        const char* p = line;
        for (;;) {
            p = SkipDecoration(p);
            if (!*p || (p[0] == '/' && p[1] == '/')) break;
            if (!r.def) {
                if (strncmp(p, "DIALOG", 6) != 0 && strncmp(p, "dialog", 6) != 0) {
                    MsgShowF(s, "", "Dialog %s: expected DIALOG, got %s", upper, line);
                    failed = 1;
                    break;
                }
                r.def = MemNew<DialogDef>();
                StrCopyField(r.def->name, upper);
                headerOpen = 1;
                p += 6;
                continue;
            }
            if (headerOpen) {
                if (*p == '}') {
                    headerOpen = 0;
                    p++;
                    continue;
                }
                int code = 0;
                char value[DLG_LINE_MAX + 1];
                p = DialogPropParse(s, r.def->name, p, kHeaderKeywords, &code, value, sizeof value);
                if (!code) {
                    failed = 1;
                    break;
                }
                StrCopyField(r.def->title, value);  // a longer title is cut to the field
                continue;
            }
            if (LineRead(&r, line, p) != 0) failed = 1;
            break;
        }
    }
    fclose(f);

    if (r.obj) {  // an object still open at the end is dropped
        DialogObjFree(r.obj);
        r.obj = nullptr;
    }
    if (!r.def) return nullptr;
    if (!failed && !r.def->objects.head) {
        MsgShowF(s, "", "Dialog %s: has no OBJECTS", r.def->name);
        failed = 1;
    }
    if (!failed && ObjectsCheck(s, r.def) != 0) failed = 1;
    if (failed) {
        DialogDefFree(s, r.def);
        return nullptr;
    }
    DListAppend(&st->cache, &r.def->link);
    return r.def;
}
