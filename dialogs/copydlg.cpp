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
#include "dialogs/browsebutton.h"
#include "dialogs/copycommit.h"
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

// How this edition words and orders the commit of the Copy dialog.
const CopyCommitForm kCopyCommitShared = {
    .recentFirst = 1,
    .fromGone = {"", "File does not exist:\n%s"},
    .parentPrefix = 1,
    .toEmpty = {"", "COPY/MOVE: 'To' field must be specified."},
    .starDir = {"", nullptr},
    .driveNoSeparator = {"", nullptr},
    .wildcard = {"", "Not allowed to specify wildcard in  TO  file, specify directory only."},
    .resolved = 0,
    .sameAsFrom = {"", nullptr},
    .toKept = 0,
    .runGoesOn = 1,
    .intoItselfFirst = 0,
    .slashCopiesContents = 1,
    .dir = {{"FILESERV90", "Created directory:\n%s"}, 0, nullptr},
    .dirIntoVerb = "MAKEDIR",
    .treeKept = {{"", "COPY/MOVE: not every file was copied, a file exists in the target directory:\n%s"},
                 {"", "COPY/MOVE: not every file was copied, a file exists in the target directory:\n%s\n\n"
                      "The source directory is kept."}},
    .keptNamesSource = 0,
    .dotsKept = {"", "Files and directories whose names begin with '.' are not copied.\nThe source directory is kept:\n\n%s"},
    .file = {{"FILESERV100", "Copy to SELF created new file:\n%s"}, 0, 1, nullptr},
    .fileVerbByMove = 0,
    .unknownModeAsks = 1,
    .targetKept = {"", "COPY/MOVE: did not copy, duplicate file in target directory:\n%s"},
    .declinedSaid = 0,
    .markedList = nullptr,
    .say = nullptr,
};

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

// The browsed target joins the recent ones, and the dialog is shown again in place of this one.
static int CopyAgainAfterBrowse(SessionContext* s) {
    const std::string target = VarGet(s, "ZCOPY.TO");
    CopyToRecentPush(s, target.c_str());
    TaskFreeTop(s);
    return DlgCopyOpen(s);
}

int DlgCopyCommit(SessionContext* s) {
    UiFocus(s, nullptr, UI_FOCUS_MAIN);
    char from[VYN_PATH_MAX], to[VYN_PATH_MAX];
    StrCopyField(from, VarGet(s, "Copy.FromName"));
    // The chosen folder is the target, a cancel empties it; the dialog shown again answers.
    if (!strcmp(VarGet(s, "Copy.BtnPushed"), "Browse"))
        return BrowseButtonRun(s, {BROWSE_FOLDER, "ZCOPY.TO", nullptr, nullptr, nullptr, true},
                               {nullptr, nullptr, false, nullptr, CopyAgainAfterBrowse});
    TaskFreeTop(s);
    StrCopyField(to, VarGet(s, "ZCOPY.TO"));
    const CopyCommitStep step = CopyCommitRun(s, from, to, IsMove(s), VarGet(s, "ZCOPY.OVERWRITE"), kCopyCommitShared);
    if (step == COPYSTEP_DONE) return COPY_DONE;
    if (step == COPYSTEP_NOT_DONE || step == COPYSTEP_STOPPED) return COPY_NOT_DONE;
    const int again = DlgCopyOpen(s);
    // A copy that failed stays failed unless the dialog shown again gets one done.
    return step == COPYSTEP_FAILED_AGAIN && again == COPY_NOT_DONE ? COPY_FAILED : again;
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
