// Undo journal: changes, deletions and insertions grouped by interaction, and the UNDO command.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "core/tasks.h"
#include "core/vars.h"
#include "edit/lineprim.h"
#include "edit/save.h"
#include "edit/undo.h"
#include "edit/typing.h"
#include "edit_open_fixture.h"
#include "load_fixture.h"
#include "shell/cmdarea.h"

namespace {

using Lines = std::vector<std::string>;

// An edit task on top with the given data lines between Top and Bottom of File; UNDO on.
struct Journal {
    TestSession t;
    EditRecord* e = nullptr;
    explicit Journal(const Lines& lines) {
        t.s->textRows = 20;
        e = TestEditNew(t.s, 'V');
        StrCopyField(e->profile->TrailingBlanksOption, "LeaveBlanksAsIs");
        LineRecord* top = LineNew(e, "*** Top of File ***", 19);
        top->type = LINE_TOP;
        DListAppend(&e->lines, LineNode(top));
        for (const std::string& l : lines) DataLineAdd(e, l);
        LineRecord* bottom = LineNew(e, "*** Bottom of File ***", 22);
        bottom->type = LINE_BOTTOM;
        DListAppend(&e->lines, LineNode(bottom));
        e->frame[0] = top;
        TaskNode* task = TaskNew(t.s, "task", "f.txt");
        task->edit = e;
        VarPut(t.s, "ZEDIT.UNDO", "TRUE");
    }
    ~Journal() {
        for (DListNode* n = t.s->taskList.head; n; n = n->next) reinterpret_cast<TaskNode*>(n)->edit = nullptr;
        EditFree(e);
    }
    LineRecord* Data(int n) { return EditNthDataLine(e, n); }
    // The line deletion of the command layer: journalled with the next data line (or Bottom of
    // File), then unlinked and kept by the journal.
    void Delete(LineRecord* l) {
        LineRecord* next = l->next;
        while (next->type != LINE_DATA && next->type != LINE_BOTTOM) next = next->next;
        UndoLogDelete(e, l, next);
        EditLineRefsForget(e, l);
        DListRemove(&e->lines, LineNode(l));
        e->modified = 1;
    }
    // The line insertion of the command layer: a data line after `after`, journalled.
    LineRecord* Insert(LineRecord* after, const std::string& text) {
        LineRecord* l = LineNew(e, text.data(), static_cast<int>(text.size()));
        l->type = LINE_DATA;
        DListInsertBefore(&e->lines, LineNode(after->next), LineNode(l));
        UndoLogInsert(e, l);
        e->modified = 1;
        return l;
    }
    void Change(LineRecord* l, const std::string& text) {
        UndoLogChange(e, l);
        LineSetText(e, l, text.data(), static_cast<int>(text.size()));
        e->modified = 1;
    }
    void NextInteraction() { e->undoSequence++; }
};

TEST(Undo, MixedChangesOfOneInteractionComeBackExactly) {
    Journal j({"alpha", "beta", "gamma", "delta"});
    Lines before = DataLines(j.e);
    LineColShiftRight(j.e, j.Data(2), 3);  // journals itself while UNDO is on
    j.Change(j.Data(1), "ALPHA");
    j.Delete(j.Data(3));
    j.Insert(j.Data(1), "inserted");
    j.Change(j.Data(2), "inserted, then typed");
    j.Delete(j.Data(4));  // delta
    EXPECT_EQ(DataLines(j.e), (Lines{"ALPHA", "inserted, then typed", "   beta"}));
    UndoApply(j.e);
    EXPECT_EQ(DataLines(j.e), before);
    EXPECT_EQ(j.e->undoHead, nullptr);
    EXPECT_EQ(j.e->undoTail, nullptr);
    EXPECT_TRUE(Ui().messages.empty());
}

TEST(Undo, LinePrimitivesOfOneInteractionComeBackExactly) {
    Journal j({"one", "two", "three", "four", "five"});
    Lines before = DataLines(j.e);
    ASSERT_EQ(LineJoin(j.e, j.Data(1), j.Data(2)), 0);  // changes one, deletes two
    LineDelete(j.e, j.Data(3), 1, 0);                    // four
    LineRecord* x = LineNew(j.e, "x", 1);
    x->type = LINE_DATA;
    LineInsertBefore(j.e, j.Data(2), x);
    LineColShiftRight(j.e, j.Data(3), 2);
    LineDataShiftLeft(j.e, j.Data(4), 1);
    EXPECT_EQ(DataLines(j.e), (Lines{"one two", "x", "  three", "five"}));
    j.e->modified = 0;
    UndoApply(j.e);
    EXPECT_EQ(DataLines(j.e), before);
    EXPECT_EQ(j.e->modified, 1);
    EXPECT_EQ(j.e->undoHead, nullptr);
}

TEST(Undo, OneGroupPerInteraction) {
    Journal j({"a", "b", "c"});
    j.Change(j.Data(1), "A");
    j.Change(j.Data(2), "B");  // two lines changed by one command
    j.NextInteraction();
    j.Delete(j.Data(3));
    j.NextInteraction();
    j.Insert(j.Data(2), "new");
    UndoApply(j.e);
    EXPECT_EQ(DataLines(j.e), (Lines{"A", "B"}));
    UndoApply(j.e);
    EXPECT_EQ(DataLines(j.e), (Lines{"A", "B", "c"}));
    UndoApply(j.e);
    EXPECT_EQ(DataLines(j.e), (Lines{"a", "b", "c"}));
    UndoApply(j.e);
    EXPECT_EQ(Ui().messages, (Lines{"Journal empty or UNDO is disabled."}));
    EXPECT_EQ(DataLines(j.e), (Lines{"a", "b", "c"}));
}

// Typing is one interaction until the 3270 Enter closes it: a word typed, Enter with a FIND, a
// second word typed on the same line, Enter with another FIND; then each UNDO takes back one word.
TEST(Undo, EnterClosesTheTypingInteraction) {
    OpenEdit o({"alpha", "beta"});
    o.t.s->insertMode = 1;
    auto typeAtStartOf = [&o](int line, const char* word) {
        o.CursorOn(o.Data(line));
        o.e->cursorCol = o.e->prefixWidth + 1;
        for (const char* c = word; *c; ++c) EditCharIn(o.e, static_cast<unsigned char>(*c));
    };
    typeAtStartOf(1, "one ");
    PcmdCarriageReturn(o.t.s, "FIND beta", 1, 0);
    typeAtStartOf(1, "two ");
    typeAtStartOf(2, "three ");
    PcmdCarriageReturn(o.t.s, "FIND alpha", 1, 0);
    EXPECT_EQ(DataLines(o.e), (Lines{"two one alpha", "three beta"}));
    PcmdCarriageReturn(o.t.s, "UNDO", 1, 0);
    EXPECT_EQ(DataLines(o.e), (Lines{"one alpha", "beta"}));
    PcmdCarriageReturn(o.t.s, "UNDO", 1, 0);
    EXPECT_EQ(DataLines(o.e), (Lines{"alpha", "beta"}));
    Ui().messages.clear();
    PcmdCarriageReturn(o.t.s, "UNDO", 1, 0);
    EXPECT_EQ(o.Messages(), "Journal empty or UNDO is disabled.");
}

TEST(Undo, DeletedBlockReturnsInOrderBeforeTheLineThatFollowed) {
    Journal j({"1", "2", "3", "4", "5"});
    j.e->frame[0] = j.Data(2);
    for (int i = 0; i < 3; i++) j.Delete(j.Data(2));  // 2, 3 and 4, each before 5 then
    j.e->frame[0] = j.Data(2);
    EXPECT_EQ(DataLines(j.e), (Lines{"1", "5"}));
    UndoApply(j.e);
    EXPECT_EQ(DataLines(j.e), (Lines{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(j.e->frame[0], j.Data(2));  // the top line follows the restored lines
    EXPECT_EQ(j.e->modified, 1);
}

TEST(Undo, UndoOfAChangeAfterASaveMarksModifiedAgain) {
    Journal j({"saved text"});
    std::string path = j.t.Path("f.txt");
    EditNameSplit(j.e, path.c_str());
    VarPut(j.t.s, "ZBACKUP", "NEVER");
    PopupsRecord();
    j.Change(j.Data(1), "changed");
    ASSERT_EQ(FileSave(j.e, 0), 0);
    EXPECT_EQ(j.e->modified, 0);
    j.NextInteraction();
    UndoApply(j.e);
    EXPECT_EQ(DataLines(j.e), (Lines{"saved text"}));
    EXPECT_EQ(j.e->modified, 1);
    EXPECT_EQ(FileRead(path), "changed\r\n");
}

TEST(Undo, MadeDataLinesTurnBackAndAnnotationsStay) {
    Journal j({"data"});
    LineRecord* note = LineNew(j.e, "a note", 6);
    note->type = LINE_NOTE;
    DListInsertBefore(&j.e->lines, LineNode(LineLast(&j.e->lines)), LineNode(note));
    note->type = LINE_DATA;  // MD
    note->wasNote = 1;
    UndoLogInsert(j.e, note);
    j.NextInteraction();
    LineAnnotSet(j.e, j.Data(1), "remember");
    j.Change(j.Data(1), "DATA");
    UndoApply(j.e);
    EXPECT_EQ(LineText(j.Data(1)), "data");
    ASSERT_NE(LineExtrasOf(j.Data(1))->annotation, nullptr);
    EXPECT_STREQ(LineExtrasOf(j.Data(1))->annotation, "remember");
    UndoApply(j.e);
    EXPECT_EQ(note->type, LINE_NOTE);
    EXPECT_EQ(note->wasNote, 0);
    EXPECT_EQ(DataLines(j.e), (Lines{"data"}));
}

TEST(Undo, CursorReturnsToTheJournalledColumn) {
    Journal j({"abcdefghij"});
    EditFrameBuild(j.e);
    j.e->prefixWidth = 6;
    j.e->cursorRow = 2;  // row 1 is Top of File
    ASSERT_EQ(EditCursorLine(j.e), j.Data(1));
    j.e->horizOffset = 0;
    j.e->cursorCol = 6 + 4;  // data column 4
    j.Change(j.Data(1), "x");
    j.e->horizOffset = 8;
    j.e->cursorCol = 20;
    UndoApply(j.e);
    EXPECT_EQ(j.e->horizOffset, 3);
    EXPECT_EQ(j.e->cursorCol, 6 - 3 + 4);
    EXPECT_EQ(j.e->cursorMoved, 1);
}

TEST(Undo, CommandTable) {
    struct Case {
        const char* parms;
        Lines lines;       // data lines afterwards
        const char* undo;  // ZEDIT.UNDO afterwards
        Lines messages;
    } cases[] = {
        {"", {"a2", "b2", "c"}, "TRUE", {}},
        {"1", {"a2", "b2", "c"}, "TRUE", {}},
        {"2", {"a2", "b", "c"}, "TRUE", {}},
        {"3", {"a", "b", "c"}, "TRUE", {}},
        {"99", {"a", "b", "c"}, "TRUE", {}},  // stops when the journal is empty
        {"0", {"a2", "b2", "c2"}, "TRUE", {}},
        {"all", {"a", "b", "c"}, "TRUE", {}},
        {"clear", {"a2", "b2", "c2"}, "TRUE", {}},
        {"off", {"a2", "b2", "c2"}, "FALSE", {}},
        {"toggle", {"a2", "b2", "c2"}, "FALSE", {}},
        {"sideways", {"a2", "b2", "c2"}, "TRUE", {"Invalid parameter"}},
    };
    for (const Case& c : cases) {
        Journal j({"a", "b", "c"});
        for (int i = 1; i <= 3; i++) {
            j.Change(j.Data(i), LineText(j.Data(i)) + "2");
            j.NextInteraction();
        }
        UndoCmd(j.t.s, c.parms);
        EXPECT_EQ(DataLines(j.e), c.lines) << c.parms;
        EXPECT_STREQ(VarGet(j.t.s, "ZEDIT.UNDO"), c.undo) << c.parms;
        EXPECT_EQ(Ui().messages, c.messages) << c.parms;
        // After CLEAR, OFF and TOGGLE off the journal is empty.
        if (std::string(c.parms) == "clear" || std::string(c.parms) == "off" || std::string(c.parms) == "toggle") {
            EXPECT_EQ(j.e->undoHead, nullptr) << c.parms;
        }
    }
}

TEST(Undo, OnAndToggleSwitchJournallingOn) {
    Journal j({"a"});
    VarPut(j.t.s, "ZEDIT.UNDO", "FALSE");
    UndoCmd(j.t.s, "on");
    EXPECT_STREQ(VarGet(j.t.s, "ZEDIT.UNDO"), "TRUE");
    VarPut(j.t.s, "ZEDIT.UNDO", "FALSE");
    UndoCmd(j.t.s, " TOGGLE ");
    EXPECT_STREQ(VarGet(j.t.s, "ZEDIT.UNDO"), "TRUE");
}

TEST(Undo, OffDiscardsTheJournalsOfEveryEdit) {
    Journal j({"a"});
    j.Change(j.Data(1), "A");
    EditRecord* other = TestEditNew(j.t.s, 'V');
    LineRecord* l = DataLineAdd(other, "x");
    UndoLogChange(other, l);
    TaskNode* task = TaskNew(j.t.s, "task", "g.txt");
    task->edit = other;
    UndoCmd(j.t.s, "OFF");
    EXPECT_EQ(other->undoHead, nullptr);
    EXPECT_EQ(j.e->undoHead, nullptr);
    task->edit = nullptr;
    EditFree(other);
}

// ZEDIT.UNDO can be switched off without the UNDO command (VARSET, the options): lines deleted
// meanwhile are freed, and what the journal kept of them must go with them.
TEST(Undo, LinesFreedWhileTheSwitchWasOffLeaveTheJournal) {
    Journal j({"a", "b", "c", "d"});
    LineRecord* b = j.Data(2);
    LineRecord* c = j.Data(3);
    j.Change(b, "B");  // a before-image of b
    j.Delete(c);       // c is to come back before d
    j.NextInteraction();
    VarPut(j.t.s, "ZEDIT.UNDO", "FALSE");
    LineRecord* d = j.Data(3);
    LineDelete(j.e, b, 1, 0);
    LineDelete(j.e, d, 1, 0);
    VarPut(j.t.s, "ZEDIT.UNDO", "TRUE");
    for (UndoEntry* e = j.e->undoHead; e; e = e->next) {
        EXPECT_NE(e->line, b);
        EXPECT_NE(e->saved, d);
    }
    EXPECT_EQ(DataLines(j.e), (Lines{"a"}));
    UndoApply(j.e);  // c comes back before the line that now follows: Bottom of File
    EXPECT_EQ(DataLines(j.e), (Lines{"a", "c"}));
    EXPECT_EQ(j.e->undoHead, nullptr);
    EXPECT_EQ(j.e->undoTail, nullptr);
}

TEST(Undo, JournalFreeReleasesKeptLinesAndCopies) {
    Journal j({"a", "b", "c"});
    uint32_t blocks = g_memAccounting.blocksInUse;
    j.Change(j.Data(1), "A");
    j.Delete(j.Data(2));
    UndoJournalFree(j.e);
    EXPECT_EQ(j.e->undoHead, nullptr);
    EXPECT_EQ(DataLines(j.e), (Lines{"A", "c"}));
    EXPECT_EQ(g_memAccounting.blocksInUse, blocks - 1);  // the deleted line's block, its text behind its record
}

// A command stopped short of the allocator's limit is taken back whole, deletions and insertions
// included, with UNDO on or off; the journal is as before it; a command that ran to its end with
// UNDO off leaves no journal behind.
TEST(Undo, ACommandPastTheMemoryLineIsTakenBackWhole) {
    for (const char* undo : {"TRUE", "FALSE"}) {
        for (int pastTheLine : {1, 0}) {
            SCOPED_TRACE(std::string(undo) + (pastTheLine ? " past the line" : " within it"));
            Journal j({"one", "two", "three", "four"});
            VarPut(j.t.s, "ZEDIT.UNDO", undo);
            if (!strcmp(undo, "TRUE")) j.Change(j.Data(4), "FOUR");
            j.NextInteraction();
            const Lines before = DataLines(j.e);
            UndoEntry* head = j.e->undoHead;
            UndoCommandBegin(j.e);
            LineColShiftRight(j.e, j.Data(1), 2);
            LineDelete(j.e, j.Data(2), 1, 0);
            LineRecord* x = LineNew(j.e, "new", 3);
            x->type = LINE_DATA;
            LineInsertBefore(j.e, j.Data(1), x);
            if (pastTheLine) {
                MemCommandLineSet(g_memAccounting.bytesInUse);
                MemFree(MemAlloc(8));
            }
            Ui().messages.clear();
            EXPECT_EQ(UndoCommandEnd(j.e, "TEST"), pastTheLine);
            MemCommandLineSet(0);
            if (pastTheLine) {
                EXPECT_EQ(DataLines(j.e), before);
                EXPECT_EQ(j.e->undoHead, head);
                ASSERT_EQ(Ui().messages.size(), 1u);
                EXPECT_EQ(Ui().messages[0], "TEST stopped: not enough memory to finish it. The edit is as it was before TEST.");
            } else {
                EXPECT_EQ(DataLines(j.e), (Lines{"new", "  one", "three", before[3]}));
                if (strcmp(undo, "TRUE") != 0) EXPECT_EQ(j.e->undoHead, nullptr);
                EXPECT_TRUE(Ui().messages.empty());
            }
            for (UndoEntry* e = j.e->undoHead; e; e = e->next) EXPECT_FALSE(e->fresh);
        }
    }
}

}  // namespace
