// RESET and its kinds of marks, the processing after input (typed BOUNDS, MASK and TABS lines,
// line insertion going on or ending), and the hex rows of HEX mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/memory.h"
#include "edit/edit_open_fixture.h"
#include "edit/editstate.h"
#include "edit/hits.h"
#include "edit/lineprim.h"
#include "edit/load_fixture.h"
#include "shell/dispatch.h"

namespace {

void LabelSet(LineRecord* l, const char* label) {
    LineLabelClear(nullptr, l);
    memcpy(LineExtrasMake(l)->label, label, strlen(label));
}

// An edit of eight lines carrying one mark of each kind:
// D1 found, D2 changed (and found), D3 error, D4 label .A, D5 line command CC (registered),
// D6 annotation, a NOTE line before D7, D8 label .B, an HX row before D8, D7 excluded behind a
// marker; a selection on D1; HIDE X on.
struct Marked : OpenEdit {
    Marked() : OpenEdit({"one", "two", "three", "four", "five", "six", "seven", "eight"}) {
        LineHitAdd(e, Data(1), 1, 1);
        Data(2)->changed = 1;
        LineHitAdd(e, Data(2), 1, 1);
        Data(3)->error = 1;
        LabelSet(Data(4), ".A");
        LineCmdFieldSet(e, Data(5), "CC");
        LcmdLineRef* ref = MemNew<LcmdLineRef>();
        ref->line = Data(5);
        DListAppend(&e->prefixEntries, &ref->link);
        e->slots[SLOT_CC].first = Data(5);
        LineAnnotSet(e, Data(6), "note");
        SpecialBefore(Data(7), LINE_NOTE, "a note");
        LineRecord* marker = SpecialBefore(Data(7), LINE_EXCLUDED, "--- 1 line excluded ---");
        LineExcludedCountSet(marker, 1);
        Data(7)->visible = 0;
        LabelSet(Data(8), ".B");
        LineRecord* hx = SpecialBefore(Data(8), LINE_NOTE, "C1C2");
        hx->hexRowHigh = 1;
        e->selAnchorLine = e->selEndLine = Data(1);
        e->selMode = 3;
        e->hideX = 1;
        Ui().messages.clear();
    }
    // Every mark still present, in a fixed order.
    std::string Marks() {
        std::string m;
        auto add = [&](const std::string& s) { m += (m.empty() ? "" : " ") + s; };
        for (LineRecord* l = LineFirst(&e->lines); l; l = l->next) {
            std::string n = Name(l);
            if (l->type == LINE_NOTE) n = (l->hexRowHigh || l->hexRowLow) ? "hx" : "note";
            if (l->type == LINE_EXCLUDED) n = "marker";
            if (l->findHit) add(n + ":found");
            if (l->changed) add(n + ":changed");
            if (l->error) add(n + ":error");
            if (l->Label()[0] != ' ') add(n + ":label");
            if (LineHasLineCmd(e, l)) add(n + ":cmd");
            if (LineExtrasOf(l)->annotation) add(n + ":annot");
            if (!l->visible) add(n + ":hidden");
            if (l->type == LINE_NOTE || l->type == LINE_EXCLUDED) add(n);
        }
        if (e->prefixEntries.head) add("entries");
        if (e->slots[SLOT_CC].first) add("slotCC");
        if (e->selAnchorLine) add("selection");
        if (e->hideX) add("hideX");
        return m;
    }
};

struct ResetCase {
    const char* parms;
    const char* marks;    // what is left
    const char* message;  // "" for none
};

const char kAll[] =
    "D1:found D2:found D2:changed D3:error D4:label D5:cmd D6:annot note marker D7:hidden hx D8:label entries "
    "slotCC";

TEST(Reset, Table) {
    const ResetCase cases[] = {
        // The default set keeps labels, annotations, HX rows and HIDE X.
        {"", "D4:label D6:annot hx D8:label hideX", ""},
        {"F", "D2:found D2:changed D3:error D4:label D5:cmd D6:annot note marker D7:hidden hx D8:label entries "
              "slotCC selection hideX", ""},
        {"CHG", "D1:found D3:error D4:label D5:cmd D6:annot note marker D7:hidden hx D8:label entries slotCC "
                "selection hideX", ""},
        {"error", "D1:found D2:found D2:changed D4:label D5:cmd D6:annot note marker D7:hidden hx D8:label entries "
                  "slotCC selection hideX", ""},
        {"CMD", "D1:found D2:found D2:changed D3:error D4:label D6:annot note marker D7:hidden hx D8:label "
                "selection hideX", ""},
        {"SEL", "D1:found D2:found D2:changed D3:error D4:label D5:cmd D6:annot note marker D7:hidden hx D8:label "
                "entries slotCC hideX", ""},
        {"SPE", "D1:found D2:found D2:changed D3:error D4:label D5:cmd D6:annot marker D7:hidden hx D8:label "
                "entries slotCC selection hideX", ""},
        {"HX", "D1:found D2:found D2:changed D3:error D4:label D5:cmd D6:annot note marker D7:hidden D8:label "
               "entries slotCC selection hideX", ""},
        {"X", "D1:found D2:found D2:changed D3:error D4:label D5:cmd D6:annot note hx D8:label entries slotCC "
              "selection hideX", ""},
        {"LAB", "D1:found D2:found D2:changed D3:error D5:cmd D6:annot note marker D7:hidden hx entries slotCC "
                "selection hideX", ""},
        {"ANNOTATION", "D1:found D2:found D2:changed D3:error D4:label D5:cmd note marker D7:hidden hx D8:label "
                       "entries slotCC selection hideX", ""},
        // HIDE visits no line: FIND given with it changes nothing.
        {"HIDE FIND", "D1:found D2:found D2:changed D3:error D4:label D5:cmd D6:annot note marker D7:hidden hx "
                      "D8:label entries slotCC selection", ""},
        // A range between two labels, given in either order.
        {"ERR F .B .A", "D1:found D2:found D2:changed D3:error D4:label D5:cmd D6:annot note marker D7:hidden "
                        "hx D8:label entries slotCC selection hideX", ""},
        {"F .ZF .A", "D2:found D2:changed D3:error D4:label D5:cmd D6:annot note marker D7:hidden hx D8:label "
                     "entries slotCC selection hideX", ""},
        // One label: from its line to the end.
        {"LAB .B", "D1:found D2:found D2:changed D3:error D4:label D5:cmd D6:annot note marker D7:hidden hx "
                   "entries slotCC selection hideX", ""},
        {"X .A .B", "D1:found D2:found D2:changed D3:error D4:label D5:cmd D6:annot note hx D8:label entries "
                    "slotCC selection hideX", ""},
        {"CMD .A .ZL", "D1:found D2:found D2:changed D3:error D4:label D6:annot note marker D7:hidden hx D8:label "
                       "selection hideX", ""},
        // Errors change nothing.
        {".A .B .ZL", "", "TASK13: Too many labels specified."},
        {"FIND BOGUS", "", "'BOGUS' unknown parameter."},
        {"X .nolabel", "", "Label '.nolabel' not found."},
    };
    for (const ResetCase& c : cases) {
        SCOPED_TRACE(c.parms);
        Marked m;
        std::string before = m.Marks();
        ASSERT_EQ(std::string(kAll) + " selection hideX", before);
        EditResetCmd(m.e, c.parms);
        EXPECT_EQ(c.message, m.Messages());
        EXPECT_EQ(c.message[0] ? before : std::string(c.marks), m.Marks());
    }
}

TEST(Reset, FindKeepsTheHitOfAChangedLine) {
    Marked m;
    EditResetCmd(m.e, "F");
    EXPECT_EQ(1, m.Data(2)->findHit);
    EXPECT_EQ(0, m.Data(1)->findHit);
}

TEST(Reset, RefusedResetKeepsHexRows) {
    Marked m;
    m.e->hexMode = 1;
    EditHexOn(m.e);
    std::string before = m.Layout();
    EditResetCmd(m.e, "NOPE");
    EXPECT_EQ(before, m.Layout());
}

// ---------------------------------------------------------------------------------------------
// Typed special lines

std::vector<std::string> g_commands;

void RecordEditCmd(SessionContext*, const char* verb, const char* params, uint32_t) {
    g_commands.push_back(std::string(verb) + " " + params);
}

struct BoundsCase {
    const char* text;     // the BOUNDS line as typed
    int left, right;      // the bounds before
    uint32_t numberType;
    const char* command;  // what runs, "" for nothing
};

TEST(PostInput, BoundsLineTable) {
    const BoundsCase cases[] = {
        {"<                                                                      >", 1, 72, NUMTYPE_NONE, "BOUNDS 1 72"},
        // A second '<' typed at column 10 while the first stays at the left bound.
        {"<        <                                                             >", 1, 72, NUMTYPE_NONE,
         "BOUNDS 10 72"},
        // Both '>' deleted: the right bound becomes the maximum (72 under STANDARD numbering).
        {"<", 1, 72, NUMTYPE_STANDARD, "BOUNDS 1 72"},
        {"<", 1, 72, NUMTYPE_NONE, "BOUNDS 1 64000"},
        // No '<': Offset + 1.
        {"    >", 1, 72, NUMTYPE_NONE, "BOUNDS 1 5"},
        // Two '>': the first stands at the current right bound, so the second counts.
        {"<   >  >", 1, 5, NUMTYPE_NONE, "BOUNDS 1 8"},
        {"<   >  >", 1, 8, NUMTYPE_NONE, "BOUNDS 1 5"},
        // No valid pair: nothing.
        {"   >  <", 1, 72, NUMTYPE_NONE, ""},
    };
    for (const BoundsCase& c : cases) {
        SCOPED_TRACE(c.text);
        OpenEdit o({"a", "b"});
        o.e->profile->boundsLeft = c.left;
        o.e->profile->boundsRight = c.right;
        o.e->profile->NumberType = c.numberType;
        LineRecord* b = o.SpecialBefore(o.Data(1), LINE_BOUNDS, c.text);
        o.e->editedBoundsLine = b;
        o.e->boundsEdited = 1;
        g_commands.clear();
        g_pcmdSwitches.edit = RecordEditCmd;
        EditPostInput(o.e);
        PcmdSwitchesReset();
        EXPECT_EQ(0, o.e->boundsEdited);
        EXPECT_EQ(nullptr, o.e->editedBoundsLine);
        EXPECT_EQ(c.command[0] ? std::vector<std::string>{c.command} : std::vector<std::string>{}, g_commands);
    }
}

TEST(PostInput, MaskLineBecomesTheProfileMask) {
    OpenEdit o({"a"});
    LineRecord* m = o.SpecialBefore(o.Data(1), LINE_MASK, "  /*  */   ");
    o.e->editedMaskLine = m;
    o.e->maskEdited = 1;
    EditPostInput(o.e);
    EXPECT_STREQ("  /*  */", o.e->profile->MaskLine);
    // A long mask keeps its first 127 characters.
    std::string longMask(200, 'm');
    LineSetText(o.e, m, longMask.data(), 200);
    o.e->editedMaskLine = m;
    o.e->maskEdited = 1;
    EditPostInput(o.e);
    EXPECT_EQ(std::string(127, 'm'), o.e->profile->MaskLine);
}

TEST(PostInput, TabsLineBecomesTheTabStops) {
    OpenEdit o({"a"});
    LineRecord* t = o.SpecialBefore(o.Data(1), LINE_TABS, "         *         *         *");
    o.e->editedTabsLine = t;
    o.e->tabsEdited = 1;
    EditPostInput(o.e);
    FileProfile* p = o.e->profile;
    EXPECT_EQ(10, p->tabStops[0]);
    EXPECT_EQ(20, p->tabStops[1]);
    EXPECT_EQ(30, p->tabStops[2]);
    EXPECT_EQ(0, p->tabStops[3]);
    EXPECT_STREQ("10,20,30", p->TabKeyStopsAt);
    // More than 62 marks: the first 62 count.
    std::string many(100, '*');
    LineSetText(o.e, t, many.data(), 100);
    o.e->editedTabsLine = t;
    o.e->tabsEdited = 1;
    EditPostInput(o.e);
    EXPECT_EQ(62, p->tabStops[61]);
    EXPECT_EQ(0, p->tabStops[62]);
    // No mark: no stops, empty text.
    LineSetText(o.e, t, "   ", 3);
    o.e->editedTabsLine = t;
    o.e->tabsEdited = 1;
    EditPostInput(o.e);
    EXPECT_EQ(0, p->tabStops[0]);
    EXPECT_STREQ("", p->TabKeyStopsAt);
}

// ---------------------------------------------------------------------------------------------
// Line insertion going on or ending

struct Insertion : OpenEdit {
    LineRecord* entry = nullptr;
    Insertion() : OpenEdit({"   first", "second"}) {
        CursorOn(Data(1));
        LineInsert(e, Data(1), 1);
        entry = EditCursorLine(e);
        e->entryLine = e->lastEnteredLine = entry;
    }
};

TEST(PostInput, TypedEntryLineOpensTheNextOne) {
    Insertion o;
    ASSERT_EQ(o.Data(2), o.entry);
    EXPECT_EQ(1, o.entry->insertedUntyped);
    EXPECT_EQ(o.e->prefixWidth + 1 + 3, o.e->cursorCol);  // under the first non-blank above
    LineSetText(o.e, o.entry, "typed", 5);
    EXPECT_EQ(1, EditPostInput(o.e));
    EXPECT_EQ(0, o.entry->insertedUntyped);
    EXPECT_EQ("D3", o.Name(EditCursorLine(o.e)));
    EXPECT_EQ(EditCursorLine(o.e), o.e->entryLine);
    EXPECT_EQ(0, o.e->renumberPending);
    EXPECT_EQ(3, EditCursorLine(o.e)->lineNumber);
    // Enter on the new line untouched deletes it and ends the insertion.
    EXPECT_EQ(0, EditPostInput(o.e));
    EXPECT_EQ(nullptr, o.e->entryLine);
    EXPECT_EQ((std::vector<std::string>{"   first", "typed", "second"}), DataLines(o.e));
}

TEST(PostInput, EntryLineEqualToTheMaskIsDeleted) {
    Insertion o;
    StrCopyField(o.e->profile->MaskLine, "//");
    LineSetText(o.e, o.entry, "//", 2);
    EXPECT_EQ(0, EditPostInput(o.e));
    EXPECT_EQ((std::vector<std::string>{"   first", "second"}), DataLines(o.e));
}

TEST(PostInput, NoteEntryMakesNoteLines) {
    Insertion o;
    o.e->noteEntry = 1;
    LineSetText(o.e, o.entry, "remark", 6);
    EXPECT_EQ(1, EditPostInput(o.e));
    EXPECT_EQ(LINE_NOTE, o.entry->type);
}

TEST(PostInput, ChangedLinesCloseTheUndoInteraction) {
    OpenEdit o({"a", "b", "c"});
    o.Data(1)->journalled = 1;
    o.Data(3)->journalled = 1;
    o.e->linesChangedInInteraction = 2;
    int sequence = o.e->undoSequence;
    EditPostInput(o.e);
    EXPECT_EQ(0, o.Data(1)->journalled);
    EXPECT_EQ(0, o.Data(3)->journalled);
    EXPECT_EQ(0, o.e->linesChangedInInteraction);
    EXPECT_EQ(sequence + 1, o.e->undoSequence);
}

// ---------------------------------------------------------------------------------------------
// Hex rows

TEST(HexRows, ShownAndRemoved) {
    OpenEdit o({"ab", "cd"});
    o.Cmd("HEX ON");
    EXPECT_EQ(1, o.e->hexMode);
    EXPECT_EQ("TOF h l s D1 h l s D2 h l s BOF", o.Layout());
    EXPECT_EQ(3, o.e->hexRowsPerLine);
    // RESET takes the rows away and puts them back.
    o.Cmd("RESET");
    EXPECT_EQ("TOF h l s D1 h l s D2 h l s BOF", o.Layout());
    o.Cmd("HEX OFF");
    EXPECT_EQ(0, o.e->hexMode);
    EXPECT_EQ("TOF D1 D2 BOF", o.Layout());
    o.Cmd("HEX");  // toggles
    EXPECT_EQ(1, o.e->hexMode);
    o.Cmd("HEX MAYBE");  // any word but ON switches HEX off
    EXPECT_EQ(0, o.e->hexMode);
    EXPECT_EQ("TOF D1 D2 BOF", o.Layout());
}

TEST(HexRows, RowsOfAHiddenLineAreHidden) {
    OpenEdit o({"ab", "cd"});
    o.Data(2)->visible = 0;
    o.e->hexMode = 1;
    EditHexOn(o.e);
    EXPECT_EQ("TOF h l s D1 h l s (D2) (h) (l) (s) BOF", o.Layout());
    EditHexOff(o.e);
    EXPECT_EQ("TOF D1 (D2) BOF", o.Layout());
}

TEST(EditState, ProfileAccessorsWithoutProfile) {
    EXPECT_EQ(128, EditMaxRecLen(nullptr));
    EXPECT_EQ('V', EditRecfm(nullptr));
    OpenEdit o({"a"});
    o.e->profile->Recfm = 'F';
    o.e->profile->MaxRecLen = 80;
    EXPECT_EQ(80, EditMaxRecLen(o.e));
    EXPECT_EQ('F', EditRecfm(o.e));
}

}  // namespace
