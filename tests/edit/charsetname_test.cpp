// The character sets' names as profiles, dialogs and QUERY spell them, and the codes typed names
// stand for.
#include <gtest/gtest.h>

#include "edit/charsetname.h"
#include "edit/profile.h"

TEST(CharsetName, EachCodeByItsNameAndAnUnknownOneAsTheFallBack) {
    const struct {
        uint32_t code;
        const char* name;
    } cases[] = {
        {CHARSET_ISO8859, "ASCII-ISO8859"},
        {CHARSET_IBMPC, "ASCII-IBMPC"},
        {CHARSET_EBCDIC, "EBCDIC"},
        {0, "ASCII-ISO8859"},  // a profile record not yet read
        {7, "ASCII-ISO8859"},
    };
    for (const auto& c : cases) EXPECT_STREQ(CharsetName(c.code), c.name) << c.code;
}

TEST(CharsetName, ATypedNameInAnyCaseOrNoneOfTheThree) {
    const struct {
        const char* name;
        int code;
    } cases[] = {
        {"EBCDIC", CHARSET_EBCDIC},
        {"ascii-ibmpc", CHARSET_IBMPC},
        {"Ascii-Iso8859", CHARSET_ISO8859},
        {"UTF-8", 0},
        {"", 0},
        {"EBCDIC ", 0},  // the field's blanks are the caller's to cut
    };
    for (const auto& c : cases) EXPECT_EQ(CharsetCodeOf(c.name), c.code) << c.name;
    for (int code = 0; code <= 4; code++) EXPECT_EQ(CharsetKnown(code), code >= 1 && code <= 3) << code;
}
