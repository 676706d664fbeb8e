// CHANGE and RCHANGE: the hits of the parsed search are replaced one line at a time, within the
// bounds, the record length and the column window; text right of the right bound and the
// sequence-number columns keep their columns; one UNDO takes the whole command back.
#include "editcmd/change.h"

#include <cassert>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/calls.h"
#include "core/memory.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/vars.h"
#include "core/xlate.h"
#include "edit/colorize.h"
#include "edit/editrec.h"
#include "edit/editstate.h"
#include "edit/excluded.h"
#include "edit/line.h"
#include "edit/load.h"
#include "edit/locate.h"
#include "edit/profile.h"
#include "edit/typing.h"
#include "edit/undo.h"
#include "editcmd/find.h"
#include "editcmd/findparms.h"
#include "editcmd/search.h"

namespace {

const char kMsgMaxRec[] =
    "Change would overflow max record length.\n\nSee OPTIONS, item FILE PROFILES, dbl-click on your file type, "
    "press F1 for HELP, review field 'MaxRecLen'.";
const char kMsgRightBound[] =
    "Change would overflow right bound.\n\nSee HELP, item QUICK REF, item EDITPRMARY COMMANDS, review command "
    "BOUNDS.";

// What one CHANGE works with and what it has done so far.
struct ChangeRun {
    EditRecord* e;
    FindParms* fp;
    uint8_t pad;
    int ebcdic;
    int journal;              // ZEDIT.UNDO is on
    int bound;                // right bound
    int maxRec;               // MaxRecLen
    int numFirst, numLast;    // sequence-number columns that no change may touch (0 when none)
    LineRecord* journalled;   // the line this command journalled last (a line is journalled once)
    LineRecord* lastCounted;  // the line the last change was counted in
    int hits;                 // hits met (changed or refused)
    int changes;
    int lines;
    LineRecord* firstLine;    // the first changed line and the column after its change
    int firstCol;
    int shownAgain;           // an excluded line was shown again
    int aborted;
    int memoryStop;           // stopped short of the allocator's limit: the command is taken back
    int refused;              // a line was refused the room its change needs: the command is taken back
    std::vector<uint8_t> work;   // a line image
    std::vector<int> painted;    // column and length of each change of the line being changed
    // A line whose changes alter its length is built once, left to right, in work: the text before
    // each hit comes from the line as it was, then the new string; the rest of the old text follows
    // at the end. Each hit is checked against the line as the changes before it left it.
    LineRecord* built = nullptr;  // the line being built, null when none
    int builtFrom = 0;  // where the old text not yet copied begins
    int builtEnd = 0;   // the end of the old text still taken (pads cut at the edge drop off)
};

// The length of the line being built, and its byte at index i (0-based).
int BuiltLength(const ChangeRun* r) { return static_cast<int>(r->work.size()) + r->builtEnd - r->builtFrom; }
uint8_t BuiltByte(const ChangeRun* r, int i) {
    const int made = static_cast<int>(r->work.size());
    return i < made ? r->work[static_cast<size_t>(i)] : r->built->Text()[r->builtFrom + i - made];
}

int BatchRun(EditRecord* e) { return e->session->noDsnUpdate != 0; }

int LineIsBlankOf(const LineRecord* l, uint8_t pad) {
    for (int i = 0; i < l->textLength; ++i)
        if (l->Text()[i] != pad) return 0;
    return 1;
}

uint8_t UpperOf(ChangeRun* r, uint8_t b) {
    if (r->ebcdic) return static_cast<uint8_t>(EbcdicCharUpper(b));
    return (b >= 'a' && b <= 'z') ? static_cast<uint8_t>(b - 'a' + 'A') : b;
}

uint8_t LowerOf(ChangeRun* r, uint8_t b) {
    if (r->ebcdic) return static_cast<uint8_t>(EbcdicCharLower(b));
    return (b >= 'A' && b <= 'Z') ? static_cast<uint8_t>(b - 'A' + 'a') : b;
}

// The byte a cell of a picture STRING2 makes of the byte it lies over: a data cell puts its own
// character (in the file's encoding), "<" and ">" change the case, "#" and "=" leave the byte.
uint8_t PictureByte(ChangeRun* r, uint8_t b, const PictureCell& cell) {
    if (cell.cls == 'D') {
        uint8_t c = static_cast<uint8_t>(cell.ch);
        if (r->ebcdic) {
            EditRecord* e = r->e;
            if (e->profile->CharsetDisplay == CHARSET_IBMPC)
                XlateBuf4(e->session, &c, &c, 1);
            else
                XlateBuf2(e->session, &c, &c, 1);
        }
        return c;
    }
    if (cell.ch == '<') return LowerOf(r, b);
    if (cell.ch == '>') return UpperOf(r, b);
    return b;
}

// STRING2 as bytes for a hit at column c of the line (a picture works over the bytes it replaces;
// past the old string it works over blanks).
void String2Bytes(ChangeRun* r, LineRecord* l, int c, uint8_t* out) {
    FindParms* fp = r->fp;
    if (!fp->Str2Picture) {
        if (fp->Str2Len > 0) memcpy(out, fp->Str2, static_cast<size_t>(fp->Str2Len));
        return;
    }
    for (int i = 0; i < fp->Str2Len; ++i) {
        int at = c - 1 + i;
        uint8_t b = (i < fp->Str1Len && at < l->textLength) ? l->Text()[at] : r->pad;
        out[i] = PictureByte(r, b, fp->Str2Cells[i]);
    }
}

// Journals the line before its first change, at column c: the bytes before it stay as they are.
void Journal(ChangeRun* r, LineRecord* l, int c) {
    if (r->journalled == l) return;
    r->journalled = l;
    if (r->journal) UndoLogChangeFrom(r->e, l, c - 1);
}

// The line's new text; -1 when the line is refused the room for it (it said why, and the line is
// as it was): the command stops.
int TextReplace(ChangeRun* r, LineRecord* l, const uint8_t* bytes, int length) {
    if (LineIncreaseLength(r->e, l, length) != 0) {
        r->aborted = r->refused = 1;
        return -1;
    }
    if (length > 0) memcpy(l->Text(), bytes, static_cast<size_t>(length));
    l->textLength = length;
    l->numberChecked = 0;
    return 0;
}

void BuildStart(ChangeRun* r, LineRecord* l) {
    r->built = l;
    r->builtFrom = 0;
    r->builtEnd = l->textLength;
    r->work.clear();
}

// The line built so far becomes the line's text; -1 when it is refused the room (as TextReplace).
int BuildFinish(ChangeRun* r) {
    LineRecord* l = r->built;
    if (!l) return 0;
    r->built = nullptr;
    if (r->builtFrom == 0 && r->builtEnd == l->textLength && r->work.empty()) return 0;  // nothing changed
    const uint8_t* old = l->Text();
    r->work.insert(r->work.end(), old + r->builtFrom, old + r->builtEnd);
    return TextReplace(r, l, r->work.data(), static_cast<int>(r->work.size()));
}

// Puts STRING2 (L2 bytes) in place of the L1 bytes at column c of the line being built; a line
// longer than the edge loses the pads past it.
void BuildSplice(ChangeRun* r, int c, const uint8_t* s2, int L1, int L2, int edge) {
    const uint8_t* old = r->built->Text();
    const int copy = c - 1 - static_cast<int>(r->work.size());
    assert(copy >= 0);
    r->work.insert(r->work.end(), old + r->builtFrom, old + r->builtFrom + copy);
    r->work.insert(r->work.end(), s2, s2 + L2);
    r->builtFrom += copy + L1;
    const int over = BuiltLength(r) - edge;
    if (over > 0) r->builtEnd -= over;  // blanks only: the growth checked them
    assert(r->builtEnd >= r->builtFrom);
}

// The column up to which the text after a hit at column c moves: the right bound (the record
// length for a hit right of the bound), or the column before the sequence numbers when they lie
// between; never inside the hit itself.
int EdgeOf(ChangeRun* r, int c) {
    int edge = c <= r->bound ? r->bound : r->maxRec;
    if (r->numFirst && r->numFirst > c && r->numFirst <= edge) edge = r->numFirst - 1;
    return edge;
}

int OverlapsNumbers(ChangeRun* r, int first, int last) {
    return r->numFirst && first <= r->numLast && last >= r->numFirst;
}

void Refuse(ChangeRun* r, const char* text) {
    r->aborted = 1;
    MsgShow(r->e->session, "", text);
}

// The data shift of an unequal change: the text after the old string moves over blanks only, so
// that what lies right of the nearest gap keeps its column. 1 changed, 0 nothing to change, -2
// when there are not blanks enough (the ordinary change follows).
int DataShiftChange(ChangeRun* r, LineRecord* l, int c, const uint8_t* s2, int edge, int* delta) {
    FindParms* fp = r->fp;
    const int L1 = fp->Str1Len, L2 = fp->Str2Len, len = l->textLength;
    if (c - 1 + L1 > edge) return -2;
    std::vector<uint8_t> image(static_cast<size_t>(edge));
    int have = len < edge ? len : edge;
    memcpy(image.data(), l->Text(), static_cast<size_t>(have));
    memset(image.data() + have, r->pad, static_cast<size_t>(edge - have));
    const uint8_t* W = image.data();
    std::vector<uint8_t>& N = r->work;
    N.assign(W, W + c - 1);
    N.insert(N.end(), s2, s2 + L2);
    const int a = c + L1;  // first column after the old string
    if (L2 < L1) {
        const int d = L1 - L2;
        int q = 0;
        for (int p = a; p < edge && !q; ++p)
            if (W[p - 1] == r->pad && W[p] == r->pad) q = p;
        for (int p = edge; p >= a && !q; --p)
            if (W[p - 1] == r->pad) q = p;
        if (!q) q = edge + 1;
        N.insert(N.end(), W + a - 1, W + q - 1);
        N.insert(N.end(), static_cast<size_t>(d), r->pad);
        N.insert(N.end(), W + q - 1, W + edge);
    } else {
        int d = L2 - L1;
        for (int p = a; p <= edge; ++p) {
            if (d > 0 && W[p - 1] == r->pad && p < edge && W[p] == r->pad) {
                --d;
                continue;
            }
            N.push_back(W[p - 1]);
        }
        if (d > 0) return -2;
    }
    assert(static_cast<int>(N.size()) == edge);
    if (memcmp(N.data(), W, static_cast<size_t>(edge)) == 0) return 0;
    Journal(r, l, c);
    if (len > edge) {
        N.insert(N.end(), l->Text() + edge, l->Text() + len);
    } else {
        int n = edge;
        while (n > len && N[n - 1] == r->pad) --n;
        N.resize(static_cast<size_t>(n));
    }
    if (TextReplace(r, l, N.data(), static_cast<int>(N.size())) != 0) return -1;
    *delta = 0;
    return 1;
}

// Changes the hit at column c of the line: 1 changed (the text after it moved by *delta up to
// *edgeOut), 0 left alone, -1 refused with a message (the command stops).
int ChangeOne(ChangeRun* r, LineRecord* l, int c, int* delta, int* edgeOut) {
    FindParms* fp = r->fp;
    SessionContext* s = r->e->session;
    const int L1 = fp->Str1Len, L2 = fp->Str2Len;
    const int building = r->built == l;
    const int len = building ? BuiltLength(r) : l->textLength;
    *delta = 0;
    if (c < 1 || c - 1 + L1 > len) return 0;
    int edge = EdgeOf(r, c);
    *edgeOut = edge;
    // Text beyond the edge keeps its columns: that change is made in place, on the line as built.
    if (building && len > (L2 > L1 ? edge : edge > c - 1 + L1 ? edge : c - 1 + L1) && BuildFinish(r) != 0)
        return -1;
    uint8_t s2[FIND_STR_MAX + 1];
    String2Bytes(r, l, c, s2);
    if (L1 == L2) {
        if (L2 > 0 && memcmp(l->Text() + c - 1, s2, static_cast<size_t>(L2)) == 0) return 1;
        Journal(r, l, c);
        memcpy(l->Text() + c - 1, s2, static_cast<size_t>(L2));
        l->numberChecked = 0;
        return 1;
    }
    if (fp->DataShift && c <= r->bound) {
        int rc = DataShiftChange(r, l, c, s2, edge, delta);
        if (rc != -2) return rc;
    }
    std::vector<uint8_t>& w = r->work;
    if (L2 > L1) {
        const int d = L2 - L1;
        if (c - 1 + L2 > r->maxRec) {
            Refuse(r, kMsgMaxRec);
            return -1;
        }
        if (c - 1 + L2 > edge) {
            Refuse(r, kMsgRightBound);
            return -1;
        }
        for (int q = edge - d + 1; q <= edge; ++q) {
            if (q <= len && (r->built == l ? BuiltByte(r, q - 1) : l->Text()[q - 1]) != r->pad) {
                l->error = 1;
                r->aborted = 1;
                MsgShowF(s, "", "BOUNDS error, change would cause non-blank to move past right bound.\n\n%s",
                         r->e->fullName);
                return -1;
            }
        }
        Journal(r, l, c);
        if (r->built == l) {
            BuildSplice(r, c, s2, L1, L2, edge);
            *delta = d;
            return 1;
        }
        w.assign(l->Text(), l->Text() + c - 1);
        w.insert(w.end(), s2, s2 + L2);
        if (len > edge) {
            // The room is taken from the blanks before the edge: the text beyond keeps its columns.
            w.insert(w.end(), l->Text() + c - 1 + L1, l->Text() + edge - d);
            w.insert(w.end(), l->Text() + edge, l->Text() + len);
        } else {
            w.insert(w.end(), l->Text() + c - 1 + L1, l->Text() + len);
            if (static_cast<int>(w.size()) > edge) w.resize(static_cast<size_t>(edge));  // blanks only
        }
    } else {
        const int d = L1 - L2;
        if (edge < c - 1 + L1) edge = c - 1 + L1;  // an old string across the bound
        Journal(r, l, c);
        *edgeOut = edge;
        if (r->built == l) {
            BuildSplice(r, c, s2, L1, L2, edge);
            *delta = -d;
            return 1;
        }
        w.assign(l->Text(), l->Text() + c - 1);
        w.insert(w.end(), s2, s2 + L2);
        if (len > edge) {
            // Blanks go in just before the edge: the text beyond keeps its columns.
            w.insert(w.end(), l->Text() + c - 1 + L1, l->Text() + edge);
            w.insert(w.end(), static_cast<size_t>(d), r->pad);
            w.insert(w.end(), l->Text() + edge, l->Text() + len);
        } else {
            w.insert(w.end(), l->Text() + c - 1 + L1, l->Text() + len);
        }
        *edgeOut = edge;
    }
    if (TextReplace(r, l, w.data(), static_cast<int>(w.size())) != 0) return -1;
    *delta = L2 - L1;  // everything after the string up to the edge moved
    return 1;
}

void LineCounted(ChangeRun* r, LineRecord* l, int colAfter) {
    ++r->changes;
    if (l != r->lastCounted) {
        ++r->lines;
        r->lastCounted = l;
    }
    if (!r->firstLine) {
        r->firstLine = l;
        r->firstCol = colAfter;
    }
}

// ChangeLineHits: changes the hits of one line in column order; a change moves the hits after it
// within its edge. Returns 1 when the command was stopped.
int ChangeLineHits(ChangeRun* r, std::vector<ChangeHit>& hits, int unexclude) {
    if (hits.empty()) return r->aborted;
    LineRecord* l = hits[0].line;
    EditRecord* e = r->e;
    FindParms* fp = r->fp;
    if (unexclude && !l->visible) {
        LineUnexclude(e, l);
        r->shownAgain = 1;
    }
    r->painted.clear();
    int shift = 0, shiftEdge = 0;  // shift holds for hits whose column is not beyond shiftEdge
    int any = 0;
    // Many changes of the length on one line: the line is built once, not once a change.
    if (hits.size() > 1 && fp->Str1Len != fp->Str2Len && !fp->DataShift && !fp->Str2Picture) BuildStart(r, l);
    for (ChangeHit& h : hits) {
        assert(h.line == l);
        if (h.column > shiftEdge) shift = 0, shiftEdge = 0;
        h.shift = shift;
        int c = h.column + shift;
        if (OverlapsNumbers(r, c, c + fp->Str1Len - 1)) continue;  // not a hit for a change
        r->hits++;
        int delta = 0, edge = 0;
        int rc = ChangeOne(r, l, c, &delta, &edge);
        if (rc < 0) break;
        if (rc == 0) continue;
        h.changed = 1;
        any = 1;
        l->changed = 1;
        LineCounted(r, l, c + fp->Str2Len);
        r->painted.push_back(c);
        if (delta) {
            shift += delta;
            shiftEdge = edge;
        }
    }
    if (BuildFinish(r) != 0) any = 0;  // the line is as it was
    if (any) {
        e->modified = 1;
        LineColorize(e, l);
        if (!BatchRun(e))
            for (int c : r->painted) FindHitsHighlight(e, l, c, fp->Str2Len);
    }
    hits.clear();
    return r->aborted;
}

// ChangeAllSingleChar: the fast path of a one-byte STRING1 and STRING2 changed ALL without a
// constraint, line by line over the label range.
void ChangeAllSingleChar(ChangeRun* r, LineRecord* start) {
    EditRecord* e = r->e;
    FindParms* fp = r->fp;
    LineRecord* last = fp->Label2[0] ? LabelLineFind(e, fp->Label2) : nullptr;
    const int anyCell = fp->Str1Picture && fp->Str1Cells[0].cls == 'P' && fp->Str1Cells[0].ch == '=';
    const uint8_t lo = static_cast<uint8_t>(fp->Str1Exact ? fp->Str1[0] : fp->Str1Lower[0]);
    const uint8_t up = static_cast<uint8_t>(fp->Str1Exact ? fp->Str1[0] : fp->Str1Upper[0]);
    const int fill = fp->Str1AllBlank || anyCell;
    const uint8_t plain = static_cast<uint8_t>(fp->Str2[0]);
    for (LineRecord* l = start; l; l = l->next) {
        if (MemLimitReached()) {
            r->aborted = r->memoryStop = 1;  // taken back by the command's end
            break;
        }
        if (l->type == LINE_DATA && !(fp->LineFilter == FILTER_X && l->visible) &&
            !(fp->LineFilter == FILTER_NX && !l->visible)) {
            if (fill && l->textLength < fp->ColEnd) {
                if (LineIncreaseLength(e, l, fp->ColEnd) != 0) {
                    r->aborted = r->refused = 1;  // taken back by the command's end
                    break;
                }
                LinePaddedRemember(e, l);
                LinePad(e, l, fp->ColEnd);
            }
            int to = fp->ColEnd < l->textLength ? fp->ColEnd : l->textLength;
            int count = 0;
            for (int c = fp->ColStart; c <= to; ++c) {
                if (r->numFirst && c >= r->numFirst && c <= r->numLast) continue;
                uint8_t* p = l->Text() + c - 1;
                if (!anyCell) {
                    if (fp->Str1Picture ? !CellMatch(e, p, &fp->Str1Cells[0]) : (*p != lo && *p != up)) continue;
                }
                uint8_t b = plain;
                if (fp->Str2Picture) String2Bytes(r, l, c, &b);
                if (!count) Journal(r, l, c);
                *p = b;
                ++count;
                LineCounted(r, l, c + 1);
            }
            if (count) {
                r->hits += count;
                l->changed = 1;
                l->numberChecked = 0;
                e->modified = 1;
                LineColorize(e, l);
                if (!l->visible) {
                    LineUnexclude(e, l);
                    r->shownAgain = 1;
                }
            }
        }
        if (l == last) break;
    }
}

// The sequence-number columns of a numbered file, kept as they are by every change.
void NumberColumns(EditRecord* e, int* first, int* last) {
    FileProfile* p = e->profile;
    *first = *last = 0;
    if (!p || p->NumberType == NUMTYPE_NONE || p->NumberType == NUMTYPE_HEXOFFSET || p->NumberAuto == NUMAUTO_NONE)
        return;
    if (p->NumberColStart < 1 || p->NumberColEnd < p->NumberColStart) return;
    *first = p->NumberColStart;
    *last = p->NumberColEnd;
}

}  // namespace

int ChangeExecute(EditRecord* e, const char* operands, int remember) {
    SessionContext* s = e->session;
    if (e->mode == 'B') {
        MsgShow(s, "", "In BROWSE, no modify allowed");
        return -1;
    }
    if (!operands || !operands[0]) {
        MsgShow(s, "", "CHANGE requires two parameters:\n\nP1 = find-string\nP2=replace-string");
        return -1;
    }
    FindParmsParse(e, operands, 2, 2, 1, remember);
    FindParms* fp = FindParmsOf(e);
    e->hitCount = e->hitLines = 0;
    if (fp->Error) return -1;
    if (fp->EmptyLine) {
        MsgShow(s, "", "CHANGE not allowed to specify EMPTYLINE parameter");
        return -1;
    }
    if (fp->Expression) {
        MsgShow(s, "", "CHANGE not allowed to specify EXP(...) expression, use a string to change.");
        return -1;
    }
    if (fp->Constraint == CONSTR_ANNOTATION || fp->Constraint == CONSTR_DUPLINES) {
        MsgShowF(s, "", "CHANGE not allowed to specify %s parameter",
                 fp->Constraint == CONSTR_ANNOTATION ? "ANNOTATION" : "DUPLINES");
        return -1;
    }
    ChangeRun r;
    r.e = e;
    r.fp = fp;
    r.pad = EditPadChar(e);
    r.ebcdic = e->profile && e->profile->CharsetFile == CHARSET_EBCDIC;
    r.journal = UndoJournalling(e);
    int left = 1;
    EditBounds(e, &left, &r.bound);
    r.maxRec = EditMaxRecLen(e);
    NumberColumns(e, &r.numFirst, &r.numLast);
    r.journalled = r.lastCounted = r.firstLine = nullptr;
    r.hits = r.changes = r.lines = r.firstCol = r.shownAgain = r.aborted = r.memoryStop = r.refused = 0;
    if (r.numFirst && fp->ColStart >= r.numFirst && fp->ColEnd <= r.numLast) {
        MsgShowF(s, "", "Not allowed to change line number field, columns %d to %d.", r.numFirst, r.numLast);
        return -1;
    }
    // A window that only overlaps the number columns leaves them out.
    if (r.numFirst && fp->ColStart >= r.numFirst && fp->ColStart <= r.numLast) fp->ColStart = r.numLast + 1;
    if (r.numFirst && fp->ColEnd >= r.numFirst && fp->ColEnd <= r.numLast) fp->ColEnd = r.numFirst - 1;

    int col = 1;
    LineRecord* line = FindStartPlace(e, fp, &col);
    const int all = fp->Occurrence == OCC_ALL;
    std::vector<ChangeHit> hits;
    if (all && fp->Constraint == CONSTR_NONE && fp->Str1Len == 1 && fp->Str2Len == 1) {
        ChangeAllSingleChar(&r, line);
    } else if (all) {
        const int bothBlank = fp->Str1AllBlank && fp->Str2AllBlank;
        while (line && !r.aborted) {
            if (MemLimitReached()) {
                r.aborted = r.memoryStop = 1;  // taken back by the command's end
                break;
            }
            int hc = 0;
            LineRecord* h = FindLineScan(e, fp, line, col, &hc);
            if (!h) break;
            if (bothBlank && LineIsBlankOf(h, r.pad)) {
                if (fp->Label1[0] && LabelRangeEnd(e, fp, h)) break;
                line = h->next;
                col = 1;
                continue;
            }
            if (fp->DataShift) {
                hits.push_back({h, hc, 0, 0});
                int before = r.changes;
                ChangeLineHits(&r, hits, 0);
                line = h;
                // A change that altered nothing steps on by one column, so the scan always advances.
                col = r.changes > before ? hc + fp->Str2Len : hc + 1;
                if (col < 1) col = 1;
                continue;
            }
            if (!hits.empty() && hits[0].line != h) ChangeLineHits(&r, hits, 1);
            if (r.aborted) break;
            hits.push_back({h, hc, 0, 0});
            line = h;
            col = hc + fp->Str1Len;
        }
        if (!r.aborted) ChangeLineHits(&r, hits, 1);
    } else if (line) {
        int hc = 0;
        LineRecord* h = FindLineScan(e, fp, line, col, &hc);
        if (h) {
            hits.push_back({h, hc, 0, 0});
            ChangeLineHits(&r, hits, 1);
            if (r.changes) r.firstCol = fp->Occurrence == OCC_PREV ? hc - 1 : hc + fp->Str2Len;
        }
    }

    if (r.firstLine) {
        // A repeated search goes on after the change, not into it.
        e->lastFindHit = r.firstLine;
        e->lastHitCol = r.firstCol;
        e->foundFlag = 1;
    }
    if (r.changes > 0 && !BatchRun(e)) {
        if (r.shownAgain) ExcludedMarkersRebuild(e);
        FindCursorPlace(e, r.firstLine, r.firstCol, fp->Str2Len);
        EditAreaFocusGive(e);
        if (all && !fp->Quiet && !r.memoryStop && !r.refused)
            MsgShowF(s, "FIND70", "Changed %d occurrences in %d lines", r.changes, r.lines);
    } else if (r.shownAgain && !BatchRun(e)) {
        ExcludedMarkersRebuild(e);
    }
    if (r.hits == 0 && !fp->Quiet && !r.memoryStop && !r.refused) NotFoundReport(e);
    e->hitCount = r.changes;
    e->hitLines = r.lines;
    if (r.changes > 0) e->modified = 1;
    if (r.journalled) e->undoSequence++;
    FindPaddingTrim(e);
    e->repaintAll = 1;
    return 0;
}

void EditChangeCmd(EditRecord* e, const char* operands) {
    SessionContext* s = e->session;
    // CHANGE * * repeats the last change.
    const char* p = operands ? operands : "";
    while (*p == ' ') ++p;
    if (p[0] == '*' && p[1] == ' ') {
        const char* q = p + 1;
        while (*q == ' ') ++q;
        if (q[0] == '*' && (q[1] == 0 || q[1] == ' ')) {
            EditRchangeCmd(e);
            return;
        }
    }
    FileLoadAll(e);
    e->rfindActive = e->rchangeActive = e->rfindWrap = e->rchangeWrap = 0;
    if (!*p) {
        CallPcmdExecute(s, "DIALOG CHANGE");
        return;
    }
    FindHighlightsReset(e);
    ChangeExecute(e, operands, 1);
}

void EditRchangeCmd(EditRecord* e) {
    SessionContext* s = e->session;
    LineRecord* top = e->frame[0];
    int row = e->cursorRow, horiz = e->horizOffset, col = e->cursorCol;
    FileLoadAll(e);
    e->rchangeActive = 1;
    FindWrapRestart(e);
    if (!e->lastChangeParms[0]) {
        e->rchangeActive = 0;
        MsgShow(s, "FIND20", "No previous CHANGE.");
        return;
    }
    char text[2 * EDIT_TEXT_FIELD];
    RepeatParmsRewrite(e->lastChangeParms, text, sizeof text);
    ChangeExecute(e, text);
    if (e->hitCount == 0) {
        e->frame[0] = top;
        e->horizOffset = horiz;
        e->cursorCol = col;
        e->cursorRow = row;
        EditFrameBuild(e);
        if (row > 0) EditAreaFocusGive(e);
        e->cursorMoved = 1;
    }
}
