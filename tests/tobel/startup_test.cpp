// TobelEdition's start-up and shut-down steps: the first panel a run shows without a command line,
// and what the saves at exit leave out when the run did not read its histories.
#include <cstring>

#include "core/session.h"
#include "core/startup.h"
#include "tobel/stack.h"
#include "tobel/startup_te.h"
#include "tobel_fixture.h"

namespace {

using StartupTe = TobelTest;

// Without the File List options the primary option panel comes first; with AUTOSTART a File List
// is asked for over it, of the start root with STARTROOT.
TEST_F(StartupTe, FirstPanelByTheFileListOptions) {
    StrCopyField(s->installRoot, "D:\\");
    struct Case {
        const char* autostart;
        const char* startroot;
        const char* command;  // run, "" for none
        const char* path;     // ZFLISTPXBPATH afterwards
    } cases[] = {
        {"FALSE", "TRUE", "", ""},
        {"TRUE", "FALSE", "FILELIST NEWSTANDARD", ""},
        {"TRUE", "TRUE", "FILELIST NEWSTANDARD", "D:\\"},
    };
    for (const Case& c : cases) {
        PanelStackClear();
        VarPut(s, "ZFLISTPXBPATH", "");
        VarPut(s, "ZFLIST.OPTION.AUTOSTART", c.autostart);
        VarPut(s, "ZFLIST.OPTION.STARTROOT", c.startroot);
        CommandsRecorded commands;
        TeFirstPanelShow(s);
        EXPECT_EQ(commands.Last(), c.command) << c.autostart << c.startroot;
        EXPECT_STREQ(VarGet(s, "ZFLISTPXBPATH"), c.path);
        ASSERT_NE(PanelStackTop(), nullptr);
        EXPECT_STREQ(PanelStackTop()->name, "PRIMEOPTLEGACY");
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
