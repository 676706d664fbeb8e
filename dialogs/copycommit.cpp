// The commit of a single copy or move, one for both copy dialogs: the target's checks, its
// resolution, the directory tree or the file copied, and the File Lists kept in step; and the
// copymany commit over the entries queued.
#include "dialogs/copycommit.h"

#include <cassert>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/calls.h"
#include "core/fileopmsg.h"
#include "core/msg.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/copydlg.h"
#include "edit/sidefile.h"
#include "filelist/dirlist.h"
#include "filelist/flist.h"
#include "filelist/flistbatch.h"
#include "filelist/flistcmds.h"
#include "filelist/flistlayout.h"
#include "filelist/flistlcmd.h"
#include "filelist/flistpaths.h"
#include "filelist/flistview.h"

namespace {

// The form's message, %s the argument when one is given.
void Say(SessionContext* s, const CopyCommitForm& f, const MsgForm& m, const char* argument = nullptr) {
    assert(m.text);
    FListFormSay(s, f.say, m, argument);
}

// The folder that holds path, its backslash kept ("" when it has none).
void FolderOf(const char* path, char* out) {
    const char* slash = strrchr(path, '\\');
    snprintf(out, VYN_PATH_MAX, "%.*s", slash ? static_cast<int>(slash - path + 1) : 0, path);
}

// After a copy done: the marked File List's entries follow it, or the lists of its folder are
// read again (tree: the directory copied into, else the file copied).
void ListsFollow(SessionContext* s, const char* from, const char* target, bool move, bool tree,
                 const CopyCommitForm& f) {
    if (!f.markedList) {
        if (!tree) AnnotFileCopy(s, from, target);
        return;
    }
    if (!move) {
        if (FList* fl = f.markedList(s)) FListEntryMark(s, fl, from, DIRACT_COPY);
    } else if ((tree ? DirTreeDelete(s, from) : FileDelete(s, from)) == 0) {
        FListsPathRemove(s, from);
    }
    if (!tree) FListEntryRefresh(s, target);
}

// The tree from copied into the directory into.
CopyCommitStep TreeCopy(SessionContext* s, const char* from, const char* into, const char* mode, bool move,
                        const CopyCommitForm& f) {
    if (!f.intoItselfFirst && CopyIntoItselfRefused(s, from, into, "copy")) return COPYSTEP_AGAIN;
    // An unknown mode asks before it replaces a file, never skipping one unseen, where the form
    // says so.
    const bool known = !strcmp(mode, "ALWAYS") || !strcmp(mode, "NEVER") || !strcmp(mode, "PROMPT");
    const int rc = DirTreeCopy(s, from, into, known || !f.unknownModeAsks ? mode : "PROMPT");
    if (!f.markedList) {
        FListsOfFolderMark(s, into);
        char inside[VYN_PATH_MAX];
        if (PathJoin(inside, sizeof inside, into, "*") == 0) FListsOfFolderMark(s, inside);
    }
    if (rc == -2) {
        // Files kept at the target (overwrite NEVER or the user's No): the source stays whole.
        Say(s, f, f.treeKept[move ? 1 : 0], f.keptNamesSource ? from : into);
        return COPYSTEP_NOT_DONE;
    }
    if (rc != 0) {
        FileOpResultMsg(s, from, move ? "M" : "C");
        return COPYSTEP_FAILED_AGAIN;
    }
    if (move && TreeHoldsDotEntries(from)) {
        Say(s, f, f.dotsKept, from);
        // Where the commit deals with the source itself, the copy is done and the source kept;
        // else the caller must not delete it.
        return f.markedList ? COPYSTEP_DONE : COPYSTEP_NOT_DONE;
    }
    ListsFollow(s, from, into, move, true, f);
    return COPYSTEP_DONE;
}

// The directory part of the commit.
CopyCommitStep DirCopy(SessionContext* s, const char* from, const char* target, bool targetIsDir, const char* mode,
                       bool move, const CopyCommitForm& f) {
    if (!targetIsDir) {
        MsgShow(s, "", "Not allowed to copy  DIR  to file.");
        return COPYSTEP_AGAIN;
    }
    if (CopyRootRefused(s, from)) return COPYSTEP_NOT_DONE;
    if (f.file.newExt && VarGet(s, "ZCOPY.NEWEXT")[0])
        MsgShow(s, "",
                "Not allowed to change file extension when copying whole directory to directory.\n\nAfter copy, use File "
                "List primary command RENEXT to rename file extensions.");
    const size_t n = strlen(from);
    if (f.slashCopiesContents && n && from[n - 1] == '\\') return TreeCopy(s, from, target, mode, move, f);
    char into[VYN_PATH_MAX];
    switch (CopyDirInto(s, from, target, into, f.dirIntoVerb ? f.dirIntoVerb : move ? "M" : "C", f.dir)) {
    case COPYDIR_GO: return TreeCopy(s, from, into, mode, move, f);
    case COPYDIR_AGAIN: return COPYSTEP_AGAIN;
    default: return COPYSTEP_NOT_DONE;
    }
}

// The file part of the commit: toNamedFile when the target named a file that exists.
CopyCommitStep FileCopyTo(SessionContext* s, const char* from, char* target, bool targetIsDir, bool toNamedFile,
                          const char* mode, bool move, const CopyCommitForm& f) {
    const char* verb = move && f.fileVerbByMove ? "M" : "C";
    const int where = CopyFileTarget(s, from, target, targetIsDir, move, verb, f.file);
    if (where == COPYFILE_STOPPED) return COPYSTEP_STOPPED;
    if (where == COPYFILE_AGAIN) return COPYSTEP_AGAIN;
    // A "-Copy" name taken already is asked about as any other target is. A mode not known either
    // fails the copy of a target that exists or, where the form says so, asks into a directory and
    // replaces a file named as the target.
    const bool known = !strcmp(mode, "ALWAYS") || !strcmp(mode, "NEVER") || !strcmp(mode, "PROMPT");
    const char* asked = known || !f.unknownModeAsks ? mode : toNamedFile ? "ALWAYS" : "PROMPT";
    const int rc = FileCopy(s, from, target, asked);
    if (rc == -2) {
        // Kept: overwrite NEVER, or the user's No to the question.
        if (!strcmp(asked, "NEVER") || f.declinedSaid) Say(s, f, f.targetKept, target);
        return COPYSTEP_NOT_DONE;
    }
    if (rc != 0) {
        FileOpResultMsg(s, from, verb);
        return COPYSTEP_FAILED_AGAIN;
    }
    ListsFollow(s, from, target, move, false, f);
    if (!f.markedList) FListsOfFolderMark(s, target);
    return COPYSTEP_DONE;
}

// "..\name": beside the folder that holds from (to, VYN_PATH_MAX bytes, changed in place). 0, or
// -1 after the message why not.
int ParentPrefixResolve(SessionContext* s, const char* from, char* to) {
    char folder[VYN_PATH_MAX], parent[VYN_PATH_MAX];
    FolderOf(from, folder);
    FListParentPath(s, folder, parent);
    if (!parent[0]) return -1;
    char resolved[VYN_PATH_MAX];
    if (snprintf(resolved, sizeof resolved, "%s%s", parent, strlen(to) > 3 ? to + 3 : "") >= (int)sizeof resolved) {
        MsgShowF(s, "", "Path too long:\n\n%s%s", parent, to + 3);
        return -1;
    }
    StrCopyField(to, VYN_PATH_MAX, resolved);
    return 0;
}

// The target's checks and its resolution (target, VYN_PATH_MAX bytes): COPYSTEP_DONE when the copy
// may go on, else where it stops (the message out).
CopyCommitStep TargetOf(SessionContext* s, const char* from, char* to, bool fromDir, bool move, char* target,
                        const CopyCommitForm& f) {
    if (f.recentFirst) CopyToRecentPush(s, to);
    if (f.fromGone.text && (!from[0] || !FileExists(from))) {
        Say(s, f, f.fromGone, from);
        return COPYSTEP_NOT_DONE;
    }
    if (f.parentPrefix && !strncmp(to, "..", 2) && ParentPrefixResolve(s, from, to) != 0) return COPYSTEP_AGAIN;
    if (!to[0]) {
        Say(s, f, f.toEmpty);
        return COPYSTEP_AGAIN;
    }
    if (!f.resolved && strpbrk(to, "*?")) {
        Say(s, f, f.wildcard);
        return COPYSTEP_AGAIN;
    }
    if (f.starDir.text && !strcmp(to, "*")) {
        if (fromDir) {
            Say(s, f, f.starDir);
            return COPYSTEP_AGAIN;
        }
        FolderOf(from, to);
        const size_t n = strlen(to);
        if (n > 3 && to[n - 1] == '\\') to[n - 1] = 0;
    } else if (f.driveNoSeparator.text && to[1] == ':' && to[2] != '\\' && to[0] != '\\') {
        Say(s, f, f.driveNoSeparator);
        return COPYSTEP_AGAIN;
    }
    if (!f.recentFirst) CopyToRecentPush(s, to);
    if (f.resolved) {
        char base[VYN_PATH_MAX];
        if (fromDir) StrCopyField(base, from);
        else FolderOf(from, base);
        if (PathResolve(base, to, target, VYN_PATH_MAX) != 0) {
            FileOpResultMsg(s, to, move ? "M" : "C");
            return COPYSTEP_AGAIN;
        }
    } else if (PathIsFullyQualified(to)) {
        StrCopyField(target, VYN_PATH_MAX, to);
    } else {
        char folder[VYN_PATH_MAX];
        FolderOf(from, folder);
        if (snprintf(target, VYN_PATH_MAX, "%s%s", folder, to) >= VYN_PATH_MAX) {
            MsgShowF(s, "", "Path too long:\n\n%s", to);
            return COPYSTEP_AGAIN;
        }
    }
    if (f.sameAsFrom.text && !strcmp(target, from)) {
        Say(s, f, f.sameAsFrom);
        return COPYSTEP_AGAIN;
    }
    if (f.toKept) {
        VarPut(s, "ZCOPY.TO", to);
        VarSetPersistent(s, "ZCOPY.TO", 1);
    }
    if (f.resolved && strpbrk(target, "*?")) {
        Say(s, f, f.wildcard);
        return COPYSTEP_AGAIN;
    }
    return COPYSTEP_DONE;
}

}  // namespace

CopyCommitStep CopyCommitRun(SessionContext* s, const char* fromGiven, const char* toGiven, bool move,
                             const char* modeGiven, const CopyCommitForm& f) {
    char from[VYN_PATH_MAX], to[VYN_PATH_MAX], mode[16], target[VYN_PATH_MAX];
    StrCopyField(from, fromGiven);
    StrCopyField(to, toGiven);
    StrCopyField(mode, modeGiven ? modeGiven : "");
    const bool fromDir = PathIsDirectory(from) != 0;
    const CopyCommitStep checked = TargetOf(s, from, to, fromDir, move, target, f);
    if (checked != COPYSTEP_DONE) return checked;
    if (fromDir && f.intoItselfFirst &&
        (CopyIntoItselfRefused(s, from, target, move ? "move" : "copy") || CopyTargetDirMake(s, target) != 0))
        return COPYSTEP_AGAIN;
    bool targetIsDir = PathIsDirectory(target) != 0;
    const bool toNamedFile = !targetIsDir && FileExists(target);
    if (fromDir && !targetIsDir && !toNamedFile) {
        // Never made inside the tree that is to be copied into it.
        if (CopyIntoItselfRefused(s, from, target, "copy") || CopyTargetDirMake(s, target) != 0) return COPYSTEP_AGAIN;
        if (!f.markedList) FListsOfFolderMark(s, target);
        targetIsDir = true;
    }
    if (targetIsDir && f.runGoesOn) VarPut(s, "ZCOPY.TODONE", "TRUE");
    return fromDir ? DirCopy(s, from, target, targetIsDir, mode, move, f)
                   : FileCopyTo(s, from, target, targetIsDir, toNamedFile, mode, move, f);
}

// ---------------------------------------------------------------------------------------------
// The copy dialogs of File List entries: what both show first, and the copymany commit, one entry
// at a time through the one copy commit.

void CopyDialogsPrepare(SessionContext* s, FList* fl) {
    CopyToChoicesBuild(s);
    if (!*VarGet(s, "ZCOPY.OVERWRITE")) VarPut(s, "ZCOPY.OVERWRITE", "PROMPT");
    if (!fl || !fl->dirList) return;
    for (DList* chain : {&fl->dirList->dirs, &fl->dirList->files})
        for (DListNode* n = chain->head; n; n = n->next) reinterpret_cast<DirEntry*>(n)->pending[0] = 0;
}

static const MsgForm kToNoFolder = {"FLIST70", "'TO' field must specify directory."};
static const MsgForm kEscaped = {"FLIST67", "Multi-file COPY cancelled via ESC key at file:  %s"};

CopyManyStep CopyManyCommitRun(SessionContext* s, FList* fl, const char* listPath, const CopyCommitForm& form) {
    void (*say)(SessionContext*, const char*, const char*) = form.say ? form.say : MsgShow;
    char to[VYN_PATH_MAX];
    StrCopyField(to, VarGet(s, "ZCOPY.TO"));
    if (strcmp(to, "*") != 0) {
        char resolved[VYN_PATH_MAX];
        if (PathResolve(listPath, to, resolved, sizeof resolved) != 0 || !PathIsDirectory(resolved)) {
            MsgFormShow(s, say, kToNoFolder);
            return COPYMANY_AGAIN;
        }
        StrCopyField(to, resolved);
    }
    const bool move = strcmp(VarGet(s, "ZCOPY.VERB"), "MOVE") == 0;
    // The paths are taken first: a move takes its entries out of the lists as it goes.
    std::vector<std::string> paths, names;
    for (FListLcmdNode* n = fl->lcmdQueues[move ? FLQ_M : FLQ_C].head; n; n = n->next) {
        char path[2 * VYN_PATH_MAX];
        DirEntryFullPath(n->entry, path, sizeof path);
        paths.push_back(path);
        names.push_back(n->entry->name);
    }
    bool asked = false;
    for (size_t i = 0; i < paths.size(); ++i) {
        VarPut(s, "Copy.From", paths[i].c_str());
        VarPut(s, "ZCOPY.TO", to);
        VarSetPersistent(s, "ZCOPY.TO", 1);
        // The ESC key stops the run at the entry it was pressed at, which is not copied.
        if (UiMainEscapeTaken(s)) {
            MsgFormShow(s, say, kEscaped, names[i].c_str());
            break;
        }
        // One copy at a time, as the copy dialog's commit makes it; its result decides here.
        if (CopyCommitRun(s, paths[i].c_str(), to, move, VarGet(s, "ZCOPY.OVERWRITE"), form) == COPYSTEP_DONE) {
            char title[VYN_PATH_MAX + 8];
            snprintf(title, sizeof title, "COPY %s", names[i].c_str());
            CallMainTitleUpdate(s, title);
        } else if (!asked) {
            asked = true;
            const int yes = MsgAskYesNo(s, "Do you want to CANCEL this operation for all files in this group?") == UI_ANSWER_YES;
            VarPut(s, "ZYESNOANSWER", yes ? "YES" : "NO");
            if (yes) break;
        }
    }
    // Entries freed by a move left the queue through the list upkeep.
    FListLcmdQueueFree(fl, move ? FLQ_M : FLQ_C);
    VarPut(s, "ZCOPY.NEWEXT", "");
    return COPYMANY_DONE;
}
