// FILELIST's operand words: the step each word runs and the refusal that names the words taken,
// as the user types them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/session.h"
#include "core/tasks.h"
#include "filelist/flistword.h"
#include "shell/dispatch.h"
#include "support/ui_script.h"

namespace {

// KalverEdition's FILELIST: an operand it does not take, or none, is named with the four it takes;
// RESIZE and SHOW with no File List say nothing.
TEST(FListWords, KalverEditionNamesTheWordsItTakes) {
    const struct {
        const char* line;
        const char* said;  // "" nothing
    } cases[] = {
        {"FILELIST newest", "FILELIST, invalid parameter:\n\nnewest\n\nP1 = [ NEW | OPEN | SHOW | RESIZE ]"},
        {"FILELIST", "FILELIST, invalid parameter:\n\n\n\nP1 = [ NEW | OPEN | SHOW | RESIZE ]"},
        {"FILELIST news paper", "FILELIST, invalid parameter:\n\nnews paper\n\nP1 = [ NEW | OPEN | SHOW | RESIZE ]"},
        {"FILELIST resize", ""},
        {"FILELIST Show", ""},
    };
    for (const auto& c : cases) {
        TestSession t;
        PcmdExecute(t.s, c.line);
        EXPECT_EQ(UiMessagesJoined(), c.said) << c.line;
        EXPECT_EQ(TaskTop(t.s), nullptr) << c.line;
    }
}

// One walk over an edition's words: the first word of the operand, in any case and after leading
// blanks, picks the row; another word, or none, is named with the rows' words in their order, in
// the edition's display.
TEST(FListWords, TheFirstWordPicksItsRowOrTheWordsAreNamed) {
    static std::vector<std::string> ran;
    static const FListWord kWords[] = {
        {"ALPHA", [](SessionContext*) { ran.push_back("ALPHA"); }},
        {"BETA", [](SessionContext*) { ran.push_back("BETA"); }},
        {nullptr, nullptr},
    };
    auto say = [](SessionContext*, const char* id, const char* text) { ran.push_back(std::string(id) + "|" + text); };
    const struct {
        const char* operand;
        const char* ran;
    } cases[] = {
        {"alpha", "ALPHA"},
        {"  Beta rest", "BETA"},
        {"alphabet", "|FILELIST, invalid parameter:\n\nalphabet\n\nP1 = [ ALPHA | BETA ]"},
        {"", "|FILELIST, invalid parameter:\n\n\n\nP1 = [ ALPHA | BETA ]"},
        {"  gamma 100%s", "|FILELIST, invalid parameter:\n\ngamma 100%s\n\nP1 = [ ALPHA | BETA ]"},
    };
    TestSession t;
    for (const auto& c : cases) {
        ran.clear();
        FListWordRun(t.s, c.operand, kWords, say);
        EXPECT_EQ(ran, std::vector<std::string>{c.ran}) << c.operand;
    }
}

}  // namespace
