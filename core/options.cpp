#include <cstdio>

#include "core/services.h"
#include "core/session.h"
#include "core/vars.h"

void OptFileName(const char* kind, const char* name, char* out, size_t size) {
    snprintf(out, size, "%s.%s.txt", kind, name);
}

void OptKindsMigrate(SessionContext* s) {
    // No earlier option-file names are migrated yet.
}

void OptDisplayWrite(SessionContext* s) {
    // The Display option group is not written yet.
}

void OptMiscWrite(SessionContext* s) {
    // The Misc option group is not written yet.
}

static void DefaultIfEmpty(SessionContext* s, const char* name, const char* value) {
    if (!*VarGet(s, name)) VarPut(s, name, value);
}

void OptMiscRead(SessionContext* s) {
    // Only the font defaults of the group are set yet; no Misc option file is read.
    DefaultIfEmpty(s, "ZFONT.DIALOG", "Courier,10,Normal,DEFAULT");
    DefaultIfEmpty(s, "ZFONT.EDIT", "Courier,10,Normal,DEFAULT");
}
