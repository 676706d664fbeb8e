// User command, registered extension and save-deleted type dialogs on the scripted seam: the files
// they write after each commit, their refusals, and user commands run by name.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/calls.h"
#include "core/optgroups.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "dialogs/dialogcmd.h"
#include "dialogs/usercmddlg.h"
#include "support/ui_script.h"

namespace {

using Fields = std::map<std::string, std::string>;
using Step = DialogStep;

// Text files are written with CR LF line ends.
std::string Crlf(const std::string& text) {
    // Expects bare LF in the text. A CR LF already in it would come out as CR CR LF, because the
    // CR is copied and the LF is expanded again.
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

std::vector<std::string> g_lines;  // primary-command lines run, when a test records them
// A plain function, since the call table takes a function pointer and a capturing lambda would not
// fit. That is why the lines collect in a global, which the fixture's constructor empties for the
// next case.
int LineRecord(SessionContext*, const char* line) {
    g_lines.push_back(line);
    return 0;
}

// Shared base of the tests below. User commands, option files and temporary files all land in the
// session's own directory, so a test can look for any of them with one path. The steps are
// installed by address and may be filled later, but the object must not be moved.
struct Dialogs {
    TestSession t;
    std::vector<Step> steps;
    size_t at = 0;
    Dialogs() {
        VarPut(t.s, "ZPATH.USERCOMMANDS", t.dir.c_str());
        VarPut(t.s, "ZPATH.FILEPROFILES", t.dir.c_str());
        VarPut(t.s, "ZPATH.TEMP", t.dir.c_str());
        DialogStepsInstall(&steps, &at);
        g_lines.clear();
    }
    // Puts the recorder in place of the primary-command call, so a macro's line is kept for
    // comparison instead of being carried out. Call it before the dialog or command under test
    // runs.
    void RecordLines() { g_calls.pcmdExecute = LineRecord; }
    std::string Cmd(const std::string& name) { return FileRead(t.Path("VynUserCmd." + name + ".txt")); }
    bool Exists(const std::string& name) {
        return GetFileAttributesA(t.Path(name).c_str()) != INVALID_FILE_ATTRIBUTES;
    }
    std::string Top() {
        TaskNode* n = TaskTop(t.s);
        return n ? n->name : "";
    }
};

// Answers the edit dialog with a full set of fields, so nothing left over from an earlier edit can
// reach the file. A case varies name, description, command and mode; the three switches are fixed.
Step Fields2(const char* name, const char* description, const char* command, const char* mode = "External") {
    return {"usercmd2",
            {{"UserCmd2.Name", name}, {"UserCmd2.Description", description}, {"UserCmd2.Command", command},
             {"UserCmd2.Mode", mode}, {"UserCmd2.Interpret", "TRUE"}, {"UserCmd2.Stop", "FALSE"},
             {"UserCmd2.Batch", "FALSE"}},
            0};
}
// A null row gives a reply count of 0, which is how the list learns that nothing was selected.
Step Pick(const char* button, const char* row) {
    return {"usercmd", {{"UserCmd.BtnPushed", button}, {"UserCmd.List.Reply.0", row ? "1" : "0"},
                        {"UserCmd.List.Reply.1", row ? row : ""}}, 0};
}

// ---------------------------------------------------------------------------------------------
// USERCMD2: the fields checked and the command file written.

TEST(UserCmdDialogs, FieldsCheckedAndFileWritten) {
    // 32 characters is the longest name taken, and the case with one more N is refused. A case
    // below keeps a pointer into this string, so it has to outlive the table.
    const std::string name32(32, 'N');
    struct Case {
        Step fields;
        const char* file;     // the file written (null: none)
        const char* message;
    } cases[] = {
        {Fields2("my-cmd1", "Compile it", "cmd /c build &ZDSN"), "MY-CMD1", ""},
        {Fields2(name32.c_str(), "d", "c"), name32.c_str(), ""},
        {Fields2((name32 + "N").c_str(), "d", "c"), nullptr, "NAME too long."},
        {Fields2("a b", "d", "c"), nullptr, "No blanks or punctuation allowed in User Command name."},
        {Fields2("a_b", "d", "c"), nullptr, "No blanks or punctuation allowed in User Command name."},
        {Fields2("ab", "", "c"), nullptr, "NAME, DESCRIPTION, and COMMAND must be specified."},
        {Fields2("ab", "d", std::string(200, 'c').c_str()), nullptr, "Command too long (at most 199 characters)."},
    };
    for (const Case& c : cases) {
        Dialogs f;
        // Stands in for the list the edit dialog was opened from. After a good commit the dialog
        // posts this task's name, which is why the expected command has usercmd in lower case,
        // while a refusal posts USERCMD2 itself.
        TaskNew(f.t.s, "dialog", "usercmd");
        f.steps = {c.fields};
        DialogCommand(f.t.s, "USERCMD2");
        EXPECT_EQ(UiMessagesJoined(), c.message) << c.fields.fields.at("UserCmd2.Name");
        if (c.file) {
            // The list below is shown again.
            EXPECT_EQ(Ui().posted, std::vector<std::string>{"DIALOG usercmd"});
            EXPECT_EQ(f.Top(), "usercmd");
        } else {
            // The fields come back as the user left them, the name upper-cased.
            EXPECT_EQ(Ui().posted, std::vector<std::string>{"DIALOG USERCMD2"});
            EXPECT_EQ(f.Top(), "usercmd");
            std::string upper = c.fields.fields.at("UserCmd2.Name");
            // The test tells the refusals apart by their first two letters. Messages that start
            // with NA come before the name is upper-cased, so with an empty description ab comes
            // back as ab. The others come after it: a b comes back as A B.
            if (c.message[0] != 'N' || c.message[1] != 'A') for (char& ch : upper) ch = AsciiUpper(ch);
            EXPECT_STREQ(VarGet(f.t.s, "UserCmd2.Name"), upper.c_str());
        }
        WIN32_FIND_DATAA d;
        // The wildcard finds a command file under whatever name it was written, so a refusal that
        // still saved something would show up here.
        HANDLE h = FindFirstFileA(f.t.Path("VynUserCmd.*").c_str(), &d);
        EXPECT_EQ(h != INVALID_HANDLE_VALUE, c.file != nullptr) << c.message;
        if (h != INVALID_HANDLE_VALUE) FindClose(h);
    }
    Dialogs f;
    // A fresh session for the contents of the file. The name goes in upper-cased, while the
    // command keeps its &ZDSN unexpanded, since the variable is filled in when the command runs.
    f.steps = {Fields2("my-cmd1", "Compile it", "cmd /c build &ZDSN", "Macro")};
    DialogCommand(f.t.s, "USERCMD2");
    EXPECT_EQ(f.Cmd("MY-CMD1"),
              Crlf("Name=MY-CMD1\nDescription=Compile it\nCommand=cmd /c build &ZDSN\nMode=Macro\nInterpret=TRUE\n"
              "Stop=FALSE\nBatch=FALSE\n"));
}

// ---------------------------------------------------------------------------------------------
// USERCMD: the list and its operations.

TEST(UserCmdDialogs, ListOverDirectoriesWithDescriptions) {
    Dialogs f;
    const std::string a = f.t.Path("a"), b = f.t.Path("b");
    CreateDirectoryA(a.c_str(), nullptr);
    CreateDirectoryA(b.c_str(), nullptr);
    FileWrite(a + "\\VynUserCmd.run.txt", "Name=RUN\nDescription=Run the program\n");
    FileWrite(a + "\\VynUserCmd.BARE.txt", "Name=BARE\nCommand=x\n");
    // The same command as in a, differing just in case. Directory a comes first on the path, so
    // this description must not appear in the list.
    FileWrite(b + "\\VynUserCmd.RUN.txt", "Description=hidden\n");
    VarPut(f.t.s, "ZPATH.USERCOMMANDS", (a + ";" + b).c_str());
    DialogCommand(f.t.s, "USERCMD");
    std::vector<std::string> rows;
    for (int i = 1; i <= VarGetInt(f.t.s, "UserCmd.List.0"); i++)
        rows.push_back(VarGet(f.t.s, ("UserCmd.List." + std::to_string(i)).c_str()));
    // The description starts at offset 34: RUN has 3 characters and 31 blanks follow. That leaves
    // room for the longest name of 32 and two blanks. BARE has no description, so its row is the
    // name without padding.
    EXPECT_EQ(rows, (std::vector<std::string>{"<User Commands for: User>", "BARE", "RUN" + std::string(31, ' ') +
                                                  "Run the program", "<User Commands for: AllUser>"}));
    EXPECT_EQ(Ui().dialogs, std::vector<std::string>{"usercmd"});
}

TEST(UserCmdDialogs, ListOperations) {
    struct Case {
        Step pick;
        // Must hold at least one command, as the checks below read the first entry directly.
        std::vector<std::string> posted;
        const char* message;
        bool kept;  // the RUN file is still there
    } cases[] = {
        {Pick("Edit", nullptr), {"DIALOG USERCMD"}, "Must select a user command before applying operation.", true},
        {Pick("Delete", "<User Commands for: User>"), {"DIALOG USERCMD"}, "Not allowed to select path marker <...>",
         true},
        {Pick("Delete", "RUN     Run it"), {"DIALOG USERCMD"}, "", false},
        {Pick("Delete", "GONE    Gone since listed"), {"DIALOG USERCMD"},
         "Unable to delete user command GONE: its file is no longer on the user command path.", true},
        {Pick("Copy", "RUN"), {"DIALOG COPYOBJ"}, "", true},
        {Pick("Rename", "RUN"), {"DIALOG RENAMEOBJ"}, "", true},
        {Pick("Edit", "RUN"), {"DIALOG USERCMD2"}, "", true},
        {Pick("Edit", "GONE"), {"DIALOG USERCMD"}, "PObjRead: unable to open control file for read:\nVynUserCmd.GONE.txt", true},
        {Pick("New", nullptr), {"DIALOG USERCMD2"}, "", true},
    };
    for (const Case& c : cases) {
        Dialogs f;
        // The Name line differs from the file name on purpose: the edit dialog must show RUN, the
        // name the command was picked by. The file has no Interpret and no Batch line, which the
        // checks on the edit fields rely on.
        FileWrite(f.t.Path("VynUserCmd.RUN.txt"), "Name=OTHER\nDescription=Run it\nCommand=go\nMode=Macro\n");
        // A field the file lacks keeps the value of the previous edit.
        VarPut(f.t.s, "UserCmd2.Batch", "TRUE");
        f.steps = {c.pick};
        DialogCommand(f.t.s, "USERCMD");
        EXPECT_EQ(Ui().posted, c.posted) << c.pick.fields.at("UserCmd.BtnPushed");
        // Compares the front of the message alone, as some cases give just its beginning. For a
        // case with an empty message this check therefore holds whatever was shown.
        EXPECT_EQ(UiMessagesJoined().substr(0, strlen(c.message)), c.message);
        EXPECT_EQ(f.Exists("VynUserCmd.RUN.txt"), c.kept) << c.message;
        const std::string button = c.pick.fields.at("UserCmd.BtnPushed");
        if (button == "Copy") { EXPECT_STREQ(VarGet(f.t.s, "ZCOPYOBJ.TITLE"), "Copy User Command"); }
        if (button == "Rename") { EXPECT_STREQ(VarGet(f.t.s, "ZRENAMEOBJ.TITLE"), "Rename User Command"); }
        if (c.posted[0] == "DIALOG USERCMD2") {
            const bool isNew = button == "New";
            EXPECT_STREQ(VarGet(f.t.s, "UserCmd2.Name"), isNew ? "" : "RUN");
            EXPECT_STREQ(VarGet(f.t.s, "UserCmd2.Command"), isNew ? "" : "go");
            // New starts from External mode with Interpret on and Batch off, whatever the previous
            // edit left behind, while Edit takes the mode from the file.
            EXPECT_STREQ(VarGet(f.t.s, "UserCmd2.Mode"), isNew ? "External" : "Macro");
            // The file has no Interpret line and this session had no earlier value, so an edit
            // shows it empty. Batch was set to TRUE beforehand and stays so.
            EXPECT_STREQ(VarGet(f.t.s, "UserCmd2.Interpret"), isNew ? "TRUE" : "");
            EXPECT_STREQ(VarGet(f.t.s, "UserCmd2.Batch"), isNew ? "FALSE" : "TRUE");
        }
    }
}

// The command chosen runs by its name: a name that holds a ';', a quote or an '&' runs that
// command and no other.
TEST(UserCmdDialogs, SelectClosesTheListAndRunsTheCommand) {
    // Windows allows all of these characters in a file name, so such commands can stand in the
    // list. Pasted into a command line, x;CLOSEALL would split into two commands.
    for (const char* name : {"RUN", "x;CLOSEALL", "it's;END;'", "a&b"}) {
        SCOPED_TRACE(name);
        Dialogs f;
        FileWrite(f.t.Path(std::string("VynUserCmd.") + name + ".txt"), "Command=top\nMode=Macro\n");
        TaskNew(f.t.s, "dialog", "below");
        f.RecordLines();
        f.steps = {Pick("Select", name)};
        DialogCommand(f.t.s, "USERCMD");
        // Exactly one line may be recorded, the text of the command file. A name cut at its
        // semicolon would give a missing command or a further line.
        EXPECT_EQ(g_lines, std::vector<std::string>{"top"});
        // The list's own task is gone by now, so the task that was there before the list is on top
        // again.
        EXPECT_EQ(f.Top(), "below");
    }
}

// ---------------------------------------------------------------------------------------------
// Running a user command.

TEST(UserCmdRun, MacroModeRunsTheExpandedLine) {
    struct Case {
        const char* mode;
        const char* command;
        const char* file;     // the file at hand (ZDSN)
        // Lines handed to the editor, empty when the command is refused. A semicolon written in
        // the command itself does not split it here: SAVE;MSG with its file name arrives as one
        // line.
        std::vector<std::string> lines;
        const char* message;
    } cases[] = {
        {"Macro", "SAVE;MSG &ZDSNNAME", "C:\\dir\\report one.txt", {"SAVE;MSG report one.txt"}, ""},
        // The mode is compared in any case.
        {"macro", "MSG &ZDSNNAME", "C:\\dir\\a.txt", {"MSG a.txt"}, ""},
        // A file name never ends the command it stands in, unless it stands in double quotes.
        {"Macro", "MSG &ZDSNNAME", "C:\\dir\\a;DELETE b.txt", {},
         "User command not run:  the value of variable  ZDSNNAME  holds a character"},
        {"Macro", "MSG \"&ZDSNNAME\"", "C:\\dir\\a;b.txt", {"MSG \"a;b.txt\""}, ""},
        // Nothing else of a name means anything to the editor's command line: it goes in as it is.
        {"Macro", "EDIT \"&ZDSN\"", "C:\\my dir\\y&notepad&|^%TEMP%.txt", {"EDIT \"C:\\my dir\\y&notepad&|^%TEMP%.txt\""}, ""},
    };
    for (const Case& c : cases) {
        Dialogs f;
        f.RecordLines();
        // Sets the variables for the file at hand from the full path: ZDSN is the path and
        // ZDSNNAME its last part, so C:\dir\a.txt gives a.txt. This has to happen before the run,
        // which expands them.
        DsnVarsSet(f.t.s, c.file);
        FileWrite(f.t.Path("VynUserCmd.X.txt"),
                  std::string("Name=X\nDescription=d\nCommand=") + c.command + "\nMode=" + c.mode + "\n");
        UserCmdRun(f.t.s, "X");
        EXPECT_EQ(g_lines, c.lines) << c.command;
        EXPECT_EQ(UiMessagesJoined().substr(0, strlen(c.message)), c.message);
        // Macro mode stays inside the editor: neither a command that runs nor a refused one may
        // start a process.
        EXPECT_TRUE(Ui().processes.empty());
    }
}

TEST(UserCmdRun, ExternalModeQuotesTheFileForTheInterpreter) {
    Dialogs f;
    // A name with blanks, an apostrophe and an ampersand: unquoted, the blanks would split it into
    // several arguments and the ampersand would end the command in a batch file.
    DsnVarsSet(f.t.s, "C:\\dir\\it's & more.txt");
    FileWrite(f.t.Path("VynUserCmd.X.txt"),
              "Command=type &ZDSN\nMode=External\nInterpret=TRUE\nStop=FALSE\nBatch=FALSE\n");
    // The command is asked for as x and its file is named X, so case does not matter here.
    UserCmdRun(f.t.s, "x");
    ASSERT_EQ(Ui().processes.size(), 1u);
    // With Interpret=TRUE the command goes through a batch file in the temporary directory. The
    // line ends on both sides of the searched text make sure that it is a whole line with nothing
    // added. The quotes come from the expansion, as the command has none.
    EXPECT_NE(FileRead(f.t.Path("vyntemp.bat")).find("\r\ntype \"C:\\dir\\it's & more.txt\"\r\n"), std::string::npos)
        << FileRead(f.t.Path("vyntemp.bat"));
    // Started directly: the name with its blanks is one argument of the program.
    FileWrite(f.t.Path("VynUserCmd.Y.txt"), "Command=notepad.exe &ZDSNNAME\nMode=External\nInterpret=FALSE\n");
    UserCmdRun(f.t.s, "Y");
    // The list of processes grows over the whole session, so the second run is entry 1.
    ASSERT_EQ(Ui().processes.size(), 2u);
    EXPECT_EQ(Ui().processes[1], "notepad.exe \"it's & more.txt\"");
}

// Started directly (Interpret=FALSE), each file name reaches the command whole; a name holding a
// double quote runs nothing and is named.
TEST(UserCmdRun, ExternalDirectPassesEveryNameWhole) {
    const struct {
        // The complete command line expected. The path stands in double quotes, also where it has
        // no blank, and %TEMP% in a file name must stay as it is instead of being replaced by the
        // variable's value.
        const char* file;
        const char* process;  // "" when nothing is started
    } cases[] = {
        {"C:\\d\\y&notepad&.txt", "cmd /c copy \"C:\\d\\y&notepad&.txt\" C:\\out\\"},
        {"C:\\d\\a|b.txt", "cmd /c copy \"C:\\d\\a|b.txt\" C:\\out\\"},
        {"C:\\d\\a^b.txt", "cmd /c copy \"C:\\d\\a^b.txt\" C:\\out\\"},
        {"C:\\d\\a%TEMP%b.txt", "cmd /c copy \"C:\\d\\a%TEMP%b.txt\" C:\\out\\"},
        {"C:\\my dir\\a b.txt", "cmd /c copy \"C:\\my dir\\a b.txt\" C:\\out\\"},
        {"C:\\d\\a\"&calc.txt", ""},
    };
    for (const auto& c : cases) {
        Dialogs f;
        // These paths need not exist: the test compares the command line that would be started and
        // opens none of the files.
        DsnVarsSet(f.t.s, c.file);
        FileWrite(f.t.Path("VynUserCmd.X.txt"),
                  "Command=cmd /c copy &ZDSN C:\\out\\\nMode=External\nInterpret=FALSE\nBatch=FALSE\n");
        UserCmdRun(f.t.s, "X");
        if (c.process[0]) {
            EXPECT_EQ(Ui().processes, std::vector<std::string>{c.process}) << c.file;
            EXPECT_EQ(UiMessagesJoined(), "") << c.file;
        } else {
            EXPECT_TRUE(Ui().processes.empty()) << c.file;
            // A double quote inside the name would close the quotes put around it, so there is no
            // way to pass it on whole. The message names the variable, here ZDSN, so the user can
            // see which part of the command was the cause.
            EXPECT_NE(UiMessagesJoined().find("External command not run:  the value of variable  ZDSN  holds a double quote"),
                      std::string::npos)
                << UiMessagesJoined();
        }
    }
}

TEST(UserCmdRun, MissingCommandOrNoName) {
    Dialogs f;
    f.RecordLines();
    // A task to find again afterwards: a command that cannot be read must neither close it nor
    // leave one of its own on top.
    TaskNew(f.t.s, "dialog", "below");
    UserCmdRun(f.t.s, "NONE");
    EXPECT_EQ(UiMessagesJoined(), "PObjRead: unable to open control file for read:\nVynUserCmd.NONE.txt");
    EXPECT_TRUE(g_lines.empty());
    EXPECT_TRUE(Ui().processes.empty());
    EXPECT_EQ(f.Top(), "below");
    // No name: the list opens.
    UserCmdRun(f.t.s, "");
    EXPECT_EQ(Ui().dialogs, std::vector<std::string>{"usercmd"});
}

// ---------------------------------------------------------------------------------------------
// Registered extensions.

struct RegExtDialogs : Dialogs {
    // n entries EXT1..EXTn, each opened by an existing program.
    std::string prog;
    // The base constructor has already run, so the session and its directory can be used here.
    // Entries are numbered from 1 and entry 0 holds their count, so the count and the three values
    // of an entry have to agree.
    explicit RegExtDialogs(int n) {
        prog = t.Path("viewer.exe");
        // The edit dialog refuses a program that does not exist, so the file must be there before
        // an entry is edited.
        FileWrite(prog, "MZ");
        VarPutInt(t.s, "ZREGEXT.0", n);
        for (int i = 1; i <= n; i++) {
            const std::string k = std::to_string(i);
            VarPut(t.s, ("ZREGEXT.EXTENSION." + k).c_str(), ("EXT" + k).c_str());
            VarPut(t.s, ("ZREGEXT.INTERPRET." + k).c_str(), "FALSE");
            VarPut(t.s, ("ZREGEXT.EXECUTE." + k).c_str(), prog.c_str());
        }
    }
    // Puts the table on one line for comparison, in its stored order and with a blank after the
    // last entry too: two entries give EXT1:FALSE EXT2:FALSE and a blank. The programs are left
    // out, as their path changes with the session.
    std::string Table() {
        std::string out;
        for (int i = 1; i <= VarGetInt(t.s, "ZREGEXT.0"); i++)
            out += std::string(VarGet(t.s, ("ZREGEXT.EXTENSION." + std::to_string(i)).c_str())) + ":" +
                   VarGet(t.s, ("ZREGEXT.INTERPRET." + std::to_string(i)).c_str()) + " ";
        return out;
    }
};

Step RegPick(const char* button, const char* row) {
    return {"RegExt", {{"RegExt.BtnPushed", button}, {"RegExt.List.Reply.0", row ? "1" : "0"},
                       {"RegExt.List.Reply.1", row ? row : ""}}, 0};
}

TEST(RegExtDialogs, ListRowsAndOperations) {
    {
        RegExtDialogs f(2);
        DialogCommand(f.t.s, "REGEXT");
        EXPECT_STREQ(VarGet(f.t.s, "RegExt.List.0"), "2");
        // The columns line up with the header checked below: Extension and two blanks take 11
        // characters, as do EXT2 and its seven, and Interp and two blanks take 8, as do FALSE and
        // its three.
        EXPECT_EQ(std::string(VarGet(f.t.s, "REGEXT.LIST.2")), "EXT2       FALSE   " + f.prog);
        EXPECT_STREQ(VarGet(f.t.s, "RegExt.FieldHeader"), "Extension  Interp  Execute");
    }
    struct Case {
        std::vector<Step> steps;
        const char* table;
        const char* message;
    } cases[] = {
        // Editing the third of five moves it to the end; its Interpret field is kept.
        {{RegPick("Edit", "EXT3       FALSE"), {"RegExtEdit", {{"RegExtEdit.Interpret", "TRUE"}}, 0}},
         "EXT1:FALSE EXT2:FALSE EXT4:FALSE EXT5:FALSE EXT3:TRUE ", ""},
        // Keys are found in any case.
        {{RegPick("Delete", "ext2  x")}, "EXT1:FALSE EXT3:FALSE EXT4:FALSE EXT5:FALSE ", ""},
        {{RegPick("Delete", nullptr)}, "EXT1:FALSE EXT2:FALSE EXT3:FALSE EXT4:FALSE EXT5:FALSE ",
         "Select an entry before applying operation."},
        // New: typed in lower case, Interpret left empty.
        {{RegPick("New", nullptr), {"RegExtEdit", {{"RegExtEdit.Extension", "txt"}}, 0}},
         "EXT1:FALSE EXT2:FALSE EXT3:FALSE EXT4:FALSE EXT5:FALSE TXT:FALSE ", ""},
        {{RegPick("New", nullptr), {"RegExtEdit", {{"RegExtEdit.Extension", ""}}, 0}},
         "EXT1:FALSE EXT2:FALSE EXT3:FALSE EXT4:FALSE EXT5:FALSE ", "Fields  'Extension'  and  'Execute'  required."},
        // A program that does not exist leaves the entry of that extension as it was.
        {{RegPick("Edit", "EXT1"), {"RegExtEdit", {{"RegExtEdit.Execute", "C:\\no\\such.exe"}}, 0}},
         "EXT1:FALSE EXT2:FALSE EXT3:FALSE EXT4:FALSE EXT5:FALSE ", "Fields  'Execute'  target does not exist."},
    };
    for (const Case& c : cases) {
        RegExtDialogs f(5);
        for (const Step& st : c.steps) f.steps.push_back(st);
        // Gives the last step the existing program, since the table is built before the fixture
        // knows its path. emplace does not replace a key that is there, so the case with a missing
        // program keeps its own. Where the last step is the list, the extra field plays no part in
        // the result.
        f.steps[c.steps.size() - 1].fields.emplace("RegExtEdit.Execute", f.prog);
        DialogCommand(f.t.s, "REGEXT");
        // Order counts as well as content. A saved edit puts its entry at the end, whereas a
        // refused one leaves the entry in its old place.
        EXPECT_EQ(f.Table(), c.table) << c.message;
        EXPECT_EQ(UiMessagesJoined(), c.message);
    }
    // The group on disk after a delete of the only entry: empty, and read back as no entries.
    RegExtDialogs f(1);
    f.steps = {RegPick("Delete", "EXT1")};
    DialogCommand(f.t.s, "REGEXT");
    EXPECT_EQ(FileRead(f.t.Path("RegExt")), "");
    EXPECT_STREQ(VarGet(f.t.s, "ZREGEXT.0"), "0");
}

TEST(RegExtDialogs, SavedGroupAndBrowse) {
    RegExtDialogs f(1);
    const std::string other = f.t.Path("other.exe");
    // Needed before OK is pressed, as the target of Execute is checked for existence.
    FileWrite(other, "MZ");
    // Plays the file picker: it fills in the path and answers 1 for a file chosen. The lambda
    // refers to a local string, so it is taken out again further down, before that string goes
    // away.
    Ui().onOpenFile = [&](SessionContext*, UiOpenFileRequest* r) {
        strcpy(r->file, other.c_str());
        return 1;
    };
    // Browse brings the same edit dialog up again with the chosen path in Execute. The second
    // answer does not repeat the extension, so what was typed before Browse has to survive it.
    f.steps = {RegPick("New", nullptr), {"RegExtEdit", {{"RegExtEdit.Extension", "cbl"}, {"RegExtEdit.BtnPushed", "Browse"}}, 0},
               {"RegExtEdit", {{"RegExtEdit.Interpret", "TRUE"}, {"RegExtEdit.BtnPushed", "OK"}}, 0}};
    DialogCommand(f.t.s, "REGEXT");
    EXPECT_EQ(f.at, f.steps.size());
    EXPECT_EQ(Ui().openFiles.size(), 1u);
    // An entry is three lines and a blank one, also after the last entry. The extension typed as
    // cbl is stored as CBL.
    EXPECT_EQ(FileRead(f.t.Path("RegExt")), Crlf("Extension=EXT1\nInterpret=FALSE\nExecute=" + f.prog +
                                                     "\n\nExtension=CBL\nInterpret=TRUE\nExecute=" + other + "\n\n"));
    // Browse cancelled: the fields come back unchanged.
    Ui().onOpenFile = nullptr;
    // The steps used so far stay in the vector and at goes on behind them. Without a picker
    // handler Browse counts as cancelled, the dialog returns with its fields, and code 3 then
    // leaves it.
    f.steps.push_back(RegPick("Edit", "CBL"));
    f.steps.push_back({"RegExtEdit", {{"RegExtEdit.BtnPushed", "Browse"}}, 0});
    f.steps.push_back({"RegExtEdit", {}, 3});
    DialogCommand(f.t.s, "REGEXT");
    EXPECT_STREQ(VarGet(f.t.s, "RegExtEdit.Execute"), other.c_str());
}

// ---------------------------------------------------------------------------------------------
// Save-deleted file types.

struct SaveDeletedDialogs : Dialogs {
    // Fills the table without the dialog. This writes no file, which the cases expecting no group
    // file depend on, and the types keep the order in which they are added.
    SaveDeletedDialogs() {
        VarPut(t.s, "ZSAVEDELETED", "TRUE");
        for (const char* type : {"ASM", "TXT", "C"}) SaveDeletedTypeAdd(t.s, type);
    }
    std::string Group() { return FileRead(t.Path("vynoptions.savedeletedtypes.txt")); }
};

// This list allows several rows at once, so the reply count is the number of rows and they follow
// from entry 1. An empty vector means nothing was selected.
Step SdPick(const char* button, std::vector<const char*> rows) {
    Step st{"SaveDeletedTypes", {{"SaveDeletedTypes.BtnPushed", button},
                                 {"SaveDeletedTypes.List.Reply.0", std::to_string(rows.size())}}, 0};
    for (size_t i = 0; i < rows.size(); i++) st.fields["SaveDeletedTypes.List.Reply." + std::to_string(i + 1)] = rows[i];
    return st;
}

TEST(SaveDeletedDialogs, OperationsWriteTheGroup) {
    // With several rows selected, Delete acts on the first reply alone: TXT, ASM and C are picked,
    // and ASM and C remain. A new type is stored in upper case and compared without regard to
    // case, so txt is refused because TXT is there, while the message repeats it as typed.
    struct Case {
        std::vector<Step> steps;
        const char* group;  // null: not written
        const char* message;
    } cases[] = {
        {{SdPick("OK", {})}, "SaveDeleted=TRUE\nASM\nTXT\nC\n", ""},
        {{SdPick("Delete", {"TXT", "ASM", "C"})}, "SaveDeleted=TRUE\nASM\nC\n", ""},
        {{SdPick("Delete", {})}, nullptr, "Must select at least one entry."},
        {{SdPick("New", {}), {"SaveDeletedNew", {{"SaveDeletedNew.FileType", "log"}}, 0}},
         "SaveDeleted=TRUE\nASM\nTXT\nC\nLOG\n", ""},
        {{SdPick("New", {}), {"SaveDeletedNew", {{"SaveDeletedNew.FileType", "txt"}}, 0}}, nullptr,
         "Files of type  txt  are already saved."},
        {{SdPick("New", {}), {"SaveDeletedNew", {{"SaveDeletedNew.FileType", std::string(32, 'x')}}, 0}}, nullptr,
         "Not a file type"},
        {{SdPick("New", {}), {"SaveDeletedNew", {{"SaveDeletedNew.FileType", "a.b"}}, 0}}, nullptr, "Not a file type"},
        // Nothing typed: asked again at once.
        {{SdPick("New", {}), {"SaveDeletedNew", {{"SaveDeletedNew.FileType", ""}}, 0}, {"SaveDeletedNew", {}, 3}},
         nullptr, "No file type specified, no action taken."},
    };
    for (const Case& c : cases) {
        SaveDeletedDialogs f;
        f.steps = c.steps;
        // Follow-ups arrive as posted lines that begin with DIALOG and a blank, the seven
        // characters skipped in the loop below. The limit of four ends the loop when the list
        // keeps posting itself. The size is read anew on each pass, so commands posted meanwhile
        // are run too.
        DialogCommand(f.t.s, "SAVEDELETEDTYPES");
        // The list's posted follow-up runs as the main window would run it.
        for (size_t i = 0; i < Ui().posted.size() && i < 4; i++) DialogCommand(f.t.s, Ui().posted[i].c_str() + 7);
        // Shows that the entry box really came up as often as scripted, for instance twice when
        // nothing was typed the first time.
        EXPECT_EQ(f.at, f.steps.size()) << c.message;
        // Checks for the file itself, since a refused operation must leave none behind.
        EXPECT_EQ(f.Exists("vynoptions.savedeletedtypes.txt"), c.group != nullptr) << c.message;
        if (c.group) { EXPECT_EQ(f.Group(), Crlf(c.group)); }
        EXPECT_EQ(UiMessagesJoined().substr(0, strlen(c.message)), c.message);
    }
}

}  // namespace
