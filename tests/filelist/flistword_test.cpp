// FILELIST's operand words: the step each word runs and the refusal that names the words taken,
// as the user types them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/session.h"
#include "core/tasks.h"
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

}  // namespace
