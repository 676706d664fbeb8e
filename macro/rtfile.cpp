// The RUNTIME file, environment and message functions. File system failures are answers
// ("ERROR", "FALSE", "0", empty), not macro errors; wrong arguments are macro errors.
#include "macro/rtfile.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "core/calls.h"
#include "core/msg.h"
#include "core/ui.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/vars.h"
#include "macro/macroexec.h"
#include "macro/macrorun.h"
#include "macro/macrovar.h"

// Serves macro calls that reach outside the macro: files, environment, messages, clock. A typical
// function checks the argument count, fetches its arguments as texts, gives up with null when
// fetching raised an error, and only then acts; answers go back through RtAnswer. Open files live
// in the slot table of the session's macro root, and a macro holds only a number. RtFileOpen fills
// a slot, the record functions reach it through HandleFile, and RtFileClose empties it.
static SessionContext* Session(MacroRecord* r) { return r->root->session; }

// Checks the argument count: false after the message.
static bool Count(MacroRecord* r, MacroStmt* call, int n, const char* message) {
    // The match is exact; functions that tolerate extra arguments test RtArgCount themselves.
    if (RtArgCount(call) == n) return true;
    RtError(r, call, message);
    return false;
}

// A name with a colon or backslash as it is; any other name in the macro's directory.
static std::string MacroPath(MacroRecord* r, const std::string& name) {
    // A record without a directory leaves the name as it is too. C:x.txt counts as a path because
    // of its colon, while sub/x.txt has neither sign and is joined.
    if (name.find_first_of(":\\") != std::string::npos || !r->dir[0]) return name;
    char path[MAX_PATH];
    // A join that fails gives the empty text, which the callers test for before they touch the
    // disk.
    if (PathJoin(path, sizeof path, r->dir, name.c_str()) != 0) return "";
    return path;
}

// The open file of a handle 1..32, or null.
static FILE* HandleFile(MacroRecord* r, const std::string& text) {
    int32_t h = RtNumber(text.c_str());
    // Handles count from 1, so 0 can stand for a failed open; handle 1 is files[0]. A number out
    // of range and an empty slot both give null.
    if (h < 1 || h > MACRO_FILE_SLOTS) return nullptr;
    return r->root->files[h - 1];
}

const char* RtBeep(MacroRecord* r, MacroFunction* frame, MacroStmt* call) {
    // The argument is optional. Index 0 of an empty string reads as the terminator, so no argument
    // and an empty one both end up as sound 1.
    std::string sound = RtArgCount(call) ? RtText(r, frame, call, 0) : "";
    if (r->errorCode) return nullptr;
    // 2, 3 and 4 name their sounds; anything else is the first.
    UiBeep(sound[0] >= '2' && sound[0] <= '4' ? sound[0] - '0' : 1);
    return nullptr;
}

const char* RtDate(MacroRecord*, MacroFunction*, MacroStmt*) { return DateTimeNowText(); }

// The answer is the clock in whole seconds, as a decimal text; arguments are not looked at.
const char* RtTime(MacroRecord*, MacroFunction*, MacroStmt*) {
    return RtAnswer(std::to_string((long long)time(nullptr)));
}

// Sets three fields of the running function: traceOn, traceCounted and traceSteps. The argument 5
// makes them 1, 1 and 5, ON makes them 1, 0 and 0, and OFF clears all three.
const char* RtTrace(MacroRecord* r, MacroFunction* frame, MacroStmt* call) {
    const char* usage = "RUNTIME: one parameter required, P1=number, or 'on', or 'off'";
    if (!Count(r, call, 1, usage)) return nullptr;
    std::string arg = RtText(r, frame, call, 0);
    if (r->errorCode) return nullptr;
    int32_t n = RtNumber(arg.c_str());
    // Only a leading digit makes the argument a number, so -3 fails the next test, as do 0 and the
    // empty text. ON and OFF match in upper or lower case.
    bool number = !arg.empty() && arg[0] >= '0' && arg[0] <= '9';
    if (arg.empty() || (number && n == 0) || (!number && _stricmp(arg.c_str(), "ON") && _stricmp(arg.c_str(), "OFF"))) {
        RtError(r, call, usage);
        return nullptr;
    }
    if (!frame) return nullptr;  // the global section has no function to trace
    if (number) {
        frame->traceOn = 1;
        frame->traceCounted = 1;
        frame->traceSteps = n;
    } else {
        frame->traceOn = _stricmp(arg.c_str(), "ON") == 0;
        frame->traceCounted = 0;
        frame->traceSteps = 0;
    }
    return nullptr;
}

const char* RtNegate(MacroRecord* r, MacroFunction* frame, MacroStmt* call) {
    if (!Count(r, call, 1, "RUNTIME: one parameter required, P1=boolean-state")) return nullptr;
    std::string arg = RtText(r, frame, call, 0);
    if (r->errorCode) return nullptr;
    // The comparison is exact, so true in lower case is an error and not a FALSE.
    if (arg == "TRUE") return RtAnswer("FALSE");
    if (arg == "FALSE") return RtAnswer("TRUE");
    RtError(r, call, "RUNTIME: not a valid boolean value");
    return nullptr;
}

const char* RtGetEnv(MacroRecord* r, MacroFunction* frame, MacroStmt* call) {
    if (RtArgCount(call) < 1) {
        RtError(r, call, "RUNTIME: one parameter required, P1=environment-variable-name");
        return nullptr;
    }
    std::string name = RtText(r, frame, call, 0);
    if (r->errorCode) return nullptr;
    // An unset variable and an empty name both give the empty text, with no macro error.
    const char* value = name.empty() ? nullptr : getenv(name.c_str());
    return RtAnswer(value ? value : "");
}

// Sets the variable in the environment of this process, where RtGetEnv reads it back through the
// same C library. With an empty value the pair is NAME=, which removes the variable on Windows.
const char* RtPutEnv(MacroRecord* r, MacroFunction* frame, MacroStmt* call) {
    if (RtArgCount(call) < 2) {
        RtError(r, call, "RUNTIME: two parameters required,  P1=environment-variable-name  P2=value");
        return RtAnswer("ERROR");
    }
    std::string name = RtText(r, frame, call, 0), value = RtText(r, frame, call, 1);
    if (r->errorCode) return nullptr;
    // The C library splits the pair at its first equals sign, so the name A=B with the value C
    // would set A to B=C.
    if (name.empty() || name.find('=') != std::string::npos) return RtAnswer("ERROR");
    // The C library may keep the very text it is given: the pair lives for the rest of the run.
    char* pair = strdup((name + "=" + value).c_str());
    if (!pair || _putenv(pair) != 0) return RtAnswer("ERROR");
    return RtAnswer("OK");
}

// Answers a number from 0 up to one below the bound: 6 and -6 both give 0 to 5. A bound of 0 is
// answered before the division.
const char* RtRandInRange(MacroRecord* r, MacroFunction* frame, MacroStmt* call) {
    static bool seeded = false;
    if (RtArgCount(call) < 1) {
        RtError(r, call, "RUNTIME: one parameter required, P1=max_number");
        return RtAnswer("0");
    }
    std::string arg = RtText(r, frame, call, 0);
    if (r->errorCode) return nullptr;
    // Held in 64 bits, so that negating the smallest 32-bit number does not overflow.
    long long bound = RtNumber(arg.c_str());
    if (bound < 0) bound = -bound;
    if (bound == 0) return RtAnswer("0");
    // Seeded once per process. Seeding at each call would give the same number to calls made
    // within one second.
    if (!seeded) {
        srand((unsigned)time(nullptr));
        seeded = true;
    }
    return RtAnswer(std::to_string(rand() % bound));
}

const char* RtMsg(MacroRecord* r, MacroFunction* frame, MacroStmt* call) {
    if (!Count(r, call, 1, "RUNTIME: one parameter required, P1=message-text")) return nullptr;
    std::string text = RtText(r, frame, call, 0);
    // An empty text shows nothing and raises no error.
    if (!r->errorCode && !text.empty()) MsgShow(Session(r), "", text.c_str());
    return nullptr;
}

const char* RtMsgWithId(MacroRecord* r, MacroFunction* frame, MacroStmt* call) {
    if (!Count(r, call, 2, "RUNTIME: two parameters required, P1=message-ID, P2=message-text")) return nullptr;
    std::string id = RtText(r, frame, call, 0, 23), text = RtText(r, frame, call, 1);
    // Both texts are needed: when either is empty no message is shown, again without an error.
    if (!r->errorCode && !id.empty() && !text.empty()) MsgShow(Session(r), id.c_str(), text.c_str());
    return nullptr;
}

// Walks the letters after the first with two counters, one for the plus and one for b or t. So rb+
// and r+b pass, while r++ and rbt do not; null and the empty text fail the first test.
int RtFileModeValid(const char* mode) {
    if (!mode || (mode[0] != 'r' && mode[0] != 'w' && mode[0] != 'a')) return 0;
    int plus = 0, kind = 0;
    for (const char* p = mode + 1; *p; p++) {
        // The counter moves only on a matching character, so a second plus falls through to the
        // refusal.
        if (*p == '+' && !plus++) continue;
        if ((*p == 'b' || *p == 't') && !kind++) continue;
        return 0;
    }
    return 1;
}

const char* RtFileOpen(MacroRecord* r, MacroFunction* frame, MacroStmt* call) {
    if (!Count(r, call, 2, "RUNTIME: two parameters required, P1=file-name, P2=open-mode")) return RtAnswer("0");
    std::string name = RtText(r, frame, call, 0, MAX_PATH), mode = RtText(r, frame, call, 1);
    if (r->errorCode) return nullptr;
    // A bad mode or an empty name answers 0, just like a failed open or a full slot table; 0 is no
    // valid handle.
    if (name.empty() || !RtFileModeValid(mode.c_str())) return RtAnswer("0");
    std::string path = MacroPath(r, name);
    FILE* f = path.empty() ? nullptr : fopen(path.c_str(), mode.c_str());
    if (!f) return RtAnswer("0");
    int handle = MacroFileSlotTake(r, f);
    // With no slot there is no handle to close the file by later, so it must be closed here.
    if (!handle) fclose(f);
    return RtAnswer(std::to_string(handle));
}

const char* RtFileClose(MacroRecord* r, MacroFunction* frame, MacroStmt* call) {
    if (!Count(r, call, 1, "RUNTIME: one parameter required, P1=file-handle")) return nullptr;
    std::string arg = RtText(r, frame, call, 0);
    if (r->errorCode) return nullptr;
    FILE* f = HandleFile(r, arg);
    // Closing a handle that is out of range or not open does nothing.
    if (!f) return nullptr;
    int slot = RtNumber(arg.c_str()) - 1;
    fclose(f);
    // Both entries are cleared after the close; otherwise HandleFile would still hand out the
    // closed file.
    r->root->files[slot] = nullptr;
    r->root->fileOwner[slot] = nullptr;
    return nullptr;
}

// Reads one line into the variable and answers OK, EOF or ERROR. The receiver and the handle are
// both settled before the read, so a bad argument does not use up a record.
const char* RtFileRecRead(MacroRecord* r, MacroFunction* frame, MacroStmt* call) {
    if (!Count(r, call, 2, "RUNTIME: two parameters required, P1=file-handle, P2=record-receiver-buf"))
        return RtAnswer("ERROR");
    std::string arg = RtText(r, frame, call, 0);
    if (r->errorCode) return nullptr;
    MacroVar* v = RtVarArg(r, frame, call, 1, "RUNTIME: P2 must be a VAR", "RUNTIME: P2, unable to resolve var reference");
    if (!v) return nullptr;
    FILE* f = HandleFile(r, arg);
    if (!f) {
        RtError(r, call, "RUNTIME: P1 is not a valid file handle");
        return nullptr;
    }
    // With this buffer fgets takes at most 1022 characters at a time. A line of 3000 comes back
    // over three calls, as 1022, 1022 and 956 characters, each answered OK.
    char line[1023];
    if (!fgets(line, sizeof line, f)) {
        // The receiver is emptied so that it does not keep the previous record. A last line
        // without a line feed is still answered OK; EOF comes with the call after it.
        MacroVarSetText(v, "");
        return RtAnswer(feof(f) ? "EOF" : "ERROR");
    }
    char* lf = strchr(line, '\n');
    if (lf) *lf = 0;
    MacroVarSetText(v, line);
    return RtAnswer("OK");
}

const char* RtFileRecWrite(MacroRecord* r, MacroFunction* frame, MacroStmt* call) {
    if (!Count(r, call, 2, "RUNTIME: two parameters required, P1=file-handle, P2=record")) return RtAnswer("ERROR");
    // The handle text is kept in a string of its own, so evaluating the second operand cannot
    // change it.
    std::string arg = RtText(r, frame, call, 0);
    const char* record = r->errorCode ? nullptr : MacroOperandValue(r, frame, RtArg(call, 1));
    if (r->errorCode) return nullptr;
    FILE* f = HandleFile(r, arg);
    if (!f) {
        RtError(r, call, "RUNTIME: P1 is not a valid file handle");
        return nullptr;
    }
    // The line feed follows only when the text went out. A null value is written as an empty
    // record.
    bool ok = fputs(record ? record : "", f) >= 0 && fputc('\n', f) != EOF;
    return RtAnswer(ok ? "OK" : "ERROR");
}

// FILECOPY's names: a bare name lies in the directory of the current edit.
static bool CopyName(MacroRecord* r, MacroStmt* call, const std::string& name, bool source, std::string* out) {
    if (name.find_first_of(":\\") != std::string::npos) {
        *out = name;
        return true;
    }
    const char* dir = VarGet(Session(r), "ZDSNPATH");
    // Only a bare name needs this directory; without it the name is refused rather than looked up
    // in the process's current directory.
    if (!dir || !*dir) {
        RtError(r, call, source ? "RUNTIME: source-file-name must be fully qualified when edit/browse not active."
                                : "RUNTIME: target-file-name must be fully qualified when edit/browse not active.");
        return false;
    }
    char path[MAX_PATH];
    // This failure leaves no message; the caller answers ERROR.
    if (PathJoin(path, sizeof path, dir, name.c_str()) != 0) return false;
    *out = path;
    return true;
}

// Both names are settled first, then the source decides. Wildcards or a directory mean a tree copy
// into a directory; anything else is a single file, copied to the target name or into the target
// directory.
const char* RtFileCopy(MacroRecord* r, MacroFunction* frame, MacroStmt* call) {
    if (!Count(r, call, 2, "RUNTIME: two parameters required, P1=source-file-name, P2=target-file-name"))
        return RtAnswer("ERROR");
    std::string from = RtText(r, frame, call, 0, MAX_PATH), to = RtText(r, frame, call, 1, MAX_PATH);
    if (r->errorCode) return nullptr;
    if (from.empty() || to.empty()) return RtAnswer("ERROR");
    std::string source, target;
    if (!CopyName(r, call, from, true, &source)) return RtAnswer("ERROR");
    if (!CopyName(r, call, to, false, &target)) return RtAnswer("ERROR");
    SessionContext* s = Session(r);
    if (source.find_first_of("*?") != std::string::npos || PathIsDirectory(source.c_str())) {
        if (!PathIsDirectory(target.c_str())) {
            RtError(r, call, "RUNTIME: not allowed to copy directory to file");
            return RtAnswer("ERROR");
        }
        return RtAnswer(DirTreeCopy(s, source.c_str(), target.c_str(), "ALWAYS") == 0 ? "OK" : "ERROR");
    }
    if (PathIsDirectory(target.c_str())) {
        // The file keeps its own name in the target directory: C:\a\x.txt copied to D:\b becomes
        // D:\b\x.txt. Were there no separator, npos + 1 would wrap to 0 and the whole name would
        // be used.
        size_t slash = source.find_last_of(":\\");
        char path[MAX_PATH];
        if (PathJoin(path, sizeof path, target.c_str(), source.substr(slash + 1).c_str()) != 0) return RtAnswer("ERROR");
        target = path;
    }
    return RtAnswer(FileCopy(s, source.c_str(), target.c_str(), "ALWAYS") == 0 ? "OK" : "ERROR");
}

const char* RtFileDelete(MacroRecord* r, MacroFunction* frame, MacroStmt* call) {
    if (!Count(r, call, 1, "RUNTIME: one parameter required, P1=file-spec")) return RtAnswer("ERROR");
    std::string name = RtText(r, frame, call, 0, MAX_PATH);
    if (r->errorCode) return nullptr;
    std::string path = name.empty() ? "" : MacroPath(r, name);
    // The tests run left to right, so DeleteFileA is reached only for a path that was resolved and
    // found.
    bool ok = !path.empty() && FileExists(path.c_str()) && DeleteFileA(path.c_str());
    return RtAnswer(ok ? "OK" : "ERROR");
}

const char* RtFileExist(MacroRecord* r, MacroFunction* frame, MacroStmt* call) {
    if (!Count(r, call, 1, "RUNTIME: one parameter required, P1=file-spec")) return RtAnswer("FALSE");
    std::string name = RtText(r, frame, call, 0, MAX_PATH);
    if (r->errorCode) return nullptr;
    std::string path = name.empty() ? "" : MacroPath(r, name);
    // Directories have attributes too, so the answer is TRUE for them as well as for files.
    bool ok = !path.empty() && GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
    return RtAnswer(ok ? "TRUE" : "FALSE");
}

const char* RtFileIsDir(MacroRecord* r, MacroFunction* frame, MacroStmt* call) {
    if (!Count(r, call, 1, "RUNTIME: one parameter required, P1=file-spec")) return RtAnswer("FALSE");
    std::string name = RtText(r, frame, call, 0, MAX_PATH);
    if (r->errorCode) return nullptr;
    return RtAnswer(!name.empty() && PathIsDirectory(name.c_str()) ? "TRUE" : "FALSE");
}

const char* RtFileRename(MacroRecord* r, MacroFunction* frame, MacroStmt* call) {
    if (!Count(r, call, 2, "RUNTIME: two parameters required, P1=old-file-name  P2=new-file-name"))
        return RtAnswer("ERROR");
    std::string from = RtText(r, frame, call, 0, MAX_PATH), to = RtText(r, frame, call, 1, MAX_PATH);
    if (r->errorCode) return nullptr;
    if (from.empty() || to.empty()) return RtAnswer("ERROR");
    // Each name is resolved by itself: a bare new name goes to the macro's directory even when the
    // old name has a path.
    std::string a = MacroPath(r, from), b = MacroPath(r, to);
    // The Windows rename does not replace an existing file, so a new name already in use answers
    // ERROR.
    bool ok = !a.empty() && !b.empty() && rename(a.c_str(), b.c_str()) == 0;
    return RtAnswer(ok ? "OK" : "ERROR");
}

const char* RtFilePrint(MacroRecord* r, MacroFunction* frame, MacroStmt* call) {
    if (!Count(r, call, 1, "RUNTIME: one parameter required, P1=file-name")) return nullptr;
    std::string name = RtText(r, frame, call, 0, MAX_PATH);
    // An empty name ends here in silence, as this function has no answer text to report it with.
    if (r->errorCode || name.empty()) return nullptr;
    std::string path = MacroPath(r, name);
    if (!path.empty()) CallFilePrintByName(Session(r), path.c_str(), path.c_str());
    return nullptr;
}

const char* RtFileStatus(MacroRecord* r, MacroFunction* frame, MacroStmt* call) {
    if (!Count(r, call, 1, "RUNTIME: one parameters required, P1=fully-qualified-file-name")) return RtAnswer("");
    std::string name = RtText(r, frame, call, 0, MAX_PATH);
    if (r->errorCode) return nullptr;
    std::string path = name.empty() ? "" : MacroPath(r, name);
    // Starts as the empty text, which is the answer when the name is empty or cannot be joined.
    char info[FILE_INFO_TEXT_MAX] = "";
    if (!path.empty()) FileInfoText(path.c_str(), info, sizeof info);
    return RtAnswer(info);
}
