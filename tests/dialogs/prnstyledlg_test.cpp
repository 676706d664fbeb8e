// The print style dialogs on the scripted seam: the list of styles over several directories, its
// operations, the property sheet and the style file it writes.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "dialogs/copyobj.h"
#include "dialogs/dialogcmd.h"
#include "dialogs/prnstyledlg.h"
#include "support/ui_script.h"

namespace {

using Fields = std::map<std::string, std::string>;
using Step = DialogStep;

// Holds one scripted run. The dialogs read steps and at through the addresses installed here, so a
// test may fill or extend steps after construction, and at then tells how many were used. The
// object must stay where it was built.
struct StyleDialogs {
    TestSession t;
    std::vector<Step> steps;
    size_t at = 0;
    StyleDialogs() {
        VarPut(t.s, "ZPATH.PRINTSTYLES", t.dir.c_str());
        DialogStepsInstall(&steps, &at);
    }
    std::string Style(const std::string& name) { return FileRead(t.Path("VynPrntStyle." + name + ".txt")); }
};

// A null row stands for a press with nothing selected: the reply count becomes 0 and the row text
// is empty. The last member is the code the dialog ends with: 0 is a normal end, and the tests use
// 3 for a dialog the user leaves.
Step Pick(const char* button, const char* row) {
    return {"prnstyle", {{"PrnStyle.BtnPushed", button}, {"PrnStyle.List.Reply.0", row ? "1" : "0"},
                         {"PrnStyle.List.Reply.1", row ? row : ""}}, 0};
}
// The property is found by the first word of the row. The text behind the blanks takes the place
// of the value column and need not match the real value.
Step SheetEdit(const std::string& row) {
    return {"propsheet", {{"PropSheet.BtnPushed", "Edit"}, {"PropSheet.List.Reply.0", "1"}, {"PropSheet.List.Reply.1", row + "   x"}}, 0};
}
const Step kSheetOk = {"propsheet", {{"PropSheet.BtnPushed", "OK"}}, 0};

std::string Top(SessionContext* s) {
    TaskNode* t = TaskTop(s);
    return t ? t->name : "";
}

// The whole file expected after the margin edit: TopMarg and LeftMarg hold the two typed numbers,
// Describe comes from the old file, and the other lines are defaults, as the old file gave no
// value for them.
const char kDefaultsWithMargins[] =
    "Describe=Wide\r\nTopMarg=0\r\nBotMarg=2\r\nLeftMarg=5\r\nRightMarg=2\r\nHdrShow=TRUE\r\nRulerInHdr=FALSE\r\n"
    "HdrText=&f||&d &t\r\nHdrAlign=SPREAD\r\nHdrSpace=1\r\nFtrShow=TRUE\r\nRulerInFtr=FALSE\r\nFtrText=Page &p\r\n"
    "FtrAlign=CENTER\r\nFtrSpace=1\r\nFoldAtColumn=0\r\nFold=FALSE\r\nFormFeed=TRUE\r\nColor=FALSE\r\n"
    "LineNumbers=FALSE\r\n";

TEST(PrintStyleDialogs, ListOverDirectoriesWithMarkersAndDescriptions) {
    StyleDialogs f;
    const std::string a = f.t.Path("a"), b = f.t.Path("b"), c = f.t.Path("c");
    for (const std::string& d : {a, b, c}) CreateDirectoryA(d.c_str(), nullptr);
    FileWrite(a + "\\VynPrntStyle.wide.txt", "Describe=Landscape\r\n");
    FileWrite(a + "\\VynPrntStyle.P.txt", "Describe=\r\n");
    FileWrite(c + "\\VynPrntStyle.WIDE.txt", "Describe=older\r\n");
    FileWrite(c + "\\VynPrntStyle.RAW.txt", "");
    // Replaces the one-directory path of the fixture. The order matters twice: the markers User,
    // AllUser and Default follow it, and where two directories hold the same style the earlier one
    // wins.
    VarPut(f.t.s, "ZPATH.PRINTSTYLES", (a + ";" + b + ";" + c).c_str());
    VarPut(f.t.s, "ZPRNSTYLE", "RAW");
    DialogCommand(f.t.s, "PRNSTYLE");
    EXPECT_STREQ(VarGet(f.t.s, "PrnStyle.Name"), "RAW");
    std::vector<std::string> rows;
    for (int i = 1; i <= VarGetInt(f.t.s, "PrnStyle.LIST.0"); i++)
        rows.push_back(VarGet(f.t.s, ("PrnStyle.List." + std::to_string(i)).c_str()));
    // WIDE comes from a, so the older description in c is not shown. P has an empty description
    // and so gets no slash. The empty directory b still gets its marker, and names are listed in
    // upper case.
    EXPECT_EQ(rows, (std::vector<std::string>{"<Print Styles for: User>", "P", "WIDE  /  Landscape",
                                              "<Print Styles for: AllUser>", "<Print Styles for: Default>", "RAW"}));
    EXPECT_EQ(Top(f.t.s), "");
}

TEST(PrintStyleDialogs, EditMarginsWritesAllLinesAndMakesTheStyleActive) {
    StyleDialogs f;
    // TopMarg starts at 1, so the 0 in the result has to come from the edit. Note is no style
    // field, and the rewritten file no longer has it.
    FileWrite(f.t.Path("VynPrntStyle.WIDE.txt"), "Describe=Wide\r\nTopMarg=1\r\nNote=x\r\n");
    // Editing one property uses two steps, the row picked on the sheet and the value typed in its
    // editor, and then the sheet comes up again. With the list and the final OK that makes six
    // steps.
    f.steps = {Pick("Edit", "WIDE  /  Wide"), SheetEdit("MarginTop"), {"psnumber", {{"PsNumber.Value", "0"}}, 0},
               SheetEdit("MarginLeft"), {"psnumber", {{"PsNumber.Value", "5"}}, 0}, kSheetOk};
    DialogCommand(f.t.s, "PRNSTYLE");
    EXPECT_EQ(f.at, f.steps.size());
    EXPECT_EQ(f.Style("WIDE"), kDefaultsWithMargins);
    EXPECT_STREQ(VarGet(f.t.s, "ZPRNSTYLE"), "WIDE");
    EXPECT_EQ(UiMessagesJoined(), "");
}

TEST(PrintStyleDialogs, SheetEndsWithoutWriting) {
    struct Case {
        const char* name;
        std::vector<Step> sheet;
        const char* message;
    } cases[] = {
        {"cancel", {SheetEdit("MarginTop"), {"psnumber", {{"PsNumber.Value", "0"}}, 0}, {"propsheet", {}, 3}}, ""},
        {"description left", {SheetEdit("MarginTop"), {"psnumber", {{"PsNumber.Value", "0"}}, 0}, kSheetOk},
         "Description required."},
    };
    for (const Case& c : cases) {
        StyleDialogs f;
        f.steps = {Pick("New", nullptr)};
        f.steps.insert(f.steps.end(), c.sheet.begin(), c.sheet.end());
        TaskNew(f.t.s, "dialog", "below");
        DialogCommand(f.t.s, "PRNSTYLE");
        EXPECT_EQ(f.at, f.steps.size()) << c.name;
        EXPECT_EQ(GetFileAttributesA(f.t.Path("VynPrntStyle.NEW1.txt").c_str()), INVALID_FILE_ATTRIBUTES) << c.name;
        EXPECT_EQ(UiMessagesJoined(), c.message) << c.name;
        // A new style's number is spent even when nothing is saved: NEW1 was given out, so the
        // counter stands at 2 for the next one.
        EXPECT_STREQ(VarGet(f.t.s, "ZPRNSTYLE.NAMEGDG"), "2") << c.name;
        // The sheet's task is popped; the list below it is on top again.
        EXPECT_EQ(Top(f.t.s), "prnstyle") << c.name;
    }
}

TEST(PrintStyleDialogs, NewStylesNumberedAndSaved) {
    StyleDialogs f;
    // The first New is left with code 3 and still uses up number 1, so the second is saved as NEW2
    // and the counter ends at 3.
    f.steps = {Pick("New", nullptr), {"propsheet", {}, 3}, Pick("New", nullptr), SheetEdit("Description"),
               {"psstring", {{"PsString.Value", "Mine"}}, 0}, kSheetOk};
    // One command handles one pick from the list, hence two of them for the two picks scripted
    // above.
    DialogCommand(f.t.s, "PRNSTYLE");
    DialogCommand(f.t.s, "PRNSTYLE");
    // With start 0, rfind can match at the front alone, so this is a starts-with test. TopMarg=2
    // is the default, as the sheet changed just the description.
    EXPECT_EQ(f.Style("NEW2").rfind("Describe=Mine\r\nTopMarg=2\r\n", 0), 0u);
    EXPECT_STREQ(VarGet(f.t.s, "ZPRNSTYLE"), "NEW2");
    EXPECT_STREQ(VarGet(f.t.s, "ZPRNSTYLE.NAMEGDG"), "3");
    // A counter behind the stored styles passes over their names instead of replacing them.
    const std::string kept = "Describe=Kept\r\n";
    FileWrite(f.t.Path("VynPrntStyle.NEW3.txt"), kept);
    // The new steps go behind the used ones, and at carries on from where it stood. The counter is
    // at 3 and NEW3 is taken, so the style becomes NEW4 and the counter goes to 5.
    f.steps.insert(f.steps.end(), {Pick("New", nullptr), SheetEdit("Description"),
                                   {"psstring", {{"PsString.Value", "Other"}}, 0}, kSheetOk});
    DialogCommand(f.t.s, "PRNSTYLE");
    EXPECT_EQ(f.at, f.steps.size());
    EXPECT_EQ(f.Style("NEW3"), kept);
    EXPECT_EQ(f.Style("NEW4").rfind("Describe=Other\r\n", 0), 0u);
    EXPECT_STREQ(VarGet(f.t.s, "ZPRNSTYLE.NAMEGDG"), "5");
}

TEST(PrintStyleDialogs, ListOperations) {
    struct Case {
        const char* name;
        Step pick;
        const char* active;       // ZPRNSTYLE before
        const char* activeAfter;  // and after
        // Commands the dialog posted. Give at least one for each case: the checks below read the
        // first entry without looking at the size.
        std::vector<std::string> posted;
        const char* message;
        bool wideKept;
    } cases[] = {
        {"select", Pick("Select", "WIDE  /  Wide"), "DEFAULT", "WIDE", {"DIALOG PRNSTYLE"}, "", true},
        {"no row", Pick("Edit", nullptr), "X", "X", {"DIALOG PRNSTYLE"},
         "Must select a print style before applying operation.", true},
        {"marker", Pick("Delete", "<Print Styles for: User>"), "X", "X", {"DIALOG PRNSTYLE"},
         "Not allowed to select path marker <...>", true},
        {"delete", Pick("Delete", "WIDE"), "X", "X", {"DIALOG PRNSTYLE"}, "", false},
        {"delete active", Pick("Delete", "WIDE"), "WIDE", "DEFAULT", {"DIALOG PRNSTYLE"},
         "Deleting active style, style set to DEFAULT", false},
        {"delete a style gone since listed", Pick("Delete", "GONE"), "X", "X", {"DIALOG PRNSTYLE"},
         "Unable to delete print style GONE: its file is no longer on the print style path.", true},
        {"delete protected", Pick("Delete", "RAW"), "X", "X", {"DIALOG PRNSTYLE"},
         "Not allowed to delete print style RAW", true},
        {"copy", Pick("Copy", "WIDE"), "X", "X", {"DIALOG COPYOBJ"}, "", true},
        {"rename", Pick("Rename", "WIDE"), "X", "X", {"DIALOG RENAMEOBJ"}, "", true},
    };
    for (const Case& c : cases) {
        StyleDialogs f;
        FileWrite(f.t.Path("VynPrntStyle.WIDE.txt"), "Describe=Wide\r\n");
        // RAW has a file of its own, so the refusal to delete it comes from its name and not from
        // a missing file.
        FileWrite(f.t.Path("VynPrntStyle.RAW.txt"), "");
        VarPut(f.t.s, "ZPRNSTYLE", c.active);
        f.steps = {c.pick};
        DialogCommand(f.t.s, "PRNSTYLE");
        EXPECT_EQ(Ui().posted, c.posted) << c.name;
        EXPECT_EQ(UiMessagesJoined(), c.message) << c.name;
        EXPECT_STREQ(VarGet(f.t.s, "ZPRNSTYLE"), c.activeAfter) << c.name;
        EXPECT_EQ(GetFileAttributesA(f.t.Path("VynPrntStyle.WIDE.txt").c_str()) != INVALID_FILE_ATTRIBUTES, c.wideKept)
            << c.name;
        EXPECT_NE(GetFileAttributesA(f.t.Path("VynPrntStyle.RAW.txt").c_str()), INVALID_FILE_ATTRIBUTES) << c.name;
        if (c.posted[0] == "DIALOG COPYOBJ") {
            EXPECT_STREQ(VarGet(f.t.s, "ZCOPYOBJ.TITLE"), "Copy Print Style");
            EXPECT_STREQ(VarGet(f.t.s, "COPYOBJ.FROM"), "WIDE");
        }
        if (c.posted[0] == "DIALOG RENAMEOBJ") EXPECT_STREQ(VarGet(f.t.s, "RENAMEOBJ.FROM"), "WIDE");
    }
}

// Renaming the active style keeps it active under its new name (a PRINT would not find the old one).
TEST(PrintStyleDialogs, RenamedActiveStyleStaysActive) {
    // OTHER checks the reverse: renaming a style that is not active leaves the active name alone.
    for (const char* active : {"WIDE", "OTHER"}) {
        StyleDialogs f;
        FileWrite(f.t.Path("VynPrntStyle.WIDE.txt"), "Describe=Wide\r\n");
        VarPut(f.t.s, "ZPRNSTYLE", active);
        // Must come before the command: it hands over the title and the old name, and the scripted
        // dialog supplies just the new one.
        RenameObjDialogPost(f.t.s, "Rename Print Style", "WIDE");
        f.steps = {{"RenameObj", {{"RenameObj.To", "BROAD"}}, 0}};
        DialogCommand(f.t.s, "RENAMEOBJ");
        EXPECT_EQ(f.Style("BROAD"), "Describe=Wide\r\n");
        EXPECT_STREQ(VarGet(f.t.s, "ZPRNSTYLE"), strcmp(active, "WIDE") == 0 ? "BROAD" : "OTHER");
        if (strcmp(active, "WIDE") == 0) {
            std::string misc = FileRead(f.t.Path("vynoptions.misc.txt"));
            EXPECT_NE(misc.find("PRNSTYLE BROAD"), std::string::npos) << misc;
        }
    }
}

// Values longer than their fields are refused, never cut: a file holding one is not edited, and
// a property set with one leaves the field as it was.
TEST(PrintStyleDialogs, LongValuesRefused) {
    StyleDialogs f;
    const std::string file = "Describe=Wide\r\nTopMarg=1234\r\n";
    FileWrite(f.t.Path("VynPrntStyle.WIDE.txt"), file);
    f.steps = {Pick("Edit", "WIDE")};
    DialogCommand(f.t.s, "PRNSTYLE");
    // One step used: the list took its pick and the sheet did not open.
    EXPECT_EQ(f.at, 1u);
    EXPECT_NE(UiMessagesJoined().find("TopMarg longer than 3"), std::string::npos) << UiMessagesJoined();
    EXPECT_EQ(Ui().posted, std::vector<std::string>{"DIALOG PRNSTYLE"});
    EXPECT_EQ(f.Style("WIDE"), file);

    PrnStyleRecord rec;
    PrnStyleRecordDefaults(&rec, "X");
    // The description takes 95 characters, and 96 is the first length refused. The question mark
    // of a new record must still be there after the refusal.
    EXPECT_EQ(PrnStylePropertySet(f.t.s, &rec, ("Description=" + std::string(96, 'd')).c_str()), -1);
    EXPECT_STREQ(rec.value[0], "?");
    EXPECT_EQ(PrnStylePropertySet(f.t.s, &rec, ("Description=" + std::string(95, 'd')).c_str()), 0);
    // Property names must match in case, unlike the variable names used in these tests.
    EXPECT_EQ(PrnStylePropertySet(f.t.s, &rec, "description=x"), -1);
    EXPECT_EQ(PrnStylePropertySet(f.t.s, &rec, "MarginTop"), -1);
    // The name ends at the first equals sign, so later ones belong to the value. Entry 7 is the
    // header text, counting the lines of the style file from 0 with Describe.
    EXPECT_EQ(PrnStylePropertySet(f.t.s, &rec, "HeaderText=a=b"), 0);
    EXPECT_STREQ(rec.value[7], "a=b");
}

}  // namespace
