// A blank-padded field's text: what typing, deleting and blanking its end leave in its cells.
#include <gtest/gtest.h>

#include <string>

#include "edit/fieldtext.h"

namespace {

// Applies one edit at a time to a fixed-width run of cells and checks what is left, then measures
// how far a field is filled. Each table row is copied into a string whose length becomes the field
// width, so the functions work in place and the width itself can't change.
struct FieldCase {
    const char* name;
    const char* before;  // the field's cells
    char step;           // 'o' overtype, 'i' insert, 'd' delete, 'e' blank to the end
    int at;
    const char* after;
    int taken;  // what a put returns
};

const FieldCase kCases[] = {
    {"overtype", "abc  ", 'o', 1, "aXc  ", 1},
    {"overtype the last cell", "abcde", 'o', 4, "abcdX", 1},
    {"overtype outside", "abc  ", 'o', 5, "abc  ", 0},
    {"insert pushes right", "abc  ", 'i', 1, "aXbc ", 1},
    {"insert at the first cell", "abc  ", 'i', 0, "Xabc ", 1},
    {"insert into a full field", "abcde", 'i', 0, "abcde", 0},
    {"insert before a cell below zero", "abc  ", 'i', -1, "abc  ", 0},
    {"delete moves the rest left", "abcde", 'd', 1, "acde ", 1},
    {"delete the last cell", "abcde", 'd', 4, "abcd ", 1},
    {"delete outside", "abcde", 'd', 5, "abcde", 1},
    {"blank from a cell", "abcde", 'e', 2, "ab   ", 1},
    {"blank from below zero: all", "abcde", 'e', -1, "     ", 1},
    {"blank from outside", "abcde", 'e', 7, "abcde", 1},
};

TEST(FieldText, EachStepLeavesTheCells) {
    for (const FieldCase& c : kCases) {
        std::string cells = c.before;
        const int width = static_cast<int>(cells.size());
        int taken = 1;
        // Only a put reports a result, so rows with 'd' or 'e' expect the starting 1 to survive.
        // Inserting into "abcde" would push e out of the last cell, so it returns 0 and changes
        // nothing.
        if (c.step == 'o' || c.step == 'i') taken = FieldTextPut(&cells[0], width, c.at, 'X', c.step == 'i');
        if (c.step == 'd') FieldTextDelete(&cells[0], width, c.at);
        if (c.step == 'e') FieldTextClearFrom(&cells[0], width, c.at);
        EXPECT_EQ(c.after, cells) << c.name;
        EXPECT_EQ(c.taken, taken) << c.name;
    }
}

TEST(FieldText, UsedIsUpToTheLastCharacter) {
    EXPECT_EQ(0, FieldTextUsed("     ", 5));
    // The blank between a and c counts, so the answer is 3, not 2.
    EXPECT_EQ(3, FieldTextUsed("a c  ", 5));
    EXPECT_EQ(5, FieldTextUsed("abcde", 5));
    EXPECT_EQ(2, FieldTextUsed(" b   ", 5));
}

}  // namespace
