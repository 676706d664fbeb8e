/*
 * Runs the message layer against a scripted user interface: each test makes a TestSession, calls a
 * message, question, log or progress function on it, and reads back what Ui() recorded as boxes,
 * dialogs, sounds, focus moves or progress calls. Routing depends on three things that the tests
 * set up first: the rules added with MsgRuleAdd, the session's shortMessages flag and whether a
 * log is open. The log has a fixed order of calls: open, messages, close, then the offer to browse
 * it. The last progress tests swap the scripted seam for real windows and so need a desktop.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/kalver/kwindows.h"
#include "core/kalver/progress.h"
#include "shell/kalver/mainwnd.h"
#include "core/msg.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "shell/dispatch.h"
#include "shell/kalver/ui_kalver.h"
#include "shell/generalcmdcodes.h"
#include "support/ui_script.h"

namespace {

// Rebuilds the whole text of a box whose message has an id, so that a test compares it in full.
// For FIND10 it begins with "ID:  FIND10" (two blanks), then an empty line, the text, a row of 82
// underscores and the hint about the short form.
std::string IdBox(const std::string& id, const std::string& text) {
    return "ID:  " + id + "\n\n" + text + "\n" + std::string(82, '_') +
           "\n\nTo see as short message, invoke OPTIONS, item MESSAGES, click on NEW";
}

// Where one MsgShow went.
struct Seen {
    // Full texts of the plain boxes; a box for a message with an id holds the IdBox header and
    // hint as well.
    std::vector<std::string> boxes;
    std::vector<std::string> dialogs;
    // True when MsgShow left the message pending for the message line, which is read from the
    // session and not from Ui().
    bool messageLine;
};

// Shows one message and reports only what that call caused. The recorders and the pending flag are
// cleared first; rules, variables, an open log and the dialog runner stay as the test set them, so
// successive calls can build on each other.
Seen Show(SessionContext* s, const char* id, const char* text) {
    Ui().messages.clear();
    Ui().dialogs.clear();
    // A short message shown earlier would otherwise still be pending and count as the result of
    // this one.
    s->messagePending = 0;
    MsgShow(s, id, text);
    return {Ui().messages, Ui().dialogs, s->messagePending != 0};
}

// Acts as the dialog runner for PopupMsg: pushes its task and leaves the mode the user picks.
void PopupRunner(const char* modeChosen) {
    // The runner is called long after this function has returned, so the mode is copied into the
    // lambda and not held as the caller's pointer.
    std::string mode = modeChosen;
    Ui().onDialog = [mode](SessionContext* s, const char* name) {
        // The task is left on the stack on purpose: ending it is up to MsgShow, and the tests
        // check that the task below it is on top again.
        TaskNew(s, "dialog", name);
        VarPut(s, "PopupMsg.MsgMode", mode.c_str());
        return 0;
    };
}

}  // namespace

// Without a rule, a message with no id gets a plain box, FIND10 a pop-up and DLGC100 a box with
// its id. With rules, the first one added for the id decides:
// "FIND10=ShowPopupMsg;FIND10=ShowShortMsg" gives a pop-up, the reverse order gives the line. Hide
// works whatever shortMessages holds.
TEST(Msg, RoutingByDisplayRule) {
    struct Case {
        const char* rules;  // "ID=Action;..." in the order added
        int shortMessages;
        const char* id;
        const char* where;  // "box", "idbox", "popup", "line", "none"
    } cases[] = {
        {"", 1, "", "box"},
        {"", 1, "FIND10", "popup"},
        {"", 1, "DLGC100", "idbox"},
        {"DLGC100=ShowShortMsg", 1, "DLGC100", "line"},
        {"FIND10=ShowShortMsg", 1, "FIND10", "line"},
        {"FIND10=ShowShortMsg", 0, "FIND10", "popup"},  // during start-up a short message pops up
        {"FIND10=ShowPopupMsg;FIND10=ShowShortMsg", 1, "FIND10", "popup"},
        {"FIND10=ShowShortMsg;FIND10=ShowPopupMsg", 1, "FIND10", "line"},
        {"find10=ShowShortMsg", 1, "FIND10", "popup"},  // ids compare case-sensitively
        {"FIND20=ShowShortMsg", 1, "FIND10", "popup"},
        {"FIND10=Hide", 1, "FIND10", "none"},
        {"FIND10=Hide", 0, "FIND10", "none"},
    };
    for (const Case& c : cases) {
        TestSession t;
        std::string rules = c.rules;
        size_t p = 0;
        // Cuts the list at each ';' and each rule at its '='. For "FIND10=Hide" no ';' is found,
        // so the end is 11, the '=' is at 6, and the next start of 12 ends the loop. An empty list
        // adds no rule.
        while (p < rules.size()) {
            size_t e = rules.find(';', p);
            if (e == std::string::npos) e = rules.size();
            std::string r = rules.substr(p, e - p);
            size_t eq = r.find('=');
            ASSERT_NE(nullptr, MsgRuleAdd(t.s, r.substr(0, eq).c_str(), r.substr(eq + 1).c_str()));
            p = e + 1;
        }
        t.s->shortMessages = c.shortMessages;
        Seen seen = Show(t.s, c.id, "Some text");
        std::string where = c.where;
        std::string label = std::string(c.rules) + " / " + c.id;
        std::vector<std::string> boxes, dialogs;
        // The expected lists stay empty for every other outcome, so the comparison below also
        // proves that a pop-up, a short message or a hidden one opened no box.
        if (where == "box") boxes = {"Some text"};
        if (where == "idbox") boxes = {IdBox(c.id, "Some text")};
        if (where == "popup") dialogs = {"PopupMsg"};
        EXPECT_EQ(boxes, seen.boxes) << label;
        if (where == "popup") {
            EXPECT_EQ(dialogs, seen.dialogs) << label;
        } else {
            EXPECT_TRUE(seen.dialogs.empty()) << label;
        }
        EXPECT_EQ(where == "line", seen.messageLine) << label;
    }
}

// The longest text shown whole has 1023 characters. One more, here 10 digits and 1014 letters, is
// replaced by a notice with the first 64 characters (10 + 54) and dots. The notice is a plain box:
// even for FIND10 there is no id header and no pop-up.
TEST(Msg, TooLongTextShowsItsStartEvenWhileLogging) {
    TestSession t;
    std::string fits(1023, 'a');
    std::string tooLong = "0123456789" + std::string(1014, 'b');
    EXPECT_EQ((std::vector<std::string>{fits}), Show(t.s, "", fits.c_str()).boxes);
    std::string expected = "Message too long, starts with:\n\n0123456789" + std::string(54, 'b') + "...";
    EXPECT_EQ((std::vector<std::string>{expected}), Show(t.s, "FIND10", tooLong.c_str()).boxes);

    VarPut(t.s, "ZPATH.TEMP", t.dir.c_str());
    MsgLogOpen(t.s, "File List FIND");
    // An open log normally swallows messages; a text that is too long still goes to the screen,
    // and the count checked after the close shows that it was not logged.
    EXPECT_EQ((std::vector<std::string>{expected}), Show(t.s, "", tooLong.c_str()).boxes);
    MsgLogClose(t.s);
    EXPECT_EQ(0, t.s->msgLogCount);

    // A formatted text is not cut down to a length that would pass.
    std::string path(1100, 'p');
    Ui().messages.clear();
    // The limit applies to the formatted result. "File not found:" and its two line ends make 17
    // characters, so 47 letters of the path complete the 64 that are shown.
    MsgShowF(t.s, "", "File not found:\n\n%s", path.c_str());
    EXPECT_EQ((std::vector<std::string>{"Message too long, starts with:\n\nFile not found:\n\n" + std::string(47, 'p') +
                                        "..."}),
              Ui().messages);
    Ui().messages.clear();
    MsgShowF(t.s, "", "%s", fits.c_str());
    EXPECT_EQ((std::vector<std::string>{fits}), Ui().messages);
}

// The line starts with a blank and, when there is an id, the id with a colon. Each run of blanks
// and line ends becomes one blank and an ampersand is spelled out, so "a\nb   c" comes out as "a b
// c".
TEST(Msg, ShortLine) {
    struct {
        const char* id;
        const char* text;
        const char* line;
    } cases[] = {
        {"BROWSE05", "In BROWSE, no modify allowed", " BROWSE05: In BROWSE, no modify allowed"},
        {"FIND10", "a\nb   c\n\n d & e", " FIND10: a b c d (AMPER) e"},
        {"", "plain  text", " plain text"},
        {"", "", " "},
    };
    for (auto& c : cases) {
        char line[1024];
        MsgShortLine(c.id, c.text, line, sizeof line);
        EXPECT_STREQ(c.line, line) << c.text;
    }
    // A line that does not fit is cut at the buffer.
    std::string amps(1000, '&');
    char line[1024];
    // Each ampersand grows to the seven characters of "(AMPER)", so 1000 of them need far more
    // than the buffer. The cut leaves 1023 characters and the closing NUL.
    MsgShortLine("FIND10", amps.c_str(), line, sizeof line);
    EXPECT_EQ(1023u, strlen(line));
}

// A line past its width is cut to it and ends in dots; both editions' message lines cut this way.
TEST(Msg, LineFitsItsWidth) {
    struct {
        const char* text;
        int width;
        const char* shown;
    } cases[] = {
        {"0123456789", 10, "0123456789"},  // a line of the width stays whole
        {"0123456789", 9, "012345..."},
        {"0123456789", 3, "..."},
        {"0123456789", 2, ".."},          // fewer cells than dots: dots in every cell
        {"0123456789", 0, ""},
        {"", 4, ""},
    };
    for (auto& c : cases) {
        char line[64];
        // MsgLineFit changes the line in place, so the constant text is copied into a writable
        // buffer first. At width 9, six characters stay and three dots fill the rest.
        snprintf(line, sizeof line, "%s", c.text);
        MsgLineFit(line, c.width);
        EXPECT_STREQ(c.shown, line) << c.text << " " << c.width;
    }
}

// A pop-up has six lines of at most 80 characters. Empty lines are skipped, a long line is broken
// at a blank, and a word longer than the width is cut at 80. So 77 letters, a blank and "bb" make
// exactly 80 and stay together, while "bbb" makes 81 and moves to the next line.
TEST(Msg, PopupLines) {
    std::string w80(80, 'w');
    struct {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"Hello world", {"Hello world"}},
        {"1\n2\n3\n4\n5\n6\n7\n8", {"1", "2", "3", "4", "5", "6"}},
        {"\n\nA\n\n\nB\n", {"A", "B"}},
        {w80 + "x", {w80, "x"}},
        {"ab " + w80, {"ab", w80}},
        {std::string(78, 'a') + " b", {std::string(78, 'a') + " b"}},  // 79 + 1 is at most 80
        {std::string(79, 'a') + " b", {std::string(79, 'a'), "b"}},
        {std::string(77, 'a') + " bb", {std::string(77, 'a') + " bb"}},
        {std::string(77, 'a') + " bbb", {std::string(77, 'a'), "bbb"}},
        {"", {}},
    };
    for (auto& c : cases) {
        char lines[MSG_POPUP_LINES][MSG_POPUP_WIDTH + 2];
        int n = MsgPopupLines(c.text.c_str(), lines);
        std::vector<std::string> got;
        for (int i = 0; i < n; i++) got.push_back(lines[i]);
        // The array starts uninitialised, so this shows that MsgPopupLines itself empties the rows
        // past its count.
        for (int i = n; i < MSG_POPUP_LINES; i++) EXPECT_STREQ("", lines[i]);
        EXPECT_EQ(c.lines, got) << c.text;
    }
}

// The text reaches the dialog through the variables PopupMsg.Msg1 to Msg6 and PopupMsg.MsgID. Of
// the eight lines given, the last two are dropped. The dialog's task has to be gone afterwards,
// with the edit task below it untouched.
TEST(Msg, PopupDialogGetsTheTextAndEndsOnlyItsOwnTask) {
    TestSession t;
    TaskNew(t.s, "task", "user edit");
    PopupRunner("ShowPopupMsg");
    Seen seen = Show(t.s, "FIND10", "1\n2\n3\n4\n5\n6\n7\n8");
    EXPECT_EQ((std::vector<std::string>{"PopupMsg"}), seen.dialogs);
    EXPECT_TRUE(seen.boxes.empty());
    for (int i = 1; i <= 6; i++)
        EXPECT_EQ(std::to_string(i), VarGet(t.s, ("PopupMsg.Msg" + std::to_string(i)).c_str()));
    EXPECT_STREQ("FIND10", VarGet(t.s, "PopupMsg.MsgID"));
    ASSERT_NE(nullptr, TaskTop(t.s));
    EXPECT_STREQ("user edit", TaskTop(t.s)->name);
    EXPECT_EQ(1u, t.s->taskList.count);

    // Lines not filled are emptied.
    Show(t.s, "FIND10", "one");
    // The pop-up before left "2" in Msg2. Had it not been emptied, the user would see a line of an
    // older message under the new one.
    EXPECT_STREQ("one", VarGet(t.s, "PopupMsg.Msg1"));
    EXPECT_STREQ("", VarGet(t.s, "PopupMsg.Msg2"));

    // A runner that pushes no task (the dialog failed to come up differently) ends nothing.
    Ui().onDialog = [](SessionContext*, const char*) { return 3; };
    Show(t.s, "FIND10", "again");
    ASSERT_NE(nullptr, TaskTop(t.s));
    EXPECT_STREQ("user edit", TaskTop(t.s)->name);
}

// When the runner answers 4 the message must still reach the user, so it falls back to a box with
// the id header and the hint. No task was pushed, so the stack has to keep its single edit task.
TEST(Msg, PopupWithoutItsDialogShowsAPlainBox) {
    TestSession t;
    TaskNew(t.s, "task", "user edit");
    Ui().onDialog = [](SessionContext*, const char*) { return 4; };
    Seen seen = Show(t.s, "FIND10", "String not found");
    EXPECT_EQ((std::vector<std::string>{IdBox("FIND10", "String not found")}), seen.boxes);
    EXPECT_EQ(1u, t.s->taskList.count);
    EXPECT_STREQ("user edit", TaskTop(t.s)->name);
}

// Picking the short form in the pop-up stores a rule for the id. The message came as "find10" and
// the rule is found under "FIND10"; since rules match ids by case, it is the stored upper-case
// form that takes effect on the second message.
TEST(Msg, PopupSwitchedToShortStaysShortAfterStartUp) {
    TestSession t;
    t.s->shortMessages = 1;
    TaskNew(t.s, "task", "user edit");
    PopupRunner("ShowShortMsg");
    Seen first = Show(t.s, "find10", "String not found");
    EXPECT_EQ(1u, first.dialogs.size());
    EXPECT_STREQ("user edit", TaskTop(t.s)->name);
    EXPECT_EQ(1u, t.s->taskList.count);
    EXPECT_STREQ("ShowShortMsg", MsgRuleAction(t.s, "FIND10"));

    Ui().onDialog = nullptr;
    Seen second = Show(t.s, "FIND10", "String not found");
    EXPECT_TRUE(second.dialogs.empty());
    EXPECT_TRUE(second.boxes.empty());
    EXPECT_TRUE(second.messageLine);
}

// While the log is open, neither boxes nor dialogs appear and msgLogCount rises by one per
// message. The count and the path stay in the session after the close, because the offer made
// later needs both.
TEST(Msg, LogTakesEveryMessageAndIsOfferedAfterwards) {
    TestSession t;
    VarPut(t.s, "ZPATH.TEMP", t.dir.c_str());
    MsgLogOpen(t.s, "File List FIND");
    ASSERT_NE(nullptr, t.s->msgLogFile);
    MsgLogOpen(t.s, "Another");  // already open: nothing changes
    std::string words;
    // Sixteen words with three blanks after each are too long for one log line. The log folds the
    // text at a blank, so word9 starts a new line, while the runs of blanks inside a line stay as
    // they were.
    for (int i = 0; i < 16; i++) words += "word" + std::to_string(i) + "   ";
    MsgShow(t.s, "BROWSE05", "In BROWSE, no modify allowed");
    MsgShow(t.s, "", "first\nsecond\n");
    MsgShow(t.s, "FIND10", words.c_str());
    EXPECT_TRUE(Ui().messages.empty());
    EXPECT_TRUE(Ui().dialogs.empty());
    MsgLogClose(t.s);
    EXPECT_EQ(nullptr, t.s->msgLogFile);
    EXPECT_EQ(3, t.s->msgLogCount);
    EXPECT_EQ(t.Path("VYNmsglog.txt"), t.s->msgLogPath);

    // An entry is an empty line, 80 dashes, an empty line, the number with the id, another empty
    // line and the text. A message without an id is logged as "None".
    std::string rule(80, '-');
    std::string expected = "\n" + rule + "\n\nMessage#: 1    ID: BROWSE05\n\nIn BROWSE, no modify allowed\n" +
                           "\n" + rule + "\n\nMessage#: 2    ID: None\n\nfirst\nsecond\n" +
                           "\n" + rule + "\n\nMessage#: 3    ID: FIND10\n\n" +
                           "word0   word1   word2   word3   word4   word5   word6   word7   word8 \n" +
                           "word9   word10   word11   word12   word13   word14   word15   \n" + "\n";
    // The log has CR LF line ends. The loop below drops each CR so that the text can be compared
    // with plain newlines.
    std::string log = FileRead(t.Path("VYNmsglog.txt"));
    std::string::size_type pos = 0;
    while ((pos = log.find("\r\n", pos)) != std::string::npos) log.erase(pos, 1);
    EXPECT_EQ(expected, log);

    // After the log is closed messages are shown again.
    EXPECT_EQ(1u, Show(t.s, "", "Summary").boxes.size());

    Ui().messages.clear();
    Ui().answers = {UI_ANSWER_NO};
    // The text names "File List FIND" and not "Another", which shows that the second open left the
    // first one's name in place.
    MsgLogOffer(t.s, 1);
    EXPECT_EQ((std::vector<std::string>{"3 messages were logged during File List FIND.\n\n"
                                        "Click  'Yes'  to see these messages."}),
              Ui().messages);
    EXPECT_STREQ("NO", VarGet(t.s, "ZYESNOANSWER"));
}

namespace {

// BROWSE commands that reach the general switch, with their operands.
std::vector<std::string> g_browsed;
// Stands in for the general command switch and keeps the operands of BROWSE only. Missing operands
// are recorded as an empty string, so that the call still counts.
void RecordBrowse(SessionContext*, const char*, const char* params, uint32_t code) {
    if (code == PCMD_GEN_BROWSE) g_browsed.push_back(params ? params : "");
}

}  // namespace

// The log is browsed by a command that carries its path in quotes. Single quotes keep a ';' in the
// path from splitting the command; a folder such as O'Neill would end them early, so that path
// goes in double quotes. When the user declines, no command is sent.
TEST(Msg, LogOfferBrowsesTheLogWhole) {
    struct {
        const char* what;
        const char* tempSub;  // folder under the test's folder that is ZPATH.TEMP
        int ask;
        int answer;
        char quote;  // the quote the log's name is given on the command, 0 when it is not browsed
    } cases[] = {
        {"shown at once", "temp", 0, 0, '\''},
        {"asked and wanted", "temp", 1, UI_ANSWER_YES, '\''},
        {"asked and declined", "temp", 1, UI_ANSWER_NO, 0},
        {"a ';' stays inside the quotes", "a;b", 0, 0, '\''},
        // A quote in the folder would end the quoted name early: such a name goes in double quotes.
        {"a quote in the folder", "O'Neill;x", 0, 0, '"'},
        {"a quote in the folder, asked", "O'Neill", 1, UI_ANSWER_YES, '"'},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestSession t;
        std::string temp = t.Path(c.tempSub);
        // The folder has to exist, because a log whose ZPATH.TEMP is not usable goes to the
        // system's temporary folder and the path expected below would not match.
        ASSERT_TRUE(CreateDirectoryA(temp.c_str(), nullptr));
        VarPut(t.s, "ZPATH.TEMP", temp.c_str());
        MsgLogOpen(t.s, "File List FIND");
        MsgShow(t.s, "FIND10", "String not found");
        MsgShow(t.s, "", "Unable to open file");
        MsgLogClose(t.s);
        EXPECT_EQ(temp + "\\VYNmsglog.txt", t.s->msgLogPath);

        g_browsed.clear();
        // Installed only around the offer. The reset after it puts the switches back, so that
        // later commands do not end up in this recorder.
        g_pcmdSwitches.general = RecordBrowse;
        if (c.ask) Ui().answers = {c.answer};
        MsgLogOffer(t.s, c.ask);
        PcmdSwitchesReset();
        std::vector<std::string> asked;
        if (c.ask) asked.push_back("2 messages were logged during File List FIND.\n\nClick  'Yes'  to see these messages.");
        EXPECT_EQ(asked, Ui().messages);
        std::vector<std::string> browsed;
        if (c.quote) browsed.push_back(c.quote + std::string(t.s->msgLogPath) + c.quote);
        EXPECT_EQ(browsed, g_browsed);
    }
}

// An empty or missing ZPATH.TEMP never puts the log in the root of a drive: it is named once and
// the log goes to the system's temporary folder.
TEST(Msg, LogOfAnUnusableTempFolderGoesToTheSystemsTemp) {
    char system[MAX_PATH];
    // GetTempPathA returns the folder with a closing backslash, which is why the log's name is
    // appended without one further down.
    ASSERT_GT(GetTempPathA(sizeof system, system), 0u);
    for (const std::string which : {"", "no such folder"}) {
        SCOPED_TRACE(which);
        TestSession t;
        const std::string temp = which.empty() ? "" : t.Path(which);
        VarPut(t.s, "ZPATH.TEMP", temp.c_str());
        Ui().messages.clear();
        MsgLogOpen(t.s, "File List CHANGE");
        ASSERT_NE(nullptr, t.s->msgLogFile);
        EXPECT_EQ(std::string(system) + "VYNmsglog.txt", t.s->msgLogPath);
        MsgShow(t.s, "", "logged");
        MsgLogClose(t.s);
        EXPECT_EQ(Ui().messages, std::vector<std::string>{"The folder for temporary work files (ZPATH.TEMP) is not usable:\n'" +
                                                          temp + "'\n\nThe system's temporary folder is used instead."});
        EXPECT_NE(FileRead(t.s->msgLogPath).find("logged"), std::string::npos);
        // Named once: the next work file goes there without a word.
        Ui().messages.clear();
        MsgLogOpen(t.s, "File List FIND");
        // The log is opened and closed a second time in the same session; the warning about the
        // folder must not come again.
        MsgLogClose(t.s);
        EXPECT_TRUE(Ui().messages.empty());
        // This log lies outside the test's own folder, so it is removed here.
        DeleteFileA(t.s->msgLogPath);
    }
}

// A button counts only if its box offers it. Cancel on a Yes/No box and OK on a Yes/No/Cancel box
// both return 0 and leave the answer variable alone; the value "old" put in beforehand makes that
// visible.
TEST(Msg, QuestionsSetTheirAnswerOnlyForTheirButtons) {
    struct {
        bool cancelBox;
        int button;
        int returned;  // what the caller gets
        const char* answer;  // what macros read
    } cases[] = {
        {false, UI_ANSWER_YES, UI_ANSWER_YES, "YES"}, {false, UI_ANSWER_NO, UI_ANSWER_NO, "NO"}, {false, UI_ANSWER_CANCEL, 0, "old"},
        {true, UI_ANSWER_YES, UI_ANSWER_YES, "YES"},  {true, UI_ANSWER_NO, UI_ANSWER_NO, "NO"},  {true, UI_ANSWER_CANCEL, UI_ANSWER_CANCEL, "CANCEL"},
        {true, UI_ANSWER_OK, 0, "old"},
    };
    for (auto& c : cases) {
        TestSession t;
        const char* var = c.cancelBox ? "ZYESNOCANCELANSWER" : "ZYESNOANSWER";
        VarPut(t.s, var, "old");
        Ui().answers = {c.button};
        int returned = c.cancelBox ? MsgAskYesNoCancel(t.s, "Save?") : MsgAskYesNo(t.s, "Save?");
        EXPECT_EQ((std::vector<std::string>{"Save?"}), Ui().messages);
        EXPECT_EQ(c.returned, returned) << c.cancelBox << " " << c.button;
        EXPECT_STREQ(c.answer, VarGet(t.s, var)) << c.cancelBox << " " << c.button;
    }
}

// The message sound by ZMSGSOUND: "Sound" and a digit 1 to 4 plays that system sound, anything
// else is silent; a question plays it before its box.
TEST(Msg, TheMessageSoundByItsOption) {
    const struct {
        const char* option;
        std::vector<int> played;
    } cases[] = {{"Sound1", {1}}, {"Sound2", {2}}, {"Sound3", {3}}, {"Sound4", {4}},
                 {"Sound5", {}},  {"Sound0", {}},  {"sound2", {}},  {"None", {}},
                 {"", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        TestSession t;
        VarPut(t.s, "ZMSGSOUND", c.option);
        MsgSound(t.s);
        EXPECT_EQ(Ui().sounds, c.played);
        // The sound of the first call is dropped, so the next comparison sees only what the
        // question played.
        Ui().sounds.clear();
        Ui().answers = {UI_ANSWER_YES};
        MsgAskYesNo(t.s, "Go on?");
        EXPECT_EQ(Ui().sounds, c.played);
        EXPECT_EQ(Ui().messages, (std::vector<std::string>{"Go on?"}));
    }
}

TEST(Msg, ProgressGoesThroughTheSeamAndAFailureIsSaid) {
    TestSession t;
    ProgressShow(t.s, "File List Change");
    ProgressText(t.s, "C:\\x.txt");
    ProgressHide(t.s);
    EXPECT_EQ((std::vector<std::string>{"show File List Change", "text C:\\x.txt", "hide"}), Ui().progress);
    EXPECT_TRUE(Ui().messages.empty());
    // From here on the scripted window refuses to open, and the user must be told with a message.
    Ui().progressShowResult = -1;
    ProgressShow(t.s, "File List Change");
    EXPECT_EQ((std::vector<std::string>{"Unable to create progress window"}), Ui().messages);
}

namespace {

// KalverEdition's progress window in place of the scripted one.
void ProgressKalverInstall() {
    g_ui.progressShow = KalverProgressShow;
    g_ui.progressText = KalverProgressText;
    g_ui.progressHide = KalverProgressHide;
}

// The window class of the progress window, as the program registers it.
void ProgressClassRegister() {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "VynProgress";
    RegisterClassA(&wc);
}

// Where a child window stands in its parent's client area, and its size.
RECT ChildPlace(HWND child) {
    // GetWindowRect gives screen coordinates. A RECT is laid out as two points, so mapping 2
    // points moves both corners into the parent's client area and keeps the size.
    RECT r;
    GetWindowRect(child, &r);
    MapWindowPoints(HWND_DESKTOP, GetParent(child), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

}  // namespace

// With no main window there is no parent for the progress window: the failure is said and
// progressShown stays 0. The text and hide calls at the end carry no expectation; they show that
// callers may go on after a failed start.
TEST(Msg, ProgressWithoutAMainWindowSaysSo) {
    TestSession t;
    KalverWindowsReset();
    ProgressKalverInstall();
    ProgressShow(t.s, "File List Change");
    EXPECT_EQ((std::vector<std::string>{"Unable to create progress window"}), Ui().messages);
    EXPECT_EQ(0u, g_kalver.progressShown);
    ProgressText(t.s, "C:\\x.txt");
    ProgressHide(t.s);
}

TEST(Msg, ProgressWindowAcrossTheTopOfTheMainWindow) {
    TestSession t;
    KalverWindowsReset();
    SessionContext* s = t.s;
    ProgressKalverInstall();
    // The class has to be registered before ProgressShow, which creates a window of it.
    ProgressClassRegister();
    s->mainWindow = CreateWindowA("STATIC", "main", WS_OVERLAPPEDWINDOW, 0, 0, 900, 700, nullptr, nullptr, nullptr,
                                  nullptr);
    ASSERT_NE(nullptr, s->mainWindow) << kNoDisplay;
    // The width comes from the session and not from the real window, which is 900 wide. The sizes
    // expected below fit these values: the frame is 640 by four lines of 20, the text field 640
    // less one character of 8, by two lines.
    s->windowWidth = 640;
    g_kalver.dialogCharWidth = 8;
    g_kalver.dialogLineHeight = 20;
    g_kalver.progressFont = static_cast<HFONT>(GetStockObject(ANSI_FIXED_FONT));

    ProgressShow(s, "File List Change");
    EXPECT_TRUE(Ui().messages.empty());
    ASSERT_NE(nullptr, g_kalver.progressWindow);
    ASSERT_NE(nullptr, g_kalver.progressText);
    EXPECT_EQ(1u, g_kalver.progressShown);
    EXPECT_EQ(s->mainWindow, GetParent(g_kalver.progressWindow));
    EXPECT_EQ("File List Change", [&] {
        char text[64] = "";
        GetWindowTextA(g_kalver.progressWindow, text, sizeof text);
        return std::string(text);
    }());
    RECT frame = ChildPlace(g_kalver.progressWindow);
    EXPECT_EQ(1, frame.left);
    EXPECT_EQ(1, frame.top);
    EXPECT_EQ(640, frame.right - frame.left);
    EXPECT_EQ(80, frame.bottom - frame.top);
    // The text field: control 500, bordered and sunken, in the progress font.
    EXPECT_EQ(g_kalver.progressText, GetDlgItem(g_kalver.progressWindow, 500));
    EXPECT_TRUE(GetWindowLongA(g_kalver.progressText, GWL_STYLE) & WS_BORDER);
    EXPECT_TRUE(GetWindowLongA(g_kalver.progressText, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
    EXPECT_EQ(reinterpret_cast<LRESULT>(g_kalver.progressFont), SendMessageA(g_kalver.progressText, WM_GETFONT, 0, 0));
    RECT field = ChildPlace(g_kalver.progressText);
    EXPECT_EQ(1, field.left);
    EXPECT_EQ(1, field.top);
    EXPECT_EQ(632, field.right - field.left);
    EXPECT_EQ(40, field.bottom - field.top);

    ProgressText(s, "C:\\data\\a.cbl");
    char text[64] = "";
    GetWindowTextA(g_kalver.progressText, text, sizeof text);
    EXPECT_STREQ("C:\\data\\a.cbl", text);

    // Hidden by shrinking; the same window comes back for the next operation.
    HWND first = g_kalver.progressWindow;
    ProgressHide(s);
    EXPECT_EQ(0u, g_kalver.progressShown);
    frame = ChildPlace(first);
    EXPECT_EQ(0, frame.left);
    EXPECT_EQ(0, frame.top);
    EXPECT_EQ(0, frame.right - frame.left);
    EXPECT_EQ(0, frame.bottom - frame.top);
    // A new width between hide and show proves that the reused window is placed afresh and does
    // not just get its old size back.
    s->windowWidth = 800;
    ProgressShow(s, "File List SETEOR");
    EXPECT_EQ(first, g_kalver.progressWindow);
    EXPECT_EQ(1u, g_kalver.progressShown);
    frame = ChildPlace(first);
    EXPECT_EQ(800, frame.right - frame.left);
    EXPECT_EQ(80, frame.bottom - frame.top);
    EXPECT_TRUE(Ui().messages.empty());
    // Destroying the main window also destroys its child windows, so the handles kept in g_kalver
    // are dropped right after it.
    DestroyWindow(s->mainWindow);
    KalverWindowsReset();
}

// After a message the focus goes back to the active task's window; after a question, to the main
// window.
TEST(Msg, AnsweredBoxesHandTheFocusBack) {
    TestSession t;
    MsgShow(t.s, "", "Plain.");
    EXPECT_EQ((std::vector<std::string>{"task"}), Ui().focus);
    Ui().focus.clear();
    MsgAskYesNo(t.s, "Save?");
    MsgAskYesNoCancel(t.s, "Save?");
    EXPECT_EQ((std::vector<std::string>{"main", "main"}), Ui().focus);
}

TEST(Msg, FocusGoesToTheCommandFieldWithoutAPane) {
    TestSession t;
    KalverWindowsReset();
    // A made-up handle is enough, as it is only compared and never used as a window.
    HWND field = reinterpret_cast<HWND>(static_cast<INT_PTR>(0x4242));
    g_kalver.cmdField = field;
    EXPECT_EQ(field, TaskFocusWindow(t.s));
    TaskNew(t.s, "task", "edit without record");
    EXPECT_EQ(field, TaskFocusWindow(t.s));
    TaskNew(t.s, "dialog", "Find");
    EXPECT_EQ(nullptr, TaskFocusWindow(t.s));  // no dialog window is shown
    KalverWindowsReset();
}
