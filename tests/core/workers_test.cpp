// The worker threads: every share of a round runs once, share 0 on the calling thread, and rounds
// of fewer shares, more shares (workers started late) and more than the most follow one another.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <string>

#include "core/workers.h"

namespace {

TEST(Workers, EveryShareRunsOnceAndShareZeroOnTheCaller) {
    const int counts[] = {3, 1, WORKERS_MAX, 2, 0, WORKERS_MAX + 4, 5, WORKERS_MAX};
    const DWORD caller = GetCurrentThreadId();
    for (int round = 0; round < 3; ++round)
        for (const int count : counts) {
            SCOPED_TRACE("round " + std::to_string(round) + ", " + std::to_string(count) + " shares");
            std::atomic<int> runs[WORKERS_MAX + 4];
            for (std::atomic<int>& r : runs) r = 0;
            std::atomic<DWORD> zeroOn(0);
            std::atomic<int> outside(0);  // shares numbered outside 0..WORKERS_MAX + 3
            WorkersRun(count, [&](int w) {
                if (w == 0) zeroOn = GetCurrentThreadId();
                Sleep(w % 2);  // shares that end out of their order
                if (w < 0 || w >= WORKERS_MAX + 4) {
                    ++outside;
                } else {
                    ++runs[w];
                }
            });
            EXPECT_EQ(outside.load(), 0);
            const int expected = count < WORKERS_MAX ? count : WORKERS_MAX;
            for (int w = 0; w < WORKERS_MAX + 4; ++w) EXPECT_EQ(runs[w].load(), w < expected ? 1 : 0) << w;
            EXPECT_EQ(zeroOn.load(), count > 0 ? caller : 0);
        }
}

}  // namespace
