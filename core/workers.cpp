// The worker threads: each waits on one condition for a round naming its share, runs it and counts
// it done; the caller runs share 0 and waits until the workers' shares are done.
#include "core/workers.h"

#include <windows.h>

#include <cassert>
#include <cstdint>

namespace {

SRWLOCK s_lock = SRWLOCK_INIT;
CONDITION_VARIABLE s_wake = CONDITION_VARIABLE_INIT;  // a round has begun
CONDITION_VARIABLE s_done = CONDITION_VARIABLE_INIT;  // the workers' shares of the round are done
// Guarded by s_lock:
int s_started;                        // worker threads running; worker i runs share i + 1
unsigned s_round;                     // counts the rounds begun
int s_shares;                         // shares the workers take in this round (1..s_shares)
int s_left;                           // of those, the ones not yet done
void (*s_share)(void*, int);          // the round's work
void* s_context;
int s_running;                        // a round is under way (debug check: rounds never nest)

const SIZE_T WORKER_STACK = 1u << 20;  // reserved, not committed

DWORD WINAPI WorkerMain(void* parameter) {
    const int w = static_cast<int>(reinterpret_cast<intptr_t>(parameter));
    unsigned seen = 0;
    AcquireSRWLockExclusive(&s_lock);
    for (;;) {
        while (s_round == seen) SleepConditionVariableSRW(&s_wake, &s_lock, INFINITE, 0);
        seen = s_round;
        if (w > s_shares) continue;  // a round of fewer shares: none for this worker
        void (*share)(void*, int) = s_share;
        void* context = s_context;
        ReleaseSRWLockExclusive(&s_lock);
        share(context, w);
        AcquireSRWLockExclusive(&s_lock);
        if (--s_left == 0) WakeConditionVariable(&s_done);
    }
}

}  // namespace

int WorkersAvailable() {
    // The processors this process may run on (a process kept to fewer than the machine has gets
    // no more shares than it can run at once).
    DWORD_PTR mask = 0, systemMask = 0;
    int processors = 0;
    if (GetProcessAffinityMask(GetCurrentProcess(), &mask, &systemMask))
        for (; mask; mask &= mask - 1) processors++;
    if (processors < 1) {
        SYSTEM_INFO info;
        GetSystemInfo(&info);
        processors = static_cast<int>(info.dwNumberOfProcessors);
    }
    return processors < 1 ? 1 : processors > WORKERS_MAX ? WORKERS_MAX : processors;
}

void WorkersRun(int count, void (*share)(void* context, int w), void* context) {
    if (count > WORKERS_MAX) count = WORKERS_MAX;
    if (count <= 1) {
        if (count == 1) share(context, 0);
        return;
    }
    AcquireSRWLockExclusive(&s_lock);
    assert(!s_running);
    s_running = 1;
    // Workers not yet started start now; one the system refuses leaves its share to the caller.
    while (s_started < count - 1) {
        HANDLE h = CreateThread(nullptr, WORKER_STACK, WorkerMain, reinterpret_cast<void*>(static_cast<intptr_t>(s_started + 1)),
                                STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
        if (!h) break;
        CloseHandle(h);
        ++s_started;
    }
    const int helped = count - 1 < s_started ? count - 1 : s_started;
    s_share = share;
    s_context = context;
    s_shares = helped;
    s_left = helped;
    ++s_round;
    WakeAllConditionVariable(&s_wake);
    ReleaseSRWLockExclusive(&s_lock);
    share(context, 0);
    for (int w = helped + 1; w < count; ++w) share(context, w);
    AcquireSRWLockExclusive(&s_lock);
    while (s_left > 0) SleepConditionVariableSRW(&s_done, &s_lock, INFINITE, 0);
    s_running = 0;
    ReleaseSRWLockExclusive(&s_lock);
}
