// A File List header choice picked from its drop-down list: the value checked against the list's
// choices, a sort by path refused where the list has one path, the choice's variable set, and the
// sort that a sort choice runs.
#pragma once

#include "core/msg.h"

struct SessionContext;

// What follows once a header choice's variable is set.
enum FListPickThen {
    FLPICK_REFUSED = -1,  // nothing was set
    FLPICK_FIELD_SHOWN,   // the choice's field shows the value
    FLPICK_RELAUNCH,      // the File List is made again
    FLPICK_SORT,          // the list was sorted by the choice (done)
};

// A header choice: the header list that gives its items (FListChoices), the field that shows it,
// the variable it sets, how a value not among the items is named and its default (no name: any
// value goes), and what follows.
struct FListHeaderPick {
    const char* list;
    const char* field;
    const char* var;
    const char* what;
    const char* byDefault;
    int then;  // FLPICK_FIELD_SHOWN, FLPICK_RELAUNCH or FLPICK_SORT
};

// The choices of the header: Mode, Show, Sort, the sort direction and the profile.
extern const FListHeaderPick kFListModePick;
extern const FListHeaderPick kFListShowPick;
extern const FListHeaderPick kFListSortPick;
extern const FListHeaderPick kFListDirectionPick;
extern const FListHeaderPick kFListProfilePick;

// Both steps show their messages through say (null: MsgShow).
// The item picked when the choice takes any value or it is one of its list's choices; else the
// choice's default, after the message that says so.
const char* FListHeaderPickValue(SessionContext* s, const FListHeaderPick& h, const char* item, MsgSay say);
// The value taken for a File List of one path or of more (several): a sort by path of one path is
// refused (FLPICK_REFUSED after its message); else the variable is set, a sort choice sorts the
// list by ZFLIST.LASTSORT.FIELD and .DIRECTION, and the choice's `then` is returned.
int FListHeaderPickTake(SessionContext* s, const FListHeaderPick& h, const char* value, bool several,
                        MsgSay say);
