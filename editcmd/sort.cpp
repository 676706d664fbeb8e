// SORT: the parameters, the key of each line taking part, the ordering (stable radix passes over
// compact items, with the lines' places as the last key) and the write-back that moves
// texts, or only the columns within the bounds, between the lines.
#include "editcmd/sort.h"

#include <cassert>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "core/calls.h"
#include "core/edition.h"
#include "core/memory.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/ui.h"
#include "core/vars.h"
#include "core/xlate.h"
#include "edit/clrspec.h"
#include "edit/colorize.h"
#include "edit/editrec.h"
#include "edit/hits.h"
#include "edit/line.h"
#include "edit/lineprim.h"
#include "edit/load.h"
#include "edit/locate.h"
#include "edit/profile.h"
#include "edit/undo.h"
#include "editcmd/editcmddispatch.h"
#include "editcmd/findparms.h"

namespace {

const int KEY_HEAD = 12;             // key bytes held in a sort item
const int PROGRESS_RECORDS = 5000;   // records between looks at the title and the ESC key
const int64_t POLL_COMPARES = 65536; // comparisons between looks at the ESC key
const int INSERTION_MAX = 16;        // ranges this short are ordered by insertion
const int RADIX_MIN = 64;            // runs this short are ordered by comparison, not by radix passes
const int NO_PROFILE_RIGHT = 255;

const char kQuestion[] =
    "You have modified the current file.\n\nThe SORT command will further modify the current file.\n\n"
    "You can not apply UNDO to changes made by SORT.\n\nDo you want to SAVE your changes before SORT is "
    "applied?\n\nThis message will not repeat for this file Edit.";
const char kCancelled[] = "Sort cancelled via ESC key, cancel out of edit to restore original file order.";

// ---- Ordering -----------------------------------------------------------------------------------

struct Orderer {
    SortTieCompare tie;
    SortPoll poll;
    void* context;
    int64_t compares;  // work done: comparisons, and items looked at by the radix passes
    int64_t nextPoll;  // the poll is asked when the work reaches this
    int stopped;
};

// Counts work done and asks the poll each time another POLL_COMPARES units have been done.
inline void Tick(Orderer& o, int64_t units) {
    o.compares += units;
    if (o.compares >= o.nextPoll) {
        o.nextPoll = o.compares + POLL_COMPARES;
        if (o.poll && !o.stopped && o.poll(o.context)) o.stopped = 1;
    }
}

inline bool Less(Orderer& o, const SortItem& a, const SortItem& b) {
    Tick(o, 1);
    if (a.high != b.high) return a.high < b.high;
    if (a.low != b.low) return a.low < b.low;
    if (o.tie) {
        int c = o.tie(o.context, a.index, b.index);
        if (c) return c < 0;
    }
    return a.index < b.index;
}

void Swap(SortItem& a, SortItem& b) {
    SortItem t = a;
    a = b;
    b = t;
}

void InsertionOrder(Orderer& o, SortItem* a, int n) {
    for (int i = 1; i < n; ++i) {
        SortItem x = a[i];
        int j = i;
        while (j > 0 && Less(o, x, a[j - 1])) {
            a[j] = a[j - 1];
            --j;
        }
        a[j] = x;
    }
}

void SiftDown(Orderer& o, SortItem* a, int root, int n) {
    for (;;) {
        int child = 2 * root + 1;
        if (child >= n) return;
        if (child + 1 < n && Less(o, a[child], a[child + 1])) ++child;
        if (!Less(o, a[root], a[child])) return;
        Swap(a[root], a[child]);
        root = child;
    }
}

void HeapOrder(Orderer& o, SortItem* a, int n) {
    for (int i = n / 2 - 1; i >= 0; --i) SiftDown(o, a, i, n);
    for (int end = n - 1; end > 0 && !o.stopped; --end) {
        Swap(a[0], a[end]);
        SiftDown(o, a, 0, end);
    }
}

// Quicksort with the median of three, falling back to heapsort when the depth runs out. Every two
// items differ (the place is the last key), so the partitions need no care for equal keys.
void IntroOrder(Orderer& o, SortItem* a, int n, int depth) {
    while (n > INSERTION_MAX) {
        if (o.stopped) return;
        if (depth-- == 0) {
            HeapOrder(o, a, n);
            return;
        }
        int m = n / 2;
        if (Less(o, a[m], a[0])) Swap(a[m], a[0]);
        if (Less(o, a[n - 1], a[m])) {
            Swap(a[n - 1], a[m]);
            if (Less(o, a[m], a[0])) Swap(a[m], a[0]);
        }
        Swap(a[m], a[1]);
        const SortItem pivot = a[1];
        int i = 1, j = n - 1;
        for (;;) {
            do ++i;
            while (Less(o, a[i], pivot));  // a[n - 1] is not less: it stops the run
            do --j;
            while (Less(o, pivot, a[j]));  // a[1] is the pivot: it stops the run
            if (i >= j) break;
            Swap(a[i], a[j]);
        }
        Swap(a[1], a[j]);
        int left = j, right = n - j - 1;
        if (left < right) {
            IntroOrder(o, a, left, depth);
            a += j + 1;
            n = right;
        } else {
            IntroOrder(o, a + j + 1, right, depth);
            n = left;
        }
    }
    if (!o.stopped) InsertionOrder(o, a, n);
}

void ItemsReverse(SortItem* a, int n) {
    for (int i = 0, j = n - 1; i < j; ++i, --j) Swap(a[i], a[j]);
}

// Byte d of an item's order (0-7 the key's first eight bytes, 8-11 the next four, 12-15 the place),
// most significant first.
inline unsigned OrderByte(const SortItem& a, int d) {
    if (d < 8) return static_cast<unsigned>(a.high >> (56 - 8 * d)) & 0xFFu;
    if (d < 12) return (a.low >> (24 - 8 * (d - 8))) & 0xFFu;
    return (a.index >> (24 - 8 * (d - 12))) & 0xFFu;
}

// Radix order from byte d on: the items are dealt, in their order, into the 256 groups of byte d
// through the scratch (room for n items), and each group is ordered by the next byte. Dealing keeps
// the order within a group, so items that come in the order of their places (as a SORT makes them)
// are in that order again once their keys are the same, and a run of equal keys takes one look. A
// pass where every item has the same byte moves nothing. Short runs, and equal twelve-byte heads
// whose keys go on (tie), are ordered by comparison. The work is at most sixteen passes over the
// items, whatever their order.
void RadixOrder(Orderer& o, SortItem* a, int n, int d, SortItem* scratch) {
    for (;;) {
        if (o.stopped) return;
        if (n <= RADIX_MIN || (d >= KEY_HEAD && o.tie) || d >= 16) {
            int depth = 0;
            for (int m = n; m > 1; m >>= 1) depth += 2;
            if (n > 1) IntroOrder(o, a, n, depth);
            return;
        }
        // One look over the run: is it in order already, or in the reverse order of its keys (equal
        // keys in the order of their places), and which bytes do all its items share?
        uint64_t andHigh = a[0].high, orHigh = a[0].high;
        uint32_t andLow = a[0].low, orLow = a[0].low, andIndex = a[0].index, orIndex = a[0].index;
        bool ordered = true, reversed = !o.tie;
        for (int i = 1; i < n; ++i) {
            const SortItem& x = a[i];
            andHigh &= x.high;
            orHigh |= x.high;
            andLow &= x.low;
            orLow |= x.low;
            andIndex &= x.index;
            orIndex |= x.index;
            const SortItem& w = a[i - 1];
            // Equal heads with keys that go on are not known to be in order without the tie.
            if (ordered && !(w.high < x.high ||
                             (w.high == x.high && (w.low < x.low || (w.low == x.low && !o.tie && w.index < x.index)))))
                ordered = false;
            if (reversed && !(w.high > x.high ||
                              (w.high == x.high && (w.low > x.low || (w.low == x.low && w.index < x.index)))))
                reversed = false;
        }
        Tick(o, n);
        if (ordered) return;
        if (reversed) {
            // The whole run turned round, then each group of equal keys turned back.
            ItemsReverse(a, n);
            for (int from = 0, to = 1; to <= n; ++to)
                if (to == n || a[to].high != a[from].high || a[to].low != a[from].low) {
                    ItemsReverse(a + from, to - from);
                    from = to;
                }
            Tick(o, 2 * static_cast<int64_t>(n));
            return;
        }
        SortItem differ = {andHigh ^ orHigh, andLow ^ orLow, andIndex ^ orIndex};
        while (d < 16 && OrderByte(differ, d) == 0) ++d;
        if (d >= 16 || (d >= KEY_HEAD && o.tie)) continue;
        int count[256] = {0};
        for (int i = 0; i < n; ++i) ++count[OrderByte(a[i], d)];
        Tick(o, n);
        int next[256];
        for (int b = 0, at = 0; b < 256; ++b) {
            next[b] = at;
            at += count[b];
        }
        for (int i = 0; i < n; ++i) scratch[next[OrderByte(a[i], d)]++] = a[i];
        memcpy(a, scratch, static_cast<size_t>(n) * sizeof(SortItem));
        Tick(o, n);
        for (int b = 0, at = 0; b < 256; ++b) {
            if (count[b] > 1) RadixOrder(o, a + at, count[b], d + 1, scratch);
            at += count[b];
        }
        return;
    }
}

// ---- One SORT -----------------------------------------------------------------------------------

struct SortRun {
    EditRecord* e;
    SessionContext* s;
    uint8_t pad;
    uint8_t fold[256];             // the byte a key byte compares as (upper case under IGNORECASE)
    std::vector<SortField> fields;
    std::vector<int> keyCol;       // column of each composite key byte
    std::vector<uint8_t> keyDesc;  // 1 when that byte belongs to a descending field
    int left, right, longest;      // working bounds and the longest data line
    LineRecord* first;             // range
    LineRecord* last;
    int shownOnly;                 // NX
    std::vector<LineRecord*> lines;  // the lines taking part by place, when the key or the write-back needs them
    int cancelled;
    int records;
};

int TakesPart(SortRun* r, LineRecord* l) { return l->type == LINE_DATA && (!r->shownOnly || l->visible); }

// The next line taking part after l (or from the range's first line when l is null), null at the end.
LineRecord* NextTaking(SortRun* r, LineRecord* l) {
    for (l = l ? (l == r->last ? nullptr : l->next) : r->first; l; l = l == r->last ? nullptr : l->next)
        if (TakesPart(r, l)) return l;
    return nullptr;
}

inline uint8_t KeyByte(SortRun* r, const LineRecord* l, int o) {
    int col = r->keyCol[static_cast<size_t>(o)];
    uint8_t b = col <= l->textLength ? r->fold[l->Text()[col - 1]] : r->fold[r->pad];
    return r->keyDesc[static_cast<size_t>(o)] ? static_cast<uint8_t>(255 - b) : b;
}

}  // namespace

// SortKeyCompare: the keys of two lines from composite byte from on (unsigned bytes in the file's
// encoding, upper-cased under IGNORECASE, reversed in descending fields): <0, 0, >0.
static int SortKeyCompare(SortRun* r, const LineRecord* a, const LineRecord* b, int from) {
    const int width = static_cast<int>(r->keyCol.size());
    for (int o = from; o < width; ++o) {
        uint8_t x = KeyByte(r, a, o), y = KeyByte(r, b, o);
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

static int TieCompare(void* context, uint32_t a, uint32_t b) {
    SortRun* r = static_cast<SortRun*>(context);
    return SortKeyCompare(r, r->lines[a], r->lines[b], KEY_HEAD);
}

static int EscapePoll(void* context) {
    SortRun* r = static_cast<SortRun*>(context);
    if (!UiEscapeTaken(r->e)) return 0;
    r->cancelled = 1;
    MsgShow(r->s, "SORT160", kCancelled);
    return 1;
}

int64_t SortItemsOrder(SortItem* items, int32_t count, SortTieCompare tie, SortPoll poll, void* context) {
    Orderer o = {tie, poll, context, 0, POLL_COMPARES, 0};
    if (count > 1) {
        std::unique_ptr<SortItem[]> scratch(new SortItem[static_cast<size_t>(count)]);
        RadixOrder(o, items, count, 0, scratch.get());
    }
    return o.stopped ? -1 : o.compares;
}

const MsgForm kSortFieldRefusals[SORTFIELD_REFUSALS] = {
    {"", "There is no non-blank text to right of start column."},
    {"", "End column is left of start column."},
    {"", "Start column is left of left bound."},
    {"", "Start column is right of right bound."},
    {"", "End column is right of right bound."},
};

int SortFieldCheck(int start, int* end, int longest, int left, int right) {
    if (*end > longest) *end = longest;
    if (start > longest) return SORTFIELD_NO_TEXT;
    if (*end < start) return SORTFIELD_END_BEFORE;
    if (start < left) return SORTFIELD_LEFT_BOUND;
    if (start > right) return SORTFIELD_RIGHT_START;
    if (*end > right) return SORTFIELD_RIGHT_END;
    return SORTFIELD_REFUSALS;
}

// SortFieldAdd: checks a field against the text and the working bounds and appends it: 0, or -1
// after a message (worded as the edition words it).
static int SortFieldAdd(SortRun* r, int start, int end, char order) {
    const int refusal = SortFieldCheck(start, &end, r->longest, r->left, r->right);
    if (refusal != SORTFIELD_REFUSALS) {
        const MsgForm* forms = Edition().sortFieldRefusals ? Edition().sortFieldRefusals : kSortFieldRefusals;
        MsgShow(r->s, forms[refusal].id, forms[refusal].text);
        return -1;
    }
    r->fields.push_back({start, end, r->shownOnly ? 3 : 1, order == 'D' ? 0 : 1});
    return 0;
}

// Reads the parameters into the fields, the filter and the range: 0, or -1 after a message.
static int SortParmsRead(SortRun* r, const char* p) {
    SessionContext* s = r->s;
    EditRecord* e = r->e;
    int start = 0;
    char order = 0;
    LineRecord* labels[2] = {nullptr, nullptr};
    int labelCount = 0;
    char typed[EDIT_TEXT_FIELD * 4];
    StrCopyField(typed, p);
    char* save = nullptr;
    struct Pending {
        int start, end;
        char order;
    };
    std::vector<Pending> pending;
    for (char* word = strtok_r(typed, " ", &save); word; word = strtok_r(nullptr, " ", &save)) {
        char upper[sizeof typed];
        StrCopyField(upper, word);
        for (char* q = upper; *q; ++q) *q = static_cast<char>(toupper(static_cast<unsigned char>(*q)));
        int digits = 1;
        for (const char* q = upper; *q; ++q)
            if (!isdigit(static_cast<unsigned char>(*q))) digits = 0;
        if (digits) {
            long v = 0;
            for (const char* q = upper; *q && v <= LOAD_MAX_RECLEN; ++q) v = v * 10 + (*q - '0');
            if (!start) {
                start = static_cast<int>(v) > 0 ? static_cast<int>(v) : -1;
            } else {
                pending.push_back({start, static_cast<int>(v), order});
                order = 0;
                start = 0;
            }
        } else if (!strcmp(upper, "A") || !strcmp(upper, "D")) {
            if (start) {
                MsgShowF(s, "", "'%s' must preceed column start/end parameters for field.", upper);
                return -1;
            }
            order = upper[0];
        } else if (!strcmp(upper, "X") || !strcmp(upper, "EX")) {
            MsgShow(s, "",
                    "Instead of SORT X, use labels to bracket lines to sort.\n\nPut label  .A  on first line to "
                    "sort.  Put label  .B  on last line to sort.\n\nExample:   SORT  ...parms...  .A  .B");
            return -1;
        } else if (!strcmp(upper, "NX")) {
            r->shownOnly = 1;
        } else if (upper[0] == '.') {
            if (labelCount == 2) {
                MsgShow(s, "", "Too many labels.");
                return -1;
            }
            LineRecord* l = LabelLineFind(e, upper);
            if (!l) {
                MsgShowF(s, "", "Label not found:  %s", word);
                return -1;
            }
            labels[labelCount++] = l;
        } else {
            MsgShowF(s, "", "SORT, invalid parameter:\n\n%s", word);
            return -1;
        }
    }
    if (start) {
        pending.push_back({start, e->profile ? e->profile->boundsRight : NO_PROFILE_RIGHT, order});
        order = 0;
    } else if (order) {
        MsgShowF(s, "", "Sort field specification error:\n\n%c ????? ?????", order);
        return -1;
    }
    for (const Pending& f : pending)
        if (SortFieldAdd(r, f.start < 0 ? 0 : f.start, f.end, f.order) != 0) return -1;
    if (r->fields.empty() && r->left <= r->right) r->fields.push_back({r->left, r->right, r->shownOnly ? 3 : 1, 1});

    // Two fields may not share a column.
    std::vector<uint8_t> used(static_cast<size_t>(r->longest) + 2, 0);
    for (const SortField& f : r->fields)
        for (int c = f.start; c <= f.end; ++c) {
            if (used[static_cast<size_t>(c)]) {
                MsgShow(s, "", "fields overlap");
                return -1;
            }
            used[static_cast<size_t>(c)] = 1;
        }

    r->first = labels[0] ? labels[0] : LineFirst(&e->lines);
    r->last = labelCount == 2 ? labels[1] : LineLast(&e->lines);
    if (labelCount == 2 && !ListHasNode(LineNode(r->first), LineNode(r->last))) {
        LineRecord* t = r->first;
        r->first = r->last;
        r->last = t;
    }
    return 0;
}

// A whole line's text goes to dst: its colours (and, in LineSetText, its display copy) belong to
// the old text and are made again for the new one. The texts SORT moves are the lines' own, each
// within the limit of a line's text: no line is refused the room for one.
static void WholePut(EditRecord* e, LineRecord* dst, const uint8_t* text, int length) {
    LineColorBufsFree(e, dst);
    LineHitsDrop(e, dst);
    const int rc = LineSetText(e, dst, text, length);
    assert(rc == 0);
    (void)rc;
    dst->numberChecked = 0;
}

// SortCopyBounds: the columns within the working bounds of src go to dst; the rest of dst stays.
// A line that ends within the bounds ends where the moved text ends.
static void SegmentPut(SortRun* r, LineRecord* dst, const uint8_t* seg, int segLen) {
    const int L = r->left, width = r->right - r->left + 1;
    EditRecord* e = r->e;
    int len = dst->textLength;
    if (len > r->right) {
        memcpy(dst->Text() + L - 1, seg, static_cast<size_t>(segLen));
        memset(dst->Text() + L - 1 + segLen, r->pad, static_cast<size_t>(width - segLen));
    } else if (segLen == 0) {
        if (len > L - 1) dst->textLength = L - 1;
    } else {
        int newLen = L - 1 + segLen;
        if (LineIncreaseLength(e, dst, newLen) != 0) {
            assert(!"a line's bounded text fits any line");
            return;
        }
        if (len < L - 1) memset(dst->Text() + len, r->pad, static_cast<size_t>(L - 1 - len));
        memcpy(dst->Text() + L - 1, seg, static_cast<size_t>(segLen));
        dst->textLength = newLen;
    }
    LineDisplayCopyFree(dst);
    dst->numberChecked = 0;
    LineHitsDrop(e, dst);
}

static int SegmentLength(SortRun* r, const LineRecord* l) {
    int n = (l->textLength < r->right ? l->textLength : r->right) - (r->left - 1);
    return n > 0 ? n : 0;
}

// SortWriteBack: the items are in order; the line at place k gets the text (or the columns within
// the bounds) of the line at place items[k].index. The texts move round the cycles of the order,
// through one spare text, each into the record of the line at its new place. The items are given
// up once their places are read.
static void SortWriteBack(SortRun* r, std::vector<SortItem>& items) {
    EditRecord* e = r->e;
    const int n = static_cast<int>(items.size());
    int k0 = 0;
    while (k0 < n && static_cast<int>(items[static_cast<size_t>(k0)].index) == k0) ++k0;
    if (k0 == n) return;  // the lines were in order already: no text moves
    const int whole = r->left == 1 && r->right >= r->longest;
    if (r->lines.empty())
        for (LineRecord* l = NextTaking(r, nullptr); l; l = NextTaking(r, l)) r->lines.push_back(l);
    assert(static_cast<int>(r->lines.size()) == n);
    auto put = [&](LineRecord* dst, const uint8_t* bytes, int length) {
        if (whole)
            WholePut(e, dst, bytes, length);
        else
            SegmentPut(r, dst, bytes, length);
    };
    auto moving = [&](const LineRecord* l) { return whole ? l->Text() : l->Text() + r->left - 1; };
    auto movingLength = [&](const LineRecord* l) { return whole ? l->textLength : SegmentLength(r, l); };
    // The places in the order the texts move, cycle by cycle (the first place of a cycle marked):
    // along a cycle each line takes the text of the next, and the last takes the first's, kept
    // aside. Walking the cycles ahead lets the copies fetch the lines they come to next early.
    const uint32_t CYCLE_START = 0x80000000u;
    std::vector<uint32_t> order;
    {
        // The cycles are followed through a table of the places alone, small enough to stay near; a
        // place whose text is placed points at itself from then on, as one in place from the start.
        std::vector<uint32_t> from(static_cast<size_t>(n));
        for (int k = 0; k < n; ++k) from[static_cast<size_t>(k)] = items[static_cast<size_t>(k)].index;
        std::vector<SortItem>().swap(items);
        order.reserve(static_cast<size_t>(n - k0));
        for (uint32_t c = static_cast<uint32_t>(k0); c < static_cast<uint32_t>(n); ++c) {
            if (from[c] == c) continue;
            order.push_back(c | CYCLE_START);
            uint32_t k = from[c];
            from[c] = c;
            while (k != c) {
                order.push_back(k);
                const uint32_t next = from[k];
                from[k] = k;
                k = next;
            }
        }
    }
    const size_t AHEAD = 16;
    auto lineAt = [&](size_t i) { return r->lines[order[i] & ~CYCLE_START]; };
    std::vector<uint8_t> spare;
    for (size_t i = 0; i < order.size(); ++i) {
#if defined(__GNUC__)
        if (i + AHEAD < order.size()) {
            const LineRecord* ahead = lineAt(i + AHEAD);
            __builtin_prefetch(ahead, 1);
            __builtin_prefetch(reinterpret_cast<const uint8_t*>(ahead) + 64, 1);
        }
        if (i + 2 * AHEAD < order.size()) __builtin_prefetch(&r->lines[order[i + 2 * AHEAD] & ~CYCLE_START]);
#endif
        LineRecord* dst = lineAt(i);
        if (order[i] & CYCLE_START) spare.assign(moving(dst), moving(dst) + movingLength(dst));
        const bool last = i + 1 == order.size() || (order[i + 1] & CYCLE_START);
        if (last) {
            put(dst, spare.data(), static_cast<int>(spare.size()));
        } else {
            const LineRecord* src = lineAt(i + 1);
            put(dst, moving(src), movingLength(src));
        }
    }
}

// The sort itself: 0 done, 1 stopped (cancelled, or fewer than two lines take part).
static int SortRunFields(SortRun* r) {
    EditRecord* e = r->e;
    if (r->fields.empty()) return 1;

    // The composite key: the fields' columns one after the other.
    for (const SortField& f : r->fields)
        for (int c = f.start; c <= f.end; ++c) {
            r->keyCol.push_back(c);
            r->keyDesc.push_back(f.ascending ? 0 : 1);
        }
    const int width = static_cast<int>(r->keyCol.size());
    const int whole = r->left == 1 && r->right >= r->longest;
    const int linesKept = width > KEY_HEAD || !whole;

    // The head of the key: the column of each of its bytes, and the mask that turns a descending
    // byte round. A line that reaches the last of these columns is read without a look at its length.
    const int headWidth = width < KEY_HEAD ? width : KEY_HEAD;
    int headCol[KEY_HEAD];
    uint8_t headFlip[KEY_HEAD];
    int headReach = 0;
    for (int o = 0; o < headWidth; ++o) {
        headCol[o] = r->keyCol[static_cast<size_t>(o)] - 1;
        headFlip[o] = r->keyDesc[static_cast<size_t>(o)] ? 0xFF : 0;
        if (headCol[o] + 1 > headReach) headReach = headCol[o] + 1;
    }
    const uint8_t padKey = r->fold[r->pad];

    // One walk over the range makes the items (and the table of the lines when it is needed).
    std::vector<SortItem> items;
    items.reserve(e->lines.count);
    char title[64];
    for (LineRecord* l = NextTaking(r, nullptr); l; l = NextTaking(r, l)) {
        const int k = static_cast<int>(items.size());
        uint8_t head[KEY_HEAD] = {0};
        const uint8_t* text = l->Text();
        if (l->textLength >= headReach) {
            for (int o = 0; o < headWidth; ++o) head[o] = r->fold[text[headCol[o]]] ^ headFlip[o];
        } else {
            for (int o = 0; o < headWidth; ++o)
                head[o] = (headCol[o] < l->textLength ? r->fold[text[headCol[o]]] : padKey) ^ headFlip[o];
        }
        SortItem it;
        it.high = 0;
        for (int i = 0; i < 8; ++i) it.high = (it.high << 8) | head[i];
        it.low = 0;
        for (int i = 8; i < KEY_HEAD; ++i) it.low = (it.low << 8) | head[i];
        it.index = static_cast<uint32_t>(k);
        items.push_back(it);
        if (linesKept) r->lines.push_back(l);
        if (++r->records % PROGRESS_RECORDS == 0) {
            snprintf(title, sizeof title, "Records sorted:  %d", r->records);
            CallMainTitleUpdate(r->s, title);
            if (EscapePoll(r)) return 1;
        }
    }
    const int n = static_cast<int>(items.size());
    if (n < 2) return 1;
    int64_t compares =
        SortItemsOrder(items.data(), n, width > KEY_HEAD ? TieCompare : nullptr, EscapePoll, r);
    if (compares < 0) return 1;

    // The journal cannot follow texts that change lines: it is given up before anything moves.
    UndoJournalFree(e);
    SortWriteBack(r, items);
    return 0;
}

void EditSortCmd(EditRecord* e, const char* parms) {
    SessionContext* s = e->session;
    if (e->mode == 'B') {
        MsgShow(s, "", "In BROWSE, no modify allowed");
        return;
    }
    const char* p = parms ? parms : "";
    while (*p == ' ') ++p;
    SortRun run;
    SortRun* r = &run;
    r->e = e;
    r->s = s;
    r->pad = EditPadChar(e);
    r->shownOnly = r->cancelled = r->records = 0;
    r->first = r->last = nullptr;
    const int ebcdic = e->profile && e->profile->CharsetFile == CHARSET_EBCDIC;
    int ignoreCase = 0;
    if (!_strnicmp(p, "IGNORECASE", 10) && (p[10] == 0 || p[10] == ' ')) {
        ignoreCase = 1;
        p += 10;
        while (*p == ' ') ++p;
    }
    for (int b = 0; b < 256; ++b) {
        uint8_t f = static_cast<uint8_t>(b);
        if (ignoreCase)
            f = ebcdic ? static_cast<uint8_t>(EbcdicCharUpper(f)) : (b >= 'a' && b <= 'z') ? static_cast<uint8_t>(b - 32) : f;
        r->fold[b] = f;
    }

    if (e->modified && !e->sortWarned) {
        MsgAskYesNo(s, kQuestion);
        e->sortWarned = 1;
        const char* answer = VarGet(s, "ZYESNOANSWER");
        if (answer && !strcmp(answer, "YES") && !SortSaveFirst(e)) return;
    }
    FileLoadAll(e);
    if (e->sortActive) {
        MsgShow(s, "", "already active, try again later.");
        return;
    }
    e->sortActive = 1;

    EditBounds(e, &r->left, &r->right);
    r->longest = 0;
    for (LineRecord* l = LineFirst(&e->lines); l; l = l->next)
        if (l->type == LINE_DATA && l->textLength > r->longest) r->longest = l->textLength;
    if (r->right > r->longest) r->right = r->longest;
    if (r->left > r->longest) r->left = r->longest;
    if (r->left < 1) r->left = 1;

    int stopped = 1;
    if (SortParmsRead(r, p) == 0) {
        stopped = SortRunFields(r);
        if (!stopped) {
            // The lines stay where they were, so their ordinals hold; the moved texts are coloured anew.
            if (EditClrSpec(e))
                for (LineRecord* l = NextTaking(r, nullptr); l; l = NextTaking(r, l)) LineColorize(e, l);
            e->modified = 1;
            EditFrameBuild(e);
            e->repaintAll = 1;
            e->cursorMoved = 1;
            MsgShow(s, "SORT100", "Sort complete.");
        }
    }
    if (r->records >= PROGRESS_RECORDS) CallMainTitleUpdate(s, nullptr);
    e->sortActive = 0;
}

int SortSaveFirst(EditRecord* e) {
    SessionContext* s = e->session;
    switch (EditSaveCmd(e, nullptr)) {
    case EDIT_SAVED: return 1;
    case EDIT_SAVE_ENDED:
        MsgShow(s, "", "SORT not run: the file was saved encrypted and opened again. Enter SORT again to sort it.");
        return 0;
    default: return 0;  // the save said why
    }
}
