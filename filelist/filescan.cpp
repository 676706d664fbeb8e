// FILESCAN: one pass over the file in 4096-byte blocks counting byte values and LF records, then
// the report and a BROWSE of it.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "core/calls.h"
#include "core/memory.h"
#include "core/msg.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/ui.h"
#include "core/vars.h"
#include "filelist/filehead.h"
#include "filelist/filescan.h"

namespace {

// Counts the bytes of a file, turns the counts into a text report and opens that report for
// browsing. FileScanReport drives the steps: it takes the name from its operand or asks through
// FileScanPickFile, lets FileScanCount fill one FileScanCounts on the stack, passes that to
// FileScanWrite and ends with a BROWSE command. A failed count or write shows a message and stops
// there, so BROWSE runs only on a completely written report.
const size_t SCAN_BLOCK = 4096;

// The formatter takes 32 bits, so a larger value is held at 4294967295; a plain cast would turn
// 4294967296 into 0.
std::string Thousands(uint64_t value) {
    char text[32];
    NumFormatThousands(text, value > 0xFFFFFFFFull ? 0xFFFFFFFFu : (uint32_t)value);
    return text;
}

// A printable character comes back in one static buffer that the next such call overwrites, so the
// caller must use the text before asking for another code. Codes without a name give an empty
// text.
const char* CodeName(int c) {
    static char one[2];
    switch (c) {
    case 0: return "NULL";
    case 7: return "BELL";
    case 8: return "BS";
    case 9: return "TAB";
    case 10: return "LF";
    case 12: return "FF";
    case 13: return "CR";
    case 27: return "ESC";
    case 32: return "BLANK";
    default: break;
    }
    if (c >= 33 && c <= 126) {
        one[0] = (char)c;
        one[1] = '\0';
        return one;
    }
    return "";
}

}  // namespace

int FileScanCount(const char* path, FileScanCounts* c) {
    memset(c, 0, sizeof *c);
    FILE* in = fopen(path, "rb");
    if (!in) return -1;
    uint8_t block[SCAN_BLOCK];
    uint32_t current = 0;
    int crSeen = 0;
    size_t got;
    do {
        // A short read ends the loop, at end of file or on an error. A file of exactly 8192 bytes
        // takes a third read that returns 0.
        got = fread(block, 1, sizeof block, in);
        for (size_t i = 0; i < got; i++) {
            uint8_t b = block[i];
            if (++c->counts[b] > c->largest) c->largest = c->counts[b];
            current++;
            if (b == '\r') crSeen = 1;
            if (b == '\n') {
                c->lfCount++;
                // current already includes the LF. For the bytes A, B, CR, LF it is 4, so the
                // length is 4 - 1 - 1 = 2. The strict comparison below keeps the first of several
                // equally long records.
                uint32_t length = current - 1 - (crSeen ? 1 : 0);
                if (length > c->longestLength) {
                    c->longestLength = length;
                    c->longestNumber = c->lfCount;
                }
                current = 0;
                crSeen = 0;
            }
        }
        c->total += got;
    } while (got == sizeof block);
    // The error flag belongs to the open stream, so it has to be read before fclose.
    int failed = ferror(in);
    fclose(in);
    return failed ? -2 : 0;
}

int FileScanWrite(const char* reportPath, const char* name, const FileScanCounts* c) {
    FILE* out = fopen(reportPath, "wb");
    if (!out) return -1;
    std::string r;
    auto line = [&r](const std::string& text) { r += text + "\r\n"; };
    std::string hyphens = "  " + std::string(70, '-');
    line("");
    line(hyphens);
    line("  Scan results for file:");
    line("");
    line(std::string("  ") + name);
    line("");
    line(hyphens);
    line("");
    line("  Total bytes in file: " + Thousands(c->total));
    line("");
    uint32_t lf = c->lfCount, cr = c->counts['\r'];
    // With 10 LF and either 0 or 10 CR the file has 10 records; with 10 CR and no LF the CR are
    // counted instead. Two different nonzero counts give the mismatch text, and a file with
    // neither character gets no line here.
    if (lf && (!cr || cr == lf)) {
        line("  RECFM=V, total records: " + Thousands(lf));
        line("");
    } else if (cr && !lf) {
        line("  RECFM=V, total records: " + Thousands(cr));
        line("");
    } else if (cr && lf) {
        line("  RECFM=V, number of CR characters does not match number of LF characters.");
        line("           This file may be corrupted.");
        line("");
    }
    line("  RECFM=V, longest record number: " + Thousands(c->longestNumber));
    line("");
    line("  RECFM=V, longest record length: " + Thousands(c->longestLength));
    line("");
    line("  Code / Total / Char");
    // No count is larger than largest, so its text is the widest and the unsigned subtraction that
    // pads each row below cannot wrap.
    size_t width = Thousands(c->largest).size();
    if (width < 2) width = 2;
    for (int code = 0; code < 256; code++) {
        if (code % 16 == 0) line("");
        // Two blanks, x, two hex digits and two blanks make 7 characters, which with the
        // terminator fill the buffer exactly.
        char hex[8];
        snprintf(hex, sizeof hex, "  x%02X  ", code);
        std::string count = Thousands(c->counts[code]);
        line(hex + count + "  " + std::string(width - count.size(), ' ') + CodeName(code));
    }
    line("");
    size_t wrote = fwrite(r.data(), 1, r.size(), out);
    // fclose comes first in the condition so that the file is closed even after a short write, and
    // buffered data that fails to reach the disk still counts as a failure.
    int failed = fclose(out) != 0 || wrote != r.size();
    return failed ? -1 : 0;
}

void FileScanPickFile(SessionContext* s, const char* title, const char* startDir, int firstFilter, char* out,
                      size_t size, int* filterIndex) {
    if (filterIndex) *filterIndex = 0;
    std::string filters;
    char var[40];
    for (int i = 1; i <= 32; i++) {
        snprintf(var, sizeof var, "ZFILTERS.ANNOTATE.%d", i);
        const std::string text = VarGet(s, var);
        snprintf(var, sizeof var, "ZFILTERS.FILETYPE.%d", i);
        const std::string pattern = VarGet(s, var);
        if (text.empty() || pattern.empty()) continue;
        filters += text;
        filters += '\0';
        filters += pattern;
        filters += '\0';
    }
    // The dialog takes text and pattern pairs, each string ended by a null character, and one more
    // null ends the list. Without any pair the string holds just this one, hence the size test
    // that passes nullptr.
    filters += '\0';
    char file[VYN_PATH_MAX] = "";
    UiOpenFileRequest r = {};
    r.title = title;
    r.initialDir = startDir && *startDir ? startDir : s->installDir;
    r.filters = filters.size() > 1 ? filters.c_str() : nullptr;
    r.file = file;
    r.fileSize = static_cast<int>(sizeof file);
    r.filterIndex = firstFilter;
    const int chosen = UiOpenFileDialog(s, &r) == 1;
    // A path longer than 255 characters is no choice either.
    if (!chosen || strlen(file) > 255 || StrCopyField(out, size, file) != 0) {
        if (size) out[0] = '\0';
        if (chosen) MsgShowF(s, "", "File name too long:\n\n%s", file);
        return;
    }
    if (filterIndex) *filterIndex = r.filterIndex;
}

void FileScanReport(SessionContext* s, const char* operand) {
    char text[1024], name[VYN_OPERAND_MAX];
    StrCopyField(text, operand ? operand : "");
    StrUnquote(text, name, sizeof name);
    if (!*name) {
        int filterIndex = 0;
        FileScanPickFile(s, "File Scan", "", 1, name, sizeof name, &filterIndex);
        if (!*name) return;
    }
    FileScanCounts counts;
    // -1 and -2 are told apart only to choose the message; both end the scan before a report is
    // written.
    int rc = FileScanCount(name, &counts);
    if (rc == -1) {
        MsgShowF(s, "", "Could not open file for scan:\n\n%s", name);
        return;
    }
    if (rc != 0) {
        MsgShowF(s, "", "Error on read:\n%s", name);
        return;
    }
    char report[MAX_PATH];
    if (TempFilePath(s, "VynFileScan.txt", report, sizeof report) != 0 ||
        FileScanWrite(report, name, &counts) != 0) {
        MsgShowF(s, "", "Unble to open temp file for write:\n\n%s", report);
        return;
    }
    char quoted[MAX_PATH + 8], command[MAX_PATH + 16];
    if (PathQuoteForCommand(report, quoted, sizeof quoted) != 0) return;
    snprintf(command, sizeof command, "BROWSE %s", quoted);
    CallPcmdExecute(s, command);
}
