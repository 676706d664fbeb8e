// The column-block commands over column ranges, labels, X / NX and quoted text, with their results
// and messages; COLSPASTE from the real clipboard; COLSMOVE taken back by UNDO; COLSALIGN.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/clipboard.h"
#include "core/memory.h"
#include "edit/edit_open_fixture.h"
#include "editcmd/clip_fixture.h"
#include "edit/excluded.h"
#include "edit/load_fixture.h"
#include "edit/selection.h"
#include "editcmd/colscmd.h"

namespace {

// Drives the column commands through an open edit and compares the data lines, the clipboard and
// the messages they leave. The first table opens a new edit for every case, puts the clipboard
// text in place, lets Prepare set up the lines, selection, labels, number field or caret, and then
// runs the command. The cases share one clipboard, so a case that checks it must fill it first or
// run a command that does. Separate tests cover the insert limit, undo and the record length, and
// a second table covers alignment.
struct ColsCase {
    const char* name;
    std::vector<std::string> lines;
    const char* prepare;  // "x24": lines 2 and 4 excluded; "rect": a rectangle 2..4 (caret 2..5) on lines 1..2;
                          // "stream": a stream on line 1; "labels": .A on line 2, .B on line 3; "cob": COBOL numbers
    const char* clip;     // clipboard text before the command, or null
    const char* command;
    std::vector<std::string> expected;
    const char* clipAfter;  // the clipboard afterwards, or null when not checked
    const char* message;
};

// Brings the edit into the state named by the case. A null or unlisted name matches no branch and
// changes nothing, so a misspelt one shows up only through a wrong result.
void Prepare(OpenEdit& o, const char* how) {
    const std::string h = how ? how : "";
    if (h == "x24") {
        o.Data(2)->visible = 0;
        o.Data(4)->visible = 0;
        ExcludedMarkersRebuild(o.e);
    } else if (h == "rect") {
        // The end column is the caret behind the block: 2 to 5 covers columns 2, 3 and 4, so
        // COLSCOPY takes bcd from abcdefgh.
        SelectionStore(o.e, SEL_RECTANGLE, o.Data(1), 2, o.Data(2), 5);
    } else if (h == "stream") {
        SelectionStore(o.e, SEL_STREAM, o.Data(1), 2, o.Data(1), 5);
    } else if (h == "labels") {
        // Copies the two label characters without a terminating null; the bytes behind them stay
        // as LineExtrasMake left them. The COLSMOVE case names these labels in lower case and
        // still finds them.
        memcpy(LineExtrasMake(o.Data(2))->label, ".A", 2);
        memcpy(LineExtrasMake(o.Data(3))->label, ".B", 2);
    } else if (h == "cob") {
        o.e->profile->NumberType = NUMTYPE_COBOL;
        o.e->profile->NumberAuto = NUMAUTO_INCR;
        o.e->profile->NumberColStart = 1;
        // The number field is now columns 1 to 6, exactly what COLSCUT 1 6 covers: the clipboard
        // receives the numbers, but the lines keep them and a message is shown.
        o.e->profile->NumberColEnd = 6;
    } else if (h == "last") {
        o.CursorOn(o.Data(static_cast<int>(DataLines(o.e).size())));
        // The prefix area counts in cursorCol, so this is text column 2. COLSPASTE there turns def
        // into d1ef, and the lines it adds below get one blank in front to reach the same column.
        o.e->cursorCol = o.e->prefixWidth + 2;
    }
}

TEST(ColsCommands, Table) {
    const std::vector<std::string> abc = {"abcdefgh", "ijklmnop", "qrstuvwx", "12345678", "ABCDEFGH"};
    // For COLSMOVE the third number is the column where the field starts in the result: COLSMOVE 5
    // 2 8 takes EF out of ABCDEFGHIJKL and puts E in column 8, giving ABCDGHIEFJKL, while 6 and 7
    // are refused. A short line is filled up to the target, so ABC with COLSMOVE 1 2 5 becomes C,
    // three blanks, AB. COLSPASTE meets uneven clipboard lines as it goes: the first line already
    // holds XY when Z stops it.
    const ColsCase cases[] = {
        {"copy a range", abc, nullptr, nullptr, "COLSCOPY 2 3", abc, "bc\r\njk\r\nrs\r\n23\r\nBC\r\n", ""},
        {"copy excluded lines, short ones padded in the file", {"abcdefgh", "ij", "qrstuvwx", "1234567"}, "x24",
         nullptr, "COLSCOPY 5 8 X", {"abcdefgh", "ij      ", "qrstuvwx", "1234567 "}, "    \r\n567 \r\n", ""},
        {"copy shown lines between labels", abc, "labels", nullptr, "COLSCOPY .A .B 1 2 N", abc, "ij\r\nqr\r\n", ""},
        {"copy a rectangle", abc, "rect", nullptr, "COLSCOPY", abc, "bcd\r\njkl\r\n", ""},
        {"copy without parameters or selection", abc, nullptr, "keep", "COLSCOPY", abc, "keep",
         "No selection, and no parameters specified."},
        {"copy of a stream selection", abc, "stream", "keep", "COLSCOPY", abc, "keep",
         "Use CTRL + SHIFT + Arrow Key to select rectangle."},
        {"start column 0", abc, nullptr, "keep", "COLSCOPY 0", abc, "keep", "Start column must be 1 or greater."},
        {"end before start", abc, nullptr, "keep", "COLSDELETE 5 3", abc, "keep",
         "End column must be equal or greater than start column."},
        {"unknown label", abc, nullptr, "keep", "COLSDELETE .Q 1 2", abc, "keep", nullptr},
        {"delete", abc, nullptr, nullptr, "COLSDELETE 2 7", {"ah", "ip", "qx", "18", "AH"}, nullptr, ""},
        {"delete shown lines only", abc, "x24", nullptr, "COLSDELETE 1 4 NX",
         {"efgh", "ijklmnop", "uvwx", "12345678", "EFGH"}, nullptr, ""},
        {"delete a rectangle", abc, "rect", nullptr, "DELETE", {"aefgh", "imnop", "qrstuvwx", "12345678", "ABCDEFGH"},
         nullptr, ""},
        {"cut", abc, "labels", nullptr, "COLSCUT 1 1 .A .B", {"abcdefgh", "jklmnop", "rstuvwx", "12345678", "ABCDEFGH"},
         "i\r\nq\r\n", ""},
        {"cut into the COBOL number field", {"000100abc", "000200def"}, "cob", nullptr, "COLSCUT 1 6",
         {"000100abc", "000200def"}, "000100\r\n000200\r\n",
         "Not allowed to delete chars in the line number field, use overtype."},
        {"insert blanks", abc, nullptr, nullptr, "COLSINSERT 3 2", {"ab  cdefgh", "ij  klmnop", "qr  stuvwx",
                                                                    "12  345678", "AB  CDEFGH"}, nullptr, ""},
        {"insert a quoted text", {"abcdefghijk", "0123456789xy"}, nullptr, nullptr, "COLSINSERT 10 'q q'",
         {"abcdefghiq qjk", "012345678q q9xy"}, nullptr, ""},
        {"paste a block at a column", abc, nullptr, "XY\r\nZW\r\n", "COLSPASTE 3",
         {"abXYcdefgh", "ijZWklmnop", "qrstuvwx", "12345678", "ABCDEFGH"}, nullptr, ""},
        {"paste past the last line adds lines", {"abc", "def"}, "last", "1\r\n2\r\n3\r\n4\r\n", "COLSPASTE",
         {"abc", "d1ef", " 2", " 3", " 4"}, nullptr, ""},
        {"paste into a rectangle replaces it", abc, "rect", "XYZ\r\nUVW\r\n", "COLSPASTE",
         {"aXYZefgh", "iUVWmnop", "qrstuvwx", "12345678", "ABCDEFGH"}, nullptr, ""},
        {"paste of a stream", abc, nullptr, "XYZ", "COLSPASTE 2", abc, nullptr,
         "COLSPASTE clipboard contains stream, can not do column paste."},
        {"paste of uneven lines", abc, nullptr, "XY\r\nZ\r\n", "COLSPASTE 2",
         {"aXYbcdefgh", "ijklmnop", "qrstuvwx", "12345678", "ABCDEFGH"}, nullptr,
         "COLSPASTE clipboard lines do not have uniform length, can not continue."},
        {"paste with two columns", abc, nullptr, "X\r\n", "COLSPASTE 2 3", abc, nullptr,
         "COLSPASTE only allowed to specify one column."},
        {"paste with a word", abc, nullptr, "X\r\n", "COLSPASTE here", abc, nullptr,
         "COLSPASTE parameter must be column number or label."},
        {"paste into a stream selection", abc, "stream", "X\r\n", "COLSPASTE", abc, nullptr,
         "COLSPASTE not allowed to paste block into non-block selection"},
        {"paste from an empty clipboard", abc, nullptr, "", "COLSPASTE 2", abc, nullptr,
         "SELECT205: COLSPASTE clipboard is empty."},
        {"move right", {"ABCDEFGHIJKL"}, nullptr, nullptr, "COLSMOVE 1 3 10", {"DEFGHIJKLABC"}, nullptr, ""},
        {"move left", {"ABCDEFGHIJKL"}, nullptr, nullptr, "COLSMOVE 5,2,2", {"AEFBCDGHIJKL"}, nullptr, ""},
        {"move onto itself", {"ABCDEFGHIJKL"}, nullptr, nullptr, "COLSMOVE 5 2 6", {"ABCDEFGHIJKL"}, nullptr,
         "COLSMOVE,  'new-col'  must be left or right of field to be moved."},
        {"move next to itself", {"ABCDEFGHIJKL"}, nullptr, nullptr, "COLSMOVE 5 2 7", {"ABCDEFGHIJKL"}, nullptr,
         "COLSMOVE,  'new-col'  must be left or right of field to be moved."},
        {"move just past itself", {"ABCDEFGHIJKL"}, nullptr, nullptr, "COLSMOVE 5 2 8", {"ABCDGHIEFJKL"}, nullptr, ""},
        {"move pads short lines", {"ABC", "ABCDEFGHIJKL"}, nullptr, nullptr, "COLSMOVE 1 2 5",
         {"C   AB", "CDEFABGHIJKL"}, nullptr, ""},
        {"move between labels", abc, "labels", nullptr, "COLSMOVE 1 1 8 .a .b",
         {"abcdefgh", "jklmnopi", "rstuvwxq", "12345678", "ABCDEFGH"}, nullptr, ""},
        {"move with a missing parameter", abc, nullptr, nullptr, "COLSMOVE 1 2", abc, nullptr,
         "COLSMOVE, parameter error, correct form:\n\nP1 = start-col,  P2 = field-width,  P3 = new-col"},
        {"move with an unknown label", abc, nullptr, nullptr, "COLSMOVE 1 1 5 .zz", abc, nullptr,
         "COLSMOVE, label  '.ZZ'  not found."},
    };
    for (const ColsCase& c : cases) {
        SCOPED_TRACE(c.name);
        OpenEdit o(c.lines);
        // Null leaves the clipboard as an earlier case left it, while an empty string puts zero
        // characters there, as the empty clipboard case needs.
        if (c.clip) ClipboardTextPut(nullptr, c.clip, strlen(c.clip));
        Prepare(o, c.prepare);
        o.Cmd(c.command);
        EXPECT_EQ(c.expected, DataLines(o.e));
        if (c.clipAfter) EXPECT_EQ(c.clipAfter, ClipGet());
        // Null skips the check, as in the unknown label case; an empty string demands that no
        // message was shown.
        if (c.message) {
            // Only the first message counts when the command shows one (a paste after a refusal shows none).
            const std::string all = o.Messages();
            EXPECT_EQ(c.message, all.substr(0, all.find(" | ")));
        }
    }
}

TEST(ColsCommands, InsertLimitedTo255) {
    OpenEdit o({"ab"});
    // Wide enough for the 257 characters of the result, so the record length is not what cuts the
    // text.
    o.e->profile->MaxRecLen = 1000;
    o.Cmd(("COLSINSERT 2 \"" + std::string(300, 'z') + "\"").c_str());
    EXPECT_EQ("a" + std::string(255, 'z') + "b", DataLines(o.e)[0]);
    EXPECT_EQ("Insert limited to 255 columns, repeat command if more needed.", o.Messages());
}

TEST(ColsCommands, MoveIsUndoneByOneUndo) {
    OpenEdit o({"ABCDEFGHIJKL", "abcdefghijkl"});
    o.Cmd("COLSMOVE 1 3 10");
    EXPECT_EQ((std::vector<std::string>{"DEFGHIJKLABC", "defghijklabc"}), DataLines(o.e));
    EXPECT_EQ(1, o.e->modified);
    // The command changed both lines, so a single UNDO must restore them as one step.
    o.Cmd("UNDO");
    EXPECT_EQ((std::vector<std::string>{"ABCDEFGHIJKL", "abcdefghijkl"}), DataLines(o.e));
    // A field that would pass the maximum record length changes no line.
    o.e->profile->MaxRecLen = 12;
    // Three characters starting at column 11 would end at 13, one past the limit of 12.
    o.Cmd("COLSMOVE 1 3 11");
    EXPECT_EQ((std::vector<std::string>{"ABCDEFGHIJKL", "abcdefghijkl"}), DataLines(o.e));
    EXPECT_NE(std::string::npos, o.Messages().find("maximum record length of 12"));
}

// One COLSALIGN case. Unlike in ColsCase, message must not be null, because the loop compares it
// without a check; a successful alignment shows one too, the warning that the file is altered.
struct AlignCase {
    const char* name;
    std::vector<std::string> lines;
    const char* command;
    std::vector<std::string> expected;
    const char* message;  // the first message
};

TEST(ColsCommands, AlignTable) {
    // The character moves to the rightmost column it has in the lines. With a=1 and bbb=22 that is
    // column 4, so a gets two blanks. With several per line each is lined up in turn: in aaa,bb,c
    // the commas stand in columns 4 and 7, and those of a,b,c are moved there. A comma inside
    // double quotes is passed over, so in the quoted case the target is column 6.
    const AlignCase cases[] = {
        {"equals signs", {"a=1", "bbb=22", "cc=3"}, "COLSALIGN =", {"a  =1", "bbb=22", "cc =3"},
         "COLSALIGN05: COLSALIGN command alters your edit file."},
        {"a line without the character is padded only", {"a=1", "xyz", "bbb=2"}, "COLSALIGN =",
         {"a  =1", "xyz", "bbb=2"}, "COLSALIGN05: COLSALIGN command alters your edit file."},
        {"quoted characters do not count", {"\"a,b\",c", "x,y"}, "COLSALIGN ,", {"\"a,b\",c", "x    ,y"},
         "COLSALIGN05: COLSALIGN command alters your edit file."},
        {"several columns", {"a,b,c", "aaa,bb,c"}, "COLSALIGN ,", {"a  ,b ,c", "aaa,bb,c"},
         "COLSALIGN05: COLSALIGN command alters your edit file."},
        {"no parameter", {"a=1"}, "COLSALIGN", {"a=1"}, "COLSALIGN requires one parameter:\n\nP1 = single-align-char"},
        {"a semicolon", {"a=1"}, "COLSALIGN ;", {"a=1"},
         "ColsAlign:  align-character can not be:\n\n; (semicolon)\n' (single-quote)\n\" (double quote)\n"
         "control-character (a character code less than x20)"},
    };
    for (const AlignCase& c : cases) {
        SCOPED_TRACE(c.name);
        OpenEdit o(c.lines);
        if (std::string(c.command) == "COLSALIGN ;")
            ColsAlign(o.e, ";");  // the dispatcher would split the line at the semicolon
        else
            o.Cmd(c.command);
        EXPECT_EQ(c.expected, DataLines(o.e));
        const std::string all = o.Messages();
        EXPECT_EQ(c.message, all.substr(0, all.find(" | ")));
    }
}

}  // namespace
