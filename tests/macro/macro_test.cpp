// The macro language: sources run through MacroRun, their values and their exact error lines; and
// a macro queued to run after the current run (QUEUEMACRO's refusals in a screen's words, the line
// queued in place of an earlier one, its run once with the queue empty after it).
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/calls.h"
#include "core/edition.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "macro/macro.h"
#include "macro/macrorun.h"
#include "macro/service.h"
#include "support/ui_script.h"

namespace {

// A global, since the command hook receives just a session and a line and has nowhere to take a
// fixture from. MacroTest's constructor empties it, so a test that builds a fixture per case finds
// only that case's commands.
std::vector<std::string> g_commands;  // command lines the macro driver ran

// Notes the line and reports success without carrying anything out, so the edit, mergemsg and
// browse commands of an error display can be compared as text.
int RecordCommand(SessionContext*, const char* line) {
    g_commands.push_back(line);
    return 0;
}

// A session whose macro path and temporary path are the same folder, so the source T.C and the
// error file VYNerrmsg.txt lie side by side. Tests make it as a local object rather than through
// TEST_F, which lets a loop build a fresh one for each case.
struct MacroTest : TestSession {
    MacroTest() {
        g_commands.clear();
        VarPut(s, "ZPATH.MACROS", dir.c_str());
        VarPut(s, "ZPATH.TEMP", dir.c_str());
        // This setting chooses how errors are displayed: with this value the source is edited and
        // the messages merged into it, with NewSessionCascade the error file is browsed.
        VarPut(s, "ZEDIT.NEWEDITS", "KeepInCurrentSession");
        // Set during construction, so a test that wants a hook of its own must assign it after the
        // fixture exists, as the test of a macro that runs itself does.
        g_calls.pcmdExecute = RecordCommand;
    }
    // This body runs before the TestSession part is destroyed, so the macro root is freed while
    // its session still exists. The input hook is cleared because some tests install one with
    // counters of their own, which a later test's run would otherwise go on calling.
    ~MacroTest() {
        MacroRootFree(s);
        g_ui.busyInputTake = nullptr;
    }

    // Runs the source as macro T with the argument tail; the error lines of the run with the
    // source's path shortened to its file name, "" when it ran without error.
    std::string Run(const std::string& source, const std::string& tail = "") {
        FileWrite(Path("T.C"), source);
        // The error file of an earlier run has to go first, because Errors() takes a missing file
        // to mean a run without error. On a first run there is nothing to delete and the failure
        // does no harm.
        DeleteFileA(Path("VYNerrmsg.txt").c_str());
        // The return value is dropped, as the callers judge the run by its error file. With no
        // tail the line is "t " with a blank at its end.
        MacroRun(s, ("t " + tail).c_str());
        return Errors();
    }
    std::string Errors() {
        // Only a name that does not exist gives "". A folder of that name passes this check, and
        // FileRead then yields "<missing>", which the test of an error file that cannot be made
        // expects.
        if (GetFileAttributesA(Path("VYNerrmsg.txt").c_str()) == INVALID_FILE_ATTRIBUTES) return "";
        std::string text = FileRead(Path("VYNerrmsg.txt"));
        std::string prefix = Path("");
        // Erases the session's folder wherever it occurs, not just at the start, since the
        // source's path stands both on the first line and before each position. A source in a
        // subfolder keeps that part, as in "work\D.C(4,7)". The loop ends only because the prefix
        // is not empty.
        for (size_t at; (at = text.find(prefix)) != std::string::npos;) text.erase(at, prefix.size());
        return text;
    }
    // The value of an expression after the statements: assigned to a BOOL, whose refusal shows it.
    std::string Value(const std::string& statements, const std::string& expr, const std::string& decls = "") {
        // A result of TRUE or FALSE would be accepted by the BOOL and leave nothing to read, so
        // conditions are tested by setting a string to "T" or "F" instead. The ready-made
        // variables n, m, s, u, b and c come first, then the caller's declarations, then the
        // statements.
        std::string errors = Run("BOOL shown;\nvoid main(void) {\nint n; int m; char *s; char *u; BOOL b; BOOL c;\n" +
                                 decls + "\n" + statements + "\nshown = " + expr + ";\n}\n");
        // For a value of 20 the file ends in "\n\n'20' is not allowed\n". Adding 3 to the opening
        // position skips two newlines and the quote. The end is searched from the back, so quotes
        // inside the value do not cut it short.
        size_t open = errors.find("\n\n'");
        size_t close = errors.rfind("' is not allowed");
        if (open == std::string::npos || close == std::string::npos) return "no value: " + errors;
        return errors.substr(open + 3, close - open - 3);
    }
};

// Operators apply from left to right with no precedence: 2 + 3 * 4 is (2 + 3) * 4 = 20, and n += 2
// * 3 with n at 5 is (5 + 2) * 3 = 21. Conditions group from the right, so 1 == 2 && 1 == 2 || 1
// == 1 is false && (false || true), which is false. Integer addition wraps at 32 bits.
TEST(MacroValues, ArithmeticConditionsAndTypes) {
    MacroTest t;
    struct Case {
        const char* statements;
        // Placed after "shown =" as it stands, so it has to be something the macro language
        // accepts on the right of an assignment.
        const char* expr;
        const char* value;
    } cases[] = {
        {"", "2 + 3 * 4", "20"},
        {"", "2 + (3 * 4)", "14"},
        {"n = 7 / 2;", "n", "3"},
        {"", "-7 / 2", "-3"},
        {"", "-7 % 2", "-1"},
        {"", "(-5) + 1", "-4"},
        {"", "2147483647 + 1", "-2147483648"},
        {"n = \"12abc\" + 1;", "n", "13"},
        {"n = \"abc\" * 2;", "n", "0"},
        {"n = \" 42\";", "n", "42"},
        {"n = \"+42\";", "n", "42"},
        {"n = \"-007\";", "n", "-007"},
        {"n = \"12 apples\";", "n", "12"},
        {"n = 5; n += 2 * 3;", "n", "21"},
        {"n = 5; n++; ++n; n--;", "n", "6"},
        {"s = \"ab\" \"cd\";", "s", "abcd"},
        {"s = \"a\\tb\\x41\";", "s", "a\tbA"},
        {"s = \"x\"; u = s;", "RESULT", "x"},
        // && and || group from the right.
        {"s = \"F\"; if (1 == 1 || 1 == 2 && 1 == 2) s = \"T\";", "s", "T"},
        {"s = \"F\"; if (1 == 2 && 1 == 2 || 1 == 1) s = \"T\";", "s", "F"},
        // Comparisons: literals of digits as integers, variables by their type.
        {"s = \"F\"; if (10 > 9) s = \"T\";", "s", "T"},
        {"s = \"F\"; if (3 => 3) s = \"T\";", "s", "T"},
        {"s = \"F\"; if (\"10a\" > 9) s = \"T\";", "s", "F"},
        {"n = 10; m = 9; s = \"F\"; if (n > m) s = \"T\";", "s", "T"},
        {"s = \"10\"; u = \"9\"; if (s > u) s = \"T\";", "s", "10"},
        {"s = \"\"; u = \"F\"; if (s) u = \"T\";", "u", "F"},
        {"s = \"\"; u = \"F\"; if (!s) u = \"T\";", "u", "T"},
        {"n = 0; s = \"F\"; if (n) s = \"T\";", "s", "F"},
        {"n = 0; while (n < 3) n = n + 1;", "n", "3"},
        // switch: a clause without break takes in the labels after it.
        {"n = 3; s = \"-\"; switch (n) { case 1: s = \"1\"; break; case 3: s = \"3\"; break; default: s = \"d\"; break; }",
         "s", "3"},
        {"n = 5; s = \"-\"; switch (n) { default: s = \"d\"; break; case 1: s = \"1\"; break; }", "s", "-"},
        {"n = 7; s = \"-\"; switch (n) { case \"007\": s = \"7\"; break; }", "s", "7"},
        {"s = \"-1\"; u = \"-\"; switch (s) { case -1: u = \"m\"; break; }", "u", "m"},
        {"n = 1; s = \"\"; switch (n) { case 1: s = \"a\"; case 2: s = s + 0; s = \"ab\"; break; }", "s", "ab"},
        {"n = 2; s = \"-\"; switch (n) { case 1: s = \"a\"; case 2: s = \"b\"; break; }", "s", "-"},
        {"n = 2; s = \"-\"; switch (n) { case 1, 2, 3: s = \"x\"; break; }", "s", "x"},
    };
    // One fixture serves the whole table, as each run writes T.C anew and deletes the old error
    // file. A case that fails for another reason compares as "no value: " followed by its errors,
    // which shows the cause in the test output.
    for (const Case& c : cases) EXPECT_EQ(t.Value(c.statements, c.expr), c.value) << c.statements << " | " << c.expr;
    // A declaration list: each name its own variable, an initialiser run as a statement.
    EXPECT_EQ(t.Value("x = 5;", "x + y + z", "int x, y = 2, z;"), "7");
    // The star belongs to a single name, as in C, so q needs its own.
    EXPECT_EQ(t.Value("", "q", "char *p = \"x\", *q = \"y\";"), "y");
}

// fact(5) gives 120 only if each nested call has its own k and r, because r * k is worked out
// after the inner call has returned. The functions stand after main in the source, so the calls
// also show that a function may be used before its definition.
TEST(MacroValues, FunctionsArgumentsAndArrays) {
    MacroTest t;
    const char* functions =
        "int twice(int x) { return x * 2; }\n"
        "int fact(int k) { int r; if (k < 2) return 1; r = k - 1; r = fact(r); return r * k; }\n"
        "void noret(void) { RESULT = \"kept\"; }\n"
        "int konst(void) { int const c = 7; return c; }\n";
    // Reads the value out of the BOOL refusal as Value() does, but with a global array in the
    // source and an argument tail, which Value() does not offer. The search from the back matters
    // here: argv[3] is expected as 'd' with its own quotes.
    auto run = [&](const std::string& body, const std::string& tail = "") {
        std::string errors = t.Run("BOOL shown;\nchar *a[];\nvoid main(void) {\nint n; char *s;\n" + body +
                                       "\n}\n" + functions,
                                   tail);
        size_t open = errors.find("\n\n'");
        size_t close = errors.rfind("' is not allowed");
        return open == std::string::npos ? "no value: " + errors : errors.substr(open + 3, close - open - 3);
    };
    EXPECT_EQ(run("n = twice(21); shown = n;"), "42");
    EXPECT_EQ(run("n = fact(5); shown = n;"), "120");
    EXPECT_EQ(run("noret(); shown = RESULT;"), "kept");
    EXPECT_EQ(run("n = konst(); shown = n;"), "7") << "a local constant keeps its value in a call";
    // Three arguments make argc 4, since the first of them is argv[1]. A quoted group counts as
    // one argument and keeps its quotes, whether double or single.
    EXPECT_EQ(run("shown = argc;", "a \"b c\" 'd'"), "4");
    EXPECT_EQ(run("shown = argv[2];", "a \"b c\" 'd'"), "\"b c\"");
    EXPECT_EQ(run("shown = argv[3];", "a \"b c\" 'd'"), "'d'");
    // Forty words take 151 characters, within the 255 allowed for a tail, so the limit met here is
    // the number of arguments. argc stops at 32, the last element is argv[31] holding w31, and w32
    // to w40 are left out.
    std::string forty;
    for (int i = 1; i <= 40; i++) forty += "w" + std::to_string(i) + " ";
    EXPECT_EQ(run("shown = argc;", forty), "32");
    EXPECT_EQ(run("shown = argv[31];", forty), "w31");
    // Reading an element grows the array to it; the new elements are empty.
    EXPECT_EQ(run("s = a[3]; a[1] = \"x\"; shown = a[1] + a[2] + 5;"), "5");
    EXPECT_EQ(run("a[2] = \"two\"; n = 2; shown = a[n];"), "two");
}

// Positions are (line,column), counted from 1. An error at a name lies one column past its end: x
// at the start of a line gives 2, after a tab 3, and RESULT in "int RESULT;" gives 11. An error at
// an operator lies on the operator itself, so the / in "n = 2 / 0;" gives 7.
TEST(MacroErrors, CompileAndRunMessagesWithPositions) {
    MacroTest t;
    struct Case {
        const char* source;
        // The whole text that Run() returns, with "" for a source that runs without error.
        // Messages marked RUNTIME arise during execution, the others while the source is compiled.
        // Only the first error is reported: of two divisions by zero in a row, the table expects
        // just the earlier one.
        const char* errors;
    } cases[] = {
        {"void main(void) {\n  int n;\n  n = 1 / 0;\n}\n", "T.C\nT.C(3,9) RUNTIME: can not divide by zero\n"},
        {"void main(void) {\nint n; int m;\nn = -2147483647 - 1;\nm = 0 - 1;\nn = n / m;\n}\n",
         "T.C\nT.C(5,7) RUNTIME: result of division is beyond the integer range\n"},
        {"void main(void) {\nint n;\nn = \"4.2\";\n}\n",
         "T.C\nT.C(3,2) RUNTIME: type INT may only be set to an integer number\n"},
        {"void main(void) {\nBOOL b;\nb = \"true\";\n}\n",
         "T.C\nT.C(3,2) RUNTIME: BOOL can only be set to TRUE or FALSE\n\n'true' is not allowed\n"},
        {"void main(void) {\nBOOL a; BOOL b;\na = TRUE; b = FALSE;\nif (a > b) a = FALSE;\n}\n",
         "T.C\nT.C(4,7) RUNTIME: can not use '>' to compare boolean values\n"},
        {"void main(void) {\nint n;\nn = 1 - -5;\n}\n",
         "T.C\nT.C(3,9) RHS arithmetic operation must be string, variable, function call, or expression\n"},
        {"void main(void) {\nchar s;\n}\n", "T.C\nT.C(2,7) pointer to ('*') required with this var type\n"},
        {"void main(void) {\nint *n;\n}\n", "T.C\nT.C(2,7) pointer to ('*') not allowed with this var type\n"},
        {"void f() { }\n", "T.C\nT.C(1,8) expected VOID or TYPE and parameter\n"},
        {"void main(void) {\nx = 1;\n}\n", "T.C\nT.C(2,2) 'x' variable not declared\n"},
        {"void main(void) {\n\tx = 1;\n}\n", "T.C\nT.C(2,3) 'x' variable not declared\n"},
        {"void main(void) {\n\x80x = 1;\n}\n", "T.C\nT.C(2,2) 'x' variable not declared\n"},
        {"int main(void) {\nint a;\nreturn (a) + 1;\n}\n", "T.C\nT.C(3,12) expected semicolon\n"},
        {"const int x = 1;\nvoid main(void) { }\n", "T.C\nT.C(1,6) small 'C' does not handle this construction\n"},
        {"int main(void) {\n}\n", "T.C\nT.C(1,4) 'return(...)' expected but not found\n"},
        {"void main(void) {\nint n;\nn = 1 ^ 2;\n}\n",
         "T.C\nT.C(3,7) CARET operator (bitwise XOR) not supported in this implementation.\n"},
        {"void main(void) {\nchar *s;\ns = \"abc\"x;\n}\n",
         "T.C\nT.C(3,10) unexpected alphanumeric following quoted string.\n"},
        {"void main(void) {\n/* open /* nested */\n}\n", "T.C\nT.C(3,1) unexpected end of file\n"},
        {"void main(void) {\nnothere();\n}\n", "T.C\nT.C(2,8) RUNTIME: unknown function\n"},
        {"void f(int a) { }\nvoid main(void) { }\n", ""},
        {"void main(void) {\ng(1, 2);\n}\nvoid g(int a) { }\n",
         "T.C\nT.C(2,2) RUNTIME: more parms passed than required\n"},
        {"void main(void) {\nchar *a[];\na[99999999999] = \"x\";\n}\n",
         "T.C\nT.C(3,3) RUNTIME: array subscript 99999999999 exceeds the limit of 65535\n"},
        {"void main(void) {\nint n;\nn = 1;\nn = 2 / 0;\nn = 3 / 0;\n}\n",
         "T.C\nT.C(4,7) RUNTIME: can not divide by zero\n"},
        {"void main(void) {\n}\n}\n", "T.C\nT.C(3,1) '}' found without matching '{'\n"},
        {"int x;\nx = 1;\nvoid main(void) {\nint n;\nn = x / 0;\n}\n", "T.C\nT.C(5,7) RUNTIME: can not divide by zero\n"},
        {"void main(void) {\nint n;\nn = 2;\nbreak;\n}\n", "T.C\nT.C(4,6) 'break' found without preceding 'case'\n"},
        {"void main(void) {\nint n;\ncase 1: n = 2;\n}\n", "T.C\nT.C(3,5) CASE found but no SWITCH pending.\n"},
        {"void main(void) {\nint n;\nn = 1; for\n}\n", "T.C\nT.C(3,11) small 'C' does not handle this construction\n"},
        {"void main(void) {\nint n; char *s;\nn = s + 1;\n}\n", "T.C\nT.C(3,7) RUNTIME: can not do arithmetic on null value\n"},
        {"void main(void) {\nint a; int b;\nif ((a == 1) && b) a = 2;\n}\n", "T.C\nT.C(3,14) missing right parenthesis ')'\n"},
        {"void main(void) {\nint a[]; int i;\na[i+1]++;\n}\n", "T.C\nT.C(3,7) variable expected before operation\n"},
        {"void main(void) {\nint n;\nswitch (n) { case 1,2,3,4,5,6,7,8,9,10,11: break; }\n}\n",
         "T.C\nT.C(3,40) too many CASE values\n"},
        {"void main(void) {\nf(a);\n}\nvoid f(char *p) { }\nchar *a[];\n", "T.C\nT.C(2,4) 'a' variable not declared\n"},
        {"char *a[];\nvoid main(void) {\nf(a);\n}\nvoid f(char *p) { }\n",
         "T.C\nT.C(3,4) Not allowed to pass arrays to user written functions.\n"},
        {"int n;\nvoid main(int n) { }\n", "T.C\nT.C(2,16) Parameter variable 'n' is duplicate of global variable.\n"},
        {"void main(void) {\nint RESULT;\n}\n", "T.C\nT.C(2,11) Local variable 'RESULT' is duplicate of global variable.\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(t.Run(c.source), c.errors) << c.source;
}

TEST(MacroErrors, RecursionLimits) {
    MacroTest t;
    // A function with locals: 15 nested calls at once, the 16th refused.
    const char* recurse = "void main(void) {\nint n;\nn = down(%d);\n}\nint down(int k) {\nint r;\nif (k > 0) {\n"
                          "r = k - 1;\nr = down(r);\n}\nreturn k;\n}\n";
    char source[400];
    snprintf(source, sizeof source, recurse, 14);
    EXPECT_EQ(t.Run(source), "");
    snprintf(source, sizeof source, recurse, 15);
    EXPECT_EQ(t.Run(source), "T.C\nT.C(9,9) RUNTIME: stack overflow, check for recursion or circularity.\n");
    // Without locals the 64 status words are the limit.
    EXPECT_EQ(t.Run("void main(void) { f(); }\nvoid f(void) { if (1 == 1) { f(); } }\n"),
              "T.C\nT.C(2,18) RUNTIME: out of PSWs, look for infinite recursion or circularity\n");
}

// With the limit of 8 named in the message, the outer run is the first level, the first seven
// commands start levels two to eight, and the eighth command is refused. The count of commands
// therefore equals MACRO_NEST_MAX.
TEST(MacroErrors, AMacroThatRunsItselfThroughACommandIsStoppedWithItsLine) {
    // It ended with "(0,0) RUNTIME: out of PSWs" naming no source, and its error display opened a
    // File List of the working directory.
    MacroTest t;
    // Static, because a lambda without captures can reach it then. It is set to 0 separately,
    // since the initial value would not come back if the test were repeated in one process.
    static int runs;
    runs = 0;
    // Only the line "t" starts the macro again. Other lines go to RecordCommand, so the commands
    // of the error display can still be checked below. It returns 0 even when the inner run was
    // refused, so the outer runs see a command that succeeded.
    g_calls.pcmdExecute = [](SessionContext* s, const char* line) {
        if (strcmp(line, "t") != 0) return RecordCommand(s, line);
        runs++;
        MacroRun(s, line);
        return 0;
    };
    FileWrite(t.Path("T.C"), "void main(void) {\nint n;\nn = 1;\nVYNSERVICE(\"CMD\", \"t\");\n}\n");
    EXPECT_EQ(MacroRun(t.s, "t"), 0);
    EXPECT_EQ(runs, MACRO_NEST_MAX);
    EXPECT_EQ(t.Errors(), "T.C\nT.C(4,11) RUNTIME: macro not run: t; macros run one inside another through commands "
                          "more than 8 deep, look for a macro that runs itself\n");
    // One set of commands for the whole nest: the refusal is displayed once, not again at each
    // level on the way out.
    EXPECT_EQ(g_commands, (std::vector<std::string>{"edit \"" + t.Path("T.C") + "\"",
                                                    "mergemsg \"" + t.Path("VYNerrmsg.txt") + "\"",
                                                    "top;locate special"}));
    EXPECT_TRUE(Ui().messages.empty()) << UiMessagesJoined();
}

TEST(MacroErrors, ExpressionsAreBoundedInDepthAndLength) {
    MacroTest t;
    // The first parenthesis stands in column 5, so the error in column 68 is at the 64th.
    std::string parens = "void main(void) {\nint n;\nn = " + std::string(70, '(') + "1" + std::string(70, ')') + ";\n}\n";
    EXPECT_EQ(t.Run(parens), "T.C\nT.C(3,68) expression nested too deeply\n");
    std::string calls = "void main(void) {\nint n;\nn = 0";
    for (int i = 0; i < 40; i++) calls += "+\nf(1";
    calls += std::string(40, ')') + ";\n}\nint f(int k) { return k; }\n";
    EXPECT_EQ(t.Run(calls), "T.C\nT.C(35,3) expression nested too deeply\n");
    std::string sums = "void main(void) {\nint n;\nn = 0";
    for (int i = 0; i < 1001; i++) sums += "\n+ 1";
    EXPECT_EQ(t.Run(sums + ";\n}\n"), "T.C\nT.C(1004,1) expression has too many operators\n");
    std::string ifs = "void main(void) {\nint n;\n";
    for (int i = 0; i < 70; i++) ifs += "if (n == 0)\n";
    EXPECT_EQ(t.Run(ifs + "n = 1;\n}\n"), "T.C\nT.C(67,3) statements nested too deeply\n");
    // The largest sum allowed, exactly 1000 operators. The BOOL refusal at the end is wanted: it
    // shows that the expression compiled and that all the additions were carried out.
    std::string most = "void main(void) {\nBOOL b;\nint n;\nn = 0";
    for (int i = 0; i < 1000; i++) most += "\n+ 1";
    EXPECT_EQ(t.Run(most + ";\nb = n;\n}\n"),
              "T.C\nT.C(1005,2) RUNTIME: BOOL can only be set to TRUE or FALSE\n\n'1000' is not allowed\n");
}

TEST(MacroRun, FindsSourcesBesideWhatIsShownThenAlongTheMacroPath) {
    MacroTest t;
    // The same macro on the macro path and beside the edited file, each failing at its own line.
    CreateDirectoryA(t.Path("work").c_str(), nullptr);
    // This folder holds no D.C. Made the current one, it lets the search without a task pass
    // through it and go on to the macro path.
    CreateDirectoryA(t.Path("elsewhere").c_str(), nullptr);
    FileWrite(t.Path("D.C"), "void main(void) {\nint n;\nn = 1 / 0;\n}\n");
    FileWrite(t.Path("work\\D.C"), "void main(void) {\nint n;\n\nn = 2 / 0;\n}\n");
    VarPut(t.s, "ZDSNPATH", (t.Path("work") + "\\").c_str());
    char cwd[MAX_PATH];
    // The current folder belongs to the whole process, so it is kept here and put back at the end
    // of the test. Otherwise later tests would start in this test's folder.
    GetCurrentDirectoryA(sizeof cwd, cwd);
    SetCurrentDirectoryA(t.Path("elsewhere").c_str());
    const struct {
        const char* name;
        const char* task;  // the kind of the task on top, null: none
        const char* errors;
    } cases[] = {
        {"an edit: beside its file", "task", "work\\D.C\nwork\\D.C(4,7) RUNTIME: can not divide by zero\n"},
        {"no task: the current folder, then the macro path", nullptr,
         "D.C\nD.C(3,7) RUNTIME: can not divide by zero\n"},
    };
    for (const auto& c : cases) {
        if (c.task) TaskNew(t.s, c.task, "a.txt");
        // The two copies of D.C fail on different lines, 4 beside the edited file and 3 on the
        // macro path, so the message proves which copy ran. The name is given in lower case and
        // reported as D.C.
        EXPECT_EQ(MacroRun(t.s, "d"), -1) << c.name;
        EXPECT_EQ(t.Errors(), c.errors) << c.name;
        // Takes the task away again, as the next case depends on having none on top.
        if (c.task) TaskFreeTop(t.s);
    }
    // A macro found nowhere names its file.
    FileWrite(t.Path("work\\W.C"), "void main(void) { }\n");
    // W.C exists only in the work folder. With no task on top that folder is not searched,
    // although ZDSNPATH still names it, and the macro path now leads to a folder without the file.
    VarPut(t.s, "ZPATH.MACROS", t.Path("elsewhere").c_str());
    EXPECT_EQ(MacroRun(t.s, "w"), -1);
    EXPECT_EQ(UiMessagesJoined(), "Unable to find macro source file:\n\nW.C");
    VarPut(t.s, "ZPATH.MACROS", t.dir.c_str());
    // A path names its folder; the argument tail follows the name.
    Ui().messages.clear();
    EXPECT_EQ(MacroRun(t.s, (t.Path("work\\W.C") + " x").c_str()), 0);
    FileWrite(t.Path("work\\Q.C"), "void main(void) {\nint n;\nn = argv[1] / 0;\n}\n");
    // The closing quote ends the path, so 7 becomes argv[1]. The error in column 13 is at the
    // division itself, after the argument was read.
    EXPECT_EQ(MacroRun(t.s, ("\"" + t.Path("work\\q.c") + "\" 7").c_str()), -1);
    EXPECT_EQ(t.Errors(), "work\\Q.C\nwork\\Q.C(3,13) RUNTIME: can not divide by zero\n");
    SetCurrentDirectoryA(cwd);
    EXPECT_TRUE(Ui().messages.empty()) << UiMessagesJoined();
    // A name or a tail that would not fit is refused, never cut.
    EXPECT_EQ(MacroRun(t.s, (std::string(32, 'n') + " x").c_str()), -1);
    EXPECT_EQ(UiMessagesJoined(), "Macro source file name too long, " + std::string(32, 'N') + ".C");
    Ui().messages.clear();
    EXPECT_EQ(MacroRun(t.s, ("w " + std::string(256, 'a')).c_str()), -1);
    EXPECT_EQ(Ui().messages.size(), 1u);
    // rfind with position 0 looks only at the start of the text, so this checks how the message
    // begins and leaves the rest open.
    EXPECT_EQ(Ui().messages[0].rfind("Macro arguments too long (at most 255 characters):", 0), 0u);
}

TEST(MacroRun, IncludesAreReadOnceAndLongLinesSplit) {
    MacroTest t;
    FileWrite(t.Path("INC.H"), "int n;\n");
    std::string longLine(300, ' ');
    std::string errors = t.Run("#include \"inc.h\"\n  #include <INC.H>\nvoid main(void) {\n" + longLine +
                               "\nn = 1 / 0;\n}\n");
    EXPECT_EQ(UiMessagesJoined(), "Already processed #include for INC.H");
    EXPECT_EQ(errors, "T.C\nT.C(6,7) RUNTIME: can not divide by zero\n");
    // Ctrl-Z ends the source.
    EXPECT_EQ(t.Run("void main(void) { }\n\x1a garbage ^ \n"), "");
}

TEST(MacroRun, ErrorsAreMergedIntoTheSourceOrBrowsed) {
    MacroTest t;
    const char* bad = "void main(void) {\nx = 1;\n}\n";
    VarPut(t.s, "ZEDIT.NEWEDITS", "KeepInCurrentSession");
    t.Run(bad);
    EXPECT_EQ(g_commands, (std::vector<std::string>{"edit \"" + t.Path("T.C") + "\"",
                                                    "mergemsg \"" + t.Path("VYNerrmsg.txt") + "\"",
                                                    "top;locate special"}));
    EXPECT_TRUE(Ui().messages.empty());
    // Run() does not empty the record, so the commands of the first display must be removed before
    // the second is compared.
    g_commands.clear();
    VarPut(t.s, "ZEDIT.NEWEDITS", "NewSessionCascade");
    t.Run(bad);
    EXPECT_EQ(g_commands, (std::vector<std::string>{"browse \"" + t.Path("VYNerrmsg.txt") + "\""}));
    ASSERT_EQ(Ui().messages.size(), 1u);
    EXPECT_EQ(Ui().messages[0].rfind("Macro t has an error (Source: " + t.Path("T.C") + ").", 0), 0u);
}

// The folder names hold a semicolon, an ampersand, blanks and single quotes. Each expected command
// has the full path inside one pair of double quotes, for both ways of displaying errors.
TEST(MacroRun, ErrorCommandsKeepAFolderNameWhole) {
    // A name unquoted after the verb ran what followed a ';' in it as commands of its own.
    for (const char* folder : {"m';SYSTEM NOSTOP md X;'", "a & b", "semi;colon blank"}) {
        for (const char* newEdits : {"KeepInCurrentSession", "NewSessionCascade"}) {
            MacroTest t;
            const std::string dir = t.Path(folder);
            ASSERT_TRUE(CreateDirectoryA(dir.c_str(), nullptr)) << folder;
            // The error file is sent to the odd folder as well, so the name given to mergemsg or
            // browse carries the same characters as the source's path.
            VarPut(t.s, "ZPATH.TEMP", dir.c_str());
            VarPut(t.s, "ZEDIT.NEWEDITS", newEdits);
            FileWrite(dir + "\\T.C", "void main(void) {\nx = 1;\n}\n");
            MacroRun(t.s, ("\"" + dir + "\\T.C\"").c_str());
            const std::vector<std::string> want =
                strcmp(newEdits, "KeepInCurrentSession") == 0
                    ? std::vector<std::string>{"edit \"" + dir + "\\T.C\"", "mergemsg \"" + dir + "\\VYNerrmsg.txt\"",
                                               "top;locate special"}
                    : std::vector<std::string>{"browse \"" + dir + "\\VYNerrmsg.txt\""};
            EXPECT_EQ(g_commands, want) << folder;
        }
    }
}

// The text of the message pop-up shown, its lines joined again.
std::string PopupText(SessionContext* s) {
    std::string text;
    // Empty lines are skipped and the rest joined by one blank, so the expected texts do not
    // depend on where the pop-up breaks its lines.
    for (int line = 1; line <= MSG_POPUP_LINES; line++) {
        const char* part = VarGet(s, ("PopupMsg.Msg" + std::to_string(line)).c_str());
        if (*part) text += (text.empty() ? "" : " ") + std::string(part);
    }
    return text;
}

// What the look at the input finds at its 40th time (the key), and the keys typed that it left
// out before, at its 20th.
int g_polls, g_key, g_dropped;
// Only the 20th look writes to dropped, 20 looks before the key arrives, so the run has to
// remember the lost keys until it reports its end. The counter goes up on each call, so a test
// must set g_polls to 0 before its run.
int InputAtFortieth(SessionContext*, int* dropped) {
    if (++g_polls == 20) *dropped = g_dropped;
    return g_polls == 40 ? g_key : UI_STOP_NONE;
}

TEST(MacroRun, EscOrCtrlBreakStopsALoopThatNeverEnds) {
    // Nothing stopped such a loop but the end of the program, and every unsaved edit with it; keys
    // typed before the ESC hid it.
    const char* spin = "void main(void) {\nint n;\nn = 0;\nwhile (n >= 0) { n = n + 1; }\n}\n";
    struct Case {
        const char* source;
        int key;
        int dropped;
        const char* message;  // MACRO10's
    } cases[] = {
        {spin, UI_STOP_ESC, 0, "Macro t stopped by ESC at line 4 of T.C."},
        {"void main(void) {\nint n;\nn = 1;\nwhile (n) {\nn = 2;\n}\n}\n", UI_STOP_ESC, 0,
         "Macro t stopped by ESC at line 4 of T.C."},
        {"void spin(void) {\nint n;\nn = 0;\nwhile (n >= 0) n = n + 1 - 1;\n}\nvoid main(void) {\nspin();\n}\n",
         UI_STOP_ESC, 0, "Macro t stopped by ESC at line 4 of T.C."},
        {spin, UI_STOP_BREAK, 0, "Macro t stopped by Ctrl+Break at line 4 of T.C."},
        {spin, UI_STOP_ESC, 8, "Macro t stopped by ESC at line 4 of T.C. The keys typed while it ran were left out."},
    };
    for (const Case& c : cases) {
        MacroTest t;
        g_polls = 0;
        g_key = c.key;
        g_dropped = c.dropped;
        g_ui.busyInputTake = InputAtFortieth;
        FileWrite(t.Path("T.C"), c.source);
        Ui().dialogs.clear();
        EXPECT_EQ(MacroRun(t.s, "t"), -1) << c.source;
        // Exactly 40 looks means that the run ended at the look that delivered the key and asked
        // for no more input afterwards.
        EXPECT_EQ(g_polls, 40) << t.Errors() << UiMessagesJoined();
        // An assertion rather than an expectation, because the variables read next mean something
        // only if this pop-up was shown.
        ASSERT_EQ(Ui().dialogs, std::vector<std::string>{"PopupMsg"});
        EXPECT_STREQ(VarGet(t.s, "PopupMsg.MsgID"), "MACRO10");
        EXPECT_EQ(PopupText(t.s), c.message);
        EXPECT_TRUE(g_commands.empty());  // no error display of its own
    }
    // Closing the window stops it as well, keys typed before or not; the close itself is left to
    // go on, and nothing is said.
    for (int dropped : {0, 5}) {
        MacroTest t;
        g_polls = 0;
        g_key = UI_STOP_CLOSE;
        g_dropped = dropped;
        g_ui.busyInputTake = InputAtFortieth;
        FileWrite(t.Path("T.C"), spin);
        Ui().dialogs.clear();
        // The run fails with -1 as it does for a key. With 5 keys dropped, even the sentence about
        // the keys left out is withheld.
        EXPECT_EQ(MacroRun(t.s, "t"), -1);
        EXPECT_EQ(g_polls, 40);
        EXPECT_TRUE(Ui().dialogs.empty()) << dropped;
        EXPECT_TRUE(Ui().messages.empty()) << UiMessagesJoined();
    }
}

// A macro that ends by itself after keys typed meanwhile were left out says so once, however many
// looks left keys out; one that left none out says nothing.
TEST(MacroRun, KeysLeftOutAreToldOnceAtTheEnd) {
    static int looks, dropEvery;
    for (int every : {0, 3}) {
        MacroTest t;
        looks = 0;
        dropEvery = every;
        g_ui.busyInputTake = [](SessionContext*, int* dropped) {
            // With dropEvery at 3, looks 3, 6, 9 and so on each report two lost keys. With 0 the
            // condition stops at its first part, so looks is not counted and nothing is reported.
            if (dropEvery && ++looks % dropEvery == 0) *dropped = 2;
            return static_cast<int>(UI_STOP_NONE);
        };
        FileWrite(t.Path("T.C"), "void main(void) {\nint n;\nn = 0;\nwhile (n < 20000) { n = n + 1; }\n}\n");
        Ui().dialogs.clear();
        EXPECT_EQ(MacroRun(t.s, "t"), 0) << t.Errors();
        if (!every) {
            EXPECT_TRUE(Ui().dialogs.empty());
            continue;
        }
        // More than six looks guarantees that keys were dropped at least twice, at the third and
        // the sixth. Without that, a single pop-up would not show that repeated losses are told
        // only once.
        EXPECT_GT(looks, 6);
        ASSERT_EQ(Ui().dialogs, std::vector<std::string>{"PopupMsg"});
        EXPECT_STREQ(VarGet(t.s, "PopupMsg.MsgID"), "MACRO11");
        EXPECT_EQ(PopupText(t.s),
                  "The keys typed while macro t ran were left out: a running macro takes no keys (ESC or Ctrl+Break "
                  "stops it).");
    }
}

// DeleteFileA does not remove folders, so the one made here survives the clean-up in Run() and
// blocks the error file. The error then appears as a message with the source's full path, and no
// edit or browse command follows.
TEST(MacroRun, ErrorsAreShownWhenTheErrorFileCannotBeMade) {
    MacroTest t;
    // A folder in the place of the error file.
    VarPut(t.s, "ZPATH.TEMP", t.dir.c_str());
    ASSERT_TRUE(CreateDirectoryA(t.Path("VYNerrmsg.txt").c_str(), nullptr));
    EXPECT_EQ(t.Run("void main(void) {\nx = 1;\n}\n"), "<missing>");
    EXPECT_EQ(UiMessagesJoined(), t.Path("T.C") + "(2,2) 'x' variable not declared");
    EXPECT_TRUE(g_commands.empty());
}

TEST(MacroRun, TracePromptStepsAndEnds) {
    MacroTest t;
    FileWrite(t.Path("T.C"), "void main(void) {\nint n;\nn = 2 + 3;\nn = n / 0;\n}\n");
    DeleteFileA(t.Path("VYNerrmsg.txt").c_str());
    int result;
    // Preparing and finishing are separate calls, so the trace fields of the first function, here
    // main, can be set before any statement runs.
    MacroRecord* r = MacroPrepare(t.s, "t", &result);
    ASSERT_TRUE(r);
    r->fnFirst->traceOn = 1;
    // One answer for each prompt: Yes executes the statement shown and moves on to the next,
    // Cancel ends the macro at the second.
    Ui().answers = {UI_ANSWER_YES, UI_ANSWER_CANCEL};
    EXPECT_EQ(MacroRunFinish(r, result), 0);
    ASSERT_EQ(Ui().messages.size(), 2u);
    EXPECT_EQ(Ui().messages[0], "MAIN(3):  n  =   2  +  3\n\nVars used in this statement and values prior to execution:\n\nn = 0");
    // n appears twice in the list because the statement uses it twice, as target and as operand.
    // Its value 5 shows that the first statement was carried out after the Yes.
    EXPECT_EQ(Ui().messages[1], "MAIN(4):  n  =   n  /  0\n\nVars used in this statement and values prior to execution:\n\nn = 5\nn = 5");
    EXPECT_EQ(t.Errors(), "") << "Cancel ends the macro before the division, without an error";
    // A counted trace of one step, then the function runs untraced to its error.
    r = MacroPrepare(t.s, "t", &result);
    r->fnFirst->traceOn = 1;
    r->fnFirst->traceCounted = 1;
    r->fnFirst->traceSteps = 1;
    Ui().messages.clear();
    Ui().answers = {UI_ANSWER_YES};
    EXPECT_EQ(MacroRunFinish(r, result), -1);
    EXPECT_EQ(Ui().messages.size(), 1u);
    // An edition that words the question itself: it leads the text, and No ends the trace only.
    static const EditionRecord kAsking = {.optionsEnvVar = "V", .optionsFolder = "T", .programName = "T",
                                           .editionWord = "T", .titleWord = "T", .earlierVersionDir = "",
                                           .optionWriteFailed = "", .traceQuestion = "Step?\n\n"};
    // The record is static, so the pointer handed over here remains valid after the test has
    // returned.
    EditionInstall(&kAsking);
    r = MacroPrepare(t.s, "t", &result);
    r->fnFirst->traceOn = 1;
    Ui().messages.clear();
    Ui().answers = {UI_ANSWER_NO};
    EXPECT_EQ(MacroRunFinish(r, result), -1);  // traced no further, the division fails
    ASSERT_EQ(Ui().messages.size(), 1u);
    EXPECT_EQ(Ui().messages[0].rfind("Step?\n\nMAIN(3):  n  =   2  +  3", 0), 0u) << Ui().messages[0];
    EXPECT_STREQ(VarGet(t.s, "ZYESNOCANCELANSWER"), "NO");
}

// The outer run is prepared but not yet finished while a second run of the same macro name starts,
// fails and ends. The order matters: the checks on the open file and on runHead must come between
// the end of the inner run and the finish of the outer.
TEST(MacroRun, NestedRunsKeepTheOuterRunsFilesAndVariables) {
    MacroTest t;
    MacroRoot* root = MacroRootGet(t.s);
    // An outer run of the same name, holding an open file.
    int result;
    FileWrite(t.Path("T.C"), "int g;\nvoid main(void) { }\n");
    MacroRecord* outer = MacroPrepare(t.s, "t", &result);
    ASSERT_TRUE(outer);
    FILE* f = fopen(t.Path("held.txt").c_str(), "w");
    // Handles count from 1, so handle 1 is files[0], and the checks below subtract 1.
    int handle = MacroFileSlotTake(outer, f);
    ASSERT_EQ(handle, 1);
    EXPECT_EQ(t.Run("int g;\nvoid main(void) {\ng = 1 / 0;\n}\n"), "T.C\nT.C(3,7) RUNTIME: can not divide by zero\n");
    EXPECT_EQ(root->files[handle - 1], f) << "the inner run leaves the outer run's file open";
    EXPECT_EQ(root->runHead, outer);
    EXPECT_EQ(MacroRunFinish(outer, result), 0);
    // Finishing the outer run empties its file slot, so the test does not close f itself.
    EXPECT_EQ(root->files[handle - 1], nullptr);
    EXPECT_EQ(root->runHead, nullptr);
}

// Kept apart from g_commands because the queue test uses a plain TestSession, whose construction
// does not empty that record. This one is cleared by hand just before the queue is run.
std::vector<std::string> g_ran;
int Record(SessionContext*, const char* line) {
    g_ran.push_back(line);
    return 0;
}
// The screen's messages, "<id>: <text>".
std::string g_said;
// Appends instead of replacing, so a second message for one call would show up in the comparison.
void Say(SessionContext*, const char* id, const char* text) { g_said += std::string(id) + ": " + text; }

// The limit counts the name alone. A name of 32 letters is refused and the earlier line stays
// queued, while one of 31 is accepted although blanks stand before it and arguments after it. The
// accepted line is kept exactly as given, leading blanks included.
TEST(MacroQueue, TheSelectorQueuesOneLineThatRunsOnce) {
    TestSession t;
    g_calls.pcmdExecute = Record;
    const MacroQueueForm form = {Say, {"Q20", "QUEUEMACRO requires one parameter."},
                                 {"Q15", "Macro name length may not exceed 31 characters."}};
    struct Case {
        const char* parameter;
        const char* said;
        const char* queued;  // after the call, the queue holding "earlier" before it
    } cases[] = {
        {nullptr, "Q20: QUEUEMACRO requires one parameter.", "earlier"},
        {"", "Q20: QUEUEMACRO requires one parameter.", "earlier"},
        {"abcdefghijabcdefghijabcdefghijab x", "Q15: Macro name length may not exceed 31 characters.", "earlier"},
        {"  abcdefghijabcdefghijabcdefghija x y", "", "  abcdefghijabcdefghijabcdefghija x y"},
        {"next", "", "next"},
    };
    for (const Case& c : cases) {
        // Queues "earlier" again for each case, so a refusal can be told from a replacement.
        // g_said is emptied afterwards, so it holds only what the call under test says.
        MacroQueueSelector(t.s, "earlier", form);
        g_said.clear();
        MacroQueueSelector(t.s, c.parameter, form);
        EXPECT_EQ(g_said, c.said) << (c.parameter ? c.parameter : "(none)");
        EXPECT_STREQ(MacroQueued(t.s), c.queued) << (c.parameter ? c.parameter : "(none)");
    }
    // The queued line runs once; with the queue empty nothing runs.
    g_ran.clear();
    // The result is 1 when a line was run and 0 when the queue was empty. The line run is "next",
    // the one the last case left behind.
    EXPECT_EQ(MacroQueueRun(t.s), 1);
    EXPECT_STREQ(MacroQueued(t.s), "");
    EXPECT_EQ(MacroQueueRun(t.s), 0);
    EXPECT_EQ(g_ran, std::vector<std::string>{"next"});
    // Done by hand here, since only MacroTest frees the macro root in its destructor.
    MacroRootFree(t.s);
}

}  // namespace
