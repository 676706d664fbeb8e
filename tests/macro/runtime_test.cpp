// The RUNTIME library: string, file, environment and message built-ins, and VYNSERVICE with its
// QUERY and SET selectors, run from macro sources; answers are handed out through VPUT OUT.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/calls.h"
#include "core/history.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "edit/edit_open_fixture.h"
#include "macro/macrorun.h"
#include "macro/rtfile.h"
#include "support/ui_script.h"

namespace {

// Filled through RecordCommand and emptied only when a Runner is built, so lines from all the runs
// of one test pile up here. A check has to allow for commands sent by earlier rows of the same
// test.
std::vector<std::string> g_ran;  // command lines CMD ran

// Takes the place of g_calls.pcmdExecute, so a command line is noted down and not carried out. The
// 0 it returns is what the caller gets for every line.
int RecordCommand(SessionContext*, const char* line) {
    g_ran.push_back(line);
    return 0;
}

// Runs macro sources in a session of its own (or that of an open edit).
struct Runner {
    // Borrowed, not owned: the test's TestSession or OpenEdit holds the session, and the
    // destructor gives back just the macro root kept in it.
    SessionContext* s;
    std::string dir;
    // Points both the macro folder and the temp folder at the test's own folder. Run depends on
    // this: it writes T.C there for MacroRun to find and looks there for VYNerrmsg.txt. The
    // execute hook is global and the destructor does not put the earlier one back.
    Runner(SessionContext* session, const std::string& folder) : s(session), dir(folder) {
        g_ran.clear();
        VarPut(s, "ZPATH.MACROS", dir.c_str());
        VarPut(s, "ZPATH.TEMP", dir.c_str());
        VarPut(s, "ZEDIT.NEWEDITS", "KeepInCurrentSession");
        g_calls.pcmdExecute = RecordCommand;  // the error display's commands and CMD's lines
    }
    // Needs a session that is still alive, so a Runner has to be declared after the TestSession or
    // OpenEdit it uses; locals are destroyed in reverse order.
    ~Runner() { MacroRootFree(s); }
    std::string Path(const std::string& name) const { return dir + "\\" + name; }
    // Runs the statements in main (globals: the array a); the first error message of the run
    // without its position, "" when it ran clean.
    std::string Run(const std::string& statements) {
        // The dash marks "nothing was put". A row expecting "-" shows that the macro stopped
        // before its VPUT, while a row expecting "" shows that an empty answer really was handed
        // out.
        VarPut(s, "OUT", "-");
        // Every run rewrites the same source. The statements start on its fourth line, after the
        // global array a and the locals s, u and n, so a row can use just these names unless it
        // declares more.
        FileWrite(Path("T.C"), "char *a[];\nvoid main(void) {\nchar *s; char *u; int n;\n" + statements + "\n}\n");
        // The presence of this file is the only sign of a failed run. One left by an earlier row
        // would make a clean run look like a failure.
        DeleteFileA(Path("VYNerrmsg.txt").c_str());
        MacroRun(s, "t");
        if (GetFileAttributesA(Path("VYNerrmsg.txt").c_str()) == INVALID_FILE_ATTRIBUTES) return "";
        std::string text = FileRead(Path("VYNerrmsg.txt"));
        // The message is what follows the first ") " up to the end of that line. With at = 5 and
        // end = 20 it is the 13 characters from index 7. With no ") " the whole text is returned,
        // and with no newline after it substr stops at the end of the text.
        size_t at = text.find(") ");
        size_t end = text.find('\n', at);
        return at == std::string::npos ? text : text.substr(at + 2, end - at - 2);
    }
    // Reads the session variable, not the macro's own state, so the answer is still there after
    // the run and lasts until the next Run puts the dash back.
    std::string Out() const { return VarGet(s, "OUT"); }
};

// Holds bare pointers. Text put together at run time has to stay in a named string, unchanged,
// until RunCases has finished with the row.
struct Case {
    const char* statements;
    const char* out;    // OUT after the run
    const char* error;  // the run's error message, "" for none
};

// Runs the rows in order in one session and one folder, so a later row can use variables and files
// left by an earlier one; moving a row can change its result. A mismatch is reported with the
// row's statements and the remaining rows still run.
void RunCases(Runner& r, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        std::string error = r.Run(c.statements);
        EXPECT_EQ(error, c.error) << c.statements;
        EXPECT_EQ(r.Out(), c.out) << c.statements;
    }
}

// Joins its parts as adjacent string literals, so x must begin and end with a literal: PUT("s")
// becomes the statement VYNSERVICE("VPUT", "OUT", s); with its own semicolon. A std::string may
// stand in the middle of x, joined with +, as the file tests do for paths.
#define PUT(x) "VYNSERVICE(\"VPUT\", \"OUT\", " x ");"

}  // namespace

// Columns count from 1 in these functions. STRDELSUBSTR of "abcdef" from column 2 for 3 drops
// "bcd" and leaves "aef", while column 5 for 3 would reach column 7 of 6 and is refused. In the
// same way STRFINDSUBSTR finds "bc" in "abcabc" at 2 when it starts at 1 and at 5 when it starts
// at 3; 0 means not found.
TEST(RuntimeStrings, AnswersStoresAndRefusals) {
    TestSession t;
    Runner r(t.s, t.dir);
    // Some results worked out: centring "abc" in 8 leaves 5 pad characters, 2 before and 3 after,
    // so the odd one goes to the right. A string holds at most 1023 characters: STRGENSTR cuts
    // 5000 down to that, and STRCAT refuses 1000 + 24. STRPARSE of "a,,b" skips the empty field
    // and answers 2, leaving the old a[2] as it was, hence "2abold".
    std::vector<Case> cases = {
        {"s = \"abc\"; STRCENTER(s, \"*\", 8); " PUT("s"), "**abc***", ""},
        {"s = \"abc\"; STRCENTER(s, \"*\", 2); " PUT("s"), "abc", ""},
        {"s = \"abc\"; STRCENTER(s, \"**\", 8);", "-", "RUNTIME: CENTER pad string too long."},
        {"s = \"abc\"; STRCENTER(s, \"\", 8);", "-", "RUNTIME: CENTER pad string too long."},
        {PUT("STRCOMPOSE(STRCMP(\"abc\", \"abd\"), STRCMP(\"b\", \"a\"))"), "-11", ""},
        {PUT("STRCMP(\"x\", \"x\")"), "0", ""},
        {PUT("STRCMP(\"\\xE9\", \"a\")"), "1", ""},
        {PUT("STRNCMP(\"abc\", \"abd\", 2)"), "0", ""},
        {PUT("STRNCMP(\"abc\", \"abd\", -1)"), "-1", ""},
        {PUT("STRCOMPOSE(\"a\", \"\", \"b\")"), "ab", ""},
        {"STRCOMPOSE(\"a\");", "-", "RUNTIME: two or more parameters required, P1=string, P2=string [, P3...]"},
        {"s = \"abcdef\"; STRDELSUBSTR(s, 2, 3); " PUT("s"), "aef", ""},
        {"s = \"abcdef\"; STRDELSUBSTR(s, 5, 3);", "-",
         "RUNTIME: parm2, parm3, delete column plus delete length exceeds string length"},
        {"s = \"abcdef\"; STRDELSUBSTR(s, 0, 1);", "-", "RUNTIME: parm2, delete column is less or equal 0"},
        {PUT("STRCOMPOSE(STRFINDSUBSTR(\"abcabc\", \"bc\", 1), STRFINDSUBSTR(\"abcabc\", \"bc\", 3))"), "25", ""},
        {PUT("STRFINDSUBSTR(\"abcabc\", \"bc\", 6)"), "0", ""},
        {"STRFINDSUBSTR(\"abc\", \"\", 1);", "-", "RUNTIME: parm2, string is null"},
        {"STRFINDSUBSTR(\"abc\", \"b\", 0);", "-", "RUNTIME: parm2, start column is less or equal 0"},
        {PUT("STRFINDLAST(\"aaa\", \"aa\")"), "2", ""},
        {PUT("STRFINDLAST(\"\", \"aa\")"), "0", ""},
        {PUT("STRGENSTR(\"xyz\", 7)"), "xyzxyzx", ""},
        {PUT("STRGENSTR(\"ab\", 5)"), "ababa", ""},
        {PUT("STRGENSTR(\"ab\", -1)"), "", ""},
        {PUT("STRGENSTR(\"ab\", 0)"), "-", "RUNTIME: StrGenStr null pattern string or target length 0"},
        {PUT("STRLEN(STRGENSTR(\"ab\", 5000))"), "1023", ""},
        {PUT("STRGETSUBSTR(\"abcdef\", 2, 3)"), "bcd", ""},
        {"STRGETSUBSTR(\"abcdef\", 5, 3);", "-", "RUNTIME: parm2, parm3, start column plus count exceeds string length"},
        {"STRGETSUBSTR(\"abcdef\", 1, 0);", "-", "RUNTIME: parm3, count is less or equal 0"},
        {"s = \"abc\"; STRINSSUBSTR(s, \"XY\", 4); u = \"abc\"; STRINSSUBSTR(u, \"XY\", 1); " PUT("STRCOMPOSE(s, u)"),
         "abcXYXYabc", ""},
        {"s = \"abc\"; STRINSSUBSTR(s, \"XY\", 5);", "-", "RUNTIME: parm3, insert column greater than base string length"},
        {"s = \"abc\"; STROVLSUBSTR(s, \"XYZ\", 3); " PUT("s"), "abXYZ", ""},
        {"s = \"abcdef\"; STROVLSUBSTR(s, \"X\", 2); " PUT("s"), "aXcdef", ""},
        {"s = \"abc\"; STROVLSUBSTR(s, \"\", 1);", "-", "RUNTIME: parm2, string is null"},
        {PUT("STRCOMPOSE(STRISINSET(\"PDS\", \"SEQ PDS VSAM\"), STRISINSET(\"PD\", \"SEQ PDS VSAM\"), STRISINSET(\"\", \"SEQ\"))"),
         "TRUETRUEFALSE", ""},
        {PUT("STRCOMPOSE(STRISDIGIT(\"\"), STRISDIGIT(\"123\"), STRISDIGIT(\"12a\"))"), "FALSETRUEFALSE", ""},
        {PUT("STRCOMPOSE(STRISALPHA(\"aZ\"), STRISALNUM(\"a1\"), STRISLOWER(\"aB\"), STRISUPPER(\"AB\"))"),
         "TRUETRUEFALSETRUE", ""},
        {PUT("STRISALPHA(\"\\xE9\")"), "FALSE", ""},
        {"STRISALPHA(\"a\", \"b\");", "-", "RUNTIME: one parameter required, P1=string"},
        {"s = \"aB\\xC9\"; STRLWR(s); u = \"aB\"; STRUPR(u); " PUT("STRCOMPOSE(s, u)"), "ab\xC9" "AB", ""},
        {"s = \"abc\"; STRREV(s); " PUT("s"), "cba", ""},
        {"s = \"abc   \"; STRSTRIPTRAILING(s, \" \"); u = \"000123\"; STRSTRIPLEADING(u, \"0\"); " PUT("STRCOMPOSE(s, u)"),
         "abc123", ""},
        {"s = \"000\"; STRSTRIPLEADING(s, \"0\"); " PUT("s"), "", ""},
        {"s = \"abc\"; STRSTRIPLEADING(s, \"ab\");", "-", "RUNTIME: StrStripLead strip pattern string too long."},
        {"s = \"abc\"; STRSTRIPTRAILING(s, \"\");", "-", "RUNTIME: StrStripTrail strip pattern string too long."},
        {"s = \"ab\"; STRCAT(s, \"cd\"); STRCPY(u, s); STRNCPY(s, u, 3); " PUT("STRCOMPOSE(s, u)"), "abcabcd", ""},
        {"STRCAT(\"lit\", \"x\");", "-", "RUNTIME: parm1 must be a variable"},
        {"s = STRGENSTR(\"a\", 1000); STRCAT(s, STRGENSTR(\"b\", 24));", "-",
         "RUNTIME: catenated strings would overflow buffer"},
        // In-place and storing functions refuse a literal first argument.
        {"STRUPR(\"abc\");", "-", "RUNTIME: parm1 must be a variable"},
        {"STRREV(\"abc\");", "-", "RUNTIME: parm1 must be a variable"},
        {"STRDELSUBSTR(\"abc\", 1, 1);", "-", "RUNTIME: parm1 must be a variable"},
        {"s = \"abc\"; STRTRANSPOSE(s);", "-", "RUNTIME: transpose string length must be multiple of 2."},
        {"s = \"abcdef\"; STRTRANSPOSE(s); u = s; STRINTEGRATE(s); " PUT("s"), "abcdef", ""},
        {PUT("STRPARSEWORD(\"x = alpha2 + beta\", 6)"), "alpha2", ""},
        {PUT("STRPARSEWORD(\"x = alpha2 + beta\", 3)"), "", ""},
        {PUT("STRPARSEWORD(\"word\", -4)"), "word", ""},
        {"n = STRPARSE(a, \"one, \\\"two three\\\" ,four\", \",\"); " PUT("STRCOMPOSE(n, a[0], a[1], a[2])"),
         "3onetwo threefour", ""},
        {"n = STRPARSEX(a, \"one, \\\"two three\\\" ,four\", \",\"); " PUT("a[1]"), "\"two three\"", ""},
        {"a[2] = \"old\"; n = STRPARSE(a, \"a,,b\", \",\"); " PUT("STRCOMPOSE(n, a[0], a[1], a[2])"), "2abold", ""},
        {"n = STRPARSE(a, \" x y \", \"\"); " PUT("STRCOMPOSE(n, a[0])"), "1x y", ""},
        {"n = STRPARSE(s, \"a\", \",\");", "-", "RUNTIME: parm1 must be an array variable"},
        {"n = STRPARSE(\"a\", \"a\", \",\");", "-", "RUNTIME: parm1 must be a variable"},
    };
    RunCases(r, cases);
}

// The table is a sequence: data.txt is written, renamed and then deleted by successive rows, and
// x.txt from the third row is the source of the copy added at the end. Handle numbers begin at 1
// again in each run, even after a row that left its files open, which is why rows can name handle
// 1 directly.
TEST(RuntimeFiles, HandlesRecordsAndWholeFiles) {
    TestSession t;
    Runner r(t.s, t.dir);
    // Longer than one record can hold, so reading its single line back takes more than one
    // FILERECREAD.
    std::string big(2000, 'x');
    FileWrite(t.Path("big.txt"), big + "\n");
    CreateDirectoryA(t.Path("sub").c_str(), nullptr);
    std::string sub = t.Path("sub");
    std::vector<Case> cases = {
        {PUT("STRCOMPOSE(FILEOPEN(\"data.txt\", \"w\"), FILEOPEN(\"data2.txt\", \"w\"))"), "12", ""},
        {"n = FILEOPEN(\"data.txt\", \"w\"); FILERECWRITE(n, \"abc\"); FILECLOSE(n); n = FILEOPEN(\"data.txt\", \"r\");"
         "u = STRCOMPOSE(FILERECREAD(n, s), s); u = STRCOMPOSE(u, FILERECREAD(n, s), s); " PUT("u"),
         "OKabcEOF", ""},
        {"n = FILEOPEN(\"x.txt\", \"w\"); FILECLOSE(1); " PUT("FILEOPEN(\"x.txt\", \"r\")"), "1", ""},
        {PUT("STRCOMPOSE(FILEOPEN(\"data.txt\", \"\"), FILEOPEN(\"data.txt\", \"rw\"), FILEOPEN(\"data.txt\", \"r+b\"))"), "001",
         ""},
        {"FILERECREAD(40, s);", "-", "RUNTIME: P1 is not a valid file handle"},
        {"FILERECREAD(1, \"lit\");", "-", "RUNTIME: P2 must be a VAR"},
        {"FILERECWRITE(3, \"x\");", "-", "RUNTIME: P1 is not a valid file handle"},
        {PUT("STRCOMPOSE(FILEEXIST(\"data.txt\"), FILEEXIST(\"none.txt\"), FILEEXIST(\"\"))"), "TRUEFALSEFALSE", ""},
        {PUT("STRCOMPOSE(FILERENAME(\"data.txt\", \"moved.txt\"), FILEEXIST(\"moved.txt\"))"), "OKTRUE", ""},
        {PUT("STRCOMPOSE(FILEDELETE(\"moved.txt\"), FILEDELETE(\"moved.txt\"))"), "OKERROR", ""},
        {PUT("FILESTATUS(\"none.txt\")"), "", ""},
        {"FILECOPY(\"x.txt\", \"y.txt\");", "-", "RUNTIME: source-file-name must be fully qualified when edit/browse not active."},
    };
    // Backslashes in a source literal are escapes: the sub-folder path goes in doubled.
    std::string subEsc;
    // Doubles each backslash, so that a\b is written a\\b in the macro source and comes out as a\b
    // again once the literal is read.
    for (char ch : sub) subEsc += ch == '\\' ? std::string("\\\\") : std::string(1, ch);
    // The path sits between two literals, so the outer parts of PUT still join with them. The
    // finished text is kept in a named string because the row pushed next stores only its pointer.
    std::string isdir = PUT("STRCOMPOSE(FILEISDIR(\"" + subEsc + "\"), FILEEXIST(\"" + subEsc + "\"))");
    cases.push_back({isdir.c_str(), "TRUETRUE", ""});
    // Takes off the three letters of "sub"; the doubled backslash before them stays, so a file
    // name can be added directly.
    std::string dirEsc = subEsc.substr(0, subEsc.size() - 3);  // without "sub", its separator kept
    // The source is given with its full path because, with no edit open, a bare name is refused,
    // as the last row of the table shows. The target is a folder and not a file name.
    std::string copy = "s = \"" + dirEsc + "x.txt\"; " + PUT("FILECOPY(s, \"" + subEsc + "\")");
    cases.push_back({copy.c_str(), "OK", ""});
    RunCases(r, cases);
    // Confirms on disk that a copy to a folder keeps the source's file name, which the macro's
    // "OK" alone does not show.
    EXPECT_NE(GetFileAttributesA(t.Path("sub\\x.txt").c_str()), INVALID_FILE_ATTRIBUTES);
    // A line of 2000 characters arrives in two records.
    EXPECT_EQ(r.Run("n = FILEOPEN(\"big.txt\", \"r\"); u = STRCOMPOSE(FILERECREAD(n, s), STRLEN(s));"
                    "u = STRCOMPOSE(u, FILERECREAD(n, s), STRLEN(s)); " PUT("u")),
              "");
    // The first read fills s with 1022 characters and the second brings the other 978, 2000 in
    // all, so the line's newline is not counted in either length.
    EXPECT_EQ(r.Out(), "OK1022OK978");
    // The 32nd handle can be closed again.
    std::string opens;
    // Opens one file 32 times without closing it, so each statement takes a new handle and n ends
    // as the last one, 32.
    for (int i = 0; i < 32; i++) opens += "n = FILEOPEN(\"h.txt\", \"w\");\n";
    // Saves the last handle in u, closes it and opens once more. The answer "3232" is u followed
    // by the new handle: the freed number is given out again.
    EXPECT_EQ(r.Run(opens + "u = n; FILECLOSE(32); " PUT("STRCOMPOSE(u, FILEOPEN(\"h.txt\", \"w\"))")), "");
    EXPECT_EQ(r.Out(), "3232");
    // One open more than the table holds answers 0 and raises no error, so a macro has to test the
    // handle itself.
    EXPECT_EQ(r.Run(opens + "n = FILEOPEN(\"h.txt\", \"w\"); " PUT("n")), "");
    EXPECT_EQ(r.Out(), "0");
}

TEST(RuntimeFiles, ModeStrings) {
    // Needs no session. A mode starts with r, w or a, and after that may have one + and one of b
    // or t in either order. So "rb+" and "r+b" both pass, while a repeated sign, b together with
    // t, or text after a comma does not.
    for (const char* ok : {"r", "w", "a", "r+", "w+", "a+", "rb", "wt", "r+b", "rb+", "at+"}) EXPECT_TRUE(RtFileModeValid(ok)) << ok;
    for (const char* bad : {"", "x", "rw", "r++", "rbb", "rbt", "br", "r,ccs=UTF-8", "+r"})
        EXPECT_FALSE(RtFileModeValid(bad)) << bad;
}

TEST(RuntimeEnvironment, EnvironmentMessagesAndOthers) {
    TestSession t;
    Runner r(t.s, t.dir);
    // Answers that change from run to run are checked by their shape: RANDINRANGE(6) by its bounds
    // 0 to 5, DATE by splitting into 6 words at blanks, TIME by being all digits. RANDINRANGE
    // gives 0 for 0, for text and for 1, hence "000".
    std::vector<Case> cases = {
        {"PUTENV(\"VYN_RT_T\", \"v1\"); " PUT("GETENV(\"VYN_RT_T\")"), "v1", ""},
        {"PUTENV(\"VYN_RT_T\", \"\"); " PUT("STRCOMPOSE(GETENV(\"VYN_RT_T\"), \"|\", GETENV(\"\"))"), "|", ""},
        {PUT("PUTENV(\"\", \"x\")"), "ERROR", ""},
        {PUT("STRCOMPOSE(NEGATE(\"TRUE\"), NEGATE(\"FALSE\"))"), "FALSETRUE", ""},
        {"NEGATE(\"true\");", "-", "RUNTIME: not a valid boolean value"},
        {PUT("STRCOMPOSE(RANDINRANGE(0), RANDINRANGE(\"x\"), RANDINRANGE(1))"), "000", ""},
        {"n = RANDINRANGE(6); s = \"no\"; if (n >= 0) { if (n < 6) s = \"yes\"; } " PUT("s"), "yes", ""},
        {"TRACE(0);", "-", "RUNTIME: one parameter required, P1=number, or 'on', or 'off'"},
        {"TRACE(\"off\"); TRACE(\"OFF\"); " PUT("\"x\""), "x", ""},
        {"TRACE(\"maybe\");", "-", "RUNTIME: one parameter required, P1=number, or 'on', or 'off'"},
        {"MSG();", "-", "RUNTIME: one parameter required, P1=message-text"},
        {"n = DATE(); s = STRPARSE(a, DATE(), \" \"); " PUT("s"), "6", ""},
        {"s = TIME(); " PUT("STRISDIGIT(s)"), "TRUE", ""},
        {"BEEP(); BEEP(9); " PUT("\"b\""), "b", ""},
    };
    RunCases(r, cases);
    // Messages gather from run to run, so those of the table's rows are dropped before the joined
    // text is compared.
    Ui().messages.clear();
    EXPECT_EQ(r.Run("MSG(\"hello\"); MSG(\"\"); MSGWITHID(\"\", \"hidden\");"), "");
    // One message from three calls: an empty text given to MSG and an empty id given to MSGWITHID
    // both show nothing.
    EXPECT_EQ(UiMessagesJoined(), "hello");
    // The environment belongs to the whole process and outlives the session. In the Microsoft C
    // runtime an empty value removes the variable, so later tests do not see it.
    _putenv("VYN_RT_T=");
}

TEST(RuntimeService, SelectorsVariablesAndCommands) {
    TestSession t;
    Runner r(t.s, t.dir);
    Ui().messages.clear();
    std::vector<Case> cases = {
        {"VYNSERVICE(\"vput\", \"MYV\", \"val\"); " PUT("VYNSERVICE(\"VGET\", \"MYV\")"), "val", ""},
        {"VYNSERVICE(\"VDELETE\", \"MYV\"); " PUT("STRCOMPOSE(VYNSERVICE(\"VGET\", \"MYV\"), \"|\")"), "|", ""},
        {"VYNSERVICE();", "-", "RUNTIME: one parm required: P1=service-selector, P2=optional, P3=optional"},
        {"VYNSERVICE(\"CMD\", \"find abc   \"); " PUT("\"ran\""), "ran", ""},
        {PUT("STRCOMPOSE(VYNSERVICE(\"QUERY\", \"CONTEXT\"), VYNSERVICE(\"QUERY\", \"line_data\"))"), "IDLENO TASK ACTIVE", ""},
        {PUT("STRCOMPOSE(VYNSERVICE(\"QUERY\", \"CHARSET\"), VYNSERVICE(\"QUERY\", \"HEX_CODE\", \"1\"))"), "ASCII-ISO8859??", ""},
        {PUT("VYNSERVICE(\"ISIMACRO\", \"X\")"), "FALSE", ""},
    };
    RunCases(r, cases);
    // Counts the line and does not compare the whole list, since the refused row can send the
    // error display's commands through the same recorder.
    EXPECT_EQ(std::count(g_ran.begin(), g_ran.end(), "find abc"), 1) << "CMD runs its line without trailing blanks";
    EXPECT_TRUE(Ui().messages.empty()) << UiMessagesJoined();

    // ZRECORDMACCMDS, exactly TRUE, also records CMD's line in the command history.
    auto newest = [&]() { return t.s->commandHistory[0]; };
    // Lower case "true" has to leave the option off. The line then runs but does not become the
    // newest history entry.
    VarPut(t.s, "ZRECORDMACCMDS", "true");
    EXPECT_EQ(r.Run("VYNSERVICE(\"CMD\", \"find qq1  \");"), "");
    EXPECT_STRNE("find qq1", newest());
    VarPut(t.s, "ZRECORDMACCMDS", "TRUE");
    EXPECT_EQ(r.Run("VYNSERVICE(\"CMD\", \"find qq2  \");"), "");
    // The recorded line has lost its trailing blanks too, as the executed one does.
    EXPECT_STREQ("find qq2", newest());
    // Turned off again so that later CMD lines stay out of the history.
    VarPut(t.s, "ZRECORDMACCMDS", "");

    // Refusals are messages; the macro goes on.
    struct Msg {
        // Written without a semicolon; the loop adds it, followed by a PUT.
        const char* call;
        const char* message;
    } msgs[] = {
        {"VYNSERVICE(\"CMD\", \"   \")", "CMD, requres one parameter"},
        {"VYNSERVICE(\"FOO\")", "'FOO', is not supported."},
        {"VYNSERVICE(\"CMDX\")", "'CMDX', is not supported."},
        {"VYNSERVICE(\"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345\")", "'ABCDEFGHIJKLMNOPQRSTUVWXYZ01234', selector too long"},
        {"VYNSERVICE(\"SLEEP\", \"x\")", "SLEEP duration must be greater than 0 milliseconds."},
        {"VYNSERVICE(\"SLEEP\", \"15001\")", "SLEEP duration greater than 15000 milliseconds not allowed."},
        {"VYNSERVICE(\"SLEEP\")", "SLEEP requires one parameter"},
        {"VYNSERVICE(\"VPUT\", \"A\")", "VPUT requires two parameters"},
        {"VYNSERVICE(\"VGET\", \"\")", "VGET requires one parameter"},
        {"VYNSERVICE(\"DIALOG\")", "DIALOG requires one parameter"},
        {"VYNSERVICE(\"QUERY\", \"\")", "VYNService, QUERY, requires selector."},
        {"VYNSERVICE(\"QUERY\", \"FOO\")", "VYNService, QUERY, 'FOO', is not supported."},
        {"VYNSERVICE(\"QUERY\", \"ENVVAR\")", "VYNservice, QUERY, ENVVAR, requires var name."},
        {"VYNSERVICE(\"SET\", \"TITLE\")", "VYNservice, SET, 'TITLE', requires value"},
        {"VYNSERVICE(\"SET\", \"foo\", \"x\")", "VYNservice, SET, 'foo' not supported."},
        {"VYNSERVICE(\"SET\", \"LINE_DATA\", \"x\")",
         "VYNSERVICE, SET, LINE_DATA, can not set line contents when no task active."},
    };
    // Messages are emptied for each row and then compared as one joined text, so a second,
    // unexpected message would fail the row. OUT becomes "on" only if the macro went on past the
    // refused call; had it stopped there, the dash would remain.
    for (const Msg& m : msgs) {
        Ui().messages.clear();
        EXPECT_EQ(r.Run(std::string(m.call) + "; " PUT("\"on\"")), "") << m.call;
        EXPECT_EQ(r.Out(), "on") << m.call;
        EXPECT_EQ(UiMessagesJoined(), m.message) << m.call;
    }
    // An empty selector answers empty and says nothing.
    Ui().messages.clear();
    EXPECT_EQ(r.Run(PUT("STRCOMPOSE(VYNSERVICE(\"\"), \"|\")")), "");
    EXPECT_EQ(r.Out(), "|");
    EXPECT_TRUE(Ui().messages.empty());

    // History entries, newest first; ZRECORDMACCMDS records CMD lines only when exactly TRUE.
    for (int i = 0; i < VYN_HISTORY_ENTRIES; i++) t.s->commandHistory[i] = nullptr;
    // The history slots are set to point straight into these two strings, so both have to stay
    // alive and unchanged until the slots are cleared.
    std::string h1 = "newest", h2 = "older";
    t.s->commandHistory[0] = &h1[0];
    t.s->commandHistory[1] = &h2[0];
    EXPECT_EQ(r.Run(PUT("STRCOMPOSE(VYNSERVICE(\"VGET\", \"ZPCMDHISTORY.1\"), VYNSERVICE(\"VGET\", \"ZPCMDHISTORY.2\"), "
                        "VYNSERVICE(\"VGET\", \"ZPCMDHISTORY.33\"), VYNSERVICE(\"VGET\", \"ZPCMDHISTORY.0\"))")),
              "");
    // ZPCMDHISTORY counts from 1, so .1 reads slot 0 and .2 reads slot 1. The numbers 33 and 0 add
    // nothing to the answer and raise no error.
    EXPECT_EQ(r.Out(), "newestolder");
    // The session does not own these strings, so its slots must not go on pointing at them once
    // the test ends.
    t.s->commandHistory[0] = t.s->commandHistory[1] = nullptr;

    // VPERSIST marks the variable; VDELETE takes the mark away again.
    EXPECT_EQ(r.Run("VYNSERVICE(\"VPERSIST\", \"KEEPME\");"), "");
    // This call would also create a missing variable, so a pointer alone proves nothing about
    // VPERSIST; the persistent flag does.
    SessionVar* v = VarFindOrCreate(t.s, "KEEPME");
    ASSERT_TRUE(v);
    EXPECT_TRUE(v->persistent);
    EXPECT_EQ(r.Run("VYNSERVICE(\"VDELETE\", \"KEEPME\");"), "");
    // Reads through the pointer taken before VDELETE, so the test relies on the variable's record
    // staying in place after the delete, with just its mark gone.
    EXPECT_FALSE(v->persistent);

    // MACRO queues its line for after the run; DIALOG answers by the runner's result.
    Ui().posted.clear();
    EXPECT_EQ(r.Run("VYNSERVICE(\"MACRO\", \"later 1\"); VYNSERVICE(\"MACRO\");"), "");
    // Exactly one entry: the second MACRO call, which has no line, queues nothing.
    EXPECT_EQ(Ui().posted, (std::vector<std::string>{"later 1"}));
    char posted[64];
    ASSERT_TRUE(t.s->postedCommands.head) << "the posted line is a copy kept by the session";
    // Takes the line by the value that was posted with it, copies it into the buffer and removes
    // it from the session's list, which is empty afterwards.
    EXPECT_EQ(PostedCommandTake(t.s, Ui().postedAt[0], posted, sizeof posted), 0);
    EXPECT_STREQ(posted, "later 1");
    EXPECT_FALSE(t.s->postedCommands.head);
    // One result is used up by each DIALOG call, in order: 0 answers OK, 3 CANCEL, 4 ERROR and 1
    // HELP.
    Ui().dialogResults = {0, 3, 4, 1};
    EXPECT_EQ(r.Run(PUT("STRCOMPOSE(VYNSERVICE(\"DIALOG\", \"D\"), VYNSERVICE(\"DIALOG\", \"D\"), VYNSERVICE(\"DIALOG\", \"D\"), "
                        "VYNSERVICE(\"DIALOG\", \"D\"))")),
              "");
    EXPECT_EQ(r.Out(), "OKCANCELERRORHELP");

    // Encryption keys: a macro can hand one to a dialog, never read it back or make it persistent,
    // and none is left behind by a dialog.
    Ui().messages.clear();
    Ui().dialogResults.clear();
    // Plays a user who types a key into the dialog and then leaves it with 3, the result answered
    // as CANCEL above. The key has to disappear even so.
    Ui().onDialog = [](SessionContext* s, const char*) {
        VarPut(s, "Decrypt.Key", "typedsecret");
        return 3;
    };
    EXPECT_EQ(r.Run("VYNSERVICE(\"VPUT\", \"Encrypt.Key\", \"secret12\");\n"
                    "VYNSERVICE(\"VPERSIST\", \"Encrypt.Key\");\n" PUT("VYNSERVICE(\"VGET\", \"encrypt.key\")")),
              "");
    EXPECT_EQ(r.Out(), "");
    // The VPUT itself brings no message. VGET is refused although the name is written in another
    // case, so key names are matched without regard to case.
    EXPECT_EQ(UiMessagesJoined(), "VPERSIST, 'Encrypt.Key' holds an encryption key: it is never saved. | "
                                  "VGET, 'encrypt.key' holds an encryption key: it is not given to macros.");
    EXPECT_FALSE(VarFindOrCreate(t.s, "Encrypt.Key")->persistent);
    EXPECT_EQ(r.Run("VYNSERVICE(\"DIALOG\", \"Decrypt\");"), "");
    EXPECT_STREQ(VarGet(t.s, "Decrypt.Key"), "");
    // Encrypt.Key was put by the previous run and the dialog shown was Decrypt, yet it is cleared
    // as well: a dialog's end wipes both keys, not just its own.
    EXPECT_STREQ(VarGet(t.s, "Encrypt.Key"), "");
    // The hook would otherwise run for dialogs of later tests as well.
    Ui().onDialog = nullptr;
}

TEST(RuntimeQuery, AnswersAndSetsOnAnOpenEdit) {
    // The first record has three trailing blanks, which the LINE_DATA and LINE_LENGTH answers
    // leave out: 10 characters, not 13. The third is longer than a QUERY answer can be.
    OpenEdit o({"Alpha beta   ", "second", std::string(2000, 'z')});
    // Works in the edit's own session, so the macros see that edit as the active task.
    Runner r(o.t.s, o.t.dir);
    o.e->cursorRow = 2;  // row 1 shows Top of File, row 2 the first record
    // The line prefix comes before the data on the screen, so with the view not scrolled the data
    // column is cursorCol less prefixWidth, here 3.
    o.e->cursorCol = o.e->prefixWidth + 3;
    // Puts the answer of one QUERY, with its argument if there is one, into OUT and returns it.
    // The cursor and other edit state changed through o.e between calls are what the next query
    // answers from.
    auto q = [&](const char* selector, const char* arg = nullptr) {
        std::string call = std::string("VYNSERVICE(\"QUERY\", \"") + selector + "\"" +
                           (arg ? std::string(", \"") + arg + "\"" : "") + ")";
        EXPECT_EQ(r.Run("VYNSERVICE(\"VPUT\", \"OUT\", " + call + ");"), "") << selector;
        return r.Out();
    };
    EXPECT_EQ(q("CONTEXT"), "EDIT");
    EXPECT_EQ(q("LINE_DATA"), "Alpha beta");
    EXPECT_EQ(q("LINE_DATA_RAW"), "Alpha beta");
    EXPECT_EQ(q("LINE_LENGTH"), "10");
    EXPECT_EQ(q("LINE_NUMBER"), "1");
    EXPECT_EQ(q("LINE_COUNT"), "3");
    EXPECT_EQ(q("HEX_CODE", "1"), "41");
    EXPECT_EQ(q("HEX_CODE", "0"), "??");
    EXPECT_EQ(q("HEX_CODE", "10"), "61");
    EXPECT_EQ(q("HEX_CODE", "11"), "??");
    EXPECT_EQ(q("COL_NUMBER"), "3");
    EXPECT_EQ(q("CURSOR_ROW"), "2");
    EXPECT_EQ(q("FILEMODIFIED"), "FALSE");
    EXPECT_EQ(q("FILESPEC"), o.t.Path("a.txt"));
    EXPECT_EQ(q("TASK_COUNT"), "1");
    EXPECT_EQ(q("SELECT_MODE"), "NONE");
    EXPECT_EQ(q("SELECT_END_COL"), "0");
    EXPECT_EQ(q("XSTATUS", "2"), "FALSE");
    EXPECT_EQ(q("LINE_LABEL", "2"), "");
    EXPECT_EQ(q("LINE_LABEL", "0"), "NO TASK ACTIVE");
    VarPut(o.t.s, "ZFONT.EDIT", "Courier New,10,400");
    EXPECT_EQ(q("FONT_FACE"), "Courier New");
    // The font variable is split at its first comma only, so the size answer still carries the
    // weight: "10,400".
    EXPECT_EQ(q("FONT_SIZE"), "10,400");
    EXPECT_EQ(q("ROWS"), "20");
    EXPECT_EQ(q("CAPS"), "FALSE");
    // COLS as the status line shows it; the Home key's saved place is answered once, then 0.
    char range[16];
    // The expected text comes from the same call the status line uses, so no window width is fixed
    // in the test. The check that follows keeps two empty texts from passing as equal.
    CallStatusColRange(o.e, range);
    ASSERT_STRNE("", range);
    EXPECT_EQ(q("COLS"), range);
    o.e->rememberedRecord = 2;
    o.e->rememberedCol = 5;
    EXPECT_EQ(q("LAST_LINE_NUMBER"), "2");
    // Reading the line number clears just that half of the saved place; the column is still 5 when
    // it is asked for next.
    EXPECT_EQ(q("LAST_LINE_NUMBER"), "0");
    EXPECT_EQ(q("LAST_COL_NUMBER"), "5");
    EXPECT_EQ(q("LAST_COL_NUMBER"), "0");
    // SET moves the cursor: to a data column of the cursor line, to a row (the last at most).
    EXPECT_EQ(r.Run("VYNSERVICE(\"SET\", \"COL_NUMBER\", \"7\");"), "");
    EXPECT_EQ(q("COL_NUMBER"), "7");
    // Column 7 of "Alpha beta" is the b, 62 in hex, which shows that the cursor really moved in
    // the data.
    EXPECT_EQ(q("HEX_CODE", "7"), "62");
    EXPECT_EQ(r.Run("VYNSERVICE(\"SET\", \"CURSOR_ROW\", \"500\");"), "");
    // Row 500 is brought down to the last of the 20 rows and not refused, whereas row 0 is refused
    // below.
    EXPECT_EQ(q("CURSOR_ROW"), "20");
    Ui().messages.clear();
    o.e->cursorRow = 2;
    EXPECT_EQ(r.Run("VYNSERVICE(\"SET\", \"CURSOR_ROW\", \"0\"); VYNSERVICE(\"SET\", \"COL_NUMBER\", \"x\");"), "");
    // Text that is no number counts as 0, so "x" gets the refusal for column 0. Both messages come
    // from one run: the first refusal does not end the macro.
    EXPECT_EQ(UiMessagesJoined(), "VYNSERVICE, SET, CURSOR_ROW, can not set cursor row to 0 | "
                                  "VYNSERVICE, SET, COL_NUMBER, can not set data column to 0");
    o.e->cursorRow = 20;  // a row past the file's end shows no line
    Ui().messages.clear();
    EXPECT_EQ(r.Run("VYNSERVICE(\"SET\", \"COL_NUMBER\", \"3\");"), "");
    EXPECT_EQ(UiMessagesJoined(), "VYNSERVICE, SET, COL_NUMBER, must be on data line when setting data column.");
    o.e->cursorRow = 2;
    // A long line answers its first 1023 characters with a message.
    Ui().messages.clear();
    o.e->cursorRow = 4;
    EXPECT_EQ(q("LINE_DATA").size(), 1023u);
    EXPECT_EQ(UiMessagesJoined(), "VYNservice: max length allowed for QUERY result is 1023 characters");

    // SET LINE_DATA: replaces the line, marks the file modified, and UNDO takes it back.
    o.e->cursorRow = 3;
    EXPECT_EQ(r.Run("VYNSERVICE(\"SET\", \"LINE_DATA\", \"changed\");"), "");
    LineRecord* l = o.Data(2);
    // Compares by textLength, so the check does not depend on the record's text ending in a zero
    // byte.
    EXPECT_EQ(std::string((const char*)l->Text(), l->textLength), "changed");
    EXPECT_TRUE(o.e->modified);
    o.Cmd("UNDO");
    // Looks the record up again so that the check does not rest on the old record having survived
    // UNDO.
    l = o.Data(2);
    EXPECT_EQ(std::string((const char*)l->Text(), l->textLength), "second");
    // Longer than the maximum record length: refused, the line kept.
    Ui().messages.clear();
    ASSERT_TRUE(o.e->profile);
    // The limit is lowered to 20 for a single run, so that 21 characters are one too many, and is
    // then put back for the rest of the test.
    int32_t kept = o.e->profile->MaxRecLen;
    o.e->profile->MaxRecLen = 20;
    EXPECT_EQ(r.Run("VYNSERVICE(\"SET\", \"LINE_DATA\", STRGENSTR(\"q\", 21));"), "");
    o.e->profile->MaxRecLen = kept;
    EXPECT_EQ(std::string((const char*)o.Data(2)->Text(), o.Data(2)->textLength), "second");
    EXPECT_NE(UiMessagesJoined().find("maximum record length"), std::string::npos) << UiMessagesJoined();
    // The Top of File line is no data line.
    Ui().messages.clear();
    o.e->cursorRow = 1;
    EXPECT_EQ(r.Run("VYNSERVICE(\"SET\", \"LINE_DATA\", \"x\");"), "");
    EXPECT_EQ(UiMessagesJoined(), "VYNSERVICE, SET, LINE_DATA, can not set contents of non-data line.");
    // Browse is never changed.
    o.e->cursorRow = 2;
    o.e->mode = 'B';
    // Cleared because the earlier edits may have left it set; the check below then speaks for this
    // SET alone.
    o.e->modified = 0;
    Ui().messages.clear();
    EXPECT_EQ(q("CONTEXT"), "BROWSE");
    EXPECT_EQ(r.Run("VYNSERVICE(\"SET\", \"LINE_DATA_RAW\", \"x\");"), "");
    EXPECT_FALSE(o.e->modified);
    EXPECT_EQ(UiMessagesJoined(), "VYNSERVICE, SET, LINE_DATA, can not change a file opened in Browse.");
    // The fixture opened an edit, so its mode is put back before it is destroyed.
    o.e->mode = 'E';
}

TEST(RuntimeDll, RegistersAndCallsEntryPoints) {
    TestSession t;
    Runner r(t.s, t.dir);
    // A registration with nothing wrong in it, kept for the check of the option: its refusal there
    // can come only from DLL calls being turned off.
    const char* reg = "n = DLLEPREGISTER(\"vyntestep.dll\", \"Args0\", \"TRUE\", 0);\n";
    // In the first row Args2, Args3 and Args2 again answer 1, 2 and 1: the same DLL and entry
    // point give the same handle, even with other return and count values. Each run starts with an
    // empty registry, or else handle 2, filled by the first row, would not be NULL in the later
    // row that calls it.
    std::vector<Case> cases = {
        {"n = DLLEPREGISTER(\"vyntestep.dll\", \"Args2\", \"TRUE\", 2);\nu = DLLEPREGISTER(\"vyntestep.dll\", \"Args3\", "
         "\"TRUE\", 3);\ns = DLLEPREGISTER(\"vyntestep.dll\", \"Args2\", \"FALSE\", 5);\n" PUT("STRCOMPOSE(n, u, s)"),
         "121", ""},
        {"n = DLLEPREGISTER(\"vyntestep.dll\", \"Args2\", \"TRUE\", 2);\n" PUT("DLLEPCALL(n, \"a\", \"b\")"), "a+b", ""},
        {"n = DLLEPREGISTER(\"no-such-vyn.dll\", \"Args2\", \"TRUE\", 2);", "-", "RUNTIME: DLL not found"},
        {"n = DLLEPREGISTER(\"vyntestep.dll\", \"Nope\", \"TRUE\", 2);", "-", "RUNTIME: DLL found but entrypoint not found"},
        {"n = DLLEPREGISTER(\"vyntestep.dll\", \"Args2\", \"true\", 2);", "-",
         "RUNTIME: 'returns' parm must be 'TRUE' or 'FALSE'"},
        {"n = DLLEPREGISTER(\"vyntestep.dll\", \"Args2\", \"TRUE\");", "-",
         "RUNTIME: four parameters required, P1=DLL-name, P2=EP-name, P3=return-bool, P4=parm-count"},
        {PUT("STRCOMPOSE(DLLEPREGISTER(\"\", \"x\", \"TRUE\", 1), \"|\")"), "|", ""},
        {"DLLEPCALL();", "-", "RUNTIME: one parameter required, P1=DLL-entrypoint-handle (see DllEpRegister)"},
        {"DLLEPCALL(0);", "-", "RUNTIME: invalid DLL entrypoint handle value"},
        {"DLLEPCALL(-1);", "-", "RUNTIME: invalid DLL entrypoint handle value"},
        {"DLLEPCALL(40);", "-", "RUNTIME: invalid DLL entrypoint handle value"},
        {"n = DLLEPREGISTER(\"vyntestep.dll\", \"Args0\", \"TRUE\", 0);\nDLLEPCALL(2);",
         "-", "RUNTIME: DLL entrypoint handle refers to NULL entrypoint"},
        {"n = DLLEPREGISTER(\"vyntestep.dll\", \"Args2\", \"TRUE\", 2);\nDLLEPCALL(n, \"a\");", "-",
         "RUNTIME: number of parms passed does not match DLL entrypoint registry entry"},
        {"n = DLLEPREGISTER(\"vyntestep.dll\", \"Args2\", \"TRUE\", 9);\nDLLEPCALL(n, 1, 2, 3, 4, 5, 6, 7, 8, 9);", "-",
         "RUNTIME: number of parms passed does not match DLL entrypoint registry entry"},
        {"n = DLLEPREGISTER(\"vyntestep.dll\", \"Args1\", \"FALSE\", 1);\n" PUT("STRCOMPOSE(DLLEPCALL(n, \"a\"), \"|\")"),
         "|", ""},
        {"n = DLLEPREGISTER(\"vyntestep.dll\", \"Nothing\", \"TRUE\", 0);\n" PUT("STRCOMPOSE(DLLEPCALL(n), \"|\")"), "|",
         ""},
        {"n = DLLEPREGISTER(\"vyntestep.dll\", \"LongText\", \"TRUE\", 0);\n" PUT("STRLEN(DLLEPCALL(n))"), "1023", ""},
    };
    RunCases(r, cases);
    // Every count from 0 to 8.
    for (int k = 0; k <= 8; k++) {
        // For k = 2 args becomes , "t1", "t2" and the answer wanted is t1+t2. With no arguments at
        // all the entry point answers "none".
        std::string args, want = k ? "" : "none";
        for (int i = 1; i <= k; i++) {
            args += ", \"t" + std::to_string(i) + "\"";
            want += (i > 1 ? "+t" : "t") + std::to_string(i);
        }
        std::string source = "n = DLLEPREGISTER(\"vyntestep.dll\", \"Args" + std::to_string(k) + "\", \"TRUE\", " +
                             std::to_string(k) + ");\n" PUT("DLLEPCALL(n" + args + ")");
        EXPECT_EQ(r.Run(source), "") << k;
        EXPECT_EQ(r.Out(), want) << k;
    }
    // The 33rd distinct registration is refused (names are compared exactly: case makes them distinct).
    const char* names[] = {"vyntestep.dll", "VYNTESTEP.DLL", "Vyntestep.dll", "vyntestep.DLL"};
    std::string many;
    // Each of the four spellings is paired with Args0 to Args8, nine apiece, so i = 32 gives the
    // fourth spelling with Args5 and no pair repeats. They all go into one run, since
    // registrations do not carry over to the next.
    for (int i = 0; i < 33; i++)
        many += std::string("n = DLLEPREGISTER(\"") + names[i / 9] + "\", \"Args" + std::to_string(i % 9) + "\", \"TRUE\", 0);\n";
    EXPECT_EQ(r.Run(many), "RUNTIME: DLL entrypoint registry full");
    // The option turns DLL calls off.
    VarPut(t.s, "ZMACRO.DLLCALLS", "FALSE");
    EXPECT_EQ(r.Run(reg), "RUNTIME: DLL calls are turned off (option ZMACRO.DLLCALLS)");
    // Calls have to be allowed again here, or the last check would get the option's refusal and
    // not the one for a missing DLL.
    VarPut(t.s, "ZMACRO.DLLCALLS", "");
    // A DLL only in the current directory is not found by its bare name.
    char exe[MAX_PATH];
    GetModuleFileNameA(nullptr, exe, MAX_PATH);
    std::string dll = exe;
    // Keeps the program's folder with its final backslash; the test DLL lies beside the test
    // program.
    dll = dll.substr(0, dll.rfind('\\') + 1) + "vyntestep.dll";
    // The copy has to succeed: without the file in the folder, "DLL not found" would be answered
    // for the wrong reason.
    ASSERT_TRUE(CopyFileA(dll.c_str(), t.Path("vyncwdonly.dll").c_str(), FALSE));
    char cwd[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, cwd);
    SetCurrentDirectoryA(t.dir.c_str());
    // The current directory belongs to the whole process, so the result is stored and the old
    // directory restored before anything is checked.
    std::string error = r.Run("n = DLLEPREGISTER(\"vyncwdonly.dll\", \"Args0\", \"TRUE\", 0);");
    SetCurrentDirectoryA(cwd);
    EXPECT_EQ(error, "RUNTIME: DLL not found");
}
