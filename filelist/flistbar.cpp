// The command field's text while a File List is on top.
#include "filelist/flistbar.h"

#include "core/calls.h"
#include "core/session.h"

void FListBarApply(FList* fl, const char* text) {
    // A command runs as it is; with an empty command field the header fields are applied, which
    // (while they are unchanged) runs the pending line commands. Applying changed header fields
    // comes with the File List's control bar.
    if (text && *text) CallPcmdExecute(g_session, text);
    else if (fl) CallPcmdExecute(g_session, "FILELIST OPEN");
}
