// External commands: SYSTEM (and its dialog's XcmdRun) runs a command line directly or through a
// batch file "vyntemp.bat" and the command interpreter.
#include "shell/xcmd.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/calls.h"
#include "core/msg.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/ui.h"
#include "core/vars.h"
#include "shell/dispatch.h"

// The longest command line the interpreter takes.
static const int XCMD_LINE_MAX = 4000;

// A value for a batch line, and for a program started directly (see CmdValueQuote).
static int BatchValueForm(const char* value, int quoted, char* out, int outSize) {
    return CmdValueQuote(value, quoted, CMDLINE_BATCH, out, (size_t)outSize);
}
// Both forms have the signature SysVarsExpandFor takes as its callback, and differ only in the
// target whose quoting rules CmdValueQuote applies.
static int DirectValueForm(const char* value, int quoted, char* out, int outSize) {
    return CmdValueQuote(value, quoted, CMDLINE_PROGRAM, out, (size_t)outSize);
}

// Returns 0 with the expanded line in out, or -1 after a message with out emptied, so that a
// caller never finds half a command there.
int XcmdBatchExpand(SessionContext* s, const char* command, char* out, size_t size) {
    char var[64];
    if (SysVarsExpandFor(s, command, out, (int)size, BatchValueForm, var, sizeof var) >= 0) return 0;
    // A failed expansion has two causes, told apart by var: it names the variable whose value was
    // refused, and is empty when the line did not fit.
    if (var[0])
        MsgShowF(s, "",
                 "External command not run:  the value of variable  %s  holds a double quote or a line end, "
                 "which cannot be passed to the command interpreter safely.",
                 var);
    else MsgShow(s, "", "External command not run:  the command is too long after its variables are replaced.");
    out[0] = '\0';
    return -1;
}

// The echo line shows the command: outside quotes the characters the interpreter acts on are
// escaped, so that showing it runs nothing (the command itself runs on the line after).
static std::string EchoText(const char* command) {
    std::string t;
    int quoted = 0;
    for (const char* p = command; *p; p++) {
        // The quote state flips before the escape test, since a caret inside quotes would be shown
        // as text. For example, dir "a&b" & cls becomes dir "a&b" ^& cls.
        if (*p == '"') quoted = !quoted;
        if (!quoted && strchr("&|<>^", *p)) t += '^';
        t += *p;
    }
    return t;
}

static int BatchWrite(SessionContext* s, const char* path, const char* command, int stop, int batch) {
    std::string dir;
    const char* flistPath = VarGet(s, "ZFLISTPATH");
    if (*flistPath) {
        char formed[2 * VYN_PATH_MAX + 8];
        // Formed as a quoted value because the CD line below puts it between double quotes. This
        // comes before the file is opened, so a refused value leaves an earlier batch file as it
        // was.
        if (BatchValueForm(flistPath, 1, formed, sizeof formed) != 0) {
            MsgShowF(s, "",
                     "External command not run:  the value of variable  %s  holds a double quote or a line end, "
                     "which cannot be passed to the command interpreter safely.",
                     "ZFLISTPATH");
            return -1;
        }
        dir = formed;
    }
    FILE* f = fopen(path, "w");
    if (!f) {
        MsgShow(s, "", "Unable to create work file:  VYNTEMP.BAT");
        return -1;
    }
    fprintf(f, "@echo off\n");
    fprintf(f, "echo %s\n", EchoText(command).c_str());
    if (!dir.empty()) fprintf(f, "CD \"%s\"\n", dir.c_str());
    // Without "call", a batch file named by the command would take over for good, and the pause
    // line after it would not be reached.
    fprintf(f, "%s%s\n", batch ? "call " : "", command);
    if (stop) fprintf(f, "pause\n");
    // Buffered text may reach the disk only here, so a failed close counts as a failed write and
    // the incomplete batch file is not run.
    if (fclose(f) != 0) {
        MsgShow(s, "", "Unable to create work file:  VYNTEMP.BAT");
        return -1;
    }
    return 0;
}

// The three switches are on only for the exact text "TRUE"; null or anything else is off. Returns
// -1 after a message when nothing could be started.
int XcmdRun(SessionContext* s, const char* command, const char* interpret, const char* stop, const char* batch) {
    if (!command) command = "";
    int interp = interpret && strcmp(interpret, "TRUE") == 0;
    int pause = stop && strcmp(stop, "TRUE") == 0;
    int call = batch && strcmp(batch, "TRUE") == 0;

    // "call" is a word of the interpreter, so batch forces the batch file route even with
    // interpret off. On the direct route stop has no effect.
    if (!interp && !call) {
        // Started directly: nothing interprets the line, and the editor does not wait.
        char line[XCMD_LINE_MAX + 1], var[64];
        // A line cut to fit could name another program: a full one is not started.
        const int n = SysVarsExpandFor(s, command, line, sizeof line, DirectValueForm, var, sizeof var);
        if (n < 0 && var[0]) {
            MsgShowF(s, "",
                     "External command not run:  the value of variable  %s  holds a double quote or a line end, "
                     "which cannot be passed to the program as one argument.",
                     var);
            return -1;
        }
        if (n < 0 || n >= XCMD_LINE_MAX) {
            MsgShow(s, "", "External command not run:  the command is too long after its variables are replaced.");
            return -1;
        }
        if (UiProcessStart(s, line, nullptr, UI_WAIT_NONE, nullptr) != 0) {
            MsgShow(s, "", "Unable to create process for external command.");
            return -1;
        }
        return 0;
    }

    char line[XCMD_LINE_MAX + 1];
    if (XcmdBatchExpand(s, command, line, sizeof line) != 0) return -1;
    char path[VYN_PATH_MAX];
    // The path is put between quotes in the interpreter's command line, where a quote of its own
    // would end it early.
    if (TempFilePath(s, "vyntemp.bat", path, sizeof path) != 0 || strchr(path, '"')) {
        MsgShow(s, "", "Unable to create work file:  VYNTEMP.BAT");
        return -1;
    }
    if (BatchWrite(s, path, line, pause, call) != 0) return -1;

    const char* comspec = getenv("COMSPEC");
    if (!comspec || !*comspec || strchr(comspec, '"')) comspec = "cmd.exe";
    char run[2 * VYN_PATH_MAX + 16];
    snprintf(run, sizeof run, "\"%s\" /c \"%s\"", comspec, path);
    // The exit code is received but not passed on: a return of 0 says that the interpreter was
    // started, not that the command succeeded.
    DWORD exitCode = 0;
    if (UiProcessStart(s, run, nullptr, UI_WAIT_END, &exitCode) != 0) {
        MsgShow(s, "", "Unable to create process for external command.");
        return -1;
    }
    return 0;
}

void XcmdCmd(SessionContext* s, const char* params) {
    const char* p = params ? params : "";
    if (!*p) {
        CallPcmdExecute(s, "DIALOG XCMD");
        return;
    }
    static const struct {
        const char* lower;
        const char* upper;
        int which;  // 0 interpret, 1 stop, 2 batch
        const char* value;
    } kOptions[] = {
        {"interp", "INTERP", 0, "TRUE"}, {"nointerp", "NOINTERP", 0, "FALSE"}, {"stop", "STOP", 1, "TRUE"},
        {"nostop", "NOSTOP", 1, "FALSE"}, {"batch", "BATCH", 2, "TRUE"},       {"nobatch", "NOBATCH", 2, "FALSE"},
    };
    // Defaults in the order of which: interpreted, pausing, no call. "NOSTOP BATCH a.bat x" turns
    // them into TRUE, FALSE, TRUE and leaves "a.bat x" as the command.
    const char* flags[3] = {"TRUE", "TRUE", "FALSE"};
    for (;;) {
        while (*p == ' ') p++;
        bool taken = false;
        // Words match in all lower or all upper case; "Stop" already belongs to the command. Of
        // two opposite words the later one wins.
        for (const auto& o : kOptions) {
            size_t n = strlen(o.lower);
            // An option word counts only with a blank after it.
            if ((strncmp(p, o.lower, n) == 0 || strncmp(p, o.upper, n) == 0) && p[n] == ' ') {
                flags[o.which] = o.value;
                p += n;
                taken = true;
                break;
            }
        }
        // The first word that is no option starts the command, so option words further on, as in
        // "echo stop now", stay part of it.
        if (!taken) break;
    }
    XcmdRun(s, p, flags[0], flags[1], flags[2]);
}
