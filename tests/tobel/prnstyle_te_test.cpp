// TobelEdition's print setup and print style dialogs: PSTLLIST from its shipped definition with
// the styles of several directories, its line commands and what they leave on disk and in the
// Misc options, PSTLNEW and E starting the PRINTSTYLE sheet whose changes are saved as they are
// applied, and PRINTSETUP's printer kept for PRINT.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/session.h"
#include "dialogs/prnstyledlg.h"
#include "dialogs/propsheet.h"
#include "filelist/printdevice.h"
#include "shipped_dialogs_fixture.h"

namespace {

class PrintStyleDialogsTe : public ShippedDialogs {
protected:
    std::string user, inst;
    void SetUp() override {
        ShippedDialogs::SetUp();
        user = Path("user");
        inst = Path("inst");
        CreateDirectoryA(user.c_str(), nullptr);
        CreateDirectoryA(inst.c_str(), nullptr);
        VarPut(s, "ZPATH.PRINTSTYLES", (user + ";" + inst).c_str());
        FileWrite(user + "\\VynPrntStyle.wide.txt", "Describe=Landscape\r\nLeftMarg=9\r\n");
        FileWrite(user + "\\VynPrntStyle.mine.txt", "Describe=Mine\r\n");
        FileWrite(inst + "\\VynPrntStyle.default.txt", "Describe=Shipped\r\n");
        FileWrite(inst + "\\VynPrntStyle.wide.txt", "Describe=Shadowed\r\n");
        VarPut(s, "ZPRNSTYLE", "MINE");
    }
    void Run(const std::string& line) { CallPcmdExecute(s, line.c_str()); }
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (int n = 1; n <= VarGetInt(s, "PstlList.List.0"); n++)
            rows.push_back(VarGet(s, ("PstlList.List." + std::to_string(n)).c_str()));
        return rows;
    }
    // Row number of the style in the list shown (0 when absent).
    int RowOf(const std::string& name) {
        const std::vector<std::string> rows = Rows();
        for (size_t i = 0; i < rows.size(); i++)
            if (rows[i].substr(0, rows[i].find(' ')) == name) return static_cast<int>(i) + 1;
        return 0;
    }
    std::string Misc() { return FileRead(Path("vynoptions.misc.txt")); }
    bool MiscNames(const std::string& style) { return Misc().find("PRNSTYLE " + style + "\r\n") != std::string::npos; }
    std::string Upper(std::string text) {
        for (char& c : text) c = AsciiUpper(c);
        return text;
    }
};

// The list names each directory before its styles, a style of the first directory hiding the
// same one further on; S makes a style the active one, saved with the Misc options, and the list
// shows it.
TEST_F(PrintStyleDialogsTe, ListMarksItsDirectoriesAndSelectsTheActiveStyle) {
    Run("DIALOG PSTLLIST");
    ASSERT_EQ(Top(), "dialog:PSTLLIST") << LastSaid();
    const std::vector<std::string> expect = {"<In: " + Upper(user) + "\\>", "MINE  /  Mine", "WIDE  /  Landscape",
                                             "<In: " + Upper(inst) + "\\>", "DEFAULT  /  Shipped"};
    EXPECT_EQ(Rows(), expect);
    LineCommand(RowOf("WIDE"), "s");
    Enter();
    EXPECT_STREQ(VarGet(s, "ZPRNSTYLE"), "WIDE");
    EXPECT_TRUE(MiscNames("WIDE")) << Misc();
    EXPECT_EQ(Top(), "dialog:PSTLLIST");
}

// D deletes the style's file in the first directory holding it (the shadowed copy shows next);
// the active style deleted gives way to DEFAULT; DEFAULT and RAW are never deleted or renamed.
TEST_F(PrintStyleDialogsTe, DeleteAndRenameSpareTheBuiltInStyles) {
    Run("DIALOG PSTLLIST");
    LineCommand(RowOf("MINE"), "d");
    Enter();
    EXPECT_EQ(LastSaid(), "DLGPRINTSTYLE15: Deleting active print style, style set to DEFAULT");
    LineCommand(RowOf("WIDE"), "D");
    Enter();
    EXPECT_EQ(GetFileAttributesA((user + "\\VynPrntStyle.mine.txt").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetFileAttributesA((user + "\\VynPrntStyle.wide.txt").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_STREQ(VarGet(s, "ZPRNSTYLE"), "DEFAULT");
    EXPECT_TRUE(MiscNames("DEFAULT")) << Misc();
    ASSERT_EQ(Top(), "dialog:PSTLLIST");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"<In: " + Upper(user) + "\\>", "<In: " + Upper(inst) + "\\>",
                                                "DEFAULT  /  Shipped", "WIDE  /  Shadowed"}));

    for (const char* lcmd : {"D", "R"}) {
        LineCommand(RowOf("DEFAULT"), lcmd);
        Enter();
        EXPECT_EQ(LastSaid(), std::string(lcmd[0] == 'D' ? "DLGPRINTSTYLE10: Not allowed to delete print style DEFAULT"
                                                          : "DLGPRINTSTYLE20: Not allowed to rename print style DEFAULT"));
        EXPECT_EQ(Top(), "dialog:PSTLLIST");
    }
    EXPECT_NE(GetFileAttributesA((inst + "\\VynPrntStyle.default.txt").c_str()), INVALID_FILE_ATTRIBUTES);
}

// Refusals: a marker row, an unknown command, ENTER without one; each shows the list again.
// C and R hand the style to the copy and rename dialogs (renaming the active one resets it).
TEST_F(PrintStyleDialogsTe, RefusalsAndHandOvers) {
    Run("DIALOG PSTLLIST");
    struct Case {
        int row;
        const char* lcmd;
        std::string said;
    } cases[] = {
        {1, "S", "DLGPRINTSTYLE5: Not allowed to apply operation to path entry: <...>"},
        {2, "Q", "DLGPRINTSTYLE30: 'Q' line command not supported in this list"},
        {0, "", "DLGPRINTSTYLE35: Specify line command before commiting dialog."},
    };
    for (const Case& c : cases) {
        if (c.row) LineCommand(c.row, c.lcmd);
        Enter();
        EXPECT_EQ(LastSaid(), c.said) << c.lcmd;
        EXPECT_EQ(Top(), "dialog:PSTLLIST");
        EXPECT_STREQ(VarGet(s, "ZPRNSTYLE"), "MINE");
    }
    LineCommand(RowOf("WIDE"), "c");
    Enter();
    EXPECT_STREQ(VarGet(s, "ZCOPYOBJ.TITLE"), "Copy Print Style");
    EXPECT_STREQ(VarGet(s, "COPYOBJ.FROM"), "WIDE");
    ASSERT_EQ(Ui().posted, std::vector<std::string>{"DIALOG COPYOBJ"});
    Ui().posted.clear();
    Run("DIALOG COPYOBJ");
    ASSERT_EQ(Top(), "dialog:COPYOBJ");
    PanelBack(s);  // the copy cancelled: the list is shown anew
    ASSERT_EQ(Top(), "dialog:PSTLLIST");
    LineCommand(RowOf("MINE"), "R");
    Enter();
    EXPECT_EQ(LastSaid(), "DLGPRINTSTYLE25: Renaming active print style, style set to DEFAULT");
    EXPECT_STREQ(VarGet(s, "ZRENAMEOBJ.TITLE"), "Rename Print Style");
    EXPECT_STREQ(VarGet(s, "RENAMEOBJ.FROM"), "MINE");
    EXPECT_EQ(Ui().posted, std::vector<std::string>{"DIALOG RENAMEOBJ"});
    EXPECT_TRUE(MiscNames("DEFAULT")) << Misc();
}

// E starts the PRINTSTYLE sheet over the file's values and the defaults; each change applied to
// it saves the whole style and makes it the active one.
TEST_F(PrintStyleDialogsTe, EditStartsTheSheetAndEachChangeIsSaved) {
    Run("DIALOG PSTLLIST");
    LineCommand(RowOf("WIDE"), "e");
    Enter();
    ASSERT_NE(s->propSheet, nullptr) << UiMessagesJoined();
    EXPECT_STREQ(s->propSheet->name, "PRINTSTYLE");
    EXPECT_EQ(std::string(s->propSheet->title).rfind("Print Style WIDE", 0), 0u) << s->propSheet->title;
    EXPECT_EQ(PanelTopText(), "dialog:PSLIST");
    std::vector<std::string> values;
    for (PropSheetItem* i = s->propSheet->head; i; i = i->next) values.push_back(std::string(i->name) + "=" + i->value);
    ASSERT_EQ(values.size(), 20u);
    EXPECT_EQ(values[0], "Description=Landscape");
    EXPECT_EQ(values[3], "MarginLeft=9");
    EXPECT_EQ(values[1], "MarginTop=2");

    auto* rec = static_cast<PrnStyleRecord*>(s->propSheet->context);
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(PrnStylePropertySet(s, rec, "MarginTop=4"), 0);
    const std::string style = FileRead(user + "\\VynPrntStyle.wide.txt");
    EXPECT_NE(style.find("Describe=Landscape\r\nTopMarg=4\r\nBotMarg=2\r\nLeftMarg=9\r\n"), std::string::npos) << style;
    EXPECT_NE(style.find("LineNumbers=FALSE\r\n"), std::string::npos) << style;
    EXPECT_STREQ(VarGet(s, "ZPRNSTYLE"), "WIDE");
    EXPECT_TRUE(MiscNames("WIDE")) << Misc();
    PropSheetFree(s, s->propSheet);
}

// A value changed as the user changes it (E beside its row on the sheet's list, the value typed in
// its editor, ENTER) is saved with the style at once, and the list comes back.
TEST_F(PrintStyleDialogsTe, AValueChangedInItsEditorIsSavedAtOnce) {
    Run("DIALOG PSTLLIST");
    LineCommand(RowOf("WIDE"), "e");
    Enter();
    ASSERT_EQ(Top(), "dialog:PSLIST") << UiMessagesJoined();
    LineCommand(2, "e");  // MarginTop
    Enter();
    ASSERT_EQ(Top(), "dialog:PSNUMBER") << UiMessagesJoined();
    Type(1, "5");
    Enter();
    EXPECT_EQ(Top(), "dialog:PSLIST") << UiMessagesJoined();
    const std::string style = FileRead(user + "\\VynPrntStyle.wide.txt");
    EXPECT_NE(style.find("Describe=Landscape\r\nTopMarg=5\r\n"), std::string::npos) << style;
    EXPECT_STREQ(VarGet(s, "ZPRNSTYLE"), "WIDE");
    EXPECT_FALSE(Shown("PROPSHEET")) << UiMessagesJoined();
    PropSheetFree(s, s->propSheet);
}

// PSTLNEW names its styles NEW1, NEW2, ... by the persistent counter; a new style is saved only
// once it has a description.
TEST_F(PrintStyleDialogsTe, NewStylesAreNumberedAndNeedADescription) {
    Run("DIALOG PSTLNEW");
    ASSERT_NE(s->propSheet, nullptr) << UiMessagesJoined();
    EXPECT_EQ(std::string(s->propSheet->title).rfind("Print Style NEW1", 0), 0u);
    EXPECT_STREQ(s->propSheet->head->value, "?");
    auto* rec = static_cast<PrnStyleRecord*>(s->propSheet->context);
    Ui().messages.clear();
    EXPECT_EQ(PrnStylePropertySet(s, rec, "MarginTop=3"), 0);
    EXPECT_EQ(LastSaid(), "Description required.");
    EXPECT_EQ(GetFileAttributesA((user + "\\VynPrntStyle.NEW1.txt").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(PrnStylePropertySet(s, rec, "Description=Narrow"), 0);
    const std::string style = FileRead(user + "\\VynPrntStyle.NEW1.txt");
    EXPECT_EQ(style.rfind("Describe=Narrow\r\nTopMarg=3\r\n", 0), 0u) << style;
    EXPECT_TRUE(VarFindOrCreate(s, "ZPRNSTYLE.NAMEGDG")->persistent);
    Run("DIALOG PSTLNEW");
    EXPECT_EQ(std::string(s->propSheet->title).rfind("Print Style NEW2", 0), 0u);
    PropSheetFree(s, s->propSheet);
}

// PRINTSETUP keeps the printer chosen for PRINT, shown again with the last choice preset; a
// cancel leaves none, and the next one starts afresh. The panel beneath is shown again.
TEST_F(PrintStyleDialogsTe, PrintSetupKeepsTheChoiceUntilCancelled) {
    static int printer;
    Ui().printerChosen = &printer;
    Run("DIALOG PRINTSETUP");
    EXPECT_EQ(s->printer, &printer);
    EXPECT_EQ(Top(), "menu:PRIMEOPTLEGACY");
    Ui().printerChosen = nullptr;
    Run("DIALOG PRINTSETUP");
    EXPECT_EQ(s->printer, nullptr);
    Run("DIALOG PRINTSETUP");
    EXPECT_EQ(Ui().printerPresets, (std::vector<void*>{nullptr, &printer, nullptr}));
    EXPECT_EQ(Top(), "menu:PRIMEOPTLEGACY");
}

}  // namespace
