// File profiles: choice by file type, reading with every rule and message, writing, round trip; and
// the character sets' names as profiles, dialogs and QUERY spell them, and the codes typed names
// stand for.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>

#include "core/alias.h"
#include "core/memory.h"
#include "core/session.h"
#include "core/vars.h"
#include "edit/profile.h"
#include "shell/dispatch.h"
#include "support/ui_script.h"

namespace {

// The profile directory starts without any profile file, so a test sees built-in defaults unless
// it writes a file itself. SYSTEM as the no-match policy lets a choice fall back without asking
// the user.
struct ProfFixture : ::testing::Test {
    TestSession t;
    void SetUp() override {
        VarPut(t.s, "ZPATH.FILEPROFILES", t.dir.c_str());
        VarPut(t.s, "ZEDIT.NOMATCHONFILEPROF", "SYSTEM");
    }
    // Writes the text under the file name the reader looks for. A second call with the same name
    // replaces the first, which the table tests use to feed one name with many texts.
    void Profile(const std::string& name, const std::string& text) {
        FileWrite(t.Path("VynFileProf." + name + ".txt"), text);
    }
    // The caller owns the record and has to give it back with FileProfFree.
    FileProfile* Read(const std::string& name) { return FileProfRead(t.s, name.c_str()); }
    // The buffer starts as "?", so a choice that wrote nothing would show up as that instead of as
    // an empty or random name.
    std::string Choose(const char* file) {
        char out[PROF_NAME_MAX + 1] = "?";
        FileProfChoose(t.s, file, out);
        return out;
    }
};

// Between FileProfRunBegin and FileProfRunEnd a profile's content is kept after the first read.
// The test changes the file in the middle and checks which text each read sees: 100 inside the
// run, 200 after it.
TEST_F(ProfFixture, ARunOfBackgroundEditsLooksForAndReadsEachProfileOnce) {
    Profile("RUN", "MaxRecLen=100\n");
    FileProfRunBegin();
    FileProfile* a = Read("RUN");
    EXPECT_EQ("RUN", Choose("C:\\x\\a.run"));
    // Changed during the run: the run keeps what it read.
    Profile("RUN", "MaxRecLen=200\n");
    FileProfile* b = Read("RUN");
    EXPECT_EQ("RUN", Choose("C:\\x\\b.run"));
    EXPECT_NE(a, b);
    EXPECT_EQ(100, a->MaxRecLen);
    EXPECT_EQ(100, b->MaxRecLen);
    // Each read is a record of its own.
    b->MaxRecLen = 7;
    // If reads shared the kept content, the 7 written into b would come back here. A caller may
    // therefore change its record without spoiling later reads of the run.
    FileProfile* c = Read("RUN");
    EXPECT_EQ(100, c->MaxRecLen);
    FileProfRunEnd();
    FileProfile* d = Read("RUN");
    EXPECT_EQ(200, d->MaxRecLen);
    // All four records are still live after the run has ended. Ending it must not release records
    // already handed out; each is freed by its holder.
    for (FileProfile* p : {a, b, c, d}) {
        EXPECT_TRUE(FileProfIsLive(p));
        FileProfFree(p);
    }
}

// ---------------------------------------------------------------------------------------------
// Choice by file type

struct ChoiceCase {
    const char* file;
    const char* flistProf;  // ZFLIST.PROF, or null
    const char* expected;
};

// An explicit choice in ZFLIST.PROF comes before the extension, but only if that profile exists.
// After that come the extension's own profile and its alias, and then a fallback by kind: TXT for
// an unknown extension, NUMBER for digits, NOTYPE for none.
TEST_F(ProfFixture, ChoiceByFileType) {
    Profile("CBL", "Recfm=FIXED\n");
    Profile("JAVA", "Recfm=VARIABLE\n");
    // Files of type JAV take the profile JAVA. There is no JAV profile, so Main.jav can reach JAVA
    // only through this alias.
    ASSERT_EQ(0, AliasAdd(t.s, &t.s->profAliases, "JAV JAVA", 0));
    const ChoiceCase cases[] = {
        {"C:\\src\\pay.cbl", nullptr, "CBL"},          // extension with a profile of its own
        {"C:\\src\\PAY.Cbl", nullptr, "CBL"},          // extension is upper-cased
        {"C:\\src\\a.b.cbl", nullptr, "CBL"},          // the last dot gives the type
        {"C:\\src\\Main.jav", nullptr, "JAVA"},        // profile alias
        {"C:\\src\\notes.xyz", nullptr, "TXT"},        // no such profile
        {"C:\\src\\X.001", nullptr, "NUMBER"},         // digits only
        {"C:\\src\\README", nullptr, "NOTYPE"},        // no extension, no association
        {"C:\\src\\a.txt", "cbl", "CBL"},              // explicit choice, upper-cased
        {"C:\\src\\a.cbl", "[Auto]", "CBL"},           // [Auto] is no choice
        {"C:\\src\\a.txt", "nosuch", "TXT"},           // an explicit choice without a file falls back
        {"C:\\src\\a.123", "", "NUMBER"},
    };
    for (const auto& c : cases) {
        // The variable lives in the session, so it is set for each row, to empty where the row has
        // none; otherwise one row's choice would carry over to the next.
        VarPut(t.s, "ZFLIST.PROF", c.flistProf ? c.flistProf : "");
        EXPECT_EQ(c.expected, Choose(c.file)) << c.file << " / " << (c.flistProf ? c.flistProf : "-");
    }
    EXPECT_TRUE(Ui().messages.empty());
}

TEST_F(ProfFixture, ChoicePrnBecomesTxtAndSaysSoOnce) {
    Profile("TXT", "Recfm=VARIABLE\n");
    EXPECT_EQ("TXT", Choose("C:\\a\\list.prn"));
    // A different file name and an upper-case extension show that the notice is limited per
    // program run and not per file or spelling.
    EXPECT_EQ("TXT", Choose("C:\\a\\other.PRN"));
    int told = 0;
    for (const auto& m : Ui().messages)
        if (m.find("File profile PRN automatically aliased to TXT") == 0) ++told;
    EXPECT_EQ(told, 1);  // once in a program run (each test starts as a fresh run)
}

TEST_F(ProfFixture, ChoiceByPathAssociation) {
    Profile("CBL", "Recfm=FIXED\n");
    // The first pair matches none of the paths below, so CBL is found only if the search goes on
    // to the second pair.
    VarPut(t.s, "ZPATH.ASSOCIATE.PATH1", "JCL");
    VarPut(t.s, "ZPATH.ASSOCIATE.PROF1", "JCLP");
    VarPut(t.s, "ZPATH.ASSOCIATE.PATH2", "COBOL");
    VarPut(t.s, "ZPATH.ASSOCIATE.PROF2", "CBL");
    // Without the session flag no association is looked at.
    EXPECT_EQ("NOTYPE", Choose("C:\\work\\PAY.cobol\\PROG1"));
    t.s->pathAssociationSet = 1;
    // The association is compared without regard to case. COBOL matches the part after the dot in
    // the directory PAY.cobol, and in the next check a directory named just cobol.
    EXPECT_EQ("CBL", Choose("C:\\work\\PAY.cobol\\PROG1"));
    EXPECT_EQ("CBL", Choose("C:\\work\\cobol\\PROG1"));
    EXPECT_EQ("NOTYPE", Choose("C:\\work\\other\\PROG1"));
    // Without a directory in the name there is nothing to compare with an association, so the type
    // stays NOTYPE.
    EXPECT_EQ("NOTYPE", Choose("PROG1"));
}

// The general command switch stands in for the dialogs NOMATCHONFP and FPNEW: it records the
// command and leaves what the user would have left.
static std::vector<std::string> g_commands;
static std::string g_response;    // ZNOMATCHRESPONSE the prompt dialog leaves
static std::string g_createPath;  // profile file the FPNEW dialog writes, or empty

static void DialogStandIn(SessionContext* s, const char* verb, const char* params, uint32_t) {
    g_commands.push_back(std::string(verb) + " " + params);
    if (std::string(params) == "NOMATCHONFP") VarPut(s, "ZNOMATCHRESPONSE", g_response.c_str());
    // An empty g_createPath plays the user who leaves the dialog without creating a profile.
    if (std::string(params) == "FPNEW" && !g_createPath.empty()) FileWrite(g_createPath, "Recfm=VARIABLE\n");
}

// Goes through the policies for a type without a profile: a named profile, PROMPT and CREATE. Each
// path that yields no usable profile ends in the same fallback by type as SYSTEM, with a message
// saying why.
TEST_F(ProfFixture, NoMatchPolicies) {
    Profile("MYDEF", "Recfm=VARIABLE\n");
    Profile("ALT", "Recfm=VARIABLE\n");
    VarPut(t.s, "ZEDIT.NOMATCHONFILEPROF", "MYDEF");
    // A policy that is no keyword is taken as the name of the profile to use, without any dialog.
    EXPECT_EQ("MYDEF", Choose("C:\\a\\b.qqq"));

    g_commands.clear();
    g_pcmdSwitches.general = DialogStandIn;
    // PROMPT: the dialog leaves its answer in ZNOMATCHRESPONSE.
    VarPut(t.s, "ZEDIT.NOMATCHONFILEPROF", "PROMPT");
    g_response = "ALT";
    EXPECT_EQ("ALT", Choose("C:\\a\\b.qqq"));
    ASSERT_EQ(1u, g_commands.size());
    EXPECT_EQ("DIALOG NOMATCHONFP", g_commands[0]);
    // The prompt dialog gets the bare file name and the extension through variables. The extension
    // keeps its case, and a file without one is passed as NONE.
    EXPECT_STREQ("b.qqq", VarGet(t.s, "ZNOMATCHFILENAME"));
    EXPECT_STREQ("qqq", VarGet(t.s, "ZNOMATCHEXT"));
    EXPECT_TRUE(Ui().messages.empty());
    g_response = "";
    EXPECT_EQ("NOTYPE", Choose("C:\\a\\noext"));
    EXPECT_STREQ("NONE", VarGet(t.s, "ZNOMATCHEXT"));
    EXPECT_EQ("You did not specify an alternate File Profile.\n\nFile Profile  NOTYPE  will be used.",
              Ui().messages.back());
    g_response = "GONE";
    // The answer is checked for a profile file as well. GONE has none, so b.qqq falls back to TXT,
    // just as it would without an answer.
    EXPECT_EQ("TXT", Choose("C:\\a\\b.qqq"));
    EXPECT_EQ("You specified File Profile  GONE  which does not exist.\n\nFile Profile  TXT  will be used instead.",
              Ui().messages.back());

    // CREATE: refused, then accepted with a dialog that writes the profile, or that does not.
    VarPut(t.s, "ZEDIT.NOMATCHONFILEPROF", "CREATE");
    Ui().answers = {UI_ANSWER_NO};
    EXPECT_EQ("TXT", Choose("C:\\a\\b.qqq"));
    EXPECT_EQ("You did not create a new File Profile.\n\nFile Profile  TXT  will be used.", Ui().messages.back());
    // The yes/no question is recorded among the messages too. It stands just before the notice
    // about the refusal, hence the index size minus two.
    EXPECT_EQ("There is no File Profile for file type 'qqq'.\n\nWould you like to create new File Profile 'qqq'?",
              Ui().messages[Ui().messages.size() - 2]);
    Ui().answers = {UI_ANSWER_YES};
    g_createPath = "";
    // Answering yes is not enough: the profile has to exist once the dialog is over. Here the
    // dialog wrote nothing, so TXT is used.
    EXPECT_EQ("TXT", Choose("C:\\a\\b.qqq"));
    EXPECT_EQ("You did not create File Profile  qqq\n\nFile Profile  TXT  will be used.", Ui().messages.back());
    EXPECT_STREQ("qqq", VarGet(t.s, "FPNew.Type"));
    Ui().answers = {UI_ANSWER_YES};
    g_createPath = t.Path("VynFileProf.qqq.txt");
    // This time the file is there after the dialog. The new profile's name keeps the case of the
    // extension, unlike an existing profile found by type, which is given in upper case.
    EXPECT_EQ("qqq", Choose("C:\\a\\b.qqq"));
    EXPECT_EQ("DIALOG FPNEW", g_commands.back());
    PcmdSwitchesReset();
}

// ---------------------------------------------------------------------------------------------
// Reading

TEST_F(ProfFixture, BuiltInDefaultsWithoutAnyFile) {
    // Neither a NONE profile nor a default file exists, so the record holds built-in values alone.
    FileProfile* p = Read("NONE");
    ASSERT_NE(nullptr, p);
    EXPECT_STREQ("FILEPROF", p->tag);
    EXPECT_STREQ("NONE", p->profileName);
    EXPECT_EQ('V', p->Recfm);
    EXPECT_EQ(1u, p->CharsetFile);
    EXPECT_EQ(1u, p->CharsetDisplay);
    EXPECT_EQ(64000, p->MaxRecLen);
    EXPECT_EQ(1, p->boundsLeft);
    EXPECT_EQ(255, p->boundsRight);
    EXPECT_EQ(2, p->TabsIn);
    EXPECT_EQ(0, p->TabsOut);
    EXPECT_EQ(1u, p->BOOLbackup);
    // Empty, because the terminator is filled in by the rules applied at the end of a file, and no
    // file was read. After the write and second read below it is CR+LF.
    EXPECT_STREQ("", p->AsciiRecordTerminator);
    EXPECT_STREQ("Notify", p->LongRecordOption);
    EXPECT_STREQ("Notify", p->MaxRecordOption);
    EXPECT_STREQ("StripBlanksOnWrite", p->TrailingBlanksOption);
    EXPECT_TRUE(Ui().messages.empty());

    // Written as it is (COLORMAP writes such a profile), it reads back without a complaint.
    ASSERT_EQ(0, FileProfWrite(t.s, p, 0));
    FileProfile* back = Read("NONE");
    ASSERT_NE(nullptr, back);
    EXPECT_TRUE(Ui().messages.empty()) << Ui().messages.front();
    EXPECT_STREQ("CR+LF", back->AsciiRecordTerminator);
    FileProfFree(back);
    FileProfFree(p);
}

TEST_F(ProfFixture, DefaultFileStandsInForAMissingProfile) {
    Profile("default", "Recfm=FIXED\nMaxRecLen=80\n");
    FileProfile* p = Read("abc");
    // The record carries the requested name in upper case, not the name of the default file, so a
    // later write goes to a profile of its own.
    EXPECT_STREQ("ABC", p->profileName);
    EXPECT_EQ('F', p->Recfm);
    EXPECT_EQ(80, p->MaxRecLen);
    FileProfFree(p);
}

TEST_F(ProfFixture, EveryKeywordIsRead) {
    Profile("ALL",
            "// a comment\n"
            "\n"
            "   Recfm = variable\n"
            "AnnotationWidth=40\n"
            "MaxRecLen=200\n"
            "Offset=0\n"
            "Bounds=5 150\n"
            "TabKeyStopsAt=10,20\n"
            "PromptKeystrokeLimit=300\n"
            "CharsetFile=ASCII-IBMPC\n"
            "CharsetDisplay=ASCII-IBMPC\n"
            "NumberType=other\n"
            "NumberAuto=Incr\n"
            "NumberStart=10\n"
            "NumberIncrement=10\n"
            "NumberStepdownIncrement=1\n"
            "NumberColStart=191\n"
            "NumberColEnd=200\n"
            "CapsMode=AUTO\n"
            "Color=CLR1\n"
            "ColorView=CLRV\n"
            "Imacro=IMAC\n"
            "Xmacro=XMAC\n"
            "Template=TPL\n"
            "MaskLine='ab  cd'trailing\n"
            "BOOLbackup=FALSE\n"
            "BOOLhexview=TRUE\n"
            "BOOLlock=TRUE\n"
            "BOOLruler=whatever\n"
            "Misspelt=7\n"
            "RDPAddToReclen=-2\n"
            "RDPReclenByteOrder=IBM\n"
            "RDPStaticBefore=C1C2\n"
            "RDPStaticAfter=N\n"
            "NewFileRecordTerminator=LF\n"
            "EbcdicRecordTerminator=EBCDIC_LF\n"
            "LongRecordOption=Fold\n"
            "MaxRecordOption=Fold\n"
            "TrailingBlanksOption=LeaveBlanksAsIs\n"
            "TabsIn=4\n"
            "TabsOut=8\n"
            "BOOLeofread=TRUE\n"
            "BOOLeofwrite=TRUE\n"
            "BOOLreadeorstrict=TRUE\n"
            "BOOLnewfileUTF16=TRUE\n");
    // The name is given in lower case although the file was written as ALL. The text also tries
    // the loose forms the reader accepts: comment and empty lines, blanks around the equals sign,
    // and Recfm in lower case.
    FileProfile* p = Read("all");
    EXPECT_TRUE(Ui().messages.empty()) << Ui().messages[0];
    EXPECT_EQ('V', p->Recfm);
    EXPECT_EQ(40, p->AnnotationWidth);
    EXPECT_EQ(40, p->annotationWidthRequested);
    EXPECT_EQ(200, p->MaxRecLen);
    // The two bounds are parted by a blank here, where other tests use a comma; both forms are
    // read.
    EXPECT_EQ(5, p->boundsLeft);
    EXPECT_EQ(150, p->boundsRight);
    EXPECT_STREQ("10,20", p->TabKeyStopsAt);
    // The stops are kept in ascending order and a 0 marks the end of the list.
    EXPECT_EQ(10, p->tabStops[0]);
    EXPECT_EQ(20, p->tabStops[1]);
    EXPECT_EQ(0, p->tabStops[2]);
    EXPECT_EQ(300, p->PromptKeystrokeLimit);
    EXPECT_EQ(2u, p->CharsetFile);
    EXPECT_EQ(2u, p->CharsetDisplay);
    EXPECT_EQ(5u, p->NumberType);
    EXPECT_EQ(2u, p->NumberAuto);
    EXPECT_EQ(10, p->NumberStart);
    EXPECT_EQ(10, p->NumberIncrement);
    EXPECT_EQ(1, p->NumberStepdownIncrement);
    EXPECT_EQ(191, p->NumberColStart);
    EXPECT_EQ(200, p->NumberColEnd);
    EXPECT_EQ(2u, p->CapsMode);
    // One Color line fills both ColorBrowse and ColorEdit. ColorView has a line of its own here.
    EXPECT_STREQ("CLR1", p->ColorBrowse);
    EXPECT_STREQ("CLR1", p->ColorEdit);
    EXPECT_STREQ("CLRV", p->ColorView);
    EXPECT_STREQ("IMAC", p->Imacro);
    EXPECT_STREQ("XMAC", p->Xmacro);
    EXPECT_STREQ("TPL", p->Template);
    // The mask is the text between the quotes, with its inner blanks kept. What follows the
    // closing quote is dropped.
    EXPECT_STREQ("ab  cd", p->MaskLine);
    EXPECT_EQ(0u, p->BOOLbackup);
    EXPECT_EQ(1u, p->BOOLhexview);
    EXPECT_EQ(1u, p->BOOLlock);
    EXPECT_EQ(-2, p->RDPAddToReclen);
    EXPECT_STREQ("IBM", p->RDPReclenByteOrder);
    EXPECT_STREQ("C1C2", p->RDPStaticBefore);
    EXPECT_STREQ("N", p->RDPStaticAfter);
    // The value came in as NewFileRecordTerminator. That keyword and AsciiRecordTerminator fill
    // the same field.
    EXPECT_STREQ("LF", p->AsciiRecordTerminator);
    EXPECT_STREQ("EBCDIC_LF", p->EbcdicRecordTerminator);
    EXPECT_STREQ("Fold", p->LongRecordOption);
    EXPECT_STREQ("Fold", p->MaxRecordOption);
    EXPECT_STREQ("LeaveBlanksAsIs", p->TrailingBlanksOption);
    EXPECT_EQ(4, p->TabsIn);
    EXPECT_EQ(8, p->TabsOut);
    EXPECT_EQ(1u, p->BOOLeofread);
    EXPECT_EQ(1u, p->BOOLeofwrite);
    EXPECT_EQ(1u, p->BOOLreadeorstrict);
    EXPECT_EQ(1u, p->BOOLnewfileUTF16);
    EXPECT_EQ(1u, t.s->keyTranslation);  // ASCII-IBMPC switches the key translation on
    FileProfFree(p);
    Profile("ISO", "CharsetFile=ASCII-ISO8859\n");
    // Reading a profile has an effect on the session: the flag switched on by the IBMPC profile is
    // switched off by this one, though its record is freed at once.
    FileProfFree(Read("ISO"));
    EXPECT_EQ(0u, t.s->keyTranslation);
}

struct InvalidCase {
    const char* line;
    const char* shown;  // keyword=value in the message
};

// Many rows sit just past a limit: MaxRecLen=7 and 128001 are refused, while other tests read 8
// and 128000 without a message. Letter case counts for some keywords: CapsMode=on and
// BOOLlock=false are errors, though ON and FALSE are accepted.
TEST_F(ProfFixture, InvalidValuesStopTheReadWithTheirMessage) {
    const InvalidCase cases[] = {
        {"Bounds=10,5", "Bounds=10,5"},
        {"Bounds=0,80", "Bounds=0,80"},
        {"Bounds=1,128001", "Bounds=1,128001"},
        {"CapsMode=on", "CapsMode=on"},
        {"MaxRecLen=7", "MaxRecLen=7"},
        {"MaxRecLen=128001", "MaxRecLen=128001"},
        {"MaxRecLen=abc", "MaxRecLen=abc"},
        {"NewFileRecordTerminator=CRLF", "NewFileRecordTerminator=CRLF"},
        {"AsciiRecordTerminator=cr", "AsciiRecordTerminator=cr"},
        {"EbcdicRecordTerminator=NL", "EbcdicRecordTerminator=NL"},
        {"NumberAuto=full", "NumberAuto=full"},
        {"NumberColEnd=0", "NumberColEnd=0"},
        {"NumberColStart=0", "NumberColStart=0"},
        {"NumberIncrement=10001", "NumberIncrement=10001"},
        {"NumberStepdownIncrement=1001", "NumberStepdownIncrement=1001"},
        {"NumberStart=0", "NumberStart=0"},
        {"NumberType=SEQ", "NumberType=SEQ"},
        {"Offset=128000", "Offset=128000"},
        {"PromptKeystrokeLimit=-1", "PromptKeystrokeLimit=-1"},
        {"Recfm=VB", "Recfm=VB"},
        {"TabsIn=10", "TabsIn=10"},
        {"TabsOut=-1", "TabsOut=-1"},
        {"BOOLbackup=true", "BOOLbackup=true"},
        {"BOOLhexview=YES", "BOOLhexview=YES"},
        {"BOOLeofread=1", "BOOLeofread=1"},
        {"BOOLeofwrite=", "BOOLeofwrite="},
        {"BOOLlock=false", "BOOLlock=false"},
        {"BOOLnewfileUTF16=X", "BOOLnewfileUTF16=X"},
        {"BOOLreadeorstrict=T", "BOOLreadeorstrict=T"},
        {"MaxRecLen  =  9 ", "MaxRecLen=9 "},  // trailing blanks belong to the value
    };
    for (const auto& c : cases) {
        Ui().messages.clear();
        // The line after the bad one is never read; the lines before it stand.
        Profile("BAD", std::string("TabsIn=3\nColor=C1\n") + c.line + "\nTabsOut=5\n");
        // The bad line is the third of four. TabsIn=3 stands before it and TabsOut=5 after it, so
        // the two fields show where the read stopped.
        FileProfile* p = Read("BAD");
        if (std::string(c.line) == "MaxRecLen  =  9 ") {  // a number value takes its leading digits
            EXPECT_TRUE(Ui().messages.empty()) << c.line;
            FileProfFree(p);
            continue;
        }
        ASSERT_EQ(1u, Ui().messages.size()) << c.line;
        EXPECT_EQ(std::string("Invalid file profile keyword or value:\n") + c.shown + "\n\nFile:  VynFileProf.BAD.txt",
                  Ui().messages[0]);
        // 3 is the value read before the error; the 0 is the built-in TabsOut, because the 5 after
        // the bad line was not reached.
        EXPECT_EQ(3, p->TabsIn) << c.line;
        EXPECT_EQ(0, p->TabsOut) << c.line;
        // After an error: no end-of-file defaults, option texts filled.
        EXPECT_STREQ("", p->AsciiRecordTerminator) << c.line;
        EXPECT_STREQ("Notify", p->LongRecordOption);
        FileProfFree(p);
    }
}

TEST_F(ProfFixture, AControlByteIsReportedByLineAndTheRestIsRead) {
    // x'1A' ended a read in text mode: the keywords after it were ignored without a word.
    for (const char* line : {"// note \x1A", "TabsIn=4\x1A", "\x1A"}) {
        Ui().dialogs.clear();
        Profile("EOF", std::string("TabsIn=3\r\n") + line + "\r\nTabsOut=5\r\n");
        FileProfile* p = Read("EOF");
        EXPECT_TRUE(Ui().messages.empty()) << line;
        EXPECT_EQ(Ui().dialogs, std::vector<std::string>{"PopupMsg"}) << line;
        EXPECT_STREQ(VarGet(t.s, "PopupMsg.MsgID"), "FILEPROF10");
        EXPECT_EQ(std::string(VarGet(t.s, "PopupMsg.Msg1")), "VynFileProf.EOF.txt, line 2:");
        EXPECT_EQ(3, p->TabsIn) << line;
        EXPECT_EQ(5, p->TabsOut) << line;
        FileProfFree(p);
    }
}

TEST_F(ProfFixture, LenientValuesAndIgnoredLines) {
    Profile("LAX", "Charset=KOI8\nCharsetDisplay=EBCDIC\nUnknown=1\nBOOLruler=???\nRecfm=fixed\n");
    FileProfile* p = Read("LAX");
    EXPECT_TRUE(Ui().messages.empty());
    // An unknown character set, or EBCDIC as the display set, is no error. Both codes end up as 1,
    // the ISO8859 set.
    EXPECT_EQ(1u, p->CharsetFile);
    EXPECT_EQ(1u, p->CharsetDisplay);
    EXPECT_EQ('F', p->Recfm);
    FileProfFree(p);
    // A line longer than 511 characters is cut; its rest is not read as a line of its own.
    Profile("LONG", "Template=" + std::string(502, 'x') + "MaxRecLen=7\nTabsIn=4\n");
    // "Template=" has 9 characters, and 502 more make 511, so the cut falls right before
    // MaxRecLen=7. Read as a line of its own, that rest would be refused as too small and stop the
    // read before TabsIn=4.
    p = Read("LONG");
    EXPECT_TRUE(Ui().messages.empty());
    EXPECT_EQ(4, p->TabsIn);
    // The 502 characters are cut to the 7 that the Template field can hold, without a message.
    EXPECT_EQ(7u, strlen(p->Template));
    FileProfFree(p);
}

struct EofCase {
    const char* text;
    int left, right, offset, colStart, colEnd, increment, start;
};

// Once the whole file is read, fields that depend on each other are brought into line. Since this
// happens at the end, the order of the keywords does not matter, as the first two rows show with
// MaxRecLen before and after Bounds.
TEST_F(ProfFixture, EndOfFileRules) {
    const EofCase cases[] = {
        {"MaxRecLen=72\nBounds=1,80\n", 1, 72, 0, 0, 0, 0, 0},
        {"Bounds=1,80\nMaxRecLen=72\n", 1, 72, 0, 0, 0, 0, 0},
        {"MaxRecLen=128000\n", 1, 128000, 0, 0, 0, 0, 0},
        {"MaxRecLen=80\nBounds=90,100\n", 1, 80, 0, 0, 0, 0, 0},
        {"MaxRecLen=80\nNumberType=COBOL\nOffset=6\nBounds=1,80\n", 7, 80, 6, 1, 6, 100, 100},
        {"MaxRecLen=80\nNumberType=COB+STD\nNumberIncrement=10\nNumberColStart=9\n", 1, 80, 0, 1, 6, 10, 10},
        {"MaxRecLen=80\nNumberType=STANDARD\nNumberColStart=10\nNumberStart=5\n", 1, 80, 0, 73, 80, 100, 5},
        {"MaxRecLen=80\nNumberType=NONE\nOffset=6\nNumberStart=5\nNumberColEnd=9\n", 1, 80, 0, 0, 0, 0, 0},
        {"MaxRecLen=80\nNumberType=HEXOFFSET\nOffset=6\n", 1, 80, 0, 0, 0, 0, 0},
        {"MaxRecLen=80\nNumberType=OTHER\nOffset=6\nNumberColStart=3\nNumberColEnd=9\n", 7, 80, 6, 3, 9, 0, 0},
        {"MaxRecLen=8\nNumberType=OTHER\nOffset=100\nBounds=1,8\n", 8, 8, 7, 0, 0, 0, 0},
    };
    // The same profile is written anew for each row. No run is open, so each read sees the current
    // text.
    for (const auto& c : cases) {
        Profile("EOF", c.text);
        FileProfile* p = Read("EOF");
        EXPECT_TRUE(Ui().messages.empty()) << c.text;
        // An offset moves the left bound behind the hidden columns: Offset=6 gives 7. Offset=100
        // with MaxRecLen=8 is first cut to 7, which gives 8. Bounds=90,100 lie wholly beyond 80
        // and become 1 and 80.
        EXPECT_EQ(c.left, p->boundsLeft) << c.text;
        // The right bound is cut to MaxRecLen, so 80 becomes 72. Without a Bounds line it follows
        // MaxRecLen, up to 128000, and does not stay at the built-in 255.
        EXPECT_EQ(c.right, p->boundsRight) << c.text;
        EXPECT_EQ(c.offset, p->Offset) << c.text;
        // COBOL and COB+STD fix the number columns at 1 to 6, and STANDARD takes the last eight,
        // 73 to 80 of 80, whatever the file says. OTHER keeps the file's columns; NONE and
        // HEXOFFSET clear them.
        EXPECT_EQ(c.colStart, p->NumberColStart) << c.text;
        EXPECT_EQ(c.colEnd, p->NumberColEnd) << c.text;
        EXPECT_EQ(c.increment, p->NumberIncrement) << c.text;
        // Where numbering needs a start and the file gives none, it takes the increment: 10 with
        // NumberIncrement=10, or 100 where that defaulted too. A start of 5 given with STANDARD is
        // kept.
        EXPECT_EQ(c.start, p->NumberStart) << c.text;
        EXPECT_STREQ("CR+LF", p->AsciiRecordTerminator);
        EXPECT_STREQ("EBCDIC_NL", p->EbcdicRecordTerminator);
        FileProfFree(p);
    }
}

struct TabCase {
    const char* text;
    int maxRecLen;
    // The stops expected before the closing 0. After an error these are the ones read before the
    // bad element.
    std::vector<int> stops;
    const char* error;  // null: none
    // True only if An added at least one stop. In "78,A8" the next stop would be 86, beyond 80, so
    // the flag stays off.
    bool repeated;
};

// An repeats every n columns, counted from the last stop before it: "10,20,A8" goes on with 28, 36
// and so on to 76, as 84 would pass MaxRecLen 80. A 0 ends the list, so "0,10" gives no stops at
// all.
TEST_F(ProfFixture, TabStopParsing) {
    std::vector<int> a5;
    // The series ends at 75: repeated stops stay below MaxRecLen, so 80 itself is not among them.
    for (int v = 5; v < 80; v += 5) a5.push_back(v);
    std::vector<int> a2;
    // A record of 200 has room for 99 stops at every second column, but the list ends after 63, at
    // 126, so that a 0 can still follow.
    for (int v = 2; v < 200 && a2.size() < 63; v += 2) a2.push_back(v);
    const TabCase cases[] = {
        {"10,20,A8", 80, {10, 20, 28, 36, 44, 52, 60, 68, 76}, nullptr, true},
        {"A5", 80, a5, nullptr, true},
        {"a5", 80, a5, nullptr, true},
        {"10, 20  30", 80, {10, 20, 30}, nullptr, false},
        {"A2", 200, a2, nullptr, true},
        {"0", 80, {}, nullptr, false},
        {"0,10", 80, {}, nullptr, false},
        {"", 80, {}, nullptr, false},
        {"10,5", 80, {10}, "TAB stop not in ascending order", false},
        {"10,10", 80, {10}, "TAB stop not in ascending order", false},
        {"10,81", 80, {10}, "TAB stop greater MaxRecLen", false},
        {"10,X", 80, {10}, "Uknown TAB stop type  X", false},
        {"A1", 80, {}, "'An' repeat interval must be greater than 1", false},
        {"A", 80, {}, "'An' repeat interval must be greater than 1", false},
        {"A4,10", 80, {}, "'An' must be last element", false},
        {"78,A8", 80, {78}, nullptr, false},
    };
    for (const auto& c : cases) {
        Ui().messages.clear();
        Profile("TAB", "MaxRecLen=" + std::to_string(c.maxRecLen) + "\nTabKeyStopsAt=" + c.text + "\nColor=C\n");
        FileProfile* p = Read("TAB");
        std::vector<int> got;
        // The end of the array is checked along with the 0, so a list without its end mark could
        // not lead the loop past the array.
        for (int i = 0; i < PROF_TAB_STOPS && p->tabStops[i]; ++i) got.push_back(p->tabStops[i]);
        EXPECT_EQ(c.stops, got) << c.text;
        EXPECT_EQ(0, p->tabStops[PROF_TAB_STOPS - 1]);
        EXPECT_EQ(c.repeated ? 1u : 0u, p->tabStopsRepeated) << c.text;
        if (c.error) {
            ASSERT_EQ(1u, Ui().messages.size()) << c.text;
            EXPECT_EQ(std::string("File Profile:  TAB\nField:  TabKeyStopsAt\nError:  ") + c.error +
                          "\n\nTo remedy, see OPTIONS, item FILE PROFILES",
                      Ui().messages[0]);
        } else {
            EXPECT_TRUE(Ui().messages.empty()) << c.text;
        }
        FileProfFree(p);
    }
}

// ---------------------------------------------------------------------------------------------
// Writing

TEST_F(ProfFixture, WrittenVariableProfileReadsBackTheSame) {
    // Values such as TabsIn=3 and BOOLbackup=FALSE differ from the built-in 2 and TRUE, so a field
    // the writer left out would come back changed.
    Profile("SRC",
            "Recfm=VARIABLE\nAnnotationWidth=20\nMaxRecLen=100\nOffset=2\nBounds=5,90\nTabKeyStopsAt=10,A10\n"
            "PromptKeystrokeLimit=50\nCharsetFile=EBCDIC\nCharsetDisplay=ASCII-IBMPC\nNumberType=OTHER\n"
            "NumberAuto=Full\nNumberStart=10\nNumberIncrement=5\nNumberStepdownIncrement=1\nNumberColStart=91\n"
            "NumberColEnd=100\nCapsMode=ON\nColorBrowse=B\nColorEdit=E\nColorView=V\nImacro=I\nXmacro=X\n"
            "Template=T\nMaskLine='  mask'\nBOOLbackup=FALSE\nBOOLhexview=TRUE\nBOOLlock=TRUE\n"
            "AsciiRecordTerminator=LF\nEbcdicRecordTerminator=ASCII_CRLF\nLongRecordOption=AutoIncrease\n"
            "MaxRecordOption=Fold\nTrailingBlanksOption=PadBlanksOnWrite\nTabsIn=3\nTabsOut=4\nBOOLeofread=TRUE\n"
            "BOOLeofwrite=FALSE\nBOOLreadeorstrict=TRUE\nBOOLnewfileUTF16=TRUE\n");
    FileProfile* a = Read("SRC");
    ASSERT_TRUE(Ui().messages.empty());
    // The new name sends the write to a second file and also makes the names equal for the byte
    // comparison. COPY is longer than SRC, so no byte of the old name is left behind it.
    StrCopyField(a->profileName, "COPY");
    ASSERT_EQ(0, FileProfWrite(t.s, a, 0));
    FileProfile* b = Read("COPY");
    EXPECT_TRUE(Ui().messages.empty());
    // Every field comes back (the colorizations are read afresh, so they are left out).
    FileProfile ca = *a, cb = *b;
    ca.clrBrowse = ca.clrEdit = ca.clrView = cb.clrBrowse = cb.clrEdit = cb.clrView = nullptr;
    // Compares every byte, also those behind the end of each string, so reading has to leave
    // unused bytes the same each time. The checks after it name a few fields for an easier look at
    // a failure.
    EXPECT_EQ(0, memcmp(&ca, &cb, sizeof ca));
    EXPECT_EQ(a->Recfm, b->Recfm);
    EXPECT_STREQ(a->MaskLine, b->MaskLine);
    EXPECT_STREQ(a->TabKeyStopsAt, b->TabKeyStopsAt);
    std::string text;
    // Carriage returns are taken out so that the text can be compared with plain newlines,
    // whichever line ends the writer used.
    for (char c : FileRead(t.Path("VynFileProf.COPY.txt")))
        if (c != '\r') text += c;
    EXPECT_EQ(std::string::npos, text.find("BOOLruler"));
    EXPECT_EQ(0u, text.find("Recfm=VARIABLE\nAnnotationWidth=20\nMaxRecLen=100\nOffset=2\nBounds=5,90\n"));
    FileProfFree(a);
    FileProfFree(b);
}

// For fixed records the writer drops the fields that matter only to variable ones. The values set
// in the source are thus lost on purpose, and the next read fills in defaults.
TEST_F(ProfFixture, WrittenFixedProfileLeavesOutTheVariableFields) {
    Profile("FIX", "Recfm=FIXED\nMaxRecLen=80\nAsciiRecordTerminator=LF\nTabsIn=5\nBOOLeofread=TRUE\n"
                   "LongRecordOption=Fold\nRDPAddToReclen=4\nNumberType=NONE\n");
    FileProfile* a = Read("FIX");
    // The last argument 1 asks for the lock to be respected. This profile is not locked, so it is
    // written.
    ASSERT_EQ(0, FileProfWrite(t.s, a, 1));
    std::string text = FileRead(t.Path("VynFileProf.FIX.txt"));
    // The names are searched as plain text, so "Color" also rules out ColorBrowse, ColorEdit and
    // ColorView.
    for (const char* absent : {"AsciiRecordTerminator", "TabsIn", "BOOLeofread", "LongRecordOption",
                               "RDPAddToReclen", "NumberAuto", "PromptKeystrokeLimit", "MaskLine", "Color"})
        EXPECT_EQ(std::string::npos, text.find(absent)) << absent;
    FileProfile* b = Read("FIX");
    EXPECT_EQ('F', b->Recfm);
    EXPECT_STREQ("CR+LF", b->AsciiRecordTerminator);
    // Neither the 5 of the source nor the built-in 2: a fixed profile without a TabsIn line ends
    // with 0.
    EXPECT_EQ(0, b->TabsIn);
    EXPECT_EQ(0u, b->BOOLeofread);
    EXPECT_STREQ("Notify", b->LongRecordOption);
    FileProfFree(a);
    FileProfFree(b);
}

TEST_F(ProfFixture, WriteRefusalsAndFailures) {
    Profile("LOCK", "Recfm=VARIABLE\nBOOLlock=TRUE\nMaxRecLen=80\n");
    FileProfile* p = Read("LOCK");
    p->MaxRecLen = 90;
    // A write skipped because of the lock also returns 0, so a caller can't tell from the result
    // whether the file was changed.
    EXPECT_EQ(0, FileProfWrite(t.s, p, 1));  // locked: skipped
    EXPECT_EQ(std::string::npos, FileRead(t.Path("VynFileProf.LOCK.txt")).find("MaxRecLen=90"));
    EXPECT_EQ(0, FileProfWrite(t.s, p, 0));  // the profile dialogs ignore the lock
    EXPECT_NE(std::string::npos, FileRead(t.Path("VynFileProf.LOCK.txt")).find("MaxRecLen=90"));

    // The mask is stored between single quotes, so a quote inside it would end it early on the
    // next read. The writer leaves out that line with a message, still writes the others and
    // returns 0.
    StrCopyField(p->MaskLine, "it's");
    EXPECT_EQ(0, FileProfWrite(t.s, p, 0));
    EXPECT_EQ("Can not write mask line with embedded quote.", Ui().messages.back());
    std::string text = FileRead(t.Path("VynFileProf.LOCK.txt"));
    EXPECT_EQ(std::string::npos, text.find("MaskLine"));
    EXPECT_NE(std::string::npos, text.find("BOOLlock=TRUE"));

    p->profileName[0] = 0;
    // A record without a name is no error to the writer; the result is 0.
    EXPECT_EQ(0, FileProfWrite(t.s, p, 0));
    StrCopyField(p->profileName, "NODIR");
    VarPut(t.s, "ZPATH.FILEPROFILES", (t.dir + "\\missing\\deeper").c_str());
    // The directory does not exist, so the file can't be opened. This is the one case here that
    // returns -1.
    EXPECT_EQ(-1, FileProfWrite(t.s, p, 0));
    FileProfFree(p);
}

TEST_F(ProfFixture, FreeReleasesOnlyTaggedRecords) {
    FileProfile* p = Read("X");
    ASSERT_NE(nullptr, p);
    ASSERT_GT(MemBlockCapacity(p), 0u);
    // Counted after the read, so that the comparisons below see just what the calls to
    // FileProfFree change.
    const uint32_t blocks = g_memAccounting.blocksInUse, bytes = g_memAccounting.bytesInUse;
    FileProfile copy = *p;
    // The copy lies on the stack and shares its colorization pointers with p. Were it freed in
    // spite of the broken tag, the allocator would get a foreign address and p could lose what it
    // still uses.
    copy.tag[0] = 'x';
    FileProfFree(&copy);  // untagged: left alone (not on the allocator at all)
    FileProfFree(nullptr);
    EXPECT_EQ('x', copy.tag[0]);
    EXPECT_EQ(blocks, g_memAccounting.blocksInUse);
    EXPECT_EQ(bytes, g_memAccounting.bytesInUse);
    FileProfFree(p);
    // The pointer serves only as an address to look up; the record's fields must not be read any
    // more. A capacity of 0 means that the allocator no longer holds a block there.
    EXPECT_EQ(0u, MemBlockCapacity(p));  // released
    // Compared as less and not as one less, because a profile may own further blocks besides its
    // record.
    EXPECT_LT(g_memAccounting.blocksInUse, blocks);
}

// The result is usable for any code, so callers can print it without a check: 0 and 7 both give
// the ISO8859 name.
TEST(CharsetName, EachCodeByItsNameAndAnUnknownOneAsTheFallBack) {
    const struct {
        uint32_t code;
        const char* name;
    } cases[] = {
        {CHARSET_ISO8859, "ASCII-ISO8859"},
        {CHARSET_IBMPC, "ASCII-IBMPC"},
        {CHARSET_EBCDIC, "EBCDIC"},
        {0, "ASCII-ISO8859"},  // a profile record not yet read
        {7, "ASCII-ISO8859"},
    };
    for (const auto& c : cases) EXPECT_STREQ(CharsetName(c.code), c.name) << c.code;
}

// The way back from name to code. The whole name has to match, so "EBCDIC" with a blank behind it
// gives 0, the value for no character set.
TEST(CharsetName, ATypedNameInAnyCaseOrNoneOfTheThree) {
    const struct {
        const char* name;
        int code;
    } cases[] = {
        {"EBCDIC", CHARSET_EBCDIC},
        {"ascii-ibmpc", CHARSET_IBMPC},
        {"Ascii-Iso8859", CHARSET_ISO8859},
        {"UTF-8", 0},
        {"", 0},
        {"EBCDIC ", 0},  // the field's blanks are the caller's to cut
    };
    for (const auto& c : cases) EXPECT_EQ(CharsetCodeOf(c.name), c.code) << c.name;
    // Runs from 0 to 4 to cover both neighbours of the valid codes 1 to 3.
    for (int code = 0; code <= 4; code++) EXPECT_EQ(CharsetKnown(code), code >= 1 && code <= 3) << code;
}

}  // namespace
