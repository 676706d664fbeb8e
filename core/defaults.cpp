#include <cstdio>
#include <cstring>

#include "core/ossvc.h"
#include "core/services.h"
#include "core/session.h"
#include "core/vars.h"

static void PathVarSet(SessionContext* s, const char* name, const char* value) {
    VarPut(s, name, value);
    VarSetPersistent(s, name, 0);
}

void SessionDefaults(SessionContext* s) {
    PersistentVarsRead(s);

    // Path variables are worked out afresh at every start.
    char list[VYN_PATH_MAX * 3 + 16];
    char profiles[VYN_PATH_MAX * 4];
    snprintf(list, sizeof list, "%s;%s;", s->userOptionsDir, s->allUsersOptionsDir);
    snprintf(profiles, sizeof profiles, "%s%s\\Profiles", list, s->installDir);
    PathVarSet(s, "ZPATH.COLORIZATION", profiles);
    PathVarSet(s, "ZPATH.FILEPROFILES", profiles);
    PathVarSet(s, "ZPATH.PRINTSTYLES", profiles);
    PathVarSet(s, "ZPATH.USERCOMMANDS", profiles);
    PathVarSet(s, "ZPATH.XLATETBLS", profiles);
    char help[VYN_PATH_MAX + 8];
    snprintf(help, sizeof help, "%s\\HELP", s->installDir);
    PathVarSet(s, "ZPATH.HELP", help);
    PathVarSet(s, "ZPATH.TEMP", s->userOptionsDir);
    PathVarSet(s, "ZPATH.WINSAVED", s->userOptionsDir);

    // Option groups: only the Misc group's font defaults are set yet.
    OptMiscRead(s);
}
