/*
 * Builds the session record at start-up and saves its lasting state at shut-down.
 * StartupSessionMake creates the record and derives the install directory, install root and user
 * name from the program's path and the environment. OptDirsResolve then settles the option
 * directories, and relies on those results for its install-directory check and the earlier-options
 * path. It leaves a first-run mark in the session, which StartupFirstRun acts on, so that call has
 * to come later. Other functions read the window position, find the start-up macro and split font
 * texts.
 */
#include "core/startup.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/calls.h"
#include "core/edition.h"
#include "core/histfile.h"
#include "core/memory.h"
#include "core/msg.h"
#include "core/optgroups.h"
#include "core/ossvc.h"
#include "core/vars.h"
#include "core/winpos.h"
#include "core/ui.h"

SessionContext* g_session = nullptr;

// A null source counts as "". With size 4, "abcde" is stored as "abc" and gives -1; a size of 0
// also gives -1 and leaves dst untouched.
int StrCopyField(char* dst, size_t size, const char* src) {
    if (!size) return -1;
    if (!src) src = "";
    size_t n = strlen(src);
    if (n >= size) {
        memcpy(dst, src, size - 1);
        dst[size - 1] = '\0';
        return -1;
    }
    memcpy(dst, src, n + 1);
    return 0;
}

int StrCopyFieldN(char* dst, size_t size, const char* src, size_t n) {
    if (!size) return -1;
    // The terminator needs a byte of its own, so n equal to size is already a cut: with size 4,
    // three bytes fit and four do not.
    int cut = n >= size;
    if (cut) n = size - 1;
    memcpy(dst, src, n);
    dst[n] = '\0';
    return cut ? -1 : 0;
}

std::string StrUpperCopy(const char* text) {
    std::string out = text ? text : "";
    for (char& c : out) c = AsciiUpper(c);
    return out;
}

// Only a blank ends the word, not a tab, and a text that starts with a blank gives "". "edit
// a.txt" gives "EDIT".
std::string StrFirstWordUpper(const char* text) {
    const char* t = text ? text : "";
    return StrUpperCopy(std::string(t, std::min<size_t>(strcspn(t, " "), 1023)).c_str());
}

void OptDirEnvName(char* out, size_t size) {
    snprintf(out, size, "%s", Edition().optionsEnvVar);
}

void SessionInit(SessionContext* s) {
    for (int i = 0; i < VYN_HISTORY_ENTRIES; i++) {
        s->fileHistory[i] = static_cast<char*>(MemAlloc(256));
        s->commandHistory[i] = static_cast<char*>(MemAlloc(VYN_PCMD_HISTORY_WIDTH));
    }
    for (int i = 0; i < VYN_TASK_TABS; i++) {
        TaskTabSlot* slot = MemNew<TaskTabSlot>();
        // A slot that cannot be allocated is left out, so the list may hold fewer than
        // VYN_TASK_TABS slots.
        if (!slot) continue;
        slot->link.next = nullptr;
        SListAppend(&s->taskTabList, &slot->link);
    }
    s->taskBarRefresh = 1;
    s->driveListStale = 1;
    // Zero would name a real word set, so "none open" has to be set explicitly.
    s->clrEditWordSet = -1;
}

// Returns null when the record cannot be allocated, and g_session then keeps its former value.
SessionContext* SessionCreate(HINSTANCE instance, HINSTANCE prevInstance) {
    SessionContext* s = MemNew<SessionContext>();
    if (!s) return nullptr;
    SessionInit(s);
    g_session = s;
    s->instance = instance;
    s->prevInstance = prevInstance;
    StrCopyField(s->pathSeparator, "\\");
    return s;
}

SessionContext* StartupSessionMake(HINSTANCE instance, HINSTANCE prevInstance) {
    SessionContext* s = SessionCreate(instance, prevInstance);
    if (!s) return nullptr;
    char exe[VYN_PATH_MAX];
    DWORD n = GetModuleFileNameA(nullptr, exe, sizeof exe);
    // The call returns the buffer size when the path was cut. A cut path would yield a wrong
    // install directory, so it is dropped, and the install directory ends up empty and the install
    // root unset.
    if (n == 0 || n >= sizeof exe) exe[0] = '\0';
    StartupProgramPaths(s, exe);
    return s;
}

void OptDirUserSet(SessionContext* s, const char* path) { StrCopyField(s->userOptionsDir, path); }
void OptDirAllUsersSet(SessionContext* s, const char* path) { StrCopyField(s->allUsersOptionsDir, path); }

void OptDirCreatedMsg(SessionContext* s, const char* dir, const char* user) {
    MsgShowF(s, "", "Created Vyn options directory for user:  %s\n\n%s\n\n", user, dir);
}

void StartupProgramPaths(SessionContext* s, const char* programFile) {
    StrCopyField(s->programFile, programFile);
    VarPut(s, "ZVYNEXE", s->programFile);
    // The directory above the one that holds the program.
    char dir[VYN_PATH_MAX];
    StrCopyField(dir, s->programFile);
    // The first cut drops the file name, the second the directory holding it:
    // "C:\Apps\Vyn\bin\vyn.exe" becomes "C:\Apps\Vyn\bin", then "C:\Apps\Vyn".
    for (int cut = 0; cut < 2; cut++) {
        char* slash = strrchr(dir, '\\');
        if (slash) *slash = '\0';
    }
    StrCopyField(s->installDir, dir);
    // A network path has no drive letter, so its root is the part before "Program Files", or the
    // whole directory when that name is absent: "\\srv\share\Program Files\Vyn" gives
    // "\\srv\share\".
    if (strncmp(s->installDir, "\\\\", 2) == 0) {
        const char* pf = strstr(s->installDir, "Program Files");
        size_t n = pf ? (size_t)(pf - s->installDir) : strlen(s->installDir);
        char root[64];
        // Keeps two bytes free, for the backslash that may be appended and the terminator.
        if (n > sizeof root - 2) n = sizeof root - 2;
        memcpy(root, s->installDir, n);
        root[n] = '\0';
        if (n == 0 || root[n - 1] != '\\') strcat(root, "\\");
        StrCopyField(s->installRoot, root);
    } else if (s->installDir[0]) {
        snprintf(s->installRoot, sizeof s->installRoot, "%c:\\", s->installDir[0]);
    }
    char user[64];
    // For a value that does not fit, the result is the size needed, which is at least the buffer's
    // size; userName is then left as it was.
    DWORD n = GetEnvironmentVariableA("USERNAME", user, sizeof user);
    if (n > 0 && n < sizeof user) StrCopyField(s->userName, user);
}

// Makes dir when missing. Returns 1 when made, 0 when it existed, -1 on failure.
static int DirEnsure(const char* dir) {
    if (PathIsDirectory(dir)) return 0;
    // Only the last level of the path is created, so the parent must exist already.
    return CreateDirectoryA(dir, nullptr) ? 1 : -1;
}

// "Vyn-Options" and the edition's subdirectory under the directory an environment variable names.
// Returns 1 when the edition's directory was made, 0 when it existed, -1 after a message (end).
static int OptDirFromProfile(SessionContext* s, const char* envVar, const char* whom, char* out) {
    char base[VYN_PATH_MAX];
    DWORD n = GetEnvironmentVariableA(envVar, base, sizeof base);
    if (n == 0 || n >= sizeof base) {
        MsgShowF(s, "", "Unable to obtain Vyn options path for %s from system variable:\n\n%s", whom, envVar);
        MsgShowF(s, "", "Unable to create Vyn options path:\n\n%s", "");
        return -1;
    }
    char vyn[VYN_PATH_MAX];
    if (PathJoin(vyn, sizeof vyn, base, "Vyn-Options") != 0 || PathJoin(out, VYN_PATH_MAX, vyn, Edition().optionsFolder) != 0) {
        MsgShowF(s, "", "Unable to create Vyn options path:\n\n%s", base);
        return -1;
    }
    // The parent comes first because DirEnsure cannot make two levels at once. Whether it was new
    // does not matter; the return value reports the edition's directory alone.
    if (DirEnsure(vyn) < 0) {
        MsgShowF(s, "", "Unable to create Vyn options path:\n\n%s", vyn);
        return -1;
    }
    int made = DirEnsure(out);
    if (made < 0) {
        MsgShowF(s, "", "Unable to create Vyn options path:\n\n%s", out);
        return -1;
    }
    return made;
}

// Returns 0 with both directories stored, or -1 after a message when start-up cannot go on. An
// environment override serves as both the user's and the all-users directory, and has to exist
// already; without one, the two profile directories are used and made when missing.
int OptDirsResolve(SessionContext* s) {
    char envName[32];
    OptDirEnvName(envName, sizeof envName);
    // The value is read whole, however long: an override that is set is never passed over.
    std::string value;
    // Asked without a buffer, the call returns the size needed with the terminator, so 1 means an
    // empty value and 0 none. For "C:\Opt" it gives 7 here, and the second call gives the length,
    // 6.
    DWORD n = GetEnvironmentVariableA(envName, nullptr, 0);
    if (n > 1) {
        value.resize(n);
        n = GetEnvironmentVariableA(envName, &value[0], n);
        value.resize(n < value.size() ? n : 0);
    }
    if (!value.empty()) {
        // No path holds as many characters: such a value cannot name an existing directory.
        if (value.size() >= (size_t)VYN_PATH_MAX || !FileExists(value.c_str())) {
            // Shortened for the message only; this branch ends in failure, so the cut text is
            // never used as a path.
            if (value.size() > 512) value = value.substr(0, 512) + "...";
            MsgShowF(s, "",
                     "Vyn options path from environment variable:\n\n%s  =  %s\n\nError, this path does not exist.  "
                     "Can not continue.",
                     envName, value.c_str());
            return -1;
        }
        // Compared without regard to case, as Windows file names are.
        if (_stricmp(value.c_str(), s->installDir) == 0) {
            MsgShowF(s, "",
                     "Vyn options path from environment variable:\n\n%s  =  %s\n\nError, not allowed to have Vyn "
                     "options path same as Vyn install directory.  Can not continue.",
                     envName, value.c_str());
            return -1;
        }
        OptDirUserSet(s, value.c_str());
        OptDirAllUsersSet(s, value.c_str());
        return 0;
    }
    char user[VYN_PATH_MAX], all[VYN_PATH_MAX];
    int made = OptDirFromProfile(s, "USERPROFILE", "specific user", user);
    if (made < 0) return -1;
    if (made == 1) {
        OptDirCreatedMsg(s, user, s->userName);
        s->firstRun = 1;
        // The format takes the drive, such as "C:\", from the install directory and adds no
        // separators, so the edition's earlierVersionDir has to bring its own backslashes around
        // it.
        snprintf(s->earlierOptionsDir, sizeof s->earlierOptionsDir, "%.3s%s%s%s", s->installDir, "ProgramData",
                 Edition().earlierVersionDir, s->userName);
    }
    int madeAll = OptDirFromProfile(s, "ALLUSERSPROFILE", "all users", all);
    if (madeAll < 0) return -1;
    if (madeAll == 1) OptDirCreatedMsg(s, all, "AllUser");
    // Stored only once both directories are settled, so a failure on either leaves the session's
    // fields unchanged.
    OptDirUserSet(s, user);
    OptDirAllUsersSet(s, all);
    return 0;
}

// One nudge: "+n", "-n" or "n"; 1..99 moves, above 99 is reset with a message.
static int StartupNudge(SessionContext* s, const char* var, const char* message) {
    const char* v = VarGet(s, var);
    int sign = 1;
    if (*v == '+') v++;
    else if (*v == '-') {
        sign = -1;
        v++;
    }
    // Rejects what strtol would still accept, such as a second sign or leading blanks; "+-5" moves
    // nothing.
    if (*v < '0' || *v > '9') return 0;
    long n = strtol(v, nullptr, 10);
    if (n <= 0) return 0;
    // The sign is held apart, so the limit applies to the size of the move in both directions:
    // "-150" is reset just as "150" is. Saving the reset value keeps the message from returning at
    // the next start.
    if (n > 99) {
        VarPut(s, var, "0");
        OptDisplayWrite(s);
        MsgShow(s, "", message);
        return 0;
    }
    return (int)(sign * n);
}

void StartupPositionAdjust(SessionContext* s, int* x, int* y) {
    *x += StartupNudge(s, "ZADJUSTXPOS", "Option DISPLAY, main window horizontal adjust value must be in range 1..99");
    *y += StartupNudge(s, "ZADJUSTYPOS", "Option DISPLAY, main window vertical adjust value must be in range 1..99");
}

void StartupPositionRead(SessionContext* s, int* x, int* y, int* width, int* height) {
    int maximized;
    WinPosRead(s, x, y, width, height, &maximized, "Current");
    if (*width < 0) *width = 0;
    if (*height < 0) *height = 0;
    // The session keeps the position as read, while the caller's x and y go on to receive the
    // nudges. Storing it after the adjustment would mix the nudge into the recorded position.
    s->windowX = *x;
    s->windowY = *y;
    s->maximized = static_cast<uint32_t>(maximized);
    StartupPositionAdjust(s, x, y);
}

// The all-users directory is searched first, so its macro hides one in the user's own directory.
// out is "" when neither has the file.
void StartupMacroFind(SessionContext* s, char* out, size_t size) {
    out[0] = '\0';
    const char* dirs[] = {s->allUsersOptionsDir, s->userOptionsDir};
    for (const char* d : dirs) {
        char path[VYN_PATH_MAX];
        if (PathJoin(path, sizeof path, d, "VYNINIT.C") == 0 && FileExists(path)) {
            StrCopyField(out, size, path);
            return;
        }
    }
}

void StartupAttrChoiceSet(SessionContext* s) { VarPut(s, "ZATTRCHOICE", "'Ignore','MustBeOn','MustBeOff'"); }

// Copies the range from..to, with to just past the last character, without outer blanks and tabs.
// size must be at least 1; a longer text is cut.
static void TrimCopy(char* out, size_t size, const char* from, const char* to) {
    while (from < to && (*from == ' ' || *from == '\t')) from++;
    while (to > from && (to[-1] == ' ' || to[-1] == '\t')) to--;
    size_t n = (size_t)(to - from);
    if (n >= size) n = size - 1;
    memcpy(out, from, n);
    out[n] = '\0';
}

// Splits "face, size, weight, charset" at its first three commas; further commas stay in the
// charset. "Consolas, 12" gives that face, size 12 and empty weight and charset. spec must not be
// null.
void FontSpecSplit(const char* spec, char* face, size_t faceSize, int* size, char* weight, size_t weightSize,
                   char* charset, size_t charsetSize) {
    const char* parts[4] = {spec, nullptr, nullptr, nullptr};
    const char* ends[4] = {nullptr, nullptr, nullptr, nullptr};
    int count = 1;
    for (const char* p = spec; *p; p++) {
        if (*p == ',' && count < 4) {
            ends[count - 1] = p;
            parts[count++] = p + 1;
        }
    }
    ends[count - 1] = spec + strlen(spec);
    // Starts empty so that a spec without a size part yields size 0.
    char sizeText[32] = "";
    face[0] = weight[0] = charset[0] = '\0';
    TrimCopy(face, faceSize, parts[0], ends[0]);
    if (count > 1) TrimCopy(sizeText, sizeof sizeText, parts[1], ends[1]);
    if (count > 2) TrimCopy(weight, weightSize, parts[2], ends[2]);
    if (count > 3) TrimCopy(charset, charsetSize, parts[3], ends[3]);
    *size = atoi(sizeText);
}

// Returns 1 when a recovery was started, either directly from the earlier directory if it exists
// or through the dialog after a yes; otherwise 0.
int StartupFirstRun(SessionContext* s) {
    if (!s->firstRun) return 0;
    if (s->earlierOptionsDir[0] && PathIsDirectory(s->earlierOptionsDir)) {
        VarPut(s, "RecoverOptions.BtnPushed", "");
        VarPut(s, "RecoverOptions.Path", s->earlierOptionsDir);
        CallDlgRecoverOptionsCommit(s);
        return 1;
    }
    if (MsgAskYesNo(s, "Do you want to recover Vyn options from an earlier Build or Version?") == UI_ANSWER_YES) {
        CallPcmdExecute(s, "DIALOG RECOVEROPTIONS");
        return 1;
    }
    return 0;
}

void SessionShutdown(SessionContext* s, int historiesRead) {
    if (s->optionsRecovered) return;
    // Without this condition, a run that ended before the histories were read would overwrite
    // their files with lists that were never loaded.
    if (historiesRead) {
        OptMiscWrite(s);
        BufsWrite(s, s->commandHistory, "VynPcmdHistory.txt");
        BufsWrite(s, s->fileHistory, "VynFileHistory.txt");
    }
    PersistentVarsWrite(s);
    WinPosWrite(s, "Current");
}
