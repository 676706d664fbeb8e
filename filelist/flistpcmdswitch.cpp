// The File List command switch: runs a File List primary command on the File List of the head task.
#include "filelist/flistpcmdswitch.h"

#include "core/session.h"

void FListPcmdSwitch(SessionContext* s, const char* params, uint32_t code) {
    // The File List commands come with the File List subsystem.
}
