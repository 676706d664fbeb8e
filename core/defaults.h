// Session defaults: the start-up step that fills the variable pool before any window exists.
#pragma once

struct SessionContext;

// Persistent variables, path variables, option groups, palette and the other defaults.
void SessionDefaults(SessionContext* s);
// Steps of it that an edition's own start-up takes as well:
// the search lists ZPATH.COLORIZATION ... ZPATH.WINSAVED, worked out afresh at every start from
// the options and install directories (never persistent);
void SessionPathVarsSet(SessionContext* s);
// the capacity of the File List's path and type stacks (ZFLIST.PATH, ZFLIST.TYPE), which the
// command line and the File Lists push onto (the path's comes with the Flist group);
void SessionFlistStacksSize(SessionContext* s);
// the compare options' defaults, each variable persistent.
void SessionCompareDefaults(SessionContext* s);
// Sets a path variable and keeps it out of the persistent variables.
void PathVarSet(SessionContext* s, const char* name, const char* value);
