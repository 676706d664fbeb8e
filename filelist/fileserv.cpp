// File services behind the File List's line commands: copy, move and rename, delete with
// recycling, restore, touch, open.
#include "filelist/fileserv.h"

#include <windows.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/calls.h"
#include "core/datetime.h"
#include "core/dialogstep.h"
#include "core/edition.h"
#include "core/memory.h"
#include "core/fileopmsg.h"
#include "core/msg.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "edit/load.h"
#include "edit/sidefile.h"
#include "filelist/encrypt.h"
#include "filelist/fileclip.h"
#include "filelist/dirlist.h"
#include "filelist/flistbatch.h"
#include "filelist/flistlayout.h"
#include "filelist/flistlcmd.h"
#include "filelist/flistpaths.h"
#include "filelist/flistview.h"
#include "filelist/pathopen.h"
#include "filelist/print.h"
#include "filelist/regext.h"

// Carries out one verb on one path. FileServIn checks the verb against the caller's FileServForm,
// Serve picks the service, and after a result of 0 the File List entry is marked or dropped as the
// form asks. Copy, rename and properties hand their input to dialogs through session variables,
// and the answer functions read the same variables back. Deleting and restoring meet in the
// subdirectory named here: FileSaveDeleted copies a file into it and FileRestoreDeleted accepts
// only paths directly inside it. A nonzero result means failure, but 0 can also mean that the user
// declined.
const char* const kRecycleDirName = ".VynDeletedFiles";

namespace {

// Letter, colon, backslash: the form recycling and restoring need.
bool DriveForm(const char* p) {
    // The tests run left to right and stop at the first mismatch, so a text shorter than three
    // characters is not read past its terminator.
    return p && ((p[0] >= 'A' && p[0] <= 'Z') || (p[0] >= 'a' && p[0] <= 'z')) && p[1] == ':' && p[2] == '\\';
}

// Skips one leading double quote, then one leading single quote; then a UNC or drive path.
bool FullyQualified(const char* p) {
    if (*p == '"') ++p;
    if (*p == '\'') ++p;
    return (p[0] == '\\' && p[1] == '\\') || DriveForm(p);
}

// Splits at the last backslash: dir without it, name after it. False when there is none.
bool SplitLast(const char* path, char* dir, size_t dirSize, const char** name) {
    // For C:\a\b.txt this gives dir C:\a and name b.txt. The name points into path, so it is valid
    // only as long as path is. A directory part that does not fit is refused, not cut.
    const char* b = strrchr(path, '\\');
    if (!b || static_cast<size_t>(b - path) >= dirSize) return false;
    snprintf(dir, dirSize, "%.*s", static_cast<int>(b - path), path);
    *name = b + 1;
    return true;
}

// The result points into dir; when there is no backslash it is dir itself, which
// FileRestoreDeleted uses to detect a missing parent.
const char* LastComponent(const char* dir) {
    const char* b = strrchr(dir, '\\');
    return b ? b + 1 : dir;
}

bool Yes(SessionContext* s, const char* text) { return MsgAskYesNo(s, text) == UI_ANSWER_YES; }

}  // namespace

// Answers whether the delete may go on, not whether a copy was made. Files that are not recycled
// (wrong path form, type BAK, a type not selected, the program's own directories) get a message
// and 0, so FileDeleteRecycle continues; -1 means that a wanted copy could not be made and the
// file must stay.
int FileSaveDeleted(SessionContext* s, const char* path) {
    if (!DriveForm(path)) {
        MsgShowF(s, "", "Unable to save file in sub-directory  %s\nPath must be in form 'drive:\\...'\n\n%s",
                 kRecycleDirName, path);
        return 0;
    }
    char dir[VYN_PATH_MAX];
    const char* name = nullptr;
    if (!SplitLast(path, dir, sizeof dir, &name)) return 0;
    const char* dot = strrchr(name, '.');
    char ext[64] = "";
    if (dot) snprintf(ext, sizeof ext, "%s", dot + 1);
    // The type is put in upper case so that bak and BAK compare equal and SaveDeletedTypeFind gets
    // one spelling. The cast to unsigned char is needed because toupper is undefined for negative
    // values.
    for (char* c = ext; *c; ++c) *c = static_cast<char>(toupper(static_cast<unsigned char>(*c)));
    if (!strcmp(ext, "BAK")) {
        MsgShow(s, "FILESERV23", "Files of type  *.BAK  are not recycled.");
        return 0;
    }
    if (!SaveDeletedTypeFind(s, ext)) {
        char head[128];
        if (ext[0]) snprintf(head, sizeof head, "Files of type  '%s'  ", ext);
        else snprintf(head, sizeof head, "Files that have no type ");
        MsgShowF(s, "FILESERV30", "%scan not be restored after delete.\nSee OPTIONS, item SAVE DELETED.", head);
        return 0;
    }
    // Only the directory that directly holds the file is compared. Deleting from the recycle
    // directory itself must not recycle again, or a nested one would be created inside it.
    const char* last = LastComponent(dir);
    if (!strcmp(last, ".VynSideFiles") || !strcmp(last, ".VynBackupFiles") || !strcmp(last, kRecycleDirName)) {
        MsgShowF(s, "FILESERV20", "Files deleted from this directory will not be recycled:\n%s", dir);
        return 0;
    }
    char recycle[VYN_PATH_MAX], target[VYN_PATH_MAX];
    if (PathJoin(recycle, sizeof recycle, dir, kRecycleDirName) != 0 ||
        PathJoin(target, sizeof target, recycle, name) != 0) {
        MsgShowF(s, "", "Unable to save file in sub-directory  %s:\n\n%s", kRecycleDirName, path);
        return -1;
    }
    // The directory is created on first use; an existing one skips the call, which would fail for
    // it.
    if (!PathIsDirectory(recycle) && !CreateDirectoryA(recycle, nullptr)) {
        MsgShowF(s, "", "Unable to create sub-directory, file not saved.\n\nDirectory:  %s\n\nFile:  %s",
                 kRecycleDirName, path);
        return -1;
    }
    // One generation: an older recycled copy (even a read-only one) is replaced.
    SetFileAttributesA(target, FILE_ATTRIBUTE_NORMAL);
    if (FileCopy(s, path, target, "ALWAYS") != 0) {
        MsgShowF(s, "", "Unable to save file in sub-directory  %s:\n\n%s", kRecycleDirName, path);
        return -1;
    }
    return 0;
}

int FileDeleteRecycle(SessionContext* s, const char* given) {
    const bool recycle = VarIsTrue(s, "ZSAVEDELETED");
    char path[VYN_PATH_MAX];
    // Everything below works on the mapped path, not on the given one, so the checks, the recycled
    // copy and the delete concern the same file.
    NetDriveMap(s, given, path, sizeof path);
    if (!FileExists(path)) {
        MsgShowF(s, "", "File does not exist:\n%s", path);
        return -1;
    }
    if (!FullyQualified(path)) {
        MsgShow(s, "", "DELETE requires fully qualified file name.");
        return -1;
    }
    char text[VYN_PATH_MAX + 128];
    // Directories are handled completely here, before recycling and the confirmation option, so
    // neither applies to them. Refusing the question gives -1, while refusing it for a single file
    // further down gives 0.
    if (PathIsDirectory(path)) {
        snprintf(text, sizeof text, "%sOK to delete DIRECTORY and ALL its files?\n\n%s",
                 recycle ? "Deleted directories can not be recovered.\n\n" : "", path);
        // Only an explicit Yes removes a whole tree; a closed box keeps it.
        if (!Yes(s, text)) return -1;
        if (DirTreeDelete(s, path) != 0) return -1;
        return 0;
    }
    // A failed save keeps the file, yet the result is 0: FileSaveDeleted has already told the
    // user. A caller that needs to know whether the file is gone has to look at the disk.
    if (recycle && FileSaveDeleted(s, path) != 0) return 0;
    const char* confirm = VarGet(s, "ZFLIST.OPTION.CONFIRMDELETE");
    if (confirm && !strcmp(confirm, "Confirm individual files")) {
        snprintf(text, sizeof text, "OK to delete file?\n\n%s", path);
        if (!Yes(s, text)) return 0;
    } else if (confirm && !strcmp(confirm, "Confirm once for all files")) {
        // The first file of a run asks and stores YES or NO; later files find the stored answer
        // and do not ask. A stored NO therefore skips the remaining files without a word, until
        // the variable is emptied.
        const char* answer = VarGet(s, "ZFLIST.CONFIRM.MULTIFILE.DELETE.ANSWER");
        if (!answer || !answer[0]) {
            bool yes = Yes(s, "OK to delete all files marked for delete?");
            VarPut(s, "ZFLIST.CONFIRM.MULTIFILE.DELETE.ANSWER", yes ? "YES" : "NO");
            answer = yes ? "YES" : "NO";
        }
        if (strcmp(answer, "YES") != 0) return 0;
    }
    // The delete counts only when the path is really gone afterwards, so a reported success with
    // the file still present is shown as a failure too. The annotation is removed only after that.
    if (FileDelete(s, path) != 0 || FileExists(path)) {
        FileOpResultMsg(s, path, "D");
        return -1;
    }
    AnnotFileDelete(s, path);
    return 0;
}

int FileRestoreDeleted(SessionContext* s, const char* path) {
    if (!DriveForm(path)) {
        MsgShowF(s, "", "File not restored.\n\nPath must be in form 'drive:\\...'\n\n%s", path);
        return -1;
    }
    char dir[VYN_PATH_MAX];
    const char* name = nullptr;
    // SplitLast must come first because it fills dir, which the other two conditions read.
    if (!SplitLast(path, dir, sizeof dir, &name) || strcmp(LastComponent(dir), kRecycleDirName) != 0 ||
        LastComponent(dir) == dir) {
        MsgShowF(s, "", "File not restored.\n\nRestore can only be applied to files in sub-directory '%s'.\n\n%s",
                 kRecycleDirName, path);
        return -1;
    }
    char target[VYN_PATH_MAX];
    snprintf(target, sizeof target, "%.*s%s", static_cast<int>(LastComponent(dir) - dir), dir, name);
    // An existing file is replaced only after the user said so.
    int rc = FileCopy(s, path, target, "PROMPT");
    // -2 ends the restore without a further message; other nonzero results are reported. In both
    // cases the recycled copy stays, as it is deleted only after a successful copy.
    if (rc == -2) return -1;
    if (rc != 0) {
        MsgShowF(s, "", "File not restored.\n\nUnable to copy to original directory.\n\n%s", target);
        return -1;
    }
    // Windows refuses to delete a read-only file, so the attributes are cleared first.
    SetFileAttributesA(path, FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(path);
    return 0;
}

// The form for callers without wishes of their own. Null verbs admits every verb, null markedList
// marks no entry, null renameAnswer selects FileRenameAnswer, and the null text in printDir turns
// off the folder test in PrintIn.
const FileServForm kFileServShared = {
    .verbs = nullptr,
    .markedList = nullptr,
    .goneLeaves = 0,
    .userCmdDone = 0,
    .openDir = {"FILESERV50", "Can not apply 'Open' verb to a directory."},
    .printDir = {"", nullptr},
    .printMissing = {"", "File does not exist:\n%s"},
    .touchDir = {"FILESERV75", "Can not apply  TOUCH  to directory."},
    .touchFailed = {"", "Unable to change date and time on file:\n%s"},
    .renameAnswer = nullptr,
    .say = nullptr,
};

// The form supplies the texts and the way they are shown, so callers with different wording share
// one implementation. A directory is refused before its date can be changed.
static int TouchIn(SessionContext* s, const char* path, const FileServForm& f) {
    if (PathIsDirectory(path)) {
        FListFormSay(s, f.say, f.touchDir);
        return -1;
    }
    if (FileTouch(path) != 0) {
        FListFormSay(s, f.say, f.touchFailed, path);
        return -1;
    }
    return 0;
}

int FileServTouch(SessionContext* s, const char* path) { return TouchIn(s, path, kFileServShared); }

// The copy and the move: the title tells the dialog which one it carries out.
static CopyOutcome CopyRun(SessionContext* s, const char* path, bool move) {
    if (!FileExists(path)) {
        MsgShowF(s, "", "File does not exist:\n%s", path);
        return COPY_NOT_DONE;
    }
    if (!FullyQualified(path)) {
        MsgShow(s, "", "Operation requires fully qualified file name.");
        return COPY_NOT_DONE;
    }
    // Found once and used only for the title; files and directories then take the same way through
    // the dialog calls.
    const bool dir = PathIsDirectory(path) != 0;
    VarPut(s, "ZCOPY.TITLE", move ? (dir ? "Move Directory" : "Move File") : (dir ? "Copy Directory" : "Copy File"));
    VarPut(s, "Copy.FromName", path);
    // Later entries of one run go to the directory the first one was copied to.
    if (!VarIsTrue(s, "ZCOPY.TODONE")) return static_cast<CopyOutcome>(CallDlgCopyOpen(s));
    // Without the dialog there is no task for the copy yet, so one is created before the commit is
    // called directly.
    TaskNew(s, "dialog", "copy");
    return static_cast<CopyOutcome>(CallDlgCopyCommit(s));
}

// Only COPY_FAILED is an error. COPY_NOT_DONE, which CopyRun also gives after refusing a path,
// becomes 0.
int FileServCopy(SessionContext* s, const char* path) { return CopyRun(s, path, false) == COPY_FAILED ? -1 : 0; }

int FileServMove(SessionContext* s, const char* path) {
    // Tested here as well because CopyRun answers COPY_NOT_DONE for a missing file, which the last
    // line would turn into 0; a move of a missing file has to give -1.
    if (!FileExists(path)) {
        MsgShowF(s, "", "File does not exist:\n\n%s", path);
        return -1;
    }
    // The source goes only after a complete copy.
    const CopyOutcome copied = CopyRun(s, path, true);
    // The source is removed by the ordinary delete, so recycling and the confirmation option apply
    // to a move too, and the user can still keep the source at that point.
    if (copied == COPY_DONE) return FileDeleteRecycle(s, path);
    return copied == COPY_FAILED ? -1 : 0;
}

// Works only from Rename.OldName and Rename.NewName, which FileRenameDialog sets and the dialog
// may change. 0 means renamed or nothing to do, 1 means refused or failed with the reason already
// shown. The new name is a name alone and is joined to the old directory, so a rename cannot move
// the file.
int FileRenameApply(SessionContext* s) {
    char oldPath[VYN_PATH_MAX], newName[VYN_PATH_MAX];
    StrCopyField(oldPath, VarGet(s, "Rename.OldName"));
    StrCopyField(newName, VarGet(s, "Rename.NewName"));
    if (!newName[0]) return 0;
    if (FileNameElemCheck(s, newName) != 0) return 1;
    char dir[VYN_PATH_MAX], newPath[VYN_PATH_MAX];
    const char* oldName = nullptr;
    if (!SplitLast(oldPath, dir, sizeof dir, &oldName) || PathJoin(newPath, sizeof newPath, dir, newName) != 0) {
        FileOpResultMsg(s, oldPath, "R");
        return 1;
    }
    if (!strcmp(oldName, newName)) return 0;
    // A name that differs only in case renames the file; any other existing name is kept.
    if (_stricmp(oldName, newName) != 0 && FileExists(newPath)) {
        MsgShowF(s, "", "File not renamed, a file of that name exists:\n\n%s", newPath);
        return 1;
    }
    const int rc = FileRenameTo(oldPath, newPath);
    if (rc != 0) {
        FileRenameFailedMsg(s, oldPath, newPath, rc);
        return 1;
    }
    // The annotation follows only after the file has its new name, so a failed rename leaves the
    // two together.
    AnnotFileRename(s, oldPath, newPath);
    return 0;
}

// The order is fixed: entry 0 is the missing file and is formatted with the path, entry 1 is the
// path that is not fully qualified. A table supplied by Edition() replaces both and must keep this
// order.
static const MsgForm kRenameRefusals[] = {
    {"", "File does not exist:\n%s"},
    {"", "RENAME requires fully qualified file name."},
};

int FileRenameDialog(SessionContext* s, const char* path, DialogAnswerFn answer) {
    const MsgForm* refusals = Edition().renameRefusals ? Edition().renameRefusals : kRenameRefusals;
    if (!FileExists(path)) {
        MsgShowF(s, refusals[0].id, refusals[0].text, path);
        return -1;
    }
    // This only warns; the rename goes on. It takes a positive format, whereas PrintIn refuses any
    // nonzero one.
    if (EncryptFormatOfName(path) > 0)
        MsgShow(s, "", "When renaming an encrypted file, change filename portion only.\n\nDo not change file extension.");
    if (!FullyQualified(path)) {
        MsgShow(s, refusals[1].id, refusals[1].text);
        return -1;
    }
    const char* name = strrchr(path, '\\');
    VarPut(s, "Rename.OldName", path);
    VarPut(s, "Rename.NewName", name ? name + 1 : path);
    // Starts as 0 so that a dialog which has not delivered an answer is not taken for a failure.
    int answered = 0;
    DialogOpenWith(s, "Rename", answer ? answer : FileRenameAnswer, &answered);
    return answered;
}

int FileRenameCommit(SessionContext* s, FList* fl) {
    char current[VYN_PATH_MAX], wanted[VYN_PATH_MAX];
    // Both names are copied before the rename because they are needed afterwards to find the entry
    // and to give it its new text.
    StrCopyField(current, VarGet(s, "Rename.OldName"));
    StrCopyField(wanted, VarGet(s, "Rename.NewName"));
    if (FileRenameApply(s) != 0) return -1;
    // An empty name or the same one renamed nothing: the entry stays as it is.
    const char* slash = strrchr(current, '\\');
    if (!fl || !wanted[0] || !strcmp(slash ? slash + 1 : current, wanted)) return 0;
    // The entry is looked up by its old path, so it has to be marked before its name is replaced.
    // A list that does not hold the path gives null and nothing changes.
    if (DirEntry* e = FListEntryMark(s, fl, current, DIRACT_RENAME)) DirEntryNameSet(e, wanted);
    return 0;
}

// Takes the dialog's task off only when it is on top, so another task is not popped by mistake. OK
// applies the rename without a list to mark; cancelling is 0, not an error.
int FileRenameAnswer(SessionContext* s, const char* name, int result) {
    if (DialogTaskOnTop(s, name)) TaskPop(s);
    if (result == DLGRUN_OK) return FileRenameCommit(s, nullptr);
    return result == DLGRUN_FAILED ? -1 : 0;
}

static int PrintIn(SessionContext* s, const char* path, const FileServForm& f) {
    // A folder cannot be printed (the print would report it and still answer success).
    if (f.printDir.text && PathIsDirectory(path)) {
        FListFormSay(s, f.say, f.printDir);
        return -1;
    }
    // Order matters for the message: a folder gets its own text first, then a missing file, and
    // only an existing file is tested for encryption.
    if (!FileExists(path)) {
        FListFormSay(s, f.say, f.printMissing, path);
        return -1;
    }
    if (EncryptFormatOfName(path) != 0) {
        MsgShow(s, "", "Not allowed to print encrypted file.");
        return -1;
    }
    FilePrintByName(s, path, path);
    return 0;
}

int FileServPrint(SessionContext* s, const char* path) { return PrintIn(s, path, kFileServShared); }

// "y m d h min s" (any run of blanks between) formatted as the session shows dates.
void DateTextFormat(SessionContext* s, const char* text, char* out, size_t size) {
    // Fields that are missing from the text stay 0, so an empty text is formatted from six zeros
    // and not from uninitialized values.
    int v[6] = {0, 0, 0, 0, 0, 0};
    sscanf(text, "%d %d %d %d %d %d", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
    DateTimeFormat(s, out, size, v[0], v[1], v[2], v[3], v[4], v[5]);
}

// The value of "key=" in an info line: up to a blank, or for "key=(" up to the ")".
static std::string InfoItem(const std::string& line, const char* key) {
    // With Size=1200 in the line and the key Size, the position moves past the equals sign and the
    // result is 1200. Parentheses allow a value with blanks and are themselves left out. An absent
    // key gives an empty text.
    size_t at = line.find(std::string(key) + "=");
    if (at == std::string::npos) return "";
    at += strlen(key) + 1;
    if (at < line.size() && line[at] == '(') {
        size_t end = line.find(')', at);
        return line.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
    }
    // For the last item find returns npos; the length is then still larger than what is left, and
    // substr stops at the end of the line.
    return line.substr(at, line.find(' ', at) - at);
}

int FileAttrApply(SessionContext* s) {
    // The path comes from ZFILEPROPSPEC, not from the name field, which the user can edit. A
    // changed name only brings up the message, and the attributes are still applied to the
    // original file.
    const char* spec = VarGet(s, "ZFILEPROPSPEC");
    if (strcmp(VarGet(s, "Property.FileSpec"), spec) != 0)
        MsgShow(s, "", "'Name' field is presented non-static to provide horizontal scroll and name copy capability "
                       "only, use RENAME to rename file.");
    DWORD mask = 0;
    if (VarIsTrue(s, "Property.AttrReadOnly")) mask |= FILE_ATTRIBUTE_READONLY;
    if (VarIsTrue(s, "Property.AttrHidden")) mask |= FILE_ATTRIBUTE_HIDDEN;
    if (VarIsTrue(s, "Property.AttrSystem")) mask |= FILE_ATTRIBUTE_SYSTEM;
    if (VarIsTrue(s, "Property.AttrArchive")) mask |= FILE_ATTRIBUTE_ARCHIVE;
    // With all four boxes off the mask is 0; FILE_ATTRIBUTE_NORMAL is the value with which Windows
    // clears the attributes.
    if (!SetFileAttributesA(spec, mask ? mask : FILE_ATTRIBUTE_NORMAL)) {
        MsgShow(s, "", "Error setting file attributes.");
        return 1;
    }
    FListsOfFolderMark(s, spec);
    return 0;
}

int FileInfoDialog(SessionContext* s, const char* given) {
    char path[VYN_PATH_MAX];
    NetDriveMap(s, given, path, sizeof path);
    if (!FileExists(path)) {
        MsgShowF(s, "", "File does not exist:\n%s", path);
        return -1;
    }
    char info[1024];
    FileInfoText(path, info, sizeof info);
    // FileInfoText has no result that is tested here; an empty text is the sign of failure.
    if (!info[0]) {
        MsgShowF(s, "", "Unable to get status for:\n\n%s", path);
        return -1;
    }
    const std::string line = info;
    const bool dir = InfoItem(line, "Type") == "Directory";
    VarPut(s, "Property.Type", dir ? "Directory" : "File");
    char size[32] = "0";
    if (!dir) NumFormatThousands(size, static_cast<uint32_t>(strtoul(InfoItem(line, "Size").c_str(), nullptr, 10)));
    VarPut(s, "Property.Size", size);
    static const char* const kTimes[][2] = {
        {"Created", "Property.Created"}, {"Modified", "Property.Modified"}, {"Accessed", "Property.Accessed"}};
    for (const auto& t : kTimes) {
        char text[64];
        DateTextFormat(s, InfoItem(line, t[0]).c_str(), text, sizeof text);
        VarPut(s, t[1], text);
    }
    const std::string attrs = InfoItem(line, "Attrs");
    static const char* const kAttrs[] = {"Property.AttrArchive", "Property.AttrHidden", "Property.AttrReadOnly",
                                         "Property.AttrSystem"};
    // Position decides the meaning, in the order of kAttrs, and a dot means off: A.R. sets archive
    // and read-only to TRUE, hidden and system to FALSE. A shorter text leaves the remaining ones
    // FALSE.
    for (int i = 0; i < 4; ++i)
        VarPut(s, kAttrs[i], i < static_cast<int>(attrs.size()) && attrs[static_cast<size_t>(i)] != '.' ? "TRUE" : "FALSE");
    VarPut(s, "Property.FileSpec", path);
    // The second copy is the one FileAttrApply works on and compares the editable field with, so
    // both must start out equal.
    VarPut(s, "ZFILEPROPSPEC", path);
    int answered = 0;
    DialogOpenWith(s, "Property", FileInfoAnswer, &answered);
    return answered;
}

// The attributes are applied while the dialog's task is still there, and the task is taken off
// even when that failed. The 1 from FileAttrApply becomes -1, the failure value the other services
// use.
int FileInfoAnswer(SessionContext* s, const char* name, int result) {
    int outcome = result == DLGRUN_FAILED ? -1 : 0;
    if (result == DLGRUN_OK && FileAttrApply(s) != 0) outcome = -1;
    if (DialogTaskOnTop(s, name)) TaskPop(s);
    return outcome;
}

int FileServUserCmd(SessionContext* s, const char* path) {
    // The variables describing the file are set first so that the user command finds them. The
    // result is 0 even when the command is not available, since that has been reported.
    DsnVarsSet(s, path);
    if (CallUserCmdRun(s, "") != 0) PcmdNotAvailable(s, "USERCMD");
    return 0;
}

// The service of the verb in the form, before any mark.
static int Serve(SessionContext* s, const char* path, const char* verb, const FileServForm& f) {
    if (!strcmp(verb, "COPY...")) return FileServCopy(s, path);
    if (!strcmp(verb, "MOVE...")) return FileServMove(s, path);
    if (!strcmp(verb, "RENAME")) return FileRenameDialog(s, path, f.renameAnswer);
    if (!strcmp(verb, "BROWSE")) return FileOpenForEdit(s, path, 'B');
    if (!strcmp(verb, "EDIT")) return FileOpenForEdit(s, path, 'E');
    if (!strcmp(verb, "VIEW")) return FileOpenForEdit(s, path, 'V');
    if (!strcmp(verb, "DELETE")) return FileDeleteRecycle(s, path);
    if (!strcmp(verb, "RESTORE")) return FileRestoreDeleted(s, path);
    if (!strcmp(verb, "TOUCH")) return TouchIn(s, path, f);
    if (!strcmp(verb, "PRINT")) return PrintIn(s, path, f);
    if (!strcmp(verb, "OPEN")) {
        if (PathIsDirectory(path)) {
            FListFormSay(s, f.say, f.openDir);
            return -1;
        }
        return RegExtOpen(s, path);
    }
    if (!strcmp(verb, "ENCRYPT")) {
        VarPut(s, "Encrypt.Filespec", path);
        CallPcmdExecute(s, "DIALOG ENCRYPT");
        return 0;
    }
    if (!strcmp(verb, "DECRYPT")) {
        VarPut(s, "Decrypt.Filespec", path);
        CallPcmdExecute(s, "DIALOG DECRYPT");
        return 0;
    }
    if (!strcmp(verb, "SHRED")) return FileShred(path);
    if (!strcmp(verb, "CUTX")) return FileClipAdd(s, "CUT", path);
    if (!strcmp(verb, "COPYX")) return FileClipAdd(s, "COPY", path);
    if (!strcmp(verb, "PASTEX")) return FileClipPaste(s, path);
    if (!strcmp(verb, "INFO")) return FileInfoDialog(s, path);
    if (!strcmp(verb, "USERCMD")) return FileServUserCmd(s, path);
    return -1;
}

int FileServIn(SessionContext* s, const char* path, const char* verb, const FileServForm& f) {
    // Blanks around both the list and the verb make this a whole-word search: COPY is not found in
    // a list that holds only COPYX.
    if (f.verbs && (" " + std::string(f.verbs) + " ").find(" " + std::string(verb) + " ") == std::string::npos) return -1;
    // The list is asked for when the mark is made, not beforehand, so a service that changes the
    // lists does not leave an outdated pointer here.
    auto mark = [&](int action) {
        if (FList* fl = f.markedList ? f.markedList(s) : nullptr) FListEntryMark(s, fl, path, action);
    };
    // Here the entry is marked before the command runs, unlike the verbs below, which are marked
    // only after their service returned 0.
    if (!strcmp(verb, "USERCMD") && f.userCmdDone) {
        mark(DIRACT_USERCMD);
        FileServUserCmd(s, path);
        return 0;
    }
    const int rc = Serve(s, path, verb, f);
    if (rc != 0) return rc;
    static const struct {
        const char* verb;
        int action;
    } kMarks[] = {{"BROWSE", DIRACT_BROWSE}, {"EDIT", DIRACT_EDIT}, {"VIEW", DIRACT_VIEW},
                  {"OPEN", DIRACT_OPEN},     {"PRINT", DIRACT_PRINT}, {"TOUCH", DIRACT_TOUCH}};
    // Verbs outside the table get no mark here; a rename marks its entry in FileRenameCommit.
    // DELETE is followed by a look at the disk instead, because its 0 also covers a file the user
    // chose to keep.
    for (const auto& m : kMarks)
        if (!strcmp(verb, m.verb)) mark(m.action);
    // The file left the disk: it leaves every File List too.
    if (f.goneLeaves && (!strcmp(verb, "DELETE") || !strcmp(verb, "SHRED")) && !FileExists(path) && !PathIsDirectory(path))
        FListsPathRemove(s, path);
    return 0;
}

int FileServ(SessionContext* s, const char* path, const char* verb) { return FileServIn(s, path, verb, kFileServShared); }

// ---------------------------------------------------------------------------------------------
// The last request and its outcome, for the File Services result dialog.

const char* FileServVerbWord(const char* verb, char* word) {
    // Only one-letter verbs other than S are translated; an empty or longer verb, a slash or an
    // unknown letter comes back unchanged. The empty test must come first, as strchr would also
    // match the terminator. The result is either verb or word, so both must outlive its use.
    if (!verb[0] || verb[1] || strchr("S/", verb[0]) || FListLcmdWord(verb, word) != 0) return verb;
    // COPY... is cut to COPY, because the dots only announce a dialog.
    if (char* dots = strstr(word, "...")) *dots = 0;
    return word;
}

void FileServResultKeep(SessionContext* s, const char* path, const char* word, int rc) {
    VarPut(s, "FsResult.Verb", word);
    VarPut(s, "FsResult.Path", path ? path : "");
    char result[64];
    static const char* const asking[] = {"RENAME", "INFO", "ENCRYPT", "USERCMD"};  // go on in a dialog
    bool asks = false;
    // For these four verbs a 0 means only that the dialog or command was started, so the result
    // text must not claim completion. The comparison is exact and expects the full word, not a
    // line command letter.
    for (const char* w : asking) asks = asks || !strcmp(word, w);
    if (rc == 0) snprintf(result, sizeof result, asks ? "its dialog was shown" : "completed");
    else snprintf(result, sizeof result, "failed (result %d)", rc);
    VarPut(s, "FsResult.Result", result);
}
