// FIND-family operands: what each text gives in FindParms, or which message refuses it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "editcmd/find_fixture.h"

namespace {

// Feeds operand texts to the find-operand parser and compares the record it fills, the texts the
// edit remembers and the messages shown. The table test turns each record into a short description
// and compares that with a literal, so one row covers all fields, including those that must stay
// unset. The helpers print strings so that unprintable bytes become visible as \xNN. The later
// tests cover what a single parse can't show: state carried from one parse to the next, text
// selections, profile settings, big files and EBCDIC data.
std::string Bytes(const char* s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            char hex[8];
            snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    return out;
}

// Joins the terms of an expression with commas, each with a prefix for its kind; a plain term has
// none.
std::string Terms(DList* list) {
    std::string out;
    for (DListNode* n = list->head; n; n = n->next) {
        // The cast relies on the list node being at the very start of each term.
        FindTerm* t = reinterpret_cast<FindTerm*>(n);
        out += out.empty() ? "" : ",";
        // The exact flag is tested first, so a hex term prints as X: only because it does not
        // carry that flag. The first string of a search differs here: X'C1' sets both its exact
        // and its hex flag.
        out += t->exact ? "C:" : t->hex ? "X:" : t->picture ? "P:" : "";
        // Hex text is printed by its length, since it may contain a zero byte: x'00' would come
        // out empty if it were measured up to the terminator.
        out += Bytes(t->text, t->hex ? t->length : static_cast<int>(strlen(t->text)));
    }
    return out;
}

// The record in a few words: only what differs from a cleared record and the default columns.
std::string Describe(FindParms* fp) {
    // Both tables are indexed by the codes in the record, so their order must match the values of
    // Occurrence and Constraint.
    static const char* const kOcc[] = {"FIRST", "LAST", "PREV", "NEXT", "ALL"};
    static const char* const kCon[] = {"", "ANNOTATION", "DUPLINES", "EOL", "PREFIX", "SUFFIX", "WORD"};
    // After a refused parse the other fields are not compared, so a table row says just ERROR and
    // the message gives the cause.
    if (fp->Error) return "ERROR";
    std::string d = kOcc[fp->Occurrence];
    if (fp->LineFilter) d += fp->LineFilter == 1 ? " X" : " NX";
    if (fp->Constraint) d += std::string(" ") + kCon[fp->Constraint];
    if (fp->ColStart != 1 || fp->ColEnd != 255)
        d += " cols=" + std::to_string(fp->ColStart) + "-" + std::to_string(fp->ColEnd);
    if (fp->Str1Len || fp->Str1[0]) {
        // Text and length are shown separately because they can differ: in P'\##' the backslash
        // stays in the text but is not counted, giving \##/2.
        d += " s1=" + Bytes(fp->Str1, fp->Str1Hex ? fp->Str1Len : static_cast<int>(strlen(fp->Str1)));
        d += "/" + std::to_string(fp->Str1Len);
    }
    if (fp->Str1Exact) d += " exact";
    if (fp->Str1Hex) d += " hex";
    if (fp->Str1Picture) d += " pic";
    if (fp->Str1AllBlank) d += " allblank";
    if (fp->Str1EndsBlank) d += " endsblank";
    if (fp->Str1AnyPicture) d += " anypic";
    // An empty second string must still show up: '' gives "s2=/0 given", which keeps it apart from
    // one that was left out. The given flag goes with quoted and C strings and with "*", not with
    // plain, hex or picture ones.
    if (fp->Str2Len || fp->Str2Given || fp->Str2[0])
        d += " s2=" + Bytes(fp->Str2, fp->Str2Hex ? fp->Str2Len : static_cast<int>(strlen(fp->Str2))) + "/" +
             std::to_string(fp->Str2Len);
    if (fp->Str2Given) d += " given";
    if (fp->Str2Exact) d += " exact2";
    if (fp->Str2Hex) d += " hex2";
    if (fp->Str2Picture) d += " pic2";
    if (fp->Str2AllBlank) d += " allblank2";
    if (fp->Label1[0]) d += std::string(" ") + fp->Label1;
    if (fp->Label2[0]) d += std::string(" ") + fp->Label2;
    if (fp->Expression) d += " EXP any=[" + Terms(&fp->AnyTerms) + "] all=[" + Terms(&fp->AllTerms) + "]";
    if (fp->EmptyLine) d += " EMPTYLINE";
    if (fp->Quiet) d += " QUIET";
    if (fp->DataShift) d += " DATASHIFT";
    return d;
}

// The three numbers decide how the same text is judged: "a b" is fine with 2 2 1, but with 0 1 0
// it has too many strings, and "all" alone passes only where no string is required.
struct ParseCase {
    const char* operands;
    int required, allowed, str1Required;  // FIND 1 1 1, CHANGE 2 2 1, EXCLUDE 0 1 0
    const char* parms;                    // Describe() of the record, "ERROR" when refused
    const char* messages;                 // every message shown, " | " between them
};

// The .A in the second line is ordinary text. The labels used by the table are set on the line
// records in the test itself.
const std::vector<std::string> kLines = {"first line", "second line .A", "third line", "fourth line"};

// Rules shown by the rows: one column number makes a range as long as the string, so ABC 10 gives
// 10-12; the later of two occurrence words wins; labels are put into line order, so .B .A comes
// out as .A .B. A label may have six letters after the point, so .ABCDEF is long enough only to
// fail the lookup while .ABCDEFG is too long. An unquoted number is taken as a column, which is
// why 123 gives two messages, the second for the missing string.
const ParseCase kCases[] = {
    // Plain, quoted, C, X and P strings.
    {"abc", 1, 1, 1, "NEXT s1=abc/3", ""},
    {"'x'", 1, 1, 1, "NEXT s1=x/1", ""},
    {"\"it's\"", 1, 1, 1, "NEXT s1=it's/4", ""},
    {"'two words'", 1, 1, 1, "NEXT s1=two words/9", ""},
    {"'open ended", 1, 1, 1, "NEXT s1=open ended/10", ""},
    {"C'Abc'", 1, 1, 1, "NEXT s1=Abc/3 exact", ""},
    {"c\"A b\"", 1, 1, 1, "NEXT s1=A b/3 exact", ""},
    {"X'C1c2'", 1, 1, 1, "NEXT s1=\\xC1\\xC2/2 exact hex", ""},
    {"X'00FF'", 1, 1, 1, "NEXT s1=\\x00\\xFF/2 exact hex", ""},
    {"X'C1C'", 1, 1, 1, "ERROR", "Bad or unpaired hex digit, valid range 0..F."},
    {"X'G1'", 1, 1, 1, "ERROR", "Bad or unpaired hex digit, valid range 0..F."},
    {"P'###'", 1, 1, 1, "NEXT s1=###/3 pic", ""},
    {"p'\\##'", 1, 1, 1, "NEXT s1=\\##/2 pic", ""},
    {"P'==='", 1, 1, 1, "NEXT s1====/3 pic anypic", ""},
    {"' '", 1, 1, 1, "NEXT s1= /1 allblank endsblank", ""},
    {"'ab '", 1, 1, 1, "NEXT s1=ab /3 endsblank", ""},
    {"P'# '", 1, 1, 1, "NEXT s1=# /2 pic endsblank", ""},
    // Keywords: the only operand x is X, a quoted 'x' is a string.
    {"x", 1, 1, 1, "ERROR", "Expected 1 string parameters, got 0 string parameters."},
    {"abc x", 1, 1, 1, "NEXT X s1=abc/3", ""},
    {"abc NX", 1, 1, 1, "NEXT NX s1=abc/3", ""},
    {"abc all", 1, 1, 1, "ALL s1=abc/3", ""},
    {"first abc", 1, 1, 1, "FIRST s1=abc/3", ""},
    {"abc Last", 1, 1, 1, "LAST s1=abc/3", ""},
    {"abc prev", 1, 1, 1, "PREV s1=abc/3", ""},
    {"abc all next", 1, 1, 1, "NEXT s1=abc/3", ""},
    {"abc quiet", 1, 1, 1, "NEXT s1=abc/3 QUIET", ""},
    {"abc prefix", 1, 1, 1, "NEXT PREFIX s1=abc/3", ""},
    {"abc suffix", 1, 1, 1, "NEXT SUFFIX s1=abc/3", ""},
    {"abc word", 1, 1, 1, "NEXT WORD s1=abc/3", ""},
    {"abc eol", 1, 1, 1, "NEXT EOL s1=abc/3", ""},
    {"abc annotation", 1, 1, 1, "NEXT ANNOTATION s1=abc/3", ""},
    {"abc prefix word", 1, 1, 1, "ERROR", "Too many constraints specified."},
    {"emptyline", 1, 1, 1, "NEXT EMPTYLINE", ""},
    // Columns.
    {"ABC 10", 1, 1, 1, "NEXT cols=10-12 s1=ABC/3", ""},
    {"ABC 10 20", 1, 1, 1, "NEXT cols=10-20 s1=ABC/3", ""},
    {"abc 0", 1, 1, 1, "ERROR", "Can't specify column 0."},
    {"abc 1 2 3", 1, 1, 1, "ERROR", "Too many COLs specified."},
    {"abc 20 10", 1, 1, 1, "ERROR", "COL start value  20  is greater than COL end value  10"},
    {"abc 1 70000", 1, 1, 1, "ERROR",
     "COL range for FIND/CHANGE, start 1, end 70000, exceeds max rec length.\n\nInvoke PROF command to see active File "
     "Profile, see field 'MaxRecordLength'"},
    {"abc eol 5", 1, 1, 1, "ERROR", "Not allowed to specify  EOL  parameter and explicit column range."},
    {"123", 1, 1, 1, "ERROR",
     "FIND100: If  123  is a string, enclose in quotes. | Expected 1 string parameters, got 0 string parameters."},
    {"'123'", 1, 1, 1, "NEXT s1=123/3", ""},
    // Labels.
    {".a .b abc", 1, 1, 1, "NEXT s1=abc/3 .A .B", ""},
    {".B .A abc", 1, 1, 1, "NEXT s1=abc/3 .A .B", ""},
    {".zl .zf abc", 1, 1, 1, "NEXT s1=abc/3 .ZF .ZL", ""},
    {".a .b .c abc", 1, 1, 1, "ERROR", "Too many labels."},
    {".ABCDEFG abc", 1, 1, 1, "ERROR", "Label too long."},
    {".ABCDEF abc", 1, 1, 1, "ERROR", "Label not found:  .ABCDEF"},
    // Counts of strings.
    {"abc def", 1, 1, 1, "ERROR", "Too many strings."},
    {"'a' 'b' 'c'", 2, 2, 1, "ERROR", "Too many strings."},
    {"''", 1, 1, 1, "ERROR", "Expected 1 string parameters, got 0 string parameters."},
    {"'a' ''", 2, 2, 1, "NEXT s1=a/1 s2=/0 given", ""},
    {"'a'", 2, 2, 1, "ERROR", "Expected 2 string parameters, got 1 string parameters."},
    {"a X'C1'", 2, 2, 1, "NEXT s1=a/1 s2=\\xC1/1 hex2", ""},
    {"a C'B'", 2, 2, 1, "NEXT s1=a/1 s2=B/1 given exact2", ""},
    {"a ' '", 2, 2, 1, "NEXT s1=a/1 s2= /1 given allblank2", ""},
    {"P'##' P'<<'", 2, 2, 1, "NEXT s1=##/2 pic s2=<</2 pic2", ""},
    {"P'##' P'#'", 2, 2, 1, "ERROR", "Picture STRING2 must be same length as picture STRING1."},
    {"all", 0, 1, 0, "ALL", ""},
    {"abc all", 0, 1, 0, "ALL s1=abc/3", ""},
    {"a b", 0, 1, 0, "ERROR", "Too many strings."},
    // Expressions.
    {"EXP(ANY(C'Abc' C'Def'))", 1, 1, 1, "NEXT EXP any=[C:Abc,C:Def] all=[]", ""},
    {"exp(all(abc def))", 1, 1, 1, "NEXT EXP any=[] all=[abc,def]", ""},
    {"EXP(ANY(abc) ALL(def ghi)) all", 1, 1, 1, "ALL EXP any=[abc] all=[def,ghi]", ""},
    {"EXP( ANY( 'a b' P'#<' ) )", 1, 1, 1, "NEXT EXP any=[a b,P:#<] all=[]", ""},
    {"EXP(ANY(C'x' abc))", 1, 1, 1, "NEXT EXP any=[C:x,abc] all=[]", ""},  // abc keeps its a
    {"EXP(ANY(X'C1C2' x'00'))", 1, 1, 1, "NEXT EXP any=[X:\\xC1\\xC2,X:\\x00] all=[]", ""},
    {"EXP(ANY(X'C1C'))", 1, 1, 1, "ERROR", "Bad or unpaired hex digit, valid range 0..F."},
    {"EXP(ANY(abc)", 1, 1, 1, "ERROR", "Expression has incorrect syntax."},
    {"EXP(ANY(abc", 1, 1, 1, "ERROR", "Expression has incorrect syntax."},
    {"EXP(SOME(abc))", 1, 1, 1, "ERROR", "Expression has incorrect syntax."},
    {"EXP(ANY(abc)) def", 1, 1, 1, "ERROR", "Expression has incorrect syntax."},
    {"abc EXP(ANY(abc))", 1, 1, 1, "ERROR", "Too many strings."},
};

TEST(FindParmsParse, Table) {
    for (const ParseCase& c : kCases) {
        // Each row gets its own edit, so no remembered string or message from an earlier row can
        // affect it.
        FindEdit f(kLines);
        // The labels go on the second and fourth lines, in this order, for the rows that name .a
        // and .b; any label the second line may have is removed first.
        LineLabelClear(f.e, f.data[1]);
        memcpy(LineExtrasMake(f.data[1])->label, ".A", 2);
        memcpy(LineExtrasMake(f.data[3])->label, ".B", 2);
        FindParmsParse(f.e, c.operands, c.required, c.allowed, c.str1Required);
        EXPECT_EQ(Describe(f.fp()), c.parms) << c.operands;
        std::string msgs = f.Messages();
        // Multi-line messages are recorded whole as plain boxes and by their first line as pop-ups.
        if (std::string(c.messages).find("Expression has") == 0) msgs = msgs.substr(0, msgs.find('\n'));
        // The operands are added to each failure report, because all rows share this one line.
        EXPECT_EQ(msgs, c.messages) << c.operands;
    }
}

// The limit applies to the whole operand text and not to the string in it: 253 letters and two
// quotes make 255 and pass, and one trailing blank makes 256 and is refused.
TEST(FindParmsParse, LengthLimit) {
    FindEdit f(kLines);
    std::string text = "'" + std::string(253, 'a') + "'";
    ASSERT_EQ(text.size(), 255u);
    FindParmsParse(f.e, text.c_str(), 1, 1, 1);
    EXPECT_FALSE(f.fp()->Error);
    EXPECT_EQ(f.fp()->Str1Len, 253);
    FindParmsParse(f.e, (text + " ").c_str(), 1, 1, 1);
    EXPECT_TRUE(f.fp()->Error);
    EXPECT_EQ(f.Messages(), "Parameter string too long, must be <= 255 characters.");
}

// The same record is used for every parse, so the terms, the expression flag and the X filter of
// the first must be gone after the second. A string is also kept in lower and upper case.
TEST(FindParmsParse, ClearedEveryTime) {
    FindEdit f(kLines);
    FindParmsParse(f.e, "EXP(ALL(a b)) x", 1, 1, 1);
    EXPECT_EQ(f.fp()->AllTerms.count, 2u);
    FindParmsParse(f.e, "abc", 1, 1, 1);
    EXPECT_EQ(Describe(f.fp()), "NEXT s1=abc/3");
    EXPECT_EQ(f.fp()->AllTerms.count, 0u);
    EXPECT_STREQ(f.fp()->Str1Lower, "abc");
    EXPECT_STREQ(f.fp()->Str1Upper, "ABC");
}

// The previous strings in quoted form, the remembered operands and "*".
TEST(FindParmsParse, RememberedTextsAndStar) {
    // The remembered form must be one that parses back to the same string: it keeps the C, X or P
    // type, and it's goes into double quotes because it contains a single one. A "*" takes the
    // remembered string in its own position, exact flag included.
    FindEdit f(kLines);
    struct Step {
        const char* operands;
        int required, allowed;
        const char* parms;
        const char* str1;
        const char* str2;
    } steps[] = {
        {"C'Abc'", 1, 1, "NEXT s1=Abc/3 exact", "C'Abc'", ""},
        {"*", 1, 1, "NEXT s1=Abc/3 exact", "C'Abc'", ""},
        {"it's", 1, 1, "NEXT s1=it's/4", "\"it's\"", ""},
        {"X'C1F0'", 1, 1, "NEXT s1=\\xC1\\xF0/2 exact hex", "X'C1F0'", ""},
        {"P'#<' P'##'", 2, 2, "NEXT s1=#</2 pic s2=##/2 pic2", "P'#<'", "P'##'"},
        {"a b", 2, 2, "NEXT s1=a/1 s2=b/1", "'a'", "'b'"},
        {"* * all", 2, 2, "ALL s1=a/1 s2=b/1 given", "'a'", "'b'"},
    };
    // All steps run on one edit, since each "*" depends on the step before. In the last one both
    // stars are filled from 'a' and 'b'.
    for (const Step& st : steps) {
        FindParmsParse(f.e, st.operands, st.required, st.allowed, 1);
        EXPECT_EQ(Describe(f.fp()), st.parms) << st.operands;
        EXPECT_STREQ(f.e->findStr1, st.str1) << st.operands;
        EXPECT_STREQ(f.e->findStr2, st.str2) << st.operands;
    }
    EXPECT_EQ(f.Messages(), "");
    // The surplus "*" brings a message, but the parse is not marked as failed.
    FindParmsParse(f.e, "a b *", 2, 2, 1);
    EXPECT_FALSE(f.fp()->Error);
    EXPECT_EQ(f.Messages(), "Too many '*' specified.");
}

// The fifth argument asks for the operands to be remembered, both in the edit and in a variable.
TEST(FindParmsParse, RememberedOperandsOnlyWithSaveAndSuccess) {
    FindEdit f(kLines);
    FindParmsParse(f.e, "abc all", 1, 1, 1, 1);
    EXPECT_STREQ(f.e->lastFindParms, "abc all");
    EXPECT_STREQ(VarGet(f.t.s, "ZFIND.LAST.FIND.PARMS"), "abc all");
    // Without remember nothing is remembered; a failed parse leaves everything as it was.
    FindParmsParse(f.e, "def", 1, 1, 1);
    EXPECT_STREQ(f.e->lastFindParms, "abc all");
    // The label does not exist, so the parse fails although remembering was asked for.
    FindParmsParse(f.e, ".NONE ghi", 1, 1, 1, 1);
    EXPECT_TRUE(f.fp()->Error);
    EXPECT_STREQ(f.e->lastFindParms, "abc all");
    // This is still the string of the parse before: the quoted string is remembered even without
    // the fifth argument, while the failed parse did not replace it.
    EXPECT_STREQ(f.e->findStr1, "'def'");
    // A CHANGE remembers its operands and empties the FIND operands.
    FindParmsParse(f.e, "a b", 2, 2, 1, 1);
    // Only one of the two operand texts is filled at a time, so a repeat can tell whether FIND or
    // CHANGE came last.
    EXPECT_STREQ(f.e->lastChangeParms, "a b");
    EXPECT_STREQ(f.e->lastFindParms, "");
}

// Takes the search string from the selected text, which must lie within one line.
TEST(FindParmsParse, Selection) {
    FindEdit f(kLines);
    // No selection, then a whole-line one: refused.
    FindParmsParse(f.e, "selection", 1, 1, 1);
    EXPECT_EQ(f.Messages(), "Text selection must be single line (or subset), command ignored.");
    f.e->selMode = 3;
    // These two line pointers are used again by the stream selection below: a refused parse leaves
    // the selection as it is.
    f.e->selAnchorLine = f.e->selEndLine = f.data[1];
    Ui().messages.clear();
    FindParmsParse(f.e, "selection", 1, 1, 1);
    EXPECT_TRUE(f.fp()->Error);
    // A stream selection of "cond" in "second line .A", end column before the anchor.
    f.e->selMode = 2;
    // The columns may come in either order and the larger one is not included: 3 and 7 select
    // columns 3 to 6 of "second line .A", which is "cond".
    f.e->selAnchorCol = 7;
    f.e->selEndCol = 3;
    Ui().messages.clear();
    FindParmsParse(f.e, "Selection all", 1, 1, 1, 1);
    EXPECT_EQ(Describe(f.fp()), "ALL s1=cond/4");
    // The nine letters of "Selection" are replaced by "*" and eight blanks. A repeat then uses the
    // remembered string and does not need the selection, which has been dropped by then.
    EXPECT_STREQ(f.e->lastFindParms, "*         all");
    EXPECT_EQ(f.e->selMode, 0);
    EXPECT_EQ(f.e->selAnchorLine, nullptr);
    // STRING1 already there.
    f.e->selMode = 2;
    // The selection has to be made anew, because the successful parse above used it up.
    f.e->selAnchorLine = f.data[1];
    f.e->selAnchorCol = 1;
    f.e->selEndCol = 3;
    FindParmsParse(f.e, "abc selection", 1, 1, 1);
    EXPECT_TRUE(f.fp()->Error);
    EXPECT_EQ(f.Messages(), "STRING1 already set, can not set to current text selection.");
}

// A blank-ended search over a wide right bound is limited for big files, and says so.
TEST(FindParmsParse, BlankScanLimit) {
    // With a right bound of 10000, 90000 lines are still searched in full, while at 100000 the
    // range ends at 9000. This applies to a string ending in a blank and to the picture P'==', but
    // not to plain 'a'.
    struct Case {
        int lines;
        const char* operands;
        int colEnd;
        bool notice;
    } cases[] = {
        {90000, "' '", 10000, false},
        {100000, "' '", 9000, true},
        {100000, "'a '", 9000, true},
        {100000, "P'=='", 9000, true},
        {100000, "'a'", 10000, false},
    };
    FindEdit f({});
    // This bound becomes the end of the default column range, so it must lie above 9000 for the
    // limit to show.
    f.e->profile->boundsRight = 10000;
    // The last record of the empty edit stays last, as all new lines are inserted in front of it.
    LineRecord* bottom = LineLast(&f.e->lines);
    int made = 0;
    for (const Case& c : cases) {
        // Lines are only ever added and the counter carries over from case to case, so the cases
        // must be listed with rising line counts.
        for (; made < c.lines; ++made) {
            LineRecord* l = LineNew(f.e, "x", 1);
            // The type is set before the record enters the list, so that it stands there as a data
            // line from the start.
            l->type = LINE_DATA;
            DListInsertBefore(&f.e->lines, LineNode(bottom), LineNode(l));
        }
        Ui().messages.clear();
        FindParmsParse(f.e, c.operands, 1, 1, 1);
        EXPECT_EQ(f.fp()->ColEnd, c.colEnd) << c.lines << " " << c.operands;
        // Only part of the message is looked for, and its presence must agree with the expected
        // flag in both directions.
        EXPECT_EQ(f.Messages().find("FIND scan limited to 9000 characters per line") != std::string::npos, c.notice)
            << c.lines << " " << c.operands;
    }
}

// Search strings are kept in the code of the file: aB becomes x'81' x'C2', and the lower and upper
// case forms follow the EBCDIC letters, x'81' x'82' and x'C1' x'C2'.
TEST(FindParmsParse, EbcdicFile) {
    FindEdit f(kLines, 1);
    FindParmsParse(f.e, "aB", 1, 1, 1);
    EXPECT_EQ(Bytes(f.fp()->Str1, 2), "\\x81\\xC2");
    EXPECT_EQ(Bytes(f.fp()->Str1Lower, 2), "\\x81\\x82");
    EXPECT_EQ(Bytes(f.fp()->Str1Upper, 2), "\\xC1\\xC2");
    EXPECT_STREQ(f.e->findStr1, "'aB'");  // the previous string in display form
    // Hex and picture strings stay as given; a blank hex string is the EBCDIC blank.
    FindParmsParse(f.e, "X'40'", 1, 1, 1);
    // Byte x'40' prints as @ because the helper shows bytes as ASCII. In this file it is the
    // blank, so both blank flags are set.
    EXPECT_EQ(Describe(f.fp()), "NEXT s1=@/1 exact hex allblank endsblank");
    FindParmsParse(f.e, "' '", 1, 1, 1);
    EXPECT_EQ(Bytes(f.fp()->Str1, 1), "@");  // x'40'
    EXPECT_TRUE(f.fp()->Str1AllBlank);
    FindParmsParse(f.e, "P'#a'", 1, 1, 1);
    EXPECT_EQ(Describe(f.fp()), "NEXT s1=#a/2 pic");
    // Plain and C terms of an expression are translated in the same way, and only the C term is
    // exact.
    FindParmsParse(f.e, "EXP(ANY(ab C'C'))", 1, 1, 1);
    EXPECT_EQ(Describe(f.fp()), "NEXT EXP any=[\\x81\\x82,C:\\xC3] all=[]");
}

TEST(FindParmsParse, CapsAndDataShift) {
    // Covers two settings that affect the replacement string of a CHANGE.
    FindEdit f(kLines);
    f.e->profile->capsInEffect = 1;
    FindParmsParse(f.e, "a bc", 2, 2, 1);
    // With caps on, only the second string is turned into upper case; the first stays as typed.
    EXPECT_EQ(Describe(f.fp()), "NEXT s1=a/1 s2=BC/2");
    // A hex string is exempt: x'6162' stays "ab" and does not become "AB".
    FindParmsParse(f.e, "a X'6162'", 2, 2, 1);
    EXPECT_EQ(Describe(f.fp()), "NEXT s1=a/1 s2=ab/2 hex2");
    f.e->profile->capsInEffect = 0;

    // The variable alone does not turn data shifting on; the record length has a say too, so the
    // same operands give a different result once the length is 255.
    VarPut(f.t.s, "ZEDIT.DATASHIFTINCHANGE", "TRUE");
    FindParmsParse(f.e, "a b", 2, 2, 1);
    EXPECT_FALSE(f.fp()->DataShift);  // records up to 64000 bytes
    f.e->profile->MaxRecLen = 255;
    FindParmsParse(f.e, "a b", 2, 2, 1);
    EXPECT_TRUE(f.fp()->DataShift);
    // A picture as first string with an empty second one leaves shifting off, even with short
    // records and the variable set.
    FindParmsParse(f.e, "P'==' ''", 2, 2, 1);
    EXPECT_FALSE(f.fp()->DataShift);
}

// The search runs forward from the first node, and that node counts as well. A node further up is
// not found, so the result also tells which of two lines comes first; a null start gives 0.
TEST(FindParmsParse, ListHasNode) {
    FindEdit f(kLines);
    EXPECT_EQ(ListHasNode(LineNode(f.data[0]), LineNode(f.data[2])), 1);
    EXPECT_EQ(ListHasNode(LineNode(f.data[2]), LineNode(f.data[2])), 1);
    EXPECT_EQ(ListHasNode(LineNode(f.data[2]), LineNode(f.data[0])), 0);
    EXPECT_EQ(ListHasNode(nullptr, LineNode(f.data[0])), 0);
}

}  // namespace
