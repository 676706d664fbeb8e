// The command field's text while a File List is on top.
#include "core/services.h"
#include "core/session.h"

void FListBarApply(FList* fl, const char* text) {
    // The File List's header controls come with the File List subsystem; a command runs as it is.
    if (text && *text) PcmdExecute(g_session, text);
}
