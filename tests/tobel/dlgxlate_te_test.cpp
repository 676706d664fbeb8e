// TobelEdition's translate table dialogs on the panel, from the shipped definitions: E beside a
// code opens XLATECODE with the code and its translation, decimal and hexadecimal, the table's
// character sets and range; ENTER there writes the user's table file; the refusals of the list.
#include <cstring>
#include <string>
#include <vector>

#include "core/xlate.h"
#include "listdlg_fixture.h"

namespace {

using XlateDialogs = ListDialogs;

// The row of a code in the list (the list starts at the table's first code listed).
int RowOfCode(SessionContext* s, int code) {
    const int n = DialogListCountOf(s, "XlateTblEdit.List");
    char head[8];
    snprintf(head, sizeof head, "%03d ", code);
    for (int i = 1; i <= n; i++)
        if (DialogListEntryOf(s, "XlateTblEdit.List", i).compare(0, 4, head) == 0) return i;
    return 0;
}

// E on code 065 of table 1: XLATECODE with 065, x41, its translation and the EBCDIC to ISO 8859
// range; a code outside 32..255 is refused by the field; a good one is written to the user's
// VynXlateTbl1.txt (the table's 16 lines with the one code changed) and the list shows it.
TEST_F(XlateDialogs, CodeChangedAndWritten) {
    VarPut(s, "ZXLATETBLEDIT", "1");
    DialogLaunch(s, "XLATETBLEDIT");
    ASSERT_EQ(Top(), "dialog:XLATETBLEDIT") << UiMessagesJoined();
    uint8_t table[XLATE_TABLE_SIZE];
    memcpy(table, XlateTblGet(1), sizeof table);
    const int row = RowOfCode(s, 65);
    ASSERT_GT(row, 0);
    LineCommand(row, "e");
    Enter();
    ASSERT_EQ(Top(), "dialog:XLATECODE") << UiMessagesJoined();
    char out[4], outHex[4];
    snprintf(out, sizeof out, "%03d", table[65]);
    snprintf(outHex, sizeof outHex, "x%02X", table[65]);
    EXPECT_STREQ(VarGet(s, "XlateCode.CodeIn"), "065");
    EXPECT_STREQ(VarGet(s, "XlateCode.CodeInHex"), "x41");
    EXPECT_STREQ(VarGet(s, "XlateCode.CodeOut"), out);
    EXPECT_STREQ(VarGet(s, "XlateCode.CodeOutHex"), outHex);
    EXPECT_STREQ(VarGet(s, "XlateCode.CharsetIn"), "EBCDIC");
    EXPECT_STREQ(VarGet(s, "XlateCode.CharsetOut"), "ASCII-ISO8859");
    EXPECT_STREQ(VarGet(s, "XlateCode.CodeRange"), "32,255");
    EXPECT_EQ(Field(1), out);

    Type(1, "20");
    Enter();
    EXPECT_TRUE(Shown("must be integer between 32 and 255")) << UiMessagesJoined();
    EXPECT_EQ(Top(), "dialog:XLATECODE");
    Type(1, "66");
    Enter();
    EXPECT_TRUE(Shown("Translate Table updated:")) << UiMessagesJoined();
    table[65] = 66;
    std::string expected;
    char line[XLATE_LINE_SIZE];
    for (int k = 0; k < XLATE_TABLE_SIZE / 16; k++) {
        XlateTblLineFormat(table + 16 * k, line);
        expected += std::string(line) + "\n";
    }
    EXPECT_EQ(FileRead(Path("VynXlateTbl1.txt")), expected);
    ASSERT_EQ(Top(), "dialog:XLATETBLEDIT");
    EXPECT_EQ(DialogListEntryOf(s, "XlateTblEdit.List", row).compare(0, 11, "065 --> 066"), 0)
        << DialogListEntryOf(s, "XlateTblEdit.List", row);
}

// Table 2 allows translations from 64 only.
TEST_F(XlateDialogs, TableTwoRange) {
    VarPut(s, "ZXLATETBLEDIT", "2");
    DialogLaunch(s, "XLATETBLEDIT");
    LineCommand(1, "S");
    Enter();
    ASSERT_EQ(Top(), "dialog:XLATECODE") << UiMessagesJoined();
    EXPECT_STREQ(VarGet(s, "XlateCode.CharsetIn"), "ASCII-ISO8859");
    EXPECT_STREQ(VarGet(s, "XlateCode.CharsetOut"), "EBCDIC");
    Type(1, "63");
    Enter();
    EXPECT_TRUE(Shown("must be integer between 64 and 255")) << UiMessagesJoined();
    EXPECT_EQ(GetFileAttributesA(Path("VynXlateTbl2.txt").c_str()), INVALID_FILE_ATTRIBUTES);
}

// An unknown command, a row that is no code's, any command while an edit is open, and ENTER
// without one are refused; the list stays.
TEST_F(XlateDialogs, Refusals) {
    VarPut(s, "ZXLATETBLEDIT", "3");
    DialogLaunch(s, "XLATETBLEDIT");
    ASSERT_EQ(Top(), "dialog:XLATETBLEDIT") << UiMessagesJoined();
    LineCommand(2, "d");
    Enter();
    EXPECT_TRUE(Shown("Unknown line command:  D")) << UiMessagesJoined();
    EXPECT_EQ(Top(), "dialog:XLATETBLEDIT");
    Enter();
    EXPECT_TRUE(Shown("You must select an entry before applying verb."));
    EXPECT_EQ(Top(), "dialog:XLATETBLEDIT");
    // A row that is no code's (its variable changed by a macro) is refused by name.
    VarPut(s, "XlateTblEdit.List.2", "nothing here");
    LineCommand(2, "e");
    Enter();
    EXPECT_TRUE(Shown("Not a row of a code and its translation:  nothing here")) << UiMessagesJoined();
    EXPECT_EQ(Top(), "dialog:XLATETBLEDIT");

    FileWrite(Path("e.txt"), "x\r\n");
    ASSERT_NE(EditStart(s, Path("e.txt").c_str(), 'E'), nullptr);
    LineCommand(2, "e");
    Enter();
    EXPECT_TRUE(Shown("Not allowed to alter translate tables when Edit is active.")) << UiMessagesJoined();
    EXPECT_EQ(Top(), "dialog:XLATETBLEDIT");
}

}  // namespace
