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

enum { SLOT_WAITING = 0, SLOT_READ, SLOT_LEFT };

struct Slot {
    char* path;            // in the heap
    uint8_t* bytes;        // in the heap, or null; written before state
    uint32_t size;
    volatile LONG state;   // SLOT_*: set once, by the reader that read the slot
};

}  // namespace

// The readers claim the files one after the other with an atomic count, as plain programs share
// work, and publish each file by its slot's state; the lock and the two conditions are taken only
// to wait: a reader for room in the window, the run for the file it needs next.
struct ReadAhead {
    HANDLE heap;
    Slot* slots;
    int count;
    SRWLOCK lock;
    CONDITION_VARIABLE room;   // the window moved, or stop
    CONDITION_VARIABLE ready;  // the file the run waits for was read
    volatile LONG next;        // the next slot a reader claims
    volatile LONG taken;       // slots before it are the run's (or given back)
    volatile LONG64 bytesAhead;  // bytes held by read slots not yet given back
    volatile LONG stop;
    volatile LONG runWaits;    // the slot the run waits for, or -1
    volatile LONG roomWaiters; // readers waiting for room
    HANDLE threads[kThreadsMax];
    int threadCount;
};

static LONG AtomicRead(volatile LONG* v) { return InterlockedCompareExchange(v, 0, 0); }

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

// Whether slot i must wait: past the window of files, or past the window of bytes unless it is
// the slot the run needs next (which always goes ahead).
static bool NoRoom(ReadAhead* ra, LONG i) {
    const LONG taken = AtomicRead(&ra->taken);
    return i >= taken + kWindowFiles || (i > taken && InterlockedCompareExchange64(&ra->bytesAhead, 0, 0) >= kWindowBytes);
}

static DWORD WINAPI ReaderMain(void* param) {
    ReadAhead* ra = static_cast<ReadAhead*>(param);
    for (;;) {
        const LONG i = InterlockedIncrement(&ra->next) - 1;
        if (i >= ra->count || AtomicRead(&ra->stop)) break;
        if (NoRoom(ra, i)) {
            AcquireSRWLockExclusive(&ra->lock);
            InterlockedIncrement(&ra->roomWaiters);
            while (!AtomicRead(&ra->stop) && NoRoom(ra, i)) SleepConditionVariableSRW(&ra->room, &ra->lock, INFINITE, 0);
            InterlockedDecrement(&ra->roomWaiters);
            ReleaseSRWLockExclusive(&ra->lock);
            if (AtomicRead(&ra->stop)) break;
        }
        Slot& slot = ra->slots[i];
        uint32_t size = 0;
        uint8_t* bytes = FileReadWhole(ra->heap, slot.path, &size);
        slot.bytes = bytes;
        slot.size = bytes ? size : 0;
        InterlockedAdd64(&ra->bytesAhead, slot.size);
        InterlockedExchange(&slot.state, bytes ? SLOT_READ : SLOT_LEFT);
        // The run looks at the state after it says which slot it waits for: one of the two sees the other.
        if (AtomicRead(&ra->runWaits) == i) {
            AcquireSRWLockExclusive(&ra->lock);
            WakeConditionVariable(&ra->ready);
            ReleaseSRWLockExclusive(&ra->lock);
        }
    }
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
    InitializeConditionVariable(&ra->room);
    InitializeConditionVariable(&ra->ready);
    ra->runWaits = -1;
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

// Gives back the bytes of the slots before index (the run's thread alone moves taken).
static void TakenUpTo(ReadAhead* ra, int index) {
    for (LONG t = AtomicRead(&ra->taken); t < index; ++t) {
        Slot& slot = ra->slots[t];
        if (slot.bytes) {
            HeapFree(ra->heap, 0, slot.bytes);
            slot.bytes = nullptr;
            InterlockedAdd64(&ra->bytesAhead, -static_cast<LONG64>(slot.size));
        }
    }
    InterlockedExchange(&ra->taken, index);
    // A reader counts itself and looks at taken again under the lock before it sleeps.
    if (AtomicRead(&ra->roomWaiters) > 0) {
        AcquireSRWLockExclusive(&ra->lock);
        WakeAllConditionVariable(&ra->room);
        ReleaseSRWLockExclusive(&ra->lock);
    }
}

const uint8_t* ReadAheadTake(ReadAhead* ra, int index, uint32_t* size) {
    *size = 0;
    if (!ra || index < 0 || index >= ra->count) return nullptr;
    assert(index >= AtomicRead(&ra->taken));
    TakenUpTo(ra, index);
    Slot& slot = ra->slots[index];
    if (AtomicRead(&slot.state) == SLOT_WAITING) {
        InterlockedExchange(&ra->runWaits, index);
        AcquireSRWLockExclusive(&ra->lock);
        while (AtomicRead(&slot.state) == SLOT_WAITING) SleepConditionVariableSRW(&ra->ready, &ra->lock, INFINITE, 0);
        ReleaseSRWLockExclusive(&ra->lock);
        InterlockedExchange(&ra->runWaits, -1);
    }
    *size = slot.size;
    return slot.bytes;
}

void ReadAheadEnd(ReadAhead* ra) {
    if (!ra) return;
    InterlockedExchange(&ra->stop, 1);
    AcquireSRWLockExclusive(&ra->lock);
    WakeAllConditionVariable(&ra->room);
    ReleaseSRWLockExclusive(&ra->lock);
    WaitForMultipleObjects(static_cast<DWORD>(ra->threadCount), ra->threads, TRUE, INFINITE);
    for (int i = 0; i < ra->threadCount; ++i) CloseHandle(ra->threads[i]);
    HeapDestroy(ra->heap);  // the slots, their paths and bytes, and the record itself
}
