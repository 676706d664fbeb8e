// Lists of recent values in persistent variables: an empty list gets its first value, a list that
// holds values keeps them, and every variable of the list is kept across restarts.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/listvars.h"
#include "core/vars.h"
#include "support/ui_script.h"

namespace {

TEST(ListVars, ListVariablesKeepWhatTheyHold) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> before, after;
    } cases[] = {
        {{}, {{"L.SIZE", "10"}, {"L.0", "1"}, {"L.1", "first"}, {"L.2", ""}, {"L.10", ""}}},
        {{{"L.0", "3"}, {"L.1", "kept"}, {"L.3", "three"}, {"L.SIZE", "4"}},
         {{"L.SIZE", "10"}, {"L.0", "3"}, {"L.1", "kept"}, {"L.3", "three"}}},
    };
    for (const Case& c : cases) {
        TestSession t;
        for (const auto& v : c.before) VarPut(t.s, v.first, v.second);
        ListVarInit(t.s, "L", "first");
        for (const auto& v : c.after) {
            EXPECT_STREQ(VarGet(t.s, v.first), v.second) << v.first;
            EXPECT_EQ(static_cast<int>(VarFindOrCreate(t.s, v.first)->persistent), 1) << v.first;
        }
    }
}

}  // namespace
