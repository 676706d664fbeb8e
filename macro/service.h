// VYNSERVICE, the macro's door into the editor: commands, dialogs, session variables, queued
// command lines, waits, and the QUERY and SET selectors on the current task.
#pragma once
#include <string>

#include "core/msg.h"
#include "macro/runtime.h"

// The built-in's handler: evaluates the selector and the optional P2 and P3, then VynServiceCall.
const char* VynService(MacroRecord* r, MacroFunction* frame, MacroStmt* call);
// The service call as the running edition makes it: its own (the serviceCall hook of core/ui.h)
// when it has one, else VynServiceCall. The answer text.
std::string VynServiceRoute(SessionContext* s, const char* selector, const char* p2, const char* p3);
// Carries out one selector (upper case); p2 and p3 are null when not passed. The answer text.
std::string VynServiceCall(SessionContext* s, const char* selector, const char* p2, const char* p3);
// How an edition words the service's refusals and where its steps differ, handed to the one
// service (VynServiceCallIn). A null step is the shared one.
struct VynServiceForm {
    // The display of the refusals below.
    void (*message)(SessionContext* s, const char* msgId, const char* text);
    MsgForm tooLong;          // a selector of 32 characters or more, %.31s the selector
    MsgForm unsupported;      // a selector the service does not know, %s the selector
    MsgForm cmdMissing;       // CMD without a command line
    MsgForm dialogMissing;    // DIALOG without a name
    MsgForm vgetMissing;      // VGET without a name
    MsgForm vputMissing;      // VPUT without a name or a value
    MsgForm vdeleteMissing;   // VDELETE without a name
    MsgForm vpersistMissing;  // VPERSIST without a name
    // The edition's own selectors, tried first: 1, with the answer, when the selector is one.
    int (*own)(SessionContext* s, const char* selector, const char* p2, const char* p3, std::string* answer);
    // CMD runs its line only while this answers 1 (null: always).
    int (*commandAllowed)(SessionContext* s);
    // DIALOG shows the dialog the edition's way and answers nothing (null: the shared opener, whose
    // answer is OK, CANCEL, ERROR, HELP or nothing while the dialog is up).
    void (*dialogShow)(SessionContext* s, const char* name);
    // MACRO is a selector (it posts the macro's command line); 0: it is not known.
    int macroSelector;
    // SLEEP waits for the milliseconds given, from sleepLeast to sleepMost: a longer wait is
    // refused, a shorter one too when sleepTooShort has a text, else it lasts sleepLeast.
    MsgForm sleepMissing;   // SLEEP without a duration
    MsgForm sleepTooShort;  // SLEEP shorter than sleepLeast
    MsgForm sleepTooLong;   // SLEEP longer than sleepMost
    long sleepLeast;
    long sleepMost;
};
// The shared form: KalverEdition's words, every step the shared one.
extern const VynServiceForm kVynServiceForm;
// VynServiceCall in an edition's form.
std::string VynServiceCallIn(SessionContext* s, const char* selector, const char* p2, const char* p3,
                             const VynServiceForm& f);
// The answer of a QUERY selector with its argument (null when not passed).
std::string VynServiceQuery(SessionContext* s, const char* selector, const char* argument);
// Carries out a SET selector with its value.
void VynServiceSet(SessionContext* s, const char* selector, const char* value);
// Replaces the text of the top edit's cursor line (translate: through the display tables for an
// EBCDIC file).
void VynServiceSetLine(SessionContext* s, const char* text, int translate);

// A macro queued by a running macro (QUEUEMACRO) to run once the current run has ended: the
// selector's checks, the queue of one command line, and its run.
// How a screen words QUEUEMACRO's refusals.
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
