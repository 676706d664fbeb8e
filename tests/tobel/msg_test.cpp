// TobelEdition's messages by their ids: pop-ups, short messages on the message row, the rules
// that choose, and the message log.
#include <cstring>
#include <string>
#include <vector>

#include "core/edition.h"
#include "core/msg.h"
#include "tobel/core/chrome_te.h"
#include "tobel/shell/edition_te.h"
#include "tobel/core/msg_te.h"
#include "tobel_fixture.h"

namespace {

class MessageDisplay : public TobelTest {
protected:
    TextPanel* p = nullptr;
    void SetUp() override {
        TobelTest::SetUp();
        VarPut(s, "ZMSGROW", "2 Bottom of window");
        VarPut(s, "ZPCMDLBLCURRENT", "COMMAND ===>");
        p = Panel(30, 80);
        DLMChromeRedraw(p);
    }
    std::string MsgRow() {
        char text[PANEL_MAX_COLS + 1];
        DLMObjTextGet(DLMObjFind(p, "MSGROW"), text);
        return text;
    }
    std::string OptionFile(const char* name) { return FileRead(t.Path(name)); }
};

TEST_F(MessageDisplay, EmptyIdIsAlwaysAPlainBox) {
    MsgRuleAdd(s, "", "ShowShortMsg");  // even a rule for the empty id does not make it short
    MsgShowTe(s, "", "Plain text\nsecond line");
    ASSERT_EQ(Ui().messages.size(), 1u);
    EXPECT_EQ(Ui().messages[0], "Plain text\nsecond line");
    EXPECT_EQ(MsgRow(), "");
}

TEST_F(MessageDisplay, PopupOffersShortDisplayAndKeepsTheAnswer) {
    Ui().answers = {UI_ANSWER_NO};
    MsgShowTe(s, "FIND10", "Not found");
    ASSERT_EQ(Ui().messages.size(), 1u);
    std::string rule(70, '_');
    EXPECT_EQ(Ui().messages[0], "ID:  FIND10\n\nNot found\n" + rule +
                                    "\n\nYES - continue 'popup' message\n\nNO - show 'short message' next time");
    EXPECT_STREQ(MsgRuleAction(s, "FIND10"), "ShowShortMsg");
    EXPECT_NE(OptionFile("vynoptions.messages.txt").find("MsgID=FIND10  Action=ShowShortMsg"), std::string::npos)
        << OptionFile("vynoptions.messages.txt");
    // The next message of that id stands on the message row, without a box.
    MsgShowTe(s, "FIND10", "Not found\n\nagain   with  blanks");
    EXPECT_EQ(Ui().messages.size(), 1u);
    EXPECT_EQ(MsgRow(), "FIND10: Not found again with blanks");
    EXPECT_EQ(Te()->shortMessage, 1);
}

TEST_F(MessageDisplay, RulesDecideTheDisplay) {
    struct Case {
        const char* rule;    // the id's rule before the message, "" none
        int answer;
        int boxes;           // message boxes shown
        const char* after;   // the id's rule after it
        const char* row;     // the message row after it
    } cases[] = {
        {"", UI_ANSWER_YES, 1, "ShowPopupMsg", ""},
        {"ShowPopupMsg", UI_ANSWER_NO, 1, "ShowPopupMsg", ""},   // an existing rule is never changed
        {"ShowShortMsg", UI_ANSWER_YES, 0, "ShowShortMsg", "X5: a b"},
        {"Silent", UI_ANSWER_YES, 0, "Silent", ""},             // any other action silences the id
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        Ui().messages.clear();
        while (s->msgRuleList.head) MsgRuleRemove(s, reinterpret_cast<MsgIdAction*>(s->msgRuleList.head));
        if (*c.rule) MsgRuleAdd(s, "X5", c.rule);
        Ui().answers = {c.answer};
        MsgShowTe(s, "X5", "a\n\nb");
        EXPECT_EQ(static_cast<int>(Ui().messages.size()), c.boxes) << c.rule;
        EXPECT_STREQ(MsgRuleAction(s, "X5"), c.after) << c.rule;
        EXPECT_EQ(MsgRow(), c.row) << c.rule;
    }
}

TEST_F(MessageDisplay, LongShortMessageEndsInDotsWithinTheRow) {
    MsgRuleAdd(s, "LONG5", "ShowShortMsg");
    MsgShowTe(s, "LONG5", std::string(200, 'x').c_str());
    std::string row = MsgRow();
    EXPECT_EQ(row.size(), 78u);  // the row's object: columns 2..79
    EXPECT_EQ(row.substr(75), "...");
    // A status text waits while the short message stands; clearing it lets the status through.
    MsgRowSet(p, "status");
    EXPECT_EQ(MsgRow().substr(75), "...");
    MsgRowMessageShow(p, "");
    EXPECT_EQ(Te()->shortMessage, 0);
    MsgRowSet(p, "status");
    EXPECT_EQ(MsgRow(), "status");
    EXPECT_EQ(DLMObjFind(p, "MSGROW")->bg, ElemBg(ELEM_STATUSLINE));
}

// Each kind of message as each edition's entry shows it: the boxes, the sounds and the message row.
TEST_F(MessageDisplay, EachKindOfMessageAsEachEntryShowsIt) {
    const std::string longText(1100, 'x');
    const std::string withId = "ID:  B5\n\na\n\nb\n" + std::string(70, '_');
    struct Case {
        const char* name;
        bool tobel;          // MsgShowTe, else the shared MsgShow
        const char* id;
        const char* rule;    // the id's rule, "" none
        int shortMessages;   // the session's short-message switch
        const char* sound;   // ZMSGSOUND
        const char* text;    // null: the long text
        std::string box;     // the start of the one box shown, "" none
        std::vector<int> sounds;
        const char* row;     // this edition's message row after it
        const char* dialog;  // the dialog shown, "" none
    } cases[] = {
        {"short te", true, "S5", "ShowShortMsg", 0, "Sound2", "a\n\nb", "", {2}, "S5: a b", ""},
        {"short shared", false, "S5", "ShowShortMsg", 1, "Sound2", "a\n\nb", "", {2}, "", ""},
        {"short switched off", false, "S5", "ShowShortMsg", 0, "Sound2", "a\n\nb", "", {2}, "", "PopupMsg"},
        {"long te", true, "", "", 0, "Sound1", nullptr, longText, {1}, "", ""},
        {"long shared", false, "", "", 0, "Sound1", nullptr, "Message too long, starts with:\n\n", {}, "", ""},
        {"id te", true, "B5", "", 0, "Sound3", "a\n\nb", withId, {3}, "", ""},
        {"id shared", false, "B5", "", 0, "Sound3", "a\n\nb", "", {3}, "", "PopupMsg"},
        {"dlgc te", true, "DLGC7", "", 0, "Sound4", "a", "ID:  DLGC7\n\na\n" + std::string(70, '_'), {4}, "", ""},
        {"dlgc shared", false, "DLGC7", "", 0, "Sound4", "a", "ID:  DLGC7\n\na\n" + std::string(82, '_'), {4}, "", ""},
        {"sound off te", true, "", "", 0, "", "plain", "plain", {}, "", ""},
        {"sound off shared", false, "", "", 0, "", "plain", "plain", {}, "", ""},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        Ui().messages.clear();
        Ui().sounds.clear();
        Ui().dialogs.clear();
        Ui().answers = {UI_ANSWER_YES};
        if (*c.rule) MsgRuleAdd(s, c.id, c.rule);
        s->shortMessages = c.shortMessages;
        VarPut(s, "ZMSGSOUND", c.sound);
        const char* text = c.text ? c.text : longText.c_str();
        if (c.tobel) MsgShowTe(s, c.id, text);
        else MsgShow(s, c.id, text);
        if (c.box.empty()) {
            EXPECT_TRUE(Ui().messages.empty()) << c.name;
        } else {
            EXPECT_EQ(Ui().messages.size(), 1u) << c.name;
            if (!Ui().messages.empty()) {
                EXPECT_EQ(Ui().messages[0].substr(0, c.box.size()), c.box) << c.name;
            }
        }
        EXPECT_EQ(Ui().sounds, c.sounds) << c.name;
        EXPECT_EQ(MsgRow(), c.row) << c.name;
        EXPECT_EQ(Ui().dialogs, *c.dialog ? std::vector<std::string>{c.dialog} : std::vector<std::string>{}) << c.name;
    }
}

// While an operation logs its messages they go to the log only, each under this edition's header.
TEST_F(MessageDisplay, LoggedOperationWritesTheLogOnly) {
    EditionInstall(TobelEditionRecord());
    VarPut(s, "ZPATH.TEMP", t.dir.c_str());
    MsgLogOpen(s, "TEST");
    MsgShowTe(s, "A5", "logged");
    MsgShowTe(s, "", "also logged");
    MsgLogClose(s);
    EXPECT_TRUE(Ui().messages.empty());
    EXPECT_EQ(s->msgLogCount, 2);
    std::string log = FileRead(t.Path("VYNmsglog.txt"));
    for (size_t at; (at = log.find('\r')) != std::string::npos;) log.erase(at, 1);
    const std::string rule(80, '-');
    EXPECT_EQ(log, "\n" + rule + "\n\nMessage# 1    ID: A5\n\nlogged\n" + "\n" + rule +
                       "\n\nMessage# 2    ID: None\n\nalso logged\n\n");
}

// A message of the shared code comes in this edition's pop-up, with the offer of short display,
// and sounds once.
TEST_F(MessageDisplay, SharedMessagesComeInThisEditionsPopup) {
    g_ui.messagePopup = MsgPopupTe;
    Ui().answers = {UI_ANSWER_NO};
    VarPut(s, "ZMSGSOUND", "Sound2");
    Ui().sounds.clear();
    MsgShow(s, "SHARED5", "First line\nsecond line");
    EXPECT_EQ(Ui().sounds, std::vector<int>{2});
    ASSERT_EQ(Ui().messages.size(), 1u);
    EXPECT_EQ(Ui().messages[0].rfind("ID:  SHARED5\n\nFirst line\nsecond line\n___", 0), 0u) << Ui().messages[0];
    EXPECT_STREQ(MsgRuleAction(s, "SHARED5"), "ShowShortMsg");
    s->shortMessages = 1;
    MsgShow(s, "SHARED5", "again");
    EXPECT_EQ(Ui().messages.size(), 1u);
    EXPECT_TRUE(Ui().dialogs.empty());  // no dialog of the other edition's
}

}  // namespace
