// CHANGE and RCHANGE on an edit without a window: growing and shrinking within the bounds, text
// right of the bound and sequence-number columns kept in place, refusals, pictures, data shift,
// counts and messages, repeat, and one UNDO for the whole command.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/tasks.h"
#include "edit/undo.h"
#include "editcmd/change.h"
#include "editcmd/editcmdcodes.h"
#include "editcmd/editcmddispatch.h"
#include "editcmd/find.h"
#include "editcmd/find_fixture.h"

namespace {

std::vector<std::string> Texts(FindEdit& f) {
    std::vector<std::string> out;
    for (LineRecord* l : f.data) out.push_back(LineText(l));
    return out;
}

void Bounds(EditRecord* e, int left, int right) {
    e->profile->boundsLeft = left;
    e->profile->boundsRight = right;
}

void Cobol(EditRecord* e) {
    FileProfile* p = e->profile;
    p->MaxRecLen = 80;
    p->NumberType = NUMTYPE_COBOL;
    p->NumberAuto = NUMAUTO_INCR;
    p->NumberColStart = 1;
    p->NumberColEnd = 6;
    Bounds(e, 7, 80);
}

void Standard(EditRecord* e) {
    FileProfile* p = e->profile;
    p->MaxRecLen = 80;
    p->NumberType = NUMTYPE_STANDARD;
    p->NumberAuto = NUMAUTO_INCR;
    p->NumberColStart = 73;
    p->NumberColEnd = 80;
    Bounds(e, 1, 72);
}

struct ChangeCase {
    const char* what;
    std::vector<std::string> lines;
    std::function<void(EditRecord*)> setup;  // may be empty
    const char* operands;
    std::vector<std::string> after;
    int changes;
    const char* message;  // every message, " | " between them
};

const std::string kStd72 = std::string(68, ' ');  // pads a 4-character text to column 72

TEST(ChangeCmd, OperandsAndResults) {
    const ChangeCase cases[] = {
        {"grow", {"abc def"}, nullptr, "'a' 'xx'", {"xxbc def"}, 1, ""},
        {"shrink", {"abc def"}, nullptr, "abc 'x'", {"x def"}, 1, ""},
        {"null string", {"abcb", "b"}, nullptr, "b '' all", {"ac", ""}, 3, "FIND70: Changed 3 occurrences in 2 lines"},
        {"one change per byte", {"aaa", "xa"}, nullptr, "a b all", {"bbb", "xb"}, 4,
         "FIND70: Changed 4 occurrences in 2 lines"},
        {"case-insensitive unless exact", {"aAa"}, nullptr, "C'a' 'b' all", {"bAb"}, 2,
         "FIND70: Changed 2 occurrences in 1 lines"},
        {"longer strings all", {"one two one", "none"}, nullptr, "one three all", {"three two three", "nthree"}, 3,
         "FIND70: Changed 3 occurrences in 2 lines"},
        {"shrink keeps text right of the bound", {"ab cd     XYZ"}, [](EditRecord* e) { Bounds(e, 1, 10); },
         "ab a", {"a cd      XYZ"}, 1, ""},
        {"grow takes blanks before the bound", {"ab cd     XYZ"}, [](EditRecord* e) { Bounds(e, 1, 10); },
         "ab abb", {"abb cd    XYZ"}, 1, ""},
        {"several grows in one line", {"a a a     XYZ"}, [](EditRecord* e) { Bounds(e, 1, 10); }, "a bb all",
         {"bb bb bb  XYZ"}, 3, "FIND70: Changed 3 occurrences in 1 lines"},
        {"non-blank at the bound refuses", {"a", "ab cd efgh", "a"}, [](EditRecord* e) { Bounds(e, 1, 10); },
         "a bb all", {"bb", "ab cd efgh", "a"}, 1,
         "BOUNDS error, change would cause non-blank to move past right bound.\n\n | "
         "FIND70: Changed 1 occurrences in 1 lines"},
        {"past the right bound", {"abcdefghij"}, [](EditRecord* e) { Bounds(e, 1, 10); }, "j jj",
         {"abcdefghij"}, 0,
         "Change would overflow right bound.\n\nSee HELP, item QUICK REF, item EDITPRMARY COMMANDS, review command "
         "BOUNDS."},
        {"past the record length", {"abcdefgh"},
         [](EditRecord* e) {
             e->profile->MaxRecLen = 8;
             Bounds(e, 1, 8);
         },
         "h hh", {"abcdefgh"}, 0,
         "Change would overflow max record length.\n\nSee OPTIONS, item FILE PROFILES, dbl-click on your file type, "
         "press F1 for HELP, review field 'MaxRecLen'."},
        {"picture upper-cases columns", {"abcdefghijklmnopqrstuvwxyz"}, nullptr, "P'=' P'>' all 10 20",
         {"abcdefghiJKLMNOPQRSTuvwxyz"}, 11, "FIND70: Changed 11 occurrences in 1 lines"},
        {"picture cells over the old bytes", {"x1ab"}, nullptr, "P'#<<' P'=>Z'", {"x1AZ"}, 1, ""},
        {"browse refuses", {"abc"}, [](EditRecord* e) { e->mode = 'B'; }, "a b", {"abc"}, 0,
         "In BROWSE, no modify allowed"},
        {"not found", {"abc"}, nullptr, "zz y", {"abc"}, 0, "FIND50: Target string not found between cols 1 and 255"},
        {"one string", {"abc"}, nullptr, "a", {"abc"}, 0, "Expected 2 string parameters, got 1 string parameters."},
        {"emptyline refused", {"abc"}, nullptr, "'a' 'b' emptyline", {"abc"}, 0,
         "CHANGE not allowed to specify EMPTYLINE parameter"},
        // Numbered files: the number columns never change.
        {"COBOL window inside the numbers", {"000100 x = 1"}, Cobol, "'x' y 1 6", {"000100 x = 1"}, 0,
         "Not allowed to change line number field, columns 1 to 6."},
        {"COBOL window overlapping the numbers", {"000100 x0= 100"}, Cobol, "'0' '9' all 1 10", {"000100 x9= 100"}, 1,
         "FIND70: Changed 1 occurrences in 1 lines"},
        {"COBOL longer strings", {"000100 00 100", "001000 x"}, Cobol, "'00' '7' all 1 80",
         {"000100 7 17", "001000 x"}, 2, "FIND70: Changed 2 occurrences in 1 lines"},
        {"COBOL grow keeps the numbers", {"000100 ab"}, Cobol, "ab abcd all", {"000100 abcd"}, 1,
         "FIND70: Changed 1 occurrences in 1 lines"},
        {"STD window overlapping the numbers", {"abcd" + kStd72 + "00000100"}, Standard, "'0' 'x' all 60 80",
         {"abcd" + kStd72 + "00000100"}, 0, "FIND50: Target string not found between cols 60 and 72"},
        {"STD shrink keeps the numbers", {"abcd" + kStd72 + "00000100"}, Standard, "abcd ab",
         {"ab" + kStd72 + "  00000100"}, 1, ""},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        FindEdit f(c.lines);
        VarPut(f.t.s, "ZEDIT.UNDO", "TRUE");
        if (c.setup) c.setup(f.e);
        EditChangeCmd(f.e, c.operands);
        EXPECT_EQ(Texts(f), c.after);
        EXPECT_EQ(f.e->hitCount, c.changes);
        EXPECT_EQ(f.Messages(), c.message);
        EXPECT_EQ(f.e->modified, c.changes > 0 ? 1 : 0);
    }
}

TEST(ChangeCmd, FlagsOfChangedAndRefusedLines) {
    FindEdit f({"a", "ab cd efgh", "x"});
    Bounds(f.e, 1, 10);
    EditChangeCmd(f.e, "a bb all");
    EXPECT_TRUE(f.data[0]->changed);
    EXPECT_TRUE(f.data[0]->findHit);  // the change is painted
    EXPECT_TRUE(f.data[1]->error);    // ==ERR>
    EXPECT_FALSE(f.data[1]->changed);
    EXPECT_FALSE(f.data[2]->changed);
}

TEST(ChangeCmd, ExcludedLinesChangedAreShownAgain) {
    FindEdit f({"a", "b", "a"});
    EditExcludeCmd(f.e, "all");
    EditChangeCmd(f.e, "'a' 'xy' all");
    EXPECT_TRUE(f.data[0]->visible);
    EXPECT_FALSE(f.data[1]->visible);
    EXPECT_TRUE(f.data[2]->visible);
    EXPECT_EQ(Texts(f), (std::vector<std::string>{"xy", "b", "xy"}));
}

TEST(ChangeCmd, DataShiftMovesTextOverBlanksOnly) {
    struct Case {
        const char* line;
        const char* operands;
        const char* after;
    } cases[] = {
        {"abc  word", "abc 'x'", "x    word"},        // the word keeps its column
        {"x  word  end", "'x' abc", "abc word end"},   // one blank of each gap: "end" keeps its column
        {"x word end", "'x' abcd", "abcd word end"},   // no gap wide enough: the ordinary change
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        FindEdit f({c.line});
        VarPut(f.t.s, "ZEDIT.DATASHIFTINCHANGE", "TRUE");
        f.e->profile->MaxRecLen = 80;
        Bounds(f.e, 1, 80);
        EditChangeCmd(f.e, c.operands);
        EXPECT_EQ(LineText(f.data[0]), c.after);
    }
    // ALL with data shift and a null string ends; the padding of the scan goes again.
    FindEdit f({"a  b  ", "   "});
    VarPut(f.t.s, "ZEDIT.DATASHIFTINCHANGE", "TRUE");
    f.e->profile->MaxRecLen = 80;
    Bounds(f.e, 1, 20);
    EditChangeCmd(f.e, "' ' '' all");
    EXPECT_EQ(LineText(f.data[0]), "ab    ");
    EXPECT_EQ(LineText(f.data[1]), "   ");
}

TEST(ChangeCmd, NextMovesOnAndRchangeRepeats) {
    FindEdit f({"a a a", "a"});
    EditChangeCmd(f.e, "'a' 'aa'");
    EditChangeCmd(f.e, "'a' 'aa'");
    EXPECT_EQ(LineText(f.data[0]), "aa aa a");
    EditRchangeCmd(f.e);
    EXPECT_EQ(LineText(f.data[0]), "aa aa aa");
    EditChangeCmd(f.e, "* *");  // CHANGE * * is RCHANGE
    EXPECT_EQ(LineText(f.data[1]), "aa");
    Ui().messages.clear();
    EditRchangeCmd(f.e);
    EXPECT_EQ(f.Messages(), "FIND45: RCHANGE at bottom, target string  not found.");
    EXPECT_TRUE(f.e->rchangeWrap);
    // After the wrap it starts at the top again.
    EditRchangeCmd(f.e);
    EXPECT_EQ(LineText(f.data[0]), "aaa aa aa");
}

TEST(ChangeCmd, RchangeWithoutAChange) {
    FindEdit f({"a"});
    EditRchangeCmd(f.e);
    EXPECT_EQ(f.Messages(), "FIND20: No previous CHANGE.");
}

TEST(ChangeCmd, OneUndoTakesBackTheWholeCommand) {
    const char* operands[] = {"a b all", "'a' 'xyz' all", "P'=' P'>' all", "'aa' '' all"};
    for (const char* ops : operands) {
        SCOPED_TRACE(ops);
        FindEdit f({"aa", "ba", "c", "aaaa"});
        VarPut(f.t.s, "ZEDIT.UNDO", "TRUE");
        EditChangeCmd(f.e, "c d");
        EditChangeCmd(f.e, ops);
        EXPECT_NE(Texts(f), (std::vector<std::string>{"aa", "ba", "d", "aaaa"}));
        UndoApply(f.e);
        EXPECT_EQ(Texts(f), (std::vector<std::string>{"aa", "ba", "d", "aaaa"}));
        UndoApply(f.e);
        EXPECT_EQ(Texts(f), (std::vector<std::string>{"aa", "ba", "c", "aaaa"}));
    }
}

TEST(ChangeCmd, EbcdicFile) {
    FindEdit f({"abc ABC"}, 1);
    EditChangeCmd(f.e, "b xy all");
    FindEdit g({"axyc AxyC"}, 1);
    EXPECT_EQ(LineText(f.data[0]), LineText(g.data[0]));
    EditChangeCmd(f.e, "P'<' P'>' all");
    FindEdit h({"AXYC AXYC"}, 1);
    EXPECT_EQ(LineText(f.data[0]), LineText(h.data[0]));
}

TEST(ChangeCmd, QuietBatchRunLeavesTheEditAlone) {
    FindEdit f({"a", "a"});
    f.t.s->noDsnUpdate = 1;
    EXPECT_EQ(ChangeExecute(f.e, "a b all quiet"), 0);
    f.t.s->noDsnUpdate = 0;
    EXPECT_EQ(f.e->hitCount, 2);
    EXPECT_EQ(f.e->hitLines, 2);
    EXPECT_EQ(f.Messages(), "");
    EXPECT_FALSE(f.data[0]->findHit);
    EXPECT_EQ(ChangeExecute(f.e, "zzz y all quiet"), 0);
    EXPECT_EQ(f.Messages(), "");
    EXPECT_EQ(ChangeExecute(f.e, ""), -1);
}

// Many lines on an edit task, so that commands go through the Edit command switch as typed.
struct BigEdit {
    FindEdit f;
    explicit BigEdit(int count, const std::string& text) : f(std::vector<std::string>(count, text)) {
        TaskNode* task = TaskNew(f.t.s, "task", "f.txt");
        task->edit = f.e;
    }
    ~BigEdit() {
        for (DListNode* n = f.t.s->taskList.head; n; n = n->next) reinterpret_cast<TaskNode*>(n)->edit = nullptr;
    }
    void Change(const char* operands) { EditCmdDispatch(f.t.s, "CHANGE", operands, PCMD_EDIT_CHANGE); }
};

// A CHANGE that would pass the allocator's limit stops short of it: the message names it, every
// line is as before and the journal is as before; the session goes on and the same command runs
// once the memory is there.
TEST(ChangeMemory, RefusedAtTheLimitLeavesTheEditAsBefore) {
    struct Case {
        const char* undo;
        const char* operands;
    } cases[] = {
        {"TRUE", "'a' 'b' all"}, {"FALSE", "'a' 'b' all"}, {"TRUE", "'aa' 'xyz' all"},
        {"FALSE", "'aa' 'xyz' all"}, {"TRUE", "'a' '' all"}, {"FALSE", "'a' '' all"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.undo) + " " + c.operands);
        BigEdit b(3000, "aaaa aaaa 1234567890");
        VarPut(b.f.t.s, "ZEDIT.UNDO", c.undo);
        b.f.data[0]->Text()[10] = 'c';
        b.Change("'c' 'd'");  // a change the journal keeps when UNDO is on
        const std::vector<std::string> before = Texts(b.f);
        UndoEntry* head = b.f.e->undoHead;
        const int sequence = b.f.e->undoSequence;
        Ui().messages.clear();
        MemCommandLineSet(g_memAccounting.bytesInUse + 20000);
        b.Change(c.operands);
        EXPECT_EQ(Texts(b.f), before);
        EXPECT_EQ(b.f.e->undoHead, head);
        EXPECT_EQ(b.f.e->undoSequence, sequence + 1);
        EXPECT_EQ(b.f.Messages(),
                  "CHANGE stopped: not enough memory to finish it. The edit is as it was before CHANGE.");
        MemCommandLineSet(0);
        b.Change(c.operands);
        EXPECT_NE(Texts(b.f), before);
        if (std::string(c.undo) == "TRUE") {
            UndoApply(b.f.e);
            EXPECT_EQ(Texts(b.f), before);
        } else {
            EXPECT_EQ(b.f.e->undoHead, nullptr);
        }
    }
}

// UNDO of a CHANGE ALL over enough lines to fill several of the journal's blocks gives every line
// its bytes back, blanks and all, and the journal gives back all it took; each changed line costs
// the journal little more than its old bytes.
TEST(ChangeMemory, UndoOfChangeAllRestoresEveryLineByteForByte) {
    for (const char* operands : {"'a' 'b' all", "'a' 'xyz' all", "' ' '' all", "P'=' P'>' all"}) {
        SCOPED_TRACE(operands);
        std::vector<std::string> lines;
        for (int i = 0; i < 6000; ++i)
            lines.push_back(std::string(static_cast<size_t>(i % 7), ' ') + "a line " + std::to_string(i) +
                            std::string(static_cast<size_t>(i % 5), ' ') + std::string(static_cast<size_t>(i % 61), 'a'));
        FindEdit f(lines);
        StrCopyField(f.e->profile->TrailingBlanksOption, "LeaveBlanksAsIs");
        f.e->profile->MaxRecLen = 200;
        f.e->profile->boundsRight = 200;
        VarPut(f.t.s, "ZEDIT.UNDO", "TRUE");
        FindParmsOf(f.e);  // made on first use: not the journal's
        const uint32_t bytes = g_memAccounting.bytesInUse;
        size_t oldBytes = 0;
        for (const std::string& l : lines) oldBytes += l.size();
        UndoCommandBegin(f.e);  // the journal alone, without the highlights of the changed lines
        f.t.s->noDsnUpdate = 1;
        ChangeExecute(f.e, operands);  // not remembered: the history keeps nothing either
        f.t.s->noDsnUpdate = 0;
        UndoCommandEnd(f.e, "CHANGE");
        ASSERT_NE(Texts(f), lines);
        if (std::string(operands) == "'a' 'b' all")
            EXPECT_LT(g_memAccounting.bytesInUse - bytes, oldBytes + lines.size() * 48 + 2 * MEM_MAX_REQUEST);
        UndoApply(f.e);
        EXPECT_EQ(Texts(f), lines);
        EXPECT_EQ(f.e->undoHead, nullptr);
        // The journal's blocks are back (the search keeps a little of its own; a padded or grown line
        // keeps its larger buffer).
        if (std::string(operands) == "'a' 'b' all") EXPECT_LE(g_memAccounting.bytesInUse - bytes, 1024u);
    }
}

}  // namespace
