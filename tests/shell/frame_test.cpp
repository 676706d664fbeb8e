// The ESC-pending mark in the status line.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "core/services.h"
#include "support/ui_script.h"

namespace {

// Runs EscMarkShow against a real STATIC window standing in for the status line, then reads back
// the window text and the pending flag. Each table row gets its own session and window, so no
// state carries over between rows.
struct EscCase {
    const char* what;
    int prefixOn;
    const char* before;
    int on;
    const char* after;
};

std::string WindowText(HWND w) {
    // Must stay larger than the 260 characters the long-text test expects, or this read would do
    // the cutting itself.
    char text[300] = "";
    GetWindowTextA(w, text, sizeof text);
    return text;
}

TEST(EscMarkShow, MarkFollowsThePendingFlag) {
    const EscCase cases[] = {
        {"mark put in front", 1, "  Line 5 Col 3", 1, " [ESC]Line 5 Col 3"},
        {"mark taken away", 1, " [ESC]Line 5 Col 3", 0, "Line 5 Col 3"},
        {"never doubled", 1, " [ESC]Line 5", 1, " [ESC]Line 5"},
        {"empty status line", 1, "", 1, " [ESC]"},
        {"prefix switched off leaves the text", 0, "  Line 5", 1, "  Line 5"},
    };
    for (const EscCase& c : cases) {
        SCOPED_TRACE(c.what);
        TestSession t;
        SessionContext* s = t.s;
        s->statusWindow = CreateWindowA("STATIC", c.before, 0, 0, 0, 100, 20, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(nullptr, s->statusWindow) << kNoDisplay;
        s->escPrefixOn = c.prefixOn;
        // Starts at the opposite of the requested state, so the flag check below passes only if
        // the call changed it.
        s->escPending = c.on ? 0 : 1;
        EscMarkShow(s, c.on);
        EXPECT_EQ(static_cast<uint32_t>(c.on), s->escPending);
        EXPECT_EQ(c.after, WindowText(s->statusWindow));
        DestroyWindow(s->statusWindow);
    }
}

TEST(EscMarkShow, LongStatusTextIsCutNotOverrun) {
    TestSession t;
    SessionContext* s = t.s;
    std::string longText(400, 'x');
    s->statusWindow = CreateWindowA("STATIC", longText.c_str(), 0, 0, 0, 100, 20, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, s->statusWindow) << kNoDisplay;
    s->escPrefixOn = 1;
    EscMarkShow(s, 1);
    std::string shown = WindowText(s->statusWindow);
    // The 6-character mark plus 254 of the 400 x's makes 260 characters: the tail is lost, never
    // the mark.
    EXPECT_EQ(" [ESC]" + std::string(254, 'x'), shown);
    DestroyWindow(s->statusWindow);
}

}  // namespace
