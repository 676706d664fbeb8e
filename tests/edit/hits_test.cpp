// The FIND highlights kept by line: runs added in any order and of any lengths are found again
// column by column, survive the table's growth, go with a dropped or freed line, follow a copy,
// and a sweep keeps exactly the lines still flagged.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "edit/hits.h"
#include "load_fixture.h"

namespace {

struct HitLines {
    TestSession t;
    EditRecord* e;
    std::vector<LineRecord*> lines;
    std::map<LineRecord*, std::set<int>> model;  // the highlighted columns of each line
    explicit HitLines(int n) {
        e = TestEditNew(t.s, 'V');
        for (int i = 0; i < n; ++i) lines.push_back(DataLineAdd(e, std::string(60, 'x')));
    }
    ~HitLines() { EditFree(e); }
    void Add(LineRecord* l, int column, int length) {
        LineHitAdd(e, l, column, length);
        for (int c = column; c < column + length; ++c) model[l].insert(c);
    }
    // Every line's columns 1..70 as the table and as the model see them.
    void Check(const char* when) {
        for (LineRecord* l : lines) {
            std::string got, want;
            for (int c = 1; c <= 70; ++c) {
                got += LineHitAt(e, l, c) ? '#' : '.';
                want += model.count(l) && model[l].count(c) ? '#' : '.';
            }
            ASSERT_EQ(want, got) << when;
            EXPECT_EQ(model.count(l) > 0, l->findHit != 0) << when;
        }
        EXPECT_EQ(static_cast<int64_t>(model.size()), EditHitLines(e)) << when;
    }
};

TEST(Hits, RunsInAnyOrderAndOfAnyLengthAreFoundAgain) {
    HitLines h(3000);
    // One run a line, then more on every third line after the others have theirs (the line's runs
    // move to the end), a run of another length on every seventh, and lines met twice in a row.
    for (size_t i = 0; i < h.lines.size(); ++i) h.Add(h.lines[i], 3, 2);
    for (size_t i = 0; i < h.lines.size(); i += 3) h.Add(h.lines[i], 10, 2);
    for (size_t i = 0; i < h.lines.size(); i += 7) h.Add(h.lines[i], 20, 5);
    for (size_t i = 0; i < h.lines.size(); i += 3) {
        h.Add(h.lines[i], 30, 2);
        h.Add(h.lines[i], 40, 0);  // an empty run marks nothing
    }
    h.Check("added");
    // Dropped and freed lines take their runs along; a copy takes the same runs.
    for (size_t i = 0; i < h.lines.size(); i += 5) {
        LineHitsDrop(h.e, h.lines[i]);
        h.model.erase(h.lines[i]);
    }
    LineRecord* copy = LineClone(h.e, h.lines[3]);
    EXPECT_TRUE(LineHitAt(h.e, copy, 3) && LineHitAt(h.e, copy, 11) && LineHitAt(h.e, copy, 31) && !LineHitAt(h.e, copy, 5));
    LineFree(h.e, copy);
    h.Check("dropped");
    // A sweep after flags were cleared by hand keeps the others whole.
    size_t cleared = 0;
    for (size_t i = 1; i < h.lines.size(); i += 4)
        if (h.lines[i]->findHit) {
            h.lines[i]->findHit = 0;
            h.model.erase(h.lines[i]);
            ++cleared;
        }
    EditHitsSweep(h.e, cleared);
    h.Check("swept");
    EditHitsClear(h.e);
    h.model.clear();
    h.Check("cleared");
}

}  // namespace
