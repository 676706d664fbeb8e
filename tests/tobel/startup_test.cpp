// TobelEdition's start-up and shut-down steps: the first panel a run shows without a command line,
// and what the saves at exit leave out when the run did not read its histories.
#include <cstring>
#include <string>
#include <vector>

#include "core/calls.h"
#include "core/session.h"
#include "core/startup.h"
#include "tobel/core/stack_te.h"
#include "tobel/core/startup_te.h"
#include "tobel_fixture.h"

namespace {

using StartupTe = TobelTest;

// Without the File List options the primary option panel comes first; with AUTOSTART a File List
// is asked for over it, of the start root with STARTROOT.
TEST_F(StartupTe, FirstPanelByTheFileListOptions) {
    StrCopyField(s->installRoot, "D:\\");
    VarPut(s, "ZMENUSTYLE", "Legacy");
    struct Case {
        const char* autostart;
        const char* startroot;
        std::vector<std::string> commands;  // run, in order
        const char* path;                   // ZFLISTPXBPATH afterwards
    } cases[] = {
        {"FALSE", "TRUE", {"menu PrimeOptLegacy"}, ""},
        {"TRUE", "FALSE", {"menu PrimeOptLegacy", "FILELIST NEWSTANDARD"}, ""},
        {"TRUE", "TRUE", {"menu PrimeOptLegacy", "FILELIST NEWSTANDARD"}, "D:\\"},
    };
    for (const Case& c : cases) {
        PanelStackClear();
        VarPut(s, "ZFLISTPXBPATH", "");
        VarPut(s, "ZPRIMETITLE", "");
        VarPut(s, "ZFLIST.OPTION.AUTOSTART", c.autostart);
        VarPut(s, "ZFLIST.OPTION.STARTROOT", c.startroot);
        // Lines recorded; the primary option panel's menu stands on the stack as the menu would.
        static std::vector<std::string> lines;
        lines.clear();
        g_calls.pcmdExecute = [](SessionContext* s, const char* line) {
            lines.push_back(line);
            if (!strcmp(line, "menu PrimeOptLegacy")) PanelStackPush(s, "menu", "PRIMEOPTLEGACY");
            return 0;
        };
        TeFirstPanelShow(s);
        EXPECT_EQ(lines, c.commands) << c.autostart << c.startroot;
        ASSERT_NE(PanelStackTop(), nullptr);
        EXPECT_STREQ(PanelStackTop()->name, "PRIMEOPTLEGACY");
        EXPECT_STREQ(VarGet(s, "ZFLISTPXBPATH"), c.path);
        EXPECT_NE(std::string(VarGet(s, "ZPRIMETITLE")).find("Primary Option Panel"), std::string::npos);
        if (*c.path) EXPECT_STREQ(VarGet(s, "ZFLISTPXBEXT"), "*.*");
    }
}

// A run that took the way of recovering earlier options read no histories: at exit it writes the
// persistent variables and the window position, not the Misc options nor the (empty) histories;
// once the options were recovered it writes nothing over them.
TEST_F(StartupTe, ShutdownWithoutHistoriesLeavesThemAlone) {
    FileWrite(t.Path("VynPcmdHistory.txt"), "FIND OLD\n");
    VarPut(s, "ZKEEPME", "yes");
    VarSetPersistent(s, "ZKEEPME", 1);
    SessionShutdown(s, 0);
    EXPECT_EQ(FileRead(t.Path("VynPcmdHistory.txt")), "FIND OLD\n");
    EXPECT_NE(FileRead(t.Path("VynGlobalProfile.txt")).find("ZKEEPME=yes"), std::string::npos);
    EXPECT_NE(FileRead(t.Path("VynPosition.Current.txt")).find("X_POS="), std::string::npos);
    DeleteFileA(t.Path("VynGlobalProfile.txt").c_str());
    s->optionsRecovered = 1;
    SessionShutdown(s, 0);
    EXPECT_EQ(GetFileAttributesA(t.Path("VynGlobalProfile.txt").c_str()), INVALID_FILE_ATTRIBUTES);
    s->optionsRecovered = 0;
}

}  // namespace
