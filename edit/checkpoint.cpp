// CHECKPOINT and RESTART of all open edits through the log VynEditCheckpoint.txt.
#include "edit/checkpoint.h"

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/calls.h"
#include "core/ctlfile.h"
#include "core/msg.h"
#include "core/openmode.h"
#include "core/options.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "edit/editrec.h"
#include "edit/line.h"
#include "edit/load.h"
#include "edit/sidefile.h"

void CheckpointLogPath(SessionContext* s, char* out, size_t size) {
    if (PathJoin(out, size, s->userOptionsDir, CHECKPOINT_LOG_NAME) != 0 && size) out[0] = 0;
}

int CheckpointCopyPath(const char* fileName, char* out, size_t size) {
    char folder[VYN_PATH_MAX];
    if (size) out[0] = 0;
    if (SideFolderPath(fileName, folder, sizeof folder) != 0) return -1;
    const char* name = strrchr(fileName, '\\') + 1;
    const char* lastDot = strrchr(name, '.');
    const char* firstDot = strchr(name, '.');
    const int stemLen = static_cast<int>(lastDot && lastDot != name ? lastDot - name : strlen(name));
    const char* ext = firstDot && firstDot != name ? firstDot + 1 : "";
    const int n = snprintf(out, size, "%s%.*s%s%s%s", folder, stemLen, name, CHECKPOINT_MARK, ext[0] ? "." : "", ext);
    if (n < 0 || static_cast<size_t>(n) >= size || n >= VYN_PATH_MAX) {
        if (size) out[0] = 0;
        return -1;
    }
    return 0;
}

// Position among the data lines of the first data line at or below the frame's top line; 1 when
// there is none.
static int TopDataLineNumber(EditRecord* e) {
    int position = 0;
    int reached = 0;
    for (LineRecord* l = LineFirst(&e->lines); l; l = l->next) {
        if (l == e->frame[0]) reached = 1;
        if (l->type != LINE_DATA) continue;
        ++position;
        if (reached) return position;
    }
    return 1;
}

// One line of the log: the edit's mode, its top line and its file.
static void LogLineWrite(FILE* log, EditRecord* e) {
    fprintf(log, "Mode=%c Linenum=%d Filespec=%s\n", e->mode, TopDataLineNumber(e), e->fullName);
}

// Turns a modified edit into its checkpoint copy, which the EXIT that follows saves without a
// question. 0, or -1 (the edit keeps its name) after a message.
static int CheckpointCopyMake(SessionContext* s, TaskNode* t, EditRecord* e) {
    char copy[VYN_PATH_MAX];
    if (CheckpointCopyPath(e->fullName, copy, sizeof copy) != 0 || SideFolderMake(e->fullName) != 0) {
        MsgShowF(s, "", "Unable to make the checkpoint copy of:\n\n%s", e->fullName);
        return -1;
    }
    // Every record is read from the file before the edit takes the new name.
    if (FileLoadAll(e) == -1) return -1;
    if (FileExists(copy) && !DeleteFileA(copy)) {
        MsgShowF(s, "", "Unable to delete file:\n\n%s", copy);
        return -1;
    }
    EditNameSplit(e, copy);
    StrCopyField(t->name, e->fileName);
    return 0;
}

void CheckpointCmd(SessionContext* s) {
    char logPath[VYN_PATH_MAX];
    CheckpointLogPath(s, logPath, sizeof logPath);
    FILE* log = nullptr;
    int count = 0;
    for (DListNode* n = s->taskList.head; n; n = n->next) {
        TaskNode* t = reinterpret_cast<TaskNode*>(n);
        EditRecord* e = t->edit;
        if (!e) continue;
        if (!log && (!logPath[0] || !(log = fopen(logPath, "w")))) {
            MsgShow(s, "", "Unable to open Vyn Checkpoint Log for write.");
            break;
        }
        ++count;
        // A checkpoint copy opened by RESTART is one already: the exit saves it under its own name.
        if (e->mode == 'E' && e->modified && !e->encryptOnEnd && !strstr(e->fileName, CHECKPOINT_MARK))
            CheckpointCopyMake(s, t, e);
        LogLineWrite(log, e);
    }
    if (log) fclose(log);
    if (count == 0) {
        MsgShow(s, "", "No edit files checkpointed.");
        return;
    }
    MsgShowF(s, "",
             "Checkpointed  %d  file%s.\n\nVyn will terminate now.\n\nOn relaunch of Vyn, use menu FILE, item "
             "RESTART,\nto recover checkpointed files.",
             count, count == 1 ? "" : "s");
    CallPcmdExecute(s, "EXIT");
}

// One log line: "Mode=%c Linenum=%d Filespec=%s". 0 when all three were found.
static int LogLineParse(const char* line, char* mode, int* lineNumber, const char** fileSpec) {
    const char* spec = strstr(line, "Filespec=");
    if (!spec) return -1;
    const char* m = strstr(line, "Mode=");
    const char* ln = strstr(line, "Linenum=");
    if (!m || m > spec || !ln || ln > spec) return -1;
    *mode = m[5];
    const char* digits = ln + 8;
    if (!isdigit(static_cast<unsigned char>(*digits))) return -1;
    const long n = strtol(digits, nullptr, 10);
    *lineNumber = n > 99999999L ? 99999999 : static_cast<int>(n);
    *fileSpec = spec + 9;
    return 0;
}

// Writes the lines as the log's text, through a file beside it; with none the log is deleted.
static void LogLinesWrite(const char* logPath, const std::vector<std::string>& lines) {
    if (lines.empty()) {
        DeleteFileA(logPath);
        return;
    }
    const std::string temp = std::string(logPath) + ".new";
    FILE* f = fopen(temp.c_str(), "w");
    if (!f) return;
    bool ok = true;
    for (const std::string& l : lines) ok = fprintf(f, "%s\n", l.c_str()) >= 0 && ok;
    if (fclose(f) != 0 || !ok || !MoveFileExA(temp.c_str(), logPath, MOVEFILE_REPLACE_EXISTING))
        DeleteFileA(temp.c_str());
}

// The log's valid lines whose file is not there: they wait for a start that finds the file again.
static std::vector<std::string> LogLinesWaiting(const char* logPath, const std::vector<EditRecord*>& open) {
    std::vector<std::string> waiting;
    FILE* f = fopen(logPath, "rb");
    if (!f) return waiting;
    char line[CHECKPOINT_LOG_LINE_MAX + 1];
    while (CtlLineRead(f, line, sizeof line)) {
        char mode = 0;
        int lineNumber = 0;
        const char* fileSpec = nullptr;
        if (LogLineParse(line, &mode, &lineNumber, &fileSpec) != 0 || !fileSpec[0] || FileExists(fileSpec)) continue;
        const bool isOpen = std::any_of(open.begin(), open.end(),
                                        [&](const EditRecord* e) { return _stricmp(e->fullName, fileSpec) == 0; });
        if (!isOpen) waiting.push_back(line);
    }
    fclose(f);
    return waiting;
}

int StickyEditsCheckpointWrite(SessionContext* s) {
    if (!VarIsTrue(s, "ZEDIT.STICKY.EDITS")) return 0;
    // The edits in the order they were opened (the task list has the most recent on top).
    std::vector<EditRecord*> edits;
    for (DListNode* n = s->taskList.head; n; n = n->next)
        if (EditRecord* e = reinterpret_cast<TaskNode*>(n)->edit) edits.push_back(e);
    if (edits.empty()) return 0;
    std::sort(edits.begin(), edits.end(), [](EditRecord* a, EditRecord* b) { return a->taskNumber < b->taskNumber; });
    char logPath[VYN_PATH_MAX];
    CheckpointLogPath(s, logPath, sizeof logPath);
    // Entries of the last start whose file was not there are kept after the open edits.
    const std::vector<std::string> waiting = logPath[0] ? LogLinesWaiting(logPath, edits) : std::vector<std::string>();
    FILE* log = logPath[0] ? fopen(logPath, "w") : nullptr;
    if (!log) return 0;
    for (EditRecord* e : edits) LogLineWrite(log, e);
    for (const std::string& l : waiting) fprintf(log, "%s\n", l.c_str());
    return fclose(log);
}

// Opens one edit of the log (mode B, E or V); 1 when it was opened.
static int RestartOne(SessionContext* s, char mode, int lineNumber, const char* fileSpec) {
    const char* verb = OpenModeVerb(mode, "BROWSE");
    char quoted[VYN_PATH_MAX + 2], command[VYN_PATH_MAX + 16];
    // The name goes in double quotes, which no file name holds: ';' and quotes in it run nothing.
    if (PathQuoteForCommand(fileSpec, quoted, sizeof quoted) != 0) return 0;
    snprintf(command, sizeof command, "%s %s", verb, quoted);
    EditRecord* before = EditOfTopTask(s);
    CallPcmdExecute(s, command);
    EditRecord* opened = EditOfTopTask(s);
    if (!opened || opened == before) return 0;  // the open failed and said why
    snprintf(command, sizeof command, "LOCATE %d", lineNumber);
    CallPcmdExecute(s, command);
    CallPcmdExecute(s, "CURSOR");
    return 1;
}

int RestartCmd(SessionContext* s, int quiet) {
    char logPath[VYN_PATH_MAX];
    CheckpointLogPath(s, logPath, sizeof logPath);
    OptReader r;
    OptReaderStart(s, logPath[0] ? fopen(logPath, "rb") : nullptr, logPath, &r);
    if (!r.f) {
        if (!quiet) MsgShow(s, "", "No files to restart.");
        return 0;
    }
    int opened = 0;
    // The lines whose edit could not be opened stay in the log for the next start.
    std::vector<std::string> kept;
    char line[CHECKPOINT_LOG_LINE_MAX + 1];
    while (OptLineReadWhole(&r, line, sizeof line)) {
        if (!line[0]) continue;
        char mode = 0;
        int lineNumber = 0;
        const char* fileSpec = nullptr;
        if (LogLineParse(line, &mode, &lineNumber, &fileSpec) != 0 || (mode != 'E' && mode != 'V' && mode != 'B') ||
            !fileSpec[0] || strchr(fileSpec, '"')) {
            if (OptReaderBadLine(&r))
                MsgShowF(s, "", "Checkpoint log line %d is not valid, file not restarted:\n\n%s\n\n%s", r.number, line,
                         logPath);
            continue;
        }
        if (RestartOne(s, mode, lineNumber, fileSpec)) opened++;
        else kept.push_back(line);
    }
    OptReaderClose(&r);
    LogLinesWrite(logPath, kept);
    return opened;
}
