// The command field's text while a File List is on top.
#include "filelist/flistbar.h"

#include "core/calls.h"
#include "core/session.h"

void FListBarApply(FList* fl, const char* text) {
    // The File List's header controls come with the File List subsystem; a command runs as it is.
    if (text && *text) CallPcmdExecute(g_session, text);
}
