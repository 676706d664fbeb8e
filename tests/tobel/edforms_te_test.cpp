// TobelEdition's forms of DATALINE and TAGFIND's launch: DATALINE and TAGFIND
// typed on an edit panel and run by the shared commands with the edition's own steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/edition.h"
#include "edit_te_fixture.h"
#include "tobel/edit/edforms_te.h"
#include "tobel/shell/edition_te.h"

namespace {

struct EdForms : TobelEditTest {
    void SetUp() override {
        TobelEditTest::SetUp();
        EditionInstall(TobelEditionRecord());
    }
    // The edit's data lines.
    std::vector<std::string> Lines() {
        std::vector<std::string> out;
        for (LineRecord* l = Data(1); l; l = l->next)
            if (l->type == LINE_DATA) out.push_back(Text(l));
        return out;
    }
    void CursorOnData(int n, int col = 1) { Cursor(EditLineRow(e, Data(n)), e->prefixWidth + col); }
    // The message row's text, trailing blanks dropped.
    std::string MessageRow() {
        PanelObj* m = DLMObjFind(Te()->panel, "MSGROW");
        if (!m) return "";
        std::string r = Row(Te()->panel, m->row);
        return r.substr(0, r.find_last_not_of(' ') + 1);
    }
};

TEST_F(EdForms, DatalineAfterTheCursorLine) {
    struct Case {
        const char* name;
        bool ebcdic;
        const char* command;
        std::vector<std::string> lines;
        const char* said;  // a part of the message shown ("" for none)
    } cases[] = {
        {"an ASCII file takes the text with its quotes", false, "DATALINE 'abc'", {"one", "'abc'", "two"}, ""},
        {"unquoted text as typed, blanks within kept", false, "DATALINE a  b", {"one", "a  b", "two"}, ""},
        {"an EBCDIC file: quotes dropped, the text translated", true, "DATALINE 'AB'",
         {"one", "\xC1\xC2", "two"}, ""},
        {"without text nothing is inserted", false, "DATALINE",
         {"one", "two"}, "DATALINE reqires one parameter:  P1 = line text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open({"one", "two"});
        VarPut(s, "ZPATH.XLATETBLS", ShippedProfilesDir().c_str());
        if (c.ebcdic) e->profile->CharsetFile = CHARSET_EBCDIC;
        CursorOnData(1);
        PcmdExecuteTe(s, c.command);
        EXPECT_EQ(c.lines, Lines());
        const std::string said = Messages() + MessageRow();
        if (c.said[0]) EXPECT_NE(std::string::npos, said.find(c.said)) << said;
        else EXPECT_EQ("", Messages());
        if (c.lines.size() == 3) {
            EXPECT_EQ(Data(2), EditCursorLine(e));
            EXPECT_EQ(c.ebcdic ? 1 : 0, Data(2)->ebcdicText);
        }
        t.TasksEnd();
    }
}

// TAGFIND of a key in another file starts the program on it without waiting; the edit panel is on
// top again afterwards, also when the start fails (with TAGFIND70).
TEST_F(EdForms, TagfindLaunchesAndShowsThePanelAgain) {
    const char kExe[] = "C:\\Program Files\\Vyn\\TobelEdition.exe";
    FileWrite(t.Path("tags"), "foo\tlib.c\t/^int foo(int a) {$/;\"\tf\n");
    for (int fails = 0; fails < 2; fails++) {
        SCOPED_TRACE(fails);
        Open({"x = foo(1);"}, 'E', "main.c");
        VarPut(s, "ZCTAGSFILE", t.Path("tags").c_str());
        VarPut(s, "ZCTAGSACTION", "BROWSE");
        VarPut(s, "ZVYNEXE", kExe);
        Ui().processes.clear();
        Ui().processWaits.clear();
        Ui().processStartResult = fails ? -1 : 0;
        PanelStackEntry* before = PanelStackTop();
        ASSERT_TRUE(before && !strcmp(before->kind, "task"));
        CursorOnData(1, 6);
        PcmdExecuteTe(s, "TAGFIND f");
        const std::string process = std::string("\"") + kExe + "\" /b\"" + t.dir +
                                    "\\lib.c\" /s'FIND \"int foo(int a) {\";.ctags;locate .ctags;reset;reset label;cursor'";
        EXPECT_EQ(std::vector<std::string>{process}, Ui().processes);
        EXPECT_EQ(std::vector<int>{UI_WAIT_NONE}, Ui().processWaits);
        EXPECT_EQ(before, PanelStackTop());
        const std::string said = Messages() + MessageRow();
        if (fails) EXPECT_NE(std::string::npos, said.find("unable launch process for browse/edit of source file."));
        else EXPECT_EQ("", Messages());
        t.TasksEnd();
    }
}

}  // namespace
