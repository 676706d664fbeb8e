// File compare: reads both files into records, strips the common start, splits the rest at the
// longest equal runs and reports the records deleted from the old file and inserted in the new.
#include <algorithm>
#include <climits>
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/calls.h"
#include "core/msg.h"
#include "core/ossvc.h"
#include "core/pathsearch.h"
#include "core/session.h"
#include "core/vars.h"
#include "core/xlate.h"
#include "filelist/compare.h"
#include "filelist/filehead.h"

namespace {

const int32_t COMPARE_VBUF = 64000;      // record buffer of terminated records
const int32_t COMPARE_WORK = 1024;       // work buffers of the ignore options
const int32_t COMPARE_RUN_ENOUGH = 100;  // an equal run this long ends the search
const int32_t COMPARE_SHOWN_MAX = 256;   // record bytes shown on a report line
const int COMPARE_DOTS_MAX = 80;

// One record of a compared file. Its text is the record's first last-column bytes, held without
// the trailing blanks (the rest of the columns up to the last column are blanks).
struct CompareLine {
    uint32_t text;      // offset of the text in its file's byte store
    int32_t dataLen;    // bytes held (no trailing blank)
    int32_t length;     // the last column; 0 for an all-blank record
    int32_t lineNumber; // 1-based number of the record in its file
    uint32_t key;       // offset of the compared stretch as compared (the key store)
    int32_t keyLen;
    uint64_t hash;      // of the compared stretch as compared; all-blank records share one
    uint8_t noMatch;    // new file: a full scan of the old list found no equal line
};

struct CompareFile {
    std::string bytes;             // texts of all records
    std::string keys;              // compared stretches, when an ignore option changes them
    std::vector<CompareLine> lines;
    int32_t recordsRead = 0;
};

struct CompareMatchRun {
    int32_t oldFirst, newFirst, length;
};

const int32_t NO_LINE = INT32_MAX;

// What the search knows of each new line: its first equal old line and the length of the equal
// run from there, with trees over the new lines that find the first run of a given length, the
// first longest run and the lines whose old line lies before the old list's head.
struct RunCache {
    std::vector<int32_t> oldOf, lenOf;
    std::vector<int32_t> maxLen, minOld;  // trees: leaves at size + i
    int32_t size = 1;
    void Init(int32_t lines) {
        while (size < lines) size <<= 1;
        oldOf.assign((size_t)lines, NO_LINE);
        lenOf.assign((size_t)lines, 0);
        maxLen.assign((size_t)size * 2, 0);
        minOld.assign((size_t)size * 2, NO_LINE);
    }
    void Set(int32_t i, int32_t old, int32_t len) {
        oldOf[(size_t)i] = old, lenOf[(size_t)i] = len;
        size_t k = (size_t)(size + i);
        maxLen[k] = len, minOld[k] = old;
        for (k >>= 1; k; k >>= 1) {
            maxLen[k] = std::max(maxLen[2 * k], maxLen[2 * k + 1]);
            minOld[k] = std::min(minOld[2 * k], minOld[2 * k + 1]);
        }
    }
    // The first line of [lo, hi) whose run is at least t long (atLeast), or whose old line is
    // before t (!atLeast); -1 when there is none.
    int32_t First(int32_t lo, int32_t hi, int32_t t, bool atLeast, size_t node = 1, int32_t nl = 0, int32_t nr = -1) const {
        if (nr < 0) nr = size;
        if (nr <= lo || nl >= hi) return -1;
        if (atLeast ? maxLen[node] < t : minOld[node] >= t) return -1;
        if (nr - nl == 1) return nl;
        int32_t mid = (nl + nr) / 2;
        int32_t r = First(lo, hi, t, atLeast, node * 2, nl, mid);
        return r >= 0 ? r : First(lo, hi, t, atLeast, node * 2 + 1, mid, nr);
    }
    int32_t Max(int32_t lo, int32_t hi, size_t node = 1, int32_t nl = 0, int32_t nr = -1) const {
        if (nr < 0) nr = size;
        if (nr <= lo || nl >= hi) return 0;
        if (lo <= nl && nr <= hi) return maxLen[node];
        int32_t mid = (nl + nr) / 2;
        return std::max(Max(lo, hi, node * 2, nl, mid), Max(lo, hi, node * 2 + 1, mid, nr));
    }
};

// The compare state of the running compare (the compare is not re-entrant).
struct CompareState {
    SessionContext* s;
    uint8_t blank, tab;
    int ebcdic, terminators;
    int32_t first, last;
    std::string mode;
    int ignoreWhite, ignoreEmpty, ignoreCase;
    CompareFile old_, new_;
    std::vector<int32_t> deleted, inserted;  // indices into old_.lines and new_.lines
    int32_t deletedCount, insertedCount, matchedCount;
    int abortMode;   // an ignore option with a stretch the work buffers cannot hold
    int aborted;
    std::string caption;
    int dots;
    // The old lines by the high half of their hash, then by place: each the half above the place;
    // and where the entries of each value of the hash's top 16 bits begin in it.
    std::vector<uint64_t> oldIndex;
    std::vector<uint32_t> indexStart;
    RunCache runs;
};

CompareState* g_cmp = nullptr;

// A record's hash, eight bytes at a time.
uint64_t HashBytes(const uint8_t* p, int32_t n) {
    const uint64_t K = 0x9E3779B97F4A7C15ull;
    uint64_t h = (uint64_t)n * K;
    int32_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t w;
        memcpy(&w, p + i, sizeof w);
        h = (h ^ w) * K;
        h ^= h >> 29;
    }
    uint64_t w = 0;
    if (i < n) memcpy(&w, p + i, (size_t)(n - i));
    h = (h ^ w) * K;
    return h ^ (h >> 32);
}

// The index entry of an old line: the high half of its hash above its place.
uint64_t IndexEntry(uint64_t hash, int32_t o) { return (hash >> 32) << 32 | (uint32_t)o; }

// Orders the entries by their high halves, keeping the order of equal ones (their places rise
// already): two passes of 16 bits. starts receives where each value of the top 16 bits begins.
void IndexSort(std::vector<uint64_t>& index, std::vector<uint32_t>& starts) {
    std::vector<uint64_t> other(index.size());
    std::vector<uint32_t> start;
    for (int shift = 32; shift < 64; shift += 16) {
        start.assign(65537, 0);
        for (uint64_t v : index) ++start[((v >> shift) & 0xFFFF) + 1];
        for (size_t b = 1; b < start.size(); ++b) start[b] += start[b - 1];
        starts = start;
        for (uint64_t v : index) other[start[(v >> shift) & 0xFFFF]++] = v;
        index.swap(other);
    }
}

void LineAdd(CompareState& c, CompareFile& f, const uint8_t* rec, int32_t len) {
    CompareLine l{};
    int32_t keep = std::min(len, c.last);
    while (keep > 0 && rec[keep - 1] == c.blank) keep--;
    l.text = (uint32_t)f.bytes.size();
    f.bytes.append((const char*)rec, (size_t)keep);
    l.dataLen = keep;
    l.length = c.last;
    l.lineNumber = ++f.recordsRead;
    f.lines.push_back(l);
}

// Terminated records (CR, LF or CR LF); a record that fills the buffer is cut there.
int32_t CompareReadRecords(CompareState& c, const char* name, FILE* in, CompareFile& f) {
    // Room for the whole file's text and a record per 64 bytes, so that the stores seldom move.
    if (fseek(in, 0, SEEK_END) == 0) {
        long size = ftell(in);
        if (size > 0) {
            f.bytes.reserve((size_t)size);
            f.lines.reserve((size_t)size / 64);
        }
        fseek(in, 0, SEEK_SET);
    }
    std::vector<uint8_t> recStore((size_t)COMPARE_VBUF), blockStore(1 << 20);
    uint8_t* rec = recStore.data();
    uint8_t* block = blockStore.data();
    int32_t n = 0;  // bytes of the record begun in an earlier block, or cut from a long one
    int crSeen = 0;
    size_t got;
    while ((got = fread(block, 1, blockStore.size(), in)) > 0) {
        const uint8_t* p = block;
        const uint8_t* end = block + got;
        while (p < end) {
            const uint8_t* q = p;
            while (q < end && *q != '\r' && *q != '\n') q++;
            if (q > p) crSeen = 0;
            if (n == 0 && q < end && q - p <= COMPARE_VBUF) {
                if (q > p || *q == '\r' || !crSeen) LineAdd(c, f, p, (int32_t)(q - p));
            } else {
                while (p < q) {
                    if (n == COMPARE_VBUF) {
                        MsgShowF(c.s, "", "%s\n\nRECFM=V, missing record terminator, record  %d", name,
                                 f.recordsRead + 1);
                        LineAdd(c, f, rec, n);
                        n = 0;
                    }
                    int32_t take = (int32_t)std::min<ptrdiff_t>(q - p, COMPARE_VBUF - n);
                    memcpy(rec + n, p, (size_t)take);
                    n += take;
                    p += take;
                }
                if (q < end && (*q == '\r' || !crSeen || n > 0)) LineAdd(c, f, rec, n);
                if (q < end) n = 0;
            }
            if (q == end) break;
            // *q ends the record, except an LF that completes a CR's terminator.
            crSeen = *q == '\r';
            p = q + 1;
        }
    }
    if (n > 0) {
        MsgShowF(c.s, "", "%s\n\nRECFM=V, missing record terminator, record  %d", name, f.recordsRead + 1);
        LineAdd(c, f, rec, n);
    }
    return f.recordsRead;
}

// Fixed records of recordLength bytes; a short last block is filled up with blanks.
int32_t CompareReadFixed(CompareState& c, FILE* in, CompareFile& f, int32_t recordLength) {
    std::vector<uint8_t> rec((size_t)recordLength);
    size_t got;
    while ((got = fread(rec.data(), 1, rec.size(), in)) > 0) {
        if (got < rec.size()) memset(rec.data() + got, c.blank, rec.size() - got);
        LineAdd(c, f, rec.data(), recordLength);
    }
    return f.recordsRead;
}

// The compared stretch of a record as the ignore options make it; the key of every record.
void KeysMake(CompareState& c, CompareFile& f) {
    uint8_t work[COMPARE_WORK];
    for (CompareLine& l : f.lines) {
        if (l.length == 0) {
            l.hash = 0;
            l.keyLen = 0;
            continue;
        }
        const uint8_t* text = (const uint8_t*)f.bytes.data() + l.text;
        int32_t from = c.first - 1;
        int32_t len = l.dataLen > from ? l.dataLen - from : 0;
        if (!(c.ignoreWhite || c.ignoreCase) || c.abortMode) {
            l.key = l.text + (uint32_t)from;
            l.keyLen = len;
            l.hash = HashBytes(text + from, len) | 1;
            continue;
        }
        memcpy(work, text + from, (size_t)len);
        if (c.ignoreWhite) len = CompareSqueezeBlanks(work, len, c.blank, c.tab);
        if (c.ignoreCase)
            for (int32_t i = 0; i < len; i++) work[i] = AsciiUpper(work[i]);
        l.key = (uint32_t)f.keys.size();
        f.keys.append((const char*)work, (size_t)len);
        l.keyLen = len;
        l.hash = HashBytes(work, len) | 1;
    }
}

const uint8_t* KeyOf(const CompareFile& f, const CompareLine& l) {
    const std::string& store = f.keys.empty() ? f.bytes : f.keys;
    return (const uint8_t*)store.data() + l.key;
}

int CompareLinesEqual(CompareState& c, int32_t o, int32_t n) {
    const CompareLine& a = c.old_.lines[(size_t)o];
    const CompareLine& b = c.new_.lines[(size_t)n];
    if (a.length == 0 && b.length == 0) return 1;
    if (a.length == 0 || b.length == 0) return 0;
    if (c.abortMode) {
        if (!c.aborted)
            MsgShow(c.s, "FILECOMP35",
                    "Not allowed to compare > 1023 chars when IGNORE WHITESPACE or IGNORE CASE set.");
        c.aborted = 1;
        return 0;
    }
    return a.hash == b.hash && a.keyLen == b.keyLen &&
           memcmp(KeyOf(c.old_, a), KeyOf(c.new_, b), (size_t)a.keyLen) == 0;
}

// The first old line of [oa, ob) equal to new line n, or -1.
int32_t OldFirstEqual(CompareState& c, int32_t oa, int32_t ob, int32_t n) {
    if (c.abortMode) {
        for (int32_t o = oa; o < ob; o++)
            if (CompareLinesEqual(c, o, n)) return o;
        return -1;
    }
    const uint64_t hash = c.new_.lines[(size_t)n].hash;
    const uint64_t high = hash >> 32;
    // The entries of the same top 16 bits, then the first of this hash from oa on.
    const uint64_t* begin = c.oldIndex.data() + c.indexStart[hash >> 48];
    const uint64_t* end = c.oldIndex.data() + c.indexStart[(hash >> 48) + 1];
    for (const uint64_t* it = std::lower_bound(begin, end, IndexEntry(hash, oa));
         it != end && (*it >> 32) == high && (int32_t)(uint32_t)*it < ob; ++it)
        if (CompareLinesEqual(c, (int32_t)(uint32_t)*it, n)) return (int32_t)(uint32_t)*it;
    return -1;
}

void ProgressDot(CompareState& c) {
    if (c.dots >= COMPARE_DOTS_MAX) return;
    c.dots++;
    c.caption += '.';
    CallMainTitleUpdate(c.s, c.caption.c_str());
}

// The equal run from old line o and new line n within the lists' ends.
int32_t RunMeasure(CompareState& c, int32_t o, int32_t n, int32_t ob, int32_t nb) {
    int32_t len = 1;
    while (o + len < ob && n + len < nb && !c.new_.lines[(size_t)(n + len)].noMatch &&
           CompareLinesEqual(c, o + len, n + len))
        len++;
    return len;
}

// New line n's first equal old line in [oa, ob) and its run, into the cache. prevKnown says that
// line n - 1 is in the cache for these lists: a run one line on from its run is that run less one.
void RunFind(CompareState& c, int32_t oa, int32_t ob, int32_t nb, int32_t n, bool prevKnown) {
    CompareLine& nl = c.new_.lines[(size_t)n];
    int32_t o = nl.noMatch ? -1 : OldFirstEqual(c, oa, ob, n);
    if (o < 0) {
        nl.noMatch = 1;
        c.runs.Set(n, NO_LINE, 0);
        return;
    }
    int32_t prevOld = prevKnown ? c.runs.oldOf[(size_t)(n - 1)] : NO_LINE;
    int32_t prevLen = prevKnown ? c.runs.lenOf[(size_t)(n - 1)] : 0;
    int32_t len = prevOld != NO_LINE && o == prevOld + 1 && prevLen >= 2 ? prevLen - 1 : RunMeasure(c, o, n, ob, nb);
    c.runs.Set(n, o, len);
}

// The search of the matcher: scanning the new lines in order, the first run of 100 lines or
// more, else the first longest run. The lines before *known are in the cache for these ends of
// the lists (ob, nb); those whose old line now lies before oa are looked up again.
CompareMatchRun RunSearch(CompareState& c, int32_t oa, int32_t ob, int32_t na, int32_t nb, int32_t* known) {
    if (*known < na) *known = na;
    for (int32_t i; (i = c.runs.First(na, *known, oa, false)) >= 0;) {
        RunFind(c, oa, ob, nb, i, false);
    }
    int32_t i = c.runs.First(na, *known, COMPARE_RUN_ENOUGH, true);
    if (i >= 0) return {c.runs.oldOf[(size_t)i], i, c.runs.lenOf[(size_t)i]};
    for (int32_t n = *known; n < nb; n++) {
        RunFind(c, oa, ob, nb, n, n > na);
        *known = n + 1;
        if (c.runs.lenOf[(size_t)n] >= COMPARE_RUN_ENOUGH) return {c.runs.oldOf[(size_t)n], n, c.runs.lenOf[(size_t)n]};
    }
    int32_t longest = c.runs.Max(na, nb);
    if (longest <= 0) return {-1, -1, 0};
    i = c.runs.First(na, nb, longest, true);
    return {c.runs.oldOf[(size_t)i], i, longest};
}

// Old lines [oa, ob) against new lines [na, nb): the longest equal run (the first found among
// equally long ones, the search ending at a run of 100) splits both; the part before is matched
// first, so the deleted and inserted lists stay in file order.
void CompareMatchLists(CompareState& c, int32_t oa, int32_t ob, int32_t na, int32_t nb) {
    int32_t known = na;  // new lines before it are in the run cache for these list ends
    for (;;) {
        ProgressDot(c);
        if (oa == ob && na == nb) return;
        CompareMatchRun best{-1, -1, 0};
        if (oa < ob && na < nb && !c.abortMode) {
            best = RunSearch(c, oa, ob, na, nb, &known);
        } else if (oa < ob && na < nb) {
            int32_t prevOld = -2, prevNew = -2;  // start of the last run measured
            for (int32_t n = na; n < nb; n++) {
                CompareLine& nl = c.new_.lines[(size_t)n];
                if (nl.noMatch) continue;
                int32_t o = OldFirstEqual(c, oa, ob, n);
                if (o < 0) {
                    nl.noMatch = 1;
                    continue;
                }
                // A run starting one line on from the last measured one is that run less its
                // first line: it cannot be longer than the best.
                if (o == prevOld + 1 && n == prevNew + 1 && best.length > 0) {
                    prevOld = o, prevNew = n;
                    continue;
                }
                int32_t len = 1;
                while (o + len < ob && n + len < nb && !c.new_.lines[(size_t)(n + len)].noMatch &&
                       CompareLinesEqual(c, o + len, n + len))
                    len++;
                prevOld = o, prevNew = n;
                if (len > best.length) best = {o, n, len};
                if (best.length >= COMPARE_RUN_ENOUGH) break;
            }
        }
        if (best.length == 0) {
            for (int32_t o = oa; o < ob; o++) c.deleted.push_back(o);
            for (int32_t n = na; n < nb; n++) c.inserted.push_back(n);
            return;
        }
        c.matchedCount += best.length;
        int32_t bo = best.oldFirst, bn = best.newFirst;
        if (oa == bo) {
            for (int32_t n = na; n < bn; n++) c.inserted.push_back(n);
        } else if (na == bn) {
            for (int32_t o = oa; o < bo; o++) c.deleted.push_back(o);
        } else {
            CompareMatchLists(c, oa, bo, na, bn);
        }
        // The after pair, as the same step.
        oa = bo + best.length;
        na = bn + best.length;
        if (oa == ob) {
            for (int32_t n = na; n < nb; n++) c.inserted.push_back(n);
            return;
        }
        if (na == nb) {
            for (int32_t o = oa; o < ob; o++) c.deleted.push_back(o);
            return;
        }
    }
}

void EmptyLinesHandle(CompareState& c, CompareFile& f) {
    if (c.ignoreEmpty) {
        f.lines.erase(std::remove_if(f.lines.begin(), f.lines.end(),
                                     [](const CompareLine& l) { return l.dataLen == 0; }),
                      f.lines.end());
    } else {
        for (CompareLine& l : f.lines)
            if (l.dataLen == 0) l.length = 0;
    }
}

void Put(FILE* out, const char* text) {
    fputs(text, out);
    fputs("\r\n", out);
}

void FileLine(CompareState& c, FILE* out, const char* which, const char* path, int32_t lines) {
    char stamp[FILE_TIME_TEXT_MAX], date[32], text[128];
    FileModTimeText(path, stamp, sizeof stamp);
    CompareDateText(stamp, date, sizeof date);
    snprintf(text, sizeof text, "    %s file: %s, %d bytes, %d lines", which, date, (int)FileSizeGet(c.s, path),
             (int)lines);
    Put(out, text);
    fputs("    ", out);
    Put(out, path);
}

void CompareReportLine(CompareState& c, const char* kind, FILE* out, const CompareFile& f, int32_t index) {
    const CompareLine& l = f.lines[(size_t)index];
    if (kind[0] == 'D') c.deletedCount++;
    else c.insertedCount++;
    if (c.mode != "Full") return;
    fprintf(out, "    %c %06d '", kind[0], (int)l.lineNumber);
    if (l.length > 0) {
        int32_t shown = std::min(l.length, COMPARE_SHOWN_MAX);
        std::vector<uint8_t> text((size_t)shown, c.blank);
        memcpy(text.data(), f.bytes.data() + l.text, (size_t)std::min(l.dataLen, shown));
        if (c.ebcdic) XlateBuf1(c.s, text.data(), text.data(), shown);
        if (c.terminators)
            while (shown > 0 && text[(size_t)shown - 1] == ' ') shown--;
        fwrite(text.data(), 1, (size_t)shown, out);
    }
    fputs("\r\n", out);
}

void CompareReport(CompareState& c, FILE* out, const char* oldPath, const char* newPath) {
    char text[256];
    Put(out, "    ------------");
    Put(out, "    File Compare");
    Put(out, "    ------------");
    Put(out, "");
    snprintf(text, sizeof text, "    Report:   %s", c.mode.c_str());
    Put(out, text);
    Put(out, "");
    if (c.terminators) {
        Put(out, "    Options:  RECFM=V,");
    } else {
        Put(out, "    Options:  RECFM=F,");
        snprintf(text, sizeof text, "              LRECL=%s,", VarGet(c.s, "ZCOMP.MAXRECLEN"));
        Put(out, text);
    }
    Put(out, c.ebcdic ? "              Charset=EBCDIC," : "              Charset=ASCII,");
    Put(out, c.ignoreWhite ? "              IgnoreWhitespace(ON)," : "              IgnoreWhitespace(OFF),");
    Put(out, c.ignoreEmpty ? "              IgnoreEmptyLines(ON)," : "              IgnoreEmptyLines(OFF),");
    Put(out, c.ignoreCase ? "              IgnoreCase(ON)" : "              IgnoreCase(OFF)");
    Put(out, "");
    snprintf(text, sizeof text, "    Columns:  %d through %d", (int)c.first, (int)c.last);
    Put(out, text);
    Put(out, "");
    FileLine(c, out, "Old", oldPath, c.old_.recordsRead);
    Put(out, "");
    FileLine(c, out, "New", newPath, c.new_.recordsRead);
    Put(out, "");
    size_t d = 0, i = 0;
    while (d < c.deleted.size() || i < c.inserted.size()) {
        int takeDeleted = i == c.inserted.size() ||
                          (d < c.deleted.size() && c.old_.lines[(size_t)c.deleted[d]].lineNumber <=
                                                       c.new_.lines[(size_t)c.inserted[i]].lineNumber);
        if (takeDeleted) CompareReportLine(c, "DELETED", out, c.old_, c.deleted[d++]);
        else CompareReportLine(c, "INSERTED", out, c.new_, c.inserted[i++]);
    }
    Put(out, "");
    if (c.aborted) {
        Put(out, "Compare aborted due to error");
    } else if (c.deletedCount == 0 && c.insertedCount == 0) {
        Put(out, "    Summary: all lines matched");
    } else {
        snprintf(text, sizeof text, "    Summary:  %d lines deleted,  %d lines inserted,  %d lines matched",
                 (int)c.deletedCount, (int)c.insertedCount, (int)c.matchedCount);
        Put(out, text);
    }
    Put(out, "");
    Put(out, "    -------------");
    Put(out, "    End of Report");
    Put(out, "    -------------");
}

int IsTrue(SessionContext* s, const char* name) { return strcmp(VarGet(s, name), "TRUE") == 0; }

int CompareRun(CompareState& c, const char* oldPath, const char* newPath) {
    SessionContext* s = c.s;
    c.caption = "File Compare ";
    c.ebcdic = IsTrue(s, "ZCOMP.EBCDIC");
    c.blank = c.ebcdic ? 0x40 : 0x20;
    c.tab = c.ebcdic ? 0x05 : 0x09;
    c.terminators = IsTrue(s, "ZCOMP.TERMINATORS");
    int32_t recordLength = COMPARE_VBUF;
    if (!c.terminators) {
        recordLength = (int32_t)strtol(VarGet(s, "ZCOMP.MAXRECLEN"), nullptr, 10);
        if (recordLength < c.last) {
            MsgShow(s, "FILECOMP5", "Max record length must be equal or greater than end column.");
            return -1;
        }
    }
    FILE* oldFile = fopen(oldPath, "rb");
    if (!oldFile) {
        MsgShowF(s, "FILECOMP10", "Unable to open '%s' for read.", oldPath);
        return -1;
    }
    if (c.terminators) CompareReadRecords(c, oldPath, oldFile, c.old_);
    else CompareReadFixed(c, oldFile, c.old_, recordLength);
    fclose(oldFile);
    FILE* newFile = fopen(newPath, "rb");
    if (!newFile) {
        MsgShowF(s, "FILECOMP15", "Unable to open '%s' for read.", newPath);
        return -1;
    }
    if (c.terminators) CompareReadRecords(c, newPath, newFile, c.new_);
    else CompareReadFixed(c, newFile, c.new_, recordLength);
    fclose(newFile);

    c.mode = VarGet(s, "ZCOMP.MODE");
    int quick = c.mode == "Quick";
    c.ignoreWhite = !quick && IsTrue(s, "ZCOMP.IGNORE.WHITESPACE");
    c.ignoreEmpty = !quick && IsTrue(s, "ZCOMP.IGNORE.EMPTYLINES");
    c.ignoreCase = !quick && IsTrue(s, "ZCOMP.IGNORE.CASE");
    c.abortMode = (c.ignoreWhite || c.ignoreCase) && c.last - c.first + 1 > COMPARE_WORK - 1;
    EmptyLinesHandle(c, c.old_);
    EmptyLinesHandle(c, c.new_);
    KeysMake(c, c.old_);
    KeysMake(c, c.new_);

    // The common start: records equal byte for byte, whatever the options.
    int32_t oa = 0, na = 0, ob = (int32_t)c.old_.lines.size(), nb = (int32_t)c.new_.lines.size();
    while (oa < ob && na < nb) {
        const CompareLine& a = c.old_.lines[(size_t)oa];
        const CompareLine& b = c.new_.lines[(size_t)na];
        if (a.length != b.length || a.dataLen != b.dataLen ||
            memcmp(c.old_.bytes.data() + a.text, c.new_.bytes.data() + b.text, (size_t)a.dataLen) != 0)
            break;
        oa++, na++, c.matchedCount++;
    }
    if (!c.abortMode) {
        c.oldIndex.reserve((size_t)(ob - oa));
        for (int32_t o = oa; o < ob; o++) c.oldIndex.push_back(IndexEntry(c.old_.lines[(size_t)o].hash, o));
        IndexSort(c.oldIndex, c.indexStart);
        c.runs.Init((int32_t)c.new_.lines.size());
    }
    CompareMatchLists(c, oa, ob, na, nb);

    if (quick) {
        int anyDeleted = !c.deleted.empty(), anyInserted = !c.inserted.empty();
        int firstDeleted = anyDeleted ? c.old_.lines[(size_t)c.deleted[0]].lineNumber : 0;
        int firstInserted = anyInserted ? c.new_.lines[(size_t)c.inserted[0]].lineNumber : 0;
        if (!anyDeleted && !anyInserted)
            MsgShow(s, "FILECOMP20", "Quick file compare result: files match.");
        else if (!anyInserted)
            MsgShowF(s, "FILECOMP25", "Quick compare: first old line deleted at %d.", firstDeleted);
        else if (!anyDeleted)
            MsgShowF(s, "FILECOMP25", "Quick compare: first new line inserted at %d.", firstInserted);
        else
            MsgShowF(s, "FILECOMP25",
                     "Quick compare:\n\n    First old line deleted at %d\n    First new line inserted at %d",
                     firstDeleted, firstInserted);
        return 0;
    }
    FILE* out = FileOpenByPath(s, "ZPATH.TEMP", "VynCompare.txt", "wb");
    if (!out) {
        MsgShow(s, "FILECOMP30", "Unable to open compare report file COMPARE.TXT");
        return 0;
    }
    CompareReport(c, out, oldPath, newPath);
    fclose(out);
    return 0;
}

}  // namespace

int32_t CompareSqueezeBlanks(uint8_t* buffer, int32_t length, uint8_t blank, uint8_t tab) {
    int32_t out = 0;
    int pending = 0;
    for (int32_t i = 0; i < length; i++) {
        uint8_t b = buffer[i] == tab ? blank : buffer[i];
        if (b == blank) {
            pending = out > 0;
            continue;
        }
        if (pending) buffer[out++] = blank;
        pending = 0;
        buffer[out++] = b;
    }
    return out;
}

void CompareDateText(const char* text, char* out, int size) {
    int v[6] = {0, 0, 0, 0, 0, 0};
    if (!text || sscanf(text, "%d %d %d %d %d %d", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]) != 6)
        memset(v, 0, sizeof v);
    snprintf(out, (size_t)size, "%04d-%02d-%02d %02d:%02d:%02d", v[0], v[1], v[2], v[3], v[4], v[5]);
}

int FileCompareRun(SessionContext* s, const char* oldPath, const char* newPath, int32_t first, int32_t last) {
    assert(first >= 1 && last >= first);
    assert(!g_cmp && "the compare is not re-entrant");
    CompareState c{};
    c.s = s;
    c.first = first;
    c.last = last;
    g_cmp = &c;
    int rc = CompareRun(c, oldPath, newPath);
    g_cmp = nullptr;
    return rc;
}

int FileCompareBinary(SessionContext* s, const char* pathA, const char* pathB) {
    FILE* a = fopen(pathA, "rb");
    if (!a) {
        MsgShowF(s, "FILECOMP60", "unable to open for READ %s", pathA);
        return -1;
    }
    FILE* b = fopen(pathB, "rb");
    if (!b) {
        fclose(a);
        MsgShowF(s, "FILECOMP55", "unable to open for READ %s", pathB);
        return -1;
    }
    uint8_t bufA[1024], bufB[1024];
    int rc = 0;
    for (;;) {
        size_t ga = fread(bufA, 1, sizeof bufA, a);
        if (ferror(a)) {
            MsgShowF(s, "FILECOMP40", "I/O error reading %s'", pathA);
            rc = -1;
            break;
        }
        size_t gb = fread(bufB, 1, sizeof bufB, b);
        if (ferror(b)) {
            MsgShowF(s, "FILECOMP45", "I/O error reading %s'", pathB);
            rc = -1;
            break;
        }
        if (ga != gb) {
            MsgShowF(s, "FILECOMP50", "bytes read not equal, file A is %s", pathA);
            rc = -1;
            break;
        }
        if (ga == 0) break;
        if (memcmp(bufA, bufB, ga) != 0) {
            rc = 1;
            break;
        }
    }
    fclose(a);
    fclose(b);
    return rc;
}
