#include "core/fonts.h"
#include "tobel_fixture.h"

namespace {

using DisplayFont = TobelTest;

// The display font's height follows ZFONT.DISPLAY.HEIGHTADJUST for its own face only.
TEST_F(DisplayFont, HeightAdjustForTheDisplayFace) {
    struct Case {
        const char* adjust;
        int height;
        const char* message;  // the start of the message shown, "" none
    } cases[] = {
        {"", 15, ""},
        {"Courier New,+2", 17, ""},
        {"Courier New,-3", 12, ""},
        {"Lucida Console,+2", 15, ""},
        {"Courier New,2", 15, "Font height adjust value must be signed + or -"},
        {"+2", 15, "Correct form for font height adjust is:\n\nfont-face-name,adjust-value"},
    };
    for (const Case& c : cases) {
        Ui().messages.clear();
        VarPut(s, "ZFONT.DISPLAY.HEIGHTADJUST", c.adjust);
        VarPut(s, "ZFONT.EDIT.HEIGHTADJUST", "Courier New,+9");  // the edit font's own, not read here
        EXPECT_EQ(FontHeightAdjust(s, "ZFONT.DISPLAY.HEIGHTADJUST", "Courier New", 15), c.height) << c.adjust;
        if (*c.message) {
            ASSERT_EQ(Ui().messages.size(), 1u) << c.adjust;
            EXPECT_EQ(Ui().messages[0].rfind(c.message, 0), 0u) << Ui().messages[0];
        } else {
            EXPECT_TRUE(Ui().messages.empty()) << c.adjust;
        }
    }
}

}  // namespace
