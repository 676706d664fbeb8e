// The MERGELINES dialog: line ranges of up to eight files appended, row by row, to one new file.
#include "dialogs/mergelines.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/calls.h"
#include "core/msg.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "core/ui.h"
#include "dialogs/browsebutton.h"

void MergeFileExt(const char* name, char* ext) {
    ext[0] = '\0';
    const char* dot = strrchr(name, '.');
    if (!dot || strlen(dot + 1) > (size_t)MERGE_EXT_MAX) return;
    size_t i = 0;
    for (const char* p = dot + 1; *p; p++) ext[i++] = AsciiUpper(*p);
    ext[i] = '\0';
}

// A name in double quotes for a command line: ';' and apostrophes inside stay part of the name.
// The caller has refused names holding a double quote.
static std::string Quoted(const char* name) { return std::string("\"") + name + "\""; }

int MergeRangeExport(SessionContext* s, const char* fromFile, const char* toFile, long start, long end) {
    // The browse on its own first: only when it is the new top task do the other commands run.
    TaskNode* before = TaskTop(s);
    CallPcmdExecute(s, ("BROWSE " + Quoted(fromFile)).c_str());
    TaskNode* top = TaskTop(s);
    if (!top || top == before || top->kind != TASK_EDIT || !top->edit) return -1;

    char range[96];
    if (start == end) snprintf(range, sizeof range, "LOCATE %ld;:Z", start);
    // LOCATE puts its line on the first row and gives the focus to the command field, which takes
    // the cursor out of the text: each line command then lands on the line just located (.ZLAST
    // is the last data line itself), wherever the cursor was before.
    else if (end == MERGE_LINE_END) snprintf(range, sizeof range, "LOCATE %ld;:ZZ;LOCATE .ZLAST;:ZZ", start);
    else snprintf(range, sizeof range, "LOCATE %ld;:ZZ;LOCATE %ld;:ZZ", start, end);
    std::string line = std::string(range) + ";EXPORT APPEND " + Quoted(toFile) + ";END";
    VarPut(s, "ZSUPPRESSEXPORTMSG", "TRUE");
    CallPcmdExecute(s, line.c_str());
    VarPut(s, "ZSUPPRESSEXPORTMSG", "FALSE");
    return 0;
}

// A line number as the fields give it: a leading '*' on the end is the end of the file; other
// text that is not a number counts as 0.
static long LineNumber(const char* text, int isEnd) {
    if (isEnd && text[0] == '*') return MERGE_LINE_END;
    char* stop = nullptr;
    long n = strtol(text, &stop, 10);
    return stop == text ? 0 : n;
}

static void Reshow(SessionContext* s) {
    TaskFreeTop(s);
    CallPcmdExecute(s, "DIALOG MERGELINES");
}

// Row 0 picks the common folder (a cancel clears it); rows 1 to 8 pick their FromFile.
static void MergeBrowse(SessionContext* s, char row) {
    char var[48];
    snprintf(var, sizeof var, "MergeLines.FromFile%c", row);
    const BrowseButton folder = {BROWSE_FOLDER, "MergeLines.AllSamePath", nullptr, nullptr, nullptr, true};
    const BrowseButton file = {BROWSE_OPEN, var, nullptr, "Navigate to path, then select file"};
    BrowseButtonRun(s, row == '0' ? folder : file, {nullptr, Reshow, true});
}

static int Qualified(const char* name) { return PathIsFullyQualified(name); }

void DlgMergeLinesCommit(SessionContext* s) {
    const std::string button = VarGet(s, "MergeLines.BtnPushed");
    if (!button.empty() && button[0] >= '0' && button[0] <= '8') {
        MergeBrowse(s, button[0]);
        return;
    }
    if (button != "OK") {
        // Nothing to do: the dialog's task goes rather than staying on top with no window.
        TaskPop(s);
        return;
    }

    struct Row {
        std::string from, full;
        long start, end;
    } rows[MERGE_ROWS];
    int used[MERGE_ROWS];
    int count = 0;
    char var[48];
    for (int i = 0; i < MERGE_ROWS; i++) {
        snprintf(var, sizeof var, "MergeLines.FromFile%d", i + 1);
        rows[i].from = VarGet(s, var);
        snprintf(var, sizeof var, "MergeLines.LineStart%d", i + 1);
        rows[i].start = LineNumber(VarGet(s, var), 0);
        snprintf(var, sizeof var, "MergeLines.LineEnd%d", i + 1);
        rows[i].end = LineNumber(VarGet(s, var), 1);
        if (!rows[i].from.empty()) used[count++] = i;
    }

    std::string path = VarGet(s, "MergeLines.AllSamePath");
    if (!path.empty() && path.back() != '\\') {
        path += '\\';
        VarPut(s, "MergeLines.AllSamePath", path.c_str());
    }
    const std::string toFile = VarGet(s, "MergeLines.ToFile");

    auto fail = [&](const char* text) {
        MsgShow(s, "", text);
        Reshow(s);
    };
    auto failName = [&](const char* format, const std::string& name) {
        MsgShowF(s, "", format, name.c_str());
        Reshow(s);
    };

    for (int k = 0; k < count; k++) {
        const Row& r = rows[used[k]];
        if (r.start <= 0 || r.end <= 0) return fail("You must specify 'Start Line' and 'End Line'");
        if (r.end < r.start) return fail("'Start Line' must be less or equal to 'End Line'");
    }
    if (count == 0) return fail("At least one 'FromFile*' must be specified");
    if (toFile.empty()) return fail("'ToFile' must be specified");

    const std::string toFull = path + toFile;
    if (toFull.size() > (size_t)MERGE_NAME_MAX) return failName("File name too long:\n\n%s", toFull);
    for (int k = 0; k < count; k++) {
        Row& r = rows[used[k]];
        r.full = path + r.from;
        if (r.full.size() > (size_t)MERGE_NAME_MAX) return failName("File name too long:\n\n%s", r.full);
    }
    // A double quote is no part of a file name; refused here, it cannot end a name in a command.
    if (toFull.find('"') != std::string::npos) return failName("File name not valid:\n\n%s", toFull);
    for (int k = 0; k < count; k++)
        if (rows[used[k]].full.find('"') != std::string::npos)
            return failName("File name not valid:\n\n%s", rows[used[k]].full);

    if (!Qualified(toFull.c_str())) return fail("All file names must be fully qualified");

    char toExt[MERGE_EXT_MAX + 1], fromExt[MERGE_EXT_MAX + 1];
    MergeFileExt(toFull.c_str(), toExt);
    std::string toUpper = StrUpperCopy(toFull.c_str());
    for (int k = 0; k < count; k++) {
        const Row& r = rows[used[k]];
        MergeFileExt(r.full.c_str(), fromExt);
        std::string fromUpper = StrUpperCopy(r.full.c_str());
        const int notQualified = !Qualified(r.full.c_str());
        const int extDiffers = strcmp(fromExt, toExt) != 0;
        const int same = fromUpper == toUpper;
        if (!notQualified && !extDiffers && !same) continue;
        if (notQualified) MsgShow(s, "", "All file names must be fully qualified");
        if (extDiffers) MsgShow(s, "", "File extensions for 'FromFile*' and 'ToFile' must match");
        if (same)
            MsgShowF(s, "", "'FromFile' must be different name than 'ToFile'\n\n%s\n\n%s", toUpper.c_str(),
                     fromUpper.c_str());
        Reshow(s);
        return;
    }
    for (int k = 0; k < count; k++) {
        const Row& r = rows[used[k]];
        if (GetFileAttributesA(r.full.c_str()) == INVALID_FILE_ATTRIBUTES)
            return failName("File does not exist:\n\n%s", r.full);
    }
    if (GetFileAttributesA(toFull.c_str()) != INVALID_FILE_ATTRIBUTES) {
        char ask[MERGE_NAME_MAX + 32];
        snprintf(ask, sizeof ask, "OK to overwrite file:\n\n%s", toFull.c_str());
        if (MsgAskYesNo(s, ask) != UI_ANSWER_YES) {
            Reshow(s);
            return;
        }
        if (!DeleteFileA(toFull.c_str())) return failName("File could not be deleted:\n\n%s", toFull);
    }

    for (int k = 0; k < count; k++) {
        const Row& r = rows[used[k]];
        TaskNew(s, "dialog", "NULL");
        const int rc = MergeRangeExport(s, r.full.c_str(), toFull.c_str(), r.start, r.end);
        if (!DialogTaskOnTop(s, "NULL")) {
            // The browse was not ended: it stays for the user, and no further row runs over it.
            MsgShowF(s, "", "Merge stopped: browse of the file still open:\n\n%s", r.full.c_str());
            break;
        }
        TaskFreeTop(s);
        if (rc != 0) {
            // The browse failed: the rest would act on whatever task lies below.
            MsgShowF(s, "", "Merge stopped: file could not be browsed:\n\n%s", r.full.c_str());
            break;
        }
    }
    if (GetFileAttributesA(toFull.c_str()) != INVALID_FILE_ATTRIBUTES)
        MsgShowF(s, "", "ToFile created:\n\n%s", toFull.c_str());
    else
        MsgShowF(s, "", "ToFile not created:\n\n%s", toFull.c_str());
    TaskPop(s);
}
