// Opening files by path: FileOpenForEdit and the BROWSE, EDIT and VIEW commands.
#include "filelist/pathopen.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "core/calls.h"
#include "core/histfile.h"
#include "core/msg.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/winpos.h"
#include "core/ui.h"
#include "core/vars.h"
#include "edit/editrec.h"
#include "edit/load.h"
#include "edit/profile.h"
#include "filelist/encrypt.h"
#include "filelist/encryptedit.h"
#include "filelist/flist.h"
#include "filelist/flisttask.h"

// Window commands of the new-instance layouts: {value of ZEDIT.NEWEDITS, command run here, start-up
// command of the new instance}.
static const struct {
    const char* value;
    const char* here;
    const char* there;
} kInstanceLayouts[] = {
    {"NewSessionFullOverlay", "", ""},
    {"NewSessionCascade", "window normal", "window cascade"},
    {"NewSessionSideBySide", "window hsize half hpos left", "window hsize half hpos right"},
    {"NewSessionOverUnder", "window vsize half vpos top", "window vsize half vpos bottom"},
};

// Index of a new-instance layout, or -1 when files open in this session.
static int InstanceLayoutOf(const char* value) {
    // The match is exact, case included. The index picks the row whose here and there commands
    // InstanceStartNew uses.
    for (int i = 0; i < static_cast<int>(sizeof kInstanceLayouts / sizeof kInstanceLayouts[0]); ++i)
        if (strcmp(value, kInstanceLayouts[i].value) == 0) return i;
    return -1;
}

// Appends text to a command line; -1 when it does not fit.
static int CmdAppend(char* out, size_t size, const char* format, const char* value) {
    size_t n = strlen(out);
    // snprintf returns the length the whole text needs, so a result equal to the room left already
    // means it was cut: with 2040 of 2048 bytes used, the 8 left hold 7 characters and the
    // terminator. The caller gathers the -1 results and gives up once at the end.
    int k = snprintf(out + n, size - n, format, value);
    return (k < 0 || static_cast<size_t>(k) >= size - n) ? -1 : 0;
}

int InstanceStartBeside(SessionContext* s, const char* path, char mode) {
    // The new instance cascades beside this one; the user's own NewEdits setting stays as it was.
    char kept[64];
    // InstanceStartNew takes its layout from the variable, so the cascade value must be in place
    // during that call. The user's value is kept in a local and put back whether or not the start
    // succeeded.
    StrCopyField(kept, VarGet(s, "ZEDIT.NEWEDITS"));
    VarPut(s, "ZEDIT.NEWEDITS", "NewSessionCascade");
    WinPosWrite(s, "Current");
    const int rc = InstanceStartNew(s, path, mode);
    VarPut(s, "ZEDIT.NEWEDITS", kept);
    return rc;
}

int InstanceStartNew(SessionContext* s, const char* path, char mode) {
    PersistentVarsWrite(s);
    char cmd[2048] = "";
    int layout = InstanceLayoutOf(VarGet(s, "ZEDIT.NEWEDITS"));
    // A value that names no layout falls back to row 0, whose two commands are empty, so neither
    // window is moved.
    if (layout < 0) layout = 0;
    int bad = CmdAppend(cmd, sizeof cmd, "\"%s\" ", s->programFile);
    bad |= CmdAppend(cmd, sizeof cmd, "%s", mode == 'B' ? "/b" : mode == 'V' ? "/v" : "");
    bad |= CmdAppend(cmd, sizeof cmd, "\"%s\"", path);
    if (kInstanceLayouts[layout].here[0]) CallPcmdExecute(s, kInstanceLayouts[layout].here);
    if (kInstanceLayouts[layout].there[0]) bad |= CmdAppend(cmd, sizeof cmd, " /S\"%s\"", kInstanceLayouts[layout].there);
    const struct {
        const char* var;
        const char* option;
    } passed[] = {{"ZFLIST.PROF", " /P%s"},
                  {"ZFLIST.OPTION.IMACRO", " /I%s"},
                  {"ZFLIST.OPTION.XMACRO", " /X%s"},
                  {"ZFLIST.OPTION.MAXRECLEN", " /M%s"}};
    for (const auto& o : passed) {
        const char* value = VarGet(s, o.var);
        // An empty variable adds no option at all, rather than an option letter without a value.
        if (value[0]) bad |= CmdAppend(cmd, sizeof cmd, o.option, value);
    }
    // A failed append anywhere above leaves bad nonzero, so a command line that was cut short is
    // not started.
    if (bad || UiProcessStart(s, cmd, nullptr, UI_WAIT_READY, nullptr) != 0) {
        MsgShow(s, "", "Unable to create process to execute VYN.");
        return -1;
    }
    return 0;
}

int FileOpenForEdit(SessionContext* s, const char* path, char mode) {
    char full[VYN_PATH_MAX * 2];
    if (PathIsFullyQualified(path)) {
        StrCopyField(full, path);
    } else {
        char base[VYN_PATH_MAX];
        FListQuickDir(s, base, sizeof base);
        // A backslash is put in when the folder is not empty and does not end in one: "C:\Work"
        // and "a.txt" give "C:\Work\a.txt".
        snprintf(full, sizeof full, "%s%s%s", base, (base[0] && base[strlen(base) - 1] != '\\') ? "\\" : "", path);
    }
    // The buffer is twice the limit, so a joined name that snprintf had to cut is still long
    // enough to be refused here instead of being opened under a shortened name.
    if (strlen(full) >= static_cast<size_t>(VYN_PATH_MAX)) {
        MsgShowF(s, "", "Drive+Path+Filename too long:\n%s", full);
        return -1;
    }
    if (EncryptFormatOfName(full)) return EncryptedFileOpenAsk(s, full, mode);
    TaskNode* top = TaskTop(s);
    // Both conditions are needed: with another kind of task in front, or a ZEDIT.NEWEDITS value
    // outside the layout table, the file opens in this session. The histories are written out
    // before the new instance starts.
    if (top && top->kind == TASK_EDIT && InstanceLayoutOf(VarGet(s, "ZEDIT.NEWEDITS")) >= 0) {
        BufsWrite(s, s->commandHistory, "VynPcmdHistory.txt");
        BufsWrite(s, s->fileHistory, "VynFileHistory.txt");
        int rc = InstanceStartNew(s, full, mode);
        CallTaskPaneActivate(s);
        return rc;
    }
    EditRecord* e = EditStart(s, full, mode);
    if (!e) return -1;

    char macro[VYN_PATH_MAX] = "";
    // The first macro name that is not empty wins: ZCMDLINE.IMACRO, then ZFLIST.OPTION.IMACRO,
    // then the profile's Imacro. The command line's name is cleared once taken, even if
    // ZSUPPRESSIANDX then keeps it from running, so it serves one open.
    StrCopyField(macro, VarGet(s, "ZCMDLINE.IMACRO"));
    if (macro[0]) VarPut(s, "ZCMDLINE.IMACRO", "");
    if (!macro[0]) StrCopyField(macro, VarGet(s, "ZFLIST.OPTION.IMACRO"));
    if (!macro[0] && e->profile) StrCopyField(macro, e->profile->Imacro);
    if (macro[0] && !VarIsTrue(s, "ZSUPPRESSIANDX")) {
        FileLoadAll(e);
        CallPcmdExecute(s, macro);
    }
    return 0;
}

// A File List of folder P with mask T; both become the latest entries of their histories.
static void PathOpenList(SessionContext* s, const char* folder, const char* mask, char mode) {
    // FListLaunch is given nothing but the session, so the request travels in these variables and
    // they must be set before the call.
    VarPut(s, "ZFLIST.MODE", EditModeWord(mode));
    VarPut(s, "ZFLIST.PATH", folder);
    VarPushValue(s, "ZFLIST.PATH", folder);
    VarPut(s, "ZFLIST.TYPE", mask);
    VarPushValue(s, "ZFLIST.TYPE", mask);
    VarPut(s, "ZMULTILIST", "");
    FListLaunch(s);
}

// One pair of quotes around the whole operand is not part of the name.
static void PathUnquote(char* text) {
    size_t n = strlen(text);
    // The length test keeps a lone quote from counting as both ends of a pair. For a quoted abc, n
    // is 5: three characters move down one place and the terminator goes to index 3.
    if (n >= 2 && (text[0] == '"' || text[0] == '\'') && text[n - 1] == text[0]) {
        memmove(text, text + 1, n - 2);
        text[n - 2] = 0;
    }
}

void PathOpen(SessionContext* s, char* operand, char mode) {
    char base[VYN_PATH_MAX];
    FListQuickDir(s, base, sizeof base);
    char empty[1] = "";
    char* op = operand ? operand : empty;
    StrTrimBlanks(op);
    PathUnquote(op);
    if (!op[0]) {
        size_t n = strlen(base);
        // The closing backslash is dropped from an ordinary folder but kept on a root, where it is
        // part of the path.
        if (n > 1 && base[n - 1] == '\\' && !PathIsRoot(base, base + n - 1)) base[n - 1] = 0;
        VarPut(s, "ZFLIST.OPTION.DIRMASK", "*");
        PathOpenList(s, base, "*.*", mode);
        return;
    }
    char resolved[VYN_PATH_MAX];
    if (PathResolve(base, op, resolved, sizeof resolved) != 0) {
        MsgShowF(s, "", "Drive+Path+Filename too long:\n%s", op);
        return;
    }
    if (strpbrk(resolved, "?*")) {
        char* cut = strrchr(resolved, '\\');
        char folder[VYN_PATH_MAX] = "";
        const char* mask = resolved;
        if (cut) {
            // "C:\Work\*.c" splits into folder "C:\Work" and mask "*.c". After a drive colon, or
            // in a path that starts with two backslashes, the folder keeps its backslash: "C:\*.c"
            // gives "C:\", since "C:" alone would mean the drive's current directory.
            int keepSlash = (resolved[0] == '\\' && resolved[1] == '\\') || (cut > resolved && cut[-1] == ':');
            size_t n = static_cast<size_t>(cut - resolved) + (keepSlash ? 1 : 0);
            memcpy(folder, resolved, n);
            folder[n] = 0;
            mask = cut + 1;
        }
        PathOpenList(s, folder, mask, mode);
        return;
    }
    if (PathIsDirectory(resolved)) {
        PathOpenList(s, resolved, "*.*", mode);
        return;
    }
    FileOpenForEdit(s, resolved, mode);
}
