// SORT in TobelEdition: the question before a sort outside a macro, and the checks of each sort
// field in this edition's words and ids.
#include <string>
#include <vector>

#include "core/edition.h"
#include "editcmd/find_fixture.h"
#include "editcmd/sort.h"
#include "tobel/shell/edition_te.h"
#include "tobel/dialogs/sort_te.h"
#include "edit_te_fixture.h"
#include "tobel_fixture.h"

namespace {

std::vector<std::string> Texts(FindEdit& f) {
    std::vector<std::string> out;
    for (LineRecord* l : f.data) out.push_back(LineText(l));
    return out;
}

// Lines of at most 80 characters, bounds 3 to 60 where a case asks for them.
TEST(SortTe, FieldChecks) {
    const std::string wide = "b" + std::string(79, 'x');  // 80 characters
    struct Case {
        const char* parms;
        int bounded;
        const char* message;
        std::vector<std::string> after;
    } cases[] = {
        {"5 200", 0, "SORT100: Sort complete.", {"a", "c", wide}},  // the end cut to the longest line
        {"1 80", 0, "SORT100: Sort complete.", {"a", wide, "c"}},
        {"80", 0, "SORT100: Sort complete.", {"a", "c", wide}},
        {"81", 0, "SORT110: there is no non-blank text to right of start column.", {wide, "a", "c"}},
        {"81 90", 0, "SORT110: there is no non-blank text to right of start column.", {wide, "a", "c"}},
        {"5 3", 0, "SORT120: end column is left of start column.", {wide, "a", "c"}},
        {"1 2", 1, "SORT130: start column is left of left bound.", {wide, "a", "c"}},
        {"61 70", 1, "SORT140: start column is right of right bound.", {wide, "a", "c"}},
        {"5 70", 1, "SORT150: end column is right of right bound.", {wide, "a", "c"}},
        {"A 1 1", 0, "SORT100: Sort complete.", {"a", wide, "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parms);
        FindEdit f({wide, "a", "c"});
        EditionInstall(TobelEditionRecord());
        if (c.bounded) {
            f.e->profile->boundsLeft = 3;
            f.e->profile->boundsRight = 60;
        }
        EditSortCmd(f.e, c.parms);
        EXPECT_EQ(f.Messages(), c.message);
        EXPECT_EQ(Texts(f), c.after);
    }
    // Descending by the D before the field.
    FindEdit f({"a", "c", "b"});
    EditionInstall(TobelEditionRecord());
    EditSortCmd(f.e, "D 1 1");
    EXPECT_EQ(Texts(f), (std::vector<std::string>{"c", "b", "a"}));
}

// SORT typed on the edit panel: outside a macro the SORTACTION question comes first (the
// parameters kept for its answer, nothing sorted yet); inside one the edit is sorted at once.
struct SortTeEdit : TobelEditTest {
    void SetUp() override {
        TobelEditTest::SetUp();
        EditionInstall(TobelEditionRecord());
        VarPut(s, "ZPATH.DIALOGS", ShippedDialogsDir().c_str());
    }
    std::vector<std::string> Lines() {
        std::vector<std::string> out;
        for (int n = 1; LineRecord* l = Data(n); n++) out.push_back(Text(l));
        return out;
    }
};
TEST_F(SortTeEdit, AsksFirstExceptInAMacro) {
    Open({"c", "a", "b"});
    ASSERT_NE(e, nullptr);
    PcmdExecuteTe(s, "SORT D 1 1");
    EXPECT_EQ(PanelTopText(), "dialog:SORTACTION");
    EXPECT_STREQ(VarGet(s, "ZSORTPARMS"), "D 1 1");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"c", "a", "b"}));
    PanelBack(s);
    ASSERT_EQ(PanelTopText(), "task:A.TXT");
    VarPut(s, "ZINMACRO", "TRUE");
    PcmdExecuteTe(s, "SORT 1 1");
    EXPECT_EQ(PanelTopText(), "task:A.TXT");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"a", "b", "c"}));
}

}  // namespace
