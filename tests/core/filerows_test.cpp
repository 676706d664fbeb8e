// The rows of the lists of files in each form: where a long name is cut, the gap before "In: ", the
// order of names that differ in case or past the letters, and a row leading back to its file.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/filerows.h"
#include "core/vars.h"
#include "support/ui_script.h"

namespace {

std::vector<std::string> Rows(SessionContext* s, const char* list) {
    std::vector<std::string> rows;
    const long n = VarGetInt(s, (std::string(list) + ".0").c_str());
    for (long i = 1; i <= n; i++) rows.push_back(VarGet(s, (std::string(list) + "." + std::to_string(i)).c_str()));
    return rows;
}

TEST(FileRows, EachFieldOfTheFormAsTheRowsShowIt) {
    const std::string longName(12, 'n');
    const char* specs[] = {"C:\\b\\b.txt", "", "C:\\u\\_b.txt", "C:\\a\\B.TXT", "nobackslash", "C:\\l\\" "nnnnnnnnnnnn"};
    struct Case {
        const char* name;
        FileRowsForm form;
        bool byName;
        std::vector<std::string> rows;
    } cases[] = {
        {"in order, never cut", {0, " ", 1, 1, 0}, false,
         {"b.txt        In: C:\\b\\", "_b.txt       In: C:\\u\\", "B.TXT        In: C:\\a\\",
          longName + " In: C:\\l\\"}},
        {"cut at 10, two blanks", {10, "  ", 0, 0, 1}, false,
         {"b.txt       In: C:\\b\\", "_b.txt      In: C:\\u\\", "B.TXT       In: C:\\a\\",
          "nnnnnnn...  In: C:\\l\\"}},
        {"upper-cased, an equal name before the first", {10, " ", 1, 1, 0}, true,
         {"B.TXT      In: C:\\a\\", "b.txt      In: C:\\b\\", "nnnnnnn... In: C:\\l\\",
          "_b.txt     In: C:\\u\\"}},
        {"lower-cased, an equal name after the first", {10, " ", 0, 0, 0}, true,
         {"_b.txt     In: C:\\u\\", "b.txt      In: C:\\b\\", "B.TXT      In: C:\\a\\",
          "nnnnnnn... In: C:\\l\\"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSession t;
        VarPut(t.s, "L.Top", "5");
        EXPECT_EQ(FileRowsWrite(t.s, c.form, "L", specs, 6, c.byName), 4);
        EXPECT_EQ(Rows(t.s, "L"), c.rows);
        EXPECT_STREQ(VarGet(t.s, "L.Top"), c.form.topReset ? "0" : "5");
        // Each row leads back to its whole file, a cut name too; a row changed under the list, or
        // past its end, to none.
        for (int row = 1; row <= 4; row++) {
            char spec[256];
            ASSERT_EQ(FileRowSpec(t.s, c.form, "L", specs, 6, c.byName, row, spec, sizeof spec), 0);
            EXPECT_EQ(c.rows[row - 1].substr(c.rows[row - 1].find("In: ") + 4), std::string(spec, strrchr(spec, '\\') + 1));
        }
        char spec[256] = "x";
        VarPut(t.s, "L.2", "changed  In: C:\\b\\");
        EXPECT_EQ(FileRowSpec(t.s, c.form, "L", specs, 6, c.byName, 2, spec, sizeof spec), -1);
        EXPECT_STREQ(spec, "");
        EXPECT_EQ(FileRowSpec(t.s, c.form, "L", specs, 6, c.byName, 5, spec, sizeof spec), -1);
    }
}

}  // namespace
