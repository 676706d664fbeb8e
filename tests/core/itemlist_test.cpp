// ListItemNext: the items of a list on one line, as the edit pop-up's commands are written in
// each edition (commas alone, or commas and blanks, parting them); WordListed: a word among a list's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/itemlist.h"

namespace {

TEST(ListItemNext, ItemsOfEachSeparatorForm) {
    struct Case {
        const char* name;
        const char* text;
        const char* separators;
        const char* quotedEnds;
        std::vector<std::string> items;
    } cases[] = {
        {"commas, blanks kept", ",,Save, Find x,\"a,b\",Cancel", ",", "\",", {"Save", " Find x", "a", "b\"", "Cancel"}},
        {"commas, quote left open", "Save,\"Find x", ",", "\",", {"Save", "Find x"}},
        {"commas or blanks", " ,, a  b,\"c,d\" \"e", ", ", "\"", {"a", "b", "c,d", "e"}},
        {"commas or blanks, empty quotes", "a \"\" b", ", ", "\"", {"a", "", "b"}},
        {"separators only", " ,, ", ", ", "\"", {}},
        {"nothing", "", ",", "\",", {}},
    };
    for (const Case& c : cases) {
        const char* p = c.text;
        std::vector<std::string> got;
        std::string item;
        while (ListItemNext(p, c.separators, c.quotedEnds, &item)) got.push_back(item);
        EXPECT_EQ(got, c.items) << c.name;
        EXPECT_EQ(*p, '\0') << c.name;
        EXPECT_FALSE(ListItemNext(p, c.separators, c.quotedEnds, &item)) << c.name << ": the end stays the end";
    }
}

// A word is listed when it is one of the list's words, spelt the same, case and all; a null list
// lists none.
TEST(WordListed, TheWordAsSpeltInTheList) {
    static const char* const kWords[] = {"COPY", "CUT", "PASTE", nullptr};
    const struct Case {
        const char* const* words;
        const char* word;
        int listed;
    } cases[] = {
        {kWords, "COPY", 1}, {kWords, "PASTE", 1}, {kWords, "copy", 0}, {kWords, "COP", 0},
        {kWords, "COPYX", 0}, {kWords, "", 0},     {nullptr, "COPY", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(WordListed(c.words, c.word), c.listed) << c.word;
}

}  // namespace
