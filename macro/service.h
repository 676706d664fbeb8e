// VYNSERVICE, the macro's door into the editor: commands, dialogs, session variables, queued
// command lines, waits, and the QUERY and SET selectors on the current task.
#pragma once
#include <string>

#include "macro/runtime.h"

// The built-in's handler: evaluates the selector and the optional P2 and P3, then VynServiceCall.
const char* VynService(MacroRecord* r, MacroFunction* frame, MacroStmt* call);
// The service call as the running edition makes it: its own (the serviceCall hook of core/ui.h)
// when it has one, else VynServiceCall. The answer text.
std::string VynServiceRoute(SessionContext* s, const char* selector, const char* p2, const char* p3);
// Carries out one selector (upper case); p2 and p3 are null when not passed. The answer text.
std::string VynServiceCall(SessionContext* s, const char* selector, const char* p2, const char* p3);
// The answer of a QUERY selector with its argument (null when not passed).
std::string VynServiceQuery(SessionContext* s, const char* selector, const char* argument);
// Carries out a SET selector with its value.
void VynServiceSet(SessionContext* s, const char* selector, const char* value);
// Replaces the text of the top edit's cursor line (translate: through the display tables for an
// EBCDIC file).
void VynServiceSetLine(SessionContext* s, const char* text, int translate);
