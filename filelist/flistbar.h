// The File List's header bar: its choice boxes filled, and the apply that runs the command field's
// text or takes the value of the header control used last.
#pragma once
#include <string>
#include <vector>

#include "core/msg.h"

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
bool FListShowRefused(SessionContext* s, const FList* fl, bool several,
                      void (*say)(SessionContext* s, const char* id, const char* text));
// Refuses a sort by the Path field (any case) of a File List of one path (several says whether it
// has more), saying so through say (null: MsgShow); true when refused.
bool FListSortPathRefused(SessionContext* s, const char* field, bool several,
                          void (*say)(SessionContext* s, const char* id, const char* text));
