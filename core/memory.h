// Tracked memory: every block the editor holds comes from MemAlloc and goes back through MemFree.
#pragma once
#include <cstdint>
#include <windows.h>

struct MemBlockHeader {
    uint32_t magic;      // MEM_MAGIC while live, 0 once released
    uint32_t blockSize;  // whole block, header included
};

// Process-wide counters (plain globals so that allocation works before the session exists). The
// byte counts are as wide as the address space: a 64-bit program counts past 4 GB.
struct MemAccounting {
    size_t bytesInUse;
    uint32_t blocksInUse;
    size_t peakBytes;
    void* reserve;       // held back so that the fatal report can still be shown
};

extern MemAccounting g_memAccounting;

const uint32_t MEM_MAGIC = 0x0437FCE8u;
const uint32_t MEM_MAX_REQUEST = 128096u;
const uint32_t MEM_RESERVE_BYTES = 1000000u;
const uint32_t MEM_THRESHOLD = 2147000000u;  // the threshold of a 32-bit program (see MemThreshold)

// Fatal error ids of the allocator. The fatal report ends the process with the id as its exit code.
enum { MEMERR_THRESHOLD = 11, MEMERR_SYSTEM = 12, MEMERR_SIZE = 14, MEMERR_NULLFREE = 16 };

// Commands that change an edit keep clear of the threshold: while a watch is on, a count past
// the command line (the threshold less MEM_COMMAND_MARGIN) marks the limit reached; the command
// stops at its next look and is taken back within the margin, so the session goes on.
const uint32_t MEM_COMMAND_MARGIN = 256u * 1000000u;

// Byte blocks: for buffers that hold bytes (line text, colour attributes) and for line records,
// which hold their text behind them. Their header is a single word, the block size under a mark
// of its own, in front of a block of a multiple of 8 bytes, so that what follows the header is
// 8-byte aligned; they come from chunks of their own and are released with MemFree like any block.
// A request above MEM_BYTES_MAX_REQUEST is served as MemAlloc serves it.
const uint32_t MEM_BYTES_LIVE = 0xB7E40000u;      // mark of a live byte block
const uint32_t MEM_BYTES_RELEASED = 0xB7E60000u;  // mark of a released one
const uint32_t MEM_BYTES_MARK_MASK = 0xFFFE0000u; // the mark; the rest is the block size
const uint32_t MEM_BYTES_MAX_REQUEST = 8192u;

// The byte count past which the program ends (fatal error 11): MEM_THRESHOLD in a 32-bit program,
// whose address space it fits; in a 64-bit one three quarters of the machine's memory, and never
// less than MEM_THRESHOLD.
size_t MemThreshold();

void* MemAlloc(uint32_t size);
// A zero-filled byte block of at least size bytes, 8-byte aligned.
void* MemAllocBytes(uint32_t size);
void MemFree(void* p);
// The bytes a live block of MemAlloc or MemAllocBytes can hold (at least what was asked for);
// 0 for a released block.
uint32_t MemBlockCapacity(const void* p);
// Large tables (more than MemAlloc serves at once): zero-filled pages from the system, counted
// like any block; MemFreeLarge is given the size that was asked for.
void* MemAllocLarge(size_t size);
void MemFreeLarge(void* p, size_t size);
void MemFatal(int id);
// Watches nest: the outermost begin clears the mark, and the mark stays until the next one.
void MemWatchBegin();
void MemWatchEnd();
// 1 once the count passed the command line while a watch was on.
int MemLimitReached();
// The count at which a watched command stops; 0 restores the default (the threshold less the
// margin). Tests set a small one.
void MemCommandLineSet(size_t bytes);
size_t MemCommandLine();
// Puts the watch back as at the start of the process (tests).
void MemWatchReset();
// While on, helper threads make fresh memory ready ahead of the requests (for a large load); the
// main thread turns it on and off, and off waits for the helpers to end.
void MemFreshAhead(int on);
void NumFormatThousands(char* out, uint32_t count);

// Typed zero-filled record from the tracked allocator.
template <class T> T* MemNew() { return static_cast<T*>(MemAlloc(static_cast<uint32_t>(sizeof(T)))); }
