// The line commands of a File List, one engine for both editions: the pending commands taken in
// display order and paired into blocks, queued, and run entry by entry through the file services.
// What an edition does its own way (the order of the kinds, when a refusal is told, its messages,
// its view of the rows, its dialogs) is its form, named by its edition record.
#pragma once
#include <cstdint>

#include "core/msg.h"

struct SessionContext;
struct FList;
struct DirEntry;

// What a run asks the edition to draw (FListLcmdForm::redraw).
enum FListLcmdRedraw {
    FLR_ROWS,     // the rows again as they are (a refusal, the list shown from another entry)
    FLR_COUNTED,  // entries left the list: counted, laid out and drawn again
    FLR_DONE,     // the run is over: the action words, the layout and the rows
};

// How an edition runs a File List's line commands. The shared form (kFListLcmdShared) runs them in
// display order, each checked when the run reaches it, with the opens of files and directories
// last; TobelEdition checks them all first and runs them kind after kind.
struct FListLcmdForm {
    // 1: every pending command is paired and checked first (one refusal runs none, and the list is
    // shown from the entry concerned); then they are queued by kind and run kind after kind: the
    // user line commands, copy and move, information, rename and user commands (one at a time,
    // each after the last one's dialog), restore, open, print, touch, exclude, the opens, delete,
    // shred. 0: in display order, each checked when the run reaches it, the selected entries after
    // the pending ones, the opens last.
    int byKind;
    int userLcmds;          // A0-A9 and AA-AZ are the user line commands (with byKind)
    int slashList;          // '/' asks for the command in the list of line commands
    int copyReset;          // a run starts with ZCOPY.OVERWRITE "PROMPT" and ZCOPY.TODONE "FALSE"
    int markFirst;          // an entry's action code is set before its service runs (else the
                            // service sets it after its success)
    int folderWatch;        // a service that changed the listed folder leaves REFRESH to the end
    int repositionEach;     // every entry acted on repositions the list (else only where byKind says)
    int excludeMovesTop;    // X always moves the top row past the entry (else only when the entry
                            // is the top row or the list repositions)
    int deleteLowersTop;    // DELETE lowers the top index by one when it is above 1
    int opensDirLast;       // of the opens, a directory comes after the files (a second one, or a
                            // file after it, is refused at the end) and a file whose size cannot be
                            // read stops them; else a directory drills down where it comes
    int refusalFocus;       // an entry refused gives the list pane the focus
    const char* massOpenId;  // the id of the note that files opened en masse stay in this session
    MsgForm printDir;        // PRINT on a directory
    MsgForm noEnd;           // a block start without end, %s the command (a byKind form adds the
                             // note that the commands stay visible)
    MsgForm conflict;        // two block ends that differ: %s the first (byKind: and %s the other)
    // Shows a message with an id (null: MsgShow).
    void (*say)(SessionContext* s, const char* id, const char* text);
    // Runs a verb on a path (null: FileServ).
    int (*service)(SessionContext* s, const char* path, const char* word);
    // A File List of the directory takes the place of fl (null: FListReplace, filelist/flistview.h).
    void (*drill)(SessionContext* s, FList* fl, const char* dir);
    // The cursor kept on an entry for the end of the run (null: its saved cursor row in
    // single-column style); the edition's top index is its view form's (filelist/flistview.h).
    void (*cursorKeep)(FList* fl, DirEntry* e);
    // Shows the copy dialog of the one entry or the copymany dialog of several (byKind).
    void (*copyDialog)(SessionContext* s, int many);
    // The edition draws the list again (FLR_*). Null: at the end of a run the frame comes back with
    // the cursor on the entry acted on, or REFRESH lists the folder that changed.
    void (*redraw)(SessionContext* s, FList* fl, int how);
};

extern const FListLcmdForm kFListLcmdShared;
// The running edition's form.
const FListLcmdForm& FListLcmdFormOf();

// The command word of a pending text (word holds 16 bytes): RESTORE and SHRED are their own words,
// else the first non-blank letter decides. 0, or -1 for a letter that is no line command.
int FListLcmdWord(const char* pending, char* word);
// Registers an entry whose pending text changed: its blanks are removed, and it goes to the end of
// the typing order, or out of it when the text is now empty.
void FListLcmdPendingSet(FList* fl, DirEntry* e);
// Runs the pending line commands of the File List on top (FILELIST OPEN, the Enter of a panel).
void FListLcmdsRun(SessionContext* s);
// Records the entry's last action and hands the word to the file services (a directory with an
// open word is listed in place of the File List). 0 to go on, -1 to stop the run.
int FListEntryCommand(SessionContext* s, FList* fl, DirEntry* e, const char* word);
// Runs the next waiting entry of the queue of a letter ("I", "R" or "U") of the File List on top,
// after the last one's dialog: 1 when its dialog is shown, 0 when none waits (the queue goes).
int FListLcmdNext(SessionContext* s, const char* letter);
// Appends a node for the entry to its kind's queue (a letter without a queue queues nothing).
void FListLcmdQueueAdd(FList* fl, DirEntry* e, const char* command);
// Empties one queue (FLQ_*), or every queue for -1.
void FListLcmdQueueFree(FList* fl, int queue);
// The entry is going: its nodes leave the queues and the pending list.
void FListLcmdEntryForget(FList* fl, DirEntry* e);
// 1 while any queue holds a node.
int FListLcmdQueued(const FList* fl);
// The user line command A<letter> on a file: 0, or -1 when it is not defined or not run.
int FListUserLcmdRun(SessionContext* s, const char* path, char letter);
// Forms one variable value for a command line: unquoted values are put in double quotes so that a
// name from disk stays one operand; a value holding a double quote or a line end is refused.
int FListCmdValueQuoted(const char* value, int quoted, char* out, int outSize);
// The entry's full path (directory and name) into out (size bytes).
void DirEntryFullPath(const DirEntry* e, char* out, int size);
// Forgets that the coercion of ZEDIT.NEWEDITS for files opened en masse was told (FListStateReset).
void FListMassOpenToldReset();

// Line commands typed beside the entries of a File List, or given to the entries selected, taken as
// the entries' pending commands before the run.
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
