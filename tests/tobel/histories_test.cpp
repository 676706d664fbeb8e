// The stores of file names (the favourites and the File List path and type histories) in each
// edition's form: the files read and written byte for byte as each edition keeps them.
#include <string>
#include <vector>

#include "core/edition.h"
#include "core/history.h"
#include "core/vars.h"
#include "tobel/shell/edition_te.h"
#include "tobel_fixture.h"

namespace {

using Histories = TobelTest;

// One change to a store, and what it answers.
struct Step {
    char op;           // 'A' add, 'R' remove, 'W' write
    const char* entry;
    int result;
};

std::vector<std::string> Entries(SessionContext* s, int store) {
    int count = 0;
    char* const* slots = HistorySlots(s, store, &count);
    std::vector<std::string> out;
    for (int i = 0; i < count && slots[i][0]; i++) out.push_back(slots[i]);
    return out;
}

// Each store of each edition from a file as the edition leaves it: what it holds after reading and
// after the changes, and the file then, byte for byte.
TEST_F(Histories, EachEditionsFilesReadAndWrittenAsItKeepsThem) {
    std::string twenty;
    for (int i = 1; i <= 20; i++) twenty += "C:\\path" + std::to_string(i) + "\n";
    std::string sixteenAfter = "c:\\PATH9\r\n";
    for (int i = 1; i <= 16; i++)
        if (i != 9) sixteenAfter += "C:\\path" + std::to_string(i) + "\r\n";
    const std::string header = "*** Vyn Static List ***";
    struct Case {
        const char* name;
        bool tobel;
        int store;
        const char* file;
        std::string before;  // the file as read
        std::vector<Step> steps;
        std::string after;   // the file after the steps
        size_t held;         // entries held after reading (IN_FILE)
    } cases[] = {
        // TobelEdition: the latest 16 paths and types, one a line; an entry there already (in any
        // case) moves to the top in the form given; the file holds only what was written.
        {"paths of 20 lines", true, HISTORY_PATHS, "VynPathHistory.txt", twenty,
         {{'A', "c:\\PATH9", 0}, {'W', nullptr, 0}}, sixteenAfter, 16},
        {"types, a new one on top", true, HISTORY_TYPES, "VynTypeHistory.txt", "*.cbl\r\n*.txt\r\n",
         {{'A', "*.jcl", 0}, {'A', "", 0}, {'W', nullptr, 0}}, "*.jcl\r\n*.cbl\r\n*.txt\r\n", 2},
        // Its favourites fill the first empty one of 32 slots and are written at each change; a
        // removal takes the exact name out, and one not there writes nothing.
        {"favourites added and removed", true, HISTORY_FAVORITES, "VynFavorites.txt", "C:\\a.txt\r\nC:\\b.txt\r\n",
         {{'A', "C:\\c.txt", 0}, {'W', nullptr, 0}, {'R', "c:\\a.txt", -1}, {'R', "C:\\a.txt", 0}},
         "C:\\b.txt\r\nC:\\c.txt\r\n", 2},
        // KalverEdition: the Favorites static list, its header first; an added file comes after the
        // others in the order its dialog shows them; a removal ignores case.
        {"static list added to", false, HISTORY_FAVORITES, "VynStaticLst.FAVORITES.txt",
         header + "\r\nC:\\z\\b.txt\r\nC:\\y\\a.txt\r\n", {{'A', "C:\\x\\c.txt", 0}},
         header + "\r\nC:\\y\\a.txt\r\nC:\\z\\b.txt\r\nC:\\x\\c.txt\r\n", 0},
        {"static list removed from", false, HISTORY_FAVORITES, "VynStaticLst.FAVORITES.txt",
         header + "\r\nC:\\z\\b.txt\r\nnoslash\r\nC:\\y\\a.txt\r\n", {{'R', "c:\\Z\\B.TXT", 0}},
         header + "\r\nnoslash\r\nC:\\y\\a.txt\r\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSession session;
        SessionContext* fresh = session.s;
        EditionInstall(c.tobel ? TobelEditionRecord() : &kTestEditionKalver);
        FileWrite(session.Path(c.file), c.before);
        EXPECT_EQ(HistoryLoad(fresh, c.store), 0);
        EXPECT_EQ(Entries(fresh, c.store).size(), c.held);
        for (const Step& st : c.steps) {
            if (st.op == 'A') EXPECT_EQ(HistoryAdd(fresh, c.store, st.entry), st.result) << st.entry;
            if (st.op == 'R') EXPECT_EQ(HistoryRemove(fresh, c.store, st.entry), st.result) << st.entry;
            if (st.op == 'W') EXPECT_EQ(HistoryWrite(fresh, c.store), 0);
        }
        EXPECT_EQ(FileRead(session.Path(c.file)), c.after);
    }
}

// TobelEdition's favourites are refused once 32 are held; a file that cannot be read leaves the
// store as it was.
TEST_F(Histories, TobelFavouritesFullAndUnreadable) {
    EditionInstall(TobelEditionRecord());
    EXPECT_EQ(HistoryLoad(s, HISTORY_FAVORITES), -1);
    for (int i = 0; i < 32; i++) ASSERT_EQ(HistoryAdd(s, HISTORY_FAVORITES, ("C:\\f" + std::to_string(i)).c_str()), 0);
    EXPECT_EQ(HistoryAdd(s, HISTORY_FAVORITES, "C:\\late.txt"), -1);
    EXPECT_EQ(Entries(s, HISTORY_FAVORITES).size(), 32u);
    EXPECT_EQ(Entries(s, HISTORY_FAVORITES).back(), "C:\\f31");
    EXPECT_EQ(HistoryLoad(s, HISTORY_PATHS), -1);
    EXPECT_TRUE(Entries(s, HISTORY_PATHS).empty());
}

// The start of a run reads the command history, the recent files and, in TobelEdition, the stores
// from their files; KalverEdition's stores stay where they are kept.
TEST_F(Histories, TheRunStartsWithEveryHistoryRead) {
    for (bool tobel : {true, false}) {
        SCOPED_TRACE(tobel ? "TobelEdition" : "KalverEdition");
        TestSession session;
        EditionInstall(tobel ? TobelEditionRecord() : &kTestEditionKalver);
        FileWrite(session.Path("VynPcmdHistory.txt"), "find abc\r\n");
        FileWrite(session.Path("VynFileHistory.txt"), "C:\\recent.txt\r\n");
        FileWrite(session.Path("VynPathHistory.txt"), "C:\\one\r\n");
        FileWrite(session.Path("VynTypeHistory.txt"), "*.cbl\r\n");
        FileWrite(session.Path("VynFavorites.txt"), "C:\\fav.txt\r\n");
        HistoriesLoad(session.s);
        EXPECT_STREQ(session.s->commandHistory[0], "find abc");
        EXPECT_EQ(session.s->commandHistoryCount, 1);
        EXPECT_STREQ(session.s->fileHistory[0], "C:\\recent.txt");
        const std::vector<std::string> none;
        EXPECT_EQ(Entries(session.s, HISTORY_PATHS), tobel ? std::vector<std::string>{"C:\\one"} : none);
        EXPECT_EQ(Entries(session.s, HISTORY_TYPES), tobel ? std::vector<std::string>{"*.cbl"} : none);
        EXPECT_EQ(Entries(session.s, HISTORY_FAVORITES), tobel ? std::vector<std::string>{"C:\\fav.txt"} : none);
    }
}

// KalverEdition's path and type histories are its persistent variable stacks.
TEST_F(Histories, KalverPathsAndTypesAreItsVariableStacks) {
    EditionInstall(&kTestEditionKalver);
    VarPut(s, "ZFLIST.PATH.SIZE", "4");
    int count = -1;
    EXPECT_EQ(HistorySlots(s, HISTORY_PATHS, &count), nullptr);
    EXPECT_EQ(count, 0);
    for (const char* p : {"C:\\a", "C:\\b", "c:\\A"}) EXPECT_EQ(HistoryAdd(s, HISTORY_PATHS, p), 0);
    EXPECT_STREQ(VarGet(s, "ZFLIST.PATH.0"), "2");
    EXPECT_STREQ(VarGet(s, "ZFLIST.PATH.1"), "c:\\A");
    EXPECT_STREQ(VarGet(s, "ZFLIST.PATH.2"), "C:\\b");
}

}  // namespace
