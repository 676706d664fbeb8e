/*
 * Drives session variables through their whole life: name checking, storage, value stacks, the
 * profile file and the expansion of & references in text. A test writes through the Var calls on
 * its own TestSession and reads back through VarGet, the variable record or the file on disk.
 * Refusals show up in Ui(), which gathers messages and dialogs, so loops that count messages clear
 * the list before the call under test. The profile tests go from session to file and back, some
 * with a second session that knows nothing of the first.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/session.h"
#include "core/vars.h"
#include "support/ui_script.h"

namespace {

// The doubled blanks are part of the expected text. NameRules compares these strings as the start
// of a message, so they must match it to the character.
const char kLengthMsg[] = "Varname must be between  3  and  63  characters long:\n\n";
const char kCharMsg[] = "Varname:  ";

// A refused name still takes a value: the write lands in ZNULLVAR. The cases sit on the borders,
// with 2 and 64 characters refused and 63 accepted.
TEST(Vars, NameRules) {
    TestSession t;
    struct Case {
        const char* name;
        const char* message;  // expected message start, or null when accepted
    } cases[] = {
        {"ab", kLengthMsg},
        {"", kLengthMsg},
        {"A234567890123456789012345678901234567890123456789012345678901234", kLengthMsg},  // 64
        {"1AB", kCharMsg},
        {"A-B", kCharMsg},
        {"_AB", kCharMsg},
        {"a.b_1", nullptr},
        {"A23456789012345678901234567890123456789012345678901234567890123", nullptr},  // 63
    };
    for (const Case& c : cases) {
        // Messages pile up across calls, so the count of one below holds only after this clear.
        Ui().messages.clear();
        VarPut(t.s, c.name, "v");
        if (c.message) {
            ASSERT_EQ(Ui().messages.size(), 1u) << c.name;
            // rfind with position 0 can match at the start alone, which makes it a test for a
            // prefix. The rest of the message varies with the name.
            EXPECT_EQ(Ui().messages[0].rfind(c.message, 0), 0u) << c.name;
            EXPECT_EQ(VarExists(t.s, c.name), 0) << c.name;
            EXPECT_STREQ(VarGet(t.s, "ZNULLVAR"), "v") << "rejected name works on ZNULLVAR";
            // Every case writes the same "v", so ZNULLVAR is emptied to make the next refused name
            // prove its own write.
            VarPut(t.s, "ZNULLVAR", "");
        } else {
            EXPECT_TRUE(Ui().messages.empty()) << c.name;
            EXPECT_EQ(VarExists(t.s, c.name), 1) << c.name;
        }
    }
    Ui().messages.clear();
    // The loop checked just the start of the message; here the whole text is compared, including
    // the name as it was typed.
    VarPut(t.s, "1AB", "x");
    EXPECT_EQ(Ui().messages[0],
              "Varname:  1AB\n\nFirst char of name must be from set  'a..z',  'A..Z'\n\nSubsequent chars must be "
              "from set,\n\n      Dot '.'\n      Underscore '_'\n      'a..z',  'A..Z',  '0..9'");
    // The loop already created this variable from its lower-case spelling; the record holds the
    // name in capitals.
    EXPECT_STREQ(VarFindOrCreate(t.s, "a.b_1")->name, "A.B_1");
}

TEST(Vars, CaseInsensitiveNamesShareOneVariable) {
    TestSession t;
    VarPut(t.s, "x.y", "one");
    VarPut(t.s, "X.Y", "two");
    EXPECT_STREQ(VarGet(t.s, "x.Y"), "two");
    // Comparing the pointers shows that both spellings lead to one record, not to two that happen
    // to hold equal values.
    EXPECT_EQ(VarFindOrCreate(t.s, "x.y"), VarFindOrCreate(t.s, "X.Y"));
}

// A block's capacity counts the closing 0 and is a multiple of 16: 15 characters need 16 bytes and
// fit one unit, while 16 characters need 17 and take 32.
TEST(Vars, ValueBlocksGrowInSixteensAndAreReused) {
    TestSession t;
    // This pointer is used after each later write, so the record has to stay in place even when
    // its value block is replaced.
    SessionVar* v = VarFindOrCreate(t.s, "CAP.TEST");
    VarPut(t.s, "CAP.TEST", std::string(15, 'a').c_str());
    EXPECT_EQ(v->capacity, 16u);
    VarPut(t.s, "CAP.TEST", std::string(16, 'b').c_str());
    EXPECT_EQ(v->capacity, 32u);
    VarPut(t.s, "CAP.TEST", "abc");
    // A shorter value keeps the larger block; capacity does not shrink.
    EXPECT_EQ(v->capacity, 32u);
    EXPECT_STREQ(VarGet(t.s, "CAP.TEST"), "abc");
    VarPut(t.s, "CAP.TEST", "");
    EXPECT_EQ(v->capacity, 32u);
    // An empty value is a block holding just the closing 0, not a null pointer.
    EXPECT_NE(v->value, nullptr);
    EXPECT_STREQ(VarGet(t.s, "CAP.TEST"), "");
}

TEST(Vars, ExistsNeverCreatesGetDoes) {
    TestSession t;
    EXPECT_EQ(VarExists(t.s, "ABSENT.ONE"), 0);
    // The second call would return 1 if the first had created the variable it asked about.
    EXPECT_EQ(VarExists(t.s, "ABSENT.ONE"), 0);
    // A name that breaks the rules is answered with a plain 0, without the message VarPut would
    // give.
    EXPECT_EQ(VarExists(t.s, "1-bad"), 0);
    EXPECT_TRUE(Ui().messages.empty());
    EXPECT_STREQ(VarGet(t.s, "ABSENT.TWO"), "");
    // Reading an absent variable yields an empty string and leaves a record behind, so merely
    // looking at a value changes what VarExists reports.
    EXPECT_EQ(VarExists(t.s, "ABSENT.TWO"), 1);
}

TEST(Vars, DeleteEmptiesAndClearsPersistence) {
    TestSession t;
    VarPut(t.s, "DEL.ME", "value");
    VarSetPersistent(t.s, "DEL.ME", 1);
    // Both the value and the persistent mark must go, or the name would remain marked for the
    // profile file.
    VarDelete(t.s, "DEL.ME");
    SessionVar* v = VarFindOrCreate(t.s, "DEL.ME");
    EXPECT_EQ(v->persistent, 0u);
    EXPECT_STREQ(VarGet(t.s, "DEL.ME"), "");
    EXPECT_EQ(VarExists(t.s, "DEL.ME"), 1);
}

TEST(Vars, BucketsStaySortedAndLongestNameGrows) {
    TestSession t;
    // The names arrive out of order and share the initial B, so all six meet in one bucket and the
    // insertion has to sort them.
    for (const char* n : {"BCD", "BZZZ", "BAA", "B.A", "B_A", "BB1"}) VarPut(t.s, n, "1");
    std::string order;
    // The cast from node to SessionVar is valid only while the list node is the first member of
    // SessionVar.
    for (DListNode* n = t.s->varTable->buckets[1].head; n; n = n->next)
        order += std::string(reinterpret_cast<SessionVar*>(n)->name) + " ";
    EXPECT_EQ(order, "B.A BAA BB1 BCD BZZZ B_A ");  // plain byte order: '_' sorts after the letters
    // BZZZ has four characters; the figure also depends on the session starting without longer
    // names.
    EXPECT_EQ(t.s->varTable->longestName, 4u);
}

// Renders a stack as "count:first,second,...": name.0 supplies the count and name.1 is the top. It
// reads up to size whatever the count says, and since VarGet creates what it does not find,
// calling it adds missing entries as empty variables.
std::string Stack(SessionContext* s, const char* name, int size) {
    std::string out = VarGet(s, (std::string(name) + ".0").c_str());
    out += ":";
    for (int i = 1; i <= size; i++) out += std::string(VarGet(s, (std::string(name) + "." + std::to_string(i)).c_str())) + ",";
    return out;
}

TEST(VarStack, PushMovesDuplicatesToTopAndDropsTheOldest) {
    TestSession t;
    // The size must be set before the first push, because a push without a size in 4..32 is
    // refused.
    VarPut(t.s, "HIST.SIZE", "4");
    for (const char* v : {"one", "two", "three", "ABC"}) VarPushValue(t.s, "HIST", v);
    EXPECT_EQ(Stack(t.s, "HIST", 4), "4:ABC,three,two,one,");
    VarPushValue(t.s, "HIST", "abc");  // already on top (case-insensitive): nothing changes
    EXPECT_EQ(Stack(t.s, "HIST", 4), "4:ABC,three,two,one,");
    VarPushValue(t.s, "HIST", "TWO");  // moves to the top, the entries below close up
    EXPECT_EQ(Stack(t.s, "HIST", 4), "4:TWO,ABC,three,one,");
    VarPushValue(t.s, "HIST", "five");  // a fifth distinct value drops the oldest
    EXPECT_EQ(Stack(t.s, "HIST", 4), "4:five,TWO,ABC,three,");
    // The value may be one of the stack's own entries.
    VarPushValue(t.s, "HIST", VarGet(t.s, "HIST.3"));
    // HIST.3 held ABC, so ABC rises to the top, five and TWO move down one place, and three, which
    // lay below it, stays fourth.
    EXPECT_EQ(Stack(t.s, "HIST", 4), "4:ABC,five,TWO,three,");
}

TEST(VarStack, PersistenceFollowsTheSizeVariableAndBadSizesAreRefused) {
    TestSession t;
    VarPut(t.s, "P.SIZE", "5");
    // The mark is set on P.SIZE before the pushes; the entries and the count in P.0 take it over
    // from there.
    VarSetPersistent(t.s, "P.SIZE", 1);
    VarPushValue(t.s, "P", "a");
    VarPushValue(t.s, "P", "b");
    EXPECT_EQ(VarFindOrCreate(t.s, "P.1")->persistent, 1u);
    EXPECT_EQ(VarFindOrCreate(t.s, "P.2")->persistent, 1u);
    EXPECT_EQ(VarFindOrCreate(t.s, "P.0")->persistent, 1u);
    // 3 and 33 lie just outside the range 4..32; an empty size and one that is no number are
    // refused with the same message.
    for (const char* size : {"3", "33", "", "x"}) {
        Ui().messages.clear();
        VarPut(t.s, "Q.SIZE", size);
        VarPushValue(t.s, "Q", "v");
        ASSERT_EQ(Ui().messages.size(), 1u) << size;
        EXPECT_EQ(Ui().messages[0], "Var Q.SIZE must be set within range 4..32, VarPushValue ignored");
        EXPECT_STREQ(VarGet(t.s, "Q.1"), "");
    }
}

TEST(PersistentVars, ReaderTakesEachLineFormAndEarlierValuesWin) {
    TestSession t;
    // Set before the file is read, so the line for ZALREADY finds the name taken and is passed
    // over.
    VarPut(t.s, "ZALREADY", "mine");
    FileWrite(t.Path("VynGlobalProfile.txt"),
              "FOO = bar\r\n"
              "FOO_1=x\n"  // an underscore reads back as written
              "Zx_1=y\n"
              "  SPACED,,=  value with trailing  \n"
              "ZALREADY=theirs\n"
              "BAD-NAME=1\n"
              "NOSEPARATOR\n"
              "A234567890123456789012345678901234567890123456789012345678901234=toolong\n");
    // The result is 0 although three of the lines are unusable: a bad line is skipped and does not
    // fail the read.
    ASSERT_EQ(PersistentVarsRead(t.s), 0);
    EXPECT_STREQ(VarGet(t.s, "FOO"), "bar");
    EXPECT_STREQ(VarGet(t.s, "FOO_1"), "x");
    EXPECT_STREQ(VarGet(t.s, "ZX_1"), "y");
    // Blanks before the name and after the '=' are dropped, as are the commas after the name, but
    // trailing blanks belong to the value.
    EXPECT_STREQ(VarGet(t.s, "SPACED"), "value with trailing  ");
    EXPECT_STREQ(VarGet(t.s, "ZALREADY"), "mine");
    // The skipped line does not even mark the existing variable as persistent.
    EXPECT_EQ(VarFindOrCreate(t.s, "ZALREADY")->persistent, 0u);
    EXPECT_EQ(VarFindOrCreate(t.s, "FOO")->persistent, 1u);
    // BAD-NAME must not be shortened to the valid part before the hyphen.
    EXPECT_EQ(VarExists(t.s, "BAD"), 0);
    EXPECT_EQ(VarFindOrCreate(t.s, "ZNULLVAR")->persistent, 0u) << "a rejected name never persists ZNULLVAR";
}

TEST(PersistentVars, AControlByteIsReportedAndNoVariableIsLost) {
    // x'1A' ended a read in text mode: the variables after it were dropped, then erased at exit.
    TestSession t;
    // The escape \x1A ends before the y because y is no hexadecimal digit; a letter from a to f
    // there would become part of the escape.
    const std::string file = std::string("ONE.A=1\r\nTWO.A=x\x1Ay\r\nTHREE.A=3\r\n");
    FileWrite(t.Path("VynGlobalProfile.txt"), file);
    Ui().dialogs.clear();
    ASSERT_EQ(PersistentVarsRead(t.s), 0);
    EXPECT_STREQ(VarGet(t.s, "ONE.A"), "1");
    EXPECT_STREQ(VarGet(t.s, "TWO.A"), "x\x1Ay");
    EXPECT_STREQ(VarGet(t.s, "THREE.A"), "3");
    ASSERT_EQ(Ui().dialogs, std::vector<std::string>{"PopupMsg"});
    EXPECT_STREQ(VarGet(t.s, "PopupMsg.MsgID"), "VARS10");
    // The text is spread over two variables, and joining them keeps the place of the split out of
    // the expectation.
    EXPECT_EQ(std::string(VarGet(t.s, "PopupMsg.Msg1")) + VarGet(t.s, "PopupMsg.Msg2"),
              t.Path("VynGlobalProfile.txt") + ", line 2:" + "the line holds a control character (x'1A').");
    // Written back at exit, every variable is still there.
    ASSERT_EQ(PersistentVarsWrite(t.s), 0);
    // The writer goes by name, not by the order of reading, so THREE.A comes before TWO.A.
    EXPECT_EQ(FileRead(t.Path("VynGlobalProfile.txt")), "ONE.A=1\r\nTHREE.A=3\r\nTWO.A=x\x1Ay\r\n");
}

TEST(PersistentVars, WriteThenReadRoundTrips) {
    TestSession t;
    VarPut(t.s, "MY_VAR.A", "D:\\data\\x y");
    VarSetPersistent(t.s, "MY_VAR.A", 1);
    VarPut(t.s, "ZKEYBOARDMSG", "DONE");
    VarSetPersistent(t.s, "ZKEYBOARDMSG", 1);
    VarPut(t.s, "NOT.KEPT", "x");
    VarPut(t.s, "EMPTY.KEPT", "");
    VarSetPersistent(t.s, "EMPTY.KEPT", 1);
    VarPut(t.s, "AAA.LONG", std::string(3000, 'q').c_str());
    VarSetPersistent(t.s, "AAA.LONG", 1);
    ASSERT_EQ(PersistentVarsWrite(t.s), 0);
    std::string text = FileRead(t.Path("VynGlobalProfile.txt"));
    EXPECT_EQ(text.find("NOT.KEPT"), std::string::npos);
    // A persistent variable with an empty value gets no line.
    EXPECT_EQ(text.find("EMPTY.KEPT"), std::string::npos);
    EXPECT_LT(text.find("AAA.LONG="), text.find("MY_VAR.A="));  // ascending name order
    // "AAA.LONG=" takes 9 of the 2046 characters a line may carry before its end, so 2037 of the
    // 3000 q's survive.
    size_t longLine = text.find("AAA.LONG=");
    // The file is text: each line ends in CR+LF on disk, read back as one line end.
    EXPECT_EQ(text.find('\r', longLine) - longLine, 2046u) << "a line holds at most 2047 characters";

    // A fresh session has none of these variables, so what it holds after the read came from the
    // file.
    TestSession u;
    FileWrite(u.Path("VynGlobalProfile.txt"), text);
    ASSERT_EQ(PersistentVarsRead(u.s), 0);
    EXPECT_STREQ(VarGet(u.s, "MY_VAR.A"), "D:\\data\\x y");
    EXPECT_STREQ(VarGet(u.s, "ZKEYBOARDMSG"), "DONE");
    EXPECT_EQ(strlen(VarGet(u.s, "AAA.LONG")), 2046u - 9u);
}

TEST(PersistentVars, AValueEndsAtALineBreak) {
    // The rest of the value would read back as a line of its own and set the variable it names.
    TestSession t;
    VarPut(t.s, "NOTE.A", "first\nZEDIT.NEWEDITS=NewSessionCascade");
    VarSetPersistent(t.s, "NOTE.A", 1);
    VarPut(t.s, "NOTE.B", "second\r\nMORE=1");
    VarSetPersistent(t.s, "NOTE.B", 1);
    ASSERT_EQ(PersistentVarsWrite(t.s), 0);
    // Each value is cut at its first CR or LF, whichever comes first, and the writer then adds its
    // own CR and LF.
    EXPECT_EQ(FileRead(t.Path("VynGlobalProfile.txt")), "NOTE.A=first\r\nNOTE.B=second\r\n");
    TestSession u;
    FileWrite(u.Path("VynGlobalProfile.txt"), FileRead(t.Path("VynGlobalProfile.txt")));
    ASSERT_EQ(PersistentVarsRead(u.s), 0);
    EXPECT_STREQ(VarGet(u.s, "NOTE.A"), "first");
    EXPECT_STREQ(VarGet(u.s, "NOTE.B"), "second");
    EXPECT_EQ(VarExists(u.s, "ZEDIT.NEWEDITS"), 0);
    EXPECT_EQ(VarExists(u.s, "MORE"), 0);
}

TEST(PersistentVars, MissingFilesAndClientProfileRename) {
    TestSession t;
    // With no profile to be found the result is -1, and no message appears.
    EXPECT_EQ(PersistentVarsRead(t.s), -1);
    EXPECT_TRUE(Ui().messages.empty());
    FileWrite(t.Path("VYNTE.prf"), "ZCLIENT=TRUE\n");
    EXPECT_EQ(PersistentVarsRead(t.s), 0);
    EXPECT_STREQ(VarGet(t.s, "ZCLIENT"), "TRUE");
    EXPECT_EQ(FileRead(t.Path("VYNTE.prf")), "<missing>");
    // The line still ends in a bare LF. The writer would have put CR and LF, so the old file was
    // renamed and not written anew.
    EXPECT_EQ(FileRead(t.Path("VynGlobalProfile.txt")), "ZCLIENT=TRUE\n");
}

TEST(PersistentVars, AllUsersFileIsReadWhenTheUserHasNone) {
    TestSession t;
    std::string all = t.dir + "\\all";
    // The folder lies below the test's own, which leaves the user's folder itself without a
    // profile.
    CreateDirectoryA(all.c_str(), nullptr);
    StrCopyField(t.s->allUsersOptionsDir, all.c_str());
    FileWrite(all + "\\VynGlobalProfile.txt", "SHARED.VALUE=1\n");
    EXPECT_EQ(PersistentVarsRead(t.s), 0);
    EXPECT_STREQ(VarGet(t.s, "SHARED.VALUE"), "1");
}

TEST(PersistentVars, UnwritableFileIsReportedAndTheOldOneKept) {
    TestSession t;
    FileWrite(t.Path("VynGlobalProfile.txt"), "OLD.VALUE=1\n");
    // This folder does not exist, so opening the file for writing fails.
    StrCopyField(t.s->userOptionsDir, (t.dir + "\\missing-dir").c_str());
    EXPECT_EQ(PersistentVarsWrite(t.s), -1);
    ASSERT_EQ(Ui().messages.size(), 1u);
    EXPECT_EQ(Ui().messages[0].rfind("Unable to open PersistentVars file for WRITE:\n", 0), 0u);
    EXPECT_EQ(FileRead(t.Path("VynGlobalProfile.txt")), "OLD.VALUE=1\n");
}

TEST(DsnVars, SplitsTheFileSpecification) {
    TestSession t;
    struct Case {
        const char *spec, *path, *name, *base, *ext, *type;
    } cases[] = {
        {"C:\\Work\\Src\\prog.cbl", "C:\\Work\\Src", "prog.cbl", "prog", "cbl", "*.cbl"},
        {"C:\\a.b.c", "C:\\", "a.b.c", "a.b", "c", "*.c"},
        {"\\\\srv\\share\\x", "\\\\srv\\share\\", "x", "x", "", "*"},
        {"D:\\d\\.profile", "D:\\d", ".profile", "", "profile", "*.profile"},
    };
    for (const Case& c : cases) {
        // A folder directly under a drive or share root keeps its final backslash, others lose it.
        // The extension starts after the last dot: a.b.c gives base a.b and extension c, and
        // .profile gives an empty base. ZDSNTYPE is "*." with the extension, or "*" without one.
        DsnVarsSet(t.s, c.spec);
        EXPECT_STREQ(VarGet(t.s, "ZDSN"), c.spec);
        EXPECT_STREQ(VarGet(t.s, "ZDSNPATH"), c.path) << c.spec;
        EXPECT_STREQ(VarGet(t.s, "ZDSNNAME"), c.name) << c.spec;
        EXPECT_STREQ(VarGet(t.s, "ZDSNBASE"), c.base) << c.spec;
        EXPECT_STREQ(VarGet(t.s, "ZDSNEXT"), c.ext) << c.spec;
        EXPECT_STREQ(VarGet(t.s, "ZDSNTYPE"), c.type) << c.spec;
    }
    // A specification without a folder changes ZDSN alone; ZDSNNAME still holds .profile from the
    // last case.
    DsnVarsSet(t.s, "prog");
    EXPECT_STREQ(VarGet(t.s, "ZDSN"), "prog");
    EXPECT_STREQ(VarGet(t.s, "ZDSNNAME"), ".profile");
}

TEST(SysVars, ExpandsReferencesInEitherCase) {
    TestSession t;
    VarPut(t.s, "ZDSNPATH", "C:\\w");
    VarPut(t.s, "ZDSN", "C:\\w\\f.txt");
    VarPut(t.s, "ZDSNNAME", "f.txt");
    VarPut(t.s, "ZUSER2", "two");
    VarPut(t.s, "ZUSER", "plain");
    // A name is recognised all in capitals or all in small letters, so &Zdsn stays as it is. The
    // longer name wins: &ZUSER2 gives "two", not "plain2". ZHOME is not set here and vanishes,
    // while an & that starts no known name is kept.
    struct Case {
        const char *in, *out;
    } cases[] = {
        {"edit &ZDSNPATH\\x.txt", "edit C:\\w\\x.txt"},
        {"a&ZSEMIb", "a;b"},
        {"a&zsemib", "a;b"},
        {"&Zdsn", "&Zdsn"},
        {"R&D", "R&D"},
        {"&zdsn|&ZDSNNAME", "C:\\w\\f.txt|f.txt"},
        {"&ZDSNPATH&ZDSNNAME", "C:\\wf.txt"},
        {"&ZUSER2 &zuser.", "two plain."},
        {"&ZHOME!", "!"},
        {"&", "&"},
    };
    for (const Case& c : cases) {
        char out[1024];
        SysVarsExpand(t.s, c.in, out, sizeof out);
        EXPECT_STREQ(out, c.out) << c.in;
    }
    char small[8];
    // Eight bytes leave room for seven characters and the closing 0; the result counts the
    // characters stored, not the length the full text would have had.
    EXPECT_EQ(SysVarsExpand(t.s, "&ZDSN and more", small, sizeof small), 7);
    EXPECT_STREQ(small, "C:\\w\\f.");
}

}  // namespace
