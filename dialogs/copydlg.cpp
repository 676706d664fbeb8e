// The Copy dialog and its commit: one file into a directory or onto a file name, or a directory
// tree into a directory, for the copy and the move services of the File List.
#include "dialogs/copydlg.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "core/calls.h"
#include "core/dialogstep.h"
#include "core/fileopmsg.h"
#include "core/msg.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/commondlg.h"
#include "dialogs/dialogdef.h"
#include "edit/sidefile.h"
#include "filelist/flistbatch.h"
#include "filelist/fileserv.h"
#include "filelist/flist.h"
#include "filelist/flistcmds.h"
#include "filelist/flistview.h"

// 1 when dir is the directory `outer` itself or lies anywhere below it.
bool PathWithin(const char* dir, const char* outer) {
    size_t n = strlen(outer);
    if (n && outer[n - 1] == '\\') n--;
    if (_strnicmp(dir, outer, n) != 0) return false;
    return dir[n] == '\0' || dir[n] == '\\';
}

// 1 when the tree holds an entry whose name begins with a dot: the tree copy leaves such entries
// behind, so a move that deleted the source would lose them.
bool TreeHoldsDotEntries(const char* dir) {
    char pattern[VYN_PATH_MAX];
    if (PathJoin(pattern, sizeof pattern, dir, "*") != 0) return true;
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA(pattern, &fd);
    if (h == INVALID_HANDLE_VALUE) return false;
    bool found = false;
    do {
        if (!strcmp(fd.cFileName, ".") || !strcmp(fd.cFileName, "..")) continue;
        if (fd.cFileName[0] == '.') {
            found = true;
        } else if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            char sub[VYN_PATH_MAX];
            found = PathJoin(sub, sizeof sub, dir, fd.cFileName) != 0 || TreeHoldsDotEntries(sub);
        }
    } while (!found && FindNextFileA(h, &fd));
    FindClose(h);
    return found;
}

namespace {

void RecentName(char* out, size_t size, int n) { snprintf(out, size, "ZCOPY.TO.CHOICE.%d", n); }

bool IsMove(SessionContext* s) { return strncmp(VarGet(s, "ZCOPY.TITLE"), "Move ", 5) == 0; }

// Where a step of the commit leaves the copy: done (the file, or every file of the tree), not done
// (declined, or not all of it), or to be asked again in the dialog, after a failure or not.
enum CopyStep { STEP_DONE, STEP_NOT_DONE, STEP_AGAIN, STEP_FAILED_AGAIN };

// What the tree copy did, told to the user.
CopyStep TreeCopy(SessionContext* s, const char* from, const char* into, const char* mode, bool move) {
    if (CopyIntoItselfRefused(s, from, into, "copy")) return STEP_AGAIN;
    // An empty or unknown mode asks before it replaces a file, never skipping one unseen.
    const char* treeMode =
        (!strcmp(mode, "ALWAYS") || !strcmp(mode, "NEVER") || !strcmp(mode, "PROMPT")) ? mode : "PROMPT";
    const int rc = DirTreeCopy(s, from, into, treeMode);
    FListsOfFolderMark(s, into);
    char inside[VYN_PATH_MAX];
    if (PathJoin(inside, sizeof inside, into, "*") == 0) FListsOfFolderMark(s, inside);
    if (rc == -1) {
        FileOpResultMsg(s, from, move ? "M" : "C");
        return STEP_FAILED_AGAIN;
    }
    if (rc != 0) {
        MsgShowF(s, "", "COPY/MOVE: not every file was copied, a file exists in the target directory:\n%s%s", into,
                 move ? "\n\nThe source directory is kept." : "");
        return STEP_NOT_DONE;
    }
    if (move && TreeHoldsDotEntries(from)) {
        MsgShowF(s, "",
                 "Files and directories whose names begin with '.' are not copied.\n"
                 "The source directory is kept:\n\n%s",
                 from);
        return STEP_NOT_DONE;
    }
    return STEP_DONE;
}

const CopyFileForm kCopyFileShared = {{"FILESERV100", "Copy to SELF created new file:\n%s"}, 0, 1, nullptr};

// The file part of the commit (steps for a file source).
CopyStep FileCopyCommit(SessionContext* s, const char* from, char* target, bool targetIsDir, bool toNamedFile,
                   const char* mode, bool move) {
    const int where = CopyFileTarget(s, from, target, targetIsDir, move, "C", kCopyFileShared);
    if (where == COPYFILE_STOPPED) return STEP_NOT_DONE;
    if (where == COPYFILE_AGAIN) return STEP_AGAIN;
    if (where != COPYFILE_SELF && FileExists(target)) {
        if (!strcmp(mode, "ALWAYS")) {
        } else if (!strcmp(mode, "NEVER")) {
            MsgShowF(s, "", "COPY/MOVE: did not copy, duplicate file in target directory:\n%s", target);
            return STEP_NOT_DONE;
        } else if (!strcmp(mode, "PROMPT") || !toNamedFile) {
            // An empty mode asks too: an existing file is never skipped without a word.
            char q[VYN_PATH_MAX + 32];
            snprintf(q, sizeof q, "OK to overwrite:\n\n%s", target);
            if (MsgAskYesNo(s, q) != UI_ANSWER_YES) return STEP_NOT_DONE;
        }
    }
    if (FileCopy(s, from, target, "ALWAYS") != 0) {
        FileOpResultMsg(s, from, "C");
        return STEP_FAILED_AGAIN;
    }
    AnnotFileCopy(s, from, target);
    FListsOfFolderMark(s, target);
    return STEP_DONE;
}

const CopyDirForm kCopyDirShared = {{"FILESERV90", "Created directory:\n%s"}, 0, nullptr};

// The directory part of the commit.
CopyStep DirCopyCommit(SessionContext* s, const char* from, const char* target, bool targetIsDir, const char* mode,
                  bool move) {
    if (!targetIsDir) {
        MsgShow(s, "", "Not allowed to copy  DIR  to file.");
        return STEP_AGAIN;
    }
    if (CopyRootRefused(s, from)) return STEP_NOT_DONE;
    const size_t n = strlen(from);
    if (n && from[n - 1] == '\\') return TreeCopy(s, from, target, mode, move);
    char into[VYN_PATH_MAX];
    switch (CopyDirInto(s, from, target, into, "MAKEDIR", kCopyDirShared)) {
    case COPYDIR_GO: return TreeCopy(s, from, into, mode, move);
    case COPYDIR_AGAIN: return STEP_AGAIN;
    default: return STEP_NOT_DONE;
    }
}

}  // namespace

int CopySelfName(const char* target, char* out, size_t size) {
    // "-Copy" goes before the extension of the last component, or at its end.
    const char* last = strrchr(target, '\\');
    last = last ? last + 1 : target;
    const char* dot = strrchr(last, '.');
    const size_t at = dot ? (size_t)(dot - target) : strlen(target);
    return snprintf(out, size, "%.*s-Copy%s", (int)at, target, target + at) >= (int)size ? -1 : 0;
}

bool CopyRootRefused(SessionContext* s, const char* from) {
    if (strcmp(from, "C:\\") != 0 && strcmp(from, "c:\\") != 0) return false;
    MsgShowF(s, "", "Not allowed to copy all files from root directory:\n\n%s", from);
    return true;
}

// The position of the name's last '.', not searched past the last '\\' (null when none).
static char* NameDot(char* path) {
    char* slash = strrchr(path, '\\');
    char* dot = strrchr(path, '.');
    return dot && (!slash || dot > slash) ? dot : nullptr;
}

int CopyFileTarget(SessionContext* s, const char* from, char* target, bool intoDir, bool move, const char* failVerb,
                   const CopyFileForm& form) {
    char out[VYN_PATH_MAX];
    if (intoDir) {
        const char* name = strrchr(from, '\\');
        if (PathJoin(out, sizeof out, target, name ? name + 1 : from) != 0) {
            FileOpResultMsg(s, from, failVerb);
            return COPYFILE_AGAIN;
        }
        StrCopyField(target, VYN_PATH_MAX, out);
    }
    const char* newExt = form.newExt ? VarGet(s, "ZCOPY.NEWEXT") : "";
    if (newExt[0]) {
        const char* dot = NameDot(target);
        if (dot && newExt[0] == '*') snprintf(out, sizeof out, "%s%s", target, newExt + 1);
        else if (dot) snprintf(out, sizeof out, "%.*s.%s", static_cast<int>(dot - target), target, newExt);
        else snprintf(out, sizeof out, "%s.%s", target, newExt);
        StrCopyField(target, VYN_PATH_MAX, out);
    }
    if (_stricmp(from, target) != 0) return COPYFILE_GO;
    if (move) {
        MsgShowF(s, "", "Not allowed to move to SELF:\n\n%s", form.selfNamesTarget ? target : from);
        return COPYFILE_STOPPED;
    }
    // A name cut short could be another file's: the copy is refused instead.
    if (CopySelfName(target, out, sizeof out) != 0) {
        FileOpResultMsg(s, from, failVerb);
        return COPYFILE_AGAIN;
    }
    StrCopyField(target, VYN_PATH_MAX, out);
    FListFormSay(s, form.say, form.selfCreated, target);
    return COPYFILE_SELF;
}

// The last element of a path (a closing backslash ignored), and its length.
static const char* LastElement(const char* path, size_t* length) {
    size_t n = strlen(path);
    if (n > 1 && path[n - 1] == '\\') --n;
    const char* at = path + n;
    while (at > path && at[-1] != '\\') --at;
    *length = static_cast<size_t>(path + n - at);
    return at;
}

int CopyDirInto(SessionContext* s, const char* from, const char* target, char* into, const char* failVerb,
                const CopyDirForm& form) {
    size_t fromLength = 0, targetLength = 0;
    const char* fromName = LastElement(from, &fromLength);
    const char* targetName = LastElement(target, &targetLength);
    char q[3 * VYN_PATH_MAX];
    if (fromLength == targetLength && _strnicmp(fromName, targetName, fromLength) == 0) {
        StrCopyField(into, VYN_PATH_MAX, target);
        if (!form.askWithin && PathWithin(target, from)) return COPYDIR_GO;
        snprintf(q, sizeof q,
                 "'From' directory matches 'To' directory.\nDo you want to merge these matching directories?\n\n%s\n%s",
                 from, target);
        return MsgAskYesNo(s, q) == UI_ANSWER_YES ? COPYDIR_GO : COPYDIR_STOPPED;
    }
    char name[VYN_PATH_MAX];
    snprintf(name, sizeof name, "%.*s", static_cast<int>(fromLength), fromName);
    if (PathJoin(into, VYN_PATH_MAX, target, name) != 0) {
        FileOpResultMsg(s, target, failVerb);
        return COPYDIR_AGAIN;
    }
    if (!form.askWithin && PathWithin(into, from)) return COPYDIR_GO;
    if (PathIsDirectory(into)) {
        snprintf(q, sizeof q,
                 "Sub-dir of 'To' directory matches 'From' directory.\nDo you want to merge these matching "
                 "directories?\n\n%s\n%s",
                 from, into);
        return MsgAskYesNo(s, q) == UI_ANSWER_YES ? COPYDIR_GO : COPYDIR_STOPPED;
    }
    if (!CreateDirectoryA(into, nullptr)) {
        MsgShowF(s, "", "Unable to create directory:\n\n%s", into);
        return COPYDIR_STOPPED;
    }
    FListFormSay(s, form.say, form.created, into);
    return COPYDIR_GO;
}

void CopyToRecentPush(SessionContext* s, const char* target) {
    if (!target || !*target) return;
    char copies[COPY_RECENT_MAX][VYN_PATH_MAX];
    char name[32];
    for (int i = 0; i < COPY_RECENT_MAX; i++) {
        RecentName(name, sizeof name, i + 1);
        StrCopyField(copies[i], VarGet(s, name));
    }
    for (int i = 0; i < COPY_RECENT_MAX; i++)
        if (!strcmp(copies[i], target)) {
            copies[i][0] = '\0';
            break;
        }
    RecentName(name, sizeof name, 1);
    VarPut(s, name, target);
    VarSetPersistent(s, name, 1);
    int next = 2;
    for (int i = 0; i < COPY_RECENT_MAX && next <= COPY_RECENT_MAX; i++) {
        if (!copies[i][0]) continue;
        RecentName(name, sizeof name, next++);
        VarPut(s, name, copies[i]);
        VarSetPersistent(s, name, 1);
    }
}

void CopyToChoicesBuild(SessionContext* s) {
    std::string choices;
    char name[32];
    for (int i = 1; i <= COPY_RECENT_MAX; i++) {
        RecentName(name, sizeof name, i);
        const char* v = VarGet(s, name);
        if (!*v) continue;
        if (!choices.empty()) choices += ',';
        choices += '"';
        choices += v;
        choices += '"';
    }
    VarPut(s, "ZCOPY.TO.CHOICES", choices.c_str());
}

int DlgCopyOpen(SessionContext* s) {
    CopyToChoicesBuild(s);
    // DIALOG COPY typed as a command: no service has named the operation.
    if (!*VarGet(s, "ZCOPY.TITLE"))
        VarPut(s, "ZCOPY.TITLE", PathIsDirectory(VarGet(s, "Copy.FromName")) ? "Copy Directory" : "Copy File");
    VarPut(s, "Copy.BtnPushed", "");
    int outcome = COPY_NOT_DONE;
    DialogOpenWith(s, "Copy", DlgCopyAnswer, &outcome);
    return outcome;
}

int DlgCopyAnswer(SessionContext* s, const char* name, int result) {
    if (result == DLGRUN_OK) return DlgCopyCommit(s);
    if (result == DLGRUN_CANCEL || (result == DLGRUN_FAILED && DialogTaskOnTop(s, name))) TaskFreeTop(s);
    return COPY_NOT_DONE;
}

int DlgCopyCommit(SessionContext* s) {
    UiFocus(s, nullptr, UI_FOCUS_MAIN);
    char from[VYN_PATH_MAX], to[VYN_PATH_MAX];
    StrCopyField(from, VarGet(s, "Copy.FromName"));
    if (!strcmp(VarGet(s, "Copy.BtnPushed"), "Browse")) {
        char folder[VYN_PATH_MAX];
        FolderBrowseDialog(s, folder, sizeof folder);
        VarPut(s, "ZCOPY.TO", folder);
        CopyToRecentPush(s, folder);
        TaskFreeTop(s);
        return DlgCopyOpen(s);
    }
    TaskFreeTop(s);
    StrCopyField(to, VarGet(s, "ZCOPY.TO"));
    CopyToRecentPush(s, to);
    const bool move = IsMove(s);
    if (!from[0] || !FileExists(from)) {
        MsgShowF(s, "", "File does not exist:\n%s", from);
        return COPY_NOT_DONE;
    }
    const char* fromName = strrchr(from, '\\');
    if (!strncmp(to, "..", 2)) {
        // ..\name: beside the folder that holds From.
        char folder[VYN_PATH_MAX], parent[VYN_PATH_MAX];
        snprintf(folder, sizeof folder, "%.*s", fromName ? (int)(fromName - from + 1) : 0, from);
        FListParentPath(s, folder, parent);
        if (!parent[0]) {
            return DlgCopyOpen(s);
        }
        char resolved[VYN_PATH_MAX];
        if (snprintf(resolved, sizeof resolved, "%s%s", parent, strlen(to) > 3 ? to + 3 : "") >= (int)sizeof resolved) {
            MsgShowF(s, "", "Path too long:\n\n%s%s", parent, to + 3);
            return DlgCopyOpen(s);
        }
        StrCopyField(to, resolved);
    }
    if (!to[0]) {
        MsgShow(s, "", "COPY/MOVE: 'To' field must be specified.");
        return DlgCopyOpen(s);
    }
    const char* mode = VarGet(s, "ZCOPY.OVERWRITE");
    const bool fromDir = PathIsDirectory(from) != 0;
    if (strpbrk(to, "*?")) {
        MsgShow(s, "", "Not allowed to specify wildcard in  TO  file, specify directory only.");
        return DlgCopyOpen(s);
    }
    char target[VYN_PATH_MAX];
    if (PathIsFullyQualified(to)) {
        StrCopyField(target, to);
    } else if (snprintf(target, sizeof target, "%.*s%s", fromName ? (int)(fromName - from + 1) : 0, from, to) >=
               (int)sizeof target) {
        MsgShowF(s, "", "Path too long:\n\n%s", to);
        return DlgCopyOpen(s);
    }
    bool targetIsDir = false, toNamedFile = false;
    if (!FileExists(target)) {
        if (fromDir) {
            // Never made inside the tree that is to be copied into it.
            if (CopyIntoItselfRefused(s, from, target, "copy") || CopyTargetDirMake(s, target) != 0)
                return DlgCopyOpen(s);
            FListsOfFolderMark(s, target);
            VarPut(s, "ZCOPY.TODONE", "TRUE");
            targetIsDir = true;
        }
    } else if (PathIsDirectory(target)) {
        VarPut(s, "ZCOPY.TODONE", "TRUE");
        targetIsDir = true;
    } else {
        toNamedFile = true;
    }
    const CopyStep step = fromDir ? DirCopyCommit(s, from, target, targetIsDir, mode, move)
                                  : FileCopyCommit(s, from, target, targetIsDir, toNamedFile, mode, move);
    if (step == STEP_DONE) return COPY_DONE;
    if (step == STEP_NOT_DONE) return COPY_NOT_DONE;
    const int again = DlgCopyOpen(s);
    // A copy that failed stays failed unless the dialog shown again gets one done.
    return step == STEP_FAILED_AGAIN && again == COPY_NOT_DONE ? COPY_FAILED : again;
}

void DlgCopyCommand(SessionContext* s) {
    DlgCopyOpen(s);
    // The copy ran over the task below without activating it (its windows stayed hidden).
    CallTaskPaneActivate(s);
}

bool CopyIntoItselfRefused(SessionContext* s, const char* from, const char* target, const char* verb) {
    if (!PathWithin(target, from)) return false;
    MsgShowF(s, "", "Not allowed to %s a directory into itself:\n\n%s\n%s", verb, from, target);
    return true;
}

int CopyTargetDirMake(SessionContext* s, const char* target) {
    if (PathIsDirectory(target) || CreateDirectoryA(target, nullptr)) return 0;
    FileOpResultMsg(s, target, "MAKEDIR");
    return -1;
}
