// Command-line options: file names to open, modes, start-up macros, position and start-up command.
#include <windows.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/calls.h"
#include "core/memory.h"
#include "core/msg.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/startup.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "edit/editrec.h"
#include "edit/editstate.h"
#include "edit/editwnd.h"
#include "edit/profile.h"
#include "edit/typing.h"
#include "filelist/flistroot.h"
#include "filelist/pathopen.h"
#include "shell/cmdline.h"
#include "shell/dispatch.h"

static const int CMDLINE_NAMES_MAX = 32;

// The start-up command of /S, run after all files.
static char s_startupCommand[256];

struct CmdLineState {
    char mode;                 // 'E', 'B' or 'V'
    long line, column;         // /L; 0 = not given
    char merge[VYN_PATH_MAX];  // /R; empty = not given
    char names[CMDLINE_NAMES_MAX][VYN_PATH_MAX];
    int nameCount;
};

// Reads a value at p into out: up to `quote` when one is given (the quote is consumed), else up to
// the next blank. Returns the position after the value; *length gets its full length.
static const char* CmdValueRead(const char* p, char quote, char* out, size_t size, size_t* length) {
    const char* start = p;
    if (quote) {
        while (*p && *p != quote) ++p;
    } else {
        while (*p && *p != ' ') ++p;
    }
    size_t n = static_cast<size_t>(p - start);
    *length = n;
    if (n >= size) n = size - 1;
    memcpy(out, start, n);
    out[n] = 0;
    if (quote && *p == quote) ++p;
    return p;
}

// The number that the digits at p spell (0 without digits), saturated far beyond any line count.
static long CmdDigits(const char* p) {
    long v = 0;
    for (; isdigit(static_cast<unsigned char>(*p)); ++p)
        if (v < 100000000L) v = v * 10 + (*p - '0');
    return v;
}

static const char* CmdLocateRead(const char* p, CmdLineState* st) {
    if (*p == '(') ++p;
    st->line = CmdDigits(p);
    while (*p && *p != ',' && *p != ')' && *p != ' ') ++p;
    if (*p == ',') {
        ++p;
        st->column = CmdDigits(p);
        while (*p && *p != ')' && *p != ' ') ++p;
    }
    if (*p == ')') ++p;
    return p;
}

std::string CmdLineFromWide(const wchar_t* wide) {
    if (!wide) return std::string();
    // The program's name: to the closing quote when quoted, else to the first blank.
    if (*wide == L'"') {
        ++wide;
        while (*wide && *wide != L'"') ++wide;
        if (*wide) ++wide;
    } else {
        while (*wide && *wide != L' ' && *wide != L'\t') ++wide;
    }
    while (*wide == L' ' || *wide == L'\t') ++wide;
    return TextFromWide(wide);
}

// Reads the tokens; 0, or -1 after the message of the failure.
static int CmdTokensRead(SessionContext* s, const char* text, CmdLineState* st) {
    const char* p = text;
    for (;;) {
        while (*p == ' ') ++p;
        if (!*p) return 0;
        char quote = 0;
        const char* opt = nullptr;
        if ((*p == '"' || *p == '\'') && p[1] == '/' && isalpha(static_cast<unsigned char>(p[2]))) {
            quote = *p;
            opt = p + 2;
        } else if (*p == '/' && isalpha(static_cast<unsigned char>(p[1]))) {
            opt = p + 1;
        }
        if (!opt) {
            // A file name, to the same quote or to the next blank.
            char q = (*p == '"' || *p == '\'') ? *p : 0;
            char name[VYN_PATH_MAX];
            size_t length;
            p = CmdValueRead(q ? p + 1 : p, q, name, sizeof name, &length);
            if (st->nameCount >= CMDLINE_NAMES_MAX) {
                MsgShowF(s, "", "Max number of file names is limited to %d'", CMDLINE_NAMES_MAX);
                return -1;
            }
            if (length >= static_cast<size_t>(VYN_PATH_MAX)) {
                MsgShowF(s, "", "Drive+Path+Filename too long '%s'", name);
                return -1;
            }
            if (CmdTextHeld(s, name) != 0) return -1;
            StrCopyField(st->names[st->nameCount++], name);
            continue;
        }
        char letter = AsciiUpper(*opt);
        p = opt + 1;
        char value[1024];
        size_t length;
        switch (letter) {
        case 'B':
        case 'V':
        case 'E':
        case 'Z':
        case 'H':
            if (letter == 'B' || letter == 'V') {
                st->mode = letter;
                // Directly followed by more text: that text is the next token.
                if (!*p || *p == ' ' || (quote && *p == quote)) VarPut(s, "ZFLIST.MODE", letter == 'B' ? "Browse" : "View");
            }
            if (letter == 'H') s->keepOpen = 1;
            if (quote && *p == quote) ++p;
            break;
        case 'L':
            p = CmdLocateRead(p, st);
            if (quote && *p == quote) ++p;
            break;
        case 'S': {
            char q = quote;
            if (!q && (*p == '"' || *p == '\'')) q = *p++;
            p = CmdValueRead(p, q, value, sizeof value, &length);
            // A cut command could do something else than the one given: a longer one is refused.
            if (length >= sizeof s_startupCommand) {
                MsgShowF(s, "", "Start-up command too long (at most %d characters) '%s'",
                         static_cast<int>(sizeof s_startupCommand) - 1, value);
                return -1;
            }
            if (CmdTextHeld(s, value) != 0) return -1;
            StrCopyField(s_startupCommand, value);
            break;
        }
        case 'I':
        case 'M':
        case 'P':
        case 'X':
        case 'R':
            p = CmdValueRead(p, quote, value, sizeof value, &length);
            if (letter == 'R') {
                // A file name: refused, as the names to open are, when it cannot be held whole.
                if (length >= sizeof st->merge) {
                    MsgShowF(s, "", "Drive+Path+Filename too long '%s'", value);
                    return -1;
                }
                if (CmdTextHeld(s, value) != 0) return -1;
                StrCopyField(st->merge, value);
                break;
            }
            StrUpper(value);
            VarPut(s, letter == 'I'   ? "ZCMDLINE.IMACRO"
                      : letter == 'M' ? "ZFLIST.OPTION.MAXRECLEN"
                      : letter == 'P' ? "ZFLIST.PROF"
                                      : "ZFLIST.OPTION.XMACRO",
                   value);
            break;
        default:
            MsgShowF(s, "", "Invalid command option '%c'.", letter);
            return -1;
        }
    }
}

// The current directory of the name's drive ("d:" not followed by '\'), else of the process.
static void CmdCurrentDir(const char* name, char* out, size_t size) {
    out[0] = 0;
    DWORD n;
    if (isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':' && name[2] != '\\') {
        char drive[4] = {name[0], ':', '.', 0};
        n = GetFullPathNameA(drive, static_cast<DWORD>(size), out, nullptr);
    } else {
        n = GetCurrentDirectoryA(static_cast<DWORD>(size), out);
    }
    if (n == 0 || n >= size) out[0] = 0;
}

// After the first file opened as an edit: MERGEMSG, LOCATE and the cursor column of the options.
static void CmdPositionApply(SessionContext* s, CmdLineState* st) {
    EditRecord* e = EditOfTopTask(s);
    if (!e) return;
    char command[VYN_PATH_MAX + 16];
    if (st->merge[0]) {
        char quoted[VYN_PATH_MAX + 2];
        if (PathQuoteForCommand(st->merge, quoted, sizeof quoted) == 0) {
            snprintf(command, sizeof command, "MERGEMSG %s", quoted);
            CallPcmdExecute(s, command);
        }
        st->merge[0] = 0;
    }
    if (st->line) {
        snprintf(command, sizeof command, "LOCATE %ld", st->line);
        st->line = 0;
        CallPcmdExecute(s, command);
        if (st->column) {
            e = EditOfTopTask(s);
            if (e) {
                int width;
                if (e->profile && e->profile->NumberType == NUMTYPE_HEXOFFSET) width = 9;
                else width = static_cast<int>(VarGetInt(s, e->mode == 'B' ? "ZEDIT.LCMDCOLS.BROWSE" : "ZEDIT.LCMDCOLS.EDIT"));
                e->cursorCol = static_cast<int32_t>(st->column) + width;
                EditCursorRowSet(e, 1);
                e->cursorMoved = 1;
                EditAreaFocusGive(e);
            }
            st->column = 0;
        }
    }
}

// Opens one name; 0, or -1 when the rest of the command line is to be skipped.
static int CmdNameOpen(SessionContext* s, CmdLineState* st, char* name) {
    StrTrimBlanks(name);
    char cwd[VYN_PATH_MAX], resolved[VYN_PATH_MAX];
    CmdCurrentDir(name, cwd, sizeof cwd);
    if (PathResolve(cwd, name, resolved, sizeof resolved) != 0) {
        MsgShowF(s, "", "Drive+Path+Filename too long '%s'", name);
        return -1;
    }
    VarPut(s, "ZFLIST.PATH", cwd);
    const char* wild = strpbrk(name, "*?");
    if (wild) VarPut(s, "ZFLIST.TYPE", wild);
    char full[VYN_PATH_MAX * 2];
    if (PathIsFullyQualified(resolved)) {
        StrCopyField(full, resolved);
    } else {
        char base[VYN_PATH_MAX];
        StrCopyField(base, VarGet(s, "ZDSNPATH"));
        if (!base[0]) StrCopyField(base, cwd);
        if (PathJoin(full, sizeof full, base, resolved) != 0) {
            MsgShowF(s, "", "Drive+Path+Filename too long '%s\\%s'", base, resolved);
            return -1;
        }
    }
    if (strlen(full) >= static_cast<size_t>(VYN_PATH_MAX)) {
        MsgShowF(s, "", "Drive+Path+Filename too long '%s'", full);
        return -1;
    }
    if (!wild && !PathIsDirectory(full)) {
        if (FileOpenForEdit(s, full, st->mode) != 0) return -1;
        VarPut(s, "ZEDITVIACMDLINE", "TRUE");
        CmdPositionApply(s, st);
        return 0;
    }
    VarPut(s, "ZFLIST.MODE", st->mode == 'B' ? "Browse" : st->mode == 'V' ? "View" : "Edit");
    char quoted[VYN_PATH_MAX + 2], command[VYN_PATH_MAX + 16];
    if (PathQuoteForCommand(full, quoted, sizeof quoted) == 0) {
        snprintf(command, sizeof command, "open %s", quoted);
        CallPcmdExecute(s, command);
    }
    return 0;
}

int CmdLineParse(SessionContext* s, const char* commandLine, char* modeOut) {
    CmdLineState* st = MemNew<CmdLineState>();
    if (!st) return -1;
    st->mode = 'E';
    s_startupCommand[0] = 0;
    // The prefix and the command line are worked on whole: a cut text could end in a shortened
    // file name and open another file.
    if (!commandLine) commandLine = "";
    DWORD prefixLength = GetEnvironmentVariableA("VYNCMDPREFIX", nullptr, 0);  // with its NUL
    size_t lineLength = strlen(commandLine);
    char* text = static_cast<char*>(MemAlloc(static_cast<uint32_t>(prefixLength + 1 + lineLength + 1)));
    if (!text) {
        MemFree(st);
        return -1;
    }
    text[0] = 0;
    if (prefixLength > 1) {
        DWORD got = GetEnvironmentVariableA("VYNCMDPREFIX", text, prefixLength);
        if (got == 0 || got >= prefixLength) got = 0;
        text[got] = 0;
        if (got) strcat(text, " ");
    }
    strcat(text, commandLine);
    size_t n = strlen(text);
    while (n && text[n - 1] == ' ') text[--n] = 0;

    int rc = CmdTokensRead(s, text, st);
    if (modeOut) *modeOut = st->mode;
    if (rc == 0) {
        for (int i = 0; i < st->nameCount && rc == 0; ++i) rc = CmdNameOpen(s, st, st->names[i]);
        if (rc == 0 && s_startupCommand[0]) CallPcmdExecute(s, s_startupCommand);
    }
    MemFree(text);
    MemFree(st);
    return rc;
}

void StartupMacroCommand(const char* path, char* out, int size) {
    snprintf(out, size, strpbrk(path, " ;") ? "\"%s\"" : "%s", path);
}

void StartupMacroRun(SessionContext* s) {
    if (s->optionsRecovered) return;
    char macro[VYN_PATH_MAX];
    StartupMacroFind(s, macro, sizeof macro);
    if (!macro[0]) return;
    char command[VYN_PATH_MAX + 2];
    StartupMacroCommand(macro, command, sizeof command);
    CallPcmdExecute(s, command);
}

void StartupCommandLineRun(SessionContext* s, const char* commandLine) {
    if (s->optionsRecovered) return;
    if (commandLine && *commandLine) {
        s->startedWithFiles = 1;
        CmdLineParse(s, commandLine);
    } else if (VarIsTrue(s, "ZFLIST.OPTION.AUTOSTART")) {
        FListStartRootAsked(s, kFListRootShared);
        CallPcmdExecute(s, "LISTFILE");
    }
}
