// StrBlanksDropped: every blank of a typed text dropped, and nothing else.
#include <gtest/gtest.h>

#include <string>

#include "core/strblanks.h"

namespace {

TEST(StrBlanksDropped, EveryBlankWhereverItStands) {
    const struct {
        const char* text;
        const char* out;
    } cases[] = {
        {" d ", "d"},
        {"c c", "cc"},
        {"*.txt  *.log", "*.txt*.log"},
        {"\t x", "\tx"},  // only blanks go
        {"   ", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(StrBlanksDropped(c.text), c.out) << c.text;
}

}  // namespace
