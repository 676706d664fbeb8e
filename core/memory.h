// Tracked memory: every block the editor holds comes from MemAlloc and goes back through MemFree.
#pragma once
#include <cstdint>
#include <windows.h>

struct MemBlockHeader {
    uint32_t magic;      // MEM_MAGIC while live, 0 once released
    uint32_t blockSize;  // whole block, header included
};

// Process-wide counters (plain globals so that allocation works before the session exists).
struct MemAccounting {
    uint32_t bytesInUse;
    uint32_t blocksInUse;
    uint32_t peakBytes;
    void* reserve;       // held back so that the fatal report can still be shown
    HWND ownerWindow;    // owner of the allocator's message boxes
};

extern MemAccounting g_memAccounting;

const uint32_t MEM_MAGIC = 0x0437FCE8u;
const uint32_t MEM_MAX_REQUEST = 128096u;
const uint32_t MEM_RESERVE_BYTES = 1000000u;
const uint32_t MEM_THRESHOLD = 2147000000u;

// Fatal error ids of the allocator.
enum { MEMERR_THRESHOLD = 11, MEMERR_SYSTEM = 12, MEMERR_SIZE = 14, MEMERR_NULLFREE = 16 };

void* MemAlloc(uint32_t size);
void MemFree(void* p);
void MemFatal(int id);
void NumFormatThousands(char* out, uint32_t count);

// Typed zero-filled record from the tracked allocator.
template <class T> T* MemNew() { return static_cast<T*>(MemAlloc(static_cast<uint32_t>(sizeof(T)))); }
