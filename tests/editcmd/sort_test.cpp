// SORT on an edit without a window: specifications and their messages, order, case, labels, NX,
// bounds, lines that keep their places, lengths that stay, ESC, UNDO, and the ordering's work on
// sorted, reversed and equal keys.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/ui.h"
#include "core/workers.h"
#include "edit/excluded.h"
#include "edit/undo.h"
#include "editcmd/find.h"
#include "editcmd/find_fixture.h"
#include "editcmd/sort.h"

namespace {

std::vector<std::string> Texts(FindEdit& f) {
    std::vector<std::string> out;
    for (LineRecord* l : f.data) out.push_back(LineText(l));
    return out;
}

void Label(LineRecord* l, const char* name) {
    LineLabelClear(nullptr, l);
    memcpy(LineExtrasMake(l)->label, name, strlen(name));
}

struct SortCase {
    std::vector<std::string> lines;
    const char* parms;
    std::vector<std::string> after;
    const char* message;
};

TEST(SortCmd, SpecificationsTable) {
    const std::vector<std::string> pairs = {"b1", "a1", "b2", "a2"};
    const SortCase cases[] = {
        {{"c", "a", "b"}, "", {"a", "b", "c"}, "SORT100: Sort complete."},
        {{"a", "b", "c"}, "", {"a", "b", "c"}, "SORT100: Sort complete."},  // in order already
        {pairs, "1 1", {"a1", "a2", "b1", "b2"}, "SORT100: Sort complete."},    // equal keys keep their order
        {pairs, "D 1 1", {"b1", "b2", "a1", "a2"}, "SORT100: Sort complete."},  // also when descending
        {pairs, "1", {"a1", "a2", "b1", "b2"}, "SORT100: Sort complete."},      // to the right bound
        {{"a x 2", "b x 1", "a y 1", "b y 2"}, "D 1 1 A 5 5", {"b x 1", "b y 2", "a y 1", "a x 2"},
         "SORT100: Sort complete."},
        {{"a x 2", "b x 1", "a y 1", "b y 2"}, "d 3 3 a 1 1", {"a y 1", "b y 2", "a x 2", "b x 1"},
         "SORT100: Sort complete."},
        {{"abc1", "ABD2", "ABC3", "abd4"}, "IGNORECASE 1 3", {"abc1", "ABC3", "ABD2", "abd4"},
         "SORT100: Sort complete."},
        {{"abc1", "ABD2", "ABC3", "abd4"}, "1 3", {"ABC3", "ABD2", "abc1", "abd4"}, "SORT100: Sort complete."},
        {{"b", "a", "c"}, "A", {"b", "a", "c"}, "Sort field specification error:\n\nA ????? ?????"},
        {{"b", "a", "c"}, "5 3", {"b", "a", "c"}, "There is no non-blank text to right of start column."},
        {{"bbbbb", "a", "c"}, "5 3", {"bbbbb", "a", "c"}, "End column is left of start column."},
        {{"bbbbbbbb", "a"}, "1 5 3 8", {"bbbbbbbb", "a"}, "fields overlap"},
        {{"b", "a"}, "1 A", {"b", "a"}, "'A' must preceed column start/end parameters for field."},
        {{"b", "a"}, "1 d 1", {"b", "a"}, "'D' must preceed column start/end parameters for field."},
        {{"b", "a"}, "X",
         {"b", "a"},
         "Instead of SORT X, use labels to bracket lines to sort.\n\nPut label  .A  on first line to sort.  Put "
         "label  .B  on last line to sort.\n\nExample:   SORT  ...parms...  .A  .B"},
        {{"b", "a"}, "Foo", {"b", "a"}, "SORT, invalid parameter:\n\nFoo"},
        {{"b", "a"}, "1a", {"b", "a"}, "SORT, invalid parameter:\n\n1a"},
        {{"b", "a"}, ".Q", {"b", "a"}, "Label not found:  .Q"},
        {{"b", "a"}, ".ZF .ZL .ZF", {"b", "a"}, "Too many labels."},
        {{"b", "a"}, "1 1 IGNORECASE", {"b", "a"}, "SORT, invalid parameter:\n\nIGNORECASE"},
        {{"b"}, "", {"b"}, ""},  // fewer than two lines: nothing, quietly
    };
    for (const SortCase& c : cases) {
        SCOPED_TRACE(c.parms);
        FindEdit f(c.lines);
        EditSortCmd(f.e, c.parms);
        EXPECT_EQ(Texts(f), c.after);
        EXPECT_EQ(f.Messages(), c.message);
    }
}

TEST(SortCmd, BoundsLimitTheFieldsAndTheColumnsMoved) {
    FindEdit f({"bbbbb", "a"});
    f.e->profile->boundsLeft = 3;
    EditSortCmd(f.e, "1 2");
    EXPECT_EQ(f.Messages(), "Start column is left of left bound.");
    // Sequence numbers right of the bounds stay; only columns 1-3 move.
    FindEdit g({"cc 00000100", "aa 00000200", "bb", "   00000400"});
    g.e->profile->boundsRight = 3;
    EditSortCmd(g.e, "");
    EXPECT_EQ(Texts(g), (std::vector<std::string>{"   00000100", "aa 00000200", "bb", "cc 00000400"}));
    // With the left bound above 1 the columns before it stay too.
    FindEdit h({"1 c", "2 a", "3", "4 b"});
    h.e->profile->boundsLeft = 3;
    EditSortCmd(h.e, "");
    EXPECT_EQ(Texts(h), (std::vector<std::string>{"1 ", "2 a", "3 b", "4 c"}));
}

TEST(SortCmd, LabelRangeAndExcludedLines) {
    FindEdit f({"f", "e", "d", "c", "b", "a"});
    Label(f.data[1], ".A");
    Label(f.data[4], ".B");
    EditSortCmd(f.e, ".B .A");  // given the other way round
    EXPECT_EQ(Texts(f), (std::vector<std::string>{"f", "b", "c", "d", "e", "a"}));
    EXPECT_EQ(std::string(f.data[1]->Label(), 2), ".A");  // labels stay with their places

    FindEdit g({"d", "c", "b", "a"});
    LineExclude(g.e, g.data[1]);
    ExcludedMarkersRebuild(g.e);
    EditSortCmd(g.e, "NX");
    EXPECT_EQ(Texts(g), (std::vector<std::string>{"a", "c", "b", "d"}));
    EXPECT_FALSE(g.data[1]->visible);
}

TEST(SortCmd, SpecialLinesAnnotationsAndLengthsStay) {
    FindEdit f({"c  ", "a", "b    "});
    LineRecord* note = LineNew(f.e, "note", 4);
    note->type = LINE_NOTE;
    DListInsertBefore(&f.e->lines, LineNode(f.data[1]), LineNode(note));
    LineAnnotSet(f.e, f.data[0], "first");
    EditSortCmd(f.e, "");
    EXPECT_EQ(Texts(f), (std::vector<std::string>{"a", "b    ", "c  "}));  // no padding left behind
    EXPECT_EQ(note->next, f.data[1]);
    EXPECT_STREQ(LineExtrasOf(f.data[0])->annotation, "first");
    EXPECT_EQ(f.e->modified, 1);
}

TEST(SortCmd, EbcdicKeysInTheFilesEncoding) {
    FindEdit f({"9", "b", "A", "1"}, 1);
    EditSortCmd(f.e, "");
    FindEdit g({"b", "A", "1", "9"}, 1);  // EBCDIC: small letters, capitals, digits
    EXPECT_EQ(Texts(f), Texts(g));
    FindEdit h({"b", "B", "a"}, 1);
    EditSortCmd(h.e, "IGNORECASE");
    FindEdit i({"a", "b", "B"}, 1);
    EXPECT_EQ(Texts(h), Texts(i));
}

TEST(SortCmd, LongKeysAndManyFields) {
    // Keys longer than twelve bytes: equal heads are told apart by the rest, equal keys keep order.
    std::string head(14, 'k');
    FindEdit f({head + "b1", head + "a2", head + "b3", head + "a4"});
    EditSortCmd(f.e, "1 15");
    EXPECT_EQ(Texts(f), (std::vector<std::string>{head + "a2", head + "a4", head + "b1", head + "b3"}));
    EditSortCmd(f.e, "D 1 15 D 16 16");
    EXPECT_EQ(Texts(f), (std::vector<std::string>{head + "b3", head + "b1", head + "a4", head + "a2"}));
}

TEST(SortCmd, BrowseRefuses) {
    FindEdit f({"b", "a"});
    f.e->mode = 'B';
    EditSortCmd(f.e, "");
    EXPECT_EQ(Texts(f), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(f.Messages(), "In BROWSE, no modify allowed");
}

TEST(SortCmd, QuestionOnceForAModifiedFile) {
    FindEdit f({"b", "a"});
    f.e->modified = 1;
    EditSortCmd(f.e, "");
    EditSortCmd(f.e, "D");
    int asked = 0;
    for (const std::string& m : Ui().messages)
        if (m.find("You have modified the current file.") == 0) ++asked;
    EXPECT_EQ(asked, 1);
}

TEST(SortCmd, UndoJournalGoesOnlyWhenTextsMove) {
    FindEdit f({"b", "a"});
    VarPut(f.t.s, "ZEDIT.UNDO", "TRUE");
    UndoLogChange(f.e, f.data[0]);
    f.e->undoSequence++;
    EditSortCmd(f.e, "FOO");  // refused: the journal stays
    EXPECT_NE(f.e->undoHead, nullptr);
    EditSortCmd(f.e, "");
    EXPECT_EQ(f.e->undoHead, nullptr);
    Ui().messages.clear();
    UndoApply(f.e);
    EXPECT_EQ(f.Messages(), "Journal empty or UNDO is disabled.");
    EXPECT_EQ(Texts(f), (std::vector<std::string>{"a", "b"}));
}

// On one thread, and with the walk over the lines shared among threads.
TEST(SortCmd, EscapeCancelsAndLeavesTheFileAsItWas) {
    for (const int count : {6000, 100000}) {
        SCOPED_TRACE(count);
        std::vector<std::string> lines;
        for (int i = 0; i < count; ++i) lines.push_back(std::to_string(count - i) + (i % 3 ? " " : ""));
        FindEdit f(lines);
        g_ui.escapeTaken = [](EditRecord*) { return 1; };
        EditSortCmd(f.e, "1 4");
        g_ui.escapeTaken = nullptr;
        EXPECT_EQ(f.Messages(), "SORT160: Sort cancelled via ESC key, cancel out of edit to restore original file order.");
        EXPECT_TRUE(Texts(f) == lines);  // lengths too: nothing padded
        EXPECT_EQ(f.e->sortActive, 0);
        // Without ESC the same sort runs to its end.
        Ui().messages.clear();
        EditSortCmd(f.e, "1 4");
        EXPECT_EQ(f.Messages(), "SORT100: Sort complete.");
        EXPECT_EQ(LineText(f.data[0]), lines.back());
    }
}

// Files large enough that the lines are walked, ordered and moved on several threads, each case
// beside a stable sort of the same texts by the same key (a short line's missing columns compare as
// blanks): equal keys across the threads' shares, texts that outgrow their lines, lines with
// annotations or FIND hits, NX over excluded lines, descending keys, a key longer than an item
// holds, label ranges beginning and ending inside the threads' shares of the walk, and a run just
// short of the size where the threads start. Lengths, annotations, excluded lines and the lines
// outside a range stay with their places, and UNDO afterwards finds no journal and changes nothing.
TEST(SortCmd, LargeFilesOnThreadsAsAStableSort) {
    struct Large {
        const char* name;
        int count;
        const char* parms;
        int keyFrom, keyTo;  // the key's columns, as the parameters give them
        bool descending;
        std::string (*text)(int i);
        int excludeEvery;   // every n-th line excluded (0: none)
        int annotateEvery;  // every n-th line annotated (0: none)
        const char* find;   // a FIND ALL before the SORT, or null
        int rangeFrom = -1, rangeTo = -1;  // lines labelled .A and .B, named last in the parameters
    };
    const Large cases[] = {
        {"two keys, equal lengths", 50000, "1 1", 1, 1, false, [](int i) { return std::string(i % 3 ? "b" : "a") + std::to_string(100000 + i); }, 0, 0, nullptr},
        {"reversed", 50000, "1 6", 1, 6, false, [](int i) { return std::to_string(200000 - i) + " end"; }, 0, 0, nullptr},
        {"few keys, lengths that differ", 50000, "2 4", 2, 4, false,
         [](int i) { return "x" + std::to_string(100 + (i * 7919) % 900) + std::string(static_cast<size_t>(i % 7), 'q'); }, 0, 0, nullptr},
        {"descending, annotated", 50000, "D 1 5", 1, 5, true, [](int i) { return std::to_string(10000 + (i * 31) % 20000); }, 0, 97, nullptr},
        {"hits on lines", 50000, "1 5", 1, 5, false, [](int i) { return std::to_string(10000 + (i * 13) % 50000) + (i % 5 ? "" : " hit"); }, 0, 0, "hit"},
        {"NX over excluded lines", 60000, "NX 1 5", 1, 5, false, [](int i) { return std::to_string(90000 - (i * 7) % 60000); }, 3, 0, nullptr},
        {"key past twelve bytes", 50000, "1 16", 1, 16, false,
         [](int i) { return "same-head-" + std::to_string(100000 + (i * 7) % 50000) + std::string(static_cast<size_t>(i % 4), 'z'); }, 0, 0, nullptr},
        {"short of the threads", 32000, "1 6", 1, 6, false, [](int i) { return std::to_string(900000 - i); }, 0, 0, nullptr},
        {"a range over many spans", 50000, "1 6 .A .B", 1, 6, false, [](int i) { return std::to_string(900000 - i); }, 0, 0,
         nullptr, 5000, 41234},
        {"a range inside one span", 50000, "2 3 .B .A", 2, 3, false, [](int i) { return std::to_string(900000 - (i * 7) % 1000); },
         0, 0, nullptr, 4200, 7000},
        {"a range to the last line, NX", 50000, "NX 1 6 .A .B", 1, 6, false, [](int i) { return std::to_string(900000 - i); },
         4, 0, nullptr, 30001, 49999},
    };
    for (const Large& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines;
        for (int i = 0; i < c.count; ++i) lines.push_back(c.text(i));
        FindEdit f(lines);
        auto shown = [&](int i) { return !c.excludeEvery || i % c.excludeEvery != 1; };
        auto taking = [&](int i) { return shown(i) && (c.rangeFrom < 0 || (i >= c.rangeFrom && i <= c.rangeTo)); };
        if (c.rangeFrom >= 0) {
            Label(f.data[static_cast<size_t>(c.rangeFrom)], ".A");
            Label(f.data[static_cast<size_t>(c.rangeTo)], ".B");
        }
        for (int i = 0; i < c.count; ++i) {
            if (!shown(i)) LineExclude(f.e, f.data[static_cast<size_t>(i)]);
            if (c.annotateEvery && i % c.annotateEvery == 0) LineAnnotSet(f.e, f.data[static_cast<size_t>(i)], "kept");
        }
        if (c.excludeEvery) ExcludedMarkersRebuild(f.e);
        if (c.find) EditFindCmd(f.e, (std::string("'") + c.find + "' all").c_str());
        auto key = [&](const std::string& t) {
            std::string k;
            for (int col = c.keyFrom; col <= c.keyTo; ++col) k += col <= static_cast<int>(t.size()) ? t[static_cast<size_t>(col - 1)] : ' ';
            return k;
        };
        std::vector<std::string> moving;
        for (int i = 0; i < c.count; ++i)
            if (taking(i)) moving.push_back(lines[static_cast<size_t>(i)]);
        std::stable_sort(moving.begin(), moving.end(), [&](const std::string& a, const std::string& b) {
            return c.descending ? key(b) < key(a) : key(a) < key(b);
        });
        std::vector<std::string> expected = lines;
        for (int i = 0, m = 0; i < c.count; ++i)
            if (taking(i)) expected[static_cast<size_t>(i)] = moving[static_cast<size_t>(m++)];
        Ui().messages.clear();
        EditSortCmd(f.e, c.parms);
        EXPECT_EQ(f.Messages(), "SORT100: Sort complete.");
        const std::vector<std::string> sorted = Texts(f);
        for (int i = 0; i < c.count; ++i) {
            ASSERT_EQ(sorted[static_cast<size_t>(i)], expected[static_cast<size_t>(i)]) << i;
            const LineRecord* l = f.data[static_cast<size_t>(i)];
            ASSERT_EQ(l->visible != 0, shown(i)) << i;
            const char* note = LineExtrasOf(l)->annotation;
            ASSERT_EQ(note && !strcmp(note, "kept"), c.annotateEvery && i % c.annotateEvery == 0) << i;
        }
        Ui().messages.clear();
        UndoApply(f.e);
        EXPECT_EQ(f.Messages(), "Journal empty or UNDO is disabled.");
        EXPECT_TRUE(Texts(f) == expected);
    }
}

// The ordering makes O(n log n) comparisons on sorted, reversed, equal and sawtooth keys, and puts
// equal keys in their places' order.
TEST(SortOrder, ComparisonsStayNLogN) {
    const int n = 100000;
    const double bound = 3.0 * n * std::log2(static_cast<double>(n));
    for (int shape = 0; shape < 5; ++shape) {
        SCOPED_TRACE(shape);
        std::vector<SortItem> items(n);
        for (int i = 0; i < n; ++i) {
            uint64_t key = shape == 0 ? i : shape == 1 ? n - i : shape == 2 ? 7 : shape == 3 ? i % 100 : (i * 7919) % n;
            items[i] = {key, 0, static_cast<uint32_t>(i)};
        }
        int64_t compares = SortItemsOrder(items.data(), n, nullptr, nullptr, nullptr);
        EXPECT_GT(compares, 0);
        EXPECT_LT(static_cast<double>(compares), bound);
        for (int i = 1; i < n; ++i) {
            const SortItem& a = items[i - 1];
            const SortItem& b = items[i];
            ASSERT_TRUE(a.high < b.high || (a.high == b.high && a.index < b.index)) << i;
        }
    }
}

// The process kept to one of its processors while it lives, as on a machine with one.
struct OneProcessor {
    DWORD_PTR was = 0, system = 0;
    OneProcessor() {
        GetProcessAffinityMask(GetCurrentProcess(), &was, &system);
        SetProcessAffinityMask(GetCurrentProcess(), was & (~was + 1));
    }
    ~OneProcessor() { SetProcessAffinityMask(GetCurrentProcess(), was); }
};

// Keys that differ in every byte of the item, in runs and at random, with and without the rest of
// a longer key, with the machine's processors and with one: the order is the one a stable sort by
// the whole key gives.
TEST(SortOrder, SameOrderAsAStableSort) {
    struct Tail {
        std::vector<uint8_t> rest;  // key bytes past the twelfth, by place
    };
    auto tieOf = [](void* c, uint32_t a, uint32_t b) {
        const std::vector<uint8_t>& r = static_cast<Tail*>(c)->rest;
        return r[a] == r[b] ? 0 : r[a] < r[b] ? -1 : 1;
    };
    const int n = 40000;  // enough for the passes to be shared among threads
    uint64_t seed = 12345;
    auto next = [&seed] { return seed = seed * 6364136223846793005ull + 1442695040888963407ull; };
    // Shapes: random; few first bytes; one head, differing low; falling with random lows; falling in
    // groups of equal keys; the same with one pair out of place; rising in two halves, the second
    // below the first (each half in order, as the threads' shares of a look over it are).
    for (int one = 0; one < 2; ++one)
    for (int shape = 0; shape < 7; ++shape)
        for (int withTie = 0; withTie < 2; ++withTie) {
            SCOPED_TRACE((one ? "one processor, case " : "case ") + std::to_string(shape * 2 + withTie));
            std::unique_ptr<OneProcessor> kept(one ? new OneProcessor : nullptr);
            if (one) ASSERT_EQ(WorkersAvailable(), 1);
            std::vector<SortItem> items(n);
            Tail tail;
            for (int i = 0; i < n; ++i) {
                uint64_t r = next();
                uint64_t high = shape == 0   ? r
                                : shape == 1 ? (r >> 60) << 56
                                : shape == 2 ? 0x4141414141414141ull
                                : shape == 6 ? static_cast<uint64_t>((i + n / 2) % n)
                                             : (n - i) / 3;
                uint32_t low = shape == 2 ? static_cast<uint32_t>(r >> 40) % 7
                               : shape >= 4 ? 0
                                            : static_cast<uint32_t>(r >> 32) & 0x0101u;
                items[static_cast<size_t>(i)] = {high, low, static_cast<uint32_t>(i)};
                tail.rest.push_back(static_cast<uint8_t>((r >> 8) % 3));
            }
            if (shape == 5) std::swap(items[100].high, items[2000].high);
            auto less = [&](const SortItem& a, const SortItem& b) {
                if (a.high != b.high) return a.high < b.high;
                if (a.low != b.low) return a.low < b.low;
                if (withTie && tail.rest[a.index] != tail.rest[b.index]) return tail.rest[a.index] < tail.rest[b.index];
                return false;
            };
            std::vector<SortItem> expected = items;
            std::stable_sort(expected.begin(), expected.end(), less);
            EXPECT_GT(SortItemsOrder(items.data(), n, withTie ? +tieOf : nullptr, nullptr, &tail), 0);
            for (int i = 0; i < n; ++i) ASSERT_EQ(items[static_cast<size_t>(i)].index, expected[static_cast<size_t>(i)].index) << i;
        }
}

// Items handed over out of the order of their places (a few keys, places shuffled) still come out
// with equal keys in the order of their places.
TEST(SortOrder, EqualKeysComeOutByPlaceWhateverOrderTheyCameIn) {
    const int n = 20000;
    std::vector<SortItem> items(n);
    uint64_t seed = 99;
    for (int i = 0; i < n; ++i)
        items[static_cast<size_t>(i)] = {static_cast<uint64_t>(i % 5) << 56, static_cast<uint32_t>(i % 3),
                                         static_cast<uint32_t>(i)};
    for (int i = n - 1; i > 0; --i) {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        const size_t j = static_cast<size_t>((seed >> 33) % static_cast<uint64_t>(i + 1));
        std::swap(items[static_cast<size_t>(i)].index, items[j].index);
    }
    std::vector<SortItem> expected = items;
    std::sort(expected.begin(), expected.end(), [](const SortItem& a, const SortItem& b) {
        return a.high != b.high ? a.high < b.high : a.low != b.low ? a.low < b.low : a.index < b.index;
    });
    EXPECT_GT(SortItemsOrder(items.data(), n, nullptr, nullptr, nullptr), 0);
    for (int i = 0; i < n; ++i) ASSERT_EQ(items[static_cast<size_t>(i)].index, expected[static_cast<size_t>(i)].index) << i;
}

TEST(SortOrder, PollStops) {
    std::vector<SortItem> items(200000);
    for (size_t i = 0; i < items.size(); ++i) items[i] = {items.size() - i, 0, static_cast<uint32_t>(i)};
    int polls = 0;
    auto poll = [](void* c) { return ++*static_cast<int*>(c) >= 2 ? 1 : 0; };
    EXPECT_EQ(SortItemsOrder(items.data(), static_cast<int32_t>(items.size()), nullptr, poll, &polls), -1);
    EXPECT_EQ(polls, 2);
}

}  // namespace
