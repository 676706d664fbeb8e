// Colour scheme files over a screen's elements as its form gives them: the bytes written in the
// form's order, a file read back in any order with its bad lines refused by id, the repair of
// equal colours, and a scheme that cannot be opened.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/clrscheme.h"
#include "core/defaults.h"
#include "core/optgroups.h"
#include "core/session.h"
#include "core/vars.h"
#include "shown.h"
#include "support/ui_script.h"

namespace {

// Three elements: the last may keep equal colours.
const char* const kCheckNames[] = {"TEXT", "FRAME", "VOID"};
const SchemeElementNames kNames[] = {{"Text", "Txt", "Text Area"}, {"Frame", "Frm", "Frame Line"}, {"Void", "Void", ""}};
uint8_t g_pairs[3][2];

ColorSelectorSet Elements() { return {kCheckNames, 3, g_pairs, 2}; }
const SchemeElementNames& NamesOf(int e) { return kNames[e]; }
// The built-in pairs.
void PairsDefault() {
    const uint8_t pairs[3][2] = {{0, 3}, {1, 0}, {0, 0}};
    memcpy(g_pairs, pairs, sizeof g_pairs);
}

const int kWriteOrder[] = {1, 0, 2};
const int kRepairOrder[] = {0, 1};
const ColorSchemeForm kForm = {Elements, NamesOf, kWriteOrder, kRepairOrder, 2, Shown, PairsDefault};

struct Schemes : ::testing::Test {
    TestSession t;
    SessionContext* s = t.s;
    std::string user, all, inst;
    void SetUp() override {
        t.OptionDirsSplit(&user, &all, &inst);
        SessionPathVarsSet(s);
        g_shown.clear();
        for (uint32_t& c : s->palette) c = 0;
        s->palette[1] = 0x00030201;
        const uint8_t pairs[3][2] = {{1, 2}, {3, 4}, {5, 5}};
        memcpy(g_pairs, pairs, sizeof g_pairs);
    }
    std::string File(const char* lowerName) { return FileRead(user + "\\vynclrscheme." + lowerName + ".txt"); }
};

TEST_F(Schemes, WrittenInTheFormsOrderAndReadBackInAnyOrder) {
    VarPut(s, "ZCOLORSCHEME", "Sea");
    ASSERT_EQ(ColorSchemeWrite(s, kForm), 0);
    std::string expected = "Scheme=Sea\nColor0=0,0,0\nColor1=1,2,3\n";
    for (int i = 2; i < 16; i++) expected += "Color" + std::to_string(i) + "=0,0,0\n";
    EXPECT_EQ(File("sea"), expected + "Frame=3,4\nText=1,2\nVoid=5,5\n");

    // Any subset in any order: what a line names changes, the rest stays; bad lines are refused
    // by id and keep what they name, an equal pair gets the repair colours.
    FileWrite(user + "\\vynclrscheme.sea.txt",
              "Void=7,7\nColor1=9,8,7\nColor2=256,0,0\nText=6,6\nFrame=2,99\n");
    ASSERT_EQ(ColorSchemeRead(s, kForm, "Sea"), 0);
    EXPECT_STREQ(VarGet(s, "ZCOLORSCHEME"), "Sea");
    EXPECT_EQ(s->palette[1], 0x00070809u);
    EXPECT_EQ(s->palette[2], 0u);
    const std::vector<std::vector<int>> pairs = {{g_pairs[0][0], g_pairs[0][1]}, {g_pairs[1][0], g_pairs[1][1]},
                                                 {g_pairs[2][0], g_pairs[2][1]}};
    EXPECT_EQ(pairs, (std::vector<std::vector<int>>{{0, 3}, {3, 4}, {7, 7}}));
    ASSERT_EQ(g_shown.size(), 3u);
    EXPECT_EQ(g_shown[0].substr(0, 13), "DLGCLRLIST55:");
    EXPECT_NE(g_shown[0].find("the value of Color2 is not allowed:\n'256,0,0'"), std::string::npos) << g_shown[0];
    EXPECT_NE(g_shown[1].find("the value of Text is not allowed:\n'6,6'"), std::string::npos) << g_shown[1];
    EXPECT_NE(g_shown[2].find("Foreground and background must each be between 0 and 15; 'FRAME' keeps its colors."),
              std::string::npos)
        << g_shown[2];
}

TEST_F(Schemes, TheRepairNamesTheLastElementOfItsOrderAndAMissingSchemeChangesNothing) {
    VarPut(s, "ZCOLORSCHEME", "Sea");
    g_pairs[0][0] = g_pairs[0][1] = 4;
    g_pairs[1][0] = g_pairs[1][1] = 4;
    ColorSchemePairsFix(s, kForm);
    EXPECT_EQ(g_pairs[1][0] * 10 + g_pairs[1][1], 3);
    EXPECT_EQ(g_pairs[2][0], g_pairs[2][1]);  // not in the repair's order
    ASSERT_EQ(g_shown.size(), 1u);
    EXPECT_EQ(g_shown[0].substr(0, 46), ": Color scheme  'Sea'    Field  'Frame Line'\n\n");

    g_shown.clear();
    EXPECT_EQ(ColorSchemeRead(s, kForm, "Gone"), -1);
    EXPECT_EQ(g_shown, std::vector<std::string>{"DLGCLRLIST45: Unable to open color scheme 'Gone'"});
    EXPECT_STREQ(VarGet(s, "ZCOLORSCHEME"), "Sea");
    EXPECT_FALSE(ColorSchemeExists(s, "Gone"));
}

TEST_F(Schemes, AtStartTheNamedSchemeElseTheBuiltInOneWhichIsWrittenWhenThereIsNone) {
    // The first start: no file, nothing said, the built-in scheme written under its name.
    ColorSchemeStart(s, kForm, "Land");
    EXPECT_STREQ(VarGet(s, "ZCOLORSCHEME"), "Land");
    EXPECT_EQ(s->palette[1], kPaletteBuiltIn[1]);
    EXPECT_TRUE(g_shown.empty());
    const std::string land = File("land");
    EXPECT_NE(land.find("Frame=1,0\nText=0,3\nVoid=0,0\n"), std::string::npos) << land;

    // A scheme named but gone: said, and the built-in scheme's file read instead.
    FileWrite(user + "\\vynclrscheme.land.txt", "Text=5,6\n");
    VarPut(s, "ZCOLORSCHEME", "Gone");
    ColorSchemeStart(s, kForm, "Land");
    EXPECT_EQ(g_shown, std::vector<std::string>{"DLGCLRLIST45: Unable to open color scheme 'Gone'"});
    EXPECT_STREQ(VarGet(s, "ZCOLORSCHEME"), "Land");
    EXPECT_EQ(g_pairs[0][0] * 10 + g_pairs[0][1], 56);
    EXPECT_EQ(g_pairs[1][0] * 10 + g_pairs[1][1], 10);
}

}  // namespace
