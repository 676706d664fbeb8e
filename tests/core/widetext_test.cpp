// Wide names from the system into the code page: a character the code page cannot hold refuses the
// name by a message naming it, never a '?' that would act as a wildcard.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "core/vars.h"
#include "core/widetext.h"
#include "support/ui_script.h"

namespace {

// A text with 0 characters in it, its own final 0 left out.
template <size_t N>
std::wstring W(const wchar_t (&text)[N]) { return std::wstring(text, N - 1); }
template <size_t N>
std::string A(const char (&text)[N]) { return std::string(text, N - 1); }

TEST(WideNames, TheOpenDialogsNamesComeThroughOrAreRefusedByName) {
    // U+4E2D is in no single-byte code page; the ANSI dialog made it a '?'.
    ASSERT_LE(GetACP(), 1258u) << "the test expects a single-byte ANSI code page";
    struct Case {
        std::wstring names;  // as the dialog hands them back, each ended by a 0, then a 0
        int size;
        std::string out;     // the names in the code page, or "" when refused
        const char* shown;   // the name the refusal shows ('?' for what the code page lacks), or null
    } cases[] = {
        {W(L"C:\\d\\\u00fcn\u00ef.txt\0"), 260, A("C:\\d\\\xfcn\xef.txt\0"), nullptr},
        {W(L"C:\\d e\0a;b.txt\0it's & | .txt\0"), 260,
         A("C:\\d e\0a;b.txt\0it's & | .txt\0"), nullptr},
        {W(L"C:\\d\\\u00fcn\u00ef\u4e2d.txt\0"), 260, "", "C:\\d\\\xfcn\xef?.txt"},
        {W(L"C:\\d\0a.txt\0\u4e2d\u6587.txt\0"), 260, "", "??.txt"},
        {W(L"C:\\d\0a.txt\0b.txt\0"), 12, "", nullptr},  // more than the buffer holds
    };
    for (const Case& c : cases) {
        TestSession t;
        std::vector<char> out(static_cast<size_t>(c.size), 'x');
        const int result = WideNamesTake(t.s, c.names.c_str(), out.data(), c.size);
        const bool taken = !c.out.empty();
        EXPECT_EQ(result, taken ? 0 : -1) << c.out;
        if (taken) {
            EXPECT_EQ(std::string(out.data(), c.out.size() + 1), c.out + '\0') << "and the final 0";
            EXPECT_TRUE(Ui().dialogs.empty() && Ui().messages.empty());
            continue;
        }
        EXPECT_EQ(out[0], '\0') << "a refused choice opens nothing";
        if (c.shown) {
            ASSERT_EQ(Ui().dialogs, std::vector<std::string>{"PopupMsg"}) << c.shown;
            EXPECT_STREQ(VarGet(t.s, "PopupMsg.MsgID"), "CMDLINE10");
            EXPECT_STREQ(VarGet(t.s, "PopupMsg.Msg2"), c.shown);
        } else {
            EXPECT_EQ(Ui().messages, std::vector<std::string>{
                                         "The names of the files chosen exceed 12 characters: choose fewer files."});
        }
    }
}

}  // namespace
