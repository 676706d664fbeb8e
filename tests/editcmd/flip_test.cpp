// FLIP and FUZZYDATE on an edit without a window: excluded and shown lines swapped, and dates found
// in their many forms, one after the other.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "edit/excluded.h"
#include "editcmd/find.h"
#include "editcmd/find_fixture.h"
#include "editcmd/flip.h"

namespace {

TEST(FlipCmd, SwapsExcludedAndShownLines) {
    FindEdit f({"a", "b", "c", "d"});
    EditExcludeCmd(f.e, "'b' all");
    EditExcludeCmd(f.e, "'c' all");
    f.data[0]->changed = 1;
    EXPECT_EQ(Layout(f), "1 [2] 4");
    EditFlipCmd(f.e);
    EXPECT_EQ(Layout(f), "[1] 2 3 [1]");
    EXPECT_FALSE(f.data[0]->changed);  // a line that goes loses its marks
    EditFlipCmd(f.e);
    EXPECT_EQ(Layout(f), "1 [2] 4");
    EXPECT_EQ(f.e->cursorRow, 1);
    EXPECT_EQ(f.e->cursorCol, 1);
}

TEST(FlipCmd, WithoutExcludedLinesAllGoUnderOneMarker) {
    FindEdit f({"a", "b", "c"});
    f.e->frame[0] = f.data[1];  // a data line on top: its marker takes its place
    EditFlipCmd(f.e);
    EXPECT_EQ(Layout(f), "[3]");
    EXPECT_EQ(f.e->frame[0]->type, LINE_EXCLUDED);
    // A marker on top: the first line it stood for comes to the top.
    EditFlipCmd(f.e);
    EXPECT_EQ(Layout(f), "1 2 3");
    EXPECT_EQ(f.e->frame[0], f.data[0]);
}

TEST(FuzzyDate, Forms) {
    struct Case {
        const char* text;
        const char* date;  // "" when none
    } cases[] = {
        {"due 12/05/2021 or so", "12/05/2021"},
        {"on 5 March 2020.", "5 March 2020"},
        {"March 5, 2020 it was", "March 5, 2020"},
        {"x 2020-03-05", "2020-03-05"},
        {"in 2031-12-01", "2031-12-01"},  // years after 2030 are dates too
        {"sept 9 2099", "sept 9 2099"},
        {"10.2.3.4", ""},                 // the same separator follows
        {"12 5 2020", ""},                // blanks between three numbers
        {"00/00/1999", ""},               // two zero fields
        {"Maybe 5 2020", ""},             // not a month
        {"12345/05/2021", ""},            // five digits
        {"v1.2.3 then 1.2.2021", "1.2.2021"},
        {"Mar'May;2020 x", "Mar'May;2020"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const unsigned char* t = reinterpret_cast<const unsigned char*>(c.text);
        int first = 0, length = 0;
        int found = FuzzyDateFind(t, static_cast<int>(strlen(c.text)), 1, &first, &length);
        EXPECT_EQ(found ? std::string(c.text + first - 1, static_cast<size_t>(length)) : std::string(), c.date);
    }
}

TEST(FuzzyDate, StepsFromDateToDateAndFindsEachOne) {
    FindEdit f({"no date here", "12/05/2021 and 5 March 2020", "x", "Mar'May;2020 end"});
    auto cursor = [&f]() {
        LineRecord* l = EditCursorLine(f.e);
        return std::to_string(f.Num(l)) + ":" + std::to_string(f.e->cursorCol - f.e->prefixWidth + f.e->horizOffset);
    };
    EditFuzzyDateCmd(f.e);
    EXPECT_EQ(cursor(), "2:11");  // after the date
    EXPECT_TRUE(f.data[1]->findHit);
    EXPECT_EQ(f.e->hitCount, 1);
    EditFuzzyDateCmd(f.e);
    EXPECT_EQ(cursor(), "2:28");
    // A date whose separators are a quote and a semicolon is found as it stands: its text never
    // becomes a command of its own.
    EditFuzzyDateCmd(f.e);
    EXPECT_EQ(cursor(), "4:13");
    EXPECT_EQ(f.e->hitCount, 1);
    EXPECT_EQ(f.Messages(), "");
    EditFuzzyDateCmd(f.e);
    EXPECT_EQ(f.Messages(), "FIND215: No date found.");
}

}  // namespace
