// A mode's letter to the command that opens a file in it.
#include "core/openmode.h"

#include "core/msg.h"
#include "core/session.h"
#include "core/vars.h"

const char* OpenModeVerb(char mode, const char* other) {
    switch (AsciiUpper(mode)) {
    case 'B': return "BROWSE";
    case 'V': return "VIEW";
    case 'E': return "EDIT";
    default: return other;
    }
}

const char* OpenModeVerbOfList(SessionContext* s, const char* what) {
    const char* mode = VarGet(s, "ZFLIST.MODE");
    const char* verb = OpenModeVerb(mode[0], nullptr);
    if (!verb) MsgShowF(s, "", "%s:  ZFLIST.MODE must be Browse, Edit or View, not:  '%s'", what, mode);
    return verb;
}
