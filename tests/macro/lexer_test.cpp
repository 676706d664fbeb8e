// The macro lexer's tokens: two-character operators and their one-character forms, numbers, words
// and reserved words, and a source cut inside a number or a word.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/memory.h"
#include "core/session.h"
#include "core/vars.h"
#include "macro/macro.h"
#include "macro/macrolex.h"
#include "macro/macrorun.h"
#include "support/ui_script.h"

namespace {

// The tokens of the source lines, each as "class:code" or "class:text".
std::string Tokens(TestSession& t, const std::vector<std::string>& lines, int* errorCode = nullptr) {
    VarPut(t.s, "ZPATH.TEMP", t.dir.c_str());
    MacroRecord* r = MemNew<MacroRecord>();
    r->root = MacroRootGet(t.s);
    MacroSourceLine* last = nullptr;
    int n = 0;
    for (const std::string& text : lines) {
        MacroSourceLine* l = MemNew<MacroSourceLine>();
        l->lineNo = ++n;
        StrCopyField(l->fileName, "T.C");
        StrCopyField(l->text, text.c_str());
        if (last) last->link = l;
        else r->lineFirst = l;
        last = l;
    }
    r->lineLast = last;
    r->curLine = r->lineFirst;
    MacroLex(r);
    std::string out;
    for (MacroToken* k = r->tokFirst; k; k = k->next) {
        if (!out.empty()) out += " ";
        out += std::to_string(k->cls) + ":" + (k->text ? std::string(k->text) : std::to_string(k->code));
    }
    if (errorCode) *errorCode = r->errorCode;
    if (r->errFile) fclose(r->errFile);
    r->errFile = nullptr;
    MacroRecordFree(r);
    MacroRootFree(t.s);
    return out;
}

TEST(MacroLexer, OperatorsNumbersAndWords) {
    TestSession t;
    struct Case {
        const char* source;
        const char* tokens;
    } cases[] = {
        {"a=>b\n", "3:a 1:4 3:b"},          // => is >=
        {"a==b\n", "3:a 1:1 3:b"},
        {"a=-b\n", "3:a 1:7 1:9 3:b"},
        {"x+++y\n", "3:x 1:13 1:8 3:y"},
        {"a!=b<=c>=d%=e*=f\n", "3:a 1:6 3:b 1:5 3:c 1:4 3:d 1:19 3:e 1:17 3:f"},
        {"a--;b-=1;c+=2\n", "3:a 1:14 1:30 3:b 1:16 7:1 1:30 3:c 1:15 7:2"},
        {"p&&q&r!s\n", "3:p 1:20 3:q 1:32 3:r 1:22 3:s"},
        {"{[(:,)]}\n", "1:26 1:28 1:23 1:25 1:31 1:24 1:29 1:27"},
        {"TRUE True true\n", "7:TRUE 3:True 3:true"},
        {"int char BYTE bool while x.y $a@b_9\n", "2:35 2:34 2:34 2:33 2:48 3:x.y 3:$a@b_9"},
        {"12345;\n", "7:12345 1:30"},
        {"a\r\nb\n", "3:a 3:b"},
    };
    for (const Case& c : cases) EXPECT_EQ(Tokens(t, {c.source}), c.tokens) << c.source;
    EXPECT_EQ(Tokens(t, {"a=\n", "b\n"}), "3:a 1:7 3:b");  // an operator at a line's end
}

// A number or a word that the source ends in is an error ("unexpected end of file"): lexing stops.
TEST(MacroLexer, SourceCutInsideANumberOrAWord) {
    TestSession t;
    int error = 0;
    Tokens(t, {"x = 12"}, &error);
    EXPECT_EQ(error, -1);
    EXPECT_NE(FileRead(t.Path("VYNerrmsg.txt")).find("unexpected end of file"), std::string::npos);
    Tokens(t, {"x = word"}, &error);
    EXPECT_EQ(error, -1);
    Tokens(t, {"x = 12;\n"}, &error);
    EXPECT_EQ(error, 0);
}

}  // namespace
