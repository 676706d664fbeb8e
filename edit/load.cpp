// File load and record reader. A load never writes to the file: Edit opens it for reading and
// writing only to hold it against other writers.
#include "core/calls.h"
#include "edit/lineprim.h"
#include "edit/clrspec.h"
#include "edit/load.h"

#include <io.h>
#include <share.h>
#include <windows.h>

#include <cassert>
#include <cctype>
#include <cstdio>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/memory.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/vars.h"
#include "core/xlate.h"
#include "core/ui.h"
#include "edit/colorize.h"
#include "edit/editrec.h"
#include "edit/line.h"
#include "edit/profile.h"
#include "edit/save.h"

// Shared by all edits: the reader runs for one edit at a time.
static uint8_t* s_recBuf;      // LOAD_MAX_RECLEN bytes, allocated on first use and kept
static const uint8_t* s_rec;   // the record read: in s_recBuf, or in place in the read buffer (valid
                               // until the next read)
static int s_recLen;
static uint8_t* s_tabBuf;      // TAB expansion output, grown to the largest record seen
static int s_tabCap;

static const int LOAD_PROGRESS_STEP = 1000000;

// Record terminators of strict mode.
enum { TERM_NONE = 0, TERM_CRLF, TERM_LF, TERM_CR, TERM_EBCDIC_LF, TERM_EBCDIC_NL };

static int TermKind(const char* t) {
    if (!strcmp(t, "CR+LF") || !strcmp(t, "ASCII_CRLF")) return TERM_CRLF;
    if (!strcmp(t, "LF") || !strcmp(t, "ASCII_LF")) return TERM_LF;
    if (!strcmp(t, "CR")) return TERM_CR;
    if (!strcmp(t, "EBCDIC_LF")) return TERM_EBCDIC_LF;
    if (!strcmp(t, "EBCDIC_NL")) return TERM_EBCDIC_NL;
    return TERM_NONE;
}

// At the end of a load: records ended by a line end other than the one a save writes (the file's
// first, or the profile's when none fixed it) are written with that one.
static void LineEndsCheck(LoadBuffer* lb, const FileProfile* p) {
    const int written = TermKind(lb->recordTerminator[0] ? lb->recordTerminator : p->AsciiRecordTerminator);
    const int kind = written == TERM_LF || written == TERM_CR ? written : TERM_CRLF;
    if (lb->lineEndsSeen & ~(1u << kind)) lb->loadChanges |= LOAD_CHANGED_LINE_ENDS;
}

// An ASCII line end that ended a record (TERM_CRLF, TERM_LF or TERM_CR): noted among the kinds
// seen, and, when fixes is set and none is known yet, the file's terminator.
static void LineEndTaken(LoadBuffer* lb, int kind, int fixes) {
    lb->lineEndsSeen |= 1u << kind;
    if (!fixes || lb->recordTerminator[0]) return;
    StrCopyField(lb->recordTerminator, kind == TERM_CRLF ? "CR+LF" : kind == TERM_LF ? "LF" : "CR");
}

// The offer of bytes read already, for one path.
static char s_prereadPath[VYN_PATH_MAX];
static const uint8_t* s_prereadBytes;
static uint32_t s_prereadSize;

void LoadPrereadOffer(const char* path, const uint8_t* bytes, uint32_t size) {
    s_prereadBytes = bytes && path ? bytes : nullptr;
    s_prereadSize = s_prereadBytes ? size : 0;
    StrCopyField(s_prereadPath, s_prereadBytes ? path : "");
}

// Whether the load has bytes to come: an open file, or bytes read already.
static inline int LoadHasSource(const LoadBuffer* lb) { return lb->file || lb->memBytes; }

// Up to n bytes of the file into out: from the bytes read already, else from the file.
static size_t LoadRead(LoadBuffer* lb, uint8_t* out, size_t n) {
    if (lb->memBytes) {
        size_t left = lb->memSize - lb->memPos;
        if (n > left) n = left;
        memcpy(out, lb->memBytes + lb->memPos, n);
        lb->memPos += static_cast<uint32_t>(n);
        return n;
    }
    return lb->file ? fread(out, 1, n, lb->file) : 0;
}

// Next raw byte of the file, or -1 at its end (the end-of-file flag is then set).
static inline int RawByte(LoadBuffer* lb) {
    if (lb->bufIndex >= lb->bytesInBuffer) {
        if (!lb->readBuf) {
            lb->readBuf = static_cast<uint8_t*>(MemAlloc(LOAD_READ_BUF_SIZE));
            lb->bufSize = LOAD_READ_BUF_SIZE;
        }
        size_t n = LoadRead(lb, lb->readBuf, static_cast<size_t>(lb->bufSize));
        lb->bytesInBuffer = static_cast<int32_t>(n);
        lb->bufIndex = 0;
        lb->readPos = lb->readBuf;
        lb->bytesRead += static_cast<uint32_t>(n);
        if (n == 0) {
            lb->endOfFile = 1;
            return -1;
        }
    }
    lb->readPos = lb->readBuf + lb->bufIndex + 1;
    return lb->readBuf[lb->bufIndex++];
}

// Next character: narrowed from two bytes for UTF-16 text, else the raw byte; -1 at the end.
static inline int NextChar(EditRecord* edit, LoadBuffer* lb) {
    if (!lb->utf16) return RawByte(lb);
    int b1 = RawByte(lb);
    if (b1 < 0) return -1;
    int b2 = RawByte(lb);
    if (b2 < 0) {
        lb->oddLastByte = 1;  // a lone last byte is no character
        return -1;
    }
    int high = lb->bom[0] == 0xFF ? b2 : b1;
    int low = lb->bom[0] == 0xFF ? b1 : b2;
    if (high != 0) {
        lb->replacedChars++;
        if (edit->mode == 'E') edit->modified = 1;
        return '?';
    }
    return low;
}

int LoadGetByte(EditRecord* edit) {
    LoadBuffer* lb = edit->loadBuffer;
    if (!lb) return 0;
    int c = (edit->profile->Recfm == 'V') ? NextChar(edit, lb) : RawByte(lb);
    return c < 0 ? 0 : c;
}

// A byte of the reader that is read again as the next one.
static inline int ReaderByte(EditRecord* edit, LoadBuffer* lb) {
    if (lb->pushedBack) {
        lb->pushedBack = 0;
        return lb->pushedByte;
    }
    return NextChar(edit, lb);
}
static inline void ReaderPushBack(LoadBuffer* lb, int c) {
    lb->pushedBack = 1;
    lb->pushedByte = c;
}

static void RecBufEnsure() {
    if (!s_recBuf) s_recBuf = static_cast<uint8_t*>(MemAlloc(LOAD_MAX_RECLEN));
}

static void LoadAbort(LoadBuffer* lb);

// Appends a data line made of the given bytes to the edit's line list. A record no line may hold
// (refused with its message) ends the load, and there is no line.
static LineRecord* DataLineAppend(EditRecord* edit, const uint8_t* bytes, int count) {
    LoadBuffer* lb = edit->loadBuffer;
    FileProfile* p = edit->profile;
    LineRecord* line = LineNew(edit, bytes, count);
    if (!line) {
        LoadAbort(lb);
        return nullptr;
    }
    line->type = LINE_DATA;
    if (FileProfIsEbcdic(p)) line->ebcdicText = 1;
    lb->recordsRead++;
    // Behind numbers still to be counted a record's number is too.
    line->lineNumber = edit->renumberPending ? LINE_NUMBER_STALE : lb->recordsRead;
    DListAppend(&edit->lines, LineNode(line));
    ClrSpec* clr = EditClrSpec(edit);
    if (clr && line->textLength > 0) LineColorize(edit, line);
    return line;
}

// 1 when the record holds a control byte other than TAB and form feed (below x'20' in ASCII,
// below the EBCDIC blank x'40' in EBCDIC), as a binary file does.
// Every record of a load is looked at, so sixteen bytes are looked at a time.
static int HoldsControlByte(const uint8_t* rec, int len, int ebcdic) {
    const uint8_t below = ebcdic ? 0x40 : 0x20, tab = ebcdic ? 0x05 : 0x09;
    int i = 0;
#if defined(__SSE2__)
    const __m128i last = _mm_set1_epi8(static_cast<char>(below - 1));
    const __m128i tabs = _mm_set1_epi8(static_cast<char>(tab)), feeds = _mm_set1_epi8(0x0C);
    for (; i + 16 <= len; i += 16) {
        const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rec + i));
        const __m128i low = _mm_cmpeq_epi8(_mm_min_epu8(w, last), w);  // w <= below - 1
        const __m128i kept = _mm_or_si128(_mm_cmpeq_epi8(w, tabs), _mm_cmpeq_epi8(w, feeds));
        if (_mm_movemask_epi8(_mm_andnot_si128(kept, low))) return 1;
    }
#endif
    int found = 0;
    for (; i < len; i++) found |= rec[i] < below && rec[i] != tab && rec[i] != 0x0C;
    return found;
}

void LoadRecordToLine(EditRecord* edit) {
    LoadBuffer* lb = edit->loadBuffer;
    FileProfile* p = edit->profile;
    uint8_t pad = FileProfPadChar(p);
    const uint8_t* rec = s_rec;
    int len = s_recLen;
    // A NUL is a control byte too: only a record holding one is looked at for it.
    if ((lb->loadChanges & (LOAD_HOLDS_CONTROL | LOAD_HOLDS_NUL)) != (LOAD_HOLDS_CONTROL | LOAD_HOLDS_NUL) &&
        HoldsControlByte(rec, len, FileProfIsEbcdic(p))) {
        lb->loadChanges |= LOAD_HOLDS_CONTROL;
        if (memchr(rec, 0, static_cast<size_t>(len))) lb->loadChanges |= LOAD_HOLDS_NUL;
    }
    if (len >= 1 && len <= p->MaxRecLen && lb->recordHasTab && p->TabsIn >= 1) {
        uint8_t tab = FileProfTabChar(p);
        int out = 0;
        for (int i = 0; i < len; i++)
            out = rec[i] == tab ? (out / p->TabsIn + 1) * p->TabsIn : out + 1;
        if (out > p->MaxRecLen) {
            MsgShowOnce(edit->session, &lb->tabMsgShown, "",
                        "File:  %s\n\nTAB expansion would exceed  MaxRecordLength(%d)  in File Profile(%s)\n\nTABs "
                        "retained.",
                        edit->fullName, p->MaxRecLen, p->profileName);
        } else {
            if (out > s_tabCap) {
                if (s_tabBuf) MemFree(s_tabBuf);
                s_tabBuf = static_cast<uint8_t*>(MemAlloc(static_cast<uint32_t>(out)));
                s_tabCap = out;
            }
            int o = 0;
            for (int i = 0; i < len; i++) {
                if (rec[i] == tab) {
                    int stop = (o / p->TabsIn + 1) * p->TabsIn;
                    memset(s_tabBuf + o, pad, static_cast<size_t>(stop - o));
                    o = stop;
                } else {
                    s_tabBuf[o++] = rec[i];
                }
            }
            rec = s_tabBuf;
            len = o;
            lb->loadChanges |= LOAD_CHANGED_TABS;
        }
    }
    char option = p->TrailingBlanksOption[0];
    if (option == 'S' && len > 0 && rec[len - 1] == pad) {
        while (len > 0 && rec[len - 1] == pad) len--;
        lb->loadChanges |= LOAD_CHANGED_BLANKS;
    }
    LineRecord* line = DataLineAppend(edit, rec, len);
    if (line && option == 'P' && LinePadToMaxRecLen(edit, line) != 0) LoadAbort(edit->loadBuffer);
}

// Ends the load: shown after the message of the reason.
static void LoadAbort(LoadBuffer* lb) {
    lb->aborted = 1;
    lb->endOfFile = 1;
}

static void AbortNotify(EditRecord* edit) {
    FileProfile* p = edit->profile;
    MsgShowF(edit->session, "",
             "File:  %s\n\nRecord(%d)  length exceeds  MaxRecordLength(%d)  in FileProfile(%s). File load "
             "terminated.\n\nTo remedy, invoke OPTIONS, item FILE PROFILES, item GENERAL, double-click on "
             "FileProfile(%s)\n\nReview choices for field  'LongRecordOption', or set field  'MaxRecordLength'  to "
             "a value greater than  %d.",
             edit->fullName, edit->loadBuffer->recordsRead + 1, p->MaxRecLen, p->profileName, p->profileName,
             p->MaxRecLen);
    LoadAbort(edit->loadBuffer);
}

// The bytes that the RECFM V reader must look at one by one: terminators, TAB and x'1A'.
static uint8_t s_special[256];
static int s_specialKey = -1;
// The same bytes, each repeated in all eight bytes of a word, for scanning eight bytes at a time
// (unused places repeat the first); a set of more bytes than there are places is scanned byte by byte.
static const int SPECIAL_PATTERNS = 4;
static uint64_t s_specialPattern[SPECIAL_PATTERNS];
static int s_specialByWord;
#if defined(__SSE2__)
static __m128i s_specialVector[SPECIAL_PATTERNS];  // the same, sixteen bytes wide
#endif

static void SpecialBytesSet(int strict, int term, int ascii, int tab, int eofChar) {
    int key = strict | (term << 1) | (ascii << 4) | (tab << 5) | ((eofChar >= 0 ? 1 : 0) << 13);
    if (key == s_specialKey) return;
    s_specialKey = key;
    memset(s_special, 0, sizeof s_special);
    if (strict) {
        if (term == TERM_CRLF || term == TERM_CR) s_special[0x0D] = 1;
        if (term == TERM_LF) s_special[0x0A] = 1;
        if (term == TERM_EBCDIC_LF) s_special[0x25] = 1;
        if (term == TERM_EBCDIC_NL) s_special[0x15] = 1;
    } else if (ascii) {
        s_special[0x0A] = 1;
        s_special[0x0D] = 1;
    }
    s_special[tab & 0xFF] = 1;
    if (eofChar >= 0) s_special[0x1A] = 1;
    int n = 0;
    for (int b = 0; b < 256; b++) {
        if (!s_special[b]) continue;
        if (n < SPECIAL_PATTERNS) s_specialPattern[n] = 0x0101010101010101ull * static_cast<uint64_t>(b);
        n++;
    }
    for (int k = n; k < SPECIAL_PATTERNS; k++) s_specialPattern[k] = s_specialPattern[0];
    s_specialByWord = n <= SPECIAL_PATTERNS;
#if defined(__SSE2__)
    for (int k = 0; k < SPECIAL_PATTERNS; k++)
        s_specialVector[k] = _mm_set1_epi64x(static_cast<long long>(s_specialPattern[k]));
#endif
}

// Length of the run of ordinary bytes at the start of b (at most count bytes): sixteen or eight
// bytes at a time are skipped while none of them equals a special byte, the rest is looked at
// byte by byte.
static int OrdinaryRun(const uint8_t* b, int count) {
    int i = 0;
    if (s_specialByWord) {
#if defined(__SSE2__)
        const __m128i p0 = s_specialVector[0], p1 = s_specialVector[1];
        const __m128i p2 = s_specialVector[2], p3 = s_specialVector[3];
        while (i + 16 <= count) {
            const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
            const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(w, p0), _mm_cmpeq_epi8(w, p1)),
                                             _mm_or_si128(_mm_cmpeq_epi8(w, p2), _mm_cmpeq_epi8(w, p3)));
            const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hit));
            if (mask) return i + __builtin_ctz(mask);
            i += 16;
        }
#endif
        const uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
        while (i + 8 <= count) {
            uint64_t w;
            memcpy(&w, b + i, sizeof w);
            uint64_t hit = 0;
            for (int k = 0; k < SPECIAL_PATTERNS; k++) {
                uint64_t t = w ^ s_specialPattern[k];  // a zero byte where w holds the special byte
                hit |= (t - ones) & ~t & highs;
            }
            if (hit) break;
            i += 8;
        }
    }
    while (i < count && !s_special[b[i]]) i++;
    return i;
}

// A record that lies whole in the read buffer, with the terminator that ends it, and holds no
// byte needing a closer look: taken in place, without a copy, and 1 is returned. Anything else
// (TAB, x'1A', a terminator not yet in the buffer, a record reaching the length limit, a CR that
// strict CR+LF may take as data) is left unread for the byte-by-byte reader: 0 is returned.
static int RecordInPlaceV(LoadBuffer* lb, int strict, int term, int ascii, int limit) {
    const uint8_t* b = lb->readBuf + lb->bufIndex;
    const int inBuffer = lb->bytesInBuffer - lb->bufIndex;
    const int window = inBuffer < limit + 1 ? inBuffer : limit + 1;  // a record of exactly limit bytes too
    const int i = OrdinaryRun(b, window);
    if (i >= window) return 0;
    const int c = b[i];
    int used;  // record and terminator
    if (strict) {
        if ((term == TERM_LF && c == 0x0A) || (term == TERM_CR && c == 0x0D) ||
            (term == TERM_EBCDIC_LF && c == 0x25) || (term == TERM_EBCDIC_NL && c == 0x15))
            used = i + 1;
        else if (term == TERM_CRLF && c == 0x0D && i + 1 < inBuffer && b[i + 1] == 0x0A)
            used = i + 2;
        else
            return 0;
    } else if (ascii && c == 0x0A) {
        LineEndTaken(lb, TERM_LF, 1);
        used = i + 1;
    } else if (ascii && c == 0x0D && i + 1 < inBuffer) {
        const int next = b[i + 1];
        if (next == 0x0A) {
            LineEndTaken(lb, TERM_CRLF, 1);
            used = i + 2;
        } else {
            // The byte after a lone CR begins the next record.
            LineEndTaken(lb, TERM_CR, next != 0x0C);
            used = i + 1;
        }
    } else {
        return 0;
    }
    s_rec = b;
    s_recLen = i;
    lb->bufIndex += used;
    lb->readPos = lb->readBuf + lb->bufIndex;
    return 1;
}

// Reads one RECFM V record, in place when it lies whole in the read buffer, else into the record
// buffer. Returns 1 when a record is ready, 0 when there is none (end of file or abort).
static int ReadRecordV(EditRecord* edit) {
    LoadBuffer* lb = edit->loadBuffer;
    FileProfile* p = edit->profile;
    const int ascii = !FileProfIsEbcdic(p);
    const uint8_t pad = FileProfPadChar(p);
    const int tab = FileProfTabChar(p);
    const int strict = p->BOOLreadeorstrict && lb->recordTerminator[0];
    const int term = strict ? TermKind(lb->recordTerminator) : TERM_NONE;
    const int eofChar = p->BOOLeofread ? 0x1A : -1;
    s_rec = s_recBuf;
    s_recLen = 0;
    lb->recordHasTab = 0;
    SpecialBytesSet(strict, term, ascii, tab, eofChar);
    if (!lb->pushedBack && !lb->utf16 && lb->bufIndex < lb->bytesInBuffer) {
        const int limit = p->MaxRecLen < LOAD_MAX_RECLEN ? p->MaxRecLen : LOAD_MAX_RECLEN;
        if (RecordInPlaceV(lb, strict, term, ascii, limit)) return 1;
    }
    for (;;) {
        // Runs of ordinary bytes go straight from the read buffer into the record.
        int limit = p->MaxRecLen < LOAD_MAX_RECLEN ? p->MaxRecLen : LOAD_MAX_RECLEN;
        if (!lb->pushedBack && !lb->utf16 && lb->bufIndex < lb->bytesInBuffer && s_recLen < limit) {
            const uint8_t* b = lb->readBuf + lb->bufIndex;
            int avail = lb->bytesInBuffer - lb->bufIndex;
            if (avail > limit - s_recLen) avail = limit - s_recLen;
            int i = OrdinaryRun(b, avail);
            memcpy(s_recBuf + s_recLen, b, static_cast<size_t>(i));
            s_recLen += i;
            lb->bufIndex += i;
            lb->readPos = lb->readBuf + lb->bufIndex;
            if (i == avail) continue;
        }
        int c = ReaderByte(edit, lb);
        if (c < 0) {  // end of file
            if (s_recLen > 0) lb->loadChanges |= LOAD_CHANGED_LINE_END;
            break;
        }
        if (c == eofChar) {
            lb->endOfFile = 1;
            // What follows the byte is not read, and the byte itself is written back only when
            // the profile writes one.
            if (!p->BOOLeofwrite || lb->bufIndex < lb->bytesInBuffer || lb->bytesRead < lb->fileSize)
                lb->loadChanges |= LOAD_CHANGED_EOF_BYTE;
            break;
        }
        if (strict) {
            if ((term == TERM_LF && c == 0x0A) || (term == TERM_CR && c == 0x0D) ||
                (term == TERM_EBCDIC_LF && c == 0x25) || (term == TERM_EBCDIC_NL && c == 0x15))
                return 1;
            if (term == TERM_CRLF && c == 0x0D) {
                int next = ReaderByte(edit, lb);
                if (next == 0x0A) return 1;
                if (next >= 0) ReaderPushBack(lb, next);
            }
        } else if (ascii) {
            if (c == 0x0A) {
                LineEndTaken(lb, TERM_LF, 1);
                return 1;
            }
            if (c == 0x0D) {
                int next = ReaderByte(edit, lb);
                if (next == 0x0A) {
                    LineEndTaken(lb, TERM_CRLF, 1);
                } else {
                    if (next >= 0) ReaderPushBack(lb, next);
                    LineEndTaken(lb, TERM_CR, next != 0x0C);
                }
                return 1;
            }
        }
        if (c == tab && p->TabsIn != 0) lb->recordHasTab = 1;
        if (s_recLen < p->MaxRecLen && s_recLen < LOAD_MAX_RECLEN) {
            s_recBuf[s_recLen++] = static_cast<uint8_t>(c);
            continue;
        }
        if (s_recLen >= LOAD_MAX_RECLEN) {
            if (p->MaxRecordOption[0] == 'F') {
                ReaderPushBack(lb, c);
                lb->foldedAtAbsMax++;
                return 1;
            }
            MsgShowF(edit->session, "",
                     "File:  %s\n\nRecord(%d)  length exceeds absolute max of  %d. File load terminated.\n\nTo "
                     "remedy, invoke OPTIONS, item FILE PROFILES, item GENERAL, double-click on "
                     "FileProfile(%s)\n\nSet field  'MaxRecordOption'  to  'Fold'",
                     edit->fullName, lb->recordsRead + 1, LOAD_MAX_RECLEN, p->profileName);
            LoadAbort(lb);
            return 0;
        }
        switch (p->LongRecordOption[0]) {
        case 'A':
            p->MaxRecLen++;
            lb->maxRecLenSound = p->MaxRecLen;
            s_recBuf[s_recLen++] = static_cast<uint8_t>(c);
            continue;
        case 'F':
            ReaderPushBack(lb, c);
            lb->foldedAtMaxRecLen++;
            return 1;
        case 'I':
            if (c == pad) {
                s_recBuf[s_recLen++] = pad;
                continue;
            }
            StrCopyField(p->LongRecordOption, "Notify");
            AbortNotify(edit);
            return 0;
        default:
            AbortNotify(edit);
            return 0;
        }
    }
    return s_recLen > 0 ? 1 : 0;
}

// Reads count raw bytes; returns how many were read before the end of the file.
static int RawBytes(LoadBuffer* lb, uint8_t* out, int count) {
    int got = 0;
    while (got < count) {
        if (lb->bufIndex >= lb->bytesInBuffer) {
            int c = RawByte(lb);
            if (c < 0) break;
            out[got++] = static_cast<uint8_t>(c);
            continue;
        }
        int take = lb->bytesInBuffer - lb->bufIndex;
        if (take > count - got) take = count - got;
        memcpy(out + got, lb->readBuf + lb->bufIndex, static_cast<size_t>(take));
        lb->bufIndex += take;
        lb->readPos = lb->readBuf + lb->bufIndex;
        got += take;
    }
    return got;
}

// Reads and compares static bytes; 1 when they match, 0 at the end of the file, -1 on a difference.
static int StaticCheck(LoadBuffer* lb, const uint8_t* expected, int count) {
    uint8_t got[8];
    int n = RawBytes(lb, got, count);
    if (n == 0) return 0;
    if (n < count || memcmp(got, expected, static_cast<size_t>(count)) != 0) return -1;
    return 1;
}

// Reads one RDP record, in place when it lies whole in the read buffer, else into the record buffer:
// 1 when a record is ready, 0 at the end or on abort. intel: the length field is little-endian.
static int ReadRecordRdp(EditRecord* edit, int intel) {
    LoadBuffer* lb = edit->loadBuffer;
    FileProfile* p = edit->profile;
    int number = lb->recordsRead + 1;
    s_rec = s_recBuf;
    s_recLen = 0;
    int atStart = 1;  // nothing of this record was read yet
    if (lb->staticBeforeLen > 0) {
        int r = StaticCheck(lb, lb->staticBefore, lb->staticBeforeLen);
        if (r == 0) return 0;
        if (r < 0) {
            MsgShowF(edit->session, "",
                     "Record %d, static data expected before Record Length field was not found.\n\nFile load aborted.",
                     number);
            LoadAbort(lb);
            return 0;
        }
        atStart = 0;
    }
    uint8_t field[2];
    int n = RawBytes(lb, field, 2);
    if (n < 2) {
        if (n == 1 || !atStart) {
            // The file ends inside the record's prefix: there is no record to make of it.
            lb->endOfFile = 1;
        }
        return 0;
    }
    int value = intel ? (field[0] | (field[1] << 8)) : ((field[0] << 8) | field[1]);
    if (lb->staticAfterLen > 0) {
        int r = StaticCheck(lb, lb->staticAfter, lb->staticAfterLen);
        if (r != 1) {
            MsgShowF(edit->session, "",
                     "Record %d, static data expected after Record Length field was not found.\n\nFile load aborted.",
                     number);
            LoadAbort(lb);
            return 0;
        }
    }
    int length = value - p->RDPAddToReclen;
    if (length < 0) {
        // A damaged length field: taken as unsigned it would claim up to 64 KB of the next records.
        MsgShowF(edit->session, "",
                 "Record %d, Record Length field (%d) is smaller than RDPAddToReclen (%d).\n\nFile load aborted.",
                 number, value, p->RDPAddToReclen);
        LoadAbort(lb);
        return 0;
    }
    length &= 0xFFFF;
    if (length <= lb->bytesInBuffer - lb->bufIndex) {
        // The whole record is in the read buffer: taken in place.
        s_rec = lb->readBuf + lb->bufIndex;
        s_recLen = length;
        lb->bufIndex += length;
        lb->readPos = lb->readBuf + lb->bufIndex;
    } else {
        s_recLen = RawBytes(lb, s_recBuf, length);
    }
    if (s_recLen > p->MaxRecLen) {
        p->MaxRecLen = s_recLen;
        // A record cut short by the end of the file is damaged: its length is for this edit only.
        if (s_recLen == length) lb->maxRecLenSound = s_recLen;
    }
    return 1;
}

// After each record: a session short of memory ends the load. Returns 1 when it did.
// A load that would take the program past the line commands keep clear of stops there: the edit
// holds what was read, in View (it can never be saved over the whole file), and the session goes on.
static int OutOfRamAbort(EditRecord* edit) {
    if (!edit->session->outOfRam && g_memAccounting.bytesInUse <= MemCommandLine()) return 0;
    MsgShowF(edit->session, "", "File load aborted due to  'Out of RAM'  condition:\n\n%s", edit->fullName);
    LoadAbort(edit->loadBuffer);
    return 1;
}

// RECFM F: one read of the chunk buffer, cut into records of exactly MaxRecLen bytes.
static void ReadChunkF(EditRecord* edit) {
    LoadBuffer* lb = edit->loadBuffer;
    FileProfile* p = edit->profile;
    int m = p->MaxRecLen;
    if (m < 1) m = 1;
    if (!lb->readBuf) {
        long chunk = static_cast<long>(m) * LOAD_CHUNK_RECORDS;
        if (chunk < LOAD_CHUNK_MIN_BYTES) chunk = (LOAD_CHUNK_MIN_BYTES / m) * m;
        if (chunk > LOAD_MAX_RECLEN) chunk = (LOAD_MAX_RECLEN / m) * m;
        if (chunk < m) chunk = m;
        lb->bufSize = static_cast<int32_t>(chunk);
        lb->readBuf = static_cast<uint8_t*>(MemAlloc(static_cast<uint32_t>(chunk)));
    }
    size_t n = LoadRead(lb, lb->readBuf, static_cast<size_t>(lb->bufSize));
    lb->bytesInBuffer = static_cast<int32_t>(n);
    lb->bufIndex = 0;
    lb->readPos = lb->readBuf;
    lb->bytesRead += static_cast<uint32_t>(n);
    if (n < static_cast<size_t>(lb->bufSize)) lb->endOfFile = 1;
    for (size_t off = 0; off < n; off += static_cast<size_t>(m)) {
        int len = static_cast<int>(n - off < static_cast<size_t>(m) ? n - off : static_cast<size_t>(m));
        LineRecord* line = DataLineAppend(edit, lb->readBuf + off, len);
        if (!line) return;
        if (len < m) {
            if (LinePad(edit, line, m) != 0) {
                LoadAbort(lb);
                return;
            }
            if (edit->mode == 'E')
                MsgShowF(edit->session, "",
                         "RecordFormat=Fixed,  RecordLength=%d,  Last record is short.\n\nActual record length does "
                         "not match File Profile.\n\nSee OPTIONS, item FILE PROFILES, edit File Profile  %s,  set "
                         "field 'RecordLength' to evenly divide file size.\n\n%s",
                         m, p->profileName, edit->fullName);
        }
        if (OutOfRamAbort(edit)) return;
    }
}

static int DigitValue(int c, int ebcdic) {
    if (ebcdic) return (c >= 0xF0 && c <= 0xF9) ? c - 0xF0 : -1;
    return (c >= '0' && c <= '9') ? c - '0' : -1;
}

// Sequence numbers of a numbered file: present, digits only, ascending.
static void SequenceCheck(EditRecord* edit) {
    FileProfile* p = edit->profile;
    if (p->NumberType == NUMTYPE_NONE || p->NumberAuto == NUMAUTO_NONE) return;
    int from = p->NumberColStart, to = p->NumberColEnd;
    long long previous = 0;
    for (LineRecord* line = LineFirst(&edit->lines); line; line = line->next) {
        if (line->type != LINE_DATA) continue;
        int ok = from >= 1 && to >= from && line->textLength >= to;
        long long number = 0;
        for (int c = from; ok && c <= to; c++) {
            int d = DigitValue(line->Text()[c - 1], FileProfIsEbcdic(p));
            if (d < 0)
                ok = 0;
            else if (number < 100000000000000LL)
                number = number * 10 + d;
        }
        if (ok && number <= previous) ok = 0;
        if (!ok) {
            if (edit->mode != 'B')
                MsgShowF(edit->session, "",
                         "Line numbers not valid, total lines = %d, check File Profile '%s',\nfields 'NumberType', "
                         "'NumberAuto', 'NumberStart', and 'NumberIncrement'.\n\nRecommend full renumber.",
                         edit->loadBuffer->recordsRead, p->profileName);
            return;
        }
        previous = number;
    }
}

static void EndOfFileReports(EditRecord* edit) {
    LoadBuffer* lb = edit->loadBuffer;
    SessionContext* s = edit->session;
    if (lb->oddLastByte) {
        // No line holds the lone byte, so a SAVE would drop it: an Edit becomes a Browse.
        const int toBrowse = edit->mode == 'E';
        if (toBrowse) {
            edit->mode = 'B';
            edit->modified = 0;
        }
        MsgShowF(s, "",
                 "File is in Unicode format (UTF-16), but its length is an odd number of bytes: the last byte is no "
                 "whole character and is not shown.\n\n%s%s",
                 edit->fullName,
                 toBrowse ? "\n\nSo that a SAVE can not lose it, the file is opened in BROWSE mode." : "");
    }
    if (lb->replacedChars > 0) {
        char text[MSG_TEXT_MAX + 1];
        int n = snprintf(text, sizeof text,
                         "File is in Unicode format (UTF-16).\n%d  characters with value greater than  x'FF'  were "
                         "replaced with  '?'.\n\n%s\n\n",
                         lb->replacedChars, edit->fullName);
        if (edit->mode == 'E') {
            if (n > 0 && n < static_cast<int>(sizeof text))
                snprintf(text + n, sizeof text - static_cast<size_t>(n), "%s",
                         "If you SAVE this file on exit from Edit, characters replaced with  '?'  will remain  "
                         "'?'.\n\nTo switch to View mode, click on 'Yes'.\n\nTo continue in Edit mode, click on 'No'.");
            if (MsgAskYesNo(s, text) == UI_ANSWER_YES) {
                edit->mode = 'V';
                edit->modified = 0;
            }
        } else {
            MsgShow(s, "", text);
        }
    }
    if (s->quietLoad) return;
    if (lb->foldedAtAbsMax > 0)
        MsgShowF(s, "",
                 "File:  %s\n\n%d  records exceeded the absolute max record length of  %d.\n\nThese records were "
                 "folded during file load.\n\nWARNING:  If you SAVE a file with folded records, they become "
                 "permanently folded.",
                 edit->fullName, lb->foldedAtAbsMax, LOAD_MAX_RECLEN);
    if (lb->foldedAtMaxRecLen > 0)
        MsgShowF(s, "",
                 "%s\n\nOn load  %d  records were folded at File Profile MaxRexLength  %d\n\nWARNING:  If you SAVE a "
                 "file with folded records, they become permanently folded.",
                 edit->fullName, lb->foldedAtMaxRecLen, edit->profile->MaxRecLen);
}

void FileLoadClose(EditRecord* edit) {
    LoadBuffer* lb = edit ? edit->loadBuffer : nullptr;
    if (lb && lb->file) {
        fclose(lb->file);
        lb->file = nullptr;
    }
    if (lb) lb->memBytes = nullptr;
}

void LoadBufferFree(LoadBuffer* lb) {
    if (!lb) return;
    if (lb->file) fclose(lb->file);
    if (lb->readBuf) MemFree(lb->readBuf);
    MemFree(lb);
}

// Writes a MaxRecLen that sound records raised to the profile file, with the right bound when it
// followed; the length of a damaged record and the other changes a load makes to the profile in
// memory stay with this edit.
static void MaxRecLenRemember(EditRecord* edit) {
    LoadBuffer* lb = edit->loadBuffer;
    if (lb->maxRecLenSound < 1) return;
    assert(lb->maxRecLenSound <= edit->profile->MaxRecLen);  // sound records raised it at most as far
    FileProfile kept = *edit->profile;
    if (kept.MaxRecLen != lb->maxRecLenSound) {  // a damaged record raised it further
        if (kept.boundsRight == kept.MaxRecLen) kept.boundsRight = lb->maxRecLenSound;
        kept.MaxRecLen = lb->maxRecLenSound;
    }
    kept.BOOLreadeorstrict = lb->readEorStrictAtStart;
    FileProfWrite(edit->session, &kept, 1);
    lb->maxRecLenSound = 0;
}

static void BottomLineAppend(EditRecord* edit) {
    LineRecord* line = LineNew(edit, LINE_TEXT_BOTTOM, static_cast<int>(strlen(LINE_TEXT_BOTTOM)));
    line->type = LINE_BOTTOM;
    DListAppend(&edit->lines, LineNode(line));
}

int FileLoadChunk(EditRecord* edit) {
    LoadBuffer* lb = edit ? edit->loadBuffer : nullptr;
    if (!lb || !LoadHasSource(lb) || lb->endOfFile) return 0;
    SessionContext* s = edit->session;
    FileProfile* p = edit->profile;
    if (!lb->staticsReady) {
        lb->staticsReady = 1;
        lb->maxRecLenAtStart = p->MaxRecLen;
        lb->readEorStrictAtStart = p->BOOLreadeorstrict;
    }
    if (FileProfIsEbcdic(p)) {
        p->BOOLreadeorstrict = 1;
        StrCopyField(lb->recordTerminator, p->EbcdicRecordTerminator);
    }
    if (p->Recfm == 'R') {
        lb->staticBeforeLen = lb->staticAfterLen = 0;
        if (p->RDPStaticBefore[0] && p->RDPStaticBefore[0] != 'N') {
            int n = 0;
            HexToBytes(p->RDPStaticBefore, lb->staticBefore, &n);
            lb->staticBeforeLen = n;
        }
        if (p->RDPStaticAfter[0] && p->RDPStaticAfter[0] != 'N') {
            int n = 0;
            HexToBytes(p->RDPStaticAfter, lb->staticAfter, &n);
            lb->staticAfterLen = n;
        }
    }
    RecBufEnsure();
    if (p->Recfm == 'V' && !lb->bomChecked) {
        lb->bomChecked = 1;
        if (lb->fileSize > 2) {
            int b1 = RawByte(lb);
            int b2 = b1 < 0 ? -1 : RawByte(lb);
            if (b2 >= 0) {
                lb->bom[0] = static_cast<uint8_t>(b1);
                lb->bom[1] = static_cast<uint8_t>(b2);
                if ((b1 == 0xFF && b2 == 0xFE) || (b1 == 0xFE && b2 == 0xFF)) {
                    lb->utf16 = 1;
                    lb->loadCompletely = 1;
                } else {
                    lb->bufIndex -= 2;  // both bytes came with the first read: read them again as data
                    lb->readPos = lb->readBuf + lb->bufIndex;
                }
            }
        }
    }
    if (p->Recfm == 'F') {
        ReadChunkF(edit);
    } else if (p->Recfm == 'V' || p->Recfm == 'R') {
        const int intel = strcmp(p->RDPReclenByteOrder, "Intel") == 0;
        for (int made = 0; made < LOAD_CHUNK_RECORDS && !lb->endOfFile;) {
            int ready = p->Recfm == 'V' ? ReadRecordV(edit) : ReadRecordRdp(edit, intel);
            if (ready) {
                if (p->Recfm == 'V') {
                    if (p->LongRecordOption[0] == 'I' && s_recLen > p->MaxRecLen) s_recLen = p->MaxRecLen;
                    LoadRecordToLine(edit);
                } else {
                    DataLineAppend(edit, s_rec, s_recLen);
                }
                made++;
                OutOfRamAbort(edit);
            } else if (!lb->aborted && !lb->endOfFile) {
                lb->endOfFile = 1;
            }
        }
    } else {
        MsgShowF(s, "", "RECFM=%c unknown.", p->Recfm);
        lb->endOfFile = 1;
    }

    if (lb->endOfFile) {
        BottomLineAppend(edit);
        if (!lb->aborted) SequenceCheck(edit);
        if (!lb->aborted && p->Recfm == 'V' && !FileProfIsEbcdic(p)) LineEndsCheck(lb, p);
    }
    if (lb->aborted) {
        edit->modified = 0;
        if (edit->mode == 'E') edit->mode = 'V';
        FileLoadClose(edit);
    } else if (lb->endOfFile) {
        EndOfFileReports(edit);
    }
    // A longer record raised MaxRecLen: the bounds follow it, and once the whole file has been
    // read soundly the profile of the file type learns it.
    if (p->MaxRecLen != lb->maxRecLenAtStart) {
        if (p->boundsRight == lb->maxRecLenAtStart) p->boundsRight = p->MaxRecLen;
        lb->maxRecLenAtStart = p->MaxRecLen;
    }
    if (lb->endOfFile && !lb->aborted) MaxRecLenRemember(edit);
    if (lb->aborted) return -1;
    return lb->endOfFile ? 0 : 1;
}

int FileLoadAll(EditRecord* edit) {
    LoadBuffer* lb = edit ? edit->loadBuffer : nullptr;
    if (!lb || lb->endOfFile) return 0;
    SessionContext* s = edit->session;
    int titleShown = 0;
    // A large rest to read: fresh memory is made ready beside the reading.
    const int ahead = lb->fileSize > lb->bytesRead && lb->fileSize - lb->bytesRead >= LOAD_AHEAD_MIN_BYTES;
    if (ahead) MemFreshAhead(1);
    int r;
    do {
        r = FileLoadChunk(edit);
        if (!s->noDsnUpdate && lb->bytesRead >= static_cast<uint32_t>(lb->lastReportedBytes) + LOAD_PROGRESS_STEP) {
            lb->lastReportedBytes = static_cast<int32_t>(lb->bytesRead);
            char title[VYN_PATH_MAX + 64];
            snprintf(title, sizeof title, "Loading:  %s  FileBytes=%uMeg", edit->fileName,
                     lb->bytesRead / LOAD_PROGRESS_STEP);
            CallMainTitleUpdate(s, title);
            titleShown = 1;
        }
    } while (r == 1);
    if (ahead) MemFreshAhead(0);
    if (titleShown) CallMainTitleUpdate(s, nullptr);
    return r;
}

void NetDriveMap(SessionContext* s, const char* fileName, char* out, size_t outSize) {
    const char* p = fileName;
    if (*p == '"') p++;
    if (*p == '\'') p++;
    if (isalpha(static_cast<unsigned char>(p[0])) && p[1] == ':' && p[2] == '\\') {
        char letter = AsciiUpper(p[0]);
        if (letter >= 'D' && letter <= 'Z') {
            char name[32];
            snprintf(name, sizeof name, "ZMAPNETWORKDRIVE.%c", letter);
            const char* value = VarGet(s, name);
            if (value && value[0] == '\\' && value[1] == '\\') {
                int n = snprintf(out, outSize, "%s%s", value, p + 2);
                if (n >= 0 && static_cast<size_t>(n) < outSize) return;
            }
        }
    }
    StrCopyField(out, outSize, fileName);
}

// Caps AUTO: on when the data lines hold at least one letter and no small letter.
static void CapsAuto(EditRecord* edit) {
    FileProfile* p = edit->profile;
    int letter = 0;
    for (LineRecord* line = LineFirst(&edit->lines); line; line = line->next) {
        if (line->type != LINE_DATA) continue;
        for (int i = 0; i < line->textLength; i++) {
            unsigned int c = line->Text()[i];
            if (FileProfIsEbcdic(p) ? EbcdicIsLower(c) : (c < 128 && islower(static_cast<int>(c)))) return;
            if (FileProfIsEbcdic(p) ? EbcdicIsAlpha(c) : (c < 128 && isalpha(static_cast<int>(c)))) letter = 1;
        }
    }
    if (letter) {
        p->capsInEffect = 1;
        MsgShow(edit->session, "", "All alpha characters are upcase, CAPS set ON.");
    }
}

void DiskStateRead(DiskState* d, const char* path) {
    WIN32_FILE_ATTRIBUTE_DATA a;
    d->known = GetFileAttributesExA(path, GetFileExInfoStandard, &a) ? 1 : 0;
    d->writeTime = d->known ? (static_cast<uint64_t>(a.ftLastWriteTime.dwHighDateTime) << 32) | a.ftLastWriteTime.dwLowDateTime : 0;
    d->size = d->known ? (static_cast<uint64_t>(a.nFileSizeHigh) << 32) | a.nFileSizeLow : 0;
}

int EditFileOpen(EditRecord* edit) {
    SessionContext* s = edit->session;
    FileProfile* p = edit->profile;
    long maxOption = VarGetInt(s, "ZFLIST.OPTION.MAXRECLEN");
    if (maxOption >= 1) {
        if (maxOption > LOAD_MAX_RECLEN) maxOption = LOAD_MAX_RECLEN;
        if (p->boundsRight == p->MaxRecLen) p->boundsRight = static_cast<int32_t>(maxOption);
        p->MaxRecLen = static_cast<int32_t>(maxOption);
    }
    edit->horizOffset = p->Offset;
    char mapped[VYN_PATH_MAX];
    NetDriveMap(s, edit->fullName, mapped, sizeof mapped);
    LoadBuffer* lb = MemNew<LoadBuffer>();
    edit->loadBuffer = lb;

    // A quiet Browse of a file whose bytes were read already takes them: nothing to open.
    if (s->quietLoad && edit->mode == 'B' && s_prereadBytes &&
        (_stricmp(s_prereadPath, mapped) == 0 || _stricmp(s_prereadPath, edit->fullName) == 0)) {
        lb->memBytes = s_prereadBytes;
        lb->memSize = s_prereadSize;
        lb->fileSize = s_prereadSize;
        lb->loadCompletely = 1;
        LoadPrereadOffer(nullptr, nullptr, 0);
        if (FileLoadAll(edit) == -1) goto fail;
        FileLoadClose(edit);
        goto opened;
    }
    WIN32_FILE_ATTRIBUTE_DATA info;
    if (GetFileAttributesExA(mapped, GetFileExInfoStandard, &info)) {
        if (_access(mapped, 4) != 0) {
            MsgShowF(s, "FILE10", "Access denied:\n%s", mapped);
            goto fail;
        }
        if (edit->mode == 'E' && _access(mapped, 6) != 0) lb->loadCompletely = 1;
        lb->fileSize = info.nFileSizeLow;
        if (edit->mode == 'B' || edit->mode == 'V') {
            lb->file = _fsopen(mapped, "rb", _SH_DENYNO);
            if (!lb->file) {
                MsgShowF(s, "", "File exists but unable to open for BROWSE:\n%s", mapped);
                goto fail;
            }
            lb->loadCompletely = 1;
        } else {
            lb->file = _fsopen(mapped, "r+b", _SH_DENYWR);
            if (!lb->file) {
                lb->file = _fsopen(mapped, "rb", _SH_DENYNO);
                if (!lb->file) {
                    MsgShowF(s, "", "File exists but unable to open:\n%s", mapped);
                    goto fail;
                }
                edit->mode = 'V';
                lb->loadCompletely = 1;
                MsgShowF(s, "FILE20",
                         "Access denied:\n\n%s\n\nYou are now in VIEW mode.\n\nYou can modify in memory but you can "
                         "not SAVE.\n\nUse SAVEAS to save under a different name.",
                         edit->fullName);
            }
        }
        // A comment that spans lines colours the lines below it only when they are read after it.
        if (edit->mode == 'E' && !lb->loadCompletely &&
            ((p->clrEdit && p->clrEdit->beginLength > 0) || (p->Recfm == 'V' && p->LongRecordOption[0] == 'A') ||
             !VarIsTrue(s, "ZEDIT.VIRTUALLOAD")))
            lb->loadCompletely = 1;
        if (!lb->loadCompletely) {
            int r = FileLoadChunk(edit);
            if (r == -1) goto fail;
            if (lb->utf16) lb->loadCompletely = 1;
        }
        if (lb->loadCompletely && FileLoadAll(edit) == -1) goto fail;
        if (edit->mode != 'E' || !edit->writeLock) {
            if (edit->mode != 'E' || lb->endOfFile) FileLoadClose(edit);
        }
    } else {
        DWORD err = GetLastError();
        if (err != ERROR_FILE_NOT_FOUND && err != ERROR_PATH_NOT_FOUND) {
            MsgShowF(s, "FILE10", "Access denied:\n%s", mapped);
            goto fail;
        }
        edit->newFile = 1;
        if (edit->mode == 'B' || edit->mode == 'V') {
            MsgShowF(s, "", "File does not exist or has length 0:\n\n%s", mapped);
            goto fail;
        }
        lb->file = _fsopen(mapped, "wb", _SH_DENYWR);
        if (!lb->file) {
            MsgShowF(s, "", "Unable to open new file:\n%s", mapped);
            goto fail;
        }
        lb->endOfFile = 1;
        if (p->BOOLnewfileUTF16 && p->Recfm == 'V') {
            lb->utf16 = 1;
            lb->bom[0] = 0xFF;
            lb->bom[1] = 0xFE;
        }
        BottomLineAppend(edit);
        if (!edit->writeLock) FileLoadClose(edit);
    }

opened:
    p->capsInEffect = p->CapsMode == CAPS_ON ? 1 : 0;
    if (p->CapsMode == CAPS_AUTO && !s->noDsnUpdate && edit->mode != 'B') {
        if (FileLoadAll(edit) == -1) goto fail;
        if (lb->endOfFile && (edit->mode != 'E' || !edit->writeLock)) FileLoadClose(edit);
        CapsAuto(edit);
    }
    DiskStateRead(&lb->disk, mapped);
    // A background browse (a multi-file FIND) never writes the file and makes no load reports:
    // what an unfinished save left beside it is told when the file is opened to be seen or saved.
    // Looking for those names costs a search of the folder per file on some systems.
    if (!(s->quietLoad && edit->mode == 'B')) UnfinishedSaveReport(s, mapped);
    return 0;

fail:
    FileLoadClose(edit);
    return -1;
}

// ---------------------------------------------------------------------------------------------
// What the load changed

// What each change of the load is called in the title, in the order the first save tells them
// (the bytes dropped first: the pop-up shows six lines).
static const struct {
    uint32_t bit;
    const char* shortText;
} kLoadChanges[] = {
    {LOAD_CHANGED_EOF_BYTE, "read up to x'1A'"}, {LOAD_CHANGED_LINE_ENDS, "line ends changed"},
    {LOAD_CHANGED_TABS, "TABs expanded"},        {LOAD_CHANGED_BLANKS, "blanks stripped"},
    {LOAD_CHANGED_LINE_END, "line end added"},
};

static uint32_t LoadChangesUntold(const EditRecord* edit) {
    const LoadBuffer* lb = edit ? edit->loadBuffer : nullptr;
    return lb && !lb->loadChangesTold ? lb->loadChanges : 0;
}

void LoadChangesShort(const EditRecord* edit, char* out, size_t size) {
    assert(out && size > 0);
    out[0] = 0;
    const uint32_t c = LoadChangesUntold(edit);
    if (!(c & ~(LOAD_HOLDS_CONTROL | LOAD_HOLDS_NUL))) return;
    const uint32_t seen = edit->loadBuffer->lineEndsSeen;
    const bool mixed = (seen & (seen - 1)) != 0;
    // A file that holds NUL bytes is named as such beside its changes.
    size_t used = c & LOAD_HOLDS_NUL ? static_cast<size_t>(snprintf(out, size, "NUL bytes")) : 0;
    for (const auto& change : kLoadChanges) {
        if (!(c & change.bit) || used >= size) continue;
        const char* text = change.bit == LOAD_CHANGED_LINE_ENDS && mixed ? "mixed line ends" : change.shortText;
        const int n = snprintf(out + used, size - used, "%s%s", used ? ", " : "", text);
        if (n > 0) used += static_cast<size_t>(n);
    }
}

int LoadChangesAsk(EditRecord* edit) {
    const uint32_t c = LoadChangesUntold(edit);
    if (!(c & ~(LOAD_HOLDS_CONTROL | LOAD_HOLDS_NUL))) return 1;
    const FileProfile* p = edit->profile;
    LoadBuffer* lb = edit->loadBuffer;
    const char* written = lb->recordTerminator[0] ? lb->recordTerminator : p->AsciiRecordTerminator;
    // More than one kind of line end ended the records.
    const bool mixed = (lb->lineEndsSeen & (lb->lineEndsSeen - 1)) != 0;
    char question[MSG_TEXT_MAX + 1];
    snprintf(question, sizeof question,
             "File:  %s\n\nThe load changed bytes that this save would write so (keywords of File Profile(%s)):\n"
             "%s%s%s%s%s%s%s%s%s%s\n\nWrite the file with these changes?  (No writes nothing.)",
             edit->fullName, p ? p->profileName : "",
             c & LOAD_HOLDS_NUL ? "\nThe file holds NUL bytes: it is probably not a text file." : "",
             c & LOAD_CHANGED_EOF_BYTE
                 ? "\nReading stopped at x'1A'; the rest would be dropped.  BOOLeofread=FALSE keeps it."
                 : "",
             !(c & LOAD_CHANGED_LINE_ENDS) ? ""
             : mixed                       ? "\nThe file has mixed line ends; each would be made "
                                           : "\nIts line ends would be made ",
             c & LOAD_CHANGED_LINE_ENDS ? written : "",
             c & LOAD_CHANGED_LINE_ENDS ? ".  BOOLreadeorstrict=TRUE keeps them." : "",
             c & LOAD_CHANGED_TABS ? "\nTABs were expanded to blanks.  TabsIn=0 keeps TABs." : "",
             c & LOAD_CHANGED_BLANKS
                 ? "\nTrailing blanks were removed.  TrailingBlanksOption=LeaveBlanksAsIs keeps them."
                 : "",
             c & LOAD_CHANGED_LINE_END ? "\nThe last record has no line end; one would be written." : "",
             c & LOAD_HOLDS_CONTROL ? "\n" : "",
             c & LOAD_HOLDS_CONTROL ? "Control bytes are kept." : "");
    if (MsgAskYesNo(edit->session, question) != UI_ANSWER_YES) return 0;
    lb->loadChangesTold = 1;
    CallMainTitleUpdate(edit->session, nullptr);
    return 1;
}
