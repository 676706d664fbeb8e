// The range of files a Shift+click selects, in each edition's form: where it runs from, and what a
// click with nothing to run from selects.
#include "flist_fixture.h"

#include "filelist/flistrange.h"

namespace {

using FListRange = FListFixture;

// One open list serves the whole table. For each case the marks are cleared, the starting
// selection is set by hand, the range call runs, and the selection is read back in display order.
TEST_F(FListRange, EachFormRunsFromItsEntryToTheClickedOne) {
    // For a start selection of a and c with d clicked, this form runs from a and gives a b c d,
    // while the nearest-file form runs from c and leaves b unselected.
    static const FListRangeForm kFirstAny = {.nearestFile = 0, .targetAlone = 1};
    static const FListRangeForm kNearestFile = {.nearestFile = 1, .targetAlone = 0};
    struct Case {
        const char* name;
        const FListRangeForm* form;
        std::vector<std::string> before;  // selected first
        const char* target;
        std::vector<std::string> after;  // selected afterwards, in display order
    } const cases[] = {
        {"nothing to run from: the target", &kFirstAny, {}, "c", {"c"}},
        {"nothing to run from: nothing", &kNearestFile, {}, "c", {}},
        {"a directory is no file to run from", &kNearestFile, {"d1"}, "c", {"d1"}},
        {"from a directory, files only", &kFirstAny, {"d1"}, "b", {"d1", "a", "b"}},
        {"upwards", &kFirstAny, {"d"}, "b", {"b", "c", "d"}},
        {"upwards, nearest", &kNearestFile, {"d"}, "b", {"b", "c", "d"}},
        {"from the first selected", &kFirstAny, {"a", "c"}, "d", {"a", "b", "c", "d"}},
        {"from the nearest before", &kNearestFile, {"a", "c"}, "d", {"a", "c", "d"}},
        {"from the nearest after, none before", &kNearestFile, {"b", "d"}, "a", {"a", "b", "d"}},
        {"from the first even when after", &kFirstAny, {"b", "d"}, "a", {"a", "b", "d"}},
        {"the nearest before wins over one after", &kNearestFile, {"a", "d"}, "c", {"a", "b", "c", "d"}},
    };
    Dir("d1");
    for (const char* n : {"a", "b", "c", "d"}) Write(n);
    FList* fl = Open();
    ASSERT_NE(nullptr, fl);
    // Ranges run in display order, so the order is pinned before the cases. Shown puts a slash
    // before a directory, but the entry's own name is plain "d1", which is what the table uses.
    ASSERT_EQ((std::vector<std::string>{"/d1", "a", "b", "c", "d"}), Shown(fl));
    // Gives null for a name that is not listed, and the loop below dereferences the result, so a
    // new case may only use names created above.
    auto entry = [&](const std::string& name) {
        for (DirEntry* e = FListShownNext(fl, nullptr); e; e = FListShownNext(fl, e))
            if (name == e->name) return e;
        return static_cast<DirEntry*>(nullptr);
    };
    for (const Case& c : cases) {
        // Marks left by the previous case would otherwise act as a place to run from.
        for (DirEntry* e = FListShownNext(fl, nullptr); e; e = FListShownNext(fl, e)) e->selected = 0;
        for (const std::string& n : c.before) entry(n)->selected = 1;
        FListSelectRange(fl, entry(c.target), *c.form);
        std::vector<std::string> after;
        for (DirEntry* e = FListShownNext(fl, nullptr); e; e = FListShownNext(fl, e))
            if (e->selected) after.push_back(e->name);
        EXPECT_EQ(c.after, after) << c.name;
    }
}

}  // namespace
