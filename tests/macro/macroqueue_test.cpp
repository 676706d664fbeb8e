// A macro queued to run after the current run: QUEUEMACRO's refusals in a screen's words, the
// line queued in place of an earlier one, and its run once, the queue empty after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/calls.h"
#include "core/session.h"
#include "macro/macroqueue.h"
#include "macro/macrorun.h"
#include "support/ui_script.h"

namespace {

std::vector<std::string> g_ran;
int Record(SessionContext*, const char* line) {
    g_ran.push_back(line);
    return 0;
}
// The screen's messages, "<id>: <text>".
std::string g_said;
void Say(SessionContext*, const char* id, const char* text) { g_said += std::string(id) + ": " + text; }

TEST(MacroQueue, TheSelectorQueuesOneLineThatRunsOnce) {
    TestSession t;
    g_calls.pcmdExecute = Record;
    const MacroQueueForm form = {Say, {"Q20", "QUEUEMACRO requires one parameter."},
                                 {"Q15", "Macro name length may not exceed 31 characters."}};
    struct Case {
        const char* parameter;
        const char* said;
        const char* queued;  // after the call, the queue holding "earlier" before it
    } cases[] = {
        {nullptr, "Q20: QUEUEMACRO requires one parameter.", "earlier"},
        {"", "Q20: QUEUEMACRO requires one parameter.", "earlier"},
        {"abcdefghijabcdefghijabcdefghijab x", "Q15: Macro name length may not exceed 31 characters.", "earlier"},
        {"  abcdefghijabcdefghijabcdefghija x y", "", "  abcdefghijabcdefghijabcdefghija x y"},
        {"next", "", "next"},
    };
    for (const Case& c : cases) {
        MacroQueueSelector(t.s, "earlier", form);
        g_said.clear();
        MacroQueueSelector(t.s, c.parameter, form);
        EXPECT_EQ(g_said, c.said) << (c.parameter ? c.parameter : "(none)");
        EXPECT_STREQ(MacroQueued(t.s), c.queued) << (c.parameter ? c.parameter : "(none)");
    }
    // The queued line runs once; with the queue empty nothing runs.
    g_ran.clear();
    EXPECT_EQ(MacroQueueRun(t.s), 1);
    EXPECT_STREQ(MacroQueued(t.s), "");
    EXPECT_EQ(MacroQueueRun(t.s), 0);
    EXPECT_EQ(g_ran, std::vector<std::string>{"next"});
    MacroRootFree(t.s);
}

}  // namespace
