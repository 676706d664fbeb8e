// The editing keys of the edit area as a table: each key on a line, cursor and mode, with the line,
// the cursor and the message it leaves; and the text-buffer and line helpers.
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/memory.h"
#include "edit/line.h"
#include "edit/typing.h"
#include "tobel/edit/editkeys_te.h"
#include "edit_te_fixture.h"

namespace {

using Key = void (*)(EditRecord*);

// The stops are data columns, not screen columns: with a prefix of 7, stop 10 puts the cursor on
// column 17 and stop 20 on column 27. From column 30, data column 23, no stop is left, so Tab
// moves on to the next row.
void TabStops10And20(EditRecord* e) {
    e->profile->tabStops[0] = 10;
    e->profile->tabStops[1] = 20;
}

struct EditKeys : TobelEditTest {
    // The prefix field of a line as a string, without trailing blanks.
    static std::string Field(const LineRecord* l) {
        // The command field is taken as exactly 9 characters, blanks included, so its length
        // doesn't depend on a terminator.
        std::string f(l->LineCmd(), 9);
        // On an all-blank field the search returns npos, and npos + 1 wraps to 0, so the whole
        // string is erased and the result is "".
        f.erase(f.find_last_not_of(' ') + 1);
        return f;
    }
    // Walks the edit's list of prefix entries and compares line pointers, not texts. The cast
    // relies on the list node lying at the start of LcmdLineRef.
    bool Registered(const LineRecord* l) {
        for (DListNode* n = e->prefixEntries.head; n; n = n->next)
            if (reinterpret_cast<LcmdLineRef*>(n)->line == l) return true;
        return false;
    }
};

TEST_F(EditKeys, KeysAsATable) {
    // Frame row 1 is Top of Data, line n is on row n + 1; the prefix is 7 wide, data from column 8.
    struct Case {
        const char* what;
        Key key;
        char mode;
        // Columns count the prefix: column 9 is data column 2, so Delete there turns "abcdef" into
        // "acdef", and DELEOL on column 10, data column 3, leaves "ab". Row 9 lies below the four
        // lines and Bottom of Data, which serves the cases off a line.
        int row, col;
        // Runs after the file is open and before the cursor is placed, so it can change the
        // profile or a variable for its own case.
        std::function<void(EditRecord*)> before;
        const char* line2;  // line 2's text after the key ("" leaves it unchecked)
        // For End on row 4, the line "abc   " has its last non-blank on column 10, so the cursor
        // is wanted on column 11; the trailing blanks don't count.
        int wantRow, wantCol;
        const char* message;  // the message id shown, or ""
    } cases[] = {
        {"Delete in the data", EditDelCharKeyTe, 'E', 3, 9, nullptr, "acdef", 3, 9, ""},
        {"Delete in Browse", EditDelCharKeyTe, 'B', 3, 9, nullptr, "abcdef", 3, 9, "CHAR115"},
        {"Delete off a line", EditDelCharKeyTe, 'E', 9, 9, nullptr, "abcdef", 9, 9, "CHAR120"},
        {"DELEOL in the data", EditDelEolCmdTe, 'E', 3, 10, nullptr, "ab", 3, 10, ""},
        {"DELEOL in Browse", EditDelEolCmdTe, 'B', 3, 10, nullptr, "abcdef", 3, 10, "CHAR125"},
        {"DELEOL off a line", EditDelEolCmdTe, 'E', 9, 10, nullptr, "", 9, 10, "CHAR130"},
        {"Tab in the prefix goes to the data", KeyTabTe, 'E', 3, 2, nullptr, "", 3, 8, ""},
        {"Tab without stops goes to the next row's prefix", KeyTabTe, 'E', 3, 9, nullptr, "", 4, 1, ""},
        {"Tab to the next tab stop", KeyTabTe, 'E', 3, 9,
         TabStops10And20,
         "", 3, 17, ""},
        {"Tab right of the last stop goes to the next row's prefix", KeyTabTe, 'E', 3, 30,
         TabStops10And20,
         "", 4, 1, ""},
        {"Tab on Top of Data goes down", KeyTabTe, 'E', 1, 3, nullptr, "", 2, 1, ""},
        {"Tab off a line", KeyTabTe, 'E', 9, 3, nullptr, "", 9, 3, "CHAR145"},
        {"Shift+Tab on column 1 with stops: the last stop of the row above", KeyBackTabTe, 'E', 3, 1,
         TabStops10And20,
         "", 2, 27, ""},
        {"Shift+Tab in the data goes to its first column", KeyBackTabTe, 'E', 3, 12, nullptr, "", 3, 8, ""},
        {"Backspace in overtype only moves left", KeyBackspaceTe, 'E', 3, 10, nullptr, "abcdef", 3, 9, ""},
        {"Backspace destructive deletes", KeyBackspaceTe, 'E', 3, 10,
         [](EditRecord* e) { VarPut(e->session, "ZBACKSPACE", "DESTRUCTIVE"); }, "acdef", 3, 9, ""},
        {"Backspace off a line", KeyBackspaceTe, 'E', 9, 10, nullptr, "", 9, 10, "CHAR150"},
        {"End after the last non-blank", KeyEndTe, 'E', 4, 9, nullptr, "", 4, 11, ""},
        {"End in the prefix goes to its last column", KeyEndTe, 'E', 3, 2, nullptr, "", 3, 7, ""},
        {"End off a line", KeyEndTe, 'E', 9, 9, nullptr, "", 9, 9, "CHAR155"},
        {"the carriage return goes to the next row's column 1", KeyEnterTe, 'E', 3, 15, nullptr, "", 4, 1, ""},
    };
    for (const Case& c : cases) {
        // Ends the edit of the case before, so that each key starts on a freshly opened file.
        t.TasksEnd();
        // One case sets this to DESTRUCTIVE; without the reset, that setting would carry over into
        // the cases after it.
        VarPut(s, "ZBACKSPACE", "");
        ASSERT_TRUE(Open({"x", "abcdef", "abc   ", "ok"}, c.mode)) << c.what;
        // Gives Browse the same prefix width as Edit, so that the table's columns mean the same
        // data columns in both modes.
        if (c.mode == 'B') e->prefixWidth = 7;
        if (c.before) c.before(e);
        Cursor(c.row, c.col);
        // Drops whatever was shown before the key, since a case without a message expects the text
        // to be empty.
        Ui().messages.clear();
        c.key(e);
        if (*c.line2) EXPECT_EQ(Text(Data(2)), c.line2) << c.what;
        EXPECT_EQ(e->cursorRow, c.wantRow) << c.what;
        EXPECT_EQ(e->cursorCol, c.wantCol) << c.what;
        if (*c.message)
            EXPECT_NE(Messages().find(c.message), std::string::npos) << c.what << ": " << Messages();
        else
            EXPECT_EQ(Messages(), "") << c.what;
        // The caret is compared only where the key gave no message. Its row is converted from the
        // frame to the panel, while the column is the same in both.
        if (!*c.message && c.wantRow >= 1) {
            EXPECT_EQ(panel->caretRow, EditPanelRowOf(e, c.wantRow)) << c.what;
            EXPECT_EQ(panel->caretCol, c.wantCol) << c.what;
        }
    }
}

TEST_F(EditKeys, PrefixFieldKeysKeepTheLinesEntries) {
    ASSERT_TRUE(Open({"abc", "def"}));
    LineRecord* l = Data(1);
    // Delete on the C of C3 leaves 3, still an entry.
    Cursor(2, 1);
    for (const char* c = "c3"; *c; ++c) EditCharIn(e, *c);
    ASSERT_EQ(Field(l), "c3");
    // Typing moved the cursor past the 3, so it has to go back to the C before Delete.
    Cursor(2, 1);
    EditDelCharKeyTe(e);
    EXPECT_EQ(Field(l), "3");
    EXPECT_TRUE(Registered(l));
    // DELEOL that blanks the whole field takes the entry out.
    Cursor(2, 1);
    // From column 1 the delete covers the whole field, and a blank field must not stay in the
    // list.
    EditDelEolCmdTe(e);
    EXPECT_EQ(Field(l), "");
    EXPECT_FALSE(Registered(l));
}

TEST_F(EditKeys, CarriageReturnOnTheLastRowMayGoToTheCommandField) {
    VarPut(s, "ZEDIT.SCROLL.V.WHENENTERATBOT", "FALSE");
    ASSERT_TRUE(Open({"abc"}));
    const int last = s->textRows;
    Cursor(last, 9);
    KeyEnterTe(e);
    EXPECT_EQ(e->focusPlace, 2);  // the command field takes the focus
    EXPECT_EQ(e->cursorRow, last);  // no scroll
    // Away from the last row the setting makes no difference: the cursor goes from row 2 to column
    // 1 of row 3.
    Cursor(2, 9);
    KeyEnterTe(e);
    EXPECT_EQ(e->cursorRow, 3);
    EXPECT_EQ(e->cursorCol, 1);
}

TEST_F(EditKeys, TextBuffersAndLineHelpers) {
    // Starts at a value no call should leave, so the check below proves that the capacity was
    // written.
    int capacity = -1;
    uint8_t* b = TextBufAlloc(e, &capacity, TEXTBUF_MAX);
    ASSERT_TRUE(b);
    EXPECT_EQ(capacity, TEXTBUF_MAX);
    EXPECT_EQ(b[TEXTBUF_MAX - 1], 0);
    TextBufFree(b);
    // The nearest lengths outside the range on either side: one too small, one too large.
    for (int bad : {0, TEXTBUF_MAX + 1}) {
        Ui().messages.clear();
        EXPECT_FALSE(TextBufAlloc(e, &capacity, bad)) << bad;
        // A refused request also sets the capacity to 0; before the first one it still held
        // TEXTBUF_MAX.
        EXPECT_EQ(capacity, 0);
        EXPECT_NE(Messages().find("TextBufAlloc: length requested " + std::to_string(bad) +
                                  ", must be between 1 and 128000, can not continue."),
                  std::string::npos)
            << Messages();
    }
    // Freeing nothing is no fault: the allocator's counts stay as they are.
    const uint32_t blocks = g_memAccounting.blocksInUse;
    TextBufFree(nullptr);
    EXPECT_EQ(g_memAccounting.blocksInUse, blocks);

    ASSERT_TRUE(Open({"abc"}));
    Ui().messages.clear();
    LineIncreaseLength(e, nullptr, 10);
    EXPECT_NE(Messages().find("LineIncreaseLength(), NULL line pointer"), std::string::npos) << Messages();
    LineRecord* l = Data(1);
    LineIncreaseLength(e, l, 500);
    // At least 500, as the line may get more room than was asked for; the text must survive the
    // move to a larger size.
    EXPECT_GE(l->TextCapacity(), 500);
    EXPECT_EQ(Text(l), "abc");
    const int before = l->TextCapacity();
    LineIncreaseLength(e, l, TEXTBUF_MAX + 1);  // refused, the line as it was
    EXPECT_EQ(l->TextCapacity(), before);

    // Moving the end of a selection 3 to 5: end 9 gives 3 to 9, end 3 leaves one column, and end
    // 2, before the start, clears it to 0, 0. Without a selection, an end of 7 doesn't create one.
    struct Sel {
        int from, to, end, wantFrom, wantTo;
    } sels[] = {{3, 5, 9, 3, 9}, {3, 5, 3, 3, 3}, {3, 5, 2, 0, 0}, {0, 0, 7, 0, 0}};
    for (const Sel& c : sels) {
        // Sets both ends anew for each case, since the case before may have cleared the selection.
        LineSelSet(l, c.from, c.to);
        LineSelEndSet(l, c.end);
        EXPECT_EQ(l->SelFrom(), c.wantFrom) << c.from << " " << c.end;
        EXPECT_EQ(l->SelTo(), c.wantTo) << c.from << " " << c.end;
    }
}

}  // namespace
