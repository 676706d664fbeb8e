// Window title, status line texts and display-colour selectors.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/colorsel.h"
#include "core/memory.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "edit/editrec.h"
#include "edit/line.h"
#include "edit/load.h"
#include "edit/profile.h"
#include "shell/status.h"
#include "shell/title.h"
#include "support/ui_script.h"

namespace {

// An edit task at the head of the task list, built without a file.
struct TitleFixture : ::testing::Test {
    // A new fixture object is built for each test, so each one starts from its own session and
    // temporary directory. TearDown runs before this member is destroyed, so the task and the edit
    // are freed while the session still exists.
    TestSession t;
    EditRecord* e = nullptr;
    // The profile path variable is pointed at the test's own directory before FileProfRead runs,
    // so the read does not depend on a user's profiles. The load buffer is made by hand because no
    // loader runs here; the title tests write the found terminator into it.
    void SetUp() override {
        VarPut(t.s, "ZPATH.FILEPROFILES", t.dir.c_str());
        e = MemNew<EditRecord>();
        e->session = t.s;
        e->mode = 'E';
        EditNameSplit(e, "C:\\dir\\a.txt");
        e->profile = FileProfRead(t.s, "NONE");
        e->loadBuffer = MemNew<LoadBuffer>();
        TaskNode* node = TaskNew(t.s, "task", e->fileName);
        // The link from node to edit is what makes this edit the one of the top task. Title and
        // status line are asked for by session alone and find the edit through it.
        node->edit = e;
    }
    void TearDown() override {
        // Takes off just one node, so a test that adds tasks must remove its own first, or the
        // fixture's node stays on the list while its edit is freed.
        TaskFreeTop(t.s);
        EditFree(e);
    }
    // With a null text the title is built from the top task's edit; an empty text gives the same,
    // as the PAY cases show.
    std::string Title(const char* text = nullptr) {
        char out[256];
        MainTitleText(t.s, text, out, sizeof out);
        return out;
    }
    // The line joins the end of the edit's list, but that does not put it on the screen: a test
    // also has to store it in a frame row for the status line to see it.
    LineRecord* DataLine(const std::string& text, int number) {
        LineRecord* l = LineNew(e, text.data(), static_cast<int>(text.size()));
        l->type = LINE_DATA;
        l->lineNumber = number;
        DListAppend(&e->lines, LineNode(l));
        return l;
    }
    // A nonzero result means there is no status line now. The buffer is not read then, and the
    // marker keeps that case apart from a text that is merely empty.
    std::string Status() {
        char out[STATUS_TEXT_MAX];
        if (StatusLineText(t.s, out, sizeof out) != 0) return "<none>";
        return out;
    }
};

// ---------------------------------------------------------------------------------------------
// Title

TEST_F(TitleFixture, TitleOfAnEdit) {
    struct Case {
        char recfm;
        uint32_t charset;
        const char* found;  // terminator the loader found
        int utf16;
        const char* expected;
    };
    // Eor appears for Recfm V alone. The terminator the loader found wins over the profile's, and
    // an empty one falls back to the profile: the third case finds nothing and shows the CR set
    // below. The F and R cases show no Eor although that CR is still in place.
    const Case cases[] = {
        {'V', CHARSET_ISO8859, "CR+LF", 0, " a.txt  C:\\dir\\  Recfm=V  Data=ASCII  Eor=CR+LF"},
        {'V', CHARSET_IBMPC, "LF", 0, " a.txt  C:\\dir\\  Recfm=V  Data=ASCII  Eor=LF"},
        {'V', CHARSET_ISO8859, "", 0, " a.txt  C:\\dir\\  Recfm=V  Data=ASCII  Eor=CR"},
        {'V', CHARSET_ISO8859, "CR+LF", 1, " a.txt  C:\\dir\\  Recfm=V  Data=ASCII(UTF-16 Unicode)  Eor=CR+LF"},
        {'V', CHARSET_EBCDIC, "EBCDIC_NL", 0, " a.txt  C:\\dir\\  Recfm=V  Data=EBCDIC  Eor=EBCDIC_NL"},
        {'F', CHARSET_ISO8859, "", 0, " a.txt  C:\\dir\\  Recfm=F  Data=ASCII"},
        {'R', CHARSET_EBCDIC, "", 0, " a.txt  C:\\dir\\  Recfm=RDP  Data=EBCDIC"},
    };
    StrCopyField(e->profile->AsciiRecordTerminator, "CR");
    // Each pass writes all four values a case names, so no case depends on what the one before it
    // left behind.
    for (const auto& c : cases) {
        e->profile->Recfm = c.recfm;
        e->profile->CharsetFile = c.charset;
        StrCopyField(e->loadBuffer->recordTerminator, c.found);
        e->loadBuffer->utf16 = c.utf16;
        EXPECT_EQ(c.expected, Title());
    }
}

TEST_F(TitleFixture, GivenTextsAndSessionName) {
    // Leading blanks and a bracketed number are dropped, so "  [12]  Progress" becomes "
    // Progress", while "[x] text" loses just its opening bracket. A text that already begins with
    // the session name does not get it twice: "PAY   Compare" and "Compare" both end as " PAY
    // Compare".
    const struct {
        const char* name;
        const char* text;
        const char* expected;
    } cases[] = {
        {"", "Loading:  a.txt  FileBytes=3Meg", " Loading:  a.txt  FileBytes=3Meg"},
        {"", "  [12]  Progress", " Progress"},
        {"", "[x] text", " x] text"},
        {"PAY", "PAY   Compare", " PAY  Compare"},
        {"PAY", "Compare", " PAY  Compare"},
        {"PAY", nullptr, " PAY  a.txt  C:\\dir\\  Recfm=V  Data=ASCII  Eor=CR+LF"},
        {"PAY", "", " PAY  a.txt  C:\\dir\\  Recfm=V  Data=ASCII  Eor=CR+LF"},
    };
    StrCopyField(e->loadBuffer->recordTerminator, "CR+LF");
    for (const auto& c : cases) {
        StrCopyField(t.s->sessionName, c.name);
        EXPECT_EQ(c.expected, Title(c.text)) << (c.text ? c.text : "(none)");
    }
}

TEST_F(TitleFixture, TitleWithoutAnEditAndStoredText) {
    // A dialog task has no edit, and it now lies above the fixture's task, so the title has
    // nothing to describe and keeps just its leading blank. Freeing it brings the fixture's node
    // back to the top for TearDown.
    TaskNode* node = TaskNew(t.s, "dialog", "COD");
    EXPECT_EQ(" ", Title());
    TaskFreeTop(t.s);
    (void)node;
    MainTitleUpdate(t.s, "Hello");
    EXPECT_STREQ(" Hello", t.s->titleText);
}

TEST_F(TitleFixture, BaseTitleEndsInTheApplyKeys) {
    StrCopyField(t.s->crKeyName, "Enter");
    StrCopyField(t.s->enterKeyName, "RightCtrl");
    MainTitleBase(t.s);
    std::string base = t.s->baseTitle;
    const std::string tail = "   [Enter]=CarriageReturn   [RightCtrl]=3270ENTER";
    // Guards the subtraction below: with a base title shorter than the tail the unsigned
    // difference would wrap, and substr would throw instead of giving a clear failure.
    ASSERT_GE(base.size(), tail.size());
    EXPECT_EQ(tail, base.substr(base.size() - tail.size()));
    // A combination is bracketed key by key, with the plus sign left between the brackets:
    // "Ctrl+Enter" becomes "[Ctrl]+[Enter]".
    const struct {
        const char* name;
        const char* bracket;
    } keys[] = {{"Enter", "[Enter]"},
                {"NumKeypadEnter", "[NumKeypadEnter]"},
                {"RightCtrl", "[RightCtrl]"},
                {"Ctrl+Enter", "[Ctrl]+[Enter]"}};
    for (const auto& k : keys) {
        char out[32];
        KeyNameBracket(k.name, out);
        EXPECT_STREQ(k.bracket, out);
    }
}

// ---------------------------------------------------------------------------------------------
// Status line

TEST_F(TitleFixture, StatusLineOfTheExample) {
    // Scrolled 10 columns, 80 visible, cursor in line 12 at data column 15, two edits.
    e->profile->MaxRecLen = 255;
    e->profile->boundsLeft = 1;
    e->profile->boundsRight = 80;
    // Of 88 text columns the prefix takes 8, which leaves 80 visible. Scrolled by 10, they run
    // from column 11 to column 90.
    e->prefixWidth = 8;
    e->horizOffset = 10;
    t.s->textColumns = 88;
    t.s->textRows = 10;
    e->frame[0] = DataLine("short", 12);
    e->cursorRow = 1;
    // The data column is the screen column less the prefix plus the scroll offset: 13 - 8 + 10 =
    // 15. The line shown is the record's own number, 12, and not the screen row, 1.
    e->cursorCol = 13;
    VarPut(t.s, "ZSCROLLBTN", "TRUE");
    EditRecord other{};
    TaskNode* second = TaskNew(t.s, "task", "b.txt");
    second->edit = &other;
    // The new task came in at the head, so the next node is the fixture's. Making that one top
    // again keeps the status line on the first edit while both are counted. The cast needs the
    // link to be the first member of TaskNode.
    TaskMakeTop(t.s, reinterpret_cast<TaskNode*>(second->link.next));
    EXPECT_EQ(" <<< Cols 11 90  Line 12  Col 15  Bounds 1,80  Edits 2  Mode(Edit)", Status());
    // The second edit is a local variable, so the node lets go of it before the node is freed.
    // With one edit left, the Edits field is gone from the next expected text.
    second->edit = nullptr;
    TaskMakeTop(t.s, second);
    TaskFreeTop(t.s);
    EXPECT_EQ(e, EditOfTopTask(t.s));

    // Scroll field hidden: the scroll mode is shown; View and Browse name their mode.
    VarPut(t.s, "ZSCROLLBTN", "FALSE");
    VarPut(t.s, "ZEDIT.SCROLL.V.MODE", "PAGE");
    e->mode = 'V';
    EXPECT_EQ(" <<< Cols 11 90  Line 12  Col 15  Bounds 1,80  Mode(View)  Scroll(PAGE)", Status());
}

TEST_F(TitleFixture, StatusLineFields) {
    e->profile->MaxRecLen = 80;
    e->profile->boundsLeft = 3;
    e->profile->boundsRight = 70;
    e->prefixWidth = 6;
    t.s->textColumns = 86;
    t.s->textRows = 5;
    VarPut(t.s, "ZSCROLLBTN", "TRUE");
    LineRecord* top = LineNew(e, "*** Top of File ***", 19);
    top->type = LINE_TOP;
    DListAppend(&e->lines, LineNode(top));
    // Frame rows count from 0 and cursor rows from 1, with cursor row 0 for no cursor: cursor row
    // 2 below means frame[1], the line numbered 7.
    e->frame[0] = top;
    e->frame[1] = DataLine("abc", 7);

    // No cursor row: the first row's line, a special line without a number.
    EXPECT_EQ(" Cols 01 80  Line -  Col -  Bounds 3,70  Mode(Edit)", Status());
    // Cursor in the prefix area of row 2.
    e->cursorRow = 2;
    // Column 6 is the last one of the 6-column prefix and has no data column; column 7 is data
    // column 1.
    e->cursorCol = 6;
    EXPECT_EQ(" Cols 01 80  Line 7  Col -  Bounds 3,70  Mode(Edit)", Status());
    e->cursorCol = 7;
    EXPECT_EQ(" Cols 01 80  Line 7  Col 1  Bounds 3,70  Mode(Edit)", Status());

    // Hexadecimal offsets.
    e->profile->NumberType = NUMTYPE_HEXOFFSET;
    // The offset counts from 0, so it is one less than the data column: 23 - 6 = 17 gives offset
    // 16, shown as 10. Column 262 gives 255, or FF, although the record length is 80, so the
    // offset is not cut to the record.
    const struct {
        int cursorCol;
        const char* field;
    } hex[] = {{7, "Xoffset 0"}, {23, "Xoffset 10"}, {6, "Xoffset -"}, {262, "Xoffset FF"}};
    for (const auto& h : hex) {
        e->cursorCol = h.cursorCol;
        // The blanks before the field and the Bounds after it are part of the search, so a longer
        // number that merely begins with the expected digits does not match.
        EXPECT_NE(std::string::npos, Status().find("  " + std::string(h.field) + "  Bounds")) << h.field;
    }
    e->profile->NumberType = NUMTYPE_NONE;
    e->cursorCol = 7;

    // A pending block line command, but not ANN or MU.
    e->slots[SLOT_ANN].first = e->frame[1];
    e->slots[SLOT_MUU].first = e->frame[1];
    EXPECT_EQ(std::string::npos, Status().find("LcmdPending"));
    EXPECT_EQ(0, e->lcmdPending);
    // A slot with just its last line set already counts as pending. The flag in the edit record is
    // worked out by the Status call, so it has to be read after that call.
    e->slots[SLOT_CC].last = e->frame[1];
    EXPECT_EQ(" Cols 01 80  Line 7  Col 1  Bounds 3,70  LcmdPending  Mode(Edit)", Status());
    EXPECT_EQ(1, e->lcmdPending);
    e->slots[SLOT_CC].last = nullptr;

    // Nothing while a short message is shown, for a background edit, or without a profile.
    t.s->messagePending = 1;
    EXPECT_EQ("<none>", Status());
    t.s->messagePending = 0;
    t.s->noDsnUpdate = 1;
    EXPECT_EQ("<none>", Status());
    t.s->noDsnUpdate = 0;
    // Kept aside and put back at the end, so that the record holds its profile again when TearDown
    // frees it.
    FileProfile* p = e->profile;
    e->profile = nullptr;
    EXPECT_EQ("<none>", Status());
    e->profile = p;
}

TEST_F(TitleFixture, StatusLineMarksTextHiddenOnTheRight) {
    e->profile->MaxRecLen = 200;
    e->profile->boundsLeft = 1;
    e->profile->boundsRight = 200;
    e->prefixWidth = 6;
    t.s->textColumns = 46;  // 40 visible columns
    t.s->textRows = 3;
    VarPut(t.s, "ZSCROLLBTN", "TRUE");
    e->frame[0] = DataLine(std::string(40, 'a') + "     ", 1);
    EXPECT_EQ(std::string::npos, Status().find(">>>"));  // only blanks beyond column 40
    e->frame[1] = DataLine(std::string(41, 'b'), 2);
    std::string s = Status();
    // The fields up to Bounds take 40 characters and the two blanks before Mode make 42, so the
    // cut drops the whole Mode field. The 4 characters of the mark then fill the 46 columns
    // exactly.
    EXPECT_EQ(" Cols 01 40  Line 1  Col -  Bounds 1,200   >>>", s);  // cut to 42, then " >>>"
    EXPECT_EQ(46u, s.size());
    // A line beyond the text rows does not count.
    t.s->textRows = 1;
    EXPECT_EQ(std::string::npos, Status().find(">>>"));
}

TEST_F(TitleFixture, ColumnRange) {
    // Both numbers are padded to the digits of the last column, but to two at least: columns 1 to
    // 200 read "001 200", and 9991 to 10070 read "09991 10070". Near the record's end 127990 + 80
    // is cut to 128000.
    const struct {
        int maxRec, textColumns, annotation, pw, ho;
        const char* expected;
    } cases[] = {
        {80, 106, 0, 6, 0, "01 80"},             // visible 100, cut to MaxRecLen
        {255, 10, 0, 6, 0, "01 08"},             // visible width below 8 counts as 8
        {255, 86, 0, 6, 10, "11 90"},
        {255, 206, 0, 6, 0, "001 200"},
        {255, 86, 20, 6, 0, "01 60"},            // annotation column takes its width
        {128000, 86, 0, 6, 9990, "09991 10070"},
        {128000, 86, 0, 6, 127990, "127991 128000"},
        {80, 86, 0, 6, 200, "80 80"},            // scrolled past the record
    };
    for (const auto& c : cases) {
        e->profile->MaxRecLen = c.maxRec;
        e->profile->AnnotationWidth = c.annotation;
        t.s->textColumns = c.textColumns;
        e->prefixWidth = c.pw;
        e->horizOffset = c.ho;
        char out[16];
        StatusColRange(e, out);
        EXPECT_STREQ(c.expected, out);
    }
    FileProfile* p = e->profile;
    e->profile = nullptr;
    // The last case left an offset of 200, which would hide the limit tested here: without a
    // profile the range ends at column 128, though 300 - 6 = 294 columns are visible.
    e->horizOffset = 0;
    t.s->textColumns = 300;
    char out[16];
    StatusColRange(e, out);
    EXPECT_STREQ("001 128", out);
    e->profile = p;
}

TEST_F(TitleFixture, ShortMessagesAndIdleText) {
    char out[STATUS_TEXT_MAX];
    // A message may take one column less than the text area, here 19: the long text keeps 16
    // characters and gets three dots, and the one of exactly 19 stays whole. At 16 columns the
    // long text is not cut at all.
    t.s->textColumns = 20;
    StatusMsgFit(t.s, "0123456789abcdefghijKLMN", out, sizeof out);
    EXPECT_STREQ("0123456789abcdef...", out);
    StatusMsgFit(t.s, "0123456789abcdefghi", out, sizeof out);
    EXPECT_STREQ("0123456789abcdefghi", out);
    t.s->textColumns = 16;
    StatusMsgFit(t.s, "0123456789abcdefghijKLMN", out, sizeof out);
    EXPECT_STREQ("0123456789abcdefghijKLMN", out);

    t.s->messagePending = 0;
    StatusMsgShow(t.s, "hello");
    EXPECT_EQ(1u, t.s->messagePending);

    VarPut(t.s, "ZTEXT.THURSDAY", "Thursday");
    VarPut(t.s, "ZTEXT.SUNDAY", "Sun");
    // The weekday comes from the number passed, with 0 for Sunday, and not from the date: the
    // second call has the same date and still says Sun. The seconds are dropped and a trailing pm
    // is kept.
    StatusIdleText(t.s, 4, "12/17/2026 07:14:31pm", out, sizeof out);
    EXPECT_STREQ(" Thursday  12/17/2026 07:14pm", out);
    StatusIdleText(t.s, 0, "2026.12.17 19:14:31", out, sizeof out);
    EXPECT_STREQ(" Sun  2026.12.17 19:14", out);
}

// The caption and the status line are handed to the running edition; a short message holds the
// status line until it ends.
TEST_F(TitleFixture, CaptionAndStatusLineGoToTheSeam) {
    MainTitleUpdate(t.s, "Hello");
    EXPECT_EQ(0u, Ui().title.find(" Hello   RAM ")) << Ui().title;

    e->profile->MaxRecLen = 80;
    t.s->textColumns = 88;
    t.s->textRows = 10;
    e->frame[0] = DataLine("short", 3);
    t.s->messagePending = 0;
    StatusLineUpdate(t.s);
    // Without this check the next comparison could hold the marker for no status line against a
    // real text and fail for a misleading reason.
    ASSERT_NE("<none>", Status());
    EXPECT_EQ(Status(), Ui().status);

    StatusMsgShow(t.s, "FIND10: String not found");
    EXPECT_EQ("FIND10: String not found", Ui().status);
    // The count is compared as well as the text, because setting the same text again would leave
    // the current status looking untouched.
    const size_t shown = Ui().statusTexts.size();
    StatusLineUpdate(t.s);
    StatusTextSet(t.s, "other");
    EXPECT_EQ(shown, Ui().statusTexts.size()) << "nothing replaces a short message";
    EXPECT_EQ("FIND10: String not found", Ui().status);
}

TEST_F(TitleFixture, ColorSelectors) {
    struct Case {
        int selector, fg, bg, result;
        const char* message;
    };
    const Case cases[] = {
        {1, 0, 15, 0, nullptr},
        {32, 14, 2, 0, nullptr},
        {1, 15, 15, -1, "'EDIT TEXT' foreground color must be different than background color."},
        {0, 16, 0, -1, "'BROWSE TEXT' foreground color must be between 0 and 15."},
        {4, -1, 0, -1, "'FOUND TEXT' foreground color must be between 0 and 15."},
        {31, 1, 16, -1, "'TASKBAR TAB ACTIVE' background color must be between 0 and 15."},
        {11, 1, -3, -1, "'TOF/BOF LINE' background color must be between 0 and 15."},
    };
    for (const auto& c : cases) {
        Ui().messages.clear();
        int fgBefore, bgBefore;
        // The pair in force is read before the check, because an accepted pair is stored by the
        // check itself. A refused one must leave both colours as they were, and the second read
        // proves it.
        ColorSelectorPair(t.s, &fgBefore, &bgBefore, c.selector);
        EXPECT_EQ(c.result, ColorSelectorCheck(t.s, c.selector, c.fg, c.bg));
        int fg, bg;
        ColorSelectorPair(t.s, &fg, &bg, c.selector);
        if (c.message) {
            ASSERT_EQ(1u, Ui().messages.size());
            EXPECT_EQ(c.message, Ui().messages[0]);
            EXPECT_EQ(fgBefore, fg);
            EXPECT_EQ(bgBefore, bg);
        } else {
            EXPECT_TRUE(Ui().messages.empty());
            EXPECT_EQ(c.fg, fg);
            EXPECT_EQ(c.bg, bg);
        }
    }
}

}  // namespace
