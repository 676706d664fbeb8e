/*
 * Exercises the keyword=value text files that PObjWrite, PObjRead and PObjReadKeyword keep in
 * directories named by a path variable. Each test builds a CtlDirs for its own session and pair of
 * directories, puts a file there through PObjWrite or byte for byte through FileWrite, and reads
 * it back. Slots holds the keywords asked for and the buffers PObjRead fills. Besides return codes
 * and values, the tests look at what Ui() recorded, so a test that acts again in the same session
 * clears those records first.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "core/ctlfile.h"
#include "core/vars.h"
#include "support/ui_script.h"

namespace {

// User commands along ZPATH.USERCOMMANDS: the user directory, then the all-users directory.
struct CtlDirs {
    TestSession t;
    std::string user, all;
    CtlDirs() {
        user = t.Path("u");
        all = t.Path("a");
        CreateDirectoryA(user.c_str(), nullptr);
        CreateDirectoryA(all.c_str(), nullptr);
        // The order matters: a read takes the user directory's file before the all-users one, and
        // a write goes to the user directory alone.
        VarPut(t.s, "ZPATH.USERCOMMANDS", (user + ";" + all).c_str());
    }
};

// Value slots for one read.
struct Slots {
    std::vector<std::string> keys;
    std::vector<std::vector<char>> buffers;
    // These point into keys and buffers, so neither vector may grow after the constructor, and a
    // copied Slots would still point at the original's storage.
    std::vector<const char*> keyPtrs;
    std::vector<char*> valuePtrs;
    explicit Slots(std::vector<std::string> k) : keys(std::move(k)) {
        // The extra byte is for the terminator. The 'X' fill makes an untouched slot visible: an
        // empty result means PObjRead really ended the value at its first byte.
        buffers.assign(keys.size(), std::vector<char>(CTL_VALUE_MAX + 1, 'X'));
        for (size_t i = 0; i < keys.size(); i++) {
            keyPtrs.push_back(keys[i].c_str());
            valuePtrs.push_back(buffers[i].data());
        }
    }
    // The buffers are not refilled between calls, so a second Read starts with the values of the
    // first and must overwrite them.
    int Read(SessionContext* s, const char* name) {
        return PObjRead(s, "ZPATH.USERCOMMANDS", name, "VynUserCmd", (int)keys.size(), keyPtrs.data(),
                        valuePtrs.data());
    }
    std::string operator[](size_t i) const { return buffers[i].data(); }
};

TEST(ControlFile, RoundTrip) {
    CtlDirs d;
    const char* keys[] = {"Describe", "Command", "Empty"};
    const char* values[] = {"Build all", "SET A=B", ""};
    ASSERT_EQ(PObjWrite(d.t.s, "ZPATH.USERCOMMANDS", "Build", "VynUserCmd", 3, keys, values), 0);
    // Lines end in CR LF, and an empty value still gets its line, "Empty=".
    EXPECT_EQ(FileRead(d.user + "\\VynUserCmd.Build.txt"), "Describe=Build all\r\nCommand=SET A=B\r\nEmpty=\r\n");
    // Asked for in another order than written, so a read that went by position would swap the
    // first two values.
    Slots slots({"Command", "Describe", "Empty"});
    EXPECT_EQ(slots.Read(d.t.s, "Build"), 0);
    EXPECT_EQ(slots[0], "SET A=B");
    EXPECT_EQ(slots[1], "Build all");
    EXPECT_EQ(slots[2], "");
    EXPECT_TRUE(Ui().messages.empty());
}

TEST(ControlFile, AWrittenValueEndsAtALineBreak) {
    // The rest would read back as a line of its own and could stand for another keyword.
    CtlDirs d;
    const char* keys[] = {"Describe", "Command"};
    // Cut at the line feed, the first value leaves "Describe=d". Uncut, the file would hold
    // "Command=other" ahead of "Command=c", and as the first line of a keyword counts, the read
    // would give "other".
    const char* values[] = {"d\nCommand=other", "c"};
    ASSERT_EQ(PObjWrite(d.t.s, "ZPATH.USERCOMMANDS", "X", "VynUserCmd", 2, keys, values), 0);
    EXPECT_EQ(FileRead(d.user + "\\VynUserCmd.X.txt"), "Describe=d\r\nCommand=c\r\n");
    Slots slots({"Command", "Describe"});
    EXPECT_EQ(slots.Read(d.t.s, "X"), 0);
    EXPECT_EQ(slots[0], "c");
    EXPECT_EQ(slots[1], "d");
}

// A keyword missing from the file is no error: the read returns 0, leaves an empty value and shows
// nothing. The value starts after the first '=', so "Command=c=d" gives "c=d".
TEST(ControlFile, ValuesAreTakenByKeywordWhateverTheLines) {
    struct Case {
        const char* file;
        const char* describe;
        const char* command;
    } cases[] = {
        {"Describe=d\nCommand=c\n", "d", "c"},
        {"Added=x\nDescribe=d\nCommand=c\n", "d", "c"},  // a line added in front
        {"Command=c\n", "", "c"},                        // a line missing
        {"\nCommand=c\n\nDescribe=d", "d", "c"},         // empty lines, no final line feed
        {"Command=c\nCommand=later\n", "", "c"},         // the first line of a keyword counts
        {"describe=d\nCommand\n", "", ""},               // keywords compare with case; no '=': no value
        {"junk\x01\xff\nCommand=c=d\n", "", "c=d"},
    };
    for (const Case& c : cases) {
        CtlDirs d;
        FileWrite(d.user + "\\VynUserCmd.X.txt", c.file);
        Slots slots({"Describe", "Command"});
        EXPECT_EQ(slots.Read(d.t.s, "X"), 0) << c.file;
        EXPECT_EQ(slots[0], c.describe) << c.file;
        EXPECT_EQ(slots[1], c.command) << c.file;
        EXPECT_TRUE(Ui().messages.empty()) << c.file;
    }
}

TEST(ControlFile, AControlByteIsReportedByLineAndTheRestIsRead) {
    // x'1A' ended a read in text mode: the keywords after it were lost without a word.
    CtlDirs d;
    FileWrite(d.user + "\\VynUserCmd.X.txt", "Describe=d\r\nNote=\x1A\r\nCommand=c\r\n");
    Slots slots({"Describe", "Command"});
    EXPECT_EQ(slots.Read(d.t.s, "X"), 0);
    EXPECT_EQ(slots[0], "d");
    EXPECT_EQ(slots[1], "c");
    EXPECT_TRUE(Ui().messages.empty());
    // The report is a PopupMsg dialog, not an entry in messages, and the read still returns 0.
    ASSERT_EQ(Ui().dialogs, std::vector<std::string>{"PopupMsg"});
    EXPECT_STREQ(VarGet(d.t.s, "PopupMsg.MsgID"), "OPTIONS96");
    EXPECT_STREQ(VarGet(d.t.s, "PopupMsg.Msg1"), "VynUserCmd.X.txt, line 2:");
    // The single keyword a list row shows is read past it too, without a word.
    Ui().dialogs.clear();
    char value[CTL_VALUE_MAX + 1];
    PObjReadKeyword(d.t.s, "ZPATH.USERCOMMANDS", "X", "VynUserCmd", "Command", value, sizeof value);
    EXPECT_STREQ(value, "c");
    EXPECT_TRUE(Ui().dialogs.empty());
}

TEST(ControlFile, FoundAlongThePathAndWrittenToItsFirstDirectory) {
    CtlDirs d;
    FileWrite(d.all + "\\VynUserCmd.X.txt", "Command=all\n");
    Slots slots({"Command"});
    EXPECT_EQ(slots.Read(d.t.s, "X"), 0);
    EXPECT_EQ(slots[0], "all");
    const char* keys[] = {"Command"};
    const char* values[] = {"user"};
    // The file was found in the all-users directory, yet the write makes a new one in the user
    // directory. The shared file stays as it was and is hidden from then on, which the second read
    // shows.
    ASSERT_EQ(PObjWrite(d.t.s, "ZPATH.USERCOMMANDS", "X", "VynUserCmd", 1, keys, values), 0);
    EXPECT_EQ(FileRead(d.all + "\\VynUserCmd.X.txt"), "Command=all\n");
    EXPECT_EQ(slots.Read(d.t.s, "X"), 0);
    EXPECT_EQ(slots[0], "user");
}

// A keyword may have 31 characters and a value 199; one more of either ends the read with -1. The
// 32 K's are refused although no slot asks for them. In the last case the text after 400 v's looks
// like a Describe line, but it belongs to the refused line and brings no second message.
TEST(ControlFile, LengthLimits) {
    struct Case {
        std::string line;
        int result;
        std::string message;
    } cases[] = {
        {std::string(31, 'K') + "=v", 0, ""},
        {std::string(32, 'K') + "=v", -1,
         "PObjRead: control file 'VynUserCmd.X.txt', keyword '" + std::string(32, 'K') + "' exceeds max length allowed."},
        {"Command=" + std::string(199, 'v'), 0, ""},
        {"Command=" + std::string(200, 'v'), -1,
         "PObjRead: control file 'VynUserCmd.X.txt', keyword 'Command' has value which exceeds max length allowed."},
        {"Command=" + std::string(400, 'v') + "Describe=x", -1,
         "PObjRead: control file 'VynUserCmd.X.txt', keyword 'Command' has value which exceeds max length allowed."},
    };
    for (const Case& c : cases) {
        // The loop never clears messages: the passing case after a failed one counts on a new
        // CtlDirs starting with none.
        CtlDirs d;
        FileWrite(d.user + "\\VynUserCmd.X.txt", "Describe=first\n" + c.line + "\n");
        Slots slots({"Describe", "Command"});
        EXPECT_EQ(slots.Read(d.t.s, "X"), c.result) << c.line.size();
        // What was read before the refused line stays in its slot, even when the result is -1.
        EXPECT_EQ(slots[0], "first");
        if (c.message.empty()) {
            EXPECT_TRUE(Ui().messages.empty());
        } else {
            ASSERT_EQ(Ui().messages.size(), 1u);
            EXPECT_EQ(Ui().messages[0], c.message);
        }
    }
}

TEST(ControlFile, MissingFileAndNullSlots) {
    CtlDirs d;
    Slots slots({"Command"});
    EXPECT_EQ(slots.Read(d.t.s, "None"), -1);
    // The slot began as all 'X', so PObjRead empties the values even when it finds no file.
    EXPECT_EQ(slots[0], "");
    ASSERT_EQ(Ui().messages.size(), 1u);
    EXPECT_EQ(Ui().messages[0], "PObjRead: unable to open control file for read:\nVynUserCmd.None.txt");

    Ui().messages.clear();
    const char* keys[] = {"Command", nullptr};
    char value[CTL_VALUE_MAX + 1];
    char* values[] = {value, nullptr};
    // Entry 1 has both pointers null and only the keyword is reported. The next call passes values
    // + 1 to pair a good keyword with a null value. No file "None" exists, yet neither call
    // complains about opening it: the pointers are checked first.
    EXPECT_EQ(PObjRead(d.t.s, "ZPATH.USERCOMMANDS", "None", "VynUserCmd", 2, keys, values), -1);
    EXPECT_EQ(PObjRead(d.t.s, "ZPATH.USERCOMMANDS", "None", "VynUserCmd", 1, keys, values + 1), -1);
    EXPECT_EQ(Ui().messages, (std::vector<std::string>{"PobjRead: internal error, null keyword pointer.",
                                                         "PObjRead: internal error, null value pointer"}));
}

TEST(ControlFile, AnInterruptedWriteKeepsTheEarlierObject) {
    CtlDirs d;
    FileWrite(d.user + "\\VynUserCmd.X.txt", "Command=old\n");
    const char* keys[] = {"Describe", "Command"};
    // The null stands in the second pair, after one that could be written. The old file must
    // survive whole, with no ".new" file left beside it.
    const char* values[] = {"new", nullptr};
    EXPECT_EQ(PObjWrite(d.t.s, "ZPATH.USERCOMMANDS", "X", "VynUserCmd", 2, keys, values), -1);
    EXPECT_EQ(Ui().messages, (std::vector<std::string>{"PObjWrite: internal error, null value pointer."}));
    EXPECT_EQ(FileRead(d.user + "\\VynUserCmd.X.txt"), "Command=old\n");
    EXPECT_EQ(FileRead(d.user + "\\VynUserCmd.X.txt.new"), "<missing>");
}

TEST(ControlFile, UnwritableDirectory) {
    CtlDirs d;
    // The first directory on the path does not exist. PObjWrite fails rather than fall back to the
    // second, which would change the object for all users.
    VarPut(d.t.s, "ZPATH.USERCOMMANDS", (d.user + "\\missing;" + d.all).c_str());
    const char* keys[] = {"Command"};
    const char* values[] = {"x"};
    EXPECT_EQ(PObjWrite(d.t.s, "ZPATH.USERCOMMANDS", "X", "VynUserCmd", 1, keys, values), -1);
    EXPECT_EQ(Ui().messages, (std::vector<std::string>{"PObjWrite: unable to open control file for write:\nVynUserCmd.X.txt"}));
    EXPECT_EQ(FileRead(d.all + "\\VynUserCmd.X.txt"), "<missing>");
}

// PObjReadKeyword matches the whole keyword with its case, so neither "describe" nor
// "DescribeMore" answers to "Describe". Unlike PObjRead, it shows no message for a missing file.
TEST(ControlFile, ReadOneKeyword) {
    struct Case {
        const char* file;  // null: no file
        const char* expect;
    } cases[] = {
        {"Command=c\nDescribe=first\nDescribe=second\n", "first"},
        {"describe=x\n", ""},
        {"DescribeMore=x\n", ""},
        {"Describe=\n", ""},
        {nullptr, ""},
    };
    for (const Case& c : cases) {
        CtlDirs d;
        if (c.file) FileWrite(d.user + "\\VynPrntStyle.P.txt", c.file);
        VarPut(d.t.s, "ZPATH.PRINTSTYLES", d.user.c_str());
        // The old text proves that the buffer is emptied when nothing is found.
        char value[CTL_VALUE_MAX + 1] = "stale";
        PObjReadKeyword(d.t.s, "ZPATH.PRINTSTYLES", "P", "VynPrntStyle", "Describe", value, sizeof value);
        EXPECT_STREQ(value, c.expect) << (c.file ? c.file : "(no file)");
        EXPECT_TRUE(Ui().messages.empty());
    }
    // The tail of an over-long line is not read as a line of its own.
    CtlDirs d;
    FileWrite(d.user + "\\VynPrntStyle.P.txt", "Note=" + std::string(300, 'n') + "Describe=tail\n");
    VarPut(d.t.s, "ZPATH.PRINTSTYLES", d.user.c_str());
    // Eight bytes have room for "tail", so the empty result comes from skipping the long line and
    // not from a lack of space.
    char value[8] = "stale";
    PObjReadKeyword(d.t.s, "ZPATH.PRINTSTYLES", "P", "VynPrntStyle", "Describe", value, sizeof value);
    EXPECT_STREQ(value, "");
}

}  // namespace
