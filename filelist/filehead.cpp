// FILEHEAD and FILEPARTITION: one pass over the input's bytes by a record format named on the
// command, writing whole stretches of the read block into the current output file.
#include <windows.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/calls.h"
#include "core/msg.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "core/ui.h"
#include "edit/editrec.h"
#include "filelist/filehead.h"
#include "filelist/flisttask.h"

// Splits a command's operands, asks for confirmation, then copies a file's records into one output
// or a numbered series of outputs. The operand helpers check the text first; nothing is opened
// until the user agrees. The main loop reads blocks, finds where records end, and hands each
// stretch to Flush and then each completed record to RecordDone, which counts it and ends the run
// or switches to the next output. HeadRun carries the open output, the counters and the failure
// flags between them, and the closing message is chosen from those flags.
int OperandTake(const char** p, char* out, size_t size) {
    const char* q = *p;
    out[0] = '\0';
    while (*q == ' ') q++;
    if (!*q) {
        *p = q;
        return -1;
    }
    const char* start = q;
    size_t n;
    if (*q == '"') {
        // Inside quotes blanks belong to the operand; a missing closing quote makes it run to the
        // end of the text.
        start = ++q;
        while (*q && *q != '"') q++;
        n = (size_t)(q - start);
        if (*q == '"') q++;
    } else {
        while (*q && *q != ' ') q++;
        n = (size_t)(q - start);
    }
    *p = q;
    // The caller's position has already moved past an operand that is too long, and out is left
    // empty.
    if (n >= size) return -1;
    memcpy(out, start, n);
    out[n] = '\0';
    return 0;
}

// Accepts digits only, so signs and blanks are refused, and leaves the value untouched on failure.
int NumberOperand(const char* text, int32_t low, int32_t high, int32_t* value) {
    if (!text || !*text) return -1;
    for (const char* c = text; *c; c++)
        if (*c < '0' || *c > '9') return -1;
    errno = 0;
    long v = strtol(text, nullptr, 10);
    // errno catches a number too large for long. The length limit counts leading zeros too:
    // "0000001000" passes as 1000, but one more zero is refused.
    if (errno || strlen(text) > 10 || v < low || v > high) return -1;
    *value = (int32_t)v;
    return 0;
}

namespace {

const int32_t HEAD_COUNT_MIN = 1000;
const int32_t HEAD_COUNT_MAX = 5000000;
const int32_t HEAD_FIXED_MAX = 128000;
const int32_t HEAD_BLOCK = 4096;
const int32_t HEAD_PROGRESS_BYTES = 999999;

enum HeadFormat { HEAD_CRLF, HEAD_LF, HEAD_CR, HEAD_FIXED };

// base + "." + middle + "." + extension, the input split at the last dot of its last component.
int OutputName(const char* input, const char* middle, char* out, size_t size) {
    const char* slash = strrchr(input, '\\');
    const char* dot = strrchr(input, '.');
    // A dot before the last backslash belongs to a folder name: "C:\a.b\data" has no extension,
    // while "C:\x\data.txt" with "Head" gives "C:\x\data.Head.txt".
    if (dot && slash && dot < slash) dot = nullptr;
    size_t baseLen = dot ? (size_t)(dot - input) : strlen(input);
    const char* ext = dot ? dot + 1 : "";
    int n = snprintf(out, size, "%.*s.%s.%s", (int)baseLen, input, middle, ext);
    return (n < 0 || (size_t)n >= size) ? -1 : 0;
}

struct HeadRun {
    SessionContext* s;
    int partition;
    const char* command;  // "HEAD" or "PARTITION"
    // Null between parts and after a new part could not be opened, so the final close tests it.
    FILE* out;
    char outName[VYN_OPERAND_MAX + 16];
    const char* input;
    int32_t count;        // records per output
    int32_t written;      // records in the current output
    // Number in the current output's name; it starts at 1 to match the "01" given to the first
    // part.
    int32_t part;
    int64_t sinceReport;
    // partFailed means the message was already shown, which keeps the closing message from
    // following it.
    int writeFailed, partFailed, done;
};

// Writes bytes without regard to record ends, so a record may arrive in several calls. The title
// is refreshed only after about a million bytes, to keep the reporting rare.
int Flush(HeadRun& r, const uint8_t* p, size_t n) {
    if (n == 0) return 0;
    if (fwrite(p, 1, n, r.out) != n) {
        r.writeFailed = 1;
        return -1;
    }
    r.sinceReport += (int64_t)n;
    if (r.sinceReport >= HEAD_PROGRESS_BYTES) {
        char caption[600];
        snprintf(caption, sizeof caption, "FILE%s  Output file:  %s    Records written:  %d", r.command, r.outName,
                 (int)r.written);
        CallMainTitleUpdate(r.s, caption);
        r.sinceReport = 0;
    }
    return 0;
}

// A record is complete in the current output: FILEHEAD ends, FILEPARTITION goes on in a new part.
// 0 to go on, -1 to stop.
int RecordDone(HeadRun& r) {
    r.written++;
    if (r.written < r.count) return 0;
    if (!r.partition) {
        r.done = 1;
        return -1;
    }
    char caption[600];
    snprintf(caption, sizeof caption, "File partition written:  %s", r.outName);
    CallMainTitleUpdate(r.s, caption);
    // Closing flushes buffered data, so a failure here counts as a write error and stops the run
    // before another part is opened.
    if (fclose(r.out) != 0) r.writeFailed = 1;
    r.out = nullptr;
    if (r.writeFailed) return -1;
    char number[16];
    // The number is raised before it is printed, so the part after "01" is "02".
    snprintf(number, sizeof number, "%02d", (int)++r.part);
    OutputName(r.input, number, r.outName, sizeof r.outName);
    r.out = fopen(r.outName, "wb");
    r.written = 0;
    if (!r.out) {
        MsgShowF(r.s, "", "Unable to open file for WRITE:\n%s", r.outName);
        r.partFailed = 1;
        return -1;
    }
    return 0;
}

}  // namespace

void FileHeadPartition(SessionContext* s, const char* kind, const char* operands) {
    int partition = strcmp(kind, "Partition") == 0;
    const char* command = partition ? "PARTITION" : "HEAD";
    const char* p = operands ? operands : "";
    char p1[1024] = "", p2[1024] = "", p3[1024] = "";
    int have1 = OperandTake(&p, p1, sizeof p1) == 0;
    int have2 = have1 && OperandTake(&p, p2, sizeof p2) == 0;
    while (*p == ' ') p++;
    // The third operand is the whole rest of the text, less trailing blanks, so extra words after
    // the count make the number check fail.
    int have3 = have2 && *p;
    if (have3) {
        StrCopyField(p3, p);
        for (char* e = p3 + strlen(p3); e > p3 && e[-1] == ' ';) *--e = '\0';
    }
    if (!have1 || !have2 || !have3) {
        MsgShowF(s, "",
                 "%s command requires three parameters:\n\nP1 = filename\nP2 = record-format (CR+LF | CR | LF | "
                 "Fnnn)\nP3 = record-count",
                 command);
        return;
    }
    int32_t count = 0;
    if (NumberOperand(p3, HEAD_COUNT_MIN, HEAD_COUNT_MAX, &count) != 0) {
        MsgShowF(s, "", "Parm3, record count, must be between %d and %d", (int)HEAD_COUNT_MIN, (int)HEAD_COUNT_MAX);
        return;
    }
    char input[VYN_OPERAND_MAX];
    if (strlen(p1) >= VYN_OPERAND_MAX) {
        MsgShowF(s, "", "File name too long (at most %d characters):\n%s", VYN_OPERAND_MAX - 1, p1);
        return;
    }
    if (PathIsFullyQualified(p1)) {
        StrCopyField(input, p1);
    } else {
        char dir[MAX_PATH];
        FListQuickDir(s, dir, sizeof dir);
        if (PathResolve(dir, p1, input, sizeof input) != 0) {
            MsgShowF(s, "", "File name too long:\n%s", p1);
            return;
        }
    }
    StrUpper(p2);
    HeadFormat format;
    int32_t fixed = 0;
    const char* formatLine = "RecordFormat = V";
    char detailLine[64];
    if (strcmp(p2, "CR+LF") == 0) format = HEAD_CRLF;
    else if (strcmp(p2, "LF") == 0) format = HEAD_LF;
    else if (strcmp(p2, "CR") == 0) format = HEAD_CR;
    else if (p2[0] == 'F' && p2[1] && strlen(p2) <= 15) {
        format = HEAD_FIXED;
        // The wide range lets a number such as F1 through to the length check below, with its more
        // exact message; F8X fails here.
        if (NumberOperand(p2 + 1, 0, 999999999, &fixed) != 0) {
            MsgShow(s, "", "Parm2, record-format, must be one of:  CR+LF  |  LF  |  CR  |  Fnnn");
            return;
        }
        if (fixed < 2 || fixed > HEAD_FIXED_MAX) {
            MsgShowF(s, "", "Parm2, fixed record length %d not valid, must be between 2 and %d.", (int)fixed,
                     (int)HEAD_FIXED_MAX);
            return;
        }
    } else {
        MsgShow(s, "", "Parm2, record-format, must be one of:  CR+LF  |  LF  |  CR  |  Fnnn");
        return;
    }
    if (format == HEAD_FIXED) {
        formatLine = "RecordFormat = F";
        snprintf(detailLine, sizeof detailLine, "RecordLength = %d", (int)fixed);
    } else {
        snprintf(detailLine, sizeof detailLine, "RecordTerminator = %s", p2);
    }

    HeadRun r{};
    r.s = s;
    r.partition = partition;
    r.command = command;
    r.input = input;
    r.count = count;
    r.part = 1;
    // The first output name is built before the question, which shows it for FILEHEAD.
    if (OutputName(input, partition ? "01" : "Head", r.outName, sizeof r.outName) != 0) {
        MsgShowF(s, "", "File name too long:\n%s", input);
        return;
    }
    std::vector<char> question(4096);
    std::vector<char> what(2048);
    if (partition)
        snprintf(what.data(), what.size(), "Base file:\n\n%s\n\nwill be partitioned into multiple files of %d records each.",
                 input, (int)count);
    else
        snprintf(what.data(), what.size(), "The first %d records of file:\n\n%s\n\nwill be written to file:\n\n%s",
                 (int)count, input, r.outName);
    snprintf(question.data(), question.size(), "%s\n\n%s\n\n%s\n\nDo you want to proceed?", what.data(), formatLine,
             detailLine);
    if (MsgAskYesNo(s, question.data()) != UI_ANSWER_YES) return;

    FILE* in = fopen(input, "rb");
    if (!in) {
        MsgShowF(s, "", "Unable to open file for READ:\n%s", input);
        return;
    }
    // Opening empties an existing file of this name, so it comes after the input has been opened:
    // a missing input leaves that file alone.
    r.out = fopen(r.outName, "wb");
    if (!r.out) {
        fclose(in);
        MsgShowF(s, "", "Unable to open file for WRITE:\n%s", r.outName);
        return;
    }
    int32_t blockSize = HEAD_BLOCK;
    // The block holds a whole number of fixed records, so full reads never split one: length 80
    // gives 51 * 80 = 4080 bytes, and length 5000 gives a block of 5000.
    if (format == HEAD_FIXED) blockSize = fixed >= HEAD_BLOCK ? fixed : (HEAD_BLOCK / fixed) * fixed;
    std::vector<uint8_t> block((size_t)blockSize);
    int crPending = 0, lfError = 0, readFailed = 0, stop = 0;
    uint8_t term = format == HEAD_CR ? '\r' : '\n';
    while (!stop) {
        size_t got = fread(block.data(), 1, block.size(), in);
        if (got == 0) {
            readFailed = ferror(in);
            break;
        }
        if (format == HEAD_FIXED) {
            size_t whole = got - got % (size_t)fixed;
            for (size_t at = 0; at < whole && !stop; at += (size_t)fixed) {
                if (Flush(r, block.data() + at, (size_t)fixed) != 0 || RecordDone(r) != 0) stop = 1;
            }
            if (got < block.size()) break;
            continue;
        }
        // Start of the bytes in this block not yet written; everything before it has gone to an
        // output.
        size_t from = 0;
        for (size_t i = 0; i < got && !stop; i++) {
            uint8_t b = block[i];
            int ends = 0;
            if (format == HEAD_CRLF) {
                // The flag outlives the block, so a CR as the last byte of one read is still
                // matched with an LF that opens the next.
                if (crPending) {
                    crPending = 0;
                    if (b != '\n') {
                        // Writes the bad record up to and including its CR, but not the byte found
                        // in place of the LF. If the CR ended the previous block, it was written
                        // then and this stretch is empty.
                        Flush(r, block.data() + from, i - from);
                        from = i;
                        MsgShowF(s, "", "FILE%s, record number  %d, LF expected, Actual = Decimal %d", command,
                                 (int)r.written + 1, (int)b);
                        lfError = 1;
                        stop = 1;
                        break;
                    }
                    ends = 1;
                } else if (b == '\r') {
                    crPending = 1;
                }
            } else if (b == term) {
                ends = 1;
            }
            if (ends) {
                // The terminator is written with its record. Flush must run before RecordDone,
                // which may close this output and open the next one.
                if (Flush(r, block.data() + from, i + 1 - from) != 0 || RecordDone(r) != 0) stop = 1;
                from = i + 1;
            }
        }
        // The block is about to be reused, so the start of an unfinished record is written now and
        // its count waits for the terminator. After a stop nothing more may be written: the rest
        // lies beyond the requested records, or the output may be gone.
        if (!stop && from < got) {
            if (Flush(r, block.data() + from, got - from) != 0) stop = 1;
        }
    }
    (void)lfError;
    // A short fixed-length read leaves the loop without testing for an error, so it is tested
    // here.
    if (!stop && ferror(in)) readFailed = 1;
    CallMainTitleUpdate(s, s->baseTitle);
    fclose(in);
    // FILEHEAD's output is still open here even when its count was reached, and buffered data can
    // still fail to be written.
    if (r.out && fclose(r.out) != 0) r.writeFailed = 1;
    if (r.writeFailed) MsgShowF(s, "", "Error writing file:\n%s", r.outName);
    else if (readFailed) MsgShowF(s, "", "Error on read:\n%s", input);
    else if (!r.partFailed) MsgShowF(s, "", "FILE%s done.", command);
}
