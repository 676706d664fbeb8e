// The File List's header bar: its choice boxes filled, the apply that runs the command field's
// text or takes the value of the header control used last, the header fields taken at Enter and a
// header choice picked from its drop-down list.
#pragma once
#include <string>
#include <vector>

#include "core/msg.h"
#include "core/session.h"

struct FList;
struct SessionContext;

// Runs text as a primary command; with no text applies the header control in fl->headerUsed (the
// value picked is in ZFLIST.COMBO.CURRENT, the Recurs state in ZFLIST.CHECKBOX.CURRENT), or the
// directory-mask field. A null fl means the current File List.
void FListBarApply(FList* fl, const char* text);
// The choices of the header list named "Show", "Mode", "Sort", "SortAD", "Prof" ("[Auto]", then
// the file profiles by name in byte order, those beginning with '<' left out) or "Ext" (the
// remembered types); none for another name.
std::vector<std::string> FListChoices(SessionContext* s, const char* listName);
// Fills the choice box named "Show", "Mode", "Sort", "SortAD", "Prof" or "Ext" and selects the
// item equal (without case) to current, else the first.
void FListComboFill(SessionContext* s, FList* fl, const char* listName, const char* current);
void FListRecursCheckSet(FList* fl, const char* value);
// Every header control shows the File List's own values.
void FListHeaderFill(SessionContext* s, FList* fl);
// ZTYPECHOICES from the remembered types ZFLIST.TYPE.1..10; ZFLIST.TYPE becomes the first.
void FListTypeChoices(SessionContext* s);
// 1 when value is what the choice box's field already holds (nothing to apply), else 0.
int FListHeaderInForce(FList* fl, int control, const char* value);
// How an edition words a directory mask typed for a File List that it refuses or changes.
struct FListDirMaskForm {
    MsgForm noWildcard;     // a mask without a wildcard
    MsgForm recursCoerced;  // a recursive list's mask made "*"
    // Shows a message with an id (null: MsgShow).
    void (*say)(SessionContext* s, const char* id, const char* text);
};
// What became of a directory mask typed.
enum FListDirMaskStep { FLMASK_TAKEN, FLMASK_COERCED, FLMASK_NO_WILDCARD, FLMASK_TOO_LONG };
// The directory mask typed for fl (mask, at least 2 bytes, made "*" when coerced): refused without
// a wildcard or when longer than the list holds, made "*" for a recursive list, and then taken into
// fl->dirMask and ZFLIST.DIRMASK; the messages are out.
int FListDirMaskTake(SessionContext* s, FList* fl, char* mask, const FListDirMaskForm& form);
// Refuses a change of the Show choice of a locked or recursive File List, or of one of several
// paths (several says whether it is), saying why through say (null: MsgShow); true when refused.
bool FListShowRefused(SessionContext* s, const FList* fl, bool several, MsgSay say);
// Refuses a sort by the Path field (any case) of a File List of one path (several says whether it
// has more), saying so through say (null: MsgShow); true when refused.
bool FListSortPathRefused(SessionContext* s, const char* field, bool several, MsgSay say);

// The header fields typed into and taken at Enter: the path, the name (the type), the directory
// mask and the file profile, each checked, taken into the list and its variables, and the path and
// type histories kept.
// What the header fields hold at Enter; null for a field the screen does not show.
struct FListFieldsTyped {
    const char* path;     // the folder listed
    const char* name;     // the type (the file names listed)
    const char* dirMask;  // the directory mask
    const char* prof;     // the file profile the list opens its files with
};

// What became of the fields: whether the list is to be read again, and what the path and profile
// fields show from now on.
struct FListFieldsTaken {
    int changed;                    // the path, the type or the mask changed: the list is read again
    int pathShown;                  // 1: the path field shows path (a file's folder, or the last valid path)
    char path[VYN_PATH_MAX + 2];
    int profEmptied;                // 1: the profile field is emptied (the name was no file profile)
};

// Takes the fields typed for fl, whose first path is listPath. The profile: "[Auto]" when emptied,
// else a file profile found by name, in upper case, or refused. The path: a folder is taken with its
// closing backslash; a file gives its folder; anything else is refused and the last valid path shown
// again. The name: "*.*" when emptied. The mask: as FListDirMaskTake takes it, in mask's words. A
// changed path or type goes into the list, its variables and the top of its history (written out).
FListFieldsTaken FListFieldsTake(SessionContext* s, FList* fl, const char* listPath, const FListFieldsTyped& typed,
                                 const FListDirMaskForm& mask);
// A File List fl just started (multi: of several paths) kept: ZMULTOPEN says which, the path field
// shows the first of several paths, and the path (of one) and the type join their histories (not
// written).
void FListStartKept(SessionContext* s, FList* fl, bool multi);
// A folder the user went to from a File List: the path field's value from now on and the top of the
// path history (written out).
void FListPathKept(SessionContext* s, const char* path);

// A header choice picked from its drop-down list: the value checked against the list's choices, a
// sort by path refused where the list has one path, the choice's variable set, and the sort that a
// sort choice runs.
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
