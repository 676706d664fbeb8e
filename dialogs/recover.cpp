// The RecoverOptions dialog: copies the option files of an earlier installation into the user's
// options directory and ends the program, so that the next start reads them.
#include "dialogs/recover.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "core/calls.h"
#include "core/dialogstep.h"
#include "core/edition.h"
#include "core/msg.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/browsebutton.h"
#include "dialogs/dialogdef.h"

// The thin-client installer's profile file, which a start would take as the persistent variables.
static const char kClientProfile[] = "vynte.prf";

void DlgRecoverOptionsOpen(SessionContext* s) {
    char path[VYN_PATH_MAX + 64];
    // The three parts of each sample path come from the edition word, the fixed text
    // "...version..." and, from the second on, the session's user name. They are examples to show
    // in the dialog: nothing here checks that such a folder exists.
    snprintf(path, sizeof path, "C:\\Program Files\\VYNTE...version...\\%s\\User", Edition().editionWord);
    VarPut(s, "RecoverOptions.SamplePath1", path);
    snprintf(path, sizeof path, "C:\\VYNTE\\...version...\\%s\\System\\%s", Edition().editionWord, s->userName);
    VarPut(s, "RecoverOptions.SamplePath2", path);
    snprintf(path, sizeof path, "C:\\ProgramData\\VYNTE\\...version...\\%s\\System\\%s", Edition().editionWord, s->userName);
    VarPut(s, "RecoverOptions.SamplePath3", path);
    snprintf(path, sizeof path, "C:\\ProgramData\\VYN...version...\\%s\\System\\%s", Edition().editionWord, s->userName);
    VarPut(s, "RecoverOptions.SamplePath4", path);
    // Emptied on each opening, since a "Browse" left over from the last answer would send the next
    // commit down the browse branch again. RecoverOptions.Path is left alone, so a path typed or
    // picked is still there when the dialog comes back.
    VarPut(s, "RecoverOptions.BtnPushed", "");
    DialogOpen(s, "RecoverOptions", DlgRecoverOptionsCommit);
}

// Drops the dialog's task (when it is up) and shows the dialog again.
static void RecoverAgain(SessionContext* s) {
    // The dialog's own task must go before the reopening, or a second one would be stacked on it.
    // The test keeps some other task on top from being freed instead.
    if (DialogTaskOnTop(s, "RecoverOptions")) TaskFreeTop(s);
    DlgRecoverOptionsOpen(s);
}

// Copies every file of from (not its folders) into to, replacing files of the same name; each
// failure is reported with the file's name. Returns the number of failures.
static int RecoverFilesCopy(SessionContext* s, const char* from, const char* to) {
    char pattern[VYN_PATH_MAX + 8];
    // Reads the last character of from, so from must not be empty; the commit checks that first.
    // Both "C:\Old" and "C:\Old\" give the pattern "C:\Old\*".
    snprintf(pattern, sizeof pattern, "%s%s*", from, from[strlen(from) - 1] == '\\' ? "" : "\\");
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA(pattern, &fd);
    if (h == INVALID_HANDLE_VALUE) {
        MsgShowF(s, "", "Unable to list the files of:\n\n%s", from);
        // A listing that cannot start counts as one failure, so the closing message does not
        // report a full success.
        return 1;
    }
    int failures = 0;
    do {
        // In a do-while, continue jumps to the condition, so FindNextFileA still moves on to the
        // next entry. This also passes over "." and "..".
        if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        char source[2 * VYN_PATH_MAX], target[2 * VYN_PATH_MAX];
        int a = snprintf(source, sizeof source, "%s%s%s", from, from[strlen(from) - 1] == '\\' ? "" : "\\", fd.cFileName);
        int b = snprintf(target, sizeof target, "%s%s%s", to, to[strlen(to) - 1] == '\\' ? "" : "\\", fd.cFileName);
        // snprintf returns the length the whole text needs, so a path of VYN_PATH_MAX characters
        // or more is refused before CopyFileA can act on it. FALSE lets the copy replace an
        // existing file.
        if (a >= VYN_PATH_MAX || b >= VYN_PATH_MAX || !CopyFileA(source, target, FALSE)) {
            MsgShowF(s, "", "Unable to copy option file:\n\n%s\n\nto:\n\n%s", source, target);
            failures++;
        }
    } while (FindNextFileA(h, &fd));
    FindClose(h);
    return failures;
}

void DlgRecoverOptionsCommit(SessionContext* s) { DlgRecoverOptionsCommitWith(s, "END"); }

void DlgRecoverOptionsCommitWith(SessionContext* s, const char* endCommand) {
    if (strcmp(VarGet(s, "RecoverOptions.BtnPushed"), "Browse") == 0) {
        // RecoverAgain is handed over as the step that brings this dialog back after the folder
        // has been asked for; nothing is copied in this pass.
        BrowseButtonRun(s, {BROWSE_FOLDER, "RecoverOptions.Path"}, {nullptr, RecoverAgain, true});
        return;
    }
    char from[VYN_PATH_MAX + 1];
    // A nonzero result means the value was not taken as a path, so the message quotes the variable
    // and not the local copy.
    if (StrCopyField(from, VarGet(s, "RecoverOptions.Path")) != 0) {
        MsgShowF(s, "", "'%s' is not a valid path", VarGet(s, "RecoverOptions.Path"));
        RecoverAgain(s);
        return;
    }
    // Trimmed before the test for empty, so a path of blanks alone gets the "required" message.
    StrTrimBlanks(from);
    if (!from[0]) {
        MsgShow(s, "", "Field 'Old path' required.");
        RecoverAgain(s);
        return;
    }
    if (!PathIsDirectory(from)) {
        MsgShowF(s, "", "'%s' is not a valid path", from);
        RecoverAgain(s);
        return;
    }
    // Failures do not stop the run: the files that could be copied stay, and the program still
    // ends.
    int failures = RecoverFilesCopy(s, from, s->userOptionsDir);
    char profile[VYN_PATH_MAX + 16];
    snprintf(profile, sizeof profile, "%s%s%s", s->userOptionsDir,
             s->userOptionsDir[0] && s->userOptionsDir[strlen(s->userOptionsDir) - 1] == '\\' ? "" : "\\", kClientProfile);
    // A profile that was not there makes DeleteFileA fail too, but that is no error. It counts as
    // a failure when the file can still be found afterwards, because the next start would then
    // take it as the persistent variables.
    if (!DeleteFileA(profile) && GetFileAttributesA(profile) != INVALID_FILE_ATTRIBUTES) {
        MsgShowF(s, "", "Unable to delete:\n\n%s", profile);
        failures++;
    }
    if (failures) MsgShowF(s, "", "Old VYN options recovered, with %d failure(s), from:\n\n%s", failures, from);
    else MsgShowF(s, "", "Old VYN options recovered from:\n\n%s", from);
    MsgShow(s, "", "VYN will terminate now.\n\nWhen you restart VYN, you will pick up recovered options.");
    // Set before the end command runs, because the ending must already know that this run's
    // options are not to be written over the copies.
    s->optionsRecovered = 1;
    // The dialog's task is dropped first, so that the end command acts on what lies below it and
    // not on this dialog.
    if (DialogTaskOnTop(s, "RecoverOptions")) TaskFreeTop(s);
    CallPcmdExecute(s, endCommand);
}
