// A list's rows as variables: the rows and count put, rows beyond the count left alone, and the
// rows read back by the count; and the lists of recent values, which keep what they hold across
// restarts and give an empty list its first value.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/listrows.h"
#include "core/session.h"
#include "core/vars.h"
#include "support/ui_script.h"

namespace {

using Rows = std::vector<std::string>;

TEST(ListRows, PutOverEarlierRowsLeavesThoseBeyondTheCount) {
    TestSession t;
    EXPECT_EQ(4, ListRowsPut(t.s, "Some.List", {"one", "two", "", "four"}));
    EXPECT_EQ(2, ListRowsPut(t.s, "Some.List", {"A  B", "c"}));
    EXPECT_STREQ("2", VarGet(t.s, "Some.List.0"));
    EXPECT_STREQ("A  B", VarGet(t.s, "Some.List.1"));
    EXPECT_STREQ("c", VarGet(t.s, "Some.List.2"));
    EXPECT_STREQ("", VarGet(t.s, "Some.List.3"));
    EXPECT_STREQ("four", VarGet(t.s, "Some.List.4"));
    EXPECT_EQ((Rows{"A  B", "c"}), ListRowsGet(t.s, "Some.List"));
    EXPECT_EQ(0, ListRowsPut(t.s, "Some.List", {}));
    EXPECT_STREQ("0", VarGet(t.s, "Some.List.0"));
    EXPECT_TRUE(ListRowsGet(t.s, "Some.List").empty());
}

TEST(ListRows, ReadBackByTheCountAsItStands) {
    TestSession t;
    ListRowsPut(t.s, "Some.List", {"a", "b", "c"});
    const struct {
        const char* count;
        Rows rows;
    } cases[] = {
        {"3", {"a", "b", "c"}},
        {"2", {"a", "b"}},
        {"5", {"a", "b", "c", "", ""}},  // rows the count names but no one put are empty
        {"", {}},
        {"-1", {}},
        {"two", {}},
    };
    for (const auto& c : cases) {
        VarPut(t.s, "Some.List.0", c.count);
        EXPECT_EQ(c.rows, ListRowsGet(t.s, "Some.List")) << "count '" << c.count << "'";
    }
}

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
