// TobelEdition's Recent dialog: the rows made from the recent-file history (order, sorting, names
// too long for their field), and the line commands committed by ENTER with the history file they
// leave.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edit_dialogs_fixture.h"

namespace {

class RecentDialog : public EditDialogs {
protected:
    // The history file holding the specifications, newest first.
    void History(const std::vector<std::string>& specs) {
        std::string text;
        for (const std::string& spec : specs) text += spec + "\r\n";
        FileWrite(Path("VynFileHistory.txt"), text);
    }
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        const long n = VarGetInt(s, "ZMRULIST.0");
        for (long i = 1; i <= n; i++) rows.push_back(VarGet(s, ("ZMRULIST." + std::to_string(i)).c_str()));
        return rows;
    }
};

TEST_F(RecentDialog, EmptyHistorySaysSoAndShowsNothing) {
    History({});
    Run("DIALOG RECENT");
    EXPECT_EQ(LastSaid(),
              "Recent Edits list is empty.\n\nThe next time you Browse/Edit/View a file, it will be added to the list.");
    EXPECT_EQ(Top(), "menu:PRIMEOPTLEGACY");
}

// Rows keep the history's order, newest first, unless ZRECENT.SORTBYNAME is TRUE: then by name
// in any case, a name listed again right after its first row.
TEST_F(RecentDialog, RowsInHistoryOrderOrByName) {
    History({"C:\\y\\b.txt", "C:\\x\\A.txt", "C:\\z\\long-name.txt", "C:\\y\\a.txt"});
    Run("DIALOG RECENT");
    ASSERT_EQ(Top(), "dialog:RECENT") << LastSaid();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"b.txt          In: C:\\y\\", "A.txt          In: C:\\x\\",
                                                "long-name.txt  In: C:\\z\\", "a.txt          In: C:\\y\\"}));
    EXPECT_STREQ(VarGet(s, "ZMRULIST.TOP"), "0");
    VarPut(s, "ZRECENT.SORTBYNAME", "TRUE");
    Run("DIALOG RECENT");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"A.txt          In: C:\\x\\", "a.txt          In: C:\\y\\",
                                                "b.txt          In: C:\\y\\", "long-name.txt  In: C:\\z\\"}));
}

// A name longer than its field is shown cut, and its row still stands for its whole file: X takes
// that file out of the history file and the list comes back without it, until the last one goes
// and the empty history is said.
TEST_F(RecentDialog, CutNameMapsToItsHistoryEntry) {
    const std::string longName = std::string(70, 'n') + ".txt";
    const std::string cutTwin = std::string(70, 'n') + ".dat";
    History({"C:\\d\\" + cutTwin, "C:\\d\\" + longName, "C:\\d\\short.txt"});
    Run("DIALOG RECENT");
    ASSERT_EQ(Top(), "dialog:RECENT") << LastSaid();
    const std::string cut = std::string(61, 'n') + "...";
    EXPECT_EQ(Rows(), (std::vector<std::string>{cut + "  In: C:\\d\\", cut + "  In: C:\\d\\",
                                                "short.txt" + std::string(55, ' ') + "  In: C:\\d\\"}));
    LineCommand(2, "x");
    Enter();
    EXPECT_EQ(FileRead(Path("VynFileHistory.txt")), "C:\\d\\" + cutTwin + "\r\nC:\\d\\short.txt\r\n");
    ASSERT_EQ(Top(), "dialog:RECENT");
    EXPECT_EQ(Rows().size(), 2u);
    LineCommand(1, "X");
    Enter();
    LineCommand(1, "X");
    Enter();
    EXPECT_EQ(FileRead(Path("VynFileHistory.txt")), "");
    EXPECT_EQ(Top(), "menu:PRIMEOPTLEGACY") << "nothing left to list";
    EXPECT_EQ(LastSaid(),
              "Recent Edits list is empty.\n\nThe next time you Browse/Edit/View a file, it will be added to the list.");
}

// B, E, V (and S by ZRECENTMODE) go back and open the file; a service that fails says so;
// another command is refused, and ENTER without one says what is missing.
TEST_F(RecentDialog, LineCommandsOpenTheFileOrSayWhy) {
    FileWrite(Path("r.txt"), "recent\r\n");
    History({Path("r.txt"), Path("gone.txt")});
    Run("DIALOG RECENT");
    ASSERT_EQ(Top(), "dialog:RECENT") << LastSaid();
    Enter();
    EXPECT_EQ(LastSaid(), "DLGRECENT5: Specify line command before commiting dialog.");
    LineCommand(1, "q");
    Enter();
    EXPECT_EQ(LastSaid(), "DLGRECENT15: 'Q' line command not supported in this list");
    EXPECT_EQ(Top(), "dialog:RECENT");
    LineCommand(2, "p");
    Enter();
    EXPECT_EQ(LastSaid(), "DLGRECENT10: Line command 'P' failed on file '" + Path("gone.txt") + "'");
    EXPECT_EQ(Top(), "menu:PRIMEOPTLEGACY");
    VarPut(s, "ZRECENTMODE", "Browse");
    Run("DIALOG RECENT");
    LineCommand(1, "s");
    Enter();
    EditRecord* e = EditOfTopTask(s);
    ASSERT_NE(e, nullptr) << Said();
    EXPECT_EQ(std::string(e->fullName), Path("r.txt"));
    EXPECT_EQ(e->mode, 'B');
}

// A row the history no longer gives (changed under the list) names no file: it says so and the
// rows come again.
TEST_F(RecentDialog, ARowOfNoFileSaysSo) {
    FileWrite(Path("r.txt"), "recent\r\n");
    History({Path("r.txt")});
    Run("DIALOG RECENT");
    ASSERT_EQ(Top(), "dialog:RECENT") << LastSaid();
    VarPut(s, "ZMRULIST.1", "changed  In: C:\\x\\");
    LineCommand(1, "e");
    Enter();
    EXPECT_EQ(LastSaid(), "DLGRECENT20: No file name on 'changed  In: C:\\x\\'");
    EXPECT_EQ(Top(), "dialog:RECENT");
}

}  // namespace
