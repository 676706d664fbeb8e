// Worker threads for work that splits into shares: started at their first use and then kept,
// parked, for the life of the process, so that a command splitting its work several times pays
// for their start once (under Wine a thread's start and end cost about a millisecond each).
#pragma once

#include <type_traits>

// The most shares that run at once.
const int WORKERS_MAX = 8;

// The shares worth running at once: the processors this process may run on, at most WORKERS_MAX.
int WorkersAvailable();

// Runs share(context, w) for w in 0..count-1 and returns once every share has ended. Share 0 runs
// on the calling thread, the others on worker threads as far as the system gives them (the rest
// on the calling thread after share 0). A count above WORKERS_MAX is cut to it. Shares run from
// one thread at a time, and a share does not call WorkersRun itself.
void WorkersRun(int count, void (*share)(void* context, int w), void* context);

// The same for a callable taking the share's number.
template <class Share> void WorkersRun(int count, Share&& share) {
    typedef typename std::remove_reference<Share>::type Callable;
    WorkersRun(count, [](void* context, int w) { (*static_cast<Callable*>(context))(w); },
               const_cast<void*>(static_cast<const void*>(&share)));
}
