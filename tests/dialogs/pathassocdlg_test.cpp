// The path association dialogs on the scripted seam: the rows, Delete, Edit and New with their
// checks, a cancelled Edit that keeps the association, and the PathAssociate group written.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "dialogs/dialogcmd.h"
#include "support/ui_script.h"

namespace {

using Fields = std::map<std::string, std::string>;
using Step = DialogStep;

// A session that starts with three associations in slots 1 to 3 and leaves the fourth empty. The
// runner is given the addresses of steps and at, so a test may fill steps after construction, but
// the struct must stay where it was built while dialogs run.
struct PathDialogs {
    TestSession t;
    std::vector<Step> steps;
    size_t at = 0;
    PathDialogs() {
        // The third name, twenty letters long, is wider than the sixteen columns the list gives a
        // path, so its row shows what happens on overflow.
        const char* pairs[][2] = {{"SRC", "COBOL"}, {"JCL", "JCL"}, {"ABCDEFGHIJKLMNOPQRST", "TXT"}};
        for (int n = 0; n < 3; n++) {
            VarPut(t.s, ("ZPATH.ASSOCIATE.PATH" + std::to_string(n + 1)).c_str(), pairs[n][0]);
            VarPut(t.s, ("ZPATH.ASSOCIATE.PROF" + std::to_string(n + 1)).c_str(), pairs[n][1]);
        }
        DialogStepsInstall(&steps, &at);
    }
    // Reads one slot more than the fixture fills: an added association appears in the fourth, and
    // an empty slot reads as "=".
    std::vector<std::string> Pairs() {
        std::vector<std::string> out;
        for (int n = 1; n <= 4; n++)
            out.push_back(std::string(VarGet(t.s, ("ZPATH.ASSOCIATE.PATH" + std::to_string(n)).c_str())) + "=" +
                          VarGet(t.s, ("ZPATH.ASSOCIATE.PROF" + std::to_string(n)).c_str()));
        return out;
    }
    std::string Group() { return FileRead(t.Path("VynOptions.PathAssociate.txt")); }
};

Step List(Fields f) { return {"PathAssociate", f, 0}; }
// Reply.0 carries the number of selected rows and Reply.1 the text of the row, so the dialog has
// to find the association from the row as displayed.
Step Selected(const char* verb, const char* row) {
    return List({{"PathAssociate.BtnPushed", verb}, {"PathAssociate.List.Reply.0", "1"}, {"PathAssociate.List.Reply.1", row}});
}

TEST(PathAssociateDialogs, Operations) {
    // A row is the name padded to sixteen columns, three blanks, then the profile: SRC takes 13
    // blanks of padding and 3 more. A longer name is not cut but pushes its profile to the right,
    // as the twenty-letter one does.
    const std::string srcRow = "SRC" + std::string(13 + 3, ' ') + "COBOL";
    const char* src = srcRow.c_str();
    struct Case {
        std::vector<Step> steps;
        std::vector<std::string> pairs;
        // Also printed as the label of a failed check, so the cases that expect no message fail
        // without a label.
        const char* message;
    } cases[] = {
        {{Selected("Delete", "JCL                 JCL")}, {"SRC=COBOL", "ABCDEFGHIJKLMNOPQRST=TXT", "=", "="}, ""},
        {{List({{"PathAssociate.BtnPushed", "Delete"}, {"PathAssociate.List.Reply.0", "0"}})},
         {"SRC=COBOL", "JCL=JCL", "ABCDEFGHIJKLMNOPQRST=TXT", "="}, "Must select entry to delete."},
        // An edited association moves to the end.
        {{Selected("Edit", src), {"PathAssociateNew", {{"PathAssociateNew.Prof", "cbl"}}, 0}},
         {"JCL=JCL", "ABCDEFGHIJKLMNOPQRST=TXT", "SRC=CBL", "="}, ""},
        // A cancelled edit keeps the association.
        {{Selected("Edit", src), {"PathAssociateNew", {{"PathAssociateNew.Prof", "cbl"}}, 3}},
         {"SRC=COBOL", "JCL=JCL", "ABCDEFGHIJKLMNOPQRST=TXT", "="}, ""},
        {{List({{"PathAssociate.Popup.Reply", "New"}}), {"PathAssociateNew", {{"PathAssociateNew.Path", "lib"}, {"PathAssociateNew.Prof", "cpy"}}, 0}},
         {"SRC=COBOL", "JCL=JCL", "ABCDEFGHIJKLMNOPQRST=TXT", "LIB=CPY"}, ""},
        {{List({{"PathAssociate.BtnPushed", "New"}}), {"PathAssociateNew", {{"PathAssociateNew.Path", "src"}, {"PathAssociateNew.Prof", "x"}}, 0}},
         {"SRC=COBOL", "JCL=JCL", "ABCDEFGHIJKLMNOPQRST=TXT", "="}, "Duplicate path extension ignored:\n\nsrc"},
        {{List({{"PathAssociate.BtnPushed", "New"}}), {"PathAssociateNew", {{"PathAssociateNew.Path", "C:\\SRC"}, {"PathAssociateNew.Prof", "x"}}, 0}},
         {"SRC=COBOL", "JCL=JCL", "ABCDEFGHIJKLMNOPQRST=TXT", "="},
         "PathExtension is the last element of a path specification.\n\nFor example, for path  C:\\AAA\\BBB\\CCC  the "
         "PathExtension is  CCC\n\nIt can not contain colon(:), back-slash(\\), or blank( ):\n\nError:  C:\\SRC"},
        {{List({{"PathAssociate.BtnPushed", "New"}}), {"PathAssociateNew", {{"PathAssociateNew.Path", "lib"}}, 0}},
         {"SRC=COBOL", "JCL=JCL", "ABCDEFGHIJKLMNOPQRST=TXT", "="}, "Profile not specified for path extension:\n\nlib"},
    };
    for (const Case& c : cases) {
        PathDialogs f;
        f.steps = c.steps;
        DialogCommand(f.t.s, "PATHASSOCIATE");
        // All scripted steps must have been used, which proves that Edit and New really went on to
        // the second dialog.
        EXPECT_EQ(f.at, f.steps.size()) << c.message;
        EXPECT_EQ(f.Pairs(), c.pairs) << c.message;
        EXPECT_EQ(UiMessagesJoined(), c.message);
        // The rows are those laid out when the dialog opened. They still hold SRC first and the
        // long name third after a Delete or an Edit has moved the pairs.
        EXPECT_STREQ(VarGet(f.t.s, "PathAssociate.List.1"), src);
        EXPECT_STREQ(VarGet(f.t.s, "PathAssociate.List.3"), "ABCDEFGHIJKLMNOPQRST   TXT");
        // Only the successful New is checked in the file: the pairs stand in slot order, each PATH
        // before its PROF, and the typed lib and cpy are stored in capitals.
        if (c.pairs[3] == "LIB=CPY") {
            EXPECT_EQ(f.Group(), "PATH SRC\r\nPROF COBOL\r\nPATH JCL\r\nPROF JCL\r\nPATH ABCDEFGHIJKLMNOPQRST\r\nPROF TXT\r\n"
                                 "PATH LIB\r\nPROF CPY\r\n");
            EXPECT_EQ(f.t.s->pathAssociationSet, 1u);
        }
    }
}

// A path read without its profile (the group file's last PATH line alone) is no row: the list
// holds the complete pairs only, with no empty row after them.
TEST(PathAssociateDialogs, PathWithoutProfileIsNoRow) {
    PathDialogs f;
    VarPut(f.t.s, "ZPATH.ASSOCIATE.PATH4", "LIB");
    VarPut(f.t.s, "PathAssociate.List.4", "");
    // Result 3 cancels, so the test looks only at how the list was filled.
    f.steps = {{"PathAssociate", {}, 3}};
    DialogCommand(f.t.s, "PATHASSOCIATE");
    // Four paths are set but only three have a profile, and the count must follow the complete
    // pairs.
    EXPECT_STREQ(VarGet(f.t.s, "PathAssociate.List.0"), "3");
    EXPECT_STREQ(VarGet(f.t.s, "PathAssociate.List.3"), "ABCDEFGHIJKLMNOPQRST   TXT");
}

}  // namespace
