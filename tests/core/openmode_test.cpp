// A mode's letter to the command that opens a file in it, in either case, and the answer for any
// other letter as the caller gives it.
#include <gtest/gtest.h>

#include <string>

#include "core/openmode.h"

namespace {

TEST(OpenModeVerb, EachLetterInEitherCaseAndTheOthers) {
    struct Case {
        char mode;
        const char* other;
        const char* verb;  // null: the other was given back as null
    } cases[] = {
        {'B', "EDIT", "BROWSE"}, {'b', nullptr, "BROWSE"}, {'V', "EDIT", "VIEW"}, {'v', nullptr, "VIEW"},
        {'E', nullptr, "EDIT"},  {'e', nullptr, "EDIT"},   {'X', "EDIT", "EDIT"}, {'X', nullptr, nullptr},
        {'\0', "EDIT", "EDIT"},  {'\0', nullptr, nullptr},
    };
    for (const Case& c : cases) {
        const char* verb = OpenModeVerb(c.mode, c.other);
        if (!c.verb) EXPECT_EQ(verb, nullptr) << int(c.mode);
        else EXPECT_EQ(std::string(verb ? verb : "(null)"), c.verb) << int(c.mode);
    }
}

}  // namespace
