#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/lists.h"
#include "core/memory.h"
#include "core/session.h"
#include "support/ui_script.h"

namespace {

struct CountersSnapshot {
    uint32_t bytes, blocks;
};
CountersSnapshot Now() { return {g_memAccounting.bytesInUse, g_memAccounting.blocksInUse}; }

TEST(Memory, BlockSizesRoundAndCount) {
    TestSession t;
    MemFree(MemAlloc(8));  // the first allocation of a session takes the reserve
    struct Case {
        uint32_t request, block;
    } cases[] = {{1, 16}, {8, 16}, {9, 24}, {100, 112}, {128096, 128104}};
    for (const Case& c : cases) {
        CountersSnapshot before = Now();
        unsigned char* p = static_cast<unsigned char*>(MemAlloc(c.request));
        ASSERT_NE(p, nullptr) << c.request;
        const MemBlockHeader* h = reinterpret_cast<const MemBlockHeader*>(p - 8);
        EXPECT_EQ(h->magic, MEM_MAGIC);
        EXPECT_EQ(h->blockSize, c.block) << c.request;
        EXPECT_EQ(g_memAccounting.bytesInUse - before.bytes, c.block);
        EXPECT_EQ(g_memAccounting.blocksInUse - before.blocks, 1u);
        for (uint32_t i = 0; i < c.request; i++) ASSERT_EQ(p[i], 0) << "block not cleared";
        MemFree(p);
        EXPECT_EQ(g_memAccounting.bytesInUse, before.bytes);
        EXPECT_EQ(g_memAccounting.blocksInUse, before.blocks);
    }
}

TEST(Memory, DoubleFreeChangesCountersOnceAndPeakStays) {
    TestSession t;
    void* warm = MemAlloc(16);  // takes the reserve
    CountersSnapshot before = Now();
    void* p = MemAlloc(5000);
    size_t peak = g_memAccounting.peakBytes;
    EXPECT_GE(peak, before.bytes + 5008);
    MemFree(p);
    EXPECT_EQ(g_memAccounting.bytesInUse, before.bytes);
    MemFree(p);  // the magic is cleared: ignored
    EXPECT_EQ(g_memAccounting.bytesInUse, before.bytes);
    EXPECT_EQ(g_memAccounting.blocksInUse, before.blocks);
    EXPECT_EQ(g_memAccounting.peakBytes, peak);
    MemFree(warm);
}

// Released large blocks past the first megabyte's worth give their pages back while they wait; each
// is handed out again whole and cleared (pages that came back as well as those kept), a second
// release of one is still ignored, and the counters hold as for any block.
TEST(Memory, ReleasedLargeBlocksComeBackWholeAndCleared) {
    TestSession t;
    MemFree(MemAlloc(8));
    for (uint32_t request : {65536u, 100000u, 128096u}) {
        SCOPED_TRACE(request);
        const CountersSnapshot before = Now();
        std::vector<unsigned char*> blocks;
        for (int i = 0; i < 24; ++i) {
            blocks.push_back(static_cast<unsigned char*>(MemAlloc(request)));
            memset(blocks.back(), 0xA5, request);
        }
        for (unsigned char* p : blocks) MemFree(p);
        for (unsigned char* p : blocks) {
            EXPECT_EQ(MemBlockCapacity(p), 0u);
            MemFree(p);  // released already: ignored
        }
        EXPECT_EQ(g_memAccounting.bytesInUse, before.bytes);
        std::vector<unsigned char*> again;
        for (size_t i = 0; i < blocks.size(); ++i) {
            unsigned char* q = static_cast<unsigned char*>(MemAlloc(request));
            ASSERT_NE(std::find(blocks.begin(), blocks.end(), q), blocks.end()) << "a released block of the class";
            for (uint32_t k = 0; k < request; ++k) ASSERT_EQ(q[k], 0) << "byte " << k << " of block " << i;
            memset(q, 0x5A, request);
            again.push_back(q);
        }
        EXPECT_EQ(g_memAccounting.blocksInUse - before.blocks, blocks.size());
        for (unsigned char* q : again) MemFree(q);
        EXPECT_EQ(g_memAccounting.bytesInUse, before.bytes);
        EXPECT_EQ(g_memAccounting.blocksInUse, before.blocks);
    }
}

TEST(Memory, ReserveIsTakenOnceTheSessionExists) {
    TestSession t;
    MemFree(MemAlloc(8));
    ASSERT_NE(g_memAccounting.reserve, nullptr);
    EXPECT_GE(g_memAccounting.bytesInUse, MEM_RESERVE_BYTES);
}

TEST(Memory, SizesOutsideTheRangeAreFatalError14) {
    for (uint32_t size : {0u, 128097u}) {
        TestSession t;
        MemFree(MemAlloc(8));  // the reserve is held: the report can be made
        ASSERT_NE(g_memAccounting.reserve, nullptr);
        uint32_t bytes = g_memAccounting.bytesInUse;
        EXPECT_THROW(MemAlloc(size), ProcessExitCalled) << size;
        ASSERT_EQ(Ui().messages.size(), 1u);
        EXPECT_EQ(Ui().messages[0].rfind("Memory allocation error ID = 14\n\nBYTES allocated to Vyn = ", 0), 0u);
        EXPECT_NE(Ui().messages[0].find("\nVyn terminating now."), std::string::npos);
        EXPECT_EQ(Ui().lastExitCode, 14);  // an end for want of memory is a failure
        EXPECT_EQ(g_memAccounting.reserve, nullptr);
        EXPECT_EQ(g_memAccounting.bytesInUse, bytes - MEM_RESERVE_BYTES);
        // Before the session exists there is no reserve: no report, the request just fails.
        g_session = nullptr;
        EXPECT_EQ(MemAlloc(size), nullptr);
        EXPECT_EQ(Ui().messages.size(), 1u);
        g_session = t.s;
    }
}

TEST(Memory, NullFreeIsFatalError16) {
    TestSession t;
    MemFree(MemAlloc(8));
    EXPECT_THROW(MemFree(nullptr), ProcessExitCalled);
    ASSERT_EQ(Ui().messages.size(), 1u);
    EXPECT_EQ(Ui().messages[0].rfind("Memory allocation error ID = 16", 0), 0u);
    g_session = nullptr;
    MemFree(nullptr);  // no reserve (and no session to take one): nothing happens
    EXPECT_EQ(Ui().messages.size(), 1u);
    g_session = t.s;
}

TEST(Memory, ThresholdWarnsThenReportsError11) {
    TestSession t;
    MemFree(MemAlloc(8));
    const size_t saved = g_memAccounting.bytesInUse, savedPeak = g_memAccounting.peakBytes;
    g_memAccounting.bytesInUse = MemThreshold() - 8;
    EXPECT_THROW(MemAlloc(8), ProcessExitCalled);
    ASSERT_EQ(Ui().messages.size(), 2u);
    EXPECT_EQ(Ui().messages[0],
              "Vyn at max RAM threshold, continued operation may lead to unpredictable results");
    EXPECT_EQ(Ui().messages[1].rfind("Memory allocation error ID = 11", 0), 0u);
    EXPECT_EQ(Ui().lastExitCode, 11);
    g_memAccounting.bytesInUse = saved;
    g_memAccounting.peakBytes = savedPeak;
}

// A watched command sees the limit reached once the count passes the command line, and only
// then; the mark stays for the rest of the outermost watch and the next one starts clear.
TEST(Memory, WatchMarksTheCommandLinePassed) {
    struct Case {
        int watches;      // nesting depth while allocating
        int32_t headroom; // command line less the count before the request
        int reached;
    } cases[] = {{0, 8, 0}, {1, 64, 0}, {1, 8, 1}, {2, 8, 1}, {1, -100, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.watches * 1000 + c.headroom);
        TestSession t;
        MemFree(MemAlloc(8));
        MemCommandLineSet(static_cast<uint32_t>(static_cast<int64_t>(g_memAccounting.bytesInUse) + c.headroom));
        for (int i = 0; i < c.watches; ++i) MemWatchBegin();
        void* p = MemAlloc(24);  // a 32-byte block
        EXPECT_EQ(MemLimitReached(), c.reached);
        MemFree(p);
        EXPECT_EQ(MemLimitReached(), c.reached) << "freeing does not clear the mark";
        for (int i = 0; i < c.watches; ++i) MemWatchEnd();
        EXPECT_EQ(MemLimitReached(), c.reached);
        MemWatchBegin();
        EXPECT_EQ(MemLimitReached(), 0);
        MemWatchEnd();
        EXPECT_TRUE(Ui().messages.empty()) << "the command line is no threshold";
    }
}

// A released block serves the next request of its own size class, cleared again, with the
// counters exactly as for a new block; small blocks and the largest ones alike.
TEST(Memory, ReleasedBlockIsReusedClearedAndCountedOnce) {
    TestSession t;
    MemFree(MemAlloc(8));  // takes the reserve
    struct Case {
        uint32_t request, block;
    } cases[] = {{1, 16}, {80, 88}, {128, 136}, {4000, 4008}, {65536, 65544}, {128096, 128104}};
    for (const Case& c : cases) {
        CountersSnapshot before = Now();
        unsigned char* p = static_cast<unsigned char*>(MemAlloc(c.request));
        ASSERT_NE(p, nullptr) << c.request;
        memset(p, 0xA5, c.request);
        size_t peak = g_memAccounting.peakBytes;
        MemFree(p);
        const MemBlockHeader* h = reinterpret_cast<const MemBlockHeader*>(p - 8);
        EXPECT_EQ(h->magic, 0u) << c.request;
        EXPECT_EQ(h->blockSize, c.block) << c.request;
        unsigned char* q = static_cast<unsigned char*>(MemAlloc(c.request));
        EXPECT_EQ(q, p) << "the released block of the class is taken again: " << c.request;
        EXPECT_EQ(h->magic, MEM_MAGIC);
        EXPECT_EQ(h->blockSize, c.block);
        for (uint32_t i = 0; i < c.block - 8; i++) ASSERT_EQ(q[i], 0) << "reused block not cleared: " << c.request;
        EXPECT_EQ(g_memAccounting.bytesInUse - before.bytes, c.block);
        EXPECT_EQ(g_memAccounting.blocksInUse - before.blocks, 1u);
        EXPECT_EQ(g_memAccounting.peakBytes, peak) << "reuse below the peak leaves it";
        MemFree(q);
        MemFree(p);  // the same block again: ignored
        EXPECT_EQ(g_memAccounting.bytesInUse, before.bytes);
        EXPECT_EQ(g_memAccounting.blocksInUse, before.blocks);
    }
}

TEST(Memory, ClassesDoNotShareBlocks) {
    TestSession t;
    MemFree(MemAlloc(8));
    struct Case {
        uint32_t freed, asked;
    } cases[] = {{80, 72}, {72, 80}, {8, 16}, {128096, 128088}, {128088, 128096}};
    for (const Case& c : cases) {
        void* p = MemAlloc(c.freed);
        MemFree(p);
        void* q = MemAlloc(c.asked);
        EXPECT_NE(q, p) << c.freed << " -> " << c.asked;
        EXPECT_EQ(reinterpret_cast<MemBlockHeader*>(static_cast<unsigned char*>(q) - 8)->blockSize,
                  ((c.asked + 7u) & ~7u) + 8u);
        void* again = MemAlloc(c.freed);  // the released block is still there for its own class
        EXPECT_EQ(again, p) << c.freed;
        MemFree(q);
        MemFree(again);
    }
}

// Many live blocks of mixed sizes, past several chunks: none overlaps another, each was handed
// out cleared, and releasing them all brings the counters back.
TEST(Memory, ManyLiveBlocksDoNotOverlap) {
    TestSession t;
    MemFree(MemAlloc(8));
    CountersSnapshot before = Now();
    const int count = 400;
    const uint32_t sizes[] = {1, 80, 128, 3000, 40000, 128096};
    unsigned char* blocks[count];
    uint32_t total = 0;
    for (int i = 0; i < count; i++) {
        uint32_t size = sizes[i % 6];
        blocks[i] = static_cast<unsigned char*>(MemAlloc(size));
        ASSERT_NE(blocks[i], nullptr);
        for (uint32_t k = 0; k < size; k++) ASSERT_EQ(blocks[i][k], 0) << i;
        memset(blocks[i], i & 0xFF, size);
        total += ((size + 7u) & ~7u) + 8u;
    }
    EXPECT_EQ(g_memAccounting.bytesInUse - before.bytes, total);
    EXPECT_EQ(g_memAccounting.blocksInUse - before.blocks, static_cast<uint32_t>(count));
    for (int i = 0; i < count; i++) {
        uint32_t size = sizes[i % 6];
        const MemBlockHeader* h = reinterpret_cast<const MemBlockHeader*>(blocks[i] - 8);
        ASSERT_EQ(h->magic, MEM_MAGIC) << i;
        ASSERT_EQ(h->blockSize, ((size + 7u) & ~7u) + 8u) << i;
        for (uint32_t k = 0; k < size; k++) ASSERT_EQ(blocks[i][k], i & 0xFF) << "block " << i << " overwritten";
    }
    for (int i = count - 1; i >= 0; i -= 2) MemFree(blocks[i]);
    for (int i = 0; i < count; i += 2) MemFree(blocks[i]);
    EXPECT_EQ(g_memAccounting.bytesInUse, before.bytes);
    EXPECT_EQ(g_memAccounting.blocksInUse, before.blocks);
}

// Byte blocks: a one-word header in front of what the caller gets, 8-byte aligned, the whole a
// multiple of 8 bytes; requests above MEM_BYTES_MAX_REQUEST (and 0) are served as MemAlloc serves them.
uint32_t ByteWord(const void* p) {
    uint32_t word;
    memcpy(&word, static_cast<const unsigned char*>(p) - 4, sizeof word);
    return word;
}

TEST(MemoryBytes, BlockSizesRoundCountAndReuse) {
    TestSession t;
    MemFree(MemAlloc(8));  // takes the reserve
    const uint32_t smallest = (4 + sizeof(void*) + 7) & ~7u;
    struct Case {
        uint32_t request, block;
    } cases[] = {{1, smallest}, {4, smallest}, {5, 16},     {9, 16},      {12, 16},
                 {13, 24},      {80, 88},      {81, 88},    {84, 88},     {85, 96},
                 {8191, 8200},  {8192, 8200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        CountersSnapshot before = Now();
        unsigned char* p = static_cast<unsigned char*>(MemAllocBytes(c.request));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 8, 0u);
        EXPECT_EQ(ByteWord(p), MEM_BYTES_LIVE | c.block);
        EXPECT_EQ(g_memAccounting.bytesInUse - before.bytes, c.block);
        EXPECT_EQ(g_memAccounting.blocksInUse - before.blocks, 1u);
        EXPECT_EQ(MemBlockCapacity(p), c.block - 4);
        for (uint32_t i = 0; i < c.block - 4; i++) ASSERT_EQ(p[i], 0) << "block not cleared";
        memset(p, 0xA5, c.block - 4);
        size_t peak = g_memAccounting.peakBytes;
        MemFree(p);
        EXPECT_EQ(ByteWord(p), MEM_BYTES_RELEASED | c.block);
        EXPECT_EQ(MemBlockCapacity(p), 0u);
        EXPECT_EQ(g_memAccounting.bytesInUse, before.bytes);
        EXPECT_EQ(g_memAccounting.blocksInUse, before.blocks);
        MemFree(p);  // released twice: ignored
        EXPECT_EQ(g_memAccounting.bytesInUse, before.bytes);
        EXPECT_EQ(g_memAccounting.blocksInUse, before.blocks);
        unsigned char* q = static_cast<unsigned char*>(MemAllocBytes(c.request));
        EXPECT_EQ(q, p) << "the released block of the class is taken again";
        EXPECT_EQ(ByteWord(q), MEM_BYTES_LIVE | c.block);
        for (uint32_t i = 0; i < c.block - 4; i++) ASSERT_EQ(q[i], 0) << "reused block not cleared";
        EXPECT_EQ(g_memAccounting.bytesInUse - before.bytes, c.block);
        EXPECT_EQ(g_memAccounting.peakBytes, peak) << "reuse below the peak leaves it";
        MemFree(q);
    }
}

// What a block can hold, for either kind; a colour buffer is kept or made afresh by it.
TEST(MemoryBytes, CapacityOfEitherKind) {
    TestSession t;
    for (uint32_t n : {1u, 80u, 100u, 9000u}) {
        SCOPED_TRACE(n);
        void* ordinary = MemAlloc(n);
        void* bytes = MemAllocBytes(n);
        EXPECT_GE(MemBlockCapacity(ordinary), n);
        EXPECT_LT(MemBlockCapacity(ordinary), n + 16);
        EXPECT_GE(MemBlockCapacity(bytes), n);
        EXPECT_LT(MemBlockCapacity(bytes), n + 16);
        MemFree(ordinary);
        MemFree(bytes);
    }
}

TEST(MemoryBytes, LargeRequestsAreOrdinaryBlocksAndZeroIsFatal) {
    TestSession t;
    MemFree(MemAlloc(8));
    for (uint32_t size : {8193u, 128096u}) {
        CountersSnapshot before = Now();
        unsigned char* p = static_cast<unsigned char*>(MemAllocBytes(size));
        ASSERT_NE(p, nullptr) << size;
        const MemBlockHeader* h = reinterpret_cast<const MemBlockHeader*>(p - 8);
        EXPECT_EQ(h->magic, MEM_MAGIC) << size;
        EXPECT_EQ(h->blockSize, ((size + 7u) & ~7u) + 8u) << size;
        MemFree(p);
        EXPECT_EQ(g_memAccounting.bytesInUse, before.bytes) << size;
        EXPECT_EQ(h->magic, 0u) << size;
    }
    EXPECT_THROW(MemAllocBytes(0), ProcessExitCalled);
    ASSERT_EQ(Ui().messages.size(), 1u);
    EXPECT_EQ(Ui().messages[0].rfind("Memory allocation error ID = 14", 0), 0u);
}

// Released byte blocks serve only byte requests of their own class, released ordinary blocks only
// ordinary requests.
TEST(MemoryBytes, KindsAndClassesDoNotShareBlocks) {
    TestSession t;
    MemFree(MemAlloc(8));
    struct Case {
        bool freedBytes;
        uint32_t freed;
        bool askedBytes;
        uint32_t asked;
    } cases[] = {{true, 80, false, 80}, {false, 80, true, 80}, {true, 80, true, 76},
                 {true, 76, true, 80},  {true, 8, false, 8},   {false, 16, true, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.freed) + (c.freedBytes ? " bytes -> " : " -> ") + std::to_string(c.asked) +
                     (c.askedBytes ? " bytes" : ""));
        void* p = c.freedBytes ? MemAllocBytes(c.freed) : MemAlloc(c.freed);
        MemFree(p);
        void* q = c.askedBytes ? MemAllocBytes(c.asked) : MemAlloc(c.asked);
        EXPECT_NE(q, p);
        void* again = c.freedBytes ? MemAllocBytes(c.freed) : MemAlloc(c.freed);
        EXPECT_EQ(again, p) << "the released block is still there for its own class";
        MemFree(q);
        MemFree(again);
    }
}

// Byte blocks and ordinary blocks of mixed sizes, past several chunks of each: none overlaps
// another, each was handed out cleared, and releasing them all brings the counters back.
TEST(MemoryBytes, ManyLiveBlocksOfBothKindsDoNotOverlap) {
    TestSession t;
    MemFree(MemAlloc(8));
    CountersSnapshot before = Now();
    const int count = 3000;
    const uint32_t sizes[] = {1, 80, 81, 3, 8192, 700, 120, 5000};
    std::vector<unsigned char*> blocks(count);
    uint32_t total = 0;
    for (int i = 0; i < count; i++) {
        uint32_t size = sizes[i % 8];
        bool bytes = i % 3 != 0;
        blocks[i] = static_cast<unsigned char*>(bytes ? MemAllocBytes(size) : MemAlloc(size));
        ASSERT_NE(blocks[i], nullptr);
        for (uint32_t k = 0; k < size; k++) ASSERT_EQ(blocks[i][k], 0) << i;
        memset(blocks[i], i & 0xFF, size);
        uint32_t block = bytes ? (size + 4u + 7u) & ~7u : ((size + 7u) & ~7u) + 8u;
        if (bytes && block < ((4 + sizeof(void*) + 7) & ~7u)) block = (4 + sizeof(void*) + 7) & ~7u;
        ASSERT_EQ(reinterpret_cast<uintptr_t>(blocks[i]) % 8, 0u) << i;
        total += block;
    }
    EXPECT_EQ(g_memAccounting.bytesInUse - before.bytes, total);
    EXPECT_EQ(g_memAccounting.blocksInUse - before.blocks, static_cast<uint32_t>(count));
    for (int i = 0; i < count; i++) {
        uint32_t size = sizes[i % 8];
        for (uint32_t k = 0; k < size; k++) ASSERT_EQ(blocks[i][k], i & 0xFF) << "block " << i << " overwritten";
    }
    for (int i = count - 1; i >= 0; i -= 2) MemFree(blocks[i]);
    for (int i = 0; i < count; i += 2) MemFree(blocks[i]);
    EXPECT_EQ(g_memAccounting.bytesInUse, before.bytes);
    EXPECT_EQ(g_memAccounting.blocksInUse, before.blocks);
}

// With fresh memory made ready ahead (and turned off and on again in the middle), blocks past
// many chunks still come out cleared, never overlap, and count as before.
TEST(Memory, FreshMemoryAheadHandsOutClearedChunks) {
    TestSession t;
    MemFree(MemAlloc(8));  // the reserve is taken now, not within the counts below
    CountersSnapshot before = Now();
    const int count = 12000;
    std::vector<unsigned char*> blocks(count);
    MemFreshAhead(1);
    MemFreshAhead(1);  // a second on is nothing
    for (int i = 0; i < count; i++) {
        if (i == count / 2) {
            MemFreshAhead(0);
            MemFreshAhead(1);
        }
        const uint32_t size = i % 2 ? 1000 : 600;
        blocks[i] = static_cast<unsigned char*>(i % 2 ? MemAllocBytes(size) : MemAlloc(size));
        ASSERT_NE(blocks[i], nullptr);
        for (uint32_t k = 0; k < size; k++) ASSERT_EQ(blocks[i][k], 0) << i;
        memset(blocks[i], i & 0xFF, size);
    }
    MemFreshAhead(0);
    MemFreshAhead(0);
    for (int i = 0; i < count; i++) {
        const uint32_t size = i % 2 ? 1000 : 600;
        for (uint32_t k = 0; k < size; k++) ASSERT_EQ(blocks[i][k], i & 0xFF) << "block " << i << " overwritten";
    }
    EXPECT_EQ(g_memAccounting.blocksInUse - before.blocks, static_cast<uint32_t>(count));
    for (int i = 0; i < count; i++) MemFree(blocks[i]);
    EXPECT_EQ(g_memAccounting.bytesInUse, before.bytes);
    EXPECT_EQ(g_memAccounting.blocksInUse, before.blocks);
}

TEST(Memory, NumFormatThousands) {
    struct Case {
        uint32_t n;
        const char* text;
    } cases[] = {{0, "0"},         {7, "7"},           {999, "999"},           {1000, "1,000"},
                 {12345, "12,345"}, {1234567, "1,234,567"}, {2147000000u, "2,147,000,000"},
                 {2147000001u, "2Gig+"}, {4294967295u, "2Gig+"}};
    for (const Case& c : cases) {
        char buf[16];
        NumFormatThousands(buf, c.n);
        EXPECT_STREQ(buf, c.text) << c.n;
    }
}

struct Item {
    DListNode link;
    int v;
};

std::string Order(const DList& l) {
    std::string s;
    for (DListNode* n = l.head; n; n = n->next) s += char('0' + reinterpret_cast<Item*>(n)->v);
    s += "|";
    for (DListNode* n = l.tail; n; n = n->prev) s += char('0' + reinterpret_cast<Item*>(n)->v);
    return s;
}

TEST(DListOps, AppendPushInsertRemove) {
    Item a{{}, 1}, b{{}, 2}, c{{}, 3}, d{{}, 4}, e{{}, 5};
    DList l{};
    DListInsertBefore(&l, nullptr, &a.link);  // empty list: the only node
    EXPECT_EQ(Order(l), "1|1");
    DListAppend(&l, &b.link);
    DListPush(&l, &c.link);
    EXPECT_EQ(Order(l), "312|213");
    DListInsertBefore(&l, l.head, &d.link);  // before the head: new head
    EXPECT_EQ(Order(l), "4312|2134");
    DListInsertBefore(&l, &b.link, &e.link);  // before, not after
    EXPECT_EQ(Order(l), "43152|25134");
    EXPECT_EQ(l.count, 5u);
    DListCheck(&l);  // links and count agree (asserted in debug builds)
    DListRemove(&l, &d.link);
    DListRemove(&l, &b.link);
    DListRemove(&l, &a.link);
    EXPECT_EQ(Order(l), "35|53");
    EXPECT_EQ(a.link.prev, nullptr);
    EXPECT_EQ(a.link.next, nullptr);
    DListRemove(&l, &c.link);
    DListRemove(&l, &e.link);
    EXPECT_EQ(l.head, nullptr);
    EXPECT_EQ(l.tail, nullptr);
    EXPECT_EQ(l.count, 0u);
    DListAppend(nullptr, &a.link);  // null list or node: nothing
    DListAppend(&l, nullptr);
    EXPECT_EQ(l.count, 0u);
}

struct SItem {
    SListNode link;
    int v;
};

std::string SOrder(const SList& l) {
    std::string s;
    for (SListNode* n = l.head; n; n = n->next) s += char('0' + reinterpret_cast<SItem*>(n)->v);
    return s;
}

TEST(SListOps, ReturnCodesAndTailRules) {
    SItem a{{}, 1}, b{{}, 2}, c{{}, 3}, x{{}, 9};
    SList l{};
    EXPECT_EQ(SListPush(nullptr, &a.link), 2);
    EXPECT_EQ(SListPush(&l, nullptr), 1);
    EXPECT_EQ(SListAppend(nullptr, &a.link), 4);
    EXPECT_EQ(SListAppend(&l, nullptr), 3);
    EXPECT_EQ(SListRemove(nullptr, &a.link), 8);
    EXPECT_EQ(SListRemove(&l, nullptr), 7);
    EXPECT_EQ(SListRemove(&l, &a.link), 6);

    EXPECT_EQ(SListAppend(&l, &a.link), 0);
    EXPECT_EQ(SListRemove(&l, &a.link), 0);  // only node: head and tail cleared
    EXPECT_EQ(l.head, nullptr);
    EXPECT_EQ(l.tail, nullptr);
    EXPECT_EQ(SListAppend(&l, &b.link), 0);  // tests head, not tail
    EXPECT_EQ(l.head, &b.link);
    EXPECT_EQ(l.tail, &b.link);

    EXPECT_EQ(SListPush(&l, &a.link), 0);
    EXPECT_EQ(SListAppend(&l, &c.link), 0);
    EXPECT_EQ(SOrder(l), "123");
    EXPECT_EQ(SListRemove(&l, &x.link), 5);
    EXPECT_EQ(SOrder(l), "123");
    EXPECT_EQ(SListRemove(&l, &c.link), 0);  // last node: predecessor becomes tail
    EXPECT_EQ(l.tail, &b.link);
    EXPECT_EQ(SListInsertBefore(&l.head, &b.link, &c.link), 0);
    EXPECT_EQ(SOrder(l), "132");
    EXPECT_EQ(SListInsertBefore(&l.head, l.head, &x.link), 0);
    EXPECT_EQ(SOrder(l), "9132");
}

}  // namespace
