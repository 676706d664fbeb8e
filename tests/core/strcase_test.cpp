// The upper-case copies commands compare: of a whole text, and of its first word alone.
#include <gtest/gtest.h>

#include <string>

#include "core/session.h"

namespace {

TEST(StrUpperCopy, AsciiLettersOnlyAndTheFirstWord) {
    struct Case {
        const char* text;
        const char* whole;
        const char* first;
    } cases[] = {
        {"backup always", "BACKUP ALWAYS", "BACKUP"},
        {"Menu", "MENU", "MENU"},
        {" lead", " LEAD", ""},  // the first word ends at the first blank
        {"", "", ""},
        {nullptr, "", ""},
        {"\xe4z-1.txt", "\xe4Z-1.TXT", "\xe4Z-1.TXT"},  // bytes other than a to z stay
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StrUpperCopy(c.text), c.whole) << (c.text ? c.text : "(null)");
        EXPECT_EQ(StrFirstWordUpper(c.text), c.first) << (c.text ? c.text : "(null)");
    }
    // A first word is at most 1023 characters.
    const std::string longWord(1500, 'k');
    EXPECT_EQ(StrFirstWordUpper((longWord + " rest").c_str()), std::string(1023, 'K'));
}

}  // namespace
