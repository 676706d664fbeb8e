// A dialog step's formatted messages as the user gets them: the text whole through the edition's
// display, one too long seen as such rather than cut to a length that passes, and the refusal of a
// dialog over the edit on top when there is none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/msg.h"
#include "dialogs/listwalk.h"
#include "support/ui_script.h"

namespace {

// What the display was handed: "<id>:<text>".
std::vector<std::string> g_said;

void Say(SessionContext*, const char* id, const char* text) { g_said.push_back(std::string(id) + ":" + text); }
const DialogDialect kRecorded = {Say, nullptr, nullptr, nullptr};

TEST(DialectSay, FormattedTextReachesTheDisplayWhole) {
    // "Bad name:" and an operand: a text that fits comes whole; one past what a message holds comes
    // with that one character more, so that the display sees it is too long and says so.
    const std::string head = "Bad name:";
    const std::string fits(MSG_TEXT_MAX - head.size(), 'f');
    const std::string over(MSG_TEXT_MAX - head.size() + 1, 'o');
    const std::string beyond(3 * MSG_TEXT_MAX, 'w');
    const struct {
        const char* name;
        std::string operand;
        std::string said;
    } cases[] = {
        {"short", "x.txt", "ID5:Bad name:x.txt"},
        {"fits exactly", fits, "ID5:" + head + fits},
        {"one too long", over, "ID5:" + head + over},
        {"far too long", beyond, "ID5:" + head + beyond.substr(0, MSG_TEXT_MAX + 1 - head.size())},
    };
    TestSession t;
    for (const auto& c : cases) {
        for (int way = 0; way < 2; way++) {
            g_said.clear();
            if (way == 0) DialectSayF(kRecorded, t.s, "ID5", "Bad name:%s", c.operand.c_str());
            else MsgSayF(t.s, Say, "ID5", "Bad name:%s", c.operand.c_str());
            EXPECT_EQ(g_said, std::vector<std::string>{c.said}) << c.name << (way ? " (MsgSayF)" : " (dialect)");
        }
    }
}

TEST(DialectSay, DialogOverTheEditRefusedWithoutOne) {
    const struct {
        const char* id;
        const char* name;
    } cases[] = {{"DLGCOPYL5", "COPYL"}, {"DLGREPLACE5", "REPLACE"}, {"DLGFIND5", "FIND"}, {"DLGCHANGE5", "CHANGE"}};
    TestSession t;
    for (const auto& c : cases) {
        g_said.clear();
        EXPECT_EQ(DialogEditNeeded(t.s, kRecorded, c.id, c.name), nullptr) << c.name;
        EXPECT_EQ(g_said, (std::vector<std::string>{std::string(c.id) + ":No task active, can not launch " + c.name +
                                                    " dialog"}))
            << c.name;
    }
}

}  // namespace
