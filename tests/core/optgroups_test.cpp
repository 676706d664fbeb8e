// Option groups: each group written and read back, malformed lines and values refused with a
// message naming the file, the keyword and the value; window position files and WINDOW; the Filters
// group kept as pairs (a file read and written back byte for byte, the built-in filters without a
// file, and a line past the twelfth reported by its id).
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/alias.h"
#include "core/calls.h"
#include "core/datetime.h"
#include "core/displaycodes.h"
#include "core/msg.h"
#include "core/optgroups.h"
#include "core/options.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "core/winpos.h"
#include "edit/checkpoint.h"
#include "edit/profile.h"
#include "shell/menus.h"
#include "shell/windowcmd.h"
#include "shown.h"
#include "support/ui_script.h"

namespace {

// A session with its three option folders, filled in by OptionDirsSplit. Settings files are put
// into and read from the user's folder. A new Dirs starts with no recorded messages, so the tests
// can count what a single read reports.
struct Dirs {
    TestSession t;
    std::string user, all, inst;
    Dirs() { t.OptionDirsSplit(&user, &all, &inst); }
    // The file's text with its line ends as "\n" (the writers write text files).
    std::string Group(const char* file) {
        // Drops a CR only when a newline follows it, so "A\r\nB" becomes "A\nB" while a stray CR
        // stays in the text and fails the comparison.
        std::string text = FileRead(user + "\\" + file), out;
        for (size_t i = 0; i < text.size(); i++)
            if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
        return out;
    }
    void Put(const char* file, const std::string& text) { FileWrite(user + "\\" + file, text); }
    const char* Get(const char* name) { return VarGet(t.s, name); }
    // Every message from now on, pop-ups too, into Ui().messages.
    void Record() {
        // Call it after the session is made and before the read under test. Pop-ups are then kept
        // as "id: text" in the same list as the boxes and no dialog is run, so one count covers
        // both kinds.
        Ui().messages.clear();
        g_ui.messagePopup = [](SessionContext*, const char* id, const char* text) {
            Ui().messages.push_back(std::string(id) + ": " + text);
            return 0;
        };
    }
    std::string Messages() { return UiMessagesJoined(); }
};

// ---- Bad values ---------------------------------------------------------------------------

TEST(OptionValues, OutOfRangeValuesAreReportedAndTheDefaultIsUsedAndWrittenBack) {
    // The line has to begin with the keyword and one blank, because the test cuts the value out by
    // the keyword's length.
    struct Case {
        const char* file;
        std::string line;
        void (*read)(SessionContext*);
        void (*write)(SessionContext*);
        const char* keyword;
        const char* var;
        const char* def;
    } cases[] = {
        {"vynoptions.misc.txt", "ENTERKEY3270 Garbage", OptMiscRead, OptMiscWrite, "ENTERKEY3270",
         "ZENTER.KEY.3270", "RightCtrl"},
        {"vynoptions.editor.txt", "LineCmdFieldWidthEdit 99999999999999999999", OptEditorRead, OptEditorWrite,
         "LineCmdFieldWidthEdit", "ZEDIT.LCMDCOLS.EDIT", "7"},
        {"vynoptions.misc.txt", "FONTEDIT Courier,99999", OptMiscRead, OptMiscWrite, "FONTEDIT", "ZFONT.EDIT",
         "Courier,10,Normal,DEFAULT"},
        {"vynoptions.editor.txt", "ScrollModeVertical " + std::string(100000, 'P'), OptEditorRead, OptEditorWrite,
         "ScrollModeVertical", "ZEDIT.SCROLL.V.MODE", "PAGE"},
        {"vynoptions.editor.txt", "ScrollBars MAYBE", OptEditorRead, OptEditorWrite, "ScrollBars",
         "ZEDIT.SCROLLBARS", "TRUE"},
        {"vynoptions.flist.txt", "MAXENTRIES -5", OptFlistRead, OptFlistWrite, "MAXENTRIES",
         "ZFLIST.OPTION.MAXENTRIES", "30000"},
        {"vynoptions.general.txt", "MouseWheel.Vscroll 500", OptGeneralRead, OptGeneralWrite, "MouseWheel.Vscroll",
         "ZMOUSEWHEEL.VSCROLL", "1"},
        {"vynoptions.display.txt", "WTaskBarDirection Sideways", OptDisplayRead, OptDisplayWrite,
         "WTaskBarDirection", "ZWTASKBARDIRECTION", "None"},
        {"vynoptions.displaycolors.txt", "EDIT_TEXT 0,99", OptDisplayColorsRead, OptDisplayColorsWrite, "EDIT_TEXT",
         "ZCOLOR.EDIT.EDIT", "0,3"},
    };
    for (const Case& c : cases) {
        Dirs d;
        d.Put(c.file, c.line + "\n");
        c.read(d.t.s);
        SCOPED_TRACE(c.line.substr(0, 60));
        // One bad value gives one message, which must name the file, the keyword and the value so
        // that the user can find the line.
        ASSERT_EQ(Ui().messages.size(), 1u);
        const std::string& m = Ui().messages[0];
        EXPECT_NE(m.find(c.file), std::string::npos) << m;
        EXPECT_NE(m.find(c.keyword), std::string::npos) << m;
        // Takes at most 20 characters after the keyword and its blank: "ScrollBars MAYBE" gives
        // "MAYBE", and the value of 100000 letters gives its first 20. The message has to contain
        // that much.
        std::string value = c.line.substr(strlen(c.keyword) + 1, 20);
        EXPECT_NE(m.find(value), std::string::npos) << m;
        EXPECT_LT(m.size(), 400u);  // a long value is shown by its beginning
        EXPECT_STREQ(d.Get(c.var), c.def);
        // Writing after the bad read stores the default in place of the bad value, so the next
        // start does not report it again.
        c.write(d.t.s);
        std::string written = d.Group(c.file);
        EXPECT_EQ(written.find(value), std::string::npos);
        EXPECT_NE(written.find(std::string(c.keyword) + " " + c.def + "\n"), std::string::npos);
    }
}

// The rule strings: words split by '|' match in any case unless the rule starts with '=', and
// "0..9" is a range of whole numbers that can be mixed with words. "@font" wants a name and takes
// an optional size, where 0 and 73 are refused; "@colors" wants two numbers, where 15 passes and
// 16 does not. Trailing blanks are ignored. An empty value passes, and a null rule allows
// everything.
TEST(OptionValues, GoodValuesPassInAnyCaseWhereTheirKeywordAllows) {
    struct Case {
        const char* allowed;
        const char* value;
        bool ok;
    } cases[] = {
        {"TRUE|FALSE", "false", true},       {"TRUE|FALSE", "FALSE  ", true}, {"TRUE|FALSE", "FALS", false},
        {"0..9", "9", true},                 {"0..9", "10", false},           {"0..9", "-1", false},
        {"0..9", "7x", false},               {"AUTO|1..255", "auto", true},   {"AUTO|1..255", "300", false},
        {"=Enter|RightCtrl", "enter", false}, {"=Enter|RightCtrl", "Enter", true},
        {"@font", "Courier New,12,Bold,ANSI", true}, {"@font", "Courier", true}, {"@font", "Courier,0", false},
        {"@font", ",10", false},             {"@font", "Courier,73", false},
        {"@colors", "0,3", true},            {"@colors", " 15, 14", true},    {"@colors", "0,16", false},
        {"@colors", "3", false},             {nullptr, "anything at all", true}, {"0..9", "", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OptValueAllowed(c.allowed, c.value) != 0, c.ok) << (c.allowed ? c.allowed : "-") << " " << c.value;
}

// The stored number is far too large for a colour, so entry 3 gets the default passed in,
// 0xFFFFFF. The variable is corrected as well: it then holds 16777215, the same value in decimal.
// The message names the file of the persistent variables.
TEST(OptionValues, PaletteColourFromThePersistentVariables) {
    TestSession t;
    VarPut(t.s, "ZCOLOR.PALETTE.03", "99999999999999999999");
    PaletteEntryLoad(t.s, 0xFFFFFF, 3);
    EXPECT_EQ(t.s->palette[3], 0xFFFFFFu);
    EXPECT_STREQ(VarGet(t.s, "ZCOLOR.PALETTE.03"), "16777215");  // what the next write stores
    ASSERT_EQ(Ui().messages.size(), 1u);
    for (const char* part : {PERSISTENT_VARS_FILE, "ZCOLOR.PALETTE.03", "99999999999999999999"})
        EXPECT_NE(Ui().messages[0].find(part), std::string::npos) << Ui().messages[0];
}

// Groups with line forms of their own: a malformed line is reported and left out.
TEST(OptionValues, MalformedLinesOfLineGroups) {
    struct Case {
        const char* file;
        const char* text;
        void (*read)(SessionContext*);
        const char* named;  // in the message
    } cases[] = {
        {"vynoptions.keys.txt", "ZEDIT.LCMDCOLS.EDIT 99\nZALT.M MENU Edit\n", OptKeysRead, "ZEDIT.LCMDCOLS.EDIT"},
        {"vynoptions.messages.txt", "MsgID=FIND10  Action=ShowLoudly\nMsgID=FIND11  Action=ShowShortMsg\n",
         OptMessagesRead, "ShowLoudly"},
        {"vynoptions.savedeletedtypes.txt", "cbl\n..\\x\n", OptSaveDeletedTypesRead, "..\\x"},
    };
    for (const Case& c : cases) {
        Dirs d;
        d.Put(c.file, c.text);
        c.read(d.t.s);
        ASSERT_EQ(Ui().messages.size(), 1u) << c.file;
        EXPECT_NE(Ui().messages[0].find(c.file), std::string::npos) << Ui().messages[0];
        EXPECT_NE(Ui().messages[0].find(c.named), std::string::npos) << Ui().messages[0];
    }
    // Reads the Keys file again to look at the values. The first line would change an editor
    // setting and is left out, the second sets its key, and a key that the file does not mention
    // keeps its built-in value.
    Dirs d;
    d.Put("vynoptions.keys.txt", "ZEDIT.LCMDCOLS.EDIT 99\nZALT.M MENU Edit\n");
    OptKeysRead(d.t.s);
    EXPECT_STREQ(d.Get("ZEDIT.LCMDCOLS.EDIT"), "");  // a Keys line sets key maps only
    EXPECT_STREQ(d.Get("ZALT.M"), "MENU Edit");
    EXPECT_STREQ(d.Get("ZALT.F"), "MENU File");
}

// A control character in a line of any settings file: the line is reported by file and line and
// left out, and the lines after it are read. Each file's line 2 holds it; its last line is checked.
TEST(OptionValues, AControlByteInAnyGroupIsReportedByFileAndLine) {
    // Shared by two of the lambdas below: the read fills it and the check looks into it. It starts
    // uninitialised, so a zero at the code of the line left out proves that the reader sets
    // entries the file does not give.
    unsigned char map[256];
    // Joins the texts of the items of menu "Mine", each with a '|' after it, and gives an empty
    // string when there is no such menu. The cast from list node to item relies on the node
    // standing at the start of the item.
    auto menuItems = [](SessionContext* s) {
        std::string out;
        SessionMenu* m = SessionMenuFind(s, "Mine");
        for (SListNode* n = m ? m->items.head : nullptr; n; n = n->next)
            out += std::string(reinterpret_cast<SessionMenuItem*>(n)->text) + "|";
        return out;
    };
    struct Case {
        const char* file;
        // A hex escape in a literal runs on over every hex digit that follows. That is why "c\x1A"
        // and "b" are written as two literals; in one, the letter would become part of the escape.
        std::string text;
        std::function<void(Dirs&)> read;
        // True when the line after the bad one took effect; several checks also require that
        // nothing of the bad line was taken.
        std::function<bool(Dirs&)> lastLineRead;
    } cases[] = {
        {"vynoptions.aliascmds.txt", "FF FIND\nGG\x1A FIND\nHH FIND\n",
         [](Dirs& d) { OptAliasCmdsRead(d.t.s, &d.t.s->cmdAliases); },
         [](Dirs& d) { return AliasFind(&d.t.s->cmdAliases, "HH") && !AliasFind(&d.t.s->cmdAliases, "GG"); }},
        {"vynoptions.aliasprofs.txt", "AAA BBB\nCC\x1B DD\nFFF GGG\n",
         [](Dirs& d) { OptAliasProfsRead(d.t.s, &d.t.s->profAliases); },
         [](Dirs& d) { return AliasFind(&d.t.s->profAliases, "FFF") != nullptr; }},
        {"vynoptions.filters.txt", "A *.a\nB\x1A *.b\nC *.c\n", [](Dirs& d) { OptFiltersRead(d.t.s); },
         [](Dirs& d) { return std::string(d.Get("ZFILTERS.2")) == "C *.c"; }},
        // A line longer than one piece is left out whole.
        {"vynoptions.filters.txt", "A *.a\nB\x1B" + std::string(700, 'b') + "\nC *.c\n",
         [](Dirs& d) { OptFiltersRead(d.t.s); },
         [](Dirs& d) { return std::string(d.Get("ZFILTERS.2")) == "C *.c"; }},
        // A line's CR at the end of a piece is its line end, not a control character.
        {"vynoptions.keys.txt", "ZALT.Q " + std::string(503, 'q') + "\r\nZALT.N\x1A X\r\nZALT.P PRINT\r\n",
         [](Dirs& d) { OptKeysRead(d.t.s); },
         [](Dirs& d) { return strlen(d.Get("ZALT.Q")) == 503 && std::string(d.Get("ZALT.P")) == "PRINT"; }},
        {"vynoptions.messages.txt",
         "MsgID=FIND10  Action=ShowShortMsg\nMsgID=FIND11\x7F  Action=ShowShortMsg\nMsgID=FIND12  Action=ShowShortMsg\n",
         [](Dirs& d) { OptMessagesRead(d.t.s); },
         [](Dirs& d) { return strcmp(MsgRuleAction(d.t.s, "FIND12"), "ShowShortMsg") == 0; }},
        {"vynoptions.pathassociate.txt", "PATH C:\\a\nPROF\x1A X\nPATH C:\\b\nPROF COBOL\n",
         [](Dirs& d) { OptPathAssociateRead(d.t.s); },
         [](Dirs& d) { return std::string(d.Get("ZPATH.ASSOCIATE.PROF1")) == "COBOL"; }},
        {"RegExt", "\n\x1A\nExtension=cbl\nInterpret=TRUE\nExecute=notepad\n",
         [](Dirs& d) {
             // RegExt is looked up along the profile path, so the path is pointed at the folder
             // the test writes to.
             VarPut(d.t.s, "ZPATH.FILEPROFILES", d.user.c_str());
             OptRegExtRead(d.t.s);
         },
         [](Dirs& d) { return std::string(d.Get("ZREGEXT.EXECUTE.1")) == "notepad"; }},
        {"vynoptions.savedeletedtypes.txt", "cbl\nc\x1A" "b\ncpy\n", [](Dirs& d) { OptSaveDeletedTypesRead(d.t.s); },
         [](Dirs& d) { return SaveDeletedTypeFind(d.t.s, "CPY") && !SaveDeletedTypeFind(d.t.s, "TXT"); }},
        {"vynoptions.keys.txt", "ZALT.M MENU Edit\nZALT.N\x1A X\nZALT.Q QUIT\n", [](Dirs& d) { OptKeysRead(d.t.s); },
         [](Dirs& d) { return std::string(d.Get("ZALT.Q")) == "QUIT"; }},
        // A key-map line longer than a line is read is left out whole: its second piece sets no key.
        {"vynoptions.keys.txt", "ZALT.M MENU Edit\nZALT.N " + std::string(600, 'n') + "ZALT.Q QUIT\nZALT.P PRINT\n",
         [](Dirs& d) { OptKeysRead(d.t.s); },
         [](Dirs& d) { return std::string(d.Get("ZALT.P")) == "PRINT" && !*d.Get("ZALT.Q") && !*d.Get("ZALT.N"); }},
        // The first line is longer than a line is read at once: its pieces keep its number.
        {"vynoptions.pathassociate.txt", "PATH C:\\" + std::string(700, 'a') + "\nPROF\x1A X\nPATH C:\\b\nPROF COBOL\n",
         [](Dirs& d) { OptPathAssociateRead(d.t.s); },
         [](Dirs& d) { return std::string(d.Get("ZPATH.ASSOCIATE.PROF1")) == "COBOL"; }},
        {"vynoptions.displaycodes.couriernew.txt", "065 193\n066\x1A 194\n067 195\n",
         [&](Dirs& d) { OptDisplayCodesRead(d.t.s, "Courier New", map); },
         [&](Dirs&) { return map[67] == 195 && map[66] == 0; }},
        {"vynoptions.backuppaths.txt", "\"C:\\a\" \"C:\\b\"\n\"C:\\c\x1A\" \"C:\\d\"\n\"C:\\e\" \"C:\\f\"\n",
         [](Dirs&) {
             // The list of backup paths belongs to no session, so one read earlier is dropped
             // before this file is read.
             OptBackupPathsReset();
             OptBackupPathsRead();
         },
         [](Dirs&) {
             // Exactly two pairs must be left, the first and the third line: the line with the
             // control character adds none.
             BackupPathPair* p = OptBackupPathsRead();
             return p && p->next && strcmp(p->next->sourcePath, "C:\\e") == 0 && !p->next->next;
         }},
        {"vynoptions.menu.mine.txt", "Item Top\nCmds\x1A TOP\nItem Bottom\nCmds BOTTOM\n",
         [](Dirs& d) { OptMenuRead(d.t.s, "Mine"); },
         [&](Dirs& d) { return menuItems(d.t.s) == "Bottom|"; }},
        {"VynPosition.Tiny.txt", "X_POS=10\nY_POS\x1A=20\nX_EXTENT=700\n",
         [](Dirs& d) {
             int x, y, w, h, m;
             WinPosRead(d.t.s, &x, &y, &w, &h, &m, "Tiny");
             // The width is passed on in a variable, because the check gets only the Dirs and not
             // the locals of this lambda.
             VarPutInt(d.t.s, "TEST.WIDTH", w);
         },
         [](Dirs& d) { return std::string(d.Get("TEST.WIDTH")) == "700"; }},
    };
    for (const Case& c : cases) {
        Dirs d;
        d.Put(c.file, c.text);
        Ui().dialogs.clear();
        c.read(d);
        EXPECT_EQ(Ui().dialogs, std::vector<std::string>{"PopupMsg"}) << c.file;
        // Record is not used in this test, so the message takes its normal way into the pop-up's
        // variables, where the id and the first text line can be read.
        EXPECT_STREQ(d.Get("PopupMsg.MsgID"), "OPTIONS96") << c.file;
        EXPECT_EQ(std::string(d.Get("PopupMsg.Msg1")), std::string(c.file) + ", line 2:");
        EXPECT_TRUE(c.lastLineRead(d)) << c.file;
        EXPECT_EQ(FileRead(d.user + "\\" + c.file), c.text) << "the file is kept as it is";
    }
    // Drops the pairs read above, so that they do not reach later tests.
    OptBackupPathsReset();
}

// A damaged settings file of any kind gives a few messages, not one per line: its first bad lines
// each, then one naming the file and how many were left out. A file that is no text (it holds NUL
// bytes) is named once as such and gives none of its settings: the defaults stay.
TEST(DamagedSettings, EveryKindOfFileGivesAFewMessages) {
    struct Kind {
        const char* file;        // in the user's options folder
        std::string good;        // one line the reader takes
        std::function<void(Dirs&)> read;
        // Asked in both halves of the test: it must hold after the file with twelve bad lines and
        // must not hold after the file with NUL bytes.
        std::function<bool(Dirs&)> goodTaken;
    };
    const std::vector<Kind> kinds = {
        {"vynoptions.editor.txt", "LineCmdFieldWidthEdit 5", [](Dirs& d) { OptEditorRead(d.t.s); },
         [](Dirs& d) { return std::string(d.Get("ZEDIT.LCMDCOLS.EDIT")) == "5"; }},
        {"vynoptions.keys.txt", "ZALT.Q QUIT", [](Dirs& d) { OptKeysRead(d.t.s); },
         [](Dirs& d) { return std::string(d.Get("ZALT.Q")) == "QUIT"; }},
        {"vynoptions.menu.mine.txt", "Item Top\nCmds TOP", [](Dirs& d) { OptMenuRead(d.t.s, "Mine"); },
         [](Dirs& d) {
             SessionMenu* m = SessionMenuFind(d.t.s, "Mine");
             return m && m->items.head;
         }},
        {"VynFileProf.TST.txt", "MaxRecLen=100",
         [](Dirs& d) {
             VarPut(d.t.s, "ZPATH.FILEPROFILES", d.user.c_str());
             // The record length is kept in a variable for the check. In the half with NUL bytes
             // it must differ from 100, so the profile's default has to come through.
             VarPut(d.t.s, "TEST.RECLEN", std::to_string(FileProfRead(d.t.s, "TST")->MaxRecLen).c_str());
         },
         [](Dirs& d) { return std::string(d.Get("TEST.RECLEN")) == "100"; }},
        {"VynGlobalProfile.txt", "ZUSERKEPT=yes", [](Dirs& d) { PersistentVarsRead(d.t.s); },
         [](Dirs& d) { return std::string(d.Get("ZUSERKEPT")) == "yes"; }},
        // An edit whose file is missing stays in the log.
        {"VynEditCheckpoint.txt", "Mode=E Linenum=1 Filespec=C:\\none.txt",
         [](Dirs& d) {
             // The open is refused, as for a file that is not there.
             const auto saved = g_calls.pcmdExecute;
             // Opening the file is replaced by a call that returns 0, and the real one is put back
             // right after the restart. The edit cannot be resumed, so its line has to remain in
             // the checkpoint file while the twelve bad lines are gone from it.
             g_calls.pcmdExecute = [](SessionContext*, const char*) { return 0; };
             RestartCmd(d.t.s, 1);
             g_calls.pcmdExecute = saved;
         },
         [](Dirs& d) { return FileRead(d.user + "\\VynEditCheckpoint.txt") == "Mode=E Linenum=1 Filespec=C:\\none.txt\r\n"; }},
    };
    // 64 KB of bytes as a damaged disk might leave them, NUL bytes among them.
    std::string noise(65536, '\0');
    // A fixed seed gives the same bytes on each run, so a failure can be repeated. The
    // multiplication wraps at 32 bits, and the top byte is taken because the low bits of such a
    // generator repeat after a short period.
    uint32_t seed = 12345;
    for (char& c : noise) c = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 24);
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.file);
        {
            Dirs d;
            std::string text;
            // Twelve lines, each with a control character, stand before the good one. The reader
            // has to get past all of them although it reports only the first three.
            for (int i = 0; i < 12; i++) text += "BAD\x01LINE " + std::to_string(i) + "\r\n";
            d.Put(k.file, text + k.good + "\r\n");
            d.Record();
            k.read(d);
            const std::vector<std::string> said = Ui().messages;
            // Three bad lines are shown and one message sums up the rest, which makes four. The
            // upper limit of five leaves room for one message of the reader's own.
            ASSERT_GE(said.size(), 4u) << d.Messages();
            EXPECT_LE(said.size(), 5u) << d.Messages();
            EXPECT_NE(d.Messages().find(std::string(k.file) + ":\n12 bad lines in all were left out; only the first 3 were shown."),
                      std::string::npos)
                << d.Messages();
            EXPECT_TRUE(k.goodTaken(d)) << "the line after the bad ones is read";
        }
        {
            Dirs d;
            // The good line stands in front of the noise, so a reader that took lines as they came
            // would have accepted it before meeting the first NUL byte. The file therefore has to
            // be judged before any of its settings is used.
            d.Put(k.file, k.good + "\r\n" + noise);
            d.Record();
            k.read(d);
            ASSERT_EQ(Ui().messages.size(), 1u) << d.Messages();
            EXPECT_NE(Ui().messages[0].find(std::string(k.file) + ":\nthe file is not text (it holds NUL bytes): none of it is "
                                                                  "read, and the defaults are used."),
                      std::string::npos)
                << d.Messages();
            EXPECT_FALSE(k.goodTaken(d)) << "nothing of a file that is no text is taken";
        }
    }
}

TEST(OptionValues, DisplayCodesOutsideTheMapNeverWritePastIt) {
    Dirs d;
    d.Put("vynoptions.displaycodes.couriernew.txt", "065 193\n300 001\n066 999\n-1 5\n067 068 junk\n");
    // One byte longer than the 256 codes. The extra byte is a guard with a known pattern, and it
    // must still hold that pattern after the read.
    unsigned char map[257];
    memset(map, 0xAB, sizeof map);
    OptDisplayCodesRead(d.t.s, "Courier New", map);
    EXPECT_EQ(map[256], 0xAB);
    EXPECT_EQ(map[65], 193);
    // The reader has put zeros over the fill pattern, so a code whose line was refused ends up as
    // 0 and not as whatever the map held before.
    EXPECT_EQ(map[66], 0);
    // Text after the second number is ignored: "067 068 junk" is taken and not reported.
    EXPECT_EQ(map[67], 68);
    EXPECT_EQ(map[0], 5);  // "-1": no leading digits, code 0 (as any number without digits)
    // The two messages are for code 300 and for value 999, neither of which fits in 0 to 255.
    EXPECT_EQ(Ui().messages.size(), 2u);
}

// ---- Round trips --------------------------------------------------------------------------

// A keyword group written, read in a new session and written again gives the same bytes.
TEST(OptionRoundTrip, KeywordGroupsReadBackWhatTheyWrote) {
    struct Group {
        const char* file;
        void (*read)(SessionContext*);
        void (*write)(SessionContext*);
        // Variables changed between the first read and the write, so that the file differs from
        // plain defaults and a lost value is noticed.
        std::vector<std::pair<const char*, const char*>> set;
        const char* line;  // one line of the written file
    } groups[] = {
        {"vynoptions.editor.txt", OptEditorRead, OptEditorWrite,
         {{"ZEDIT.LCMDCOLS.EDIT", "5"}, {"ZEDIT.SCROLL.V.MODE", "HALF"}}, "LineCmdFieldWidthEdit 5\n"},
        {"vynoptions.flist.txt", OptFlistRead, OptFlistWrite, {{"ZFLIST.OPTION.MAXRECLEN", "4096"}},
         "MAXRECLEN 4096\n"},
        {"vynoptions.general.txt", OptGeneralRead, OptGeneralWrite, {{"ZTIME.SUFFIX", "24"}}, "Time.Suffix 24\n"},
        {"vynoptions.display.txt", OptDisplayRead, OptDisplayWrite, {{"ZMENU.EZ", "TRUE"}}, "MenuEZ TRUE\n"},
        {"vynoptions.misc.txt", OptMiscRead, OptMiscWrite, {{"ZFONT.EDIT", "Lucida Console,12,Bold,DEFAULT"}},
         "FONTEDIT Lucida Console,12,Bold,DEFAULT\n"},
        {"vynoptions.displaycolors.txt", OptDisplayColorsRead, OptDisplayColorsWrite,
         {{"ZCOLOR.EDIT.FIND", "1,2"}, {"ZCOLOR.FLIST.EXT.FILE3", "cbl cpy"}}, "FIND_TEXT 1,2\n"},
        {"vynoptions.filters.txt", OptFiltersRead, OptFiltersWrite, {{"ZFILTERS.2", ""}, {"ZFILTERS.11", "x *.x"}},
         "All Files                 *.*\n\nCOBOL Copybook"},
        {"vynoptions.keys.txt", OptKeysRead, OptKeysWrite, {{"ZESC.Q", "QUIT"}, {"ZPF40.LABEL", "Bye"}},
         "ZPF40.MAP Exit\nZPF40.LABEL Bye\n"},
        {"vynoptions.savedeletedtypes.txt", OptSaveDeletedTypesRead, OptSaveDeletedTypesWrite,
         {{"ZSAVEDELETED", "TRUE"}}, "SaveDeleted=TRUE\nASM\n"},
        {"vynoptions.pathassociate.txt", OptPathAssociateRead, OptPathAssociateWrite,
         {{"ZPATH.ASSOCIATE.PATH1", "C:\\src"}, {"ZPATH.ASSOCIATE.PROF1", "COBOL"}}, "PATH C:\\src\nPROF COBOL\n"},
    };
    for (const Group& g : groups) {
        SCOPED_TRACE(g.file);
        std::string first;
        {
            Dirs d;
            // No file exists yet, so this read fills in the defaults without a message. The group
            // is then complete before single values are changed and written.
            g.read(d.t.s);
            for (const auto& v : g.set) VarPut(d.t.s, v.first, v.second);
            g.write(d.t.s);
            first = d.Group(g.file);
            EXPECT_TRUE(Ui().messages.empty());
        }
        EXPECT_NE(first.find(g.line), std::string::npos) << first;
        // A new session with its own folder: whatever it knows of the changed values can come only
        // from the file put here.
        Dirs d;
        d.Put(g.file, first);
        g.read(d.t.s);
        for (const auto& v : g.set) EXPECT_STREQ(d.Get(v.first), v.second) << v.first;
        g.write(d.t.s);
        // The second write must match the first byte for byte. A value that read back altered, or
        // a line that moved, would show here even if none of the variables checked above revealed
        // it.
        EXPECT_EQ(d.Group(g.file), first);
        EXPECT_TRUE(Ui().messages.empty());
    }
}

// An empty line holds its place as an empty filter: A is the first, the empty one the second and C
// the third. If it were skipped, C would move up to second place and the written file would lose
// the line.
TEST(OptionRoundTrip, FiltersKeepEveryFilterAfterAnEmptyOne) {
    Dirs d;
    d.Put("vynoptions.filters.txt", "A *.a\n\nC *.c\n");
    OptFiltersRead(d.t.s);
    OptFiltersWrite(d.t.s);
    EXPECT_EQ(d.Group("vynoptions.filters.txt"), "A *.a\n\nC *.c\n");
}

// The file has the switch but no types. The writer then lists types after it, beginning with ASM,
// and the switch must survive a read of that longer file as well.
TEST(OptionRoundTrip, SaveDeletedTrueWithoutTypesReadsBackTrue) {
    std::string written;
    {
        Dirs d;
        d.Put("vynoptions.savedeletedtypes.txt", "SaveDeleted=TRUE\n");
        OptSaveDeletedTypesRead(d.t.s);
        EXPECT_STREQ(d.Get("ZSAVEDELETED"), "TRUE");
        OptSaveDeletedTypesWrite(d.t.s);
        written = d.Group("vynoptions.savedeletedtypes.txt");
    }
    // The first 21 characters are the switch line with 17 and the "ASM" line with 4, each counted
    // with its newline.
    EXPECT_EQ(written.substr(0, 21), "SaveDeleted=TRUE\nASM\n");
    Dirs d;
    d.Put("vynoptions.savedeletedtypes.txt", written);
    OptSaveDeletedTypesRead(d.t.s);
    EXPECT_STREQ(d.Get("ZSAVEDELETED"), "TRUE");
}

TEST(OptionRoundTrip, LineGroupsInTheirExactForm) {
    Dirs d;
    // Messages: ids padded to the longest, two blanks before Action.
    MsgRuleAdd(d.t.s, "FIND10", "ShowShortMsg");
    // The longer id sets the column. OPTIONS95 has nine characters and FIND10 six, so FIND10 gets
    // three blanks of padding and then the two that stand before Action.
    MsgRuleAdd(d.t.s, "OPTIONS95", "ShowPopupMsg");
    OptMessagesWrite(d.t.s);
    EXPECT_EQ(d.Group("vynoptions.messages.txt"),
              "MsgID=FIND10     Action=ShowShortMsg\nMsgID=OPTIONS95  Action=ShowPopupMsg\n");
    // RegExt, along the profile path: entries with an empty extension are left out.
    VarPut(d.t.s, "ZPATH.FILEPROFILES", d.user.c_str());
    // Entry 0 holds the number of entries. Entry 1 has no extension and is not written, so the
    // file starts with what was entry 2; an empty line closes the entry.
    VarPut(d.t.s, "ZREGEXT.0", "2");
    VarPut(d.t.s, "ZREGEXT.EXTENSION.1", "");
    VarPut(d.t.s, "ZREGEXT.EXTENSION.2", "cbl");
    VarPut(d.t.s, "ZREGEXT.INTERPRET.2", "TRUE");
    VarPut(d.t.s, "ZREGEXT.EXECUTE.2", "notepad");
    OptRegExtWrite(d.t.s);
    EXPECT_EQ(d.Group("RegExt"), "Extension=cbl\nInterpret=TRUE\nExecute=notepad\n\n");
    // DisplayCodes: "%03d %03d" for each listed code.
    unsigned char map[256] = {};
    // Only entries that are not zero are written, in the order of their codes: 7 comes before 65
    // although it was set later. The read must turn the missing ones back into zeros, as comparing
    // the two maps shows.
    map[65] = 193;
    map[7] = 9;
    ASSERT_EQ(OptDisplayCodesWrite(d.t.s, "Courier New", map), 0);
    EXPECT_EQ(d.Group("vynoptions.displaycodes.couriernew.txt"), "007 009\n065 193\n");
    unsigned char back[256];
    OptDisplayCodesRead(d.t.s, "Courier New", back);
    EXPECT_EQ(memcmp(map, back, sizeof map), 0);
    // AliasCmds: the alias, one blank, the command.
    SList aliases = {};
    // The blanks between alias and command shrink to one, while the two blanks inside the command
    // belong to it and are kept.
    AliasAdd(d.t.s, &aliases, "FF   FIND  x", 1);
    OptAliasCmdsWrite(d.t.s, &aliases);
    EXPECT_EQ(d.Group("vynoptions.aliascmds.txt"), "FF FIND  x\n");
    // Menu: Item and Cmds lines, a separator with an empty command.
    SessionMenuNew(d.t.s, "Mine");
    SessionMenuItemNew(d.t.s, "Mine", "Top", "TOP");
    SessionMenuItemNew(d.t.s, "Mine", "-----", "");
    ASSERT_EQ(OptMenuWrite(d.t.s, "Mine"), 0);
    EXPECT_EQ(d.Group("vynoptions.menu.mine.txt"), "Item Top\nCmds TOP\nItem -----\nCmds \n");
    EXPECT_TRUE(Ui().messages.empty());
}

// A source path of 400 characters is cut to the 255 that its field holds. The rest of that line
// must not turn into a pair of its own: the very next pair is the one from the second line.
TEST(OptionRoundTrip, BackupPathLinesLongerThanTheFieldsAreCut) {
    Dirs d;
    std::string longPath(400, 'p');
    d.Put("vynoptions.backuppaths.txt", "\"" + longPath + "\" \"C:\\bak\"\n\"C:\\a\" \"C:\\b\"\n");
    BackupPathPair* head = OptBackupPathsRead();
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(strlen(head->sourcePath), 255u);
    ASSERT_NE(head->next, nullptr);
    EXPECT_STREQ(head->next->sourcePath, "C:\\a");
    EXPECT_STREQ(head->next->backupPath, "C:\\b");
}

// The new text goes to a file with ".new" added to its name, which must be gone once the write is
// done. FileRead answers "<missing>" for a file that is not there.
TEST(OptionRoundTrip, AWriterReplacesTheFileWholeThroughAFileBesideIt) {
    Dirs d;
    d.Put("vynoptions.general.txt", "MsgSound Beep\n");
    OptGeneralRead(d.t.s);
    OptGeneralWrite(d.t.s);
    EXPECT_EQ(FileRead(d.user + "\\vynoptions.general.txt.new"), "<missing>");
    // The line "MsgSound Beep" with its newline has 14 characters. The fifteenth is the first
    // letter of the next keyword, which shows that the writer went on to the other settings.
    EXPECT_EQ(d.Group("vynoptions.general.txt").substr(0, 15), "MsgSound Beep\nM");
}

// ---- Window positions ---------------------------------------------------------------------

TEST(WindowPosition, WrittenRectangleReadsBackTheSame) {
    Dirs d;
    int W, H;
    WinPosWorkArea(&W, &H);
    // Gives the scripted window a rectangle of its own, which WinPosWrite then saves as the
    // current one.
    Ui().windowPlaced = true;
    Ui().windowX = 40;
    Ui().windowY = 30;
    Ui().windowWidth = 700;
    Ui().windowHeight = 500;
    // The rectangle read back becomes the window's next rectangle, so an error of a single pixel
    // in either direction would add up and show by the second run.
    for (int run = 0; run < 3; run++) {
        WinPosWrite(d.t.s, "Current");
        int x, y, w, h, m;
        WinPosRead(d.t.s, &x, &y, &w, &h, &m, "Current");
        EXPECT_EQ(std::vector<int>({x, y, w, h, m}), std::vector<int>({40, 30, 700, 500, 0})) << run;
        Ui().windowX = x;
        Ui().windowY = y;
        Ui().windowWidth = w;
        Ui().windowHeight = h;
    }
    EXPECT_EQ(d.Group("VynPosition.Current.txt"), "X_POS=40\nY_POS=30\nX_EXTENT=700\nY_EXTENT=500\nMAXIMIZED=FALSE");
    EXPECT_TRUE(Ui().messages.empty());
}

// A name becomes part of a file name, so one with a path character or a '*' is refused with a
// message that quotes it. An unusable size is a milder case: the position in the file still
// counts.
TEST(WindowPosition, NamesWithPathCharactersAndUnusableSizes) {
    Dirs d;
    for (const char* name : {"..\\x", "a/b", "C:x", "a*"}) {
        Ui().messages.clear();
        WinPosWrite(d.t.s, name);
        ASSERT_EQ(Ui().messages.size(), 1u) << name;
        EXPECT_NE(Ui().messages[0].find(name), std::string::npos);
    }
    EXPECT_EQ(FileRead(d.t.dir + "\\VynPosition...txt"), "<missing>");
    int W, H, dx, dy, dw, dh, dm;
    WinPosWorkArea(&W, &H);
    // The default size depends on the screen the test runs on, so it is asked for and not written
    // down as a number.
    WinPosDefaultFor(W, H, &dx, &dy, &dw, &dh, &dm);
    // Width -5 and height 3 are both unusable and are replaced by the defaults, while X_POS=10
    // stays. The two together give one message that names the file, not one each.
    d.Put("VynPosition.Tiny.txt", "X_POS=10\nY_POS=10\nX_EXTENT=-5\nY_EXTENT=3\nMAXIMIZED=FALSE");
    Ui().messages.clear();
    int x, y, w, h, m;
    WinPosRead(d.t.s, &x, &y, &w, &h, &m, "Tiny");
    EXPECT_EQ(w, dw);
    EXPECT_EQ(h, dh);
    EXPECT_EQ(x, 10);
    ASSERT_EQ(Ui().messages.size(), 1u);
    EXPECT_NE(Ui().messages[0].find("VynPosition.Tiny.txt"), std::string::npos);
}

// A window beyond the right edge goes back to the default place or stays where it is, with or
// without a message, as ZOFFSCREEN says; the rule's name matches in any case and an unknown one
// leaves the window alone silently. A small overhang is only cut: -50 becomes -9 and a width of
// 99999 becomes that of the work area, without a message.
TEST(WindowPosition, OffScreenRulesAndCuts) {
    int W, H;
    WinPosWorkArea(&W, &H);
    int dx, dy, dw, dh, dm;
    WinPosDefaultFor(W, H, &dx, &dy, &dw, &dh, &dm);
    struct Case {
        const char* rule;
        // Each file has a single key. The keys it lacks take their defaults, which is why the
        // expected x or width is often the default one.
        std::string file;
        int x, width;
        size_t messages;
    } cases[] = {
        {"AutoRecoverNotify", "X_POS=" + std::to_string(W + 1000), dx, dw, 1},
        {"autorecoversilent", "X_POS=" + std::to_string(W + 1000), dx, dw, 0},
        {"LEAVEASISNOTIFY", "X_POS=" + std::to_string(W + 1000), W + 1000, dw, 1},
        {"other", "X_POS=" + std::to_string(W + 1000), W + 1000, dw, 0},
        {"AutoRecoverNotify", "X_POS=-50", -9, dw, 0},
        {"AutoRecoverNotify", "X_EXTENT=99999", dx, W, 0},
    };
    for (const Case& c : cases) {
        Dirs d;
        VarPut(d.t.s, "ZOFFSCREEN", c.rule);
        d.Put("VynPosition.Current.txt", c.file + "\n");
        int x, y, w, h, m;
        WinPosRead(d.t.s, &x, &y, &w, &h, &m, "Current");
        EXPECT_EQ(x, c.x) << c.rule << " " << c.file;
        EXPECT_EQ(w, c.width) << c.file;
        EXPECT_EQ(Ui().messages.size(), c.messages) << c.rule << " " << c.file;
    }
    Dirs d;
    int x, y, w, h, m;
    // A name without a saved file gives one message and the whole default rectangle, so the caller
    // has usable numbers in any case.
    WinPosRead(d.t.s, &x, &y, &w, &h, &m, "Nowhere");
    ASSERT_EQ(Ui().messages.size(), 1u);
    EXPECT_EQ(Ui().messages[0], "No Vyn window saved under name:  Nowhere");
    EXPECT_EQ(std::vector<int>({x, y, w, h}), std::vector<int>({dx, dy, dw, dh}));
}

TEST(WindowCommand, PresetsNamesAndRefusals) {
    int W, H;
    WinPosWorkArea(&W, &H);
    {
        Dirs d;
        d.t.s->captionHeight = 20;
        Ui().windowPlaced = true;
        Ui().windowX = 10;
        Ui().windowY = 10;
        Ui().windowWidth = 600;
        Ui().windowHeight = 400;
        // The operands are read in any case, and VSIZE is a percentage of the work area's height.
        // With a work area of 1600 by 1000 the window becomes 500 high and stands at x = (1600 -
        // 600) / 2 = 500.
        WindowCmd(d.t.s, "vsize 50 hpos center");
        EXPECT_EQ(Ui().windowHeight, 50 * H / 100);
        EXPECT_EQ(Ui().windowX, (W - 600) / 2);
        // The session keeps the inner height: the window's height less 16 and less the caption's
        // 20. A window 500 high gives 464.
        EXPECT_EQ(d.t.s->windowHeight, 50 * H / 100 - 16 - 20);
        EXPECT_TRUE(Ui().messages.empty());
        // A successful command also saves the new rectangle under the name Current.
        EXPECT_NE(d.Group("VynPosition.Current.txt").find("Y_EXTENT=" + std::to_string(50 * H / 100)),
                  std::string::npos);

        // 20 is below the lower limit of 33, so the command is refused with the range, and the
        // window keeps the height it had.
        WindowCmd(d.t.s, "VSIZE 20");
        ASSERT_EQ(Ui().messages.size(), 1u);
        EXPECT_EQ(Ui().messages[0], "VSIZE range 33 to 100");
        EXPECT_EQ(Ui().windowHeight, 50 * H / 100);

        Ui().messages.clear();
        WindowCmd(d.t.s, "foo");
        ASSERT_EQ(Ui().messages.size(), 1u);
        EXPECT_EQ(Ui().messages[0],
                  "Error in parms:  foo\n\nSee HELP, item QUICK REF, item GENERAL PRIMARY COMMANDS, review command "
                  "WINDOW.");

        // A saved name restores its rectangle and wins over VSIZE.
        d.Put("VynPosition.A.txt", "X_POS=5\nY_POS=6\nX_EXTENT=500\nY_EXTENT=300\nMAXIMIZED=FALSE");
        Ui().messages.clear();
        // The lower-case name finds the file saved as A. VSIZE 50 has no effect, since the height
        // ends up as the 300 from the file.
        WindowCmd(d.t.s, "VSIZE 50 NAME a");
        EXPECT_EQ(std::vector<int>({Ui().windowX, Ui().windowY, Ui().windowWidth, Ui().windowHeight}),
                  std::vector<int>({5, 6, 500, 300}));
        EXPECT_TRUE(Ui().messages.empty());

        size_t places = Ui().bars.size();
        WindowCmd(d.t.s, "NORMAL");
        EXPECT_EQ(Ui().bars.size(), places);

        // A maximized window has no size of its own to change, so the command is refused before
        // anything is moved.
        d.t.s->maximized = 1;
        WindowCmd(d.t.s, "VSIZE 50");
        ASSERT_EQ(Ui().messages.size(), 1u);
        EXPECT_EQ(Ui().messages[0], "WINDOW command not allowed when Vyn is maximized.");
    }
}

// Filters kept as a pair of file types and description. These functions report through the Shown
// callback into g_shown and not into Ui(). The session pointer is set from the member before it,
// so the two have to stay in this order.
struct FilterPairs : ::testing::Test {
    TestSession t;
    SessionContext* s = t.s;
    std::string user, all, inst;
    void SetUp() override {
        t.OptionDirsSplit(&user, &all, &inst);
        // g_shown is shared by all the tests that use the callback, so messages left by an earlier
        // one are dropped first.
        g_shown.clear();
    }
    // Gives the file with its CR LF line ends as they are, because the test below compares bytes.
    std::string File() { return FileRead(user + "\\vynoptions.filters.txt"); }
};

// The file types end at the first blank and everything after it is the description. Double blanks
// inside and trailing blanks are kept, otherwise "COBOL  All  " could not be written back
// unchanged.
TEST_F(FilterPairs, ReadAndWrittenBackByteForByte) {
    const std::string file = "*.* All Files\r\n*.cbl;*.cpy COBOL  All  \r\n*.txt Text\r\n";
    FileWrite(user + "\\vynoptions.filters.txt", file);
    FilterPairsRead(s, Shown);
    EXPECT_STREQ(VarGet(s, "ZFILTERS.FILETYPE.2"), "*.cbl;*.cpy");
    EXPECT_STREQ(VarGet(s, "ZFILTERS.ANNOTATE.2"), "COBOL  All  ");
    FilterPairsWrite(s);
    EXPECT_EQ(File(), file);
    EXPECT_TRUE(g_shown.empty());
}

TEST_F(FilterPairs, WithoutAFileTheBuiltInOnesAndPastTheTwelfthSaidByItsId) {
    FilterPairsRead(s, Shown);
    EXPECT_STREQ(VarGet(s, "ZFILTERS.FILETYPE.1"), "*.*");
    EXPECT_STREQ(VarGet(s, "ZFILTERS.ANNOTATE.11"), "COBOL All");
    // Without a file there are eleven built-in filters, so the twelfth place is empty.
    EXPECT_STREQ(VarGet(s, "ZFILTERS.FILETYPE.12"), "");

    std::string fourteen;
    for (int n = 1; n <= 14; n++) fourteen += "*." + std::to_string(n) + " Type " + std::to_string(n) + "\n";
    FileWrite(user + "\\vynoptions.filters.txt", fourteen);
    FilterPairsRead(s, Shown);
    EXPECT_STREQ(VarGet(s, "ZFILTERS.ANNOTATE.12"), "Type 12");
    EXPECT_STREQ(VarGet(s, "ZFILTERS.FILETYPE.13"), "");
    EXPECT_EQ(g_shown, std::vector<std::string>{"OPTIONS96: vynoptions.filters.txt, line 13:\nonly 12 filters are "
                                                "kept; this line and the ones after it are left out."});
}

}  // namespace
