// The blanks and quotes taken off typed texts: StrUnquote (surrounding blanks and one enclosing pair
// of quotes), StrQuotePairCut (one pair enclosing the whole text) and StrBlanksDropped (every blank).
#include <gtest/gtest.h>

#include <string>

#include "core/ossvc.h"

namespace {

TEST(StrUnquote, BlanksAndOnePairOfQuotes) {
    struct Case {
        const char* text;
        const char* out;
        const char* textAfter;
    } cases[] = {
        {"  plain text  ", "plain text", "  plain text"},
        {"   ", "", ""},
        {"\"C:\\my dir\\a.txt\" rest", "C:\\my dir\\a.txt", "\"C:\\my dir\\a.txt\" rest"},
        {"'single' ", "single", "'single'"},
        {"'mixed\" quote'", "mixed\" quote", "'mixed\" quote'"},
        {"\"no end", "no end", "\"no end"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        char text[64], out[64] = "x";
        snprintf(text, sizeof text, "%s", c.text);
        StrUnquote(text, out, sizeof out);
        EXPECT_STREQ(out, c.out) << c.text;
        EXPECT_STREQ(text, c.textAfter) << c.text;
    }
    char text[] = "\"abcdef\"", small[4];
    StrUnquote(text, small, sizeof small);
    EXPECT_STREQ(small, "abc");
}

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
