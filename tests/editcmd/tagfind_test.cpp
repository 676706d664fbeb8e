// TAGFIND: the key under the cursor, the choice of index line by kind, the command line of the new
// instance (texts of the index file only as quoted or hex operands), the current file, refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/vars.h"
#include "edit/edit_open_fixture.h"
#include "edit/load_fixture.h"

namespace {

const std::vector<std::string> kMain = {
    "int bar(void) {", "x = foo(1);", "y = bar();", "q;", "baz();", "nothing;", "char *s = \"a';b\";", "sq;", "a/b", "path;", "long;", "amp;"};
const std::string kTags =
    "!_TAG_FILE_FORMAT\t2\t/extended format/\n"
    "bar\tmain.c\t/^int bar(void) {$/;\"\tf\n"
    "baz\tmain.c\t5;\"\tf\n"
    "foo\tlib.c\t/^int foo(int a);$/;\"\tp\n"
    "foo\tlib.c\t/^int foo(int a) {$/;\"\tf\n"
    "q\tsub/q.c\t/^char *q = \"a';b\";$/;\"\tv\n"
    "sq\tmain.c\t/^char *s = \"a';b\";$/;\"\tv\n"
    "path\tmain.c\t/^a\\/b$/;\"\tv\n"
    "long\tlib.c\t/^" + std::string(230, 'x') + "$/;\"\tf\n"
    "amp\ty&a^b%TEMP%(1).c\t/^int amp;$/;\"\tv\n";
const char kExe[] = "C:\\Program Files\\Vyn\\vyn.exe";

struct TagEdit : OpenEdit {
    TagEdit() : OpenEdit(kMain, "main.c") {
        FileWrite(t.Path("tags"), kTags);
        VarPut(t.s, "ZCTAGSFILE", t.Path("tags").c_str());
        VarPut(t.s, "ZCTAGSACTION", "EDIT");
        VarPut(t.s, "ZVYNEXE", kExe);
        EditFrameBuild(e);
    }
    void CursorAt(int line, int col) {
        CursorOn(Data(line));
        e->cursorCol = e->prefixWidth + col - e->horizOffset;
    }
};

std::string Hex(const std::string& text) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) out += std::string(1, digits[c >> 4]) + digits[c & 15];
    return out;
}

struct TagCase {
    const char* name;
    int line, col;
    const char* command;
    const char* action;
    std::string process;  // "%d" stands for the test folder, "" for none started
    std::string said;
};

TEST(TagFind, LookupAndLaunch) {
    const std::string tail = ";.ctags;locate .ctags;reset;reset label;cursor'";
    const std::string exe = std::string("\"") + kExe + "\" ";
    const std::vector<TagCase> cases = {
        {"the word around the cursor, the kind f line", 2, 6, "TAGFIND f", "EDIT",
         exe + "\"%d\\lib.c\" /s'FIND \"int foo(int a) {\"" + tail, ""},
        {"the kind p line, in Browse", 2, 5, "TAGFIND P", "browse",
         exe + "/b\"%d\\lib.c\" /s'FIND \"int foo(int a);\"" + tail, ""},
        {"quotes and ';' of a pattern travel in hex", 4, 1, "TAGFIND v", "EDIT",
         exe + "\"%d\\sub\\q.c\" /s'FIND X\"" + Hex("char *q = \"a';b\";") + "\"" + tail, ""},
        {"a search text too long for the start-up command is cut to fit", 11, 1, "TAGFIND f", "EDIT",
         exe + "\"%d\\lib.c\" /s'FIND \"" + std::string(202, 'x') + "\"" + tail, ""},
        // The new instance is started directly: its command line holds the name whole, quoted.
        {"a source file named with & ^ % and ( )", 12, 1, "TAGFIND v", "EDIT",
         exe + "\"%d\\y&a^b%TEMP%(1).c\" /s'FIND \"int amp;\"" + tail, ""},
        {"a kind the key does not have", 2, 7, "TAGFIND v", "EDIT", "", "Found key, but did not find selector."},
        {"a key without a search pattern", 5, 2, "TAGFIND f", "EDIT", "",
         "Found key but did not find 'exact match' string."},
        {"a key not in the index", 6, 1, "TAGFIND f", "EDIT", "", "Key not found:  nothing"},
        {"two selectors", 2, 6, "TAGFIND ff", "EDIT", "", "Too many parameters, correct form:  TAGFIND  selector"},
        {"no selector", 2, 6, "TAGFIND", "EDIT", "", "Missing required parameter, correct form:  TAGFIND  selector"},
        {"no action", 2, 6, "TAGFIND f", "", "",
         "Variable ZCTAGSACTION must be set to  BROWSE  or  EDIT  before using TAGFIND."},
        {"beyond the end of the line", 4, 3, "TAGFIND f", "EDIT", "", "Cursor beyond end of line."},
    };
    for (const TagCase& c : cases) {
        SCOPED_TRACE(c.name);
        TagEdit o;
        VarPut(o.t.s, "ZCTAGSACTION", c.action);
        o.CursorAt(c.line, c.col);
        o.Cmd(c.command);
        std::vector<std::string> expected;
        if (!c.process.empty()) {
            std::string p = c.process;
            for (size_t at; (at = p.find("%d")) != std::string::npos;) p.replace(at, 2, o.t.dir);
            expected.push_back(p);
        }
        EXPECT_EQ(expected, Ui().processes);
        // The new instance is waited for until it takes input.
        EXPECT_EQ(std::vector<int>(expected.size(), UI_WAIT_READY), Ui().processWaits);
        EXPECT_EQ(c.said, o.Messages());
        EXPECT_EQ(kMain, DataLines(o.e));
    }
}

// A tag of the edited file itself is found here: no process, the cursor on the defining line, also
// for patterns with quotes, ';' or an escaped '/'.
TEST(TagFind, CurrentFile) {
    struct Case {
        int line, col;
        const char* selector;
        int target;
    } cases[] = {{3, 6, "f", 1}, {8, 1, "v", 7}, {10, 2, "v", 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        TagEdit o;
        o.CursorAt(c.line, c.col);
        o.Cmd((std::string("TAGFIND ") + c.selector).c_str());
        EXPECT_TRUE(Ui().processes.empty());
        EXPECT_EQ("TAGFIND65: Target key in current file.", o.Messages());
        EXPECT_EQ(o.Data(c.target), EditCursorLine(o.e));
        EXPECT_EQ(kMain, DataLines(o.e));
    }
}

TEST(TagFind, Refusals) {
    {
        // A file name that would break the command line is refused by name.
        TagEdit o;
        FileWrite(o.t.Path("tags"), "q\tx\".c\t/^x$/;\"\tf\n");
        o.CursorAt(4, 1);
        o.Cmd("TAGFIND f");
        EXPECT_TRUE(Ui().processes.empty());
        EXPECT_EQ("TAGFIND: the tags file names a source file that can not be opened:\n\nx\".c", o.Messages());
    }
    {
        TagEdit o;
        VarPut(o.t.s, "ZCTAGSFILE", "");
        o.CursorAt(2, 6);
        o.Cmd("TAGFIND f");
        VarPut(o.t.s, "ZCTAGSFILE", o.t.Path("none").c_str());
        o.Cmd("TAGFIND f");
        o.e->cursorCol = 1;
        o.Cmd("TAGFIND f");
        o.CursorOn(o.Top());
        o.e->cursorCol = o.e->prefixWidth + 1;
        o.Cmd("TAGFIND f");
        EXPECT_EQ("Variable ZCTAGSFILE must be set to fully qualified name of CTAGS index file before using TAGFIND. | "
                  "Unable to open CTAGS database:\n" + o.t.Path("none") + " | Cursor must be in data area. | "
                  "Cursor must be on text line.",
                  o.Messages());
    }
    {
        // A process that cannot be started is reported; the edit stays on top.
        TagEdit o;
        Ui().processStartResult = -1;
        o.CursorAt(2, 6);
        o.Cmd("TAGFIND f");
        EXPECT_EQ("Unable launch process for Browse/Edit of source file.", o.Messages());
        EXPECT_EQ(o.e, EditOfTopTask(o.t.s));
    }
}

}  // namespace
