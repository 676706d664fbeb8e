// A File List header choice picked: a value not among its list's choices is the default after the
// message, a sort by path of one path is refused, and a sort choice sorts by both sort variables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/calls.h"
#include "core/vars.h"
#include "filelist/flistpick.h"
#include "support/ui_script.h"

namespace {

std::vector<std::string> g_run;

TEST(FListHeaderPick, TheValueTakenAndWhatFollows) {
    const struct {
        const char* what;
        const FListHeaderPick* pick;
        const char* item;
        bool several;
        int then;
        const char* value;    // of the choice's variable afterwards
        const char* message;  // "" none
        const char* run;      // the command run ("" none)
    } cases[] = {
        {"a mode of the list", &kFListModePick, "View", false, FLPICK_FIELD_SHOWN, "View", "", ""},
        {"a mode not in the list", &kFListModePick, "?", false, FLPICK_FIELD_SHOWN, "Edit",
         "Invalid MODE value, set to default  'Edit'.", ""},
        {"a show", &kFListShowPick, "DirOnly", false, FLPICK_RELAUNCH, "DirOnly", "", ""},
        {"any profile", &kFListProfilePick, "NOSUCH", false, FLPICK_FIELD_SHOWN, "NOSUCH", "", ""},
        {"a sort", &kFListSortPick, "Size", false, FLPICK_SORT, "Size", "", "SORT Size D"},
        {"a sort by path of one path", &kFListSortPick, "Path", false, FLPICK_REFUSED, "Name",
         "Can not sort  'Path'  when File List has only one path, ignored.", ""},
        {"a sort by path of several", &kFListSortPick, "Path", true, FLPICK_SORT, "Path", "", "SORT Path D"},
        {"a direction not in the list", &kFListDirectionPick, "X", false, FLPICK_SORT, "A",
         "Invalid SORT direction value, set to default  'A'.", "SORT Name A"},
    };
    for (const auto& c : cases) {
        TestSession t;
        SessionCalls saved = g_calls;
        g_run.clear();
        g_calls.pcmdExecute = [](SessionContext*, const char* line) {
            g_run.push_back(line);
            return 0;
        };
        VarPut(t.s, "ZFLIST.LASTSORT.FIELD", "Name");
        VarPut(t.s, "ZFLIST.LASTSORT.DIRECTION", "D");
        const char* value = FListHeaderPickValue(t.s, *c.pick, c.item, nullptr);
        EXPECT_EQ(FListHeaderPickTake(t.s, *c.pick, value, c.several, nullptr), c.then) << c.what;
        g_calls = saved;
        EXPECT_STREQ(VarGet(t.s, c.pick->var), c.value) << c.what;
        EXPECT_EQ(UiMessagesJoined(), c.message) << c.what;
        EXPECT_EQ(g_run.empty() ? std::string() : g_run[0], c.run) << c.what;
    }
}

}  // namespace
