// COPY, CUT and PASTE through the real Windows clipboard: the exact text placed (line ends, the
// EBCDIC banner, annotation records, a partial line without line end), the paste reader's modes
// and destinations, a forged annotation length, a clipboard that cannot be had, and the keys that
// remove a selection's text.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "core/clipboard.h"
#include "core/memory.h"
#include "core/xlate.h"
#include "edit/edit_open_fixture.h"
#include "editcmd/clip_fixture.h"
#include "edit/editstate.h"
#include "edit/excluded.h"
#include "edit/load_fixture.h"
#include "edit/selection.h"
#include "edit/typing.h"
#include "editcmd/clipboard.h"
#include "editcmd/find_fixture.h"

namespace {

std::vector<std::string> Numbered(int n) {
    std::vector<std::string> v;
    for (int i = 1; i <= n; ++i) v.push_back("line" + std::to_string(i));
    return v;
}

// What COPY puts on the clipboard, and what the same text gives when pasted back.
struct CopyCase {
    const char* select;    // a SELECT command
    const char* expected;  // the clipboard's text
};

TEST(Clipboard, CopyLayoutTable) {
    const CopyCase cases[] = {
        {"SELECT STREAM 1 2 1 4", "bcd"},                                   // within one line: no line end
        {"SELECT STREAM 1 1 1 6", "abcdef\r\n"},                            // the whole line
        {"SELECT WHOLELINE 1 1 2 1", "abcdef\r\nline2\r\n"},
        {"SELECT STREAM 3 5 5 2", "3\r\nline4\r\nli\r\n"},                  // tail, whole, head
        {"SELECT STREAM 2 1 3 5", "line2\r\nline3\r\n"},                    // becomes whole lines
    };
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(c.select);
        OpenEdit o({"abcdef", "line2", "line3", "line4", "line5"});
        ClipSet("before");
        o.Cmd(c.select);
        o.Cmd("COPY");
        EXPECT_EQ(c.expected, ClipGet());
        EXPECT_EQ("", o.Messages());
        EXPECT_EQ(nullptr, o.e->selAnchorLine);  // COPY clears the selection
    }
}

TEST(Clipboard, AnnotationsRoundTrip) {
    OpenEdit o(Numbered(12));
    LineAnnotSet(o.e, o.Data(4), "note");
    o.Cmd("SELECT WHOLELINE 3 1 5 1");
    o.Cmd("COPY");
    EXPECT_EQ("line3\r\nline4\r\n(VYN-LINE-ANNOTATION LENGTH=004)note\r\nline5\r\n", ClipGet());
    Ui().messages.clear();
    CursorAt(o, 10, 1);
    o.Cmd("PASTE");
    EXPECT_EQ("", o.Messages());
    std::vector<std::string> lines = DataLines(o.e);
    ASSERT_EQ(15u, lines.size());
    EXPECT_EQ("line3 line4 line5 line10",
              lines[9] + " " + lines[10] + " " + lines[11] + " " + lines[12]);
    ASSERT_NE(nullptr, LineExtrasOf(o.Data(11))->annotation);
    EXPECT_STREQ("note", LineExtrasOf(o.Data(11))->annotation);
    EXPECT_TRUE(!LineExtrasOf(o.Data(10))->annotation || !LineExtrasOf(o.Data(10))->annotation[0]);
    // The cursor ends on the line after the pasted block; one UNDO takes the paste back.
    EXPECT_EQ("D13", o.Name(EditCursorLine(o.e)));
    o.Cmd("UNDO");
    EXPECT_EQ(Numbered(12), DataLines(o.e));
    // A partly copied first line suppresses every annotation record.
    o.Cmd("SELECT STREAM 3 2 5 2");
    o.Cmd("COPY");
    EXPECT_EQ("ine3\r\nline4\r\nli\r\n", ClipGet());
}

TEST(Clipboard, StreamCutLeavesTwoLines) {
    OpenEdit o(Numbered(6));
    o.Cmd("SELECT STREAM 3 5 5 2");
    o.Cmd("CUT");
    EXPECT_EQ("3\r\nline4\r\nli\r\n", ClipGet());
    EXPECT_EQ((std::vector<std::string>{"line1", "line2", "line", "ne5", "line6"}), DataLines(o.e));
    o.Cmd("UNDO");
    EXPECT_EQ(Numbered(6), DataLines(o.e));
    // With a tail, a stream is not copied and nothing is cut.
    Ui().messages.clear();
    o.Cmd("SELECT STREAM 3 5 5 2");
    o.Cmd("CUT X");
    EXPECT_EQ("COPY: no parameters allowed on copy of text stream.", o.Messages());
    EXPECT_EQ(Numbered(6), DataLines(o.e));
}

TEST(Clipboard, StdNumberedStreamKeepsItsColumn) {
    OpenEdit o(Numbered(6));
    o.e->profile->NumberType = NUMTYPE_STANDARD;
    o.e->profile->NumberColStart = 73;
    o.e->profile->NumberColEnd = 80;
    o.Cmd("SELECT STREAM 3 5 4 2");
    o.Cmd("COPY");
    EXPECT_EQ("    3\r\nli\r\n", ClipGet());
}

TEST(Clipboard, CutWholeLinesWithFilter) {
    OpenEdit o(Numbered(5));
    o.Data(2)->visible = 0;
    o.Data(4)->visible = 0;
    ExcludedMarkersRebuild(o.e);
    SelectionStore(o.e, SEL_WHOLELINE, o.Data(1), 1, o.Data(5), SEL_TO_END);
    o.Cmd("CUT X");
    EXPECT_EQ("line1\r\nline2\r\nline3\r\nline4\r\nline5\r\n", ClipGet());
    EXPECT_EQ((std::vector<std::string>{"line1", "line3", "line5"}), DataLines(o.e));
}

struct PasteCase {
    const char* name;
    std::string clip;
    const char* command;
    int line, col;                      // the cursor (line 0: Top of File)
    std::vector<std::string> expected;  // the data lines afterwards
    const char* message;
};

TEST(Clipboard, PasteTable) {
    const PasteCase cases[] = {
        {"stream at the cursor", "XYZ", "PASTE", 2, 3, {"abcdef", "liXYZne2", "line3"}, ""},
        {"lines before the cursor line", "n1\r\nn2\r\n", "PASTE", 2, 1, {"abcdef", "n1", "n2", "line2", "line3"}, ""},
        {"forced stream", "a\r\nb\r\n", "PASTE STREAM", 1, 1, {"a  babcdef", "line2", "line3"}, ""},
        {"forced lines", "solo", "paste line", 3, 1, {"abcdef", "line2", "solo", "line3"}, ""},
        {"top of file", "n1\r\n", "PASTE", 0, 1, {"n1", "abcdef", "line2", "line3"}, ""},
        {"lone line feeds are text", "a\nb\r\n", "PASTE", 1, 1, {"a\nb", "abcdef", "line2", "line3"}, ""},
        {"the first x'00' ends it", std::string("n1\r\n") + '\0' + "n2\r\n", "PASTE", 1, 1,
         {"n1", "abcdef", "line2", "line3"}, ""},
        {"unknown mode", "Q", "PASTE SIDEWAYS", 1, 1, {"Qabcdef", "line2", "line3"},
         "Unknown PASTE mode, paste will be done  'as is'."},
        {"a forged annotation length is not believed", "n1\r\n(VYN-LINE-ANNOTATION LENGTH=999)xy\r\n", "PASTE", 1, 1,
         {"n1", "999)xy", "abcdef", "line2", "line3"}, ""},
        {"an annotation length of 0", "n1\r\n(VYN-LINE-ANNOTATION LENGTH=000)\r\n", "PASTE", 1, 1,
         {"n1", "000)", "abcdef", "line2", "line3"}, ""},
        {"empty clipboard", "", "PASTE", 1, 1, {"abcdef", "line2", "line3"}, "SELECT155: Clipboard is empty."},
        {"EBCDIC text into an ASCII file", std::string(CLIP_EBCDIC_PREFIX) + "\xC1\xC2\r\x25", "PASTE", 1, 1,
         {"AB", "abcdef", "line2", "line3"}, ""},
    };
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(c.name);
        OpenEdit o({"abcdef", "line2", "line3"});
        VarPut(o.t.s, "ZPATH.XLATETBLS", ShippedProfilesDir().c_str());
        if (c.clip.empty())
            ClipSet("");
        else
            ClipSet(c.clip);
        if (c.line == 0)
            o.CursorOn(o.Top());
        else
            CursorAt(o, c.line, c.col);
        o.Cmd(c.command);
        EXPECT_EQ(c.expected, DataLines(o.e));
        EXPECT_EQ(c.message, o.Messages());
    }
}

TEST(Clipboard, PasteDestinationsAndRefusals) {
    {
        // A pending A line: the lines go after it, and the A is used up.
        OpenEdit o({"a", "b", "c"});
        ClipSet("n\r\n");
        o.e->slots[SLOT_AB].first = o.Data(1);
        LineCmdFieldSet(o.e, o.Data(1), "A");
        o.CursorOn(o.Data(3));
        o.Cmd("PASTE");
        EXPECT_EQ((std::vector<std::string>{"a", "n", "b", "c"}), DataLines(o.e));
        EXPECT_EQ(nullptr, o.e->slots[SLOT_AB].first);
        // A pending B: before it; a stream is refused.
        o.e->slots[SLOT_AB].last = o.Data(1);
        ClipSet("s");
        o.Cmd("PASTE");
        EXPECT_EQ("Not allowed to paste stream before 'B' line.", o.Messages());
        ClipSet("m\r\n");
        o.Cmd("PASTE");
        EXPECT_EQ((std::vector<std::string>{"m", "a", "n", "b", "c"}), DataLines(o.e));
    }
    {
        OpenEdit o({"a"});
        o.e->mode = 'B';
        ClipSet("x");
        o.CursorOn(o.Data(1));
        o.Cmd("PASTE");
        EXPECT_EQ("BROWSE05: In BROWSE, no modify allowed", o.Messages());
        o.e->mode = 'E';
        Ui().messages.clear();
        o.e->cursorRow = 0;
        o.Cmd("PASTE");
        EXPECT_EQ(
            "You must identify the PASTE destination by one of the following actions:\n\n1) Place the cursor on a "
            "line, or\n\n2) Specify an A or B line command.",
            o.Messages());
        Ui().messages.clear();
        o.e->profile->Recfm = 'F';
        o.CursorOn(o.Data(1));
        o.Cmd("PASTE");
        EXPECT_EQ("Not allowed to paste stream into RECFM=F file.", o.Messages());
        Ui().messages.clear();
        o.CursorOn(o.Top());
        o.Cmd("PASTE");
        EXPECT_EQ("Not allowed to paste stream into non-text line.", o.Messages());
        EXPECT_EQ((std::vector<std::string>{"a"}), DataLines(o.e));
    }
}

TEST(Clipboard, PasteNumberingAndFolding) {
    {
        OpenEdit o({"000100alpha"});
        o.e->profile->NumberType = NUMTYPE_COBOL;
        o.e->profile->NumberColStart = 1;
        o.e->profile->NumberColEnd = 6;
        ClipSet("ABCDE\r\n123456xyz\r\n");
        o.CursorOn(o.Bottom());
        o.Cmd("PASTE");
        std::vector<std::string> lines = DataLines(o.e);
        ASSERT_EQ(3u, lines.size());
        EXPECT_EQ("ABCDE", lines[1].substr(6));
        EXPECT_EQ(11u, lines[1].size());
        EXPECT_EQ("xyz", lines[2].substr(6));
    }
    {
        OpenEdit o({"a"});
        o.e->profile->MaxRecLen = 80;
        ClipSet(std::string(100, 'q') + "\r\n" + std::string(90, 'r') + "\r\n");
        o.CursorOn(o.Data(1));
        o.Cmd("PASTE");
        EXPECT_EQ((std::vector<std::string>{std::string(80, 'q'), std::string(20, 'q'), std::string(80, 'r'),
                                            std::string(10, 'r'), "a"}),
                  DataLines(o.e));
        EXPECT_EQ("Clipboard contains lines longer than max rec length for receiving file, they will be folded.",
                  o.Messages());
    }
}

TEST(Clipboard, EbcdicRoundTrip) {
    OpenEdit o({"\xC1\xC2\xC3", "\xC4"});
    VarPut(o.t.s, "ZPATH.XLATETBLS", ShippedProfilesDir().c_str());
    o.e->profile->CharsetFile = CHARSET_EBCDIC;
    o.e->profile->CharsetDisplay = CHARSET_ISO8859;
    o.Cmd("SELECT WHOLELINE 1 1 2 1");
    o.Cmd("COPY");
    EXPECT_EQ(std::string(CLIP_EBCDIC_PREFIX) + "\xC1\xC2\xC3\r\x25\xC4\r\x25", ClipGet());
    // Into an ASCII file it comes as ASCII text; plain ASCII into the EBCDIC file as EBCDIC.
    OpenEdit a({"z"});
    VarPut(a.t.s, "ZPATH.XLATETBLS", ShippedProfilesDir().c_str());
    a.CursorOn(a.Data(1));
    a.Cmd("PASTE");
    EXPECT_EQ((std::vector<std::string>{"ABC", "D", "z"}), DataLines(a.e));
    ClipSet("E\r\n");
    o.CursorOn(o.Data(1));
    o.Cmd("PASTE");
    EXPECT_EQ("\xC5", DataLines(o.e)[0]);
    EXPECT_EQ(1, o.Data(1)->ebcdicText);
}

// An ASCII-IBMPC file's accented letters go to the clipboard in the system's characters, and come
// back from it in the file's code: e-acute is 82 in the file, E9 on the clipboard.
TEST(Clipboard, IbmpcFileRoundTrip) {
    OpenEdit o({"X\x82Y", "plain"});
    VarPut(o.t.s, "ZPATH.XLATETBLS", ShippedProfilesDir().c_str());
    o.e->profile->CharsetFile = CHARSET_IBMPC;
    o.Cmd("SELECT WHOLELINE 1 1 2 1");
    o.Cmd("COPY");
    EXPECT_EQ("X\xE9Y\r\nplain\r\n", ClipGet());
    ClipSet("\xE9t\xE9\r\n");
    o.CursorOn(o.Data(1));
    o.Cmd("PASTE");
    EXPECT_EQ("\x82t\x82", DataLines(o.e)[0]);
    // An ISO8859 file takes the clipboard's text as it is.
    OpenEdit a({"z"});
    a.CursorOn(a.Data(1));
    a.Cmd("PASTE");
    EXPECT_EQ("\xE9t\xE9", DataLines(a.e)[0]);
    EXPECT_EQ("", o.Messages() + a.Messages());
}

// COPY names a clipboard it could not have, and CUT then removes nothing.
TEST(Clipboard, HeldClipboardLosesNothing) {
    OpenEdit o({"keep me", "b"});
    // Another window holds the clipboard open.
    HWND holder = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, holder);
    ASSERT_TRUE(OpenClipboard(holder));
    o.CursorOn(o.Data(1));
    o.Cmd("CUT");
    o.CursorOn(o.Data(2));
    o.Cmd("COPY");
    CloseClipboard();
    DestroyWindow(holder);
    const std::string failed =
        "The text could not be placed on the clipboard (another program may hold it), nothing was copied.";
    EXPECT_EQ(failed + " | " + failed, o.Messages());
    EXPECT_EQ((std::vector<std::string>{"keep me", "b"}), DataLines(o.e));
}

TEST(Clipboard, NulInDataIsReported) {
    OpenEdit o({"a"});
    LineSetText(o.e, o.Data(1), "a\0b", 3);
    o.CursorOn(o.Data(1));
    o.Cmd("COPY");
    EXPECT_EQ("CUT/COPY of data with x'00' will result in premature end at paste time, use MM or CC.", o.Messages());
    EXPECT_EQ("a", ClipGet());
}

// The Delete key and typing over a selection remove its text first; PASTE over a selection
// replaces it; a stream cut into the COBOL number field is refused.
TEST(Clipboard, KeysAndPasteOverASelection) {
    OpenEdit o({"alpha beta gamma", "second"});
    o.e->session->insertMode = 1;
    CursorAt(o, 1, 8);
    o.Cmd("SELECT WORD");
    EditDeleteKey(o.e);
    EXPECT_EQ("alpha  gamma", DataLines(o.e)[0]);
    CursorAt(o, 1, 9);
    o.Cmd("SELECT WORD");
    EditCharIn(o.e, 'Z');
    EXPECT_EQ("alpha  Z", DataLines(o.e)[0]);
    EXPECT_EQ(nullptr, o.e->selAnchorLine);
    ClipSet("XY");
    CursorAt(o, 1, 1);
    o.Cmd("SELECT WORD");
    o.Cmd("PASTE");
    EXPECT_EQ("XY  Z", DataLines(o.e)[0]);
    EXPECT_EQ("", o.Messages());

    OpenEdit c({"000100abcdef", "000200ghijkl"});
    c.e->profile->NumberType = NUMTYPE_COBOL;
    c.e->profile->NumberColStart = 1;
    c.e->profile->NumberColEnd = 6;
    SelectionStore(c.e, SEL_STREAM, c.Data(1), 3, c.Data(2), 9);
    SelectionCut(c.e, nullptr);
    EXPECT_EQ("Not allowed to delete part of COBOL line number field.", c.Messages());
    EXPECT_EQ((std::vector<std::string>{"000100abcdef", "000200ghijkl"}), DataLines(c.e));
}

}  // namespace
