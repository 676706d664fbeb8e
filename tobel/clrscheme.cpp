// Colour scheme files: not read or written by this build; the built-in scheme stands in.
#include "tobel/clrscheme.h"

#include <cstring>

#include "core/session.h"
#include "tobel/msgte.h"

int ClrSchemeRead(SessionContext* s, const char* name) {
    if (name && *name && strcmp(name, "3270BLUE") != 0)
        MsgShowTeF(s, "OPTIONS60",
                   "Color scheme '%s' can not be read by this version of Vyn; the built-in scheme 3270BLUE is used.",
                   name);
    return -1;
}

int ClrSchemeWrite(SessionContext*) { return -1; }
