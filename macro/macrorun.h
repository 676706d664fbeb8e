// The macro run driver: runs the macro named by the first word of a command text.
#pragma once

struct SessionContext;

// Runs the macro named by the text's first word (the rest being its arguments): 0 when the macro
// ran, -1 otherwise.
int MacroRun(SessionContext* s, const char* text);
