// The operands of PFSHOW, KEY, OPTIONSRESTORE, MENUSTYLE and FONTLIST: what each sets, removes or
// writes, and the refusal each shows through the screen's message display.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "core/session.h"
#include "core/vars.h"
#include "shell/cmdoperands.h"
#include "support/ui_script.h"

namespace {

// The messages shown through the form's display ("id: text"), and the palette's step run.
std::vector<std::string> g_said;
// The session is ignored. An empty id leaves the text starting with ": ", which is how the
// refusals of KEY are expected below.
void Said(SessionContext*, const char* id, const char* text) { g_said.push_back(std::string(id) + ": " + text); }
void Palette(SessionContext*) { g_said.push_back("palette"); }

// A directory counts as existing too, and any failure to read the attributes counts as absent.
bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

TEST(CmdOperands, PfShowAndKeyTakeTheirWordsOrNameWhatIsWrong) {
    struct Case {
        const char* command;  // PFSHOW or KEY
        const char* operand;
        int result;
        const char* after;  // ZPFSHOW.GLOBAL, or the insert mode ("1" or "0"), after (each "TRUE" or 1 before)
        std::vector<std::string> said;
    } cases[] = {
        {"PFSHOW", "off", 1, "FALSE", {}},
        {"PFSHOW", "On", 1, "TRUE", {}},
        {"PFSHOW", "", 1, "FALSE", {}},
        {"PFSHOW", "on now", 0, "TRUE", {"PCMDGEN15: PFSHOW: 'on now' is not a valid parameter."}},
        {"KEY", "insert", 1, "0", {}},
        {"KEY", "  ", 0, "1", {": KEY requires one parameter:\n\nP1 = INSERT"}},
        {"KEY", "INSERT twice", 0, "1", {": KEY: 'INSERT twice' is not a valid parameter."}},
        {"KEY", "shift", 0, "1", {": KEY: 'shift' is not a valid parameter."}},
    };
    for (const Case& c : cases) {
        // Each case gets its own session, but g_said is shared by the whole file and must be
        // emptied by hand.
        TestSession t;
        g_said.clear();
        VarPut(t.s, "ZPFSHOW.GLOBAL", "TRUE");
        // Insert mode starts on, so a toggle shows as "0" and a refused operand leaves "1".
        t.s->insertMode = 1;
        // The flag picks both the function called and the state read back: the variable for
        // PFSHOW, the session's insertMode for KEY.
        const bool pf = std::string(c.command) == "PFSHOW";
        const std::string what = std::string(c.command) + " '" + c.operand + "'";
        EXPECT_EQ(pf ? PfShowOperandPut(t.s, c.operand, Said) : KeyInsertToggle(t.s, c.operand, Said), c.result) << what;
        EXPECT_EQ(pf ? std::string(VarGet(t.s, "ZPFSHOW.GLOBAL")) : std::to_string(t.s->insertMode), c.after) << what;
        EXPECT_EQ(g_said, c.said) << what;
    }
}

TEST(CmdOperands, OptionsRestoreRemovesTheUserCopyOfTheGroupItNames) {
    struct Case {
        const char* operand;
        const char* file;  // the user's copy removed (null: none is)
        std::vector<std::string> said;
    } cases[] = {
        {"keysfunction", "vynoptions.pfkeys.txt", {}},
        {"SAVEDELETEDTYPES", "vynoptions.savedeletedtypes.txt", {}},
        {"RegExt", "RegExt", {}},
        {"colorspalette", nullptr, {"palette"}},
        {"KEYS", nullptr, {}},
        {"MENU File", nullptr, {}},
        {"", nullptr, {}},
    };
    // The last two files belong to no expected removal: they are there to show that KEYS and MENU
    // File leave them alone.
    const char* const files[] = {"vynoptions.pfkeys.txt", "vynoptions.savedeletedtypes.txt", "RegExt",
                                 "vynoptions.keys.txt", "vynmenu.file.txt"};
    for (const Case& c : cases) {
        TestSession t;
        g_said.clear();
        // All five files are written anew for each case, so a removal that hits a wrong file shows
        // as well as one that misses.
        for (const char* f : files) FileWrite(t.Path(f), "kept\r\n");
        // Emptied right before the call, so that the joined messages checked below come from this
        // run alone.
        Ui().messages.clear();
        OptionsRestoreRun(t.s, c.operand, Palette);
        // A file must survive unless it is the one the case names. With a null name the first half
        // of the condition is true for all five, so all must remain.
        for (const char* f : files)
            EXPECT_EQ(Exists(t.Path(f)), !c.file || std::string(f) != c.file) << c.operand << ": " << f;
        EXPECT_EQ(g_said, c.said) << c.operand;
        // The removal is told by the shared message display.
        if (c.file)
            EXPECT_EQ(UiMessagesJoined().find("Options restored to defaults will take effect on the next invocation"),
                      0u)
                << c.operand;
        else
            EXPECT_EQ(UiMessagesJoined(), "") << c.operand;
    }
}

TEST(CmdOperands, MenuStyleIsTheMenuBarOnlyAsTypedInCapitals) {
    // The first pair is spelled out so that the list's element type can be deduced; the other
    // braces then convert to it.
    for (const auto& [operand, bar] : {std::pair<const char*, int>{"MENUBAR", 1}, {"menubar", 0}, {"LEGACY", 0}, {"", 0}}) {
        TestSession t;
        // The start value is neither style, so either result proves that the variable was written.
        VarPut(t.s, "ZMENUSTYLE", "x");
        EXPECT_EQ(MenuStyleWrite(t.s, operand), bar) << operand;
        EXPECT_STREQ(VarGet(t.s, "ZMENUSTYLE"), bar ? "MenuBar" : "Legacy") << operand;
        // The options file must be there after both styles, not just after MENUBAR.
        EXPECT_TRUE(Exists(t.Path("vynoptions.display.txt"))) << operand;
    }
}

// The edition's contexts here are EDIT, DIALOG and PRINT.
TEST(CmdOperands, FontListTakesAContextTheEditionKnows) {
    // Only the first word counts and its case does not. DISPLAY and the empty operand leave the
    // EDIT that was set before the call.
    for (const auto& [operand, after] : {std::pair<const char*, const char*>{"print", "PRINT"}, {"Dialog", "DIALOG"},
                                         {"edit now", "EDIT"}, {"DISPLAY", "EDIT"}, {"", "EDIT"}}) {
        TestSession t;
        VarPut(t.s, "ZFONTCONTEXT", "EDIT");
        FontContextPut(t.s, operand);
        EXPECT_STREQ(VarGet(t.s, "ZFONTCONTEXT"), after) << operand;
    }
}

}  // namespace
