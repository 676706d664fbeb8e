// Line commands typed into the prefix fields of an edit.
#include "editcmd/lcmd.h"

#include "core/session.h"

void LcmdLineRegister(EditRecord* e, LineRecord* line) {
    // The line-command vocabulary comes with the edit command subsystem.
}

int LcmdProcess(EditRecord* e) {
    // The line-command vocabulary comes with the edit command subsystem.
    return 0;
}
