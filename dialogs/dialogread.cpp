// The one reading of a dialog definition file: its lines walked, each item handed to the dialect's
// form, and the checks at the end.
#include "dialogs/dialogread.h"

#include <cassert>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/memory.h"
#include "core/msg.h"
#include "core/pathsearch.h"
#include "core/session.h"

namespace {

// Where the walk of the lines stands.
enum { READ_BEFORE = 0, READ_HEADER, READ_BETWEEN, READ_OBJECT };

// The DIALOG item: the definition made, named as asked.
void Begin(DialogReading& r) {
    r.def = MemNew<DialogDef>();
    StrCopyField(r.def->name, r.name);
    r.name = r.def->name;
}

// Parses one property at text; returns the position after its value. *code is 0 when the keyword
// is unknown or has no equal sign (the message has been shown). value receives at most size-1
// characters.
const char* PropParse(SessionContext* s, const char* dialogName, const char* text, const DialogKeyword* table,
                      int* code, char* value, size_t size) {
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

const char* SkipDecoration(const char* p) {
    while (*p == ' ' || *p == '{') p++;
    return p;
}

// Walks one line (cut at its end, trailing blanks removed); 0, or -1 once it was refused.
int LineRead(DialogReading& r, const char* line) {
    const DialogReadForm& form = *r.form;
    const char* quoted = form.quoteWholeLine ? line : SkipDecoration(line);
    for (const char* p = line;;) {
        p = SkipDecoration(p);
        if (!*p || (p[0] == '/' && p[1] == '/')) return 0;
        switch (r.state) {
        case READ_BEFORE:
            if (strncmp(p, "DIALOG", 6) != 0 && strncmp(p, "dialog", 6) != 0) {
                form.say(r.s, "", "Dialog %s: expected DIALOG, got %s", r.name, quoted);
                return -1;
            }
            r.state = READ_HEADER;
            p += 6;
            Begin(r);
            continue;
        case READ_BETWEEN:
            if (strncmp(p, "OBJ", 3) != 0 && strncmp(p, "obj", 3) != 0) {
                form.say(r.s, "", form.expectObject, r.name, quoted);
                return -1;
            }
            r.state = READ_OBJECT;
            p += 3;
            r.obj = MemNew<DialogObj>();
            continue;
        default:
            break;
        }
        const int header = r.state == READ_HEADER;
        if (*p == '}') {
            r.state = READ_BETWEEN;
            p++;
            if (!header && form.objectClose(r) != 0) return -1;
            continue;
        }
        int code = 0;
        char value[DLG_SCAN_VALUE_MAX + 1];
        p = PropParse(r.s, r.name, p, header ? form.headerKeys : form.objectKeys, &code, value, sizeof value);
        if (!code || (header ? form.header : form.property)(r, code, value) != 0) return -1;
    }
}

// Walks the lines of an open definition file (DLG_LINE_MAX characters each at most, each cut at
// its line feed, or a carriage return first where the form says so, and its trailing blanks
// removed) until one is refused, and closes it; 0, or -1 once a line was refused.
int FileRead(DialogReading& r, FILE* f) {
    int rc = 0;
    char line[DLG_LINE_MAX + 1];
    while (rc == 0 && fgets(line, sizeof line, f)) {
        line[strcspn(line, r.form->crEnds ? "\r\n" : "\n")] = '\0';
        size_t n = strlen(line);
        while (n && line[n - 1] == ' ') line[--n] = '\0';
        rc = LineRead(r, line);
    }
    fclose(f);
    return rc;
}

// The cell of a DLGCHK_CELL_* row in the object.
int32_t CellOf(const DialogCheckRow& row, const DialogObj* o) {
    int32_t value = 0;
    memcpy(&value, reinterpret_cast<const char*>(o) + row.cell, sizeof value);
    return value;
}

// Whether the row finds its fault in the object (last: no object follows it).
bool Fails(const DialogCheckRow& row, const DialogObj* o, bool last) {
    switch (row.check) {
    case DLGCHK_NO_TYPE: return !o->type;
    case DLGCHK_VAR: return o->var[0] != '\0';
    case DLGCHK_NO_VAR: return !o->var[0];
    case DLGCHK_NO_TEXT: return !o->text;
    case DLGCHK_NO_COMMAND: return !o->command;
    case DLGCHK_NO_CHOICES: return !o->choices && !o->choicesVar[0];
    case DLGCHK_NO_RANGE: return o->rangeMax == 0;
    case DLGCHK_SORT: return o->sort != 0;
    case DLGCHK_COLOR: return o->colorGiven != 0;
    case DLGCHK_NOT_LAST: return !last;
    case DLGCHK_CELL_ZERO: return CellOf(row, o) == 0;
    case DLGCHK_CELL_OUTSIDE: return CellOf(row, o) < row.lo || CellOf(row, o) > row.hi;
    default: assert(!"a check row without its test"); return false;
    }
}

// The objects of the definition walked by the form's rows: every fault of the first failing object
// is said, and the objects after it are not looked at. 0 when none fails; -1 after the refusals,
// or after "Dialog %s: has no OBJECTS" when there are none.
int ObjectsCheck(const DialogReading& r) {
    if (!r.def->objects.head) {
        r.form->say(r.s, "", "Dialog %s: has no OBJECTS", r.name);
        return -1;
    }
    int number = 0;
    for (const DListNode* n = r.def->objects.head; n; n = n->next) {
        const DialogObj* o = reinterpret_cast<const DialogObj*>(n);
        number++;
        bool bad = false;
        for (const DialogCheckRow* row = r.form->checks; row->check; row++) {
            if (!DialogTypeIn(o->type, row->types) || !Fails(*row, o, !n->next)) continue;
            const bool cell = row->check == DLGCHK_CELL_ZERO || row->check == DLGCHK_CELL_OUTSIDE;
            r.form->say(r.s, "", row->refusal, r.name, number, cell ? CellOf(*row, o) : 0);
            bad = true;
        }
        if (bad) return -1;
    }
    return 0;
}

// The end of the reading (failed: a line was refused): the object still open is dropped, a file
// that had no DIALOG line says the form's noDialog unless it failed, and the objects read are
// checked unless it failed. 0 when the definition stands, else -1.
int End(DialogReading& r, int failed) {
    if (r.obj) DialogObjFree(r.obj);
    r.obj = nullptr;
    if (!r.def) {
        if (!failed && r.form->noDialog) r.form->say(r.s, "", r.form->noDialog, r.name, "");
        return -1;
    }
    if (failed) return -1;
    return ObjectsCheck(r);
}

}  // namespace

int DialogLabelSplit(SessionContext* s, void (*say)(SessionContext* s, const char* msgId, const char* format, ...),
                     const char* dialogName, DialogObj* o, DList* objects) {
    if (o->colVar[0] || o->widthVar[0]) {
        say(s, "", o->colVar[0] ? "Dialog %s: Label '%s', label not allowed when COL value is a runtime var."
                                : "Dialog %s: Label '%s', label not allowed when WIDTH value is a runtime var.",
            dialogName, o->label);
        return 1;
    }
    const int length = static_cast<int>(strlen(o->label));
    DialogObj* label = DialogStaticNew(o->row, o->col, o->label, length);
    StrCopyField(label->rowVar, o->rowVar);
    if (o->type == DLGOBJ_BOOL) {
        o->width = 3;
        label->col = o->col + 4;
    } else {
        o->col += length + 1;
    }
    MemFree(o->label);
    o->label = nullptr;
    DListAppend(objects, &label->link);
    return 0;
}

int DialogHeaderSet(DialogReading& r, int code, const char* value) {
    if (code == DLGHDR_COMMIT_MACRO) StrCopyField(r.def->commitMacro, value);
    else StrCopyField(r.def->title, r.form->titleSize ? r.form->titleSize : sizeof r.def->title, value);
    return 0;
}

DialogDef* DialogDefReadAs(SessionContext* s, const DialogReadForm& form, const char* name) {
    const std::string upper = StrUpperCopy(name);
    FILE* f = DialogDefOpen(s, name, form.nameMax, form.sayNotFound);
    if (!f) return nullptr;
    DialogReading r = {s, &form, nullptr, nullptr, 0, upper.c_str(), READ_BEFORE};
    if (End(r, FileRead(r, f)) != 0) {
        DialogDefFree(s, r.def);
        return nullptr;
    }
    return r.def;
}
