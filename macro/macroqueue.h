// A macro queued by a running macro (VYNSERVICE QUEUEMACRO) to run once the current run has ended:
// the selector's checks, the queue of one command line, and its run.
#pragma once

#include "core/msg.h"

struct SessionContext;

// How a screen words the selector's refusals.
struct MacroQueueForm {
    void (*message)(SessionContext* s, const char* msgId, const char* text);
    MsgForm missing;  // no parameter
    MsgForm tooLong;  // a macro name (its first word) of 32 characters or more
};

// QUEUEMACRO with its parameter (null when not passed): the command line queued in place of the
// one queued before, or refused.
void MacroQueueSelector(SessionContext* s, const char* parameter, const MacroQueueForm& f);
// The command line queued, "" for none.
const char* MacroQueued(SessionContext* s);
// After a run: the queued command line runs, the queue emptied first. 1 when one ran, else 0.
int MacroQueueRun(SessionContext* s);
