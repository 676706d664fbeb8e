// A list's rows as variables: the rows and count put, rows beyond the count left alone, and the
// rows read back by the count.
#include <gtest/gtest.h>

#include <string>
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

}  // namespace
