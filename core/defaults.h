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

// One persistent default: a variable and its first value (null: empty).
struct VarDefault {
    const char* name;
    const char* value;
};
// Where the editions' start-up loadings differ: the steps of their own around the one order of
// SessionDefaultsAs. A null step is left out.
struct SessionDefaultsForm {
    void (*searchLists)(SessionContext* s);  // the edition's own search lists, after the shared ones
    // The option groups after the alias groups, in the order they are read: a group read later may
    // rely on what an earlier one set.
    void (*const* groups)(SessionContext* s);
    int groupCount;
    void (*fromGroups)(SessionContext* s);  // the edition's own settings that follow from the groups
    // File List defaults, kept from run to run: before its path and type stacks are sized, and after.
    const VarDefault* flistFirst;
    int flistFirstCount;
    const VarDefault* flistThen;
    int flistThenCount;
    void (*own)(SessionContext* s);  // the edition's own defaults, before the compare options'
};
// The start-up loading in one order: the persistent variables, the search lists, the alias groups
// and the form's groups, the frame and key modes from them, the File List defaults (a recursive
// File List asked for each time, never carried over), the form's own, the compare defaults.
// Returns what reading the persistent variables returned (0, or -1 when there was no file).
int SessionDefaultsAs(SessionContext* s, const SessionDefaultsForm& form);
// The RegExt group as a step of a loading (whether a file was found does not matter there).
void SessionRegExtRead(SessionContext* s);
