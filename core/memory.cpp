// The tracked allocator: pooled blocks from chunks kept for the life of the process, counters, the
// memory reserve and the fatal report.
#include "core/memory.h"

#include <cassert>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/session.h"
#include "core/ui.h"

MemAccounting g_memAccounting = {};

// The fatal report is built in static buffers: it runs when the system allocator may have nothing left.
static char s_fatalBytes[16];
static char s_fatalBlocks[16];
static char s_fatalText[256];

// Blocks are carved from chunks committed with VirtualAlloc and kept for the life of the process.
// A released block goes onto the free list of its size class (one class per multiple of 8 up to
// the largest block); the link word sits behind the header, so the header keeps its block size and
// its cleared magic, and a second release of the same block still finds the magic not live.
static const uint32_t POOL_CHUNK_BYTES = 1u << 20;
static const uint32_t POOL_MIN_BLOCK = 16u;
static const uint32_t POOL_CLASSES = (((MEM_MAX_REQUEST + 7u) & ~7u) + 8u) / 8u + 1u;

struct PoolFreeBlock {
    MemBlockHeader header;  // magic 0, blockSize of the class
    PoolFreeBlock* next;
};

static PoolFreeBlock* s_freeLists[POOL_CLASSES];  // index: blockSize / 8

// Released large blocks give their whole pages back to the system while they wait on their lists,
// once those that keep theirs hold POOL_KEPT_MAX bytes: a long line's freed text would otherwise
// stay in the working set, unused, for as long as no block of its exact size is asked for, while
// a block freed and taken again at each command (a journal's chunk) keeps its pages. A block's
// first bytes (the header, the link and the mark below) always stay; pages given back come again,
// zero, when the block is handed out.
static const uint32_t POOL_LARGE_BLOCK = 64u * 1024u;
static const size_t POOL_KEPT_MAX = POOL_CHUNK_BYTES;
static const uintptr_t POOL_PAGE = 4096u;

struct PoolLargeFreeBlock {
    PoolFreeBlock free;
    uint32_t pagesGiven;  // 1 when the pages behind these first bytes went back to the system
};

static size_t s_largeKeptBytes;  // released large blocks that keep their pages

// The whole pages of a released large block behind its first bytes: [*from, *to), maybe empty.
static void LargeBlockPages(unsigned char* block, uint32_t blockSize, unsigned char** from, unsigned char** to) {
    const uintptr_t first =
        (reinterpret_cast<uintptr_t>(block) + sizeof(PoolLargeFreeBlock) + POOL_PAGE - 1) & ~(POOL_PAGE - 1);
    const uintptr_t last = (reinterpret_cast<uintptr_t>(block) + blockSize) & ~(POOL_PAGE - 1);
    *from = reinterpret_cast<unsigned char*>(first);
    *to = reinterpret_cast<unsigned char*>(last > first ? last : first);
}
static unsigned char* s_chunkNext;                // unused part of the current chunk
static uint32_t s_chunkLeft;

// Byte blocks keep the same scheme in chunks of their own, with one class per multiple of 8. A
// chunk is carved from its fifth byte on, so that each block's header word sits just in front of
// an 8-byte boundary. A released one holds its link word behind its header word.
static const uint32_t BYTES_HEADER = 4u;
static const uint32_t BYTES_MIN_BLOCK = (BYTES_HEADER + sizeof(void*) + 7u) & ~7u;
static const uint32_t BYTES_MAX_BLOCK = (MEM_BYTES_MAX_REQUEST + BYTES_HEADER + 7u) & ~7u;
static const uint32_t BYTES_CLASSES = BYTES_MAX_BLOCK / 8u + 1u;

static_assert(((((MEM_MAX_REQUEST + 7u) & ~7u) + 8u) & MEM_BYTES_MARK_MASK) == 0 &&
                  (BYTES_MAX_BLOCK & MEM_BYTES_MARK_MASK) == 0,
              "no block size may reach into the byte-block marks");

static unsigned char* s_bytesFreeLists[BYTES_CLASSES];  // index: blockSize / 8
static unsigned char* s_bytesChunkNext;
static uint32_t s_bytesChunkLeft;

// Fresh chunks touched ahead. While a large file loads, much of its time would go to the system
// handing out fresh pages one fault at a time: helper threads take those faults on chunks that no
// block has come from yet, and hand them over once every page is in. They run only between
// MemFreshAhead(1) and MemFreshAhead(0); the chunks still ready then serve later requests.
static const int AHEAD_CHUNKS = 2;   // chunks ready or being touched, at the most
static const int AHEAD_THREADS = 2;
static const uint32_t AHEAD_PAGE = 4096u;
static SRWLOCK s_aheadLock = SRWLOCK_INIT;
static CONDITION_VARIABLE s_aheadWake = CONDITION_VARIABLE_INIT;
static unsigned char* s_aheadReady[AHEAD_CHUNKS];  // guarded by s_aheadLock, as are the next two
static int s_aheadCount;    // ready chunks
static int s_aheadPending;  // chunks being touched now
static int s_aheadOn;       // the helpers are wanted
static HANDLE s_aheadThreads[AHEAD_THREADS];  // main thread only, as is the next
static int s_aheadThreadCount;

// A newly committed chunk of POOL_CHUNK_BYTES zero bytes, or null when the system has no memory left.
static unsigned char* ChunkCommit() {
    return static_cast<unsigned char*>(VirtualAlloc(nullptr, POOL_CHUNK_BYTES, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
}

static DWORD WINAPI AheadMain(void*) {
    AcquireSRWLockExclusive(&s_aheadLock);
    for (;;) {
        while (s_aheadOn && s_aheadCount + s_aheadPending >= AHEAD_CHUNKS)
            SleepConditionVariableSRW(&s_aheadWake, &s_aheadLock, INFINITE, 0);
        if (!s_aheadOn) break;
        ++s_aheadPending;
        ReleaseSRWLockExclusive(&s_aheadLock);
        unsigned char* chunk = ChunkCommit();
        // A write (a read would map the shared zero page only); the pages are zero and stay so.
        if (chunk)
            for (uint32_t at = 0; at < POOL_CHUNK_BYTES; at += AHEAD_PAGE) *reinterpret_cast<volatile unsigned char*>(chunk + at) = 0;
        AcquireSRWLockExclusive(&s_aheadLock);
        --s_aheadPending;
        if (!chunk) break;  // nothing left: the requests find that out for themselves
        assert(s_aheadCount < AHEAD_CHUNKS);
        s_aheadReady[s_aheadCount++] = chunk;
    }
    ReleaseSRWLockExclusive(&s_aheadLock);
    return 0;
}

void MemFreshAhead(int on) {
    if (on && s_aheadThreadCount == 0) {
        AcquireSRWLockExclusive(&s_aheadLock);
        s_aheadOn = 1;
        ReleaseSRWLockExclusive(&s_aheadLock);
        for (int i = 0; i < AHEAD_THREADS; ++i) {
            HANDLE h = CreateThread(nullptr, 64 * 1024, AheadMain, nullptr, STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
            if (h) s_aheadThreads[s_aheadThreadCount++] = h;
        }
    } else if (!on && s_aheadThreadCount > 0) {
        AcquireSRWLockExclusive(&s_aheadLock);
        s_aheadOn = 0;
        WakeAllConditionVariable(&s_aheadWake);
        ReleaseSRWLockExclusive(&s_aheadLock);
        WaitForMultipleObjects(static_cast<DWORD>(s_aheadThreadCount), s_aheadThreads, TRUE, INFINITE);
        for (int i = 0; i < s_aheadThreadCount; ++i) CloseHandle(s_aheadThreads[i]);
        s_aheadThreadCount = 0;
    }
}

// A fresh chunk for the pools: one made ready ahead when there is one, else a newly committed one.
static unsigned char* ChunkNew() {
    unsigned char* chunk = nullptr;
    AcquireSRWLockExclusive(&s_aheadLock);
    if (s_aheadCount > 0) {
        chunk = s_aheadReady[--s_aheadCount];
        WakeConditionVariable(&s_aheadWake);  // one place has come free
    }
    ReleaseSRWLockExclusive(&s_aheadLock);
    return chunk ? chunk : ChunkCommit();
}

static void PoolFreePush(unsigned char* block, uint32_t blockSize) {
    PoolFreeBlock* f = reinterpret_cast<PoolFreeBlock*>(block);
    f->header.magic = 0;
    f->header.blockSize = blockSize;
    f->next = s_freeLists[blockSize / 8u];
    s_freeLists[blockSize / 8u] = f;
    if (blockSize < POOL_LARGE_BLOCK) return;
    PoolLargeFreeBlock* large = reinterpret_cast<PoolLargeFreeBlock*>(block);
    large->pagesGiven = s_largeKeptBytes + blockSize > POOL_KEPT_MAX;
    if (!large->pagesGiven) {
        s_largeKeptBytes += blockSize;
        return;
    }
    unsigned char *from, *to;
    LargeBlockPages(block, blockSize, &from, &to);
    if (to > from) VirtualFree(from, static_cast<SIZE_T>(to - from), MEM_DECOMMIT);
}

// A zero-filled block of blockSize bytes (a multiple of 8, at most the largest block), or null
// when the system has no memory left.
static unsigned char* PoolTake(uint32_t blockSize) {
    PoolFreeBlock* f = s_freeLists[blockSize / 8u];
    if (f) {
        // A pooled block still says released, in its own class: nothing wrote into it since.
        assert(f->header.magic == 0 && f->header.blockSize == blockSize);
        s_freeLists[blockSize / 8u] = f->next;
#if defined(__GNUC__)
        // The next block of the class is wanted soon (a load takes thousands in a row): fetch its
        // link word now rather than wait for it then.
        if (f->next) __builtin_prefetch(f->next, 1);
#endif
        unsigned char* block = reinterpret_cast<unsigned char*>(f);
        if (blockSize >= POOL_LARGE_BLOCK && reinterpret_cast<PoolLargeFreeBlock*>(block)->pagesGiven) {
            unsigned char *from, *to;
            LargeBlockPages(block, blockSize, &from, &to);
            // Pages taken again come zero: only the bytes around them are cleared.
            if (to > from && !VirtualAlloc(from, static_cast<SIZE_T>(to - from), MEM_COMMIT, PAGE_READWRITE)) {
                s_freeLists[blockSize / 8u] = f;  // it stays released, as it was
                return nullptr;
            }
            memset(block, 0, static_cast<size_t>(from - block));
            memset(to, 0, static_cast<size_t>(block + blockSize - to));
            return block;
        }
        if (blockSize >= POOL_LARGE_BLOCK) s_largeKeptBytes -= blockSize;
        memset(block, 0, blockSize);
        return block;
    }
    if (s_chunkLeft < blockSize) {
        unsigned char* chunk = ChunkNew();
        if (!chunk) return nullptr;
        // The tail of the old chunk serves later requests of its own size.
        if (s_chunkLeft >= POOL_MIN_BLOCK) PoolFreePush(s_chunkNext, s_chunkLeft);
        s_chunkNext = chunk;
        s_chunkLeft = POOL_CHUNK_BYTES;
    }
    // Fresh pages of a committed chunk are already zero.
    unsigned char* block = s_chunkNext;
    s_chunkNext += blockSize;
    s_chunkLeft -= blockSize;
    return block;
}

static void BytesFreePush(unsigned char* block, uint32_t blockSize) {
    uint32_t word = MEM_BYTES_RELEASED | blockSize;
    memcpy(block, &word, sizeof word);
    memcpy(block + BYTES_HEADER, &s_bytesFreeLists[blockSize / 8u], sizeof(void*));
    s_bytesFreeLists[blockSize / 8u] = block;
}

// A zero-filled byte block of blockSize bytes (a multiple of 8 from BYTES_MIN_BLOCK to
// BYTES_MAX_BLOCK), or null when the system has no memory left.
static unsigned char* BytesTake(uint32_t blockSize) {
    assert((blockSize & 7u) == 0 && blockSize >= BYTES_MIN_BLOCK && blockSize <= BYTES_MAX_BLOCK);
    unsigned char* block = s_bytesFreeLists[blockSize / 8u];
    if (block) {
#ifndef NDEBUG
        uint32_t word;
        memcpy(&word, block, sizeof word);
        assert(word == (MEM_BYTES_RELEASED | blockSize));
#endif
        memcpy(&s_bytesFreeLists[blockSize / 8u], block + BYTES_HEADER, sizeof(void*));
        memset(block, 0, blockSize);
        return block;
    }
    if (s_bytesChunkLeft < blockSize) {
        unsigned char* chunk = ChunkNew();
        if (!chunk) return nullptr;
        if (s_bytesChunkLeft >= BYTES_MIN_BLOCK) BytesFreePush(s_bytesChunkNext, s_bytesChunkLeft);
        // Four bytes in front and four at the end stay unused: the blocks' contents align on 8.
        s_bytesChunkNext = chunk + BYTES_HEADER;
        s_bytesChunkLeft = POOL_CHUNK_BYTES - 2u * BYTES_HEADER;
    }
    block = s_bytesChunkNext;
    s_bytesChunkNext += blockSize;
    s_bytesChunkLeft -= blockSize;
    return block;
}

// Before each request: once the session exists, the reserve is held back.
static void SessionReserveTake(MemAccounting& m) {
    if (g_session) {
        if (!m.reserve) {
            // Counted only when the system gave it: a refusal is tried again next time, and
            // never adds to the counters.
            m.reserve = malloc(MEM_RESERVE_BYTES);
            if (m.reserve) {
                m.bytesInUse += MEM_RESERVE_BYTES;
                m.blocksInUse += 1;
            }
        }
    }
}

// The command watch: nesting depth, its line and whether the count passed it.
static int s_watchDepth;
static size_t s_threshold;  // 0 until first asked
static size_t s_commandLine;  // 0: the default, the threshold less the margin

size_t MemThreshold() {
    if (!s_threshold) {
        s_threshold = MEM_THRESHOLD;
#if SIZE_MAX > 0xFFFFFFFFu
        MEMORYSTATUSEX ms = {};
        ms.dwLength = sizeof ms;
        if (GlobalMemoryStatusEx(&ms) && ms.ullTotalPhys / 4 * 3 > MEM_THRESHOLD)
            s_threshold = static_cast<size_t>(ms.ullTotalPhys / 4 * 3);
#endif
    }
    return s_threshold;
}
static int s_limitReached;

void MemWatchBegin() {
    if (s_watchDepth++ == 0) s_limitReached = 0;
}

void MemWatchEnd() {
    assert(s_watchDepth > 0);
    if (s_watchDepth > 0) --s_watchDepth;
}

int MemLimitReached() { return s_limitReached; }

void MemCommandLineSet(size_t bytes) {
    s_commandLine = bytes;
    s_limitReached = 0;
}

size_t MemCommandLine() { return s_commandLine ? s_commandLine : MemThreshold() - MEM_COMMAND_MARGIN; }

void MemWatchReset() {
    s_watchDepth = 0;
    s_limitReached = 0;
    s_commandLine = 0;
}

static void BlockCount(MemAccounting& m, size_t blockSize) {
    m.blocksInUse += 1;
    m.bytesInUse += blockSize;
    if (m.bytesInUse > m.peakBytes) m.peakBytes = m.bytesInUse;
    if (s_watchDepth && m.bytesInUse > MemCommandLine()) s_limitReached = 1;
    if (m.bytesInUse > MemThreshold()) {
        UiMessageBox(g_session,
                     "Vyn at max RAM threshold, continued operation may lead to unpredictable results", "",
                     UI_BOX_OK);
        MemFatal(MEMERR_THRESHOLD);
    }
}

void* MemAlloc(uint32_t size) {
    MemAccounting& m = g_memAccounting;
    SessionReserveTake(m);
    if (size == 0 || size > MEM_MAX_REQUEST) {
        MemFatal(MEMERR_SIZE);
        return nullptr;
    }
    uint32_t blockSize = ((size + 7u) & ~7u) + 8u;
    unsigned char* block = PoolTake(blockSize);
    if (!block) {
        MemFatal(MEMERR_SYSTEM);
        return nullptr;
    }
    MemBlockHeader* h = reinterpret_cast<MemBlockHeader*>(block);
    h->magic = MEM_MAGIC;
    h->blockSize = blockSize;
    BlockCount(m, blockSize);
    return block + sizeof(MemBlockHeader);
}

void* MemAllocBytes(uint32_t size) {
    if (size == 0 || size > MEM_BYTES_MAX_REQUEST) return MemAlloc(size);
    MemAccounting& m = g_memAccounting;
    SessionReserveTake(m);
    uint32_t blockSize = (size + BYTES_HEADER + 7u) & ~7u;
    if (blockSize < BYTES_MIN_BLOCK) blockSize = BYTES_MIN_BLOCK;
    unsigned char* block = BytesTake(blockSize);
    if (!block) {
        MemFatal(MEMERR_SYSTEM);
        return nullptr;
    }
    uint32_t word = MEM_BYTES_LIVE | blockSize;
    memcpy(block, &word, sizeof word);
    BlockCount(m, blockSize);
    return block + BYTES_HEADER;
}

uint32_t MemBlockCapacity(const void* p) {
    if (!p) return 0;
    uint32_t word;
    memcpy(&word, static_cast<const unsigned char*>(p) - BYTES_HEADER, sizeof word);
    if ((word & MEM_BYTES_MARK_MASK) == MEM_BYTES_LIVE) return (word & ~MEM_BYTES_MARK_MASK) - BYTES_HEADER;
    if ((word & MEM_BYTES_MARK_MASK) == MEM_BYTES_RELEASED) return 0;
    const MemBlockHeader* h =
        reinterpret_cast<const MemBlockHeader*>(static_cast<const unsigned char*>(p) - sizeof(MemBlockHeader));
    assert(h->magic == MEM_MAGIC || h->magic == 0);  // a block of ours, live or released
    return h->magic == MEM_MAGIC ? h->blockSize - static_cast<uint32_t>(sizeof(MemBlockHeader)) : 0;
}

void MemFree(void* p) {
    if (!p) {
        MemFatal(MEMERR_NULLFREE);
        return;
    }
    // The word in front of the block: the size of an ordinary block (always below the marks), or
    // the mark and size of a byte block.
    uint32_t word;
    memcpy(&word, static_cast<unsigned char*>(p) - BYTES_HEADER, sizeof word);
    if ((word & MEM_BYTES_MARK_MASK) == MEM_BYTES_RELEASED) return;
    if ((word & MEM_BYTES_MARK_MASK) == MEM_BYTES_LIVE) {
        uint32_t blockSize = word & ~MEM_BYTES_MARK_MASK;
        g_memAccounting.bytesInUse -= blockSize;
        g_memAccounting.blocksInUse -= 1;
        BytesFreePush(static_cast<unsigned char*>(p) - BYTES_HEADER, blockSize);
        return;
    }
    MemBlockHeader* h = reinterpret_cast<MemBlockHeader*>(static_cast<unsigned char*>(p) - sizeof(MemBlockHeader));
    // A block of ours: live, or released already (a second release is ignored).
    assert(h->magic == MEM_MAGIC || h->magic == 0);
    if (h->magic != MEM_MAGIC) return;
    assert(h->blockSize >= POOL_MIN_BLOCK && h->blockSize / 8u < POOL_CLASSES && (h->blockSize & 7u) == 0);
    g_memAccounting.bytesInUse -= h->blockSize;
    g_memAccounting.blocksInUse -= 1;
    // A live magic in front of a size no block can have is not ours to pool: it is only marked released.
    if (h->blockSize >= POOL_MIN_BLOCK && h->blockSize / 8u < POOL_CLASSES && (h->blockSize & 7u) == 0)
        PoolFreePush(reinterpret_cast<unsigned char*>(h), h->blockSize);
    else
        h->magic = 0;
}

void* MemAllocLarge(size_t size) {
    MemAccounting& m = g_memAccounting;
    SessionReserveTake(m);
    void* p = size ? VirtualAlloc(nullptr, size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE) : nullptr;
    if (!p) {
        MemFatal(size ? MEMERR_SYSTEM : MEMERR_SIZE);
        return nullptr;
    }
    BlockCount(m, size);
    return p;
}

void MemFreeLarge(void* p, size_t size) {
    if (!p) {
        MemFatal(MEMERR_NULLFREE);
        return;
    }
    VirtualFree(p, 0, MEM_RELEASE);
    g_memAccounting.bytesInUse -= size;
    g_memAccounting.blocksInUse -= 1;
}

void MemFatal(int id) {
    MemAccounting& m = g_memAccounting;
    if (!m.reserve) return;
    free(m.reserve);
    m.reserve = nullptr;
    m.blocksInUse -= 1;
    m.bytesInUse -= MEM_RESERVE_BYTES;
    NumFormatThousands(s_fatalBytes, m.bytesInUse > MEM_THRESHOLD ? MEM_THRESHOLD + 1u : static_cast<uint32_t>(m.bytesInUse));
    NumFormatThousands(s_fatalBlocks, m.blocksInUse);
    snprintf(s_fatalText, sizeof s_fatalText,
             "Memory allocation error ID = %d\n\nBYTES allocated to Vyn = %s\nBYTES will always be less than max "
             "hardware RAM.\n\nBLOCKS allocated to Vyn = %s\nBLOCKS per process limited by Windows.\n\nVyn "
             "terminating now.",
             id, s_fatalBytes, s_fatalBlocks);
    UiMessageBox(g_session, s_fatalText, "", UI_BOX_OK);
    // An end for want of memory is a failure: whoever started the program sees it in the exit code.
    UiProcessExit(id);
}

void NumFormatThousands(char* out, uint32_t count) {
    if (count > MEM_THRESHOLD) {
        strcpy(out, "2Gig+");
        return;
    }
    char digits[16];
    int n = snprintf(digits, sizeof digits, "%u", count);
    int o = 0;
    for (int i = 0; i < n; i++) {
        if (i > 0 && (n - i) % 3 == 0) out[o++] = ',';
        out[o++] = digits[i];
    }
    out[o] = '\0';
}
