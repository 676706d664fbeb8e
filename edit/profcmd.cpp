// CHANGEFP and CHARSET: reopen the current file under another profile or character set.
#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/calls.h"
#include "core/msg.h"
#include "core/openmode.h"
#include "core/ossvc.h"
#include "core/pathsearch.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "edit/editrec.h"
#include "edit/profcmd.h"
#include "edit/profile.h"

// The first word of a command's parameter text into out (cut to fit); 0, or -1 when there is none.
static int ProfCmdParm(const char* parm, char* out, size_t size) {
    out[0] = 0;
    if (!parm) return -1;
    while (*parm == ' ') ++parm;
    size_t n = strcspn(parm, " ");
    if (!n) return -1;
    if (n >= size) n = size - 1;
    memcpy(out, parm, n);
    out[n] = 0;
    return 0;
}

// "BROWSE ", "EDIT " or "VIEW " and the quoted full file name; -1 when it does not fit.
static int ProfCmdReopenText(EditRecord* e, char* out, size_t size) {
    char quoted[VYN_PATH_MAX + 2];
    if (PathQuoteForCommand(e->fullName, quoted, sizeof quoted) != 0) return -1;
    const char* verb = OpenModeVerb(e->mode, "EDIT");
    int n = snprintf(out, size, "%s %s", verb, quoted);
    return (n < 0 || static_cast<size_t>(n) >= size) ? -1 : 0;
}

// Ends the current edit without letting an empty task list close the program.
static void ProfCmdEndHeldOpen(SessionContext* s) {
    uint32_t startedWithFiles = s->startedWithFiles, keepOpen = s->keepOpen;
    s->keepOpen = 1;
    CallPcmdExecute(s, "end");
    s->startedWithFiles = startedWithFiles;
    s->keepOpen = keepOpen;
}

void ChangeFpCmd(EditRecord* e, const char* parm) {
    SessionContext* s = e->session;
    char name[VYN_PATH_MAX];
    if (ProfCmdParm(parm, name, sizeof name) != 0) {
        MsgShow(s, "", "Command requires one parameter:\n\nP1 = file-profile-name");
        return;
    }
    if (e->modified) {
        MsgShowF(s, "", "File modified, can not change File Profile:\n%s", e->fullName);
        return;
    }
    // A name longer than a profile name can be names no profile (a shortened one might name
    // another).
    char file[VYN_PATH_MAX], found[PATH_SEARCH_OUT];
    found[0] = 0;
    if (strlen(name) <= static_cast<size_t>(PROF_NAME_MAX) &&
        snprintf(file, sizeof file, "VynFileProf.%s.txt", name) < static_cast<int>(sizeof file))
        PathVarSearch(s, "ZPATH.FILEPROFILES", file, found);
    if (!found[0]) {
        MsgShowF(s, "", "File Profile '%s' does not exist.", name);
        return;
    }
    const int hex = e->hexMode;
    char reopen[VYN_PATH_MAX + 16];
    if (ProfCmdReopenText(e, reopen, sizeof reopen) != 0) return;
    ProfCmdEndHeldOpen(s);
    StrUpper(name);
    VarPut(s, "ZFLIST.PROF", name);
    CallPcmdExecute(s, reopen);
    VarPut(s, "ZFLIST.PROF", "");
    if (hex) CallPcmdExecute(s, "hex on");
}

void CharsetCmd(EditRecord* e, const char* parm) {
    SessionContext* s = e->session;
    char word[16];
    if (ProfCmdParm(parm, word, sizeof word) != 0) {
        MsgShow(s, "", "Command requires one parameter:\n\nP1 = ebcdic | ascii");
        return;
    }
    if (e->modified) {
        MsgShowF(s, "", "File modified, can not change charset.\n\nInvoke CANCEL, then reload:\n%s", e->fullName);
        return;
    }
    StrUpper(word);
    FileProfile* p = e->profile;
    if (strcmp(word, "EBCDIC") == 0) {
        if (FileProfIsEbcdic(p)) {
            MsgShowF(s, "", "File already loaded as EBCDIC, command ignored:\n%s", e->fullName);
            return;
        }
        p->CharsetFile = CHARSET_EBCDIC;
    } else if (strcmp(word, "ASCII") == 0) {
        if (p->CharsetFile == CHARSET_ISO8859 || p->CharsetFile == CHARSET_IBMPC) {
            MsgShowF(s, "", "File already loaded as ASCII, command ignored:\n%s", e->fullName);
            return;
        }
        p->CharsetFile = p->CharsetDisplay;
    } else {
        MsgShow(s, "", "parameter must be one of:  ebcdic | ascii");
        return;
    }
    FileProfWrite(s, p, 1);
    char profileName[PROF_NAME_MAX + 1];
    StrCopyField(profileName, p->profileName);
    const int hex = e->hexMode;
    char reopen[VYN_PATH_MAX + 16];
    if (ProfCmdReopenText(e, reopen, sizeof reopen) != 0) return;
    // The open-file dialog below the edit must not come back when the edit ends.
    TaskNode* top = TaskTop(s);
    TaskNode* below = top ? reinterpret_cast<TaskNode*>(top->link.next) : nullptr;
    if (below && below->kind == TASK_DIALOG && strcmp(below->name, "COD") == 0) TaskFreeSecond(s);
    ProfCmdEndHeldOpen(s);
    CallPcmdExecute(s, reopen);
    if (hex) CallPcmdExecute(s, "hex on");
    MsgShowF(s, "CHARSET22", "Character set for all files of type %s is now %s.", profileName, word);
    CallMainTitleUpdate(s, nullptr);
}
