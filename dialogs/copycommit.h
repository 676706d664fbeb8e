// The commit of a single copy or move: the target the user gave checked and resolved, then the
// file or the directory tree copied there, in the words and the order of the edition's form; and
// the copy dialogs of File List entries, whose copymany commit runs it on each entry queued.
#pragma once

#include "core/msg.h"
#include "dialogs/copydlg.h"

struct SessionContext;
struct FList;

// Where the commit leaves the copy.
enum CopyCommitStep {
    COPYSTEP_DONE,          // the file, or every file of the tree, was copied (and a move's source
                            // dealt with as the form says)
    COPYSTEP_NOT_DONE,      // declined, or not all of it was copied
    COPYSTEP_STOPPED,       // a move of a file onto itself, refused
    COPYSTEP_AGAIN,         // an answer the user can correct: asked again
    COPYSTEP_FAILED_AGAIN,  // a copy was tried and failed: asked again
};

// How an edition words and orders the commit. A message whose text is null is a check the edition
// does not make.
struct CopyCommitForm {
    // The target's checks, in this order.
    int recentFirst;           // the target as typed joins the recent ones before any check (else
                               // after the "*" and drive checks)
    MsgForm fromGone;          // a source gone since it was chosen, %s its path
    int parentPrefix;          // "..\name" lies beside the folder that holds the source
    MsgForm toEmpty;           // no target given
    MsgForm starDir;           // "*" given for a directory; "*" is the folder holding the source
                               // (text null: a wildcard like any other)
    MsgForm driveNoSeparator;  // "D:name", a drive without its separator
    MsgForm wildcard;          // a wildcard in the target
    int resolved;              // the target is resolved from the source's folder (a directory's
                               // from the directory itself) and checked for wildcards after; else
                               // joined to the source's folder, checked before
    MsgForm sameAsFrom;        // the resolved target names the source
    int toKept;                // the target as typed stays in ZCOPY.TO across sessions
    int runGoesOn;             // a target directory sets ZCOPY.TODONE: the run's later entries go there
    int intoItselfFirst;       // a directory target within the source is refused, in the words of
                               // the verb, before it is made (else where it is made and before the
                               // tree copy, as a copy)
    // The directory part.
    int slashCopiesContents;   // a source ending in a backslash is copied into the target itself
    CopyDirForm dir;
    const char* dirIntoVerb;   // how a sub-directory name that does not fit is told (null: the
                               // verb of the copy or move)
    MsgForm treeKept[2];       // the tree copy stopped at a file kept (copy, move), %s the source
                               // (keptNamesSource) or the directory copied into
    int keptNamesSource;
    MsgForm dotsKept;          // a moved tree kept for its names beginning with '.', %s the source
    // The file part.
    CopyFileForm file;
    int fileVerbByMove;        // a single file's failures are told as a move (else as a copy)
    int unknownModeAsks;       // an overwrite mode not known asks into a directory and replaces a
                               // file named as the target (else the copy fails)
    MsgForm targetKept;        // an existing target kept (NEVER), %s the target
    int declinedSaid;          // the user's No to the overwrite question says targetKept too
    // After the copy: the File List whose entries the commit keeps (null: none), a moved source
    // then deleted here and taken out of every File List, a copied one marked Copied and a copied
    // file's entry read again. Without it the caller deletes a moved source, and the commit marks
    // the File Lists of the target's folder to be read again and copies a file's annotations.
    FList* (*markedList)(SessionContext* s);
    // Shows a message with an id (null: MsgShow).
    void (*say)(SessionContext* s, const char* id, const char* text);
};

// Copies or moves the file or directory from to the target the user gave (to) with the overwrite
// mode (ALWAYS, NEVER, PROMPT), every refusal and failure told.
CopyCommitStep CopyCommitRun(SessionContext* s, const char* from, const char* to, bool move, const char* mode,
                             const CopyCommitForm& form);

// ---------------------------------------------------------------------------------------------
// The copy dialogs of File List entries: what both show first, and the commit of the copymany
// dialog, which copies or moves the entries queued for it one at a time through the one copy commit.

// What both copy dialogs show first: the recent targets as choices, PROMPT when no overwrite mode
// was chosen yet, and no line command left pending in fl (null: none; the queue of a copymany run
// keeps its entries).
void CopyDialogsPrepare(SessionContext* s, FList* fl);
// Where the copymany commit leaves the dialog.
enum CopyManyStep {
    COPYMANY_AGAIN,  // the target is no folder (said): the dialog is shown again as the user left it
    COPYMANY_DONE,   // every entry was dealt with, or the rest cancelled: the dialog goes
};
// The commit of the copymany dialog for fl, whose first path is listPath: ZCOPY.TO ("*" the folder
// of each entry) resolved from listPath and refused when it is no folder, then every entry of the C
// queue (ZCOPY.VERB "MOVE": the M queue) copied or moved there through CopyCommitRun in form's
// words. An entry not copied asks once whether the rest is cancelled; the ESC key stops the run at
// the entry it was pressed at, before that entry is copied. The queue is emptied at the end.
CopyManyStep CopyManyCommitRun(SessionContext* s, FList* fl, const char* listPath, const CopyCommitForm& form);
