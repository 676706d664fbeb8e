// Reading TobelEdition's dialect of dialog definitions: the line grammar, the header and object
// keywords, labels and list headings made into objects of their own, and the checks at the end.
#include "tobel/dialogs/dialogdef_te.h"

#include <cassert>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/memory.h"
#include "core/pathsearch.h"
#include "core/session.h"
#include "core/vars.h"
#include "dialogs/dialogdef.h"
#include "tobel/core/msg_te.h"
#include "tobel/core/session_te.h"

namespace {

enum { HDR_COMMIT_MACRO = 1, HDR_TITLE = 2 };
const DialogKeyword kHeaderKeys[] = {{"COMMIT_MACRO", HDR_COMMIT_MACRO}, {"TITLE", HDR_TITLE}, {"", 0}};

enum {
    K_ANNOTATE = 1, K_CHOICES, K_COL, K_COLOR, K_COMMAND, K_HSCROLL, K_LABEL, K_LOWCASE, K_NAME, K_PASSWORD,
    K_POPUP, K_RANGE, K_REQUIRED, K_ROW, K_SORT, K_TEXT, K_TYPE, K_UPCASE, K_VAR, K_WIDTH
};
const DialogKeyword kObjectKeys[] = {
    {"ANNOTATE", K_ANNOTATE}, {"CHOICES", K_CHOICES}, {"COL", K_COL},   {"COLOR", K_COLOR},
    {"COMMAND", K_COMMAND},   {"HSCROLL", K_HSCROLL}, {"LABEL", K_LABEL}, {"LOWCASE", K_LOWCASE},
    {"NAME", K_NAME},         {"PASSWORD", K_PASSWORD}, {"POPUP", K_POPUP}, {"RANGE", K_RANGE},
    {"REQUIRED", K_REQUIRED}, {"ROW", K_ROW},         {"SORT", K_SORT},   {"TEXT", K_TEXT},
    {"TYPE", K_TYPE},         {"UPCASE", K_UPCASE},   {"VAR", K_VAR},     {"WIDTH", K_WIDTH},
    {"", 0}};

enum { ST_BEFORE, ST_HEADER, ST_BETWEEN, ST_OBJECT };

// One reading: the definition being built, the object open, the next field number.
struct Reader {
    SessionContext* s;
    DialogDefTe* def;
    DialogObjTe* obj;
    int state;
    int fieldNumber;
    bool failed;
    const char* callerName;
};

void Fail(Reader& r, const char* format, const char* a = "", const char* b = "") {
    MsgShowTeF(r.s, "", format, r.def ? r.def->name : r.callerName, a, b);
    r.failed = true;
}

DialogObjTe* ObjNew() {
    DialogObjTe* o = MemNew<DialogObjTe>();
    memset(o, 0, sizeof *o);
    return o;
}

// YES/NO into a flag; another word fails the definition, named upper-cased.
void YesNo(Reader& r, const char* keyword, const char* value, uint32_t* flag) {
    const int yes = DialogYesNo(value);
    if (yes >= 0) {
        *flag = static_cast<uint32_t>(yes);
        return;
    }
    char v[512];
    StrCopyField(v, value);
    MsgShowTeF(r.s, "", "Dialog %s: invalid value, %s=%s", r.def->name, keyword, StrUpper(v));
    r.failed = true;
}

// An &-value's variable stored in its field; false when the name is too long.
bool VarRef(Reader& r, char* field, const char* value) {
    char name[600];
    DialogRefVarName(r.def->name, value, name, sizeof name);
    if (DialogVarRefStoreNamed(r.s, r.def->name, field, name) != 0) {
        r.failed = true;
        return false;
    }
    return true;
}

// A cell number (ROW, COL, WIDTH): the value, or 1 until its &-variable is read as the dialog is
// shown.
void CellSet(Reader& r, const char* value, int32_t* cell, char* var) {
    if (value[0] != '&') *cell = DialogNumber(value);
    else if (VarRef(r, var, value)) *cell = 1;
}

bool TypeIsOneOf(int type, std::initializer_list<int> types) {
    for (int t : types)
        if (type == t) return true;
    return false;
}

// "min,max" into the range, with its checks.
// The first fault of a pair fails the definition (it is not used then).
void RangeSet(Reader& r, const char* text) {
    DialogNumberPair(text, &r.obj->rangeMin, &r.obj->rangeMax);
    const int bad = DialogRangeFaults(r.obj->rangeMin, r.obj->rangeMax);
    if (bad) Fail(r, bad & DLGRANGE_NEGATIVE ? kDialogRangeNegative : kDialogRangeOrder);
}

void ColorSet(Reader& r, const char* text) {
    DialogNumberPair(text, &r.obj->fg, &r.obj->bg);
    const int bad = DialogColorFaults(r.obj->fg, r.obj->bg);
    if (bad & DLGCOLOR_FG) return Fail(r, "Dialog %s: COLOR, foreground must be in range 0..15");
    if (bad & DLGCOLOR_BG) return Fail(r, "Dialog %s: COLOR, backgroung must be in range 0..15");
    if (bad) return Fail(r, "Dialog %s: COLOR, FG must be different than BG");
    r.obj->colorGiven = 1;
}

// The type words of this dialect are the shared ones without their synonyms; an unknown word
// fails an object that has no type yet, named upper-cased.
void TypeSet(Reader& r, const char* value) {
    DialogObjTe* o = r.obj;
    const int type = DialogTypeOfWord(value, 0);
    if (!type) {
        char v[512];
        StrCopyField(v, value);
        if (!o->type) Fail(r, "Dialog %s: invalid value, TYPE=%s", StrUpper(v));
        return;
    }
    o->type = type;
    if (TypeIsOneOf(o->type, {DOBJ_INPUT_BOOL, DOBJ_INPUT_CHOICE, DOBJ_INPUT_NUMBER, DOBJ_INPUT_TEXT}))
        o->fieldNumber = ++r.fieldNumber;
    if (o->type == DOBJ_INPUT_CHOICE) o->width = 1;
    if (o->type == DOBJ_INPUT_NUMBER) o->annotate = 1;
    if (o->type == DOBJ_LIST || o->type == DOBJ_SEPARATOR) o->col = 2;
}

void ObjectProperty(Reader& r, int code, const char* value) {
    DialogObjTe* o = r.obj;
    const bool empty = !value[0];
    const bool ref = value[0] == '&';
    switch (code) {
    case K_ANNOTATE:
        if (o->type != DOBJ_INPUT_NUMBER) return Fail(r, "Dialog %s: ANNOTATE only allowed on object type INPUT_NUMBER");
        YesNo(r, "ANNOTATE", value, &o->annotate);
        return;
    case K_CHOICES:
        if (o->type != DOBJ_INPUT_CHOICE) return Fail(r, "Dialog %s: CHOICES only allowed on object type INPUT_CHOICE");
        if (empty) return Fail(r, "Dialog %s: CHOICES keyword specified with no value");
        if (ref) VarRef(r, o->choicesVar, value);
        else DialogStrSet(&o->choices, value);
        return;
    case K_COL:
        if (o->type == DOBJ_LIST) return Fail(r, "Dialog %s: COL keyword not allowed on object type LIST");
        if (empty) return Fail(r, "Dialog %s: COL keyword specified with no value");
        return CellSet(r, value, &o->col, o->colVar);
    case K_COLOR:
        if (empty) return Fail(r, "Dialog %s: COLOR keyword specified with no value");
        if (ref) {
            if (VarRef(r, o->colorVar, value)) o->colorGiven = 1;
        } else {
            ColorSet(r, value);
        }
        return;
    case K_COMMAND:
        if (o->type != DOBJ_BUTTON) return Fail(r, "Dialog %s: COMMAND only allowed on object type BUTTON");
        if (empty) return Fail(r, "Dialog %s: COMMAND specified with no value");
        DialogStrSet(&o->command, value);
        return;
    case K_HSCROLL: YesNo(r, "HSCROLL", value, &o->hscroll); return;
    case K_LABEL: {
        if (!TypeIsOneOf(o->type, {DOBJ_OUTPUT, DOBJ_INPUT_BOOL, DOBJ_INPUT_CHOICE, DOBJ_INPUT_NUMBER, DOBJ_INPUT_TEXT}))
            return Fail(r, "Dialog %s: LABEL only allowed on object types:\n\nOUTPUT\nINPUT_BOOL\nINPUT_CHOICE\nINPUT_NUMBER\nINPUT_TEXT");
        const char* text = value;
        if (ref) {
            if (!VarRef(r, o->labelVar, value)) return;
            text = VarGet(r.s, o->labelVar);
        }
        if (!text[0]) return Fail(r, "Dialog %s: LABEL keyword specified with no value");
        DialogStrSet(&o->label, text);
        return;
    }
    case K_LOWCASE: YesNo(r, "LOWCASE", value, &o->lowcase); return;
    case K_NAME:
        if (empty) return Fail(r, "Dialog %s: NAME keyword specified with no value");
        if (ref) {
            VarRef(r, o->nameVar, value);
            return;
        }
        if (StrCopyField(o->name, value) != 0)
            MsgShowTeF(r.s, "", "Dialog %s: diagnostic name too long:\n\n%s", r.def->name, value);
        return;
    case K_PASSWORD: YesNo(r, "PASSWORD", value, &o->password); return;
    case K_POPUP:
        if (o->type != DOBJ_LIST) return Fail(r, "Dialog %s: POPUP only allowed on object type LIST");
        if (empty) return Fail(r, "Dialog %s: POPUP keyword specified with no value");
        if (ref) VarRef(r, o->popupVar, value);
        else DialogStrSet(&o->popup, value);
        return;
    case K_RANGE: {
        if (o->type != DOBJ_INPUT_NUMBER) return Fail(r, "Dialog %s: RANGE only allowed on object type INPUT_NUMBER");
        if (empty) return Fail(r, "Dialog %s: RANGE keyword specified with no value");
        const char* text = value;
        if (ref) {
            if (!VarRef(r, o->rangeVar, value)) return;
            text = VarGet(r.s, o->rangeVar);
            if (!text[0]) return Fail(r, "Dialog %s: RANGE keyword specified with no value");
        }
        RangeSet(r, text);
        return;
    }
    case K_REQUIRED:
        if (!TypeIsOneOf(o->type, {DOBJ_INPUT_NUMBER, DOBJ_INPUT_TEXT}))
            return Fail(r, "Dialog %s: REQUIRED only allowed on object types INPUT_NUMBER, INPUT_TEXT");
        YesNo(r, "REQUIRED", value, &o->required);
        return;
    case K_ROW:
        if (empty) return Fail(r, "Dialog %s: ROW keyword specified with no value");
        return CellSet(r, value, &o->row, o->rowVar);
    case K_SORT: YesNo(r, "SORT", value, &o->sort); return;
    case K_TEXT:
        if (empty) return Fail(r, "Dialog %s: TEXT keyword specified with no value");
        DialogStrSet(&o->text, value);
        return;
    case K_TYPE: TypeSet(r, value); return;
    case K_UPCASE: YesNo(r, "UPCASE", value, &o->upcase); return;
    case K_VAR:
        if (empty) return Fail(r, "Dialog %s: VAR keyword specified with no value");
        if (!ref) return Fail(r, "Dialog %s: VAR keyword value must be in form '&varname'");
        VarRef(r, o->var, value);
        return;
    case K_WIDTH:
        if (TypeIsOneOf(o->type, {DOBJ_STATIC, DOBJ_INPUT_BOOL, DOBJ_LIST, DOBJ_SEPARATOR}))
            return Fail(r, "Dialog %s: WIDTH keyword not allowed on object type:\n\nSTATIC\nCHECKBOX\nLIST\nSEPARATOR");
        if (empty) return Fail(r, "Dialog %s: WIDTH keyword specified with no value");
        return CellSet(r, value, &o->width, o->widthVar);
    default: assert(!"object keyword without a case"); return;
    }
}

DialogObjTe* StaticNew(int row, int col, const char* text, int width) {
    DialogObjTe* o = ObjNew();
    o->type = DOBJ_STATIC;
    o->row = row;
    o->col = col;
    o->width = width;
    DialogStrSet(&o->text, text);
    return o;
}

// "LineCommands:  E-edit, D-delete" from a POPUP of Edit,Delete.
std::string LegendOf(const char* popup) {
    std::string legend = "LineCommands:  ";
    bool first = true;
    char word[512];
    for (const char* p = popup; DialogPopupNext(&p, word, sizeof word); first = false) {
        if (!first) legend += ", ";
        legend += AsciiUpper(word[0]);
        legend += '-';
        for (const char* c = word; *c; c++) legend += AsciiLower(*c);
        legend.erase(legend.find_last_not_of(' ') + 1);
    }
    return legend;
}

void ObjectClose(Reader& r) {
    DialogObjTe* o = r.obj;
    r.obj = nullptr;
    if (o->width == 0 && o->text) o->width = static_cast<int32_t>(strlen(o->text));
    if (o->label) {
        if (o->colVar[0] || o->widthVar[0]) {
            MsgShowTeF(r.s, "", o->colVar[0] ? "Dialog %s: Label '%s', label not allowed when COL value is a runtime var."
                                            : "Dialog %s: Label '%s', label not allowed when WIDTH value is a runtime var.",
                       r.def->name, o->label);
            r.failed = true;
            DialogObjFreeTe(o);
            return;
        }
        const int length = static_cast<int>(strlen(o->label));
        DialogObjTe* label = StaticNew(o->row, o->col, o->label, length);
        if (o->type == DOBJ_INPUT_BOOL) {
            o->width = 3;
            label->col = o->col + 4;
        } else {
            o->col += length + 1;
        }
        MemFree(o->label);
        o->label = nullptr;
        DListAppend(&r.def->objects, &label->link);
    }
    if (o->type == DOBJ_LIST) {
        if (o->popup && VarIsTrue(r.s, "ZLISTLCMDSHOW")) {
            std::string legend = LegendOf(o->popup);
            DListAppend(&r.def->objects,
                        &StaticNew(o->row++, 2, legend.c_str(), static_cast<int>(legend.size()) + 1)->link);
        }
        if (o->text)
            DListAppend(&r.def->objects, &StaticNew(o->row++, 2, o->text, static_cast<int>(strlen(o->text)) + 1)->link);
        DialogObjTe* sep = ObjNew();
        sep->type = DOBJ_SEPARATOR;
        sep->row = o->row++;
        sep->col = 2;
        DListAppend(&r.def->objects, &sep->link);
    }
    DListAppend(&r.def->objects, &o->link);
}

// The items of one line.
void LineRead(Reader& r, const char* line) {
    const char* p = line;
    for (;;) {
        while (*p == ' ' || *p == '{') p++;
        if (!*p || (p[0] == '/' && p[1] == '/')) return;
        switch (r.state) {
        case ST_BEFORE:
            if (strncmp(p, "DIALOG", 6) != 0 && strncmp(p, "dialog", 6) != 0) {
                MsgShowTeF(r.s, "", "Dialog %s: expected DIALOG, got %s", r.callerName, line);
                r.failed = true;
                return;
            }
            r.def = MemNew<DialogDefTe>();
            memset(r.def, 0, sizeof *r.def);
            StrCopyField(r.def->name, r.callerName);
            StrUpper(r.def->name);
            r.state = ST_HEADER;
            p += 6;
            continue;
        case ST_HEADER: {
            if (*p == '}') {
                r.state = ST_BETWEEN;
                p++;
                continue;
            }
            int code = 0;
            char value[512];
            p = DialogPropParse(r.s, r.def->name, p, kHeaderKeys, &code, value, sizeof value);
            if (!code) {
                r.failed = true;
                return;
            }
            if (code == HDR_TITLE) StrCopyField(r.def->title, value);
            else StrCopyField(r.def->commitMacro, value);
            continue;
        }
        case ST_BETWEEN:
            if (strncmp(p, "OBJ", 3) != 0 && strncmp(p, "obj", 3) != 0) {
                MsgShowTeF(r.s, "", "Dialog %s: expected OBJECT, got:\n\n%s", r.def->name, line);
                r.failed = true;
                return;
            }
            r.obj = ObjNew();
            r.state = ST_OBJECT;
            p += 3;
            continue;
        case ST_OBJECT: {
            if (*p == '}') {
                ObjectClose(r);
                r.state = ST_BETWEEN;
                if (r.failed) return;
                p++;
                continue;
            }
            int code = 0;
            char value[512];
            p = DialogPropParse(r.s, r.def->name, p, kObjectKeys, &code, value, sizeof value);
            if (!code) {
                r.failed = true;
                return;
            }
            ObjectProperty(r, code, value);
            if (r.failed) return;
            continue;
        }
        }
    }
}

// A line as read: cut at its first CR or LF, trailing blanks removed.
void LineTrim(char* line) {
    line[strcspn(line, "\r\n")] = '\0';
    size_t n = strlen(line);
    while (n && line[n - 1] == ' ') line[--n] = '\0';
}

// The checks after the source; all failures of the first failing object are shown.
bool ObjectsCheck(Reader& r) {
    const char* name = r.def->name;
    if (!r.def->objects.count) {
        MsgShowTeF(r.s, "", "Dialog %s: has no OBJECTS", name);
        return false;
    }
    int n = 0;
    for (DListNode* node = r.def->objects.head; node; node = node->next) {
        const DialogObjTe* o = reinterpret_cast<const DialogObjTe*>(node);
        n++;
        bool bad = false;
        auto say = [&](const char* format, int value = 0) {
            MsgShowTeF(r.s, "", format, name, n, value);
            bad = true;
        };
        const bool noVarType = TypeIsOneOf(o->type, {DOBJ_BUTTON, DOBJ_SEPARATOR, DOBJ_STATIC});
        if (!o->type) say("Dialog %s: OBJECT %d has no TYPE");
        if (o->var[0] && noVarType) say("Dialog %s: OBJECT %d must not have VAR");
        if (!o->var[0] && o->type && !noVarType) say("Dialog %s: OBJECT %d must have VAR");
        if (o->row == 0) say("Dialog %s: OBJECT %d row invalid, %d", 0);
        if (o->col < 1) say("Dialog %s: OBJECT %d column invalid, %d", o->col);
        if (o->width == 0 && o->type != DOBJ_LIST && o->type != DOBJ_SEPARATOR) say("Dialog %s: OBJECT %d width invalid, %d", 0);
        if (o->type == DOBJ_INPUT_CHOICE && !o->choices && !o->choicesVar[0]) say("Dialog %s: OBJECT %d must have CHOICES");
        if (o->type == DOBJ_INPUT_NUMBER && o->rangeMax == 0) say("Dialog %s: OBJECT %d must have RANGE");
        if (o->type == DOBJ_STATIC && !o->text) say("Dialog %s: OBJECT %d must have TEXT");
        if (o->type == DOBJ_BUTTON && !o->text) say("Dialog %s: OBJECT %d must have TEXT or ZVAR");
        if (o->type == DOBJ_BUTTON && !o->command) say("Dialog %s: OBJECT %d must have COMMAND");
        if (o->sort && o->type != DOBJ_LIST) say("Dialog %s: OBJECT %d can not have SORT");
        if (o->colorGiven && o->type != DOBJ_STATIC && o->type != DOBJ_OUTPUT) say("Dialog %s: OBJECT %d can not have COLOR");
        if (o->type == DOBJ_LIST && node->next) {
            MsgShowTeF(r.s, "", "Dialog %s: LIST must be last object in dialog definition.", name);
            bad = true;
        }
        if (bad) return false;
    }
    return true;
}

}  // namespace

void DialogObjFreeTe(DialogObjTe* obj) {
    if (!obj) return;
    for (char* text : {obj->choices, obj->command, obj->label, obj->popup, obj->text})
        if (text) MemFree(text);
    MemFree(obj);
}

void DialogDefFreeTe(SessionContext* s, DialogDefTe* def) {
    if (!def) return;
    while (DListNode* node = def->objects.head) {
        DListRemove(&def->objects, node);
        DialogObjFreeTe(reinterpret_cast<DialogObjTe*>(node));
    }
    if (Te()->dialog == def) Te()->dialog = nullptr;
    MemFree(def);
}

void DialogDefTextSet(const char* text) {
    TobelSession* t = Te();
    if (t->dialogText) MemFree(t->dialogText);
    t->dialogText = nullptr;
    if (text) DialogStrSet(&t->dialogText, text);
}

DialogDefTe* DialogDefReadTe(SessionContext* s, const char* name) {
    Reader r = {s, nullptr, nullptr, ST_BEFORE, 0, false, name};
    TobelSession* t = Te();
    if (t->dialogText) {
        // A macro's text: lines split at line feeds, at most 511 characters each.
        std::string text = t->dialogText;
        MemFree(t->dialogText);
        t->dialogText = nullptr;
        size_t at = 0;
        while (at <= text.size() && !r.failed) {
            size_t end = text.find('\n', at);
            if (end == std::string::npos) end = text.size();
            char line[512];
            StrCopyFieldN(line, sizeof line, text.c_str() + at, end - at);
            LineTrim(line);
            LineRead(r, line);
            at = end + 1;
        }
    } else {
        FILE* f = DialogDefOpen(s, name, SIZE_MAX, MsgShowTe);
        if (!f) return nullptr;
        char line[256];
        while (!r.failed && fgets(line, sizeof line, f)) {
            LineTrim(line);
            LineRead(r, line);
        }
        fclose(f);
    }
    if (r.obj) DialogObjFreeTe(r.obj);  // still open at the end: dropped
    r.obj = nullptr;
    if (!r.def) {
        if (!r.failed) MsgShowTeF(s, "", "Dialog %s: expected DIALOG, got %s", name, "");
        return nullptr;
    }
    if (r.failed || !ObjectsCheck(r)) {
        DialogDefFreeTe(s, r.def);
        return nullptr;
    }
    return r.def;
}
