// The one line-command engine of File Lists driven as each edition collects the commands: the
// shared form from the entries' pending texts (FILELIST OPEN), TobelEdition's from the fields of
// the panel (Enter). The files left on disk and what the user is told, command by command.
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/dialogstep.h"
#include "filelist/flistcmds.h"
#include "filelist/flistlayout.h"
#include "filelist/flistlcmd.h"
#include "tobel/filelist/flistlcmd_te.h"
#include "tobel/filelist/flist_te.h"
#include "flist_fixture.h"

namespace {

struct FListEngine : FListTeTest {
    void SetUp() override {
        FListTeTest::SetUp();
        VarPut(s, "ZFLIST.OPTION.CONFIRMDELETE", "No confirm");
        // A message with an id: its pop-up as the shared seam shows it, told by id and text.
        Ui().onDialog = [](SessionContext* s2, const char* dialog) {
            if (dialog && !strcmp(dialog, "PopupMsg"))
                Ui().messages.push_back(std::string(VarGet(s2, "PopupMsg.MsgID")) + ": " + VarGet(s2, "PopupMsg.Msg1"));
            return 3;
        };
        Dir("sub");
        for (const char* n : {"a.txt", "b.txt", "c.txt", "d.txt"}) Write(n);
        ChromePanel();
    }
    // The shared form: the pending texts set as the keys set them, then FILELIST OPEN's run.
    void RunShared(const std::vector<std::pair<const char*, const char*>>& typed) {
        EditionInstall(&kTestEditionKalver);
        FListTe* ft = Open();
        ASSERT_NE(ft, nullptr);
        for (const auto& t : typed)
            for (DirEntry* e = FListShownNext(ft->fl, nullptr); e; e = FListShownNext(ft->fl, e))
                if (!strcmp(e->name, t.first)) {
                    StrCopyField(e->pending, t.second);
                    FListLcmdPendingSet(ft->fl, e);
                }
        Ui().messages.clear();
        FListLcmdsRun(s);
    }
    // TobelEdition's form: the commands typed into the fields beside the entries, then Enter.
    void RunTobel(const std::vector<std::pair<const char*, const char*>>& typed) {
        EditionInstall(FListTeEdition());
        FListTe* ft = Open();
        ASSERT_NE(ft, nullptr);
        for (const auto& t : typed) Type(ft, t.first, t.second);
        Ui().messages.clear();
        FListPanelInput(s);
    }
    std::string Left() {
        std::string out;
        for (const char* n : {"a.txt", "b.txt", "c.txt", "d.txt", "sub"})
            if (Exists(n)) out += std::string(out.empty() ? "" : " ") + n;
        return out;
    }
};

// Each row: the commands typed, then for each form the files left and a part of what was said
// ("" when nothing was). In display order the shared form runs what comes before a refusal; the
// panel's form checks every command first and runs none when one is refused.
TEST_F(FListEngine, QueuesByEditionForm) {
    struct Form {
        const char* left;
        const char* said;
    };
    struct Case {
        std::vector<std::pair<const char*, const char*>> typed;
        Form shared, tobel;
    } cases[] = {
        {{{"b.txt", "D"}}, {"a.txt c.txt d.txt sub", ""}, {"a.txt c.txt d.txt sub", ""}},
        {{{"a.txt", "DD"}, {"c.txt", "dd"}}, {"d.txt sub", ""}, {"d.txt sub", ""}},
        {{{"b.txt", "Q"}}, {"a.txt b.txt c.txt d.txt sub", "Line command unknown:  Q"},
         {"a.txt b.txt c.txt d.txt sub", "Line command unknown:  Q"}},
        {{{"a.txt", "D"}, {"c.txt", "Q"}}, {"b.txt c.txt d.txt sub", "Line command unknown:  Q"},
         {"a.txt b.txt c.txt d.txt sub", "Line command unknown:  Q"}},
        {{{"b.txt", "DD"}}, {"a.txt b.txt c.txt d.txt sub", "FLISTCMDS10: Line command pending:"},
         {"a.txt b.txt c.txt d.txt sub", "FLIST55: Expected end for 'DD' block, no more line commands found"}},
        {{{"a.txt", "D"}, {"b.txt", "DD"}, {"d.txt", "XX"}},
         {"b.txt c.txt d.txt sub", "Block line command has conflict, can not continue:  DD"},
         {"a.txt b.txt c.txt d.txt sub", "FLIST50: Line command conflict, expected 'DD', got 'XX' instead"}},
        {{{"sub", "P"}}, {"a.txt b.txt c.txt d.txt sub", "Print not available for directories."},
         {"a.txt b.txt c.txt d.txt sub", "FLIST65: Print not allowed on directory."}},
    };
    for (const Case& c : cases) {
        for (int tobel = 0; tobel < 2; ++tobel) {
            const Form& want = tobel ? c.tobel : c.shared;
            SCOPED_TRACE(std::string(tobel ? "tobel " : "shared ") + c.typed[0].first + " " + c.typed[0].second);
            if (tobel) RunTobel(c.typed);
            else RunShared(c.typed);
            EXPECT_EQ(Left(), want.left);
            if (*want.said) EXPECT_NE(Said().find(want.said), std::string::npos) << Said();
            else EXPECT_EQ(Said(), "");
            while (FListTeCurrent()) FListDestroyTe(s, FListTeCurrent());
            t.TasksEnd();
            PanelStackClear();
            for (const char* n : {"a.txt", "b.txt", "c.txt", "d.txt"})
                if (!Exists(n)) Write(n);
        }
    }
}

// X hides the entry in both forms; the entries the run did not reach keep their commands.
TEST_F(FListEngine, ExcludeAndWhatARefusalLeavesPending) {
    for (int tobel = 0; tobel < 2; ++tobel) {
        SCOPED_TRACE(tobel ? "tobel" : "shared");
        if (tobel) RunTobel({{"b.txt", "X"}});
        else RunShared({{"b.txt", "X"}});
        FList* fl = FListTeCurrent()->fl;
        std::vector<std::string> shown;
        for (DirEntry* e = FListShownNext(fl, nullptr); e; e = FListShownNext(fl, e)) shown.push_back(e->name);
        EXPECT_EQ(shown, (std::vector<std::string>{"sub", "a.txt", "c.txt", "d.txt"}));
        while (FListTeCurrent()) FListDestroyTe(s, FListTeCurrent());
        t.TasksEnd();
        PanelStackClear();
    }
    // The unknown letter stops the shared run where it stands: the command after it stays.
    RunShared({{"a.txt", "Q"}, {"c.txt", "D"}});
    DirEntry* c = FListEntryOfPath(s, FListTeCurrent()->fl, (root + "\\c.txt").c_str());
    ASSERT_NE(c, nullptr);
    EXPECT_STREQ(c->pending, "D");
    EXPECT_TRUE(Exists("c.txt"));
}

}  // namespace
