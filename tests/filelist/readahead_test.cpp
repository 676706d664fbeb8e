// Reading ahead for runs over many files: every file taken in order holds its own bytes, a file
// that cannot be read is left to the run, and an end before the last file stops readers that wait
// for room in the window.
#include "filelist/readahead.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ui_script.h"

namespace {

TEST(ReadAhead, FilesComeInOrderAndAnEarlyEndStopsTheReaders) {
    TestSession t;
    std::vector<std::string> paths, texts;
    for (int i = 0; i < 700; ++i) {
        paths.push_back(t.Path("f" + std::to_string(i) + ".txt"));
        texts.push_back(i % 97 == 5 ? "" : std::string(static_cast<size_t>(i % 13 + 1), static_cast<char>('a' + i % 26)) + std::to_string(i));
        if (i % 97 != 5) FileWrite(paths.back(), texts.back());  // every 97th is missing
    }
    std::vector<const char*> names;
    for (const std::string& p : paths) names.push_back(p.c_str());
    const struct {
        int threads;
        int taken;  // files taken before the end
    } cases[] = {{1, 700}, {4, 700}, {8, 700}, {8, 3}, {2, 0}, {16, 300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.threads) + " threads, " + std::to_string(c.taken) + " taken");
        ReadAhead* ra = ReadAheadStart(names.data(), static_cast<int>(names.size()), c.threads);
        ASSERT_NE(ra, nullptr);
        for (int i = 0; i < c.taken; ++i) {
            uint32_t size = 7;
            const uint8_t* bytes = ReadAheadTake(ra, i, &size);
            if (i % 97 == 5) {
                EXPECT_EQ(bytes, nullptr) << i;
                EXPECT_EQ(size, 0u) << i;
            } else {
                ASSERT_NE(bytes, nullptr) << i;
                EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes), size), texts[static_cast<size_t>(i)]) << i;
            }
        }
        ReadAheadEnd(ra);
    }
    uint32_t size = 7;
    EXPECT_EQ(ReadAheadTake(nullptr, 0, &size), nullptr);
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(ReadAheadStart(names.data(), 0, 4), nullptr);
}

}  // namespace
