// The one reading of a dialog definition file: the scan's steps handed to the dialect's form.
#include "dialogs/dialogread.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/memory.h"
#include "core/pathsearch.h"
#include "core/session.h"

namespace {

DialogReading& ReadingOf(DialogScan* scan) { return *static_cast<DialogReading*>(scan->reader); }

int Begin(DialogScan* scan) {
    DialogReading& r = ReadingOf(scan);
    r.def = MemNew<DialogDef>();
    StrCopyField(r.def->name, scan->name);
    scan->name = r.def->name;
    return 0;
}

// A step refuses by its result or by the failed flag.
int Stepped(DialogReading& r, int rc) { return rc != 0 || r.failed ? -1 : 0; }

int Header(DialogScan* scan, int code, const char* value) {
    DialogReading& r = ReadingOf(scan);
    return Stepped(r, r.form->header(r, code, value));
}

void ObjectOpen(DialogScan* scan) { ReadingOf(scan).obj = MemNew<DialogObj>(); }

int Property(DialogScan* scan, int code, const char* value) {
    DialogReading& r = ReadingOf(scan);
    return Stepped(r, r.form->property(r, code, value));
}

int ObjectClose(DialogScan* scan) {
    DialogReading& r = ReadingOf(scan);
    return Stepped(r, r.form->objectClose(r));
}

}  // namespace

int DialogLabelSplit(SessionContext* s, void (*say)(SessionContext* s, const char* msgId, const char* format, ...),
                     const char* dialogName, DialogObj* o, DList* objects) {
    if (DialogLabelRefused(s, say, dialogName, o)) return 1;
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

DialogDef* DialogDefReadAs(SessionContext* s, const DialogReadForm& form, const char* name) {
    const std::string upper = StrUpperCopy(name);
    FILE* f = DialogDefOpen(s, name, form.nameMax, form.sayNotFound);
    if (!f) return nullptr;
    DialogReading r = {s, &form, nullptr, nullptr, 0, 0};
    DialogScan scan = {s, form.scan, upper.c_str(), DLGSCAN_BEFORE, &r, Begin, Header, ObjectOpen, Property, ObjectClose};
    const int failed = DialogScanFile(&scan, f, form.crEnds) != 0 || r.failed;
    if (DialogReadEnd(&scan, failed, &r.obj, r.def ? &r.def->objects : nullptr, *form.checks) != 0) {
        DialogDefFree(s, r.def);
        return nullptr;
    }
    return r.def;
}
