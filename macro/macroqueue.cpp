// The queue of one macro command line, kept with the session's macros.
#include "macro/macroqueue.h"

#include <cstring>

#include "core/calls.h"
#include "core/session.h"
#include "macro/macrorun.h"

// Keeps at most one pending command line in the session's macro root: the selector checks the
// first word and overwrites the buffer, and the run step later takes the line out and executes it.
void MacroQueueSelector(SessionContext* s, const char* parameter, const MacroQueueForm& f) {
    if (!parameter || !*parameter) return MsgFormShow(s, f.message, f.missing);
    const char* name = parameter;
    while (*name == ' ') name++;
    if (strcspn(name, " ") >= 32) return MsgFormShow(s, f.message, f.tooLong);
    StrCopyField(MacroRootGet(s)->queued, parameter);
}

const char* MacroQueued(SessionContext* s) { return MacroRootGet(s)->queued; }

int MacroQueueRun(SessionContext* s) {
    MacroRoot* root = MacroRootGet(s);
    if (!root->queued[0]) return 0;
    // Copied out and cleared before the call, so a line queued while this command runs is kept for
    // the next round.
    char command[sizeof root->queued];
    StrCopyField(command, root->queued);
    root->queued[0] = '\0';
    CallPcmdExecute(s, command);
    return 1;
}
