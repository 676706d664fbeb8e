// The search engine: strings, pictures and expressions within a column window, on the lines chosen
// by X/NX, a label range and a constraint.
#include "editcmd/search.h"

#include <cassert>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/msg.h"
#include "core/session.h"
#include "core/vars.h"
#include "core/xlate.h"
#include "edit/colorize.h"
#include "edit/editrec.h"
#include "edit/line.h"
#include "edit/locate.h"
#include "edit/profile.h"
#include "editcmd/findparms.h"

namespace {

// Finds the next line that fits the search parameters, and the column of the hit. FindLineScan
// walks the line list forward or back, hands the lines to LineScan and leaves a hit in the edit's
// lastFindHit, lastHitCol and foundFlag as well as in its results. LineScan drops lines by type
// and filter, settles the column window and then tests for an empty line, an annotation, an
// expression, or a string or picture. One ScanCtx lives for one scan and carries what was worked
// out from line to line. Columns are 1-based, so column pos is byte t[pos - 1].
int InRanges(uint8_t b, const uint8_t (*ranges)[2], int count) {
    for (int i = 0; i < count; ++i)
        if (b >= ranges[i][0] && b <= ranges[i][1]) return 1;
    return 0;
}

const uint8_t kEbcdicSpecial[] = {0x4B, 0x4C, 0x4D, 0x4E, 0x50, 0x5A, 0x5B, 0x5C, 0x5D, 0x5E, 0x60, 0x61, 0x6A, 0x6B,
                                  0x6C, 0x6D, 0x6E, 0x6F, 0x7A, 0x7B, 0x7C, 0x7D, 0x7E, 0x7F, 0xA1, 0xC0, 0xD0, 0xE0};
// Each case of letters lies in three runs with gaps between them, so a single test from first to
// last would also take the bytes in the gaps.
const uint8_t kEbcdicLower[][2] = {{0x81, 0x89}, {0x91, 0x99}, {0xA2, 0xA9}};
const uint8_t kEbcdicUpper[][2] = {{0xC1, 0xC9}, {0xD1, 0xD9}, {0xE2, 0xE9}};
const uint8_t kEbcdicPrintable[][2] = {{0x4B, 0x4E}, {0x50, 0x50}, {0x5A, 0x61}, {0x6A, 0x6F}, {0x7A, 0x7F},
                                       {0x81, 0x89}, {0x91, 0x99}, {0xA1, 0xA9}, {0xC0, 0xC9}, {0xD0, 0xD9},
                                       {0xE0, 0xE0}, {0xE2, 0xE9}, {0xF0, 0xF9}};

int EbcdicSpecial(uint8_t b) { return memchr(kEbcdicSpecial, b, sizeof kEbcdicSpecial) != nullptr; }

int AsciiIsLower(uint8_t b) { return b >= 'a' && b <= 'z'; }
int AsciiIsUpper(uint8_t b) { return b >= 'A' && b <= 'Z'; }
int AsciiIsDigit(uint8_t b) { return b >= '0' && b <= '9'; }

int LineIsBlank(LineRecord* l, uint8_t pad) {
    for (int i = 0; i < l->textLength; ++i)
        if (l->Text()[i] != pad) return 0;
    return 1;
}

// What one scan works out once: the delimiters, the shift table of a forward string search and the
// end bytes of a plain string (each sixteen times over, for the scan sixteen columns at a time).
struct ScanCtx {
    // Set as soon as IsDelim first asks for the list, even if the variable turns out empty, so the
    // variable is read at most once in a scan.
    int loaded;
    uint8_t pad;
    char list[256];
    int count;
    // Until this is 1 the skip table holds no usable values, as FindLineScan does not clear it.
    int skipReady;
    int32_t skip[256];
#if defined(__SSE2__)
    uint8_t ends[4][16];  // both cases of the first byte, then of the last byte
#endif
};

// Shift of the window by its last byte (Horspool): both cases of a letter shift alike.
void SkipBuild(FindParms* fp, ScanCtx* d) {
    int n = fp->Str1Len;
    const uint8_t* lo = reinterpret_cast<const uint8_t*>(fp->Str1Exact ? fp->Str1 : fp->Str1Lower);
    const uint8_t* up = reinterpret_cast<const uint8_t*>(fp->Str1Exact ? fp->Str1 : fp->Str1Upper);
    for (int b = 0; b < 256; ++b) d->skip[b] = n;
    // The last byte is left out, so no shift is ever 0. For ABCD the shifts are A 3, B 2, C 1 and
    // 4 for all other bytes, D included. A byte that occurs twice keeps the later, smaller shift,
    // which cannot jump over a match.
    for (int i = 0; i < n - 1; ++i) d->skip[lo[i]] = d->skip[up[i]] = n - 1 - i;
    d->skipReady = 1;
}

// Whether a byte bounds a word: the pad character, or a character of the punctuation variable. For
// an EBCDIC edit the list is translated first, because it is compared with the bytes of the text
// as they are stored.
int IsDelim(EditRecord* e, ScanCtx* d, uint8_t b) {
    if (b == d->pad) return 1;
    if (!d->loaded) {
        d->loaded = 1;
        const char* v = VarGet(e->session, "ZEDIT.FIND.PUNCTUATION");
        d->count = 0;
        if (v) {
            StrCopyField(d->list, v);
            d->count = static_cast<int>(strlen(d->list));
            if (EditIsEbcdic(e) && d->count > 0) {
                uint8_t* p = reinterpret_cast<uint8_t*>(d->list);
                if (e->profile->CharsetDisplay == CHARSET_IBMPC)
                    XlateBuf4(e->session, p, p, d->count);
                else
                    XlateBuf2(e->session, p, p, d->count);
            }
        }
    }
    return d->count > 0 && memchr(d->list, b, static_cast<size_t>(d->count)) != nullptr;
}

// The constraint test of a match at pos (1-based) of length n in a text of length len.
int ConstraintHolds(EditRecord* e, FindParms* fp, ScanCtx* d, const uint8_t* t, int len, int pos, int n) {
    // Being 1-based, end is also the 0-based index of the byte after the string. For "the" in
    // "then the": at column 1 end is 3 and t[3] is n, which makes a PREFIX; at column 6 end is 8,
    // the length of the text, which makes a WORD.
    int end = pos + n - 1;  // last byte of the string, 1-based
    switch (fp->Constraint) {
    case CONSTR_PREFIX:
        // A prefix needs a further byte of its word behind it, so a match at the very end of the
        // text is none; a suffix in the same way needs a byte before it.
        return (pos == 1 || IsDelim(e, d, t[pos - 2])) && end < len && !IsDelim(e, d, t[end]);
    case CONSTR_SUFFIX:
        return pos > 1 && !IsDelim(e, d, t[pos - 2]) && (end >= len || IsDelim(e, d, t[end]));
    case CONSTR_WORD:
        return (pos == 1 || IsDelim(e, d, t[pos - 2])) && (end >= len || IsDelim(e, d, t[end]));
    default:
        return 1;
    }
}

// Knows nothing of the text's length: the caller must make sure that Str1Len bytes follow from t.
// Without Str1Exact each byte may fit either case on its own, so mixed case matches too.
int StringMatchAt(EditRecord* e, FindParms* fp, const uint8_t* t) {
    int n = fp->Str1Len;
    if (fp->Str1Picture) {
        for (int i = 0; i < n; ++i)
            if (!CellMatch(e, t + i, &fp->Str1Cells[i])) return 0;
        return 1;
    }
    if (fp->Str1Exact) return memcmp(t, fp->Str1, static_cast<size_t>(n)) == 0;
    const uint8_t* lo = reinterpret_cast<const uint8_t*>(fp->Str1Lower);
    const uint8_t* up = reinterpret_cast<const uint8_t*>(fp->Str1Upper);
    for (int i = 0; i < n; ++i)
        if (t[i] != lo[i] && t[i] != up[i]) return 0;
    return 1;
}

int TermMatchAt(EditRecord* e, FindTerm* term, const uint8_t* t) {
    int n = term->length;
    if (term->picture) {
        for (int i = 0; i < n; ++i)
            if (!CellMatch(e, t + i, &term->cells[i])) return 0;
        return 1;
    }
    // A hex term is compared byte for byte even when exact is off.
    if (term->exact || term->hex) return memcmp(t, term->text, static_cast<size_t>(n)) == 0;
    const uint8_t* lo = reinterpret_cast<const uint8_t*>(term->lower);
    const uint8_t* up = reinterpret_cast<const uint8_t*>(term->upper);
    for (int i = 0; i < n; ++i)
        if (t[i] != lo[i] && t[i] != up[i]) return 0;
    return 1;
}

#if defined(__SSE2__)
// The end bytes of a plain string: both cases of its first and of its last byte (the same byte twice
// when exact); every match shows one of each at its two ends.
struct EndBytes {
    __m128i firstLo, firstUp, lastLo, lastUp;
};

EndBytes EndBytesOf(const ScanCtx* d) {
    const __m128i* v = reinterpret_cast<const __m128i*>(d->ends);
    return {_mm_loadu_si128(v), _mm_loadu_si128(v + 1), _mm_loadu_si128(v + 2), _mm_loadu_si128(v + 3)};
}

// Sixteen positions from pos (1-based) at once: bit i is set when position pos + i has fitting
// bytes at both ends of the string. Reads t[pos - 1] to t[pos + 15 + n - 2].
inline unsigned EndsMask(const uint8_t* t, int pos, int n, const EndBytes& k) {
    __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + pos - 1));
    __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + pos + n - 2));
    __m128i first = _mm_or_si128(_mm_cmpeq_epi8(a, k.firstLo), _mm_cmpeq_epi8(a, k.firstUp));
    __m128i last = _mm_or_si128(_mm_cmpeq_epi8(b, k.lastLo), _mm_cmpeq_epi8(b, k.lastUp));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(first, last)));
}

// The first position from pos to lastPos (1-based) with fitting bytes at both ends of the string,
// else 0. The string ends at the latest in column lastPos + n - 1, which lies within the text.
int CandidateNext(const ScanCtx* d, const uint8_t* t, int pos, int lastPos, int n) {
    // Full blocks of sixteen as long as they fit, then one block that ends exactly at lastPos, so
    // that no load reads past the text. With pos 1 and lastPos 40 the full blocks start at 1 and
    // 17, and the last one at 25, overlapping the second.
    if (pos + 15 <= lastPos || lastPos >= 16) {
        EndBytes k = EndBytesOf(d);
        for (; pos + 15 <= lastPos; pos += 16) {
            unsigned m = EndsMask(t, pos, n, k);
            if (m) return pos + __builtin_ctz(m);
        }
        if (pos > lastPos) return 0;
        // The last sixteen positions, less those already looked at.
        int base = lastPos - 15;
        // Clears the positions before pos, or the caller would be sent back to columns it has done
        // with. With pos 33 and base 25 the shift by 8 removes the bits of columns 25 to 32.
        unsigned m = EndsMask(t, base, n, k) & (0xFFFFu << (pos - base));
        return m ? base + __builtin_ctz(m) : 0;
    }
    // Fewer than sixteen positions, too near the start of the text for sixteen at once.
    for (; pos <= lastPos; ++pos) {
        uint8_t a = t[pos - 1], b = t[pos + n - 2];
        if ((a == d->ends[0][0] || a == d->ends[1][0]) && (b == d->ends[2][0] || b == d->ends[3][0])) return pos;
    }
    return 0;
}
#endif

// Searches one line; 1 with the hit column, 0 without, -1 when the expression was refused.
int LineScan(EditRecord* e, FindParms* fp, ScanCtx* d, LineRecord* line, int col, int forward, int* hitCol) {
    if (line->type != LINE_DATA) return 0;
    // X searches only lines that are not visible, NX only visible ones.
    if (fp->LineFilter == FILTER_X && line->visible) return 0;
    if (fp->LineFilter == FILTER_NX && !line->visible) return 0;
    if (fp->EmptyLine) {
        if (line->textLength == 0 || LineIsBlank(line, d->pad)) {
            *hitCol = 1;
            return 1;
        }
        return 0;
    }
    int annotation = fp->Constraint == CONSTR_ANNOTATION;
    if (annotation) {
        // The annotation is searched over its whole text, whatever the data columns.
        const char* annotation = LineExtrasOf(line)->annotation;
        if (!annotation) return 0;
        const uint8_t* t = reinterpret_cast<const uint8_t*>(annotation);
        int len = static_cast<int>(strlen(annotation));
        int n = fp->Str1Len;
        // Runs left to right even when the scan goes back through the lines, so the hit is the
        // leftmost one from col on.
        for (int pos = col < 1 ? 1 : col; pos + n - 1 <= len; ++pos)
            if (StringMatchAt(e, fp, t + pos - 1)) {
                *hitCol = pos;
                return 1;
            }
        return 0;
    }
    if (fp->Constraint == CONSTR_EOL) {
        // Pad characters at the end do not count. A text of 10 columns with 3 pads at its end has
        // last 7, and a string of 3 bytes can then only stand in columns 5 to 7. This window
        // overwrites ColStart and ColEnd in the FindParms and is worked out anew for each line
        // that comes here.
        int last = line->textLength;
        while (last > 0 && line->Text()[last - 1] == d->pad) --last;
        if (last == 0) return 0;
        int start = last - fp->Str1Len + 1;
        if (start < 1) start = last;
        fp->ColStart = start;
        fp->ColEnd = start + fp->Str1Len - 1;
        if (col < start) col = start;
    } else if (col < fp->ColStart) {
        // Going back, a start left of the window has no columns left to try; going forward, it
        // moves up to the window's first column.
        if (!forward) return 0;
        col = fp->ColStart;
    }
    // In a V file a line may end before the window does. A string or picture that could match
    // blanks there needs them to exist, so the line itself, not a copy, is padded to the window's
    // end; it is remembered before its text changes.
    if (e->profile && e->profile->Recfm == 'V' && (fp->Str1AllBlank || fp->Str1AnyPicture || fp->Str1EndsBlank) &&
        line->textLength < fp->ColEnd && LineIncreaseLength(e, line, fp->ColEnd) == 0) {
        // A line refused the room is searched as it stands.
        LinePaddedRemember(e, line);
        LinePad(e, line, fp->ColEnd);
        LineColorize(e, line);
    }
    // Length and text are taken only now, after the padding that may change them. The window is
    // cut at the end of the text, but len is kept apart for ConstraintHolds, which may look at the
    // byte just beyond the window.
    int len = line->textLength;
    int winEnd = fp->ColEnd < len ? fp->ColEnd : len;
    if (winEnd <= 0) return 0;
    const uint8_t* t = line->Text();

    if (fp->Expression) {
        FindTermsReset(&fp->AnyTerms);
        FindTermsReset(&fp->AllTerms);
        // The line fits when one of AnyTerms is in it or, failing that, when all of AllTerms are.
        // A miss (0) and an empty list (2) both let the search go on; a hit and a refusal end it
        // at once.
        int r = ExprLineMatch(e, fp, &fp->AnyTerms, line, col, winEnd, 1, hitCol);
        if (r == -1 || r == 1) return r;
        r = ExprLineMatch(e, fp, &fp->AllTerms, line, col, winEnd, 0, hitCol);
        if (r == -1 || r == 1) return r;
        return 0;
    }

    int n = fp->Str1Len;
    if (n < 1) return 0;
    if (forward) {
        // The last column at which the string still ends inside the window: winEnd 72 and 5 bytes
        // give 68. A string longer than the window gives 0 or less, and no position is tried.
        int lastPos = winEnd - n + 1;
#if defined(__SSE2__)
        if (!fp->Str1Picture) {
            // Positions whose two end bytes fit, sixteen at a time; the whole string is compared
            // only there.
            for (int pos = col < 1 ? 1 : col; (pos = CandidateNext(d, t, pos, lastPos, n)) != 0; ++pos)
                if (StringMatchAt(e, fp, t + pos - 1) && ConstraintHolds(e, fp, d, t, len, pos, n)) {
                    *hitCol = pos;
                    return 1;
                }
            return 0;
        }
#endif
        // Plain strings come here only without SSE2, as the branch above returns for them. The
        // window moves on by the shift of its last byte even after a match that the constraint
        // turned down, which is sound because the shift depends on that byte alone.
        if (!fp->Str1Picture && n >= 3) {
            if (!d->skipReady) SkipBuild(fp, d);
            const uint8_t* lo = reinterpret_cast<const uint8_t*>(fp->Str1Exact ? fp->Str1 : fp->Str1Lower);
            const uint8_t* up = reinterpret_cast<const uint8_t*>(fp->Str1Exact ? fp->Str1 : fp->Str1Upper);
            uint8_t lastLo = lo[n - 1], lastUp = up[n - 1];
            for (int pos = col; pos <= lastPos;) {
                uint8_t c = t[pos + n - 2];  // the last byte of the window
                if ((c == lastLo || c == lastUp) && StringMatchAt(e, fp, t + pos - 1) &&
                    ConstraintHolds(e, fp, d, t, len, pos, n)) {
                    *hitCol = pos;
                    return 1;
                }
                pos += d->skip[c];
            }
            return 0;
        }
        if (!fp->Str1Picture) {
            // Quick test of the first byte before the whole comparison.
            uint8_t a = static_cast<uint8_t>(fp->Str1Exact ? fp->Str1[0] : fp->Str1Lower[0]);
            uint8_t b = static_cast<uint8_t>(fp->Str1Exact ? fp->Str1[0] : fp->Str1Upper[0]);
            for (int pos = col; pos <= lastPos; ++pos) {
                uint8_t c = t[pos - 1];
                if (c != a && c != b) continue;
                if (StringMatchAt(e, fp, t + pos - 1) && ConstraintHolds(e, fp, d, t, len, pos, n)) {
                    *hitCol = pos;
                    return 1;
                }
            }
            return 0;
        }
        for (int pos = col; pos <= lastPos; ++pos)
            if (StringMatchAt(e, fp, t + pos - 1) && ConstraintHolds(e, fp, d, t, len, pos, n)) {
                *hitCol = pos;
                return 1;
            }
        return 0;
    }
    // Columns where the string would stick out of the window are passed over: from column 72 as
    // the window's end, a string of 5 bytes is first compared at 68.
    for (int pos = col < winEnd ? col : winEnd; pos >= fp->ColStart && pos >= 1; --pos) {
        if (pos + n - 1 > winEnd) continue;
        if (StringMatchAt(e, fp, t + pos - 1) && ConstraintHolds(e, fp, d, t, len, pos, n)) {
            *hitCol = pos;
            return 1;
        }
    }
    return 0;
}

}  // namespace

// Tests one byte against one picture cell. Class D is a literal character, which for a letter fits
// in either case; class P is a symbol that stands for a set of bytes. Another class or an unknown
// symbol matches nothing, so the whole picture fails there.
int CellMatch(EditRecord* e, const uint8_t* p, const PictureCell* cell) {
    uint8_t b = *p;
    uint8_t c = static_cast<uint8_t>(cell->ch);
    int ebcdic = EditIsEbcdic(e);
    if (cell->cls == 'D') {
        if (b == c) return 1;
        if (ebcdic) return EbcdicIsAlpha(b) && EbcdicIsAlpha(c) && EbcdicCharUpper(b) == EbcdicCharUpper(c);
        return (AsciiIsLower(b) || AsciiIsUpper(b)) && AsciiUpper(b) == AsciiUpper(c);
    }
    if (cell->cls != 'P') return 0;
    if (ebcdic) {
        switch (c) {
        case '#': return b >= 0xF0 && b <= 0xF9;
        case '$': return EbcdicSpecial(b);
        case '-': return !(b >= 0xF0 && b <= 0xF9);
        case '.': return !InRanges(b, kEbcdicPrintable, sizeof kEbcdicPrintable / sizeof kEbcdicPrintable[0]);
        case '<': return InRanges(b, kEbcdicLower, 3);
        case '=': return 1;
        case '>': return InRanges(b, kEbcdicUpper, 3);
        case '@': return InRanges(b, kEbcdicLower, 3) || InRanges(b, kEbcdicUpper, 3);
        case '^': return b != 0x40;
        default: return 0;
        }
    }
    switch (c) {
    case '#': return AsciiIsDigit(b);
    case '$': return b != ' ' && !AsciiIsLower(b) && !AsciiIsUpper(b) && !AsciiIsDigit(b);
    case '-': return !AsciiIsDigit(b);
    case '.': return b < 0x20 || b >= 0x7F;
    case '<': return AsciiIsLower(b);
    case '=': return 1;
    case '>': return AsciiIsUpper(b);
    case '@': return AsciiIsLower(b) || AsciiIsUpper(b);
    case '^': return b != ' ';
    default: return 0;
    }
}

// Unlike IsDelim this keeps nothing between calls, so a changed variable counts at once, and it
// does not take the pad character as punctuation by itself. Without a profile the list is compared
// untranslated.
int FindPunctuationHas(SessionContext* s, FileProfile* prof, uint8_t byte) {
    const char* v = VarGet(s, "ZEDIT.FIND.PUNCTUATION");
    if (!v || !v[0]) return 0;
    char list[256];
    StrCopyField(list, v);
    int n = static_cast<int>(strlen(list));
    if (prof && FileProfIsEbcdic(prof)) {
        uint8_t* p = reinterpret_cast<uint8_t*>(list);
        if (prof->CharsetDisplay == CHARSET_IBMPC)
            XlateBuf4(s, p, p, n);
        else
            XlateBuf2(s, p, p, n);
    }
    return memchr(list, byte, static_cast<size_t>(n)) != nullptr;
}

void FindTermsReset(DList* terms) {
    for (DListNode* n = terms->head; n; n = n->next) {
        // The cast holds only while the list node stands at the very start of FindTerm.
        FindTerm* t = reinterpret_cast<FindTerm*>(n);
        t->hit = 0;
        t->hitCol = 0;
    }
}

// Looks for each term between the start column and windowEnd. Mode 1 is content with the first
// term found, mode 0 gives up at the first one missing. An empty list returns 2 before the checks,
// so it never brings a refusal message.
int ExprLineMatch(EditRecord* e, FindParms* fp, DList* terms, LineRecord* line, int startCol, int windowEnd, int mode,
                  int* hitCol) {
    if (!terms->head) return 2;
    if (fp->Constraint) {
        // Indexed by the constraint's value, so the names must stay in the order of those values.
        static const char* const kNames[] = {"", "ANNOTATION", "DUPLINES", "ENDOFLINE", "PREFIX", "SUFFIX", "WORD"};
        int c = fp->Constraint >= 1 && fp->Constraint <= 6 ? fp->Constraint : 0;
        MsgShowF(e->session, "", "FIND %s not allowed with EXPRESSION.", kNames[c]);
        return -1;
    }
    if (fp->Occurrence != OCC_NEXT && fp->Occurrence != OCC_ALL) {
        MsgShow(e->session, "", "PREV not allowed with EXPRESSION");
        return -1;
    }
    FindTermsReset(terms);
    int from = startCol > fp->ColStart ? startCol : fp->ColStart;
    if (from < 1) from = 1;
    int hits = 0;
    for (DListNode* n = terms->head; n; n = n->next) {
        FindTerm* term = reinterpret_cast<FindTerm*>(n);
        for (int pos = from; pos + term->length - 1 <= windowEnd; ++pos) {
            if (!TermMatchAt(e, term, line->Text() + pos - 1)) continue;
            term->hit = 1;
            term->hitCol = pos;
            *hitCol = pos;
            break;
        }
        if (term->hit) {
            ++hits;
            if (mode == 1) {
                *hitCol = line->textLength + 1;
                return 1;
            }
        } else if (mode == 0) {
            return 0;
        }
    }
    // Mode 0 gets here only with every term found, and hitCol then holds the column of the list's
    // last term, which need not be the leftmost.
    return (mode == 0 && hits > 0) ? 1 : 0;
}

void FindNextHit(EditRecord* e, LineRecord* start, int startCol, LineRecord** hitLine, int* hitCol) {
    assert(e && hitLine && hitCol);
    *hitCol = 0;
    *hitLine = FindLineScan(e, FindParmsOf(e), start, startCol, hitCol);
}

int LineIsLabel(EditRecord* e, LineRecord* line, const char* name) {
    if (!line || !name || !name[0]) return 0;
    if (_stricmp(name, ".ZF") == 0 || _stricmp(name, ".ZFIRST") == 0) return line == LineFirst(&e->lines);
    if (_stricmp(name, ".ZL") == 0 || _stricmp(name, ".ZLAST") == 0) return line == LineLast(&e->lines);
    if (_stricmp(name, ".ZC") == 0 || _stricmp(name, ".ZCSR") == 0) {
        LineRecord* c = EditCursorLine(e);
        // With no cursor line, the top line of the view stands in for it.
        return line == (c ? c : e->frame[0]);
    }
    size_t n = strlen(name);
    // The stored label may have blanks after it, so only the name's length is compared and the
    // rest must be blank: .A fits ".A  " but not ".AB".
    if (_strnicmp(line->Label(), name, n) != 0) return 0;
    for (const char* rest = line->Label() + n; *rest; ++rest)
        if (*rest != ' ') return 0;
    return 1;
}

// Tells whether the scan stops after this line: at the second label going forward, at the first
// going back. Going forward without a second label, the range runs to the end of the lines.
int LabelRangeEnd(EditRecord* e, FindParms* fp, LineRecord* line) {
    if (!fp->Label1[0]) return 0;
    if (fp->Occurrence == OCC_NEXT || fp->Occurrence == OCC_ALL)
        return fp->Label2[0] ? LineIsLabel(e, line, fp->Label2) : 0;
    return LineIsLabel(e, line, fp->Label1);
}

int CursorInLabelRange(EditRecord* e, const char* label1, const char* label2) {
    if (e->cursorRow < 1) return 0;
    LineRecord* cur = EditCursorLine(e);
    LineRecord* first = LabelLineFind(e, label1);
    if (!cur || !first) return 0;
    LineRecord* last = LabelLineFind(e, label2 && label2[0] ? label2 : ".ZLAST");
    // Two list tests, from the first label's line to the cursor's and from there to the last
    // one's, place the cursor within the range. A first label that is not found means no range; a
    // last one that is not found leaves it open at the end.
    if (!ListHasNode(LineNode(first), LineNode(cur))) return 0;
    return last ? ListHasNode(LineNode(cur), LineNode(last)) : 1;
}

LineRecord* FindLineScan(EditRecord* e, FindParms* fp, LineRecord* start, int startCol, int* hitCol) {
    e->lastFindHit = nullptr;
    e->lastHitCol = 0;
    e->foundFlag = 0;
    *hitCol = 0;
    int forward = fp->Occurrence == OCC_NEXT || fp->Occurrence == OCC_ALL;
    int annotation = fp->Constraint == CONSTR_ANNOTATION;
    ScanCtx d;  // the delimiter list and shift table fill on first use
    d.loaded = 0;
    d.count = 0;
    d.skipReady = 0;
    d.pad = EditPadChar(e);
#if defined(__SSE2__)
    // The same condition under which LineScan uses the end bytes, so they are never read unfilled.
    if (fp->Str1Len > 0 && !fp->Str1Picture) {
        const char* lo = fp->Str1Exact ? fp->Str1 : fp->Str1Lower;
        const char* up = fp->Str1Exact ? fp->Str1 : fp->Str1Upper;
        memset(d.ends[0], lo[0], 16);
        memset(d.ends[1], up[0], 16);
        memset(d.ends[2], lo[fp->Str1Len - 1], 16);
        memset(d.ends[3], up[fp->Str1Len - 1], 16);
    }
#endif
    LineRecord* line = start;
    int col = startCol;
    // A search for empty lines that starts on one steps off it first, or a repeat from the last
    // hit would find the same line again.
    if (fp->EmptyLine && line && line->type == LINE_DATA && LineIsBlank(line, d.pad)) {
        line = forward ? line->next : line->prev;
        col = 1;
    }
    while (line) {
        // Long scans are bound by memory: ask for the next records and texts ahead of their turn.
        LineRecord* ahead = forward ? line->next : line->prev;
        if (ahead) {
            // The neighbour's link may be null at either end of the list, which does no harm, as a
            // prefetch does not fault.
            __builtin_prefetch(forward ? ahead->next : ahead->prev);
            __builtin_prefetch(ahead->Text());
        }
        int hc = 0;
        int r = LineScan(e, fp, &d, line, col, forward, &hc);
        // A refused expression would be refused on the next lines too, so the scan ends as not
        // found and its message appears once.
        if (r < 0) break;
        if (r == 1) {
            e->foundFlag = 1;
            e->lastFindHit = line;
            e->lastHitCol = hc;
            *hitCol = hc;
            return line;
        }
        // Asked only after the line was searched, so the line with the closing label still belongs
        // to the range.
        if (fp->Label1[0] && LabelRangeEnd(e, fp, line)) break;
        if (forward) {
            line = line->next;
            col = 1;
        } else {
            line = line->prev;
            if (!line) break;
            if (annotation) {
                col = 1;
            } else {
                // Going back, a line is entered at the end of its text, held within the window.
                // With columns 10 to 20, a text of 15 bytes starts at 15, one of 50 at 20 and one
                // of 5 at 10.
                col = line->textLength > fp->ColStart ? line->textLength : fp->ColStart;
                if (col > fp->ColEnd) col = fp->ColEnd;
            }
        }
    }
    return nullptr;
}
