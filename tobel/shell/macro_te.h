// Macros in TobelEdition: the run of a macro (one at a time, ZINMACRO while it runs, and what
// follows its end) and the macro service calls in this edition's form. The macro language itself
// is the shared one (macro/).
#pragma once

struct SessionContext;

// The dispatcher's macro switch (g_pcmdSwitches.macro): runs the macro the text names, with
// ZINMACRO "TRUE" while it runs, then MacroRunEndTe. A call while a macro runs is refused. The
// result of MacroRun.
int MacroRunTe(SessionContext* s, const char* text);
// After a run: a dialog the macro left on the screen stays (ZMACDLGPENDING goes back to FALSE);
// else a macro queued with QUEUEMACRO runs, or the panel on top is shown again.
void MacroRunEndTe(SessionContext* s);
// VYNSERVICE in this edition (g_ui.serviceCall): CMD, DIALOG, ISIMACRO, ISXMACRO, QUERY,
// QUEUEMACRO, SET, SLEEP, VGET, VPUT, VDELETE, VPERSIST. Fills result (at most size - 1
// characters, "" when the selector gives none); every refusal is a message with its XMAC-VYNSERV id.
void VynServiceCallTe(SessionContext* s, const char* selector, char* result, int size, const char* p2,
                      const char* p3);
