// The encryption dialogs. Keys live in the dialogs' variables only while a dialog is shown: a
// commit takes the key out of its variable before it acts, and a cancelled dialog clears it.
#include "dialogs/encryptdlg.h"

#include <cassert>
#include <cstdio>
#include <cstring>
#include <windows.h>

#include "core/calls.h"
#include "core/dialogstep.h"
#include "core/edition.h"
#include "core/history.h"
#include "core/listrows.h"
#include "core/msg.h"
#include "core/openmode.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/browsebutton.h"
#include "dialogs/dialogdef.h"
#include "dialogs/listwalk.h"
#include "edit/editrec.h"
#include "edit/load.h"
#include "filelist/encrypt.h"
#include "filelist/encryptedit.h"

// Moves a key from a dialog variable into out, which must hold ENCRYPT_KEY_FIELD characters. The
// copy has to come before the clearing, or out would receive the empty value. From then on the
// caller's buffer is the one to wipe.
void EncryptKeyTake(SessionContext* s, const char* var, char* out) {
    StrCopyField(out, ENCRYPT_KEY_FIELD, VarGet(s, var));
    VarPut(s, var, "");
}

// The request text carries the key, so it is built in a local buffer and wiped before the result
// of EncryptFile is handed back.
int EncryptFileWithKey(const char* file, const char* key) {
    char request[VYN_PATH_MAX + 160];
    EncryptRequestBuild(request, sizeof request, file, key, "YES", "YES");
    const int rc = EncryptFile(request);
    // SecureZeroMemory is used because a plain memset of a buffer that is not read again may be
    // optimized away.
    SecureZeroMemory(request, sizeof request);
    return rc;
}

// Answers 0 with the suggestion stored in var, or -1 with var left as it was. The caller has to
// show the dialog again itself.
int EncryptKeySuggestInto(SessionContext* s, const char* var) {
    char key[ENCRYPT_SUGGEST_LEN + 1];
    if (EncryptKeySuggest(key) != 0) {
        EncryptMsgBox("No key could be suggested: the system's random source failed.");
        return -1;
    }
    VarPut(s, var, key);
    // The key field hides what it holds: the suggestion is shown once, to be kept.
    char text[256];
    snprintf(text, sizeof text,
             "Suggested key:\n\n%s\n\nKeep it safe: without it the encrypted file cannot be read again.", key);
    EncryptMsgBox(text);
    SecureZeroMemory(text, sizeof text);
    SecureZeroMemory(key, sizeof key);
    return 0;
}

// 1 means the caller goes back to the dialog: the strength check returned a text and the user
// answered Yes to it. An empty text asks nothing and gives 0, as does any answer other than Yes.
int EncryptKeyWeakAsk(SessionContext* s, const char* key) {
    const char* weak = EncryptKeyStrengthCheck(key);
    return weak[0] && MsgAskYesNo(s, weak) == UI_ANSWER_YES ? 1 : 0;
}

// The dialogs with a key field, their commits and the field a cancel or a failure empties.
static const struct {
    const char* name;
    void (*commit)(SessionContext*);
    // Null for a dialog without a key field; DlgEncryptAnswer tests for that before clearing.
    const char* keyVar;
} kKeyDialogs[] = {
    {"Encrypt", DlgEncryptCommit, "Encrypt.Key"},
    {"Decrypt", DlgDecryptCommit, "Decrypt.Key"},
    {"EncryptPathLogon", DlgEncryptPathLogonCommit, "EncryptPathLogon.Key"},
    {"EncryptPathOn", DlgEncryptPathOnCommit, "EncryptPathOn.Key"},
    {"EncryptPathOff", DlgEncryptPathOffCommit, nullptr},
};

// The common answer step of the dialogs in kKeyDialogs: it finds the row by name, ignoring case,
// and hands the row's commit to DialogResultDispatch. After an OK the key is still in its
// variable, since the commit reads it from there.
int DlgEncryptAnswer(SessionContext* s, const char* name, int result) {
    for (const auto& d : kKeyDialogs) {
        if (_stricmp(d.name, name) != 0) continue;
        // A cancelled or failed dialog loses its key and its task.
        if ((result == DLGRUN_CANCEL || result == DLGRUN_FAILED) && d.keyVar) VarPut(s, d.keyVar, "");
        DialogResultDispatch(s, name, result, d.commit);
        return 0;
    }
    // Reached only by a name without a row. With asserts compiled out the answer is ignored and 0
    // returned.
    assert(!"an encryption dialog without its row");
    return 0;
}

// Drops the dialog's task without activating the task below and shows the dialog again.
static void DlgAgain(SessionContext* s, const char* name, const char* command) {
    // The name test keeps the task of something else from being dropped when the dialog is no
    // longer on top.
    if (DialogTaskOnTop(s, name)) TaskFreeTop(s);
    CallPcmdExecute(s, command);
}

// The file and encrypted folder dialogs shown again from their variables.
static void EncryptAgain(SessionContext* s) { DlgAgain(s, "Encrypt", "DIALOG ENCRYPT"); }
static void DecryptAgain(SessionContext* s) { DlgAgain(s, "Decrypt", "DIALOG DECRYPT"); }
static void PathAgainOn(SessionContext* s) { DlgAgain(s, "EncryptPathOn", "DIALOG ENCRYPTPATHON"); }
static void PathAgainOff(SessionContext* s) { DlgAgain(s, "EncryptPathOff", "DIALOG ENCRYPTPATHOFF"); }

// Pops the dialog's task only while it is on top, so a call after the task is gone does nothing.
static void DlgDone(SessionContext* s, const char* name) {
    if (DialogTaskOnTop(s, name)) TaskPop(s);
}

// The key the EncryptPathLogon dialog was given, held for its caller out of every variable.
static char s_logonKey[ENCRYPT_KEY_FIELD];

static int IsButton(SessionContext* s, const char* var, const char* word) { return _stricmp(VarGet(s, var), word) == 0; }

// ---------------------------------------------------------------------------------------------
// Encrypt

void DlgEncryptOpen(SessionContext* s) {
    // A nonzero answer from the notice ends the opening before any dialog is shown.
    if (EncryptNoticeOnce() != 0) return;
    DialogOpenWith(s, "Encrypt", DlgEncryptAnswer);
}

// Both DlgEncryptCommit and DlgDecryptCommit pass this form, so a change to it affects both
// dialogs.
const KeyDialogForm kKeyDialogShared = {&kDialectShared, "Filename and key required.", 1, 0, 1};

void DlgEncryptCommit(SessionContext* s) { EncryptAnswer(s, kKeyDialogShared); }

// The file and the key of a committed dialog checked: 0, or -1 after the refusal (the dialog shown
// again; the key taken out when it was given).
static int KeyFieldsCheck(SessionContext* s, const KeyDialogForm& f, const char* name, const char* file,
                          const char* key, const char* required, bool dropFirst) {
    // A missing field is reported before a bad path: "notes.txt" without a key gets the required
    // text, and with a key the fully qualified one.
    const char* refusal = !file[0] || !key[0]             ? required
                          : !PathIsFullyQualified(file)   ? "Fully qualified file name must be specified."
                                                          : nullptr;
    if (!refusal) return 0;
    // With dropFirst the dialog is dropped before the message and run anew after it; otherwise the
    // message comes first and the dialog is reopened.
    if (dropFirst) DialogShowAgain(s, *f.dialect, DLG_AGAIN_DROP, name);
    f.dialect->say(s, "", refusal);
    DialogShowAgain(s, *f.dialect, dropFirst ? DLG_AGAIN_RUN : DLG_AGAIN_REOPEN, name);
    return -1;
}

// The buttons are handled first, as they need no complete fields. After that keyFirst decides when
// the key leaves Encrypt.Key: at once, so that a refusal finds the variable already empty, or only
// when every check has passed.
void EncryptAnswer(SessionContext* s, const KeyDialogForm& f) {
    const DialogDialect& d = *f.dialect;
    // Any file from the drive's root; a cancel keeps the file named.
    if (f.buttons && IsButton(s, "Encrypt.BtnPushed", "Browse")) {
        BrowseButtonRun(s, {BROWSE_FILE, "Encrypt.Filespec", nullptr, nullptr, "=C:\\", false, "*.*"},
                        {nullptr, EncryptAgain, true});
        return;
    }
    // The dialog is shown again whether or not a key could be suggested; after a failure
    // Encrypt.Key keeps what it held.
    if (f.buttons && IsButton(s, "Encrypt.BtnPushed", "Suggest")) {
        EncryptKeySuggestInto(s, "Encrypt.Key");
        EncryptAgain(s);
        return;
    }
    // k starts empty because some paths never fill it, while the wipe at the end runs for all of
    // them.
    char file[VYN_PATH_MAX], k[ENCRYPT_KEY_FIELD] = "";
    StrCopyField(file, VarGet(s, "Encrypt.Filespec"));
    if (f.keyFirst) {
        EncryptKeyTake(s, "Encrypt.Key", k);
        if (KeyFieldsCheck(s, f, "ENCRYPT", file, k, "Key and filename required.", false) == 0) {
            if (EncryptKeyWeakAsk(s, k)) {
                DialogShowAgain(s, d, DLG_AGAIN_REOPEN, "ENCRYPT");
            } else {
                EncryptFileWithKey(file, k);
                DialogShowAgain(s, d, DLG_AGAIN_BACK, "ENCRYPT");
            }
        }
    } else if (EncryptKeyWeakAsk(s, VarGet(s, "Encrypt.Key"))) {
        // The key has not been taken yet, so Encrypt.Key still holds it when the dialog is
        // reopened.
        DialogShowAgain(s, d, DLG_AGAIN_REOPEN, "ENCRYPT");
    } else if (KeyFieldsCheck(s, f, "ENCRYPT", file, VarGet(s, "Encrypt.Key"), "Key and filename required.", false) == 0) {
        EncryptKeyTake(s, "Encrypt.Key", k);
        // Here the dialog's task is popped before the file is encrypted; the keyFirst branch
        // encrypts first and then leaves the dialog.
        DlgDone(s, "Encrypt");
        EncryptFileWithKey(file, k);
    }
    SecureZeroMemory(k, sizeof k);
}

// ---------------------------------------------------------------------------------------------
// Decrypt

int DecryptedFileOpen(SessionContext* s, const char* file, const char* key) {
    // The format is judged from the name alone, and 0 means not encrypted. What follows decrypts
    // to a clear file on disk, opens it in an edit, loads it whole and shreds the file again. 0 is
    // returned only when the edit holds the text.
    const int format = EncryptFormatOfName(file);
    char text[VYN_PATH_MAX + 200];
    if (!format) {
        snprintf(text, sizeof text, "Nothing to do, input file is not encrypted:\n\n%s", file);
        EncryptMsgBox(text);
        return -1;
    }
    char clear[VYN_PATH_MAX];
    StrCopyField(clear, file);
    // Only the last extension is cut: a name of report.txt followed by an encrypted extension
    // gives report.txt.
    char* dot = strrchr(clear, '.');
    if (dot) *dot = '\0';
    // The clear text goes to disk only under a name no file holds: an existing file is kept.
    if (FileExists(clear)) {
        snprintf(text, sizeof text,
                 "A file of the decrypted file's name exists, and is not replaced:\n\n%s\n\nRename or move it, then "
                 "open the encrypted file again.",
                 clear);
        EncryptMsgBox(text);
        return -1;
    }
    char request[VYN_PATH_MAX + 160];
    EncryptRequestBuild(request, sizeof request, file, key, "NO", "NO");
    const int rc = DecryptorOfFormat(format)(request);
    SecureZeroMemory(request, sizeof request);
    // The decryptor's own code goes back unchanged; DecryptAnswer takes any nonzero value as a
    // reason to show the dialog again.
    if (rc != 0) return rc;
    // The mode's first letter chooses the command; its full word does not lean on an alias.
    const char* verb = OpenModeVerb(VarGet(s, EditionDecryptModeVar())[0], "EDIT");
    // The name in double quotes, which no file name holds: a ';' or quote in it runs nothing.
    char quoted[VYN_PATH_MAX + 2], command[VYN_PATH_MAX + 16];
    // If quoting fails, no command runs. The check of the top edit below then shreds the clear
    // file, unless that edit already has its name.
    if (PathQuoteForCommand(clear, quoted, sizeof quoted) != 0) quoted[0] = 0;
    snprintf(command, sizeof command, "%s %s", verb, quoted);
    if (quoted[0]) CallPcmdExecute(s, command);
    // The command's success is judged by its effect: the top task must hold an edit of the clear
    // name, compared without case. Otherwise the clear file must not stay on disk.
    EditRecord* e = EditOfTopTask(s);
    if (!e || _stricmp(e->fullName, clear) != 0) {
        FileShredQuiet(clear);
        MsgShowF(s, "", "Unable to edit clear text file:\n%s", clear);
        return -1;
    }
    // The key is remembered only after the edit has opened, so a failed try leaves no logon.
    // DlgDecryptOpen looks here first and then needs no dialog for this file.
    EncryptLogonAdd(file, key);
    e->encryptOnEnd = format;
    // The history names the encrypted file: the clear one is gone from the disk.
    FileHistoryRemove(s, e->fullName);
    FileHistoryRecord(s, file);
    // The whole text must be in the edit before the file is closed and shredded, since lines not
    // yet read could not be fetched afterwards.
    FileLoadAll(e);
    FileLoadClose(e);
    if (FileExists(clear)) FileShred(clear);
    return 0;
}

void DlgDecryptOpen(SessionContext* s) {
    // The key field starts empty, whatever an earlier run left in it.
    VarPut(s, "Decrypt.Key", "");
    char file[VYN_PATH_MAX];
    StrCopyField(file, VarGet(s, "Decrypt.Filespec"));
    if (file[0]) {
        // A key is sought in three places: the logon of the file itself, then its registered
        // folder, then the Decrypt dialog. The first two end in a return even when the opening
        // fails, so the dialog does not follow them.
        if (EncryptLogonRec* l = EncryptLogonFind(file)) {
            char key[52];
            // A copy is passed rather than the record's own field, because DecryptedFileOpen calls
            // EncryptLogonAdd for this same file.
            StrCopyField(key, l->key);
            DecryptedFileOpen(s, file, key);
            SecureZeroMemory(key, sizeof key);
            return;
        }
        if (EncryptPathRec* p = EncryptPathOfFile(s, file)) {
            char key[52] = "";
            // Folder logons are kept in the same list as those of files, under the folder's path.
            if (EncryptLogonRec* l = EncryptLogonFind(p->path)) {
                StrCopyField(key, l->key);
            } else {
                VarPut(s, "EncryptPathLogon.Path", p->path);
                VarPut(s, "EncryptPathLogon.Key", "");
                // Emptied first so that a cancelled dialog is seen as an empty key and not as one
                // from an earlier run.
                SecureZeroMemory(s_logonKey, sizeof s_logonKey);
                // DlgEncryptPathLogonCommit leaves the key in s_logonKey during this call, and it
                // is read directly afterwards.
                CallPcmdExecute(s, "DIALOG ENCRYPTPATHLOGON");
                char given[52];
                StrCopyField(given, s_logonKey);
                SecureZeroMemory(s_logonKey, sizeof s_logonKey);
                VarPut(s, "EncryptPathLogon.Path", "");
                // The folder is looked up again, so that a record pointer from before the dialog
                // is not used after it.
                p = EncryptPathOfFile(s, file);
                // The key must match the folder's exactly, case included. A match is remembered
                // for the folder, a mismatch gives the message, and an empty key passes silently.
                if (given[0] && p && strcmp(given, p->key) == 0) {
                    EncryptLogonAdd(p->path, given);
                    StrCopyField(key, given);
                } else if (given[0]) {
                    EncryptMsgBox("EncryptPathLogon:  incorrect key, try again");
                }
                SecureZeroMemory(given, sizeof given);
            }
            // Without an accepted key nothing is opened, and the Decrypt dialog is not offered
            // either.
            if (key[0]) DecryptedFileOpen(s, file, key);
            SecureZeroMemory(key, sizeof key);
            return;
        }
    }
    // The default is stored only when no mode is set, so an earlier choice stays.
    if (!*VarGet(s, EditionDecryptModeVar())) VarPut(s, EditionDecryptModeVar(), "Edit");
    DialogOpenWith(s, "Decrypt", DlgEncryptAnswer);
}

void DlgDecryptCommit(SessionContext* s) { DecryptAnswer(s, kKeyDialogShared); }

void DecryptAnswer(SessionContext* s, const KeyDialogForm& f) {
    // Any file from the drive's root; a cancel leaves the dialog.
    if (f.buttons && IsButton(s, "Decrypt.BtnPushed", "Browse")) {
        if (!BrowseButtonRun(s, {BROWSE_FILE, "Decrypt.Filespec", nullptr, nullptr, "=C:\\", false, "*.*"},
                             {nullptr, DecryptAgain, false}))
            DlgDone(s, "Decrypt");
        return;
    }
    char file[VYN_PATH_MAX], key[ENCRYPT_KEY_FIELD];
    StrCopyField(file, VarGet(s, "Decrypt.Filespec"));
    // The key is taken before the checks, so the variable is empty on every path from here, and a
    // refused dialog needs the key again.
    EncryptKeyTake(s, "Decrypt.Key", key);
    if (KeyFieldsCheck(s, f, "DECRYPT", file, key, f.decryptRequired, f.dropFirst) == 0) {
        // The dialog is dealt with before the file is opened, because DecryptedFileOpen looks for
        // the new edit on the top task.
        DialogShowAgain(s, *f.dialect, DLG_AGAIN_BACK, "DECRYPT");
        // A wrong key or a clear file in the way: the dialog comes back for another try.
        if (DecryptedFileOpen(s, file, key) != 0) CallPcmdExecute(s, "DIALOG DECRYPT");
    }
    SecureZeroMemory(key, sizeof key);
}

// ---------------------------------------------------------------------------------------------
// Registered folders

void DlgEncryptPathLogonOpen(SessionContext* s) {
    if (EncryptNoticeOnce() != 0) return;
    DialogOpenWith(s, "EncryptPathLogon", DlgEncryptAnswer);
}

void DlgEncryptPathLogonCommit(SessionContext* s) {
    // The key is only handed over in s_logonKey; DlgDecryptOpen compares it with the folder's and
    // wipes it.
    if (*VarGet(s, "EncryptPathLogon.Key")) {
        EncryptKeyTake(s, "EncryptPathLogon.Key", s_logonKey);
        DlgDone(s, "EncryptPathLogon");
        return;
    }
    MsgShow(s, "", "'Key' field required.");
    DlgAgain(s, "EncryptPathLogon", "DIALOG ENCRYPTPATHLOGON");
}

void DlgEncryptPathOnOpen(SessionContext* s) {
    if (EncryptNoticeOnce() != 0) return;
    DialogOpenWith(s, "EncryptPathOn", DlgEncryptAnswer);
}

void DlgEncryptPathOnCommit(SessionContext* s) {
    if (IsButton(s, "EncryptPathOn.BtnPushed", "Browse")) {
        BrowseButtonRun(s, {BROWSE_FOLDER, "EncryptPathOn.Path"}, {nullptr, PathAgainOn, true});
        return;
    }
    if (!*VarGet(s, "EncryptPathOn.Path") || !*VarGet(s, "EncryptPathOn.Key")) {
        // With both fields empty the path is the one asked for.
        MsgShow(s, "", !*VarGet(s, "EncryptPathOn.Path") ? "'Path' field required." : "'Key' field required.");
        PathAgainOn(s);
        return;
    }
    char path[VYN_PATH_MAX], key[ENCRYPT_KEY_FIELD];
    StrCopyField(path, VarGet(s, "EncryptPathOn.Path"));
    // The key is taken only after both fields were found filled, so a refusal for a missing path
    // leaves it in its variable.
    EncryptKeyTake(s, "EncryptPathOn.Key", key);
    DlgDone(s, "EncryptPathOn");
    EncryptPathRegister(s, path, key);
    SecureZeroMemory(key, sizeof key);
}

// This dialog asks for no key, and it opens without the notice the other two folder dialogs begin
// with.
void DlgEncryptPathOffOpen(SessionContext* s) { DialogOpenWith(s, "EncryptPathOff", DlgEncryptAnswer); }

void DlgEncryptPathOffCommit(SessionContext* s) {
    if (IsButton(s, "EncryptPathOff.BtnPushed", "Browse")) {
        BrowseButtonRun(s, {BROWSE_FOLDER, "EncryptPathOff.Path"}, {nullptr, PathAgainOff, true});
        return;
    }
    char path[VYN_PATH_MAX];
    StrCopyField(path, VarGet(s, "EncryptPathOff.Path"));
    if (!path[0]) {
        MsgShow(s, "", "Path required.");
        PathAgainOff(s);
        return;
    }
    DlgDone(s, "EncryptPathOff");
    EncryptPathUnregister(s, path);  // which writes the registry without the folder
}

void DlgEncryptPathsShowOpen(SessionContext* s) {
    std::vector<std::string> rows;
    // The cast relies on the list node being at the start of EncryptPathRec; a field put ahead of
    // it would break this walk.
    for (SListNode* node = s->encryptPathList.head; node; node = node->next)
        rows.push_back(reinterpret_cast<EncryptPathRec*>(node)->path);
    if (rows.empty()) {
        MsgShow(s, "", "There are no paths registered for encryption.");
        return;
    }
    // The rows have to be in the variable before the dialog that lists them is opened.
    ListRowsPut(s, "EncryptPathsShow.List", rows);
    DialogOpenWith(s, "EncryptPathsShow", DlgEncryptPathsShowAnswer);
}

int DlgEncryptPathsShowAnswer(SessionContext* s, const char* name, int result) {
    // There is nothing to commit, so OK, cancel and failure alike just pop the task; other results
    // leave it in place.
    if (result == DLGRUN_OK || result == DLGRUN_CANCEL || result == DLGRUN_FAILED) DlgDone(s, name);
    return 0;
}
