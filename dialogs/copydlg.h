// The Copy dialog: where a file or a directory tree is copied or moved to, with the eight most
// recent targets as choices, merging of directories of the same name and the overwrite mode for
// files that exist already. The file services fill Copy.FromName and ZCOPY.TITLE first.
#pragma once
#include <cstddef>

#include "core/msg.h"

struct SessionContext;

// How many recent targets ZCOPY.TO.CHOICE.1 .. ZCOPY.TO.CHOICE.8 keep.
const int COPY_RECENT_MAX = 8;

// ZCOPY.TO.CHOICES: the recent targets, each in double quotes, joined by commas.
void CopyToChoicesBuild(SessionContext* s);
// Builds ZCOPY.TO.CHOICES from the recent targets and runs the dialog "Copy"; a confirmed dialog
// carries the copy out (DlgCopyCommit). What the copy came to (filelist/fileserv.h), COPY_NOT_DONE
// too when the answer comes later.
int DlgCopyOpen(SessionContext* s);
// DIALOG COPY: the dialog for Copy.FromName, then the task below is shown again.
void DlgCopyCommand(SessionContext* s);
// Drops the dialog task on top (a caller that showed no dialog pushes one named "copy") and copies
// Copy.FromName to ZCOPY.TO; an input the user can correct shows its message and the dialog again.
// COPY_DONE only when the file or every file of the tree was copied; COPY_FAILED when a copy failed
// and the dialog shown again got none done.
int DlgCopyCommit(SessionContext* s);
// The answer of the Copy dialog: its commit's outcome; a cancel or a failure drops its task without
// activating the one below (COPY_NOT_DONE).
int DlgCopyAnswer(SessionContext* s, const char* name, int result);
// Puts a non-empty target first among the recent targets (kept across sessions); an equal older
// entry leaves its place and the ninth drops out.
void CopyToRecentPush(SessionContext* s, const char* target);
// 1 when dir is the directory outer itself or lies anywhere below it (no case; a closing
// backslash of outer is not counted).
bool PathWithin(const char* dir, const char* outer);
// 1 when the tree holds an entry whose name begins with a dot (a tree copy leaves those behind).
bool TreeHoldsDotEntries(const char* dir);
// The name a copy of a file onto itself gets: "-Copy" before the extension of its last component,
// or at its end. 0, or -1 when it does not fit size bytes.
int CopySelfName(const char* target, char* out, size_t size);
// 1 after the refusal of a copy of every file of the root directory of drive C.
bool CopyRootRefused(SessionContext* s, const char* from);
// How an edition words where a directory copy goes.
struct CopyDirForm {
    MsgForm created;  // a sub-directory made for the copy, %s its path
    int askWithin;    // asks to merge where the place lies within from (else goes on, for the copy
                      // to refuse)
    // Shows a message with an id (null: MsgShow).
    void (*say)(SessionContext* s, const char* id, const char* text);
};
// Where the directory copy goes.
enum CopyDirStep { COPYDIR_GO, COPYDIR_STOPPED, COPYDIR_AGAIN };
// Where the directory from goes under the directory target (into, VYN_PATH_MAX bytes): target
// itself when their last names match and the user wants them merged; else target's sub-directory
// of from's name, merged when it exists and the user wants it, or made now. COPYDIR_STOPPED when
// the user declined or the sub-directory could not be made, COPYDIR_AGAIN when its name could not
// be made (FileOpResultMsg with failVerb); the messages are out.
int CopyDirInto(SessionContext* s, const char* from, const char* target, char* into, const char* failVerb,
                const CopyDirForm& form);
// How an edition words where a single file's copy goes.
struct CopyFileForm {
    MsgForm selfCreated;  // the copy of a file onto itself made under its "-Copy" name, %s its path
    int newExt;           // ZCOPY.NEWEXT gives the target its extension ("*x" puts x after the name)
    int selfNamesTarget;  // the refusal of a move onto itself names the target (else the source)
    // Shows a message with an id (null: MsgShow).
    void (*say)(SessionContext* s, const char* id, const char* text);
};
// Where the single file's copy goes.
enum CopyFileStep { COPYFILE_GO, COPYFILE_SELF, COPYFILE_STOPPED, COPYFILE_AGAIN };
// Where a copy of the file from goes (target, VYN_PATH_MAX bytes, changed in place): under from's
// name when intoDir names target a directory, with the new extension when the form takes one, and
// under from's "-Copy" name when that is from itself (COPYFILE_SELF, its message out). COPYFILE_STOPPED
// after the refusal of a move onto itself, COPYFILE_AGAIN when a name does not fit (FileOpResultMsg
// with failVerb).
int CopyFileTarget(SessionContext* s, const char* from, char* target, bool intoDir, bool move, const char* failVerb,
                   const CopyFileForm& form);
// 1 after the refusal of a directory copied or moved (verb "copy" or "move") into from itself or
// anywhere below it: the tree would grow without end, and a move would delete what it copied.
bool CopyIntoItselfRefused(SessionContext* s, const char* from, const char* target, const char* verb);
// 0 when the directory target is there or was made now; -1 after the message that it could not be.
int CopyTargetDirMake(SessionContext* s, const char* target);
