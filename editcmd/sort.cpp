// SORT: the parameters, the key of each line taking part, the ordering (stable radix passes over
// compact items, with the lines' places as the last key) and the write-back that moves
// texts, or only the columns within the bounds, between the lines (on several threads for many
// whole texts).
#include "editcmd/sort.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "core/calls.h"
#include "core/edition.h"
#include "core/memory.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/ui.h"
#include "core/vars.h"
#include "core/workers.h"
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
const int THREADED_MIN = 32768;      // lines (or items) before a pass over them is shared among threads

const char kQuestion[] =
    "You have modified the current file.\n\nThe SORT command will further modify the current file.\n\n"
    "You can not apply UNDO to changes made by SORT.\n\nDo you want to SAVE your changes before SORT is "
    "applied?\n\nThis message will not repeat for this file Edit.";
const char kCancelled[] = "Sort cancelled via ESC key, cancel out of edit to restore original file order.";

// ---- Ordering -----------------------------------------------------------------------------------

struct Orderer {
    SortTieCompare tie;
    SortPoll poll;     // asked on the calling thread only; null on a worker's share
    void* context;
    int64_t compares;  // work done: comparisons, and items looked at by the radix passes
    int64_t nextPoll;  // the poll is asked when the work reaches this
    int stopped;
    std::atomic<int>* halt;  // shared by the shares of an ordering on several threads, else null
};

// Counts work done and, each time another POLL_COMPARES units have been done, asks the poll (or,
// on a worker's share, looks whether the poll stopped the ordering).
inline void Tick(Orderer& o, int64_t units) {
    o.compares += units;
    if (o.compares >= o.nextPoll) {
        o.nextPoll = o.compares + POLL_COMPARES;
        if (o.stopped) return;
        if (o.poll ? o.poll(o.context) != 0 : o.halt && o.halt->load(std::memory_order_relaxed)) o.stopped = 1;
        if (o.stopped && o.halt) o.halt->store(1, std::memory_order_relaxed);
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

// One look over a run of items: is it in order already, or in the reverse order of its keys (equal
// keys in the order of their places), and which bytes do all its items share?
struct Look {
    SortItem all, any;  // every item's bits and-ed, and or-ed
    bool ordered, reversed;

    // The first byte from d on in which the items differ (16 when none does).
    int FirstDiffering(int d) const {
        const SortItem differ = {all.high ^ any.high, all.low ^ any.low, all.index ^ any.index};
        while (d < 16 && OrderByte(differ, d) == 0) ++d;
        return d;
    }
    // The look over this run and the next one after it (whose first item follows this one's last:
    // the look over the next one took in that border).
    void Join(const Look& next) {
        all = {all.high & next.all.high, all.low & next.all.low, all.index & next.all.index};
        any = {any.high | next.any.high, any.low | next.any.low, any.index | next.any.index};
        ordered = ordered && next.ordered;
        reversed = reversed && next.reversed;
    }
};

// The look over a[from..to) (to > from), and over the border with a[from - 1] when from > 0. With
// tie, equal heads are not known to be in order (the keys go on), and no run counts as reversed.
Look LookOver(const SortItem* a, int from, int to, bool tie) {
    Look k = {a[from], a[from], true, !tie};
    for (int i = from > 0 ? from : 1; i < to; ++i) {
        const SortItem& x = a[i];
        k.all = {k.all.high & x.high, k.all.low & x.low, k.all.index & x.index};
        k.any = {k.any.high | x.high, k.any.low | x.low, k.any.index | x.index};
        const SortItem& v = a[i - 1];
        if (k.ordered &&
            !(v.high < x.high || (v.high == x.high && (v.low < x.low || (v.low == x.low && !tie && v.index < x.index)))))
            k.ordered = false;
        if (k.reversed &&
            !(v.high > x.high || (v.high == x.high && (v.low > x.low || (v.low == x.low && v.index < x.index)))))
            k.reversed = false;
    }
    return k;
}

// A run in the reverse order of its keys (equal keys in the order of their places) put in order:
// the whole run turned round, then each group of equal keys turned back.
void ReversedTurn(Orderer& o, SortItem* a, int n) {
    ItemsReverse(a, n);
    for (int from = 0, to = 1; to <= n; ++to)
        if (to == n || a[to].high != a[from].high || a[to].low != a[from].low) {
            ItemsReverse(a + from, to - from);
            from = to;
        }
    Tick(o, 2 * static_cast<int64_t>(n));
}

// Radix order from byte d on: the items are dealt, in their order, into the 256 groups of byte d
// through the scratch (room for n items), and each group is ordered by the next byte. Dealing keeps
// the order within a group, so items that come in the order of their places (as a SORT makes them)
// are in that order again once their keys are the same, and a run of equal keys takes one look. A
// pass where every item has the same byte moves nothing. Short runs, and equal twelve-byte heads
// whose keys go on (tie), are ordered by comparison. The work is at most sixteen passes over the
// items, whatever their order. The scratch may be null where byte d already calls for comparison.
void RadixOrder(Orderer& o, SortItem* a, int n, int d, SortItem* scratch) {
    for (;;) {
        if (o.stopped) return;
        if (n <= RADIX_MIN || (d >= KEY_HEAD && o.tie) || d >= 16) {
            int depth = 0;
            for (int m = n; m > 1; m >>= 1) depth += 2;
            if (n > 1) IntroOrder(o, a, n, depth);
            return;
        }
        const Look look = LookOver(a, 0, n, o.tie != nullptr);
        Tick(o, n);
        if (look.ordered) return;
        if (look.reversed) {
            ReversedTurn(o, a, n);
            return;
        }
        d = look.FirstDiffering(d);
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
    // The lines taking part by place (count of them), once the key or the write-back needs them.
    std::unique_ptr<LineRecord*[]> lines;
    uint32_t count;
    // The list cut into spans of SPAN_LINES lines, so that walks over it are shared among threads:
    // the first line of each, whether the span begins inside the range, and the place of its first
    // line taking part.
    std::vector<LineRecord*> spans;
    std::vector<uint8_t> spanInside;
    std::vector<uint32_t> spanPlace;
    int threads;                   // the threads the walks are shared among
    int cancelled;
    int records;
};

const uint32_t SPAN_LINES = 4096;

int TakesPart(SortRun* r, LineRecord* l) { return l->type == LINE_DATA && (!r->shownOnly || l->visible); }

// The next line taking part after l (or from the range's first line when l is null), null at the end.
LineRecord* NextTaking(SortRun* r, LineRecord* l) {
    for (l = l ? (l == r->last ? nullptr : l->next) : r->first; l; l = l == r->last ? nullptr : l->next)
        if (TakesPart(r, l)) return l;
    return nullptr;
}

// The spans of share w of the walks over the list: [*from, *to).
void SpansOfShare(const SortRun* r, int w, size_t* from, size_t* to) {
    const size_t spans = r->spans.size();
    *from = spans * static_cast<size_t>(w) / static_cast<size_t>(r->threads);
    *to = spans * static_cast<size_t>(w + 1) / static_cast<size_t>(r->threads);
}

// Walks span j of the list: visit(k, l) for each line l taking part, k its place among them.
template <class Visit> void SpanWalk(SortRun* r, size_t j, Visit visit) {
    LineRecord* const end = j + 1 < r->spans.size() ? r->spans[j + 1] : nullptr;
    int inside = r->spanInside[j];
    uint32_t k = r->spanPlace[j];
    for (LineRecord* l = r->spans[j]; l != end; l = l->next) {
        if (l == r->first) inside = 1;
        if (inside && TakesPart(r, l)) visit(k++, l);
        if (l == r->last) inside = 0;
    }
}

// Gives each span its place and whether it begins inside the range (the threads count each span's
// lines taking part for either start at once, then the counts are added up in order); returns the
// count of lines taking part.
uint32_t SpansPlace(SortRun* r) {
    const size_t spans = r->spans.size();
    struct Count {
        uint32_t taking[2];  // lines taking part, for a span beginning outside (0) or inside (1) the range
        uint8_t inside[2];   // whether the span's end is inside the range, for either start
    };
    std::vector<Count> counts(spans);
    WorkersRun(r->threads, [&](int w) {
        size_t from, to;
        SpansOfShare(r, w, &from, &to);
        for (size_t j = from; j < to; ++j) {
            LineRecord* const end = j + 1 < spans ? r->spans[j + 1] : nullptr;
            Count c = {{0, 0}, {0, 1}};
            for (LineRecord* l = r->spans[j]; l != end; l = l->next) {
                if (l == r->first) c.inside[0] = c.inside[1] = 1;
                if (TakesPart(r, l)) {
                    c.taking[0] += c.inside[0];
                    c.taking[1] += c.inside[1];
                }
                if (l == r->last) c.inside[0] = c.inside[1] = 0;
            }
            counts[j] = c;
        }
    });
    r->spanInside.resize(spans);
    r->spanPlace.resize(spans);
    uint32_t place = 0;
    int inside = 0;
    for (size_t j = 0; j < spans; ++j) {
        r->spanInside[j] = static_cast<uint8_t>(inside);
        r->spanPlace[j] = place;
        place += counts[j].taking[inside];
        inside = counts[j].inside[inside];
    }
    return place;
}

// The table of the lines taking part by place, made by the threads from the spans.
void LinesTableMake(SortRun* r) {
    r->lines.reset(new LineRecord*[r->count]);
    LineRecord** lines = r->lines.get();
    WorkersRun(r->threads, [&](int w) {
        size_t from, to;
        SpansOfShare(r, w, &from, &to);
        for (size_t j = from; j < to; ++j) SpanWalk(r, j, [lines](uint32_t k, LineRecord* l) { lines[k] = l; });
    });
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

namespace {

// The radix order of RadixOrder for many items, with its passes shared among threads and no room
// for a second copy of the items: share w looks at and counts its own stretch of the items, the
// items are then dealt into the groups of their byte in place (one thread), and the groups are
// ordered each by one thread with room of its own for that group (a group too large for one
// thread's share is ordered in the same way again). Dealing in place does not keep the order within
// a group, but the place is the last key, so the order comes out the same. orderers[0] is the
// calling thread's (it holds the poll).
struct SharedOrder {
    Orderer* orderers;  // one per share
    int threads;
    std::vector<SortItem> room[WORKERS_MAX];  // each share's room for the group it orders

    // The stretch of [0, n) that share w looks at.
    static int From(int n, int w, int threads) { return static_cast<int>(static_cast<int64_t>(n) * w / threads); }

    // RadixOrder on share w's thread, with the room it needs.
    void OneThread(int w, SortItem* a, int n, int d) {
        std::vector<SortItem>& r = room[w];
        if (r.size() < static_cast<size_t>(n)) std::vector<SortItem>(static_cast<size_t>(n)).swap(r);
        RadixOrder(orderers[w], a, n, d, r.data());
    }

    void Order(SortItem* a, int n, int d) {
        Orderer& o = orderers[0];
        const bool tie = o.tie != nullptr;
        if (o.stopped) return;
        if (d >= 16 || (d >= KEY_HEAD && tie)) {
            RadixOrder(o, a, n, d, nullptr);  // equal heads: ordered by comparison, which takes no room
            return;
        }
        if (n < THREADED_MIN || threads < 2) {  // one thread: nothing to share, and no halt to watch
            OneThread(0, a, n, d);
            return;
        }
        // The look RadixOrder takes, each share over its stretch.
        Look looks[WORKERS_MAX];
        WorkersRun(threads, [&](int w) {
            const int from = From(n, w, threads), to = From(n, w + 1, threads);
            looks[w] = LookOver(a, from, to, tie);
        });
        Tick(o, n);  // the work of the passes shared is counted (and polled) on the calling thread
        Look look = looks[0];
        for (int w = 1; w < threads; ++w) look.Join(looks[w]);
        if (look.ordered || Halted()) return;
        if (look.reversed) {
            ReversedTurn(o, a, n);
            return;
        }
        const int e = look.FirstDiffering(d);
        if (e >= 16 || (e >= KEY_HEAD && tie)) {
            RadixOrder(o, a, n, e, nullptr);
            return;
        }
        // Each share counts byte e in its stretch.
        int counts[WORKERS_MAX][256];
        WorkersRun(threads, [&](int w) {
            const int from = From(n, w, threads), to = From(n, w + 1, threads);
            int* count = counts[w];
            memset(count, 0, sizeof counts[w]);
            for (int i = from; i < to; ++i) ++count[OrderByte(a[i], e)];
        });
        Tick(o, n);
        int group[257];
        for (int b = 0, at = 0; b < 256; ++b) {
            group[b] = at;
            for (int w = 0; w < threads; ++w) at += counts[w][b];
        }
        group[256] = n;
        // Dealt in place: each item not yet in its group's part takes the place of the next item of
        // that group not yet placed, whose item is dealt in turn, until one lands where the walk began.
        int next[256];
        for (int b = 0; b < 256; ++b) next[b] = group[b];
        for (int b = 0; b < 256; ++b)
            while (next[b] < group[b + 1]) {
                SortItem x = a[next[b]];
                for (int c = static_cast<int>(OrderByte(x, e)); c != b; c = static_cast<int>(OrderByte(x, e)))
                    std::swap(x, a[next[c]++]);
                a[next[b]++] = x;
            }
        Tick(o, 2 * static_cast<int64_t>(n));
        if (Halted()) return;
        // The groups: one larger than a thread's share is ordered by all of them in turn, the
        // others are taken one at a time by whichever thread is free.
        const int large = n / threads > THREADED_MIN ? n / threads : THREADED_MIN;
        for (int b = 0; b < 256; ++b)
            if (group[b + 1] - group[b] >= large) Order(a + group[b], group[b + 1] - group[b], e + 1);
        std::atomic<int> nextGroup(0);
        WorkersRun(threads, [&](int w) {
            for (int b; (b = nextGroup.fetch_add(1)) < 256;) {
                const int at = group[b], count = group[b + 1] - at;
                if (count > 1 && count < large && !orderers[w].stopped) OneThread(w, a + at, count, e + 1);
            }
        });
    }

    // Whether the poll stopped the ordering (every share's Tick looks at it too).
    bool Halted() const { return orderers[0].stopped || orderers[0].halt->load(std::memory_order_relaxed); }
};

}  // namespace

int64_t SortItemsOrder(SortItem* items, int32_t count, SortTieCompare tie, SortPoll poll, void* context) {
    if (count < 2) return 0;
    std::atomic<int> halt(0);
    const int threads = count >= THREADED_MIN ? WorkersAvailable() : 1;
    Orderer orderers[WORKERS_MAX];
    for (int w = 0; w < threads; ++w)
        orderers[w] = {tie, w == 0 ? poll : nullptr, context, 0, POLL_COMPARES, 0, threads > 1 ? &halt : nullptr};
    SharedOrder shared;
    shared.orderers = orderers;
    shared.threads = threads;
    shared.Order(items, count, 0);
    int64_t work = 0;
    for (int w = 0; w < threads; ++w) {
        if (orderers[w].stopped || halt.load()) return -1;
        work += orderers[w].compares;
    }
    return work;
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

// The texts move along chains: the line at place k takes the text of the line at place from[k],
// whose own text is then free to be overwritten, so the chain goes on at from[k]. Every CHAIN_SPAN-th
// place that moves has its text kept aside before anything moves: a chain starts at such a place and
// ends where it comes to the next, whose kept text it takes. The chains share no line, so several
// threads walk them at once; what no chain reaches (a round of places that holds none of the kept
// ones) is walked last, the same way, from a text kept as the walk starts.
const uint32_t CHAIN_SPAN = 64;
const uint32_t CHAIN_BLOCK = 16;     // kept places a thread takes at a time
const int CHAINS_AT_ONCE = 8;        // chains a thread walks side by side

// SortWriteBack: the items are in order; the line at place k gets the text (or the columns within
// the bounds) of the line at place items[k].index. A whole text that fits its new line, on a line
// with nothing beside its text, is copied there in place; anything else (room to be made, colours
// or hits to drop) is put by one thread at a time, as the line primitives are not shared.
static void SortWriteBack(SortRun* r, SortItem* from) {
    EditRecord* e = r->e;
    const uint32_t n = r->count;
    uint32_t k0 = 0;
    while (k0 < n && from[k0].index == k0) ++k0;
    if (k0 == n) return;  // the lines were in order already: no text moves
    const int whole = r->left == 1 && r->right >= r->longest;
    const int threads = whole && n - k0 >= static_cast<uint32_t>(THREADED_MIN) ? WorkersAvailable() : 1;
    if (!r->lines) LinesTableMake(r);
    LineRecord* const* lines = r->lines.get();
    auto moving = [&](const LineRecord* l) { return whole ? l->Text() : l->Text() + r->left - 1; };
    auto movingLength = [&](const LineRecord* l) { return whole ? l->textLength : SegmentLength(r, l); };
    std::mutex shared;
    auto put = [&](LineRecord* dst, const uint8_t* bytes, int length) {
        if (!whole) {
            SegmentPut(r, dst, bytes, length);
        } else if (!dst->hasExtras && !dst->findHit && length <= dst->TextCapacity()) {
            memcpy(dst->Text(), bytes, static_cast<size_t>(length));
            dst->textLength = length;
            dst->numberChecked = 0;
        } else if (threads > 1) {
            std::lock_guard<std::mutex> hold(shared);
            WholePut(e, dst, bytes, length);
        } else {
            WholePut(e, dst, bytes, length);
        }
    };
    // Each item's high half holds the line its text comes from, from here on; a place whose text
    // is put points at itself. Every CHAIN_SPAN-th place that moves has its text kept, each thread's
    // in a buffer of its own.
    struct Kept {
        uint32_t worker, length;
        size_t at;
    };
    const uint32_t keptCount = (n + CHAIN_SPAN - 1) / CHAIN_SPAN;
    std::vector<Kept> kept(keptCount);
    std::vector<std::vector<uint8_t>> keptBytes(static_cast<size_t>(threads));
    WorkersRun(threads, [&](int w) {
        const uint32_t a = static_cast<uint32_t>(static_cast<uint64_t>(keptCount) * w / threads);
        const uint32_t b = static_cast<uint32_t>(static_cast<uint64_t>(keptCount) * (w + 1) / threads);
        std::vector<uint8_t>& bytes = keptBytes[static_cast<size_t>(w)];
        for (uint32_t j = a; j < b; ++j) {
            const uint32_t end = std::min(n, (j + 1) * CHAIN_SPAN);
            for (uint32_t k = j * CHAIN_SPAN; k < end; ++k) from[k].high = reinterpret_cast<uintptr_t>(lines[from[k].index]);
            const uint32_t k = j * CHAIN_SPAN;
            if (from[k].index == k) continue;
            const LineRecord* l = lines[k];
            kept[j] = {static_cast<uint32_t>(w), static_cast<uint32_t>(movingLength(l)), bytes.size()};
            bytes.insert(bytes.end(), moving(l), moving(l) + movingLength(l));
        }
    });
    // A walk along one chain: the line at place k (dst) takes the text of the line at place src
    // (srcLine), which the walk has fetched ahead. Each step puts one text and fetches what the next
    // will need; stop(place) tells the place that ends the chain, whose kept text (keptAt) the last
    // line takes. The place put points at itself from then on.
    struct Walk {
        uint32_t k, src;
        LineRecord* dst;
        LineRecord* srcLine;
    };
    auto walkFrom = [&](uint32_t k, LineRecord* dst) {
        SortItem& it = from[k];
        Walk w = {k, it.index, dst, reinterpret_cast<LineRecord*>(static_cast<uintptr_t>(it.high))};
        it.index = k;
#if defined(__GNUC__)
        __builtin_prefetch(w.srcLine);
        __builtin_prefetch(&from[w.src]);
#endif
        return w;
    };
    // One step: true once the chain has ended.
    auto step = [&](Walk& w, auto stop, auto keptAt) {
        if (stop(w.src)) {
            const std::pair<const uint8_t*, int> text = keptAt(w.src);
            put(w.dst, text.first, text.second);
            return true;
        }
        put(w.dst, moving(w.srcLine), movingLength(w.srcLine));
        w = walkFrom(w.src, w.srcLine);
        return false;
    };
    auto keptStop = [](uint32_t place) { return place % CHAIN_SPAN == 0; };
    auto keptText = [&](uint32_t place) {
        const Kept& x = kept[place / CHAIN_SPAN];
        return std::make_pair(static_cast<const uint8_t*>(keptBytes[x.worker].data() + x.at), static_cast<int>(x.length));
    };
    // Each thread walks several chains at once, a step of each in turn, so that what one step
    // fetches has come by the time that chain's next step needs it.
    std::atomic<uint32_t> nextBlock(0);
    WorkersRun(threads, [&](int) {
        uint32_t j = 0, jEnd = 0;
        bool taken = false;  // every kept place has been taken by some thread
        auto nextHead = [&](Walk* w) {
            for (;;) {
                if (j == jEnd) {
                    if (taken) return false;
                    j = nextBlock.fetch_add(CHAIN_BLOCK);
                    if (j >= keptCount) {
                        taken = true;
                        j = jEnd;
                        return false;
                    }
                    jEnd = std::min(j + CHAIN_BLOCK, keptCount);
                }
                const uint32_t k = j++ * CHAIN_SPAN;
                if (from[k].index != k) {
                    *w = walkFrom(k, lines[k]);
                    return true;
                }
            }
        };
        Walk walks[CHAINS_AT_ONCE];
        int live = 0;
        while (live < CHAINS_AT_ONCE && nextHead(&walks[live])) ++live;
        while (live > 0)
            for (int i = 0; i < live;)
                if (!step(walks[i], keptStop, keptText))
                    ++i;
                else if (!nextHead(&walks[i]))
                    walks[i] = walks[--live];
    });
    std::vector<std::vector<uint8_t>>().swap(keptBytes);
    std::vector<Kept>().swap(kept);
    std::vector<uint8_t> spare;
    for (uint32_t c = k0; c < n; ++c) {
        if (from[c].index == c) continue;
        assert(c % CHAIN_SPAN != 0);
        spare.assign(moving(lines[c]), moving(lines[c]) + movingLength(lines[c]));
        Walk w = walkFrom(c, lines[c]);
        while (!step(
            w, [c](uint32_t place) { return place == c; },
            [&](uint32_t) { return std::make_pair(static_cast<const uint8_t*>(spare.data()), static_cast<int>(spare.size())); })) {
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

    // The walk over the range makes the items (and the table of the lines when it is needed), each
    // thread over its own spans; the calling thread's share shows the records walked in the title
    // and looks at the ESC key.
    r->count = SpansPlace(r);
    const uint32_t n = r->count;
    if (n < 2) return 1;
    std::unique_ptr<SortItem[]> items(new SortItem[n]);
    if (linesKept) r->lines.reset(new LineRecord*[n]);
    SortItem* const made = items.get();
    LineRecord** const lines = r->lines.get();
    std::atomic<int> walked(0), stop(0);
    WorkersRun(r->threads, [&](int w) {
        size_t from, to;
        SpansOfShare(r, w, &from, &to);
        for (size_t j = from; j < to && !stop.load(std::memory_order_relaxed); ++j) {
            SpanWalk(r, j, [&](uint32_t k, LineRecord* l) {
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
                it.index = k;
                made[k] = it;
                if (linesKept) lines[k] = l;
            });
            const uint32_t spanEnd = j + 1 < r->spans.size() ? r->spanPlace[j + 1] : n;
            const int total = walked.fetch_add(static_cast<int>(spanEnd - r->spanPlace[j])) +
                              static_cast<int>(spanEnd - r->spanPlace[j]);
            if (w != 0 || total / PROGRESS_RECORDS == r->records / PROGRESS_RECORDS) continue;
            r->records = total;
            char title[64];
            snprintf(title, sizeof title, "Records sorted:  %d", total);
            CallMainTitleUpdate(r->s, title);
            if (EscapePoll(r)) stop.store(1);
        }
    });
    if (stop.load()) return 1;
    r->records = static_cast<int>(n);
    int64_t compares =
        SortItemsOrder(made, static_cast<int32_t>(n), width > KEY_HEAD ? TieCompare : nullptr, EscapePoll, r);
    if (compares < 0) return 1;

    // The journal cannot follow texts that change lines: it is given up before anything moves.
    UndoJournalFree(e);
    SortWriteBack(r, made);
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
    r->count = 0;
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
    // One walk over the list finds the longest line and cuts the list into spans.
    r->longest = 0;
    uint32_t at = 0;
    for (LineRecord* l = LineFirst(&e->lines); l; l = l->next, ++at) {
        if (at % SPAN_LINES == 0) r->spans.push_back(l);
        if (l->type == LINE_DATA && l->textLength > r->longest) r->longest = l->textLength;
    }
    r->threads = at >= static_cast<uint32_t>(THREADED_MIN) ? WorkersAvailable() : 1;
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
