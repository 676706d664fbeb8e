// Line commands typed beside the entries of a File List, or given to the entries selected, taken as
// the entries' pending commands before the run.
#pragma once

struct SessionContext;
struct FList;
struct DirEntry;

// The refusal of a second directory opened by one run of line commands.
extern const char kFListOneDirOpen[];

// What the reading of the line commands typed on one screen has told so far.
struct FListLcmdTyping {
    int doubleSaid;  // a doubled open of a directory was refused
    int oneSaid;     // a second directory to open was refused
    int dirOpen;     // a directory is to be opened
};
// The entry's pending command is text, S and SS written as the list's mode letter (B, E or V).
void FListPendingTake(DirEntry* e, const char* text, char mode);
// A line command typed beside e (text is upper-cased in place; empty clears e's pending command).
// An open (S, B, E or V) of a directory is refused doubled, and only one directory opens at a time;
// each refusal is said once in a reading (typing). Else the command is e's, as FListPendingTake
// takes it.
void FListLcmdTyped(SessionContext* s, DirEntry* e, char* text, char mode, FListLcmdTyping* typing);
// The selection's command (empty or S: the list's mode letter) is the pending command of every
// entry selected, and the selection is cleared.
void FListSelectedTake(FList* fl, const char* command, char mode);
