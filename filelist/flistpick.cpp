// A File List header choice picked: its value checked, refused or taken, and the sort it runs.
#include "filelist/flistpick.h"

#include <cstdio>
#include <string>

#include "core/calls.h"
#include "core/msg.h"
#include "core/vars.h"
#include "filelist/flistbar.h"

// Describes the header choices as data, so that two shared steps serve them all.
// FListHeaderPickValue settles which value counts, and FListHeaderPickTake stores it and may sort.
// The second step does not check the value against the choices, so the first has to run before it.
const FListHeaderPick kFListModePick = {"Mode", "FLISTMODE", "ZFLIST.MODE", "MODE", "Edit", FLPICK_FIELD_SHOWN};
const FListHeaderPick kFListShowPick = {"Show", "FLISTSHOW", "ZFLIST.SHOW", "SHOW", "Dir+File", FLPICK_RELAUNCH};
const FListHeaderPick kFListSortPick = {"Sort", "FLISTSORT", "ZFLIST.LASTSORT.FIELD", "SORT", "Name", FLPICK_SORT};
const FListHeaderPick kFListDirectionPick = {"SortAD", "FLISTSORTDIRECTION", "ZFLIST.LASTSORT.DIRECTION",
                                             "SORT direction", "A", FLPICK_SORT};
const FListHeaderPick kFListProfilePick = {"Prof", "FLISTPROF", "ZFLIST.PROF", nullptr, nullptr, FLPICK_FIELD_SHOWN};

const char* FListHeaderPickValue(SessionContext* s, const FListHeaderPick& h, const char* item, MsgSay say) {
    if (!h.what) return item;
    for (const std::string& choice : FListChoices(s, h.list))
        if (choice == item) return item;
    MsgSayF(s, say, "", "Invalid %s value, set to default  '%s'.", h.what, h.byDefault);
    return h.byDefault;
}

int FListHeaderPickTake(SessionContext* s, const FListHeaderPick& h, const char* value, bool several,
                        MsgSay say) {
    // The choice is known by its address, so a copy of kFListSortPick would skip this test.
    if (&h == &kFListSortPick && FListSortPathRefused(s, value, several, say)) return FLPICK_REFUSED;
    VarPut(s, h.var, value);
    if (h.then != FLPICK_SORT) return h.then;
    char command[96];
    // Both variables are read back after the store, so picking a direction keeps the current
    // field: Name and A give "SORT Name A". With each capped at 30 characters, the command always
    // fits.
    snprintf(command, sizeof command, "SORT %.30s %.30s", VarGet(s, "ZFLIST.LASTSORT.FIELD"),
             VarGet(s, "ZFLIST.LASTSORT.DIRECTION"));
    CallPcmdExecute(s, command);
    return FLPICK_SORT;
}
