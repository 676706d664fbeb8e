// StrQuotePairCut: one pair of the same quotes enclosing the whole text taken away, nothing else.
#include <gtest/gtest.h>

#include <string>

#include "core/strquotes.h"

namespace {

TEST(StrQuotePairCut, OnlyAPairEnclosingTheWholeText) {
    const struct {
        const char* text;
        const char* out;
    } cases[] = {
        {"\"C:\\my dir\\a.txt\"", "C:\\my dir\\a.txt"},
        {"'a b'", "a b"},
        {"\"\"", ""},
        {"\"a\" b", "\"a\" b"},   // the quotes enclose a part only
        {"\"mixed'", "\"mixed'"},  // not the same quote at both ends
        {"\"", "\""},
        {"\"\"a\"\"", "\"a\""},   // one pair only
        {"plain", "plain"},
    };
    for (const auto& c : cases) EXPECT_EQ(StrQuotePairCut(c.text), c.out) << c.text;
}

}  // namespace
