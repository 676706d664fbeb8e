// MERGEMSG: both message layouts, the lines passed over, the format and location errors, and the
// notes that stay when the reading stops.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/vars.h"
#include "edit/edit_open_fixture.h"
#include "edit/load_fixture.h"

namespace {

const std::vector<std::string> kSource = {"int a;", "int b;", "int c;"};
const char kNoneMerged[] =
    "No error message lines qualified for merge.\n\nMake sure file is in Micro Focus or Microsoft error message format.\n\n";

// The whole list: data lines as they are, notes as "<NOTE>text".
std::vector<std::string> Shown(EditRecord* e) {
    std::vector<std::string> out;
    for (LineRecord* l = LineFirst(&e->lines); l; l = l->next) {
        if (l->type == LINE_DATA) out.push_back(LineText(l));
        else if (l->type == LINE_NOTE) out.push_back("<NOTE>" + LineText(l));
    }
    return out;
}

// A line of the fixed-column listing: the file name, the line number at column 66, a digit at
// column 77, ':' at column 80 and the text from column 81.
std::string FixedLine(const std::string& file, const std::string& number, const std::string& text) {
    std::string l = file;
    l.resize(65, ' ');
    l += number;
    l.resize(76, ' ');
    l += "1  :";
    return l + "  " + text;
}

struct MergeCase {
    const char* name;
    std::string messages;  // the message file
    std::vector<std::string> after;
    std::string said;      // "%p" stands for the message file's path
};

TEST(MergeMsg, Layouts) {
    const std::vector<MergeCase> cases = {
        {"file(line) form, any case, other files passed over",
         "C:\\SRC\\PROG.C\r\nprog.c(2) : error C2065: 'x' undeclared\r\nOTHER.C(3) : warning\r\n"
         "Prog.C(2,5) :: warning C4101\r\nPROG.C(1) : first\r\n",
         {"<NOTE>first", "int a;", "<NOTE>error C2065: 'x' undeclared", "<NOTE>(Col 5) warning C4101", "int b;", "int c;"},
         ""},
        {"fixed-column form, every line a message",
         FixedLine("D:\\x\\PROG.CBL", "3", "E  bad verb") + "\n" + FixedLine("OTHER", "1", "no") + "\n",
         {"int a;", "int b;", "<NOTE>      E  bad verb", "int c;"}, ""},
        {"only the first line", "C:\\SRC\\PROG.C\r\n", kSource, "MERGEMSG5: No error messages. | " + std::string(kNoneMerged) + "%p"},
        {"line 0 stops, earlier notes stay", "PROG.C\nPROG.C(3) : kept\nPROG.C(0) : zero\nPROG.C(1) : never\n",
         {"int a;", "int b;", "<NOTE>kept", "int c;"}, "MERGEMSG30: Line number must be greater than 0."},
        {"a line past the end cannot be located", "PROG.C\nPROG.C(9) : far\nPROG.C(1) : never\n", kSource,
         "MERGEMSG25: Unable to locate error line. | " + std::string(kNoneMerged) + "%p"},
        {"no line number", "PROG.C\nPROG.C(x) : bad\n", kSource,
         "MERGEMSG15: Message file not in format: file-name(line-number) : ...msg... | " + std::string(kNoneMerged) + "%p"},
        {"no parenthesis", "PROG.C\nPROG.C error 12\n", kSource,
         "MERGEMSG20: Message file not in format: file-name(line-number) : ...msg... | " + std::string(kNoneMerged) + "%p"},
        {"fixed-column form without the colon", FixedLine("PROG", "1", "x").replace(79, 1, "-") + "\n" + FixedLine("PROG", "1", "x") + "\n",
         kSource, std::string(kNoneMerged) + "%p"},
        {"no message for this source", "PROG.C\nOTHER.C(1) : x\n", kSource, std::string(kNoneMerged) + "%p"},
    };
    for (const MergeCase& c : cases) {
        SCOPED_TRACE(c.name);
        OpenEdit o(kSource, "prog.c");
        FileWrite(o.t.Path("prog.err"), c.messages);
        o.Cmd("MERGEMSG prog.err");
        EXPECT_EQ(c.after, Shown(o.e));
        std::string said = c.said;
        size_t at = said.find("%p");
        if (at != std::string::npos) said.replace(at, 2, o.t.Path("prog.err"));
        EXPECT_EQ(said, o.Messages());
        EXPECT_EQ(0, o.e->modified);
    }
}

// The fixed-column form is chosen by its first line alone; a listing whose first line is not of
// that form is read as file(line) messages.
TEST(MergeMsg, FixedColumnFormatError) {
    OpenEdit o(kSource, "prog.c");
    std::string bad = FixedLine("PROG", "2", "x");
    FileWrite(o.t.Path("prog.lst"), FixedLine("PROG", "1", "one") + "\n" + bad.replace(65, 1, "x") + "\n");
    o.Cmd("MERGEMSG prog.lst");
    EXPECT_EQ((std::vector<std::string>{"<NOTE>      one", "int a;", "int b;", "int c;"}), Shown(o.e));
    EXPECT_EQ("MERGEMSG10: Message file not in correct format.", o.Messages());
}

// The file is named by the tail: &-variables replaced, relative to the edited file's folder, quoted;
// a modified edit stays modified.
TEST(MergeMsg, MessageFileName) {
    OpenEdit o(kSource, "prog.c");
    FileWrite(o.t.Path("my msgs.err"), "PROG.C\nPROG.C(1) : one\n");
    o.e->modified = 1;
    o.Cmd("MERGEMSG &ZDSNPATH\\my msgs.err");
    EXPECT_EQ("", o.Messages());
    EXPECT_EQ((std::vector<std::string>{"<NOTE>one", "int a;", "int b;", "int c;"}), Shown(o.e));
    EXPECT_EQ(1, o.e->modified);
    o.Cmd("RESET SPECIAL");
    o.Cmd("MERGEMSG \"my msgs.err\"");
    EXPECT_EQ("", o.Messages());
    EXPECT_EQ((std::vector<std::string>{"<NOTE>one", "int a;", "int b;", "int c;"}), Shown(o.e));

    Ui().messages.clear();
    o.Cmd("MERGEMSG");
    o.Cmd("MERGEMSG none.err");
    EXPECT_EQ("Command requires file name. | Unable to open for READ:\n" + o.t.Path("none.err"), o.Messages());
}

}  // namespace
