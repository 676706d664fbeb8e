// Jumps to the legacy option numbers: the table, what each kind of key runs or refuses, and the
// legacy options FUNCTION carries out.
#include <cstring>
#include <string>
#include <vector>

#include "tobel/core/chrome_te.h"
#include "tobel/filelist/flist_te.h"
#include "tobel/shell/jump_te.h"
#include "tobel/core/stack_te.h"
#include "router_recorded.h"
#include "tobel_fixture.h"

namespace {

// Fixture for tests that compare the command lines a jump leads to. It sets the menu style to
// Legacy, the only one of the styles tried here under which a key is accepted, and starts the
// recording before each test.
class Jumps : public TobelTest {
protected:
    void SetUp() override {
        TobelTest::SetUp();
        VarPut(s, "ZMENUSTYLE", "Legacy");
        RouterRecord(false);
    }
};

// 48 rows in the order they are searched, keys upper case.
TEST_F(Jumps, TableRowsInSearchOrder) {
    std::string keys;
    int rows = 0;
    // The table has no length of its own: a row with an empty key ends it and is not counted among
    // the 48.
    for (const JumpRow* r = JumpTable; r->key[0]; r++, rows++) keys += std::string(r->key) + " ";
    EXPECT_EQ(rows, 48);
    // Joining the keys checks their order, their spelling and their upper case in one comparison;
    // each key is followed by a blank, the last one too.
    EXPECT_EQ(keys,
              "0 0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9 0.A 0.B 0.C 0.D 0.E 0.F 0.G 0.H 0.I 0.J 1 2 3 3.3 3.4 3.A 3.B 3.C "
              "3.D 3.E 3.F 3.G 3.H 3.I 3.J 3.K 3.L 3.M 4 6 7 7.1 7.2 A H H.1 H.2 X ");
}

// A key's jump: RETURN, then its command; refusals with their messages and results.
TEST_F(Jumps, KeysRunOrAreRefused) {
    struct Case {
        // Compared exactly and before the key is run: 'legacy' is refused just as 'MenuBar' is,
        // although 0.2 is a key of the table.
        const char* style;
        // Case does not matter, and what follows a blank is dropped: '3.4 ABC' runs the row 3.4.
        const char* key;
        // 0 does not prove that a command ran. 'a' finds the row A, which is held as not
        // supported, so it gives the message and no lines but still 0; '0.K' has no row and gives
        // -1.
        int result;
        std::vector<std::string> ran;
        const char* message;
    } cases[] = {
        {"Legacy", "0.b", 0, {"return", "menu keys"}, ""},
        {"Legacy", "0.B", 0, {"return", "menu keys"}, ""},
        {"Legacy", "3.4 ABC", 0, {"return", "FUNCTION LEGACY_OPT_34"}, ""},
        {"Legacy", "h.2", 0, {"return", "HELP DIALOG HELPTOC"}, ""},
        {"Legacy", "X", 0, {"return", "exit"}, ""},
        {"Legacy", "7.1", 0, {"return", "DIALOG DLGTEST"}, ""},
        {"Legacy", "0.K", -1, {}, "Jump to '0.K' is not supported."},
        {"Legacy", "5", -1, {}, "Jump to '5' is not supported."},
        {"Legacy", "", -1, {}, "Jump to '' is not supported."},
        {"Legacy", "a", 0, {}, "Jump to 'A' is not supported."},
        {"MenuBar", "0.2", -1, {}, "Jumps not allowed with menu style 'MenuBar'"},
        {"legacy", "0.2", -1, {}, "Jumps not allowed with menu style 'legacy'"},
    };
    for (const Case& c : cases) {
        RouterRecord(false);
        Ui().messages.clear();
        VarPut(s, "ZMENUSTYLE", c.style);
        EXPECT_EQ(JumpExecute(s, c.key), c.result) << c.style << " " << c.key;
        EXPECT_EQ(RoutedLines(), c.ran) << c.style << " " << c.key;
        EXPECT_EQ(UiMessagesJoined(), c.message) << c.style << " " << c.key;
    }
}

// Every row's command is run as the table holds it.
TEST_F(Jumps, EveryRowRunsItsCommand) {
    for (const JumpRow* r = JumpTable; r->key[0]; r++) {
        // These rows answer 0 without running anything, so the expected pair of RETURN and command
        // would not hold for them.
        if (!strcmp(r->command, "not supported")) continue;
        RouterRecord(false);
        ASSERT_EQ(JumpExecute(s, r->key), 0) << r->key;
        EXPECT_EQ(RoutedLines(), (std::vector<std::string>{"return", r->command})) << r->key;
    }
}

// The legacy options: the File List variables they set and what they run; an unknown operand does
// nothing.
TEST_F(Jumps, LegacyOptionsSetTheFileListAndRun) {
    // Differs from the C:\work set for each case, so the path afterwards tells whether the option
    // started from the root or kept the path it had.
    StrCopyField(s->installRoot, "D:\\");
    struct Case {
        const char* operand;
        const char* startRoot;
        // A '-' marks a variable the option left alone.
        const char* vars;  // ZFLIST.MODE ZFLIST.SHOW ZFLISTPXBPATH ZFLISTPXBEXT ZFLIST.DIRMASK
        std::vector<std::string> ran;
        const char* message;
    } cases[] = {
        {"LEGACY_OPT_1", "TRUE", "Browse Dir+File D:\\ *.* -", {"FILELIST NEWSTANDARD"}, ""},
        {"legacy_opt_1", "FALSE", "Browse - C:\\work *.txt -", {"FILELIST NEWSTANDARD"}, ""},
        {"LEGACY_OPT_2", "TRUE", "Edit Dir+File D:\\ *.* -", {"FILELIST NEWSTANDARD"}, ""},
        {"LEGACY_OPT_2", "", "Edit - C:\\work *.txt -", {"FILELIST NEWSTANDARD"}, ""},
        {"LEGACY_OPT_34", "TRUE", "Edit Dir+File C:\\work *.txt -", {"FILELIST NEWSTANDARD"}, ""},
        {"LEGACY_OPT_3A", "TRUE", "Edit DirOnly D:\\ *.* *", {"FILELIST NEWSTANDARD"}, ""},
        {"LEGACY_OPT_3B", "FALSE", "Edit FileOnly C:\\work *.txt -", {"FILELIST NEWSTANDARD"}, ""},
        {"LEGACY_OPT_33", "TRUE", "- - C:\\work *.txt -", {"MENU PAN3"},
         "FLIST200: The functions provided in Option 3.3 of legacy VYN are provided via Option 3.4 in this product."},
        // The Multopen dialog, opened at once, shows files only.
        {"LEGACY_OPT_3C", "TRUE", "Edit FileOnly C:\\work *.txt -", {},
         "FLIST215: The functions provided in Option 3.C of legacy VYN are provided via Option 3.D in this product."},
        {"LEGACY_OPT_9", "TRUE", "- - C:\\work *.txt -", {}, ""},
        {"", "TRUE", "- - C:\\work *.txt -", {}, ""},
    };
    const char* const names[] = {"ZFLIST.MODE", "ZFLIST.SHOW", "ZFLISTPXBPATH", "ZFLISTPXBEXT", "ZFLIST.DIRMASK"};
    for (const Case& c : cases) {
        // The marker goes into all five first; the path and the type get their real values after
        // it, or the loop would wipe them out.
        for (const char* n : names) VarPut(s, n, "-");
        VarPut(s, "ZFLISTPXBPATH", "C:\\work");
        VarPut(s, "ZFLISTPXBEXT", "*.txt");
        VarPut(s, "ZFLIST.OPTION.STARTROOT", c.startRoot);
        RouterRecord(false);
        Ui().answers.assign(5, UI_ANSWER_YES);
        Ui().messages.clear();
        FunctionCmd(s, c.operand);
        std::string vars;
        // The values are joined in the order of names, so a change of that order must be made in
        // each row's vars too.
        for (const char* n : names) vars += std::string(vars.empty() ? "" : " ") + VarGet(s, n);
        EXPECT_EQ(vars, c.vars) << c.operand;
        EXPECT_EQ(RoutedLines(), c.ran) << c.operand;
        const std::string said = UiMessagesJoined();
        // Only the start of the message is compared. Silence needs its own branch, since an empty
        // prefix would match whatever was said.
        if (*c.message) EXPECT_EQ(said.rfind(c.message, 0), 0u) << c.operand << ": " << said;
        else EXPECT_EQ(said, "") << c.operand;
    }
}

// Routed: a refused jump shows the panel again; FUNCTION reaches the legacy options.
TEST_F(Jumps, RefusedJumpShowsThePanelAgain) {
    DLMChromeRedraw(Panel(30, 80));
    VarPut(s, "ZPATH.MENUS", t.dir.c_str());
    FileWrite(t.dir + "\\vynmenu.pan0.txt", "TITLE=Settings\n1,Backup,Backup folders,dialog backup\n");
    // The panel a refused jump must come back to: pan0 here is the MENU PAN0 expected after =9.9.
    PanelStackPush(s, "menu", "pan0");
    // Recorded without the false of the other tests: the lines a command leads to are carried out
    // as well, so LEGACY_OPT_34 really opens a File List.
    RouterRecord();
    RouterRecordedRun(s, "=0.2");
    EXPECT_EQ(RoutedLines(), (std::vector<std::string>{"=0.2", "return", "dialog backup"}));
    // The recording goes on through the whole test, so the lines of the jump before must be taken
    // out by hand.
    CommandsRecorded::Lines().clear();
    Ui().messages.clear();
    RouterRecordedRun(s, "=9.9");
    EXPECT_EQ(UiMessagesJoined(), "Jump to '9.9' is not supported.");
    // No RETURN comes before the menu: the key is refused before any panel is left.
    EXPECT_EQ(RoutedLines(), (std::vector<std::string>{"=9.9", "MENU PAN0"}));
    CommandsRecorded::Lines().clear();
    RouterRecordedRun(s, "FUNCTION LEGACY_OPT_34");
    EXPECT_EQ(RoutedLines(), (std::vector<std::string>{"FUNCTION LEGACY_OPT_34", "FILELIST NEWSTANDARD"}));
    EXPECT_STREQ(VarGet(s, "ZFLIST.SHOW"), "Dir+File");
    while (FListTe* ft = FListTeCurrent()) FListDestroyTe(s, ft);  // the File List it opened goes
}

}  // namespace
