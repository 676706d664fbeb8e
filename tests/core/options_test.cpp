/*
 * Checks how option groups are kept as text files: a group is looked for in the user, all-users,
 * Profiles and install directories, read into session variables, written back to the user
 * directory, and restored by removing the user's copy. A typical case builds an OptDirs, puts
 * files on disk, calls one group's function, then compares variables, files and what Ui()
 * recorded. Ui() is shared by the sessions, and the message counts rely on a new session starting
 * with an empty record. Later tests cover the restore commands, the renaming of former file names
 * and the building of stored object file names.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/colorsel.h"
#include "core/msg.h"
#include "core/optgroups.h"
#include "core/options.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "shell/dispatch.h"
#include "support/ui_script.h"

namespace {

// A session with separate user, all-users and install directories inside the test folder.
struct OptDirs {
    // Declared first because the constructor body calls it to fill the three paths; t.s is the
    // session handed to the functions under test.
    TestSession t;
    std::string user, all, inst;
    OptDirs() {
        t.OptionDirsSplit(&user, &all, &inst);
    }
    std::string ReadGroup(const char* group) {
        OptReader r;
        if (OptReaderOpen(t.s, group, &r) != 0) return "<none>";
        char line[256] = "";
        OptLineRead(&r, line, sizeof line);
        OptReaderClose(&r);
        return line;
    }
    const char* Get(const char* name) { return VarGet(t.s, name); }
};

// A message with an id comes as the PopupMsg dialog: its id and lines (the pop-up lays the words
// out, so runs of blanks are compared as one).
std::string PopupShown(SessionContext* s) {
    // Only the newest dialog counts, so a pop-up followed by another dialog is reported as "<no
    // popup>".
    if (Ui().dialogs.empty() || Ui().dialogs.back() != "PopupMsg") return "<no popup>";
    std::string text = std::string(VarGet(s, "PopupMsg.MsgID")) + ":";
    // Empty lines are dropped rather than kept as blank ones, so the expected texts hold just the
    // filled lines, joined by line feeds.
    for (int i = 1; i <= 6; i++) {
        std::string line = VarGet(s, ("PopupMsg.Msg" + std::to_string(i)).c_str());
        if (!line.empty()) text += "\n" + line;
    }
    std::string out;
    for (char c : text)
        if (!(c == ' ' && !out.empty() && out.back() == ' ')) out += c;
    return out;
}

TEST(OptFileOpen, ReadsTheFirstCopyAlongUserAllUsersProfilesInstall) {
    // From case to case the foremost copy is taken away, so the expected text moves one directory
    // further until nothing is left to find.
    struct Case {
        bool user, all, profiles, install;
        const char* expect;
    } cases[] = {
        {true, true, true, true, "user"},      {false, true, true, true, "all"},
        {false, false, true, true, "profiles"}, {false, false, false, true, "install"},
        {false, false, false, false, "<none>"},
    };
    for (const Case& c : cases) {
        // A new session for each case, so that no copy from the case before can be found.
        OptDirs d;
        // Mixed case on disk: names compare without case.
        if (c.user) FileWrite(d.user + "\\VynOptions.Editor.txt", "user\n");
        if (c.all) FileWrite(d.all + "\\vynoptions.editor.txt", "all\n");
        if (c.profiles) FileWrite(d.inst + "\\Profiles\\vynoptions.editor.txt", "profiles\n");
        if (c.install) FileWrite(d.inst + "\\vynoptions.editor.txt", "install\n");
        EXPECT_EQ(d.ReadGroup("Editor"), c.expect);
    }
}

// Reading and writing choose their directory differently: a read takes the first copy found, a
// write goes to the user directory even when only the all-users copy exists.
TEST(OptFileOpen, SearchPathIsSetAtEveryOpenAndWritesGoToTheUserDirectory) {
    OptDirs d;
    FileWrite(d.all + "\\vynoptions.general.txt", "all\n");
    // A search path holding only the install directory would miss the all-users copy; the open has
    // to replace this value for the next check to pass.
    VarPut(d.t.s, "ZPATH.OPTIONS", d.inst.c_str());
    EXPECT_EQ(d.ReadGroup("General"), "all");
    // The variable ends with the Profiles directory. The install directory itself is not in it,
    // though the test above shows that a copy there is still found last.
    EXPECT_EQ(std::string(d.Get("ZPATH.OPTIONS")), d.user + ";" + d.all + ";" + d.inst + "\\Profiles\\");

    FILE* f = OptFileOpen(d.t.s, "General", "w");
    ASSERT_NE(f, nullptr);
    fputs("user\n", f);
    fclose(f);
    // The line feed given to fputs comes back as CR LF, so the stream is opened in text mode.
    EXPECT_EQ(FileRead(d.user + "\\vynoptions.general.txt"), "user\r\n");
    EXPECT_EQ(FileRead(d.all + "\\vynoptions.general.txt"), "all\n");
    // The new user copy now hides the all-users copy, which gave "all" a few lines earlier.
    EXPECT_EQ(d.ReadGroup("General"), "user");
}

TEST(OptionReader, KeywordsValuesDefaultsAndJunk) {
    // Keywords match in either case but only as a whole, so ScrollBarsX does not set ScrollBars.
    // Values are stored as typed: "false" stays in small letters and blanks at the end of a line
    // stay too, while the blanks between keyword and value are dropped.
    struct Case {
        const char* file;  // null: no file
        const char* var;
        const char* expect;
    } cases[] = {
        {nullptr, "ZEDIT.ARROWKEYMODE", "VYN"},
        {nullptr, "ZEDIT.LCMDCOLS.EDIT", "7"},
        {"NEWEDITS NewSessionCascade\n", "ZEDIT.NEWEDITS", "NewSessionCascade"},
        {"newedits NewSessionCascade\n", "ZEDIT.NEWEDITS", "NewSessionCascade"},
        {"NewEdits    NewSessionCascade  \n", "ZEDIT.NEWEDITS", "NewSessionCascade  "},
        {"NewEdits\tTRUE\n", "ZEDIT.NEWEDITS", "KeepInCurrentSession"},  // a tab belongs to the keyword
        {"ScrollBars\n", "ZEDIT.SCROLLBARS", "TRUE"},                    // no value: the default
        {"ScrollBars TRUE\nScrollBars FALSE\n", "ZEDIT.SCROLLBARS", "FALSE"},  // the last line wins
        {"ShowLineNumbers false\n", "ZEDIT.SHOWLINENUM", "false"},
        {"// ScrollBars FALSE\n\n   \n#junk\x01\xff\nScrollBarsX FALSE\n", "ZEDIT.SCROLLBARS", "TRUE"},
        {"ArrowKeyMode Windows", "ZEDIT.ARROWKEYMODE", "Windows"},  // last line without line feed
    };
    for (const Case& c : cases) {
        OptDirs d;
        if (c.file) FileWrite(d.user + "\\vynoptions.editor.txt", c.file);
        OptEditorRead(d.t.s);
        EXPECT_STREQ(d.Get(c.var), c.expect) << (c.file ? c.file : "(no file)");
        // Unknown keywords, comment lines and junk must not raise a message. Pop-ups are recorded
        // in Ui().dialogs and are not looked at here.
        EXPECT_TRUE(Ui().messages.empty());
    }
}

TEST(OptionReader, OverLongLinesAreReadInPiecesAndOverLongKeywordsIgnored) {
    OptDirs d;
    // 600 characters: the second piece of this line starts with "ScrollBars".
    std::string longLine = "FindPunctuation " + std::string(495, 'x') + "ScrollBars FALSE\n";
    // A keyword of 300 characters matches nothing; it must be passed over without upsetting the
    // PopupCommands line after it.
    std::string longKeyword = std::string(300, 'K') + " 1\n";
    std::string longValue = "PopupCommands " + std::string(400, 'v') + "\n";
    FileWrite(d.user + "\\vynoptions.editor.txt", longLine + longKeyword + longValue);
    OptEditorRead(d.t.s);
    // "FindPunctuation " and the x's make 16 + 495 = 511 characters, as much as a 512-byte buffer
    // holds beside its terminating null. The next piece therefore begins exactly at ScrollBars and
    // is taken as a keyword line of its own.
    EXPECT_STREQ(d.Get("ZEDIT.SCROLLBARS"), "FALSE");
    EXPECT_EQ(strlen(d.Get("ZEDIT.FIND.PUNCTUATION")), 255u);  // values are cut to 255 characters
    // The value has 400 characters in the file, so 145 of them are dropped.
    EXPECT_EQ(strlen(d.Get("ZEDIT.POPUP")), 255u);
}

TEST(OptionReader, ALineAsLongAsTheBufferIsOneLineAndAStrayCrIsReported) {
    // The cases lie around the edge of the buffer. In "12345678\r\n" the text alone fills it, so
    // the line end must be consumed with that read, or the next one would give an extra empty
    // line. Twenty characters come as pieces of 8, 8 and 4, of which the cut read gives only the
    // first.
    struct Case {
        std::string file;
        std::vector<std::string> lines;  // what OptLineRead gives with a buffer of 9 bytes
        std::vector<std::string> cut;    // what OptLineReadCut gives: each line's beginning, once
        int reports;                     // control characters reported
    } cases[] = {
        {"12345678\nnext\n", {"12345678", "next"}, {"12345678", "next"}, 0},
        {"12345678\r\nnext\r\n", {"12345678", "next"}, {"12345678", "next"}, 0},
        {"1234567\r\nnext", {"1234567", "next"}, {"1234567", "next"}, 0},
        {"12345678", {"12345678"}, {"12345678"}, 0},
        {"12345678\r", {"12345678"}, {"12345678"}, 0},
        // Longer lines still come in pieces of one line number; a cut read passes over the rest.
        {"123456789\nnext\n", {"12345678", "9", "next"}, {"12345678", "next"}, 0},
        {"12345678901234567890\r\nnext", {"12345678", "90123456", "7890", "next"}, {"12345678", "next"}, 0},
        {"1234567890", {"12345678", "90"}, {"12345678"}, 0},
        // A CR inside the line, just past a full piece: the line is reported and passed over.
        {"12345678\rabc\nnext\n", {"next"}, {"next"}, 1},
    };
    for (const Case& c : cases) {
        // Both readers go over the same contents, each with its own session, so the second run
        // starts at the first line and with no dialogs recorded.
        for (const bool cut : {false, true}) {
            OptDirs d;
            FileWrite(d.user + "\\vynoptions.pieces.txt", c.file);
            OptReader r;
            // The group name alone decides the file: "Pieces" leads to vynoptions.pieces.txt.
            ASSERT_EQ(OptReaderOpen(d.t.s, "Pieces", &r), 0);
            std::vector<std::string> got;
            // Nine bytes hold eight characters and the terminating null.
            char line[9];
            // Both functions return zero at the end of the file, which ends the loop.
            while (cut ? OptLineReadCut(&r, line, sizeof line) : OptLineRead(&r, line, sizeof line))
                got.push_back(line);
            OptReaderClose(&r);
            EXPECT_EQ(got, cut ? c.cut : c.lines) << c.file << (cut ? " (cut)" : "");
            // The stray CR must be reported once for its line, not once for each piece of it.
            EXPECT_EQ(static_cast<int>(Ui().dialogs.size()), c.reports) << c.file << (cut ? " (cut)" : "");
        }
    }
}

TEST(OptionReader, AControlByteIsReportedByLineAndTheRestIsRead) {
    // The literal is split after \x1A because a hex escape takes in all hex digits that follow,
    // and the C and a of "Cascade" are such digits. The last case shows that a tab is not reported
    // as a control character: it only spoils the keyword, so NewEdits keeps its default.
    struct Case {
        std::string file;
        const char* popup;  // what the reader reports, or "<no popup>"
    } cases[] = {
        // x'1A' ended a read in text mode: everything after it was ignored without a word.
        {std::string("ScrollBars FALSE\r\nNewEdits NewSession\x1A" "Cascade\r\nArrowKeyMode Windows\r\n"),
         "OPTIONS96:\nvynoptions.editor.txt, line 2:\nthe line holds a control character (x'1A') and is left out."},
        {std::string("ScrollBars FALSE\r\n\x1A\r\nArrowKeyMode Windows\r\n"),
         "OPTIONS96:\nvynoptions.editor.txt, line 2:\nthe line holds a control character (x'1A') and is left out."},
        {std::string("ScrollBars FALSE\nNewEdits\tKeepInCurrentSession\r\nArrowKeyMode Windows"), "<no popup>"},
    };
    for (const Case& c : cases) {
        OptDirs d;
        FileWrite(d.user + "\\vynoptions.editor.txt", c.file);
        // Cleared so that the pop-up checked below can come only from this read.
        Ui().dialogs.clear();
        OptEditorRead(d.t.s);
        EXPECT_EQ(PopupShown(d.t.s), c.popup);
        EXPECT_STREQ(d.Get("ZEDIT.SCROLLBARS"), "FALSE");
        EXPECT_STREQ(d.Get("ZEDIT.NEWEDITS"), "KeepInCurrentSession");  // refused: the default
        // This keyword stands after the refused line, so its value proves that reading went on.
        EXPECT_STREQ(d.Get("ZEDIT.ARROWKEYMODE"), "Windows");
        EXPECT_EQ(FileRead(d.user + "\\vynoptions.editor.txt"), c.file) << "the file is kept as it is";
    }
}

TEST(OptionWriter, WritesEveryKeywordInOrderAndReadsBack) {
    OptDirs d;
    // The read comes first to give the group's variables their defaults; without a file, those are
    // what the writer puts out apart from the two values changed next.
    OptEditorRead(d.t.s);
    VarPut(d.t.s, "ZEDIT.SCROLLBARS", "FALSE");
    VarPut(d.t.s, "ZEDIT.POPUP", "");
    OptEditorWrite(d.t.s);
    std::string text = FileRead(d.user + "\\vynoptions.editor.txt");
    // rfind with position 0 can match only at the very start, so this is a test for a prefix. It
    // fixes the order of the first keywords and shows that an empty value is still written, as the
    // keyword and one blank.
    EXPECT_EQ(text.rfind("NewEdits KeepInCurrentSession\r\nNoMatchOnFileProf SYSTEM\r\nPopupCommands \r\n", 0), 0u)
        << text;
    EXPECT_NE(text.find("ScrollBars FALSE\r\n"), std::string::npos);
    EXPECT_NE(text.find("FindPunctuation ~`!%^&*+-=|;:,.?\"'(){}[]<>/\\\r\n"), std::string::npos);
    // "StickyLabels FALSE" and CR LF are 18 + 2 = 20 characters, so this is the last line of the
    // file.
    EXPECT_EQ(text.substr(text.size() - 20), "StickyLabels FALSE\r\n");

    // A second session with its own directories, so the values below come from the text and not
    // from variables left over from the first.
    OptDirs again;
    FileWrite(again.user + "\\vynoptions.editor.txt", text);
    OptEditorRead(again.t.s);
    EXPECT_STREQ(again.Get("ZEDIT.SCROLLBARS"), "FALSE");
    // An emptied value does not survive the round trip: the written line has a keyword without a
    // value, which the reader takes as the default.
    EXPECT_STREQ(again.Get("ZEDIT.POPUP"), "Cut,Copy,Paste,Delete,CopyWord,CopyNonBlank,:I,:TS,:TJ");
    EXPECT_STREQ(again.Get("ZEDIT.FIND.PUNCTUATION"), "~`!%^&*+-=|;:,.?\"'(){}[]<>/\\");
}

TEST(OptionWriter, AValueEndsAtALineBreak) {
    // What follows a line break would read back as a keyword line of its own.
    struct Case {
        const char* value;
        const char* readBack;
    } cases[] = {
        {"Cut\nNewEdits NewSessionCascade", "Cut"},
        {"Cut\r\nNewEdits NewSessionCascade", "Cut"},
        {"\nNewEdits NewSessionCascade", "Cut,Copy,Paste,Delete,CopyWord,CopyNonBlank,:I,:TS,:TJ"},  // empty: default
    };
    for (const Case& c : cases) {
        OptDirs d;
        OptEditorRead(d.t.s);
        VarPut(d.t.s, "ZEDIT.POPUP", c.value);
        OptEditorWrite(d.t.s);
        OptDirs again;
        FileWrite(again.user + "\\vynoptions.editor.txt", FileRead(d.user + "\\vynoptions.editor.txt"));
        OptEditorRead(again.t.s);
        EXPECT_STREQ(again.Get("ZEDIT.POPUP"), c.readBack) << c.value;
        // NewSessionCascade here would mean that the text after the break had reached the file as
        // a line of its own.
        EXPECT_STREQ(again.Get("ZEDIT.NEWEDITS"), "KeepInCurrentSession") << c.value;
    }
}

TEST(OptionWriter, UnwritableUserDirectoryReportsAndLosesNothing) {
    OptDirs d;
    FileWrite(d.all + "\\vynoptions.display.txt", "HighViz TRUE\n");
    // With a user directory that does not exist, reading falls through to the all-users copy,
    // while writing has nowhere to go.
    StrCopyField(d.t.s->userOptionsDir, (d.user + "\\missing").c_str());
    OptDisplayRead(d.t.s);
    EXPECT_STREQ(d.Get("ZHIGHVIZ"), "TRUE");
    OptDisplayWrite(d.t.s);
    ASSERT_EQ(Ui().messages.size(), 1u);
    EXPECT_EQ(Ui().messages[0], "Unable to write option file:\nDisplay");
    // A failed write must not fall back to the all-users copy that the values were read from.
    EXPECT_EQ(FileRead(d.all + "\\vynoptions.display.txt"), "HighViz TRUE\n");
}

TEST(OptionWriter, ACopyThatCannotBeReplacedStaysAsItWas) {
    OptDirs d;
    FileWrite(d.user + "\\vynoptions.display.txt", "HighViz TRUE\n");
    // The read-only attribute stands in the way of replacing the file, though whether it prevents
    // it depends on the system, so both outcomes are accepted below.
    SetFileAttributesA((d.user + "\\vynoptions.display.txt").c_str(), FILE_ATTRIBUTE_READONLY);
    OptDisplayRead(d.t.s);
    VarPut(d.t.s, "ZHIGHVIZ", "FALSE");
    OptDisplayWrite(d.t.s);
    // Lifted before the checks, because a failing ASSERT leaves the test at once and a read-only
    // file would then resist deletion.
    SetFileAttributesA((d.user + "\\vynoptions.display.txt").c_str(), FILE_ATTRIBUTE_NORMAL);
    std::string text = FileRead(d.user + "\\vynoptions.display.txt");
    // Either the old contents are intact and the failure was reported, or the new contents are
    // there; a file that is empty or half written fits neither branch.
    if (text == "HighViz TRUE\n") {
        ASSERT_EQ(Ui().messages.size(), 1u);
        EXPECT_EQ(Ui().messages[0], "Unable to write option file:\nDisplay");
    } else {
        // The system let the read-only copy be replaced: then it is replaced whole.
        EXPECT_NE(text.find("HighViz FALSE\r\n"), std::string::npos);
    }
    // Whichever way it went, no copy with the suffix .new may stay behind. FileRead gives
    // "<missing>" for a file that does not exist.
    EXPECT_EQ(FileRead(d.user + "\\vynoptions.display.txt.new"), "<missing>");
}

TEST(OptionGroups, MiscFindLastParametersAndKeyNames) {
    OptDirs d;
    OptMiscRead(d.t.s);
    EXPECT_STREQ(d.t.s->enterKeyName, "RightCtrl");
    EXPECT_STREQ(d.t.s->crKeyName, "Enter");
    VarPut(d.t.s, "ZFIND.LAST.STR1", "abc");
    // With ZEDIT.FIND.GLOBAL at FALSE the last find and change strings are not kept: "abc" is set,
    // yet the file gets NULL for it.
    VarPut(d.t.s, "ZEDIT.FIND.GLOBAL", "FALSE");
    OptMiscWrite(d.t.s);
    std::string text = FileRead(d.user + "\\vynoptions.misc.txt");
    EXPECT_EQ(text.rfind("BACKUP FILEPROF\r\n", 0), 0u);
    EXPECT_NE(text.find("PATHTEMPLATES \r\nFINDLASTFINDPARMS NULL\r\nFINDLASTCHANGEPARMS NULL\r\n"
                        "FINDLASTSTR1 NULL\r\nFINDLASTSTR2 NULL\r\n"),
              std::string::npos)
        << text;

    OptDirs again;
    // The added line comes after the written settings, so it decides the key name in place of the
    // default RightCtrl.
    FileWrite(again.user + "\\vynoptions.misc.txt", text + "ENTERKEY3270 Ctrl+Enter\n");
    // Set before the read to show that NULL in the file empties the variable rather than leaving
    // the old string or storing the word NULL.
    VarPut(again.t.s, "ZFIND.LAST.STR1", "stale");
    OptMiscRead(again.t.s);
    EXPECT_STREQ(again.Get("ZFIND.LAST.STR1"), "");
    EXPECT_STREQ(again.t.s->enterKeyName, "Ctrl+Enter");
    EXPECT_STREQ(again.Get("ZPATH.DIALOGS"), "");

    // The counterpart of the first half: with the setting at TRUE the same string is written out.
    VarPut(again.t.s, "ZEDIT.FIND.GLOBAL", "TRUE");
    VarPut(again.t.s, "ZFIND.LAST.STR1", "abc");
    OptMiscWrite(again.t.s);
    EXPECT_NE(FileRead(again.user + "\\vynoptions.misc.txt").find("FINDLASTSTR1 abc\r\n"), std::string::npos);
}

TEST(OptionGroups, FlistConfirmDeleteAndPathHistory) {
    // TRUE and FALSE are accepted beside the full wordings and turned into them: TRUE gives
    // "Confirm individual files" and FALSE gives "No confirm". Another wording is stored as it
    // stands, and an empty file gives the defaults.
    struct Case {
        const char* file;
        const char* confirm;
        const char* history;
    } cases[] = {
        {"", "Confirm individual files", "10"},
        {"CONFIRMDELETE TRUE\nMAXPATHHISTORY 20\n", "Confirm individual files", "20"},
        {"CONFIRMDELETE FALSE\n", "No confirm", "10"},
        {"CONFIRMDELETE Confirm once for all files\n", "Confirm once for all files", "10"},
    };
    for (const Case& c : cases) {
        OptDirs d;
        FileWrite(d.user + "\\vynoptions.flist.txt", c.file);
        OptFlistRead(d.t.s);
        EXPECT_STREQ(d.Get("ZFLIST.OPTION.CONFIRMDELETE"), c.confirm) << c.file;
        EXPECT_STREQ(d.Get("ZFLIST.OPTION.MAXPATHHISTORY"), c.history) << c.file;
        // The size of the path list follows the history setting, so 20 in the file must show up in
        // both variables.
        EXPECT_STREQ(d.Get("ZFLIST.PATH.SIZE"), c.history) << c.file;
    }
}

TEST(OptionGroups, FiltersKeysAndMessages) {
    OptDirs d;
    OptFiltersRead(d.t.s);
    EXPECT_STREQ(d.Get("ZFILTERS.10"), "Text Files                *.txt");
    OptKeysRead(d.t.s);
    EXPECT_STREQ(d.Get("ZPF40.MAP"), "Exit");
    EXPECT_EQ(d.t.s->escPrefixOn, 0u);

    OptDirs e;
    // A filter's number is its line number: the blank second line leaves ZFILTERS.2 empty, and the
    // third line stays number 3 instead of moving up.
    FileWrite(e.user + "\\vynoptions.filters.txt", "One *.a\n\nThree *.c\n");
    FileWrite(e.user + "\\vynoptions.keys.txt", "ZALT.M MENU Edit\nzesc.a  FIND x\n");
    FileWrite(e.user + "\\vynoptions.messages.txt", "MsgID=FIND10  Action=ShowShortMsg\nAction=ShowPopupMsg\n");
    OptFiltersRead(e.t.s);
    OptKeysRead(e.t.s);
    OptMessagesRead(e.t.s);
    EXPECT_STREQ(e.Get("ZFILTERS.1"), "One *.a");
    EXPECT_STREQ(e.Get("ZFILTERS.2"), "");
    EXPECT_STREQ(e.Get("ZFILTERS.3"), "Three *.c");
    // Past the last line a variable may be absent or empty; both count as no filter.
    EXPECT_FALSE(VarExists(e.t.s, "ZFILTERS.4") && *e.Get("ZFILTERS.4"));
    EXPECT_STREQ(e.Get("ZALT.M"), "MENU Edit");
    // Keys that the file does not mention keep their built-in command; only ZALT.M was changed.
    EXPECT_STREQ(e.Get("ZALT.F"), "MENU File");
    EXPECT_STREQ(e.Get("ZESC.A"), "FIND x");
    EXPECT_EQ(e.t.s->escPrefixOn, 0u) << "ZESC is matched as written, in capitals";
    // The second line of the file has an action but no MsgID, and it must not replace the rule for
    // FIND10.
    EXPECT_STREQ(MsgRuleAction(e.t.s, "FIND10"), "ShowShortMsg");
}

// Without a file every key keeps its built-in command: the menus' letters, the file chooser, the
// editing keys and the function keys; the other keys none.
TEST(OptionGroups, KeysWithoutAFileKeepTheirBuiltInCommands) {
    OptDirs d;
    OptKeysRead(d.t.s);
    // An empty string stands for a key without a command, so the table also catches a command
    // given to a key that should have none.
    const std::pair<const char*, const char*> kKeys[] = {
        {"ZALT.F", "MENU File"},   {"ZALT.M", "MENU MyMenu"},     {"ZALT.A", ""},
        {"ZCTRL.C", "COPY"},       {"ZCTRL.N", "DIALOG FILEOPEN"}, {"ZCTRL.O", "DIALOG FILEOPEN"},
        {"ZCTRL.P", "PRINT"},      {"ZCTRL.S", "SAVE"},            {"ZCTRL.V", "PASTE"},
        {"ZCTRL.X", "CUT"},        {"ZCTRL.Z", "UNDO"},            {"ZCTRL.DEL", "DELEOL"},
        {"ZCTRL.END", ""},         {"ZPF01.MAP", "Help"},          {"ZESC.A", ""},
    };
    for (const auto& k : kKeys) EXPECT_STREQ(d.Get(k.first), k.second) << k.first;
}

TEST(OptionGroups, RegisteredExtensionsAlongTheProfilePath) {
    OptDirs d;
    // RegExt is looked up along the file profile path and not the options path. The user directory
    // comes first and has no such file, so the copy in the second directory is read.
    VarPut(d.t.s, "ZPATH.FILEPROFILES", (d.user + ";" + d.all).c_str());
    // Without a file the result is -1 and the count is set to "0", so code that loops over the
    // entries has a number to go by.
    EXPECT_EQ(OptRegExtRead(d.t.s), -1);
    EXPECT_STREQ(d.Get("ZREGEXT.0"), "0");
    // Five lines are left once the blank ones are passed over. The first three fill entry 1, and
    // leading blanks before a key do no harm; Junk and Extension=x fall to entry 2, which stays
    // one line short.
    FileWrite(d.all + "\\RegExt", "Extension=cbl\n  Interpret=TRUE\nExecute=run %s\n\n   \nJunk\nExtension=x\n");
    EXPECT_EQ(OptRegExtRead(d.t.s), 0);
    EXPECT_STREQ(d.Get("ZREGEXT.0"), "1");
    EXPECT_STREQ(d.Get("ZREGEXT.EXTENSION.1"), "cbl");
    EXPECT_STREQ(d.Get("ZREGEXT.INTERPRET.1"), "TRUE");
    EXPECT_STREQ(d.Get("ZREGEXT.EXECUTE.1"), "run %s");
    // A line without a key still counts; the incomplete last entry is set but not counted.
    EXPECT_STREQ(d.Get("ZREGEXT.EXTENSION.2"), "x");
}

TEST(OptionGroups, PathAssociationsPairPathWithTheProfileAfterIt) {
    OptDirs d;
    OptPathAssociateRead(d.t.s);
    EXPECT_EQ(d.t.s->pathAssociationSet, 0u);
    // PATH is held until a PROF closes the pair, so b replaces a before p arrives. "path c" in
    // small letters is not recognised, which leaves the second pair with an empty path for q, and
    // PATHX is not taken for PATH.
    FileWrite(d.user + "\\vynoptions.pathassociate.txt", "PATH a\nPATH b\nPROF p\npath c\nPROF q\nPATHX d\n");
    OptPathAssociateRead(d.t.s);
    EXPECT_EQ(d.t.s->pathAssociationSet, 1u);
    EXPECT_STREQ(d.Get("ZPATH.ASSOCIATE.PATH1"), "b");
    EXPECT_STREQ(d.Get("ZPATH.ASSOCIATE.PROF1"), "p");
    EXPECT_STREQ(d.Get("ZPATH.ASSOCIATE.PATH2"), "");
    EXPECT_STREQ(d.Get("ZPATH.ASSOCIATE.PROF2"), "q");
}

TEST(OptionGroups, SaveDeletedTypes) {
    // Types are stored in upper case, and a repeated one is left out with a message. A file
    // holding only the switch keeps the built-in types. The switch is matched by case, so
    // "savedeleted=TRUE" is taken as a type and leaves ZSAVEDELETED empty.
    struct Case {
        const char* file;  // null: no file
        const char* saveDeleted;
        std::vector<std::string> types;
        size_t messages;
    } cases[] = {
        {nullptr, "FALSE", {"ASM", "BAT", "C"}, 0},
        {"SaveDeleted=TRUE\n", "TRUE", {"ASM", "BAT", "C"}, 0},
        {"SaveDeleted=TRUE\ncbl\n\njcl\ncbl\n", "TRUE", {"CBL", "JCL"}, 1},
        {"savedeleted=TRUE\n", "", {"SAVEDELETED=TRUE"}, 0},
    };
    for (const Case& c : cases) {
        OptDirs d;
        if (c.file) FileWrite(d.user + "\\vynoptions.savedeletedtypes.txt", c.file);
        OptSaveDeletedTypesRead(d.t.s);
        std::vector<std::string> types;
        // The list links plain nodes; the cast back relies on the node standing at the start of
        // SaveDeletedType.
        for (SListNode* n = d.t.s->saveDeletedTypes.head; n; n = n->next)
            types.push_back(reinterpret_cast<SaveDeletedType*>(n)->type);
        if (!c.file) {
            // The built-in list: upper case, each type once.
            for (size_t i = 0; i < types.size(); i++) {
                EXPECT_EQ(types[i].find_first_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos) << types[i];
                // Searches only the entries before i; getting begin() + i back means that the type
                // has not occurred earlier.
                EXPECT_EQ(std::find(types.begin(), types.begin() + i, types[i]), types.begin() + i) << types[i];
            }
        }
        // The cases name only the first few types, so the list is shortened to that number before
        // comparing.
        types.resize(std::min(types.size(), c.types.size()));
        EXPECT_EQ(types, c.types) << (c.file ? c.file : "(no file)");
        EXPECT_STREQ(d.Get("ZSAVEDELETED"), c.saveDeleted) << (c.file ? c.file : "(no file)");
        EXPECT_EQ(Ui().messages.size(), c.messages);
    }
}

TEST(OptionGroups, DisplayColorsSelectorsAndExtensionClasses) {
    OptDirs d;
    FileWrite(d.user + "\\vynoptions.displaycolors.txt",
              "EDIT_TEXT 5,5\nFIND_TEXT 1, 2\nFLIST_EXT_FILE2 cbl  cpy\nTASKBAR_TAB_WAIT 4,9\n");
    OptDisplayColorsRead(d.t.s);
    ASSERT_EQ(Ui().messages.size(), 1u);
    EXPECT_EQ(Ui().messages[0],
              "For color selector 1, FG = 5, BG = 5\n\nNot allowed to set 'Foreground' color equal to 'Background' "
              "color.\n\nDefault color set:  FG = 0(Black), BG = 3(White)");
    // The refused pair stays in the variable as text; only the colors in use fall back to 0 and 3,
    // as selector 1 shows below.
    EXPECT_STREQ(d.Get("ZCOLOR.EDIT.EDIT"), "5,5");
    // Selectors 1, 4 and 32 come from the file, and "1, 2" shows that a blank after the comma is
    // allowed. The other three are not in the file and give their built-in pairs.
    struct Pair {
        int selector, fg, bg;
    } pairs[] = {{1, 0, 3}, {4, 1, 2}, {3, 3, 0}, {32, 4, 9}, {31, 0, 6}, {16, 0, 2}};
    for (const Pair& p : pairs) {
        // Started at -1, which no expected pair contains, so a selector that sets nothing is
        // noticed.
        int fg = -1, bg = -1;
        ColorSelectorPair(d.t.s, &fg, &bg, p.selector);
        EXPECT_EQ(fg, p.fg) << p.selector;
        EXPECT_EQ(bg, p.bg) << p.selector;
    }
    // One line can name several extensions: "FLIST_EXT_FILE2 cbl  cpy" gives two entries of class
    // 2, in the order of the line and in upper case.
    std::vector<std::string> exts;
    for (SListNode* n = d.t.s->extColorList.head; n; n = n->next) {
        FlistExtColor* e = reinterpret_cast<FlistExtColor*>(n);
        exts.push_back(std::to_string(e->colorClass) + e->extension);
    }
    EXPECT_EQ(exts, (std::vector<std::string>{"2CBL", "2CPY"}));
}

TEST(OptRestore, RemovesOnlyTheUserCopy) {
    OptDirs d;
    FileWrite(d.user + "\\vynoptions.editor.txt", "user\n");
    FileWrite(d.all + "\\vynoptions.editor.txt", "all\n");
    EXPECT_EQ(d.ReadGroup("Editor"), "user");
    OptRestore(d.t.s, "Editor");
    ASSERT_EQ(Ui().messages.size(), 1u);
    EXPECT_EQ(Ui().messages[0],
              "Options restored to defaults will take effect on the next invocation of Vyn:\nEditor");
    EXPECT_EQ(FileRead(d.user + "\\vynoptions.editor.txt"), "<missing>");
    // With the user's copy gone the search finds the next one, so "restored to defaults" means the
    // all-users settings where such a copy exists.
    EXPECT_EQ(d.ReadGroup("Editor"), "all");

    // Emptied so that the second restore, which finds nothing to remove, can be shown to answer
    // with a pop-up and no message.
    Ui().messages.clear();
    OptRestore(d.t.s, "Editor");
    EXPECT_TRUE(Ui().messages.empty());
    EXPECT_EQ(PopupShown(d.t.s), "OPTIONS95:\nOptions already at default settings:\nEditor");
    EXPECT_EQ(FileRead(d.all + "\\vynoptions.editor.txt"), "all\n");
}

TEST(OptRestore, MenusRegisteredExtensionsAndTranslateTables) {
    // Two kinds of answer are covered: with a file the restore removes it and gives a message,
    // without one it shows the pop-up OPTIONS95. The lambdas capture nothing, which lets them be
    // stored as plain function pointers.
    struct Case {
        const char* file;  // in the user directory
        void (*restore)(SessionContext*);
        const char* message;
    } cases[] = {
        {"vynoptions.menu.file.txt", [](SessionContext* s) { OptMenuRestore(s, "File"); },
         "Options restored to defaults will take effect on the next invocation of Vyn:\nMenu.File"},
        {"RegExt", [](SessionContext* s) { OptRestore(s, "RegExt"); },
         "Options restored to defaults will take effect on the next invocation of Vyn:\nRegExt"},
        {nullptr, [](SessionContext* s) { OptRestore(s, "RegExt"); },
         "OPTIONS95:\nOptions already at default settings:\nRegExt"},
        {"VynXlateTbl3.txt", [](SessionContext* s) { XlateTblRestore(s, 3); }, "Restored:  Translate Table 3"},
        {nullptr, [](SessionContext* s) { XlateTblRestore(s, 0); }, "OPTIONS95:\nAlready at default: Translate Table 0"},
    };
    for (const Case& c : cases) {
        OptDirs d;
        if (c.file) FileWrite(d.user + "\\" + c.file, "x\n");
        c.restore(d.t.s);
        if (c.file) {
            ASSERT_EQ(Ui().messages.size(), 1u) << c.message;
            EXPECT_EQ(Ui().messages[0], c.message);
        } else {
            EXPECT_EQ(PopupShown(d.t.s), c.message);
        }
        if (c.file) {
            EXPECT_EQ(FileRead(d.user + "\\" + c.file), "<missing>");
        }
    }
}

TEST(OptRestore, CommandParameters) {
    // The parameter is matched in capitals and as a whole, so "editor" and "EDITOR NOW" do
    // nothing. MENU needs a name after it; the blanks before the name are dropped, and the name
    // itself may be in mixed case.
    struct Case {
        const char* param;
        const char* removed;  // null: nothing is removed and nothing is said
    } cases[] = {
        {"EDITOR", "vynoptions.editor.txt"},
        {"FILELIST", "vynoptions.flist.txt"},
        {"SAVEDELETED", "vynoptions.savedeletedtypes.txt"},
        {"COLORDISPLAY", "vynoptions.displaycolors.txt"},
        {"REGISTEREXT", "RegExt"},
        {"MENU File", "vynoptions.menu.file.txt"},
        {"MENU   ZuzOV", "vynoptions.menu.zuzov.txt"},
        {"editor", nullptr},
        {"EDITOR NOW", nullptr},
        {"MENU", nullptr},
        {"MENU  ", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        OptDirs d;
        const char* files[] = {"vynoptions.editor.txt", "vynoptions.flist.txt", "vynoptions.savedeletedtypes.txt",
                               "vynoptions.displaycolors.txt", "RegExt", "vynoptions.menu.file.txt",
                               "vynoptions.menu.zuzov.txt"};
        // The whole set of files is present each time, so a restore that removes the wrong one, or
        // more than one, is caught.
        for (const char* f : files) FileWrite(d.user + "\\" + f, "x");
        OptRestoreCommand(d.t.s, c.param);
        for (const char* f : files) {
            bool gone = FileRead(d.user + "\\" + f) == "<missing>";
            // strcmp runs only when a file name is expected, so the null of the do-nothing cases
            // never reaches it.
            EXPECT_EQ(gone, c.removed && !strcmp(f, c.removed)) << c.param << " " << f;
        }
        EXPECT_EQ(Ui().messages.size(), c.removed ? 1u : 0u) << c.param;
        EXPECT_TRUE(Ui().dialogs.empty()) << c.param;
    }
}

TEST(OptRestore, ThroughTheDispatcher) {
    OptDirs d;
    FileWrite(d.user + "\\vynoptions.editor.txt", "x");
    FileWrite(d.user + "\\VynXlateTbl2.txt", "x");
    // The semicolon separates two commands that run in order, which also fixes the order of the
    // messages. The blanks before "+2" and its plus sign are accepted, and table 2 is restored.
    PcmdExecute(d.t.s, "RESTORE EDITOR;XLATETBLRESTORE  +2");
    EXPECT_EQ(FileRead(d.user + "\\vynoptions.editor.txt"), "<missing>");
    EXPECT_EQ(FileRead(d.user + "\\VynXlateTbl2.txt"), "<missing>");
    EXPECT_EQ(Ui().messages,
              (std::vector<std::string>{
                  "Options restored to defaults will take effect on the next invocation of Vyn:\nEditor",
                  "Restored:  Translate Table 2"}));
    // Without a number the command means table 0, which has no user copy here.
    PcmdExecute(d.t.s, "XLATETBLRESTORE");
    EXPECT_EQ(PopupShown(d.t.s), "OPTIONS95:\nAlready at default: Translate Table 0");
}

TEST(OptRestore, AMenuNameWithAPathRemovesNothingOutsideTheUserDirectory) {
    // Joined as they stand, these menu names lead from the user directory to the test folder.
    for (const char* param : {"MENU x\\..\\..\\victim", "MENU x/../../victim"}) {
        OptDirs d;
        // With the file name put together from the menu name, the path reads
        // user\vynoptions.menu.x\..\..\victim.txt: the first ".." takes back vynoptions.menu.x and
        // the second the user directory itself.
        std::string victim = d.t.Path("victim.txt");
        FileWrite(victim, "kept");
        OptRestoreCommand(d.t.s, param);
        EXPECT_EQ(FileRead(victim), "kept") << param;
        EXPECT_TRUE(Ui().messages.empty()) << param;
        // Only the beginning is compared, up to the "x" that both names share, since the rest
        // differs in its slashes.
        EXPECT_EQ(PopupShown(d.t.s).rfind("OPTIONS95:\nOptions already at default settings:\nMenu.x", 0), 0u) << param;
    }
}

TEST(OptRestore, AUserCopyThatIsADirectoryIsNotRemoved) {
    OptDirs d;
    // A directory under the group's file name is found but cannot be deleted as a file, which
    // brings about the third outcome, neither restored nor already at default.
    CreateDirectoryA((d.user + "\\VynOptions.Keys.txt").c_str(), nullptr);
    OptRestore(d.t.s, "Keys");
    ASSERT_FALSE(Ui().messages.empty());
    EXPECT_EQ(Ui().messages.back(), "Unable to restore options:\nKeys");
    EXPECT_NE(GetFileAttributesA((d.user + "\\VynOptions.Keys.txt").c_str()), INVALID_FILE_ATTRIBUTES);
}

// Kept outside the test because the handler is a plain function and has nowhere else to put what
// it receives.
std::vector<std::string> g_generalCommands;
void RecordGeneral(SessionContext*, const char* verb, const char* params, uint32_t) {
    g_generalCommands.push_back(std::string(verb) + " " + params);
}

TEST(OptPaletteRestore, BuiltInColoursThenThePaletteDialog) {
    OptDirs d;
    g_generalCommands.clear();
    // Has to be in place before the restore, which ends by running a command; the recorder takes
    // it instead of a real dialog being opened.
    g_pcmdSwitches.general = RecordGeneral;
    VarPut(d.t.s, "ZCOLOR.PALETTE.03", "255");
    VarPut(d.t.s, "ZCOLOR.PALETTE.14", "12");
    OptPaletteRestore(d.t.s);
    EXPECT_STREQ(d.Get("ZCOLOR.PALETTE.03"), "16777215");
    EXPECT_STREQ(d.Get("ZCOLOR.PALETTE.14"), "255");
    // The color is held twice, as text in the variable and as a number in the session, and the
    // restore must bring both back.
    EXPECT_EQ(d.t.s->palette[3], 16777215u);
    EXPECT_EQ(d.t.s->palette[14], 255u);
    EXPECT_EQ(g_generalCommands, (std::vector<std::string>{"DIALOG CLRPALETTE"}));
    // Takes the recorder out again for the tests that follow. The checks above are EXPECTs, so
    // this line is reached even when one of them fails.
    PcmdSwitchesReset();
}

TEST(OptKindsMigrate, FormerNamesBecomeKindDotNameDotTxt) {
    OptDirs d;
    const char* before[] = {"Old.help",     "Old.dlg",   "COBOL.fp",    "VynFileProf.COBOL.txt", "JCL.FP",
                            "Options.txt",  "OptionsEditor.txt", "VynCurrent.pos", "x.y.clr", "notes.txt",
                            "a.cs",         "m.mnu",     "l.dld",       "p.pstl",    "s.vynsl", "u.ucmd"};
    // Each file holds its own former name, so after the renaming its contents tell where it came
    // from.
    for (const char* n : before) FileWrite(d.user + "\\" + n, n);
    FileWrite(d.all + "\\Big.pstl", "all");
    OptKindsMigrate(d.t.s);
    std::vector<std::string> user, all;
    DirFileNames(d.user.c_str(), "*", &user);
    DirFileNames(d.all.c_str(), "*", &all);
    // Sixteen files go in and sixteen come out. COBOL.fp stays because its new name is taken, and
    // notes.txt because it is of no known kind. JCL.FP shows that the ending matches in capitals,
    // x.y.clr keeps only the part before its first dot, and Options.txt has no name left, hence
    // the two dots in VynOptions..txt.
    EXPECT_EQ(user, (std::vector<std::string>{
                        "COBOL.fp", "notes.txt", "VynClrScheme.a.txt", "VynClrSource.x.txt", "VynDialog.Old.txt",
                        "VynFileProf.COBOL.txt", "VynFileProf.JCL.txt", "VynHelp.Old.txt", "VynMenu.m.txt",
                        "VynNamedLst.l.txt", "VynOptions..txt", "VynOptions.Editor.txt", "VynPosition.Current.txt",
                        "VynPrntStyle.p.txt", "VynStaticLst.s.txt", "VynUserCmd.u.txt"}));
    // The all-users directory is migrated in the same call.
    EXPECT_EQ(all, (std::vector<std::string>{"VynPrntStyle.Big.txt"}));
    // The existing new-form file keeps its contents; the former one waits for the next start.
    EXPECT_EQ(FileRead(d.user + "\\VynFileProf.COBOL.txt"), "VynFileProf.COBOL.txt");
    EXPECT_EQ(FileRead(d.user + "\\VynOptions.Editor.txt"), "OptionsEditor.txt");
    EXPECT_TRUE(Ui().messages.empty());
}

TEST(OptKindsMigrate, MissingOrEmptyDirectoriesAreSilent) {
    OptDirs d;
    // One directory is missing and the other is an empty string; neither may raise a message or
    // stop the start.
    StrCopyField(d.t.s->userOptionsDir, (d.user + "\\missing").c_str());
    StrCopyField(d.t.s->allUsersOptionsDir, "");
    OptKindsMigrate(d.t.s);
    OptKindMigrateDir(d.t.s, "", "*.help", "VynHelp");
    EXPECT_TRUE(Ui().messages.empty());
    // Blanks around the directory are trimmed.
    FileWrite(d.user + "\\Old.help", "h");
    OptKindMigrateDir(d.t.s, ("  " + d.user + "  ").c_str(), "*.help", "VynHelp");
    EXPECT_EQ(FileRead(d.user + "\\VynHelp.Old.txt"), "h");
}

// The names the stored objects' files are looked up and written by: only ASCII letters are
// lower-cased, and a name that does not fit is cut at the buffer's end rather than overrunning it.
TEST(StoredObjFileName, EachKindsFileAsItIsNamedOnDisk) {
    // An empty name leaves two dots in a row, and the byte \xC4 stays as it is while the X after
    // it is lower-cased. With a size of 12 there is room for 11 characters and the null, so
    // "vynmenu.tools.txt" ends as "vynmenu.too".
    struct Case {
        const char* kind;
        const char* name;
        size_t size;
        const char* file;
    } cases[] = {
        {"VynMenu", "Tools", 64, "vynmenu.tools.txt"},
        {"VynClrScheme", "3270Blue", 64, "vynclrscheme.3270blue.txt"},
        {"VynDialog", "FIND", 64, "vyndialog.find.txt"},
        {"VynOptions", "Editor", 64, "vynoptions.editor.txt"},
        {"VynFileProf", "COBOL", 64, "vynfileprof.cobol.txt"},
        {"VynClrSource", "C++", 64, "vynclrsource.c++.txt"},
        {"VynPcmdHistory", "", 64, "vynpcmdhistory..txt"},
        {"VynMenu", "\xC4X", 64, "vynmenu.\xC4x.txt"},
        {"VynMenu", "Tools", 12, "vynmenu.too"},
    };
    for (const Case& c : cases) {
        char out[64];
        // Filled with a character that occurs in none of the names, so a byte written too far can
        // be seen.
        memset(out, '#', sizeof out);
        // The size passed may be smaller than the real buffer, so in the case of 12 an overrun
        // would land in bytes that belong to out and can be checked.
        StoredObjFileName(c.kind, c.name, out, c.size);
        EXPECT_STREQ(out, c.file) << c.kind << " " << c.name;
        EXPECT_EQ(out[strlen(c.file) + 1], '#') << c.name;  // nothing written past the name's end
    }
}

}  // namespace
