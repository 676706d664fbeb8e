// Reading ahead for runs over many files: helper threads open, read and close the files in order,
// at most a window of files and bytes ahead of the run. They touch nothing of the session and
// take their buffers from a heap of their own (the tracked allocator is the main thread's); what
// they hold is bounded by the window and given back as the run takes the next file.
#include "filelist/readahead.h"

#include <windows.h>

#include <cassert>
#include <cstring>

namespace {

const int kWindowFiles = 256;                  // files read ahead of the run, at the most
const uint32_t kWindowBytes = 64u << 20;       // bytes held ahead of the run, at the most
const uint32_t kFileMax = 16u << 20;           // larger files are left to the run
const int kThreadsMax = 16;

enum { SLOT_WAITING = 0, SLOT_READING, SLOT_READ, SLOT_LEFT };

struct Slot {
    char* path;      // in the heap
    uint8_t* bytes;  // in the heap, or null
    uint32_t size;
    int32_t state;   // SLOT_*
};

}  // namespace

struct ReadAhead {
    HANDLE heap;
    Slot* slots;
    int count;
    SRWLOCK lock;
    CONDITION_VARIABLE wake;  // a slot was read, the window moved, or stop
    int next;                 // the next slot a reader takes
    int taken;                // slots before it are the run's (or given back)
    uint32_t bytesAhead;      // bytes held by read slots not yet given back
    int stop;
    HANDLE threads[kThreadsMax];
    int threadCount;
};

// Reads a whole file into the heap: null when it cannot be opened or read, or is too large.
static uint8_t* FileReadWhole(HANDLE heap, const char* path, uint32_t* size) {
    HANDLE f = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (f == INVALID_HANDLE_VALUE) return nullptr;
    LARGE_INTEGER length;
    uint8_t* bytes = nullptr;
    if (GetFileSizeEx(f, &length) && length.QuadPart <= kFileMax) {
        const DWORD want = static_cast<DWORD>(length.QuadPart);
        bytes = static_cast<uint8_t*>(HeapAlloc(heap, 0, want ? want : 1));
        DWORD got = 0, total = 0;
        while (bytes && total < want && ReadFile(f, bytes + total, want - total, &got, nullptr) && got > 0) total += got;
        if (bytes && total != want) {
            // The file changed under the reader: the run reads it itself.
            HeapFree(heap, 0, bytes);
            bytes = nullptr;
        }
        *size = want;
    }
    CloseHandle(f);
    return bytes;
}

static DWORD WINAPI ReaderMain(void* param) {
    ReadAhead* ra = static_cast<ReadAhead*>(param);
    AcquireSRWLockExclusive(&ra->lock);
    for (;;) {
        while (!ra->stop && ra->next < ra->count &&
               (ra->next >= ra->taken + kWindowFiles || ra->bytesAhead >= kWindowBytes))
            SleepConditionVariableSRW(&ra->wake, &ra->lock, INFINITE, 0);
        if (ra->stop || ra->next >= ra->count) break;
        Slot& slot = ra->slots[ra->next++];
        slot.state = SLOT_READING;
        ReleaseSRWLockExclusive(&ra->lock);
        uint32_t size = 0;
        uint8_t* bytes = FileReadWhole(ra->heap, slot.path, &size);
        AcquireSRWLockExclusive(&ra->lock);
        slot.bytes = bytes;
        slot.size = bytes ? size : 0;
        slot.state = bytes ? SLOT_READ : SLOT_LEFT;
        ra->bytesAhead += slot.size;
        WakeAllConditionVariable(&ra->wake);
    }
    ReleaseSRWLockExclusive(&ra->lock);
    return 0;
}

int ReadAheadThreads() {
    SYSTEM_INFO si;
    GetSystemInfo(&si);
    int n = static_cast<int>(si.dwNumberOfProcessors);
    if (n < 2) n = 2;
    return n > 8 ? 8 : n;
}

ReadAhead* ReadAheadStart(const char* const* paths, int count, int threads) {
    if (count <= 0 || threads <= 0) return nullptr;
    HANDLE heap = HeapCreate(0, 0, 0);
    if (!heap) return nullptr;
    ReadAhead* ra = static_cast<ReadAhead*>(HeapAlloc(heap, HEAP_ZERO_MEMORY, sizeof(ReadAhead)));
    Slot* slots = ra ? static_cast<Slot*>(HeapAlloc(heap, HEAP_ZERO_MEMORY, sizeof(Slot) * static_cast<size_t>(count)))
                     : nullptr;
    if (!slots) {
        HeapDestroy(heap);
        return nullptr;
    }
    ra->heap = heap;
    ra->slots = slots;
    ra->count = count;
    InitializeSRWLock(&ra->lock);
    InitializeConditionVariable(&ra->wake);
    for (int i = 0; i < count; ++i) {
        const size_t n = strlen(paths[i]);
        slots[i].path = static_cast<char*>(HeapAlloc(heap, 0, n + 1));
        if (!slots[i].path) {
            HeapDestroy(heap);
            return nullptr;
        }
        memcpy(slots[i].path, paths[i], n + 1);
    }
    if (threads > kThreadsMax) threads = kThreadsMax;
    for (int i = 0; i < threads; ++i) {
        HANDLE h = CreateThread(nullptr, 64 * 1024, ReaderMain, ra, STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
        if (h) ra->threads[ra->threadCount++] = h;
    }
    if (ra->threadCount == 0) {
        HeapDestroy(heap);
        return nullptr;
    }
    return ra;
}

// Gives back the bytes of the slots before index; the lock is held.
static void TakenUpTo(ReadAhead* ra, int index) {
    for (; ra->taken < index; ++ra->taken) {
        Slot& slot = ra->slots[ra->taken];
        if (slot.bytes) {
            HeapFree(ra->heap, 0, slot.bytes);
            slot.bytes = nullptr;
            ra->bytesAhead -= slot.size;
        }
    }
}

const uint8_t* ReadAheadTake(ReadAhead* ra, int index, uint32_t* size) {
    *size = 0;
    if (!ra || index < 0 || index >= ra->count) return nullptr;
    AcquireSRWLockExclusive(&ra->lock);
    assert(index >= ra->taken);
    TakenUpTo(ra, index);
    WakeAllConditionVariable(&ra->wake);  // the window moved
    Slot& slot = ra->slots[index];
    while (slot.state != SLOT_READ && slot.state != SLOT_LEFT)
        SleepConditionVariableSRW(&ra->wake, &ra->lock, INFINITE, 0);
    const uint8_t* bytes = slot.bytes;
    *size = slot.size;
    ReleaseSRWLockExclusive(&ra->lock);
    return bytes;
}

void ReadAheadEnd(ReadAhead* ra) {
    if (!ra) return;
    AcquireSRWLockExclusive(&ra->lock);
    ra->stop = 1;
    WakeAllConditionVariable(&ra->wake);
    ReleaseSRWLockExclusive(&ra->lock);
    WaitForMultipleObjects(static_cast<DWORD>(ra->threadCount), ra->threads, TRUE, INFINITE);
    for (int i = 0; i < ra->threadCount; ++i) CloseHandle(ra->threads[i]);
    HeapDestroy(ra->heap);  // the slots, their paths and bytes, and the record itself
}
